/*
 * Exercises path building through the public path interface and, where exact geometry matters,
 * through the PathData beneath it. Most tests take a fresh path from newPath, add figures, then
 * read back bounds, hit tests or the stored verbs and points. Others compare a path that keeps
 * only its geometry with one that also keeps its calls, and check that a recording holds what a
 * path was when it was drawn. The limits on nesting and on the number of calls are covered too.
 */
#include "platform/grphcs/GraphicsPath.h"

#include "GraphicsTestSupport.h"
#include "PathData.h"
#include "PathObject.h"
#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace grphcs;

// The target is created on the first call and shared by all later ones, while each call makes a
// new path. EXPECT is used because gtest's ASSERT macros need a function that returns void.
com::ComPtr<GraphicsPath> newPath() {
  static com::ComPtr<IGraphics> target = RecordingGraphics::create();
  com::ComPtr<GraphicsPath> path;
  EXPECT_EQ(target->createPath(path.put()), S_OK);
  return path;
}

RectF boundsOf(GraphicsPath& path) {
  RectF r;
  EXPECT_EQ(path.getBounds(&r), S_OK);
  return r;
}

// The tolerance absorbs float rounding in the bounds of curves, where exact equality would be too
// strict.
void expectNear(const RectF& actual, const RectF& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// Angles run counterclockwise from the positive x axis while y grows downwards. So 0 to 90 goes
// from (100, 30) up to (50, 0), whose bounds are x 50 to 100 and y 0 to 30, the first case's box.
TEST(GraphicsPathTest, ArcBoundsFollowTheAngleConvention) {
  struct Case {
    const char* name;
    double start, sweep;
    RectF expected;
  };
  // The box (0, 0, 100, 60): centre (50, 30), radii 50 and 30.
  const Case cases[] = {
      {"0 to 90 is the upper right quarter", 0.0, 90.0, RectF{50, 0, 50, 30}},
      {"90 to 180 is the upper left quarter", 90.0, 90.0, RectF{0, 0, 50, 30}},
      {"0 back to -90 is the lower right quarter", 0.0, -90.0, RectF{50, 30, 50, 30}},
      {"a sweep beyond a turn is one turn", 0.0, 720.0, RectF{0, 0, 100, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<GraphicsPath> path = newPath();
    ASSERT_EQ(path->addArc(0, 0, 100, 60, c.start, c.sweep), S_OK);
    expectNear(boundsOf(*path), c.expected);
  }
}

/// An arc's points as the path's arcs have always been built: every direction worked out afresh.
std::vector<PointF> arcPointsAfresh(double x, double y, double width, double height,
                                    double startDegrees, double sweepDegrees) {
  constexpr double kPi = 3.14159265358979323846;
  // More than a turn counts as one turn: 720 becomes 360 and yields the same number of points.
  const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
  const double rx = width / 2.0, ry = height / 2.0, cx = x + rx, cy = y + ry;
  auto at = [&](double ox, double oy) {
    // The vertical offset is subtracted because y grows downwards, which makes positive angles go
    // up.
    return PointF(static_cast<float>(cx + ox), static_cast<float>(cy - oy));
  };
  const double t0 = startDegrees * kPi / 180.0;
  std::vector<PointF> points{at(rx * std::cos(t0), ry * std::sin(t0))};
  if (sweep == 0.0) return points;
  // One Bezier covers at most a quarter turn. The small subtraction keeps a quotient that rounding
  // pushed just above a whole number from costing an extra segment; 135 degrees gives 1.5 and so
  // two segments.
  int32_t segments = static_cast<int32_t>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9));
  // A sweep tiny enough for the subtraction to bring the quotient to zero or below would give no
  // segment, and the division below would then be by zero.
  if (segments < 1) segments = 1;
  const double step = sweep / segments * kPi / 180.0;
  // The control points' distance along the tangent for a unit circle, negative for a negative
  // sweep. For a quarter turn it is 4/3 * tan(22.5 degrees), about 0.5523.
  const double k = 4.0 / 3.0 * std::tan(step / 4.0);
  // Each segment adds two control points and an end point to the start point, so a full turn gives
  // 1 + 4 * 3 = 13 points.
  for (int32_t i = 0; i < segments; ++i) {
    const double a0 = t0 + step * i, a1 = t0 + step * (i + 1);
    const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    points.push_back(at(rx * (c0 - k * s0), ry * (s0 + k * c0)));
    points.push_back(at(rx * (c1 + k * s1), ry * (s1 - k * c1)));
    points.push_back(at(rx * c1, ry * s1));
  }
  return points;
}

// The directions of an arc are kept for the next arcs over the same angles (a donut's rings):
// every point must come out bit for bit as worked out afresh, whichever arcs came before. Rings
// of growing radii over two angle pairs each, taken in turns with more angle pairs than are
// kept, odd angles and sweeps, the empty sweep and sweeps beyond a turn.
TEST(GraphicsPathTest, ArcsOverKeptAnglesComeOutAsWorkedOutAfresh) {
  const struct {
    double start, sweep;
  } angles[] = {{90.0, -360.0}, {-270.0, 360.0}, {33.3, 36.0},    {69.3, -36.0}, {0.0, 0.0},
                {-0.0, 90.0},   {12.5, 720.0},   {-45.0, -135.0}, {359.9, 0.1},  {7.0, 1e-7}};
  constexpr std::size_t kAngles = sizeof angles / sizeof angles[0];
  int64_t compared = 0;
  for (int32_t ring = 0; ring < 400; ++ring) {
    // The radius grows by far less than a pixel per ring, from 270 to about 270.29, so the angles
    // repeat while the coordinates keep changing.
    const double r = 270.0 + ring * 0.00072;
    // A few angle pairs in turns, then every pair, so that kept and replaced ones are both met.
    const std::size_t pairs = ring % 5 == 4 ? kAngles : 2 + ring % 3;
    for (std::size_t k = 0; k < pairs; ++k) {
      // The first pair moves on by one every seven rings and wraps around the table. Ring 13 takes
      // three pairs from index 1, ring 14 takes all ten from index 2.
      const auto& a = angles[(k + static_cast<std::size_t>(ring) / 7) % kAngles];
      const double x = 758.0 - r, y = 450.0 - 0.70710677 * r, w = 2 * r, h = 2 * 0.70710677 * r;
      PathData path;
      path.arc(x, y, w, h, a.start, a.sweep);
      const std::vector<PointF> expected = arcPointsAfresh(x, y, w, h, a.start, a.sweep);
      // An ASSERT, since the loop below indexes both vectors by the expected size.
      ASSERT_EQ(path.points().size(), expected.size()) << a.start << " " << a.sweep;
      for (std::size_t i = 0; i < expected.size(); ++i, ++compared) {
        const PointF& p = path.points()[i];
        // Comparing bytes is stricter than ==, which would accept 0.0 for -0.0.
        EXPECT_EQ(std::memcmp(&p.x, &expected[i].x, sizeof p.x), 0) << ring << " " << i;
        EXPECT_EQ(std::memcmp(&p.y, &expected[i].y, sizeof p.y), 0) << ring << " " << i;
      }
    }
  }
  // Guards against a pass in which the loops compared nothing.
  EXPECT_GT(compared, 0);
}

TEST(GraphicsPathTest, ConsecutiveSegmentsOfAFigureAreJoined) {
  com::ComPtr<GraphicsPath> path = newPath();
  path->addLine(0, 0, 10, 0);
  path->addLine(10, 10, 0, 10);  // joined to (10, 0) by a line
  path->closeFigure();
  bool inside = false;
  ASSERT_EQ(path->containsPoint(core::Point(5, 5), &inside), S_OK);
  EXPECT_TRUE(inside);

  com::ComPtr<GraphicsPath> apart = newPath();
  apart->addLine(0, 0, 10, 0);
  // Starting a figure stops the joining line from (10, 0) to (10, 10), which is all that separates
  // this path from the one above.
  apart->startFigure();
  apart->addLine(10, 10, 0, 10);
  apart->containsPoint(core::Point(5, 5), &inside);
  EXPECT_FALSE(inside) << "two figures of one line each enclose nothing";
}

TEST(GraphicsPathTest, RefusedCallsLeaveThePathAsItWas) {
  com::ComPtr<GraphicsPath> path = newPath();
  path->addLineF(1, 2, 3, 4);
  const RectF before = boundsOf(*path);
  struct Case {
    const char* name;
    HRESULT actual;
    HRESULT expected;
  };
  // The calls run while the array is initialised, so all refusals have already happened when the
  // loop reports them, and the bounds are read only after the last one.
  const Case cases[] = {
      {"negative arc box", path->addArc(0, 0, -5, 5, 0, 90), E_INVALIDARG},
      {"non-finite coordinate", path->addLineF(0, 0, std::nanf(""), 1), E_INVALIDARG},
      {"infinite sweep", path->addArcF(0, 0, 5, 5, 0, INFINITY), E_INVALIDARG},
      {"unknown fill mode", path->setFillMode(2), E_INVALIDARG},
      {"negative pie rectangle", path->addPie(core::Rect(10, 10, 0, 0), 0, 90), E_INVALIDARG},
      {"missing path", path->addPath(nullptr), E_POINTER},
      {"missing bounds", path->getBounds(nullptr), E_POINTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
  EXPECT_EQ(boundsOf(*path), before);
}

TEST(GraphicsPathTest, TransformMapsWhatWasAddedAndAddPathCopies) {
  com::ComPtr<GraphicsPath> square = newPath();
  square->addLine(0, 0, 10, 0);
  square->addLine(10, 10, 0, 10);
  square->closeFigure();
  // The matrix maps x to 2x + 5 and y to y + 7, so the square from 0 to 10 ends up at x 5 to 25
  // and y 7 to 17.
  ASSERT_EQ(square->transform(2.0f, 0.0f, 0.0f, 1.0f, 5.0f, 7.0f), S_OK);
  expectNear(boundsOf(*square), RectF{5, 7, 20, 10});

  com::ComPtr<GraphicsPath> both = newPath();
  both->addLine(100, 100, 101, 101);
  ASSERT_EQ(both->addPath(square.get()), S_OK);
  // Moving the source after it was added shows that addPath took a copy. The bounds stay the union
  // of x 5 to 25 with 100 to 101 and y 7 to 17 with 100 to 101, hence 96 by 94.
  square->transform(1.0f, 0.0f, 0.0f, 1.0f, 1000.0f, 0.0f);
  expectNear(boundsOf(*both), RectF{5, 7, 96, 94});
}

TEST(GraphicsPathTest, NestingOfPathsIsBounded) {
  com::ComPtr<GraphicsPath> inner = newPath();
  inner->addLine(0, 0, 1, 1);
  HRESULT last = S_OK;
  // Each round wraps the previous path in a new one, one level deeper. The loop ends at the first
  // refusal; if all 40 rounds succeeded, the last result would be S_OK and the check below would
  // fail.
  for (int i = 0; i < 40 && SUCCEEDED(last); ++i) {
    com::ComPtr<GraphicsPath> outer = newPath();
    last = outer->addPath(inner.get());
    inner = outer;
  }
  EXPECT_EQ(last, E_INVALIDARG);
}

/// Figures of lines, curves and arcs, closed and open, under the winding rule.
void buildFigures(GraphicsPath& path) {
  path.setFillMode(kFillModeWinding);
  path.addLine(0, 0, 10, 0);
  path.addBezier(core::Point(10, 0), core::Point(14, 3), core::Point(14, 7), core::Point(10, 10));
  path.closeFigure();
  // The figure before was closed, so this opens a new one. The next call continues it with integer
  // points, so a joining line from (30, 4) to (31, 5) is expected.
  path.addLinePointsF(PointF(20.5f, 1.25f), PointF(30, 4));
  path.addLinePoints(core::Point(31, 5), core::Point(40, 9));
  path.startFigure();
  path.addArc(50, 0, 20, 10, 30, 200);
  path.addPie(core::Rect(0, 20, 30, 40), 10, 80);
}

TEST(GraphicsPathTest, ADocumentsPathsKeepTheirGeometryAloneAndReplayAsIt) {
  com::ComPtr<IMarkupGraphics> markup = MarkupGraphics::create();
  com::ComPtr<GraphicsPath> drawn;
  ASSERT_EQ(markup->createPath(drawn.put()), S_OK);
  // Both paths get the same calls, so any difference in verbs, points or fill mode can come only
  // from how each kind of path stores them.
  buildFigures(*drawn);
  com::ComPtr<GraphicsPath> recorded = newPath();
  buildFigures(*recorded);
  const std::shared_ptr<const PathData> geometry = pathDataOf(drawn.get());
  const std::shared_ptr<const PathData> calls = pathDataOf(recorded.get());
  EXPECT_TRUE(geometry->calls().empty()) << "a document writes its paths from their geometry";
  EXPECT_FALSE(calls->calls().empty());
  EXPECT_EQ(geometry->verbs(), calls->verbs());
  EXPECT_EQ(geometry->points(), calls->points());
  EXPECT_EQ(geometry->fillMode(), calls->fillMode());

  // Kept by a recording and replayed onto another target, the path has its geometry again.
  com::ComPtr<IGraphics> other = RecordingGraphics::create();
  // The snapshot holds geometry without calls, so the rebuilt path has to be made from verbs and
  // points alone. It is compared with the path that kept its calls, not with its own source.
  const com::ComPtr<GraphicsPath> rebuilt = ops::rebuildPath(*other, ops::PathSnapshot{geometry});
  ASSERT_TRUE(rebuilt);
  const std::shared_ptr<const PathData> again = pathDataOf(rebuilt.get());
  EXPECT_EQ(again->verbs(), calls->verbs());
  EXPECT_EQ(again->points(), calls->points());
  EXPECT_EQ(again->fillMode(), calls->fillMode());
}

TEST(GraphicsPathTest, APathWithoutItsCallsIsBoundedByTheCallsMade) {
  com::ComPtr<GraphicsPath> path = PathObject::createGeometryOnly();
  // Exactly kMaxElements calls must succeed and the next one must fail. ASSERT stops at the first
  // early refusal instead of reporting every later one.
  for (int32_t i = 0; i < GraphicsPath::kMaxElements; ++i)
    ASSERT_EQ(path->startFigure(), S_OK) << i;
  EXPECT_EQ(path->startFigure(), E_OUTOFMEMORY);
}

TEST(GraphicsPathTest, RecordsKeepThePathAsItWasWhenDrawn) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  com::ComPtr<GraphicsPath> path;
  target->createPath(path.put());
  path->addLine(0, 0, 5, 5);
  PenSpec pen;
  target->drawPath(&pen, path.get());
  // The path is extended between two draws: the first expected line still shows one segment, which
  // fails if the recording merely refers to the live path.
  path->addLine(5, 5, 9, 9);
  target->drawPath(&pen, path.get());
  EXPECT_TRUE(
      gfxtest::sameLines("drawPath pen(#FF000000 w=1) path{addLine 0 0 5 5}\n"
                         "drawPath pen(#FF000000 w=1) path{addLine 0 0 5 5; addLine 5 5 9 9}\n",
                         RecordingGraphics::from(target.get())->recording().text()));
}

}  // namespace
