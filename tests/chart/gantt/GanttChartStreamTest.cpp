// The Gantt chart's binary form and the time scale's: round trips, older versions, and damaged
// forms that leave the object as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "GanttChartTestSupport.h"
#include "GanttFullChart.h"
#include "chart/engine/StreamTextTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/TimeScale.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::loadBytes;
using test::saveBytes;

// Saves charts to bytes, loads those bytes into other charts and compares the bytes written again,
// which covers the whole state without a getter for each part. Forms of older versions are written
// by hand, item by item, in the order the reader expects them.
class GanttChartStreamTest : public test::GanttChartsTest {
 protected:
  static IGanttChartInterval* addInterval(GanttChart& chart, uint64_t cell, uint64_t id,
                                          core::Date begin) {
    return test::addFullChartInterval(chart, cell, id, begin);
  }
  static std::vector<uint64_t> intervalIds(GanttChart& chart, uint64_t cell) {
    std::vector<uint64_t> ids;
    auto [first, last] = chart.getIntervalRange(cell, false);
    for (auto it = first; it != last; ++it) ids.push_back(it->second->getId());
    return ids;
  }
  // Two calls give separate charts with equal content, so their forms can be compared byte by
  // byte.
  GanttChart& makeFullChart() {
    GanttChart& chart = make();
    test::fillFullGanttChart(chart);
    return chart;
  }
};

// A value the layout gave a record before anything made it is written as one made at once: the
// form of a chart whose values are due is that of the chart whose values were made.
TEST_F(GanttChartStreamTest, ValuesDueFromTheLayoutAreWrittenAsMadeOnes) {
  GanttChart& made = makeFullChart();
  GanttChart& due = makeFullChart();
  // One record is given to both charts, so the only difference between them is whether the value
  // existed when the record arrived.
  GanttChartData::ValueLayoutRecord record;
  record.firstIntervalId = 3;
  record.lastIntervalId = 3;
  record.latestEnd = core::Date(2024, 4, 1);
  record.linkFlag = 1;
  // The full chart's second point and second series, and a cell of the value it made.
  for (const uint64_t cell : {key(2, 2), key(1, 2), key(1, 1)}) {
    // The first chart makes the value before it gets the record; the second gets only the record.
    // For cell (1, 1) the filler already made the value, so there both charts take the same path.
    made.getValue(cell, true, true);
    made.setValueLayout(cell, true, record);
    due.setValueLayout(cell, true, record);
  }
  // findMadeValue() looks without making anything. This confirms that the value is still due when
  // the chart is saved; without it the comparison could pass with nothing due.
  EXPECT_EQ(due.findMadeValue(key(2, 2), true), nullptr);
  EXPECT_NE(due.findMadeValue(key(1, 1), true), nullptr);
  EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&due)),
            saveBytes(static_cast<IGanttChart*>(&made)));
}

