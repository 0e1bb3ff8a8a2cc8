#include "render_model/ArcScaleGeometry.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

TEST(ArcScaleGeometryTest, AHalfCircleOpenToTheLeftSitsOnTheLeftEdge) {
  ArcScaleGeometry arc;
  arc.setStartAngle(0.0f);
  arc.setEndAngle(3.1415927f);
  EXPECT_FLOAT_EQ(arc.startAngle(), 1.5707964f);
  const ArcExtents e = arc.arcExtents();
  EXPECT_FLOAT_EQ(e.top, 1.0f);
  EXPECT_FLOAT_EQ(e.bottom, 1.0f);
  EXPECT_FLOAT_EQ(e.right, 1.0f);
  EXPECT_NEAR(e.left, 0.0f, 1e-6f);
  const core::Rect r(0, 0, 300, 100);
  EXPECT_EQ(arc.arcCentre(r), core::Point(0, 50));
  EXPECT_FLOAT_EQ(arc.arcRadius(r), 50.0f) << "min(height / 2, width)";
  EXPECT_EQ(arc.arcBounds(r), core::Rect(0, 0, 50, 100));
}

TEST(ArcScaleGeometryTest, ExtentsFollowTheDirectionsTheArcPasses) {
  struct Case {
    const char* name;
    float start, end;
    ArcExtents extents;
  };
  const Case cases[] = {
      {"a full circle", 0.0f, 6.2831855f, {1, 1, 1, 1}},
      {"the upper right quarter", 0.0f, 1.5707964f, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArcScaleGeometry arc;
    arc.setStartAngle(c.start);
    arc.setEndAngle(c.end);
    const ArcExtents e = arc.arcExtents();
    EXPECT_NEAR(e.left, c.extents.left, 1e-6f);
    EXPECT_NEAR(e.top, c.extents.top, 1e-6f);
    EXPECT_NEAR(e.right, c.extents.right, 1e-6f);
    EXPECT_NEAR(e.bottom, c.extents.bottom, 1e-6f);
  }
}

TEST(ArcScaleGeometryTest, AnArcThatReachesNowhereAcrossIsCentredAndNeverDividesByZero) {
  ArcScaleGeometry arc;
  arc.setStartAngle(0.0f);
  arc.setEndAngle(0.0f);
  const core::Rect r(10, 10, 110, 60);
  const core::Point centre = arc.arcCentre(r);
  EXPECT_EQ(centre.x, 60) << "no reach left or right: the middle";
  EXPECT_FLOAT_EQ(arc.arcRadius(r), 50.0f) << "from the height alone";
  arc.setVerticalRatio(0.0f);
  EXPECT_EQ(arc.arcRadius(r), 0.0f);
  EXPECT_EQ(arc.arcCentre(r), core::Point(60, 35));
}

}  // namespace
}  // namespace chart
