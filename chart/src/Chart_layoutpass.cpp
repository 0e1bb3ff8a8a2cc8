#include "Chart.h"

// The layout pass that the host asks for before it paints, the custom model that a host
// installs, and the chart's side of binding to a data host.

#include "engine/ChartCustomModel.h"
#include "engine/ChartDataHostInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

void Chart::prepareLayout() {
  if (!m_paintState.layoutPassPending) return;
  // Without a measuring target the pass stays pending for the next request.
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return;
  refreshPaintState();
  if (!m_CustomModel || !m_CustomModel->paintsItself()) {
    // The plot-area paint ends the pass itself; nothing painted here is shown.
    paintPlotArea(measuring.get(), false);
    if (getShowLegend()) paintLegend(measuring.get(), false);
    return;
  }
  core::Rect view;
  getPlotViewRect(view);
  m_CustomModel->paint(measuring.get(), 0, 1, view, m_paintState.calculatorModelContext);
  m_paintState.layoutPassPending = false;
  m_paintState.legendLayoutPending = true;
  if (getShowLegend()) paintLegend(measuring.get(), false);
}

void Chart::setCustomModel(ChartCustomModel* model) {
  // The host keeps the model alive while it is set: the chart holds no reference.
  m_CustomModel = model;
  m_paintState.calculatorModelContext = model ? model->getCalculatorContext() : nullptr;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->customModelChanged();
}

void Chart::refreshDataBinding() {
  // A bound data host refreshes itself and tells the chart through its events.
  if (const com::ComPtr<ChartDataHost>& titleSource = m_hostBinding.interfaces().titleSource) {
    titleSource->refresh();
    return;
  }
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension) return;
  com::ComPtr<IUnknown> binderObject;
  extension->getDataSourceBinder(binderObject.put());
  com::ComPtr<ChartDataSourceBinder> binder;
  if (binderObject) binderObject->QueryInterface(ChartDataSourceBinder::iid, binder.putVoid());
  if (binder) binder->bind(static_cast<ChartHostBinding*>(this));
}

void Chart::detachDataHost(bool notifyFirst) {
  if (!m_hostBinding.dataObject()) {
    // Nothing bound: what is left of a binding goes all the same.
    m_ValuesNotStored = false;
    m_DataSourceName = tql::WString();
    recordHostUndo();
    markChanged();
    return;
  }
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (notifyFirst && extension) extension->dataHostDetaching();
  // The host may have detached the data host itself while it was told.
  if (m_hostBinding.dataObject() && extension) extension->dataHostDetached();
  setHost(nullptr);
  recordHostUndo();
  markChanged();
}

}  // namespace chart
