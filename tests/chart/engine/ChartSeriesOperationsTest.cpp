// Counting, inserting, deleting, moving and clearing the series and points of a chart: the
// identifiers handed out, the value cells that travel with them, the stored indices that follow,
// and positions from outside that are refused with the chart unchanged.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartCollectionLimits.h"
#include "platform/core/Exception.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// Drives the count, insert, delete, move and clear operations through tables, then compares
// identifiers, cells, current and active indices, counters and host calls with the row's
// expectations. makeChart gives each cell a number that encodes its old position, so a record that
// moved can be recognised by its contents as well as by its id. expectConsistent runs after most
// operations and ties the id lookup, the record order and the cell counts together. Refused
// operations are tested by comparing the state with the one set up before the call. Options passed
// to an operation decide whether it records undo, repaints and reports.
class ChartSeriesOperationsTest : public ChartEngineTest {
 protected:
  /// A chart in run-time mode with series x points own records (series ids 10.., point ids
  /// 100..), cell (i, j) holding the number 10 * i + j, and the counters at 20 and 200.
  Chart& makeChart(int32_t series, int32_t points) {
    m_chart = createChart();
    Chart& engine = body(m_chart);
    test::ChartBuilder(engine).data(series, points);
    // Run before the values are stored, so that storeValue below works on a chart in run-time
    // mode.
    engine.setValuesPristine(false);
    for (int32_t i = 0; i < series; ++i)
      for (int32_t j = 0; j < points; ++j)
        engine.storeValue(i, j, core::Value(core::Numeric(10 * i + j)));
    // The counter holds the last id given out: with 20 here, the next new series gets 21. Both
    // counters lie above the ids the builder used, so new and old records can be told apart.
    engine.setNextSeriesId(20);
    engine.setNextPointId(200);
    return engine;
  }
  // Takes the last extension in the process's list, which must not be empty.
  host::FakeChartHostExtension& extension() { return *process().hostExtensions().back(); }

  static std::vector<int64_t> seriesIds(Chart& chart) {
    std::vector<int64_t> ids;
    for (int32_t i = 0; i < chart.getStoredSeriesCount(); ++i)
      ids.push_back(chart.getSeriesIdAt(i));
    return ids;
  }
  static std::vector<int64_t> pointIds(Chart& chart) {
    std::vector<int64_t> ids;
    for (int32_t j = 0; j < chart.getStoredPointCount(); ++j) ids.push_back(chart.getPointIdAt(j));
    return ids;
  }
  /// The number in a cell, -1 for a cell without a number.
  static int64_t cellNumber(Chart& chart, int32_t series, int32_t point) {
    // A missing cell and a cell without a number both give -1. This cannot be confused with a
    // stored value, because makeChart stores 10 * i + j, which is never negative.
    const ChartValueData* cell = chart.getValueData(series, point);
    if (!cell || !cell->hasNumber()) return -1;
    return static_cast<int64_t>(cell->NumberCache);
  }
  /// Every identifier answers its own position, and every record holds one cell per point.
  static void expectConsistent(Chart& chart) {
    for (int32_t i = 0; i < chart.getStoredSeriesCount(); ++i) {
      // -5 is no valid position, so a lookup that reports success without writing the index is
      // caught by the comparison below.
      int32_t index = -5;
      // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
      // statement.
      ASSERT_TRUE(chart.findSeriesIndexById(chart.getSeriesIdAt(i), index));
      EXPECT_EQ(index, i);
      EXPECT_EQ(test::ownSeries(chart, i).Values.size(),
                static_cast<std::size_t>(chart.getStoredPointCount()));
    }
    for (int32_t j = 0; j < chart.getStoredPointCount(); ++j) {
      int32_t index = -5;
      ASSERT_TRUE(chart.findPointIndexById(chart.getPointIdAt(j), index));
      EXPECT_EQ(index, j);
    }
    // The summary series is not part of the stored count, so the loop above does not reach it. Its
    // cells must still follow the number of points.
    EXPECT_EQ(test::ownSeries(chart, Chart::kSummarySeries).Values.size(),
              static_cast<std::size_t>(chart.getStoredPointCount()));
  }

  com::ComPtr<IChart> m_chart;
};

