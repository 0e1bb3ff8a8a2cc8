/*
 * Answers requests for connection points with either the host extension's container or the chart's
 * single own point. Each lookup asks the extension afresh and, when it offers a container, passes
 * the call on and returns that result unchanged, a failure included, without turning to the own
 * point. References to the own point count on the chart, whose lifetime it shares.
 */
#include "engine/ChartConnectionPoint.h"

#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/ids/HostIds.h"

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

namespace {

com::ComPtr<IConnectionPointContainer> containerOf(IUnknown* hostExtension) {
  com::ComPtr<IConnectionPointContainer> container;
  // A missing extension and one that refuses the interface both give null, so callers need a
  // single test.
  if (hostExtension &&
      FAILED(hostExtension->QueryInterface(IConnectionPointContainer::iid, container.putVoid())))
    return nullptr;
  return container;
}

}  // namespace

HRESULT ChartConnectionPoints::enumerate(IUnknown* hostExtension, IEnumConnectionPoints** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (com::ComPtr<IConnectionPointContainer> container = containerOf(hostExtension))
    return container->EnumConnectionPoints(out);
  IConnectionPoint* points[] = {&m_own};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT ChartConnectionPoints::find(IUnknown* hostExtension, const IID& iid,
                                    IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (com::ComPtr<IConnectionPointContainer> container = containerOf(hostExtension))
    return container->FindConnectionPoint(iid, out);
  // Reached only without a container; *out is already null for the refusal.
  if (iid != ids::kIID_ChartChangeListener) return CONNECT_E_NOCONNECTION;
  IConnectionPoint* point = &m_own;
  point->AddRef();
  *out = point;
  return S_OK;
}

}  // namespace chart
