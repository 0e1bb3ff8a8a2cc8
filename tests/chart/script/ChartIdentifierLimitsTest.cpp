// The identifier counters at the top of their range: a chart whose counter has handed out the
// largest identifier (as one read from a stream may have) refuses every operation that needs a
// new one with a clear error and keeps its series and points as they were.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/script/ItemScriptTestSupport.h"

namespace chart {
namespace {

using test::expectChartError;

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

class ChartIdentifierLimitsTest : public test::ItemScriptTest {};

TEST_F(ChartIdentifierLimitsTest, NoOperationHandsOutAnIdentifierBeyondTheLargest) {
  struct Case {
    const char* name;
    bool pointCounter;
    std::function<void(ChartIdentifierLimitsTest&)> operation;
  };
  const Case cases[] = {
      {"Points.Add", true,
       [](ChartIdentifierLimitsTest& t) { t.driver().call(t.points(), u"Add"); }},
      {"Points.Insert", true,
       [](ChartIdentifierLimitsTest& t) {
         t.driver().call(t.points(), u"Insert", {core::Value(0)});
       }},
      {"Series.Add", false,
       [](ChartIdentifierLimitsTest& t) { t.driver().call(t.seriesCollection(), u"Add"); }},
      {"Series.Insert", false,
       [](ChartIdentifierLimitsTest& t) {
         t.driver().call(t.seriesCollection(), u"Insert", {core::Value(1)});
       }},
      {"a larger point count", true,
       [](ChartIdentifierLimitsTest& t) {
         t.chartBody().setPointCount(5, CountOptions(SetOptions::notifying(nullptr)));
       }},
      // Two series and three points: the transposed chart needs one series more.
      {"transposing for a new series", false,
       [](ChartIdentifierLimitsTest& t) { t.chartBody().transpose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(2, 3);
    // The counters as a stream may bring them: the largest identifier already handed out.
    std::vector<uint8_t> bytes;
    {
      com::ComPtr<IChart> source = createChart();
      Chart& stored = body(source);
      stored.setSeriesCount(2, CountOptions());
      stored.setPointCount(3, CountOptions());
      (c.pointCounter ? stored.getNextPointId() : stored.getNextSeriesId()) = kLargest;
      bytes = test::writeChartBytes(stored);
    }
    ASSERT_NO_THROW(test::readChartBytes(chartBody(), bytes));
    const std::vector<uint8_t> before = test::writeChartBytes(chartBody());
    expectChartError([&] { c.operation(*this); }, "IDS_CHART_ERR_IDS_EXHAUSTED");
    EXPECT_EQ(chartBody().getStoredSeriesCount(), 2);
    EXPECT_EQ(chartBody().getStoredPointCount(), 3);
    EXPECT_EQ(c.pointCounter ? chartBody().getNextPointId() : chartBody().getNextSeriesId(),
              kLargest);
    EXPECT_EQ(test::writeChartBytes(chartBody()), before);
  }
}

TEST_F(ChartIdentifierLimitsTest, TheLargestIdentifierItselfIsStillHandedOut) {
  makeData(1, 1);
  chartBody().getNextPointId() = kLargest - 1;
  driver().call(points(), u"Add");
  EXPECT_EQ(chartBody().ownItemId(1, true), kLargest);
  expectChartError([&] { driver().call(points(), u"Add"); }, "IDS_CHART_ERR_IDS_EXHAUSTED");
  EXPECT_EQ(chartBody().getStoredPointCount(), 2);
}

}  // namespace
}  // namespace chart
