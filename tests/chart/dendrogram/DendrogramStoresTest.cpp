// The dendrogram's item and link stores: link fields as scripts see them, the link listener,
// removing the links of an item, automatic texts and the list forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStoreTestSupport.h"
#include "dendrogram/DendrogramItemStore.h"
#include "dendrogram/DendrogramLink.h"
#include "dendrogram/DendrogramLinkStore.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {
namespace {

/// Counts linkChanged calls.
class CountingLinkListener : public com::ObjectRoot<CountingLinkListener>,
                             public ChartLinkListener {
 public:
  // The map has to list ChartLinkListener, the interface under whose id the listener is connected
  // to the store.
  static constexpr com::InterfaceEntry<CountingLinkListener> kInterfaceMap[] = {
      com::entry<CountingLinkListener, ChartLinkListener>()};
  void linkChanged(IDendrogramLink*) override { ++calls; }
  int calls = 0;
};

// Sets up an item store and a link store without a dendrogram around them, both with the same
// language context. Tests reach fields through IDendrogramLink and script properties through
// IContext.
class DendrogramStoresTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_context = getXmobFactory();
    m_items = com::makeObject<DendrogramItemStore, IChartItemStore>();
    m_links = com::makeObject<DendrogramLinkStore, IChartItemStore>();
    m_items->setLanguageContext(m_context.get());
    m_links->setLanguageContext(m_context.get());
    // Links keep item ids. With the item store at hand, a link can answer a script's read of
    // "FirstItem" with the item itself.
    linkStore().setItemStore(m_items.get());
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, so the link store goes before the item store it was
    // given.
    m_links = nullptr;
    m_items = nullptr;
    m_context = nullptr;
    ValueTypeTest::TearDown();
  }
  IDendrogramLinkStore& linkStore() {
    // The queried pointer is a temporary, but the reference stays good because m_links holds the
    // store.
    return *com::queryInterface<IDendrogramLinkStore>(m_links.get());
  }
  // Sets the raw fields, past the checks that script writes go through. The ids need not name
  // existing items, and some tests link 1 to 2 or 5 to 6 without adding those items.
  com::ComPtr<IChartItem> newLink(uint32_t first, uint32_t second, double distance) {
    com::ComPtr<IChartItem> item = m_links->addItem(0);
    com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(item.get());
    link->setFirstItem(first);
    link->setSecondItem(second);
    link->setDistance(distance);
    return item;
  }
  static core::IContext& contextOf(IChartItem& item) {
    return *com::queryInterface<core::IContext>(&item);
  }
  static core::GenericValue valueOf(IChartItem& item) {
    return core::GenericValue(core::Value(com::queryInterface<core::IValue>(&item)));
  }
  // Texts can differ by language, so the one for the context's language is taken.
  std::string text(IChartItem& item) {
    return tql::toUtf8(item.getText().getString(m_context->languageCode().view()));
  }

  com::ComPtr<xmob::IXmobFactory> m_context;
  com::ComPtr<IChartItemStore> m_items;
  com::ComPtr<IChartItemStore> m_links;
};

