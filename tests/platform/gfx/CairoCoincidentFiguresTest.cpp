#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CairoTargetDetail.h"
#include "PathData.h"
#include "PathObject.h"
#include "platform/grphcs/CairoGraphics.h"

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 240;
constexpr int32_t kHeight = 200;

/// A ring's slice as a donut builds it: the outer arc, then the inner one the other way; a full
/// ring as two figures, a sector as one, the arcs joined by a line.
PathData ring(double cx, double cy, double inner, double outer, double startDegrees,
              int32_t fillMode, double sweepDegrees = 360.0) {
  PathData path;
  path.setFillMode(fillMode);
  path.arc(cx - outer, cy - outer, 2 * outer, 2 * outer, startDegrees, sweepDegrees);
  if (sweepDegrees >= 360.0) path.closeFigure();
  path.arc(cx - inner, cy - inner, 2 * inner, 2 * inner, startDegrees + sweepDegrees,
           -sweepDegrees);
  path.closeFigure();
  return path;
}

/// A curve gone both ways that Cairo flattens into other pieces backwards at tolerance 0.1 (a
/// piece's flatness on the edge of it).
PathData curveOnTheTolerance() {
  PathData edge;
  const PointF a(295.4375f, 243.1015625f), b(121.3632812f, 344.7539062f),
      c(127.5820312f, 446.578125f), d(379.3046875f, 435.7929688f);
  edge.joinTo(a);
  edge.cubicTo(b, c, d);
  edge.closeFigure();
  edge.joinTo(d);
  edge.cubicTo(c, b, a);
  edge.closeFigure();
  return edge;
}

std::vector<uint32_t> pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int32_t y = 0; y < kHeight; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * kWidth,
                cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface),
                kWidth * sizeof(uint32_t));
  return pixels;
}

