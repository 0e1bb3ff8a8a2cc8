// The pivot chart and the dendrogram over a table of the values their setters and readers take:
// each object's binary form and XML form are fixed points of write, read, write, and a value a
// setter refuses leaves the forms of a new object.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chart/xml/XmlTestSupport.h"
#include "dendrogram/Dendrogram.h"
#include "pivot/PivotChart.h"

namespace chart::test {
namespace {

class ChartObjectFormsFixedPointTest : public XmlFormTest {
 protected:
  /// object's binary form read into a new object of make's gives it again; its document read
  /// back writes it again, and the object read from it has a binary form that is a fixed point too.
  void expectFixedPoints(IUnknown* object, const std::function<com::ComPtr<IUnknown>()>& make) {
    const std::vector<uint8_t> bytes = saveBytes(object);
    const com::ComPtr<IUnknown> loaded = make();
    ASSERT_EQ(loadBytes(loaded.get(), bytes), S_OK);
    EXPECT_EQ(saveBytes(loaded.get()), bytes) << "binary: write, read, write";

    const std::string xml = write(valueOf(object));
    const core::Value read = this->read(xml);
    ASSERT_TRUE(read.getIValue());
    EXPECT_EQ(write(read), xml) << "XML: write, read, write";
    const std::vector<uint8_t> readBytes = saveBytes(read.getIValue());
    const com::ComPtr<IUnknown> reloaded = make();
    ASSERT_EQ(loadBytes(reloaded.get(), readBytes), S_OK);
    EXPECT_EQ(saveBytes(reloaded.get()), readBytes) << "the object read from XML, in binary";
    EXPECT_EQ(write(valueOf(reloaded.get())), xml) << "and back in XML";
  }
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(ChartObjectFormsFixedPointTest, PivotChartOverTheValuesItsSettersTake) {
  using Set = std::function<void(IPivotChart&)>;
  struct Case {
    const char* name;
    Set set;
  };
  auto withKeeping = [](int32_t keeping, Set then) {
    return [keeping, then](IPivotChart& chart) {
      chart.setHorizontalScaleKeeping(keeping);
      then(chart);
    };
  };
  std::vector<Case> cases = {
      {"new", [](IPivotChart&) {}},
      {"all values", [](IPivotChart& c) { c.setHorizontalScaleKeeping(0); }},
      {"minimum width", [](IPivotChart& c) { c.setHorizontalScaleKeeping(2); }},
      {"column", [](IPivotChart& c) { c.setPivotChartType(0); }},
      {"points show mode 0", [](IPivotChart& c) { c.setPointsValuesShowMode(0); }},
      {"series show mode 0", [](IPivotChart& c) { c.setSeriesValuesShowMode(0); }},
      {"transparent field areas", [](IPivotChart& c) { c.setFieldAreasTransparent(true); }},
      {"field area colours",
       [](IPivotChart& c) {
         c.setFieldAreasBackColor(core::Color::fromRgb({10, 20, 30}));
         c.setFieldAreasTextColor(core::Color(0x123456u));
       }},
      {"fields hidden", [](IPivotChart& c) { c.setShowFieldsQuiet(false); }},
  };
  for (int32_t orientation : {0, 1, 2})
    cases.push_back({"orientation", [orientation](IPivotChart& c) {
                       c.setHorizontalScaleLabelsOrientation(orientation);
                     }});
  // Each count, the refused ones (0 and below) included, with both keepings that could write it.
  for (int32_t count : {1, 2, 6, 1000, std::numeric_limits<int32_t>::max(), 0, -1,
                        std::numeric_limits<int32_t>::min()}) {
    for (int32_t keeping : {1, 2})
      cases.push_back({"value count", withKeeping(keeping, [count](IPivotChart& c) {
                         c.setHorizontalScaleValueCount(count);
                       })});
  }
  for (double width : {1.0, 1.5, 12.0, 1e6, 1e300, std::numeric_limits<double>::max(), 0.999, 0.0,
                       -5.0, kInfinity, -kInfinity, kNaN}) {
    for (int32_t keeping : {1, 2})
      cases.push_back({"minimum width", withKeeping(keeping, [width](IPivotChart& c) {
                         c.setHorizontalScaleValueMinWidth(width);
                       })});
  }
  for (int32_t top : {0, 1, 5, std::numeric_limits<int32_t>::max(), -1})
    cases.push_back(
        {"top level count", [top](IPivotChart& c) { c.setHorizontalScaleTopLevelCount(top); }});

  for (const bool runtime : {true, false}) {
    process().hostExtensionSettings().runtimeMode = runtime;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << cases[i].name << " (case " << i << ")"
                                      << (runtime ? " at run time" : " at design time"));
      com::ComPtr<IPivotChart> chart = PivotChart::create();
      ASSERT_TRUE(chart);
      cases[i].set(*chart);
      // As the script setters and the host do after a change: the chart's own form holds what the
      // last fill copied into it.
      static_cast<PivotChart&>(*chart).refresh();
      expectFixedPoints(chart.get(),
                        [] { return com::ComPtr<IUnknown>(PivotChart::create().get()); });
    }
  }
  // What the setters refuse leaves what a new chart has.
  com::ComPtr<IPivotChart> chart = PivotChart::create();
  chart->setHorizontalScaleValueCount(-4);
  chart->setHorizontalScaleValueMinWidth(kInfinity);
  chart->setHorizontalScaleValueMinWidth(kNaN);
  chart->setHorizontalScaleTopLevelCount(-2);
  EXPECT_EQ(chart->getHorizontalScaleValueCount(), PivotChart::kDefaultValueCount);
  EXPECT_EQ(chart->getHorizontalScaleValueMinWidth(), PivotChart::kDefaultValueMinWidth);
  EXPECT_EQ(chart->getHorizontalScaleTopLevelCount(), 1);
}

TEST_F(ChartObjectFormsFixedPointTest, PivotChartOverTheValuesItsXmlReaderTakes) {
  // Numbers beyond the settings' ranges as a document may give them: each reads as some value
  // that then writes and reads as itself.
  process().hostExtensionSettings().runtimeMode = true;
  struct Case {
    const char* name;
    int32_t keeping;
    const char* element;
    const char* text;
  };
  const Case cases[] = {
      {"largest count", 1, "HorizontalScaleValueCount", "4294967295"},
      {"count 0", 1, "HorizontalScaleValueCount", "0"},
      {"width below 1", 2, "HorizontalScaleValueMinWidth", "0.5"},
      {"width 0", 2, "HorizontalScaleValueMinWidth", "0"},
      {"width with many digits", 2, "HorizontalScaleValueMinWidth", "1.00000000000000000000001"},
      {"largest top level count", 1, "HorizontalScaleTopLevelCount", "4294967295"},
      {"top level count 0", 1, "HorizontalScaleTopLevelCount", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IPivotChart> source = PivotChart::create();
    source->setHorizontalScaleKeeping(c.keeping);
    std::string document = write(valueOf(source.get()));
    const std::string open = std::string("<chm:") + c.element + ">";
    const std::size_t begin = document.find(open);
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = document.find('<', begin + open.size());
    document.replace(begin + open.size(), end - begin - open.size(), c.text);
    const core::Value read = this->read(document);
    ASSERT_TRUE(read.getIValue());
    expectFixedPoints(read.getIValue(),
                      [] { return com::ComPtr<IUnknown>(PivotChart::create().get()); });
  }
}

TEST_F(ChartObjectFormsFixedPointTest, DendrogramOverTheValuesItsScriptSettersTake) {
  using Set = std::function<void(IDendrogram&)>;
  std::vector<std::pair<std::string, Set>> cases = {
      {"new", [](IDendrogram&) {}},
      {"vertical labels", [](IDendrogram& d) { d.setVerticalLabels(true); }},
      {"line colour",
       [](IDendrogram& d) {
         d.setLineColor(core::Color::fromRgb({1, 2, 3}));
       }},
      {"link lines", [](IDendrogram& d) { d.setLinkLines(core::KyLine(3, 2)); }},
  };
  for (int32_t orientation : {0, 1, 2, 3})
    cases.push_back({"orientation " + std::to_string(orientation),
                     [orientation](IDendrogram& d) { d.setOrientation(orientation); }});
  for (int32_t keeping : {0, 1, 2}) {
    for (uint32_t count : {1u, 7u, 0x7FFFFFFFu})
      cases.push_back({"keeping " + std::to_string(keeping) + ", count " + std::to_string(count),
                       [keeping, count](IDendrogram& d) {
                         d.setScaleKeeping(keeping);
                         d.setScaleItemCount(count);
                       }});
    for (double width : {1.0, 2.5, 1e300, std::numeric_limits<double>::max()})
      cases.push_back({"keeping " + std::to_string(keeping) + ", width " + std::to_string(width),
                       [keeping, width](IDendrogram& d) {
                         d.setScaleKeeping(keeping);
                         d.setItemMinWidth(width);
                       }});
  }
  for (const bool runtime : {true, false}) {
    process().hostExtensionSettings().runtimeMode = runtime;
    for (const auto& [name, set] : cases) {
      SCOPED_TRACE(name + (runtime ? " at run time" : " at design time"));
      com::ComPtr<IDendrogram> dendrogram = Dendrogram::create();
      ASSERT_TRUE(dendrogram);
      set(*dendrogram);
      expectFixedPoints(dendrogram.get(),
                        [] { return com::ComPtr<IUnknown>(Dendrogram::create().get()); });
    }
  }
}

TEST_F(ChartObjectFormsFixedPointTest, DendrogramFormsCarryWhatTheReadersTakeAndNothingElse) {
  // Both readers take any count and any finite width, beyond the script's ranges too; they refuse
  // an orientation or scale keeping outside its enumeration and a width that is not finite, so
  // the setters keep the current value for those rather than make a form no reader takes back.
  using Set = std::function<void(IDendrogram&)>;
  struct Case {
    std::string name;
    Set set;
    bool kept;
  };
  std::vector<Case> cases;
  for (uint32_t count : {0u, 0xFFFFFFFFu})
    cases.push_back({"count " + std::to_string(count),
                     [count](IDendrogram& d) { d.setScaleItemCount(count); }, false});
  for (double width : {0.5, 0.0, -5.0, -std::numeric_limits<double>::max()})
    cases.push_back({"width " + std::to_string(width),
                     [width](IDendrogram& d) { d.setItemMinWidth(width); }, false});
  for (int32_t orientation : {4, -1, std::numeric_limits<int32_t>::min()})
    cases.push_back({"orientation " + std::to_string(orientation),
                     [orientation](IDendrogram& d) { d.setOrientation(orientation); }, true});
  for (int32_t keeping : {3, -1})
    cases.push_back({"keeping " + std::to_string(keeping),
                     [keeping](IDendrogram& d) { d.setScaleKeeping(keeping); }, true});
  for (double width : {kInfinity, -kInfinity, kNaN})
    cases.push_back({"width " + std::to_string(width),
                     [width](IDendrogram& d) { d.setItemMinWidth(width); }, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IDendrogram> dendrogram = Dendrogram::create();
    ASSERT_TRUE(dendrogram);
    dendrogram->setOrientation(2);
    dendrogram->setScaleKeeping(2);
    dendrogram->setItemMinWidth(3.5);
    c.set(*dendrogram);
    if (c.kept) {
      EXPECT_EQ(dendrogram->getOrientation(), 2);
      EXPECT_EQ(dendrogram->getScaleKeeping(), 2);
      EXPECT_EQ(dendrogram->getItemMinWidth(), 3.5);
    }
    expectFixedPoints(dendrogram.get(),
                      [] { return com::ComPtr<IUnknown>(Dendrogram::create().get()); });
  }
}

}  // namespace
}  // namespace chart::test
