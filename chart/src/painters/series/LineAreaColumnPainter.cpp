#include "painters/series/LineAreaColumnPainter.h"

#include <vector>

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"
#include "paint/ValueColors.h"
#include "painters/series/AreaColumnPainters.h"
#include "painters/series/LineSeries.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/StackedLineChart.h"
#include "platform/core/Font.h"

namespace chart {

namespace {

/// ScaleLabelLocation None: the point scale shows no labels.
constexpr int32_t kScaleLabelsNone = 1;
/// The room below the point-axis labels that value labels keep clear of.
constexpr int32_t kAxisLabelBandMargin = 4;

bool isAreaType(ChartType type) {
  return type == ChartType::Area || type == ChartType::StackedArea ||
         type == ChartType::NormalizedArea;
}

/// The font of the value labels: the chart's font when the label font is automatic.
bool makeLabelFont(const ChartSource& chart, grphcs::IGraphics* target, core::KyLogFont& font) {
  core::KyLogFont chartFont;
  if (FAILED(chart.createFont(target, false, nullptr, chartFont))) return false;
  if (chart.properties().LabelFont.isAutomatic()) {
    font = chartFont;
    return true;
  }
  return SUCCEEDED(chart.createLabelFont(target, font));
}

/// Where the point-axis labels stand, so that value labels keep clear of them; zero when the
/// point scale shows none.
core::Rect valueAxisLabelBand(const ChartSource& chart, const ChartCalculator& calculation) {
  ChartScaleView points = chart.scale(ChartScaleRole::Points);
  if (points && points->getScaleLabelLocation() == kScaleLabelsNone) return core::Rect();
  const core::Rect& plot = calculation.plotRect;
  const int32_t top = calculation.valueAxisCross;
  return core::Rect(plot.left, top, plot.right,
                    addPixels(addPixels(top, calculation.pointLabelHeight), kAxisLabelBandMargin));
}

/// Line and Step: every series in paint order through its own paint context.
void drawLinesOrSteps(const PaintContext& paint, SeriesPaintContext& context, bool steps) {
  std::vector<int32_t> order;
  ValueColors(paint).buildSeriesPaintOrder(order);
  for (const int32_t series : order) {
    context.series = series;
    if (!prepareSeriesPaint(paint, context)) continue;
    if (steps)
      drawStepSeries(paint, context);
    else
      drawLineSeries(paint, context);
  }
  // A series stopped by the deadline leaves its labels undrawn, as every painter does.
  if (isPaintDeadlineExpired(paint)) return;
  flushValueLabels(paint, context, true, true);
}

}  // namespace

bool drawsLineAreaColumnType(ChartType type) {
  switch (type) {
    case ChartType::Line:
    case ChartType::Step:
    case ChartType::StackedLine:
      return true;
    default:
      return areaColumnBodyFor(type) != nullptr;
  }
}

void drawLineAreaColumn(const PaintContext& paint) {
  grphcs::IGraphics* target = paint.target;
  if (!target || !paint.chart || !paint.calculation) return;
  const ChartSource& chart = *paint.chart;
  const ChartCalculator& calculation = *paint.calculation;
  if (chart.seriesCountInUse() == 0 || chart.pointCountInUse() == 0 || chart.isAnimationAtStart())
    return;
  const ChartProperties& props = chart.properties();
  if (!isNamedChartType(props.ChartType)) return;
  const ChartType type = chartTypeOf(props.ChartType);
  if (!drawsLineAreaColumnType(type)) return;

  SeriesPaintContext context;
  context.target = target;
  context.monochrome = paint.monochrome;
  context.labelsEnabled = props.LabelType != 0 && !chart.isAnimationRunning();
  if (context.labelsEnabled && !makeLabelFont(chart, target, context.labelFont))
    context.labelsEnabled = false;
  context.valueAxisLabelBand = valueAxisLabelBand(chart, calculation);

  const bool ownClip =
      type == ChartType::Line || type == ChartType::Step || type == ChartType::StackedLine;
  if (ownClip || isAreaType(type)) {
    const GraphicsClipGuard plot(calculation.plotRect, target);
    switch (type) {
      case ChartType::Line:
      case ChartType::Step:
        drawLinesOrSteps(paint, context, type == ChartType::Step);
        return;
      case ChartType::StackedLine:
        if (drawStackedLineChart(paint, context)) flushValueLabels(paint, context, true, true);
        return;
      default:
        if (const AreaColumnBody body = areaColumnBodyFor(type)) body(paint, context);
        return;
    }
  }
  if (const AreaColumnBody body = areaColumnBodyFor(type)) body(paint, context);
}

}  // namespace chart
