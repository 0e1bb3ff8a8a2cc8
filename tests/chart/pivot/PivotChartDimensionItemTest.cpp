// The pivot chart's dimension items and their store: the key, the item's list form and its older
// version, automatic texts, placed inserts, copies and the collection objects.
#include <gtest/gtest.h>

#include <string>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "pivot/PivotChartDimensionItem.h"
#include "pivot/PivotChartDimensionItemStore.h"
#include "platform/com/Advise.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {
namespace {

using test::ValueTypeTest;

// Checks dimension items through their COM interfaces, on a store that SetUp makes anew for each
// test. Ids tie the steps together: addItem and insertItemAfter return items whose ids later calls
// pass back as parent or sibling, with 0 standing for the root as parent. Stream tests either save
// and load whole objects or write a list value by value, which lets them build forms that the
// current writer would not produce. m_context gives the store its language and gives text() its
// language code, so it has to be set before makeStore runs.
class PivotDimensionItemTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_context = getXmobFactory();
    m_store = makeStore();
  }
  // Both pointers are released before the base class tears down; as plain members they would
  // otherwise live until the fixture is destroyed, which is after TearDown.
  void TearDown() override {
    m_store = nullptr;
    m_context = nullptr;
    ValueTypeTest::TearDown();
  }

  com::ComPtr<IChartItemStore> makeStore() {
    com::ComPtr<IChartItemStore> store =
        createProcessObject<IChartItemStore>(ids::kCLSID_PivotChartDimensionItemStore);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed creation is only
    // recorded here and the next line has to test the pointer itself.
    EXPECT_TRUE(store);
    if (store) store->setLanguageContext(m_context.get());
    return store;
  }
  std::string text(IChartItem& item) {
    return tql::toUtf8(item.getText().getString(m_context->languageCode().view()));
  }
  static PivotItemKeyValue keyOf(IUnknown* item) {
    PivotItemKeyValue key;
    com::queryInterface<IPivotItemKey>(item)->getKey(key);
    return key;
  }
  /// The children of parent, by id.
  std::vector<uint32_t> children(uint32_t parent) {
    std::vector<uint32_t> ids;
    // Id 0 ends the walk. It belongs to the root, which is nobody's child, so it cannot be
    // mistaken for an entry.
    for (uint32_t i = 0, id = m_store->getChildIdAt(parent, 0); id != 0;
         id = m_store->getChildIdAt(parent, ++i))
      ids.push_back(id);
    return ids;
  }

  com::ComPtr<xmob::IXmobFactory> m_context;
  com::ComPtr<IChartItemStore> m_store;
};

TEST_F(PivotDimensionItemTest, ANewStoreHoldsOnlyAnExpandedRootAndHandsOutIdOneFirst) {
  EXPECT_TRUE(m_store->isEmpty());
  // The root is not handed out by id; the store's own map holds it.
  ChartItemIdMap& items = com::queryInterface<ChartItemStoreAccess>(m_store.get())->itemMap();
  // The map has one entry although isEmpty() is true: the root does not count as content. The
  // check is fatal because at(0) below needs that entry.
  ASSERT_EQ(items.size(), 1u);
  IChartItem* root = items.at(0).get();
  EXPECT_EQ(root->getLevel(), ChartItem::kRootLevel);
  EXPECT_TRUE(root->isExpanded());
  com::ComPtr<IChartItem> first = m_store->addItem(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getId(), 1u);
  EXPECT_TRUE(com::queryInterface<IPivotItemKey>(first.get()));
  EXPECT_EQ(first->getLevel(), 0u);
  // A parent id that the store does not hold gives a null item.
  EXPECT_FALSE(m_store->addItem(99));
}

