#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "paint/TypeRenderer.h"

// The chart-type predicates of the main interface. Each reads either the stored chart type or the
// one getChartType answers (an aggregating chart object may override that operation), as the
// predicate's own rule says; the sets themselves live in engine/ChartTypePredicates.

namespace chart {
namespace {

/// A table's answer, or, where the table leaves it to the renderer, the answer of the renderer
/// registered for the current type; without a renderer the answer is no.
template <class Query>
bool resolveAnswer(const Chart& chart, TypeAnswer answer, Query query) {
  if (answer != TypeAnswer::AskRenderer) return answer == TypeAnswer::Yes;
  const TypeRendererRef renderer = chart.findTypeRenderer();
  return renderer && query(*renderer.get());
}

}  // namespace

bool Chart::isTypeInLineColumnPieScatterSet() {
  return chart::isTypeInLineColumnPieScatterSet(chartTypeOf(getChartType()),
                                                compatibilityVersion());
}

bool Chart::isTypeInColumnBarScatterPieSetByVersion() {
  return chart::isTypeInColumnBarScatterPieSetByVersion(chartTypeOf(getChartType()),
                                                        compatibilityVersion());
}

bool Chart::typeSupportsSplines() {
  const ChartType type = chartTypeOf(getChartType());
  bool hasSeriesDrawnAsLine = false;
  if (chart::isColumnOrBarNonNormalizedType(type)) {
    // Without a calculation the stored series count bounds the walk; an index the data set in use
    // has no record for is skipped.
    for (int32_t i = 0; i < m_data.own().SeriesCount && !hasSeriesDrawnAsLine; ++i) {
      const SeriesData* record = getRenderSeries(i);
      hasSeriesDrawnAsLine = record && record->GraphicalRepresentationType == 1;
    }
  }
  return resolveAnswer(*this, chart::typeSupportsSplines(type, hasSeriesDrawnAsLine),
                       [](const TypeRenderer& renderer) { return renderer.supportsSplines(); });
}

bool Chart::isSplineUsed() { return typeSupportsSplines() && getSplineMode() != 0; }

bool Chart::typeSupportsSemitransparency() {
  return resolveAnswer(
      *this,
      chart::typeSupportsSemitransparency(chartTypeOf(getChartType()), compatibilityVersion()),
      [](const TypeRenderer& renderer) { return renderer.supportsSemitransparency(); });
}

bool Chart::isSemitransparencyUsed() {
  return typeSupportsSemitransparency() && getSemitransparencyMode() != 0;
}

bool Chart::isTypeCompatibleWith(int32_t chartType) {
  return resolveAnswer(
      *this, chart::isTypeCompatibleWith(chartTypeOf(getChartType()), chartTypeOf(chartType)),
      [&](const TypeRenderer& renderer) { return renderer.supportsChartType(chartType); });
}

bool Chart::isStackedOrNormalizedColumnBarType() {
  return chart::isStackedOrNormalizedColumnBarType(chartTypeOf(getChartType()));
}

bool Chart::isPieOrGaugeLikeType() {
  // Pie and Pie3D come from the answered type, Gauge from isGaugeType, which reads the stored one.
  if (chart::isPieType(chartTypeOf(getChartType()))) return true;
  if (isGaugeType()) return true;
  return resolveAnswer(*this, TypeAnswer::AskRenderer,
                       [](const TypeRenderer& renderer) { return renderer.isPieLike(); });
}

bool Chart::rendererHasFilledShapes() {
  return resolveAnswer(*this, TypeAnswer::AskRenderer,
                       [](const TypeRenderer& renderer) { return renderer.drawsFilledShapes(); });
}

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
  return resolveAnswer(*this, chart::typeRendererSupportsFeature(chartTypeOf(m_props.ChartType)),
                       [](const TypeRenderer& renderer) { return renderer.supportsFeature(); });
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

bool Chart::isFlatAxisType() {
  return chart::isFlatAxisType(chartTypeOf(getChartType()), compatibilityVersion());
}

bool Chart::isFlatAxisType2() { return isFlatAxisType(); }

}  // namespace chart
