/*
 * Follows the colour changes an item tracker makes around a selected series or point.
 * setCurrentItem makes and restores entries, applyEntries changes a colour by a key's entry and
 * drops the entry once it is restored and its fade is over, and applyEffects gives the colour the
 * painters read. Some tests use a fake host without animation, some use timelines that are
 * advanced by hand, and the last ones a real chart. The order of selections matters, since a
 * series and a point leave different entries behind.
 */
#include "render_model/ItemTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "Chart.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/render_model/FakeTrackerHost.h"
#include "platform/host/ManualElementFactory.h"

namespace chart {
namespace {

constexpr int32_t kWholeSeries = ItemTracker::kWholeSeries;

using test::FakeTrackerHost;

// Looks at series -1, the summary series, up to 2, and in each at the keys -2 (kWholeSeries), 0
// and 1. Expected lists must follow that order, and entries for other points go unseen.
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
  EXPECT_EQ(tracker.findEntry({0, kWholeSeries}), nullptr)
      << "a restored entry goes at its first paint";
}

TEST(ItemTrackerTest, APointIsLightenedAndRecordedEachTimeItIsSelected) {
  FakeTrackerHost host;
  ItemTracker tracker(host);
  tracker.setCurrentItem({2, 1});
  tracker.setCurrentItem({2, 1});
  EXPECT_EQ(tracker.history(), (std::vector<ItemKey>{{2, 1}, {2, 1}}));
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{2, 1}}));
  uint32_t colour = 0xFF000000u;
  // From black, 40 % of 255 is 102, or 0x66, in each channel. The point was selected twice but has
  // one entry, so it is not lightened twice.
  tracker.applyEntries({2, 1}, &colour);
  EXPECT_EQ(colour, 0xFF666666u) << "40 % of the way to white";
  tracker.applyEntries({2, 1}, nullptr);
  EXPECT_NE(tracker.findEntry({2, 1}), nullptr) << "a missing colour changes nothing";

  tracker.setCurrentItem(kNoItem);
  EXPECT_EQ(tracker.currentKey(), kNoItem);
  EXPECT_FALSE(tracker.findEntry({2, 1})->isRestored())
      << "after a point, nothing selected only sets the item";
  tracker.reset();
  EXPECT_TRUE(tracker.history().empty());
  // A null colour still lets a restored entry go. The same call above left the entry in place
  // because it had not been restored yet.
  tracker.applyEntries({2, 1}, nullptr);
  EXPECT_FALSE(tracker.hasEntries());
}

TEST(ItemTrackerTest, NothingSelectedAfterASeriesRestoresEveryEntry) {
  FakeTrackerHost host;
  ItemTracker tracker(host);
  tracker.setCurrentItem({0, kWholeSeries});
  // After a point this call would leave the entry as it is; after a series it restores the
  // entries. They are only marked so here: no key has been applied since, so findEntry still finds
  // them.
  tracker.setCurrentItem(kNoItem);
  for (const ItemKey& key : entryKeys(tracker)) {
    SCOPED_TRACE(key.first);
    EXPECT_TRUE(tracker.findEntry(key)->isRestored());
  }
  EXPECT_EQ(tracker.currentKey(), tracker.initialItem());
}

using ChartItemTrackerTest = test::ChartPaintTest;