TEST_F(GanttChartStreamTest, AVersion19RoundTripGivesTheSameChartObjectByObject) {
  GanttChart& source = makeFullChart();
  const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
  GanttChart& read = make();
  // The form goes through withTrailingItems() first, yet the chart must write the plain bytes
  // again, so nothing of that addition may be kept.
  ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&read), test::withTrailingItems(bytes)), S_OK);
  // Written again, the read chart gives the same form: every object came back as it was.
  EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&read)), bytes);

  EXPECT_TRUE(read.isLoaded());
  EXPECT_EQ(read.getActivePointStore(), read.getPointStore());
  // Point 2 is a child of point 1, so the hierarchy of the store came back and not just a flat
  // list.
  EXPECT_EQ(read.getPointStore()->getChildIdAt(1, 0), 2u);
  EXPECT_EQ(intervalIds(read, key(1, 1)), (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(read.getIntervalRange(key(1, 1), false).first->second->getBegin(),
            core::Date(2024, 1, 1));
  // Id 4 shows that the counter goes on after the ids read instead of starting again at 1.
  EXPECT_EQ(read.addInterval(key(2, 1), false, true)->getId(), 4u);
  core::GenericValue cell;
  ASSERT_TRUE(read.getValues()->at(key(1, 1))->getData()->getCell(u"Cost", 0, cell));
  EXPECT_EQ(cell.getNumeric().toInt32(), 12);
  EXPECT_EQ(read.getLinkCount(2), 2u);
  // Four entries are two links, as each link is filed under both of its ends.
  EXPECT_EQ(read.getLinks()->size(), 4u);
  EXPECT_EQ(read.getTimeScale()->levelCount(), 3u);
  EXPECT_EQ(read.getTimeScale()->level(2)->getRepetition(), 3);
  EXPECT_EQ(com::queryInterface<IntervalList>(read.getBackgroundIntervals())->count(), 1u);
  EXPECT_EQ(read.getDataColumns()->getAt(0)->getName(1), tql::WString(u"Цена"));
  EXPECT_EQ(read.getBeginOfWholeInterval(), core::Date(2024, 1, 1));
  EXPECT_EQ(read.getFixedScaleCellWidth(), 4.5);
  EXPECT_EQ(read.getLinkLinesColor(), core::Color(0x202020));
  EXPECT_EQ(read.getTextPlacement(false), 2);
  // A loaded chart still has to apply its scroll anchor, while a chart filled by assign() has none
  // pending.
  EXPECT_TRUE(read.isScrollAnchorPending());
}

TEST_F(GanttChartStreamTest, DuplicateLinksComeBackAsManyAsTheyWere) {
  GanttChart& source = makeFullChart();
  const std::size_t before = source.getLinks()->size();
  // Five links between the same two intervals, and two from an interval to itself.
  for (int i = 0; i < 5; ++i) source.addLink(1, 2, false, 2);
  source.addLink(3, 3, false, 1);
  source.addLink(3, 3, false, 1);
  // Seven links were added, and each has two entries, which makes 14. A link from an interval to
  // itself also has two, both under the same key.
  ASSERT_EQ(source.getLinks()->size(), before + 14);
  const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
  GanttChart& read = make();
  ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&read), bytes), S_OK);
  // Reading must not merge equal links, although assign() does.
  EXPECT_EQ(read.getLinks()->size(), before + 14);
  EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&read)), bytes) << "save, load, save";
}

TEST_F(GanttChartStreamTest, ReadingRebuildsTheSampleSetFromTheLoadedWholeInterval) {
  // Design mode has to be on before the charts are made, since it is what keeps the sample set
  // shown while there are no points.
  process().hostExtensionSettings().runtimeMode = false;
  GanttChart& source = make();
  source.setAutoDetectWholeInterval(false);
  // Automatic detection is off, so the range given here is the one that the form carries.
  source.setWholeInterval(core::Date(2025, 5, 1), core::Date(2025, 6, 1), true);
  GanttChart& read = make();
  ASSERT_EQ(
      loadBytes(static_cast<IGanttChart*>(&read), saveBytes(static_cast<IGanttChart*>(&source))),
      S_OK);
  // In design mode and without points the sample set stays shown, its intervals now in May and
  // their ids continued.
  ASSERT_EQ(read.getActivePointStore(), read.getSamplePointStore());
  // The fourth top-level sample point has id 4, so the points are numbered from 1 again after the
  // rebuild.
  EXPECT_EQ(read.getSamplePointStore()->getChildIdAt(0, 3), 4u);
  EXPECT_EQ(read.getSampleDataColumns()->count(), 2u);
  const uint64_t first = key(1, 1);
  GanttIntervalRange intervals = read.getIntervalRange(first, true);
  ASSERT_NE(intervals.first, intervals.second);
  // The sample intervals are placed relative to the begin that was loaded, not to the begin the
  // chart had when it was made.
  EXPECT_EQ(intervals.first->second->getBegin(), core::Date(2025, 5, 1) + core::DateSpan(1));
  EXPECT_EQ(read.getIntervalCount(first, true), 2u);
  // Interval ids, unlike point ids, are not started over: those of the sample set made with the
  // chart are used up.
  EXPECT_GT(intervals.first->second->getId(), 5u);
}

