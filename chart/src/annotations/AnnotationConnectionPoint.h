#pragma once
// One outgoing interface of an annotation collection: the listeners advised on it and the walk
// that tells them of an event.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"

namespace chart {

/// The connection point of one event interface, embedded in the object that sources it. AddRef
/// and Release go to that object (the container), so a point handed out keeps its container
/// alive; QueryInterface answers IUnknown and IConnectionPoint only.
/// Advise: null sink or cookie pointer E_POINTER; a sink that does not answer the event interface
/// CONNECT_E_CANNOTCONNECT. Unadvise of a cookie that names no listener: CONNECT_E_NOCONNECTION.
/// A cookie is the slot index plus one; slots never move, so cookies stay valid until unadvised.
class AnnotationConnectionPoint final : public IConnectionPoint {
 public:
  /// container is borrowed: the point lives inside it.
  AnnotationConnectionPoint(IConnectionPointContainer& container, const IID& eventIid);
  ~AnnotationConnectionPoint();
  AnnotationConnectionPoint(const AnnotationConnectionPoint&) = delete;
  AnnotationConnectionPoint& operator=(const AnnotationConnectionPoint&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT GetConnectionInterface(IID* out) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;
  HRESULT EnumConnections(IEnumConnections** out) override;

  const IID& eventIid() const { return m_eventIid; }
  /// Number of advised listeners.
  uint32_t listenerCount() const;

  /// Walks the slots from the first to the last, skipping empty ones; each listener is asked for
  /// Event and call(Event&) runs on those that answer. Listeners may advise and unadvise during
  /// the walk: each is held for its own call, and slots added meanwhile are visited too.
  template <class Event, class Call>
  void fire(Call&& call) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
      com::ComPtr<Event> listener = com::queryInterface<Event>(m_slots[i].get());
      if (listener) call(*listener);
    }
  }

  /// Releases every listener (the collection's last step when it goes).
  void releaseAll();

 private:
  IConnectionPointContainer* m_container;
  IID m_eventIid;
  std::vector<com::ComPtr<IUnknown>> m_slots;
};

}  // namespace chart