TEST_F(ChartItemTrackerTest, WithoutATimelineTheEmphasisIsThereAtOnce) {
  // An animation that has not started, or one without a service to make timelines, fades
  // nothing: the first paint shows the full emphasis.
  struct Case {
    const char* name;
    bool started;
    bool service;
  };
  const Case cases[] = {{"not started", false, true}, {"no animation service", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTrackerHost host;
    host.started = c.started;
    if (c.service) host.service = com::ComPtr<host::ElementFactory>(&process().timelines());
    // The factory outlives this tracker and is used by both cases, so only the change in its count
    // tells whether a timeline was made.
    const int32_t madeBefore = process().timelines().createdCount();
    ItemTracker tracker(host);
    // The point first: a series selected before a point would be reset by it.
    tracker.setCurrentItem({1, 0});
    tracker.setCurrentItem({1, kWholeSeries});
    EXPECT_EQ(process().timelines().createdCount(), madeBefore);
    uint32_t series = 0x40102030u;
    tracker.applyEntries({2, kWholeSeries}, &series);
    EXPECT_EQ(series, 0x40C8C8C8u);
    EXPECT_EQ(tracker.applyEffects(0, kWholeSeries, 0x40102030u), 0x40C8C8C8u)
        << "what the painters read";
    uint32_t point = 0xFF000000u;
    tracker.applyEntries({1, 0}, &point);
    EXPECT_EQ(point, 0xFF666666u);
  }
}

TEST_F(ChartItemTrackerTest, AnimatedEntriesFadeOnTheirTimelinesAndGoOnceRestored) {
  host::ManualElementFactory& clock = process().timelines();
  FakeTrackerHost host;
  host.started = true;
  host.service = com::ComPtr<host::ElementFactory>(&clock);
  ItemTracker tracker(host);
  tracker.setCurrentItem({1, kWholeSeries});
  EXPECT_EQ(host.drops, 0) << "entries on timelines wait for their steps";
  // Applies one key and then reads its colour. Starting from black makes the result the grey times
  // its weight: 0.5 of 200 is 100, or 0x64.
  auto settled = [&tracker](const ItemKey& key) {
    tracker.applyEntries(key, nullptr);
    return tracker.applyEffects(key.first, key.second, 0xFF000000u);
  };
  EXPECT_EQ(settled({0, kWholeSeries}), 0xFF000000u) << "at progress 0 nothing is dimmed yet";
  clock.advance(0.05);
  EXPECT_GT(host.drops, 0) << "each step has the layer drawn anew";
  // 0.1 of the way in: weight 1 - 2^-1 = 0.5, so 100 of grey 200.
  EXPECT_EQ(settled({0, kWholeSeries}), 0xFF646464u);
  // With the 0.05 before, this completes a fade of 0.5, which is why the first step stood at 0.1
  // of the way.
  clock.advance(0.45);
  EXPECT_EQ(settled({0, kWholeSeries}), 0xFFC8C8C8u);

  // Restoring fades back from where the entry stands; the entry stays until its fade is over.
  tracker.reset();
  clock.advance(0.05);
  // At 0.1 of the way back the weight has again moved by half, so the same 0x64 is met from the
  // other side.
  EXPECT_EQ(settled({0, kWholeSeries}), 0xFF646464u);
  clock.advance(0.45);
  // The end of the fade alone removes nothing; an entry goes when its key is next applied, which
  // is why series 2 keeps its own.
  tracker.applyEntries({0, kWholeSeries}, nullptr);
  EXPECT_EQ(tracker.findEntry({0, kWholeSeries}), nullptr);
  EXPECT_NE(tracker.findEntry({2, kWholeSeries}), nullptr) << "only the key applied goes";
}

TEST_F(ChartItemTrackerTest, APaintDrawsTheOtherSeriesGreyAndTheFirstPaintAfterResetRestoresThem) {
  const core::Rect rect(0, 0, 400, 300);
  com::ComPtr<IChart> chart = makeChart(3, 1, rect);
  Chart& engine = body(chart);
  for (int32_t i = 0; i < 3; ++i)
    test::editSeries(engine, i, [&](SeriesData& record) {
      record.Values[0].setValue(core::Value(10.0 * (i + 1)));
    });
  chart->setTitleTextNotify(test::englishText(u"Emphasis"));
  auto bodyFills = [&]() {
    // A new target for each paint keeps the log to that paint alone.
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(400, 300);
    engine.paintBody(target.get(), false);
    return test::linesOf(target.get(), "fillRectangle");
  };
  auto greyColumns = [](const std::vector<std::string>& fills) {
    int32_t grey = 0;
    for (const std::string& line : fills)
      grey += line.find("#FFC8C8C8") != std::string::npos ? 1 : 0;
    return grey;
  };
  const std::vector<std::string> plain = bodyFills();
  ASSERT_GE(plain.size(), 3u);
  // No column is grey by its own colour, so the grey fills counted later come from the tracker.
  EXPECT_EQ(greyColumns(plain), 0);

  ItemTracker& tracker = engine.itemTracker();
  tracker.setCurrentItem({1, kWholeSeries});
  const std::vector<std::string> emphasised = bodyFills();
  EXPECT_EQ(greyColumns(emphasised), 2) << "series 0 and 2";
  tracker.reset();
  // This paint applies the restored entries and thereby drops them, so hasEntries has to be asked
  // after it.
  EXPECT_EQ(bodyFills(), plain);
  EXPECT_FALSE(tracker.hasEntries()) << "the paint step dropped the restored entries";
}

TEST_F(ChartItemTrackerTest, TheChartsTrackerDimsItsStoredSeries) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 400, 300));
  ItemTracker& tracker = body(chart).itemTracker();
  EXPECT_EQ(tracker.currentKey(), kNoItem);
  EXPECT_FALSE(tracker.hasEntries());
  tracker.setCurrentItem({1, kWholeSeries});
  // The same entries as with the fake host, though here the chart itself answers how many series
  // are stored.
  EXPECT_EQ(entryKeys(tracker), (std::vector<ItemKey>{{-1, -2}, {0, -2}, {2, -2}}));
}

}  // namespace
}  // namespace chart
