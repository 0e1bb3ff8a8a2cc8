// The target's strokes of outlines and lines against Cairo's own stroke of the same path on a like
// surface, every channel equal: faces seen edge on (corners along one pixel row or column), small
// polygons and polylines, and dense lines long enough for the target to draw them in pieces,
// under no clip, a clip of whole pixels and a clip between pixels, near the clip's edges.
#include "platform/grphcs/CairoGraphics.h"

#include "GraphicsTestSupport.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 300;
constexpr int32_t kHeight = 200;

enum class Clip { None, WholePixels, BetweenPixels };
enum class Draw { Polygon, Polyline, FramedFill };

/// A clip whose sides cut through the middle of the picture, so that shapes lie across them.
constexpr double kClipLeft = 40.0, kClipTop = 30.0, kClipRight = 260.0, kClipBottom = 170.0;
/// The same moved off whole pixels.
constexpr double kLeftBetween = 40.3, kTopBetween = 29.6, kRightBetween = 259.75,
                 kBottomBetween = 170.4;

struct Figure {
  std::vector<core::Point> points;
  Draw draw;
};

struct Case {
  std::string name;
  std::vector<Figure> figures;
  float width;
  uint32_t color;
  uint32_t join;
  uint32_t cap;
  Clip clip;
};

cairo_line_join_t cairoJoin(uint32_t join) {
  return join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
         : join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                              : CAIRO_LINE_JOIN_MITER;
}

cairo_line_cap_t cairoCap(uint32_t cap) {
  return cap == kCapRound    ? CAIRO_LINE_CAP_ROUND
         : cap == kCapSquare ? CAIRO_LINE_CAP_SQUARE
                             : CAIRO_LINE_CAP_BUTT;
}

void setCairoColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

constexpr uint32_t kGround = 0xFFF4F0E8u;
constexpr uint32_t kFill = 0x6040A0E0u;

