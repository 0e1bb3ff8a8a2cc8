// The line that joins the points of one value series of a Scatter or Bubble chart, with the hit
// regions of its segments.
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/LinePen.h"
#include "paint/LineStylePen.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PolyLine.h"
#include "painters/scatter/ScatterAxes.h"
#include "painters/scatter/ScatterPlotLayout.h"
#include "painters/scatter/ScatterPointPainter.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kScatterItem = 4;
constexpr int32_t kSplineSmoothCurve = 1;
// Line pens get the join and caps of the line styles after 8.3.12.
constexpr int32_t kPlainLinePensUpTo = kVersion8_3_12;

// The numbers are the stored values of PointsConnectionAcrossSkippedValues, which drawSeriesLine
// casts straight to this type, so they must not be renumbered. Auto and None take the same path:
// the line breaks at skipped points.
enum class SkipMode : int32_t { Auto = 0, None = 1, ConnectUnskipped = 2, ConnectWithBase = 3 };

// Also the null check for context.records: code that dereferences the records directly must ask
// this first.
bool recording(const PaintContext& context) {
  return context.records && context.chart->isInteractive();
}

}  // namespace

// PolyLine computes two control points per segment, and each segment goes into path as its own
// Bezier. Entry k of the line is matched with indexes[k], so indexes must hold an entry for each
// of the count points.
void ScatterPointPainter::addCurvePath(const PaintContext& context, grphcs::GraphicsPath& path,
                                       const core::Point* points, int32_t count, int32_t series,
                                       int32_t first, const int32_t* indexes) const {
  if (!points || count <= 0) return;
  PolyLine line;
  for (int32_t k = 0; k < count; ++k) line.append(PointD(points[k].x, points[k].y), true);
  // A strain of 30 gives 0.7. Above 100 the result is negative, as it is for a negative strain,
  // which the unsigned cast turns into a huge number; setSmoothing is then not called and the line
  // keeps its own setting.
  const double tension =
      1.0 - static_cast<uint32_t>(context.chart->properties().SplineStrain) / 100.0;
  if (tension >= 0.0) {
    const double factors[] = {tension, tension};
    line.setSmoothing(factors);
  }
  if (!line.ensureControlPoints(0)) return;
  const bool records = recording(context);
  auto toFloat = [](const PointD& p) {
    return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
  };
  // Written as k + 1 < size because size() - 1 would wrap around on an empty line.
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    const grphcs::PointF curve[4] = {toFloat(line[k].point), toFloat(line[k].first),
                                     toFloat(line[k].second), toFloat(line[k + 1].point)};
    path.addBezierF(curve[0], curve[1], curve[2], curve[3]);
    if (!records) continue;
    ChartHitRegion region;
    region.kind = ChartHitRegion::kBezier;
    for (std::size_t i = 0; i < 4; ++i) {
      region.coordinates[2 * i] = curve[i].x;
      region.coordinates[2 * i + 1] = curve[i].y;
    }
    region.series = series;
    // A curve segment is reported under the point it starts from: with first = 3, segment k = 2
    // belongs to point 5.
    region.point = indexes ? indexes[k] : first + static_cast<int32_t>(k);
    region.secondPoint = region.point;
    region.itemKind = kScatterItem;
    context.records->addHitRegion(region);
  }
}

