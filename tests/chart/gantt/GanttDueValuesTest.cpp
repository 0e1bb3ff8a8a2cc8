// The layout's record given to a value not made yet: the value is due, and made with the record
// at the first look at it or at the values, as if it had been made with it at once.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chart/gantt/GanttDataTestSupport.h"

namespace chart::test {
namespace {

class GanttDueValuesTest : public GanttDataTest {
 protected:
  static GanttChartData::ValueLayoutRecord record(uint64_t first) {
    GanttChartData::ValueLayoutRecord r;
    r.firstIntervalId = first;
    r.lastIntervalId = first + 1;
    r.latestEnd = core::Date(2024, 3, 1);
    r.linkFlag = 1;
    return r;
  }
  /// The record the value object holds.
  static void expectHolds(IGanttChartValue* value, uint64_t first) {
    ASSERT_TRUE(value);
    com::ComPtr<IGanttChartValueLayout> layout = com::queryInterface<IGanttChartValueLayout>(value);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->getFirstIntervalId(), first);
    EXPECT_EQ(layout->getLastIntervalId(), first + 1);
    core::Date end;
    layout->getLatestEnd(end);
    EXPECT_EQ(end, core::Date(2024, 3, 1));
    EXPECT_EQ(layout->getLinkFlag(), 1);
  }
  std::vector<uint64_t> valueKeys() {
    std::vector<uint64_t> keys;
    for (const auto& [key, value] : data().values()) keys.push_back(key);
    return keys;
  }
};

TEST_F(GanttDueValuesTest, ADueValueIsMadeWithItsRecordAtTheFirstLookAtIt) {
  data().setValueLayout(key(1, 1), false, record(10));
  data().setValueLayout(key(1, 1), false, record(20));
  // Due: nothing made, the record read without making it.
  EXPECT_EQ(data().findMadeValue(key(1, 1), false), nullptr);
  ASSERT_TRUE(data().getValueLayout(key(1, 1), false));
  EXPECT_EQ(data().getValueLayout(key(1, 1), false)->firstIntervalId, 20u);
  EXPECT_FALSE(data().getValueLayout(key(2, 1), false));
  // A look without create makes it, with the last record given, as a value of the chart.
  com::ComPtr<IGanttChartValue> value = data().getValueObject(key(1, 1), false, false);
  expectHolds(value.get(), 20);
  EXPECT_EQ(value->getID(), key(1, 1));
  EXPECT_EQ(value->getChart(), &chart());
  EXPECT_EQ(data().findMadeValue(key(1, 1), false), value);
  EXPECT_EQ(data().getValueObject(key(1, 1), false, false), value);
  // A made value takes a record at once.
  data().setValueLayout(key(1, 1), false, record(30));
  expectHolds(value.get(), 30);
  EXPECT_EQ(data().getValueLayout(key(1, 1), false)->firstIntervalId, 30u);
  EXPECT_EQ(valueKeys(), (std::vector<uint64_t>{key(1, 1)}));
}

TEST_F(GanttDueValuesTest, TheValuesMakeEveryDueValueAndWhatLeavesTakesItsDueValuesWithIt) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<uint64_t> keys;
  };
  const Case cases[] = {
      {"nothing", [] {}, {key(1, 1), key(1, 2), key(2, 1), key(3, 2)}},
      {"point 1 left", [&] { data().onStoreItemRemoved(true, 1); }, {key(2, 1), key(3, 2)}},
      {"series 2 left", [&] { data().onStoreItemRemoved(false, 2); }, {key(1, 1), key(2, 1)}},
      {"own values cleared", [&] { data().clearOwnValuesAndIntervals(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().clearOwnValuesAndIntervals();
    data().getValueObject(key(1, 2), false, true);
    for (const uint64_t k : {key(3, 2), key(1, 1), key(2, 1)})
      data().setValueLayout(k, false, record(k));
    c.change();
    EXPECT_EQ(valueKeys(), c.keys);
    for (const auto& [k, value] : data().values()) {
      if (k == key(1, 2)) continue;
      expectHolds(value.get(), k);
    }
  }
}

TEST_F(GanttDueValuesTest, ASampleValueIsMadeAtOnce) {
  data().setValueLayout(key(1, 1), true, record(10));
  expectHolds(data().findMadeValue(key(1, 1), true).get(), 10);
  EXPECT_EQ(data().findMadeValue(key(1, 1), false), nullptr);
  EXPECT_TRUE(data().values().empty());
}

}  // namespace
}  // namespace chart::test
