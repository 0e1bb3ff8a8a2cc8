// The chart's ChartSeries, ChartPoint and ChartValue objects across a binary read and a delete:
// an item that stays keeps its object, an item that goes leaves a script holding its object with
// the removed item's error, also once a new item takes the identifier again: the new item gets an
// object of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/script/ItemScriptTestSupport.h"

namespace chart {
namespace {

using test::expectChartError;

// Script objects are taken from a two by two chart and held while the chart body is changed
// underneath them. A held object of a removed item is probed by reading a property and expecting
// the error of its kind. Then an item with the same identifier is brought back and the object
// pointers are compared. Setting up the identifier is the delicate part, so the tests with a table
// assert it before they rely on it.
class ChartItemObjectCacheTest : public test::ItemScriptTest {};

TEST_F(ChartItemObjectCacheTest, AReadThatRemovesAnItemDetachesTheObjectAScriptHolds) {
  struct Case {
    const char* name;
    /// The other chart's counts: one item less of the kind.
    int32_t otherSeries;
    int32_t otherPoints;
    // Used after the read to bring the chart back to two items, which makes its counter give out
    // the next identifier.
    std::function<void(Chart& chart, int32_t count)> setCount;
    std::function<core::Value(ChartItemObjectCacheTest& test, int32_t index)> object;
    std::function<int64_t(Chart& chart, int32_t index)> id;
    const char* error;
  };
  // Each row shortens only its own kind: the series row reads a chart of one series and two
  // points, the points row one of two series and one point.
  const Case cases[] = {
      {"series", 1, 2, [](Chart& c, int32_t n) { c.setSeriesCount(n, CountOptions()); },
       [](ChartItemObjectCacheTest& t, int32_t index) { return t.seriesObject(index); },
       [](Chart& c, int32_t index) { return test::ownSeries(c, index).Id; }, "IDS_CHART_BADSERIES"},
      {"points", 2, 1, [](Chart& c, int32_t n) { c.setPointCount(n, CountOptions()); },
       [](ChartItemObjectCacheTest& t, int32_t index) { return t.pointObject(index); },
       [](Chart& c, int32_t index) { return test::ownPoint(c, index).Id; }, "IDS_CHART_BADPOINT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    const core::Value kept = c.object(*this, 0);
    const core::Value removed = c.object(*this, 1);
    // The summary series is in neither count, so its object has to survive in both cases.
    const core::Value summary = seriesObject(Chart::kSummarySeries);
    const int64_t removedId = c.id(chartBody(), 1);

    // A chart made the same way with one item less: its counters hand out the removed
    // identifier again.
    com::ComPtr<IChart> other = createChart();
    body(other).setSeriesCount(c.otherSeries, CountOptions());
    body(other).setPointCount(c.otherPoints, CountOptions());
    // Items are matched by identifier. If the first items of the two charts differed here, the
    // read would keep nothing and the check on the kept object would mean little.
    ASSERT_EQ(c.id(body(other), 0), c.id(chartBody(), 0));
    test::readChartBytes(chartBody(), test::writeChartBytes(body(other)));

    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    EXPECT_EQ(c.object(*this, 0).getIValue(), kept.getIValue())
        << "an item the read keeps keeps its object";
    EXPECT_EQ(seriesObject(Chart::kSummarySeries).getIValue(), summary.getIValue());

    c.setCount(chartBody(), 2);
    // Without the same identifier the checks below would pass trivially, since a new identifier
    // could not be confused with the removed one.
    ASSERT_EQ(c.id(chartBody(), 1), removedId);
    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    const core::Value fresh = c.object(*this, 1);
    ASSERT_TRUE(fresh.isObject());
    // The removed object is still held, so its address cannot have been given to the new one.
    // Different pointers therefore mean different objects.
    EXPECT_NE(fresh.getIValue(), removed.getIValue());
    EXPECT_NO_THROW(driver().get(fresh, u"Details"));
  }
}


TEST_F(ChartItemObjectCacheTest, ADeletedItemsObjectsStayGoneWhenANewItemTakesItsIdentifier) {
  struct Case {
    const char* name;
    std::function<void(Chart& chart)> remove;
    // Inserts at position 1 with a given identifier instead of one from the counter, so the reuse
    // does not depend on what the counter would hand out.
    std::function<void(Chart& chart, int64_t id)> insertWithId;
    std::function<core::Value(ChartItemObjectCacheTest& test)> object;
    std::function<int64_t(Chart& chart)> id;
    const char* error;
  };
  // The third row removes the series by lowering the count rather than by deleting it. Both ways
  // have to detach the objects.
  const Case cases[] = {
      {"series", [](Chart& c) { c.deleteSeries(1, SetOptions::silent()); },
       [](Chart& c, int64_t id) { c.insertSeries(1, SetOptions::silent(), &id); },
       [](ChartItemObjectCacheTest& t) { return t.seriesObject(1); },
       [](Chart& c) { return test::ownSeries(c, 1).Id; }, "IDS_CHART_BADSERIES"},
      {"point", [](Chart& c) { c.deletePoint(1, SetOptions::silent()); },
       [](Chart& c, int64_t id) { c.insertPoint(1, SetOptions::silent(), &id); },
       [](ChartItemObjectCacheTest& t) { return t.pointObject(1); },
       [](Chart& c) { return test::ownPoint(c, 1).Id; }, "IDS_CHART_BADPOINT"},
      {"series by count", [](Chart& c) { c.setSeriesCount(1, CountOptions()); },
       [](Chart& c, int64_t id) { c.insertSeries(1, SetOptions::silent(), &id); },
       [](ChartItemObjectCacheTest& t) { return t.seriesObject(1); },
       [](Chart& c) { return test::ownSeries(c, 1).Id; }, "IDS_CHART_BADSERIES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeData(2, 2);
    const core::Value kept = seriesObject(0);
    const core::Value keptCell = valueObject(0, 0);
    const core::Value removed = c.object(*this);
    // This cell lies in the second series and at the second point, so it goes whichever of the two
    // is removed. The cell at 0, 0 belongs to neither and has to keep its object.
    const core::Value removedCell = valueObject(1, 1);
    const int64_t removedId = c.id(chartBody());

    c.remove(chartBody());
    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    // A cell object reports its own error, not that of the series or point that took it away.
    expectChartError([&] { driver().get(removedCell, u"Value"); }, "IDS_CHART_BADVALUE");
    // Until then the object stays attached: a removed series still answers its trend lines.
    if (c.error == std::string_view("IDS_CHART_BADSERIES")) {
      EXPECT_TRUE(driver().get(removed, u"Trendlines").isObject());
    }

    c.insertWithId(chartBody(), removedId);
    ASSERT_EQ(c.id(chartBody()), removedId);
    // The old objects must still fail now that the identifier is valid again. Looking the item up
    // by identifier alone would bring them back to life on the new item.
    expectChartError([&] { driver().get(removed, u"Details"); }, c.error);
    expectChartError([&] { driver().get(removedCell, u"Value"); }, "IDS_CHART_BADVALUE");
    const core::Value fresh = c.object(*this);
    const core::Value freshCell = valueObject(1, 1);
    ASSERT_TRUE(fresh.isObject());
    ASSERT_TRUE(freshCell.isObject());
    EXPECT_NE(fresh.getIValue(), removed.getIValue());
    // The cell needs a new object too, although its series and point identifiers are the same as
    // before.
    EXPECT_NE(freshCell.getIValue(), removedCell.getIValue());
    EXPECT_NO_THROW(driver().get(fresh, u"Details"));
    EXPECT_NO_THROW(driver().get(freshCell, u"Value"));
    EXPECT_EQ(seriesObject(0).getIValue(), kept.getIValue())
        << "an item that stays keeps its object";
    EXPECT_EQ(valueObject(0, 0).getIValue(), keptCell.getIValue());
  }
}

TEST_F(ChartItemObjectCacheTest, AReadThatRemovesAnItemDetachesItsCellObjects) {
  makeData(2, 2);
  const core::Value kept = valueObject(0, 0);
  const core::Value removed = valueObject(1, 1);
  com::ComPtr<IChart> other = createChart();
  // Only the series goes and both points stay, so losing one of its two owners is enough to detach
  // the cell.
  body(other).setSeriesCount(1, CountOptions());
  body(other).setPointCount(2, CountOptions());
  test::readChartBytes(chartBody(), test::writeChartBytes(body(other)));

  expectChartError([&] { driver().get(removed, u"Value"); }, "IDS_CHART_BADVALUE");
  EXPECT_EQ(valueObject(0, 0).getIValue(), kept.getIValue());
  // Growing back to two series makes the position valid again. The cell found there must be a new
  // object, and the held one must go on failing.
  chartBody().setSeriesCount(2, CountOptions());
  const core::Value fresh = valueObject(1, 1);
  ASSERT_TRUE(fresh.isObject());
  EXPECT_NE(fresh.getIValue(), removed.getIValue());
  expectChartError([&] { driver().get(removed, u"Value"); }, "IDS_CHART_BADVALUE");
}

}  // namespace
}  // namespace chart