TEST_F(DendrogramStoresTest, ANewLinkReadsUndefinedItemsAndDistanceZero) {
  com::ComPtr<IChartItem> link = m_links->addItem(0);
  core::GenericValue value;
  ASSERT_TRUE(contextOf(*link).getPropVal(DendrogramLink::kFirstItemProperty, value));
  // The end reads as undefined here, while the field behind it holds the id 0.
  EXPECT_TRUE(value.isUndefined());
  ASSERT_TRUE(contextOf(*link).getPropVal(DendrogramLink::kSecondItemProperty, value));
  EXPECT_TRUE(value.isUndefined());
  ASSERT_TRUE(contextOf(*link).getPropVal(DendrogramLink::kDistanceProperty, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(0));
}

TEST_F(DendrogramStoresTest, WritesCheckTheirValuesAndTellTheLinkListenerOnce) {
  com::ComPtr<ChartLinkListener> listener =
      com::makeObject<CountingLinkListener, ChartLinkListener>();
  uint32_t cookie = 0;
  ASSERT_EQ(com::advise(m_links.get(), ids::kIID_ChartLinkListener, listener.get(), &cookie), S_OK);
  // Refers to the counter inside the listener, which the pointer above keeps alive for the whole
  // test.
  int& calls = static_cast<CountingLinkListener*>(listener.get())->calls;
  com::ComPtr<IChartItem> item = m_items->addItem(0);
  com::ComPtr<IChartItem> link = m_links->addItem(0);
  core::IContext& context = contextOf(*link);

  EXPECT_TRUE(context.setPropVal(DendrogramLink::kFirstItemProperty, valueOf(*item)));
  // Negative distances are accepted. Together with the first item this makes two successful
  // writes, hence two calls.
  EXPECT_TRUE(context.setPropVal(DendrogramLink::kDistanceProperty,
                                 core::GenericValue(core::Value(core::Numeric(-2.5)))));
  EXPECT_EQ(calls, 2);
  core::GenericValue read;
  context.getPropVal(DendrogramLink::kFirstItemProperty, read);
  // The link stored only an id, yet the read gives back the same item object.
  EXPECT_EQ(read.queryObject<IChartItem>().get(), item.get());

  EXPECT_THROW(context.setPropVal(DendrogramLink::kDistanceProperty, valueOf(*item)),
               core::property_type_mismatch);
  EXPECT_THROW(context.setPropVal(DendrogramLink::kSecondItemProperty,
                                  core::GenericValue(core::Value(core::Numeric(3)))),
               core::property_type_mismatch);
  // A removed item is still of the right type, so it is refused as a wrong value and not as a
  // wrong type.
  com::ComPtr<IChartItem> removed = m_items->addItem(0);
  m_items->removeItem(removed->getId());
  EXPECT_THROW(context.setPropVal(DendrogramLink::kSecondItemProperty, valueOf(*removed)),
               core::property_value_mismatch);
  // The three refused writes told the listener nothing, and the fields read below are as they were
  // before them.
  EXPECT_EQ(calls, 2);
  com::ComPtr<IDendrogramLink> fields = com::queryInterface<IDendrogramLink>(link.get());
  EXPECT_EQ(fields->getSecondItem(), 0u);
  EXPECT_EQ(fields->getDistance(), -2.5);

  IConnectionPointContainer* container =
      com::queryInterface<IConnectionPointContainer>(m_links.get()).get();
  com::ComPtr<IConnectionPoint> point;
  // The store offers no connection point for an interface that is not one of its listeners.
  EXPECT_EQ(container->FindConnectionPoint(ids::kIID_IDendrogramLink, point.put()),
            CONNECT_E_NOCONNECTION);
}

TEST_F(DendrogramStoresTest, RemovingAnItemsLinksLeavesTheOthersAndTheHeldLinkDeleted) {
  const uint32_t a = m_items->addItem(0)->getId();
  const uint32_t b = m_items->addItem(0)->getId();
  const uint32_t c = m_items->addItem(0)->getId();
  com::ComPtr<IChartItem> ab = newLink(a, b, 1.0);
  com::ComPtr<IChartItem> bc = newLink(b, c, 2.0);
  // The three links form a triangle, so item a is the first end of one link and the second end of
  // another. Removing its links must find it at both ends.
  com::ComPtr<IChartItem> ca = newLink(c, a, 3.0);
  EXPECT_TRUE(linkStore().removeLinksOfItem(a));
  // The answer tells whether a link was removed, so the second call, with nothing left to remove,
  // is false.
  EXPECT_FALSE(linkStore().removeLinksOfItem(a));
  EXPECT_EQ(m_links->getChildCount(0), 1u);
  EXPECT_EQ(m_links->getChildIdAt(0, 0), bc->getId());
  core::GenericValue value;
  // The test still holds both removed links. The objects live on, but reading or writing their
  // properties raises the error for deleted items.
  test::expectChartError(
      [&] { contextOf(*ab).getPropVal(DendrogramLink::kDistanceProperty, value); },
      "IDS_DELETEDITEMEXC");
  test::expectChartError(
      [&] { contextOf(*ca).setPropVal(DendrogramLink::kDistanceProperty, value); },
      "IDS_DELETEDITEMEXC");
}

TEST_F(DendrogramStoresTest, AutomaticTextsNameTheEntryAndMarkSampleData) {
  m_items->setAutoText(true);
  m_links->setAutoText(true);
  com::ComPtr<IChartItem> item = m_items->addItem(0);
  com::ComPtr<IChartItem> link = m_links->addItem(0);
  // Each store numbers its own entries: the first item and the first link both get 1.
  EXPECT_EQ(text(*item), tql::toUtf8(loadChartString("IDS_CHARTELEMENT").view()) + " 1");
  EXPECT_EQ(text(*link), tql::toUtf8(loadChartString("IDS_CHARTLINK").view()) + " 1");
  m_links->setSampleData(true);
  com::ComPtr<IChartItem> sample = m_links->addItem(0);
  // The flag was set after the first link was added. The next link continues the numbering with 2
  // and has its text in angle brackets.
  EXPECT_EQ(text(*sample), "<" + tql::toUtf8(loadChartString("IDS_CHARTLINK").view()) + " 2>");
}

TEST_F(DendrogramStoresTest, LinkStoresRoundTripThroughTheirListForm) {
  newLink(1, 2, 2.0);
  // A distance close to the lowest a double can hold, compared exactly after reading, so lost
  // digits or range would show.
  newLink(3, 4, -1e308);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  com::queryInterface<BinarySerializable>(m_links.get())->toStream(out.get(), 0);

  // This store is given no item store, which reading does not need because the list holds plain
  // ids.
  com::ComPtr<IChartItemStore> read = com::makeObject<DendrogramLinkStore, IChartItemStore>();
  com::queryInterface<BinarySerializable>(read.get())
      ->fromStream(core::MemoryInStorage::create(out->bytes()).get(), 0);
  ASSERT_EQ(read->getChildCount(0), 2u);
  const struct {
    uint32_t first, second;
    double distance;
  } expected[] = {{1, 2, 2.0}, {3, 4, -1e308}};
  for (uint32_t i = 0; i < 2; ++i) {
    com::ComPtr<IDendrogramLink> link =
        com::queryInterface<IDendrogramLink>(read->getItem(read->getChildIdAt(0, i)).get());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getFirstItem(), expected[i].first);
    EXPECT_EQ(link->getSecondItem(), expected[i].second);
    EXPECT_EQ(link->getDistance(), expected[i].distance);
  }
}

