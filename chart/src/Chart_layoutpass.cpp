#include "Chart.h"

// The layout pass that the host asks for before it paints, the custom model that a host
// installs, and the chart's side of binding to a data host.

#include "engine/ChartCustomModel.h"
#include "engine/NotImplemented.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

void Chart::prepareLayout() {
  if (!m_LayoutPassPending) return;
  // Without a measuring target the pass stays pending for the next request.
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  if (!measuring) return;
  if (!m_CustomModel || !m_CustomModel->paintsItself())
    notImplemented("prepareLayout (the plot-area and legend paints of the layout pass)");
  core::Rect view;
  getPlotViewRect(view);
  m_CustomModel->paint(measuring.get(), 0, 1, view, m_calculatorModelContext);
  m_LayoutPassPending = false;
  m_LegendLayoutPending = true;
}

void Chart::setCustomModel(ChartCustomModel* model) {
  // The host keeps the model alive while it is set: the chart holds no reference.
  m_CustomModel = model;
  m_calculatorModelContext = model ? model->getCalculatorContext() : nullptr;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->customModelChanged();
}

void Chart::refreshDataBinding() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (!extension) return;
  com::ComPtr<IUnknown> binder;
  extension->getDataSourceBinder(binder.put());
  if (!binder) return;
  notImplemented("refreshDataBinding (binding through the host's data source binder)");
}

void Chart::detachDataHost(bool) {
  // Only an unbound chart can be detached here: nothing in this build attaches a data host.
  if (m_dataHost) notImplemented("detachDataHost from an attached data host");
  m_ValuesNotStored = false;
  m_DataSourceName = tql::WString();
  recordHostUndo();
  markChanged();
}

}  // namespace chart
