#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoTargetDetail.h"
#include "GraphicsTestSupport.h"
#include "PathData.h"
#include "PathObject.h"
#include "platform/grphcs/CairoGraphics.h"

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 220;

using gfxtest::Noise;

/// What an outline is drawn from: a dense profile of values on whole pixels over a sloped base,
/// as a chart's front face of many points lays it, `points` values over `columns` pixel columns.
struct Profile {
  int32_t points;
  int32_t columns;
  int32_t noise;     // the spread of the values about the curve, in pixels
  int32_t plateaus;  // values repeat in runs of this length (1: none)
  bool gap = false;  // a gap in the middle, after which the figure is left open
  bool rising = false;
  bool sweeping = false;  // a figure of long lines across the picture after it
  bool open = false;      // the values alone, as a series' line: no base, not closed
};

PathData outlineOf(const Profile& p) {
  PathData path;
  Noise noise(20261230u);
  const int32_t left = 20, baseTop = 150;
  int32_t y = 0;
  const auto baseAt = [&](int32_t x) { return static_cast<float>(baseTop + (x - left) / 4); };
  bool started = false;
  for (int32_t i = 0; i < p.points; ++i) {
    const int32_t x = left + static_cast<int32_t>(int64_t{i} * p.columns / p.points);
    if (i % p.plateaus == 0) {
      const double curve = 90.0 - 50.0 * std::sin(i * 3.0 / p.points) - (p.rising ? x / 8.0 : 0.0);
      y = static_cast<int32_t>(std::lround(curve)) + noise.next(p.noise + 1) - p.noise / 2;
    }
    const PointF node(static_cast<float>(x), static_cast<float>(y));
    if (p.gap && i == p.points / 2) {
      // The first run ends at the base and closes; the second stays open.
      if (!p.open) {
        path.lineTo(PointF(static_cast<float>(x - 1), baseAt(x - 1)));
        path.closeFigure();
      }
      started = false;
    }
    if (!started) {
      if (p.open)
        path.endFigure();
      else
        path.joinTo(PointF(static_cast<float>(x), baseAt(x)));
      started = true;
    }
    path.lineTo(node);
  }
  const float lastX = static_cast<float>(left + p.columns - 1);
  if (!p.open) path.lineTo(PointF(lastX, baseAt(left + p.columns - 1)));
  if (!p.gap && !p.open) path.closeFigure();
  if (p.sweeping) {
    // A figure of lines across the picture, back and forth: each crosses every strip.
    path.endFigure();
    for (int32_t i = 0; i < 16000; ++i)
      path.lineTo(PointF(i % 2 == 0 ? 10.0f : 310.0f, static_cast<float>(i % 2 == 0 ? 5 : 210)));
  }
  return path;
}

PenSpec penOf(uint32_t color, int32_t width, uint32_t join, uint32_t cap = kCapFlat) {
  PenSpec pen(color, width);
  pen.lineJoin = join;
  pen.startCap = pen.endCap = cap;
  return pen;
}

