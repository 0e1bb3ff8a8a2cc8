// The pivot chart's field tree: its shape over a fake source, node identity and positions, resets
// that make held nodes invalid, and placing nodes into the pivot chart's areas.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "engine/ChartDataHostInterfaces.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotFieldTree.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/host/FakePivotSource.h"

namespace chart {
namespace {

using host::FakePivotSource;

/// Counts the tree's change notices.
class ResetCounter : public com::ObjectRoot<ResetCounter>, public DataHostEvents {
 public:
  // The map lists DataHostEvents alone, the interface under which the counter is handed to
  // com::advise.
  static constexpr com::InterfaceEntry<ResetCounter> kInterfaceMap[] = {
      com::entry<ResetCounter, DataHostEvents>()};
  // The finer notices are swallowed, so a row, cell or column event never adds to the total;
  // dataReset is the one override that counts.
  void rowsChanged(int32_t) override {}
  void rowAdded(int32_t) override {}
  void rowDeleted(IUnknown*) override {}
  void cellChanged(int32_t, int32_t) override {}
  void dataReset() override { ++resets; }
  void columnAdded(int32_t) override {}
  void columnDeleted(int32_t) override {}
  void columnChanged(int32_t) override {}
  void dataRefreshed() override {}
  int resets = 0;
};

// These numbers go to ITreeSource::getRelative as plain integers, so they have to stay equal to
// the values the tree itself understands. A null node stands for the invisible root: null with
// kFirstChild gives the first top-level node.
enum Relation : int32_t {
  kParent = 0,
  kFirstChild = 1,
  kLastChild = 2,
  kPrevious = 3,
  kNext = 4,
  kSelf = 5
};

// The source and the tree are created unconnected. A test first fills the fake with fields and
// resources and then calls setSource, which is what makes the tree show them.
class PivotFieldTreeTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_source = com::makeObject<FakePivotSource, host::IPivotSource>();
    // A borrowed view of the object that m_source owns, for the fake's own setup methods. The cast
    // holds because the line above created exactly this type.
    m_fake = static_cast<FakePivotSource*>(m_source.get());
    m_tree = com::makeObject<PivotFieldTree, IPivotFieldTree>();
  }
  // Releases the tree before the source it reads from, and both before the base fixture is taken
  // down, in the reverse of SetUp.
  void TearDown() override {
    m_tree = nullptr;
    m_source = nullptr;
    ValueTypeTest::TearDown();
  }
  // The returned reference carries no ownership. It relies on m_tree keeping the object alive, so
  // it must not be kept beyond the test body.
  ITreeSource& nav() { return *com::queryInterface<ITreeSource>(m_tree.get()); }
  ITreeSourceCounts& counts() { return *com::queryInterface<ITreeSourceCounts>(m_tree.get()); }
  // Gives null when the node has no such relative or when the tree does not accept the node, so
  // callers compare the result with nullptr instead of looking for an error.
  com::ComPtr<IUnknown> relative(IUnknown* node, int32_t relation) {
    com::ComPtr<IUnknown> out;
    nav().getRelative(out, node, relation);
    return out;
  }
  // Asks the node itself for its reference, whereas infoOf goes through the tree and so depends on
  // the tree still accepting the node.
  PivotNodeRef refOf(IUnknown* node) {
    PivotNodeRef ref;
    com::queryInterface<IPivotFieldTreeNode>(node)->getRef(ref);
    return ref;
  }
  // The record starts out default-constructed, so a node the tree rejects comes back with valid
  // still false.
  PivotNodeInfo infoOf(IUnknown* node) {
    PivotNodeInfo info;
    nav().getNodeInfo(node, info);
    return info;
  }

  com::ComPtr<host::IPivotSource> m_source;
  FakePivotSource* m_fake = nullptr;
  com::ComPtr<IPivotFieldTree> m_tree;
};

