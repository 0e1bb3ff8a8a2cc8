// The colour tables of Gantt points and series: interning, compaction by reordering, the list
// forms and their failure paths.
#include <gtest/gtest.h>

#include "gantt/GanttColorRecords.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

// Exercises tables that keep one copy of each distinct colour record and answer with its position,
// so that equal colours share an index. Most tests intern records and then read them back by
// position or intern them again, which shows whether the lookup still agrees with the stored list.
// The helpers tableBytes and readTable carry a table through in-memory storages, for the round
// trip as well as for the damaged input.
const core::Color kRed(0x0000FFu);
const core::Color kGreen(0x00FF00u);
const core::Color kBlue(0xFF0000u);

template <class Table>
std::vector<uint8_t> tableBytes(const Table& table) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  table.toStream(*storage->getListStream());
  return storage->takeBytes();
}

// The bytes come by value and are moved into the storage, so a caller's const vector is copied and
// stays intact.
template <class Table>
void readTable(Table& table, std::vector<uint8_t> bytes) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  table.fromStream(*storage->getListStream());
}

TEST(GanttColorRecordsTest, EqualRecordsShareOnePositionAndEveryEntryCounts) {
  GanttItemColorTable table;
  const GanttItemColors base{kRed, kGreen, kBlue, kRed};
  EXPECT_EQ(table.intern(base), 0u);
  EXPECT_EQ(table.intern(base), 0u);
  EXPECT_EQ(table.count(), 1u);
  // Each variant differs from base in exactly one field, so a comparison that skipped a field
  // would answer 0 here instead of i + 1.
  const GanttItemColors variants[] = {{kGreen, kGreen, kBlue, kRed},
                                      {kRed, kRed, kBlue, kRed},
                                      {kRed, kGreen, kRed, kRed},
                                      {kRed, kGreen, kBlue, kBlue}};
  for (uint32_t i = 0; i < std::size(variants); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.intern(variants[i]), i + 1);
  }
  EXPECT_EQ(table.recordAt(4), variants[3]);
  // The table holds five records; a position past the end gives a default record instead of
  // failing.
  EXPECT_EQ(table.recordAt(99), GanttItemColors());

  // Clearing must empty the lookup too: variants[2] stood at position 3 and now starts again at 0.
  table.clear();
  EXPECT_EQ(table.intern(variants[2]), 0u);
}

TEST(GanttColorRecordsTest, ReorderKeepsTheNamedRecordsInTheirNewOrder) {
  GanttSeriesColorTable table;
  const GanttSeriesColors unused{kRed, kRed, kRed};
  const GanttSeriesColors first{kGreen, kRed, kBlue};
  const GanttSeriesColors second{kBlue, kBlue, kGreen};
  table.intern(unused);
  table.intern(second);
  table.intern(first);
  // Each pair is the old position, then the new one: first moves from 2 to 0, second stays at 1,
  // and unused at 0 is not named and so is dropped.
  table.reorder({{2, 0}, {1, 1}});
  ASSERT_EQ(table.count(), 2u);
  EXPECT_EQ(table.recordAt(0), first);
  EXPECT_EQ(table.recordAt(1), second);
  EXPECT_EQ(table.intern(first), 0u);
  // A dropped record must also leave the lookup; interned again, it is appended at 2.
  EXPECT_EQ(table.intern(unused), 2u);
}

TEST(GanttColorRecordsTest, ListFormsRoundTrip) {
  GanttItemColorTable points;
  points.intern({kRed, kGreen, kBlue, core::Color()});
  points.intern({core::Color(), core::Color(), kGreen, kRed});
  GanttItemColorTable pointsRead;
  readTable(pointsRead, tableBytes(points));
  ASSERT_EQ(pointsRead.count(), 2u);
  for (uint32_t i = 0; i < 2; ++i) EXPECT_EQ(pointsRead.recordAt(i), points.recordAt(i));
  // Finding the record at 0 shows that reading fills the lookup as well as the list; otherwise it
  // would be appended at 2.
  EXPECT_EQ(pointsRead.intern({kRed, kGreen, kBlue, core::Color()}), 0u);

  GanttSeriesColorTable series;
  series.intern({kRed, kGreen, kBlue});
  GanttSeriesColorTable seriesRead;
  readTable(seriesRead, tableBytes(series));
  ASSERT_EQ(seriesRead.count(), 1u);
  EXPECT_EQ(seriesRead.recordAt(0), series.recordAt(0));
}

TEST(GanttColorRecordsTest, TwoColourTableGivesAutomaticBackAndTextColours) {
  ChartItemColors pairs;
  pairs.intern({kRed, kGreen});
  pairs.intern({kBlue, kBlue});
  GanttItemColorTable table;
  // This record must vanish: the pairs replace the contents, giving a count of 2 and not 3.
  table.intern({kGreen, kGreen, kGreen, kGreen});
  table.assignFromPairs(pairs);
  ASSERT_EQ(table.count(), 2u);
  EXPECT_EQ(table.recordAt(0), (GanttItemColors{kRed, kGreen, core::Color(), core::Color()}));
  EXPECT_EQ(table.recordAt(1), (GanttItemColors{kBlue, kBlue, core::Color(), core::Color()}));
}

TEST(GanttColorRecordsTest, DamagedListsAreRefusedAndLeaveTheTable) {
  GanttItemColorTable written;
  written.intern({kRed, kGreen, kBlue, kRed});
  written.intern({kGreen, kGreen, kBlue, kRed});
  const std::vector<uint8_t> good = tableBytes(written);

  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  // The list announces 4294967295 records and ends without holding one.
  stream.put(UINT32_MAX);
  stream.putEndOfList();
  const std::vector<uint8_t> hugeCount = storage->takeBytes();

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"truncated", std::vector<uint8_t>(good.begin(), good.end() - 6)},
                        {"count beyond the stream", hugeCount},
                        {"empty", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttItemColorTable table;
    // A record is present before the read, so a failed read that had already cleared or partly
    // filled the table would show.
    table.intern({kBlue, kBlue, kBlue, kBlue});
    EXPECT_THROW(readTable(table, c.bytes), core::Exception);
    ASSERT_EQ(table.count(), 1u);
    EXPECT_EQ(table.recordAt(0), (GanttItemColors{kBlue, kBlue, kBlue, kBlue}));
  }
}

}  // namespace
}  // namespace chart::test
