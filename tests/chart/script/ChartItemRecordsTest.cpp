// The records the item objects reach through a chart's item site: the chart's own records,
// cells and collections, and the follow-ups a write asks of the chart.
#include <gtest/gtest.h>

#include "chart/script/ItemScriptTestSupport.h"
#include "engine/ChartItemRecords.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ItemScriptSupport.h"

namespace chart {
namespace {

class ChartItemRecordsTest : public test::ItemScriptTest {
 protected:
  ItemChart bound() {
    std::optional<ItemChart> item = itemChart(chart());
    EXPECT_TRUE(item);
    return *item;
  }
};

TEST_F(ChartItemRecordsTest, AnswersTheChartsOwnRecordsAndCells) {
  makeData(2, 3);
  ItemChart item = bound();
  ChartItemRecords& records = item.records;
  EXPECT_EQ(records.getStoredSeriesCount(), 2);
  EXPECT_EQ(records.getStoredPointCount(), 3);
  const int64_t seriesId = chartBody().getSeriesIdAt(1);
  const int64_t pointId = chartBody().getPointIdAt(2);
  int32_t index = -1;
  EXPECT_TRUE(records.findSeriesIndexById(seriesId, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(records.findPointIndexById(pointId, index));
  EXPECT_EQ(index, 2);
  ASSERT_NE(records.findSeriesData(seriesId), nullptr);
  EXPECT_EQ(records.findSeriesData(seriesId)->Id, seriesId);
  ASSERT_NE(records.findPointData(pointId), nullptr);
  EXPECT_EQ(records.findPointData(pointId)->Id, pointId);
  EXPECT_EQ(records.findValueCellByIds(seriesId, pointId), chartBody().getValueData(1, 2));
  // Identifiers the chart does not hold name nothing and leave the index alone.
  index = 7;
  EXPECT_FALSE(records.findSeriesIndexById(seriesId + 1000, index));
  EXPECT_EQ(index, 7);
  EXPECT_EQ(records.findSeriesData(seriesId + 1000), nullptr);
  EXPECT_EQ(records.findPointData(pointId + 1000), nullptr);
  EXPECT_EQ(records.findValueCellByIds(seriesId, pointId + 1000), nullptr);
}

TEST_F(ChartItemRecordsTest, CollectionOperationsChangeTheChartAndRefuseBadPositions) {
  makeData(2, 2);
  ChartItemRecords& records = bound().records;
  const int64_t first = chartBody().getPointIdAt(0);
  records.insertPoint(0, SetOptions::silent(), nullptr);
  EXPECT_EQ(chartBody().getStoredPointCount(), 3);
  EXPECT_EQ(chartBody().getPointIdAt(1), first);
  records.movePoint(1, 2, SetOptions::silent());
  EXPECT_EQ(chartBody().getPointIdAt(2), first);
  records.deleteSeries(0, SetOptions::silent());
  EXPECT_EQ(chartBody().getStoredSeriesCount(), 1);
  test::expectChartError([&] { records.deletePoint(3, SetOptions::silent()); },
                         "IDS_CHART_ERR_POINT_INDEX");
  EXPECT_EQ(chartBody().getStoredPointCount(), 3);
}

TEST_F(ChartItemRecordsTest, SiteFollowUpsReachTheChangeLogAndTexts) {
  makeData(2, 2);
  ItemChart item = bound();
  const int64_t seriesId = chartBody().getSeriesIdAt(1);
  item.site.logSeriesChanged(seriesId);
  EXPECT_EQ(changeLog().changedSeriesIds().count(seriesId), 1u);
  item.site.setPointTextUndoable(1, core::LocalWString(u"en", tql::WString(u"Second")));
  EXPECT_EQ(test::utf8(test::ownPoint(chartBody(), 1).Text.getString(u"en")), "Second");
  item.site.logAllDataChanged();
  EXPECT_TRUE(changeLog().hasAllDataChanged());
  EXPECT_EQ(item.site.isSeriesDesignOn(), chartBody().getSeriesDesign());
  EXPECT_EQ(&item.site.changeLog(), &changeLog());
}

}  // namespace
}  // namespace chart
