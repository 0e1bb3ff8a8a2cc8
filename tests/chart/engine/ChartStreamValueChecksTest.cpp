// The stream reader holds settings to what the setters take (the identifier counters, the chart
// type and the other enumeration settings, the numbers carried as doubles): a stream beyond that
// is damaged and changes nothing.
// What it takes, areas placed at huge coordinates included, the painters draw without overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "ChartStreamTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartTypes.h"
#include "enums/EnumCatalogue.h"
#include "module/ChartStrings.h"
#include "platform/core/Picture.h"
#include "xml/ChartXmlProperties.h"

namespace chart::test {
namespace {

class ChartStreamValueChecksTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    setCompatibilityVersion(kClassicVersion);
  }

  /// The stream of a chart with two series and three points, its legend and title placed by
  /// coordinates, after change; written, where given, its properties written in the stream in
  /// place of the chart's own (no setter stores such values).
  std::vector<uint8_t> streamOf(const std::function<void(Chart&)>& change,
                                const std::function<void(ChartProperties&)>& written = {}) {
    com::ComPtr<IChart> chart = createChart();
    Chart& c = body(chart);
    c.setSeriesCount(2, CountOptions());
    c.setPointCount(3, CountOptions());
    chart->setTitleTextNotify(core::LocalWString(u"en", tql::WString(u"Title")));
    c.areasLayout().setPlacementMode(kAreaLegend, 5);
    c.areasLayout().setPlacementMode(kAreaTitle, 1);
    if (change) change(c);
    if (!written) return writeChartBytes(c);
    ChartAttributeValues attributes(c.storedAttributes());
    written(attributes.props);
    return writeChartBytesWith(c, attributes);
  }
};

/// The bytes of one Numeric item.
std::vector<uint8_t> numericItem(const core::Numeric& value) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  storage->getListStream()->put(value);
  return storage->takeBytes();
}

/// bytes with every occurrence of the item from replaced by the item to (items are self-delimiting,
/// so a longer one fits).
std::vector<uint8_t> replaced(std::vector<uint8_t> bytes, const std::vector<uint8_t>& from,
                              const std::vector<uint8_t>& to) {
  int32_t count = 0;
  for (auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
       at != bytes.end(); at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end())) {
    at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(at, to.begin(), to.end());
    ++count;
  }
  EXPECT_GT(count, 0) << "the marker is not in the stream";
  return bytes;
}

TEST_F(ChartStreamValueChecksTest, SettingsNoSetterTakesMakeTheStreamDamaged) {
  const core::Numeric marker = core::Numeric::fromString("0.123456789");
  const std::vector<uint8_t> huge = numericItem(core::Numeric::fromString("1e400"));
  struct Case {
    const char* name;
    std::function<void(Chart&)> change;
    /// Properties written in place of the chart's own.
    std::function<void(ChartProperties&)> written;
    /// The marker's Numeric items are replaced by 1e400; the doubles written beside them stay.
    bool markerBecomesHuge;
  };
  const Case cases[] = {
      {"chart type 1027", {}, [](ChartProperties& p) { p.ChartType = 1027; }, false},
      {"chart type -1", {}, [](ChartProperties& p) { p.ChartType = -1; }, false},
      {"chart type 47", {}, [](ChartProperties& p) { p.ChartType = 47; }, false},
      {"next series identifier -2^63",
       [](Chart& c) { c.setNextSeriesId(std::numeric_limits<int64_t>::min()); },
       {},
       false},
      {"next point identifier -1", [](Chart& c) { c.setNextPointId(-1); }, {}, false},
      {"a value's edit mode 1027",
       [](Chart& c) { c.getValueData(1, 2)->setEditMode(1027); },
       {},
       false},
      {"base value 1e400", [&](Chart& c) { c.setBaseValueNotify(marker); }, {}, true},
      {"stored area coordinate 1e400 behind finite insets",
       [&](Chart& c) {
         c.setLegendAreaCoordinates(marker, core::Numeric(0), core::Numeric(0), core::Numeric(0),
                                    true);
       },
       {},
       true},
  };
  com::ComPtr<IChart> target = createChart();
  Chart& chart = body(target);
  chart.setSeriesCount(1, CountOptions());
  const std::vector<uint8_t> before = writeChartBytes(chart);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = streamOf(c.change, c.written);
    if (c.markerBecomesHuge) bytes = replaced(bytes, numericItem(marker), huge);
    try {
      readChartBytes(chart, bytes);
      ADD_FAILURE() << "the stream was read";
    } catch (const core::Exception& error) {
      EXPECT_EQ(utf8(error.message()), utf8(loadChartString("IDS_CHART_ERR_STREAM_DAMAGED")));
    }
    EXPECT_EQ(writeChartBytes(chart), before);
  }
}

/// The chart's properties as the attribute rows of the Props kind address them.
struct PropsOnly {
  ChartProperties& props;
};