TEST_F(GanttChartStreamTest, AnIntervalWithoutIdGetsAFreshOneAndTheCounterPassesTheIdsRead) {
  GanttChart& source = make();
  const uint32_t point = source.getPointStore()->addItem(0)->getId();
  const uint64_t cell = key(point, source.getSeriesStore()->addItem(0)->getId());
  // The highest id stored is 7, so the interval with 0 becomes 8 and the next new one 9.
  for (uint64_t id : {3, 7, 0}) addInterval(source, cell, id, core::Date(2024, 1, 1));
  GanttChart& read = make();
  ASSERT_EQ(
      loadBytes(static_cast<IGanttChart*>(&read), saveBytes(static_cast<IGanttChart*>(&source))),
      S_OK);
  EXPECT_EQ(intervalIds(read, cell), (std::vector<uint64_t>{3, 7, 8}));
  EXPECT_EQ(read.addInterval(cell, false, true)->getId(), 9u);
}

TEST_F(GanttChartStreamTest, IntervalsWithoutIdAreNumberedAfterTheWholeFormOrCopy) {
  // Numbers are given only after every stored id is known. For {0, 1}, numbering at once would
  // turn the 0 into 1 and clash with the id that follows; waiting gives {2, 1}. For {0, 0, 5} the
  // free numbers start at 6, giving {6, 7, 5}.
  const struct {
    std::vector<uint64_t> stored;
    std::vector<uint64_t> read;
  } cases[] = {{{0, 1}, {2, 1}}, {{0, 0, 5}, {6, 7, 5}}, {{4, 0, 2}, {4, 5, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stored));
    GanttChart& source = make();
    const uint32_t point = source.getPointStore()->addItem(0)->getId();
    const uint64_t cell = key(point, source.getSeriesStore()->addItem(0)->getId());
    for (uint64_t id : c.stored) addInterval(source, cell, id, core::Date(2024, 1, 1));
    GanttChart& read = make();
    const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
    ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&read), bytes), S_OK);
    EXPECT_EQ(intervalIds(read, cell), c.read);
    // Save, load, save gives the same form.
    const std::vector<uint8_t> saved = saveBytes(static_cast<IGanttChart*>(&read));
    GanttChart& again = make();
    ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&again), saved), S_OK);
    EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&again)), saved);
    // A copy files its intervals by the same rule.
    GanttChart& copy = make();
    copy.assign(&source);
    EXPECT_EQ(intervalIds(copy, cell), c.read);
  }
}

