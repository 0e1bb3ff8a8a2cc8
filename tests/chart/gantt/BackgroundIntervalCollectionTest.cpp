// The background collection's model: order by Begin, statistics, colours, events and list form.
#include <gtest/gtest.h>

#include "chart/gantt/BackgroundIntervalTestSupport.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

// The colour an interval shows when it was added and nothing set another. It has to equal the
// collection's own default, as every expected state without an explicit colour is compared with
// it.
const core::Color kDefault(0xE6F0FAu);
const core::Color kRed(0x0000FFu);
const core::Color kGreen(0x00FF00u);
const core::Color kBlue(0xFF0000u);

// The cast keeps the product in signed 64-bit arithmetic whatever integer type kTicksPerDay has,
// so a multiple of a day is an exact tick count.
core::DateSpan days(int64_t n) {
  return core::DateSpan(n * static_cast<int64_t>(core::Date::kTicksPerDay));
}

using BackgroundIntervalCollectionTest = BackgroundIntervalTest;

// The intervals are added out of order on purpose: states() must list them by Begin, and the two
// that share day 5 in the order they were added. The different Ends, day 6 and day 7, tell those
// two apart.
TEST_F(BackgroundIntervalCollectionTest, EqualBeginsKeepTheirOrderAndMovesRefile) {
  com::ComPtr<BackgroundIntervalItem> first = add(day(5), day(6));
  com::ComPtr<BackgroundIntervalItem> second = add(day(5), day(7));
  add(day(1), day(2));
  EXPECT_EQ(states(), (std::vector<IntervalState>{{day(1), day(2), kDefault},
                                                  {day(5), day(6), kDefault},
                                                  {day(5), day(7), kDefault}}));
  // The same Begin again keeps the place; a later one moves behind the others.
  com::queryInterface<IntervalListMember>(first.get())->moveBegin(day(5));
  EXPECT_EQ(states()[1].end, day(6));
  // Only Begin moves. End stays at day 6, so the interval now ends before it begins, and the list
  // accepts that.
  first->setBeginInRange(day(9));
  EXPECT_EQ(states()[2], (IntervalState{day(9), day(6), kDefault}));
  // lowerBound() finds the first Begin not before its argument: with Begins at days 1, 5 and 9,
  // day 4 leads to day 5.
  EXPECT_EQ(list().lowerBound(day(4))->first, day(5));
  // The item interface holds dates to 1000-01-01 .. 3000-01-01; the empty date falls below.
  second->setBeginInRange(core::Date());
  second->setEndInRange(core::Date::fromTicks(core::Date::kMaxTicks));
  EXPECT_EQ(second->getBegin(), core::Date(1000, 1, 1));
  EXPECT_EQ(second->getEnd(), core::Date(3000, 1, 1));
}

// Both statistics are running maxima kept while adding. Removing an interval does not lower them,
// so they may be larger than what the remaining intervals would give.
TEST_F(BackgroundIntervalCollectionTest, StatisticsOnlyGrowUntilClear) {
  com::ComPtr<IntervalListControl> control = as<IntervalListControl>();
  struct Step {
    const char* name;
    core::Date begin;
    core::Date end;
    core::DateSpan gap;
    core::DateSpan duration;
  };
  // The steps build on each other, so their order matters. The gap is measured from a new interval
  // to the one before it: day 4 goes in front and has none, although day 10 is 6 days later; day
  // 11 follows day 10 and gives 1; day 20 follows day 11 and gives 9.
  const Step steps[] = {
      {"first leaves the gap at 0", day(10), day(12), days(0), days(2)},
      {"before all others: no gap", day(4), day(4), days(0), days(2)},
      {"end before begin: no negative duration", day(11), day(8), days(1), days(2)},
      {"a later one widens the gap", day(20), day(25), days(9), days(5)}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(add(s.begin, s.end));
    EXPECT_EQ(list().maxBeginGap(), s.gap);
    EXPECT_EQ(control->maxDuration(), s.duration);
  }
  // This is the interval from day 11 to day 8. It was stored as given, and isOrdered() reports
  // that its End lies before its Begin.
  EXPECT_FALSE(com::queryInterface<IntervalEndAccess>(list().lowerBound(day(11))->second.get())
                   ->isOrdered());
  // The remaining Begins, days 4, 10 and 11, are at most 6 days apart, yet the gap stays 9 because
  // nothing is recalculated on removal.
  list().removeEntry(list().lowerBound(day(20)));
  EXPECT_EQ(list().maxBeginGap(), days(9));
  list().clear();
  EXPECT_EQ(list().maxBeginGap(), days(0));
  EXPECT_EQ(control->maxDuration(), days(0));
  EXPECT_TRUE(list().isEmpty());
}

