#include "engine/ChartDataHostSink.h"

namespace chart {

HRESULT ChartDataHostSink::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IUnknown::iid || iid == DataHostEvents::iid) {
    *out = static_cast<DataHostEvents*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

uint32_t ChartDataHostSink::AddRef() { return static_cast<uint32_t>(++m_count); }

uint32_t ChartDataHostSink::Release() {
  const int32_t count = --m_count;
  if (count == 0) delete this;
  return static_cast<uint32_t>(count);
}

void ChartDataHostSink::onEvent() {
  // A copy runs: the reload may end the binding, which detaches this sink.
  if (const std::function<void()> reload = m_reload) reload();
}

}  // namespace chart
