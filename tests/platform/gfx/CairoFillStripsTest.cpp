// A long polygon under a clip of one box, which the Cairo target fills in strips of pixel
// columns, against Cairo's own fill of the same device path in one call: no pixel may differ.
// Where Cairo would take some row crossed by a sloped edge whole (values on whole pixels, a lone
// spike above the rest), the target fills the polygon whole; strips there move pixels.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "common/RasterDifference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

/// An area's outline over a measured series: half a slow wave with noise, over a hundred points
/// a pixel column, closed along the baseline; with a gap, one lone point far above the rest.
std::vector<PointF> areaOutline(int32_t count, double shift, bool spike, bool wholePixels) {
  std::vector<PointF> points;
  const double left = 21.3, right = 378.6, base = 282.0;
  for (int32_t i = 0; i < count; ++i) {
    const double x = left + (right - left) * i / (count - 1);
    double y = shift + 150.0 - 60.0 * std::cos(3.14159265358979 * i / (count - 1)) -
               50.0 * std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0);
    if (spike && i > count / 2 && i < count / 2 + count / 80) continue;
    if (spike && i == count / 2) points.emplace_back(static_cast<float>(x + 4.5), 12.25f);
    if (wholePixels) y = std::round(y);
    points.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  points.emplace_back(static_cast<float>(right), static_cast<float>(base));
  points.emplace_back(static_cast<float>(left), static_cast<float>(base));
  return points;
}

