/*
 * Stores the settings that belong to particular chart types, such as funnels, gauges, bubbles and
 * donuts, along with scales, the data table and series limits. Most setters hand setAttribute a
 * value, the step flags and sometimes the area concerned. The others compare and store in m_props
 * themselves and finish with finishChange, applyPropertyChange or a bare markChanged. At the end
 * come plain stores for the XML reader and overloads without options, which fix their own smaller
 * set of steps.
 */
#include "Chart.h"
#include "ChartAttributeSetter.h"

#include <algorithm>
#include <cstdint>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartChangeSteps.h"
#include "engine/IChartsViewSettings.h"

namespace chart {

namespace {

using namespace change_step;

/// A number that is no ChartAnimation item animates nothing, as DontUse; it is kept as DontUse so
/// that the XML form, which writes items only, can write what the chart holds.
int32_t animationItemOf(int32_t value) {
  // Any number outside the enumeration comes back as DontUse, so both setAnimation forms compare
  // and store items only.
  return isEnumerationItem(ids::kTYPE_ChartAnimation, value)
             ? value
             : static_cast<int32_t>(ChartAnimationMode::DontUse);
}

// Dividing by a double keeps the fraction: 25 becomes 0.25. There is no upper limit, so 150
// becomes 1.5.
double fractionOfPercent(uint32_t percent) { return static_cast<double>(percent) / 100.0; }

}  // namespace

// Funnels: the whole percent is kept as a fraction; a stored fraction that is not a number never
// equals a new one.

void Chart::setFunnelNeckHeight(uint32_t percent, SetOptions options) {
  // The same percent gives the same double each time, so an exact comparison is enough to
  // recognise a repeated value.
  if (storeIfChanged(m_props.FunnelNeckHeight, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setFunnelNeckWidth(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelNeckWidth, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setFunnelSpace(uint32_t percent, SetOptions options) {
  if (storeIfChanged(m_props.FunnelSpace, fractionOfPercent(percent)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}

// Connection of values across series, surfaces and radars.

bool Chart::setValuesBySeriesConnection(int32_t value, SetOptions options) {
  return setAttribute<attribute::ValuesBySeriesConnection>(value, kAll, options);
}
// The flags for the line leave recalculation in, while those for its colour below leave it out and
// name the plot area as the part concerned.
void Chart::setValuesBySeriesConnectionLines(const core::KyLine& value, SetOptions options) {
  setAttribute<attribute::ValuesBySeriesConnectionLines>(value, kNoUndo, options);
}
void Chart::setValuesBySeriesConnectionColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::ValuesBySeriesConnectionColor>(value, kNoRecalculateNoUndo, options,
                                                         kAreaPlot);
}
void Chart::setSurfaceColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::SurfaceColor>(value, kNoRecalculate, options);
}
// Lists its steps one by one because none of the usual sets is wanted: undo on request, the
// rectangle and a redraw, with no recalculation flag.
bool Chart::setRadarChartScaleType(int32_t value, SetOptions options) {
  return setAttribute<attribute::RadarChartScaleType>(
      value, kUndoOnRequest | kInvalidRect | kRedraw, options);
}

// Gauges.

bool Chart::setGaugeChartValueRepresentation(int32_t value, SetOptions options) {
  return setAttribute<attribute::GaugeChartValueRepresentation>(value, kAll, options);
}
void Chart::setBeginGaugeAngle(int32_t value, SetOptions options) {
  setAttribute<attribute::BeginGaugeAngle>(value, kAll, options);
}
void Chart::setEndGaugeAngle(int32_t value, SetOptions options) {
  setAttribute<attribute::EndGaugeAngle>(value, kAll, options);
}
void Chart::setGaugeThickness(int32_t value, SetOptions options) {
  setAttribute<attribute::GaugeThickness>(value, kAll, options);
}
bool Chart::setGaugeChartValuesScaleLabelsLocation(int32_t value, SetOptions options) {
  return setAttribute<attribute::GaugeChartValuesScaleLabelsLocation>(value, kAll, options);
}
void Chart::setGaugeChartValuesScaleLabelsArcDirection(bool value, SetOptions options) {
  setAttribute<attribute::GaugeChartValuesScaleLabelsArcDirection>(value, kAll, options);
}
void Chart::setGaugeBushThickness(int32_t value, SetOptions options) {
  setAttribute<attribute::GaugeBushThickness>(value, kAll, options);
}
// The bush colour changes no measure, so it leaves recalculation out; the bush thickness above
// runs the full set.
void Chart::setGaugeBushColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::GaugeBushColor>(value, kNoRecalculate, options);
}

// Scales and the data table.

void Chart::setScaleLines(const core::KyLine& value, SetOptions options) {
  setAttribute<attribute::ScaleLines>(value, kNoUndo, options);
}
void Chart::setScaleColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::ScaleColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setShowDataTable(bool value, SetOptions options) {
  setAttribute<attribute::ShowDataTable>(value, kAll, options);
}
// The lines inside the table are a matter of drawing only, so the plot area is named and nothing
// is recalculated, while showing the table at all runs the full set.
void Chart::setVerticalLinesDataTable(bool value, SetOptions options) {
  setAttribute<attribute::VerticalLinesDataTable>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setHorizontalLinesInDataTable(bool value, SetOptions options) {
  setAttribute<attribute::HorizontalLinesInDataTable>(value, kNoRecalculateNoUndo, options,
                                                      kAreaPlot);
}
bool Chart::setAlignDataTable(int32_t value, SetOptions options) {
  return setAttribute<attribute::AlignDataTable>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setDataTableFormat(const core::LocalWString& value, SetOptions options) {
  // Stored without a comparison, so an equal format runs the steps again. They are limited to the
  // rectangle of the plot area.
  m_props.DataTableFormat = value;
  finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
// Unlike the table's lines, the keys leave recalculation in and name no single area.
void Chart::setKeysInDataTable(bool value, SetOptions options) {
  setAttribute<attribute::KeysInDataTable>(value, kNoUndo, options);
}
void Chart::setPlotAreaTransparent(bool value, SetOptions options) {
  setAttribute<attribute::PlotAreaTransparent>(value, kNoRecalculate, options, kAreaPlot);
}
void Chart::setPlotAreaBackColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::PlotAreaBackColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}

// Order, skipped values and the series limit.

bool Chart::setSeriesOrderInLegend(int32_t value, SetOptions options) {
  return setAttribute<attribute::SeriesOrderInLegend>(value, kNoRecalculate, options);
}
bool Chart::setBarChartPointsOrder(int32_t value, SetOptions options) {
  return setAttribute<attribute::BarChartPointsOrder>(value, kNoRecalculate, options);
}
bool Chart::setNonnumericValueUse(int32_t value, SetOptions options) {
  return setAttribute<attribute::NonnumericValueUse>(value, kAll, options);
}
bool Chart::setPointsConnectionAcrossSkippedValues(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsConnectionAcrossSkippedValues>(value, kAll, options);
}
bool Chart::setMaxSeries(int32_t value, SetOptions options) {
  return setAttribute<attribute::MaxSeries>(value, kAll, options);
}
// The count and the percent return nothing, so a caller cannot tell from here whether the value
// was taken as given; setMaxSeries, which chooses the mode, passes its result on.
void Chart::setMaxSeriesCount(int32_t value, SetOptions options) {
  setAttribute<attribute::MaxSeriesCount>(value, kNoUndo, options);
}
void Chart::setMaxSeriesPercent(int32_t value, SetOptions options) {
  setAttribute<attribute::MaxSeriesPercent>(value, kNoUndo, options);
}
bool Chart::setSpaceMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::SpaceMode>(value, kNoUndo, options);
}

// Look of the plot.

void Chart::setOutline(bool value, SetOptions options) {
  // Outline, light and gradient affect only how the plot is painted, hence the flags without
  // recalculation and the plot area as the part concerned.
  setAttribute<attribute::Outline>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setLight(bool value, SetOptions options) {
  setAttribute<attribute::Light>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setGradient(bool value, SetOptions options) {
  setAttribute<attribute::Gradient>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}

// The active point and series belong to the own data; the sample data keeps its own pair.

void Chart::setActivePoint(int32_t value, SetOptions options) {
  setAttribute<attribute::ActivePoint>(value, kNoUndo, options);
}
void Chart::setActiveSeries(int32_t value, SetOptions options) {
  setAttribute<attribute::ActiveSeries>(value, kNoUndo, options);
}

// The options are left unnamed because they are not used: the change only marks the chart, with no
// undo, rectangle or notification. The comparison is made after the number is turned into an item,
// so an unknown number over a stored DontUse does not even mark it.
void Chart::setAnimation(int32_t value, SetOptions) {
  if (storeIfChanged(m_props.Animation, animationItemOf(value))) markChanged();
}

// Scatter and bubble roles, donut hole, angles and depth: compare, store, the common tail.

bool Chart::setPointsAxisValuesSource(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsAxisValuesSource>(value, kAll, options);
}
void Chart::setPointsAxisSeries(int32_t value, SetOptions options) {
  // The series number is stored as given, with no check here, and the method returns nothing; the
  // setters that choose a mode go through setAttribute and return its result.
  if (storeIfChanged(m_props.PointsAxisSeries, value)) applyPropertyChange(options);
}
bool Chart::setBubbleSizeValueSource(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleSizeValueSource>(value, kAll, options);
}
void Chart::setBubbleSizeCommonSeries(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.BubbleSizeCommonSeries, value)) applyPropertyChange(options);
}
bool Chart::setBubbleSizing(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleSizing>(value, kAll, options);
}
bool Chart::setBubbleChartNegativeValuesShowMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::BubbleChartNegativeValuesShowMode>(value, kAll, options);
}
void Chart::setDefaultBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.DefaultBubbleSize, value)) applyPropertyChange(options);
}
// Minimum, maximum and default size are stored independently of one another. No order between them
// is enforced here, so code that reads them cannot take one for granted from these setters.
void Chart::setMinBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MinBubbleSize, value)) applyPropertyChange(options);
}
void Chart::setMaxBubbleSize(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.MaxBubbleSize, value)) applyPropertyChange(options);
}
bool Chart::setPointsConnection(int32_t value, SetOptions options) {
  return setAttribute<attribute::PointsConnection>(value, kAll, options);
}

