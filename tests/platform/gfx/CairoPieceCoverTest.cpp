// Dense long strokes whose pieces (cells along a radar's circle, strips of pixel columns) leave
// out the segments that change none of their pixels, drawn with the pieces' pixels held wholly
// found row by row, and cell by cell of every band: no pixel may differ.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kSize = 300;
constexpr int32_t kCentre = 150;
constexpr int32_t kRadius = 120;

/// A radar's ring of count whole-pixel vertices round the centre, closed, vertex i at
/// radiusOf(i) pixels out.
template <typename Radius>
std::vector<core::Point> ring(int32_t count, Radius&& radiusOf) {
  std::vector<core::Point> points;
  for (int32_t i = 0; i <= count; ++i) {
    const double theta = 2.0 * 3.14159265358979 * (i % count) / count;
    const double r = radiusOf(i % count);
    points.emplace_back(kCentre + static_cast<int32_t>(std::lround(std::sin(theta) * r)),
                        kCentre - static_cast<int32_t>(std::lround(std::cos(theta) * r)));
  }
  return points;
}

double noise(int32_t i) { return std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0); }

struct Stroke {
  std::vector<core::Point> points;
  float width;
  uint32_t join;
  bool underCircle;
  bool filled;  // a radar area: the ring filled and framed in one colour
  uint32_t cap = kCapFlat;
};

void draw(IGraphics* target, const Stroke& stroke) {
  const BrushSpec white(0xFFFFFFFFu);
  ASSERT_EQ(target->fillRectangle(&white, core::Rect(0, 0, kSize, kSize), nullptr), S_OK);
  if (stroke.underCircle) {
    com::ComPtr<GraphicsPath> circle;
    ASSERT_EQ(target->createPath(circle.put()), S_OK);
    circle->addArc(kCentre - kRadius - 2, kCentre - kRadius - 2, 2 * kRadius + 4, 2 * kRadius + 4,
                   0.0, 360.0);
    ASSERT_EQ(target->setClipPath(circle.get(), kClipReplace), S_OK);
  }
  constexpr uint32_t kColor = 0xFF2DB4FFu;
  PenSpec pen(kColor, 1);
  pen.width = stroke.width;
  pen.lineJoin = stroke.join;
  pen.startCap = pen.endCap = stroke.cap;
  const std::vector<core::Point>& points = stroke.points;
  if (stroke.filled) {
    const BrushSpec brush(kColor);
    ASSERT_EQ(target->fillPolygon(&brush, points.data(), static_cast<int32_t>(points.size()),
                                  kFillModeWinding, &pen),
              S_OK);
    return;
  }
  com::ComPtr<GraphicsPath> path;
  ASSERT_EQ(target->createPath(path.put()), S_OK);
  for (std::size_t i = 1; i < points.size(); ++i) path->addLinePoints(points[i - 1], points[i]);
  if (stroke.underCircle) path->closeFigure();
  ASSERT_EQ(target->drawPath(&pen, path.get()), S_OK);
}

TEST(CairoPieceCoverTest, PiecesFoundRowByRowStrokeAsFoundCellByCell) {
  // A band of noise round the circle, as a measured radar draws it: wholly covered inside, its
  // edges only partly; teeth from the centre out across the circle; a step line in strips.
  const auto band = [](int32_t i) { return kRadius * (0.5 + 0.35 * noise(i)); };
  const auto teeth = [](int32_t i) { return kRadius * 1.04 * (1 + i % 97) / 97.0; };
  std::vector<core::Point> steps;
  for (int32_t i = 0; i < 30000; ++i) {
    const int32_t x = 10 + i / 110, y = 60 + static_cast<int32_t>(std::lround(180 * noise(i)));
    steps.emplace_back(x, steps.empty() ? y : steps.back().y);
    steps.emplace_back(x, y);
  }
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"a band, pen 1, round joins", {ring(60000, band), 1.0f, kJoinRound, true, false}},
      {"a band, pen 1, miter joins", {ring(60000, band), 1.0f, kJoinMiter, true, false}},
      {"a band, pen 2, bevel joins", {ring(60000, band), 2.0f, kJoinBevel, true, false}},
      {"a band filled and framed", {ring(60000, band), 1.0f, kJoinMiter, true, true}},
      {"teeth, pen 1, miter joins", {ring(40000, teeth), 1.0f, kJoinMiter, true, false}},
      {"a step line in strips, pen 1", {steps, 1.0f, kJoinMiter, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> byRows = CairoGraphics::create(core::Size(kSize, kSize));
    com::ComPtr<IGraphics> byCells = CairoGraphics::create(core::Size(kSize, kSize));
    draw(byRows.get(), c.stroke);
    {
      const cairopaint::PieceCoverCellByCell cellByCell;
      draw(byCells.get(), c.stroke);
    }
    const CairoGraphics* rows = CairoGraphics::from(byRows.get());
    const CairoGraphics* cells = CairoGraphics::from(byCells.get());
    int64_t differing = 0, inked = 0;
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x) {
        if (rows->pixel(x, y) != cells->pixel(x, y)) ++differing;
        if (rows->pixel(x, y) != 0xFFFFFFFFu) ++inked;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, kSize * kSize / 20) << "the stroke is drawn";
  }
}

