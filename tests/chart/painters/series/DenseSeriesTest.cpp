// A series far denser than the pixels is drawn with fewer shapes: its polyline keeps only the
// extremes of each pixel column, and a marker hidden under others of its series is left out. The
// pictures must look the same as the full drawing, pixel by pixel within a small bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/DrawStyle.h"
#include "paint/MarkerCoverage.h"
#include "paint/PointMarker.h"
#include "paint/SeriesPathBuilder.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsPath.h"
#include "render_model/QuadShape.h"

namespace chart {
namespace {

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;
constexpr int32_t kPoints = 4000;

/// How far two pictures are apart: pixels whose channels differ by more than a grey level of
/// 16, and the largest channel difference.
struct PictureDifference {
  int64_t differing = 0;
  int32_t largest = 0;
};

PictureDifference compare(grphcs::IGraphics* a, grphcs::IGraphics* b) {
  grphcs::CairoGraphics* left = grphcs::CairoGraphics::from(a);
  grphcs::CairoGraphics* right = grphcs::CairoGraphics::from(b);
  PictureDifference out;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint32_t p = left->pixel(x, y);
      const uint32_t q = right->pixel(x, y);
      int32_t worst = 0;
      for (int32_t shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int32_t>((p >> shift) & 0xFF) -
                                         static_cast<int32_t>((q >> shift) & 0xFF)));
      out.largest = std::max(out.largest, worst);
      if (worst > 16) ++out.differing;
    }
  return out;
}

com::ComPtr<grphcs::IGraphics> raster() {
  com::ComPtr<grphcs::IGraphics> target =
      grphcs::CairoGraphics::create(core::Size(kWidth, kHeight));
  const grphcs::BrushSpec white(0xFFFFFFFFu);
  target->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr);
  return target;
}

class DenseSeriesTest : public test::ChartPaintTest {
 protected:
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(1, kPoints, core::Rect(0, 0, kWidth, kHeight));
    m_chart->setChartTypeNotify(0);
    for (int32_t i = 0; i < kPoints; ++i) {
      // A slow wave with noise of a few pixels, as a measured signal looks.
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      body(m_chart).storeValue(0, i, core::Value(10.0 * std::sin(0.003 * i) + 2.0 * noise));
    }
    body(m_chart).refreshPaintState();
  }
  PaintContext contextFor(grphcs::IGraphics* target) {
    return body(m_chart).paintContext(target, false);
  }

  com::ComPtr<IChart> m_chart;
};

TEST_F(DenseSeriesTest, TheSimplifiedLineLooksLikeTheFullOne) {
  grphcs::PenSpec pen(0xFF2DB4FFu, 2);
  pen.lineJoin = grphcs::kJoinRound;
  pen.startCap = pen.endCap = grphcs::kCapSquare;
  pen.dashCap = grphcs::kCapRound;
  auto draw = [&](grphcs::IGraphics* target, bool simplify) {
    const SeriesPathBuilder builder(contextFor(target));
    SeriesPathRequest request;
    request.base = kHeight - 20;
    request.start = 20.0;
    request.step = (kWidth - 40.0) / kPoints;
    request.simplify = simplify;
    bool empty = true;
    const com::ComPtr<grphcs::GraphicsPath> path = builder.buildSeriesLinePath(request, empty);
    ASSERT_TRUE(path);
    target->drawPath(&pen, path.get());
  };
  std::size_t segments[2] = {0, 0};
  com::ComPtr<grphcs::IGraphics> pictures[2] = {raster(), raster()};
  for (int32_t k = 0; k < 2; ++k) {
    draw(pictures[k].get(), k == 1);
    com::ComPtr<grphcs::IGraphics> log = test::recordingTarget(kWidth, kHeight);
    draw(log.get(), k == 1);
    const std::string& line = test::logOf(log.get()).back();
    for (std::size_t at = line.find("addLinePoints"); at != std::string::npos;
         at = line.find("addLinePoints", at + 1))
      ++segments[k];
  }
  EXPECT_EQ(segments[0], static_cast<std::size_t>(kPoints - 1));
  EXPECT_LT(segments[1], segments[0] / 2) << "at most four points per pixel column are left";
  const PictureDifference difference = compare(pictures[0].get(), pictures[1].get());
  EXPECT_LE(difference.differing, kWidth * kHeight / 1000)
      << "largest channel difference " << difference.largest;
}