// Intervals hold an index into the collection's colour table, not the colour itself. The first add
// puts the default at index 0, and red then takes index 1 once for both intervals. The default's
// entry stays although no interval uses it any more.
TEST_F(BackgroundIntervalCollectionTest, ColoursAreKeptOnceAndDetachedIntervalsKeepTheirEnd) {
  com::ComPtr<IntervalColorTable> colors = as<IntervalColorTable>();
  EXPECT_EQ(colors->colorCount(), 0u);
  com::ComPtr<BackgroundIntervalItem> a = add(day(1), day(2));
  ASSERT_EQ(colors->colorCount(), 1u);
  EXPECT_EQ(colors->colorAt(0), kDefault);
  com::ComPtr<BackgroundIntervalItem> b = add(day(3), day(4));
  a->setColor(kRed);
  b->setColor(kRed);
  EXPECT_EQ(com::queryInterface<ChartItemColorRef>(a.get())->getColorId(), 1u);
  EXPECT_EQ(com::queryInterface<ChartItemColorRef>(b.get())->getColorId(), 1u);
  EXPECT_EQ(colors->colorCount(), 2u);
  EXPECT_EQ(scriptChanges(), 0);

  // clear() drops the intervals but keeps the table, while clearAll() below empties both.
  list().clear();
  EXPECT_EQ(colors->colorCount(), 2u);
  EXPECT_EQ(com::queryInterface<IntervalEndAccess>(a.get())->getEnd(), day(2));
  // A detached interval has no owner whose table could resolve its index, so it reports the empty
  // colour, while End is its own and survives.
  EXPECT_EQ(a->getColor(), core::Color());
  EXPECT_EQ(com::queryInterface<IntervalListMember>(a.get())->getOwner(), nullptr);
  list().clearAll();
  EXPECT_EQ(colors->colorCount(), 0u);
}

TEST_F(BackgroundIntervalCollectionTest, AssignCopiesIntervalsColoursAndStatistics) {
  add(day(3), day(9))->setColor(kBlue);
  add(day(1), day(2));
  com::ComPtr<IntervalList> copy = newList();
  // An interval already in the target shows that assign() replaces the content instead of adding
  // to it.
  copy->add(day(20));
  copy->assign(&list());
  EXPECT_EQ(states(*copy), states());
  // The gap has to be copied, not rebuilt. Here day 1 was added in front of day 3, which leaves 0;
  // adding the same intervals again in Begin order would give 2 days.
  EXPECT_EQ(copy->maxBeginGap(), list().maxBeginGap());
  EXPECT_EQ(com::queryInterface<IntervalListControl>(copy.get())->maxDuration(), days(6));
}

// Saving also changes the live collection. Unused colours leave the table and each interval gets
// its new index, so an index read before a save may mean another colour afterwards.
TEST_F(BackgroundIntervalCollectionTest, SavingRenumbersColoursInOrderOfFirstUse) {
  com::ComPtr<IntervalColorTable> colors = as<IntervalColorTable>();
  com::ComPtr<BackgroundIntervalItem> early = add(day(1), day(2));
  com::ComPtr<BackgroundIntervalItem> late = add(day(5), day(6));
  // With the default at 0, these calls reserve index 1 for red and index 2 for green before any
  // interval uses them.
  colors->colorSlot(kRed);
  colors->colorSlot(kGreen);
  early->setColor(kBlue);  // index 3
  late->setColor(kRed);    // index 1
  const std::vector<uint8_t> bytes = saveBytes(object());
  // Walking by Begin, the early interval's blue becomes 0 and the late one's red becomes 1. The
  // default and green are used by no interval and are dropped.
  EXPECT_EQ(colors->colorCount(), 2u);
  EXPECT_EQ(colors->colorAt(0), kBlue);
  EXPECT_EQ(colors->colorAt(1), kRed);
  EXPECT_EQ(com::queryInterface<ChartItemColorRef>(early.get())->getColorId(), 0u);
  EXPECT_EQ(com::queryInterface<ChartItemColorRef>(late.get())->getColorId(), 1u);

  com::ComPtr<IntervalList> read = newList();
  ASSERT_EQ(loadBytes(read.get(), bytes), S_OK);
  EXPECT_EQ(states(*read), states());
  EXPECT_EQ(read->maxBeginGap(), days(4));
  EXPECT_EQ(com::queryInterface<IntervalListControl>(read.get())->maxDuration(), days(1));
  EXPECT_EQ(com::queryInterface<IntervalColorTable>(read.get())->colorCount(), 2u);

  // An empty collection writes no interval and no colour, and its table is emptied.
  list().clear();
  EXPECT_EQ(loadBytes(read.get(), saveBytes(object())), S_OK);
  EXPECT_TRUE(read->isEmpty());
  EXPECT_EQ(colors->colorCount(), 0u);
  EXPECT_EQ(com::queryInterface<IntervalColorTable>(read.get())->colorCount(), 0u);
}

