// The selected-objects set: membership, toggling, packed keys, copies and the list form.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "interactive/ChartSelectedObjectsSet.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"

namespace chart {
namespace {

// Hands out the set through its ChartSelectedObjects interface, so the tests see what other
// callers of that interface see. Each call creates a new set; several tests rely on it starting
// empty.
com::ComPtr<ChartSelectedObjects> makeSet() {
  return com::makeObject<ChartSelectedObjectsSet, ChartSelectedObjects>();
}

// The sets promise no iteration order here, so the ids are copied and sorted before they are
// compared with an expected list.
std::vector<int64_t> sorted(const SelectedIdSet& set) {
  std::vector<int64_t> ids(set.begin(), set.end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Points, series and values go through the same steps. Id 7 is used for all three kinds, so an
// element landing in the wrong set would show up in the counts.
TEST(ChartSelectedObjectsTest, AddingTwiceKeepsOneAndReportsIt) {
  struct Case {
    const char* name;
    // The lambdas capture nothing and so convert to plain function pointers; the set has to come
    // in as an argument.
    bool (*add)(ChartSelectedObjects&);
    bool (*contains)(ChartSelectedObjects&);
    bool (*remove)(ChartSelectedObjects&);
  };
  const Case cases[] = {
      {"point", [](ChartSelectedObjects& s) { return s.addPoint(7); },
       [](ChartSelectedObjects& s) { return s.containsPoint(7); },
       [](ChartSelectedObjects& s) { return s.removePoint(7); }},
      {"series", [](ChartSelectedObjects& s) { return s.addSeries(7); },
       [](ChartSelectedObjects& s) { return s.containsSeries(7); },
       [](ChartSelectedObjects& s) { return s.removeSeries(7); }},
      {"value", [](ChartSelectedObjects& s) { return s.addValue(7, 3); },
       [](ChartSelectedObjects& s) { return s.containsValue(7, 3); },
       [](ChartSelectedObjects& s) { return s.removeValue(7, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<ChartSelectedObjects> set = makeSet();
    // Removing from an empty set reports false and must not create an entry on the way.
    EXPECT_FALSE(c.remove(*set)) << "removing an absent element";
    EXPECT_TRUE(set->isEmpty());
    EXPECT_TRUE(c.add(*set));
    EXPECT_FALSE(c.add(*set));
    EXPECT_TRUE(c.contains(*set));
    // The sum over all three sets proves two things: the second add stored nothing, and the first
    // add touched one kind only.
    EXPECT_EQ(set->points().size() + set->series().size() + set->values().size(), 1u);
    EXPECT_TRUE(c.remove(*set));
    EXPECT_FALSE(c.contains(*set));
    EXPECT_TRUE(set->isEmpty());
  }
}

// Selecting a value involves its series without selecting the series itself, so involvesSeries and
// containsSeries answer differently for series 7.
TEST(ChartSelectedObjectsTest, SeriesInvolvementCountsItsValues) {
  com::ComPtr<ChartSelectedObjects> set = makeSet();
  set->addValue(7, 3);
  EXPECT_TRUE(set->involvesSeries(7));
  EXPECT_FALSE(set->containsSeries(7));
  // 3 is the point half of the value (7, 3) and must not be taken for a series id.
  EXPECT_FALSE(set->involvesSeries(3));
  EXPECT_TRUE(set->hasNoSeries());
  EXPECT_FALSE(set->hasNoValues());

  set->toggleSeries(9);
  EXPECT_TRUE(set->containsSeries(9));
  set->toggleSeries(9);
  EXPECT_FALSE(set->containsSeries(9));
  // The value came in through addValue, so this first toggle removes it: toggling looks at the
  // current content, not at earlier toggles.
  set->toggleValue(7, 3);
  EXPECT_TRUE(set->hasNoValues());
  set->togglePoint(4);
  EXPECT_TRUE(set->containsPoint(4));

  set->clear();
  EXPECT_TRUE(set->isEmpty());
  set->clear();
  EXPECT_TRUE(set->isEmpty());
}

// The key carries the series id above the low 16 bits and the point id within them: 7 * 65536 + 3
// = 458755. A negative series id gives a negative key, -65531 for (-1, 5).
TEST(ChartSelectedObjectsTest, PackedKeysKeepPairsWithinTheirRange) {
  struct Case {
    const char* name;
    SelectedValue value;
    int64_t key;
    // Whether unpacking the key gives back the same pair. Point id 70000 needs 17 bits: its top
    // bit falls on the bit of series 1, so the key stays 70000 and its low 16 bits hold only 4464.
    bool survives;
  };
  const Case cases[] = {
      {"small ids", {7, 3}, 458755, true},
      {"largest point id", {1, 65535}, 131071, true},
      {"negative series id", {-1, 5}, -65536 + 5, true},
      {"point id past 16 bits", {1, 70000}, 70000 | 65536, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(packSelectedValueKey(c.value), c.key);
    // Unpacking starts from the expected key rather than from the packed result, so the two
    // directions are checked independently.
    EXPECT_EQ(unpackSelectedValueKey(c.key) == c.value, c.survives);
  }
}

TEST(ChartSelectedObjectsTest, AssignAndCloneCopyEverySet) {
  com::ComPtr<ChartSelectedObjects> source = makeSet();
  source->addPoint(1);
  source->addSeries(2);
  source->addValue(3, 4);
  com::ComPtr<ChartSelectedObjects> target = makeSet();
  // Series 9 must be gone after the assignment; comparing with exactly {2} below shows that assign
  // replaces the content instead of merging.
  target->addSeries(9);
  target->assign(source.get());
  EXPECT_EQ(sorted(target->points()), std::vector<int64_t>{1});
  EXPECT_EQ(sorted(target->series()), std::vector<int64_t>{2});
  EXPECT_TRUE(target->containsValue(3, 4));
  // Neither a null source nor the set itself as source may change the content. An assign that
  // cleared the target before reading the source would lose everything in the second call.
  target->assign(nullptr);
  target->assign(target.get());
  EXPECT_TRUE(target->containsSeries(2));

  // Changing the copy leaves the source alone.
  target->addPoint(5);
  EXPECT_FALSE(source->containsPoint(5));
}

// Pins the byte layout: a leading number, then for points, series and values in turn a count
// followed by the ids or packed keys.
TEST(ChartSelectedObjectsTest, ListFormWritesCountsAndPackedKeys) {
  com::ComPtr<ChartSelectedObjects> set = makeSet();
  set->addPoint(2);
  // Added in descending order, yet expected as 1, 2 below: the ids are written sorted, so the
  // bytes do not depend on the order of selection.
  set->addPoint(1);
  set->addValue(7, 3);
  core::ListOutStream expected;
  expected.putBeginOfList();
  expected.put(int32_t{0});
  expected.put(uint32_t{2});
  expected.put(int64_t{1});
  expected.put(int64_t{2});
  // An empty set still writes its count, which keeps the position of the following sets fixed for
  // a reader.
  expected.put(uint32_t{0});
  expected.put(uint32_t{1});
  expected.put(int64_t{458755});
  expected.putEndOfList();
  const std::vector<uint8_t> bytes = test::saveBytes(set.get());
  EXPECT_EQ(bytes, expected.bytes());

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<ChartSelectedObjects> read = makeSet();
    // Present before loading, to tell merging from replacing.
    read->addSeries(9);
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(sorted(read->points()), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(read->containsValue(7, 3));
    EXPECT_TRUE(read->containsSeries(9)) << "loading adds to the content";
    // Series 9 adds one int64 item, which takes 9 bytes in the stream, 8 of them the value. The
    // series count changes from 0 to 1 without growing, and extra trailing items are not written
    // back.
    EXPECT_EQ(test::saveBytes(read.get()).size(), bytes.size() + 9);
  }
}

// A failed load has to be all or nothing: the set keeps what it had and gains nothing from the
// part that could be read.
TEST(ChartSelectedObjectsTest, DamagedListLeavesTheSetUnchanged) {
  com::ComPtr<ChartSelectedObjects> set = makeSet();
  set->addPoint(1);
  set->addPoint(2);
  const std::vector<uint8_t> bytes = test::saveBytes(set.get());

  // Announces 4294967295 points but holds one. The loader has to notice that the items run out,
  // and point 5, though readable, must not stay behind.
  core::ListOutStream hugeCount;
  hugeCount.putBeginOfList();
  hugeCount.put(int32_t{0});
  hugeCount.put(uint32_t{0xFFFFFFFFu});
  hugeCount.put(int64_t{5});
  hugeCount.putEndOfList();

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The cut falls behind the two points, which come early in the list, so they are read before the
  // damage appears and must still be held back.
  const Case cases[] = {
      {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 4)},
      {"count beyond the stream", hugeCount.bytes()},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<ChartSelectedObjects> read = makeSet();
    read->addSeries(9);
    EXPECT_TRUE(FAILED(test::loadBytes(read.get(), c.bytes)));
    EXPECT_TRUE(read->hasNoPoints());
    EXPECT_EQ(sorted(read->series()), std::vector<int64_t>{9});
  }
}

}  // namespace
}  // namespace chart