TEST(CairoPieceCoverTest, SegmentsLeftOutByTheirReachAlongThemStrokeAsByTheirBoxes) {
  // Lobes of noise, as a dense radar of a slow wave draws them: where a lobe's side runs out from
  // the centre, its long sloped teeth run beside the partly covered edge, their boxes reaching it.
  const auto lobes = [](int32_t i) {
    const double theta = 2.0 * 3.14159265358979 * i / 60000.0;
    return kRadius * (0.45 + 0.4 * std::sin(3.0 * theta) + 0.25 * noise(i));
  };
  const auto spread = [](int32_t i) { return kRadius * (0.2 + 0.8 * noise(i)); };
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"lobes, pen 1, round joins", {ring(60000, lobes), 1.0f, kJoinRound, true, false}},
      {"lobes, pen 1, round joins, square caps (a radar's line)",
       {ring(60000, lobes), 1.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 2, round joins, square caps",
       {ring(60000, lobes), 2.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 1, miter joins", {ring(60000, lobes), 1.0f, kJoinMiter, true, false}},
      {"lobes, pen 2, bevel joins", {ring(60000, lobes), 2.0f, kJoinBevel, true, false}},
      {"lobes, pen 3, round joins", {ring(60000, lobes), 3.0f, kJoinRound, true, false}},
      {"lobes filled and framed", {ring(60000, lobes), 1.0f, kJoinRound, true, true}},
      {"a wide band, pen 1, round joins", {ring(50000, spread), 1.0f, kJoinRound, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> along = CairoGraphics::create(core::Size(kSize, kSize));
    com::ComPtr<IGraphics> boxed = CairoGraphics::create(core::Size(kSize, kSize));
    draw(along.get(), c.stroke);
    {
      const cairopaint::PieceCoverByReachBoxes byBoxes;
      draw(boxed.get(), c.stroke);
    }
    const CairoGraphics* a = CairoGraphics::from(along.get());
    const CairoGraphics* b = CairoGraphics::from(boxed.get());
    int64_t differing = 0, partly = 0;
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x) {
        if (a->pixel(x, y) != b->pixel(x, y)) ++differing;
        if (a->pixel(x, y) != 0xFFFFFFFFu && a->pixel(x, y) != 0xFF2DB4FFu) ++partly;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(partly, 500) << "the lobes have partly covered edges";
  }
}

TEST(CairoPieceCoverTest, MitredOutlinesStrokeAsWithTheirPiecesLeavingOutByBoxesAlone) {
  // Under miter joins a tip lies beyond the pen's offset ends. Lobes and bands of noise along a
  // radar's circle (its cells), and a dense closed outline of teeth whose angles spread round
  // the miter limit (its strips: dx of a few pixels against dy of some twenty), filled and
  // framed as an area is.
  const auto lobes = [](int32_t i) {
    const double theta = 2.0 * 3.14159265358979 * i / 60000.0;
    return kRadius * (0.45 + 0.4 * std::sin(3.0 * theta) + 0.25 * noise(i));
  };
  const auto band = [](int32_t i) { return kRadius * (0.5 + 0.35 * noise(i)); };
  std::vector<core::Point> teeth;
  for (int32_t i = 0; i < 30000; ++i) {
    const double x = 20.0 + 260.0 * i / 30000.0 + 3.0 * noise(i + 7);
    const double y = 150.0 - 60.0 * std::sin(i / 3000.0) - 20.0 * noise(i);
    teeth.emplace_back(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)));
  }
  const std::vector<core::Point> line = teeth;
  teeth.emplace_back(teeth.back().x, 285);
  teeth.emplace_back(teeth.front().x, 285);
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"lobes, pen 1", {ring(60000, lobes), 1.0f, kJoinMiter, true, false}},
      {"lobes, pen 3", {ring(20000, lobes), 3.0f, kJoinMiter, true, false}},
      {"lobes filled and framed, pen 1", {ring(60000, lobes), 1.0f, kJoinMiter, true, true}},
      {"a band filled and framed, pen 2", {ring(60000, band), 2.0f, kJoinMiter, true, true}},
      {"teeth filled and framed, pen 1", {teeth, 1.0f, kJoinMiter, false, true}},
      {"teeth filled and framed, pen 2", {teeth, 2.0f, kJoinMiter, false, true}},
      {"teeth filled and framed, pen 3", {teeth, 3.0f, kJoinMiter, false, true}},
      {"teeth as a line, pen 1", {line, 1.0f, kJoinMiter, false, false}},
      {"teeth as a line, pen 2", {line, 2.0f, kJoinMiter, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> fewer = CairoGraphics::create(core::Size(kSize, kSize));
    com::ComPtr<IGraphics> boxed = CairoGraphics::create(core::Size(kSize, kSize));
    draw(fewer.get(), c.stroke);
    {
      const cairopaint::PieceCoverByReachBoxes byBoxes;
      const cairopaint::StrokesUnderMarginsAlone marginsAlone;
      const cairopaint::StrokesInWholeStrips wholeStrips;
      draw(boxed.get(), c.stroke);
    }
    const CairoGraphics* a = CairoGraphics::from(fewer.get());
    const CairoGraphics* b = CairoGraphics::from(boxed.get());
    int64_t differing = 0, partly = 0;
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x) {
        if (a->pixel(x, y) != b->pixel(x, y)) ++differing;
        if (a->pixel(x, y) != 0xFFFFFFFFu && a->pixel(x, y) != 0xFF2DB4FFu) ++partly;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(partly, 500) << "the outline has partly covered edges";
  }
}

}  // namespace