// Rings far thinner than Cairo's fixed-point step, one against the next as a donut of a million
// points lays them, are left out where Cairo takes both circles as one outline; Cairo's own fill
// of every ring must leave the same pixels. Among them rings of a pixel and more, which are
// always filled, translucent colours and both fill rules.
TEST(CairoCoincidentFiguresTest, RingsLeftOutLeaveThePixelsOfCairosFills) {
  const struct {
    const char* name;
    double step;  // the rings' width
    uint32_t color;
    int32_t fillMode;
    bool leavesOut;  // whether some rings are thin enough to be left out
    double sweep = 360.0;
    double firstInner = 40.0;
  } cases[] = {
      {"a million rings' width", 0.00027, 0xFF4CC8FFu, kFillModeAlternate, true},
      {"a quarter million's", 0.00108, 0xFF4CC8FFu, kFillModeAlternate, true},
      {"winding, translucent", 0.0005, 0x804CC8FFu, kFillModeWinding, true},
      {"a hundredth of a pixel", 0.01, 0xFF203040u, kFillModeAlternate, false},
      {"sectors of a tenth of a turn", 0.00027, 0xFF4CC8FFu, kFillModeAlternate, true, 36.0},
      {"sectors, winding", 0.00108, 0x804CC8FFu, kFillModeWinding, true, 36.0},
      // Radii every so often on exact half steps of the fixed point, so that the points on the
      // axes of the centred donut are ties, which Cairo rounds to the even step.
      {"ties of the fixed point", 1.0 / 8192, 0xFF4CC8FFu, kFillModeAlternate, true, 360.0,
       40.0 + 1.0 / 512},
      {"ties, winding sectors", 1.0 / 8192, 0xFF4CC8FFu, kFillModeWinding, true, 36.0,
       40.0 + 1.0 / 512},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(kWidth, kHeight));
    CairoGraphics* shortcut = CairoGraphics::from(target.get());
    cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(reference);
    CairoTargetDetail detail;
    const BrushSpec under(0xFFF0F0F0u);
    ASSERT_EQ(target->fillRectangle(&under, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
    cairopaint::fill(cr, detail, shapes::rectangle(core::Rect(0, 0, kWidth, kHeight)),
                     ops::BrushValue(under), kFillModeWinding, Matrix{});
    int32_t leftOut = 0, rings = 0;
    // Two donuts at centres on and off the pixel grid, the second turned.
    for (const double cx : {120.0, 117.37}) {
      const double start = cx == 120.0 ? 90.0 : 33.3;
      double inner = c.firstInner;
      // Sectors: ten to a ring, side by side round the turn.
      const int32_t perRing = c.sweep < 360.0 ? 10 : 1;
      for (int32_t k = 0; k < 1500; ++k, ++rings) {
        const int32_t r = k / perRing;
        // Every so often a ring of a few pixels among the thin ones.
        const double outer = inner + (r % 500 == 250 ? 3.0 : c.step);
        const PathData path = ring(cx, 100.0 - (cx - 120.0), inner, outer,
                                   start + c.sweep * (k % perRing), c.fillMode, c.sweep);
        leftOut += cairopaint::fillsNothing(path, Matrix{}, 0.1) ? 1 : 0;
        const BrushSpec brush(k % 7 == 3 ? 0xFF102030u : c.color);
        ASSERT_EQ(target->fillPath(&brush, PathObject::createFrom(path).get(), nullptr), S_OK);
        cairopaint::fill(cr, detail, path, ops::BrushValue(brush), c.fillMode, Matrix{});
        if (k % perRing == perRing - 1) inner = outer;
      }
    }
    // Where rings are thin enough the shortcut must have been taken, and never for every ring.
    EXPECT_EQ(leftOut > 0, c.leavesOut);
    EXPECT_LT(leftOut, rings);
    const std::vector<uint32_t> written = pixelsOf(shortcut->contentSurface());
    const std::vector<uint32_t> cairos = pixelsOf(reference);
    int64_t differing = 0;
    for (std::size_t k = 0; k < written.size(); ++k) differing += written[k] != cairos[k];
    EXPECT_EQ(differing, 0) << "no pixel may change";
    cairo_destroy(cr);
    cairo_surface_destroy(reference);
  }
}

// Two figures that Cairo takes as one outline gone round the same way are a fill that covers
// (winding) or not (alternate): neither is left out, nor is a path of other parts.
TEST(CairoCoincidentFiguresTest, OnlyTwoFiguresGoneRoundBothWaysFillNothing) {
  PathData sameWay;
  sameWay.arc(10.0, 10.0, 40.0, 40.0, 0.0, 360.0);
  sameWay.closeFigure();
  sameWay.arc(10.0, 10.0, 40.0, 40.0, 0.0, 360.0);
  sameWay.closeFigure();
  EXPECT_FALSE(cairopaint::fillsNothing(sameWay, Matrix{}, 0.1));
  EXPECT_TRUE(cairopaint::fillsNothing(ring(30.0, 30.0, 20.0, 20.0001, 0.0, kFillModeWinding),
                                       Matrix{}, 0.1));
  EXPECT_FALSE(
      cairopaint::fillsNothing(ring(30.0, 30.0, 20.0, 20.5, 0.0, kFillModeWinding), Matrix{}, 0.1));
  // A thin sector is one figure, its arcs joined by a line; a pie's slice runs to the centre.
  EXPECT_TRUE(cairopaint::fillsNothing(
      ring(30.0, 30.0, 20.0, 20.0001, 10.0, kFillModeAlternate, 36.0), Matrix{}, 0.1));
  PathData slice;
  slice.arc(10.0, 10.0, 40.0, 40.0, 10.0, 36.0);
  slice.lineTo(PointF(30.0f, 30.0f));
  slice.closeFigure();
  EXPECT_FALSE(cairopaint::fillsNothing(slice, Matrix{}, 0.1));
  // A curve that Cairo flattens into other pieces backwards (a piece's flatness on the edge of
  // the tolerance) is never taken as one outline both ways.
  EXPECT_FALSE(cairopaint::fillsNothing(curveOnTheTolerance(), Matrix{}, 0.1));
  PathData one;
  one.arc(10.0, 10.0, 40.0, 40.0, 0.0, 360.0);
  one.closeFigure();
  EXPECT_FALSE(cairopaint::fillsNothing(one, Matrix{}, 0.1));
  // Scaled, the thin ring is still one outline.
  EXPECT_TRUE(cairopaint::fillsNothing(ring(30.0, 30.0, 20.0, 20.0001, 0.0, kFillModeWinding),
                                       Matrix{2.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f}, 0.1));
}

// Verdicts kept from curves halved before answer as halving them again does: over the rings of
// two donuts, most of whose curves repeat one of a ring before, each ring at two tolerances in
// turn, with a curve whose verdict the tolerance decides.
TEST(CairoCoincidentFiguresTest, KeptVerdictsAnswerAsHalvingAgain) {
  std::vector<PathData> paths{curveOnTheTolerance()};
  for (const double cx : {120.0, 117.37}) {
    double inner = cx == 120.0 ? 40.0 + 1.0 / 512 : 40.0;
    for (int32_t k = 0; k < 2000; ++k, inner += 0.00027)
      paths.push_back(ring(cx, 100.0, inner, inner + 0.00027, cx == 120.0 ? 90.0 : 33.3,
                           k % 2 ? kFillModeWinding : kFillModeAlternate, k % 3 ? 360.0 : 36.0));
  }
  ASSERT_NE(cairopaint::fillsNothing(paths[0], Matrix{}, 0.1),
            cairopaint::fillsNothing(paths[0], Matrix{}, 0.25));
  cairopaint::CurveVerdicts verdicts;
  int32_t empty = 0, drawn = 0;
  for (std::size_t k = 0; k < paths.size(); ++k)
    for (const double tolerance : {0.1, 0.25, 0.1}) {
      const bool halved = cairopaint::fillsNothing(paths[k], Matrix{}, tolerance);
      EXPECT_EQ(cairopaint::fillsNothing(paths[k], Matrix{}, tolerance, &verdicts), halved)
          << "path " << k << " at tolerance " << tolerance;
      (halved ? empty : drawn) += 1;
    }
  EXPECT_GT(empty, 0);
  EXPECT_GT(drawn, 0);
}

}  // namespace
