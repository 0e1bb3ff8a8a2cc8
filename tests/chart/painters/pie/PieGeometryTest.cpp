/*
 * Tests the geometry behind pie sectors: turning chart angles into arc angles, building outlines,
 * cutting sectors at the front of a sweep and sliding them in. Chart angles run clockwise from
 * twelve o'clock, while arc angles are 90 at twelve and fall clockwise. Outlines are checked as
 * text, by filling them on a recording target and reading its log.
 */
#include "painters/pie/PieGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "paint/AnimationTransform.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"

namespace chart {
namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) { return degrees * kPi / 180.0; }

TEST(PieGeometryTest, ArcAnglesFallClockwiseFromTwelveOClock) {
  struct Case {
    double degrees;
    double squash;
    double expected;
  };
  // Unsquashed, the arc angle is 90 less the chart angle, and it runs on below -180 instead of
  // wrapping. Squash flattens the height of the direction: chart angle 30 is arc angle 60, and
  // atan2(0.5 * sin 60, cos 60) gives 40.8934.
  const Case cases[] = {
      {0, 1.0, 90},     {30, 1.0, 60},      {90, 1.0, 0},
      {180, 1.0, -90},  {240, 1.0, -150},   {270, 1.0, -180},
      {360, 1.0, -270}, {30, 0.5, 40.8934}, {240, 0.5, -163.8979},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " at squash " << c.squash);
    const PieArcAngles arc = pie_arc_angles(radians(c.degrees), radians(c.degrees), c.squash);
    EXPECT_NEAR(arc.first, c.expected, 1e-4);
    EXPECT_NEAR(arc.second, c.expected, 1e-4);
  }
  // The front part of a whole circle runs from three o'clock through six to nine.
  const PieArcAngles front = pie_front_arc_angles(0.0, 2.0 * kPi, 1.0);
  EXPECT_NEAR(front.first, 0.0, 1e-9);
  EXPECT_NEAR(front.second, -180.0, 1e-9);
  EXPECT_NEAR(pie_label_mid_angle(kPi, 0.0), 0.0, 1e-12);
  EXPECT_NEAR(pie_label_mid_angle(2.0 * kPi, kPi), kPi, 1e-12);
}

// Returns the outline of the fill just logged, from its opening path{ to the first closing brace.
// The target's last log line must therefore be this fill.
std::string filledPath(const com::ComPtr<grphcs::GraphicsPath>& path, grphcs::IGraphics* target) {
  const grphcs::BrushSpec brush(0xFF000000u);
  target->fillPath(&brush, path.get(), nullptr);
  const std::string line = test::logOf(target).back();
  const std::size_t open = line.find("path{");
  return line.substr(open, line.find('}', open) - open + 1);
}