TEST_F(GanttChartStreamTest, AVersion0FormRestoresOnlyTheChartAndThePoints) {
  GanttChart& source = make();
  source.getPointStore()->addItem(0);
  source.getPointStore()->addItem(0);
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  // The list stream belongs to the storage, so items put here and objects written through the
  // storage land in one sequence, in the order of the calls.
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  // The version comes first, as it decides which items the reader looks for. A version 0 form ends
  // after the point store.
  stream.put(int32_t{0});
  source.ChartObjectBase::toStream(storage.get(), 0);
  com::queryInterface<BinarySerializable>(source.getPointStore())->toStream(storage.get(), 0);
  stream.putEndOfList();

  GanttChart& target = makeFullChart();
  ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&target), storage->takeBytes()), S_OK);
  // An id of 0 means that there is no child at that index, which ends the count.
  uint32_t points = 0;
  while (target.getPointStore()->getChildIdAt(0, points) != 0) ++points;
  EXPECT_EQ(points, 2u);
  EXPECT_EQ(target.getPointStore()->getChildIdAt(1, 0), 0u);  // the child point went
  // The form holds no series and no intervals, so those of the target stay as they were.
  EXPECT_EQ(target.getSeriesStore()->getChildIdAt(0, 1), 2u);
  EXPECT_EQ(intervalIds(target, key(1, 1)), (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(target.getScaleKeeping(), 0);
  EXPECT_EQ(target.getTimeScale()->levelCount(), 3u);
  // Links are different: the form holds none either, but the ones the target had are dropped.
  EXPECT_TRUE(target.getLinks()->empty());
}

TEST_F(GanttChartStreamTest, AScrollAnchorIsReadFromVersion7On) {
  GanttChart& source = make();
  const core::Date stored(2023, 4, 1);
  // The two forms differ in their version and in one trailing date, so a change in the anchor can
  // come only from that date.
  for (int32_t version : {6, 7}) {
    SCOPED_TRACE(version);
    // The items of an older writer, up to the whole interval and (version 7) the visible begin.
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    source.ChartObjectBase::toStream(storage.get(), 0);
    com::queryInterface<BinarySerializable>(source.getPointStore())->toStream(storage.get(), 0);
    com::queryInterface<BinarySerializable>(source.getSeriesStore())->toStream(storage.get(), 0);
    // The interval count follows the two stores; zero means that no interval items come after it.
    stream.put(uint32_t{0});
    stream.put(uint32_t{0});
    stream.put(false);
    // The scale is an object of its own within the form and is written through its own save().
    ASSERT_EQ(
        com::queryInterface<core::PersistentObject>(source.getTimeScale())->save(storage.get()),
        S_OK);
    stream.put(int32_t{1});
    stream.put(int32_t{30});
    // This item and the next come back as the periodic variant repetition and the flag for showing
    // empty values.
    stream.put(uint32_t{2});
    stream.put(false);
    stream.put(core::Date(2023, 1, 1));
    stream.put(core::Date(2023, 12, 1));
    // A version 6 form must leave the date out, as its reader does not expect an item here.
    if (version >= 7) stream.put(stored);
    stream.putEndOfList();

    GanttChart& target = make();
    // Taken before loading, because a version 6 form must leave the target's own anchor in place.
    const core::Date anchor = target.scrollAnchor();
    ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&target), storage->takeBytes()), S_OK);
    EXPECT_EQ(target.getBeginOfWholeInterval(), core::Date(2023, 1, 1));
    EXPECT_EQ(target.getEndOfWholeInterval(), core::Date(2023, 12, 1));
    EXPECT_EQ(target.getPeriodicVariantRepetition(), 2u);
    EXPECT_FALSE(target.getShowEmptyValues());
    EXPECT_EQ(target.scrollAnchor(), version >= 7 ? stored : anchor);
    // A setting newer than the form stays unset, which is 0 when asked for without resolving.
    EXPECT_EQ(target.getTextPlacement(false), 0);
  }
}

TEST_F(GanttChartStreamTest, APlotAreaTitleAtTheTextLimitIsReadAndOneLongerRefused) {
  GanttChart& source = makeFullChart();
  const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
  // Swaps the title text "plan" inside a finished form for one of the given length, so everything
  // around it stays valid. An empty result means that the title was not found.
  auto withTitleOf = [&](uint32_t length) {
    std::vector<uint8_t> form = test::withWideStringOfLength(bytes, u"plan", length);
    // An ASSERT would not compile here, since it returns without a value and this lambda returns
    // the form.
    EXPECT_FALSE(form.empty()) << "the form holds the title";
    return form;
  };
  GanttChart& target = makeFullChart();
  // Source and target come from the same filler; this setting tells them apart, so that a refused
  // form which was partly applied would show.
  target.setShowData(5);
  const std::vector<uint8_t> before = saveBytes(static_cast<IGanttChart*>(&target));
  EXPECT_NE(loadBytes(static_cast<IGanttChart*>(&target), withTitleOf(kMaxTextLength + 1)), S_OK);
  EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&target)), before)
      << "a refused form changes nothing";
  // The same target takes a valid form right after refusing one, with a title of exactly the
  // limit.
  ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&target), withTitleOf(kMaxTextLength)), S_OK);
  EXPECT_EQ(target.getPlotAreaTitleText(u"en").size(), kMaxTextLength);
}

