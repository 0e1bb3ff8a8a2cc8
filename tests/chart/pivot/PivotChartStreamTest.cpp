// The binary forms of the pivot chart and its data model: round trips, the older and newer
// versions of the chart's form, stored values the setters refuse, and damaged forms.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemStore.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "module/StreamHelpers.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/FakePivotSource.h"

namespace chart {
namespace {

std::vector<uint8_t> formOf(PivotChart& chart) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  chart.toStream(out.get(), 0);
  return out->takeBytes();
}

void read(PivotChart& chart, std::vector<uint8_t> bytes) {
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(std::move(bytes));
  chart.fromStream(in.get(), 0);
}

class PivotChartStreamTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_chart = PivotChart::create();
    ASSERT_TRUE(m_chart);
  }
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  PivotChart& chart() { return *static_cast<PivotChart*>(m_chart.get()); }
  static com::ComPtr<IPivotChart> fresh() { return PivotChart::create(); }
  static PivotChart& of(const com::ComPtr<IPivotChart>& chart) {
    return *static_cast<PivotChart*>(chart.get());
  }

  /// The form of a chart with three points, two series and their six values of its own.
  static std::vector<uint8_t> formOfThreePointsByTwoSeries() {
    com::ComPtr<IPivotChart> source = fresh();
    std::vector<uint32_t> points;
    for (int p = 0; p < 3; ++p) points.push_back(source->getPointsStore()->addItem(0)->getId());
    for (int s = 0; s < 2; ++s) {
      const uint32_t series = source->getSeriesStore()->addItem(0)->getId();
      for (std::size_t p = 0; p < points.size(); ++p)
        setPivotValue(*source->getDataModel()->getValueMap(), points[p], series,
                      core::Value(core::Numeric(static_cast<int32_t>(3 * s + p + 1))));
    }
    of(source).refresh();
    return formOf(of(source));
  }

  void changeEverySetting(PivotChart& target) {
    target.setHorizontalScaleKeeping(2);
    target.setHorizontalScaleValueCount(9);
    target.setHorizontalScaleValueMinWidth(30.5);
    target.setPivotChartType(static_cast<int32_t>(PivotChartKind::Column3D));
    target.setHorizontalScaleLabelsOrientation(1);
    target.setHorizontalScaleTopLevelCount(3);
    target.setFieldAreasTransparent(true);
    target.setFieldAreasBackColor(core::Color::fromRgb({10, 20, 30}));
    target.setFieldAreasTextColor(core::Color::fromRgb({200, 100, 50}));
    target.setShowFieldsQuiet(false);
    target.setPointsValuesShowMode(0);
  }

  /// A form of the given version, built item by item: the chart and the data model of a new pivot
  /// chart (or of from), then the settings that version holds (count and width as given, the
  /// chart type of the chart), then extra items.
  std::vector<uint8_t> handMadeForm(int32_t version, uint32_t valueCount, double minWidth,
                                    int32_t extraItems = 0, int32_t keeping = 0,
                                    IPivotChart* from = nullptr) {
    com::ComPtr<IPivotChart> source = from ? com::ComPtr<IPivotChart>(from) : fresh();
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *out->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    of(source).ChartObjectBase::toStream(out.get(), 0);
    savePersistentPart(source->getDataModel(), out.get());
    if (version >= 1) {
      stream.put(keeping);
      stream.put(valueCount);
      stream.put(minWidth);
      stream.put(source->getPivotChartType());
      stream.put(int32_t{0});
      stream.put(uint32_t{2});
    }
    if (version >= 2) {
      stream.put(true);
      core::to_stream(stream, core::Color::fromRgb({1, 2, 3}));
      core::to_stream(stream, core::Color::fromRgb({4, 5, 6}));
    }
    if (version >= 3) stream.put(false);
    for (int32_t i = 0; i < extraItems; ++i) stream.put(i);
    stream.putEndOfList();
    return out->takeBytes();
  }

  com::ComPtr<IPivotChart> m_chart;
};

