// The change log: its flags, the details it records and its switch to all data once the details
// outgrow a copy of the chart's data.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/ChartChangeLog.h"
#include "platform/core/Exception.h"

namespace chart {
namespace {

// Exercises the log that collects what changed in a chart since the last reset, either as single
// details or as one mark for all data. A fresh log starts with that mark and records nothing until
// resetChanges clears it. After that, each recorder first compares the number of details held with
// the size of the chart; once they outgrow it, the details are dropped and the mark is set. The
// move planner is tested here as well, since it supplies the neighbouring identifiers that a move
// record stores.
constexpr uint32_t kProperties = ChartChangeLog::kPropertiesChanged;
constexpr uint32_t kIncremental = ChartChangeLog::kIncrementalChanges;
constexpr uint32_t kAllData = ChartChangeLog::kAllDataChanged;

// Counts large enough that no test below saturates by accident.
constexpr int32_t kManySeries = 100;
// With 100 of each the limit is 100 * 100 + 100 + 100 = 10200, so 5101 entries fit.
constexpr int32_t kManyPoints = 100;

// Adds up the five collections. The changed identifiers and cells are kept without duplicates, so
// a repeated one counts once.
std::size_t detailCount(const ChartChangeLog& log) {
  return log.changedSeriesIds().size() + log.changedPointIds().size() +
         log.changedValueCells().size() + log.seriesCollectionChanges().size() +
         log.pointCollectionChanges().size();
}

// A new log already asks for all data and would ignore each recorder, so tests of the details need
// it reset first.
ChartChangeLog cleanLog() {
  ChartChangeLog log;
  log.resetChanges();
  return log;
}

// A fresh log reports itself saturated even though it holds no details, because the mark for all
// data is already set.
TEST(ChartChangeLogTest, NewLogAsksForPropertiesAndAllData) {
  ChartChangeLog log;
  EXPECT_EQ(log.changeFlags(), kProperties | kAllData);
  EXPECT_TRUE(log.havePropertiesChanged());
  EXPECT_TRUE(log.hasAllDataChanged());
  EXPECT_FALSE(log.hasIncrementalChanges());
  EXPECT_EQ(detailCount(log), 0u);

  // A chart that was never sent goes whole: details are not kept.
  EXPECT_TRUE(log.isSaturated(kManySeries, kManyPoints));
  // Both calls must leave no trace: neither a detail nor the incremental flag.
  log.recordSeriesChanged(10, kManySeries, kManyPoints);
  log.recordPointAdded(100, -1, kManySeries, kManyPoints);
  EXPECT_EQ(log.changeFlags(), kProperties | kAllData);
  EXPECT_EQ(detailCount(log), 0u);

  log.resetChanges();
  EXPECT_EQ(log.changeFlags(), 0u);
  EXPECT_FALSE(log.isSaturated(kManySeries, kManyPoints));
}

// Each case runs its steps on a clean log and compares the flags and the number of details left.
TEST(ChartChangeLogTest, FlagOperations) {
  struct Case {
    const char* name;
    std::function<void(ChartChangeLog&)> steps;
    uint32_t expectedFlags;
    std::size_t expectedDetails;
  };
  // Leaves three details in three different collections, which is why the cases below expect 3
  // wherever details survive.
  const auto someDetails = [](ChartChangeLog& log) {
    log.recordSeriesChanged(10, kManySeries, kManyPoints);
    log.recordPointAdded(101, 100, kManySeries, kManyPoints);
    log.recordValueChanged(101, 10, kManySeries, kManyPoints);
  };
  // The two marks differ in what they keep. markAllDataChanged drops the details and leaves the
  // properties bit as it is; markAllChanged sets both bits, clears the incremental one and keeps
  // the details until the reset.
  const Case cases[] = {
      {"all data on a clean log sets only its bit",
       [](ChartChangeLog& log) { log.markAllDataChanged(); }, kAllData, 0},
      {"all data keeps the properties bit",
       [](ChartChangeLog& log) {
         log.markPropertiesChanged();
         log.markAllDataChanged();
       },
       kProperties | kAllData, 0},
      {"all data drops the details of an incremental log",
       [&](ChartChangeLog& log) {
         someDetails(log);
         log.markAllDataChanged();
       },
       kAllData, 0},
      {"all data drops the details and keeps the properties bit",
       [&](ChartChangeLog& log) {
         log.markPropertiesChanged();
         someDetails(log);
         log.markAllDataChanged();
       },
       kProperties | kAllData, 0},
      {"properties beside the details",
       [&](ChartChangeLog& log) {
         someDetails(log);
         log.markPropertiesChanged();
       },
       kProperties | kIncremental, 3},
      {"all changed is exactly properties and all data, details kept",
       [&](ChartChangeLog& log) {
         someDetails(log);
         log.markAllChanged();
       },
       kProperties | kAllData, 3},
      {"reset after all changed empties everything",
       [&](ChartChangeLog& log) {
         someDetails(log);
         log.markAllChanged();
         log.resetChanges();
       },
       0, 0},
      {"recorders do nothing once all data is asked for",
       [&](ChartChangeLog& log) {
         log.markAllDataChanged();
         someDetails(log);
       },
       kAllData, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartChangeLog log = cleanLog();
    c.steps(log);
    EXPECT_EQ(log.changeFlags(), c.expectedFlags);
    EXPECT_EQ(detailCount(log), c.expectedDetails);
  }
}

// Additions, moves and deletions keep the order of the calls, because each names its neighbours as
// they were at that moment. Changed items need no order and are held as sets.
TEST(ChartChangeLogTest, RecordsAdditionsMovesAndDeletionsInOrder) {
  ChartChangeLog log = cleanLog();
  log.recordPointAdded(101, -1, kManySeries, kManyPoints);
  log.recordPointAdded(102, 101, kManySeries, kManyPoints);
  log.recordPointMoved(102, 101, -1, kManySeries, kManyPoints);
  log.recordPointDeleted(101, kManySeries, kManyPoints);
  log.recordSeriesAdded(11, 10, kManySeries, kManyPoints);
  log.recordSeriesMoved(10, -1, 11, kManySeries, kManyPoints);
  log.recordSeriesDeleted(11, kManySeries, kManyPoints);
  log.recordSeriesChanged(12, kManySeries, kManyPoints);
  // The repeat must not produce a second entry.
  log.recordSeriesChanged(12, kManySeries, kManyPoints);
  log.recordPointChanged(105, kManySeries, kManyPoints);
  // The point id comes first; the cell is kept as (series, point).
  log.recordValueChanged(105, 12, kManySeries, kManyPoints);

  using Record = CollectionChangeRecord;
  // After the kind and the item's id, an addition stores the id before it, with -1 for the first
  // place. A move stores the id before it at the old and then at the new place: 102 goes from
  // behind 101 to the front. A deletion leaves both at 0.
  const std::vector<Record> expectedPoints = {
      {Record::kAdded, 101, -1, 0},
      {Record::kAdded, 102, 101, 0},
      {Record::kMoved, 102, 101, -1},
      {Record::kDeleted, 101, 0, 0},
  };
  // Series 10 moves from the front to behind 11, so its last two values are -1 and 11.
  const std::vector<Record> expectedSeries = {
      {Record::kAdded, 11, 10, 0},
      {Record::kMoved, 10, -1, 11},
      {Record::kDeleted, 11, 0, 0},
  };
  EXPECT_EQ(log.changeFlags(), kIncremental);
  EXPECT_EQ(log.pointCollectionChanges(), expectedPoints);
  EXPECT_EQ(log.seriesCollectionChanges(), expectedSeries);
  EXPECT_EQ(log.changedSeriesIds(), (std::unordered_set<int64_t>{12}));
  EXPECT_EQ(log.changedPointIds(), (std::unordered_set<int64_t>{105}));
  ASSERT_EQ(log.changedValueCells().size(), 1u);
  EXPECT_EQ(*log.changedValueCells().begin(), ValueCellId(12, 105));

  log.resetChanges();
  EXPECT_EQ(log.changeFlags(), 0u);
  EXPECT_EQ(detailCount(log), 0u);
}

// Each call adds a new entry, taking the recorders in turn.
void recordNewEntry(ChartChangeLog& log, int32_t call, int32_t seriesCount, int32_t pointCount) {
  // The number differs with each call, so no entry merges with an earlier one and the count grows
  // by exactly one.
  const int64_t id = 1000 + call;
  switch (call % 9) {
    case 0:
      return log.recordSeriesChanged(id, seriesCount, pointCount);
    case 1:
      return log.recordPointChanged(id, seriesCount, pointCount);
    case 2:
      // The point id comes first here, so the new number names the point while the series stays
      // 10.
      return log.recordValueChanged(id, 10, seriesCount, pointCount);
    case 3:
      return log.recordSeriesAdded(id, -1, seriesCount, pointCount);
    case 4:
      return log.recordSeriesMoved(id, -1, 10, seriesCount, pointCount);
    case 5:
      return log.recordSeriesDeleted(id, seriesCount, pointCount);
    case 6:
      return log.recordPointAdded(id, 100, seriesCount, pointCount);
    case 7:
      return log.recordPointMoved(id, 100, -1, seriesCount, pointCount);
    default:
      return log.recordPointDeleted(id, seriesCount, pointCount);
  }
}

// Past a certain number, sending the details would cost more than sending the whole data. The
// limit follows from the series and point counts passed with each call.
TEST(ChartChangeLogTest, SwitchesToAllDataOnceTheDetailsOutgrowACopy) {
  struct Case {
    const char* name;
    int32_t seriesCount;
    int32_t pointCount;
    // Entries kept before the next call switches: the largest n with 2 n <= P S + P + S, plus one.
    int32_t entriesKept;
  };
  // For 2 series and 3 points the limit is 3 * 2 + 3 + 2 = 11. With 5 entries held, 10 is within
  // it and a sixth is kept; with 6 held, 12 exceeds it and the next call switches.
  const Case cases[] = {
      {"no series and no points: limit 0", 0, 0, 1},  {"2 series and 3 points: limit 11", 2, 3, 6},
      {"one series and no points: limit 1", 1, 0, 1}, {"4 series and 4 points: limit 24", 4, 4, 13},
      {"negative counts count as none", -3, -7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartChangeLog log = cleanLog();
    // Set first, to show that the switch to all data keeps the properties bit.
    log.markPropertiesChanged();
    for (int32_t call = 0; call < c.entriesKept; ++call) {
      recordNewEntry(log, call, c.seriesCount, c.pointCount);
      ASSERT_EQ(log.changeFlags(), kProperties | kIncremental) << "call " << call + 1;
      ASSERT_EQ(detailCount(log), static_cast<std::size_t>(call + 1));
    }
    // The call that switches is not recorded itself, and it also drops the entries kept so far.
    recordNewEntry(log, c.entriesKept, c.seriesCount, c.pointCount);
    EXPECT_EQ(log.changeFlags(), kProperties | kAllData);
    EXPECT_EQ(detailCount(log), 0u);
    // After the switch, further calls change nothing until a reset.
    recordNewEntry(log, c.entriesKept + 1, c.seriesCount, c.pointCount);
    EXPECT_EQ(log.changeFlags(), kProperties | kAllData);
    EXPECT_EQ(detailCount(log), 0u);
  }
}

// The product of the two largest counts does not fit 32 bits but does fit 64. A limit that
// overflowed could turn negative and cause a switch after the first entries.
TEST(ChartChangeLogTest, LargestCountsDoNotOverflowTheLimit) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  ChartChangeLog log = cleanLog();
  // Fifty calls take each of the nine recorders at least five times, so each one's own limit check
  // is covered.
  for (int32_t call = 0; call < 50; ++call) recordNewEntry(log, call, kLargest, kLargest);
  EXPECT_EQ(log.changeFlags(), kIncremental);
  EXPECT_EQ(detailCount(log), 50u);
  EXPECT_FALSE(log.isSaturated(kLargest, kLargest));
}

// The limit is tested before the id is looked up, so even a repeat that would add nothing can
// cause the switch.
TEST(ChartChangeLogTest, ARepeatedIdKeepsOneEntryButIsTestedEachTime) {
  ChartChangeLog log = cleanLog();
  log.recordSeriesChanged(7, kManySeries, kManyPoints);
  log.recordSeriesChanged(7, kManySeries, kManyPoints);
  EXPECT_EQ(log.changedSeriesIds().size(), 1u);

  // Limit 0: the first entry is kept, the repeat of it sees one entry held and switches.
  ChartChangeLog empty = cleanLog();
  empty.recordSeriesChanged(7, 0, 0);
  EXPECT_EQ(empty.changeFlags(), kIncremental);
  empty.recordSeriesChanged(7, 0, 0);
  EXPECT_EQ(empty.changeFlags(), kAllData);
  EXPECT_EQ(detailCount(empty), 0u);
}

// The offset is cut to the ends of the collection, and a move that would end where it began gives
// no plan at all.
TEST(ChartChangeLogTest, PlansMovesWithTheIdsTheRecordsTake) {
  const std::vector<int64_t> ids = {10, 11, 12, 13};
  struct Case {
    const char* name;
    int32_t index;
    int64_t offset;
    std::optional<CollectionMove> expected;
  };
  // Added to index 1, the largest offset would overflow even 64 bits, so the target has to be
  // limited without forming that sum.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  // The last number is the id at toIndex - 1 in the order before the move, or -1 for the front.
  // Moving 11 from index 1 to 2 therefore gives 11, its own id; moving 12 from 2 to 1 gives 10.
  const Case cases[] = {
      {"one forward", 1, 1, CollectionMove{1, 2, 11, 10, 11}},
      {"past the end stops at the last index", 0, 100, CollectionMove{0, 3, 10, -1, 12}},
      {"one back", 2, -1, CollectionMove{2, 1, 12, 11, 10}},
      {"before the start stops at index 0", 3, -100, CollectionMove{3, 0, 13, 12, -1}},
      {"the largest offset", 1, kMost, CollectionMove{1, 3, 11, 10, 12}},
      {"the lowest offset", 2, kLeast, CollectionMove{2, 0, 12, 11, -1}},
      {"no offset", 2, 0, std::nullopt},
      {"the last item forward", 3, 5, std::nullopt},
      {"the first item back", 0, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CollectionMove> move = planCollectionMove(ids, c.index, c.offset);
    ASSERT_EQ(move.has_value(), c.expected.has_value());
    // Where no move is expected there are no fields to compare.
    if (!move) continue;
    EXPECT_EQ(move->fromIndex, c.expected->fromIndex);
    EXPECT_EQ(move->toIndex, c.expected->toIndex);
    EXPECT_EQ(move->itemId, c.expected->itemId);
    EXPECT_EQ(move->previousIdAtOldPlace, c.expected->previousIdAtOldPlace);
    EXPECT_EQ(move->previousIdAtTarget, c.expected->previousIdAtTarget);
  }
}

// An index that names no item is an error and throws, unlike a valid item that merely cannot move
// further, which gives an empty result.
TEST(ChartChangeLogTest, MovePlanRejectsAnIndexOutsideTheCollection) {
  const std::vector<int64_t> ids = {10, 11, 12};
  struct Case {
    const char* name;
    std::vector<int64_t> ids;
    int32_t index;
  };
  // The largest index must be refused without computing a place beyond it, and an empty collection
  // has no valid index, not even 0.
  const Case cases[] = {
      {"negative", ids, -1},
      {"one past the end", ids, 3},
      {"the largest index", ids, std::numeric_limits<int32_t>::max()},
      {"an empty collection", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(planCollectionMove(c.ids, c.index, 1), core::Exception);
  }
}

}  // namespace
}  // namespace chart