TEST_F(GanttChartStreamTest, ADamagedFormIsRefusedAndLeavesTheChartAsItWas) {
  GanttChart& source = makeFullChart();
  const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
  GanttChart& target = makeFullChart();
  target.setShowData(5);
  const std::vector<uint8_t> before = saveBytes(static_cast<IGanttChart*>(&target));
  // Cut in every part of the form: the base list, the stores, intervals, values, scale, links,
  // columns and the settings between them.
  const std::size_t step = std::max<std::size_t>(1, bytes.size() / 41);
  for (std::size_t size = 1; size < bytes.size(); size += step) {
    SCOPED_TRACE(size);
    EXPECT_NE(loadBytes(static_cast<IGanttChart*>(&target),
                        std::vector<uint8_t>(bytes.begin(), bytes.begin() + size)),
              S_OK);
    // Stops at the first change, because every later comparison would fail for the same reason and
    // hide which cut caused it.
    ASSERT_EQ(saveBytes(static_cast<IGanttChart*>(&target)), before);
  }
  // A failed load must not mark the chart as loaded either.
  EXPECT_FALSE(target.isLoaded());
  EXPECT_EQ(target.getShowData(), 5);
}

TEST_F(GanttChartStreamTest, AFixedScaleCellWidthThatNoFormCanWriteIsRefused) {
  GanttChart& source = makeFullChart();
  // An unusual width whose bytes can be found again in the finished form.
  constexpr double kMarker = 12345.5;
  source.setFixedScaleCellWidth(kMarker);
  const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
  // Writing the marker with the same stream class gives the exact bytes of the item, including
  // what the stream puts before the number.
  core::ListOutStream probe;
  probe.put(kMarker);
  const auto at =
      std::search(bytes.begin(), bytes.end(), probe.bytes().begin(), probe.bytes().end());
  ASSERT_NE(at, bytes.end());
  GanttChart& target = makeFullChart();
  const std::vector<uint8_t> before = saveBytes(static_cast<IGanttChart*>(&target));
  for (double width :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(width);
    std::vector<uint8_t> hostile = bytes;
    // The item starts with one byte ahead of the eight bytes of the double, hence the 1; that byte
    // stays, so the item is still read as a double. The position is taken as an offset because the
    // iterator belongs to the untouched form.
    std::memcpy(&hostile[static_cast<std::size_t>(at - bytes.begin()) + 1], &width, sizeof width);
    EXPECT_NE(loadBytes(static_cast<IGanttChart*>(&target), hostile), S_OK);
    EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&target)), before);
  }
  // The largest double is a number and reads back.
  source.setFixedScaleCellWidth(std::numeric_limits<double>::max());
  ASSERT_EQ(
      loadBytes(static_cast<IGanttChart*>(&target), saveBytes(static_cast<IGanttChart*>(&source))),
      S_OK);
  EXPECT_EQ(target.getFixedScaleCellWidth(), std::numeric_limits<double>::max());
}

TEST_F(GanttChartStreamTest, CountsBeyondTheStreamAreRefused) {
  GanttChart& source = make();
  // A version-2 form that claims more intervals than any stream could hold.
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{2});
  source.ChartObjectBase::toStream(storage.get(), 0);
  com::queryInterface<BinarySerializable>(source.getPointStore())->toStream(storage.get(), 0);
  com::queryInterface<BinarySerializable>(source.getSeriesStore())->toStream(storage.get(), 0);
  // The count claims 4,294,967,295 intervals, and the list ends right after it. The reader has to
  // fail on it without first setting aside room for that many.
  stream.put(uint32_t{0xFFFFFFFF});
  stream.putEndOfList();
  GanttChart& target = makeFullChart();
  EXPECT_NE(loadBytes(static_cast<IGanttChart*>(&target), storage->takeBytes()), S_OK);
  // The stores came before the bad count and were readable, yet the target still has its own
  // intervals.
  EXPECT_EQ(intervalIds(target, key(1, 1)), (std::vector<uint64_t>{1, 2}));
}

