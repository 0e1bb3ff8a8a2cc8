/*
 * Checks how a series line or area becomes path calls and pixels. Most tests set a style, a
 * geometry and possibly a visibility mask, paint into a recording context and compare the logged
 * path text, which covers gaps, curves and the handling of very close points. Others ask for hits
 * and interpolate between geometries without painting. The last test draws a dense line on a real
 * raster and compares it with a path built by hand under the same joining rule.
 */
#include "render_model/SeriesPathShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "common/RasterDifference.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsPath.h"

namespace chart {
namespace {

// The fill has alpha 0, so the shape draws a line and no band. The default width is the w=2 in the
// expected logs.
DrawStyle penOnly(float width = 2.0f) {
  return DrawStyle(grphcs::PenSpec(0xFF336699u, width), 0x00FFFFFFu);
}

/// Five points on a rising line with a base at y = 100; point 2 and point 4 hidden.
SeriesPathGeometry fivePoints() {
  SeriesPathGeometry g;
  // Gives the points (10,80), (30,70), (50,60), (70,50), (90,40), each with its base straight
  // below. The geometry says nothing about visibility; a test passes its own mask to
  // setVisiblePoints.
  for (int i = 0; i < 5; ++i) {
    g.line.emplace_back(10.0f + 20.0f * i, 80.0f - 10.0f * i);
    g.base.emplace_back(10.0f + 20.0f * i, 100.0f);
  }
  return g;
}

class SeriesPathShapeTest : public ::testing::Test {
 protected:
  // Empties the log before painting, so the result holds the calls of this one paint and can be
  // compared between repaints.
  std::vector<std::string> paintLog(SeriesPathShape& shape) {
    m_paint.takeLog();
    shape.paint(m_paint.context);
    return m_paint.takeLog();
  }

