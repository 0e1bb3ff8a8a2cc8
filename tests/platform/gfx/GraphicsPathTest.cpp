#include "platform/grphcs/GraphicsPath.h"

#include "GraphicsTestSupport.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace grphcs;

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

void expectNear(const RectF& actual, const RectF& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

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
  ASSERT_EQ(square->transform(2.0f, 0.0f, 0.0f, 1.0f, 5.0f, 7.0f), S_OK);
  expectNear(boundsOf(*square), RectF{5, 7, 20, 10});

  com::ComPtr<GraphicsPath> both = newPath();
  both->addLine(100, 100, 101, 101);
  ASSERT_EQ(both->addPath(square.get()), S_OK);
  square->transform(1.0f, 0.0f, 0.0f, 1.0f, 1000.0f, 0.0f);
  expectNear(boundsOf(*both), RectF{5, 7, 96, 94});
}

TEST(GraphicsPathTest, NestingOfPathsIsBounded) {
  com::ComPtr<GraphicsPath> inner = newPath();
  inner->addLine(0, 0, 1, 1);
  HRESULT last = S_OK;
  for (int i = 0; i < 40 && SUCCEEDED(last); ++i) {
    com::ComPtr<GraphicsPath> outer = newPath();
    last = outer->addPath(inner.get());
    inner = outer;
  }
  EXPECT_EQ(last, E_INVALIDARG);
}

TEST(GraphicsPathTest, RecordsKeepThePathAsItWasWhenDrawn) {
  com::ComPtr<IGraphics> target = RecordingGraphics::create();
  com::ComPtr<GraphicsPath> path;
  target->createPath(path.put());
  path->addLine(0, 0, 5, 5);
  PenSpec pen;
  target->drawPath(&pen, path.get());
  path->addLine(5, 5, 9, 9);
  target->drawPath(&pen, path.get());
  EXPECT_TRUE(
      gfxtest::sameLines("drawPath pen(#FF000000 w=1) path{addLine 0 0 5 5}\n"
                         "drawPath pen(#FF000000 w=1) path{addLine 0 0 5 5; addLine 5 5 9 9}\n",
                         RecordingGraphics::from(target.get())->recording().text()));
}

}  // namespace