void Chart::setDonutChartInnerRadius(int32_t value, SetOptions options) {
  // Compared before clamping: writing 150 over a stored 100 is a change that stores 100 again.
  if (value == m_props.DonutChartInnerRadius) return;
  // The field receives only what heldToRange returns, so the given number itself is never stored
  // when it lies outside the range.
  m_props.DonutChartInnerRadius = heldToRange<attribute::DonutChartInnerRadius>(value);
  applyPropertyChange(options);
}

void Chart::setBeginAngle(const std::optional<int32_t>& value, SetOptions options) {
  // Two empty values are equal, while an empty one differs from any number, including 0, so
  // clearing an angle counts as a change.
  if (!storeIfChanged(m_props.BeginAngle, value)) return;
  // The raw value is in the field for a moment and is replaced by the held one before
  // applyPropertyChange can read it. Because the comparison above saw the raw value, repeating an
  // angle outside the range counts as a change each time, just as for the donut radius.
  m_props.BeginAngle = heldToRange<attribute::BeginAngle>(m_props.BeginAngle);
  applyPropertyChange(options);
}
void Chart::setEndAngle(const std::optional<int32_t>& value, SetOptions options) {
  // Follows setBeginAngle step by step. The two angles are not compared with each other, so they
  // can be set in either order.
  if (!storeIfChanged(m_props.EndAngle, value)) return;
  m_props.EndAngle = heldToRange<attribute::EndAngle>(m_props.EndAngle);
  applyPropertyChange(options);
}
void Chart::setChart3DDepth(const std::optional<int32_t>& value, SetOptions options) {
  if (!storeIfChanged(m_props.Chart3DDepth, value)) return;
  // The depth must likewise be held to its range before applyPropertyChange, which starts the work
  // that follows from the new value.
  m_props.Chart3DDepth = heldToRange<attribute::Chart3DDepth>(m_props.Chart3DDepth);
  applyPropertyChange(options);
}