TEST_F(DenseSeriesTest, APathFromValuesMappedBeforehandIsTheOneTheBuilderMaps) {
  for (const bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
    std::vector<std::string> logs;
    for (const bool premapped : {false, true}) {
      com::ComPtr<grphcs::IGraphics> log = test::recordingTarget(kWidth, kHeight);
      const PaintContext context = contextFor(log.get());
      const std::vector<MappedValue> values = ValuePixelMapping(context).mapSeries(0, kPoints);
      SeriesPathRequest request;
      request.horizontal = horizontal;
      request.start = 20.0;
      request.step = (kWidth - 40.0) / kPoints;
      request.simplify = true;
      if (premapped) request.mapped = &values;
      const SeriesPathBuilder builder(context);
      bool empty = true;
      const com::ComPtr<grphcs::GraphicsPath> path = builder.buildSeriesLinePath(request, empty);
      ASSERT_TRUE(path);
      const grphcs::PenSpec pen(0xFF2DB4FFu, 1);
      log->drawPath(&pen, path.get());
      logs.push_back(test::logOf(log.get()).back());
    }
    EXPECT_EQ(logs[0], logs[1]);
  }
}

TEST_F(DenseSeriesTest, SegmentsHiddenUnderTheMarkersAreLeftOutOfTheStroke) {
  SeriesPathRequest request;
  request.base = kHeight - 20;
  request.start = 20.0;
  request.step = (kWidth - 40.0) / kPoints;
  request.simplify = true;
  std::vector<core::Point> positions(kPoints);
  request.points = &positions;
  // A band some 40 pixels high around the middle of the picture.
  for (int32_t i = 0; i < kPoints; ++i) {
    const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
    body(m_chart).storeValue(0, i, core::Value(0.1 * std::sin(0.003 * i) + 0.05 * noise));
  }
  body(m_chart).refreshPaintState();
  struct Case {
    int32_t kind;
    double size;
    int32_t penWidth;
    bool hidesMost;
  };
  // Markers wide enough to hide most of the line, narrow ones, and a line wider than they are.
  const Case cases[] = {{1, 3.0, 2, true},
                        {2, 3.0, 2, true},
                        {3, 3.5, 2, true},
                        {2, 1.0, 2, false},
                        {2, 2.0, 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << c.kind << ", size " << c.size << ", pen " << c.penWidth);
    grphcs::PenSpec pen(0xFF2DB4FFu, c.penWidth);
    pen.lineJoin = grphcs::kJoinRound;
    pen.startCap = pen.endCap = grphcs::kCapSquare;
    const grphcs::BrushSpec brush(0xFFF66B6Cu);
    std::size_t segments[2] = {0, 0};
    com::ComPtr<grphcs::IGraphics> pictures[2] = {raster(), raster()};
    for (int32_t k = 0; k < 2; ++k) {
      const MarkerCoverage coverage(core::Rect(0, 0, kWidth, kHeight), c.kind,
                                    static_cast<int32_t>(std::lround(2.0 * c.size)));
      request.hiddenSegment = k == 1 ? coverage.hidesSegments(positions, pen.width) : nullptr;
      com::ComPtr<grphcs::IGraphics> log = test::recordingTarget(kWidth, kHeight);
      for (grphcs::IGraphics* target : {pictures[k].get(), log.get()}) {
        const SeriesPathBuilder builder(contextFor(target));
        bool empty = true;
        const com::ComPtr<grphcs::GraphicsPath> path = builder.buildSeriesLinePath(request, empty);
        ASSERT_TRUE(path);
        target->drawPath(&pen, path.get());
      }
      const std::string& line = test::logOf(log.get()).back();
      for (std::size_t at = line.find("addLinePoints"); at != std::string::npos;
           at = line.find("addLinePoints", at + 1))
        ++segments[k];
      for (const core::Point& p : positions)
        draw_marker(c.kind, &brush, *pictures[k], p.x, p.y, c.size, nullptr, 0.0);
    }
    if (c.hidesMost) {
      EXPECT_LT(segments[1], segments[0] / 2) << "most of the line lies under its markers";
    }
    EXPECT_LE(segments[1], segments[0]);
    // Cairo's coverage of a pixel can move by a level with edges elsewhere on its row.
    const PictureDifference difference = compare(pictures[0].get(), pictures[1].get());
    EXPECT_EQ(difference.differing, 0);
    EXPECT_LE(difference.largest, 2);
  }
}

