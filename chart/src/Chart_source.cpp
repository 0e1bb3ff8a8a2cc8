#include "Chart.h"

// The chart as its calculation sees it above the paint link: the reads of ChartSource over the
// sub-objects, the layout and the owner, and the writes of a recalculation to the scatter plot.

#include "ChartService.h"
#include "engine/ChartCustomModel.h"
#include "engine/IChartAxis.h"
#include "module/ProcessServices.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {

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

bool Chart::rendersClassically() const {
  // A chart object that draws or lays out the plot itself (a dendrogram, a Gantt chart) is drawn
  // through the chart's own painting, which calls it back; the render model knows nothing of it.
  if (ownerTakesPlot()) return true;
  // Without the module's service the chart is presented through the render model.
  return getRuntimeEnvironment() &&
         isClassicRenderingFor(m_CustomModel != nullptr, m_props.ChartType);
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

}  // namespace chart
