// The layout part built alone: which layout is read, and what the chart above reads and tells of
// its own layout.
#include "interactive/ChartLayoutState.h"

#include <gtest/gtest.h>

#include "engine/ChartAreaNumbers.h"
#include "engine/CompatibilityVersions.h"

namespace chart {
namespace {

// GoogleTest builds a new fixture for each test, so a temporary layout or a rectangle set in one
// test is not seen by the next.
class ChartLayoutStateTest : public ::testing::Test {
 protected:
  ChartLayoutState m_part{kVersion8_3_24};
};

TEST_F(ChartLayoutStateTest, ATemporaryLayoutIsReadUntilTheOwnOneIsPutBack) {
  // Addresses are compared, not contents: current() must hand out the own layout itself, so that a
  // change through one is seen through the other.
  EXPECT_EQ(&m_part.current(), &m_part.own());
  EXPECT_TRUE(m_part.usesOwn());

  ChartAreasLayout temporary(kVersion8_3_24);
  temporary.setPlacementMode(kAreaLegend, 6);
  // The part refers to this very object and makes no copy, as the address check below shows, so
  // the layout has to outlive its use as the current one.
  m_part.useTemporary(temporary);
  EXPECT_EQ(&m_part.current(), &temporary);
  EXPECT_FALSE(m_part.usesOwn());
  EXPECT_EQ(m_part.own().getPlacementMode(kAreaLegend), 0) << "the own layout is left as it is";

  m_part.useOwn();
  EXPECT_EQ(&m_part.current(), &m_part.own());
  EXPECT_TRUE(m_part.usesOwn());
}

TEST_F(ChartLayoutStateTest, AreaRectsAreTheOwnLayoutsAndTheChartRectForAnyOtherArea) {
  const core::Rect chartRect(0, 0, 400, 300);
  // Four different rectangles, so that an answer taken from the wrong holder cannot pass by
  // chance.
  m_part.own().chartRectHolder().outerRect = chartRect;
  m_part.own().plotHolder().outerRect = core::Rect(1, 2, 3, 4);
  m_part.own().legendHolder().outerRect = core::Rect(5, 6, 7, 8);
  m_part.own().titleHolder().outerRect = core::Rect(9, 10, 11, 12);
  // A draw's temporary layout does not change what the chart above reads.
  ChartAreasLayout temporary(kVersion8_3_24);
  m_part.useTemporary(temporary);

  struct Case {
    int32_t area;
    core::Rect expected;
  };
  // Plot, legend and title answer with their own outer rectangle. Numbers that name none of them,
  // even -1 and INT32_MAX, fall back to the chart rectangle.
  const Case cases[] = {
      {kAreaPlot, core::Rect(1, 2, 3, 4)},
      {kAreaLegend, core::Rect(5, 6, 7, 8)},
      {kAreaTitle, core::Rect(9, 10, 11, 12)},
      {kAreaNone, chartRect},
      {-1, chartRect},
      {INT32_MAX, chartRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(m_part.areaRect(c.area), c.expected);
  }
}

TEST_F(ChartLayoutStateTest, ContentRectsGoToTheOwnLayoutsAreasOnly) {
  ChartAreasLayout temporary(kVersion8_3_24);
  m_part.useTemporary(temporary);
  const core::Rect content(10, 20, 30, 40);
  // None of these numbers names an area that takes a content rectangle, so the calls must leave
  // the chart's holder with its empty one.
  for (int32_t area : {kAreaNone, -1, INT32_MIN, 4}) m_part.setAreaContentRect(area, content);
  EXPECT_EQ(m_part.own().chartRectHolder().contentRect, core::Rect());

  for (int32_t area : {kAreaPlot, kAreaLegend, kAreaTitle}) {
    SCOPED_TRACE(area);
    m_part.setAreaContentRect(area, content);
    EXPECT_EQ(m_part.own().holder(area)->contentRect, content);
    // The temporary layout is the current one during the call and must still stay untouched.
    EXPECT_EQ(temporary.holder(area)->contentRect, core::Rect());
  }
}

TEST_F(ChartLayoutStateTest, ResetAreaDefaultsResetsThePlotLegendAndTitleOnly) {
  ChartAreasLayout& own = m_part.own();
  const core::Rect chartRect(0, 0, 640, 480);
  own.chartRectHolder().outerRect = chartRect;
  own.setPlacementMode(kAreaLegend, 5);
  // Moves the holders away from their defaults first, otherwise a reset that did nothing would
  // pass. The flag starts false because the reset has to turn it true.
  for (int32_t area : {kAreaPlot, kAreaLegend, kAreaTitle}) {
    own.holder(area)->Left = core::Numeric(0.5);
    own.holder(area)->Bottom = core::Numeric(0.25);
    own.holder(area)->coordinatesSet = false;
  }
  m_part.resetAreaDefaults();

  EXPECT_EQ(own.bounds(), chartRect);
  EXPECT_EQ(own.getPlacementMode(kAreaLegend), 5);
  // Each area is paired with the kind its holder is built for. A new holder of that kind, reset in
  // the loop, supplies the expected numbers, so the test need not repeat them.
  const std::pair<int32_t, AreaPlacementHolder::Kind> areas[] = {
      {kAreaPlot, AreaPlacementHolder::Kind::Plot},
      {kAreaLegend, AreaPlacementHolder::Kind::Legend},
      {kAreaTitle, AreaPlacementHolder::Kind::Title}};
  for (const auto& [area, kind] : areas) {
    SCOPED_TRACE(area);
    AreaPlacementHolder expected(kind);
    expected.resetDefaults();
    const AreaPlacementHolder& holder = *own.holder(area);
    EXPECT_TRUE(holder.coordinatesSet);
    EXPECT_EQ(holder.Left.toDouble(), expected.Left.toDouble());
    EXPECT_EQ(holder.Right.toDouble(), expected.Right.toDouble());
    EXPECT_EQ(holder.Top.toDouble(), expected.Top.toDouble());
    EXPECT_EQ(holder.Bottom.toDouble(), expected.Bottom.toDouble());
  }
}

}  // namespace
}  // namespace chart