/// A collection's list form written by hand: intervals of interval version 0 carry no index.
struct HandForm {
  // Selects what follows the intervals: 0 writes no colour table, 1 and 3 write the table, 2
  // writes the table and then a bool.
  int32_t version = 3;
  int32_t intervalVersion = 1;
  std::vector<std::pair<core::Date, uint32_t>>
      intervals;  // Begin and colour index; End = Begin + 1 day
  std::vector<core::Color> colors;
  uint32_t declaredCount = UINT32_MAX;  // UINT32_MAX: the real count
};

// Writes the nested lists in the order the loader reads them: the intervals and the gap in the
// innermost list, the duration one level further out, then the colour table. Every
// putBeginOfList() needs its putEndOfList() at the same depth.
std::vector<uint8_t> write(const HandForm& form) {
  core::ListOutStream stream;
  stream.putBeginOfList();
  stream.put(form.version);
  stream.putBeginOfList();
  stream.put(int32_t{0});
  stream.putBeginOfList();
  stream.put(int32_t{1});
  stream.put(form.declaredCount == UINT32_MAX ? static_cast<uint32_t>(form.intervals.size())
                                              : form.declaredCount);
  for (const auto& [begin, index] : form.intervals) {
    // Begin stands before the interval's own list, because it is the collection's key and not part
    // of what the interval saves.
    stream.put(begin);
    stream.putBeginOfList();
    stream.put(form.intervalVersion);
    stream.putBeginOfList();
    stream.put(int32_t{0});
    stream.put(begin + days(1));
    stream.putEndOfList();
    if (form.intervalVersion >= 1) stream.put(index);
    stream.putEndOfList();
  }
  // The 7-day gap, and the 3-day duration below, deliberately disagree with the one-day intervals.
  // A reader that recalculated the statistics would not return these numbers.
  stream.put(days(7).ticks());
  stream.putEndOfList();
  stream.put(days(3).ticks());
  stream.putEndOfList();
  if (form.version >= 1) {
    stream.putBeginOfList();
    stream.put(int32_t{0});
    stream.put(static_cast<uint32_t>(form.colors.size()));
    for (const core::Color& color : form.colors) {
      stream.putBeginOfList();
      stream.put(int32_t{0});
      core::to_stream(stream, color);
      stream.putEndOfList();
    }
    stream.putEndOfList();
  }
  if (form.version == 2) stream.put(true);
  stream.putEndOfList();
  return stream.takeBytes();
}

