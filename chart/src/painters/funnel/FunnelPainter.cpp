/*
 * Turns the values of one point into stacked funnel sections and hands them, bottom section first,
 * to the flat or 3-D section drawing. drawFunnel checks its input, collects the values and picks a
 * layout; both layouts first rescale the values in place with normalizeFunnelValues, to
 * half-widths in one and to heights in the other. The reveal clip has to be set before the first
 * section is drawn, so each layout applies it ahead of its loop. In 3-D the layouts also hold back
 * room for the ellipses that reach past the top and bottom.
 */
#include "painters/funnel/FunnelPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartCalculator.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"
#include "paint/PolyLine.h"
#include "painters/FunnelRenderers.h"
#include "painters/funnel/FunnelSections.h"
#include "platform/grphcs/GraphicsPath.h"

namespace chart {

namespace {

constexpr int32_t kBothEdges = 3;
constexpr int32_t kBaseEdgeOnly = 1;
constexpr int32_t kFarEdgeOnly = 2;
constexpr int32_t kRevealEffect = 1;

/// The area of a whole funnel and the depth proportion of its ellipses (0 when flat).
struct FunnelFrame {
  double left = 0.0;
  double right = 0.0;
  double top = 0.0;
  double bottom = 0.0;
  double depthRatio = 0.0;
};

/// 3-D funnels draw frustums, except a NormalizedFunnel chart drawn by the 3-D renderer.
bool isThreeD(const PaintContext& context, const FunnelRenderer& renderer) {
  return renderer.depthProportion() &&
         chartTypeOf(context.chart->properties().ChartType) != ChartType::NormalizedFunnel;
}

// Asks the renderer for its type, whereas isThreeD reads the chart's own ChartType property; the
// two answers can therefore combine a normalized layout with flat sections.
bool isNormalized(const FunnelRenderer& renderer) {
  const ChartType type = chartTypeOf(renderer.getChartType());
  return type == ChartType::NormalizedFunnel || type == ChartType::NormalizedFunnel3D;
}

// The answer of the section functions is dropped, so a section whose records are missing does not
// stop the ones above it.
void drawSection(const PaintContext& context, const FunnelRenderer& renderer,
                 const FunnelSection& section, double depthRatio, bool threeD) {
  if (threeD)
    drawSection3D(context, renderer, section, depthRatio);
  else
    drawFlatSection(context, renderer, section);
}

/// While the reveal effect runs the funnel is shown from the top down.
void applyRevealClip(GraphicsClipGuard& guard, const PaintContext& context) {
  // The caller owns the guard because the clip has to outlast this function. With a plot from 10
  // to 210 and progress 0.25, the clip ends at 60.
  AnimationTransform transform;
  context.chart->animationTransform(0, 0, transform);
  if (transform.effect != kRevealEffect ||
      transform.progress >= ChartAnimationState::kFinishedProgress)
    return;
  core::Rect rect = context.calculation->plotRect;
  rect.bottom = roundPixel(rect.top + (rect.bottom - rect.top) * transform.progress);
  guard.resetToRect(rect, context.target);
}

// A zero denominator gives 0. A neck as high as the cone area thus yields slope 0, and every width
// becomes the neck width.
double safeQuotient(double numerator, double denominator) {
  return denominator != 0.0 ? numerator / denominator : 0.0;
}

void paintProportional(const PaintContext& context, const FunnelRenderer& renderer,
                       std::vector<double>& v, int32_t point) {
  const int32_t n = static_cast<int32_t>(v.size());
  const core::Rect& plot = context.calculation->plotRect;
  FunnelFrame frame{plot.left + 1.0, plot.right - 2.0, plot.top + 1.0, plot.bottom - 2.0, 0.0};
  // Half the drawable width: the largest value becomes exactly this, so the values in v are
  // half-widths from here on. For example, 50, 200, 100 with hw 150 become 37.5, 150, 75.
  const double hw = (frame.right - frame.left) * 0.5;
  normalizeFunnelValues(v, 4, hw);
  const bool threeD = isThreeD(context, renderer);
  if (threeD) {
    const double r = renderer.depthProportion()->depthRatioFor(frame.right - frame.left,
                                                               frame.bottom - frame.top);
    frame.depthRatio = r;
    // The top ellipse is 2 * v[0] * r deep, and half of that rises above its centre, so the frame
    // gives up v[0] * r here and the matching amount at the bottom. This needs v to be normalized
    // already.
    frame.top += v[0] * r;
    frame.bottom -= v[static_cast<std::size_t>(n - 1)] * r;
  }
  const double H = frame.bottom - frame.top;
  const double gaps = renderer.space() * H;
  // With H 300, space 0.1 and four sections, gaps is 30, each section 67.5 and each gap 10: 4 *
  // 67.5 + 3 * 10 fills the 300 again.
  const double sh = (H - gaps) / n;
  const double gap = n > 1 ? gaps / (n - 1) : 0.0;
  const double step = sh + gap;
  const double cx = (frame.right + frame.left) * 0.5;
  GraphicsClipGuard guard;
  applyRevealClip(guard, context);

  auto value = [&](int32_t k) { return v[static_cast<std::size_t>(k)]; };
  const ChartProperties& settings = context.chart->properties();
  if (settings.SplineMode != 0 && n >= 3) {
    PolyLine line(0);
    const double factors[2] = {1.0 - static_cast<uint32_t>(settings.SplineStrain) / 100.0, 0.0};
    line.setSmoothing(factors);
    // The points are sh apart, without the gaps, to give one continuous curve. The gaps come in
    // later, when each section is moved to its own base. The last value is repeated so that n
    // sections have n + 1 ends.
    for (int32_t k = 0; k < n; ++k) line.append(PointD(value(k), frame.top + k * sh), true);
    line.append(PointD(value(n - 1), frame.top + n * sh), true);
    if (line.ensureControlPoints(0)) {
      line.computeBounds();
      // Smoothing can overshoot the values. The shift brings a negative minimum back to the axis
      // and f scales the widest place to hw, so the curve stays inside the frame. If f is zero or
      // not finite, as with values that are all zero, the straight sides below are used.
      const double shift = line.minX() < 0 ? -line.minX() : 0.0;
      const double f = (line.maxX() + shift) / hw;
      if (f > 0.0 && std::isfinite(f)) {
        auto mapped = [&](const PointD& p) { return PointD((p.x + shift) / f, p.y); };
        double y = frame.bottom;
        for (int32_t i = n - 1; i >= 0; --i, y -= step) {
          const PolyLine::Record& from = line[static_cast<std::size_t>(i)];
          const PolyLine::Record& to = line[static_cast<std::size_t>(i + 1)];
          // The line runs downwards but a section starts at its base, so the cubic is passed in
          // reverse, control points included. The array lives only for this iteration, which
          // suffices because the section is drawn within it.
          const PointD curve[4] = {mapped(to.point), mapped(from.second), mapped(from.first),
                                   mapped(from.point)};
          FunnelSection section;
          section.base = PointD(cx, y);
          section.curve = curve;
          section.series = i;
          section.point = point;
          drawSection(context, renderer, section, frame.depthRatio, threeD);
        }
        return;
      }
    }
    // Without control points the sides stay straight.
  }
  double y = frame.bottom;
  for (int32_t i = n - 1; i >= 0; --i, y -= step) {
    FunnelSection section;
    section.base = PointD(cx, y);
    section.height = -sh;
    // Each section narrows to the half-width of the next one down; the last has no successor and
    // keeps parallel sides.
    section.bottomWidth = 2 * value(std::min(i + 1, n - 1));
    section.topWidth = 2 * value(i);
    section.series = i;
    section.point = point;
    drawSection(context, renderer, section, frame.depthRatio, threeD);
  }
}

void paintNormalized(const PaintContext& context, const FunnelRenderer& renderer,
                     std::vector<double>& v, int32_t point) {
  const int32_t n = static_cast<int32_t>(v.size());
  const core::Rect& plot = context.calculation->plotRect;
  const int64_t plotWidth = int64_t{plot.right} - plot.left;
  const double x0 = static_cast<double>((plotWidth - 3) / 2 + plot.left + 1);
  const double y0 = plot.top + 1.0;
  const double W = static_cast<double>(plotWidth) - 3.0;
  const double H = (static_cast<double>(plot.bottom) - plot.top) - 3.0;
  const bool threeD = isThreeD(context, renderer);
  const double nw = renderer.neckWidth() * W;
  const double gaps = renderer.space() * H;
  const double gap = n > 1 ? gaps / (n - 1) : 0.0;
  double depthRatio = 0.0;
  double bottom = H;
  double c = 0.0;
  double k = 0.0;
  if (threeD) {
    const FunnelDepthProportion& depth = *renderer.depthProportion();
    double D = depth.depthRatio * W;
    // Limits the depth of the widest ellipse against the height. With W 400, ratio 0.25, H 200 and
    // limit 0.3, D drops from 100 to 60 and the ratio used for all ellipses becomes 0.15.
    if (H > 0.0 && D / H > depth.depthLimit) D = depth.depthLimit * H;
    depthRatio = safeQuotient(D, W);
    bottom = H - nw * depthRatio * 0.5;
    // The height left between the centres of the top ellipse and the bottom one; section heights
    // and gaps together fill it.
    const double a = bottom - D / 2;
    const double nh = a * renderer.neckHeight();
    c = bottom - nh;
    k = safeQuotient(W - nw, a - nh);
    normalizeFunnelValues(v, 1, a - gaps);
  } else {
    const double nh = renderer.neckHeight() * H;
    c = H - nh;
    k = safeQuotient(W - nw, H - nh);
    normalizeFunnelValues(v, 1, H - gaps);
  }
  GraphicsClipGuard guard;
  applyRevealClip(guard, context);

  const bool hideBase = context.chart->properties().HideBaseValue;
  // Width of the cone at y, measured from y0; it is meant for y up to c, where the neck begins.
  // Flat with W 300, H 200, nw 60 and nh 50: c is 150, k is 1.6, so y 0 gives 300, y 75 gives 180
  // and y 150 gives 60.
  auto width = [&](double y) { return (c - y) * k + nw; };
  auto piece = [&](int32_t i, double yb, double h, double bottomWidth, double topWidth,
                   int32_t mask) {
    FunnelSection section;
    section.base = PointD(x0, y0 + yb);
    section.height = h;
    section.bottomWidth = bottomWidth;
    section.topWidth = topWidth;
    section.series = i;
    section.point = point;
    section.edgeMask = mask;
    drawSection(context, renderer, section, depthRatio, threeD);
  };
  double yb = bottom;
  for (int32_t i = n - 1; i >= 0; --i) {
    const double height = v[static_cast<std::size_t>(i)];
    if (hideBase && height == 0.0) {
      // A skipped section still uses up its gap, so the others stay where they would be if it were
      // drawn.
      yb -= gap;
      continue;
    }
    double h = -height;
    int32_t mask = kBothEdges;
    if (yb >= c) {
      const double yt = yb - height;
      if (yt >= c) {
        piece(i, yb, -height, nw, nw, kBothEdges);
        yb = yt - gap;
        continue;
      }
      // The section crosses into the cone: its neck piece, then the rest without a seam.
      piece(i, yb, c - yb, nw, nw, kBaseEdgeOnly);
      // With c 150, yb 170 and height 50, the neck piece covers 170 to 150 and the cone piece 150
      // to 120. A section that starts exactly at c gets a neck piece of height 0, which still
      // draws its base edge.
      yb = c;
      h = yt - c;
      mask = kFarEdgeOnly;
    }
    const double yt = yb + h;
    piece(i, yb, h, width(yb), width(yt), mask);
    yb = yt - gap;
  }
}

}  // namespace

int32_t normalizeFunnelValues(std::vector<double>& values, int32_t mode, double size) {
  if (values.empty()) return 0;
  double acc = 0.0;
  for (double& value : values) {
    value = std::fabs(value);
    if (mode == 1 || mode == 3) acc += value;
    if (mode == 4) acc = std::max(acc, value);
  }
  // Keeps values that are all zero at 0 instead of dividing 0 by 0.
  if (acc == 0.0) acc = 1.0;
  if (size > 0) acc /= size;
  for (double& value : values) value /= acc;
  return static_cast<int32_t>(values.size());
}

void drawFunnel(const PaintContext& context, const FunnelRenderer& renderer) {
  if (!context.target || !context.chart || !context.calculation) return;
  const ChartSource* chart = context.chart;
  const int32_t points = renderer.getPointCount(chart);
  if (points <= 0) return;
  // std::clamp needs an upper bound not below the lower one, hence the earlier return when there
  // are no points. The check for empty values likewise protects the layouts, which divide by the
  // count and read the first and last value.
  const int32_t point = std::clamp(renderer.getActivePoint(chart), 0, points - 1);
  std::vector<double> values;
  renderer.collectPointValues(chart, point, values);
  if (values.empty()) return;
  if (isNormalized(renderer))
    paintNormalized(context, renderer, values, point);
  else
    paintProportional(context, renderer, values, point);
}

}  // namespace chart
