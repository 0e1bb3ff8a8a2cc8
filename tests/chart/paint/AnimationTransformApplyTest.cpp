/*
 * Checks that an animation transform fades a color and moves points, rectangles and quadrilaterals
 * in place, with extreme values clamped instead of wrapped. The tests fill in an
 * AnimationTransform, pass it to applyOpacity or an overload of offsetBy, and compare the modified
 * argument with a literal result. A transform left at its defaults has to act as the identity.
 */
#include "paint/AnimationTransformApply.h"

#include <gtest/gtest.h>

#include <limits>

namespace chart {
namespace {

TEST(AnimationTransformApplyTest, ADefaultTransformChangesNothing) {
  const AnimationTransform none;
  uint32_t color = 0x80FF0000u;
  core::Point point(3, 4);
  core::Rect rect(1, 2, 3, 4);
  Quad quad = {core::Point(0, 0), core::Point(1, 0), core::Point(1, 1), core::Point(0, 1)};
  const Quad original = quad;
  EXPECT_EQ(applyOpacity(color, none), 0x80FF0000u);
  offsetBy(point, none);
  offsetBy(rect, none);
  offsetBy(quad, none);
  EXPECT_EQ(point, core::Point(3, 4));
  EXPECT_EQ(rect, core::Rect(1, 2, 3, 4));
  EXPECT_EQ(quad, original);
}

TEST(AnimationTransformApplyTest, OpacityScalesTheAlphaTruncated) {
  struct Case {
    const char* name;
    double opacity;
    uint32_t color;
    uint32_t faded;
  };
  // Only the top byte may change. Alpha 0xFF at 0.5 is 127.5, cut to 127 (0x7F), where rounding
  // would give 0x80.
  const Case cases[] = {
      {"half of opaque", 0.5, 0xFF123456u, 0x7F123456u},
      {"one leaves the alpha", 1.0, 0x40123456u, 0x40123456u},
      {"zero", 0.0, 0xFF123456u, 0x00123456u},
      {"not a number is no fade", std::numeric_limits<double>::quiet_NaN(), 0xFF123456u,
       0xFF123456u},
      {"minus infinity saturates", -std::numeric_limits<double>::infinity(), 0xFF123456u,
       0x00123456u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationTransform transform;
    transform.opacity = c.opacity;
    uint32_t color = c.color;
    EXPECT_EQ(applyOpacity(color, transform), c.faded);
    // applyOpacity returns the faded color and also stores it in its argument, so both are
    // checked.
    EXPECT_EQ(color, c.faded);
  }
}

TEST(AnimationTransformApplyTest, OffsetsMovePointsRectanglesAndQuadrilateralsSaturating) {
  AnimationTransform slide;
  slide.offsetX = 5;
  slide.offsetY = -2;
  core::Point point(1, 1);
  offsetBy(point, slide);
  EXPECT_EQ(point, core::Point(6, -1));
  core::Rect rect(0, 0, 10, 10);
  offsetBy(rect, slide);
  EXPECT_EQ(rect, core::Rect(5, -2, 15, 8));
  Quad quad = {core::Point(0, 0), core::Point(4, 0), core::Point(4, 4), core::Point(0, 4)};
  offsetBy(quad, slide);
  EXPECT_EQ(quad,
            (Quad{core::Point(5, -2), core::Point(9, -2), core::Point(9, 2), core::Point(5, 2)}));
  // One below the maximum plus the slide's 5 does not fit in int32_t, so x has to stop at the
  // maximum.
  core::Point edge(std::numeric_limits<int32_t>::max() - 1, 0);
  offsetBy(edge, slide);
  EXPECT_EQ(edge.x, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace chart
