#include "Chart.h"

// The chart as its calculation sees it: the reads of ChartSource, and the few writes of a
// recalculation that the chart takes through its ChartCalculationSink.

#include "ChartService.h"
#include "engine/ChartCustomModel.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "module/ProcessServices.h"
#include "paint/ScatterDataModel.h"
#include "paint/TypeRenderer.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

int32_t Chart::hostCompatibilityVersion() const { return compatibilityVersion(); }

IUnknown* Chart::styleObject() const { return m_Style.get(); }

IChartScale* Chart::scale(ChartScaleRole role) const {
  return m_scales[static_cast<std::size_t>(role)].get();
}

IChartAxis* Chart::valuesAxis() const { return m_ValuesAxis.get(); }

IChartAxis* Chart::pointsAxis() const { return m_PointsAxis.get(); }

core::Numeric Chart::baseValue() const {
  return m_ValuesAxis ? m_ValuesAxis->getBaseValue() : core::Numeric();
}

core::Numeric Chart::pointsAxisBaseValue() const {
  return m_PointsAxis ? m_PointsAxis->getBaseValue() : core::Numeric();
}

const ChartAreasLayout& Chart::areasLayout() const { return *m_currentLayout; }

com::ComPtr<IUnknown> Chart::hostDrawingResource() const {
  com::ComPtr<IUnknown> resource;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->getDrawingResource(resource.put());
  return resource;
}

bool Chart::rendersClassically() const {
  // A chart object that draws or lays out the plot itself (a dendrogram, a Gantt chart) is drawn
  // through the chart's own painting, which calls it back; the render model knows nothing of it.
  if (ownerTakesPlot()) return true;
  // Without the module's service the chart is presented through the render model.
  return getRuntimeEnvironment() &&
         isClassicRenderingFor(m_CustomModel != nullptr, m_props.ChartType);
}

void Chart::setSeriesDrawColor(int32_t series, uint32_t color) {
  if (series == kSummarySeries)
    m_data.inUse().Summary.DrawColor = color;
  else if (m_data.inUse().Series.contains(series))
    m_data.inUse().Series.edit(series).DrawColor = color;
}

void Chart::setSummaryValue(std::size_t point, const core::Value& value) {
  if (point < m_data.inUse().Summary.Values.size())
    m_data.inUse().Summary.Values[point].setValue(value);
}

void Chart::rebuildScatterRoles() {
  if (m_ScatterDataModel) m_ScatterDataModel->rebuild();
}

void Chart::computeScatterRanges() {
  if (!m_ScatterPlot) return;
  m_ScatterPlot->axes().computeXRange();
  m_ScatterPlot->axes().computeYRange();
}

void Chart::layoutScatterPlot(grphcs::IGraphics* target, const core::Rect& area) {
  if (m_ScatterPlot) m_ScatterPlot->layout(target, area, *this, *m_currentCalculator);
}

void Chart::setScaleLineDirection(ChartScaleRole role, int32_t direction) {
  if (IChartScale* found = scale(role)) found->setLineDirection(direction);
}

void Chart::setScaleTitleRect(ChartScaleRole role, const core::Rect& rect) {
  if (IChartScale* found = scale(role)) found->setTitleRect(rect);
}

void Chart::setScaleLine(ChartScaleRole role, const core::Point& start, const core::Point& end) {
  if (IChartScale* found = scale(role)) found->setLinePoints(start, end);
}

void Chart::finishTypeRenderer() {
  if (TypeRendererRef renderer = findTypeRenderer()) renderer->afterRecalculate(*this);
}

void Chart::requestLayoutPass() { m_paintState.layoutPassPending = true; }

void Chart::beginRecalculationPass(bool ownCalculation) {
  if (m_CustomModel) m_CustomModel->beginRecalculation(true);
  if (!ownCalculation) return;
  m_paintState.records().clear();
  if (m_CustomModel) m_CustomModel->clearDrawnRegions();
}

}  // namespace chart
