/*
 * Checks how presses and pointer moves at pixel positions turn into selected rows, selected bars,
 * a hovered bar or an expand mark. The tests pair hand-made drawn regions with a lookup that tells
 * which ids still exist, and pass both to GanttMouseSelection together with a GanttSelectionState.
 * Results that must outlast a call live in that state, so the tests can build a new selection
 * object for each call. A press is tested as an interval step followed by a value step on the same
 * point.
 */
#include "gantt/paint/GanttMouseSelection.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace chart::test {
namespace {

/// Ten rows of 30 px, value id = row index + 1; row 0 has bar 100 at x 10 to 50, row 1 bar 200.
class Rows : public GanttSelectionLookup {
 public:
  // Id 999 plays an interval whose region is still recorded although the chart no longer has it.
  bool hasDisplayedInterval(uint64_t, uint64_t intervalId) override { return intervalId != 999; }
  bool hasDisplayedValue(uint64_t valueId) override { return valueId >= 1 && valueId <= 10; }
  std::vector<uint64_t> valueIds() override { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }
};

GanttDrawnRegions regions() {
  GanttDrawnRegions r;
  for (int32_t i = 0; i < 10; ++i)
    r.values.push_back({core::Rect(0, 30 * i, 100, 30 * i + 30), uint64_t(i + 1)});
  // It has the same rectangle as bar 100, so the presses at (20, 10) find 100 only if ids unknown
  // to the lookup are passed over.
  r.intervals.push_back({core::Rect(10, 5, 50, 25), 999, 1});  // of an interval that is gone
  r.intervals.push_back({core::Rect(10, 5, 50, 25), 100, 1});
  r.intervals.push_back({core::Rect(10, 35, 50, 55), 200, 2});
  r.expandMarks.push_back({core::Rect(200, 0, 209, 9), 7, true});
  return r;
}

// x 80 lies right of the bars, which end at 50, and inside the 100 px row; index 2 gives y 75, the
// middle of 60 to 90.
core::Point inRow(int32_t index) { return core::Point(80, 30 * index + 15); }

TEST(GanttMouseSelectionTest, TheRangeKeyExtendsFromTheAnchorAwayFromTheOtherSelectedValues) {
  struct Case {
    const char* name;
    std::set<uint64_t> selected;
    uint64_t anchor;
    // A zero-based row index, so 8 presses the row with value id 9.
    int32_t pressed;
    // The range starts at the selected value farthest along towards the press: with {3, 6},
    // pressing 9 gives 6 to 9, and pressing 1 gives 1 to 3. Pressing the anchor 3 itself takes it
    // out and leaves 6. An anchor that is not selected starts no range, so only the pressed row is
    // taken.
    std::set<uint64_t> expected;
  } const cases[] = {
      {"beyond the far end", {3, 6}, 3, 8, {6, 7, 8, 9}},
      {"between the two", {3, 6}, 3, 3, {3, 4}},
      {"before both", {3, 6}, 3, 0, {1, 2, 3}},
      {"on the far end", {3, 6}, 3, 5, {3, 4, 5, 6}},
      {"on the anchor", {3, 6}, 3, 2, {6}},
      {"one other value", {5}, 5, 1, {2, 3, 4, 5}},
      {"no other value", {}, 5, 1, {2}},
  };
  Rows rows;
  const GanttDrawnRegions drawn = regions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttSelectionState state;
    state.selectedValues = c.selected;
    state.valueAnchor = c.anchor;
    GanttMouseSelection(state, drawn, rows).selectValueAt(inRow(c.pressed), false, true);
    EXPECT_EQ(state.selectedValues, c.expected);
  }
}

