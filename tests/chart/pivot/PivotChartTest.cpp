// The pivot chart object: its sample, the choice of the data set, its setters, its interfaces,
// the horizontal scale keeping and the fill of its chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Chart.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemStore.h"
#include "common/ChartBody.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "module/ChartStrings.h"
#include "module/ModuleStatics.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/host/FakePivotSource.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/items/ItemScriptSupport.h"

namespace chart {
namespace {

/// A host extension that notes the calls the pivot chart makes on it.
class NotingPivotHost : public com::ObjectRoot<NotingPivotHost>, public IPivotChartHost {
 public:
  // A query for IPivotChartHost is the one this map answers, and it is how the test at the end
  // reaches the extension through the chart.
  static constexpr com::InterfaceEntry<NotingPivotHost> kInterfaceMap[] = {
      com::entry<NotingPivotHost, IPivotChartHost>()};
  // The three noted calls append their own names, so the order of the vector is the order in which
  // the chart made the calls.
  void endDrag() override { events.push_back("endDrag"); }
  void chartTypeChanged() override { events.push_back("chartTypeChanged"); }
  void showFieldsChanged() override { events.push_back("showFieldsChanged"); }
  // The calls from here on leave no entry in events, so a test that compares the whole vector sees
  // type, fields and drag-end notices alone.
  int32_t trackDrag(core::Point&) override { return 0; }
  void drawRectMarker(const core::Rect&, bool) override {}
  void drawLineMarker(const core::Point&, const core::Point&, bool) override {}
  void setDragFeedback(bool) override {}
  // Shared by all instances, because the test never holds a pointer to the host object itself.
  // Entries outlive the object that wrote them, so a test clears the vector before it starts.
  static inline std::vector<std::string> events;
};

// Matches the factory signature the class record wants. Aggregation is supported so that the
// object can be created with a non-null outer and live as part of it.
HRESULT createNotingPivotHost(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<NotingPivotHost, com::Aggregation::Supported>::create(outer, iid, out);
}

// Names IPivotChartHost as the implemented category; nothing else in the class record mentions
// that interface. The kCategoryMapEnd entry closes the list, and the map is static because its
// address is handed out and must stay valid after the return.
const core::CategoryMapEntry* notingPivotHostCategories() {
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_IPivotChartHost}, {core::kCategoryMapEnd, nullptr}};
  return map;
}

constexpr CLSID kCLSID_NotingPivotHost = com::guid("{5D1C7A22-3E90-4B6F-8A41-9C2E7F0B3D58}");
// Registered and revoked by reference in a single test, so the other tests run without this
// extension. It has static storage, so it outlives every registration.
constinit core::ModuleClassRecord g_notingPivotHostRecord =
    core::makeClassRecord(kCLSID_NotingPivotHost, &createNotingPivotHost, core::ClassKind::Object,
                          "chart", &notingPivotHostCategories);