TEST_F(ChartSeriesOperationsTest, SeriesOperationsFixIdentifiersCellsAndIndices) {
  struct Case {
    const char* name;
    int32_t series;
    int32_t activeSeries;
    std::function<void(Chart&)> operation;
    std::vector<int64_t> ids;
    // The first value of each series: its old position times 10, -1 for a new series.
    std::vector<int64_t> firstCells;
    // Count changes and inserts past the end make the last series current, as 4 after growing to
    // 5. Inserts within the range, deletes and moves leave the value at -1.
    int32_t currentSeries;
    // Shrinking pulls an index that is too large to the last series, so 3 becomes 1 when two
    // remain. Deleting resets it to 0 instead. An index that is still in range stays as a number,
    // even where another series now stands there: after deleting series 0, active index 1 means id
    // 12 and no longer 11.
    int32_t expectedActive;
    // Rises by one for each id taken from the counter. Inserting at 4 of 3 with a given id adds
    // two series, of which index 3 takes 21 and index 4 takes 500, so the counter ends at 21.
    int64_t nextId;
  };
  // The options take its address and the lambdas capture it by reference, so it has to live as
  // long as the table is used.
  core::Rect invalid;
  // Passed by address, while nullptr asks for an id from the counter. 500 is far above the
  // counter, so a counter that followed the given id would show.
  const int64_t given = 500;
  const Case cases[] = {
      {"growing from 2 to 5 hands out the next ids and makes the last current",
       2,
       1,
       [&](Chart& c) {
         // Leaving automatic transposition out keeps series and points in their roles, so the
         // expected ids belong to the count change alone.
         c.setSeriesCount(5,
                          CountOptions(SetOptions::undoable(&invalid)).withoutAutoTransposition());
       },
       {10, 11, 21, 22, 23},
       {0, 10, -1, -1, -1},
       4,
       1,
       23},
      {"restored ids count down from the counter, which stays",
       2,
       0,
       [&](Chart& c) {
         // The three new series at 2, 3 and 4 get 20, 19 and 18. The counter is read but not
         // moved, so it is still 20 afterwards.
         c.setSeriesCount(
             5, CountOptions(SetOptions::silent().reportingInto(&invalid)).restoringIds());
       },
       {10, 11, 20, 19, 18},
       {0, 10, -1, -1, -1},
       4,
       0,
       20},
      {"shrinking cuts from the end and pulls the active series in",
       4,
       3,
       [&](Chart& c) {
         // Series 2 and 3 are cut and 0 and 1 remain, so current and active both end at 1.
         c.setSeriesCount(2,
                          CountOptions(SetOptions::undoable(&invalid)).withoutAutoTransposition());
       },
       {10, 11},
       {0, 10},
       1,
       1,
       20},
      {"inserting shifts the later series without adjusting indices",
       3,
       2,
       [&](Chart& c) { c.insertSeries(1, SetOptions::notifying(&invalid), nullptr); },
       {10, 21, 11, 12},
       {0, -1, 10, 20},
       -1,
       2,
       21},
      {"inserting with a given id leaves the counter",
       2,
       0,
       [&](Chart& c) { c.insertSeries(0, SetOptions::silent().reportingInto(&invalid), &given); },
       {500, 10, 11},
       {-1, 0, 10},
       -1,
       0,
       20},
      {"a given id beyond the end goes to the new series at that index only",
       3,
       0,
       [&](Chart& c) { c.insertSeries(4, SetOptions::silent().reportingInto(&invalid), &given); },
       {10, 11, 12, 21, 500},
       {0, 10, 20, -1, -1},
       4,
       0,
       21},
      {"inserting at 10 of 3 appends 8 series",
       3,
       0,
       [&](Chart& c) { c.insertSeries(10, SetOptions::notifying(&invalid), nullptr); },
       {10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28},
       {0, 10, 20, -1, -1, -1, -1, -1, -1, -1, -1},
       10,
       0,
       28},
      {"deleting before the active series keeps its index",
       3,
       1,
       [&](Chart& c) { c.deleteSeries(0, SetOptions::undoable(&invalid)); },
       {11, 12},
       {10, 20},
       -1,
       1,
       20},
      {"deleting so that the active index falls off resets it to 0",
       3,
       2,
       [&](Chart& c) { c.deleteSeries(2, SetOptions::undoable(&invalid)); },
       {10, 11},
       {0, 10},
       -1,
       0,
       20},
      {"deleting the last series leaves no current series",
       1,
       0,
       [&](Chart& c) { c.deleteSeries(0, SetOptions::undoable(&invalid)); },
       {},
       {},
       -1,
       0,
       20},
      {"moving forward carries the whole record",
       3,
       0,
       [&](Chart& c) { c.moveSeries(0, 2, SetOptions::undoable(&invalid)); },
       {11, 12, 10},
       {10, 20, 0},
       -1,
       0,
       20},
      {"moving backward",
       3,
       0,
       [&](Chart& c) { c.moveSeries(2, 0, SetOptions::undoable(&invalid)); },
       {12, 10, 11},
       {20, 0, 10},
       -1,
       0,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.series, 3);
    // Set silently and before the operation, so the expected active index shows what the operation
    // itself did to it.
    chart.setActiveSeries(c.activeSeries, SetOptions::silent());
    c.operation(chart);
    EXPECT_EQ(seriesIds(chart), c.ids);
    // Reading point 0 of each series shows whether the cells travelled with the id. After moving
    // series 0 to 2 the ids are 11, 12, 10 and the first cells 10, 20, 0.
    std::vector<int64_t> firstCells;
    for (int32_t i = 0; i < chart.getStoredSeriesCount(); ++i)
      firstCells.push_back(cellNumber(chart, i, 0));
    EXPECT_EQ(firstCells, c.firstCells);
    EXPECT_EQ(chart.getCurrentSeries(), c.currentSeries);
    EXPECT_EQ(chart.getActiveSeries(), c.expectedActive);
    EXPECT_EQ(chart.getNextSeriesId(), c.nextId);
    // Checks the id lookup too, which the direct comparisons above do not touch.
    expectConsistent(chart);
  }
}

