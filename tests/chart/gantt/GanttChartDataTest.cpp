// The chart's tables of intervals, links and values: filing, ids, erasing, and what goes when a
// point or series leaves its store.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chart/gantt/GanttDataTestSupport.h"

namespace chart::test {
namespace {

// Exercises the tables behind a Gantt chart through data(): intervals and values filed by a 64-bit
// key with the point in its upper half and the series in its lower half, and links filed by the
// ids of the intervals they join. Own and sample entries are kept apart, and own interval ids come
// from one counter that only moves forward. Removal runs downwards: a point or series takes its
// keys, a key its intervals, an interval its links. What is removed loses its chart, so tests hold
// a reference to examine it afterwards.
constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();

class GanttChartDataTest : public GanttDataTest {
 protected:
  /// An interval copied or loaded with id under valueKey, filed by the filing rule.
  com::ComPtr<IGanttChartInterval> fileCopy(uint64_t valueKey, uint64_t id) {
    com::ComPtr<IGanttChartInterval> interval =
        createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
    // The key and id have to be in place before filing: a nonzero id is kept and may move the
    // counter, while 0 asks for the next free one.
    interval->setValueId(valueKey);
    interval->setId(id);
    data().fileInterval(interval);
    return interval;
  }
};

TEST_F(GanttChartDataTest, IntervalsOfOneKeyKeepTheirOrderAndErasingTheLastKeepsTheCounter) {
  const uint64_t k = key(1, 1);
  IGanttChartInterval* first = data().addInterval(k, false, true);
  IGanttChartInterval* second = data().addInterval(k, false, true);
  // Takes id 3 under another key. The counter is shared by the keys, which is why the next id
  // below is 4 and not 3.
  data().addInterval(key(2, 1), false, true);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(intervalIds(k), (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(first->getChart(), &chart());
  EXPECT_EQ(first->getValueId(), k);

  // The table's reference goes with the removal, so this one keeps the object alive for the two
  // checks on its cleared chart and id.
  com::ComPtr<IGanttChartInterval> held(first);
  data().removeIntervalsOf(key(2, 1));
  data().removeInterval(second);
  data().removeInterval(first);
  EXPECT_EQ(data().getIntervalCount(k, false), 0u);
  EXPECT_EQ(held->getChart(), nullptr);
  EXPECT_EQ(held->getId(), 0u);
  // A script may still hold id 1 or 2: a new interval must not take them over.
  EXPECT_EQ(data().addInterval(k, false, true)->getId(), 4u);

  // The sample table has its own ids, and an interval added without an id has none.
  EXPECT_EQ(data().addInterval(k, true, true)->getId(), 1u);
  EXPECT_EQ(data().addInterval(k, false, false)->getId(), 0u);
  // Ids 1 to 4 have been given out; neither the sample interval nor the one without an id moved
  // this counter.
  EXPECT_EQ(data().intervalIds().peek(), 5u);
  // With true the count follows the set being shown. That is first the own table, holding ids 4
  // and 0, and after setShowSample the single sample interval.
  EXPECT_EQ(data().getIntervalCount(k, true), 2u);
  data().setShowSample(true);
  EXPECT_EQ(data().getIntervalCount(k, true), 1u);
  EXPECT_TRUE(data().hasIntervals(k));
}

TEST_F(GanttChartDataTest, FiledIdsMoveTheCounterAndTheLargestIdDoesNotWrapOntoIdsInUse) {
  const uint64_t k = key(1, 2);
  fileCopy(k, 5);
  fileCopy(k, 9);
  EXPECT_EQ(data().intervalIds().peek(), 10u);
  // An id below the counter is kept as it is and leaves the counter at 10, so the following
  // request for an id gets 10.
  EXPECT_EQ(fileCopy(k, 3)->getId(), 3u);
  EXPECT_EQ(fileCopy(k, 0)->getId(), 10u);
  EXPECT_EQ(data().intervalIds().peek(), 11u);

  fileCopy(k, kLargest);
  // A counter that wrapped would hand out ids in use again; it gives "no id" instead.
  IGanttChartInterval* added = data().addInterval(k, false, true);
  EXPECT_EQ(added->getId(), 0u);
  // Intervals of one key stay in the order of filing, not of id, so 3 stands after 9.
  EXPECT_EQ(intervalIds(k), (std::vector<uint64_t>{5, 9, 3, 10, kLargest, 0}));
  EXPECT_EQ(data().findIntervalById(kLargest, false)->getValueId(), k);
  // An interval with id 0 is filed at this point, yet 0 means "no id" and finds nothing.
  EXPECT_EQ(data().findIntervalById(0, false), nullptr);
  EXPECT_EQ(data().findInterval(k, 9, false)->getId(), 9u);
  // Id 9 exists, but under another key; key and id both have to match.
  EXPECT_EQ(data().findInterval(key(1, 3), 9, false), nullptr);
}

TEST_F(GanttChartDataTest, LinksAreFiledUnderBothEndsAndReusedOnlyWhenAllThreePropertiesMatch) {
  IGanttChartLink* ab = data().addLink(1, 2, true, 2);
  ASSERT_TRUE(ab);
  EXPECT_EQ(ab->getChart(), &chart());
  // The third argument allows reuse: begin 1, end 2 and kind 2 all match, so the same object comes
  // back. A different kind, or false for that argument, makes a new link even between the same
  // ends.
  EXPECT_EQ(data().addLink(1, 2, true, 2), ab);
  EXPECT_EQ(data().getLinkCount(1), 1u);
  EXPECT_EQ(data().getLinkCount(2), 1u);
  EXPECT_NE(data().addLink(1, 2, true, 3), ab);
  EXPECT_NE(data().addLink(1, 2, false, 2), ab);
  EXPECT_EQ(data().getLinkCount(1), 3u);
  IGanttChartLink* self = data().addLink(3, 3, false, 0);
  // One link counts twice here because it is filed once for its begin and once for its end.
  EXPECT_EQ(data().getLinkCount(3), 2u);

  com::ComPtr<IGanttChartLink> held(ab);
  // All three links so far run from 1 to 2, so removing by the end 2 must also clear what is filed
  // under 1.
  data().removeLinksOf(2);
  EXPECT_EQ(data().getLinkCount(1), 0u);
  EXPECT_EQ(data().getLinkCount(2), 0u);
  EXPECT_EQ(held->getChart(), nullptr);
  // A link no longer filed changes nothing; a link from an interval to itself goes whole.
  data().removeLink(held.get());
  data().removeLink(self);
  EXPECT_EQ(data().getLinkCount(3), 0u);
  // A link filed under the id 0 goes as any other.
  data().removeLink(data().addLink(0, 4, false, 1));
  EXPECT_EQ(data().getLinkCount(0), 0u);
  EXPECT_EQ(data().getLinkCount(4), 0u);
  EXPECT_TRUE(data().links().empty());
}

TEST_F(GanttChartDataTest, ErasingAnIntervalTakesItsLinksWithIt) {
  IGanttChartInterval* a = data().addInterval(key(1, 1), false, true);
  IGanttChartInterval* b = data().addInterval(key(2, 1), false, true);
  IGanttChartInterval* c = data().addInterval(key(2, 1), false, true);
  data().addLink(a->getId(), b->getId(), false, 2);
  data().addLink(c->getId(), a->getId(), false, 2);
  data().addLink(b->getId(), c->getId(), false, 2);
  data().removeInterval(a);
  EXPECT_EQ(data().getLinkCount(b->getId()), 1u);
  EXPECT_EQ(data().getLinkCount(c->getId()), 1u);
  // Only the link from b to c is left, and the table holds it under both ends, hence 2.
  EXPECT_EQ(data().links().size(), 2u);
}

TEST_F(GanttChartDataTest, AnItemLeavingAStoreTakesTheOwnIntervalsAndValuesOfItsKeys) {
  IGanttChartInterval* gone = data().addInterval(key(7, 1), false, true);
  // Same number 7, but as the series. Removing point 7 must not confuse the two halves of the key.
  IGanttChartInterval* stays = data().addInterval(key(1, 7), false, true);
  data().addInterval(key(7, 2), true, true);
  data().addLink(gone->getId(), stays->getId(), false, 2);
  com::ComPtr<IGanttChartValue> goneValue = data().getValueObject(key(7, 2), false, true);
  com::ComPtr<IGanttChartValue> stayingValue = data().getValueObject(key(1, 7), false, true);

  // Id 0 names no item, so both own intervals stay.
  data().onStoreItemRemoved(true, 0);
  EXPECT_EQ(data().intervals().size(), 2u);
  data().onStoreItemRemoved(true, 7);
  EXPECT_EQ(data().intervals().size(), 1u);
  EXPECT_EQ(data().getLinkCount(stays->getId()), 0u);
  EXPECT_EQ(goneValue->getChart(), nullptr);
  EXPECT_EQ(data().getValueObject(key(7, 2), false, false), nullptr);
  EXPECT_EQ(data().getValueObject(key(1, 7), false, false), stayingValue);
  EXPECT_EQ(data().getValueObject(key(7, 2), true, false), nullptr);
  data().setShowSample(true);
  // The sample interval has point 7 in its key too, but removal from a store leaves the sample
  // table alone.
  EXPECT_EQ(data().getIntervalCount(key(7, 2), true), 1u);
  data().onStoreItemRemoved(false, 7);
  EXPECT_TRUE(data().intervals().empty());
}

TEST_F(GanttChartDataTest, ARemovedItemTakesExactlyTheKeysThatNameIt) {
  constexpr uint32_t kTop = std::numeric_limits<uint32_t>::max();
  // Ids at both ends of the 32-bit range: after the largest point or series there is no next one,
  // so a search that computes the next key would wrap to 0.
  const uint32_t ids[] = {1, 2, 3, kTop - 1, kTop};
  std::set<uint64_t> expected;
  for (uint32_t point : ids)
    for (uint32_t series : ids) {
      // Gaps, so that stepping from point to point meets points without the series.
      if ((point + series) % 3 == 0) continue;
      // Two intervals per key, so that a removal stopping after the first of equal keys shows up
      // in the size check.
      data().addInterval(key(point, series), false, true);
      data().addInterval(key(point, series), false, true);
      data().getValueObject(key(point, series), false, true);
      expected.insert(key(point, series));
    }
  auto keysOf = [](const auto& map) {
    std::set<uint64_t> keys;
    for (const auto& entry : map) keys.insert(entry.first);
    return keys;
  };
  // Points and series alternate, and series 4 was never filed, so its removal must change nothing.
  const struct {
    bool pointStore;
    uint32_t id;
  } removals[] = {{true, 2},  {false, kTop},    {false, 4}, {true, kTop},
                  {false, 1}, {true, kTop - 1}, {false, 3}};
  for (const auto& removal : removals) {
    SCOPED_TRACE(std::to_string(removal.id) + (removal.pointStore ? " point" : " series"));
    data().onStoreItemRemoved(removal.pointStore, removal.id);
    // The expected set is worked out by looking at every key, independently of how the tables
    // search. For key 0x0000000200000003 the shift gives point 2, and the cast alone cuts it down
    // to series 3.
    std::erase_if(expected, [&](uint64_t k) {
      return static_cast<uint32_t>(removal.pointStore ? k >> 32 : k) == removal.id;
    });
    EXPECT_EQ(keysOf(data().intervals()), expected);
    EXPECT_EQ(keysOf(data().values()), expected);
    EXPECT_EQ(data().intervals().size(), 2 * expected.size());
  }
}

// Rows leave from either end, from the middle, and rows without intervals leave too.
TEST_F(GanttChartDataTest, RemovedRowsTakeTheirIntervalsFromEitherEndAndTheMiddle) {
  for (uint32_t point = 1; point <= 6; ++point) {
    // Point 4 gets no intervals, which makes its removal below a step that must leave the list
    // unchanged.
    if (point == 4) continue;
    data().addInterval(key(point, 1), false, true);
    if (point % 2 == 0) data().addInterval(key(point, 2), false, true);
  }
  auto points = [&] {
    std::vector<uint32_t> found;
    // Entries come in key order, so an even point, having two series, appears twice in a row.
    for (const auto& entry : data().intervals()) found.push_back(uint32_t(entry.first >> 32));
    return found;
  };
  const struct {
    uint32_t removed;
    std::vector<uint32_t> left;
  } steps[] = {{5, {1, 2, 2, 3, 6, 6}}, {6, {1, 2, 2, 3}}, {4, {1, 2, 2, 3}},
               {1, {2, 2, 3}},          {3, {2, 2}},       {2, {}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.removed);
    data().onStoreItemRemoved(true, step.removed);
    EXPECT_EQ(points(), step.left);
  }
}

TEST_F(GanttChartDataTest, ValuesAreMadeOnDemandOncePerKey) {
  // With false as the last argument the call only looks and does not make a value.
  EXPECT_EQ(data().getValueObject(key(1, 1), false, false), nullptr);
  com::ComPtr<IGanttChartValue> value = data().getValueObject(key(1, 1), false, true);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->getID(), key(1, 1));
  EXPECT_EQ(value->getChart(), &chart());
  EXPECT_EQ(data().getValueObject(key(1, 1), false, true), value);
  // Own and sample values of one key are separate objects.
  EXPECT_NE(data().getValueObject(key(1, 1), true, true), value);
}

}  // namespace
}  // namespace chart::test