/// The item numbers of a system enumeration, or of the platform's alignment.
std::vector<int32_t> itemsOf(const CLSID& valueType) {
  if (valueType == ids::kTYPE_Alignment) return {0, 1, 2, 3};
  std::vector<int32_t> numbers;
  for (const EnumerationDescriptor& enumeration : kEnumerations)
    if (enumeration.valueType == valueType)
      for (const core::EnumValItem& item : enumeration.itemTable->items)
        numbers.push_back(item.number());
  EXPECT_FALSE(numbers.empty()) << "no enumeration has the value type";
  return numbers;
}

/// Calls visit(row name, setter of a number into the properties, the enumeration's value type)
/// for every attribute that holds enumeration items.
template <class Visit>
void forEachEnumeratedAttribute(Visit&& visit) {
  forEachChartAttribute([&](auto row) {
    using Row = decltype(row);
    if constexpr (holdsEnumerationItem(Row::id)) {
      std::function<void(ChartProperties&, int32_t)> set =
          [](ChartProperties& props, int32_t number) { Row::in(PropsOnly{props}) = number; };
      visit(std::string(Row::name), set, *attributeEnumeration(Row::id));
    }
  });
}

TEST_F(ChartStreamValueChecksTest, EnumerationSettingsOutsideTheirItemsMakeTheStreamDamaged) {
  com::ComPtr<IChart> target = createChart();
  Chart& chart = body(target);
  chart.setSeriesCount(1, CountOptions());
  const std::vector<uint8_t> before = writeChartBytes(chart);
  int32_t attributes = 0;
  forEachEnumeratedAttribute([&](const std::string& name,
                                 const std::function<void(ChartProperties&, int32_t)>& set,
                                 const CLSID& valueType) {
    ++attributes;
    for (int32_t number : {1027, -1027, std::numeric_limits<int32_t>::min()}) {
      SCOPED_TRACE(name + " = " + std::to_string(number));
      ASSERT_FALSE(isEnumerationItem(valueType, number));
      EXPECT_THROW(readChartBytes(chart, streamOf({}, [&](ChartProperties& p) { set(p, number); })),
                   core::Exception);
      EXPECT_EQ(writeChartBytes(chart), before);
    }
    for (int32_t item : itemsOf(valueType)) {
      SCOPED_TRACE(name + " item " + std::to_string(item));
      com::ComPtr<IChart> reread = createChart();
      ASSERT_NO_THROW(
          readChartBytes(body(reread), streamOf({}, [&](ChartProperties& p) { set(p, item); })));
      forEachChartAttribute([&](auto row) {
        using Row = decltype(row);
        if constexpr (holdsEnumerationItem(Row::id)) {
          if (std::string(Row::name) == name) {
            EXPECT_EQ(Row::in(ChartAttributeValues(body(reread).storedAttributes())), item);
          }
        }
      });
    }
  });
  EXPECT_EQ(attributes, 25);
}

TEST_F(ChartStreamValueChecksTest, AnAnimationNumberOutsideItsItemsReadsAsDontUse) {
  // Such a number animates nothing, as DontUse does; the XML form can write DontUse only.
  constexpr int32_t kDontUse = 2;
  const struct {
    int32_t stored;
    int32_t read;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, kDontUse}, {-1, kDontUse}, {1027, kDontUse}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    com::ComPtr<IChart> chart = createChart();
    ASSERT_NO_THROW(readChartBytes(
        body(chart), streamOf({}, [&](ChartProperties& p) { p.Animation = c.stored; })));
    EXPECT_EQ(chart->getAnimation(), c.read);
    com::ComPtr<IChart> set = createChart();
    set->setAnimation(c.stored);
    EXPECT_EQ(set->getAnimation(), c.read) << "the main interface's setter";
  }
}