// Store-only operations of the XML reader.

void Chart::setTransposedFlag(bool value) { m_props.AutoTransposed = value; }
// Writes AutoTransposition, a different field from the AutoTransposed that setTransposedFlag
// writes. These four only assign: nothing is compared, marked or redrawn, so reading a chart does
// not count as changing it.
void Chart::setAutoTranspositionFlag(bool value) { m_props.AutoTransposition = value; }
void Chart::storeAutoSeriesText(bool value) { m_props.AutoSeriesText = value; }
void Chart::storeAutoPointText(bool value) { m_props.AutoPointText = value; }

// The main interface's forms of these settings: no undo record, no invalid rectangle.

void Chart::setAnimation(int32_t value) {
  // Does the same as the form with options, which ignores them; a change to one has to be made in
  // the other too.
  if (storeIfChanged(m_props.Animation, animationItemOf(value))) markChanged();
}
void Chart::setSelectionMode(int32_t value) {
  // Selection changes nothing in the picture, so the flags only mark the chart and the options are
  // silent.
  setAttribute<attribute::SelectionMode>(value, kMarkChanged, SetOptions::silent());
}
void Chart::setValuesEditMode(int32_t value) {
  setAttribute<attribute::ValuesEditMode>(value, kMarkChanged, SetOptions::silent());
}
// Told from the other overload by its single argument. It returns nothing, so a refusal by
// setAttribute is not reported, and its flags ask for neither undo nor a rectangle, which is why
// the options can carry a null pointer.
void Chart::setSeriesOrderInLegend(int32_t value) {
  setAttribute<attribute::SeriesOrderInLegend>(value, kMarkChanged | kRedraw,
                                               SetOptions::notifying(nullptr));
}
void Chart::setBarChartPointsOrder(int32_t value) {
  setAttribute<attribute::BarChartPointsOrder>(value, kMarkChanged | kRedraw,
                                               SetOptions::notifying(nullptr));
}
void Chart::setNonnumericValueUse(int32_t value) {
  // Recalculation is added to the flags of the two order setters above, because a different use of
  // nonnumeric values changes what is plotted and not just its order.
  setAttribute<attribute::NonnumericValueUse>(value, kRecalculate | kMarkChanged | kRedraw,
                                              SetOptions::notifying(nullptr));
}
void Chart::setPointsConnectionAcrossSkippedValues(int32_t value) {
  // Needs recalculation for the same reason: the connection across skipped values has to be worked
  // out anew before the redraw.
  setAttribute<attribute::PointsConnectionAcrossSkippedValues>(
      value, kRecalculate | kMarkChanged | kRedraw, SetOptions::notifying(nullptr));
}

}  // namespace chart
