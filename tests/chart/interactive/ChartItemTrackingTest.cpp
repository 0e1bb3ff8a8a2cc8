// The item tracking part built alone, over data sets of its own: what settles before a body paint.
#include "interactive/ChartItemTracking.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/render_model/FakeTrackerHost.h"
#include "engine/ChartData.h"

namespace chart {
namespace {

// Used as the point of an item, it stands for the series as a whole, so the entries below belong
// to series and not to single values.
constexpr int32_t kWholeSeries = ItemTracker::kWholeSeries;

// The count handed to resizeSeries matches the number of new objects. A count of 0 hands over an
// empty vector, which leaves the data without series.
void addOwnSeries(ChartData& data, int32_t count) {
  std::vector<std::unique_ptr<SeriesData>> added;
  for (int32_t s = 0; s < count; ++s) added.push_back(std::make_unique<SeriesData>());
  data.resizeSeries(count, std::move(added));
}

TEST(ChartItemTrackingTest, ABodyPaintDropsTheFinishedEntriesOfTheSeriesInUse) {
  struct Case {
    const char* name;
    int32_t seriesInUse;
    bool restoredEntryGoes;
  };
  const Case cases[] = {
      {"the restored series is in use", 3, true},
      {"no series in use: only the summary settles", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeTrackerHost host;
    ChartData data;
    addOwnSeries(data, c.seriesInUse);
    ChartItemTracking part(host, false, data);
    ItemTracker& tracker = part.tracker();
    EXPECT_TRUE(part.emphasis().isIdle());

    // Series 1 dims the others, then series 0 is current: series 1 is dimmed, 0 restored.
    tracker.setCurrentItem({1, kWholeSeries});
    tracker.setCurrentItem({0, kWholeSeries});
    // Stops the case here if the entry is absent, because the next line dereferences it.
    ASSERT_NE(tracker.findEntry({0, kWholeSeries}), nullptr);
    ASSERT_TRUE(tracker.findEntry({0, kWholeSeries})->isRestored());

    part.bodyPaintStarting();
    // The lookup is turned into a bool: with 3 series the restored entry must be gone, with 0
    // series it must still be found.
    EXPECT_EQ(tracker.findEntry({0, kWholeSeries}) == nullptr, c.restoredEntryGoes);
    EXPECT_NE(tracker.findEntry({1, kWholeSeries}), nullptr) << "a dimmed series stays dimmed";
    // The entry under series -1 must exist after the paint in both cases.
    EXPECT_NE(tracker.findEntry({-1, kWholeSeries}), nullptr);
    EXPECT_FALSE(part.emphasis().isIdle());
  }
}

TEST(ChartItemTrackingTest, ATrackerWithoutEntriesIsLeftAlone) {
  test::FakeTrackerHost host;
  ChartData data;
  addOwnSeries(data, 2);
  ChartItemTracking part(host, true, data);
  EXPECT_TRUE(part.tracker().isStackedChart());
  // No item was made current, so there is nothing to settle and the host must see no drop.
  part.bodyPaintStarting();
  EXPECT_FALSE(part.tracker().hasEntries());
  EXPECT_EQ(host.drops, 0);
}

}  // namespace
}  // namespace chart
