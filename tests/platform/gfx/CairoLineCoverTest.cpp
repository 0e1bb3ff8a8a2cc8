// A dense area's band filled and its line stroked right after with an opaque pen, the fill
// leaving out the pixels the line paints over wholly, against the same drawn with the fill whole:
// no pixel may differ, whatever comes between or reads the picture before the stroke. The line
// takes the strips its fill's held pixels were found in: against the line finding them again.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;
constexpr uint32_t kLineColor = 0xFF2DB4FFu;

double noise(int32_t i) { return std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0); }

/// A measured series between pixels, as the default route draws it: a slow wave with noise over
/// a hundred points a pixel column (spread wide enough that the line holds a band of whole
/// pixels), with a gap in the middle where gapped. Each run ends going down past its lowest
/// value, so that an edge starts in every row its edges cross, as in a dense area, where Cairo
/// samples every such row and the fill is drawn in strips.
std::vector<std::vector<PointF>> seriesRuns(int32_t count, double spread, bool gapped) {
  std::vector<std::vector<PointF>> runs(1);
  const double left = 21.3, right = 378.6, step = (right - left) / (count - 1);
  const auto endDown = [&](std::vector<PointF>& run) {
    float lowest = run.front().y;
    for (const PointF& p : run) lowest = std::max(lowest, p.y);
    const PointF last = run.back();
    for (int32_t k = 1; k <= 400; ++k)
      run.emplace_back(static_cast<float>(last.x + k * step),
                       static_cast<float>(last.y + (lowest + 1.3 - last.y) * k / 400.0));
  };
  for (int32_t i = 0; i < count; ++i) {
    if (gapped && i > count / 2 && i < count / 2 + count / 40) {
      if (!runs.back().empty()) {
        endDown(runs.back());
        runs.emplace_back();
      }
      continue;
    }
    const double x = left + step * i;
    const double y =
        150.0 - 60.0 * std::cos(3.14159265358979 * i / (count - 1)) - spread * noise(i);
    runs.back().emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  endDown(runs.back());
  return runs;
}

struct Area {
  const char* name;
  double spread;
  float width;
  uint32_t join;
  uint32_t fillColor;
  int32_t fillMode = kFillModeWinding;
  uint32_t lineColor = kLineColor;
  bool gapped = false;
  bool boxed = false;        // under a clip box of whole pixels inside the picture
  bool between = false;      // a box filled between the fill and the stroke
  bool readBetween = false;  // a pixel read between the fill and the stroke
  bool farLine = false;      // the line goes on far beyond the picture, level
};

void draw(IGraphics* target, const Area& area) {
  const BrushSpec white(0xFFFFFFFFu);
  ASSERT_EQ(target->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
  if (area.boxed) {
    ASSERT_EQ(target->setClip(core::Rect(37, 25, 361, 270)), S_OK);
  }
  const std::vector<std::vector<PointF>> runs = seriesRuns(60000, area.spread, area.gapped);
  com::ComPtr<GraphicsPath> band, line;
  ASSERT_EQ(target->createPath(band.put()), S_OK);
  ASSERT_EQ(target->createPath(line.put()), S_OK);
  band->setFillMode(area.fillMode);
  // Each run a figure of the band down to the base and back, and a figure of the line.
  constexpr float kBase = 282.0f;
  for (const std::vector<PointF>& run : runs) {
    for (std::size_t i = 1; i < run.size(); ++i) {
      band->addLinePointsF(run[i - 1], run[i]);
      line->addLinePointsF(run[i - 1], run[i]);
    }
    band->addLinePointsF(run.back(), PointF(run.back().x, kBase));
    band->addLinePointsF(PointF(run.back().x, kBase), PointF(run.front().x, kBase));
    band->closeFigure();
    line->startFigure();
  }
  if (area.farLine) line->addLinePointsF(PointF(200.0f, 40.5f), PointF(1e20f, 40.5f));
  const BrushSpec brush(area.fillColor);
  ASSERT_EQ(target->fillPath(&brush, band.get(), nullptr), S_OK);
  if (area.between) {
    // A box batched and a thick line stroked at once, across the band.
    const BrushSpec box(0xFF30A040u);
    ASSERT_EQ(target->fillRectangle(&box, core::Rect(150, 60, 170, 200), nullptr), S_OK);
    PenSpec thick(0xFF30A040u, 1);
    thick.width = 6.0f;
    ASSERT_EQ(target->drawEllipse(&thick, 220, 80, 60, 150), S_OK);
  }
  if (area.readBetween) {
    // The fill is in the picture before the stroke: the pixel under the band is the fill's.
    EXPECT_EQ(CairoGraphics::from(target)->pixel(300, 270), area.fillColor);
  }
  PenSpec pen(area.lineColor, 1);
  pen.width = area.width;
  pen.lineJoin = area.join;
  ASSERT_EQ(target->drawPath(&pen, line.get()), S_OK);
}

/// How many pixels differ between the area drawn as the target draws it and drawn while a
/// Guard lives (with its fill whole, by default), and how many of the first show neither the
/// background nor the line's own colour.
template <class Guard = cairopaint::FillsUnderLinesWhole>
std::pair<int64_t, int64_t> drawnBothWays(const Area& area) {
  com::ComPtr<IGraphics> drawn = CairoGraphics::create(core::Size(kWidth, kHeight));
  com::ComPtr<IGraphics> whole = CairoGraphics::create(core::Size(kWidth, kHeight));
  draw(drawn.get(), area);
  {
    const Guard guard;
    draw(whole.get(), area);
  }
  const CairoGraphics* a = CairoGraphics::from(drawn.get());
  const CairoGraphics* b = CairoGraphics::from(whole.get());
  int64_t differing = 0, shown = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      if (a->pixel(x, y) != b->pixel(x, y)) ++differing;
      if (a->pixel(x, y) != 0xFFFFFFFFu && a->pixel(x, y) != area.lineColor) ++shown;
    }
  return {differing, shown};
}

TEST(CairoLineCoverTest, AFillUnderAnOpaqueLineDrawsAsFilledWhole) {
  constexpr uint32_t kFill = 0xFF803020u;
  const Area cases[] = {
      {"pen 2, round joins (the default route's area)", 40.0, 2.0f, kJoinRound, kFill},
      {"pen 1, miter joins, translucent fill", 40.0, 1.0f, kJoinMiter, 0x80803020u},
      {"pen 3, bevel joins, alternate rule", 40.0, 3.0f, kJoinBevel, kFill, kFillModeAlternate},
      {"a narrow band, pen 2", 4.0, 2.0f, kJoinRound, kFill},
      {"a gap between runs, pen 2", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding, kLineColor,
       true},
      {"under a clip box, pen 2", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding, kLineColor,
       false, true},
      // A line that holds no pixel in one colour: the fill is drawn whole.
      {"a translucent line", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding, 0x802DB4FFu},
      // The fill held back is drawn before anything else touches the picture.
      {"a box and an ellipse drawn between", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding,
       kLineColor, false, false, true},
      {"a pixel read between", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding, kLineColor, false,
       false, false, true},
      {"a line going on far beyond the picture", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding,
       kLineColor, false, false, false, false, true},
  };
  for (const Area& area : cases) {
    SCOPED_TRACE(area.name);
    const auto [differing, shown] = drawnBothWays(area);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 2000) << "the fill shows beside the line and in its partly covered pixels";
  }
}