TEST_F(PivotDimensionItemTest, AutomaticTextsFollowTheLanguageAndTheRegenerateFlag) {
  struct Case {
    const char* name;
    bool language;
    bool regenerate;
    std::string expected;
  };
  // The word is loaded from the same resources as the chart's strings, so the expectations do not
  // depend on its wording.
  const std::string element = tql::toUtf8(loadChartString("IDS_PIVOTCHARTELEMENT").view());
  const Case cases[] = {{"plain", true, false, element + " 3"},
                        {"regenerated", true, true, "<" + element + " 3>"},
                        {"no language", false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartItemStore> store = makeStore();
    // Only the store loses its language; text() still asks with the code from m_context. The empty
    // result therefore comes from the store's side.
    if (!c.language) store->setLanguageContext(nullptr);
    store->setSampleData(c.regenerate);
    store->addItem(0);
    store->addItem(0);
    com::ComPtr<IChartItem> third = store->addItem(0);
    ASSERT_EQ(third->getId(), 3u);
    EXPECT_EQ(text(*third), c.expected);
  }
}

TEST_F(PivotDimensionItemTest, TheKeyIsKeptButTheMemberDoesNotSurviveTheStream) {
  com::ComPtr<IChartItem> item = m_store->addItem(0);
  com::ComPtr<IChartItem> other = com::makeObject<PivotChartDimensionItem, IChartItem>();
  // The key's member is just an IUnknown, so a second item serves as a stand-alone object whose
  // pointer can be compared.
  com::ComPtr<IUnknown> member(other.get());
  com::queryInterface<IPivotItemKey>(item.get())->setKey({true, 7, member});
  PivotItemKeyValue key = keyOf(item.get());
  EXPECT_TRUE(key.isField);
  EXPECT_EQ(key.key, 7u);
  EXPECT_EQ(key.member.get(), member.get());
  // The mask leaves the item's other flags out of the comparison.
  EXPECT_EQ(item->getFlags() & PivotChartDimensionItem::kIsFieldFlag,
            PivotChartDimensionItem::kIsFieldFlag);

  // The member refers to a live object and is null after loading, while isField and the number 7
  // come back from the bytes.
  com::ComPtr<IChartItemStore> copy = makeStore();
  ASSERT_EQ(test::loadBytes(copy.get(), test::saveBytes(m_store.get())), S_OK);
  key = keyOf(copy->getItem(item->getId()).get());
  EXPECT_TRUE(key.isField);
  EXPECT_EQ(key.key, 7u);
  EXPECT_EQ(key.member, nullptr);

  // Setting the key again with isField false has to clear the flag that the first call set, not
  // merely add to the flags.
  com::queryInterface<IPivotItemKey>(item.get())->setKey({false, 4, nullptr});
  EXPECT_FALSE(keyOf(item.get()).isField);
}

TEST_F(PivotDimensionItemTest, AnItemListOfVersionZeroCarriesIsFieldBeforeTheKey) {
  // The item part as the shared item writes it, from a plain item.
  com::ComPtr<IChartItemStore> plain = test::makeTestStore();
  com::ComPtr<IChartItem> source = plain->addItem(0);
  source->setValue(core::GenericValue(core::Value(u"north")));
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *out->getListStream();
  stream.putBeginOfList();
  // The version comes first, then the shared item's part as a nested form, then isField and the
  // key as two separate values. The order is what this test fixes: moving the bool behind the 7
  // would no longer be the version 0 layout.
  stream.put(int32_t{0});
  com::queryInterface<BinarySerializable>(source.get())->toStream(out.get(), 0);
  stream.put(true);
  stream.put(uint32_t{7});
  stream.putEndOfList();

  // The item is created outside a store, so reading its form must work without an owner.
  com::ComPtr<IChartItem> item = com::makeObject<PivotChartDimensionItem, IChartItem>();
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
  com::queryInterface<BinarySerializable>(item.get())->fromStream(in.get(), 0);
  const PivotItemKeyValue key = keyOf(item.get());
  EXPECT_TRUE(key.isField);
  EXPECT_EQ(key.key, 7u);
  core::GenericValue value;
  item->getValue(value);
  EXPECT_EQ(core::Value(value), core::Value(u"north"));
}

TEST_F(PivotDimensionItemTest, ADamagedItemListLeavesTheItemAsItWas) {
  com::ComPtr<IChartItem> item = m_store->addItem(0);
  com::queryInterface<IPivotItemKey>(item.get())->setKey({true, 5, nullptr});
  item->setValue(core::GenericValue(core::Value(u"kept")));
  const std::vector<uint8_t> bytes = test::saveBytes(item.get());
  // The form cut before its key.
  com::ComPtr<IChartItem> other = m_store->addItem(0);
  com::queryInterface<IPivotItemKey>(other.get())->setKey({false, 1, nullptr});
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 6);
  EXPECT_NE(test::loadBytes(other.get(), cut), S_OK);
  // The saved item has id 1, isField true and key 5, while this one has id 2, false and 1. Any of
  // the saved values showing up here would mean that the read changed the item before it failed.
  EXPECT_FALSE(keyOf(other.get()).isField);
  EXPECT_EQ(keyOf(other.get()).key, 1u);
  EXPECT_EQ(other->getId(), 2u);
}