// Tests the scale and its levels without a chart around them, each made through its class id.
class TimeScaleStreamTest : public test::ValueTypeTest {
 protected:
  static com::ComPtr<ITimeScale> makeScale() {
    return createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  }
};

TEST_F(TimeScaleStreamTest, ScaleAndLevelsRoundTrip) {
  com::ComPtr<ITimeScale> source = makeScale();
  // A new scale already has one level, so this changes that level and addLevel() below makes the
  // second.
  ITimeScaleItem* first = source->level(0);
  first->setUnit(20);
  first->setVisible(false);
  first->setDayFormat(1);
  first->setFormat(core::LocalWString(u"en", u"dd.MM"));
  first->setBackColor(core::Color(0x111111));
  first->setShowPeriodicalLabels(false);
  source->addLevel()->setRepetition(4);
  source->setLocation(1);
  source->setTransparent(true);
  source->setTextColor(core::Color(0x222222));
  source->setCurrentLevel(source->level(1));

  com::ComPtr<ITimeScale> read = makeScale();
  ASSERT_EQ(loadBytes(read.get(), test::withTrailingItems(saveBytes(source.get()))), S_OK);
  EXPECT_EQ(saveBytes(read.get()), saveBytes(source.get()));
  ASSERT_EQ(read->levelCount(), 2u);
  EXPECT_EQ(read->level(0)->getUnit(), 20);
  EXPECT_FALSE(read->level(0)->isVisible());
  EXPECT_EQ(read->level(0)->getFormat().getString(u"en"), tql::WString(u"dd.MM"));
  EXPECT_EQ(read->level(1)->getRepetition(), 4);
  // The levels must belong to the scale that was read, not to the one that was saved.
  EXPECT_EQ(read->level(1)->getOwner(), read.get());
  EXPECT_EQ(read->getCurrentLevelIndex(), 1);
  EXPECT_TRUE(read->getTransparent());
}

TEST_F(TimeScaleStreamTest, ACurrentLevelBeyondTheLevelsReadIsHeldToThem) {
  com::ComPtr<ITimeScale> source = makeScale();
  source->addLevel()->setUnit(70);
  source->setCurrentLevel(source->level(1));
  // Two saves that differ only in the current level, 1 and then 0, are compared to find where the
  // index lies in the form.
  const std::vector<uint8_t> one = saveBytes(source.get());
  source->setCurrentLevel(source->level(0));
  const std::vector<uint8_t> zero = saveBytes(source.get());
  ASSERT_EQ(one.size(), zero.size());
  // The index is the only item that differs: a little-endian int32.
  const auto at = static_cast<std::size_t>(
      std::mismatch(one.begin(), one.end(), zero.begin()).first - one.begin());
  // Keeps the four-byte write below inside the form, and also fails if the two forms do not differ
  // at all.
  ASSERT_LE(at + 4, one.size());
  struct Case {
    int32_t stored;
    int32_t read;
  };
  // With two levels the valid indexes are 0 and 1: anything above is held to 1 and anything
  // negative to 0.
  const Case cases[] = {{2, 1}, {2097152, 1}, {INT32_MAX, 1}, {-1, 0}, {INT32_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::vector<uint8_t> bytes = one;
    // Writes the lowest byte first. The cast to unsigned makes the shift well defined for negative
    // values: -1 gives four bytes of 0xFF, and 2097152, which is 0x200000, gives 00 00 20 00.
    for (int k = 0; k < 4; ++k)
      bytes[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(c.stored) >> (8 * k));
    com::ComPtr<ITimeScale> read = makeScale();
    ASSERT_EQ(loadBytes(read.get(), bytes), S_OK);
    EXPECT_EQ(read->getCurrentLevelIndex(), c.read);
    // The index and the level pointer must agree after the correction.
    EXPECT_EQ(read->currentLevel(), read->level(static_cast<uint32_t>(c.read)));
    // What it saves reads back the same.
    com::ComPtr<ITimeScale> again = makeScale();
    ASSERT_EQ(loadBytes(again.get(), saveBytes(read.get())), S_OK);
    EXPECT_EQ(saveBytes(again.get()), saveBytes(read.get()));
  }
}

TEST_F(TimeScaleStreamTest, AVersion2LevelKeepsAutomaticColoursAndShowsPeriodicalLabels) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{2});
  stream.put(int32_t{60});
  stream.put(int32_t{2});
  stream.put(false);  // dropped below version 5
  stream.put(true);
  // The line and its colour are the last items of a version 2 level, so the form says nothing
  // about a back colour or periodical labels.
  core::to_stream(stream, core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass));
  core::to_stream(stream, core::Color(0x333333));
  stream.putEndOfList();
  com::ComPtr<ITimeScaleItem> level =
      createProcessObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem);
  // Read before loading, so that the automatic colour is compared with itself and not with a fixed
  // value.
  const core::Color automaticBack = level->getBackColor();
  ASSERT_EQ(loadBytes(level.get(), storage->takeBytes()), S_OK);
  EXPECT_EQ(level->getUnit(), 60);
  EXPECT_EQ(level->getLineColor(), core::Color(0x333333));
  EXPECT_EQ(level->getBackColor(), automaticBack);
  EXPECT_TRUE(level->getShowPeriodicalLabels());
}

