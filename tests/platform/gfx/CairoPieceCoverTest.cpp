// Dense long strokes whose pieces (cells along a radar's circle, strips of pixel columns) leave
// out the segments that change none of their pixels, drawn with the pieces' pixels held wholly
// found row by row, and cell by cell of every band: no pixel may differ.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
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

// Radii of the rings drawn: a band of noise round the circle, wholly covered inside and partly
// along its edges; lobes of noise, as a dense radar of a slow wave draws them; teeth from the
// centre out across the circle; a wide band of long teeth crossing each other.
double bandRadius(int32_t i) { return kRadius * (0.5 + 0.35 * noise(i)); }
double lobesRadius(int32_t i) {
  const double theta = 2.0 * 3.14159265358979 * i / 60000.0;
  return kRadius * (0.45 + 0.4 * std::sin(3.0 * theta) + 0.25 * noise(i));
}
double teethRadius(int32_t i) { return kRadius * 1.04 * (1 + i % 97) / 97.0; }
double spreadRadius(int32_t i) { return kRadius * (0.2 + 0.8 * noise(i)); }
// A normalized radar's ring along the circle's edge: its whole-pixel vertices come back to the
// same pixels again and again, between segments of no length.
double edgeRadius(int32_t) { return kRadius + 1.0; }

struct Stroke {
  std::vector<core::Point> points;
  float width;
  uint32_t join;
  bool underCircle;
  bool filled;  // a radar area: the ring filled and framed in one colour
  uint32_t cap = kCapFlat;
  // A fill of its own colour under the frame (0: the frame's), and the ring given as a path.
  uint32_t fillColor = 0;
  bool asPath = false;
  // Points given at twice the size, drawn at half: nodes on half pixels.
  bool halved = false;
};

