// Blending a style's colours, segment crossing, the corner label flow, the polyline batcher and
// the scaled circle marker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "paint/ColorBlend.h"
#include "paint/DrawStyle.h"
#include "paint/PointMarker.h"
#include "painters/CornerLabelFlow.h"
#include "painters/PolylineBatcher.h"
#include "painters/SegmentIntersection.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

std::vector<std::string> callNames(grphcs::IGraphics* graphics) {
  std::vector<std::string> names;
  for (const std::string& line : grphcs::RecordingGraphics::from(graphics)->log()) {
    names.push_back(line.substr(0, line.find(' ')));
  }
  return names;
}

TEST(ColorBlend, StyleBlendsPenThenBrush) {
  DrawStyle style(grphcs::PenSpec(0xFF000000u, 1), 0xFFFFFFFFu);
  blend_style_colors(style, 200, 1.0f);
  EXPECT_EQ(style.pen().color, 0xFFC8C8C8u);
  EXPECT_EQ(style.brush().color, 0xFFC8C8C8u);
}

TEST(SegmentIntersection, Cases) {
  struct Case {
    const char* name;
    PointF a1, a2, b1, b2;
    bool expected;
    PointF crossing;
  };
  const Case cases[] = {
      {"an X crosses in its middle", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
      {"a shared end point is the answer", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, {10, 0}},
      {"one end on the other segment counts as crossing",
       {0, 0},
       {10, 0},
       {5, 0},
       {5, 10},
       true,
       {5, 0}},
      {"parallel disjoint segments do not meet", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false, {}},
      {"segments apart on one line do not meet", {0, 0}, {1, 0}, {5, 0}, {9, 0}, false, {}},
      {"overlapping segments on one line meet", {0, 0}, {6, 0}, {4, 0}, {9, 0}, true, {4, 0}},
      {"segments that would cross beyond their ends", {0, 0}, {1, 1}, {0, 10}, {1, 9}, false, {}},
      {"NaN never crosses", {std::nanf(""), 0}, {10, 10}, {0, 10}, {10, 0}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointF out(-1, -1);
    EXPECT_EQ(intersect_segments(c.a1, c.a2, c.b1, c.b2, out), c.expected);
    if (c.expected) {
      EXPECT_FLOAT_EQ(out.x, c.crossing.x);
      EXPECT_FLOAT_EQ(out.y, c.crossing.y);
    }
  }
}

TEST(CornerLabelFlow, DisabledOrOtherLocationsPlaceNothing) {
  CornerLabelFlow flow;
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, core::Size(10, 10)), core::Rect());
  flow.reset(core::Rect(10, 20, 210, 120));
  EXPECT_EQ(flow.place(4, core::Size(10, 10)), core::Rect());
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, core::Size(10, 10)), core::Rect(10, 20, 20, 30));
}

TEST(CornerLabelFlow, StacksAndOpensColumns) {
  CornerLabelFlow flow;
  flow.reset(core::Rect(10, 20, 210, 120));
  const core::Size box(40, 30);
  // Four boxes of 30 in an area 100 high: three fit, the fourth opens a column.
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, box), core::Rect(10, 20, 50, 50));
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, box), core::Rect(10, 50, 50, 80));
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, box), core::Rect(10, 80, 50, 110));
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, box), core::Rect(50, 20, 90, 50));
  // The bottom stack compares with the top cursor, which has moved to the new column's top.
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftBottom, box), core::Rect(10, 90, 50, 120));
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftBottom, box), core::Rect(10, 60, 50, 90));
  // Below the top cursor now: a new column past the widest box so far.
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftBottom, box), core::Rect(90, 90, 130, 120));

  EXPECT_EQ(flow.place(CornerLabelFlow::kRightTop, box), core::Rect(170, 20, 210, 50));
  EXPECT_EQ(flow.place(CornerLabelFlow::kRightBottom, box), core::Rect(170, 90, 210, 120));
  EXPECT_EQ(flow.place(CornerLabelFlow::kRightBottom, box), core::Rect(170, 60, 210, 90));
  // Now the right side's stacks meet: a new column left of the first.
  EXPECT_EQ(flow.place(CornerLabelFlow::kRightBottom, box), core::Rect(130, 90, 170, 120));
}

TEST(CornerLabelFlow, ABoxTallerThanTheAreaStaysAtTheAreasSide) {
  CornerLabelFlow flow;
  flow.reset(core::Rect(10, 20, 210, 120));
  EXPECT_EQ(flow.place(CornerLabelFlow::kLeftTop, core::Size(40, 150)),
            core::Rect(10, 20, 50, 170));
}

TEST(PolylineBatcher, JoinsConnectedSegmentsOfOnePen) {
  auto graphics = grphcs::RecordingGraphics::create(core::Size(100, 100));
  const grphcs::PenSpec red(0xFFFF0000u, 1);
  const grphcs::PenSpec blue(0xFF0000FFu, 1);
  {
    PolylineBatcher batcher(*graphics, 8);
    batcher.addSegment(red, core::Point(0, 0), core::Point(1, 1));
    batcher.addSegment(red, core::Point(1, 1), core::Point(2, 0));
    batcher.addSegment(red, core::Point(2, 0), core::Point(3, 1));
    batcher.addSegment(blue, core::Point(3, 1), core::Point(4, 0));  // another pen
    batcher.addSegment(blue, core::Point(5, 5), core::Point(6, 6));  // a gap
    batcher.flush();
    batcher.flush();  // nothing left
    batcher.addSegment(red, core::Point(7, 7), core::Point(8, 8));
  }  // the destructor draws the last run
  const std::vector<std::string> expected = {"drawPolyline", "drawLine", "drawLine", "drawLine"};
  EXPECT_EQ(callNames(graphics.get()), expected);
}

TEST(ScaledCircleMarker, ThinLinesGetLargerMarkers) {
  struct Case {
    const char* name;
    double width;
    double scaleFactor;
    int32_t expectedDiameter;  // 2 * round(2 * size)
  };
  const Case cases[] = {
      // ratio 8: a quarter of the width, size 2, r 4.
      {"a wide line: a quarter", 8.0, 1.0, 8},
      // ratio 4: exactly a quarter too (the logarithm is 0), size 1, r 2.
      {"at the threshold", 4.0, 1.0, 4},
      // ratio 2: size 0.5 * (3 ln 1.5 + 1) = 1.108, r 2.
      {"a thin line", 2.0, 1.0, 4},
      // ratio 2 at scale 2: size 1 * (3 ln 1.5 + 1) = 2.216, r 4.
      {"the ratio counts chart pixels", 4.0, 2.0, 8},
  };
  const grphcs::BrushSpec brush(0xFF000000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto graphics = grphcs::RecordingGraphics::create(core::Size(100, 100));
    const MarkerHitShape shape =
        draw_scaled_circle_marker(&brush, *graphics, 50, 50, c.width, c.scaleFactor, nullptr, 0.0);
    ASSERT_EQ(shape.kind, MarkerHitShape::Kind::Ellipse);
    const auto log = grphcs::RecordingGraphics::from(graphics.get())->log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(std::to_string(c.expectedDiameter)), std::string::npos) << log[0];
  }
  auto graphics = grphcs::RecordingGraphics::create(core::Size(100, 100));
  EXPECT_EQ(draw_scaled_circle_marker(&brush, *graphics, 50, 50, 4.0, 0.0, nullptr, 0.0).kind,
            MarkerHitShape::Kind::None);
}

}  // namespace
}  // namespace chart
