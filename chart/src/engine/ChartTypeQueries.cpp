/*
 * Answers the chart's questions about its own type by passing a type number, and for some sets the
 * compatibility version, to the free predicates of the same name. The number comes either from
 * getChartType(), which an aggregating object may answer differently, or from props().ChartType,
 * the stored one, so two queries on one chart can go by different types. Where a predicate cannot
 * decide alone, resolveTypeAnswer puts the question to the registered renderer. Nothing is cached
 * here: a changed type, version or series shows in the next call.
 */
#include <cstdint>

#include "engine/ChartProtocolSlots.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/SeriesData.h"
#include "module/ProcessServices.h"

// The chart-type predicates of the main interface; the sets themselves live in
// engine/ChartTypePredicates.

namespace chart {

// Turns the three-way answer into a bool. Yes and No settle it without touching the renderers;
// AskRenderer with a null m_renderers gives false. otherType matters only to a question that
// compares two types.
bool ChartProtocolSlots::resolveTypeAnswer(TypeAnswer answer, TypeRendererQuestion question,
                                           int32_t otherType) const {
  if (answer != TypeAnswer::AskRenderer) return answer == TypeAnswer::Yes;
  return m_renderers && m_renderers->rendererAnswers(question, otherType);
}

bool ChartProtocolSlots::isTypeInLineColumnPieScatterSet() {
  return chart::isTypeInLineColumnPieScatterSet(chartTypeOf(getChartType()),
                                                compatibilityVersion());
}

bool ChartProtocolSlots::isTypeInColumnBarScatterPieSetByVersion() {
  return chart::isTypeInColumnBarScatterPieSetByVersion(chartTypeOf(getChartType()),
                                                        compatibilityVersion());
}

bool ChartProtocolSlots::typeSupportsSplines() {
  const ChartType type = chartTypeOf(getChartType());
  // Stays false for types outside the non-normalized columns and bars, whose answer does not read
  // it. Column (4) walks its series, NormalizedColumn (28) skips the walk.
  bool hasSeriesDrawnAsLine = false;
  if (chart::isColumnOrBarNonNormalizedType(type)) {
    // Without a calculation the stored series count bounds the walk; an index the data set in use
    // has no record for is skipped.
    const int32_t count = getStoredSeriesCount();
    // One series drawn as a line is enough, so the walk ends at the first: with lines at 2 and 5,
    // records 0 to 2 are read.
    for (int32_t i = 0; i < count && !hasSeriesDrawnAsLine; ++i) {
      const SeriesData* record = getRenderSeries(i);
      hasSeriesDrawnAsLine = record && record->GraphicalRepresentationType == 1;
    }
  }
  return resolveTypeAnswer(chart::typeSupportsSplines(type, hasSeriesDrawnAsLine),
                           TypeRendererQuestion::Splines);
}

// The type is asked first, so a spline mode left over from another type has no effect, and the
// mode is not read when the type refuses.
bool ChartProtocolSlots::isSplineUsed() { return typeSupportsSplines() && getSplineMode() != 0; }

bool ChartProtocolSlots::typeSupportsSemitransparency() {
  return resolveTypeAnswer(
      chart::typeSupportsSemitransparency(chartTypeOf(getChartType()), compatibilityVersion()),
      TypeRendererQuestion::Semitransparency);
}

bool ChartProtocolSlots::isSemitransparencyUsed() {
  return typeSupportsSemitransparency() && getSemitransparencyMode() != 0;
}

// The raw number travels along as otherType because the renderer has to know which type is
// proposed. With current type 4, asking for 4 is settled at once, while asking for 5 goes to the
// renderer.
bool ChartProtocolSlots::isTypeCompatibleWith(int32_t chartType) {
  return resolveTypeAnswer(
      chart::isTypeCompatibleWith(chartTypeOf(getChartType()), chartTypeOf(chartType)),
      TypeRendererQuestion::ChartType, chartType);
}

bool ChartProtocolSlots::isStackedOrNormalizedColumnBarType() {
  return chart::isStackedOrNormalizedColumnBarType(chartTypeOf(getChartType()));
}

bool ChartProtocolSlots::isPieOrGaugeLikeType() {
  // Pie and Pie3D come from the answered type, Gauge from isGaugeType, which reads the stored one.
  if (chart::isPieType(chartTypeOf(getChartType()))) return true;
  if (isGaugeType()) return true;
  return resolveTypeAnswer(TypeAnswer::AskRenderer, TypeRendererQuestion::PieLike);
}

// Asks the renderer whatever the chart type is; typeHasFilledShapes comes here only after its own
// set has left the answer open.
bool ChartProtocolSlots::rendererHasFilledShapes() {
  return resolveTypeAnswer(TypeAnswer::AskRenderer, TypeRendererQuestion::FilledShapes);
}

bool ChartProtocolSlots::isGaugeType() {
  return chart::isGaugeType(chartTypeOf(props().ChartType));
}

bool ChartProtocolSlots::isRadarType2() {
  return chart::isRadarType(chartTypeOf(props().ChartType));
}

bool ChartProtocolSlots::isTypeInColumnBarGraphSurfaceSet() {
  return chart::isTypeInColumnBarGraphSurfaceSet(chartTypeOf(getChartType()));
}

bool ChartProtocolSlots::isAnyColumnOrBarType() {
  return chart::isColumnOrBarType(chartTypeOf(getChartType()));
}

// Goes by the stored number, so a stored 47, which has no name, answers true here.
bool ChartProtocolSlots::isTypeOutsideStackedNormalizedPieRadarSet() {
  return chart::isTypeOutsideStackedNormalizedPieRadarSet(chartTypeOf(props().ChartType));
}

bool ChartProtocolSlots::typeRendererSupportsFeature() {
  return resolveTypeAnswer(chart::typeRendererSupportsFeature(chartTypeOf(props().ChartType)),
                           TypeRendererQuestion::Feature);
}

bool ChartProtocolSlots::isSurfaceType() {
  return chart::isSurfaceType(chartTypeOf(props().ChartType));
}

bool ChartProtocolSlots::isLineType() { return chart::isLineType(chartTypeOf(props().ChartType)); }

bool ChartProtocolSlots::typeHasPointsScale() {
  return chart::typeHasPointsScale(chartTypeOf(getChartType()));
}

bool ChartProtocolSlots::typeHasValuesScale() {
  return chart::typeHasValuesScale(chartTypeOf(getChartType()));
}

bool ChartProtocolSlots::typeHasFilledShapes() {
  TypeAnswer answer = chart::typeHasFilledShapes(chartTypeOf(getChartType()));
  // Through the interface, so that an aggregating object's answer counts.
  if (answer == TypeAnswer::AskRenderer) return rendererHasFilledShapes();
  return answer == TypeAnswer::Yes;
}

bool ChartProtocolSlots::isFlatAxisType() {
  return chart::isFlatAxisType(chartTypeOf(getChartType()), compatibilityVersion());
}

bool ChartProtocolSlots::isFlatAxisType2() { return isFlatAxisType(); }

bool ChartProtocolSlots::typeOffersPointsConnection() {
  // The version gate stands here because the predicate takes no version: on older hosts even Line
  // answers false.
  if (compatibilityVersion() < kVersion8_3_10) return false;
  return chart::typeOffersPointsConnection(chartTypeOf(props().ChartType));
}

}  // namespace chart
