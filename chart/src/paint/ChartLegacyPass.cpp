#include "paint/ChartCalculator.h"

// The older recalculation pass (hosts up to 8.3.10) and the reruns that settle the orientation of
// automatically turned point labels.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"

namespace chart {

namespace {

constexpr int32_t kOrientationVertical = 1;
constexpr int32_t kOrientationAuto = 2;

/// The types whose point labels the automatic orientation may turn.
bool turnsPointLabelsAutomatically(ChartType type) {
  return isAxisFamilyType(type) || isIsometricType(type);
}

bool inOneOrTwoRows(int32_t arrangement) { return arrangement == 1 || arrangement == -1; }

}  // namespace

void ChartCalculator::recalculateLegacyWithReruns(grphcs::IGraphics* target) {
  ChartScaleView points = pointsScale();
  const int32_t orientation = points ? points->getLabelOrientation() : 0;
  pointLabelsTurned = orientation == kOrientationVertical;
  const bool rerun = orientation == kOrientationAuto &&
                     turnsPointLabelsAutomatically(chartTypeOf(props().ChartType)) &&
                     props().ShowScale;
  recalculateLegacy(target);
  if (!rerun) return;
  // Horizontal labels stay when they fit in one row or two staggered rows unclipped; otherwise
  // turned ones are tried, and kept unless they fare no better.
  const int32_t first = pointLabelArrangement;
  if (inOneOrTwoRows(first) && !pointLabelsClipped) return;
  pointLabelsTurned = true;
  recalculateLegacy(target);
  if (pointLabelsClipped || !inOneOrTwoRows(pointLabelArrangement) ||
      (pointLabelArrangement == -1 && first == -1)) {
    pointLabelsTurned = false;
    recalculateLegacy(target);
  }
}

void ChartCalculator::recalculateLegacy(grphcs::IGraphics* target) {
  m_sink.beginRecalculationPass(!m_temporary);
  const ChartType type = chartTypeOf(props().ChartType);
  baseValue =
      isTypeOutsideStackedNormalizedPieRadarSet(type) ? m_source.baseValue() : core::Numeric();
  const int32_t seriesCount = m_source.seriesInUse().size();
  m_extremes.resize(static_cast<std::size_t>(seriesCount) + 1);
  for (int32_t i = 0; i < seriesCount; ++i) computeSeriesExtremes(i);
  foldSummarySeries();
  buildDisplayOrder();
  if (summarySeriesShown) computeSeriesExtremes(-1);

  takePlotRect();
  computeLegacyLabelMargin(target);
  computeDataRange();
  const bool smooths = smoothsSeries();
  for (int32_t i = 0; i < seriesCount; ++i) computeSmoothedSeriesExtremes(i, smooths);
  foldSummarySeries();
  buildDisplayOrder();
  if (summarySeriesShown) computeSmoothedSeriesExtremes(-1, smoothsSeries());
  computeDataRange();
  if (isScatterOrBubbleType(type)) m_sink.rebuildScatterRoles();

  measureFontHeights(target);
  classifyPointValues();
  collectIndicatorSeries();
  computeValueScale();
  computePieSlices();
  computeRadarAngles();
  computeGaugeAngles();
  const bool ownerLaidOut = m_sink.layoutOwnerPlot(target);
  if (!ownerLaidOut) layoutLegacy(target);
  computeAxisAnchors();
  publishScaleAxisLines();
  m_sink.finishTypeRenderer();
  if (ownerLaidOut) m_sink.arrangeOwnerPlot(target);
}

}  // namespace chart