TEST_F(TimeScaleStreamTest, ALevelFormWithARepetitionBelowOneLoadsAsStored) {
  struct Case {
    const char* name;
    int32_t repetition;
  };
  // The lowest int is a case of its own, because it has no positive counterpart in 32 bits and
  // negating it would overflow.
  const Case cases[] = {{"no units", 0}, {"negative", -3}, {"lowest int", INT32_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    // A version 1 level ends after its visibility flag, without the line and colour that version 2
    // adds.
    stream.put(int32_t{1});
    stream.put(int32_t{60});
    stream.put(c.repetition);
    stream.put(false);  // dropped below version 5
    stream.put(true);
    stream.putEndOfList();
    com::ComPtr<ITimeScaleItem> level =
        createProcessObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem);
    // A value that no case stores, so the expected repetition can only come from the form.
    level->setRepetition(3);
    EXPECT_EQ(loadBytes(level.get(), storage->takeBytes()), S_OK);
    EXPECT_EQ(level->getUnit(), 60);
    EXPECT_EQ(level->getRepetition(), c.repetition);
  }
}

TEST_F(TimeScaleStreamTest, AScaleFormWithoutLevelsLoadsAsAScaleWithoutLevels) {
  com::ComPtr<ITimeScale> source = makeScale();
  // The cast is needed as adoptLevels() is called on the class and not through the interface. An
  // empty list takes away the level that a new scale starts with.
  static_cast<TimeScale&>(*source).adoptLevels({});
  source->setLocation(1);
  const std::vector<uint8_t> bytes = saveBytes(source.get());
  com::ComPtr<ITimeScale> target = makeScale();
  ASSERT_EQ(loadBytes(target.get(), bytes), S_OK);
  // The target had a level of its own before loading; it must go, and no default level may take
  // its place.
  EXPECT_EQ(target->levelCount(), 0u);
  EXPECT_EQ(target->getLocation(), 1);
  EXPECT_EQ(saveBytes(target.get()), bytes);
}

TEST_F(TimeScaleStreamTest, ADamagedScaleFormLeavesTheScaleAsItWas) {
  com::ComPtr<ITimeScale> source = makeScale();
  source->addLevel()->setUnit(70);
  const std::vector<uint8_t> bytes = saveBytes(source.get());

  com::ComPtr<ITimeScale> target = makeScale();
  // Source and target differ in their number of levels and in the unit of the first, so a partly
  // applied form would show in the bytes.
  target->level(0)->setUnit(5);
  const std::vector<uint8_t> before = saveBytes(target.get());
  // Cuts at the sizes 1, 4, 7 and so on; a scale form is short enough for such a fine step.
  for (std::size_t size = 1; size < bytes.size(); size += 3) {
    SCOPED_TRACE(size);
    EXPECT_NE(loadBytes(target.get(), std::vector<uint8_t>(bytes.begin(), bytes.begin() + size)),
              S_OK);
    EXPECT_EQ(saveBytes(target.get()), before);
  }
}

