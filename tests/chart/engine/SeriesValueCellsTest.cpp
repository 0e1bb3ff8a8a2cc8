// The cell store: cells read as new cells wherever they were made, and a large store takes
// memory only where cells were written.
#include "engine/SeriesValueCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/ChartData.h"
#include "engine/SeriesData.h"

namespace chart {
namespace {

constexpr std::size_t kPoints = 100000;

/// Kilobytes of memory the pages of [begin, begin + bytes) take of their own. Counted page by page
/// from the page map: smaps gives one figure per mapping, and the kernel merges a block's mapping
/// with neighbouring ones (the sanitizers' allocator keeps many). A page that was only read maps
/// the system's shared zero page, which is not mapped exclusively, and so takes none.
std::size_t residentKilobytes(const void* begin, std::size_t bytes) {
  constexpr uint64_t kExclusivelyMapped = uint64_t(1) << 56;
  constexpr uint64_t kSwapped = uint64_t(1) << 62;
  const auto pageBytes = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(begin) / pageBytes;
  const uintptr_t last = (reinterpret_cast<uintptr_t>(begin) + bytes + pageBytes - 1) / pageBytes;
  // The page map is read in whole entries only, so not through a buffered stream.
  const int map = ::open("/proc/self/pagemap", O_RDONLY);
  if (map < 0) return SIZE_MAX;
  std::size_t pages = 0;
  for (uintptr_t page = first; page < last; ++page) {
    uint64_t entry = 0;
    const auto at = static_cast<off_t>(page * sizeof entry);
    if (::pread(map, &entry, sizeof entry, at) != static_cast<ssize_t>(sizeof entry)) break;
    if (entry & (kExclusivelyMapped | kSwapped)) ++pages;
  }
  ::close(map);
  return pages * pageBytes / 1024;
}

void expectNewCell(const ChartValueData& cell) {
  EXPECT_TRUE(cell.getValue().isEmpty());
  EXPECT_FALSE(cell.hasNumber());
  EXPECT_EQ(cell.NumberCache, 0.0);
  EXPECT_TRUE(cell.getDetails().isEmpty());
  EXPECT_EQ(cell.getEditMode(), 0);
  EXPECT_EQ(cell.getReserved(), 0);
  EXPECT_TRUE(cell.getToolTipText().empty());
}

TEST(SeriesValueCellsTest, ANewCellMadeInZeroBytesLeavesThemZeroAndInAnyBytesReadsAsNew) {
  // The store leaves zero bytes unwritten for a new cell; that is sound only while a new cell
  // is zero bytes.
  for (const unsigned char fill : {0x00, 0xA5, 0xFF}) {
    SCOPED_TRACE(int{fill});
    alignas(ChartValueData) unsigned char bytes[sizeof(ChartValueData)];
    std::memset(bytes, fill, sizeof(bytes));
    auto* cell = ::new (static_cast<void*>(bytes)) ChartValueData();
    expectNewCell(*cell);
    if (fill == 0) {
      const unsigned char zeros[sizeof(ChartValueData)] = {};
      EXPECT_EQ(std::memcmp(bytes, zeros, sizeof(bytes)), 0);
    }
    cell->~ChartValueData();
  }
}

TEST(SeriesValueCellsTest, CellsMadeWhereCellsWereBeforeReadAsNew) {
  struct Case {
    const char* name;
    std::function<void(ChartValueData&)> set;
  };
  const Case cases[] = {
      {"zero", [](ChartValueData& c) { c.setValue(core::Value(0.0)); }},
      {"number", [](ChartValueData& c) { c.setValue(core::Value(core::Numeric(125) / 8)); }},
      {"text", [](ChartValueData& c) { c.setValue(core::Value(u"text")); }},
      {"details", [](ChartValueData& c) { c.setDetails(core::Value(3)); }},
      {"empty tool tip", [](ChartValueData& c) { c.setToolTipText(tql::WString()); }},
      {"reserved", [](ChartValueData& c) { c.setReserved(7); }},
  };
  for (const std::size_t count : {std::size_t{8}, kPoints}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(count));
      SeriesValueCells cells(count);
      for (ChartValueData& cell : cells) c.set(cell);
      const ChartValueData* block = cells.data();
      cells.resize(count / 2);
      cells.resize(count);
      ASSERT_EQ(cells.data(), block) << "regrown within the same block";
      expectNewCell(cells[count / 2]);
      expectNewCell(cells.back());
      cells.erase(cells.begin());
      cells.insert(cells.begin() + 1, ChartValueData());
      expectNewCell(cells[1]);
      expectNewCell(cells.back());
    }
  }
}

TEST(SeriesValueCellsTest, ALargeStoreTakesMemoryOnlyWhereCellsAreWritten) {
  SeriesValueCells cells(kPoints);
  const std::size_t bytes = kPoints * sizeof(ChartValueData);
  for (const ChartValueData& cell : cells) ASSERT_FALSE(cell.hasNumber());
  EXPECT_LT(residentKilobytes(cells.data(), bytes), bytes / 1024 / 8)
      << "new cells read, none written";

  const std::size_t written[] = {0, kPoints / 2, kPoints - 1};
  for (std::size_t j : written) cells[j].setValue(core::Value(core::Numeric(int64_t(j) + 1)));
  for (std::size_t j = 0; j < kPoints; ++j) {
    const bool isWritten =
        std::find(std::begin(written), std::end(written), j) != std::end(written);
    ASSERT_EQ(cells[j].hasNumber(), isWritten) << j;
    if (isWritten) {
      ASSERT_EQ(cells[j].NumberCache, static_cast<double>(j + 1)) << j;
    }
  }
  EXPECT_LT(residentKilobytes(cells.data(), bytes), bytes / 1024 / 8);
}