void draw(IGraphics* target, const Stroke& stroke) {
  const BrushSpec white(0xFFFFFFFFu);
  ASSERT_EQ(target->fillRectangle(&white, core::Rect(0, 0, kSize, kSize), nullptr), S_OK);
  if (stroke.halved) {
    ASSERT_EQ(target->setTransform(Matrix{0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f}), S_OK);
  }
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
  if (stroke.filled && stroke.asPath) {
    const BrushSpec brush(stroke.fillColor != 0 ? stroke.fillColor : kColor);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(target->createPath(path.put()), S_OK);
    for (std::size_t i = 1; i < points.size(); ++i) path->addLinePoints(points[i - 1], points[i]);
    path->closeFigure();
    ASSERT_EQ(target->fillPath(&brush, path.get(), &pen), S_OK);
    return;
  }
  if (stroke.filled) {
    const BrushSpec brush(stroke.fillColor != 0 ? stroke.fillColor : kColor);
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

/// Where a stroke drawn as the target draws it and drawn again under the switches of Guards differ,
/// and how many pixels of the first are inked, and inked only in part.
struct Compared {
  int64_t differing = 0;
  int64_t inked = 0;
  int64_t partly = 0;
};

template <class... Guards>
Compared drawnBothWays(const Stroke& stroke) {
  com::ComPtr<IGraphics> plain = CairoGraphics::create(core::Size(kSize, kSize));
  com::ComPtr<IGraphics> guarded = CairoGraphics::create(core::Size(kSize, kSize));
  draw(plain.get(), stroke);
  {
    const std::tuple<Guards...> guards;
    draw(guarded.get(), stroke);
  }
  const CairoGraphics* a = CairoGraphics::from(plain.get());
  const CairoGraphics* b = CairoGraphics::from(guarded.get());
  Compared compared;
  for (int32_t y = 0; y < kSize; ++y)
    for (int32_t x = 0; x < kSize; ++x) {
      if (a->pixel(x, y) != b->pixel(x, y)) ++compared.differing;
      if (a->pixel(x, y) != 0xFFFFFFFFu) ++compared.inked;
      if (a->pixel(x, y) != 0xFFFFFFFFu && a->pixel(x, y) != 0xFF2DB4FFu) ++compared.partly;
    }
  return compared;
}

TEST(CairoPieceCoverTest, PiecesFoundRowByRowStrokeAsFoundCellByCell) {
  // A band of noise round the circle, as a measured radar draws it: wholly covered inside, its
  // edges only partly; teeth from the centre out across the circle; a step line in strips.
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
      {"a band, pen 1, round joins", {ring(60000, bandRadius), 1.0f, kJoinRound, true, false}},
      {"a band, pen 1, miter joins", {ring(60000, bandRadius), 1.0f, kJoinMiter, true, false}},
      {"a band, pen 2, bevel joins", {ring(60000, bandRadius), 2.0f, kJoinBevel, true, false}},
      {"a band filled and framed", {ring(60000, bandRadius), 1.0f, kJoinMiter, true, true}},
      {"teeth, pen 1, miter joins", {ring(40000, teethRadius), 1.0f, kJoinMiter, true, false}},
      {"a step line in strips, pen 1", {steps, 1.0f, kJoinMiter, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn = drawnBothWays<cairopaint::PieceCoverCellByCell>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.inked, kSize * kSize / 20) << "the stroke is drawn";
  }
}

TEST(CairoPieceCoverTest, SegmentsLeftOutByTheirReachAlongThemStrokeAsByTheirBoxes) {
  // Lobes of noise, as a dense radar of a slow wave draws them: where a lobe's side runs out from
  // the centre, its long sloped teeth run beside the partly covered edge, their boxes reaching it.
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"lobes, pen 1, round joins", {ring(60000, lobesRadius), 1.0f, kJoinRound, true, false}},
      {"lobes, pen 1, round joins, square caps (a radar's line)",
       {ring(60000, lobesRadius), 1.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 2, round joins, square caps",
       {ring(60000, lobesRadius), 2.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 1, miter joins", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, false}},
      {"lobes, pen 2, bevel joins", {ring(60000, lobesRadius), 2.0f, kJoinBevel, true, false}},
      {"lobes, pen 3, round joins", {ring(60000, lobesRadius), 3.0f, kJoinRound, true, false}},
      {"lobes filled and framed", {ring(60000, lobesRadius), 1.0f, kJoinRound, true, true}},
      {"a wide band, pen 1, round joins",
       {ring(50000, spreadRadius), 1.0f, kJoinRound, true, false}},
      {"a ring along the edge, pen 2, miter joins",
       {ring(60000, edgeRadius), 2.0f, kJoinMiter, true, false}},
      {"a ring along the edge filled and framed, pen 2, round joins",
       {ring(60000, edgeRadius), 2.0f, kJoinRound, true, true, kCapFlat, 0xFF803020u}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn = drawnBothWays<cairopaint::PieceCoverByReachBoxes>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << "the lobes have partly covered edges";
  }
}

TEST(CairoPieceCoverTest, SegmentsLeftOutOnCoveredCellsStrokeAsOnPixelsHeldWholly) {
  // A dense band's edge: hundreds of teeth end beside each of its partly covered pixels, most
  // of them within the strokes of those that reach farther out; teeth across the circle and
  // a wide band of long teeth crossing each other.
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"lobes, pen 2, round joins, square caps (a radar's line)",
       {ring(60000, lobesRadius), 2.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 1, round joins, square caps",
       {ring(60000, lobesRadius), 1.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 3, round joins, flat caps",
       {ring(60000, lobesRadius), 3.0f, kJoinRound, true, false}},
      {"lobes, pen 2, bevel joins", {ring(60000, lobesRadius), 2.0f, kJoinBevel, true, false}},
      {"lobes, pen 1, miter joins", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, false}},
      {"a band, pen 2, round joins, round caps",
       {ring(60000, bandRadius), 2.0f, kJoinRound, true, false, kCapRound}},
      {"a band filled and framed, pen 2, round joins",
       {ring(60000, bandRadius), 2.0f, kJoinRound, true, true, kCapFlat, 0xFF803020u}},
      {"teeth across the circle, pen 2, round joins",
       {ring(40000, teethRadius), 2.0f, kJoinRound, true, false, kCapSquare}},
      {"a wide band, pen 1, round joins, square caps",
       {ring(50000, spreadRadius), 1.0f, kJoinRound, true, false, kCapSquare}},
      {"a ring along the edge, pen 2, miter joins",
       {ring(60000, edgeRadius), 2.0f, kJoinMiter, true, false}},
      {"a ring along the edge filled and framed, pen 1, bevel joins",
       {ring(60000, edgeRadius), 1.0f, kJoinBevel, true, true, kCapFlat, 0xFF803020u}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn = drawnBothWays<cairopaint::PieceCoverByWholePixels>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << "the strokes have partly covered edges";
  }
}

TEST(CairoPieceCoverTest, PiecesStrokingTheirKeptSegmentsBandByBandStrokeAsWhole) {
  // Along a dense radar's edges the pieces inside the circle keep thousands of teeth, each
  // changing a row or two of the piece: stroked band by band of rows, each band with the kept
  // teeth that reach it (and fewer where they are more than its pixels), no pixel may differ.
  // Under miter joins a band strokes too the teeth joined to its own where Cairo may mitre.
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"a band, pen 1, round joins", {ring(60000, bandRadius), 1.0f, kJoinRound, true, false}},
      {"a band, pen 2, bevel joins, round caps",
       {ring(60000, bandRadius), 2.0f, kJoinBevel, true, false, kCapRound}},
      {"lobes, pen 1, round joins, square caps (a radar's line)",
       {ring(60000, lobesRadius), 1.0f, kJoinRound, true, false, kCapSquare}},
      {"lobes, pen 3, round joins", {ring(60000, lobesRadius), 3.0f, kJoinRound, true, false}},
      {"lobes filled and framed, round joins",
       {ring(60000, lobesRadius), 1.0f, kJoinRound, true, true}},
      {"a band filled and framed in another colour, pen 2, round joins",
       {ring(60000, bandRadius), 2.0f, kJoinRound, true, true, kCapFlat, 0xFF803020u}},
      {"teeth across the circle, pen 2, round joins",
       {ring(40000, teethRadius), 2.0f, kJoinRound, true, false, kCapSquare}},
      {"a wide band, pen 1, round joins",
       {ring(50000, spreadRadius), 1.0f, kJoinRound, true, false}},
      {"lobes, pen 1, miter joins", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, false}},
      {"lobes filled and framed, miter joins (a radar's area)",
       {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, true, kCapFlat, 0xFF803020u, true}},
      {"teeth across the circle, pen 2, miter joins",
       {ring(40000, teethRadius), 2.0f, kJoinMiter, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn = drawnBothWays<cairopaint::PiecesKeptStrokedWhole>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << "the strokes have partly covered edges";
  }
}

TEST(CairoPieceCoverTest, FillsUnderAnOpaqueFrameDrawAsWithEveryPieceFilledWhole) {
  // A dense radar area's frame holds most of the band its teeth sweep: the fill's pieces there
  // draw only the pixels the frame leaves showing. Its own colour under the frame shows where
  // the frame covers a pixel only in part; teeth across the circle give pieces the circle cuts.
  constexpr uint32_t kFill = 0xFF803020u;
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"a band, winding polygon, pen 1, miter joins",
       {ring(60000, bandRadius), 1.0f, kJoinMiter, true, true, kCapFlat, kFill}},
      {"lobes, alternate path, pen 1, round joins (a radar's area)",
       {ring(60000, lobesRadius), 1.0f, kJoinRound, true, true, kCapFlat, kFill, true}},
      {"lobes, alternate path, pen 2, bevel joins",
       {ring(60000, lobesRadius), 2.0f, kJoinBevel, true, true, kCapFlat, kFill, true}},
      {"a band, winding polygon, pen 3, round joins",
       {ring(60000, bandRadius), 3.0f, kJoinRound, true, true, kCapFlat, kFill}},
      {"teeth across the circle, alternate path, pen 1",
       {ring(40000, teethRadius), 1.0f, kJoinMiter, true, true, kCapFlat, kFill, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn = drawnBothWays<cairopaint::FillsUnderFramesWhole>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << "the fill shows beside and between the frame's strokes";
  }
}

/// A stroke drawn both ways, by name.
struct NamedStroke {
  const char* name;
  Stroke stroke;
};

/// Expects every stroke drawn alike with and without the switch of Guard, and more than 500 of
/// its pixels inked in part (partlyWhy says where).
template <class Guard>
void expectDrawnAlike(const std::vector<NamedStroke>& strokes, const char* partlyWhy) {
  for (const NamedStroke& s : strokes) {
    SCOPED_TRACE(s.name);
    const Compared drawn = drawnBothWays<Guard>(s.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << partlyWhy;
  }
}

TEST(CairoPieceCoverTest, BandsCoveredByThePiecesCoveringSegmentsStrokeAsCoveredByAll) {
  // A band of a piece's rows makes its cover of the teeth that made the piece's, not of all it
  // strokes: the rest lie on cells those cover, and no pixel may differ.
  expectDrawnAlike<cairopaint::BandCoversFoundAnew>(
      {{"lobes filled and framed, pen 1, round joins (a radar's area)",
        {ring(60000, lobesRadius), 1.0f, kJoinRound, true, true, kCapFlat, 0xFF803020u, true}},
       {"a band, pen 2, bevel joins, round caps",
        {ring(60000, bandRadius), 2.0f, kJoinBevel, true, false, kCapRound}},
       {"teeth across the circle, pen 2, round joins",
        {ring(40000, teethRadius), 2.0f, kJoinRound, true, false, kCapSquare}}},
      "the strokes have partly covered edges");
}

TEST(CairoPieceCoverTest, BandsTakingSegmentsByTheirReachBoxesStrokeAsByTheLongestReach) {
  // A band of a piece's rows strokes the kept teeth whose reach boxes meet its rows, not all
  // within the stroke's longest reach (a miter's, at its limit): teeth short of a pixel, whose
  // joins reach that far, and sharp tips past the limit give the bands both; no pixel may differ.
  expectDrawnAlike<cairopaint::BandsTakeLongestReach>(
      {{"lobes filled and framed, miter joins (a radar's area)",
        {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, true, kCapFlat, 0xFF803020u, true}},
       {"lobes, pen 1, miter joins", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, false}},
       {"teeth across the circle, pen 2, miter joins",
        {ring(40000, teethRadius), 2.0f, kJoinMiter, true, false}},
       {"a normalized radar's edge filled and framed, miter joins",
        {ring(60000, edgeRadius), 1.0f, kJoinMiter, true, true, kCapFlat, 0xFF803020u, true}},
       {"a band, pen 2, bevel joins, round caps",
        {ring(60000, bandRadius), 2.0f, kJoinBevel, true, false, kCapRound}},
       {"lobes, pen 1, round joins, square caps (a radar's line)",
        {ring(60000, lobesRadius), 1.0f, kJoinRound, true, false, kCapSquare}}},
      "the strokes have partly covered edges");
}

TEST(CairoPieceCoverTest, FramesTakingTheirFillsPiecesStrokeAsFindingThemAgain) {
  // The frame of a dense radar area is stroked right after its fill, which found the frame's
  // nodes and the segments of each of the circle's pieces: the stroke takes them up, and no
  // pixel may differ from its finding them again. Teeth across the circle give pieces the circle
  // cuts; a fill of another colour shows where the frame covers a pixel only in part.
  constexpr uint32_t kFill = 0xFF803020u;
  expectDrawnAlike<cairopaint::FramePiecesFoundAgain>(
      {
          {"a band, winding polygon, pen 1, miter joins",
           {ring(60000, bandRadius), 1.0f, kJoinMiter, true, true}},
          {"lobes, alternate path, pen 1, round joins (a radar's area)",
           {ring(60000, lobesRadius), 1.0f, kJoinRound, true, true, kCapFlat, 0, true}},
          {"lobes, alternate path, pen 2, bevel joins, another fill",
           {ring(60000, lobesRadius), 2.0f, kJoinBevel, true, true, kCapFlat, kFill, true}},
          {"teeth across the circle, winding polygon, pen 1, round joins, another fill",
           {ring(40000, teethRadius), 1.0f, kJoinRound, true, true, kCapFlat, kFill}},
      },
      "the frame covers pixels in part along its edges");
}

TEST(CairoPieceCoverTest, BoxesNotHeldHoldEveryPixelNotHeldAndNoOther) {
  // held by row of a 4 x 3 box at (10, 20); the boxes as left, top, width, height.
  using Box = std::tuple<double, double, double, double>;
  const struct {
    const char* name;
    std::vector<uint8_t> held;
    std::vector<Box> boxes;
  } cases[] = {
      {"every pixel held", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}},
      {"none held", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {{10, 20, 4, 3}}},
      {"a column on through the rows, the run beside it ends",
       {0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1},
       {{10, 20, 1, 3}, {13, 20, 1, 1}}},
      {"runs that move begin boxes of their own",
       {1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1},
       {{11, 20, 2, 1}, {10, 21, 2, 2}}},
      {"a held row between",
       {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1},
       {{10, 20, 2, 1}, {10, 22, 2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Box> boxes;
    for (const cairopaint::PieceBox& b : cairopaint::boxesNotHeld({10, 20, 4, 3}, c.held))
      boxes.emplace_back(b.left, b.top, b.width, b.height);
    EXPECT_EQ(boxes, c.boxes);
  }
}

namespace cover {

/// A piece's nodes from a list of points: a figure of lines from the first, closed when asked.
cairopaint::DeviceNodes nodesOf(const std::vector<std::pair<double, double>>& points, bool closed,
                                std::vector<PathVerb>& verbs) {
  cairopaint::DeviceNodes nodes;
  verbs.assign(points.size(), PathVerb::Line);
  verbs[0] = PathVerb::Move;
  for (const auto& [x, y] : points) {
    nodes.xs.push_back(x);
    nodes.ys.push_back(y);
  }
  if (closed) {
    verbs.push_back(PathVerb::Close);
    nodes.xs.push_back(points[0].first);
    nodes.ys.push_back(points[0].second);
  }
  nodes.closing.assign(verbs.size(), 0);
  if (closed) nodes.closing[0] = static_cast<uint32_t>(verbs.size() - 1);
  return nodes;
}

}  // namespace cover

TEST(CairoPieceCoverTest, TheCoverFoundByWholeRowsHoldsWhatItHoldsFoundBandByBand) {
  // Dense outlines in and about a strip 64 pixels wide from x = 128: an area's risers in each
  // pixel column (on whole pixels, on Cairo's fixed point, and off it), a curve of nodes drifting
  // along x as the model's route places them, a step line, and long segments at random.
  const auto risers = [](double across, double step, int32_t perColumn) {
    std::vector<std::pair<double, double>> points;
    for (int32_t c = 120; c < 200; ++c)
      for (int32_t k = 0; k < perColumn; ++k) {
        const int32_t i = c * perColumn + k;
        const double y = 60.0 + 30.0 * std::sin(0.01 * i) + 40.0 * noise(i);
        points.emplace_back(c + across, std::round(y / step) * step);
      }
    points.emplace_back(199 + across, 150.0);
    points.emplace_back(120 + across, 150.0);
    return points;
  };
  const auto drifting = [](int32_t count) {
    std::vector<std::pair<double, double>> points;
    for (int32_t i = 0; i < count; ++i)
      points.emplace_back(120.0 + 80.0 * i / count,
                          60.0 + 30.0 * std::sin(0.002 * i) + 40.0 * noise(i));
    return points;
  };
  std::vector<std::pair<double, double>> steps, scattered;
  for (int32_t i = 0; i < 6000; ++i) {
    const double x = 120.0 + i / 70, y = 45.0 + std::round(70.0 * noise(i));
    steps.emplace_back(x, steps.empty() ? y : steps.back().second);
    steps.emplace_back(x, y);
  }
  for (int32_t i = 0; i < 3000; ++i)
    scattered.emplace_back(110.0 + 100.0 * noise(2 * i), 30.0 + 140.0 * noise(2 * i + 1));
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    bool closed;
    double halfWidth;
    bool miters;
    cairopaint::PieceBox box = {128.0, 40.0, 64.0, 120.0};
  } cases[] = {
      {"risers at pixels' middles, pen 1", risers(0.5, 1.0, 150), true, 0.5, false},
      {"risers at pixels' middles, pen 1, mitred", risers(0.5, 1.0, 150), true, 0.5, true},
      {"risers on pixels' edges, pen 2", risers(0.0, 1.0, 150), true, 1.0, true},
      {"risers on half pixels, pen 3", risers(0.5, 0.5, 100), true, 1.5, false},
      {"risers on the fixed point, pen 1", risers(0.25, 1.0 / 256, 150), false, 0.5, false},
      {"risers off the fixed point, pen 1", risers(0.3, 0.1, 150), false, 0.5, true},
      {"risers in a box from a fraction of a row",
       risers(0.5, 1.0, 150),
       true,
       0.5,
       false,
       {128.0, 40.25, 64.0, 120.0}},
      {"nodes drifting along x, pen 1", drifting(12000), false, 0.5, false},
      {"nodes drifting along x, pen 2, mitred", drifting(12000), false, 1.0, true},
      {"a step line, pen 1", steps, false, 0.5, true},
      {"segments at random, pen 1", scattered, false, 0.5, false},
      {"segments at random, pen 3, closed", scattered, true, 1.5, true},
  };
  for (const auto& c : cases) {
    std::vector<PathVerb> verbs;
    const cairopaint::DeviceNodes nodes = cover::nodesOf(c.points, c.closed, verbs);
    std::vector<uint32_t> segments;
    for (uint32_t i = 1; i < verbs.size(); ++i) segments.push_back(i);
    const cairopaint::StrokeCore core{c.halfWidth * (c.miters ? cairopaint::kMiterLimit : 1.5),
                                      c.halfWidth, c.miters, 0.0};
    std::size_t held = 0;
    for (const bool exactUprights : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (exactUprights ? ", exact uprights" : ""));
      const cairopaint::PieceCoverFindings rows =
          cairopaint::findPieceCover(c.box, verbs, nodes, core, segments, exactUprights);
      cairopaint::PieceCoverFindings bands;
      {
        const cairopaint::PieceCoverCellByCell cellByCell;
        bands = cairopaint::findPieceCover(c.box, verbs, nodes, core, segments, exactUprights);
      }
      EXPECT_EQ(rows.covering, bands.covering);
      EXPECT_EQ(rows.held, bands.held);
      EXPECT_EQ(rows.kept, bands.kept);
      EXPECT_EQ(rows.along, bands.along);
      EXPECT_EQ(rows.alongFromCells, rows.along);
      EXPECT_EQ(bands.alongFromCells, bands.along);
      held = std::max<std::size_t>(
          held, static_cast<std::size_t>(std::count(rows.held.begin(), rows.held.end(), 1)));
      EXPECT_LT(rows.kept.size(), segments.size()) << "some segments are left out";
    }
    EXPECT_GT(held, 0u) << c.name << ": some pixels are held wholly";
  }
}

TEST(CairoPieceCoverTest, MitredOutlinesStrokeAsWithTheirPiecesLeavingOutByBoxesAlone) {
  // Under miter joins a tip lies beyond the pen's offset ends. Lobes and bands of noise along a
  // radar's circle (its cells), and a dense closed outline of teeth whose angles spread round
  // the miter limit (its strips: dx of a few pixels against dy of some twenty), filled and
  // framed as an area is.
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
      {"lobes, pen 1", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, false}},
      {"lobes, pen 3", {ring(20000, lobesRadius), 3.0f, kJoinMiter, true, false}},
      {"lobes filled and framed, pen 1", {ring(60000, lobesRadius), 1.0f, kJoinMiter, true, true}},
      {"a band filled and framed, pen 2", {ring(60000, bandRadius), 2.0f, kJoinMiter, true, true}},
      {"teeth filled and framed, pen 1", {teeth, 1.0f, kJoinMiter, false, true}},
      {"teeth filled and framed, pen 2", {teeth, 2.0f, kJoinMiter, false, true}},
      {"teeth filled and framed, pen 3", {teeth, 3.0f, kJoinMiter, false, true}},
      {"teeth as a line, pen 1", {line, 1.0f, kJoinMiter, false, false}},
      {"teeth as a line, pen 2", {line, 2.0f, kJoinMiter, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn =
        drawnBothWays<cairopaint::PieceCoverByReachBoxes, cairopaint::StrokesUnderMarginsAlone,
                      cairopaint::StrokesInWholeStrips>(c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 500) << "the outline has partly covered edges";
  }
}

/// A dense area's outline of whole-pixel values, perColumn points to a pixel column, closed along
/// its baseline: risers in every column, whose ends fall inside rows that the sloped steps between
/// columns cross, and a ramp of long sloped segments across the noise beside them.
std::vector<core::Point> areaBesideARamp(int32_t perColumn, int32_t spread) {
  std::vector<core::Point> points;
  for (int32_t x = 10; x < 290; ++x) {
    if (x >= 140 && x < 160) {
      points.emplace_back(x, 70 + (x - 140) * 3);
      continue;
    }
    const int32_t level = x < 140 ? 70 : 130;
    for (int32_t k = 0; k < perColumn; ++k)
      points.emplace_back(x, level + static_cast<int32_t>(noise(x * perColumn + k) * spread));
  }
  points.emplace_back(289, 285);
  points.emplace_back(10, 285);
  return points;
}

TEST(CairoPieceCoverTest, OutlinesLeavingOutSegmentsAlongTheirRowsStrokeAsWithTheirBoxes) {
  // Leaving out a segment that ends inside a row can let Cairo's scan converter take that row
  // whole where it sampled it: a sloped edge crossing the row then comes out apart. The strips
  // of these outlines leave out covered risers and steps found along their rows and along
  // pixels' edges; against strips that leave out only by boxes and margins, no pixel may differ.
  const struct {
    const char* name;
    Stroke stroke;
  } cases[] = {
      {"an area beside a ramp, pen 1, miter joins",
       {areaBesideARamp(80, 25), 1.0f, kJoinMiter, false, true}},
      {"an area beside a ramp, pen 1, round joins",
       {areaBesideARamp(80, 25), 1.0f, kJoinRound, false, true}},
      {"an area beside a ramp, pen 2, miter joins",
       {areaBesideARamp(80, 25), 2.0f, kJoinMiter, false, true}},
      {"an area beside a ramp, pen 2, bevel joins",
       {areaBesideARamp(80, 25), 2.0f, kJoinBevel, false, true}},
      {"an area beside a ramp, pen 3, round joins",
       {areaBesideARamp(80, 25), 3.0f, kJoinRound, false, true}},
      {"a thin area beside a ramp, pen 1, miter joins",
       {areaBesideARamp(40, 9), 1.0f, kJoinMiter, false, true}},
      {"a thin area beside a ramp, pen 2, round joins",
       {areaBesideARamp(40, 9), 2.0f, kJoinRound, false, true}},
      {"a thin area beside a ramp, pen 3, bevel joins",
       {areaBesideARamp(40, 9), 3.0f, kJoinBevel, false, true}},
      {"a tall area beside a ramp, pen 2, miter joins",
       {areaBesideARamp(120, 40), 2.0f, kJoinMiter, false, true}},
      {"a tall area beside a ramp, pen 2, round joins",
       {areaBesideARamp(120, 40), 2.0f, kJoinRound, false, true}},
      {"a tall area beside a ramp, pen 2, bevel joins",
       {areaBesideARamp(120, 40), 2.0f, kJoinBevel, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Compared drawn =
        drawnBothWays<cairopaint::PieceCoverByReachBoxes, cairopaint::StrokesUnderMarginsAlone>(
            c.stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 50) << "the outline has partly covered edges";
  }
}

/// areaBesideARamp at twice the size (drawn halved): one value in every halfEvery on a half pixel,
/// so that now and then a riser ends inside a row that the steps of the ramp cross, and the ramp
/// rising rise half pixels a column, its sides' ends at fractions of a row. Stepped, each column's
/// values start and end at its level, joined to the next by a level segment: the rows its risers
/// end in meet no sloped side, only the turns of the pen at the risers' joins.
std::vector<core::Point> halvedAreaBesideARamp(int32_t perColumn, int32_t spread, int32_t halfEvery,
                                               int32_t rise, bool stepped) {
  std::vector<core::Point> points;
  for (int32_t x = 10; x < 290; ++x) {
    if (x >= 140 && x < 160) {
      points.emplace_back(2 * x, 140 + (x - 140) * rise);
      continue;
    }
    const int32_t level = x < 140 ? 70 : 130;
    if (stepped) points.emplace_back(2 * x, 2 * level);
    for (int32_t k = 0; k < perColumn; ++k) {
      const int32_t i = x * perColumn + k;
      points.emplace_back(2 * x, 2 * (level + static_cast<int32_t>(noise(i) * spread)) +
                                     (i % halfEvery == 0 ? 1 : 0));
    }
    if (stepped) points.emplace_back(2 * x, 2 * level);
  }
  points.emplace_back(578, 570);
  points.emplace_back(20, 570);
  return points;
}

TEST(CairoPieceCoverTest, OutlinesOnHalfPixelsLeavingOutRisersStrokeAsWithTheirBoxes) {
  // Whether a row is taken whole or sampled turns on where each riser's ends and each sloped
  // side's ends fall among its sub-rows; a riser that ends inside a row beside a sloped edge can
  // be left out only where the row stays sampled. Against strips that leave out only by boxes
  // and margins, no pixel may differ.
  const struct {
    const char* name;
    int32_t perColumn, spread, halfEvery, rise;
    float width;  // at twice the size
    uint32_t join;
    bool stepped = false;
  } cases[] = {
      {"stepped, pen 1, round joins", 80, 25, 97, 6, 2.0f, kJoinRound, true},
      {"stepped, pen 2, round joins", 80, 25, 97, 5, 4.0f, kJoinRound, true},
      {"stepped, pen 2, bevel joins, few half pixels", 80, 25, 503, 5, 4.0f, kJoinBevel, true},
      {"pen 1, bevel joins", 80, 25, 97, 6, 2.0f, kJoinBevel},
      {"pen 2, round joins", 80, 25, 97, 5, 4.0f, kJoinRound},
      {"pen 2, bevel joins", 80, 25, 97, 5, 4.0f, kJoinBevel},
      {"pen 2, round joins, a steeper ramp", 120, 40, 31, 7, 4.0f, kJoinRound},
      {"pen 2, bevel joins, a steeper ramp", 120, 40, 31, 7, 4.0f, kJoinBevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stroke stroke{halvedAreaBesideARamp(c.perColumn, c.spread, c.halfEvery, c.rise, c.stepped),
                  c.width, c.join, false, true};
    stroke.halved = true;
    ASSERT_GT(stroke.points.size(), cairopaint::kStripMinimumSegments);
    const Compared drawn =
        drawnBothWays<cairopaint::PieceCoverByReachBoxes, cairopaint::StrokesUnderMarginsAlone>(
            stroke);
    EXPECT_EQ(drawn.differing, 0);
    EXPECT_GT(drawn.partly, 50) << "the outline has partly covered edges";
  }
}

// A ring along the circle's edge whose whole-pixel vertices fall on either of two pixels by
// turns (their radius within half a pixel of one just inside the circle), as a normalized
// radar's ring goes out past its circle and back: its path goes back and forth between the two
// again and again, between segments of no length.
double trippingRadius(int32_t i) { return kRadius + 1.0 + 0.9 * (noise(i) - 0.5); }
double trippingAcrossRadius(int32_t i) { return kRadius + 2.0 + 1.2 * (noise(i) - 0.5); }

TEST(CairoPieceCoverTest, PiecesLeavingOutRepeatedTripsStrokeAsWithEveryTrip) {
  // The pieces the circle cuts stroke each stretch back and forth as its first two or two and a
  // half trips, under every join and cap; no pixel may differ. A fill of another colour shows
  // where the frame covers a pixel only in part.
  constexpr uint32_t kFill = 0xFF803020u;
  const auto doubled = [](int32_t i) { return 2.0 * trippingRadius(i); };
  Stroke halved{ring(60000, doubled), 2.0f, kJoinRound, true, true, kCapSquare, kFill};
  for (core::Point& point : halved.points) point = {point.x + kCentre, point.y + kCentre};
  halved.halved = true;
  expectDrawnAlike<cairopaint::RepeatedTripsKept>(
      {
          {"along the edge, pen 1, round joins, square caps, filled (a normalized radar's area)",
           {ring(60000, trippingRadius), 1.0f, kJoinRound, true, true, kCapSquare, kFill}},
          {"along the edge, pen 2, miter joins",
           {ring(60000, trippingRadius), 2.0f, kJoinMiter, true, false}},
          {"along the edge, pen 1, bevel joins, round caps",
           {ring(60000, trippingRadius), 1.0f, kJoinBevel, true, false, kCapRound}},
          {"across the edge, pen 1, round joins, filled as a path",
           {ring(60000, trippingAcrossRadius), 1.0f, kJoinRound, true, true, kCapFlat, kFill,
            true}},
          {"across the edge, pen 3, round joins",
           {ring(60000, trippingAcrossRadius), 3.0f, kJoinRound, true, false}},
          {"along the edge on half pixels, pen 1, round joins, filled", halved},
      },
      "the ring is cut by the circle");
}

}  // namespace
