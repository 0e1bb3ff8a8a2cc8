// The shown-row order of an item store: walking the rows both ways, counting rows and levels,
// expanding by level, and the collapsed-substitute mode.
#include <gtest/gtest.h>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chartobject/ChartItemTitles.h"

namespace chart::test {
namespace {

// Builds small trees through the store and compares the rows it reports with the expected id
// lists. The fixture's builder records the ids of its four items in members, which stay 0 until it
// runs, so a test calls it before using them. Two walkers turn the store's one-step queries into
// whole lists, forwards and backwards. Id 0 starts a walk and also ends it, since it is the root
// and no row. The last test reads the same rows through the title provider, which ends its walks
// with -1 instead.
class ChartItemDisplayOrderTest : public ItemStoreTest {
 protected:
  // A (expanded) with A1, A2, then B.
  void buildSmallTree() {
    m_a = add(0);
    m_a1 = add(m_a);
    m_a2 = add(m_a);
    m_b = add(0);
    store().setExpanded(m_a, true, false);
  }
  // Each returned id is fed back in until the store answers 0. The cap of 100 rows makes a chain
  // that loops show up as a wrong list instead of a test that never ends.
  std::vector<uint32_t> forward() {
    std::vector<uint32_t> rows;
    for (uint32_t id = store().getNextShownId(0); id != 0 && rows.size() < 100;
         id = store().getNextShownId(id))
      rows.push_back(id);
    return rows;
  }
  // Passing 0 asks for the last row, so the list comes out bottom row first.
  std::vector<uint32_t> backward() {
    std::vector<uint32_t> rows;
    for (uint32_t id = store().getPreviousShownId(0); id != 0 && rows.size() < 100;
         id = store().getPreviousShownId(id))
      rows.push_back(id);
    return rows;
  }
  // The id must be one the store holds, because the pointer is dereferenced unchecked. The
  // reference does not keep the item alive after a removal.
  IChartItem& item(uint32_t id) { return *store().getItem(id); }

