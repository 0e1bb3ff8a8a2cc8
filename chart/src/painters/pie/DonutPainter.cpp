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

}  // namespace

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
    return cell && cell->HasNumber ? std::fabs(cell->NumberCache) : 0.0;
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
  PiePainter painter(context);
  std::vector<PieSlice> slices;
  if (chartTypeOf(props.ChartType) == ChartType::Donut3D)
    for (int32_t p = rings - 1; p >= 0; --p)
      if (prepareDonutRing(context, p, false, slices))
        painter.drawPie(true, p, slices, nullptr, geometry.innerDiameter(p),
                        geometry.outerDiameter(p));
  CornerLabelQueues queues;
  for (int32_t p = 0; p < rings; ++p)
    if (prepareDonutRing(context, p, labels, slices))
      painter.drawPie(false, p, slices, &queues, geometry.innerDiameter(p),
                      geometry.outerDiameter(p));
  if (labels) queues.drawLabels(context, pieLabelBox(context, calculation.valueLabelFontHeight));
}

}  // namespace chart
