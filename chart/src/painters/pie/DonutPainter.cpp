#include "painters/pie/DonutPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/PaintContext.h"
#include "painters/pie/CornerLabelQueues.h"
#include "painters/pie/PiePainter.h"

namespace chart {

namespace {

constexpr double kPi = 3.14159265358979323846;
/// How far the curves of a drawn arc may stray from the true ellipse, as a share of its radius
/// (a cubic per quarter turn strays by less than 0.03 %).
constexpr double kArcStray = 1e-3;
/// Beyond this a ring is left to the target: device coordinates there may be clamped.
constexpr double kLargestSkippedRadius = 1 << 20;

}  // namespace

bool donutRingMissesClip(const PaintContext& context, double innerDiameter, double outerDiameter) {
  if (!context.clip || !context.chart || !context.calculation) return false;
  const ChartCalculator& calculation = *context.calculation;
  // A negative diameter draws the mirrored ellipse of its size; the ring lies between the two.
  const double radius = std::min(std::fabs(innerDiameter), std::fabs(outerDiameter)) / 2.0;
  const double largest = std::max(std::fabs(innerDiameter), std::fabs(outerDiameter)) / 2.0;
  if (calculation.pieRadiusX <= 0 || calculation.pieRadiusY <= 0 ||
      !(largest < kLargestSkippedRadius))
    return false;
  const double squash = static_cast<double>(calculation.pieRadiusY) / calculation.pieRadiusX;
  // Everything of the ring (top, walls and cut faces depth high, outlines) stays within this
  // distance of the band between its ellipses.
  const double margin = std::max(calculation.pieDepth, 0) +
                        8.0 * std::max(context.chart->scaleFactor(), 1.0) + 4.0 +
                        kArcStray * largest;
  const double rx = radius - margin;
  const double ry = squash * radius - margin;
  if (!(rx > 0.0) || !(ry > 0.0)) return false;
  const core::Rect& clip = *context.clip;
  const double corners[2][2] = {
      {double(clip.left) - calculation.originX, double(clip.right) - calculation.originX},
      {double(clip.top) - calculation.originY, double(clip.bottom) - calculation.originY}};
  // The ellipse is convex: holding the four corners it holds the rectangle.
  for (const double x : corners[0])
    for (const double y : corners[1])
      if (!((x / rx) * (x / rx) + (y / ry) * (y / ry) < 1.0)) return false;
  return true;
}

DonutRings::DonutRings(double extent, int32_t count, int32_t innerRadiusPercent, bool outlined,
                       double scale) {
  if (count < 1) return;
  // Without outlines the rings stand apart so that their edges stay visible.
  m_gap = outlined ? 0.0 : 2.0 * scale;
  const double available = outlined ? extent : extent - count * (2.0 * scale);
  const double share = 1.0 - innerRadiusPercent / 100.0;
  m_width = std::max(1.5 * scale, share * available / count);
  m_hole = innerRadiusPercent * available / 100.0;
}

bool prepareDonutRing(const PaintContext& context, int32_t point, bool withLabels,
                      std::vector<PieSlice>& slices) {
  const ChartCalculator& calculation = *context.calculation;
  const ChartSource& chart = *context.chart;
  const int32_t count = std::max(calculation.displaySeriesCount, 0);
  auto valueOf = [&](int32_t series) {
    const ChartValueData* cell = calculation.getPointRecord(series, point);
    return cell && cell->hasNumber() ? std::fabs(cell->NumberCache) : 0.0;
  };
  double total = 0.0;
  for (int32_t s = 0; s < count; ++s) total += valueOf(s);
  if (!(total > 0.0)) return false;

  slices.assign(static_cast<std::size_t>(count), PieSlice());
  const tql::WString language = chart.currentLanguage();
  tql::WString pointText;
  if (withLabels)
    if (const PointData* record = chart.pointInUse(point))
      pointText = record->getText(language.view());
  double angle = 0.0;
  for (int32_t s = 0; s < count; ++s) {
    PieSlice& slice = slices[static_cast<std::size_t>(s)];
    const int32_t model = calculation.toModelSeriesIndex(s);
    const double value = valueOf(s);
    slice.slicePercent = value * 100.0 / total;
    slice.sliceStart = angle;
    slice.sliceEnd = angle + slice.slicePercent * kPi / 50.0;
    angle = slice.sliceEnd;
    if (const PieSlice* calculated = calculation.pieSlice(model))
      slice.sliceSeparated = calculated->sliceSeparated;
    if (!withLabels) continue;
    const SeriesData* series = chart.renderSeries(model);
    slice.sliceLabel =
        chart.valueLabelText(model, chart.properties().LabelType,
                             series ? series->getText(language.view()) : tql::WString(), pointText,
                             core::Numeric(value), core::Numeric(slice.slicePercent));
  }
  return true;
}

void drawDonutChart(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  const ChartCalculator& calculation = *context.calculation;
  const ChartSource& chart = *context.chart;
  const ChartProperties& props = chart.properties();
  const int32_t rings = chart.pointCountInUse();
  const DonutRings geometry(
      static_cast<double>(int64_t{calculation.pieBoxRight} - calculation.pieBoxLeft), rings,
      props.DonutChartInnerRadius, props.Outline, chart.scaleFactor());
  const bool labels = calculation.pieLabelsFit && !chart.isAnimationRunning();
  // Past a few hundred rings most lie wholly outside the plot area's clip, where each would cost
  // a stroke of its whole circumference and change no pixel. The outermost ring moves outwards
  // when exploded, a moving or labelled ring is drawn anyway.
  const bool mayLeaveOut = !labels && !chart.isAnimationRunning();
  auto shown = [&](int32_t p) {
    return !mayLeaveOut || p == rings - 1 ||
           !donutRingMissesClip(context, geometry.innerDiameter(p), geometry.outerDiameter(p));
  };
  PiePainter painter(context);
  std::vector<PieSlice> slices;
  if (chartTypeOf(props.ChartType) == ChartType::Donut3D)
    for (int32_t p = rings - 1; p >= 0; --p)
      if (shown(p) && prepareDonutRing(context, p, false, slices))
        painter.drawPie(true, p, slices, nullptr, geometry.innerDiameter(p),
                        geometry.outerDiameter(p));
  CornerLabelQueues queues;
  for (int32_t p = 0; p < rings; ++p)
    if (shown(p) && prepareDonutRing(context, p, labels, slices))
      painter.drawPie(false, p, slices, &queues, geometry.innerDiameter(p),
                      geometry.outerDiameter(p));
  if (labels) queues.drawLabels(context, pieLabelBox(context, calculation.valueLabelFontHeight));
}

}  // namespace chart
