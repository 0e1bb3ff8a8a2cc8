/*
 * Paints columns, polygons, polylines, rectangles and markers into a recording graphics target and
 * checks the logged drawing calls, bounds, hit answers and published hit shapes. The fixture owns
 * the target and lends the render context a plain pointer to it. A test sets geometry and style,
 * paints where the path or the bounds are wanted, and then asks its questions. takeLog also
 * empties the recorder, so a second look sees just the later paints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/grphcs/RecordingGraphics.h"
#include "render_model/ColumnShape.h"
#include "render_model/PolygonShape.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/RectShape.h"

namespace chart {
namespace {

// Half of pi: the shapes take their angle in radians.
constexpr float kQuarterTurn = 1.5707964f;

class ShapePathsTest : public ::testing::Test {
 protected:
  ShapePathsTest() : m_target(grphcs::RecordingGraphics::create(core::Size(200, 200))) {
    m_context.target = m_target.get();
  }
  /// The drawing calls logged since the last call (path creation left out).
  std::vector<std::string> takeLog() {
    grphcs::RecordingGraphics* recording = grphcs::RecordingGraphics::from(m_target.get());
    std::vector<std::string> log;
    for (const std::string& line : recording->log())
      if (line != "createPath") log.push_back(line);
    recording->clearLog();
    return log;
  }
  static DrawStyle outlined(uint32_t pen, uint32_t brush) {
    return DrawStyle(grphcs::PenSpec(pen, 1), brush);
  }

  com::ComPtr<grphcs::IGraphics> m_target;
  RenderTransform m_context;
};

// The segment from (0, 0) to (100, 0) is widened by 5 on each side for its bounds: x from -5,
// width 100 + 10, height 0 + 10. The hit limit is exclusive, so 4.9 away hits and exactly 5 away
// misses.
TEST_F(ShapePathsTest, PolylinesHitWithinFivePixelsOfASegment) {
  PolylineShape line;
  line.setGeometry(PathGeometry{0, 0, 100, 0});
  line.setDrawStyle(outlined(0xFF000000u, 0x00FFFFFFu));
  line.setVisible(true);
  line.paint(m_context);
  EXPECT_EQ(line.bounds(), (grphcs::RectF{-5.0f, -5.0f, 110.0f, 10.0f}));
  EXPECT_TRUE(line.hitTest(PointF(50.0f, 4.9f)));
  EXPECT_FALSE(line.hitTest(PointF(50.0f, 5.0f)));
  EXPECT_TRUE(line.hitTest(PointF(-4.0f, 0.0f))) << "beyond the end, near the first point";
  EXPECT_FALSE(line.hitTestShape(PointF(-5.0f, 0.0f)));
}

TEST_F(ShapePathsTest, PolylinesOfFewerThanTwoPointsBuildAnEmptyPathAndKeepTheirBounds) {
  PolylineShape line;
  line.setGeometry(PathGeometry{0, 0, 10, 10});
  line.setDrawStyle(outlined(0xFF000000u, 0x00FFFFFFu));
  line.paint(m_context);
  const grphcs::RectF before = line.bounds();
  // Three numbers make one complete point and a stray coordinate, which is too few for a segment.
  line.setGeometry(PathGeometry{3, 3, 7});
  takeLog();
  line.paint(m_context);
  EXPECT_EQ(line.bounds(), before);
  EXPECT_FALSE(line.hitTestShape(PointF(3.0f, 3.0f)));
  for (const std::string& call : takeLog())
    EXPECT_EQ(call.find("addLine"), std::string::npos) << call;
}

// Both polygons are the same triangle with the slanted side x + y = 100. The point (70, 70) lies
// within the bounds but outside the figure, so the bounds alone do not decide a hit.
TEST_F(ShapePathsTest, PolygonsAreClosedForTheirTestUnlessAlreadyClosed) {
  PolygonShape open, closed;
  open.setGeometry(PathGeometry{0, 0, 100, 0, 0, 100});
  closed.setGeometry(PathGeometry{0, 0, 100, 0, 0, 100, 0, 0});
  for (PolygonShape* polygon : {&open, &closed}) {
    polygon->setVisible(true);
    polygon->setDrawStyle(fillStyle(0xFF00FF00u));
    polygon->paint(m_context);
    EXPECT_EQ(polygon->bounds(), (grphcs::RectF{0.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_TRUE(polygon->hitTest(PointF(20.0f, 20.0f)));
    EXPECT_FALSE(polygon->hitTest(PointF(70.0f, 70.0f)));
  }
}

// A side of 0.5 collapses the rectangle into one line in the pen's colour, with no path cached.
// The bounds still grow to a width of 4 about the centre: 10.25 - 2 = 8.25.
TEST_F(ShapePathsTest, ThinRectanglesArePaintedAsOneLine) {
  RectShape rect;
  rect.setGeometry(ParamGeometry{10.0f, 10.0f, 10.5f, 50.0f, 0.0f});
  rect.setDrawStyle(outlined(0xFF000000u, 0xFFFF0000u));
  rect.paint(m_context);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"drawLineXY pen(#FF000000 w=1) 9 10 9 50"});
  EXPECT_EQ(rect.bounds(), (grphcs::RectF{8.25f, 10.0f, 4.0f, 40.0f}));
  EXPECT_FALSE(rect.cachedPath());

  rect.setDrawStyle(fillStyle(0xFFFF0000u));
  rect.setGeometry(ParamGeometry{10.0f, 10.0f, 90.0f, 10.5f, 0.0f});
  rect.paint(m_context);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"drawLineXY pen(#FFFF0000 w=1) 10 9 90 9"})
      << "the brush colour";

  rect.setGeometry(ParamGeometry{10.0f, 10.0f, 10.0f, 50.0f, 0.0f});
  rect.paint(m_context);
  EXPECT_TRUE(takeLog().empty()) << "no pen and no width: nothing, whatever the brush";
}

// Growth is to 4 about the centre: a height of 1 from 0 has its centre at 0.5 and so starts at
// -1.5. In the 2 by 2 case the width grows and the height stays.
TEST_F(ShapePathsTest, MinimumExtentGrowsOneThinDirectionAboutTheCentre) {
  struct Case {
    grphcs::RectF rect, grown;
  };
  const Case cases[] = {{{0, 0, 2, 2}, {-1, 0, 4, 2}},
                        {{0, 0, 10, 1}, {0, -1.5f, 10, 4}},
                        {{5, 5, 0, 0}, {5, 5, 0, 0}},
                        {{0, 0, 10, 10}, {0, 0, 10, 10}}};
  for (const Case& c : cases) {
    grphcs::RectF rect = c.rect;
    RectShape::minimumExtent(rect);
    EXPECT_EQ(rect, c.grown);
  }
}

// The centre (50, 10) stays put and a quarter turn swaps the extents, so 100 by 20 becomes 20 by
// 100, starting at (50 - 10, 10 - 50).
TEST_F(ShapePathsTest, TurnedRectanglesAreHitWhereTheyAreDrawn) {
  RectShape rect;
  rect.setGeometry(ParamGeometry{0.0f, 0.0f, 100.0f, 20.0f, kQuarterTurn});
  rect.setDrawStyle(fillStyle(0xFF0000FFu));
  rect.setVisible(true);
  rect.paint(m_context);
  const grphcs::RectF& b = rect.bounds();
  EXPECT_NEAR(b.x, 40.0f, 1e-3f);
  EXPECT_NEAR(b.y, -40.0f, 1e-3f);
  EXPECT_NEAR(b.width, 20.0f, 1e-3f);
  EXPECT_NEAR(b.height, 100.0f, 1e-3f);
  // The first two points lie in the turned rectangle alone, the last two in the unturned one
  // alone; the cached path serves as the reference for all four.
  for (PointF p :
       {PointF(50.0f, -30.0f), PointF(55.0f, 50.0f), PointF(90.0f, 10.0f), PointF(5.0f, 5.0f)}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    bool onPath = false;
    ASSERT_EQ(rect.cachedPath()->containsPoint(p.round(), &onPath), S_OK);
    EXPECT_EQ(rect.hitTest(p), onPath);
  }
  HitShape shape;
  ASSERT_TRUE(rect.hitShape(shape));
  EXPECT_EQ(shape.kind, HitShape::Quadrilateral);
  EXPECT_NEAR(shape.xs[0], 60.0, 1e-3) << "the top-left corner turns clockwise to the top right";
  EXPECT_NEAR(shape.ys[0], -40.0, 1e-3);
}

TEST_F(ShapePathsTest, ColumnsDrawTheirWavyEdgesAsCurves) {
  ColumnShape column;
  column.setGeometry(ParamGeometry{10.0f, 10.0f, 50.0f, 90.0f, 0.0f});
  column.setDrawStyle(fillStyle(0xFF0000FFu));
  column.setEdgeFlags(true, false, false, false);
  column.paint(m_context);
  const std::string log = takeLog().at(0);
  auto count = [&](const std::string& word) {
    int32_t n = 0;
    for (std::size_t at = log.find(word); at != std::string::npos; at = log.find(word, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("addBezierF"), 2);
  EXPECT_EQ(count("addLinePointsF"), 3);
  // Kept as a plain address: setting equal flags must leave this very path in place, while a
  // changed flag drops it without waiting for a paint.
  grphcs::GraphicsPath* built = column.cachedPath();
  column.setEdgeFlags(true, false, false, false);
  EXPECT_EQ(column.cachedPath(), built) << "the same flags keep the path";
  column.setEdgeFlags(false, false, false, false);
  EXPECT_FALSE(column.cachedPath());
}

// The ring's radius is the marker size raised to at least 5, and kind None gets 5 even at size 8.
// The centre is rounded to whole pixels. A square has no such floor: size 2 about x = 10 spans 8
// to 12.
TEST_F(ShapePathsTest, MarkersPublishRingsOfAtLeastFivePixels) {
  struct Case {
    int32_t kind;
    double size;
    int32_t radius;
  };
  const Case cases[] = {
      {QuadShape::Circle, 3.0, 5}, {QuadShape::Circle, 8.0, 8}, {QuadShape::None, 8.0, 5}};
  for (const Case& c : cases) {
    QuadShape marker;
    marker.setMarkerKind(c.kind);
    marker.setGeometry(QuadGeometry{20.4f, 30.6f, c.size, 0.0, 0.0});
    HitShape shape;
    ASSERT_TRUE(marker.hitShape(shape));
    EXPECT_EQ(shape.kind, HitShape::RingSector);
    EXPECT_EQ(shape.sector.radiusX, c.radius);
    EXPECT_EQ(shape.sector.centerX, 20);
    EXPECT_EQ(shape.sector.centerY, 31);
  }
  QuadShape square;
  square.setMarkerKind(QuadShape::Square);
  square.setGeometry(QuadGeometry{10.0f, 10.0f, 2.0, 0.0, 0.0});
  HitShape shape;
  ASSERT_TRUE(square.hitShape(shape));
  EXPECT_EQ(shape.kind, HitShape::Quadrilateral);
  EXPECT_EQ(shape.xs, (std::array<double, 4>{8, 12, 12, 8}));
  square.setMarkerKind(7);
  EXPECT_FALSE(square.hitShape(shape));
}

// The halo widens the radius from 4 to 6, hence the arc's box at 50 - 6 = 44 with a side of 12. It
// is filled first so that the marker lies over it.
TEST_F(ShapePathsTest, MarkersFillTheirHaloFirstAndSmallOnesPaintNothing) {
  QuadShape marker;
  marker.setMarkerKind(QuadShape::Circle);
  marker.setDrawStyle(fillStyle(0xC8FF0000u));
  marker.setGeometry(QuadGeometry{50.0f, 50.0f, 0.5, 0.0, 2.0});
  marker.paint(m_context);
  EXPECT_TRUE(takeLog().empty());

  marker.setGeometry(QuadGeometry{50.0f, 50.0f, 4.0, 0.0, 2.0});
  marker.setVisible(true);
  marker.paint(m_context);
  const std::vector<std::string> log = takeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("fillPath solid(#50FF0000)", 0), 0u) << log[0];
  EXPECT_NE(log[0].find("addArcF 44 44 12 12 0 360"), std::string::npos) << "radius 6: " << log[0];
  EXPECT_EQ(log[1].rfind("fillPath solid(#C8FF0000)", 0), 0u) << log[1];
  EXPECT_EQ(marker.bounds(), (grphcs::RectF{44.0f, 44.0f, 12.0f, 12.0f}));
  // About 7.07 from the centre, this point is outside the halo's circle of radius 6 but inside the
  // bounds, and it still hits.
  EXPECT_TRUE(marker.hitTest(PointF(45.0f, 45.0f)));
  // The rectangle starts where the bounds end, at 44 + 12 = 56, so touching at a corner counts as
  // meeting.
  EXPECT_TRUE(
      marker.geometryIntersects(marker.geometry(), grphcs::RectF{56.0f, 56.0f, 1.0f, 1.0f}));
}

TEST_F(ShapePathsTest, GeometriesThatAreNotNumbersPaintNoFigureAndHitNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  RectShape rect;
  rect.setGeometry(ParamGeometry{nan, 0.0f, 10.0f, nan, 0.0f});
  rect.setDrawStyle(outlined(0xFF000000u, 0xFFFF0000u));
  rect.setVisible(true);
  // Visible and hit-testable, so that the misses below come from the geometry and not from a flag.
  rect.setHitTestable(true);
  rect.paint(m_context);
  PolylineShape line;
  line.setGeometry(PathGeometry{0.0, 0.0, static_cast<double>(nan), 5.0});
  line.setDrawStyle(outlined(0xFF000000u, 0x00FFFFFFu));
  line.setVisible(true);
  line.paint(m_context);
  for (const std::string& call : takeLog()) EXPECT_EQ(call.find("add"), std::string::npos) << call;
  for (const PointF& p : {PointF(0.0f, 0.0f), PointF(5.0f, 5.0f), PointF(nan, nan)}) {
    EXPECT_FALSE(rect.hitTest(p));
    EXPECT_FALSE(line.hitTest(p));
  }
  EXPECT_FALSE(rect.targetIntersects(grphcs::RectF{0.0f, 0.0f, 100.0f, 100.0f}));
}

}  // namespace
}  // namespace chart