TEST_F(PivotFieldTreeTest, TopLevelFieldsComeBeforeTheResources) {
  m_fake->addField({u"Region", u"Region", u"Region", {}, {}, 1, {}});
  m_fake->addField({u"Year", u"Year", u"Year", {}, {}, 1, {}});
  m_fake->addResource({u"Sales", u"Sales", u"Sales"});
  // The fake already holds two fields and a resource here, but a tree without a source counts no
  // children.
  EXPECT_EQ(counts().getChildCount(nullptr), 0u);
  m_tree->setSource(m_source.get());
  EXPECT_EQ(counts().getChildCount(nullptr), 3u);

  com::ComPtr<IUnknown> region = relative(nullptr, kFirstChild);
  com::ComPtr<IUnknown> year = relative(region.get(), kNext);
  com::ComPtr<IUnknown> sales = relative(year.get(), kNext);
  ASSERT_TRUE(region && year && sales);
  EXPECT_EQ(refOf(sales.get()).kind, static_cast<uint32_t>(PivotNodeKind::Resource));
  // The comparisons are between object pointers, so they demand the very same node object and not
  // merely an equal one.
  EXPECT_EQ(relative(nullptr, kLastChild), sales);
  EXPECT_EQ(relative(sales.get(), kPrevious), year);
  EXPECT_EQ(relative(region.get(), kPrevious), nullptr);
  EXPECT_EQ(relative(sales.get(), kNext), nullptr);
  // The root has no node of its own: the parent of a top-level field or resource is null.
  EXPECT_EQ(relative(sales.get(), kParent), nullptr);
  EXPECT_EQ(relative(region.get(), kParent), nullptr);
  EXPECT_EQ(relative(year.get(), kSelf), year);
  // A node reached again is the same object.
  EXPECT_EQ(relative(sales.get(), kPrevious), year);
  // A position is the index among the siblings divided by the last index: with three siblings 0/2,
  // 1/2 and 2/2. These values are exact in binary, so plain equality is enough.
  const double positions[] = {0.0, 0.5, 1.0};
  const IUnknown* nodes[] = {region.get(), year.get(), sales.get()};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(counts().getRelativePosition(const_cast<IUnknown*>(nodes[i])), positions[i]);
  const PivotNodeInfo info = infoOf(region.get());
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.level, 0);
  EXPECT_FALSE(info.hasChildren);
  EXPECT_EQ(info.node, region);
}