/// A band of markers far denser than the pixels: 25 per pixel column, spread a few pixels.
std::vector<core::Point> denseBand() {
  std::vector<core::Point> positions;
  uint32_t state = 7;
  for (int32_t i = 0; i < 25 * 160; ++i) {
    state = state * 214013u + 2531011u;
    const int32_t x = 50 + i / 25;
    const int32_t y = 150 + static_cast<int32_t>(std::lround(30.0 * std::sin(x * 0.02))) +
                      static_cast<int32_t>((state >> 16) % 13) - 6;
    positions.emplace_back(x, y);
  }
  return positions;
}

TEST(MarkerCoverageTest, MarkersLeftOutUnderOthersOfTheirSeriesChangeNoPixel) {
  struct Case {
    int32_t kind;
    double size;
    /// Moves the band up and left; far enough, its end leaves the picture past the corner.
    int32_t shiftX;
    int32_t shiftY;
  };
  const Case cases[] = {{1, 1.0, 0, 0},      {2, 1.0, 0, 0},     {3, 1.0, 0, 0},
                        {3, 2.0, 0, 0},      {1, 0.5, 0, 0},     {2, 2.0, -60, -125},
                        {1, 1.0, -60, -125}, {3, 2.0, -60, -125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", size " << c.size << ", shift "
                                      << c.shiftX << ", " << c.shiftY);
    std::vector<core::Point> positions = denseBand();
    for (core::Point& p : positions) p = core::Point(p.x + c.shiftX, p.y + c.shiftY);
    const MarkerCoverage coverage(core::Rect(0, 0, kWidth, kHeight), c.kind,
                                  static_cast<int32_t>(std::lround(2.0 * c.size)));
    const std::vector<uint8_t> drawn = coverage.select(positions);
    const grphcs::BrushSpec brush(0xFFF66B6Cu);
    com::ComPtr<grphcs::IGraphics> full = raster();
    com::ComPtr<grphcs::IGraphics> thinned = raster();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      draw_marker(c.kind, &brush, *full, positions[k].x, positions[k].y, c.size, nullptr, 0.0);
      if (!drawn[k]) continue;
      ++kept;
      draw_marker(c.kind, &brush, *thinned, positions[k].x, positions[k].y, c.size, nullptr, 0.0);
    }
    EXPECT_LT(kept, positions.size() / 2);
    const PictureDifference difference = compare(full.get(), thinned.get());
    EXPECT_EQ(difference.largest, 0);
  }
}