/// A Cairo target and a plain Cairo surface, both on the same grey, the target under the map:
/// the shortcut draws into the target, the plain drawing steps into cr.
struct BothWays {
  explicit BothWays(const Matrix& transform)
      : target(CairoGraphics::create(core::Size(kWidth, kHeight))),
        reference(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight)),
        cr(cairo_create(reference)) {
    const BrushSpec under(0xFFF8F8F8u);
    EXPECT_EQ(target->fillRectangle(&under, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
    cairopaint::fill(cr, detail, shapes::rectangle(core::Rect(0, 0, kWidth, kHeight)),
                     ops::BrushValue(under), kFillModeWinding, Matrix{});
    EXPECT_EQ(target->setTransform(transform), S_OK);
  }
  ~BothWays() {
    cairo_destroy(cr);
    cairo_surface_destroy(reference);
  }
  BothWays(const BothWays&) = delete;
  BothWays& operator=(const BothWays&) = delete;

  int64_t differing() {
    return gfxtest::differingPixels(CairoGraphics::from(target.get())->contentSurface(), reference);
  }

  com::ComPtr<IGraphics> target;
  cairo_surface_t* reference;
  cairo_t* cr;
  CairoTargetDetail detail;
};

// A dense outline's stroke with the runs of each pixel column cut to their ends and extremes
// must leave every pixel as the stroke of the whole outline does (drawn in its strips): fills
// and pens opaque and translucent, mitred and bevelled, one and two pixels wide, both fill
// rules, plateaus of equal values, an open figure after a gap. Round joins, dashes and a map
// off whole pixels keep the whole path, and so does the stroke where the whole one might not be
// drawn in strips (long lines across the picture).
TEST(CairoColumnRunsTest, ReducedRunsStrokeEveryPixelAsTheWholeOutline) {
  const struct {
    const char* name;
    Profile profile;
    PenSpec pen;
    uint32_t brush;
    int32_t fillMode;
    Matrix transform;
    bool reduces;
  } cases[] = {
      {"a million points' density",
       {60000, 240, 40, 1},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       true},
      {"translucent, bevelled, winding",
       {60000, 240, 40, 1},
       penOf(0x9080FFFFu, 1, kJoinBevel),
       0xA040C0FFu,
       kFillModeWinding,
       Matrix{},
       true},
      {"a few nodes a column, rising",
       {12000, 280, 6, 1, false, true},
       penOf(0xFF000000u, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       true},
      {"plateaus of equal values",
       {40000, 200, 30, 7},
       penOf(0xFF203040u, 1, kJoinMiter),
       0xFFF0E0D0u,
       kFillModeAlternate,
       Matrix{},
       true},
      {"two pixels wide",
       {40000, 240, 40, 1},
       penOf(0xFF80FFFFu, 2, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       true},
      {"a gap, then an open figure",
       {50000, 260, 30, 1, true},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       true},
      {"moved by whole pixels",
       {40000, 240, 40, 1},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{1.0f, 0.0f, 0.0f, 1.0f, 7.0f, -3.0f},
       true},
      {"long lines across, drawn whole",
       {9000, 60, 40, 1, false, false, true},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       true},
      {"round joins",
       {40000, 240, 40, 1},
       penOf(0xFF80FFFFu, 1, kJoinRound),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       false},
      {"dashed",
       {40000, 240, 40, 1},
       PenSpec(0xFF80FFFFu, 1, kDashDash),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{},
       false},
      {"moved by half a pixel",
       {40000, 240, 40, 1},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       0xFF40C0FFu,
       kFillModeAlternate,
       Matrix{1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.0f},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PathData path = outlineOf(c.profile);
    path.setFillMode(c.fillMode);
    PathData reduced;
    const bool reduces = cairopaint::withColumnRunsReduced(path, c.transform, c.pen, reduced);
    EXPECT_EQ(reduces, c.reduces);
    if (reduces) {
      EXPECT_LT(reduced.elementCount(), path.elementCount());
    }

    BothWays pictures(c.transform);
    const BrushSpec brush(c.brush);
    ASSERT_EQ(pictures.target->fillPath(&brush, PathObject::createFrom(path).get(), &c.pen), S_OK);
    cairopaint::fill(pictures.cr, pictures.detail, path, ops::BrushValue(brush), c.fillMode,
                     c.transform);
    cairopaint::stroke(pictures.cr, path, c.pen, true, c.transform);
    EXPECT_EQ(pictures.differing(), 0) << "no pixel may change";
  }
}

// A dense series' open line (drawPath) with the runs of each pixel column turned once at every
// height their nodes lie at must leave every pixel as the whole line does, drawn in its strips: round joins with
// the caps a series' pen takes, mitred and bevelled joins, one to three pixels wide, opaque and
// translucent, few and many nodes a column, plateaus, a gap between two figures, a move by whole
// pixels and long lines across the strips. Dashes and a map off whole pixels keep the whole line.
TEST(CairoColumnRunsTest, ReducedRunsStrokeAnOpenLineAsTheWholeLine) {
  const struct {
    const char* name;
    Profile profile;
    PenSpec pen;
    Matrix transform;
    bool reduces;
  } cases[] = {
      {"a million points' density, round joins, square caps",
       {60000, 120, 20, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"a series' pen over a wide spread, two pixels",
       {90000, 120, 100, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 2, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"a series' pen over a wide spread, one pixel",
       {90000, 120, 100, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"a series' pen over a wide spread, three pixels",
       {90000, 120, 100, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 3, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"round joins and caps, two pixels wide",
       {60000, 120, 20, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 2, kJoinRound, kCapRound),
       Matrix{},
       true},
      {"round joins, three pixels wide, flat caps",
       {40000, 100, 16, 1, false, false, false, true},
       penOf(0xFF203040u, 3, kJoinRound),
       Matrix{},
       true},
      {"translucent, round joins",
       {40000, 100, 20, 1, false, false, false, true},
       penOf(0x902DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"thirty nodes a column, rising, extremes at a run's ends",
       {9000, 280, 4, 1, false, true, false, true},
       penOf(0xFF000000u, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"a few nodes a column, rising, narrow noise",
       {12000, 200, 4, 1, false, true, false, true},
       penOf(0xFF000000u, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"thirty nodes a column over as many heights, kept whole",
       {9000, 280, 40, 1, false, true, false, true},
       penOf(0xFF000000u, 2, kJoinRound, kCapSquare),
       Matrix{},
       false},
      {"plateaus of equal values",
       {40000, 100, 20, 7, false, false, false, true},
       penOf(0xFF203040u, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"mitred, one pixel wide",
       {40000, 100, 20, 1, false, false, false, true},
       penOf(0xFF80FFFFu, 1, kJoinMiter),
       Matrix{},
       true},
      {"bevelled, two pixels wide, square caps",
       {40000, 100, 20, 1, false, false, false, true},
       penOf(0xFF80FFFFu, 2, kJoinBevel, kCapSquare),
       Matrix{},
       true},
      {"a gap between two figures",
       {50000, 130, 20, 1, true, false, false, true},
       penOf(0xFF2DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"moved by whole pixels",
       {40000, 100, 20, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 2, kJoinRound, kCapSquare),
       Matrix{1.0f, 0.0f, 0.0f, 1.0f, -5.0f, 9.0f},
       true},
      {"long lines across, drawn whole",
       {60000, 60, 20, 1, false, false, true, true},
       penOf(0xFF2DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{},
       true},
      {"dashed",
       {40000, 240, 40, 1, false, false, false, true},
       PenSpec(0xFF2DB4FFu, 1, kDashDash),
       Matrix{},
       false},
      {"scaled",
       {40000, 240, 40, 1, false, false, false, true},
       penOf(0xFF2DB4FFu, 1, kJoinRound, kCapSquare),
       Matrix{1.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PathData path = outlineOf(c.profile);
    PathData reduced;
    const bool reduces = cairopaint::withColumnRunsReduced(path, c.transform, c.pen, reduced, true);
    EXPECT_EQ(reduces, c.reduces);
    if (reduces) {
      EXPECT_LT(reduced.elementCount(), path.elementCount() / (c.profile.sweeping ? 1 : 2));
    }

    BothWays pictures(c.transform);
    ASSERT_EQ(pictures.target->drawPath(&c.pen, PathObject::createFrom(path).get()), S_OK);
    cairopaint::stroke(pictures.cr, path, c.pen, false, c.transform);
    EXPECT_EQ(pictures.differing(), 0) << "no pixel may change";
  }
}

// Outlines that are not a dense polygon on whole pixels are drawn whole: short ones, curves,
// nodes between pixels, no pen, and columns that never hold three nodes in a row.
TEST(CairoColumnRunsTest, OnlyLongPolygonsOnWholePixelsWithCrowdedColumnsAreReduced) {
  const PenSpec pen = penOf(0xFF000000u, 1, kJoinMiter);
  PathData reduced;
  PathData shortOne = outlineOf({4000, 100, 20, 1});
  EXPECT_FALSE(cairopaint::withColumnRunsReduced(shortOne, Matrix{}, pen, reduced));
  PathData dense = outlineOf({20000, 100, 20, 1});
  EXPECT_TRUE(cairopaint::withColumnRunsReduced(dense, Matrix{}, pen, reduced));
  EXPECT_FALSE(cairopaint::withColumnRunsReduced(dense, Matrix{}, std::nullopt, reduced));
  EXPECT_FALSE(
      cairopaint::withColumnRunsReduced(dense, Matrix{}, PenSpec(0x00000000u, 1), reduced));
  PathData curved = dense;
  curved.cubicTo(PointF(1.0f, 1.0f), PointF(2.0f, 2.0f), PointF(3.0f, 1.0f));
  EXPECT_FALSE(cairopaint::withColumnRunsReduced(curved, Matrix{}, pen, reduced));
  PathData between = dense;
  between.lineTo(PointF(10.5f, 3.0f));
  EXPECT_FALSE(cairopaint::withColumnRunsReduced(between, Matrix{}, pen, reduced));
  // One node a column, then two: nothing to leave out.
  PathData sparse;
  for (int32_t i = 0; i < 9000; ++i)
    sparse.lineTo(PointF(static_cast<float>(i / 2), static_cast<float>(i % 5)));
  EXPECT_FALSE(cairopaint::withColumnRunsReduced(sparse, Matrix{}, pen, reduced));
}

}  // namespace
