/*
 * Keeps the listeners of one event interface in a vector of slots, where a listener's cookie is
 * its slot index plus one. Advise fills the first empty slot or appends one, and Unadvise empties
 * a slot without removing it, so the other cookies stay valid. References to the point are counted
 * on its container.
 */
#include "annotations/AnnotationConnectionPoint.h"

#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/HResult.h"

namespace chart {

AnnotationConnectionPoint::AnnotationConnectionPoint(IConnectionPointContainer& container,
                                                     const IID& eventIid)
    : m_container(&container), m_eventIid(eventIid) {}

AnnotationConnectionPoint::~AnnotationConnectionPoint() { releaseAll(); }

HRESULT AnnotationConnectionPoint::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != IUnknown::iid && iid != IConnectionPoint::iid) return E_NOINTERFACE;
  *out = static_cast<IConnectionPoint*>(this);
  AddRef();
  return S_OK;
}

// The point has no count of its own: whoever holds it keeps the container alive.
uint32_t AnnotationConnectionPoint::AddRef() { return m_container->AddRef(); }

uint32_t AnnotationConnectionPoint::Release() { return m_container->Release(); }

HRESULT AnnotationConnectionPoint::GetConnectionInterface(IID* out) {
  if (!out) return E_POINTER;
  *out = m_eventIid;
  return S_OK;
}

HRESULT AnnotationConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  *out = m_container;
  m_container->AddRef();
  return S_OK;
}

HRESULT AnnotationConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) {
  if (cookie) *cookie = 0;
  if (!sink || !cookie) return E_POINTER;
  void* raw = nullptr;
  if (FAILED(sink->QueryInterface(m_eventIid, &raw)) || !raw) return CONNECT_E_CANNOTCONNECT;
  com::ComPtr<IUnknown> listener = com::ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(raw));
  // After cookies 1, 2 and 3 and an Unadvise of 2, the next listener gets 2 again, so a cookie
  // names its listener only until Unadvise.
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    if (!m_slots[i]) {
      m_slots[i] = std::move(listener);
      *cookie = static_cast<uint32_t>(i + 1);
      return S_OK;
    }
  }
  // Keeps every cookie within 32 bits; 0 stays free to mean no connection.
  if (m_slots.size() >= UINT32_MAX - 1) return CONNECT_E_ADVISELIMIT;
  m_slots.push_back(std::move(listener));
  *cookie = static_cast<uint32_t>(m_slots.size());
  return S_OK;
}

HRESULT AnnotationConnectionPoint::Unadvise(uint32_t cookie) {
  // Zero is ruled out first because cookie - 1 would wrap around.
  if (cookie == 0 || cookie > m_slots.size() || !m_slots[cookie - 1]) return CONNECT_E_NOCONNECTION;
  // Moved out first: the listener's release may call back into this point.
  com::ComPtr<IUnknown> gone = std::move(m_slots[cookie - 1]);
  m_slots[cookie - 1] = nullptr;
  return S_OK;
}

HRESULT AnnotationConnectionPoint::EnumConnections(IEnumConnections** out) {
  if (!out) return E_POINTER;
  std::vector<CONNECTDATA> connections;
  // Cookies come from slot positions, not from the order of output: with the second of three slots
  // empty, 1 and 3 are listed.
  for (std::size_t i = 0; i < m_slots.size(); ++i)
    if (m_slots[i])
      connections.push_back(CONNECTDATA{m_slots[i].get(), static_cast<uint32_t>(i + 1)});
  return com::createConnectionEnumerator(connections, out);
}

uint32_t AnnotationConnectionPoint::listenerCount() const {
  uint32_t count = 0;
  for (const com::ComPtr<IUnknown>& slot : m_slots)
    if (slot) ++count;
  return count;
}

// The swap empties m_slots before any listener is released, so a callback during release finds no
// connections. A repeated call does nothing.
void AnnotationConnectionPoint::releaseAll() {
  std::vector<com::ComPtr<IUnknown>> gone;
  gone.swap(m_slots);
}

}  // namespace chart