TEST_F(DendrogramStoresTest, ItemAndLinkListsWrapTheItemListAndABrokenLinkListChangesNothing) {
  com::ComPtr<IChartItem> item = m_items->addItem(0);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  com::queryInterface<BinarySerializable>(item.get())->toStream(out.get(), 0);
  core::ListInStream in(out->bytes());
  in.getBeginOfList();
  // An item's list opens with 0 and then holds the inner item's list, which itself opens with 8.
  EXPECT_EQ(in.getInt(), 0);
  in.getBeginOfList();
  EXPECT_EQ(in.getInt(), 8);

  com::ComPtr<IChartItem> link = newLink(5, 6, 4.0);
  // A link list that ends after its item part.
  com::ComPtr<core::MemoryOutStorage> broken = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *broken->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{0});
  // The qualified call skips the virtual dispatch and writes the ChartItem part alone, without the
  // wrapper that the derived item puts around it.
  static_cast<ChartItem*>(item.get())->ChartItem::toStream(broken.get(), 0);
  stream.putEndOfList();
  EXPECT_THROW(com::queryInterface<BinarySerializable>(link.get())
                   ->fromStream(core::MemoryInStorage::create(broken->bytes()).get(), 0),
               core::Exception);
  com::ComPtr<IDendrogramLink> fields = com::queryInterface<IDendrogramLink>(link.get());
  // The item part at the front of the broken list is complete, and the error comes only where the
  // link's own fields are absent. The link must still have its old values then.
  EXPECT_EQ(fields->getFirstItem(), 5u);
  EXPECT_EQ(fields->getDistance(), 4.0);
  EXPECT_EQ(link->getId(), 1u);
}

}  // namespace
}  // namespace chart
