/*
 * Connects a sink to a source's connection point and breaks the connection again by cookie. Each
 * call looks the point up anew through the source's connection point container, so a caller keeps
 * the source, the interface id and the cookie, but not the point.
 */
#include "platform/com/Advise.h"

#include "platform/com/ComPtr.h"

namespace com {

namespace {
HRESULT findPoint(IUnknown* source, const IID& iid, ComPtr<IConnectionPoint>& point) {
  ComPtr<IConnectionPointContainer> container;
  HRESULT hr = source->QueryInterface(IConnectionPointContainer::iid, container.putVoid());
  if (FAILED(hr)) return hr;
  if (!container) return E_NOINTERFACE;
  hr = container->FindConnectionPoint(iid, point.put());
  if (SUCCEEDED(hr) && !point) return CONNECT_E_NOCONNECTION;
  return hr;
}
}  // namespace

HRESULT advise(IUnknown* source, const IID& iid, IUnknown* sink, uint32_t* cookie) {
  if (cookie) *cookie = 0;
  if (!source) return E_INVALIDARG;
  if (!cookie) return E_POINTER;
  ComPtr<IConnectionPoint> point;
  HRESULT hr = findPoint(source, iid, point);
  if (FAILED(hr)) return hr;
  uint32_t given = 0;
  hr = point->Advise(sink, &given);
  // The cookie is handed out only on success; after a failure the caller reads the 0 set at the
  // start.
  if (SUCCEEDED(hr)) *cookie = given;
  return hr;
}

HRESULT unadvise(IUnknown* source, const IID& iid, uint32_t cookie) {
  if (!source) return E_INVALIDARG;
  ComPtr<IConnectionPoint> point;
  HRESULT hr = findPoint(source, iid, point);
  if (FAILED(hr)) return hr;
  return point->Unadvise(cookie);
}

}  // namespace com