TEST_F(GanttChartStreamTest, AChartWhoseScaleHasNoLevelOrNoWholeRepetitionLoadsAndDraws) {
  struct Case {
    const char* name;
    std::vector<int32_t> repetitions;  // one level each
  };
  // The cases cover an empty scale and both ends of the int range. Steps computed from such
  // repetitions could stand still, run backwards or overflow.
  const Case cases[] = {{"no levels", {}},
                        {"repetition 0", {0}},
                        {"negative repetitions", {-1, INT32_MIN}},
                        {"largest repetition", {INT32_MAX, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttChart& source = makeFullChart();
    std::vector<com::ComPtr<ITimeScaleItem>> levels;
    for (int32_t repetition : c.repetitions) {
      levels.push_back(createProcessObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem));
      // All levels share one unit, so the cases differ only in the number of levels and their
      // repetitions.
      levels.back()->setUnit(70);
      levels.back()->setRepetition(repetition);
    }
    // Replaces the levels that the filler gave the scale.
    static_cast<TimeScale&>(*source.getTimeScale()).adoptLevels(levels);
    const std::vector<uint8_t> bytes = saveBytes(static_cast<IGanttChart*>(&source));
    GanttChart& read = make();
    ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&read), bytes), S_OK);
    // Odd repetitions are kept as stored and not corrected on the way in, so the form stays the
    // same.
    EXPECT_EQ(saveBytes(static_cast<IGanttChart*>(&read)), bytes);
    ASSERT_EQ(read.getTimeScale()->levelCount(), c.repetitions.size());
    for (std::size_t i = 0; i < c.repetitions.size(); ++i)
      EXPECT_EQ(read.getTimeScale()->level(static_cast<uint32_t>(i))->getRepetition(),
                c.repetitions[i]);
    // Laid out and drawn, such a scale steps by no period and faults nothing.
    read.getChart()->setBounds(core::Rect(0, 0, 600, 300));
    read.getChart()->recalculateAndRefresh(true, nullptr);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(600, 300));
    // Nothing is compared after this: the test passes when layout and drawing come to an end
    // without a fault.
    read.draw(target.get(), 0, 1, core::Rect(0, 0, 600, 300), nullptr);
  }
}

// A damaged form the fuzzer found: it reads, with a scale that makes the bar margin about 1.5e9
// pixels, and rows stretched with their bars, whose lanes then summed past the int range.
TEST_F(GanttChartStreamTest, AFormWithMarginsNearTheIntRangePaintsWithRowsStretched) {
  // The path is built from the source directory, so the test finds its data whatever the working
  // directory is.
  std::ifstream file(
      std::string(CHART_SOURCE_DIR) + "/tests/chart/gantt/data/huge-margins-stretched-rows.bin",
      std::ios::binary);
  // Without this check a missing file would give an empty form, and the failure would look like
  // one of loading.
  ASSERT_TRUE(file);
  // The extra parentheses around the first argument keep this from being parsed as the declaration
  // of a function.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  GanttChart& read = make();
  // The form has to be accepted, as a refusal would end the test before the large margins reach
  // the layout.
  ASSERT_EQ(loadBytes(static_cast<IGanttChart*>(&read), bytes), S_OK);
  for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
    SCOPED_TRACE(format);
    core::KyPicture picture;
    // An exception in the first format is reported as a failure, and the loop still goes on to the
    // second.
    EXPECT_NO_THROW(
        read.getChart()->getPicture(picture, 640, 420, format, false, nullptr, nullptr, nullptr));
  }
}

}  // namespace
}  // namespace chart
