// The selection handed between the chart and the host, and what the classic presenter reads of
// the chart: legend entries and the points whose own colour comes first.
#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "module/ProcessServices.h"
#include "painters/ChartLegendPainter.h"
#include "platform/core/PlatformArray.h"

namespace chart::test {
namespace {

using ChartSelectionTransferTest = ChartEngineTest;

// Asks the chart's selected objects for the interface with the add, remove and contains calls that
// the tests need.
com::ComPtr<ChartSelectedObjects> selectionOf(IChart& chart) {
  return com::queryInterface<ChartSelectedObjects>(chart.getSelectedObjects());
}

// The chart holds series 10 and 11 and points 100 and 101. Pruning keeps a value only if both its
// series and its point still exist.
TEST_F(ChartSelectionTransferTest, PruningDropsOnlyWhatIsGone) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(2, 2);
  com::ComPtr<ChartSelectedObjects> s = selectionOf(*chart);
  s->addPoint(100);
  s->addSeries(10);
  // The two stale values each have one valid half: point 101 exists here, series 11 in the next
  // one. Checking only one id of the pair would let one of them through.
  s->addValue(99, 101);
  s->addValue(11, 999);
  s->addValue(11, 101);
  chart->pruneSelectedObjects(s.get());
  EXPECT_TRUE(s->containsPoint(100));
  EXPECT_TRUE(s->containsSeries(10));
  EXPECT_FALSE(s->containsValue(99, 101)) << "a value of a series that is gone";
  EXPECT_FALSE(s->containsValue(11, 999)) << "a value of a point that is gone";
  EXPECT_TRUE(s->containsValue(11, 101));
  // A null selection is accepted and ignored.
  chart->pruneSelectedObjects(nullptr);
}

TEST_F(ChartSelectionTransferTest, ASelectionTravelsAsAnArrayOfScriptObjectsAndBack) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(2, 2);
  com::ComPtr<ChartSelectedObjects> s = selectionOf(*chart);
  s->addPoint(101);
  // The chart has no point 555, so there is no script object to stand for it and the array gets
  // two items instead of three.
  s->addPoint(555);
  s->addSeries(11);
  com::ComPtr<core::IPlatformArray> array;
  chart->selectedObjectsToArray(array, s.get());
  ASSERT_TRUE(array);
  ASSERT_EQ(array->getCount(), 2) << "the missing point leaves no gap";
  // A plain number among the script objects; reading the array back must step over it without
  // failing.
  array->add(core::Value(7));

  s->clear();
  // Different content from that of the array, so that a merge instead of a replacement would leave
  // this value behind.
  s->addValue(10, 100);
  chart->selectedObjectsFromArray(array.get(), s.get());
  EXPECT_TRUE(s->containsPoint(101));
  EXPECT_TRUE(s->containsSeries(11));
  EXPECT_TRUE(s->hasNoValues()) << "the selection is replaced; the number is skipped";
  EXPECT_EQ(s->points().size(), 1u);

  // A null array counts as an empty selection and clears the set, while a null set still yields an
  // array, with no items, so callers get an object in either case.
  chart->selectedObjectsFromArray(nullptr, s.get());
  EXPECT_TRUE(s->isEmpty());
  com::ComPtr<core::IPlatformArray> empty;
  chart->selectedObjectsToArray(empty, nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->getCount(), 0);
}

TEST_F(ChartSelectionTransferTest, LegendEntriesAndPriorityColours) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(2, 3);
  // The flag and the colour are both set on the point at index 1 and stay unchanged through all
  // cases; only the chart type then decides whether the colour is reported.
  test::editPoint(engine, 1, [&](PointData& record) { record.setColorPriority(true); });
  test::editPoint(engine, 1, [&](PointData& record) { record.setColor(core::Color(0x0000FFu)); });
  struct Case {
    int32_t type;
    int32_t marker;
    bool line;
    std::size_t priorityPoints;
  };
  // The same flagged point counts for type 4 but not for types 1 and 12. Type 1 is also the one
  // whose legend entry shows a line sample and no marker.
  const Case cases[] = {{4, 1, false, 1}, {1, 0, true, 0}, {12, 1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chart->setChartTypeNotify(c.type);
    std::vector<LegendEntry> entries;
    chart->getLegendEntries(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].index, 1);
    EXPECT_EQ(entries[0].markerKind, c.marker);
    EXPECT_EQ(entries[0].lineSample, c.line);
    std::vector<std::pair<int32_t, core::Color>> colours;
    chart->getPriorityPointColors(colours);
    ASSERT_EQ(colours.size(), c.priorityPoints);
    // The list is empty for two of the three types, and reading its first element would then be
    // undefined.
    if (!colours.empty()) {
      EXPECT_EQ(colours[0].first, 1);
      EXPECT_EQ(colours[0].second, core::Color(0x0000FFu));
    }
  }
}

}  // namespace
}  // namespace chart::test
