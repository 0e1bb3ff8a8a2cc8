/*
 * Runs handleGanttKey over a small fake row model and compares the selection, the current row and
 * the wanted scroll position. Each case of the table starts from a fresh GanttSelectionState,
 * whose valueAnchor holds the current row, with 0 for none. The handler changes that state in
 * place but only reports a scroll position, which is empty when the page can stay where it is.
 */
#include "gantt/paint/GanttKeyboardNavigation.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace chart::test {
namespace {

/// Ten rows, ids 1 to 10, four to a page, the page starting at row top.
class TenRows : public GanttRowNavigation {
 public:
  explicit TenRows(int32_t top) : m_top(top) {}
  // 0 marks the end: after 10 comes 0, and after 0 comes 1, so a walk can start from no row.
  uint64_t nextValueId(uint64_t id) override { return id >= 10 ? 0 : id + 1; }
  // Mirrors nextValueId: before 1 comes 0, and before 0 comes the last row, 10.
  uint64_t previousValueId(uint64_t id) override { return id == 0 ? 10 : id - 1; }
  int32_t rowsPerPage() override { return 4; }
  std::vector<uint64_t> valueIds() override { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }
  std::vector<uint64_t> visibleValueIds() override {
    std::vector<uint64_t> ids;
    // The top is a zero-based index while ids start at 1, so top 2 gives 3 to 6; the second bound
    // cuts a page at top 8 to 9 and 10.
    for (int32_t i = m_top; i < m_top + 4 && i < 10; ++i) ids.push_back(uint64_t(i + 1));
    return ids;
  }

 private:
  int32_t m_top;
};

TEST(GanttKeyboardNavigationTest, KeysMoveTheCurrentRowSelectAndScroll) {
  struct Case {
    const char* name;
    int32_t key;
    bool range;
    // 0 allows several rows, 1 a single row and 2 none, where the keys move the page instead.
    int32_t mode;
    int32_t top;
    std::set<uint64_t> selected;
    uint64_t current;
    std::set<uint64_t> expected;
    uint64_t expectedCurrent;
    // The new top index. Page down from row 4 goes 4 - 1 = 3 rows on to 7, and top 3 then shows 4
    // to 7.
    std::optional<int32_t> scroll;
  } const cases[] = {
      {"down without a current row takes the last visible",
       kGanttKeyDown,
       false,
       0,
       2,
       {},
       0,
       {6},
       6,
       {}},
      {"up without a current row takes the first visible",
       kGanttKeyUp,
       false,
       0,
       2,
       {},
       0,
       {3},
       3,
       {}},
      {"down past the page scrolls by one", kGanttKeyDown, false, 0, 2, {6}, 6, {7}, 7, 3},
      {"up with the range key extends", kGanttKeyUp, true, 0, 2, {5}, 5, {4, 5}, 4, {}},
      {"the range key in single mode replaces", kGanttKeyUp, true, 1, 2, {5}, 5, {4}, 4, {}},
      {"home on the first row changes nothing",
       kGanttKeyHome,
       false,
       0,
       0,
       {1, 3},
       1,
       {1, 3},
       1,
       {}},
      {"home scrolls to the top", kGanttKeyHome, false, 0, 5, {7}, 7, {1}, 1, 0},
      {"end reduces to the last row", kGanttKeyEnd, false, 0, 6, {3, 10}, 10, {10}, 10, {}},
      {"end with the range key walks forward",
       kGanttKeyEnd,
       true,
       0,
       6,
       {8},
       8,
       {8, 9, 10},
       10,
       {}},
      {"page down near the end", kGanttKeyPageDown, false, 0, 6, {8}, 8, {10}, 10, {}},
      {"page down moves a page less one", kGanttKeyPageDown, false, 0, 0, {4}, 4, {7}, 7, 3},
      {"page up with the range key", kGanttKeyPageUp, true, 0, 4, {6}, 6, {3, 4, 5, 6}, 3, 2},
      {"mode none: down scrolls by one", kGanttKeyDown, false, 2, 2, {}, 0, {}, 0, 3},
      {"mode none: page down stops at the last page",
       kGanttKeyPageDown,
       false,
       2,
       5,
       {},
       0,
       {},
       0,
       6},
      {"mode none: up at the top stays", kGanttKeyUp, false, 2, 0, {}, 0, {}, 0, {}},
      {"mode none: end scrolls to the last page", kGanttKeyEnd, false, 2, 0, {}, 0, {}, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttSelectionState state;
    state.valueMode = c.mode;
    state.selectedValues = c.selected;
    state.valueAnchor = c.current;
    TenRows rows(c.top);
    const GanttKeyResult result = handleGanttKey(c.key, c.range, false, state, rows, true, c.top);
    EXPECT_TRUE(result.handled);
    EXPECT_EQ(state.selectedValues, c.expected);
    EXPECT_EQ(state.valueAnchor, c.expectedCurrent);
    EXPECT_EQ(result.newScroll, c.scroll);
    // Moving the current row or altering the set counts as a change: end on row 10 with {3, 10}
    // drops 3, while home on row 1 keeps {1, 3}.
    EXPECT_EQ(result.selectionChanged, c.expected != c.selected || c.expectedCurrent != c.current);
  }
}

TEST(GanttKeyboardNavigationTest, OtherKeysAreNotHandledAndTheStopFlagsChangeNothing) {
  TenRows rows(0);
  GanttSelectionState state;
  state.selectedValues = {2};
  state.valueAnchor = 2;
  for (int32_t key : {0x25, 0x27, 0x41})
    EXPECT_FALSE(handleGanttKey(key, false, false, state, rows, true, 0).handled);
  // With the third argument set the key is still claimed, but the current row stays at 2 instead
  // of going on to 3.
  const GanttKeyResult stopped = handleGanttKey(kGanttKeyDown, false, true, state, rows, true, 0);
  EXPECT_TRUE(stopped.handled);
  EXPECT_FALSE(stopped.selectionChanged);
  EXPECT_EQ(state.valueAnchor, 2u);
  // Without vertical scrolling, the keys of mode none do nothing.
  state.valueMode = 2;
  EXPECT_EQ(handleGanttKey(kGanttKeyPageDown, false, false, state, rows, false, 0).newScroll,
            std::nullopt);
}

}  // namespace
}  // namespace chart::test