// Segments between pixels, steep and slanted, pens of odd and even widths, the caps that reach
// farthest: a map covering every pixel but one that Cairo's stroke of the segment touches never
// finds the stroke hidden; one whose only gap lies well away from the segment does.
TEST(MarkerCoverageTest, AStrokeIsHiddenOnlyWherePixelsItTouchesAreAllCovered) {
  constexpr int32_t kSize = 64;
  const core::Rect area(0, 0, kSize, kSize);
  const MarkerCoverage coverage(area, static_cast<int32_t>(MarkerKind::Square), 2,
                                MarkerCoverage::SquareRule::Exact);
  auto touched = [&](const PointF& a, const PointF& b, float width, uint32_t cap) {
    com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(kSize, kSize));
    grphcs::PenSpec pen(0xFF000000u, width);
    pen.lineJoin = grphcs::kJoinRound;
    pen.startCap = pen.endCap = cap;
    com::ComPtr<grphcs::GraphicsPath> path;
    EXPECT_TRUE(SUCCEEDED(target->createPath(path.put())));
    path->addLinePointsF(a, b);
    target->drawPath(&pen, path.get());
    const grphcs::CairoGraphics* pixels = grphcs::CairoGraphics::from(target.get());
    std::vector<uint8_t> out(static_cast<std::size_t>(kSize * kSize));
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x)
        out[static_cast<std::size_t>(y * kSize + x)] = (pixels->pixel(x, y) >> 24) != 0;
    return out;
  };
  // Every pixel covered but the gap.
  auto hiddenWithGapAt = [&](std::size_t gap, const PointF& a, const PointF& b, float width) {
    MarkerCoverage::Covered covered{area, std::vector<uint8_t>(kSize * kSize, 1)};
    covered.pixels[gap] = 0;
    return coverage.hidesStrokes(std::move(covered), width)(a, b);
  };
  const uint32_t caps[] = {grphcs::kCapFlat, grphcs::kCapSquare, grphcs::kCapRound};
  uint32_t seed = 46;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 4096) / 4096.0f;
  };
  for (int32_t trial = 0; trial < 120; ++trial) {
    const float width = 1.0f + static_cast<float>(trial % 4);
    const uint32_t cap = caps[(trial / 4) % 3];
    const PointF a(20.0f + 24.0f * next(), 20.0f + 24.0f * next());
    // Every other segment steep, within a pixel across.
    const float across = trial % 2 == 0 ? 2.0f : 16.0f;
    const PointF b(a.x + across * (next() - 0.5f), a.y + 16.0f * next() - 8.0f);
    SCOPED_TRACE(::testing::Message() << "pen " << width << ", cap " << cap << ", (" << a.x << ", "
                                      << a.y << ") to (" << b.x << ", " << b.y << ")");
    const std::vector<uint8_t> stroke = touched(a, b, width, cap);
    int32_t gaps = 0;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      if (!stroke[i]) continue;
      ++gaps;
      if (hiddenWithGapAt(i, a, b, width))
        ADD_FAILURE() << "hidden with pixel (" << i % kSize << ", " << i / kSize << ") open";
    }
    EXPECT_GT(gaps, 0);
    // A gap beyond the pen's reach and a pixel's diagonal, here past the segment's lower end.
    const int32_t farY = static_cast<int32_t>(std::ceil(std::max(a.y, b.y) + width + 3.0f));
    const std::size_t far =
        static_cast<std::size_t>(farY * kSize + static_cast<int32_t>(std::floor(b.x)));
    EXPECT_TRUE(hiddenWithGapAt(far, a, b, width));
  }
}

// The render model's markers (centred on whole pixels, of whole half-sizes) under the exact
// square rule: the square of half-size 2 as well as the others.
TEST(MarkerCoverageTest, RenderModelMarkersLeftOutUnderOthersChangeNoPixel) {
  const std::vector<core::Point> positions = denseBand();
  struct Case {
    int32_t kind;
    int32_t size;
  };
  const Case cases[] = {{QuadShape::Square, 1},
                        {QuadShape::Square, 2},
                        {QuadShape::Square, 3},
                        {QuadShape::Circle, 2},
                        {QuadShape::Diamond, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", half-size " << c.size);
    const MarkerCoverage coverage(core::Rect(0, 0, kWidth, kHeight), c.kind, c.size,
                                  MarkerCoverage::SquareRule::Exact);
    const std::vector<uint8_t> drawn = coverage.select(positions);
    com::ComPtr<grphcs::IGraphics> full = raster();
    com::ComPtr<grphcs::IGraphics> thinned = raster();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      QuadShape marker;
      marker.setMarkerKind(c.kind);
      marker.setGeometry(QuadGeometry{static_cast<float>(positions[k].x),
                                      static_cast<float>(positions[k].y),
                                      static_cast<double>(c.size), 0.0, 0.0});
      marker.setDrawStyle(fillStyle(0xFFF66B6Cu));
      RenderTransform context;
      context.target = full.get();
      marker.paint(context);
      if (!drawn[k]) continue;
      ++kept;
      context.target = thinned.get();
      marker.paint(context);
    }
    EXPECT_LT(kept, positions.size() / 2);
    EXPECT_EQ(compare(full.get(), thinned.get()).largest, 0);
  }
}