// skipped is read at every index of screen, so it must be at least as long. All modes share one
// pen; the skip mode only decides how the points are split into runs and where vertical lines to
// the base are added.
void ScatterPointPainter::drawSeriesLine(const PaintContext& context,
                                         const std::vector<core::Point>& screen,
                                         const std::vector<bool>& skipped, int32_t series,
                                         uint32_t color, bool& joined) const {
  // Only ConnectUnskipped can set this to true; the other modes leave it false even when they draw
  // lines.
  joined = false;
  const ChartSource& chart = *context.chart;
  const ChartProperties& props = chart.properties();
  grphcs::IGraphics& g = *context.target;
  // Series -1 stands for the summary. Without a record the default line is used.
  const SeriesData* record = series == -1 ? &chart.summaryInUse() : chart.renderSeries(series);
  const core::KyLine line = record ? record->Line : core::KyLine();
  grphcs::PenSpec pen;
  makeLinePen(line.kind(), line.width(), context.monochrome ? kOpaqueBlack : color, pen,
              chart.scaleFactor());
  if (chart.hostCompatibilityVersion() > kPlainLinePensUpTo) resetDrawParams(pen);
  const core::Rect& plot = m_layout.plot;
  // The mapping does not clamp, so a base value outside the scale gives a y beyond the plot's
  // edges.
  const int32_t base =
      mapValueToY(plot.top, plot.bottom, m_axes.y.scaleRange, chart.baseValue().toDouble());
  const bool smooth = props.SplineMode == kSplineSmoothCurve;
  const bool records = recording(context);
  const int32_t n = static_cast<int32_t>(screen.size());

  // Draws count points from points: a smoothed curve or a polyline with segment hit regions.
  auto drawRun = [&](const core::Point* points, int32_t count, int32_t first,
                     const int32_t* indexes) {
    // A run of one point is no line.
    if (count < 2) return;
    if (smooth) {
      com::ComPtr<grphcs::GraphicsPath> path;
      if (FAILED(g.createPath(path.put())) || !path) return;
      addCurvePath(context, *path, points, count, series, first, indexes);
      g.drawPath(&pen, path.get());
      return;
    }
    g.drawPolyline(&pen, points, count);
    for (int32_t k = 1; k < count; ++k) {
      const int32_t from = indexes ? indexes[k - 1] : first + k - 1;
      const int32_t to = indexes ? indexes[k] : first + k;
      addSegmentHitRegions(context, points[k - 1], points[k], series, from, to);
    }
  };
  // A vertical line between point t and the base value, downward (falling) or upward.
  auto drop = [&](int32_t t, bool falling) {
    const core::Point& p = screen[static_cast<std::size_t>(t)];
    const int32_t y1 = falling ? p.y : base;
    const int32_t y2 = falling ? base : p.y;
    g.drawLineXY(&pen, p.x, y1, p.x, y2);
    if (records) context.records->addHitRegion(segmentHitRegion(p.x, y1, p.x, y2, series, t));
  };

  const SkipMode mode = static_cast<SkipMode>(props.PointsConnectionAcrossSkippedValues);
  if (mode == SkipMode::ConnectUnskipped) {
    std::vector<core::Point> points;
    // Keeps the original point numbers for the hit regions: with point 1 of 0..3 skipped, indexes
    // is {0, 2, 3} and the first segment runs from 0 to 2.
    std::vector<int32_t> indexes;
    for (int32_t j = 0; j < n; ++j) {
      if (skipped[static_cast<std::size_t>(j)]) continue;
      points.push_back(screen[static_cast<std::size_t>(j)]);
      indexes.push_back(j);
    }
    joined = points.size() > 1;
    if (!points.empty())
      drawRun(points.data(), static_cast<int32_t>(points.size()), 0, indexes.data());
    return;
  }
  // An unknown property value draws no line.
  if (mode != SkipMode::Auto && mode != SkipMode::None && mode != SkipMode::ConnectWithBase) return;
  const bool toBase = mode == SkipMode::ConnectWithBase;
  // Starting inside an empty run at a = 0 lets point 0 be counted by ++length. If point 0 is
  // skipped, the run closes with length 0 and draws nothing.
  bool inRun = true;
  int32_t a = 0;
  int32_t length = 0;
  for (int32_t j = 0; j < n; ++j) {
    if (skipped[static_cast<std::size_t>(j)]) {
      if (inRun && length > 1) {
        // A run starting at point 0 has no line up from the base. With only point 2 of 0..5
        // skipped, 0-1 is drawn and falls to the base at 1, then the line rises at 3 and runs to
        // 5.
        if (toBase && a != 0) drop(a, false);
        drawRun(&screen[static_cast<std::size_t>(a)], length, a, nullptr);
        if (toBase) drop(a + length - 1, true);
      }
      inRun = false;
      length = 0;
      continue;
    }
    // A point between two skipped ones, or a first point before a skipped one, gets a single
    // vertical line instead of a run. This must come before inRun is updated below, as it tests
    // whether the previous point was skipped.
    if (toBase && (!inRun || j == 0) && j < n - 1 && skipped[static_cast<std::size_t>(j) + 1])
      drop(j, true);
    if (!inRun) {
      inRun = true;
      a = j;
      length = 1;
    } else {
      ++length;
    }
  }
  // Draws the run still open at the last point; it does not fall to the base there. The length > 1
  // test leaves a lone last point to the check below, so that it gets one vertical line, not two.
  if (length > 0) {
    if (toBase && length > 1 && a != 0) drop(a, false);
    drawRun(&screen[static_cast<std::size_t>(a)], length, a, nullptr);
  }
  // The loop's test needs a following point, so a last point after a skipped one is handled here;
  // n >= 2 keeps the index n - 2 valid.
  if (toBase && n >= 2 && !skipped[static_cast<std::size_t>(n) - 1] &&
      skipped[static_cast<std::size_t>(n) - 2])
    drop(n - 1, true);
}

}  // namespace chart
