// Arc text, triangles and the marker and line-sample forwarders of the chart service, on the
// recording target (every character 6 pixels wide).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ChartService.h"
#include "chart/interactive/ChartServiceTestSupport.h"
#include "paint/PointMarker.h"

namespace chart {
namespace {

using ChartServiceDrawing = test::ServiceProcessTest;

constexpr double kPi = 3.141592653589793;

// A recording canvas made anew for each case, so its log holds the calls of that case alone.
struct Target {
  com::ComPtr<grphcs::IGraphics> graphics = grphcs::RecordingGraphics::create(core::Size(400, 400));
  std::vector<std::string> lines(const std::string& prefix) {
    return test::logLinesStartingWith(graphics.get(), prefix);
  }
  // Leaves out lines that begin with "measure" or "get": they only query the target, and the
  // number of queries is not part of what these tests pin down.
  std::vector<std::string> drawing() {
    std::vector<std::string> calls;
    for (const std::string& line : grphcs::RecordingGraphics::from(graphics.get())->log()) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test that does not scan the line.
      if (line.rfind("measure", 0) == 0 || line.rfind("get", 0) == 0) continue;
      calls.push_back(line);
    }
    return calls;
  }
};

// Angles are in radians and grow counter-clockwise from the right, so the top is pi/2 and
// clockwise text runs towards smaller angles.
TEST_F(ChartServiceDrawing, ArcTextRunsClockwiseFromTheStartAngle) {
  ChartService* service = this->service();
  // The fatal form ends the test here, before a null service would be dereferenced.
  ASSERT_NE(service, nullptr);
  Target target;
  const uint32_t black = 0xFF000000u;
  // Both angles are passed by pointer and overwritten: they go in as the limits of the arc and
  // come back as the limits of the drawn text.
  double start = kPi / 2;
  double end = 0.0;
  service->drawTextOnArc(target.graphics.get(), test::fixedFont(), &black, 200, 200, 100, &start,
                         &end, tql::WString(u"AB"), 0.0, true);
  EXPECT_DOUBLE_EQ(start, kPi / 2) << "placement 0 starts at the start angle";
  // Each 6-pixel character turns the angle by atan(6 / 100).
  EXPECT_NEAR(end, kPi / 2 - 2 * std::atan(0.06), 1e-12);

  const std::vector<std::string> drawn = target.lines("drawTextAtN");
  // Every character is drawn by a call of its own, since each stands at its own angle.
  ASSERT_EQ(drawn.size(), 2u);
  // Characters stand one font height (10) beyond the radius: 110 pixels from the centre.
  EXPECT_NE(drawn[0].find("\"A\" 200 90 "), std::string::npos) << drawn[0];
  // B is turned by atan(0.06), about 0.0599 radians: x = 200 + 110 * sin = 206.6, rounded to 207,
  // and y = 200 - 110 * cos = 90.2, rounded to 90.
  EXPECT_NE(drawn[1].find("\"B\" 207 90 "), std::string::npos) << drawn[1];

  // One call sets the mode for the arc text and a second puts the earlier one back, so later
  // drawing on the same target is not affected.
  const std::vector<std::string> modes = target.lines("setTextRenderingMode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0], "setTextRenderingMode 4") << modes[0];
  EXPECT_EQ(modes[1], "setTextRenderingMode 0") << "the caller's mode comes back";
}

// With a proportional placement, 0 to 1 distributes the free part of the arc before the text;
// otherwise the placement is used directly as the start angle.
TEST_F(ChartServiceDrawing, ArcTextPlacement) {
  struct Case {
    const char* name;
    double placement;
    bool isProportional;
    double expectedStart;
  };
  // The arc of pi/2 at radius 100 is 157 pixels; "AB" takes 12 of them.
  const double sweep = kPi / 2;
  // The free part is 157.08 - 12 = 145.08 pixels, or 1.4508 radians at radius 100. Centred text
  // starts at 1.5708 - 0.7254 = 0.8454 and text at the end at 0.12, which leaves just its own 12
  // pixels.
  const double arc = sweep * 100;
  const Case cases[] = {
      {"at the start", 0.0, true, kPi / 2},
      {"centred", 0.5, true, kPi / 2 - sweep * (arc - 12) / arc * 0.5},
      {"at the end", 1.0, true, kPi / 2 - sweep * (arc - 12) / arc},
      {"the placement is the angle itself", 0.25, false, 0.25},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const uint32_t black = 0xFF000000u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    // Set again for every case, because the call overwrites both angles.
    double start = kPi / 2;
    double end = 0.0;
    service->drawTextOnArc(target.graphics.get(), test::fixedFont(), &black, 200, 200, 100, &start,
                           &end, tql::WString(u"AB"), c.placement, c.isProportional);
    EXPECT_DOUBLE_EQ(start, c.expectedStart);
    // The end follows from the start alone: two characters further clockwise, whatever the
    // placement.
    EXPECT_NEAR(end, c.expectedStart - 2 * std::atan(0.06), 1e-12);
  }
}

// When no text is drawn, the caller's angles must stay exactly as they were, so that they are not
// mistaken for the limits of drawn text.
TEST_F(ChartServiceDrawing, ArcTextThatCannotBeDrawnLeavesTheAnglesAlone) {
  struct Case {
    const char* name;
    double start;
    double end;
    int32_t radius;
    const char16_t* text;
    // Whether the call gets as far as changing the target. Most cases are turned away by their
    // arguments alone; the short arc is only recognised after the text mode has been set.
    bool touchesTarget;
  };
  // The text runs from the larger to the smaller angle, so equal angles leave no arc at all. In
  // the third case the arc is (1.03 - 1.0) * 100 = 3 pixels, less than one 6-pixel character.
  const Case cases[] = {
      {"start not above the end", 1.0, 1.0, 100, u"AB", false},
      {"an empty text", 2.0, 1.0, 100, u"", false},
      // An arc of 3 pixels holds not even the dots.
      {"nothing fits the arc", 1.03, 1.0, 100, u"AB", true},
      {"no radius", 2.0, 1.0, 0, u"AB", false},
      {"an angle that is not a number", 2.0, std::nan(""), 100, u"AB", false},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const uint32_t black = 0xFF000000u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    double start = c.start;
    double end = c.end;
    service->drawTextOnArc(target.graphics.get(), test::fixedFont(), &black, 200, 200, c.radius,
                           &start, &end, tql::WString(c.text), 0.0, true);
    // Compared exactly, not nearly: the value must be untouched, not computed again.
    EXPECT_EQ(start, c.start);
    // A NaN is unequal even to itself, so an ordinary comparison would fail although the angle was
    // left alone.
    if (std::isnan(c.end)) {
      EXPECT_TRUE(std::isnan(end));
    } else {
      EXPECT_EQ(end, c.end);
    }
    EXPECT_TRUE(target.lines("drawTextAtN").empty());
    const std::vector<std::string> modes = target.lines("setTextRenderingMode");
    EXPECT_EQ(modes.size(), c.touchesTarget ? 2u : 0u) << "the mode is set only to be restored";
  }
}

// The given point (10, 20) is the tip, and the direction says where it points. The other two
// corners lie on the opposite side, so the left triangle has them at x = 13.
TEST_F(ChartServiceDrawing, TrianglesPointInFourDirections) {
  struct Case {
    const char* name;
    int32_t direction;
    const char* expectedPoints;  // empty: nothing drawn
  };
  const Case cases[] = {
      {"left", 0, "points[3](10,20)(13,17)(13,23)"},
      {"right", 1, "points[3](10,20)(7,17)(7,23)"},
      {"down", 2, "points[3](10,20)(7,17)(13,17)"},
      {"up", 3, "points[3](10,20)(7,23)(13,23)"},
      {"unknown", 4, ""},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const grphcs::BrushSpec brush(0xFF336699u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    // The size 4 puts the base corners 3 pixels from the tip along both axes. The 99 shows in none
    // of the expected points.
    service->fillTriangle(target.graphics.get(), c.direction, 10, 20, 4, 99, &brush);
    const std::vector<std::string> fills = target.lines("fillPolygon");
    if (std::string(c.expectedPoints).empty()) {
      EXPECT_TRUE(fills.empty());
      continue;
    }
    ASSERT_EQ(fills.size(), 1u);
    // Only the points are looked for; the rest of the recorded line is not pinned down.
    EXPECT_NE(fills[0].find(c.expectedPoints), std::string::npos) << fills[0];
  }
}

// The fill comes before the outline, so the outline stays visible on top. The call names show
// which shape was chosen.
TEST_F(ChartServiceDrawing, MarkersAsThePaintersDrawThem) {
  struct Case {
    const char* name;
    int32_t kind;
    double size;
    double angle;
    std::vector<std::string> expectedCalls;  // call names in order
  };
  // Squares and rhombuses are drawn as rectangles when their turned sides lie along the axes and
  // as polygons otherwise. The cosine of kPi / 2 is not exactly 0 in floating point, so that
  // choice has to tolerate rounding.
  const Case cases[] = {
      {"square", 1, 1.0, 0.0, {"fillRectangle", "drawRectangle"}},
      {"square turned a right angle stays a rectangle",
       1,
       1.0,
       kPi / 2,
       {"fillRectangle", "drawRectangle"}},
      {"square turned", 1, 1.0, 0.3, {"fillPolygon", "drawPolygon"}},
      {"circle", 2, 1.0, 0.0, {"fillEllipse", "drawEllipse"}},
      {"rhombus", 3, 1.0, 0.0, {"fillPolygon", "drawPolygon"}},
      {"rhombus turned an eighth becomes a square",
       3,
       1.0,
       kPi / 4,
       {"fillRectangle", "drawRectangle"}},
      {"shaded ball", 6, 1.0, 0.0, {"fillPathGradient", "drawEllipse"}},
      {"automatic kinds draw nothing", 4, 1.0, 0.0, {}},
      {"too small", 2, 0.24, 0.0, {}},
      {"negative size", 2, -1.0, 0.0, {}},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const grphcs::BrushSpec brush(0xFF336699u);
  const grphcs::PenSpec pen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    service->drawMarker(c.kind, &brush, target.graphics.get(), 50, 60, c.size, &pen, c.angle);
    // Keeps the call name, the text up to the first space; a line without a space is kept whole.
    std::vector<std::string> calls;
    for (const std::string& line : target.drawing())
      calls.push_back(line.substr(0, line.find(' ')));
    // Creating a path puts nothing on the target, so it does not count as drawing.
    std::erase(calls, "createPath");
    EXPECT_EQ(calls, c.expectedCalls);
  }
}

// draw_marker returns the area in which the mouse hits the marker, and small markers get an area
// larger than their picture.
TEST(PointMarker, HitShapes) {
  auto graphics = grphcs::RecordingGraphics::create(core::Size(100, 100));
  const grphcs::BrushSpec brush(0xFF000000u);
  struct Case {
    const char* name;
    int32_t kind;
    double size;
    MarkerHitShape::Kind expectedKind;
    double expectedRightX;  // corner 1 x of a quadrilateral, radius of an ellipse
  };
  // The half-extent is twice the size. Size 1 gives 2, widened to 3, so the right edge is 50 + 3 =
  // 53; size 1.5 already gives 3 and stays. Circles have a least radius of 5: size 1 is raised
  // from 2 to 5, size 4 keeps its 8.
  const Case cases[] = {
      {"a square of half-extent 2 grows by one", 1, 1.0, MarkerHitShape::Kind::Quadrilateral, 53.0},
      {"a square of half-extent 3", 1, 1.5, MarkerHitShape::Kind::Quadrilateral, 53.0},
      {"a small circle is hit within 5 pixels", 2, 1.0, MarkerHitShape::Kind::Ellipse, 5.0},
      {"a larger circle by its radius", 2, 4.0, MarkerHitShape::Kind::Ellipse, 8.0},
      {"nothing drawn, nothing hit", 2, 0.24, MarkerHitShape::Kind::None, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No pen is passed, so the hit area has to come from the filled shape without an outline.
    const MarkerHitShape shape =
        draw_marker(c.kind, &brush, *graphics, 50, 50, c.size, nullptr, 0.0);
    EXPECT_EQ(shape.kind, c.expectedKind);
    if (shape.kind == MarkerHitShape::Kind::Quadrilateral) {
      EXPECT_EQ(shape.cornerX[1], c.expectedRightX);
    } else if (shape.kind == MarkerHitShape::Kind::Ellipse) {
      EXPECT_EQ(shape.radiusX, static_cast<int32_t>(c.expectedRightX));
    }
  }
}

// The gradient runs from a white highlight through the base colour to two darker shades, with the
// base at the second stop.
TEST(PointMarker, ShadedBallGradient) {
  struct Case {
    const char* name;
    uint32_t base;
    bool isTranslucent;
    uint32_t middleStop;
    float opacity;
  };
  // Translucency lowers only the middle stop, to alpha 0xB4, and leaves the opacity at 1. A base
  // with its own alpha works the other way: the stops turn opaque and 0x80 becomes an opacity of
  // 128 / 255, about 0.5.
  const Case cases[] = {
      {"opaque", 0xFF102030u, false, 0xFF102030u, 1.0f},
      {"translucent", 0xFF102030u, true, 0xB4102030u, 1.0f},
      {"the base's alpha becomes the opacity", 0x80102030u, false, 0xFF102030u,
       static_cast<float>(128 / 255.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grphcs::DrawBuffers gradient;
    make_marker_gradient(c.base, gradient, c.isTranslucent);
    EXPECT_EQ(gradient.kind, grphcs::kGradientRadial);
    EXPECT_EQ(gradient.stopPositions, (std::vector<float>{0.0f, 0.31f, 0.68f, 1.0f}));
    // Darker by 30 and 40 percent: 76 and 102 off each channel, clamped at 0.
    EXPECT_EQ(gradient.stopColors,
              (std::vector<uint32_t>{0xFFFFFFFFu, c.middleStop, 0xFF000000u, 0xFF000000u}));
    EXPECT_FLOAT_EQ(gradient.opacity, c.opacity);
    EXPECT_FLOAT_EQ(gradient.centerX, 0.35f);
    EXPECT_FLOAT_EQ(gradient.scale, 1.0f);
  }
}

// The line comes first and the marker on top of it. The sample's marker is filled but gets no
// outline, unlike one from drawMarker with a pen.
TEST_F(ChartServiceDrawing, LineSamples) {
  struct Case {
    const char* name;
    float penWidth;
    int32_t kind;
    core::Rect box;
    std::vector<std::string> expectedCalls;
  };
  // Kind 2 would have a marker, yet with pen width 0 it is left out along with the line. With kind
  // 0 the line remains on its own.
  const Case cases[] = {
      {"a pen of width 0 draws neither line nor marker", 0.0f, 2, core::Rect(0, 0, 40, 12), {}},
      {"a square sample draws a straight line",
       30.0f,
       1,
       core::Rect(0, 0, 40, 12),
       {"drawLineXY", "fillRectangle"}},
      {"other kinds draw the line as a path",
       30.0f,
       2,
       core::Rect(0, 0, 40, 12),
       {"drawPath", "fillEllipse"}},
      {"kind 0 draws the line only", 2.0f, 0, core::Rect(0, 0, 40, 12), {"drawPath"}},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const uint32_t colour = 0xFF336699u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    grphcs::PenSpec pen;
    pen.width = c.penWidth;
    service->drawLineSample(target.graphics.get(), false, c.kind, pen, &colour, &c.box);
    std::vector<std::string> calls;
    for (const std::string& line : target.drawing())
      calls.push_back(line.substr(0, line.find(' ')));
    std::erase(calls, "createPath");
    EXPECT_EQ(calls, c.expectedCalls);
  }
}

// A pen of 30 pixels would cover the whole 12-pixel box, so the line width is cut down to fit.
TEST_F(ChartServiceDrawing, ThickLineSampleIsLimitedByTheBox) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  Target target;
  grphcs::PenSpec pen;
  pen.width = 30.0f;
  const uint32_t colour = 0xFF336699u;
  const core::Rect box(0, 0, 40, 12);
  service->drawLineSample(target.graphics.get(), true, 2, pen, &colour, &box);
  const std::vector<std::string> paths = target.lines("drawPath");
  ASSERT_EQ(paths.size(), 1u);
  // A third of the 12-pixel box, in opaque black.
  EXPECT_NE(paths[0].find("pen(#FF000000 w=4)"), std::string::npos) << paths[0];
  // The marker of size 3 has a half-extent of 6 about the box's centre (20, 6).
  const std::vector<std::string> ellipses = target.lines("fillEllipse");
  // With a half-extent of 6 the ellipse starts at (20 - 6, 6 - 6) = (14, 0) and is 12 pixels wide
  // and high, filling the height of the box exactly.
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_NE(ellipses[0].find(" 14 0 12 12 "), std::string::npos) << ellipses[0];
}

}  // namespace
}  // namespace chart