TEST(GanttMouseSelectionTest, PressesSelectIntervalsAndValuesByModeAndKeys) {
  struct Case {
    const char* name;
    int32_t intervalMode, valueMode;
    std::set<uint64_t> intervals, values;
    core::Point point;
    bool toggle;
    std::set<uint64_t> expectedIntervals, expectedValues;
    // What selectIntervalAt returns. It is false for a press on a row's empty space, even though
    // the selected bar is gone after both calls.
    bool intervalsChanged;
  } const cases[] = {
      {"a bar", 0, 0, {200}, {2}, {20, 10}, false, {100}, {1}, true},
      {"toggle adds a bar", 0, 0, {200}, {2}, {20, 10}, true, {100, 200}, {1, 2}, true},
      {"toggle on a selected bar keeps its value", 0, 0, {100}, {1}, {20, 10}, true, {}, {1}, true},
      {"a row's empty space", 0, 0, {100}, {1}, {80, 10}, false, {}, {1}, false},
      {"no interval selection", 2, 0, {200}, {2}, {20, 10}, false, {200}, {1}, false},
      {"one value whatever the keys", 0, 1, {}, {2, 3}, {80, 10}, true, {}, {1}, false},
      {"no value selection", 0, 2, {}, {2}, {20, 10}, false, {100}, {2}, true},
      {"the right edge is outside", 0, 0, {}, {}, {100, 10}, false, {}, {}, false},
  };
  Rows rows;
  const GanttDrawnRegions drawn = regions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GanttSelectionState state;
    state.intervalMode = c.intervalMode;
    state.valueMode = c.valueMode;
    state.selectedIntervals = c.intervals;
    state.selectedValues = c.values;
    GanttMouseSelection selection(state, drawn, rows);
    // The interval step comes first; the value step then works on the state it left, as when a bar
    // is toggled off and its row stays selected.
    EXPECT_EQ(selection.selectIntervalAt(c.point, c.toggle, false), c.intervalsChanged);
    selection.selectValueAt(c.point, c.toggle, false);
    EXPECT_EQ(state.selectedIntervals, c.expectedIntervals);
    EXPECT_EQ(state.selectedValues, c.expectedValues);
  }
}

TEST(GanttMouseSelectionTest, TheHoverReachesAPixelBesideABarAndItsBottomEdge) {
  struct Case {
    core::Point point;
    uint64_t hovered;
  } const cases[] = {{{9, 10}, 100}, {{51, 10}, 100}, {{20, 25}, 100},
                     {{8, 10}, 0},   {{52, 10}, 0},   {{20, 4}, 0}};
  Rows rows;
  const GanttDrawnRegions drawn = regions();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    GanttSelectionState state;
    // Starting from another bar makes the first call report a change in each case, also where the
    // pointer hits nothing and the result is 0.
    state.hoveredInterval = 200;
    EXPECT_TRUE(GanttMouseSelection(state, drawn, rows).trackHoveredInterval(c.point));
    EXPECT_EQ(state.hoveredInterval, c.hovered);
    // The same point again changes nothing, which a caller can use to avoid needless repainting.
    EXPECT_FALSE(GanttMouseSelection(state, drawn, rows).trackHoveredInterval(c.point));
  }
  GanttSelectionState off;
  off.intervalMode = 2;
  EXPECT_FALSE(GanttMouseSelection(off, drawn, rows).trackHoveredInterval({20, 10}));
  EXPECT_EQ(off.hoveredInterval, 0u);
}

TEST(GanttMouseSelectionTest, OnlyActiveExpandMarksAnswerAPress) {
  Rows rows;
  GanttDrawnRegions drawn = regions();
  GanttSelectionState state;
  EXPECT_EQ(GanttMouseSelection(state, drawn, rows).expandMarkAt({204, 4}),
            std::optional<uint32_t>(7));
  // The right edge is exclusive: the mark covers x 200 to 208.
  EXPECT_EQ(GanttMouseSelection(state, drawn, rows).expandMarkAt({209, 4}), std::nullopt);
  drawn.expandMarks[0].isActive = false;
  EXPECT_EQ(GanttMouseSelection(state, drawn, rows).expandMarkAt({204, 4}), std::nullopt);
}

}  // namespace
}  // namespace chart::test