// Holds one chart at a time in m_chart. The references that make() returns do not own the chart:
// they end with the next make(), with a reset of m_chart, or in TearDown().
class PivotChartTest : public test::ValueTypeTest {
 protected:
  void TearDown() override {
    // The chart goes first, while what the base fixture set up is still there for its destruction.
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  // The runtime flag is written before the creation, so the chart already finds its mode when it
  // chooses its data set and fills itself. A second call in the same test replaces the chart of
  // the first.
  PivotChart& make(bool runtime) {
    process().hostExtensionSettings().runtimeMode = runtime;
    m_chart = PivotChart::create();
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a reference.
    EXPECT_TRUE(m_chart);
    return *static_cast<PivotChart*>(m_chart.get());
  }
  // Reads the text in the language of the chart's own factory, the same one setText() writes, so
  // the two agree whatever the language is.
  std::string text(PivotChart& chart, IChartItem& item) {
    return tql::toUtf8(item.getText().getString(chart.xmobFactory()->languageCode().view()));
  }
  /// The ids of the items shown as points, in display order.
  static std::vector<uint32_t> shown(IChartItemStore& store) {
    // Id 0 is both the start value and the end mark of the walk, so it can't be the id of an item.
    // Despite the name of the function called, the tests use this for series stores as well.
    std::vector<uint32_t> ids;
    for (uint32_t id = PivotChart::nextShownPointById(store, 0); id != 0;
         id = PivotChart::nextShownPointById(store, id))
      ids.push_back(id);
    return ids;
  }
  /// count items under the root of store with the given texts (empty: automatic).
  static std::vector<uint32_t> addItems(IChartItemStore& store, uint32_t parent, int count) {
    std::vector<uint32_t> ids;
    // Parent 0 stands for the root. The ids come back in creation order, which the tests use to
    // compute expected values.
    for (int i = 0; i < count; ++i) ids.push_back(store.addItem(parent)->getId());
    return ids;
  }
  static void setText(PivotChart& chart, IChartItemStore& store, uint32_t id,
                      std::u16string_view text) {
    // Sets the text for the chart's language alone; what other languages return is left to the
    // store.
    store.getItem(id)->setText(
        core::LocalWString(chart.xmobFactory()->languageCode().view(), tql::WString(text)));
  }

  com::ComPtr<IPivotChart> m_chart;
};

TEST_F(PivotChartTest, DesignModeShowsTheSampleOfFourLeafPointsAndFourSubSeries) {
  PivotChart& chart = make(false);
  ASSERT_TRUE(chart.isSampleShown());
  const PivotDataSet& data = chart.activeData();
  ASSERT_EQ(data.points, chart.getSamplePointsStore());
  ASSERT_EQ(data.series, chart.getSampleSeriesStore());
  const std::vector<uint32_t> points = shown(*data.points);
  const std::vector<uint32_t> series = shown(*data.series);
  ASSERT_EQ(points.size(), 4u);
  ASSERT_EQ(series.size(), 4u);
  EXPECT_EQ(data.points->countShownItems(true), 4u);
  // Two levels, groups and their leaves, although the groups themselves are not among the shown
  // points.
  EXPECT_EQ(data.points->getShownDepth(), 2u);

  // Items in creation order: P1 (1), P1a, P1b, P2 (4), P2a, P2b (6); the series the same way.
  EXPECT_EQ(core::Value(pivotValue(data.values, 4, 4)), core::Value(core::Numeric(16)));
  // The arguments are point id, then series id: this is P2b by S1a. The tooltip call further down
  // takes them the other way round, and as positions instead of ids.
  EXPECT_EQ(core::Value(pivotValue(data.values, 6, 2)), core::Value(core::Numeric(1)));
  EXPECT_EQ(points, (std::vector<uint32_t>{2, 3, 5, 6}));
  // S2a and S2b look like S1a and S1b.
  EXPECT_EQ(text(chart, *data.series->getItem(5)), text(chart, *data.series->getItem(2)));
  // Groups of the sample repeat the look of the first one: the second leaf of S2 has the colour of
  // the second leaf of S1.
  EXPECT_EQ(data.series->getItem(6)->getColor(), data.series->getItem(3)->getColor());
  // The expected text is built from the loaded string, so the test does not depend on the wording
  // of the resource.
  EXPECT_EQ(text(chart, *data.series->getItem(2)),
            "<" + tql::toUtf8(loadChartString("IDS_PIVOTCHARTELEMENT").view()) + " 2>");

  // A new chart is filled already.
  IChart& engine = *chart.chartInterface();
  EXPECT_EQ(engine.getStoredPointCount(), 4);
  EXPECT_EQ(engine.getStoredSeriesCount(), 4);
  EXPECT_EQ(engine.getChartType(), static_cast<int32_t>(ChartType::Column3D));
  tql::WString tip;
  // Series position 2 and point position 3 are zero-based among the shown items: series {2, 3, 5,
  // 6} gives id 5, and points {2, 3, 5, 6} give id 6.
  ASSERT_TRUE(engine.getValueToolTipText(2, 3, tip));
  const std::string element = tql::toUtf8(loadChartString("IDS_PIVOTCHARTELEMENT").view());
  // Series S2a (5) under S2 (4), point P2b (6) under P2 (4): the value 3.
  EXPECT_EQ(tql::toUtf8(tip.view()),
            "<" + element + " 4> <" + element + " 2>\n<" + element + " 4> <" + element + " 6>\n3");
  double max = 0, min = 0, maxMagnitude = 0, minMagnitude = 0;
  // The order of the outputs is maximum, minimum, largest magnitude, smallest magnitude. If groups
  // counted, the cell of 16 at P2 by S2 would push the maximum past 5.
  EXPECT_TRUE(chart.getAreaOffsets(max, min, maxMagnitude, minMagnitude));
  // Only the leaf cells count: P1a..P2b by S1a..S2b.
  EXPECT_EQ(max, 5.0);
  EXPECT_EQ(min, 1.0);
}

TEST_F(PivotChartTest, RecalculationChoosesTheDataSetShown) {
  // The sample shows when the host asks for it, or in design mode without data. The last row has
  // real data at runtime and still wants the sample, so the host's flag outranks both.
  const struct {
    const char* name;
    bool runtime, realData, sampleShown, wantSample;
  } cases[] = {
      {"runtime, no data", true, false, false, false},
      {"design, no data", false, false, false, true},
      {"design, real data", false, true, false, false},
      {"runtime, host shows samples", true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is set before make(), because creating the chart already chooses a data set.
    auto& host = process().hostExtensionSettings();
    host.sampleDataShown = c.sampleShown;
    PivotChart& chart = make(c.runtime);
    if (c.realData) {
      // Both stores get an item, so the data set has a point and a series; the new items take
      // effect at the recalculate() below.
      chart.getPointsStore()->addItem(0);
      chart.getSeriesStore()->addItem(0);
    }
    chart.recalculate();
    EXPECT_EQ(chart.isSampleShown(), c.wantSample);
    EXPECT_EQ(chart.activeData().points == chart.getSamplePointsStore(), c.wantSample);
    // make() sets the runtime flag but not this one, so it is put back here for whatever uses the
    // process settings after the loop.
    host.sampleDataShown = false;
  }
}

TEST_F(PivotChartTest, SettersKeepTheirValuesOnOutOfRangeInput) {
  PivotChart& chart = make(false);
  // A count of 0 is ignored without an error, and the value of a new chart, 6, stays.
  chart.setHorizontalScaleValueCount(0);
  EXPECT_EQ(chart.getHorizontalScaleValueCount(), 6);
  // The lower limit is 1.0 and belongs to the range: 0.5 leaves the initial 12.0 in place, while
  // 1.0 is taken.
  chart.setHorizontalScaleValueMinWidth(0.5);
  EXPECT_EQ(chart.getHorizontalScaleValueMinWidth(), 12.0);
  chart.setHorizontalScaleValueMinWidth(1.0);
  EXPECT_EQ(chart.getHorizontalScaleValueMinWidth(), 1.0);
  // Type 1 gives the 3D column chart and the other values tried give the flat one. The pivot type
  // itself is not limited: -5 reads back as -5. A new chart is 3D already, so the second row is
  // the first to show a change.
  const struct {
    int32_t pivotType;
    ChartType chartType;
  } types[] = {{1, ChartType::Column3D},
               {0, ChartType::Column},
               {2, ChartType::Column},
               {-5, ChartType::Column}};
  for (const auto& c : types) {
    SCOPED_TRACE(c.pivotType);
    chart.setPivotChartType(c.pivotType);
    EXPECT_EQ(chart.getPivotChartType(), c.pivotType);
    EXPECT_EQ(chart.chartInterface()->getChartType(), static_cast<int32_t>(c.chartType));
  }
}

TEST_F(PivotChartTest, ItemObjectsBoundToTheInnerChartReachItThroughTheAggregation) {
  PivotChart& chart = make(false);
  // The inner chart's interfaces ask the object first, which hands the item site back to it.
  std::optional<ItemChart> bound = itemChart(chart.chartInterface());
  ASSERT_TRUE(bound);
  // Both sides are compared as IChart pointers, so that equality means the same subobject;
  // addresses of different bases of one object may differ.
  EXPECT_EQ(dynamic_cast<IChart*>(&bound->records), chart.chartInterface());
  EXPECT_EQ(static_cast<IChart*>(&bound->site.areaOwner()), chart.chartInterface());
  EXPECT_TRUE(isSameChart(chart.chartInterface(), *bound));
  // No chart gives an empty result instead of a failure, so callers have to test the optional
  // before they use it.
  EXPECT_FALSE(itemChart(nullptr));
}

TEST_F(PivotChartTest, InterfacesOfTheChartAreReachableButTheBindingOnesAreRefused) {
  PivotChart& chart = make(false);
  // The cast fixes which base leads to IUnknown; the queries below all start from this one
  // pointer.
  IUnknown* unknown = static_cast<IPivotChart*>(&chart);
  EXPECT_TRUE(com::queryInterface<IChart>(unknown));
  EXPECT_TRUE(com::queryInterface<IChartObject>(unknown));
  void* out = nullptr;
  // The refusal is checked with a raw call, because the result code matters here and
  // com::queryInterface would hand back just a pointer. The out pointer stays null.
  EXPECT_EQ(unknown->QueryInterface(ids::kIID_ChartChangeTransfer, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(chart.getAreaClsid(ChartObjectBase::kPlotArea), ids::kCLSID_PivotChartPlotArea);
  // An area number that the chart does not know gives the null GUID, not an error.
  EXPECT_EQ(chart.getAreaClsid(7), GUID{});
  // Saving a chart right after its creation, into memory, must succeed with no further setup.
  EXPECT_EQ(com::queryInterface<core::PersistentObject>(unknown)->save(
                core::MemoryOutStorage::create().get()),
            S_OK);
}

// Keeping by value count is what a new chart uses, with 6 values to a page, so the test sets
// neither before the first check.
TEST_F(PivotChartTest, ValueCountKeepingScrollsAndTheFillShowsTheLastWholePage) {
  PivotChart& chart = make(true);
  IChartItemStore& points = *chart.getPointsStore();
  IChartItemStore& series = *chart.getSeriesStore();
  const std::vector<uint32_t> pointIds = addItems(points, 0, 10);
  const uint32_t seriesId = series.addItem(0)->getId();
  // The values are ten times the point ids, so a value read back tells which point it came from.
  for (uint32_t id : pointIds)
    setPivotValue(*chart.getDataModel()->getValueMap(), id, seriesId,
                  core::Value(core::Numeric(id * 10)));
  chart.recalculate();
  ASSERT_FALSE(chart.isSampleShown());
  chart.updateHorizontalScroll();
  // A reference into the chart, not a snapshot: the checks after fillChart() and after the last
  // updateHorizontalScroll() read the new state through it.
  const PivotFillState& state = chart.fillState();
  EXPECT_TRUE(state.hScroll);
  // The maximum is the last zero-based position, 10 points minus 1, while the page is the number
  // of points shown at once.
  EXPECT_EQ(state.hScrollMax, 9);
  EXPECT_EQ(state.hScrollPage, 6);

  // The last start that still fills a page is 10 - 6 = 4, so 20 comes back as 4. Negative
  // positions become 0, and 2 lies inside the range and stays.
  const struct {
    int32_t position;
    int32_t expected;
  } positions[] = {{20, 4}, {-3, 0}, {2, 2}};
  for (const auto& c : positions) {
    SCOPED_TRACE(c.position);
    ContentExtent horizontal, vertical;
    horizontal.position = c.position;
    vertical.position = 5;
    chart.getContentExtent(horizontal, vertical, nullptr);
    EXPECT_EQ(horizontal.position, c.expected);
    // The chart does not scroll vertically, so the 5 passed in is reset.
    EXPECT_EQ(vertical.position, 0);
  }

  // The fill takes one page of 6 points starting at the first. The point at position 5 has id 6,
  // hence the 60 in the tooltip.
  chart.fillChart(false);
  EXPECT_EQ(chart.chartInterface()->getStoredPointCount(), 6);
  EXPECT_EQ(state.firstShownPoint, 0);
  tql::WString tip;
  ASSERT_TRUE(chart.chartInterface()->getValueToolTipText(0, 5, tip));
  EXPECT_NE(tql::toUtf8(tip.view()).find("\n60"), std::string::npos);

  // A page of 12 holds all 10 points, so scrolling ends once updateHorizontalScroll() works the
  // state out again.
  chart.setHorizontalScaleValueCount(12);
  chart.updateHorizontalScroll();
  EXPECT_FALSE(state.hScroll);
}

TEST_F(PivotChartTest, LabelsJoinTheTextsFromTheTopLevelDownAndCollapsedGroupsAreOnePoint) {
  PivotChart& chart = make(true);
  IChartItemStore& points = *chart.getPointsStore();
  IChartItemStore& series = *chart.getSeriesStore();
  const uint32_t group = points.addItem(0)->getId();
  const std::vector<uint32_t> children = addItems(points, group, 2);
  const uint32_t seriesGroup = series.addItem(0)->getId();
  const uint32_t subSeries = series.addItem(seriesGroup)->getId();
  setText(chart, points, group, u"North");
  setText(chart, points, children[0], u"");
  setText(chart, points, children[1], u"Oslo");
  setText(chart, series, seriesGroup, u"");
  setText(chart, series, subSeries, u"Sales");
  points.setExpanded(group, true, false);
  series.setExpanded(seriesGroup, true, false);
  // Only the last level carries values, as the model fills its trees by default.
  points.setHiddenWhenExpandedAll(true);
  series.setHiddenWhenExpandedAll(true);
  IChartIdValueMap& values = *chart.getDataModel()->getValueMap();
  // The group has a value of its own, 30, which is not the sum of its children. The first child
  // gets no value, and its tooltip shows 0.
  setPivotValue(values, group, subSeries, core::Value(core::Numeric(30)));
  setPivotValue(values, children[1], subSeries, core::Value(core::Numeric(20)));
  chart.recalculate();
  chart.updateChart(true);
  IChart& engine = *chart.chartInterface();
  ASSERT_EQ(engine.getStoredPointCount(), 2);
  ASSERT_EQ(engine.getStoredSeriesCount(), 1);
  tql::WString tip;
  ASSERT_TRUE(engine.getValueToolTipText(0, 0, tip));
  // The group without text gives the series label a leading space; the point without text is
  // labelled by its group alone.
  EXPECT_EQ(tql::toUtf8(tip.view()), " Sales\nNorth\n0");
  ASSERT_TRUE(engine.getValueToolTipText(0, 1, tip));
  EXPECT_EQ(tql::toUtf8(tip.view()), " Sales\nNorth Oslo\n20");

  // Once collapsed, the group stands in for its children and shows its own cell: 30, not the 20 of
  // the child that has a value.
  points.setExpanded(group, false, false);
  chart.updateChart(true);
  ASSERT_EQ(engine.getStoredPointCount(), 1);
  ASSERT_TRUE(engine.getValueToolTipText(0, 0, tip));
  EXPECT_EQ(tql::toUtf8(tip.view()), " Sales\nNorth\n30");
}

TEST_F(PivotChartTest, LabelWidthsAreKeptPerLevelAndSpan) {
  PivotChart& chart = make(false);
  chart.measureLabels();
  const PivotFillState& state = chart.fillState();
  EXPECT_EQ(state.levelCount, 2);
  EXPECT_GT(state.labelLineHeight, 0);
  // Top-level groups are expanded, so they span one row; leaves too.
  ASSERT_EQ(state.labelWidths.size(), 2u);
  // The outer key is the level, counted from 1 at the top, and the inner key is the span in rows.
  // One inner entry means that no label at this level spans more than one row.
  EXPECT_EQ(state.labelWidths.at(1).size(), 1u);
  EXPECT_GT(state.labelWidths.at(1).at(1), 4);
  EXPECT_GT(state.labelWidths.at(2).at(1), 4);
}

TEST_F(PivotChartTest, TheModelsDataChangedRefillsTheChart) {
  PivotChart& chart = make(true);
  addItems(*chart.getPointsStore(), 0, 3);
  chart.getSeriesStore()->addItem(0);
  chart.recalculate();
  // Nothing tells the chart about these two items, so the 5 points below can come only from the
  // refill that the source change sets off.
  addItems(*chart.getPointsStore(), 0, 2);
  // Unbinding (no source was bound) still tells the listeners, and the chart refills.
  chart.setDataSource(nullptr);
  EXPECT_EQ(chart.chartInterface()->getStoredPointCount(), 5);
}

TEST_F(PivotChartTest, BindingAHostSourceInDesignModeKeepsTheSampleShown) {
  PivotChart& chart = make(false);
  com::ComPtr<host::IPivotSource> source =
      com::makeObject<host::FakePivotSource, host::IPivotSource>();
  // A bound source alone does not end the sample. In the recalculation test below, the switch
  // comes with items in both stores of the model.
  chart.setDataSource(source.get());
  EXPECT_EQ(chart.getDataSource(), source.get());
  EXPECT_TRUE(chart.isSampleShown());
}

/// The recalculations the pivot chart's chart engine was asked for (a count of the engine's own).
uint64_t recalculations(PivotChart& chart) {
  // The count only has meaning as a difference, so callers take it before and after the step they
  // look at.
  return test::chartBody(chart.chartInterface()).recalculationRequests();
}

TEST_F(PivotChartTest, ARecalculationThatKeepsTheChoiceDoesNotRefresh) {
  PivotChart& chart = make(false);
  // Taken after make(), because a new chart is filled already and that work must not count.
  const uint64_t before = recalculations(chart);
  chart.recalculate();
  EXPECT_EQ(recalculations(chart), before);
  // Items in both stores make the next recalculate() move from the sample to the real data, and
  // that change of choice is what triggers the refresh.
  chart.getPointsStore()->addItem(0);
  chart.getSeriesStore()->addItem(0);
  chart.recalculate();
  EXPECT_FALSE(chart.isSampleShown());
  EXPECT_GT(recalculations(chart), before);
}

TEST_F(PivotChartTest, MinimumWidthKeepingNeverPagesByZero) {
  PivotChart& chart = make(true);
  addItems(*chart.getPointsStore(), 0, 40);
  chart.getSeriesStore()->addItem(0);
  chart.recalculate();
  chart.setHorizontalScaleKeeping(static_cast<int32_t>(PivotScaleKeeping::MinimumWidth));
  // 1.0 is the smallest width the setter takes, and 1e6 is wider than the plot, where a plain
  // division of plot width by step would give a page of 0.
  for (double width : {1.0, 12.0, 1e6}) {
    SCOPED_TRACE(width);
    chart.setHorizontalScaleValueMinWidth(width);
    chart.updateHorizontalScroll();
    const PivotFillState& state = chart.fillState();
    // Either outcome is accepted in the loop; what is checked is that page and flag agree: at
    // least 1 with scrolling, exactly 0 without.
    if (state.hScroll) {
      EXPECT_GE(state.hScrollPage, 1);
      EXPECT_EQ(state.hScrollMax, 39);
    } else {
      EXPECT_EQ(state.hScrollPage, 0);
    }
    chart.fillChart(false);
    EXPECT_LE(chart.chartInterface()->getStoredPointCount(), 40);
  }
  // Not laid out yet, the plot has no width: nothing can be paged.
  EXPECT_FALSE(chart.fillState().hScroll);
  IChart& engine = *chart.chartInterface();
  // The plot gets its width from these steps in order: bounds, refill, layout. The assertion below
  // makes sure of it, since without a width the paging check would prove nothing.
  engine.setBounds(core::Rect{0, 0, 640, 420});
  chart.refresh();
  engine.prepareLayout();
  core::Rect plot;
  chart.chartEngine()->getPlotAreaRect(plot);
  ASSERT_GT(plot.right - plot.left, 0);
  // A step far wider than the plot pages one point at a time.
  chart.updateHorizontalScroll();
  // The width is still the 1e6 from the last pass of the loop, so less than one step fits and the
  // page is raised to 1.
  EXPECT_TRUE(chart.fillState().hScroll);
  EXPECT_EQ(chart.fillState().hScrollPage, 1);
}

TEST_F(PivotChartTest, WithAllValuesShownTheGroupsArePointsBeforeTheirChildren) {
  PivotChart& chart = make(false);
  // Mode 0 shows the groups along with their children, 2 groups and 4 leaves. It reaches the
  // sample's points as well and refills the chart without another call.
  chart.applyPointsValuesShowMode(0, true);
  IChartItemStore& points = *chart.getSamplePointsStore();
  EXPECT_EQ(shown(points), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(points.countShownItems(true), 6u);
  EXPECT_EQ(chart.chartInterface()->getStoredPointCount(), 6);
  // The mode applies to points alone; the series still show their 4 leaves.
  EXPECT_EQ(chart.chartInterface()->getStoredSeriesCount(), 4);
  chart.applyPointsValuesShowMode(1, true);
  EXPECT_EQ(shown(points), (std::vector<uint32_t>{2, 3, 5, 6}));
  EXPECT_EQ(chart.getDataModel()->getPointsValuesShowMode(), 1);
}

TEST_F(PivotChartTest, TheHostsExtensionHearsTypeFieldsAndDragChanges) {
  // Registered before the chart is created, so that the chart can take the extension in from the
  // start.
  ASSERT_EQ(process().registerClass(g_notingPivotHostRecord, chartModule()), S_OK);
  NotingPivotHost::events.clear();
  {
    PivotChart& chart = make(false);
    ASSERT_TRUE(com::queryInterface<IPivotChartHost>(static_cast<IPivotChart*>(&chart)));
    // Five calls give four entries: both ways of setting the type are announced,
    // setShowFieldsQuiet() is not, and endFieldDrag() arrives as endDrag.
    chart.setPivotChartType(0);
    chart.applyPivotChartType(1, true);
    chart.setShowFields(false);
    chart.setShowFieldsQuiet(true);
    chart.endFieldDrag();
    EXPECT_EQ(NotingPivotHost::events,
              (std::vector<std::string>{"chartTypeChanged", "chartTypeChanged", "showFieldsChanged",
                                        "endDrag"}));
    // The quiet setter changes the value all the same: it was false after the call before it.
    EXPECT_TRUE(chart.getShowFields());
    // Releases the chart, and its hold on the extension, while the class is still registered; the
    // revocation follows after the block.
    m_chart = nullptr;
  }
  process().revokeClass(g_notingPivotHostRecord, chartModule());
}

TEST_F(PivotChartTest, LanguageTextsReachTheDataModelsStoresButNotTheSample) {
  PivotChart& chart = make(false);
  const uint32_t real = chart.getSeriesStore()->addItem(0)->getId();
  setText(chart, *chart.getSeriesStore(), real, u"Sales");
  IChartItemStore& sample = *chart.getSampleSeriesStore();
  const std::u16string language(chart.xmobFactory()->languageCode().view());
  // The target language comes first, the source second: texts in the chart's language are copied
  // to "xx".
  com::queryInterface<LanguageStrings>(static_cast<IPivotChart*>(&chart))
      ->copyLanguageText(u"xx", language);
  EXPECT_EQ(tql::toUtf8(chart.getSeriesStore()->getItem(real)->getText().getString(u"xx").view()),
            "Sales");
  EXPECT_TRUE(sample.getItem(1)->getText().getString(u"xx").empty());
}

TEST_F(PivotChartTest, TheFillCopiesWhatAWalkCellByCellGives) {
  // The fill reads the shown series once and the cells series by series; what the chart gets
  // must be what a walk cell by cell, point by point, would give it.
  PivotChart& chart = make(true);
  IChartItemStore& points = *chart.getPointsStore();
  IChartItemStore& series = *chart.getSeriesStore();
  std::vector<uint32_t> pointItems, seriesItems;
  // A letter and a digit: "G0", "p4".
  auto name = [](char16_t letter, uint32_t digit) {
    // Ids above 9 keep their last digit, so 12 gives "p2" just like child 2. The group's text in
    // front, "G2" against "G0", tells the two labels apart.
    const char16_t text[] = {letter, static_cast<char16_t>(u'0' + digit % 10), 0};
    return std::u16string(text);
  };
  // The middle group has no text and stays collapsed, so the shown points are 3 children, 1 group
  // and 3 children: the 7 asserted below.
  for (int g = 0; g < 3; ++g) {
    const uint32_t group = points.addItem(0)->getId();
    pointItems.push_back(group);
    setText(chart, points, group, g == 1 ? u"" : name(u'G', g));
    for (uint32_t child : addItems(points, group, 3)) {
      pointItems.push_back(child);
      setText(chart, points, child, name(u'p', child));
    }
    points.setExpanded(group, g != 1, false);
  }
  for (int g = 0; g < 2; ++g) {
    const uint32_t group = series.addItem(0)->getId();
    seriesItems.push_back(group);
    setText(chart, series, group, name(u'S', g));
    for (uint32_t child : addItems(series, group, 2)) seriesItems.push_back(child);
    series.setExpanded(group, true, false);
  }
  seriesItems.push_back(series.addItem(0)->getId());
  points.setHiddenWhenExpandedAll(true);
  series.setHiddenWhenExpandedAll(true);
  // Every cell of every item, groups too: some missing, some without a number, some negative.
  IChartIdValueMap& values = *chart.getDataModel()->getValueMap();
  for (uint32_t p : pointItems)
    for (uint32_t s : seriesItems) {
      // Spreads the kinds of cell by a fixed rule. Point 1 by series 1 gives 10, a missing cell;
      // point 1 by series 5 gives 22, the text "n/a"; point 2 by series 4 gives 26, so 26 % 23 - 9
      // = -6.
      const uint32_t k = p * 7 + s * 3;
      if (k % 5 == 0) continue;
      setPivotValue(values, p, s,
                    k % 11 == 0 ? core::Value(u"n/a")
                                : core::Value(core::Numeric(static_cast<int32_t>(k % 23) - 9)));
    }
  chart.recalculate();
  ASSERT_FALSE(chart.isSampleShown());

  const std::u16string language(chart.xmobFactory()->languageCode().view());
  // Climbs from the item to the root and puts each parent's text in front. An item without text
  // leaves its parent's text alone, but a parent without text still adds the space, as in " Sales"
  // in the label test.
  auto label = [&](IChartItemStore& store, uint32_t id) {
    std::u16string text;
    for (uint32_t current = id; current != 0; current = store.getParentId(current)) {
      const std::u16string own(store.getItem(current)->getText().getString(language).view());
      text = text.empty() ? own : own + u" " + text;
    }
    return text;
  };
  // Missing cells and text cells count as zero, both for the value range and in the tooltip.
  auto number = [](const core::Value& value) {
    return value.isNumeric() ? value.getNumeric() : core::Numeric();
  };
  const struct {
    PivotScaleKeeping keeping;
    int32_t orientation;
  } cases[] = {{PivotScaleKeeping::AllValues, 0},
               {PivotScaleKeeping::ValueCount, 0},
               {PivotScaleKeeping::AllValues, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.keeping) * 10 + c.orientation);
    chart.setHorizontalScaleKeeping(static_cast<int32_t>(c.keeping));
    chart.setHorizontalScaleValueCount(4);
    chart.setHorizontalScaleLabelsOrientation(c.orientation);
    chart.updateChart(true);
    IChart& engine = *chart.chartInterface();
    std::vector<uint32_t> shownPoints = shown(points);
    const std::vector<uint32_t> shownSeries = shown(series);
    ASSERT_EQ(shownPoints.size(), 7u);
    ASSERT_EQ(shownSeries.size(), 5u);

    // The value range: every shown point by every shown series, point by point.
    bool first = true;
    // The range covers all 7 shown points even when a page holds 4, so it is worked out before the
    // list is cut. The first cell seeds all four results; starting from 0 would hide a smallest
    // magnitude above 0.
    double min = 0, max = 0, minMagnitude = 0, maxMagnitude = 0;
    for (uint32_t p : shownPoints)
      for (uint32_t s : shownSeries) {
        const double v = number(core::Value(pivotValue(&values, p, s))).toDouble();
        if (first) {
          min = max = v;
          minMagnitude = maxMagnitude = std::fabs(v);
          first = false;
        }
        min = std::min(min, v);
        max = std::max(max, v);
        minMagnitude = std::min(minMagnitude, std::fabs(v));
        maxMagnitude = std::max(maxMagnitude, std::fabs(v));
      }
    double gotMax = 0, gotMin = 0, gotMaxMagnitude = 0, gotMinMagnitude = 0;
    chart.getAreaOffsets(gotMax, gotMin, gotMaxMagnitude, gotMinMagnitude);
    EXPECT_EQ(gotMin, min);
    EXPECT_EQ(gotMax, max);
    EXPECT_EQ(gotMinMagnitude, minMagnitude);
    EXPECT_EQ(gotMaxMagnitude, maxMagnitude);

    // With a page of 4, the chart holds just the first four shown points.
    if (c.keeping == PivotScaleKeeping::ValueCount) shownPoints.resize(4);
    ASSERT_EQ(engine.getStoredPointCount(), static_cast<int32_t>(shownPoints.size()));
    ASSERT_EQ(engine.getStoredSeriesCount(), 5);
    for (size_t j = 0; j < shownSeries.size(); ++j) {
      SeriesData record;
      engine.getSeriesDataAt(static_cast<int32_t>(j), record);
      IChartItem& item = *series.getItem(shownSeries[j]);
      // The record carries the item's own text; the joined label with the parents' texts appears
      // in the tooltip.
      EXPECT_EQ(record.Text.getString(language), item.getText().getString(language));
      EXPECT_EQ(record.Color, item.getColor());
    }
    for (size_t i = 0; i < shownPoints.size(); ++i) {
      PointData record;
      engine.getPointDataAt(static_cast<int32_t>(i), record);
      EXPECT_EQ(record.Text.getString(language),
                points.getItem(shownPoints[i])->getText().getString(language));
      for (size_t j = 0; j < shownSeries.size(); ++j) {
        SCOPED_TRACE(i * 10 + j);
        const core::Value expected(pivotValue(&values, shownPoints[i], shownSeries[j]));
        const std::u16string tip = label(series, shownSeries[j]) + u"\n" +
                                   label(points, shownPoints[i]) + u"\n" +
                                   std::u16string(number(expected).toString().view());
        tql::WString gotTip;
        ASSERT_TRUE(
            engine.getValueToolTipText(static_cast<int32_t>(j), static_cast<int32_t>(i), gotTip));
        EXPECT_EQ(gotTip.view(), tip);
        core::GenericValue got;
        // The stored cell keeps what the tooltip hides: a missing value or "n/a" comes back as it
        // is, although the tip shows 0 for both.
        ASSERT_TRUE(engine.getValueAt(static_cast<int32_t>(j), static_cast<int32_t>(i), got));
        EXPECT_EQ(core::Value(got), expected);
      }
    }
  }
}

}  // namespace
}  // namespace chart