TEST_F(PivotChartStreamTest, RoundTripKeepsEverySettingAndMarksTheChartLoaded) {
  changeEverySetting(chart());
  // The chart's own form holds what the last fill copied into it.
  chart().refresh();
  const std::vector<uint8_t> form = formOf(chart());
  com::ComPtr<IPivotChart> copy = fresh();
  EXPECT_FALSE(copy->isLoaded());
  read(of(copy), form);
  EXPECT_TRUE(copy->isLoaded());
  EXPECT_EQ(copy->getHorizontalScaleKeeping(), 2);
  EXPECT_EQ(copy->getHorizontalScaleValueCount(), 9);
  EXPECT_EQ(copy->getHorizontalScaleValueMinWidth(), 30.5);
  EXPECT_EQ(copy->getHorizontalScaleTopLevelCount(), 3);
  EXPECT_FALSE(copy->getShowFields());
  EXPECT_EQ(copy->getPointsValuesShowMode(), 0);
  core::Color back;
  copy->getFieldAreasBackColor(back);
  EXPECT_EQ(back, core::Color::fromRgb({10, 20, 30}));
  // Everything the form holds came back: the copy writes the same bytes.
  EXPECT_EQ(formOf(of(copy)), form);
}

TEST_F(PivotChartStreamTest, ANewChartReadsBackToTheSameFormAtDesignTimeAndAtRunTime) {
  // At design time a new chart shows its sample; at run time, without data, nothing: the sample
  // series that its first fill put into the chart must not stay in its form.
  for (const bool runtime : {false, true}) {
    SCOPED_TRACE(runtime ? "run time" : "design time");
    process().hostExtensionSettings().runtimeMode = runtime;
    com::ComPtr<IPivotChart> original = fresh();
    const std::vector<uint8_t> form = formOf(of(original));
    com::ComPtr<IPivotChart> copy = fresh();
    read(of(copy), form);
    EXPECT_EQ(formOf(of(copy)), form) << "save, load, save";
    EXPECT_EQ(of(original).getChart()->getStoredSeriesCount(), runtime ? 0 : 4);
  }
}

TEST_F(PivotChartStreamTest, OlderFormsKeepWhatTheyLackAndNewerOnesReadAsFarAsKnown) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t extraItems;
    int32_t topLevelCount;
    bool transparent, showFields;
  };
  const Case cases[] = {{"version 0: no settings", 0, 0, 3, true, false},
                        {"version 1: scale settings only", 1, 0, 2, true, false},
                        {"version 3: everything", 3, 0, 2, true, false},
                        {"version 4 with further items", 4, 3, 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IPivotChart> target = fresh();
    changeEverySetting(of(target));
    read(of(target), handMadeForm(c.version, 7, 20.0, c.extraItems));
    EXPECT_TRUE(target->isLoaded());
    EXPECT_EQ(target->getHorizontalScaleTopLevelCount(), c.topLevelCount);
    EXPECT_EQ(target->getHorizontalScaleValueCount(), c.version >= 1 ? 7 : 9);
    core::Color back;
    target->getFieldAreasBackColor(back);
    EXPECT_EQ(back, c.version >= 2 ? core::Color::fromRgb({1, 2, 3})
                                   : core::Color::fromRgb({10, 20, 30}));
    EXPECT_EQ(target->getShowFields(), c.showFields);
  }
}

