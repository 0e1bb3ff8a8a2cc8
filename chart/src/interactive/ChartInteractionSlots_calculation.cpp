#include "interactive/ChartInteractionSlots.h"

// The chart's calculation as the main interface reaches it: requests to recalculate, what the
// last calculation left (its target and the display order of the series),
// the layout pass that the host asks for before it paints, and the custom model that a host
// installs.

#include "engine/ChartCustomModel.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

void ChartInteractionSlots::recalculate(grphcs::IGraphics* target) {
  // Requests that get past the suspension are counted for tests, whatever the calculator's own
  // guards then decide.
  if (!isRefreshSuspended()) ++m_recalculationRequests;
  calculator().recalculate(target);
  notifyOwnerRecalculated();
}

void ChartInteractionSlots::recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) {
  recalculate(target);
  if (refresh) notifyChanged(nullptr, true);
}

grphcs::IGraphics* ChartInteractionSlots::getCalculationTarget() {
  return calculator().calculationTarget();
}

bool ChartInteractionSlots::getDisplayOrderFlagA() { return calculator().summarySeriesShown; }

bool ChartInteractionSlots::getDisplayOrderFlagB() { return calculator().seriesHidden; }

const std::vector<int32_t>* ChartInteractionSlots::getDisplayOrder() {
  return &calculator().displayOrder;
}

void ChartInteractionSlots::prepareLayout() {
  if (!paintState().layoutPassPending) return;
  // Without a measuring target the pass stays pending for the next request.
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return;
  refreshPaintState();
  if (!customModel() || !customModel()->paintsItself()) {
    // The plot-area paint ends the pass itself; nothing painted here is shown.
    paintPlotArea(measuring.get(), false);
    if (getShowLegend()) paintLegend(measuring.get(), false);
    return;
  }
  core::Rect view;
  getPlotViewRect(view);
  customModel()->paint(measuring.get(), 0, 1, view, paintState().calculatorModelContext);
  paintState().layoutPassPending = false;
  paintState().legendLayoutPending = true;
  if (getShowLegend()) paintLegend(measuring.get(), false);
}

void ChartInteractionSlots::setCustomModel(ChartCustomModel* model) {
  // The host keeps the model alive while it is set: the chart holds no reference.
  storeCustomModel(model);
  paintState().calculatorModelContext = model ? model->getCalculatorContext() : nullptr;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->customModelChanged();
}

}  // namespace chart
