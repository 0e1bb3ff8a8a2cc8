// The id-to-value map: lookups, masked removal and the list form.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "platform/com/Creator.h"
#include "script/ChartIdValueMap.h"

namespace chart {
namespace {

// These tests drive the map through its interface, which takes a 64-bit id as two 32-bit halves,
// low half first. The helpers put and idsOf do the splitting, so the tests can write whole ids and
// compare lists of them. Plain lookups and masked removal need no fixture, while the list form is
// saved to bytes and loaded into other maps.
com::ComPtr<IChartIdValueMap> makeMap() {
  return com::makeObject<ChartIdValueMap, IChartIdValueMap>();
}

// The result follows the order of the candidates, not of the map. An id that is in the map but not
// among the candidates goes unnoticed, so a caller has to list each id it wants checked.
std::vector<uint64_t> idsOf(IChartIdValueMap& map, const std::vector<uint64_t>& candidates) {
  std::vector<uint64_t> present;
  for (uint64_t id : candidates) {
    core::GenericValue value;
    if (map.getValue(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32), value))
      present.push_back(id);
  }
  return present;
}

void put(IChartIdValueMap& map, uint64_t id, const core::Value& value) {
  map.setValue(static_cast<uint32_t>(id), static_cast<uint32_t>(id >> 32), value);
}

TEST(ChartIdValueMapTest, ValuesByIdAreCopiedInAndOut) {
  com::ComPtr<IChartIdValueMap> map = makeMap();
  EXPECT_TRUE(map->isEmpty());
  // The output is filled beforehand to show that a failed lookup leaves it alone.
  core::GenericValue out(core::Value(u"untouched"));
  EXPECT_FALSE(map->getValue(7, 0, out));
  EXPECT_TRUE(out.equals(core::Value(u"untouched")));
  map->setValue(7, 0, core::Value(1));
  map->setValue(7, 0, core::Value(u"second"));
  EXPECT_TRUE(map->getValue(7, 0, out));
  EXPECT_TRUE(out.equals(core::Value(u"second")));
  EXPECT_FALSE(map->isEmpty());
  map->clearValues();
  EXPECT_TRUE(map->isEmpty());
}

TEST(ChartIdValueMapTest, RemoveMatchingLooksAtOneHalf) {
  // The fourth id has low half 4 and high half 1, the fifth has low half 0 and high half 3. The
  // others have a high half of 0.
  const std::vector<uint64_t> ids = {1, 4, 5, 4 + (uint64_t{1} << 32), uint64_t{3} << 32};
  struct Case {
    const char* name;
    uint32_t mask;
    bool highHalf;
    std::vector<uint64_t> left;
  };
  // Mask 0x4 on the low half takes 4, 5 and the id with halves 4 and 1. Mask 0x1 on the high half
  // takes the ids whose high halves are 1 and 3. Mask 0 matches each id, as in a test of the form
  // (half & mask) == mask.
  const Case cases[] = {
      {"low bit 4", 0x4, false, {1, uint64_t{3} << 32}},
      {"odd high half", 0x1, true, {1, 4, 5}},
      {"mask 0, low", 0, false, {}},
      {"mask 0, high", 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartIdValueMap> map = makeMap();
    for (uint64_t id : ids) put(*map, id, core::Value(static_cast<int64_t>(id)));
    map->removeMatching(c.mask, c.highHalf);
    EXPECT_EQ(idsOf(*map, ids), c.left);
  }
}

class ChartIdValueMapStreamTest : public test::ValueTypeTest {};

TEST_F(ChartIdValueMapStreamTest, ListFormRoundTripsAndRefusesDamage) {
  com::ComPtr<IChartIdValueMap> map = makeMap();
  // The low half of this id is 0, so it is found again only if the high half survives the stream.
  put(*map, uint64_t{9} << 32, core::Value(u"high"));
  put(*map, 2, core::Value(core::Date(2022, 2, 2)));
  put(*map, 3, colorValue(core::Color(0x0A0B0Cu)));
  const std::vector<uint8_t> bytes = test::saveBytes(map.get());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartIdValueMap> read = makeMap();
    put(*read, 100, core::Value(1));  // replaced by what is read
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(idsOf(*read, {2, 3, 100, uint64_t{9} << 32}),
              (std::vector<uint64_t>{2, 3, uint64_t{9} << 32}));
    core::GenericValue value;
    ASSERT_TRUE(read->getValue(3, 0, value));
    EXPECT_EQ((test::recordOf<core::Color, core::IColorValue>(value)), core::Color(0x0A0B0Cu));
  }

  com::ComPtr<IChartIdValueMap> read = makeMap();
  put(*read, 100, core::Value(1));
  // With the last five bytes cut off the load fails, and it must fail as a whole: the old entry
  // 100 stays and entry 2 from the stream does not appear.
  EXPECT_TRUE(
      FAILED(test::loadBytes(read.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 5))));
  EXPECT_EQ(idsOf(*read, {2, 100}), (std::vector<uint64_t>{100}));
}

}  // namespace
}  // namespace chart
