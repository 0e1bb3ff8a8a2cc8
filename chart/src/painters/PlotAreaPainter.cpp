/*
 * Draws the plot from back to front, taking each part from the context's painters and skipping a
 * part whose painter is null. The one-pass paint opens a markup group and a clip, fills the area,
 * layers scales, bands, series and reference lines, then hands over to paintOverData. The same
 * parts can also be had as two separate layers, paintBackground and paintOverData, neither of
 * which draws the series. paintScales serves both sides of the data, and the host's compatibility
 * version decides on which side the point-scale labels land.
 */
#include "painters/PlotAreaPainter.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/AreaFrame.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPainters.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/MarkupScopes.h"
#include "paint/TypeDispatch.h"
#include "painters/ScaleTitlePainter.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kInPlaceMode = 2;
// Up to this version the point-scale labels are painted before the data; up to the next one
// the data table is painted.
constexpr int32_t kPointLabelsUnderDataBefore = kVersion8_3_10;
constexpr int32_t kDataTableBefore = kVersion8_3_11;

AreaAppearance plotAppearance(const ChartSource& chart) {
  const ChartProperties& props = chart.properties();
  return AreaAppearance{props.PlotAreaTransparent, props.PlotAreaBackColor, props.PlotAreaBorder,
                        props.PlotAreaBorderColor, chart.plotArea().outerRect};
}

bool isScatter(ChartType type) { return isScatterOrBubbleType(type); }

ReferenceCollectionView collection(const ChartSource& chart, ReferenceCollectionRole role) {
  return chart.referenceCollection(role);
}

// Fits only painters that take nothing but the context; those with further arguments are tested
// for null where they are called.
void call(ChartPainters::Painter painter, const PaintContext& context) {
  if (painter) painter(context);
}

// A gauge's quality bands lie under its value reference bands, the scale and the indicators;
// they are painted with the reference bands, so only where the chart has its value bands.
void paintGaugeQualityBands(const PaintContext& context) {
  const ChartSource& chart = *context.chart;
  if (chartTypeOf(chart.properties().ChartType) == ct::Gauge &&
      collection(chart, ReferenceCollectionRole::ValuesBands))
    call(paintersOf(context).gaugeQualityBands, context);
}

}  // namespace

void PlotAreaPainter::paintScales(bool beforeData) const {
  const ChartSource& chart = *m_context.chart;
  const ChartPainters& painters = paintersOf(m_context);
  // With the scales off, both halves draw nothing, so scatter axis lines and point-scale labels go
  // too. The data table and the scale titles are not behind this test.
  if (!chart.properties().ShowScale) return;
  const bool scatter = isScatter(chartTypeOf(chart.properties().ChartType));
  const int32_t version = chart.hostCompatibilityVersion();
  if (beforeData) {
    if (scatter) {
      call(painters.scatterAxisBackground, m_context);
      call(painters.scatterScaleMarks, m_context);
      return;
    }
    call(painters.scales, m_context);
    // This test is the exact opposite of the one after the data, so a full pass calls the label
    // painter once. Change both together, or labels appear twice or not at all.
    if (version < kPointLabelsUnderDataBefore) call(painters.pointScaleLabels, m_context);
    return;
  }
  if (scatter)
    call(painters.scatterAxisLines, m_context);
  else if (version >= kPointLabelsUnderDataBefore)
    call(painters.pointScaleLabels, m_context);
}