void drawThroughTarget(IGraphics* target, const Case& c) {
  const BrushSpec ground(kGround);
  ASSERT_EQ(target->fillRectangle(&ground, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
  if (c.clip == Clip::WholePixels) {
    ASSERT_EQ(target->setClip(
                  core::Rect(static_cast<int32_t>(kClipLeft), static_cast<int32_t>(kClipTop),
                             static_cast<int32_t>(kClipRight), static_cast<int32_t>(kClipBottom))),
              S_OK);
  } else if (c.clip == Clip::BetweenPixels) {
    com::ComPtr<GraphicsPath> box;
    ASSERT_EQ(target->createPath(box.put()), S_OK);
    const PointF corners[4] = {{float(kLeftBetween), float(kTopBetween)},
                               {float(kRightBetween), float(kTopBetween)},
                               {float(kRightBetween), float(kBottomBetween)},
                               {float(kLeftBetween), float(kBottomBetween)}};
    for (int k = 0; k < 4; ++k) box->addLinePointsF(corners[k], corners[(k + 1) % 4]);
    box->closeFigure();
    ASSERT_EQ(target->setClipPath(box.get(), kClipReplace), S_OK);
  }
  PenSpec pen(c.color, 1);
  pen.width = c.width;
  pen.lineJoin = c.join;
  pen.startCap = pen.endCap = c.cap;
  const BrushSpec fill(kFill);
  for (const Figure& f : c.figures) {
    const auto count = static_cast<int32_t>(f.points.size());
    switch (f.draw) {
      case Draw::Polygon:
        ASSERT_EQ(target->drawPolygon(&pen, f.points.data(), count), S_OK);
        break;
      case Draw::Polyline:
        ASSERT_EQ(target->drawPolyline(&pen, f.points.data(), count), S_OK);
        break;
      case Draw::FramedFill:
        ASSERT_EQ(target->fillPolygon(&fill, f.points.data(), count, kFillModeWinding, &pen), S_OK);
        break;
    }
  }
}

/// The same with Cairo's own calls: an odd width's stroke moved half a pixel onto whole pixels,
/// as the target puts it.
void drawWithCairo(cairo_t* cr, const Case& c) {
  setCairoColor(cr, kGround);
  cairo_paint(cr);
  if (c.clip == Clip::WholePixels) {
    cairo_rectangle(cr, kClipLeft, kClipTop, kClipRight - kClipLeft, kClipBottom - kClipTop);
    cairo_clip(cr);
  } else if (c.clip == Clip::BetweenPixels) {
    cairo_rectangle(cr, double(float(kLeftBetween)), double(float(kTopBetween)),
                    double(float(kRightBetween)) - double(float(kLeftBetween)),
                    double(float(kBottomBetween)) - double(float(kTopBetween)));
    cairo_clip(cr);
  }
  const double offset = std::fmod(std::round(c.width), 2.0) == 1.0 ? 0.5 : 0.0;
  cairo_set_line_width(cr, c.width);
  cairo_set_line_join(cr, cairoJoin(c.join));
  cairo_set_line_cap(cr, cairoCap(c.cap));
  cairo_set_miter_limit(cr, 10.0);
  for (const Figure& f : c.figures) {
    if (f.draw == Draw::FramedFill) {
      cairo_new_path(cr);
      for (const core::Point& p : f.points) cairo_line_to(cr, p.x, p.y);
      cairo_close_path(cr);
      setCairoColor(cr, kFill);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    for (const core::Point& p : f.points) cairo_line_to(cr, p.x + offset, p.y + offset);
    if (f.draw != Draw::Polyline) cairo_close_path(cr);
    setCairoColor(cr, c.color);
    cairo_stroke(cr);
  }
}

/// Faces seen edge on as a dense isometric chart draws them: its end faces along one row (the
/// slot thinner than a pixel, near and far corners apart), its sides along one column, over a
/// spread of places, some across the clip's sides.
std::vector<Figure> edgeOnFaces(Draw draw) {
  std::vector<Figure> figures;
  for (int32_t i = 0; i < 40; ++i) {
    const int32_t x = 20 + i * 6 + (i % 3), y = 25 + (i * 37) % 150;
    const int32_t depth = 5 + i % 7;
    // An end face: near corners at x, far corners depth to the right, one row.
    figures.push_back({{{x, y}, {x + depth, y}, {x + depth, y}, {x, y}}, draw});
    // The same with the slot's two ends a pixel apart.
    figures.push_back(
        {{{x, y + 3}, {x + depth, y + 3}, {x + depth + 1, y + 3}, {x + 1, y + 3}}, draw});
    // A side: one column from the base up to the value.
    const int32_t top = y - 4 - (i * 13) % 40;
    figures.push_back({{{x + 2, y}, {x + 2, top}, {x + 2, top}, {x + 2, y}}, draw});
    figures.push_back({{{x + 4, y}, {x + 4, top - 1}, {x + 4, top}, {x + 4, y + 1}}, draw});
  }
  // Along the clip's sides, just inside and just outside.
  for (int32_t d = -3; d <= 3; ++d) {
    figures.push_back({{{60, 30 + d}, {90, 30 + d}, {90, 30 + d}, {60, 30 + d}}, draw});
    figures.push_back({{{100, 170 + d}, {130, 170 + d}, {130, 170 + d}, {100, 170 + d}}, draw});
    figures.push_back({{{40 + d, 60}, {40 + d, 90}, {40 + d, 90}, {40 + d, 60}}, draw});
    figures.push_back({{{260 + d, 100}, {260 + d, 130}, {260 + d, 130}, {260 + d, 100}}, draw});
  }
  return figures;
}

/// Boxes of a dense isometric chart one over another at a few places, as hundreds of slots
/// thinner than a pixel draw them: the front face filled and framed, then its end faces along
/// rows and its sides along columns, of every height, so that each line lies over the fills and
/// lines before it.
std::vector<Figure> denseEdgeOnBoxes() {
  std::vector<Figure> figures;
  for (int32_t i = 0; i < 600; ++i) {
    const int32_t x = 50 + (i / 150) * 45, y = 150 - (i / 150) * 4;
    const int32_t top = y - 8 - static_cast<int32_t>((i * 7919) % 97);
    const int32_t far = x + 30;
    figures.push_back({{{x, top}, {far, top}, {far, y}, {x, y}}, Draw::FramedFill});
    figures.push_back({{{x, y}, {far, y}, {far, y}, {x, y}}, Draw::FramedFill});
    figures.push_back({{{x, y}, {x, top}, {x, top}, {x, y}}, Draw::FramedFill});
    figures.push_back({{{far, top}, {x, top}, {x, top}, {far, top}}, Draw::FramedFill});
    figures.push_back({{{far, y}, {far, top}, {far, top}, {far, y}}, Draw::FramedFill});
  }
  return figures;
}

/// Small general shapes: sloped quadrilaterals, triangles, a rectangle, lines with corners.
std::vector<Figure> generalShapes(Draw closed) {
  std::vector<Figure> figures;
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t x = 30 + i * 20, y = 40 + (i * 29) % 110;
    figures.push_back({{{x, y}, {x + 14, y + 3}, {x + 11, y + 19}, {x - 2, y + 12}}, closed});
    figures.push_back({{{x + 3, y - 10}, {x + 16, y - 2}, {x + 1, y - 1}}, closed});
    figures.push_back({{{x, y + 25}, {x + 9, y + 25}, {x + 9, y + 33}, {x, y + 33}}, closed});
    figures.push_back(
        {{{x, y + 40}, {x + 7, y + 52}, {x + 15, y + 41}, {x + 18, y + 55}}, Draw::Polyline});
  }
  // Across the clip's corners.
  figures.push_back({{{30, 20}, {55, 24}, {50, 45}, {33, 40}}, closed});
  figures.push_back({{{250, 160}, {270, 163}, {268, 180}, {249, 176}}, closed});
  return figures;
}

/// A dense line of whole-pixel values, many to a pixel column, as a chart of a million points
/// draws one: long enough to be drawn in pieces.
std::vector<Figure> denseLine(bool closed, bool steps) {
  std::vector<core::Point> points;
  uint32_t state = 20261230u;
  const auto noise = [&](int32_t range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(range));
  };
  constexpr int32_t kPoints = 20000;
  for (int32_t i = 0; i < kPoints; ++i) {
    const int32_t x = 10 + i * 280 / kPoints;
    const int32_t y = 100 - static_cast<int32_t>(std::lround(60.0 * std::sin(i * 6.0 / kPoints))) +
                      noise(21) - 10;
    if (steps && !points.empty()) points.emplace_back(x, points.back().y);
    points.emplace_back(x, y);
  }
  if (closed) {
    points.emplace_back(289, 185);
    points.emplace_back(10, 185);
  }
  return {{points, closed ? Draw::Polygon : Draw::Polyline}};
}

struct Pen {
  const char* name;
  float width;
  uint32_t color;
};
constexpr Pen kPens[] = {{"opaque 1 px", 1.0f, 0xFF203040u}, {"faint 1 px", 1.0f, 0x1C203040u},
                         {"half 1 px", 1.0f, 0x7D4080C0u},   {"opaque 2 px", 2.0f, 0xFF603020u},
                         {"faint 2 px", 2.0f, 0x1C603020u},  {"opaque 3 px", 3.0f, 0xFF206030u},
                         {"faint 3 px", 3.0f, 0x1C206030u}};
struct Join {
  const char* name;
  uint32_t join;
};
constexpr Join kJoins[] = {{"miter", kJoinMiter}, {"round", kJoinRound}, {"bevel", kJoinBevel}};

struct FigureSet {
  const char* name;
  std::vector<Figure> figures;
};

/// Every set with every pen and join under each clip.
std::vector<Case> casesOf(const std::vector<FigureSet>& sets,
                          const std::vector<std::pair<const char*, Clip>>& clips) {
  std::vector<Case> all;
  for (const FigureSet& set : sets)
    for (const Pen& pen : kPens)
      for (const Join& join : kJoins)
        for (const auto& [clipName, clip] : clips)
          all.push_back(
              {std::string(set.name) + ", " + pen.name + ", " + join.name + ", " + clipName,
               set.figures, pen.width, pen.color, join.join, kCapFlat, clip});
  return all;
}

void expectDrawnAsCairo(const Case& c) {
  SCOPED_TRACE(c.name);
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(kWidth, kHeight));
  drawThroughTarget(target.get(), c);
  cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(reference);
  drawWithCairo(cr, c);
  cairo_destroy(cr);
  cairo_surface_t* drawn = CairoGraphics::from(target.get())->contentSurface();
  cairo_surface_flush(drawn);
  cairo_surface_flush(reference);
  int64_t differing = 0, inked = 0;
  int worst = 0, firstX = -1, firstY = -1;
  for (int32_t y = 0; y < kHeight; ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(drawn) +
                                                      y * cairo_image_surface_get_stride(drawn));
    const auto* b = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(reference) + y * cairo_image_surface_get_stride(reference));
    for (int32_t x = 0; x < kWidth; ++x) {
      if (b[x] != kGround) ++inked;
      if (a[x] == b[x]) continue;
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
      for (int shift = 0; shift < 32; shift += 8)
        worst =
            std::max(worst, std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
    }
  }
  EXPECT_EQ(differing, 0) << "up to " << worst << " levels apart, the first at " << firstX << ", "
                          << firstY;
  EXPECT_GT(inked, 200) << "the figures are drawn";
  cairo_surface_destroy(reference);
}