/// The values of a series in teeth: down a pixel row a point from row 100 to 139, each value
/// nearRows from its whole pixel, then twice within the last row, and back up; over a hundred
/// points a pixel column, closed along the baseline.
std::vector<PointF> teethOutline(int32_t count, double nearRows) {
  std::vector<PointF> points;
  const double left = 21.3, right = 378.6, base = 282.0;
  constexpr int32_t kRows = 40;
  for (int32_t i = 0; i < count; ++i) {
    const double x = left + (right - left) * i / (count - 1);
    const int32_t k = i % (kRows + 2);
    const double y =
        k < kRows ? 100.0 + k + nearRows : 100.0 + kRows - 1 + (k == kRows ? 0.5 : 0.3);
    points.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  points.emplace_back(static_cast<float>(right), static_cast<float>(base));
  points.emplace_back(static_cast<float>(left), static_cast<float>(base));
  return points;
}

/// Overlapping squares of 5 pixels on whole pixels, as markers filled as one path are, and one
/// triangle of the width within a row, whose sloped edges keep the path from being boxes alone.
std::vector<std::vector<PointF>> squaresAndATriangle(float width) {
  std::vector<std::vector<PointF>> figures;
  uint32_t state = 11;
  for (int32_t i = 0; i < 3000; ++i) {
    state = state * 214013u + 2531011u;
    const auto x = static_cast<float>((state >> 8) % (kWidth + 10)) - 5.0f;
    const auto y = static_cast<float>((state >> 20) % (kHeight + 10)) - 5.0f;
    figures.push_back({{x - 2, y - 2}, {x + 3, y - 2}, {x + 3, y + 3}, {x - 2, y + 3}});
  }
  // Within a row, where its edges start: Cairo samples only the rows that they cross.
  if (width > 0.0f)
    figures.push_back({{5.0f, 5.25f}, {5.0f + width, 5.5f}, {5.0f + width / 3, 5.75f}});
  return figures;
}

TEST(CairoFillStripsTest, ALongPolygonUnderABoxFillsAsCairoFillsItWhole) {
  const struct {
    const char* name;
    int32_t mode;
    uint32_t color;
    bool boxed;  // under a clip box inside the picture, not the picture's own
    bool twice;  // a second figure over the first, lower down
    bool spike;  // a lone point's long sloped edges cross rows where no edge starts
    bool wholePixels;
    double teeth = 0.0;     // where set, teethOutline with its values this far from whole pixels
    int32_t boxWidth = 0;   // where set, the clip box this many pixels wide
    double triangle = 0.0;  // where set, squaresAndATriangle with a triangle this wide (none
                            // where negative)
  } cases[] = {
      {"winding", kFillModeWinding, 0xFF2DB4FFu, false, false, false, false},
      {"alternate, translucent", kFillModeAlternate, 0x802DB4FFu, false, false, false, false},
      {"under a box, whole pixels", kFillModeWinding, 0xFFFF0000u, true, false, false, true},
      {"two figures, winding, translucent", kFillModeWinding, 0xC0FF0000u, true, true, false,
       false},
      {"two figures, alternate", kFillModeAlternate, 0xFF2DB4FFu, false, true, false, false},
      {"a lone spike", kFillModeWinding, 0xFF2DB4FFu, false, false, true, false},
      // Cairo's sub-row of a height is the nearest: 1/40 above a whole pixel is that row's top,
      // where no edge starts in the row above; 1/25 below it the row's second sub-row.
      {"teeth just above whole pixels", kFillModeWinding, 0xFF2DB4FFu, true, false, false, false,
       -0.025},
      {"teeth just below whole pixels", kFillModeWinding, 0xFF2DB4FFu, true, false, false, false,
       0.04},
      // A few strips, each crossed by sloped edges in a part of its rows only.
      {"a narrow box", kFillModeWinding, 0xFF2DB4FFu, true, true, false, false, 0.0, 7},
      {"a narrow box, alternate, whole pixels", kFillModeAlternate, 0x802DB4FFu, true, true, false,
       true, 0.0, 5},
      // Strips whose edges all run along y beside a triangle steep or flat, whose edges run far
      // more across than down and cross many strips.
      {"squares and a steep triangle", kFillModeWinding, 0xFF4BA3E3u, false, false, false, true,
       0.0, 0, 0.25},
      {"squares and a flat triangle", kFillModeWinding, 0xFF4BA3E3u, false, false, false, true, 0.0,
       0, 25.5},
      // Every edge along x or y: Cairo fills them as boxes, which strips do not match.
      {"squares alone", kFillModeWinding, 0xFF4BA3E3u, false, false, false, true, 0.0, 0, -1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Rect box(c.boxWidth ? 190 : 37, 25, c.boxWidth ? 190 + c.boxWidth : 361, 270);
    std::vector<std::vector<PointF>> figures{c.teeth != 0.0
                                                 ? teethOutline(40000, c.teeth)
                                                 : areaOutline(40000, 0.0, c.spike, c.wholePixels)};
    if (c.twice) figures.push_back(areaOutline(40000, 25.0, false, c.wholePixels));
    if (c.triangle != 0.0) figures = squaresAndATriangle(static_cast<float>(c.triangle));
    const BrushSpec white(0xFFFFFFFFu), brush(c.color);
    com::ComPtr<IGraphics> drawn = CairoGraphics::create(core::Size(kWidth, kHeight));
    com::ComPtr<IGraphics> whole = CairoGraphics::create(core::Size(kWidth, kHeight));
    for (IGraphics* canvas : {drawn.get(), whole.get()}) {
      ASSERT_EQ(canvas->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
    }

    if (c.boxed) {
      ASSERT_EQ(drawn->setClip(box), S_OK);
    }
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(drawn->createPath(path.put()), S_OK);
    path->setFillMode(c.mode);
    for (const std::vector<PointF>& figure : figures) {
      for (std::size_t i = 1; i < figure.size(); ++i)
        path->addLinePointsF(figure[i - 1], figure[i]);
      path->closeFigure();
    }
    std::size_t points = 0;
    for (const std::vector<PointF>& figure : figures) points += figure.size();
    ASSERT_GT(points, cairopaint::kStripMinimumSegments);
    ASSERT_EQ(drawn->fillPath(&brush, path.get(), nullptr), S_OK);

    cairo_t* cr = cairo_create(CairoGraphics::from(whole.get())->contentSurface());
    if (c.boxed) {
      cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
      cairo_clip(cr);
    }
    cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                          (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
    for (const std::vector<PointF>& figure : figures) {
      cairo_move_to(cr, figure[0].x, figure[0].y);
      for (std::size_t i = 1; i < figure.size(); ++i) cairo_line_to(cr, figure[i].x, figure[i].y);
      cairo_close_path(cr);
    }
    cairo_set_fill_rule(
        cr, c.mode == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(CairoGraphics::from(whole.get())->contentSurface());

    const chart::test::RasterDifference difference =
        chart::test::rasterDifference(drawn.get(), whole.get(), core::Size(kWidth, kHeight));
    EXPECT_EQ(difference.largest, 0) << "no pixel may change";
  }
}

TEST(CairoFillStripsTest, CairoPutsEveryHeightOnTheSubRowTheGuardsFindForIt) {
  // A wide trapezoid whose level top (or bottom) lies at each fixed-point height within a pixel
  // row: the pixel in its middle is covered by the sub-rows of that row below the top (above the
  // bottom), each a fifteenth of full coverage, 17 of 255.
  for (const bool bottom : {false, true}) {
    SCOPED_TRACE(bottom ? "bottom" : "top");
    for (int32_t f = 0; f < 256; ++f) {
      SCOPED_TRACE(f);
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 10);
      cairo_t* cr = cairo_create(surface);
      const double level = (bottom ? 6.0 : 2.0) + f / 256.0;
      const double far = bottom ? 0.5 : 7.0;
      cairo_move_to(cr, 10, level);
      cairo_line_to(cr, 50, level);
      cairo_line_to(cr, 55, far);
      cairo_line_to(cr, 5, far);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_surface_flush(surface);
      const int32_t row = bottom ? 6 : 2;
      const auto* pixels = reinterpret_cast<const uint32_t*>(
          cairo_image_surface_get_data(surface) + cairo_image_surface_get_stride(surface) * row);
      const int64_t subRow = cairopaint::cairoSubRow(level) - row * cairopaint::kSubRows;
      const int64_t covered = bottom ? subRow : cairopaint::kSubRows - subRow;
      EXPECT_EQ(int64_t{pixels[30] >> 24}, 17 * covered);
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
    }
  }
}

}  // namespace
