// The list forms of items, colour tables and stores: round trips, old item forms, and damaged or
// unsound streams, which are refused and leave the store as it was.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chartobject/ChartItemColors.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {
namespace {

using ChartItemStoreStreamTest = ItemStoreTest;

/// One entry of a hand-written store list: the id filed and the item's fields.
struct Entry {
  // Kept apart from the item's own id so that a case can file an item under an id it does not
  // carry.
  uint32_t key;
  // In the links 0 means none, except that a parent of 0 is the root. For example {1, 1, 0, 0, 2,
  // 0} is item 1 under the root, without children and followed by sibling 2.
  uint32_t id, parent, first, next, last;
};

/// A store list of version 3 with the given entries (no colour table entries).
std::vector<uint8_t> storeList(const std::vector<Entry>& entries) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  // The stream belongs to the storage, so what is put here and what the items write through the
  // storage land in the same list, in call order.
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{3});
  stream.put(false);
  // The true number of entries, so the damage in a case lies in its ids and links and not in the
  // framing.
  stream.put(static_cast<uint32_t>(entries.size()));
  for (const Entry& e : entries) {
    stream.put(e.key);
    // A free-standing item takes whatever ids and links it is given; building the tree through a
    // store would not produce the unsound ones.
    com::ComPtr<IChartItem> item = com::makeObject<TestItem, IChartItem>();
    item->setId(e.id);
    item->setParentId(e.parent);
    item->setFirstChildId(e.first);
    item->setNextSiblingId(e.next);
    item->setLastChildId(e.last);
    // Chosen by the key and not the item's id, so an item with id 1 that is filed under 0 still
    // gets the root's level.
    item->setLevel(e.key == 0 ? ChartItem::kRootLevel : 0);
    com::queryInterface<BinarySerializable>(item.get())->toStream(storage.get(), 0);
  }
  ChartItemColors().toStream(stream);
  stream.put(true);
  stream.put(false);
  stream.putEndOfList();
  return storage->takeBytes();
}

// Takes the bytes by value, so a caller can load the same saved vector again and again.
HRESULT load(IChartItemStore& store, std::vector<uint8_t> bytes) {
  return loadBytes(&store, std::move(bytes));
}

TEST_F(ChartItemStoreStreamTest, StoreRoundTripKeepsTreeTextsColoursAndFlags) {
  const uint32_t a = add(0);
  const uint32_t a1 = add(a);
  add(0);
  store().getItem(a1)->setColor(core::Color(0x00FF00u));
  store().getItem(a)->setValue(core::GenericValue(core::Value(u"alpha")));
  store().setExpanded(a, true, false);
  // Leaves a gap in the ids: a is 1, a1 was 2, the second top-level item is 3 and a2 becomes 4.
  store().removeItem(a1);
  const uint32_t a2 = add(a);
  const std::vector<uint8_t> bytes = saveBytes(&store());

  com::ComPtr<IChartItemStore> copy = makeTestStore();
  ASSERT_EQ(load(*copy, bytes), S_OK);
  // Saving the copy again and comparing bytes covers everything the list holds; the checks after
  // it name single properties.
  EXPECT_EQ(saveBytes(copy.get()), bytes);
  EXPECT_EQ(copy->getChildIdAt(a, 0), a2);
  EXPECT_TRUE(copy->getItem(a)->isExpanded());
  core::GenericValue value;
  copy->getItem(a)->getValue(value);
  EXPECT_EQ(value, core::GenericValue(core::Value(u"alpha")));
  EXPECT_EQ(copy->getItem(a2)->getColor(), store().getItem(a2)->getColor());
  // The counter goes on above the highest id read.
  EXPECT_EQ(copy->addItem(0)->getId(), a2 + 1);
}