TEST_F(BackgroundIntervalCollectionTest, ReadsEveryVersionAndMapsUnknownColourIndexesToTheDefault) {
  struct Case {
    const char* name;
    HandForm form;
    std::vector<core::Color> expected;
  };
  // In the version 2 case index 1 gives green and index 0 red, so the table's order is checked
  // too. In the last case the 9 never reaches the stream, and the interval shows table entry 0,
  // green.
  const Case cases[] = {
      {"version 0 has no table: the adds' default colour", {0, 1, {{day(1), 0}}, {}}, {kDefault}},
      {"version 2 carries a bool after the table",
       {2, 1, {{day(1), 1}, {day(2), 0}}, {kRed, kGreen}},
       {kGreen, kRed}},
      {"version 1", {1, 1, {{day(1), 0}}, {kRed}}, {kRed}},
      {"version 3", {3, 1, {{day(1), 0}}, {kBlue}}, {kBlue}},
      {"an index past the table", {3, 1, {{day(1), 5}, {day(2), 0}}, {kRed}}, {kDefault, kRed}},
      {"interval version 0 keeps its attachment's index",
       {3, 0, {{day(1), 9}}, {kGreen}},
       {kGreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IntervalList> read = newList();
    ASSERT_EQ(loadBytes(read.get(), write(c.form)), S_OK);
    std::vector<core::Color> colors;
    for (const IntervalState& state : states(*read)) colors.push_back(state.color);
    EXPECT_EQ(colors, c.expected);
    EXPECT_EQ(states(*read)[0].end, c.form.intervals[0].first + days(1));
    EXPECT_EQ(read->maxBeginGap(), days(7));
    EXPECT_EQ(com::queryInterface<IntervalListControl>(read.get())->maxDuration(), days(3));
  }
}

// A load must take effect completely or not at all. The same collection is reused for every
// damaged stream, so a partial load would also show in the later rounds.
TEST_F(BackgroundIntervalCollectionTest, DamagedStreamsLeaveTheCollectionAsItWas) {
  add(day(4), day(8))->setColor(kRed);
  const std::vector<IntervalState> before = states();
  const std::vector<uint8_t> valid = write({3, 1, {{day(1), 0}, {day(2), 0}}, {kBlue}});
  // This form declares 0x7FFFFFFF intervals but holds one; the empty vector beside it is a stream
  // without a single byte.
  std::vector<std::vector<uint8_t>> damaged = {write({3, 1, {{day(1), 0}}, {kBlue}, 0x7FFFFFFF}),
                                               {}};
  // The last cut lacks just one byte, so all intervals and colours can be read before the failure
  // shows.
  for (std::size_t cut : {std::size_t{1}, valid.size() / 3, valid.size() / 2, valid.size() - 1})
    damaged.emplace_back(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(cut));
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(loadBytes(object(), damaged[i]), S_OK);
    EXPECT_EQ(states(), before);
    // Two entries are the default and red of the original collection; the table in the stream has
    // one, so a replaced table would be noticed.
    EXPECT_EQ(as<IntervalColorTable>()->colorCount(), 2u);
  }
}

TEST_F(BackgroundIntervalCollectionTest, AnIntervalSavesAndLoadsItsOwnList) {
  com::ComPtr<BackgroundIntervalItem> saved = add(day(1), day(3));
  saved->setColor(kRed);
  const std::vector<uint8_t> bytes = saveBytes(saved.get());
  // The new interval belongs to no collection. It still takes over the saved colour index 1,
  // although it has no table to look it up in.
  com::ComPtr<IntervalEndAccess> read =
      createProcessObject<IntervalEndAccess>(ids::kCLSID_GanttChartBackgroundInterval);
  ASSERT_TRUE(read);
  ASSERT_EQ(loadBytes(read.get(), bytes), S_OK);
  EXPECT_EQ(read->getEnd(), day(3));
  EXPECT_EQ(com::queryInterface<ChartItemColorRef>(read.get())->getColorId(), 1u);
  // Without its last two bytes the list is incomplete: the load fails and the End read before
  // stays.
  EXPECT_NE(loadBytes(read.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2)), S_OK);
  EXPECT_EQ(read->getEnd(), day(3));
}

TEST_F(BackgroundIntervalCollectionTest, ConnectionPointsAndBroadcast) {
  com::ComPtr<IConnectionPointContainer> container = as<IConnectionPointContainer>();
  IConnectionPoint* point = nullptr;
  // The list interface is no event interface, so no connection point exists for it and the out
  // pointer stays null.
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_IntervalList, &point), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(static_cast<uint32_t>(CONNECT_E_NOCONNECTION), 0x80040200u);
  EXPECT_EQ(point, nullptr);
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_RowChangeSink, nullptr), E_POINTER);

  com::ComPtr<DataHostEvents> sink = com::makeObject<BroadcastRecorder, DataHostEvents>();
  // The raw pointer is for reading the record; sink owns the object and has to outlive its use.
  auto* recorder = static_cast<BroadcastRecorder*>(sink.get());
  uint32_t cookie = 0;
  ASSERT_EQ(com::advise(object(), ids::kIID_ChangeBroadcastSink, sink.get(), &cookie), S_OK);
  com::ComPtr<IntervalListNotifier> notifier = as<IntervalListNotifier>();
  // broadcast() hands its argument to the connected sinks, so the recorder must note exactly this
  // one pointer. notifyScriptChange() goes to the script counter and must not reach the recorder
  // or the row counter.
  notifier->broadcast(sink.get());
  notifier->notifyScriptChange();
  EXPECT_EQ(recorder->arguments, (std::vector<IUnknown*>{sink.get()}));
  EXPECT_TRUE(recorder->wrong.empty());
  EXPECT_EQ(scriptChanges(), 1);
  EXPECT_EQ(rowChanges(), 0);
  EXPECT_EQ(com::unadvise(object(), ids::kIID_ChangeBroadcastSink, cookie), S_OK);
}

}  // namespace
}  // namespace chart::test