TEST_F(ChartStreamValueChecksTest, SettingsBeyondTheirSettersRangeAreHeldToItAsTheyAreRead) {
  // The XML form and the copy set them through the setters, which hold them to these ranges.
  using Props = ChartProperties;
  const struct {
    const char* name;
    std::function<void(Props&)> store;
    std::function<std::optional<int32_t>(const Props&)> read;
    std::optional<int32_t> expected;
  } cases[] = {
      {"DonutChartInnerRadius 23868", [](Props& p) { p.DonutChartInnerRadius = 23868; },
       [](const Props& p) { return std::optional<int32_t>(p.DonutChartInnerRadius); }, 100},
      {"DonutChartInnerRadius -5", [](Props& p) { p.DonutChartInnerRadius = -5; },
       [](const Props& p) { return std::optional<int32_t>(p.DonutChartInnerRadius); }, 0},
      {"DonutChartInnerRadius 45", [](Props& p) { p.DonutChartInnerRadius = 45; },
       [](const Props& p) { return std::optional<int32_t>(p.DonutChartInnerRadius); }, 45},
      {"BeginAngle 500", [](Props& p) { p.BeginAngle = 500; },
       [](const Props& p) { return p.BeginAngle; }, 360},
      {"EndAngle -2^31", [](Props& p) { p.EndAngle = std::numeric_limits<int32_t>::min(); },
       [](const Props& p) { return p.EndAngle; }, -360},
      {"EndAngle unset", [](Props& p) { p.EndAngle.reset(); },
       [](const Props& p) { return p.EndAngle; }, std::nullopt},
      {"Chart3DDepth 300", [](Props& p) { p.Chart3DDepth = 300; },
       [](const Props& p) { return p.Chart3DDepth; }, 200},
      {"Chart3DDepth -1", [](Props& p) { p.Chart3DDepth = -1; },
       [](const Props& p) { return p.Chart3DDepth; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    ASSERT_NO_THROW(readChartBytes(body(chart), streamOf({}, c.store)));
    EXPECT_EQ(c.read(body(chart).properties()), c.expected);
    // What was read is what the chart writes again.
    com::ComPtr<IChart> again = createChart();
    ASSERT_NO_THROW(readChartBytes(body(again), writeChartBytes(body(chart))));
    EXPECT_EQ(writeChartBytes(body(again)), writeChartBytes(body(chart)));
  }
}

TEST_F(ChartStreamValueChecksTest, TheEnumerationSettingsAreThoseOfTheXmlForm) {
  // Every enumeration property of the XML form names the enumeration the binary reader checks
  // its attribute against; Animation's setter keeps a number that is no item as DontUse.
  struct XmlEnumProperty {
    ChartAttributeId attribute;
    const CLSID* valueType;
  };
#define TEST_KIND_Enum(Name) &ids::kTYPE_##Name
#define TEST_KIND_Int nullptr
#define TEST_KIND_Unsigned nullptr
#define TEST_KIND_Bool nullptr
#define TEST_KIND_Text nullptr
#define TEST_KIND_Local nullptr
#define TEST_KIND_Color nullptr
#define TEST_KIND_Font nullptr
#define TEST_KIND_Border nullptr
#define TEST_KIND_Line nullptr
#define TEST_KIND_OptionalInt nullptr
#define TEST_XML_PROPERTY(Number, Attribute, Kind, Omitted, Since) \
  {ChartAttributeId::Attribute, TEST_KIND_##Kind},
  const XmlEnumProperty properties[] = {CHART_XML_PROPERTIES(TEST_XML_PROPERTY)};
#undef TEST_XML_PROPERTY
  int32_t enumerated = 0;
  for (const XmlEnumProperty& property : properties) {
    if (!property.valueType) continue;
    SCOPED_TRACE(static_cast<int>(property.attribute));
    if (property.attribute == ChartAttributeId::Animation) {
      EXPECT_EQ(attributeEnumeration(property.attribute), nullptr);
      continue;
    }
    ++enumerated;
    ASSERT_NE(attributeEnumeration(property.attribute), nullptr);
    EXPECT_EQ(*attributeEnumeration(property.attribute), *property.valueType);
  }
  EXPECT_EQ(enumerated, 25) << "the binary reader checks every enumeration setting of the XML form";
}

TEST_F(ChartStreamValueChecksTest, AreasAtHugeCoordinatesLoadAndPaintInEveryChartType) {
  const core::Numeric huge = core::Numeric::fromString("1.1e224");
  const core::Numeric zero;
  struct Case {
    const char* name;
    std::function<void(Chart&)> place;
  };
  const Case cases[] = {
      {"legend left", [&](Chart& c) { c.setLegendAreaCoordinates(huge, zero, zero, zero, true); }},
      {"legend right margin",
       [&](Chart& c) { c.setLegendAreaCoordinates(-huge, huge, -huge, huge, true); }},
      {"title", [&](Chart& c) { c.setTitleAreaCoordinates(-huge, -huge, -huge, -huge, true); }},
      {"plot",
       [&](Chart& c) {
         c.setPlotAreaCoordinates(huge, -huge, huge, -huge, true);
         c.areasLayout().setPlacementMode(kAreaPlot, 1);
       }},
  };
  for (const Case& c : cases) {
    for (int32_t type = 0; isNamedChartType(type); ++type) {
      SCOPED_TRACE(std::string(c.name) + ", chart type " + std::to_string(type));
      const std::vector<uint8_t> bytes = streamOf([&](Chart& chart) {
        chart.setChartType(type, SetOptions::silent());
        c.place(chart);
      });
      com::ComPtr<IChart> chart = createChart();
      ASSERT_NO_THROW(readChartBytes(body(chart), bytes));
      core::KyPicture picture;
      EXPECT_NO_THROW(body(chart).getPicture(picture, 120, 80, core::kPictureFormatPng, false,
                                             nullptr, nullptr, nullptr));
    }
  }
}

}  // namespace
}  // namespace chart::test
