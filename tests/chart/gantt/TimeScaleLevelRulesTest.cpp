#include "gantt/TimeScaleLevelRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace chart {
namespace {

TEST(TimeScaleLevelRules, NominalStepIsRepetitionTimesTheFixedUnitLength) {
  struct Case {
    int32_t unit;
    int32_t repetition;
    int64_t expected;
  };
  const Case cases[] = {
      {5, 1, 10'000},
      {10, 1, 600'000},
      {20, 1, 36'000'000},
      {30, 1, 864'000'000},
      {40, 1, 6'048'000'000},
      {50, 1, 25'920'000'000},
      {60, 2, 207'360'000'000},  // a quarter steps 120 days
      {70, 1, 315'360'000'000},
      {15, 3, 0},
      {30, 0, 0},
      {70, std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},  // saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " x " << c.repetition);
    EXPECT_EQ(nominalStepLength(c.unit, c.repetition), c.expected);
  }
}

TEST(TimeScaleLevelRules, FinestAndCoarsestUnitSkipHiddenLevelsUnlessAll) {
  const LevelUnit levels[] = {{30, true}, {50, false}, {40, true}};
  EXPECT_EQ(finestUnit(levels, false), 30);
  EXPECT_EQ(coarsestUnit(levels, false), 40);
  EXPECT_EQ(coarsestUnit(levels, true), 50);
  const LevelUnit hidden[] = {{30, false}, {5, false}};
  EXPECT_EQ(finestUnit(hidden, false), 50);
  EXPECT_EQ(coarsestUnit(hidden, false), 50);
  EXPECT_EQ(finestUnit(hidden, true), 5);
}

TEST(TimeScaleLevelRules, CurrentIndexFollowsItsLevel) {
  // A, B, C with B current: moving A by 5 gives B, C, A with B (now 0) current.
  const int32_t to = moveTarget(0, 5, 3);
  EXPECT_EQ(to, 2);
  EXPECT_EQ(currentIndexAfterMove(1, 0, to, 3), 0);
  // Inserting at 0 then shifts it to 1.
  EXPECT_EQ(currentIndexAfterInsert(0, 0), 1);
  EXPECT_EQ(currentIndexAfterInsert(0, 1), 0);
  // The moved level itself, and a move backwards over the current one.
  EXPECT_EQ(currentIndexAfterMove(2, 2, 0, 3), 0);
  EXPECT_EQ(currentIndexAfterMove(0, 2, 0, 3), 1);
  EXPECT_EQ(moveTarget(1, -7, 3), 0);
  EXPECT_EQ(moveTarget(1, std::numeric_limits<int32_t>::max(), 3), 2);
}

TEST(TimeScaleLevelRules, DeleteKeepsTheCurrentIndexInsideTheList) {
  // A, B, C, D with C current, A deleted: the index stays 2 (now D).
  EXPECT_EQ(currentIndexAfterDelete(2, 3), 2);
  // D deleted while current at 3: the index becomes 2.
  EXPECT_EQ(currentIndexAfterDelete(3, 3), 2);
}

}  // namespace
}  // namespace chart
