#include "engine/ChartConnectionPoint.h"

namespace chart {

HRESULT ChartConnectionPoint::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != IUnknown::iid && iid != IConnectionPoint::iid) return E_NOINTERFACE;
  IConnectionPoint* self = this;
  self->AddRef();
  *out = self;
  return S_OK;
}

HRESULT ChartConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  return m_owner.QueryInterface(IConnectionPointContainer::iid, reinterpret_cast<void**>(out));
}

}  // namespace chart
