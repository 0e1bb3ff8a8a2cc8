#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"

// The chart-type predicates of the main interface. Each reads either the stored chart type or the
// one getChartType answers (an aggregating chart object may override that operation), as the
// predicate's own rule says; the sets themselves live in engine/ChartTypePredicates.

namespace chart {
namespace {

// No type renderer is registered for any chart type in this build (the renderers come with the
// painting pipeline), and a predicate that would ask a missing renderer answers false.
bool resolveAnswer(TypeAnswer answer) { return answer == TypeAnswer::Yes; }

}  // namespace

bool Chart::isTypeInLineColumnPieScatterSet() {
  return chart::isTypeInLineColumnPieScatterSet(chartTypeOf(getChartType()), compatibilityVersion());
}

bool Chart::isTypeInColumnBarScatterPieSetByVersion() {
  return chart::isTypeInColumnBarScatterPieSetByVersion(chartTypeOf(getChartType()), compatibilityVersion());
}

bool Chart::typeSupportsSplines() {
  const ChartType type = chartTypeOf(getChartType());
  bool hasSeriesDrawnAsLine = false;
  if (chart::isColumnOrBarNonNormalizedType(type)) {
    // Without a calculation the stored series count bounds the walk; an index the data set in use
    // has no record for is skipped.
    for (int32_t i = 0; i < m_StoredSeriesCount && !hasSeriesDrawnAsLine; ++i) {
      const SeriesData* record = getRenderSeries(i);
      hasSeriesDrawnAsLine = record && record->GraphicalRepresentationType == 1;
    }
  }
  return resolveAnswer(chart::typeSupportsSplines(type, hasSeriesDrawnAsLine));
}

bool Chart::isSplineUsed() { return typeSupportsSplines() && getSplineMode() != 0; }

bool Chart::typeSupportsSemitransparency() {
  return resolveAnswer(chart::typeSupportsSemitransparency(chartTypeOf(getChartType()), compatibilityVersion()));
}

bool Chart::isSemitransparencyUsed() { return typeSupportsSemitransparency() && getSemitransparencyMode() != 0; }

bool Chart::isTypeCompatibleWith(int32_t chartType) {
  return resolveAnswer(chart::isTypeCompatibleWith(chartTypeOf(getChartType()), chartTypeOf(chartType)));
}

bool Chart::isStackedOrNormalizedColumnBarType() {
  return chart::isStackedOrNormalizedColumnBarType(chartTypeOf(getChartType()));
}

bool Chart::isPieOrGaugeLikeType() {
  // Pie and Pie3D come from the answered type, Gauge from isGaugeType, which reads the stored one.
  if (chart::isPieType(chartTypeOf(getChartType()))) return true;
  if (isGaugeType()) return true;
  return resolveAnswer(TypeAnswer::AskRenderer);
}

bool Chart::rendererHasFilledShapes() { return resolveAnswer(TypeAnswer::AskRenderer); }

bool Chart::isGaugeType() { return chart::isGaugeType(chartTypeOf(m_props.ChartType)); }

bool Chart::isRadarType2() { return chart::isRadarType(chartTypeOf(m_props.ChartType)); }

bool Chart::isTypeInColumnBarGraphSurfaceSet() {
  return chart::isTypeInColumnBarGraphSurfaceSet(chartTypeOf(getChartType()));
}

bool Chart::isAnyColumnOrBarType() { return chart::isColumnOrBarType(chartTypeOf(getChartType())); }

bool Chart::isTypeOutsideStackedNormalizedPieRadarSet() {
  return chart::isTypeOutsideStackedNormalizedPieRadarSet(chartTypeOf(m_props.ChartType));
}

bool Chart::typeRendererSupportsFeature() {
  return resolveAnswer(chart::typeRendererSupportsFeature(chartTypeOf(m_props.ChartType)));
}

bool Chart::isSurfaceType() { return chart::isSurfaceType(chartTypeOf(m_props.ChartType)); }

bool Chart::isLineType() { return chart::isLineType(chartTypeOf(m_props.ChartType)); }

bool Chart::typeHasPointsScale() { return chart::typeHasPointsScale(chartTypeOf(getChartType())); }

bool Chart::typeHasValuesScale() { return chart::typeHasValuesScale(chartTypeOf(getChartType())); }

bool Chart::typeHasFilledShapes() {
  TypeAnswer answer = chart::typeHasFilledShapes(chartTypeOf(getChartType()));
  // Through the interface, so that an aggregating object's answer counts.
  if (answer == TypeAnswer::AskRenderer) return rendererHasFilledShapes();
  return answer == TypeAnswer::Yes;
}

bool Chart::isFlatAxisType() { return chart::isFlatAxisType(chartTypeOf(getChartType()), compatibilityVersion()); }

bool Chart::isFlatAxisType2() { return isFlatAxisType(); }

}  // namespace chart