TEST(PieGeometryTest, SectorOutlines) {
  struct Case {
    const char* name;
    double from;
    double to;
    double inner;
    std::string expected;
  };
  // Centre (50, 25), radius 50 and squash 0.5 give an outer box 100 wide and 50 high at the
  // origin. An inner radius of 20 gives the box 30 15 40 20, whose arc runs the opposite way to
  // the outer one. An end of 90 after a start of 0 becomes 90 - 360 = -270.
  const Case cases[] = {
      {"a pie sector runs to the centre", 90, 0, 0,
       "path{addArcF 0 0 100 50 90 -90; addLineF 50 25 50 25; closeFigure}"},
      {"equal angles give the whole ellipse", 90, 90, 0,
       "path{addArcF 0 0 100 50 90 360; closeFigure}"},
      {"a full turn within 1e-6 too", 90, -270.00000001, 0,
       "path{addArcF 0 0 100 50 90 360; closeFigure}"},
      {"a ring sector returns along the inner arc", 90, 0, 20,
       "path{addArcF 0 0 100 50 90 -90; addArcF 30 15 40 20 0 90; closeFigure}"},
      {"a whole ring is two figures", 90, 90, 20,
       "path{addArcF 0 0 100 50 90 360; closeFigure; startFigure; addArcF 30 15 40 20 450 -360; closeFigure}"},
      {"an end above the start is taken a turn lower", 0, 90, 0,
       "path{addArcF 0 0 100 50 0 -270; addLineF 50 25 50 25; closeFigure}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(100, 100);
    com::ComPtr<grphcs::GraphicsPath> path = add_sector_to_path(
        target.get(), grphcs::PointF(50, 25), radians(c.from), radians(c.to), c.inner, 50, 0.5);
    ASSERT_TRUE(path);
    EXPECT_EQ(filledPath(path, target.get()), c.expected);
  }
  EXPECT_FALSE(add_sector_to_path(nullptr, grphcs::PointF(0, 0), 0, 1, 0, 10, 1.0));

  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(100, 100);
  // The lower edge is the upper arc moved down by the depth of 10 and run backwards, so the closed
  // figure is the band between them.
  EXPECT_EQ(filledPath(buildPieWallPath(target.get(), grphcs::PointF(50, 25), 50, 25, 10, -180, 0),
                       target.get()),
            "path{addArcF 0 0 100 50 -180 180; addArcF 0 10 100 50 0 -180; closeFigure}");
}

TEST(PieGeometryTest, TheSweepCutsSectorsAtItsFront) {
  struct Case {
    const char* name;
    double f;
    bool full;
    double s;
    double e;
    bool drawn;
    double cutS;
    double cutE;
    bool stop;
  };
  // At f = 0.5 the front stands at six o'clock, -90 degrees.
  const Case cases[] = {
      {"nothing swept yet", 0.0, false, 90, 30, false, 90, 30, false},
      {"swept through", 1.0, false, 0, -120, true, 0, -120, false},
      {"before the front", 0.5, false, 90, 30, true, 90, 30, false},
      {"across the front", 0.5, false, 0, -120, true, 0, -90, true},
      {"beyond the front", 0.5, false, -100, -150, false, -100, -150, true},
      {"a whole circle", 0.5, true, 90, 90, true, 90, -90, true},
  };
  // A sector from 0 to -120 is cut at the front, -90, and sets stop, as does one wholly beyond it.
  // At f = 0 nothing is drawn, yet stop stays false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool stop = false;
    bool full = c.full;
    double s = c.s;
    double e = c.e;
    EXPECT_EQ(pieSweepClip(stop, full, s, e, c.f), c.drawn);
    EXPECT_EQ(stop, c.stop);
    // A circle that has been cut is no longer whole, so full must be cleared whenever f lies
    // strictly between 0 and 1.
    EXPECT_FALSE(full && c.f > 0.0 && c.f < 1.0);
    if (c.drawn) {
      EXPECT_DOUBLE_EQ(s, c.cutS);
      EXPECT_DOUBLE_EQ(e, c.cutE);
    }
  }
}

TEST(PieGeometryTest, SectorsSlideInAlongTheirMiddleOnlyUnderTheSlideEffect) {
  AnimationTransform transform;
  transform.progress = 0.5;
  const core::Rect area(0, 0, 200, 100);
  // The slide angle starts at three o'clock: 0 points right and a quarter turn points down. Half
  // way through, the offset is 50 pixels. Explode distances 3 and 4 have length 5, so x takes 3/5
  // of the 50, which is 30.
  EXPECT_EQ(pieSlideOffset(area, 0, 0, transform, 0.0), core::Point(0, 0));
  transform.effect = 2;
  EXPECT_EQ(pieSlideOffset(area, 0, 0, transform, 0.0), core::Point(50, 0));
  EXPECT_EQ(pieSlideOffset(area, 0, 0, transform, kPi / 2.0), core::Point(0, 50));
  // Explode distances give the direction's proportions.
  EXPECT_EQ(pieSlideOffset(area, 3, 4, transform, 0.0), core::Point(30, 0));
  // A zero-sized area slides nothing.
  EXPECT_EQ(pieSlideOffset(core::Rect(), 3, 4, transform, 1.0), core::Point(0, 0));
}

}  // namespace
}  // namespace chart
