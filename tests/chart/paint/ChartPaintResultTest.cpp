// The result of a paint calculation on its own, without a chart.
#include "paint/ChartPaintResult.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace chart {
namespace {

// Series 2 is set before series 0 and series 1 never, so the rows cover a gap as well as both
// ends. The write to -2 must be dropped without touching the summary colour at -1, and the second
// write to 0 replaces the first.
TEST(ChartPaintResultTest, DrawColoursBySeriesIndex) {
  ChartPaintResult result;
  result.setSeriesDrawColor(2, 0xFF102030u);
  result.setSeriesDrawColor(-1, 0xFF405060u);
  result.setSeriesDrawColor(-2, 0xFF778899u);
  result.setSeriesDrawColor(0, 0xFFAABBCCu);
  result.setSeriesDrawColor(0, 0xFF0000FFu);
  struct Case {
    const char* name;
    int32_t series;
    uint32_t expected;
  };
  const Case cases[] = {
      {"the last colour set wins", 0, 0xFF0000FFu},
      {"a series between two set ones is unresolved", 1, ChartPaintResult::kUnresolvedColor},
      {"a series set", 2, 0xFF102030u},
      {"past the series set", 3, ChartPaintResult::kUnresolvedColor},
      {"the summary series", -1, 0xFF405060u},
      {"below the summary series nothing is kept", -2, ChartPaintResult::kUnresolvedColor},
      {"far below", INT32_MIN, ChartPaintResult::kUnresolvedColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(result.seriesDrawColor(c.series), c.expected);
  }
  // The summary colour too starts unresolved in a fresh result, so the value read for -1 above
  // came from the setter.
  EXPECT_EQ(ChartPaintResult().seriesDrawColor(-1), ChartPaintResult::kUnresolvedColor);
}

TEST(ChartPaintResultTest, ScaleGeometryByRole) {
  ChartPaintResult result;
  // Title and line go to different roles, which shows that they are kept apart: a role with a
  // title still has an empty line, and the reverse.
  result.setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 2, 30, 40));
  result.setScaleLine(ChartScaleRole::Points, core::Point(5, 6), core::Point(70, 6));
  // Roles 4 and -1 fall just outside the known ones. These writes must vanish; the rows for the
  // valid roles would show it if they had spilled into a neighbour.
  result.setScaleTitleRect(static_cast<ChartScaleRole>(4), core::Rect(9, 9, 9, 9));
  result.setScaleLine(static_cast<ChartScaleRole>(-1), core::Point(1, 1), core::Point(2, 2));
  struct Case {
    const char* name;
    ChartScaleRole role;
    core::Rect title;
    core::Point start;
    core::Point end;
  };
  const Case cases[] = {
      {"a title only", ChartScaleRole::Values, core::Rect(1, 2, 30, 40), {}, {}},
      {"a line only", ChartScaleRole::Points, {}, core::Point(5, 6), core::Point(70, 6)},
      {"never placed", ChartScaleRole::Series, {}, {}, {}},
      {"the additional values scale", ChartScaleRole::AdditionalValues, {}, {}, {}},
      {"a role past the last keeps nothing", static_cast<ChartScaleRole>(4), {}, {}, {}},
      {"a negative role keeps nothing", static_cast<ChartScaleRole>(-1), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(result.scaleTitleRect(c.role), c.title);
    // Starting from (-7, -7) shows that scaleLine writes both points even for a role that was
    // never placed or is out of range: it must overwrite them with default points, not leave the
    // caller's values standing.
    core::Point start(-7, -7);
    core::Point end(-7, -7);
    result.scaleLine(c.role, start, end);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
}

TEST(ChartPaintResultTest, ACopyChangesApartFromItsOrigin) {
  ChartPaintResult own;
  own.setSeriesDrawColor(0, 0xFF112233u);
  own.setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 2, 3, 4));
  // The copy must own its colours and rectangles. If it shared storage with its origin, the writes
  // below would show up in own, whose values are checked again afterwards.
  ChartPaintResult copy = own;
  copy.setSeriesDrawColor(0, 0xFF445566u);
  copy.setScaleTitleRect(ChartScaleRole::Values, core::Rect(5, 6, 7, 8));
  EXPECT_EQ(own.seriesDrawColor(0), 0xFF112233u);
  EXPECT_EQ(own.scaleTitleRect(ChartScaleRole::Values), core::Rect(1, 2, 3, 4));
  EXPECT_EQ(copy.seriesDrawColor(0), 0xFF445566u);
}

}  // namespace
}  // namespace chart