TEST_F(ChartItemStoreStreamTest, AnUnsoundTreeIsRefusedAndTheStoreStays) {
  struct Case {
    const char* name;
    std::vector<Entry> entries;
  };
  // Each case breaks one rule of the tree. In the sibling cycle 1 leads to 2 and 2 back to 1, so
  // following the chain would never end. In the wrong last child the root names 2, but its chain
  // ends at 1. In the wrong parent the root lists item 1, which itself names 5.
  const Case cases[] = {
      {"sibling cycle", {{0, 0, 0, 1, 0, 2}, {1, 1, 0, 0, 2, 0}, {2, 2, 0, 0, 1, 0}}},
      {"child of itself", {{0, 0, 0, 1, 0, 1}, {1, 1, 0, 1, 0, 1}}},
      {"dangling child", {{0, 0, 0, 1, 0, 1}, {1, 1, 0, 7, 0, 7}}},
      {"dangling sibling", {{0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 9, 0}}},
      {"wrong parent", {{0, 0, 0, 1, 0, 1}, {1, 1, 5, 0, 0, 0}}},
      {"wrong last child", {{0, 0, 0, 1, 0, 2}, {1, 1, 0, 0, 0, 0}}},
      {"item filed under another id", {{0, 0, 0, 1, 0, 1}, {1, 3, 0, 0, 0, 0}}},
      {"item reached from nowhere", {{0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0}}},
      {"root replaced by an item", {{1, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}},
  };
  // The store must hold something, or a refused load that cleared it would look the same as one
  // that left it alone.
  add(0);
  const std::vector<uint8_t> before = saveBytes(&store());
  // A sound list from the same writer loads, which shows that the refusals below come from the
  // links and not from the hand-written form. The next line puts the first state back.
  ASSERT_EQ(load(store(), storeList({{0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 0, 0}})), S_OK);
  ASSERT_EQ(load(store(), before), S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(load(store(), storeList(c.entries)), S_OK);
    // Also sets up the next case, since all of them run against this one store.
    EXPECT_EQ(saveBytes(&store()), before);
  }
}

// One above 0xFFFFFFFF would wrap to 0, the root's id. The store has to fall back to the smallest
// free id, which is 2 because 1 is taken.
TEST_F(ChartItemStoreStreamTest, HighestIdReadDoesNotWrapTheCounter) {
  ASSERT_EQ(load(store(), storeList({{0, 0, 0, 1, 0, 0xFFFFFFFFu},
                                     {1, 1, 0, 0, 0xFFFFFFFFu, 0},
                                     {0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 0, 0}})),
            S_OK);
  // Held across the add so that the check below can tell that the new item did not take the place
  // of item 1.
  com::ComPtr<IChartItem> item1 = store().getItem(1);
  EXPECT_EQ(add(0), 2u);
  EXPECT_EQ(store().getItem(1), item1);
  EXPECT_EQ(store().getChildCount(0), 3u);
}

TEST_F(ChartItemStoreStreamTest, ColourPairCountBeyondTheStreamIsRefused) {
  core::ListOutStream stream;
  stream.putBeginOfList();
  stream.put(int32_t{0});
  // Announces 1,073,741,824 pairs while none follow, so the count has to be checked against what
  // the stream still holds.
  stream.put(uint32_t{0x40000000u});
  stream.putEndOfList();
  core::ListInStream in(stream.takeBytes());
  ChartItemColors table;
  // Gives the table one pair to lose: the count of 1 after the throw shows that the failed read
  // did not touch it.
  table.intern({core::Color(1u), core::Color(2u)});
  EXPECT_THROW(table.fromStream(in), core::Exception);
  EXPECT_EQ(table.count(), 1u);

  ChartItemColors written;
  written.intern(ChartItemColorPair());
  written.intern({core::Color(1u), core::Color(2u)});
  core::ListOutStream out;
  written.toStream(out);
  core::ListInStream back(out.takeBytes());
  table.fromStream(back);
  EXPECT_EQ(table.count(), 2u);
  // The pair is found at its old position 1 instead of being appended as a third, so looking up by
  // colours works on a table that was just read.
  EXPECT_EQ(table.intern({core::Color(1u), core::Color(2u)}), 1u);
}

TEST_F(ChartItemStoreStreamTest, ItemFormsOfVersionEightAndThree) {
  com::ComPtr<IChartItem> item = store().addItem(0);
  item->setFlags(item->getFlags() | ChartItem::kHiddenWhenExpandedFlag);
  item->setDetails(core::GenericValue(core::Value(42)));
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  com::queryInterface<BinarySerializable>(item.get())->toStream(out.get(), 0);
  std::vector<uint8_t> bytes = out->takeBytes();
  {
    // Reads from the same bytes without using them up. The first number inside the list is the
    // version.
    core::ListInStream peek(bytes);
    peek.getBeginOfList();
    EXPECT_EQ(peek.getInt(), 8);
  }
  com::ComPtr<IChartItem> copy = store().addItem(0);
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(bytes);
  com::queryInterface<BinarySerializable>(copy.get())->fromStream(in.get(), 0);
  // Reading replaces the id as well: the copy was added under an id of its own and now reports
  // that of the first item.
  EXPECT_EQ(copy->getId(), item->getId());
  EXPECT_EQ(copy->getFlags(), item->getFlags());
  core::GenericValue details;
  copy->getDetails(details);
  EXPECT_EQ(details, core::GenericValue(core::Value(42)));

  // Version 3: level, expanded, colorPriority and both extra flags as fields, inline colours.
  com::ComPtr<core::MemoryOutStorage> old = core::MemoryOutStorage::create();
  core::ListOutStream& stream = *old->getListStream();
  stream.putBeginOfList();
  stream.put(int32_t{3});
  // The item's own id 5 comes first, then its links, all 0. The fields carry no names, so the
  // order of these puts is the form.
  for (uint32_t id : {5u, 0u, 0u, 0u, 0u}) stream.put(id);
  stream.put(uint32_t{2});
  core::GenericValue(core::Value(7)).serialize(*old);
  stream.put(true);
  core::LocalWString().serialize(stream);
  core::GenericValue().serialize(*old);
  stream.put(true);
  // The first colour precedes the second; as the two differ, a swap would show in the last two
  // checks.
  core::to_stream(stream, core::Color(0x0000FFu));
  core::to_stream(stream, core::Color(0x00FF00u));
  stream.put(true);
  stream.put(true);
  stream.putEndOfList();
  com::ComPtr<core::MemoryInStorage> oldIn = core::MemoryInStorage::create(old->takeBytes());
  com::queryInterface<BinarySerializable>(copy.get())->fromStream(oldIn.get(), 0);
  EXPECT_EQ(copy->getLevel(), 2u);
  EXPECT_TRUE(copy->isExpanded());
  EXPECT_TRUE(copy->getColorPriority());
  EXPECT_TRUE(copy->isHiddenWhenExpanded());
  EXPECT_TRUE(copy->isShownWhenCollapsed());
  EXPECT_EQ(copy->getColor(), core::Color(0x0000FFu));
  EXPECT_EQ(copy->getSecondColor(), core::Color(0x00FF00u));
}

// Value and Details are kept apart from the item until one is set: whatever the item went
// through, it reads, writes and copies as the values it holds.
TEST_F(ChartItemStoreStreamTest, ValueAndDetailsReadAndTravelAsTheyWereLastSet) {
  // These items belong to no store and get no id or automatic text, so two untouched ones write
  // the same bytes.
  auto fresh = [] { return com::makeObject<TestItem, IChartItem>(); };
  auto form = [](IChartItem* item) {
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    com::queryInterface<BinarySerializable>(item)->toStream(out.get(), 0);
    return out->takeBytes();
  };
  auto read = [](IChartItem* item, const std::vector<uint8_t>& bytes) {
    com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(bytes);
    com::queryInterface<BinarySerializable>(item)->fromStream(in.get(), 0);
  };
  const core::GenericValue alpha(core::Value(u"alpha"));
  const core::GenericValue seven(core::Value(7));
  auto setBoth = [](IChartItem& item, const core::GenericValue& value,
                    const core::GenericValue& details) {
    item.setValue(value);
    item.setDetails(details);
  };
  // The yardstick for the cases: an item that looks plain must write exactly these bytes, whatever
  // it held before.
  const std::vector<uint8_t> plain = form(fresh().get());

  struct Case {
    const char* name;
    std::function<void(IChartItem&)> make;
    // True if the item must end up like an untouched one, false if it must still hold Details of
    // 7.
    bool looksPlain;
  };
  const Case cases[] = {
      {"untouched", [](IChartItem&) {}, true},
      {"empty values written", [&](IChartItem& i) { setBoth(i, {}, {}); }, true},
      {"set, then emptied",
       [&](IChartItem& i) {
         setBoth(i, alpha, seven);
         setBoth(i, {}, {});
       },
       true},
      {"only Details", [&](IChartItem& i) { i.setDetails(seven); }, false},
      {"copied from an item with both",
       [&](IChartItem& i) {
         com::ComPtr<IChartItem> source = fresh();
         setBoth(*source, alpha, seven);
         i.assign(source.get());
       },
       false},
      {"both, then copied from a plain item",
       [&](IChartItem& i) {
         setBoth(i, alpha, seven);
         i.assign(fresh().get());
       },
       true},
      {"both, then read from a plain list",
       [&](IChartItem& i) {
         setBoth(i, alpha, seven);
         read(&i, plain);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartItem> item = fresh();
    c.make(*item);
    // Starts with a value of its own, so a getter that left the argument alone for an item without
    // Details would be caught.
    core::GenericValue details(core::Value(1));
    item->getDetails(details);
    if (c.looksPlain) {
      EXPECT_EQ(form(item.get()), plain);
      core::GenericValue value(core::Value(1));
      item->getValue(value);
      EXPECT_TRUE(value.isUndefined());
      EXPECT_TRUE(details.isUndefined());
      continue;
    }
    EXPECT_EQ(details, seven);
    // A round trip keeps them, and a damaged list leaves them as they were.
    const std::vector<uint8_t> bytes = form(item.get());
    com::ComPtr<IChartItem> copy = fresh();
    read(copy.get(), bytes);
    EXPECT_EQ(form(copy.get()), bytes);
    // The list cut short by 3 bytes is that of a plain item, so a read that applied its fields
    // before failing would empty the values and change the bytes compared next.
    EXPECT_ANY_THROW(read(copy.get(), std::vector<uint8_t>(plain.begin(), plain.end() - 3)));
    EXPECT_EQ(form(copy.get()), bytes);
  }
}

}  // namespace
}  // namespace chart::test
