// The chart's side of the chart objects that aggregate it (dendrogram, Gantt chart, pivot chart):
// the owner it calls back while it paints, lays itself out and recalculates.
#include "Chart.h"

#include "dendrogram/ChartObjectInterfaces.h"
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void Chart::setOwnerObject(IChartObject* owner) {
  m_ownerObject = owner;
  m_ownerLayoutEngine = owner ? owner->getLayoutEngine() : nullptr;
  notifyHostExtension();
}

void Chart::ensureLaidOut() {
  if (m_LayoutPassPending) {
    recalculate();
    prepareLayout();
  }
  if (!m_ownerObject || !m_ownerObject->drawsPlot()) return;
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return;
  core::Rect content;
  getPlotContentRect(content);
  m_ownerObject->draw(measuring.get(), 0, 1, content, m_ownerLayoutEngine);
}

// Only an engine with the two passes lays the plot out itself.
bool Chart::layoutOwnerPlot(grphcs::IGraphics* target) {
  com::ComPtr<ChartLayoutEngine> engine = com::queryInterface<ChartLayoutEngine>(m_ownerLayoutEngine);
  if (!engine || !target) return false;
  engine->layout(target);
  return true;
}

void Chart::arrangeOwnerPlot(grphcs::IGraphics* target) {
  com::ComPtr<ChartLayoutEngine> engine = com::queryInterface<ChartLayoutEngine>(m_ownerLayoutEngine);
  if (engine && target) engine->arrange(target);
}

IUnknown* Chart::getValueScale() { return getValuesScale(); }

bool Chart::hasVerticalScrollBar() { return isVerticalScrollBarVisible(); }

void Chart::getPlotAreaRect(core::Rect& out) { out = m_currentLayout->plotHolder().outerRect; }

void Chart::getPlotContentRect(core::Rect& out) { out = m_currentLayout->plotHolder().contentRect; }

bool Chart::paintOwnerPlot(grphcs::IGraphics* target, bool monochrome, bool record) {
  if (!m_ownerObject || !m_ownerObject->drawsPlot()) return false;
  core::Rect content;
  getPlotContentRect(content);
  m_ownerObject->draw(target, monochrome ? 1 : 0, record ? 1 : 0, content, m_ownerLayoutEngine);
  return true;
}

void Chart::notifyOwnerRecalculated() {
  if (!m_ownerObject) return;
  m_ownerObject->clearDrawnRegions();
  m_ownerObject->afterChartRecalculated(0);
}

}  // namespace chart