TEST_F(ChartSeriesOperationsTest, PointOperationsKeepEverySeriesInStep) {
  struct Case {
    const char* name;
    int32_t points;
    int32_t activePoint;
    std::function<void(Chart&)> operation;
    std::vector<int64_t> ids;
    // The cells of series 1: the old point index plus 10, -1 for a new cell.
    std::vector<int64_t> series1;
    // A count change sets this to the last point, 4 of 5 or 2 of 3. Inserting, deleting and moving
    // leave it at 0.
    int32_t currentPoint;
    // The same rules as for series apply: shrinking from 5 to 3 pulls 4 back to 2 and leaves 1
    // alone, while deleting one of three points with index 2 active resets it to 0.
    int32_t expectedActive;
  };
  core::Rect invalid;
  const Case cases[] = {
      {"growing from 3 to 5 points",
       3,
       0,
       [&](Chart& c) {
         // Two points are added at indices 3 and 4. They take 201 and 202, since the counter
         // stands at 200, and their cells are empty.
         c.setPointCount(5,
                         CountOptions(SetOptions::undoable(&invalid)).withoutAutoTransposition());
       },
       {100, 101, 102, 201, 202},
       {10, 11, 12, -1, -1},
       4,
       0},
      {"shrinking from 5 to 3 with the active point beyond",
       5,
       4,
       [&](Chart& c) {
         c.setPointCount(3,
                         CountOptions(SetOptions::undoable(&invalid)).withoutAutoTransposition());
       },
       {100, 101, 102},
       {10, 11, 12},
       2,
       2},
      {"shrinking from 5 to 3 with the active point within",
       5,
       1,
       [&](Chart& c) {
         // Active index 1 is still valid among three points, so it must not move, although the
         // current point goes to 2.
         c.setPointCount(3,
                         CountOptions(SetOptions::undoable(&invalid)).withoutAutoTransposition());
       },
       {100, 101, 102},
       {10, 11, 12},
       2,
       1},
      {"inserting a point inserts an empty cell in every series",
       3,
       2,
       [&](Chart& c) { c.insertPoint(1, SetOptions::notifying(&invalid), nullptr); },
       {100, 201, 101, 102},
       {10, -1, 11, 12},
       0,
       2},
      {"deleting a point removes its cells",
       3,
       2,
       [&](Chart& c) { c.deletePoint(0, SetOptions::undoable(&invalid)); },
       {101, 102},
       {11, 12},
       0,
       0},
      {"moving point 0 to 2 carries its values",
       3,
       0,
       [&](Chart& c) { c.movePoint(0, 2, SetOptions::undoable(&invalid)); },
       {101, 102, 100},
       {11, 12, 10},
       0,
       0},
      {"moving point 2 to 0",
       3,
       0,
       [&](Chart& c) { c.movePoint(2, 0, SetOptions::undoable(&invalid)); },
       {102, 100, 101},
       {12, 10, 11},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two series are enough to show that cells outside the first series move as well. Series 1 is
    // compared by value and expectConsistent compares the number of cells of both.
    Chart& chart = makeChart(2, c.points);
    chart.setActivePoint(c.activePoint, SetOptions::silent());
    c.operation(chart);
    EXPECT_EQ(pointIds(chart), c.ids);
    std::vector<int64_t> series1;
    for (int32_t j = 0; j < chart.getStoredPointCount(); ++j)
      series1.push_back(cellNumber(chart, 1, j));
    // In series 1 the old point j holds 10 + j, so after moving point 0 to 2 the row reads 11, 12,
    // 10.
    EXPECT_EQ(series1, c.series1);
    EXPECT_EQ(chart.getCurrentPoint(), c.currentPoint);
    EXPECT_EQ(chart.getActivePoint(), c.expectedActive);
    expectConsistent(chart);
  }
}

TEST_F(ChartSeriesOperationsTest, FinishingStepsFollowTheFlags) {
  struct Case {
    const char* name;
    std::function<void(Chart&, core::Rect&)> operation;
    int32_t undo;
    int32_t repaints;
    // Independent of repainting: setting the same count repaints without a recalculation, and the
    // quiet delete asks for a recalculation without repainting.
    bool recalculates;
    // Counts chartChanged calls. Even a silent operation reports once, and clear reports twice.
    int32_t reports;
  };
  const Case cases[] = {
      {"the same count records undo and repaints without recalculating",
       [](Chart& c, core::Rect& r) { c.setSeriesCount(2, SetOptions::undoable(&r)); }, 1, 1, false,
       1},
      {"a silent count change neither records nor repaints",
       [](Chart& c, core::Rect& r) {
         // deferring() overrides the undoable options it is built on: with it neither undo nor a
         // repaint is seen, although the count changes from 2 to 4.
         c.setSeriesCount(4, CountOptions(SetOptions::undoable(&r)).deferring().restoringIds());
       },
       0, 0, false, 1},
      {"inserting never records undo",
       [](Chart& c, core::Rect& r) { c.insertPoint(0, SetOptions::notifying(&r), nullptr); }, 0, 1,
       true, 1},
      {"a delete of the change-log application stays quiet",
       [](Chart& c, core::Rect& r) { c.deletePoint(0, SetOptions::silent().reportingInto(&r)); }, 0,
       0, true, 1},
      {"a script move records and repaints",
       [](Chart& c, core::Rect& r) { c.moveSeries(0, 1, SetOptions::undoable(&r)); }, 1, 1, true,
       1},
      {"clear records twice and repaints once", [](Chart& c, core::Rect&) { c.clear(); }, 2, 1,
       true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(2, 3);
    // Building the chart may call the host too, so the log is emptied before the operation.
    extension().clearCalls();
    // The request count keeps running over the chart's life and cannot be cleared here, so the
    // value from before the operation serves as the base.
    const uint64_t before = chart.recalculationRequests();
    core::Rect invalid;
    c.operation(chart, invalid);
    EXPECT_EQ(extension().count("recordUndo"), c.undo);
    EXPECT_EQ(extension().count("invalidateView"), c.repaints);
    EXPECT_EQ(chart.recalculationRequests() > before, c.recalculates);
    EXPECT_EQ(extension().count("chartChanged"), c.reports);
  }
}

TEST_F(ChartSeriesOperationsTest, ClearLeavesAnEmptyChartWithANewStamp) {
  Chart& chart = makeChart(3, 4);
  // Asking for the trend lines of a series leaves an entry in the chart's collection. Without one,
  // the check for an empty collection after clear would prove nothing.
  ASSERT_TRUE(chart.getSeriesTrendlines(test::ownSeries(chart, 0).Id));
  ASSERT_FALSE(chart.trendlines().empty());
  // A known value makes a change visible, since the new stamp itself is not predicted.
  chart.setResetStamp(12345);
  chart.clear();
  EXPECT_EQ(chart.getStoredSeriesCount(), 0);
  EXPECT_EQ(chart.getStoredPointCount(), 0);
  EXPECT_TRUE(chart.trendlines().empty());
  EXPECT_NE(chart.getResetStamp(), 12345u);
  // The two indices differ on an empty chart: -1 stands for no current series, while the current
  // point rests at 0.
  EXPECT_EQ(chart.getCurrentSeries(), -1);
  EXPECT_EQ(chart.getCurrentPoint(), 0);
  EXPECT_TRUE(test::ownSeries(chart, Chart::kSummarySeries).Values.empty());
}

TEST_F(ChartSeriesOperationsTest, BadPositionsAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(Chart&, core::Rect&)> operation;
  };
  const Case cases[] = {
      {"negative series count",
       [](Chart& c, core::Rect& r) { c.setSeriesCount(-1, SetOptions::undoable(&r)); }},
      {"point count above the limit",
       [](Chart& c, core::Rect& r) {
         // One above the limit is the smallest count that the limit has to refuse.
         c.setPointCount(kMaxCollectionCount + 1, SetOptions::undoable(&r));
       }},
      {"negative insert position",
       [](Chart& c, core::Rect& r) { c.insertSeries(-1, SetOptions::notifying(&r), nullptr); }},
      {"insert position at the end of the integers",
       [](Chart& c, core::Rect& r) {
         // Inserting here would need a count of INT32_MAX + 1, which does not fit in int32_t. The
         // position has to be refused before that sum is formed.
         c.insertPoint(INT32_MAX, SetOptions::notifying(&r), nullptr);
       }},
      {"a recorded series id that is in use",
       [](Chart& c, core::Rect& r) {
         // The chart has ids 10, 11 and 12, so 11 belongs to series 1.
         const int64_t id = 11;
         c.insertSeries(0, SetOptions::silent().reportingInto(&r), &id);
       }},
      {"a recorded point id that is in use",
       [](Chart& c, core::Rect& r) {
         // Belongs to the last of the four points. Position 9 would also need points at 4 to 8
         // first, so the refusal has to leave none of them behind.
         const int64_t id = 103;
         c.insertPoint(9, SetOptions::silent().reportingInto(&r), &id);
       }},
      {"the summary series' id",
       [](Chart& c, core::Rect& r) {
         // Reserved for a series outside the stored list, so a search of the stored ids alone
         // would not find it taken.
         const int64_t id = Chart::kSummarySeriesId;
         c.setSeriesCount(4, CountOptions(SetOptions::silent().reportingInto(&r))
                                 .withoutAutoTransposition()
                                 .withId(&id));
       }},
      {"deleting series -1",
       [](Chart& c, core::Rect& r) { c.deleteSeries(-1, SetOptions::undoable(&r)); }},
      {"deleting series at the count",
       [](Chart& c, core::Rect& r) { c.deleteSeries(3, SetOptions::undoable(&r)); }},
      {"deleting point beyond the count",
       [](Chart& c, core::Rect& r) { c.deletePoint(7, SetOptions::silent().reportingInto(&r)); }},
      {"moving series from beyond",
       [](Chart& c, core::Rect& r) { c.moveSeries(3, 0, SetOptions::undoable(&r)); }},
      {"moving point to beyond",
       [](Chart& c, core::Rect& r) { c.movePoint(0, 4, SetOptions::undoable(&r)); }},
      {"moving point from -1",
       [](Chart& c, core::Rect& r) { c.movePoint(-1, 0, SetOptions::undoable(&r)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(3, 4);
    // Active 2 and current 1 are not the values of a new chart, so an operation that resets an
    // index before it throws is noticed.
    chart.setActiveSeries(2, SetOptions::silent());
    chart.setCurrentSeries(1, SetOptions::silent());
    extension().clearCalls();
    core::Rect invalid;
    EXPECT_THROW(c.operation(chart, invalid), core::Exception);
    EXPECT_EQ(seriesIds(chart), (std::vector<int64_t>{10, 11, 12}));
    EXPECT_EQ(pointIds(chart), (std::vector<int64_t>{100, 101, 102, 103}));
    // The last cell, 10 * 2 + 3, stands for the values being left in place.
    EXPECT_EQ(cellNumber(chart, 2, 3), 23);
    // A refused operation must not use up an id, or later ids would skip numbers.
    EXPECT_EQ(chart.getNextSeriesId(), 20);
    EXPECT_EQ(chart.getNextPointId(), 200);
    EXPECT_EQ(chart.getActiveSeries(), 2);
    EXPECT_EQ(chart.getCurrentSeries(), 1);
    // The log has to be completely empty: an undo step, a repaint or a report would tell the host
    // of a change that did not happen.
    EXPECT_TRUE(extension().calls().empty());
    expectConsistent(chart);
  }
}

TEST_F(ChartSeriesOperationsTest, CountsThatWouldExhaustMemoryAreRefused) {
  Chart& chart = makeChart(1, 10);
  core::Rect invalid;
  // 900,000 series is within the series limit, but not with ten cells each.
  EXPECT_THROW(chart.setSeriesCount(900000, SetOptions::undoable(&invalid)), core::Exception);
  // Inserting at 899999 would need 900,000 series, the same 9,000,000 cells as above, so both ways
  // into the growth have to apply the check.
  EXPECT_THROW(chart.insertSeries(899999, SetOptions::notifying(&invalid), nullptr),
               core::Exception);
  EXPECT_EQ(chart.getStoredSeriesCount(), 1);
  // The refusal comes before ids are drawn; otherwise the counter would stand far above 20.
  EXPECT_EQ(chart.getNextSeriesId(), 20);
}

TEST_F(ChartSeriesOperationsTest, IdentifiersStayUniqueAcrossDeletions) {
  Chart& chart = makeChart(0, 2);
  core::Rect invalid;
  std::set<int64_t> handedOut;
  // Grow, delete at both ends and in the middle, move and grow again: no id comes back.
  for (int32_t round = 0; round < 5; ++round) {
    // Each round adds three series here and one by the insert, then deletes two, so the count
    // grows by two per round and reaches ten. The point count stays at two.
    chart.setSeriesCount(chart.getStoredSeriesCount() + 3, SetOptions::undoable(&invalid));
    chart.insertSeries(1, SetOptions::notifying(&invalid), nullptr);
    chart.deleteSeries(chart.getStoredSeriesCount() - 1, SetOptions::undoable(&invalid));
    chart.deleteSeries(0, SetOptions::undoable(&invalid));
    // Moving the first series to the end changes which ones the next round deletes. Round one goes
    // 21, 22, 23, then 21, 24, 22, 23 after the insert, 24, 22 after the deletes, and 22, 24 after
    // the move.
    chart.moveSeries(0, chart.getStoredSeriesCount() - 1, SetOptions::undoable(&invalid));
    chart.insertPoint(0, SetOptions::notifying(&invalid), nullptr);
    chart.deletePoint(chart.getStoredPointCount() - 1, SetOptions::undoable(&invalid));
    for (int64_t id : seriesIds(chart)) handedOut.insert(id);
    expectConsistent(chart);
  }
  const std::vector<int64_t> ids = seriesIds(chart);
  // A set drops duplicates, so equal sizes mean that no two series share an id.
  EXPECT_EQ(std::set<int64_t>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(chart.getNextSeriesId(), 20 + 5 * 4) << "one id per new series, none reused";
  const std::vector<int64_t> points = pointIds(chart);
  EXPECT_EQ(std::set<int64_t>(points.begin(), points.end()).size(), points.size());
  // A deleted series' id answers nothing any more.
  int32_t index = -5;
  // 21 was the first id given out and was deleted at the front in round one, so the lookup must
  // not find it.
  EXPECT_FALSE(chart.findSeriesIndexById(21, index));
}

}  // namespace
}  // namespace chart::test
