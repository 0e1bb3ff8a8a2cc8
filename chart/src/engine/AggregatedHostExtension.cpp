/*
 * Passes interface requests on to the held object with QueryInterface: extension() asks for one
 * fixed interface, query() for the one its caller names.
 */
#include "engine/AggregatedHostExtension.h"

#include "platform/host/ChartHostExtension.h"

namespace chart {

com::ComPtr<host::ChartHostExtension> AggregatedHostExtension::extension() const {
  com::ComPtr<host::ChartHostExtension> extension;
  // The result code can be dropped because a failed request leaves the pointer empty.
  if (m_inner) m_inner->QueryInterface(host::ChartHostExtension::iid, extension.putVoid());
  return extension;
}

HRESULT AggregatedHostExtension::query(const IID& iid, void** out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!m_inner) return E_NOINTERFACE;
  const HRESULT hr = m_inner->QueryInterface(iid, out);
  // Cleared again in case the inner object wrote to *out before failing.
  if (FAILED(hr)) *out = nullptr;
  return hr;
}

}  // namespace chart
