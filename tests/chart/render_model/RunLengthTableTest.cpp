/*
 * Drives a run-length table and a plain vector through the same steps and demands equal contents
 * after each one. Sizes, indexed reads and the runs handed to forEachRun are compared step by
 * step, while the storage form, runs or one value an index, is checked once a case has finished. A
 * second test swaps a table held as runs with a dense one and expects the form to travel with the
 * values.
 */
#include "render_model/RunLengthTable.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::RunLengthTable;

/// A step of a case: resize to n with fill v, or set index n to v.
struct Step {
  bool resize = false;
  std::size_t n = 0;
  int v = 0;
};

Step resizeTo(std::size_t n, int fill) { return {true, n, fill}; }
Step set(std::size_t i, int v) { return {false, i, v}; }

struct Case {
  const char* name;
  std::vector<Step> steps;
  /// Whether the table ends as one value an index.
  bool dense;
};

// Each case runs its steps on a table and on a list; every value and every stretch agree after
// each step.
TEST(RunLengthTableTest, HoldsWhatAListHoldsAndTurnsDenseOnlyForWritesBehindItsLastRun) {
  // Values i / 70 go from 0 to 14, which makes fifteen runs; the last, from index 980, has 20
  // entries instead of 70. Each write falls on the front of what is left of the -1 fill.
  std::vector<Step> inOrder = {resizeTo(1000, -1)};
  for (std::size_t i = 0; i < 1000; ++i) inOrder.push_back(set(i, static_cast<int>(i / 70)));
  std::vector<Step> again = inOrder;
  // A second layout that writes the same values again changes nothing.
  for (std::size_t i = 0; i < 1000; ++i) again.push_back(set(i, static_cast<int>(i / 70)));
  // Neighbours differ throughout, so as runs this table would need one for each of its 2000
  // values.
  std::vector<Step> alternating = {resizeTo(2000, 0)};
  for (std::size_t i = 0; i < 2000; ++i) alternating.push_back(set(i, static_cast<int>(i % 2)));
  // A write behind the last run that repeats the value already there, such as set(3, 0) in the
  // first-and-last case, must not make the table dense. In the case that does turn dense, set(5,
  // 1) splits eight zeros into three runs and set(2, 7) then changes the first of them.
  const std::vector<Case> cases = {
      {"written in order", inOrder, false},
      {"written again alike", again, false},
      {"grown and shrunk",
       {resizeTo(10, 3), set(2, 4), resizeTo(20, 4), resizeTo(25, 5), resizeTo(12, 0), set(11, 3),
        resizeTo(0, 1), resizeTo(4, 2)},
       false},
      {"first and last index", {resizeTo(5, 0), set(0, 1), set(4, 1), set(3, 0), set(4, 1)}, false},
      {"a run ended by a write at its start",
       {resizeTo(6, 0), set(0, 1), set(1, 1), set(2, 2), set(3, 2)},
       false},
      {"a change behind the last run", {resizeTo(8, 0), set(5, 1), set(2, 7), set(7, 7)}, true},
      {"more runs than values", alternating, true},
      {"dense, then resized",
       {resizeTo(8, 0), set(5, 1), set(2, 7), resizeTo(3, 0), resizeTo(9, 4)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunLengthTable<int> table;
    std::vector<int> list;
    for (std::size_t s = 0; s < c.steps.size(); ++s) {
      const Step& step = c.steps[s];
      if (step.resize) {
        table.resize(step.n, step.v);
        list.resize(step.n, step.v);
      } else {
        table.set(step.n, step.v);
        list[step.n] = step.v;
      }
      // Fatal on purpose: the loop below would index the table by the length of the list.
      ASSERT_EQ(table.size(), list.size()) << "step " << s;
      for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(table[i], list[i]) << "step " << s;
      std::vector<int> stretched;
      std::size_t end = 0;
      // Runs have to come in order, without gaps and not empty. For a table of size 0 a call of
      // the callback would itself fail, since no run can satisfy from < to and still match the
      // empty list.
      table.forEachRun([&](std::size_t from, std::size_t to, int v) {
        EXPECT_EQ(from, end);
        EXPECT_LT(from, to);
        stretched.insert(stretched.end(), to - from, v);
        end = to;
      });
      ASSERT_EQ(stretched, list) << "step " << s;
    }
    EXPECT_EQ(table.isDense(), c.dense);
    EXPECT_EQ(table.empty(), list.empty());
  }
}

TEST(RunLengthTableTest, SwapTradesWholeTables) {
  RunLengthTable<int> runs, dense;
  runs.resize(4, 1);
  runs.set(3, 2);
  dense.resize(3, 0);
  // Index 2 is written before index 0, so the second write lands behind the last run and leaves 6,
  // 0, 5 in dense form.
  dense.set(2, 5);
  dense.set(0, 6);
  ASSERT_TRUE(dense.isDense());
  runs.swap(dense);
  EXPECT_TRUE(runs.isDense());
  EXPECT_FALSE(dense.isDense());
  EXPECT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], 6);
  EXPECT_EQ(runs[2], 5);
  EXPECT_EQ(dense.size(), 4u);
  EXPECT_EQ(dense[2], 1);
  EXPECT_EQ(dense[3], 2);
  // The temporary takes the old contents with it, which leaves an empty table that is no longer
  // dense.
  RunLengthTable<int>().swap(runs);
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(runs.isDense());
}

}  // namespace
