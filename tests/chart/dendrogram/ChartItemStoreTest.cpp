// The item store's editing: ids, linking, removal events, moving, automatic attributes, the
// deleted-item rule and the collection objects scripts see.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "ChartService.h"
#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chartobject/ChartItemCollection.h"

namespace chart::test {
namespace {

using ChartItemStoreTest = ItemStoreTest;

// Ids come from a counter that only goes up while items are edited: removing 3 is followed by 4.
// Clearing everything under the root starts it again at 1.
TEST_F(ChartItemStoreTest, IdsStartAtOneAndStartAgainAfterAClear) {
  EXPECT_TRUE(store().isEmpty());
  EXPECT_EQ(add(0), 1u);
  EXPECT_FALSE(store().isEmpty());
  EXPECT_EQ(add(0), 2u);
  EXPECT_EQ(add(1), 3u);
  store().removeItem(3);
  // Removing the highest id does not give it out again.
  EXPECT_EQ(add(0), 4u);
  store().removeChildren(0);
  EXPECT_TRUE(store().isEmpty());
  EXPECT_EQ(add(0), 1u);
}

TEST_F(ChartItemStoreTest, ExhaustedCounterFillsTheSmallestFreeId) {
  add(0);
  add(0);
  add(0);
  store().removeItem(2);
  // Puts the counter at its upper end. Items 1 and 3 are left, so the next two adds fill the gap
  // at 2 and then take 4, the first id above those held.
  com::queryInterface<ChartItemStoreAccess>(&store())->setNextId(0xFFFFFFFFu);
  EXPECT_EQ(add(0), 2u);
  EXPECT_EQ(add(0), 4u);
  EXPECT_EQ(store().getChildCount(0), 4u);
}

TEST_F(ChartItemStoreTest, InsertPlacesTheNewChild) {
  struct Case {
    const char* name;
    std::function<com::ComPtr<IChartItem>(IChartItemStore&)> insert;
    // The ids expected under the root. The three items added first are 1, 2 and 3, and the
    // inserted one is 4.
    std::vector<uint32_t> order;
  };
  // The second argument is a position for insertItem but a sibling's id for insertItemAfter:
  // position 1 gives 1, 4, 2, 3, while after id 2 gives 1, 2, 4, 3. After id 0 means in front of
  // all.
  const Case cases[] = {
      {"insert at count appends",
       [](IChartItemStore& s) { return s.insertItem(0, 3); },
       {1, 2, 3, 4}},
      {"insert at 0 goes first",
       [](IChartItemStore& s) { return s.insertItem(0, 0); },
       {4, 1, 2, 3}},
      {"insert at 1", [](IChartItemStore& s) { return s.insertItem(0, 1); }, {1, 4, 2, 3}},
      {"insert after 0 goes first",
       [](IChartItemStore& s) { return s.insertItemAfter(0, 0); },
       {4, 1, 2, 3}},
      {"insert after the last",
       [](IChartItemStore& s) { return s.insertItemAfter(0, 3); },
       {1, 2, 3, 4}},
      {"insert after the middle",
       [](IChartItemStore& s) { return s.insertItemAfter(0, 2); },
       {1, 2, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also restarts the ids at 1, which the fixed numbers in the cases rely on.
    store().removeChildren(0);
    add(0);
    add(0);
    add(0);
    ASSERT_TRUE(c.insert(store()));
    EXPECT_EQ(children(0), c.order);
    // The last child is a link of its own and has to follow when the new item goes to the end.
    EXPECT_EQ(store().getLastChildId(0), c.order.back());
  }
  store().removeChildren(0);
  add(0);
  // With one child the highest valid position is 1. Position 2 returns no item and adds nothing.
  EXPECT_FALSE(store().insertItem(0, 2));
  EXPECT_EQ(store().getChildCount(0), 1u);
  // The parent must exist; an unknown id gives no item.
  EXPECT_FALSE(store().addItem(99));
}

TEST_F(ChartItemStoreTest, RemovalFiresDeepestFirstAndDetachesTheItems) {
  const uint32_t a = add(0);
  const uint32_t a1 = add(a);
  const uint32_t a11 = add(a1);
  const uint32_t a12 = add(a1);
  const uint32_t a2 = add(a);
  const uint32_t b = add(0);
  // This reference keeps the object alive after the store has dropped it, so its state can be read
  // below.
  com::ComPtr<IChartItem> held = store().getItem(a11);
  // Drops the events of building the tree, leaving only those of the removal.
  events().clear();
  store().removeItem(a);
  // Children are reported before their parent and siblings in their order: with a as 1 the
  // sequence is 3, 4, 2, 5, 1. The sibling b stays and causes no event.
  EXPECT_EQ(events(),
            (std::vector<std::string>{"-" + std::to_string(a11), "-" + std::to_string(a12),
                                      "-" + std::to_string(a1), "-" + std::to_string(a2),
                                      "-" + std::to_string(a)}));
  // A removed item has id 0 and no store, so whoever still holds it can tell that it is out of the
  // tree.
  EXPECT_EQ(held->getId(), 0u);
  EXPECT_EQ(held->getStore(), nullptr);
  EXPECT_EQ(children(0), std::vector<uint32_t>{b});
  EXPECT_EQ(store().getLastChildId(0), b);
}

TEST_F(ChartItemStoreTest, RemovedItemRaisesTheDeletedItemError) {
  const uint32_t id = add(0);
  com::ComPtr<IChartItem> item = store().getItem(id);
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(item.get());
  // Fetched while the item still exists; the last check uses it after its parent is gone.
  com::ComPtr<IUnknown> collection = store().getItemCollection(id);
  store().removeItem(id);
  core::GenericValue value;
  expectChartError([&] { context->getPropVal(ChartItem::kTextProperty, value); },
                   "IDS_DELETEDITEMEXC");
  expectChartError(
      [&] { context->setPropVal(ChartItem::kValueProperty, core::GenericValue(core::Value(1))); },
      "IDS_DELETEDITEMEXC");
  // Also for an index that no type publishes.
  expectChartError([&] { context->getPropVal(100, value); }, "IDS_DELETEDITEMEXC");
  // Reading, writing and calling all end in the same error, so a script cannot work on with a
  // removed item.
  expectChartError([&] { context->call(0, &value, {}); }, "IDS_DELETEDITEMEXC");
  com::ComPtr<core::IContext> items = com::queryInterface<core::IContext>(collection.get());
  expectChartError([&] { items->call(ChartItemCollection::kCount, &value, {}); },
                   "IDS_DELETEDITEMEXC");
}

TEST_F(ChartItemStoreTest, MoveStopsAtTheEnds) {
  struct Case {
    int32_t offset;
    std::vector<uint32_t> order;
  };
  // Item 2 starts at position 1 of three. An offset of 5 would lead to position 6 and stops at 2,
  // and -5 stops at 0.
  const Case cases[] = {
      {5, {1, 3, 2}}, {-5, {2, 1, 3}}, {1, {1, 3, 2}}, {-1, {2, 1, 3}}, {0, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    store().removeChildren(0);
    add(0);
    add(0);
    add(0);
    store().moveItem(2, c.offset);
    EXPECT_EQ(children(0), c.order);
    EXPECT_EQ(store().getLastChildId(0), c.order.back());
    // The position reported by the store must agree with the place of item 2 in the expected
    // order.
    EXPECT_EQ(
        store().indexOf(2),
        static_cast<uint32_t>(std::find(c.order.begin(), c.order.end(), 2u) - c.order.begin()));
  }
}

TEST_F(ChartItemStoreTest, PositionsStayRightAcrossEdits) {
  for (int i = 0; i < 5; ++i) add(0);
  EXPECT_EQ(children(0), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  // A position is read between the edits on purpose: if the store remembers positions, one left
  // over from before an edit would give a wrong id here.
  EXPECT_EQ(store().getChildIdAt(0, 3), 4u);
  // The new item is 6 and the order becomes 1, 6, 2, 3, 4, 5, so position 3 now holds 3.
  store().insertItem(0, 1);
  EXPECT_EQ(store().getChildIdAt(0, 3), 3u);
  // Leaves 1, 6, 3, 4, 5, which puts 4 at position 3.
  store().removeItem(2);
  EXPECT_EQ(store().getChildIdAt(0, 3), 4u);
  // From position 4 to 0, so item 5 goes to the front.
  store().moveItem(5, -4);
  EXPECT_EQ(children(0), (std::vector<uint32_t>{5, 1, 6, 3, 4}));
  EXPECT_EQ(store().getChildCount(0), 5u);
  // The position just past the end answers 0, which is no item.
  EXPECT_EQ(store().getChildIdAt(0, 5), 0u);
}

// Removals find the sibling before the removed item from a remembered chain; edits between them
// (inserts, moves, removals under another parent) must never leave a link to a removed item.
TEST_F(ChartItemStoreTest, RemovalsBetweenOtherEditsKeepTheChainWhole) {
  // The expected chain, changed by hand along with the store. It starts as 1 to 8, and the nested
  // item is 9.
  std::vector<uint32_t> order;
  for (int i = 0; i < 8; ++i) order.push_back(add(0));
  const uint32_t nested = add(order[0]);
  auto remove = [&](uint32_t id) {
    store().removeItem(id);
    order.erase(std::find(order.begin(), order.end(), id));
  };
  // Walks the expected order and asks for the sibling before each item, which must be 0 for the
  // first. A link to a removed item would show here or in the child list.
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(children(0), order);
    EXPECT_EQ(store().getLastChildId(0), order.empty() ? 0u : order.back());
    for (std::size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(store().getPreviousShownSiblingId(order[i]), i == 0 ? 0u : order[i - 1]);
  };
  remove(order.back());
  remove(order.back());
  check("two removals from the end");
  // Goes in behind the third item, hence position 3 in the expected order: 1, 2, 3, 10, 4, 5, 6.
  const uint32_t inserted = store().insertItemAfter(0, order[2])->getId();
  order.insert(order.begin() + 3, inserted);
  remove(order[4]);
  check("an insert, then a removal after it");
  store().moveItem(order[1], 3);
  // Mirrors a move by three places: 2, 3, 10, 5 becomes 3, 10, 5, 2, while the first and last
  // items stay.
  std::rotate(order.begin() + 1, order.begin() + 2, order.begin() + 5);
  remove(order[3]);
  check("a move, then a removal beside it");
  // Has to come before the removal of order[0], its parent, which would take it along.
  store().removeItem(nested);
  remove(order[0]);
  remove(order.back());
  check("removals under another parent, at the front and at the end");
  while (!order.empty()) remove(order[order.size() / 2]);
  check("every item removed from the middle");
}

// Random edits under two parents, checked against a model of each chain after every step:
// every removal asks for the sibling before the removed item. With the counter moved far up the
// ids are too sparse to be kept by id, and the store falls back to hashing them.
TEST_F(ChartItemStoreTest, RandomEditsKeepEveryChainAsAModelOfIt) {
  for (const bool sparse : {false, true}) {
    SCOPED_TRACE(sparse ? "sparse ids" : "dense ids");
    store().removeChildren(0);
    // Must follow the clearing above, which would set the counter back to 1.
    if (sparse) com::queryInterface<ChartItemStoreAccess>(&store())->setNextId(1000000);
    // The second parent. It sits in the root's chain itself and must survive the whole run.
    const uint32_t nest = add(0);
    std::map<uint32_t, std::vector<uint32_t>> model{{0, {nest}}, {nest, {}}};
    // Fixed seeds repeat the same edits on each run, so a step number in a failure message can be
    // reached again.
    std::mt19937 random(sparse ? 7 : 3);
    // Draws from 0 to size - 1. The size must not be 0, as the subtraction would wrap.
    auto pick = [&](std::size_t size) {
      return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int step = 0; step < 600; ++step) {
      const uint32_t parent = pick(2) == 0 ? 0 : nest;
      std::vector<uint32_t>& order = model[parent];
      // With fewer than four children only the three kinds of insertion are drawn, so the moves
      // and removals below never meet an empty chain.
      const std::size_t action = pick(order.size() < 4 ? 3 : 6);
      if (action == 0) {
        order.push_back(add(parent));
      } else if (action == 1) {
        // One more than the size, so that the position behind the last child is drawn too.
        const std::size_t index = pick(order.size() + 1);
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(index),
                     store().insertItem(parent, static_cast<uint32_t>(index))->getId());
      } else if (action == 2) {
        const std::size_t index = pick(order.size() + 1);
        // Turns a position into the sibling in front of it; 0 stands for the front of the chain.
        const uint32_t after = index == 0 ? 0 : order[index - 1];
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(index),
                     store().insertItemAfter(parent, after)->getId());
      } else if (action == 5) {
        const std::size_t index = pick(order.size());
        const uint32_t id = order[index];
        // Leaves the second parent where it is. Nothing has changed yet, so skipping the
        // comparison at the end of the step loses nothing.
        if (id == nest) continue;
        // An offset from -3 to 3, often enough past an end to test that moves stop there.
        const int32_t offset = static_cast<int32_t>(pick(7)) - 3;
        store().moveItem(id, offset);
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
        // The item is already taken out of the model, so its size is the last valid target. With
        // five children, position 3 and offset 3, the sum 6 is cut to 4, the end of the remaining
        // four.
        const auto target =
            std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(index) + offset, 0,
                                       static_cast<std::ptrdiff_t>(order.size()));
        order.insert(order.begin() + target, id);
      } else {
        // Removals from the front, the end and anywhere between.
        const std::size_t index =
            action == 3 ? (pick(2) == 0 ? 0 : order.size() - 1) : pick(order.size());
        const uint32_t id = order[index];
        // Removing this item would take its children along and leave the model with a chain that
        // has no parent.
        if (id == nest) continue;
        store().removeItem(id);
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
      }
      // Both chains are compared, so an edit under one parent that disturbs the other is caught at
      // the step where it happens.
      for (const auto& [id, chain] : model) {
        ASSERT_EQ(children(id), chain) << "step " << step;
        ASSERT_EQ(store().getLastChildId(id), chain.empty() ? 0u : chain.back());
      }
    }
    // Confirms that the sparse run really worked with ids from 1000000 up.
    EXPECT_GE(model[0].front(), sparse ? 1000000u : 1u);
  }
}

// The item map files and finds entries by id beside its order: it must answer as a plain
// ordered map over any mix of edits, ids near the ones held and ids far beyond them.
TEST_F(ChartItemStoreTest, ItemMapAnswersAsAnOrderedMap) {
  // Three distinct objects, so that an entry answering with another entry's item is noticed. The
  // array also keeps them alive for the reference maps, which hold plain pointers.
  const com::ComPtr<IChartItem> items[] = {store().addItem(0), store().addItem(0),
                                           store().addItem(0)};
  ChartItemIdMap map;
  ChartItemIdMap other;
  std::map<uint32_t, IChartItem*> reference;
  std::map<uint32_t, IChartItem*> otherReference;
  std::mt19937 random(11);
  // The bound is included: draw(99) gives 0 to 99, a hundred values.
  auto draw = [&](uint32_t below) {
    return std::uniform_int_distribution<uint32_t>(0, below)(random);
  };
  // Of ten draws about eight fall in 0 to 400, one in 1000000 to 1000050 and one among the four
  // highest ids, so entries close together and far apart meet in one map.
  auto randomId = [&]() -> uint32_t {
    switch (draw(9)) {
      case 0:
        return 1000000 + draw(50);
      case 1:
        return 0xFFFFFFFFu - draw(3);
      default:
        return draw(400);
    }
  };
  // A failed assertion in here leaves only this lambda, and the loop that calls it goes on with
  // the next step.
  auto check = [&](int step) {
    ASSERT_EQ(map.size(), reference.size()) << "step " << step;
    ASSERT_EQ(map.lastId(), reference.empty() ? 0u : reference.rbegin()->first);
    std::vector<std::pair<uint32_t, IChartItem*>> entries;
    // Walking the map must give the ids in ascending order, entries holding a null item included.
    for (const auto& [id, item] : map) entries.emplace_back(id, item.get());
    ASSERT_EQ(entries,
              (std::vector<std::pair<uint32_t, IChartItem*>>(reference.begin(), reference.end())));
    for (int probe = 0; probe < 20; ++probe) {
      const uint32_t id = randomId();
      const auto found = reference.find(id);
      // Null means either no entry or an entry with a null item, so count and find are asked as
      // well to tell the two apart.
      ASSERT_EQ(map.get(id), found == reference.end() ? nullptr : found->second) << id;
      ASSERT_EQ(map.count(id), reference.count(id)) << id;
      ASSERT_EQ(map.find(id) != map.end(), found != reference.end()) << id;
    }
    for (const auto& [id, item] : reference) ASSERT_EQ(map.get(id), item) << id;
  };
  // Of a hundred draws about 55 write an entry, 35 erase, 5 swap the two maps, 3 move the map out
  // and back, and 2 clear it.
  for (int step = 0; step < 4000; ++step) {
    const uint32_t action = draw(99);
    if (action < 55) {
      // Mostly the next id up, as a store hands them out.
      const uint32_t id = draw(3) == 0 ? randomId() : map.lastId() + 1 + draw(2);
      // About one entry in six is filed with a null item, which still counts as an entry.
      IChartItem* item = draw(5) == 0 ? nullptr : items[draw(2)].get();
      map[id] = com::ComPtr<IChartItem>(item);
      reference[id] = item;
    } else if (action < 90) {
      // Half the time an id that is held, otherwise any id, so that erasing a missing entry is
      // tried too. The empty check comes before size() - 1, which would wrap.
      const uint32_t id =
          draw(1) == 0 && !reference.empty()
              ? std::next(reference.begin(), draw(static_cast<uint32_t>(reference.size() - 1)))
                    ->first
              : randomId();
      ASSERT_EQ(map.erase(id), reference.erase(id));
    } else if (action < 95) {
      map.swap(other);
      reference.swap(otherReference);
    } else if (action < 98) {
      // The map is given new contents after being moved from, and must then hold just what it held
      // before.
      ChartItemIdMap moved(std::move(map));
      map = std::move(moved);
    } else {
      // Only the current map is emptied; the other keeps its entries and may come back with a
      // later swap.
      map.clear();
      reference.clear();
    }
    check(step);
  }
}

TEST_F(ChartItemStoreTest, NewItemsGetTextAndPaletteColoursOfTheirId) {
  const uint32_t first = add(0);
  // Takes effect for items added from here on: the first keeps its text and the second starts
  // without one.
  store().setAutoText(false);
  const uint32_t second = add(0);
  com::ComPtr<IChartItem> a = store().getItem(first);
  com::ComPtr<IChartItem> b = store().getItem(second);
  const tql::WString code = languageContext()->languageCode();
  EXPECT_EQ(utf8(a->getText().getString(code.view())), "Item 1");
  EXPECT_TRUE(b->getText().getString(code.view()).empty());
  ChartService* service = getRuntimeEnvironment();
  ASSERT_TRUE(service);
  // The palette is indexed by id - 1, so item 1 takes entry 0 and item 2 entry 1, with or without
  // automatic text.
  EXPECT_EQ(a->getColor(), service->paletteColor(0));
  EXPECT_EQ(a->getSecondColor(), service->paletteColor2(0));
  EXPECT_EQ(b->getColor(), service->paletteColor(1));
  EXPECT_EQ(events(), (std::vector<std::string>{"+1", "+2"}));
}

TEST_F(ChartItemStoreTest, EqualColoursShareOnePair) {
  com::ComPtr<IChartItem> a = store().addItem(0);
  com::ComPtr<IChartItem> b = store().addItem(0);
  const core::Color red(0x0000FFu);
  for (IChartItem* item : {a.get(), b.get()}) {
    item->setColor(red);
    item->setSecondColor(red);
  }
  auto colorId = [](IChartItem* item) {
    return com::queryInterface<ChartItemColorRef>(item)->getColorId();
  };
  EXPECT_EQ(colorId(a.get()), colorId(b.get()));
  // The pair is shared, so changing one item must give it another pair. Altering the shared one in
  // place would also recolour a, which the last check rules out.
  b->setColor(core::Color(0x00FF00u));
  EXPECT_NE(colorId(a.get()), colorId(b.get()));
  EXPECT_EQ(a->getColor(), red);
}

TEST_F(ChartItemStoreTest, CompactColorsKeepsThePairsInUse) {
  com::ComPtr<ChartItemColorTable> table = com::queryInterface<ChartItemColorTable>(&store());
  for (int i = 0; i < 3; ++i) add(0);
  // Positions 1..5 hold distinct pairs; items 1, 2, 3 use 5, 2, 5.
  table->clear();
  // Position 0 is kept for the default pair, so the distinct pairs below get positions 1 to 5.
  table->intern(ChartItemColorPair());
  for (uint32_t c = 1; c <= 5; ++c) table->intern({core::Color(c), core::Color(c)});
  const uint32_t uses[] = {5, 2, 5};
  for (uint32_t id = 1; id <= 3; ++id)
    com::queryInterface<ChartItemColorRef>(store().getItem(id).get())->setColorId(uses[id - 1]);
  store().compactColors();
  // The default pair and the two in use remain; the pairs at 1, 3 and 4 are dropped.
  EXPECT_EQ(table->count(), 3u);
  // The new positions follow the first use by an item: 5 is met first and becomes 1, 2 becomes 2,
  // and item 3 shares position 1 with item 1.
  const uint32_t expected[] = {1, 2, 1};
  for (uint32_t id = 1; id <= 3; ++id) {
    SCOPED_TRACE(id);
    com::ComPtr<IChartItem> item = store().getItem(id);
    EXPECT_EQ(com::queryInterface<ChartItemColorRef>(item.get())->getColorId(), expected[id - 1]);
    // Positions change but colours do not: items 1 and 3 still show colour 5.
    EXPECT_EQ(item->getColor(), core::Color(uses[id - 1]));
  }
  EXPECT_EQ(table->pairAt(0), ChartItemColorPair());
  // A position beyond the table reads the default pair.
  EXPECT_EQ(table->pairAt(1000), ChartItemColorPair());
}

TEST_F(ChartItemStoreTest, FindOrAddByValue) {
  com::ComPtr<IChartItem> seven =
      store().findOrAddItemByValue(core::Value(7), false, core::Value());
  ASSERT_TRUE(seven);
  // An item added for a value gets no automatic text, unlike one from addItem.
  EXPECT_TRUE(seven->getText().empty());
  EXPECT_EQ(store().findOrAddItemByValue(core::Value(7), false, core::Value()), seven);
  EXPECT_EQ(store().getChildCount(0), 1u);
  com::ComPtr<IChartItem> child =
      store().findOrAddItemByValue(core::Value(8), true, core::Value(7));
  EXPECT_EQ(child->getParentId(), seven->getId());
  // An empty value always adds a new top-level item.
  store().findOrAddItemByValue(core::Value(), false, core::Value());
  store().findOrAddItemByValue(core::Value(), false, core::Value());
  // The item of 7 and the two with an empty value; the item of 8 is a child and does not count
  // here.
  EXPECT_EQ(store().getChildCount(0), 3u);
}

TEST_F(ChartItemStoreTest, CopyGivesNewObjectsAndFiresOnlyRemovals) {
  add(0);
  add(1);
  com::ComPtr<IChartItemStore> source = makeTestStore();
  source->addItem(0);
  source->addItem(0)->setColor(core::Color(0x123456u));
  events().clear();
  store().assign(source.get());
  // The old items are reported with the parent 1 before its child 2, not deepest first as in
  // removeItem. The items copied in raise no event.
  EXPECT_EQ(events(), (std::vector<std::string>{"-1", "-2"}));
  EXPECT_EQ(children(0), (std::vector<uint32_t>{1, 2}));
  // Both stores use id 2, but the objects are separate.
  EXPECT_NE(store().getItem(2), source->getItem(2));
  EXPECT_EQ(store().getItem(2)->getColor(), core::Color(0x123456u));
  // The copy continues above the ids it took over.
  EXPECT_EQ(add(0), 3u);
}

// Reaches a collection as a script does, through numbered methods and generic values, so the tests
// cover parameter checks and results as well as the store's edits.
class ItemCollectionTest : public ItemStoreTest {
 protected:
  com::ComPtr<core::IContext> collection(uint32_t parent) {
    return com::queryInterface<core::IContext>(store().getItemCollection(parent).get());
  }
  static core::Value call(core::IContext& items, int32_t method,
                          std::vector<core::Value> args = {}) {
    std::vector<core::GenericValue> values(args.begin(), args.end());
    std::vector<core::GenericValue*> params;
    // The pointers go into the vector filled above, which must not grow any more, or they would
    // point to moved values.
    for (core::GenericValue& value : values) params.push_back(&value);
    core::GenericValue result;
    // True says that the collection knows the method. A refused position still counts as a handled
    // call and shows in the result.
    EXPECT_TRUE(items.call(method, &result, params));
    return result;
  }
  // Wraps an item the way scripts pass it, so that it can be an argument or be compared with a
  // result.
  static core::Value itemValue(const com::ComPtr<IChartItem>& item) {
    return core::Value(com::queryInterface<core::IValue>(item.get()));
  }
};

TEST_F(ItemCollectionTest, MethodsWorkOnTheParentsChildren) {
  using C = ChartItemCollection;
  com::ComPtr<core::IContext> items = collection(0);
  ASSERT_TRUE(items);
  EXPECT_EQ(call(*items, C::kCount).getNumeric(), core::Numeric(0));
  const core::Value first = call(*items, C::kAdd);
  call(*items, C::kAdd);
  // Put in front of the two added before, so the order is front, first, second.
  const core::Value front = call(*items, C::kInsert, {core::Value(0)});
  // With three children, position 3 would still append. Positions 4 and -1 give an undefined
  // result, and the count below stays 3.
  EXPECT_TRUE(call(*items, C::kInsert, {core::Value(4)}).isUndefined());
  EXPECT_TRUE(call(*items, C::kInsert, {core::Value(-1)}).isUndefined());
  EXPECT_EQ(call(*items, C::kCount).getNumeric(), core::Numeric(3));
  EXPECT_EQ(call(*items, C::kGet, {core::Value(0)}), front);
  EXPECT_EQ(call(*items, C::kIndexOf, {first}).getNumeric(), core::Numeric(1));
  // The second argument is an offset that stops at the ends: first goes from 1 to 2, the last
  // place.
  call(*items, C::kMove, {first, core::Value(100)});
  EXPECT_EQ(call(*items, C::kIndexOf, {first}).getNumeric(), core::Numeric(2));
  call(*items, C::kMove, {front, core::Value(-1)});
  EXPECT_EQ(call(*items, C::kIndexOf, {front}).getNumeric(), core::Numeric(0));
  call(*items, C::kDelete, {front});
  EXPECT_EQ(call(*items, C::kCount).getNumeric(), core::Numeric(2));
  // Asking again for the same parent gives the same collection object.
  EXPECT_EQ(collection(0), items);
  // "for each" visits the children in order.
  com::ComPtr<core::CollectionEnumerator> walk =
      com::queryInterface<core::CollectionEnumerable>(items.get())->newEnumerator();
  ASSERT_TRUE(walk);
  std::vector<uint32_t> visited;
  // The enumerator returns false once the children are used up, which ends the loop.
  for (core::GenericValue value; walk->next(value);)
    visited.push_back(value.queryObject<IChartItem>()->getId());
  EXPECT_EQ(visited, children(0));
  call(*items, C::kClear);
  EXPECT_TRUE(store().isEmpty());
  // The collection stays usable after clearing, and the new item has id 1 because the ids start
  // again.
  const core::Value added = call(*items, C::kAdd);
  EXPECT_EQ(added, itemValue(store().getItem(1)));
}

TEST_F(ItemCollectionTest, BadParametersAreRefused) {
  using C = ChartItemCollection;
  const uint32_t a = add(0);
  const uint32_t a1 = add(a);
  const core::Value child = itemValue(store().getItem(a1));
  com::ComPtr<IChartItemStore> other = makeTestStore();
  // Has id 1 in its own store, the same as the one item left in this store, so an id alone cannot
  // tell them apart.
  const core::Value stranger = itemValue(other->addItem(0));
  // The value keeps the object alive, while the next line takes it out of the store.
  const core::Value removed = itemValue(store().addItem(0));
  store().removeChildren(0);
  // One child remains, so position 1 in the cases is exactly the count.
  add(0);
  com::ComPtr<core::IContext> items = collection(0);
  struct Case {
    const char* name;
    int32_t method;
    std::vector<core::Value> args;
    int kind;  // 1 parameter_type_mismatch, 2 parameter_value_mismatch
    // Counted from 0: in Move the bad number is parameter 1, behind a valid item.
    int parameter;
  };
  const Case cases[] = {
      {"Get of a text", C::kGet, {core::Value(u"x")}, 1, 0},
      {"Insert of a text", C::kInsert, {core::Value(u"x")}, 1, 0},
      {"Get at count", C::kGet, {core::Value(1)}, 2, 0},
      {"IndexOf of a number", C::kIndexOf, {core::Value(1)}, 1, 0},
      {"IndexOf of another store's item", C::kIndexOf, {stranger}, 2, 0},
      {"Delete of a removed item", C::kDelete, {removed}, 2, 0},
      {"Move without a number", C::kMove, {itemValue(store().getItem(1)), core::Value(u"x")}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<core::GenericValue> values(c.args.begin(), c.args.end());
    std::vector<core::GenericValue*> params;
    for (core::GenericValue& value : values) params.push_back(&value);
    core::GenericValue result;
    try {
      items->call(c.method, &result, params);
      // Reached only if the call did not throw. An error of another kind is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "no error";
    } catch (const core::parameter_type_mismatch& error) {
      EXPECT_EQ(c.kind, 1);
      EXPECT_EQ(error.parameter(), c.parameter);
    } catch (const core::parameter_value_mismatch& error) {
      EXPECT_EQ(c.kind, 2);
      EXPECT_EQ(error.parameter(), c.parameter);
    }
  }
  // None of the refused calls has added or deleted an item.
  EXPECT_EQ(store().getChildCount(0), 1u);
  // The child's own collection refuses an item of the top level.
  const uint32_t b = add(0);
  com::ComPtr<core::IContext> nested = collection(b);
  core::GenericValue top(itemValue(store().getItem(1)));
  std::vector<core::GenericValue*> params{&top};
  core::GenericValue result;
  // The item is in the right store but under the root, not under b, so it is a wrong value and not
  // a wrong type.
  EXPECT_THROW(nested->call(C::kIndexOf, &result, params), core::parameter_value_mismatch);
  (void)child;
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

using ChartItemScriptTest = ItemStoreTest;

TEST_F(ChartItemScriptTest, SharedPropertiesReadAndWrite) {
  const uint32_t a = add(0);
  const uint32_t a1 = add(a);
  com::ComPtr<core::IContext> top = com::queryInterface<core::IContext>(store().getItem(a).get());
  com::ComPtr<core::IContext> child =
      com::queryInterface<core::IContext>(store().getItem(a1).get());
  core::GenericValue value;
  ASSERT_TRUE(top->getPropVal(ChartItem::kParentProperty, value));
  // A top-level item reports no parent to scripts, although its parent id is 0, the root.
  EXPECT_TRUE(value.isUndefined());
  ASSERT_TRUE(child->getPropVal(ChartItem::kParentProperty, value));
  EXPECT_EQ(value.queryObject<IChartItem>(), store().getItem(a));
  core::GenericValue items, again;
  ASSERT_TRUE(top->getPropVal(ChartItem::kItemsProperty, items));
  ASSERT_TRUE(top->getPropVal(ChartItem::kItemsProperty, again));
  // Reading the property twice gives the same object, so scripts can compare collections.
  EXPECT_EQ(items.getIValue(), again.getIValue());

  // Text is written for the current language only; the presentation falls back to the Value.
  ASSERT_TRUE(
      child->setPropVal(ChartItem::kTextProperty, core::GenericValue(core::Value(u"leaf"))));
  com::ComPtr<IChartItem> item = store().getItem(a1);
  EXPECT_EQ(utf8(item->getPresentation(languageContext()->languageCode().view())), "leaf");
  item->setValue(core::GenericValue(core::Value(12)));
  // No text was written for this language, so the Value 12 is shown; the text "leaf" is not
  // borrowed from the current one.
  EXPECT_EQ(utf8(item->getPresentation(u"xx")), "12");
  // A plain number is refused; the property takes a colour value, as the next call shows.
  EXPECT_THROW(child->setPropVal(ChartItem::kColorProperty, core::GenericValue(core::Value(3))),
               core::property_type_mismatch);
  ASSERT_TRUE(child->setPropVal(ChartItem::kColorProperty, colorValue(core::Color(0x00FF00u))));
  EXPECT_EQ(item->getColor(), core::Color(0x00FF00u));

  ASSERT_TRUE(child->call(ChartItem::kLevelMethod, &value, {}));
  EXPECT_EQ(value.getNumeric(), core::Numeric(1));
  // 65536 is the first number that does not fit in 16 bits. It reads back as 0, not as the former
  // level 1.
  item->setLevel(0x10000u);
  EXPECT_EQ(item->getLevel(), 0u);
}

}  // namespace
}  // namespace chart::test
