#pragma once
// The connection point through which a chart-like object announces that it has changed.
#include <cstdint>

#include "module/SubscriberList.h"
#include "platform/com/ConnectionPoints.h"

namespace chart {

/// IConnectionPoint of ChartChangeListener over a SubscriberList. QueryInterface, reference
/// counting and GetConnectionPointContainer are the owner's.
/// Advise: null sink or cookie pointer E_POINTER; a sink without ChartChangeListener
/// CONNECT_E_CANNOTCONNECT (another failure of that question is returned as it is);
/// CONNECT_E_ADVISELIMIT when no slot can be added. Unadvise of a cookie that names no listener:
/// CONNECT_E_NOCONNECTION. EnumConnections lists every listener in slot order with the cookie of
/// the first slot that holds it. The cookie is 0 after every failure.
class ChartEventSource : public IConnectionPoint {
 public:
  HRESULT GetConnectionInterface(IID* out) override;
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;
  HRESULT EnumConnections(IEnumConnections** out) override;

  /// Tells every listener that the owner has changed.
  void notifyChanged() { m_subscribers.notifyAll(); }
  SubscriberList& subscribers() { return m_subscribers; }

 protected:
  ChartEventSource() = default;
  ~ChartEventSource() = default;

 private:
  SubscriberList m_subscribers;
};

}  // namespace chart