TEST_F(PivotDimensionItemTest, InsertAfterSiblingZeroGoesFirstAndAfterTheLastChildGoesLast) {
  const uint32_t group = m_store->addItem(0)->getId();
  const uint32_t a = m_store->addItem(group)->getId();
  const uint32_t b = m_store->addItem(group)->getId();
  com::ComPtr<IChartItem> first = m_store->insertItemAfter(group, 0);
  com::ComPtr<IChartItem> last = m_store->insertItemAfter(group, b);
  ASSERT_TRUE(first && last);
  // Both placed items were created after a and b, so this order can only come from the requested
  // positions, not from the order of creation.
  EXPECT_EQ(children(group), (std::vector<uint32_t>{first->getId(), a, b, last->getId()}));
  // The group is at level 0, so its child is at level 1. Unlike the root, a placed item starts
  // collapsed.
  EXPECT_EQ(first->getLevel(), 1u);
  EXPECT_FALSE(first->isExpanded());
  EXPECT_FALSE(m_store->insertItemAfter(77, 0));
  // A sibling under another parent, or one the store does not hold, is refused.
  const uint32_t other = m_store->addItem(0)->getId();
  EXPECT_FALSE(m_store->insertItemAfter(other, a));
  EXPECT_FALSE(m_store->insertItemAfter(group, 99));
  // The list is compared once more after the refusals: a refused insert must leave no item behind
  // under either parent.
  EXPECT_EQ(children(group), (std::vector<uint32_t>{first->getId(), a, b, last->getId()}));
  EXPECT_EQ(m_store->countChildren(other), 0u);
}

TEST_F(PivotDimensionItemTest, ACopyKeepsEveryIdAndReportsOnlyTheFormerItemsAsRemoved) {
  const uint32_t group = m_store->addItem(0)->getId();
  const uint32_t leaf = m_store->addItem(group)->getId();
  com::queryInterface<IPivotItemKey>(m_store->getItem(leaf).get())->setKey({true, 3, nullptr});

  com::ComPtr<IChartItemStore> target = makeStore();
  // The target gets ids 1 to 3, overlapping the source's 1 and 2, so the copy has to replace items
  // that share an id as well as drop the third.
  target->addItem(0);
  target->addItem(0);
  target->addItem(0);
  com::ComPtr<test::RecordingListener> listener =
      com::makeObject<test::RecordingListener, test::RecordingListener>();
  uint32_t cookie = 0;
  // Listening starts after the three additions, so the events hold only what assign reports.
  ASSERT_EQ(com::advise(target.get(), ids::kIID_ChartItemListener,
                        static_cast<ChartItemListener*>(listener.get()), &cookie),
            S_OK);
  target->assign(m_store.get());
  std::vector<std::string> removed = listener->events;
  // Sorting makes the check independent of the order in which the removals are announced.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"-1", "-2", "-3"}));
  com::ComPtr<IChartItem> copied = target->getItem(leaf);
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->getParentId(), group);
  EXPECT_EQ(keyOf(copied.get()).key, 3u);
  // Numbering continues from the source: it had used 1 and 2, so the next id is 3. Had the target
  // kept its own count after three items, this would be 4.
  EXPECT_EQ(target->addItem(0)->getId(), 3u);
}

TEST_F(PivotDimensionItemTest, CollectionsArePivotCollectionsMadeOncePerHeldParent) {
  const uint32_t group = m_store->addItem(0)->getId();
  com::ComPtr<IUnknown> top = m_store->getItemCollection(0);
  com::ComPtr<IUnknown> again = m_store->getItemCollection(0);
  ASSERT_TRUE(top);
  // top still holds its object, so equal pointers mean the same collection and not a new one at a
  // reused address.
  EXPECT_EQ(top.get(), again.get());
  EXPECT_EQ(com::queryInterface<core::IValue>(top.get())->getTypeCLSID(),
            ids::kTYPE_PivotChartDimensionItemCollection);
  EXPECT_TRUE(m_store->getItemCollection(group));
  EXPECT_FALSE(m_store->getItemCollection(41));
}