  uint32_t m_a = 0, m_a1 = 0, m_a2 = 0, m_b = 0;
};

TEST_F(ChartItemDisplayOrderTest, RowsOfAnExpandedParentFollowIt) {
  buildSmallTree();
  EXPECT_EQ(forward(), (std::vector<uint32_t>{m_a, m_a1, m_a2, m_b}));
  EXPECT_EQ(backward(), (std::vector<uint32_t>{m_b, m_a2, m_a1, m_a}));
  EXPECT_EQ(store().getLastShownId(), m_b);
  EXPECT_EQ(store().countShownItems(false), 4u);
  store().setExpanded(m_a, false, false);
  EXPECT_EQ(forward(), (std::vector<uint32_t>{m_a, m_b}));
  // With m_a collapsed there is no shown descendant, and the answer is 0 rather than m_a itself.
  EXPECT_EQ(store().getLastShownDescendantId(m_a), 0u);
}

TEST_F(ChartItemDisplayOrderTest, PreviousRowOfAHiddenItemEnds) {
  buildSmallTree();
  const uint32_t deep = add(m_a2);
  const uint32_t deeper = add(m_a2);
  // m_a2 is collapsed, so neither is a row; the answers come from their parent's chain and the
  // walk ends.
  EXPECT_EQ(store().getPreviousShownId(deep), m_a2);
  EXPECT_EQ(store().getPreviousShownId(deeper), deep);
  // An id the store does not hold is answered like the start value 0, with the last row, here m_b.
  EXPECT_EQ(store().getPreviousShownId(12345), store().getLastShownId());
}

TEST_F(ChartItemDisplayOrderTest, ShowLevelAndDepth) {
  const uint32_t a = add(0);
  const uint32_t a1 = add(a);
  add(a1);
  add(0);
  // Level 2 leaves two levels of rows: a is opened to show a1, while a1 stays closed over its own
  // child.
  store().showLevel(2);
  EXPECT_TRUE(item(a).isExpanded());
  EXPECT_FALSE(item(a1).isExpanded());
  EXPECT_EQ(store().getShownDepth(), 2u);
  // Level 0 sets no limit, so all three levels become visible.
  store().showLevel(0);
  EXPECT_EQ(store().getShownDepth(), 3u);
  store().showLevel(1);
  EXPECT_EQ(store().getShownDepth(), 1u);
  // With the last argument true the child a1 must end up expanded too, not only a.
  store().setExpanded(a, true, true);
  EXPECT_TRUE(item(a1).isExpanded());
}

TEST_F(ChartItemDisplayOrderTest, MergedParentsAreNoRows) {
  const uint32_t p = add(0);
  add(p);
  add(p);
  store().setExpanded(p, true, false);
  item(p).setHiddenWhenExpanded(true);
  // The argument decides whether an expanded parent hidden by its flag still counts: p and two
  // children give 3, the children alone give 2.
  EXPECT_EQ(store().countShownItems(false), 3u);
  EXPECT_EQ(store().countShownItems(true), 2u);
}

TEST_F(ChartItemDisplayOrderTest, SubstituteModeShowsTheLeadingSubstitutesWhileCollapsed) {
  store().setCollapsedSubstituteMode(true);
  const uint32_t p = add(0);
  const uint32_t s1 = add(p);
  const uint32_t s2 = add(p);
  const uint32_t o1 = add(p);
  item(s1).setShownWhenCollapsed(true);
  item(s2).setShownWhenCollapsed(true);
  EXPECT_EQ(forward(), (std::vector<uint32_t>{p, s1, s2}));
  EXPECT_EQ(store().countShownItems(false), 3u);
  // Expanding swaps the two groups: s1 and s2 stood in for the children while p was closed, and
  // now only the unmarked o1 follows p.
  store().setExpanded(p, true, false);
  EXPECT_EQ(forward(), (std::vector<uint32_t>{p, o1}));
  EXPECT_EQ(store().getLastCollapsedChildId(p), s2);
  EXPECT_EQ(store().getLastExpandChildId(p), o1);
  EXPECT_EQ(store().getPreviousShownId(o1), 0u);
  EXPECT_FALSE(store().isParentExpanded(o1));
  EXPECT_EQ(store().getFirstShownChildId(p), 0u);
}

TEST_F(ChartItemDisplayOrderTest, ItemTitlesGiveATreeLegendTheStoresRowsInDisplayOrder) {
  buildSmallTree();
  // The provider keeps the row of m_a in spite of this flag: the count below is 4 and the walk
  // starts with m_a.
  item(m_a).setHiddenWhenExpanded(true);
  item(m_a2).setColor(core::Color(0x00FF00u));
  com::ComPtr<SeriesTitleProvider> titles = ChartItemTitles::create(&store());
  ASSERT_TRUE(titles);
  EXPECT_FALSE(ChartItemTitles::create(nullptr));
  const tql::WString language = languageContext()->languageCode();
  // The provider numbers rows with signed ints, so this walk ends on a negative number and not on
  // 0.
  auto rows = [&] {
    std::vector<uint32_t> out;
    for (int32_t item = titles->firstShownItem(0); item >= 0 && out.size() < 100;
         item = titles->nextShownItem(item))
      out.push_back(static_cast<uint32_t>(item));
    return out;
  };
  EXPECT_TRUE(titles->hasNestedItems());
  EXPECT_EQ(titles->countShownItems(0), 4);
  EXPECT_EQ(rows(), (std::vector<uint32_t>{m_a, m_a1, m_a2, m_b}));
  const int32_t a = static_cast<int32_t>(m_a), a2 = static_cast<int32_t>(m_a2);
  EXPECT_TRUE(titles->isExpandableItem(a));
  EXPECT_FALSE(titles->isExpandableItem(a2));
  EXPECT_EQ(titles->itemLevel(a), 0);
  EXPECT_EQ(titles->itemLevel(a2), 1);
  EXPECT_TRUE(titles->isItemExpanded(a));
  EXPECT_TRUE(titles->isGroupItem(a));
  EXPECT_FALSE(titles->isGroupItem(a2));
  EXPECT_EQ(titles->itemColor(a2), item(m_a2).getColor());
  EXPECT_EQ(titles->itemPresentation(a2, language), item(m_a2).getPresentation(language.view()));
  // Keeps the comparison above from passing on two empty texts.
  EXPECT_FALSE(titles->itemPresentation(a2, language).empty());
  // A collapsed group hides its children; the root and unknown numbers are no rows.
  store().setExpanded(m_a, false, false);
  EXPECT_EQ(rows(), (std::vector<uint32_t>{m_a, m_b}));
  EXPECT_EQ(titles->countShownItems(0), 2);
  // Here 0 gives no row, unlike the store's own getNextShownId(0), which starts the walk.
  EXPECT_EQ(titles->nextShownItem(0), -1);
  EXPECT_EQ(titles->nextShownItem(-5), -1);
  // An unknown number reads as level 0, the same as a top-level row, so the level alone does not
  // tell whether a row exists.
  EXPECT_EQ(titles->itemLevel(12345), 0);
  EXPECT_TRUE(titles->itemPresentation(12345, language).empty());
  store().removeChildren(0);
  EXPECT_EQ(titles->firstShownItem(0), -1);
  EXPECT_EQ(titles->countShownItems(0), 0);
}

}  // namespace
}  // namespace chart::test
