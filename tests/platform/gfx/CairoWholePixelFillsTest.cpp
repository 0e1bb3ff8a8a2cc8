// A long polygon on whole pixels (a dense area's values rounded to pixels), which the Cairo
// target fills whole from its upright runs joined, against Cairo's own fill of the same path:
// no pixel may differ, over outlines whose rows Cairo takes whole by area or sub-row by sub-row.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoTargetDetail.h"
#include "GraphicsTestSupport.h"
#include "PathData.h"

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 220;

using gfxtest::Noise;

/// Values on whole pixels, `points` of them over `columns` pixel columns from x = 12, about a
/// slow wave, closed along a base at y = 200.
struct Outline {
  int32_t points;
  int32_t columns;
  int32_t noise;  // the spread of the values about the wave, in pixels
  uint32_t seed = 7;
  int32_t teeth = 0;     // where set, values step down a row a point in runs of this many
  bool leaping = false;  // every other column's values far above the rest: long sloped edges
  bool twice = false;    // a second figure over the first, lower down
  int32_t top = 60;      // the wave's middle
  int32_t dips = 0;      // where set, level values, a column's last dipping this far
};

void addOutline(PathData& path, const Outline& o, int32_t shift) {
  Noise noise(o.seed + static_cast<uint32_t>(shift));
  const int32_t left = 12, base = 200;
  path.endFigure();
  path.joinTo(PointF(static_cast<float>(left), static_cast<float>(base)));
  for (int32_t i = 0; i < o.points; ++i) {
    const int32_t x = left + static_cast<int32_t>(int64_t{i} * o.columns / o.points);
    int32_t y =
        o.top + shift + static_cast<int32_t>(std::lround(30.0 * std::sin(i * 4.0 / o.points)));
    if (o.teeth) y += i % o.teeth;
    if (o.noise) y += noise.next(o.noise + 1) - o.noise / 2;
    if (o.leaping && x % 2 == 0) y -= 45;
    if (o.dips) {
      // Level values; a column's last one dips on every other point, the next column's first
      // lies far below.
      const int32_t next = left + static_cast<int32_t>(int64_t{i + 1} * o.columns / o.points);
      const int32_t before =
          left + static_cast<int32_t>(int64_t{std::max(i - 1, 0)} * o.columns / o.points);
      y = o.top + (x % 3) * 2;
      if (next != x && i % 2 == 0) y += o.dips;
      if (before != x && i > 0) y += 30 + (x % 5);
    }
    path.lineTo(PointF(static_cast<float>(x), static_cast<float>(std::clamp(y, 2, base))));
  }
  path.lineTo(PointF(static_cast<float>(left + o.columns - 1), static_cast<float>(base)));
  path.closeFigure();
}

struct Case {
  const char* name;
  Outline outline;
  bool evenOdd = false;
  uint32_t color = 0xFF2D6EB4u;
  bool boxed = false;               // under a clip box inside the picture
  bool taken = true;                // the joined fill is expected to stand in
  std::vector<PointF> beside = {};  // a small figure of its own after the outline
};