  test::RecordingContext m_paint;
};

TEST_F(SeriesPathShapeTest, HiddenPointsSplitTheLineByTheConnectionMode) {
  struct Case {
    const char* name;
    int32_t mode;
    std::vector<std::string> expected;
  };
  // Points 0, 1 and 3 are visible. Kept separate, point 3 has no neighbour and becomes a circle
  // two across around (70,50), made of two half arcs. Joined, a segment leads from (30,70)
  // straight to (70,50). Dropped to the base, the first run ends in a vertical at x = 30, and the
  // lone point is the vertical from (70,100) to (70,50).
  const std::vector<Case> cases = {
      {"separate runs, the lone point a dot",
       SeriesPathShape::SeparateRuns,
       {"drawPath pen(#FF336699 w=2) path{addLinePointsF (10,80) (30,70); startFigure; addArcF 69 49 2 2 0 180; "
        "addArcF 69 49 2 2 180 180; closeFigure; startFigure}"}},
      {"one line across the gap",
       SeriesPathShape::JoinRuns,
       {"drawPath pen(#FF336699 w=2) path{addLinePointsF (10,80) (30,70); addLinePointsF (30,70) (70,50)}"}},
      {"runs drop to the base at the gap",
       SeriesPathShape::DropToBase,
       {"drawPath pen(#FF336699 w=2) path{addLinePointsF (10,80) (30,70); addLinePointsF (30,100) (30,70); "
        "startFigure; addLinePointsF (70,100) (70,50); startFigure}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesPathShape shape;
    shape.setDrawStyle(penOnly());
    shape.setConnectionMode(c.mode);
    shape.setGeometry(fivePoints());
    shape.setVisiblePoints({true, true, false, true, false});
    EXPECT_EQ(paintLog(shape), c.expected);
    // Guards against a path that is kept between paints and has its figures added a second time.
    EXPECT_EQ(paintLog(shape), c.expected) << "a repaint draws each figure once";
  }
}

TEST_F(SeriesPathShapeTest, TheMaskIsOptionalAndItsLastBitHoldsForLaterPoints) {
  SeriesPathShape shape;
  // Without a mask any index is visible, even though this shape has no points yet.
  EXPECT_TRUE(shape.isPointVisible(7));
  shape.setVisiblePoints({true, false});
  EXPECT_TRUE(shape.isPointVisible(0));
  EXPECT_FALSE(shape.isPointVisible(1));
  // Index 9 lies beyond the two bits and takes the value of the last one, false.
  EXPECT_FALSE(shape.isPointVisible(9));
}

TEST_F(SeriesPathShapeTest, AnAreaIsOneClosedBandPerRunWithTheBaseBackwards) {
  SeriesPathShape shape;
  shape.setDrawStyle(fillStyle(0x80FF0000u));
  SeriesPathGeometry g = fivePoints();
  shape.setGeometry(g);
  shape.setVisiblePoints({true, true, true, false, false});
  // The line goes forwards over points 0 to 2, then the base comes back from (50,100) to (10,100).
  // closeFigure supplies the left side at x = 10, and running the base forwards would make the
  // band cross itself. The right side needs no call of its own, as the path connects (50,60) to
  // (50,100).
  const std::vector<std::string> band{
      "fillPath solid(#80FF0000) path{addLinePointsF (10,80) (30,70); addLinePointsF (30,70) (50,60); "
      "addLinePointsF (50,100) (30,100); addLinePointsF (30,100) (10,100); closeFigure; "
      "startFigure} pen(null)"};
  EXPECT_EQ(paintLog(shape), band);
  EXPECT_EQ(paintLog(shape), band) << "a repaint fills the band once";
}

TEST_F(SeriesPathShapeTest, SmoothingThatCannotBeComputedFallsBackToStraightSegments) {
  SeriesPathShape shape;
  shape.setDrawStyle(penOnly());
  // The weighted method needs at least three points; two must not bend towards the origin.
  shape.setLineCurve(SeriesCurve::Smooth, 3, 0.05, 0.05);
  SeriesPathGeometry g;
  // Both ends lie well away from (0,0), so a control point left at the origin would change the
  // logged path.
  g.line = {PointF(10.0f, 80.0f), PointF(60.0f, 40.0f)};
  g.base = {PointF(10.0f, 100.0f), PointF(60.0f, 100.0f)};
  shape.setGeometry(g);
  EXPECT_EQ(paintLog(shape),
            (std::vector<std::string>{
                "drawPath pen(#FF336699 w=2) path{addLinePointsF (10,80) (60,40); startFigure}"}));
}

TEST_F(SeriesPathShapeTest, StepsRunAcrossThenUpAndDensePointsCollapse) {
  SeriesPathShape step;
  step.setDrawStyle(penOnly());
  // From (0,50) the step keeps the old height until x = 20 and then goes straight to 30, so the
  // change shows at the new point's position.
  step.setLineCurve(SeriesCurve::Step, 3, 0.0, 0.0);
  SeriesPathGeometry g;
  g.line = {PointF(0.0f, 50.0f), PointF(20.0f, 30.0f)};
  g.base = {PointF(0.0f, 100.0f), PointF(20.0f, 100.0f)};
  step.setGeometry(g);
  EXPECT_EQ(
      paintLog(step),
      (std::vector<std::string>{
          "drawPath pen(#FF336699 w=2) path{addLineF 0 50 20 50; addLineF 20 50 20 30; startFigure}"}));

  SeriesPathShape dense;
  dense.setDrawStyle(penOnly());
  // The step is the square root of two. (1,50) is 1 away from (0,50): it gets a segment, but
  // (0,50) stays the starting point. (1.5,50) is 1.5 away, far enough to be kept, so the last
  // segment starts there.
  g.line = {PointF(0.0f, 50.0f), PointF(1.0f, 50.0f), PointF(1.5f, 50.0f), PointF(10.0f, 50.0f)};
  // Default points are enough for the base, as a pen without a fill draws just the line.
  g.base.resize(4);
  dense.setGeometry(g);
  EXPECT_EQ(paintLog(dense),
            (std::vector<std::string>{
                "drawPath pen(#FF336699 w=2) path{addLinePointsF (0,50) (1,50); "
                "addLinePointsF (0,50) (1.5,50); addLinePointsF (1.5,50) (10,50); startFigure}"}))
      << "a point nearer than the step is joined to the last one kept, which stays";
}

TEST_F(SeriesPathShapeTest, DensePointsAreJoinedToTheLastPointKept) {
  struct Case {
    const char* name;
    int32_t mode;
    std::vector<PointF> line;
    std::vector<bool> mask;
    std::string expected;
  };
  // Distances are compared as squares against 2. In the zigzag, (0.5,49) gives 1.25 and (0.2,50.5)
  // gives 0.29, so both are joined to (0,50) without replacing it; (1,48) gives 5 and becomes the
  // new start. In the joined case the hidden (5,90) is passed over, and (1,49.5) with 1.25 is
  // still near, so the segment to (8,40) also starts at (0,50).
  const std::vector<Case> cases = {
      {"a zigzag within the step fans out from the point kept",
       SeriesPathShape::SeparateRuns,
       {PointF(0.0f, 50.0f), PointF(0.5f, 49.0f), PointF(0.2f, 50.5f), PointF(1.0f, 48.0f),
        PointF(1.2f, 48.2f), PointF(9.0f, 40.0f)},
       {},
       "addLinePointsF (0,50) (0.5,49); addLinePointsF (0,50) (0.2,50.5); addLinePointsF (0,50) (1,48); "
       "addLinePointsF (1,48) (1.2,48.2); addLinePointsF (1,48) (9,40); startFigure"},
      {"the last point is reached even when it is near",
       SeriesPathShape::SeparateRuns,
       {PointF(0.0f, 50.0f), PointF(10.0f, 50.0f), PointF(10.5f, 50.0f)},
       {},
       "addLinePointsF (0,50) (10,50); addLinePointsF (10,50) (10.5,50); startFigure"},
      {"a run of two near points is still drawn",
       SeriesPathShape::SeparateRuns,
       {PointF(0.0f, 50.0f), PointF(0.5f, 50.0f), PointF(20.0f, 10.0f), PointF(30.0f, 10.0f)},
       {true, true, false, false},
       "addLinePointsF (0,50) (0.5,50); startFigure"},
      {"a value out of range is stepped over by the joined line",
       SeriesPathShape::JoinRuns,
       {PointF(0.0f, 50.0f), PointF(0.5f, 50.5f), PointF(5.0f, 90.0f), PointF(1.0f, 49.5f),
        PointF(8.0f, 40.0f)},
       {true, true, false, true, true},
       "addLinePointsF (0,50) (0.5,50.5); addLinePointsF (0,50) (1,49.5); addLinePointsF (0,50) (8,40)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesPathShape shape;
    shape.setDrawStyle(penOnly());
    shape.setConnectionMode(c.mode);
    SeriesPathGeometry g;
    g.line = c.line;
    g.base.assign(c.line.size(), PointF(0.0f, 100.0f));
    shape.setGeometry(g);
    // An empty mask leaves the points visible, so the cases without gaps pass none.
    shape.setVisiblePoints(c.mask);
    EXPECT_EQ(paintLog(shape),
              (std::vector<std::string>{"drawPath pen(#FF336699 w=2) path{" + c.expected + "}"}));
  }
}

TEST_F(SeriesPathShapeTest, ALineDenserThanItsPixelsKeepsEveryPoint) {
  // Eleven points per pixel column, each further than the step from the one before: whatever the
  // pen's joins and dashes, none is left out.
  const std::vector<PointF> dense = {PointF(10.0f, 50.0f), PointF(10.25f, 60.0f),
                                     PointF(10.5f, 52.0f), PointF(10.75f, 55.0f),
                                     PointF(11.0f, 40.0f), PointF(11.5f, 45.0f)};
  // Neighbours are at most half a pixel apart in x but at least 3 in y, which is beyond the step.
  // Each point therefore becomes the start of the next segment, giving an unbroken chain of five.
  const std::string every =
      "addLinePointsF (10,50) (10.25,60); addLinePointsF (10.25,60) (10.5,52); addLinePointsF (10.5,52) (10.75,55); "
      "addLinePointsF (10.75,55) (11,40); addLinePointsF (11,40) (11.5,45); startFigure";
  struct Case {
    const char* name;
    uint32_t join;
    uint32_t dash;
  };
  const Case cases[] = {{"round joins", grphcs::kJoinRound, grphcs::kDashSolid},
                        {"mitred joins", grphcs::kJoinMiter, grphcs::kDashSolid},
                        {"dashes", grphcs::kJoinRound, grphcs::kDashSolid + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Join and dash are changed on a copy of the style; the path must come out the same for the
    // three pens.
    DrawStyle style = penOnly();
    style.pen().lineJoin = c.join;
    style.pen().dashStyle = c.dash;
    SeriesPathShape shape;
    shape.setDrawStyle(style);
    SeriesPathGeometry g;
    g.line = dense;
    g.base.assign(dense.size(), PointF(0.0f, 100.0f));
    shape.setGeometry(g);
    const std::vector<std::string> log = paintLog(shape);
    // Stops the case before front() is used on an empty log, and also rules out a line split over
    // several calls.
    ASSERT_EQ(log.size(), 1u);
    // Compares the path alone, so the text logged for the pen may differ between the cases.
    EXPECT_NE(log.front().find("path{" + every + "}"), std::string::npos) << log.front();
  }
}

TEST_F(SeriesPathShapeTest, PointsAndRectanglesHitTheLineThroughTheVisiblePoints) {
  SeriesPathShape shape;
  shape.setGeometry(fivePoints());
  shape.setVisiblePoints({true, true, false, true, false});
  // At x = 20 the line is at y = 75, so this point is 4 below it, about 3.6 at right angles, and
  // still counts as a hit.
  EXPECT_TRUE(shape.hitTestShape(PointF(20.0f, 79.0f)));
  // The segment from (30,70) to (70,50) passes x = 50 at y = 60, again 4 away.
  EXPECT_TRUE(shape.hitTestShape(PointF(50.0f, 64.0f))) << "the segment bridges the hidden point";
  // 8 above the line, about 7 at right angles, is too far.
  EXPECT_FALSE(shape.hitTestShape(PointF(50.0f, 52.0f)));
  EXPECT_FALSE(shape.hitTestShape(PointF(90.0f, 40.0f)))
      << "no segment reaches the hidden last point";
  // The rectangle covers x from 15 to 20 and y from 60 to 90; the line crosses it between y = 77.5
  // and 75.
  EXPECT_TRUE(shape.geometryIntersects(shape.geometry(), grphcs::RectF{15.0f, 60.0f, 5.0f, 30.0f}));
  // The visible line ends at x = 70, so a rectangle starting at 75 is missed.
  EXPECT_FALSE(
      shape.geometryIntersects(shape.geometry(), grphcs::RectF{75.0f, 0.0f, 20.0f, 20.0f}));
}

TEST_F(SeriesPathShapeTest, AnimationMovesExtraPointsFromTheLastOne) {
  SeriesPathGeometry from, to, out;
  from.line = {PointF(0.0f, 0.0f), PointF(10.0f, 10.0f)};
  to.line = {PointF(0.0f, 20.0f), PointF(10.0f, 30.0f), PointF(30.0f, 50.0f)};
  // The third point has no partner in the old line and starts from its last point: halfway between
  // (10,10) and (30,50) is (20,30). The other two move halfway from their own old positions.
  GeometryTraits<SeriesPathGeometry>::interpolate(from, to, 0.5, out);
  EXPECT_EQ(out.line,
            (std::vector<PointF>{PointF(0.0f, 10.0f), PointF(10.0f, 20.0f), PointF(20.0f, 30.0f)}));
}


using test::RasterDifference;
using test::rasterDifference;

TEST(SeriesPathShapeRasterTest, ADenseLineIsRasterisedAsEveryPointJoinedToTheLastOneKept) {
  // A slow wave with noise of a few pixels, as a measured signal looks: 4,000 points over 360
  // pixel columns, so that every column holds eleven points. Drawn twice, the second time from
  // a path built again.
  const core::Size size(400, 300);
  constexpr int32_t kPoints = 4000;
  // Keeps the test on the path that is dropped after painting; with too few points the second
  // paint would merely reuse the first one's path.
  static_assert(kPoints > SeriesPathShape::kKeptPathPoints);
  SeriesPathGeometry g;
  for (int32_t i = 0; i < kPoints; ++i) {
    // Gives scattered but repeatable values between -1 and 1, so each run draws the same line.
    // With the wave of 100 and noise of up to 20, y stays between 30 and 270 and thus within the
    // 300 high image.
    const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
    const double value = 100.0 * std::sin(0.003 * i) + 20.0 * noise;
    g.line.emplace_back(static_cast<float>(20.0 + 360.0 * i / kPoints),
                        static_cast<float>(150.0 - value));
    g.base.emplace_back(static_cast<float>(20.0 + 360.0 * i / kPoints), 280.0f);
  }
  // Two widths, since the pixels reached by a left-out point depend on how much of it the
  // neighbouring strokes cover.
  for (const float width : {1.0f, 2.0f}) {
    SCOPED_TRACE(::testing::Message() << "pen width " << width);
    grphcs::PenSpec pen(0xFF2DB4FFu, width);
    pen.lineJoin = grphcs::kJoinRound;
    const DrawStyle style(pen, 0x00FFFFFFu);
    // Each picture starts from a fresh white surface of the same size, so any difference found
    // later comes from the stroke.
    auto raster = [&] {
      com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
      const grphcs::BrushSpec white(0xFFFFFFFFu);
      target->fillRectangle(&white, core::Rect(0, 0, size.width, size.height), nullptr);
      return target;
    };
    // The shape as it draws the series.
    com::ComPtr<grphcs::IGraphics> drawn = raster();
    SeriesPathShape shape;
    shape.setDrawStyle(style);
    shape.setGeometry(g);
    // The context borrows the raw pointer while the ComPtr keeps the surface alive; only the
    // target is exchanged for the second paint, and the shape stays the same.
    RenderTransform context;
    context.target = drawn.get();
    shape.paint(context);
    // A line this dense lets its path go after a paint and builds it again for the next one.
    com::ComPtr<grphcs::IGraphics> again = raster();
    context.target = again.get();
    shape.paint(context);
    // The same points without any shortcut: each joined to the last point kept, which moves on
    // only to a point at least the square root of two pixels away.
    com::ComPtr<grphcs::IGraphics> ruled = raster();
    com::ComPtr<grphcs::GraphicsPath> path;
    // Inside the loop a failure here ends the whole test, before a null path could be used below.
    ASSERT_TRUE(SUCCEEDED(ruled->createPath(path.put())));
    PointF last = g.line.front();
    for (std::size_t i = 1; i < g.line.size(); ++i) {
      const PointF d = g.line[i] - last;
      // The segment is added before last may move, because a point that will be kept must itself
      // be reached from the previous one.
      path->addLinePointsF(last, g.line[i]);
      // Compares squares, which saves the root: a distance of the square root of two is a square
      // of 2.
      if (d.x * d.x + d.y * d.y >= 2.0f) last = g.line[i];
    }
    path->startFigure();
    ruled->drawPath(&pen, path.get());

    // Thinning each pixel column to its extremes changed 1,810 pixels (pen width 1) and 300
    // (width 2) by up to 175 levels here, leaving the nearer points out 105 and 78 by up to 162:
    // no shortcut may change a pixel.
    const RasterDifference difference = rasterDifference(drawn.get(), ruled.get(), size);
    EXPECT_EQ(difference.differing, 0) << "largest channel difference " << difference.largest;
    EXPECT_EQ(difference.largest, 0);
    // The repaint is measured against the hand-built picture as well, so an error shared by both
    // paints cannot cancel out.
    const RasterDifference repainted = rasterDifference(again.get(), ruled.get(), size);
    EXPECT_EQ(repainted.differing, 0) << "largest channel difference " << repainted.largest;
  }
}

}  // namespace
}  // namespace chart
