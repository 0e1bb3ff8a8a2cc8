/*
 * Checks how routed links become drawable paths. makeLinkPiece turns one polyline into straight
 * segments, arcs at the turns and an optional arrowhead at its start, and linkPathTouches decides
 * whether a path made of such pieces is worth keeping for a body. buildLinkPaths joins both steps:
 * it maps route points from time and unscrolled height to the view through a LinkPathFrame, then
 * leaves out routes without a visible path. routeMeetsRows filters routes before that step, so it
 * may let too many through but must not lose one that would give a path.
 */
#include "gantt/layout/GanttLinkPaths.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "chart/gantt/layout/GanttArrangeTestSupport.h"
#include "gantt/layout/GanttBarArrangement.h"

namespace chart::test {
namespace {

TEST(GanttLinkPathsTest, TurnsLongerThanTheRadiusBecomeArcs) {
  struct Case {
    const char* name;
    std::vector<core::Point> points;
    // Left and top of the square of side D around the arc's full circle. For "right, down" it
    // spans (42, 50) to (50, 58), so the circle touches both legs from inside the turn.
    int32_t arcX;
    int32_t arcY;
    // Degrees with 0 at the right and 90 at the top, positive sweeps running counterclockwise.
    // "right, down" starts at the circle's top, 90, and sweeps -90 to its right side, which
    // follows the direction of travel.
    int32_t start;
    int32_t sweep;
    // Both legs give up the radius at the corner: the first ends at 50 - 4 = 46 and the second
    // begins at 50 + 4 = 54, just where the arc starts and ends.
    LineSegment first;
    LineSegment second;
  };
  // r = 4, D = 8; every turn from (50, 50) with legs of 20.
  const Case cases[] = {
      {"right, down",
       {{30, 50}, {50, 50}, {50, 70}},
       42,
       50,
       90,
       -90,
       {{30, 50}, {46, 50}},
       {{50, 54}, {50, 70}}},
      {"right, up",
       {{30, 50}, {50, 50}, {50, 30}},
       42,
       42,
       270,
       90,
       {{30, 50}, {46, 50}},
       {{50, 46}, {50, 30}}},
      {"left, up",
       {{70, 50}, {50, 50}, {50, 30}},
       50,
       42,
       270,
       -90,
       {{70, 50}, {54, 50}},
       {{50, 46}, {50, 30}}},
      {"left, down",
       {{70, 50}, {50, 50}, {50, 70}},
       50,
       50,
       90,
       90,
       {{70, 50}, {54, 50}},
       {{50, 54}, {50, 70}}},
      {"down, right",
       {{50, 30}, {50, 50}, {70, 50}},
       50,
       42,
       180,
       90,
       {{50, 30}, {50, 46}},
       {{54, 50}, {70, 50}}},
      {"down, left",
       {{50, 30}, {50, 50}, {30, 50}},
       42,
       42,
       0,
       -90,
       {{50, 30}, {50, 46}},
       {{46, 50}, {30, 50}}},
      {"up, right",
       {{50, 70}, {50, 50}, {70, 50}},
       50,
       50,
       180,
       -90,
       {{50, 70}, {50, 54}},
       {{54, 50}, {70, 50}}},
      {"up, left",
       {{50, 70}, {50, 50}, {30, 50}},
       42,
       50,
       0,
       90,
       {{50, 70}, {50, 54}},
       {{46, 50}, {30, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An arrow length of 30 keeps the first segment whole.
    const LinkPiece piece = makeLinkPiece(c.points, 4, 30);
    // The piece has a single turn, so the map holds one arc, under key 0.
    EXPECT_EQ(
        piece.arcs,
        (std::map<int32_t, OutlineArc>{{0, arcInSquare(c.arcX, c.arcY, 8, c.start, c.sweep)}}));
    EXPECT_EQ(piece.segments, (std::vector<LineSegment>{c.first, c.second}));
    EXPECT_FALSE(piece.arrow);
  }
}

TEST(GanttLinkPathsTest, ShortLegsKeepSharpCorners) {
  // The middle leg is 4 long, no longer than the radius, and both turns share it. Neither is
  // rounded, and the three segments keep their full length.
  const LinkPiece piece = makeLinkPiece({{30, 50}, {50, 50}, {50, 54}, {80, 54}}, 4, 30);
  EXPECT_TRUE(piece.arcs.empty());
  EXPECT_EQ(piece.segments.size(), 3u);
}

TEST(GanttLinkPathsTest, ArrowheadsStartLongEnoughHorizontalPieces) {
  struct Case {
    const char* name;
    std::vector<core::Point> points;
    // Holds the polyline's first point, the arrow length and the direction: 0 when the line leaves
    // to the left, 1 when it leaves to the right.
    std::optional<LinkArrow> arrow;
    // Where the first segment begins once the arrowhead has taken its length: 60 - 5 = 55 when
    // leaving left, and the unchanged first point when there is no arrowhead.
    core::Point start;
  };
  const Case cases[] = {
      {"leaving left", {{60, 10}, {40, 10}}, LinkArrow{{60, 10}, 5, 0}, {55, 10}},
      {"leaving right", {{40, 10}, {60, 10}}, LinkArrow{{40, 10}, 5, 1}, {45, 10}},
      {"four pixels", {{40, 10}, {44, 10}}, std::nullopt, {40, 10}},
      {"vertical", {{40, 10}, {40, 60}}, std::nullopt, {40, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkPiece piece = makeLinkPiece(c.points, 3, 5);
    EXPECT_EQ(piece.arrow, c.arrow);
    ASSERT_FALSE(piece.segments.empty());
    EXPECT_EQ(piece.segments.front().from, c.start);
  }
  // A single point makes no segment, and the piece comes back empty.
  EXPECT_TRUE(makeLinkPiece({{1, 1}}, 3, 5).segments.empty());
}

TEST(GanttLinkPathsTest, OnlySegmentEndsInsideTheBodyKeepAPath) {
  // The left and top edges belong to the body, the right edge does not: an end at x 100 counts,
  // one at x 200 is already outside.
  const core::Rect body(100, 100, 200, 200);
  struct Case {
    const char* name;
    std::vector<core::Point> points;
    bool touches;
  };
  const Case cases[] = {
      {"inside", {{150, 150}, {250, 150}}, true},
      {"crossing only", {{50, 150}, {250, 150}}, false},
      {"at the left and top edges", {{100, 100}, {100, 50}}, true},
      {"at the right edge", {{200, 150}, {250, 150}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkPath path;
    // The arrow length of 500 exceeds every leg, so no arrowhead moves the first end away from the
    // point given in the case.
    path.pieces.push_back(makeLinkPiece(c.points, 3, 500));
    EXPECT_EQ(linkPathTouches(path, body), c.touches);
  }
  // A path without pieces has no segment end that could lie inside.
  EXPECT_FALSE(linkPathTouches(LinkPath{}, body));
}

}  // namespace
}  // namespace chart::test

namespace chart::test {
namespace {

TEST(GanttLinkPathsTest, RoutesMapToTheScrolledViewAndKeepTheirLinks) {
  const core::Date start(2024, 1, 1);
  const uint64_t t0 = start.ticks();
  // In ticks. At one pixel per second from x 100, a point 50 seconds after the start lands at x
  // 150.
  const uint64_t second = 10000;
  LinkPathFrame frame;
  frame.bodyRect = core::Rect(100, 50, 500, 300);
  frame.axis = GanttTimeAxis(100, start, 1.0);
  frame.scrollOffset = 60;  // two rows of 30 scrolled off
  frame.cornerRadius = 3;
  frame.arrowLength = 5;
  std::vector<LinkRouteInput> routes(3);
  routes[0].polylines = {
      {{t0 + 50 * second, 170}, {t0 + 20 * second, 170}, {t0 + 20 * second, 230}}};
  routes[0].links = {com::ComPtr<IUnknown>()};
  // Without polylines a route gives no path.
  routes[1].links = {com::ComPtr<IUnknown>()};
  // Scrolled above the body.
  routes[2].polylines = {{{t0 + 10 * second, 90}, {t0 + 40 * second, 90}}};

  const std::vector<LinkPath> paths = buildLinkPaths(routes, frame);
  // Only the first route survives: the second has no polylines, and the third lies at 90 - 60 =
  // 30, above the body's top at 50.
  ASSERT_EQ(paths.size(), 1u);
  ASSERT_EQ(paths[0].pieces.size(), 1u);
  const LinkPiece& piece = paths[0].pieces[0];
  EXPECT_EQ(piece.arrow, (LinkArrow{{150, 110}, 5, 0}));
  // The height 170 becomes 170 - 60 = 110. The first leg from 150 to 120 loses 5 to the arrowhead
  // and 3 to the corner, leaving 145 to 123; the second starts 3 below the corner and ends at 230
  // - 60 = 170.
  EXPECT_EQ(piece.segments,
            (std::vector<LineSegment>{{{145, 110}, {123, 110}}, {{120, 113}, {120, 170}}}));
  // The route's link is a null pointer, so this checks that the entry is carried over, not what it
  // refers to.
  EXPECT_EQ(paths[0].links.size(), 1u);

  // A body without width gives no paths, whatever the routes are.
  frame.bodyRect.right = frame.bodyRect.left;
  EXPECT_TRUE(buildLinkPaths(routes, frame).empty());
}

// The routing copies only the routes that meet the rows in view; the paths built from them are
// the paths built from every route. Routes above, below and at each edge of the body, with turns
// and arrowheads that shorten their segments near the edges, at several scroll offsets.
TEST(GanttLinkPathsTest, TheRoutesThatMeetTheRowsGiveEveryPath) {
  const core::Date start(2024, 1, 1);
  const uint64_t t0 = start.ticks();
  const uint64_t second = 10000;
  // Builds a point from seconds after the start and a height before scrolling, so the x in the
  // view is 100 plus the seconds.
  auto at = [&](int32_t x, int32_t y) { return LinkRoutePoint{t0 + x * second, y}; };
  LinkPathFrame frame;
  frame.bodyRect = core::Rect(100, 50, 500, 300);
  frame.axis = GanttTimeAxis(100, start, 1.0);
  frame.cornerRadius = 3;
  frame.arrowLength = 5;
  std::vector<LinkRouteInput> routes;
  // The heights crowd around the body's edges at 50 and 300, in steps smaller than the radius and
  // the arrow length, where a shortened segment can end on the other side of an edge than its
  // route point.
  for (int32_t y : {-40, 0, 45, 47, 49, 50, 51, 53, 100, 296, 298, 299, 300, 301, 303, 340}) {
    LinkRouteInput straight;
    straight.polylines = {{at(150, y), at(250, y)}};
    LinkRouteInput down;  // an arrowhead, a turn down and one to the right
    down.polylines = {{at(160, y), at(130, y), at(130, y + 4), at(200, y + 4)}};
    LinkRouteInput up;  // a vertical first leg, then two turns up to y
    up.polylines = {{at(140, y + 20), at(140, y + 2), at(300, y + 2), at(300, y)}};
    LinkRouteInput outside;  // in time before the body, two pieces
    outside.polylines = {{at(10, y), at(60, y)}, {at(20, y - 3), at(20, y + 3)}};
    routes.insert(routes.end(), {straight, down, up, outside});
  }
  routes.push_back(LinkRouteInput{{{}, {at(150, 100)}}, {}});  // pieces of no segment
  // The extreme heights test the arithmetic: the minimum less an offset of 3, or the maximum less
  // -5, does not fit in an int32_t.
  routes.push_back(LinkRouteInput{{{at(150, std::numeric_limits<int32_t>::min()),
                                    at(150, std::numeric_limits<int32_t>::max())}},
                                  {}});
  for (int32_t offset : {0, 3, 47, 250, -5}) {
    SCOPED_TRACE(offset);
    frame.scrollOffset = offset;
    // The window must use the same edges and offset as the frame; otherwise the filter and the
    // path building would judge different rows.
    const LinkRowWindow rows{frame.bodyRect.top, frame.bodyRect.bottom, offset};
    std::vector<LinkRouteInput> met;
    for (const LinkRouteInput& route : routes)
      if (routeMeetsRows(route.polylines, rows)) met.push_back(route);
    // Keeps the comparison meaningful: a filter that let every route through would pass all the
    // checks below.
    EXPECT_LT(met.size(), routes.size());
    const std::vector<LinkPath> all = buildLinkPaths(routes, frame);
    const std::vector<LinkPath> fromMet = buildLinkPaths(met, frame);
    EXPECT_FALSE(all.empty());
    // The sizes are asserted before indexing, since both results are read with the same indices. A
    // route wrongly filtered out shows up here as a missing path.
    ASSERT_EQ(fromMet.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
      ASSERT_EQ(fromMet[i].pieces.size(), all[i].pieces.size());
      for (size_t p = 0; p < all[i].pieces.size(); ++p) {
        EXPECT_EQ(fromMet[i].pieces[p].segments, all[i].pieces[p].segments);
        EXPECT_EQ(fromMet[i].pieces[p].arcs, all[i].pieces[p].arcs);
        EXPECT_EQ(fromMet[i].pieces[p].arrow, all[i].pieces[p].arrow);
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