TEST(CairoWholePixelFillsTest, AnAreaOnWholePixelsFillsAsCairoFillsItWhole) {
  const Case cases[] = {
      {"dense noise", {20000, 290, 24}},
      {"dense noise, another seed", {20000, 290, 24, 99}},
      {"dense noise, alternate, translucent", {20000, 290, 24, 5}, true, 0x802D6EB4u},
      {"under a box", {20000, 250, 24, 11}, false, 0xFFB42D2Du, true},
      {"little noise: rows taken whole", {20000, 290, 2, 3}},
      {"no noise: flat steps from column to column, Cairo's boxes",
       {20000, 290, 0},
       false,
       0xFF2D6EB4u,
       false,
       false},
      {"teeth a row a point", {20000, 290, 0, 1, 40}},
      {"teeth with noise", {20000, 290, 3, 2, 17}},
      {"leaping columns: long sloped edges", {20000, 290, 6, 4, 0, true}},
      {"fewer points than columns apart", {9000, 290, 30, 8, 0, false, false, 40}},
      {"two figures, winding", {12000, 290, 20, 6, 0, false, true}},
      {"two figures, alternate", {12000, 290, 20, 6, 0, false, true}, true, 0xC02D6EB4u},
      {"near the top", {20000, 290, 50, 13, 0, false, false, 26}},
      // Alone in its rows, which Cairo takes whole: a run down and back up at one column, and a
      // sloped edge from its top there, which the run's joined form leaves bounding the span.
      {"a run down and back at a span's start",
       {20000, 290, 24, 7, 0, false, false, 150},
       false,
       0xFF2D6EB4u,
       false,
       false,
       {{50, 20}, {50, 30}, {50, 20}, {51, 50}, {53, 50}, {53, 20}}},
      {"a run down and part way back at a span's start",
       {20000, 290, 24, 7, 0, false, false, 150},
       false,
       0xFF2D6EB4u,
       false,
       false,
       {{50, 20}, {50, 30}, {50, 25}, {51, 50}, {53, 50}, {53, 20}}},
      {"dips at the ends of columns", {20000, 290, 0, 1, 0, false, false, 100, 10}},
      {"dips, fewer a column", {3000 * 3, 290, 0, 1, 0, false, false, 100, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathData path;
    addOutline(path, c.outline, 0);
    if (c.outline.twice) addOutline(path, c.outline, 25);
    if (!c.beside.empty()) {
      path.endFigure();
      for (const PointF& p : c.beside) path.lineTo(p);
      path.closeFigure();
    }
    ASSERT_GT(path.verbs().size(), cairopaint::kStripMinimumSegments);

    cairo_surface_t* surfaces[2];
    bool taken = false;
    for (int k = 0; k < 2; ++k) {
      surfaces[k] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
      cairo_t* cr = cairo_create(surfaces[k]);
      cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
      cairo_paint(cr);
      if (c.boxed) {
        cairo_rectangle(cr, 8, 4, 270, 205);
        cairo_clip(cr);
      }
      cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                            (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
      cairo_set_fill_rule(cr, c.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      if (k == 0) {
        cairopaint::buildDevicePath(cr, path, Matrix{}, 0.0);
        cairo_fill(cr);
      } else {
        taken = cairopaint::fillOnWholePixelsJoined(cr, path, Matrix{});
        if (!taken) {
          cairopaint::buildDevicePath(cr, path, Matrix{}, 0.0);
          cairo_fill(cr);
        }
      }
      cairo_destroy(cr);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(gfxtest::differingPixels(surfaces[0], surfaces[1]), 0) << "no pixel may change";
    for (cairo_surface_t* surface : surfaces) cairo_surface_destroy(surface);
  }
}

TEST(CairoWholePixelFillsTest, LeavesOtherPolygonsToTheWholeFill) {
  const auto filled = [](const PathData& path, bool antialiased) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    if (!antialiased) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const bool taken = cairopaint::fillOnWholePixelsJoined(cr, path, Matrix{});
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return taken;
  };
  PathData dense;
  addOutline(dense, {20000, 290, 24}, 0);
  EXPECT_TRUE(filled(dense, true));
  EXPECT_FALSE(filled(dense, false)) << "another scan converter";
  PathData fewer;
  addOutline(fewer, {4000, 290, 24}, 0);
  EXPECT_FALSE(filled(fewer, true)) << "too short to gain";
  PathData between;
  addOutline(between, {20000, 290, 24}, 0);
  for (const PointF& p : {PointF(90.0f, 100.0f), PointF(100.5f, 100.0f), PointF(95.0f, 120.0f)})
    between.lineTo(p);
  between.closeFigure();
  EXPECT_FALSE(filled(between, true)) << "a node between pixels";
  PathData outside;
  addOutline(outside, {20000, 290, 24}, 0);
  for (const PointF& p : {PointF(90.0f, 100.0f), PointF(400.0f, 100.0f), PointF(95.0f, 120.0f)})
    outside.lineTo(p);
  outside.closeFigure();
  EXPECT_FALSE(filled(outside, true)) << "a node beyond the clip";
}

}  // namespace