bool PlotAreaPainter::paint() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return false;
  const ChartSource& chart = *m_context.chart;
  const ChartPainters& painters = paintersOf(m_context);
  const ChartType type = chartTypeOf(chart.properties().ChartType);
  const int32_t points = chart.pointCountInUse();
  if (chart.seriesCountInUse() <= 0 || points <= 0) return false;
  // Integer division makes this a minimum of four points: 3 / 4 is 0 and stops here, 4 / 4 is 1
  // and goes on.
  if ((type == ct::Stock || type == ct::OpenHighLowClose) && points / 4 == 0) return false;
  const ChartCalculator& calculation = *m_context.calculation;
  // The group and the clip below are locals that live until the function returns, so paintOverData
  // runs inside both. Being declared later, the clip is destroyed first, while the group still
  // exists.
  PlotAreaMarkupScope group(m_context.tagger, calculation.plotRect,
                            core::Point(calculation.originX, calculation.originY));
  const AreaPlacementHolder& plot = chart.plotArea();
  GraphicsClipGuard clip(plot.outerRect, target);
  // Returns true, unlike the exits above, although neither the fill nor the scales have been
  // drawn.
  if (isScatter(type) && !chart.scatterModelHasData()) return true;

  const int32_t mode = chart.paintMode();
  const bool framed = mode != kInPlaceMode;
  fillAndFrameArea(chart, target, plotAppearance(chart), m_context.monochrome,
                   MonochromeBorder::KeepAlpha, framed, framed);
  paintScales(true);
  // In any other mode the bands, series and reference lines are left out, but the scales and the
  // parts over the data are still painted.
  if (mode == 0 || mode == 1 || mode == kInPlaceMode) {
    paintGaugeQualityBands(m_context);
    if (painters.referenceBands)
      painters.referenceBands(m_context, collection(chart, ReferenceCollectionRole::ValuesBands),
                              collection(chart, ReferenceCollectionRole::PointsBands));
    if (isScatter(type)) {
      call(painters.scatterPlot, m_context);
    } else {
      // The series draw under the plot area's clip (when the target took it).
      PaintContext clipped = m_context;
      // The pointer refers to the chart's own plot area, not to a local. Setting it on a copy
      // keeps m_context unchanged for the painters that follow.
      if (clip.target()) clipped.clip = &plot.outerRect;
      drawByChartType(clipped);
    }
    if (painters.referenceLines)
      painters.referenceLines(m_context, collection(chart, ReferenceCollectionRole::ValuesBands),
                              collection(chart, ReferenceCollectionRole::PointsBands),
                              collection(chart, ReferenceCollectionRole::ValuesLines),
                              collection(chart, ReferenceCollectionRole::PointsLines));
  }
  paintOverData();
  return true;
}

void PlotAreaPainter::paintOverData() const {
  const ChartSource& chart = *m_context.chart;
  const ChartPainters& painters = paintersOf(m_context);
  if (chart.paintMode() != kInPlaceMode) {
    paintScales(false);
    if (chart.hostCompatibilityVersion() < kDataTableBefore) call(painters.dataTable, m_context);
  }
  if (!chart.isAnimationRunning()) {
    const core::Rect& plot = chart.plotArea().outerRect;
    if (painters.referenceLabels)
      painters.referenceLabels(m_context, plot,
                               collection(chart, ReferenceCollectionRole::ValuesBands),
                               collection(chart, ReferenceCollectionRole::PointsBands),
                               collection(chart, ReferenceCollectionRole::ValuesLines),
                               collection(chart, ReferenceCollectionRole::PointsLines));
    if (painters.pointOverlays) painters.pointOverlays(m_context, chart.plotArea().contentRect);
  }
  ScaleTitlePainter(m_context).paint();
}

void PlotAreaPainter::paintBackground() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return;
  const ChartSource& chart = *m_context.chart;
  const ChartPainters& painters = paintersOf(m_context);
  // The last argument is fixed to true here, while paint ties it to the mode, so an in-place
  // background keeps its frame but gets no fill.
  fillAndFrameArea(chart, target, plotAppearance(chart), m_context.monochrome,
                   MonochromeBorder::KeepAlpha, chart.paintMode() != kInPlaceMode, true);
  paintScales(true);
  paintGaugeQualityBands(m_context);
  // Leaving here also skips the selected points' bands, because the same painter draws them.
  if (!painters.referenceBands) return;
  painters.referenceBands(m_context, collection(chart, ReferenceCollectionRole::ValuesBands),
                          collection(chart, ReferenceCollectionRole::PointsBands));
  // The selected points stand out on bands of their own under the data.
  if (const ReferenceCollectionView selected = chart.selectedPointBands())
    painters.referenceBands(m_context, nullptr, selected);
}

}  // namespace chart
