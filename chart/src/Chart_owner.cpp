// The chart's side of the chart objects that aggregate it (dendrogram, Gantt chart, pivot chart):
// the owner it calls back while it paints, lays itself out and recalculates.
#include "Chart.h"

#include "chartobject/ChartObjectInterfaces.h"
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
  if (paintState().layoutPassPending) {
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

namespace {

// The engines of chart objects share one interface identity, and only those that answer the
// layout results have the two passes: the others must never be called through them.
com::ComPtr<ChartLayoutEngine> twoPassEngine(LayoutEngine* engine) {
  if (!engine || !com::queryInterface<GanttLayoutResults>(engine)) return nullptr;
  return com::queryInterface<ChartLayoutEngine>(engine);
}

}  // namespace

bool Chart::ownerTakesPlot() const {
  if (!m_ownerObject) return false;
  return m_ownerObject->drawsPlot() || twoPassEngine(m_ownerLayoutEngine) != nullptr;
}

bool Chart::layoutOwnerPlot(grphcs::IGraphics* target) {
  com::ComPtr<ChartLayoutEngine> engine = twoPassEngine(m_ownerLayoutEngine);
  if (!engine || !target) return false;
  engine->layout(target);
  // The owner's window depends on the laid-out body and settles what the arrange pass shows
  // first (a view begin kept across a change of the whole interval, the scroll positions).
  ContentExtent horizontal;
  ContentExtent vertical;
  horizontal.position = getHorizontalScrollPosition();
  vertical.position = getVerticalScrollPosition();
  m_ownerObject->getContentExtent(horizontal, vertical, m_ownerLayoutEngine);
  return true;
}

void Chart::arrangeOwnerPlot(grphcs::IGraphics* target) {
  com::ComPtr<ChartLayoutEngine> engine = twoPassEngine(m_ownerLayoutEngine);
  if (engine && target) engine->arrange(target);
}

bool Chart::OwnerPlot::paintPlot(grphcs::IGraphics* target, bool monochrome, bool record) {
  IChartObject* const owner = m_chart.m_ownerObject;
  if (!owner || !owner->drawsPlot()) return false;
  core::Rect content;
  m_chart.getPlotContentRect(content);
  owner->draw(target, monochrome ? 1 : 0, record ? 1 : 0, content, m_chart.m_ownerLayoutEngine);
  return true;
}

void Chart::OwnerPlot::chartRecalculated() {
  IChartObject* const owner = m_chart.m_ownerObject;
  if (!owner) return;
  owner->clearDrawnRegions();
  owner->afterChartRecalculated(0);
}

void Chart::OwnerPlot::drawnRegionsStale() {
  if (m_chart.m_ownerObject) m_chart.m_ownerObject->clearDrawnRegions();
}

}  // namespace chart
