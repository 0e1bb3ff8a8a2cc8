#include "Chart.h"

// The chart's side of binding to a data host: refreshing and detaching it.

#include "engine/ChartDataHostInterfaces.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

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
