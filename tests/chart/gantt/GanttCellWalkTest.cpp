// The walks from cell to cell over the shown points and series, on which the rows are built.
#include <gtest/gtest.h>

#include "chart/gantt/GanttDataTestSupport.h"
#include "gantt/GanttCellWalk.h"

namespace chart::test {
namespace {

// Holds one store of points and one of series; the cells joining them live in the data object of
// the base fixture. A test adds points and series, fills some cells and then asks for a walk.
class GanttCellWalkTest : public GanttDataTest {
 protected:
  void SetUp() override {
    GanttDataTest::SetUp();
    m_points = makeTestStore();
    m_series = makeTestStore();
  }
  void TearDown() override {
    m_points = nullptr;
    m_series = nullptr;
    GanttDataTest::TearDown();
  }

  // Parent 0 puts the point at the top level; the returned id is what key() takes.
  uint32_t addPoint(uint32_t parent = 0) { return m_points->addItem(parent)->getId(); }
  uint32_t addSeries() { return m_series->addItem(0)->getId(); }
  // Gives the cell an interval, which makes it a shown cell even when empty values are hidden.
  void fill(uint32_t p, uint32_t s) { data().addInterval(key(p, s), false, true); }
  GanttCellWalk walk(bool showEmptyValues = false) {
    return GanttCellWalk(*m_points, *m_series, data(), showEmptyValues);
  }
  /// The keys from 0 on until 0 comes back.
  std::vector<uint64_t> rows(const GanttCellWalk& cells) {
    std::vector<uint64_t> found;
    // The limit of 100 keys turns a walk that never comes back to 0 into a failed comparison
    // instead of an endless loop.
    for (uint64_t k = cells.nextValueKey(0); k != 0 && found.size() < 100;
         k = cells.nextValueKey(k))
      found.push_back(k);
    return found;
  }
  IChartItemStore& points() { return *m_points; }

 private:
  com::ComPtr<IChartItemStore> m_points;
  com::ComPtr<IChartItemStore> m_series;
};

// P1 is filled at S1, P3 at S2 and P2 nowhere. P2 still gets one key, but which one depends on the
// direction: walking forward yields (P2, S2), walking back yields (P2, S1). Asked directly for its
// first or last value key, P2 gives 0.
TEST_F(GanttCellWalkTest, APointWithoutShownCellsStillYieldsOneKey) {
  const uint32_t p1 = addPoint(), p2 = addPoint(), p3 = addPoint();
  const uint32_t s1 = addSeries(), s2 = addSeries();
  fill(p1, s1);
  fill(p3, s2);
  const GanttCellWalk cells = walk();
  struct Case {
    const char* name;
    uint64_t got;
    uint64_t expected;
  };
  const Case cases[] = {
      {"next of (P1, S1)", cells.nextValueKey(key(p1, s1)), key(p2, s2)},
      {"next of (P2, S2)", cells.nextValueKey(key(p2, s2)), key(p3, s2)},
      {"next of (P3, S2)", cells.nextValueKey(key(p3, s2)), 0},
      {"previous of (P3, S2)", cells.previousValueKey(key(p3, s2)), key(p2, s1)},
      {"previous of (P1, S1)", cells.previousValueKey(key(p1, s1)), 0},
      {"previous of 0", cells.previousValueKey(0), key(p3, s2)},
      {"first of P2", cells.firstValueKeyOfPoint(p2), 0},
      {"last of P2", cells.lastValueKeyOfPoint(p2), 0},
      {"last of P3", cells.lastValueKeyOfPoint(p3), key(p3, s2)},
      {"first of point 0", cells.firstValueKeyOfPoint(0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
  EXPECT_EQ(rows(cells), (std::vector<uint64_t>{key(p1, s1), key(p2, s2), key(p3, s2)}));
  // With empty values shown each cell counts: 3 points times 2 series make 6 keys.
  EXPECT_EQ(rows(walk(true)).size(), 6u);
}

TEST_F(GanttCellWalkTest, SiblingWalksPassOverTheChildrenOfAnExpandedPoint) {
  const uint32_t parent = addPoint();
  const uint32_t child = addPoint(parent);
  const uint32_t next = addPoint();
  const uint32_t s1 = addSeries(), s2 = addSeries();
  fill(parent, s1);
  fill(child, s1);
  fill(next, s2);
  EXPECT_EQ(rows(walk()), (std::vector<uint64_t>{key(parent, s1), key(next, s2)}));
  // Until this call the parent is collapsed and its child yields no key, hence two rows before and
  // three after.
  points().setExpanded(parent, true, false);
  const GanttCellWalk cells = walk();
  EXPECT_EQ(rows(cells), (std::vector<uint64_t>{key(parent, s1), key(child, s1), key(next, s2)}));
  EXPECT_EQ(cells.nextSiblingValueKey(key(parent, s1)), key(next, s2));
  EXPECT_EQ(cells.previousSiblingValueKey(key(next, s2)), key(parent, s1));
  // A key whose point is 0 has no sibling to go to.
  EXPECT_EQ(cells.nextSiblingValueKey(key(0, s1)), 0u);
  EXPECT_EQ(cells.firstValueKeyOfPoint(child), key(child, s1));
}

// Showing empty values does not help here: one point times no series leaves no cell to name.
TEST_F(GanttCellWalkTest, WithoutSeriesEveryWalkFindsNothing) {
  const uint32_t p = addPoint();
  const GanttCellWalk cells = walk(true);
  EXPECT_EQ(cells.nextValueKey(0), 0u);
  EXPECT_EQ(cells.previousValueKey(key(p, 0)), 0u);
  EXPECT_EQ(cells.lastValueKeyOfPoint(p), 0u);
}

}  // namespace
}  // namespace chart::test