TEST_F(PivotDimensionItemTest, ScriptsSeeTheItemTypeWithItsEightPropertiesAndLevel) {
  com::ComPtr<IChartItem> group = m_store->addItem(0);
  com::ComPtr<IChartItem> leaf = m_store->addItem(group->getId());
  const core::Value value(com::queryInterface<core::IValue>(leaf.get()));
  EXPECT_EQ(tql::toUtf8(driver().typeName(value, 0).view()), "PivotChartDimensionItem");
  EXPECT_EQ(tql::toUtf8(driver().typeName(value, 1).view()), "ЭлементИзмеренияСводнойДиаграммы");
  driver().set(value, u"Text", core::Value(u"East"));
  // The script wrote through the value and the text is read back through IChartItem, so both reach
  // the same item.
  EXPECT_EQ(text(*leaf), "East");
  EXPECT_EQ(driver().call(value, u"Level"), core::Value(core::Numeric(1)));
  const core::Value items =
      driver().get(core::Value(com::queryInterface<core::IValue>(group.get())), u"Items");
  EXPECT_EQ(tql::toUtf8(driver().typeName(items, 0).view()), "PivotChartDimensionItemCollection");
  // Items of the group lists its own children, here just the leaf.
  EXPECT_EQ(driver().call(items, u"Count"), core::Value(core::Numeric(1)));
  com::ComPtr<core::IContextDef> definition =
      createContextByClsid(ids::kTYPE_PivotChartDimensionItem);
  ASSERT_TRUE(definition);
  // These counts pin the script interface: adding or removing a property or method has to be
  // matched here.
  EXPECT_EQ(definition->getNProps(), 8);
  EXPECT_EQ(definition->getNMethods(), 1);
}

TEST_F(PivotDimensionItemTest, AStoreListThatRepeatsAnIdKeepsTheLaterItem) {
  com::ComPtr<IChartItemStore> first = makeStore();
  com::ComPtr<IChartItemStore> second = makeStore();
  first->addItem(0)->setValue(core::GenericValue(core::Value(u"first")));
  second->addItem(0)->setValue(core::GenericValue(core::Value(u"second")));
  // Items are taken from the map because the root is needed too, and it is not handed out by id.
  auto entry = [](IChartItemStore& store, uint32_t id) {
    return com::queryInterface<BinarySerializable>(
        com::queryInterface<ChartItemStoreAccess>(&store)->itemMap().at(id).get());
  };
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *out->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  stream.putBeginOfList();
  stream.put(int32_t{3});
  stream.put(false);
  stream.put(uint32_t{3});
  // Each entry is an id followed by that item's form: 0 with the root, then 1 twice, once from
  // each store.
  stream.put(uint32_t{0});
  entry(*first, 0)->toStream(out.get(), 0);
  for (IChartItemStore* store : {first.get(), second.get()}) {
    stream.put(uint32_t{1});
    entry(*store, 1)->toStream(out.get(), 0);
  }
  com::queryInterface<ChartItemStoreAccess>(second.get())->colorRecordTable().toStream(stream);
  stream.put(true);
  stream.put(false);
  stream.putEndOfList();
  stream.putEndOfList();
  const std::vector<uint8_t> bytes = out->takeBytes();

  ASSERT_EQ(test::loadBytes(m_store.get(), bytes), S_OK);
  core::GenericValue value;
  m_store->getItem(1)->getValue(value);
  EXPECT_EQ(core::Value(value), core::Value(u"second"));
  // The repeated id leaves one child, not two, so the later entry replaces the earlier one in the
  // tree as well as in the map.
  EXPECT_EQ(children(0), (std::vector<uint32_t>{1}));

  // The same form cut inside its wrapper's end is refused and changes nothing.
  com::ComPtr<IChartItemStore> kept = makeStore();
  // Two items are added because the form would leave only one under the root; a count of 2
  // afterwards shows that nothing was taken from it.
  kept->addItem(0);
  kept->addItem(0);
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_NE(test::loadBytes(kept.get(), cut), S_OK);
  EXPECT_EQ(kept->getChildCount(0), 2u);
}

TEST_F(PivotDimensionItemTest, NewValuesOfTheTypesBelongToNoStoreAndRefuseScriptAccess) {
  for (const GUID& type :
       {ids::kTYPE_PivotChartDimensionItem, ids::kTYPE_PivotChartDimensionItemCollection}) {
    com::ComPtr<core::IType> typeObject =
        com::queryInterface<core::IType>(createContextByClsid(type).get());
    ASSERT_TRUE(typeObject);
    // The type offers no constructor here, yet createIValue still makes a value. That value has no
    // store behind it, so reading Parent has to throw instead of returning something empty.
    EXPECT_FALSE(typeObject->hasCtor(0));
    com::ComPtr<core::IValue> fresh = typeObject->createIValue();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getTypeCLSID(), type);
    EXPECT_THROW(driver().get(core::Value(fresh), u"Parent"), core::Exception);
  }
  EXPECT_EQ(tql::toUtf8(com::queryInterface<core::IType>(
                            createContextByClsid(ids::kTYPE_PivotChartDimensionItem).get())
                            ->getString()
                            .view()),
            tql::toUtf8(loadChartString("IDS_TYPE_PRESENTATION_PCHPT").view()));
}

}  // namespace
}  // namespace chart