TEST_F(PivotFieldTreeTest, AFieldListsItsSubFieldsThenItsAttributeFolder) {
  // Year names Quarter and Month as sub-fields before either has been added. That works because
  // the names need to resolve no earlier than setSource, once all three fields exist.
  m_fake->addField({u"Year",
                    u"Year",
                    u"Year",
                    {},
                    {{u"Year.Code", u"Code", {{u"Year.Code.Short", u"Short", {}}}}},
                    1,
                    {u"Quarter", u"Month"}});
  m_fake->addField({u"Quarter", u"Quarter", u"Quarter", {}, {}, 1, {}});
  m_fake->addField({u"Month", u"Month", u"Month", {}, {}, 1, {}});
  m_tree->setSource(m_source.get());
  com::ComPtr<IUnknown> year = relative(nullptr, kFirstChild);
  // Two sub-fields and one attribute folder. The folder counts as a sibling of the sub-fields,
  // which is why Month sits at 1/2 and the folder at 2/2 below.
  EXPECT_EQ(counts().getChildCount(year.get()), 3u);
  com::ComPtr<IUnknown> quarter = relative(year.get(), kFirstChild);
  com::ComPtr<IUnknown> month = relative(quarter.get(), kNext);
  com::ComPtr<IUnknown> folder = relative(year.get(), kLastChild);
  ASSERT_TRUE(quarter && month && folder);
  EXPECT_EQ(refOf(folder.get()).kind, static_cast<uint32_t>(PivotNodeKind::AttributeFolder));
  EXPECT_EQ(relative(month.get(), kNext), folder);
  EXPECT_EQ(relative(folder.get(), kPrevious), month);
  EXPECT_EQ(relative(folder.get(), kNext), nullptr);
  EXPECT_EQ(relative(month.get(), kParent), year);
  EXPECT_EQ(relative(folder.get(), kParent), year);
  EXPECT_EQ(counts().getRelativePosition(folder.get()), 1.0);
  EXPECT_EQ(counts().getRelativePosition(month.get()), 0.5);

  com::ComPtr<IUnknown> code = relative(folder.get(), kFirstChild);
  com::ComPtr<IUnknown> shortCode = relative(code.get(), kFirstChild);
  ASSERT_TRUE(code && shortCode);
  // The way up mirrors the way down: a root attribute answers with the folder and not with the
  // field, so no level is skipped.
  EXPECT_EQ(relative(code.get(), kParent), folder);
  EXPECT_EQ(relative(shortCode.get(), kParent), code);
  struct Case {
    const char* name;
    IUnknown* node;
    int32_t level;
    bool hasChildren;
  };
  // The folder takes up a level of its own, which pushes the root attribute to 2 and its
  // sub-attribute to 3, although the attribute is declared directly on the field.
  const Case cases[] = {{"field", year.get(), 0, true},
                        {"sub-field", month.get(), 1, false},
                        {"folder", folder.get(), 1, true},
                        {"root attribute", code.get(), 2, true},
                        {"sub-attribute", shortCode.get(), 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PivotNodeInfo info = infoOf(c.node);
    EXPECT_EQ(info.level, c.level);
    EXPECT_EQ(info.hasChildren, c.hasChildren);
  }
}

TEST_F(PivotFieldTreeTest, AResetMakesHeldNodesInvalidAndTellsTheListeners) {
  m_fake->addField({u"Region", u"Region", u"Region", {}, {}, 1, {}});
  com::ComPtr<DataHostEvents> counter = com::makeObject<ResetCounter, DataHostEvents>();
  uint32_t cookie = 0;
  // The counter is connected before setSource, so the notice for the first filling is part of the
  // total checked below.
  ASSERT_EQ(com::advise(m_tree.get(), ids::kIID_DataHostEvents, counter.get(), &cookie), S_OK);
  m_tree->setSource(m_source.get());
  com::ComPtr<IUnknown> region = relative(nullptr, kFirstChild);
  ASSERT_TRUE(nav().isNode(region.get()));
  m_tree->reload();
  // The ComPtr still keeps the old node object alive, but after the reload the tree no longer
  // recognises it. Holders have to fetch their nodes again.
  EXPECT_FALSE(nav().isNode(region.get()));
  for (int32_t relation : {kParent, kFirstChild, kLastChild, kPrevious, kNext, kSelf})
    EXPECT_EQ(relative(region.get(), relation), nullptr);
  // A fresh record shows that getNodeInfo does not mark the result valid for a stale node.
  PivotNodeInfo untouched;
  nav().getNodeInfo(region.get(), untouched);
  EXPECT_FALSE(untouched.valid);
  // An invalid node yields 0.0, the same value as a first sibling, so the position alone cannot
  // tell the two apart; isNode can.
  EXPECT_EQ(counts().getRelativePosition(region.get()), 0.0);
  m_tree->notifyChanged();
  // Three notices in all, matching the three calls since advise: setSource, reload and
  // notifyChanged.
  EXPECT_EQ(static_cast<ResetCounter*>(counter.get())->resets, 3);
  // A node of another tree is no node of this one.
  com::ComPtr<IPivotFieldTree> other = com::makeObject<PivotFieldTree, IPivotFieldTree>();
  other->setSource(m_source.get());
  com::ComPtr<IUnknown> foreign;
  // The relative() helper cannot be used here because it navigates m_tree. Both trees read the
  // same source, so what separates their nodes is the owning tree and not the field behind them.
  com::queryInterface<ITreeSource>(other.get())->getRelative(foreign, nullptr, kFirstChild);
  EXPECT_FALSE(nav().isNode(foreign.get()));
  com::unadvise(m_tree.get(), ids::kIID_DataHostEvents, cookie);
}

TEST_F(PivotFieldTreeTest, ThePivotChartsTreePlacesNodesIntoItsAreas) {
  // The one attribute gives Region a folder, and with no sub-fields that folder is its first
  // child, which the navigation below relies on.
  m_fake->addField({u"Region",
                    u"Region",
                    u"Region",
                    {{u"North", {}, {}, {}}},
                    {{u"Region.Code", u"Code", {}}},
                    1,
                    {}});
  m_fake->addResource({u"Sales", u"Sales", u"Sales"});
  com::ComPtr<IPivotChart> chart = PivotChart::create();
  ASSERT_TRUE(chart);
  com::ComPtr<IPivotFieldTree> tree = com::queryInterface<IPivotFieldTree>(chart->getFieldTree());
  ASSERT_TRUE(tree);
  // The tree works on the chart's own data model, so whatever it places can be checked through the
  // chart.
  EXPECT_EQ(tree->getModel(), chart->getDataModel());
  // Setting the source on the chart also supplies the tree; the test never calls setSource on the
  // tree itself.
  chart->setDataSource(m_source.get());
  EXPECT_EQ(tree->getSource(), m_source.get());
  com::ComPtr<ITreeSource> navigation = com::queryInterface<ITreeSource>(tree.get());
  com::ComPtr<IUnknown> region, sales, folder, code;
  navigation->getRelative(region, nullptr, kFirstChild);
  navigation->getRelative(sales, nullptr, kLastChild);
  navigation->getRelative(folder, region.get(), kFirstChild);
  navigation->getRelative(code, folder.get(), kFirstChild);
  ASSERT_TRUE(region && sales && folder && code);

  const int32_t points = static_cast<int32_t>(PivotArea::Points);
  // A folder cannot be placed, and an attribute cannot be placed while its field is not. Once
  // Region has been placed, the same query for Code succeeds further down.
  EXPECT_FALSE(tree->canPlace(folder.get(), points));
  EXPECT_FALSE(tree->canPlace(code.get(), points));
  ASSERT_TRUE(tree->canPlace(region.get(), points));
  tree->place(region.get(), points);
  tree->place(sales.get(), static_cast<int32_t>(PivotArea::Data));
  EXPECT_TRUE(chart->getDataModel()->isFieldPlaced(m_source->getFieldHandle(0)));
  EXPECT_TRUE(chart->getDataModel()->isResourcePlaced(m_source->getResourceHandle(0)));
  EXPECT_TRUE(tree->canPlace(code.get(), points));
  // Nothing is asserted about the drags: both calls just have to return without throwing, for a
  // placeable attribute as well as for a folder that cannot be placed.
  tree->startDrag(code.get());
  tree->startDrag(folder.get());
}

}  // namespace
}  // namespace chart