TEST(MarkerCoverageTest, SquaresFilledAsOnePathLookLikeSquaresDrawnOneByOne) {
  // Overlapping squares on whole pixels, some reaching past the picture's edge.
  std::vector<core::Point> positions;
  uint32_t state = 11;
  for (int32_t i = 0; i < 3000; ++i) {
    state = state * 214013u + 2531011u;
    positions.emplace_back(static_cast<int32_t>((state >> 8) % (kWidth + 10)) - 5,
                           static_cast<int32_t>((state >> 20) % (kHeight + 10)) - 5);
  }
  const grphcs::BrushSpec brush(0xFF4BA3E3u);
  for (const double size : {0.5, 1.0, 1.5, 2.5}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    com::ComPtr<grphcs::IGraphics> oneByOne = raster();
    com::ComPtr<grphcs::IGraphics> together = raster();
    com::ComPtr<grphcs::GraphicsPath> figures;
    ASSERT_TRUE(SUCCEEDED(together->createPath(figures.put())) && figures);
    figures->setFillMode(grphcs::kFillModeWinding);
    for (const core::Point& p : positions) {
      draw_marker(static_cast<int32_t>(MarkerKind::Square), &brush, *oneByOne, p.x, p.y, size,
                  nullptr, 0.0);
      ASSERT_TRUE(add_square_marker_figure(*figures, static_cast<int32_t>(MarkerKind::Square), p.x,
                                           p.y, size));
    }
    together->fillPath(&brush, figures.get(), nullptr);
    EXPECT_EQ(compare(oneByOne.get(), together.get()).largest, 0);
  }
  com::ComPtr<grphcs::GraphicsPath> unused;
  ASSERT_TRUE(SUCCEEDED(raster()->createPath(unused.put())) && unused);
  EXPECT_FALSE(
      add_square_marker_figure(*unused, static_cast<int32_t>(MarkerKind::Rhombus), 10, 10, 1.0));
  EXPECT_FALSE(
      add_square_marker_figure(*unused, static_cast<int32_t>(MarkerKind::Square), 10, 10, 0.2));
}

}  // namespace
}  // namespace chart