TEST(CairoLineCoverTest, ALineTakingItsFillsStripsDrawsAsFindingThemAgain) {
  constexpr uint32_t kFill = 0xFF803020u;
  const Area cases[] = {
      {"pen 2, round joins (the default route's area)", 40.0, 2.0f, kJoinRound, kFill},
      {"pen 1, miter joins", 40.0, 1.0f, kJoinMiter, kFill},
      {"a gap between runs, pen 3, bevel joins", 40.0, 3.0f, kJoinBevel, kFill, kFillModeWinding,
       kLineColor, true},
      {"under a clip box, pen 2", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding, kLineColor,
       false, true},
      {"a line going on far beyond the picture", 40.0, 2.0f, kJoinRound, kFill, kFillModeWinding,
       kLineColor, false, false, false, false, true},
  };
  for (const Area& area : cases) {
    SCOPED_TRACE(area.name);
    const auto [differing, shown] = drawnBothWays<cairopaint::LineStripsFoundAgain>(area);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 2000) << "the fill shows beside the line and in its partly covered pixels";
  }
}

TEST(CairoLineCoverTest, HeldPixelsOfABoxBeyondTheHeldOnesAreNotHeld) {
  // Held pixels of a 3 x 2 box at (10, 20); a box asked for across its corner.
  cairopaint::HeldPixels held{10.0, 20.0, 3, 2, {1, 0, 1, 1, 1, 0}};
  std::vector<uint8_t> out;
  EXPECT_TRUE(held.anyIn({11.0, 19.0, 3, 2}, out));
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 0, 1, 0}));
  EXPECT_FALSE(held.anyIn({12.0, 21.0, 2, 2}, out));
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