TEST_F(PivotChartStreamTest, StoredValuesOutsideTheSettersRangesKeepTheChartsValue) {
  // As the XML form takes them, through the setters: a chart reads the same from either form.
  struct Case {
    const char* name;
    uint32_t valueCount;
    double minWidth;
    int32_t expectedCount;
    double expectedWidth;
  };
  const Case cases[] = {{"count 0, width 0.5", 0, 0.5, 8, 15.0},
                        {"width 0.25", 1, 0.25, 1, 15.0},
                        {"width 0", 1, 0.0, 1, 15.0},
                        {"negative width", 2, -5.0, 2, 15.0},
                        {"width 1", 3, 1.0, 3, 1.0},
                        {"count beyond int", 0xFFFFFFFFu, 1.5, INT32_MAX, 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart().setHorizontalScaleValueCount(8);
    chart().setHorizontalScaleValueMinWidth(15.0);
    read(chart(), handMadeForm(3, c.valueCount, c.minWidth));
    EXPECT_EQ(chart().getHorizontalScaleValueCount(), c.expectedCount);
    EXPECT_EQ(chart().getHorizontalScaleValueMinWidth(), c.expectedWidth);
  }
}

TEST_F(PivotChartStreamTest, AMinimumWidthThatIsNotFiniteIsRefusedAsDamage) {
  // The XML writer could not write such a width back.
  changeEverySetting(chart());
  const std::vector<uint8_t> before = formOf(chart());
  const double widths[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (const int32_t keeping : {2, 1, 0}) {
    for (const double width : widths) {
      SCOPED_TRACE(testing::Message() << "keeping " << keeping << ", width " << width);
      EXPECT_THROW(read(chart(), handMadeForm(3, 7, width, 0, keeping)), core::Exception);
      EXPECT_EQ(formOf(chart()), before) << "left as it was";
      EXPECT_FALSE(chart().isLoaded());
    }
  }
}

TEST_F(PivotChartStreamTest, AChartWhoseTypeIsNotThePivotChartTypesIsRefusedOrGivenThatType) {
  // The chart's type travels in the chart's own form beside PivotChartType. Any type but the
  // one PivotChartType shows would be written to XML, where PivotChartType replaces it on
  // reading: the document would not read back as written.
  changeEverySetting(chart());
  const std::vector<uint8_t> before = formOf(chart());
  constexpr int32_t kColumn = static_cast<int32_t>(PivotChartKind::Column);
  constexpr int32_t kColumn3D = static_cast<int32_t>(PivotChartKind::Column3D);
  struct Case {
    const char* name;
    int32_t version;
    int32_t pivotType;
    ChartType chartType;
    bool read;
  };
  const Case cases[] = {
      {"Column3D drawn as StackedColumn3D", 3, kColumn3D, ChartType::StackedColumn3D, false},
      {"Column3D drawn as Column", 3, kColumn3D, ChartType::Column, false},
      {"Column drawn as Column3D", 3, kColumn, ChartType::Column3D, false},
      {"version 1, Column drawn as StackedColumn", 1, kColumn, ChartType::StackedColumn, false},
      {"Column drawn as Column", 3, kColumn, ChartType::Column, true},
      // Without PivotChartType the form takes the target's (Column3D), as a document does.
      {"version 0, StackedColumn3D", 0, kColumn3D, ChartType::StackedColumn3D, true},
      {"version 0, Column", 0, kColumn, ChartType::Column, true},
      {"version 0, Column3D", 0, kColumn3D, ChartType::Column3D, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IPivotChart> source = fresh();
    source->setPivotChartType(c.pivotType);
    of(source).getChart()->setChartTypeNotify(static_cast<int32_t>(c.chartType));
    const std::vector<uint8_t> form =
        c.version == 3 ? formOf(of(source)) : handMadeForm(c.version, 7, 20.0, 0, 0, source.get());
    if (c.read) {
      com::ComPtr<IPivotChart> copy = fresh();
      read(of(copy), form);
      const int32_t shown = copy->getPivotChartType() == kColumn3D ? 6 : 4;
      EXPECT_EQ(copy->getPivotChartType(), c.version == 0 ? kColumn3D : c.pivotType);
      EXPECT_EQ(of(copy).getChart()->getChartType(), shown);
      const std::vector<uint8_t> own = formOf(of(copy));
      com::ComPtr<IPivotChart> again = fresh();
      read(of(again), own);
      EXPECT_EQ(formOf(of(again)), own) << "reads back as written";
      continue;
    }
    EXPECT_THROW(read(chart(), form), core::Exception);
    EXPECT_EQ(formOf(chart()), before) << "left as it was";
    EXPECT_FALSE(chart().isLoaded());
  }
}

TEST_F(PivotChartStreamTest, DamagedFormsLeaveTheChartAsItWas) {
  changeEverySetting(chart());
  com::ComPtr<IPivotChart> other = fresh();
  std::vector<uint8_t> good = formOf(of(other));
  const std::vector<uint8_t> before = formOf(chart());
  for (size_t cut : {size_t{3}, good.size() / 3, good.size() / 2, good.size() - 2}) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> damaged(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(read(chart(), damaged), core::Exception);
    EXPECT_EQ(formOf(chart()), before);
    EXPECT_FALSE(chart().isLoaded());
  }
}

TEST_F(PivotChartStreamTest, AChoiceOfDataSetThatSwitchesAsTheChartIsReadWaitsForTheWholeForm) {
  // A chart with items and values of its own, saved at run time, read into a chart made at design
  // time, which shows the sample: the first recalculation of the chart being read chooses the
  // real data, and the fill from it waits until the chart's whole form is in place, instead of
  // editing series and cells that the rest of the form replaces.
  process().hostExtensionSettings().runtimeMode = true;
  const std::vector<uint8_t> form = formOfThreePointsByTwoSeries();

  process().hostExtensionSettings().runtimeMode = false;
  com::ComPtr<IPivotChart> target = fresh();
  ASSERT_TRUE(of(target).isSampleShown());
  process().hostExtensionSettings().runtimeMode = true;
  read(of(target), form);
  EXPECT_FALSE(of(target).isSampleShown());
  EXPECT_EQ(of(target).getChart()->getStoredSeriesCount(), 2);
  EXPECT_EQ(of(target).getChart()->getStoredPointCount(), 3);
}

TEST_F(PivotChartStreamTest, AFormReadIntoAChartMadeAtDesignTimeSavesBackTheSame) {
  // The chart's series and points, with their ids, come back as its form gives them: no fill
  // from the stores before the data model's form is read replaces them.
  process().hostExtensionSettings().runtimeMode = true;
  const std::vector<uint8_t> form = formOfThreePointsByTwoSeries();
  for (const bool designTime : {false, true}) {
    SCOPED_TRACE(designTime ? "made at design time" : "made at run time");
    process().hostExtensionSettings().runtimeMode = !designTime;
    com::ComPtr<IPivotChart> target = fresh();
    process().hostExtensionSettings().runtimeMode = true;
    read(of(target), form);
    EXPECT_EQ(formOf(of(target)), form);
  }
}

TEST_F(PivotChartStreamTest, DataModelWithASourceKeepsItsItemsAndTakesTheShowModes) {
  com::ComPtr<host::IPivotSource> source =
      com::makeObject<host::FakePivotSource, host::IPivotSource>();
  auto* fake = static_cast<host::FakePivotSource*>(source.get());
  fake->addField({u"Region",
                  u"Region",
                  u"Region",
                  {{u"North", {}, {}, {}}, {u"South", {}, {}, {}}},
                  {},
                  1,
                  {}});
  fake->addResource({u"Sales", u"Sales", u"Sales"});
  IPivotChartDataModel* model = chart().getDataModel();
  model->setSource(source.get());
  model->placeField(source->getFieldHandle(0), static_cast<int32_t>(PivotArea::Points));
  model->placeResource(source->getResourceHandle(0), static_cast<int32_t>(PivotArea::Data));
  ASSERT_EQ(model->getPointsStore()->getChildCount(0), 2u);

  com::ComPtr<IPivotChart> saved = fresh();
  saved->getDataModel()->setSeriesValuesShowMode(0);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  savePersistentPart(saved->getDataModel(), out.get());
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
  loadPersistentPart(model, in.get());
  EXPECT_EQ(model->getPointsStore()->getChildCount(0), 2u);
  EXPECT_EQ(model->getSeriesValuesShowMode(), 0);
}

}  // namespace
}  // namespace chart
