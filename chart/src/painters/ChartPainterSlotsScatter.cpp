/*
 * Creates the data model, axis context and plot of Scatter and Bubble charts, and answers
 * questions about roles and the points axis from them. The model and context have to exist before
 * the plot, which is built from plain pointers to both. Most queries read the model as it stands;
 * pointsAxisTakesValues reclassifies the point values and rebuilds the roles first.
 */
#include "painters/ChartPainterSlots.h"

// The scatter plot of Scatter and Bubble charts, its data roles and axis context: their making,
// what a recalculation changes in them, and what the chart answers from them.

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

// The model comes first because the axis context is constructed with it.
void ChartPainterSlots::makeScatterModel() {
  m_ScatterDataModel =
      com::ComPtr<ScatterDataModel>(new ScatterDataModel(*this, calculator(), *this, -2, -2));
  m_ScatterAxisContext =
      com::ComPtr<ScatterAxisContext>(new ScatterAxisContext(this, m_ScatterDataModel));
}

void ChartPainterSlots::makeScatterPlot() {
  m_ScatterPlot = com::ComPtr<ScatterPlot>(
      new ScatterPlot(m_ScatterAxisContext.get(), m_ScatterDataModel.get(), calculator()));
}

const ScatterDataModel* ChartPainterSlots::scatterData() const { return m_ScatterDataModel.get(); }

bool ChartPainterSlots::scatterModelHasData() const {
  return m_ScatterDataModel && m_ScatterDataModel->getValueSeriesCount() > 0 &&
         m_ScatterDataModel->getPointCount() > 0;
}

void ChartPainterSlots::rebuildScatterRoles() {
  if (m_ScatterDataModel) m_ScatterDataModel->rebuild();
}

// Until makeScatterPlot has run there are no axes to hold the ranges, and the call does nothing.
void ChartPainterSlots::computeScatterRanges() {
  if (!m_ScatterPlot) return;
  m_ScatterPlot->axes().computeXRange();
  m_ScatterPlot->axes().computeYRange();
}

void ChartPainterSlots::layoutScatterPlot(grphcs::IGraphics* target, const core::Rect& area) {
  if (m_ScatterPlot) m_ScatterPlot->layout(target, area, currentCalculation());
}

// Not a plain query: for Scatter and Bubble it changes the calculation and the model before
// answering. Classification precedes the rebuild, and the date and number tests come after both.
// Other chart types return before anything is touched.
bool ChartPainterSlots::pointsAxisTakesValues() {
  if (!isScatterOrBubbleType(chartTypeOf(getChartType()))) return false;
  calculator().classifyPointValues();
  ScatterDataModel* model = scatterDataModel();
  if (!model) return false;
  model->rebuild();
  return model->pointsAxisIsDate() || model->pointsAxisIsNumber();
}

void ChartPainterSlots::applyPointReferenceMarks() {
  if (pointsAxisTakesValues()) {
    // Point positions mean nothing on a numeric or dated points axis.
    editSubObjects().clearPointMarks();
    return;
  }
  applyPointReferenceMarksByPosition();
}

bool ChartPainterSlots::isScatterValueSeries(int32_t series) {
  return m_ScatterDataModel && m_ScatterDataModel->isValueSeries(series);
}

// On success axisSeries is -2 when the model names no points-axis series. The vectors are filled
// selectively: bubbleSizeSeries is left alone for Scatter, and pointsAxisValues is left alone when
// the axis is neither dated nor numeric, so earlier contents of either would survive the call.
bool ChartPainterSlots::getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                                        std::vector<core::GenericValue>& pointsAxisValues) {
  const ChartType type = chartTypeOf(getChartType());
  if (!isScatterOrBubbleType(type)) return false;
  if (!m_ScatterDataModel) return false;
  const ScatterDataModel& model = *m_ScatterDataModel;
  if (!model.getPointsAxisSeries(axisSeries)) axisSeries = -2;
  if (type == ChartType::Bubble) model.getBubbleSizeSeries(bubbleSizeSeries);
  if (model.pointsAxisIsDate() || model.pointsAxisIsNumber()) {
    const int32_t count = model.getPointCount();
    // One entry per point keeps indexes aligned with the points. A value that can't be read
    // becomes a default GenericValue instead of being skipped: if the second of three fails, the
    // third still sits at index 2.
    pointsAxisValues.assign(static_cast<std::size_t>(count), core::GenericValue());
    for (int32_t i = 0; i < count; ++i)
      if (!model.getPointsAxisValueAsValue(i, pointsAxisValues[static_cast<std::size_t>(i)]))
        pointsAxisValues[static_cast<std::size_t>(i)] = core::GenericValue();
  }
  return true;
}

bool ChartPainterSlots::isPointsAxisCategorical() {
  using enum ChartType;
  ChartType type = chartTypeOf(getChartType());
  // The normalized column and bar types are listed because the predicate in the default branch
  // covers the non-normalized ones only.
  switch (type) {
    case Line:
    case Step:
    case Area:
    case StackedArea:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return true;
    case Scatter:
    case Bubble:
      // Categorical while the points-axis values are neither dates nor numbers.
      return !m_ScatterAxisContext || m_ScatterAxisContext->isPointsAxisCategorical();
    default:
      return isColumnOrBarNonNormalizedType(type);
  }
}

// Clearing out first means that other chart types, or a chart without a model, give an empty
// title, not the caller's old text.
tql::WString& ChartPainterSlots::getPointsScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  // Scatter and bubble charts title their points axis after the series that supplies it.
  if (isScatterOrBubbleType(chartTypeOf(props().ChartType)) && m_ScatterDataModel)
    m_ScatterDataModel->getPointsAxisSeriesText(out);
  return out;
}

// The tests run in order: 1 for numbers, 2 for dates, 3 for values that are neither and don't come
// from the points. 0 covers what remains, including other chart types and a chart without a model.
int32_t ChartPainterSlots::getPointsAxisValueKind() {
  if (!isScatterOrBubbleType(chartTypeOf(props().ChartType))) return 0;
  // The model as it stands: asking does not rebuild it.
  const ScatterDataModel* model = m_ScatterDataModel.get();
  if (!model) return 0;
  if (model->pointsAxisIsNumber()) return 1;
  if (model->pointsAxisIsDate()) return 2;
  if (!model->isPointsAxisFromPoints()) return 3;
  return 0;
}

}  // namespace chart
