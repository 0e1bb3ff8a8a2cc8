#include "render_model/ItemTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "Chart.h"
#include "chart/paint/ChartPaintTestSupport.h"

namespace chart {
namespace {

constexpr int32_t kWholeSeries = ItemTracker::kWholeSeries;

/// A chart of three stored series without animation service.
struct FakeTrackerHost final : ItemTrackerHost {
  void dropEmphasisLayer() override { ++drops; }
  bool isAnimationStarted() override { return false; }
  int32_t storedSeriesCount() override { return 3; }
  com::ComPtr<host::ElementFactory> animationService() override { return {}; }

  int32_t drops = 0;
};

std::vector<ItemKey> entryKeys(const ItemTracker& tracker) {
  std::vector<ItemKey> keys;
  for (int32_t s = -1; s < 3; ++s)
    for (int32_t p : {kWholeSeries, 0, 1})
      if (tracker.findEntry({s, p})) keys.push_back({s, p});
  return keys;
}

TEST(ItemTrackerTest, SelectingASeriesDimsTheOthersAndTheSummarySeries) {
  FakeTrackerHost host;
  ItemTracker tracker(host);
  tracker.setCurrentItem({1, kWholeSeries});
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{-1, -2}, {0, -2}, {2, -2}}));
  EXPECT_EQ(host.drops, 3) << "each entry made without a timeline has the layer drawn anew";
  EXPECT_TRUE(tracker.history().empty());

  // Without animation a dimmed series is grey 200 at once, its alpha its own.
  uint32_t colour = 0x80102030u;
  tracker.applyEntries({0, kWholeSeries}, &colour);
  EXPECT_EQ(colour, 0x80C8C8C8u);
  uint32_t own = 0xFF102030u;
  tracker.applyEntries({1, kWholeSeries}, &own);
  EXPECT_EQ(own, 0xFF102030u) << "the selected series keeps its colour";

  // The next series: all are restored first, then 1 gets an entry and 0 is restored.
  tracker.setCurrentItem({0, kWholeSeries});
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{-1, -2}, {0, -2}, {1, -2}, {2, -2}}));
  EXPECT_FALSE(tracker.findEntry({-1, kWholeSeries})->isRestored());
  EXPECT_TRUE(tracker.findEntry({0, kWholeSeries})->isRestored());
  uint32_t restored = 0xFF102030u;
  tracker.applyEntries({0, kWholeSeries}, &restored);
  EXPECT_EQ(restored, 0xFF102030u);
  EXPECT_EQ(tracker.findEntry({0, kWholeSeries}), nullptr) << "a restored entry goes at its first paint";
}

TEST(ItemTrackerTest, APointIsLightenedAndRecordedEachTimeItIsSelected) {
  FakeTrackerHost host;
  ItemTracker tracker(host);
  tracker.setCurrentItem({2, 1});
  tracker.setCurrentItem({2, 1});
  EXPECT_EQ(tracker.history(), (std::vector<ItemKey>{{2, 1}, {2, 1}}));
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{2, 1}}));
  uint32_t colour = 0xFF000000u;
  tracker.applyEntries({2, 1}, &colour);
  EXPECT_EQ(colour, 0xFF666666u) << "40 % of the way to white";
  tracker.applyEntries({2, 1}, nullptr);
  EXPECT_NE(tracker.findEntry({2, 1}), nullptr) << "a missing colour changes nothing";

  tracker.setCurrentItem(kNoItem);
  EXPECT_EQ(tracker.currentKey(), kNoItem);
  EXPECT_FALSE(tracker.findEntry({2, 1})->isRestored()) << "after a point, nothing selected only sets the item";
  tracker.reset();
  EXPECT_TRUE(tracker.history().empty());
  tracker.applyEntries({2, 1}, nullptr);
  EXPECT_FALSE(tracker.hasEntries());
}

TEST(ItemTrackerTest, NothingSelectedAfterASeriesRestoresEveryEntry) {
  FakeTrackerHost host;
  ItemTracker tracker(host);
  tracker.setCurrentItem({0, kWholeSeries});
  tracker.setCurrentItem(kNoItem);
  for (const ItemKey& key : entryKeys(tracker)) {
    SCOPED_TRACE(key.first);
    EXPECT_TRUE(tracker.findEntry(key)->isRestored());
  }
  EXPECT_EQ(tracker.currentKey(), tracker.initialItem());
}

using ChartItemTrackerTest = test::ChartPaintTest;

TEST_F(ChartItemTrackerTest, TheChartsTrackerDimsItsStoredSeries) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 400, 300));
  ItemTracker& tracker = body(chart).itemTracker();
  EXPECT_EQ(tracker.currentKey(), kNoItem);
  EXPECT_FALSE(tracker.hasEntries());
  tracker.setCurrentItem({1, kWholeSeries});
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{-1, -2}, {0, -2}, {2, -2}}));
}

}  // namespace
}  // namespace chart
