// The chart's ChartSeries and ChartPoint objects across a binary read: an item that the read
// keeps keeps its object, an item that the read removes leaves a script holding its object with
// the removed item's error, also once a new item takes the identifier again.
#include <gtest/gtest.h>

#include <functional>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/script/ItemScriptTestSupport.h"

namespace chart {
namespace {

using test::expectChartError;

class ChartItemObjectCacheTest : public test::ItemScriptTest {};

TEST_F(ChartItemObjectCacheTest, AReadThatRemovesAnItemDetachesTheObjectAScriptHolds) {
  struct Case {
    const char* name;
    /// The other chart's counts: one item less of the kind.
    int32_t otherSeries;
    int32_t otherPoints;
    std::function<void(Chart& chart, int32_t count)> setCount;
    std::function<core::Value(ChartItemObjectCacheTest& test, int32_t index)> object;
    std::function<int64_t(Chart& chart, int32_t index)> id;
    const char* error;
  };
  const Case cases[] = {
      {"series", 1, 2, [](Chart& c, int32_t n) { c.setSeriesCount(n, CountOptions()); },
       [](ChartItemObjectCacheTest& t, int32_t index) { return t.seriesObject(index); },
       [](Chart& c, int32_t index) { return ChartTestAccess::ownSeries(c)[index].Id; }, "IDS_CHART_BADSERIES"},
      {"points", 2, 1, [](Chart& c, int32_t n) { c.setPointCount(n, CountOptions()); },
       [](ChartItemObjectCacheTest& t, int32_t index) { return t.pointObject(index); },
       [](Chart& c, int32_t index) { return ChartTestAccess::ownPoints(c)[index].Id; }, "IDS_CHART_BADPOINT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    const core::Value kept = c.object(*this, 0);
    const core::Value removed = c.object(*this, 1);
    const core::Value summary = seriesObject(Chart::kSummarySeries);
    const int64_t removedId = c.id(chartBody(), 1);

    // A chart made the same way with one item less: its counters hand out the removed
    // identifier again.
    com::ComPtr<IChart> other = createChart();
    body(other).setSeriesCount(c.otherSeries, CountOptions());
    body(other).setPointCount(c.otherPoints, CountOptions());
    ASSERT_EQ(c.id(body(other), 0), c.id(chartBody(), 0));
    test::readChartBytes(chartBody(), test::writeChartBytes(body(other)));

    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    EXPECT_EQ(c.object(*this, 0).getIValue(), kept.getIValue()) << "an item the read keeps keeps its object";
    EXPECT_EQ(seriesObject(Chart::kSummarySeries).getIValue(), summary.getIValue());

    c.setCount(chartBody(), 2);
    ASSERT_EQ(c.id(chartBody(), 1), removedId);
    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    const core::Value fresh = c.object(*this, 1);
    ASSERT_TRUE(fresh.isObject());
    EXPECT_NE(fresh.getIValue(), removed.getIValue());
    EXPECT_NO_THROW(driver().get(fresh, u"Details"));
  }
}

}  // namespace
}  // namespace chart
