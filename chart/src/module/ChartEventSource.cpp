/*
 * Keeps the change listeners of one object in a SubscriberList and exposes them as a COM
 * connection point. Advise turns a sink into a listener and its slot into a cookie, Unadvise hands
 * the cookie back to the list, and EnumConnections walks the slots to rebuild the pairs.
 */
#include "module/ChartEventSource.h"

#include <vector>

#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/HResultOf.h"

namespace chart {

HRESULT ChartEventSource::GetConnectionInterface(IID* out) {
  if (!out) return E_POINTER;
  *out = ChartChangeListener::iid;
  return S_OK;
}

HRESULT ChartEventSource::Advise(IUnknown* sink, uint32_t* cookie) {
  if (cookie) *cookie = 0;
  if (!sink || !cookie) return E_POINTER;
  com::ComPtr<ChartChangeListener> listener;
  HRESULT hr = sink->QueryInterface(ChartChangeListener::iid, listener.putVoid());
  if (hr == E_NOINTERFACE) return CONNECT_E_CANNOTCONNECT;
  if (FAILED(hr)) return hr;
  if (!listener) return CONNECT_E_CANNOTCONNECT;
  uint32_t added = m_subscribers.add(std::move(listener));
  // Cookies count from 1, so 0 is free to mean that no slot was given.
  if (added == 0) return CONNECT_E_ADVISELIMIT;
  *cookie = added;
  return S_OK;
}

HRESULT ChartEventSource::Unadvise(uint32_t cookie) {
  return m_subscribers.remove(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT ChartEventSource::EnumConnections(IEnumConnections** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return com::hresultOf([&] {
    std::vector<CONNECTDATA> connections;
    for (uint32_t index = 0; index < m_subscribers.capacity(); ++index) {
      ChartChangeListener* listener = m_subscribers.at(index);
      if (!listener) continue;
      // With one listener in slots 0 and 2, both entries carry cookie 1. The search ends at index
      // at the latest, because that slot holds the listener.
      uint32_t first = 0;
      while (m_subscribers.at(first) != listener) ++first;
      connections.push_back(CONNECTDATA{listener, first + 1});
    }
    return com::createConnectionEnumerator(connections, out);
  });
}

}  // namespace chart