const std::vector<std::pair<const char*, Clip>> kAllClips = {
    {"no clip", Clip::None},
    {"whole-pixel clip", Clip::WholePixels},
    {"clip between pixels", Clip::BetweenPixels}};

// Faces seen edge on enclose nothing: their fill is left out, and their frame is Cairo's stroke
// of the outline. Small polygons and polylines are stroked by Cairo as they are; batched boxes
// among them (the ground, edge-on faces between other shapes) keep their turn.
TEST(CairoPlainStrokesTest, FacesSeenEdgeOnAndSmallShapesStrokeEveryChannelAsCairoDoes) {
  // Edge-on faces between shapes of other kinds.
  std::vector<Figure> mixed;
  const std::vector<Figure> faces = edgeOnFaces(Draw::FramedFill);
  const std::vector<Figure> shapes = generalShapes(Draw::FramedFill);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    mixed.push_back(faces[i]);
    if (i % 3 == 0) {
      mixed.push_back(shapes[i / 3 % shapes.size()]);
    }
  }
  const std::vector<FigureSet> sets = {{"edge-on polygons", edgeOnFaces(Draw::Polygon)},
                                       {"edge-on framed fills", edgeOnFaces(Draw::FramedFill)},
                                       {"small polygons", generalShapes(Draw::Polygon)},
                                       {"small framed fills", generalShapes(Draw::FramedFill)},
                                       {"edge-on framed fills among small shapes", mixed},
                                       {"dense boxes seen edge on", denseEdgeOnBoxes()}};
  for (const Case& c : casesOf(sets, kAllClips)) expectDrawnAsCairo(c);
}

// A long line drawn in strips of pixel columns or in cells along a clip's edge is cut by Cairo
// at other heights than the whole line where the clip lies between pixels; it is stroked whole
// there, as is one under a box given as a path of five points (its figure ends on its first
// corner again), which has no curve to draw cells along.
TEST(CairoPlainStrokesTest, DenseLinesUnderAClipBetweenPixelsStrokeEveryChannelAsCairoDoes) {
  const std::vector<FigureSet> sets = {{"dense polyline", denseLine(false, false)},
                                       {"dense step line", denseLine(false, true)},
                                       {"dense closed outline", denseLine(true, false)}};
  for (const Case& c : casesOf(sets, {{"clip between pixels", Clip::BetweenPixels}}))
    expectDrawnAsCairo(c);
}

}  // namespace
