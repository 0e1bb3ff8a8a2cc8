// The identifier index of series and point lists: it follows inserts, removals, moves and Id
// changes through mutable access, and survives duplicate identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/PointData.h"
#include "engine/RecordList.h"

namespace chart {
namespace {

PointData record(int64_t id) {
  PointData point;
  point.Id = id;
  return point;
}

TEST(ChartSeriesIdentifierIndexTest, LookupsFollowEveryChange) {
  struct Case {
    const char* name;
    std::function<void(RecordList<PointData>&)> change;
    // Expected position of the ids 1..6 (-1: not found).
    std::vector<int32_t> positions;
  };
  const Case cases[] = {
      {"nothing changed", [](RecordList<PointData>&) {}, {0, 1, 2, 3, -1, -1}},
      {"insert in the middle",
       [](RecordList<PointData>& l) { l.insert(1, record(5)); },
       {0, 2, 3, 4, 1, -1}},
      {"append", [](RecordList<PointData>& l) { l.append(record(6)); }, {0, 1, 2, 3, -1, 4}},
      {"take the first", [](RecordList<PointData>& l) { l.erase(0); }, {-1, 0, 1, 2, -1, -1}},
      {"move the last to the front",
       [](RecordList<PointData>& l) { l.insert(0, l.take(3)); },
       {1, 2, 3, 0, -1, -1}},
      {"an Id changed through edit",
       [](RecordList<PointData>& l) { l.edit(2).Id = 6; },
       {0, 1, -1, 3, -1, 2}},
      {"an edit, then an insert before it",
       [](RecordList<PointData>& l) {
         l.edit(2).Id = 6;
         l.insert(0, record(5));
       },
       {1, 2, -1, 4, 0, 3}},
      {"a duplicate answers its first position",
       [](RecordList<PointData>& l) { l.insert(3, record(2)); },
       {0, 1, 2, 4, -1, -1}},
      {"a duplicate removed again",
       [](RecordList<PointData>& l) {
         l.insert(0, record(3));
         l.erase(0);
       },
       {0, 1, 2, 3, -1, -1}},
      {"shrunk", [](RecordList<PointData>& l) { l.resize(2); }, {0, 1, -1, -1, -1, -1}},
      {"a block appended",
       [](RecordList<PointData>& l) {
         std::vector<PointData> block;
         block.push_back(record(6));
         block.push_back(record(5));
         l.appendAll(std::move(block));
       },
       {0, 1, 2, 3, 5, 4}},
      {"emptied and given a block",
       [](RecordList<PointData>& l) {
         l.clear();
         std::vector<PointData> block;
         block.push_back(record(3));
         block.push_back(record(1));
         l.appendAll(std::move(block));
       },
       {1, -1, 0, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordList<PointData> list;
    for (int64_t id = 1; id <= 4; ++id) list.append(record(id));
    int32_t index = -5;
    ASSERT_TRUE(list.findIndex(1, index));  // builds the index, so the change below is followed
    c.change(list);
    for (int64_t id = 1; id <= 6; ++id) {
      SCOPED_TRACE(id);
      index = -5;
      const int32_t expected = c.positions[static_cast<std::size_t>(id - 1)];
      EXPECT_EQ(list.findIndex(id, index), expected >= 0);
      if (expected >= 0) {
        EXPECT_EQ(index, expected);
      }
    }
  }
}

// Inserts and removals anywhere, with lookups between them, answer what a walk of the records
// answers: the positions the index leaves to settle later are never handed out stale.
TEST(ChartSeriesIdentifierIndexTest, LookupsBetweenShiftsAgreeWithAWalk) {
  RecordList<PointData> list;
  std::vector<int64_t> model;
  int64_t nextId = 1;
  uint32_t state = 12345;
  auto draw = [&](uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return bound == 0 ? 0u : (state >> 8) % bound;
  };
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE(step);
    const auto size = static_cast<uint32_t>(model.size());
    const uint32_t kind = draw(10);
    if (kind < 5 || size == 0) {
      // Mostly at the front or after the first, as a delta of additions places them.
      const uint32_t at = kind < 2 ? std::min(size, 1u) : kind < 3 ? 0u : draw(size + 1);
      list.insert(static_cast<int32_t>(at), record(nextId));
      model.insert(model.begin() + at, nextId++);
    } else if (kind < 8) {
      const uint32_t at = draw(size);
      list.erase(static_cast<int32_t>(at));
      model.erase(model.begin() + at);
    } else {
      const uint32_t at = draw(size);
      list.edit(static_cast<int32_t>(at)).Id = nextId;
      model[at] = nextId++;
    }
    for (int probe = 0; probe < 3; ++probe) {
      const int64_t id = static_cast<int64_t>(draw(static_cast<uint32_t>(nextId))) + 1;
      const auto found = std::find(model.begin(), model.end(), id);
      int32_t index = -5;
      ASSERT_EQ(list.findIndex(id, index), found != model.end()) << id;
      if (found != model.end()) {
        ASSERT_EQ(index, found - model.begin()) << id;
      }
    }
  }
}

}  // namespace
}  // namespace chart