/// What a cell shows, and its bytes where it holds everything in place (a box's address differs
/// from cell to cell).
void expectSameCell(const ChartValueData& cell, const ChartValueData& expected, bool inPlace) {
  EXPECT_TRUE(cell.getValue() == expected.getValue());
  EXPECT_EQ(cell.getValue().isUndefined(), expected.getValue().isUndefined());
  EXPECT_EQ(cell.hasNumber(), expected.hasNumber());
  EXPECT_EQ(std::bit_cast<uint64_t>(cell.NumberCache),
            std::bit_cast<uint64_t>(expected.NumberCache));
  EXPECT_TRUE(cell.getDetails() == expected.getDetails());
  EXPECT_EQ(cell.getToolTipText(), expected.getToolTipText());
  EXPECT_EQ(cell.getEditMode(), expected.getEditMode());
  EXPECT_EQ(cell.getReserved(), expected.getReserved());
  if (inPlace) {
    EXPECT_EQ(std::memcmp(&cell, &expected, sizeof cell), 0);
  }
}

TEST(SeriesValueCellsTest, ClearingACellEndsAsSettingNoValueAndWritesNoCellThatHoldsNone) {
  struct Case {
    const char* name;
    std::function<void(ChartValueData&)> make;
    bool inPlace;  // after the clear
  };
  const Case cases[] = {
      {"new", [](ChartValueData&) {}, true},
      {"number", [](ChartValueData& c) { c.setValue(core::Value(2.5)); }, true},
      {"negative zero", [](ChartValueData& c) { c.setValue(core::Value(-0.0)); }, true},
      {"negative", [](ChartValueData& c) { c.setValue(core::Value(-7.0)); }, true},
      {"no value set", [](ChartValueData& c) { c.setValue(core::Value::undefined()); }, true},
      {"text", [](ChartValueData& c) { c.setValue(core::Value(u"text")); }, true},
      {"empty tip", [](ChartValueData& c) { c.setToolTipText(tql::WString()); }, true},
      {"number, empty tip",
       [](ChartValueData& c) {
         c.setToolTipText(tql::WString());
         c.setValue(core::Value(3.0));
       },
       true},
      {"details", [](ChartValueData& c) { c.setDetails(core::Value(u"more")); }, false},
      {"number and details",
       [](ChartValueData& c) {
         c.setValue(core::Value(4.0));
         c.setDetails(core::Value(1.0));
       },
       false},
      {"tip, edit mode",
       [](ChartValueData& c) {
         c.setToolTipText(tql::WString(u"tip"));
         c.setEditMode(2);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartValueData cleared;
    ChartValueData expected;
    c.make(cleared);
    c.make(expected);
    cleared.clearValue();
    expected.setValue(core::Value::undefined());
    expectSameCell(cleared, expected, c.inPlace);
  }

  // A large store of cells that hold nothing stays out of memory however often it is cleared;
  // the few cells written are cleared.
  SeriesValueCells cells(kPoints);
  const std::size_t bytes = kPoints * sizeof(ChartValueData);
  const std::size_t written[] = {3, kPoints / 2};
  for (std::size_t j : written) cells[j].setValue(core::Value(1.5));
  for (int round = 0; round < 2; ++round)
    for (ChartValueData& cell : cells) cell.clearValue();
  for (std::size_t j : written) expectSameCell(cells[j], ChartValueData(), true);
  EXPECT_LT(residentKilobytes(cells.data(), bytes), bytes / 1024 / 8);
}

/// Cells of the summary series as ChartData keeps them, through every operation on points, before
/// and after any was written: a point count of 100,000 puts them in a block of their own.
TEST(SeriesValueCellsTest, TheSummarySeriesReadsWritesAndCopiesBeforeAndAfterItsCellsAreWritten) {
  for (const bool writeFirst : {false, true}) {
    SCOPED_TRACE(writeFirst ? "written" : "as made");
    ChartData data;
    data.resizePoints(static_cast<int32_t>(kPoints), std::vector<PointData>(kPoints), nullptr);
    SeriesValueCells& summary = data.editOwn().Summary.Values;
    ASSERT_EQ(summary.size(), kPoints);
    if (writeFirst) summary[7].setValue(core::Value(0.0));

    auto expectCells = [&](const SeriesValueCells& cells, std::size_t count, std::size_t zeroAt) {
      ASSERT_EQ(cells.size(), count);
      for (std::size_t j = 0; j < count; ++j) {
        const bool zero = writeFirst && j == zeroAt;
        ASSERT_EQ(cells[j].hasNumber(), zero) << j;
        ASSERT_EQ(cells[j].getValue().isEmpty(), !zero) << j;
      }
    };
    expectCells(summary, kPoints, 7);

    SeriesData copy;
    copy.copyWholeFrom(data.own().Summary);
    expectCells(copy.Values, kPoints, 7);

    data.insertPoint(0, PointData(), nullptr);
    expectCells(data.own().Summary.Values, kPoints + 1, 8);
    data.deletePoint(0);
    data.deletePoint(0);
    expectCells(data.own().Summary.Values, kPoints - 1, 6);
    data.resizePoints(10, {}, nullptr);
    data.resizePoints(static_cast<int32_t>(kPoints), std::vector<PointData>(kPoints - 10), nullptr);
    expectCells(data.own().Summary.Values, kPoints, 6);
  }
}

}  // namespace
}  // namespace chart