namespace chart {
namespace {

/// The x of the middle of each marker a log fills (a rhombus's second corner is its top).
std::vector<int32_t> markerCentres(grphcs::IGraphics* target) {
  static const std::regex pattern(R"re(^fillPolygon .* points\[4\]\(-?\d+,-?\d+\)\((-?\d+),)re");
  std::vector<int32_t> out;
  for (const std::string& line : test::logOf(target)) {
    std::smatch match;
    if (std::regex_search(line, match, pattern)) out.push_back(std::stoi(match[1]));
  }
  return out;
}

// A deadline that runs out while a dense series' plain markers are held back: the line is drawn
// whole, the markers of the values reached are drawn and none after them, and more queries
// never draw fewer markers.
TEST_F(DenseSeriesTest, ADeadlineStopsTheHeldBackMarkersAtTheValuesReached) {
  com::ComPtr<grphcs::IGraphics> measuring = test::recordingTarget(kWidth, kHeight);
  body(m_chart).calculator().recalculate(measuring.get());
  const ChartCalculator& calculation = body(m_chart).calculator();
  com::ComPtr<grphcs::IGraphics> whole = test::recordingTarget(kWidth, kHeight);
  body(m_chart).drawByChartType(whole.get(), false);
  const std::vector<int32_t> all = markerCentres(whole.get());
  ASSERT_GT(all.size(), 100u);
  const std::string wholeLine = test::linesOf(whole.get(), "drawPath").at(0);
  std::size_t before = 0;
  for (int32_t queries : {1, 3, 100, 2000, 3990}) {
    SCOPED_TRACE(queries);
    test::CountdownDeadline deadline(queries);
    m_chart->setPaintDeadline(&deadline);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(kWidth, kHeight);
    body(m_chart).drawByChartType(target.get(), false);
    m_chart->setPaintDeadline(nullptr);
    EXPECT_EQ(test::linesOf(target.get(), "drawPath").at(0), wholeLine);
    const std::vector<int32_t> drawn = markerCentres(target.get());
    EXPECT_GE(drawn.size(), before);
    EXPECT_LT(drawn.size(), all.size());
    // Value k stands at originX + k * categoryStep; at most `queries` values are reached.
    const double reach = calculation.originX + queries * calculation.categoryStep;
    for (int32_t x : drawn) EXPECT_LE(x, std::lround(reach) + 1);
    before = drawn.size();
  }
}

// A step line denser than its pixels hands the target each pixel column's run of steps collapsed
// to its ends, their neighbours and its extremes (the batcher's raster test shows the pixels
// stay): 4,000 values over 360 columns leave at most six points a column.
TEST_F(DenseSeriesTest, AStepLineHandsTheTargetItsColumnsCollapsed) {
  m_chart->setChartTypeNotify(chartTypeNumber(ChartType::Step));
  body(m_chart).refreshPaintState();
  com::ComPtr<grphcs::IGraphics> measuring = test::recordingTarget(kWidth, kHeight);
  body(m_chart).calculator().recalculate(measuring.get());
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(kWidth, kHeight);
  body(m_chart).drawByChartType(target.get(), false);
  std::size_t points = 0;
  const std::regex count("points\\[([0-9]+)\\]");
  for (const std::string& line : test::linesOf(target.get(), "drawPolyline")) {
    std::smatch match;
    ASSERT_TRUE(std::regex_search(line, match, count)) << line;
    points += std::stoul(match[1].str());
  }
  EXPECT_GT(points, 0u);
  EXPECT_LE(points, 6u * kWidth) << "the full line has two points a value";
}

// A stacked line denser than its pixels, drawn on a target that keeps only its pixels, leaves
// out the plain opaque markers that later ones of its series cover wholly; a target that keeps
// its recording draws every marker. Not a channel may differ: series over series, values of
// both signs, wide and dashed pens.
TEST_F(DenseSeriesTest, ADenseStackedLineLeavesOutOnlyMarkersThatChangeNoPixel) {
  struct Case {
    const char* name;
    int32_t series;
    int32_t marker;
    int32_t width;
    /// The line kind: 1 solid, 3 dashed.
    int32_t line;
    double (*value)(int32_t series, int32_t point);
  };
  const auto noisy = [](int32_t s, int32_t i) {
    const double noise = std::fmod(std::sin(i * 12.9898 + s * 78.233) * 43758.5453, 1.0);
    return 10.0 + 5.0 * s + 4.0 * std::sin(0.003 * i) + 3.0 * noise;
  };
  const auto signs = [](int32_t s, int32_t i) {
    const double noise = std::fmod(std::sin(i * 7.31 + s) * 9137.77, 1.0);
    return (s == 0 ? 1.0 : -1.0) * (4.0 + 2.0 * std::sin(0.01 * i)) + 6.0 * noise;
  };
  const Case cases[] = {{"rhombus", 1, 3, 2, 1, noisy},
                        {"square", 1, 1, 1, 1, noisy},
                        {"circle over a wide pen", 1, 2, 5, 1, noisy},
                        {"two series", 2, 3, 2, 1, noisy},
                        {"values of both signs", 2, 1, 2, 1, signs},
                        {"dashed", 1, 3, 2, 3, noisy}};
  const core::Size size(kWidth, kHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(c.series, kPoints, core::Rect(0, 0, kWidth, kHeight));
    chart->setChartTypeNotify(chartTypeNumber(ChartType::StackedLine));
    Chart& engine = body(chart);
    for (int32_t s = 0; s < c.series; ++s) {
      for (int32_t i = 0; i < kPoints; ++i) engine.storeValue(s, i, core::Value(c.value(s, i)));
      test::editSeries(engine, s, [&](SeriesData& record) {
        record.Marker = c.marker;
        record.Line = core::KyLine(c.line, c.width);
      });
    }
    engine.refreshPaintState();
    auto draw = [&](com::ComPtr<grphcs::IGraphics> target) {
      const grphcs::BrushSpec white(0xFFFFFFFFu);
      target->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr);
      engine.calculator().recalculate(target.get());
      engine.drawByChartType(target.get(), false);
      return target;
    };
    // The first paint records the hit regions; the pictures compared are the later ones.
    draw(test::recordingTarget(kWidth, kHeight));
    engine.refreshPaintState();
    ASSERT_FALSE(engine.isInteractive());
    const com::ComPtr<grphcs::IGraphics> shortWay =
        draw(grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{false, false}));
    const com::ComPtr<grphcs::IGraphics> whole = draw(grphcs::CairoGraphics::create(size));
    const test::RasterDifference difference =
        test::rasterDifference(whole.get(), shortWay.get(), size);
    EXPECT_EQ(difference.largest, 0);
  }
}

}  // namespace
}  // namespace chart
