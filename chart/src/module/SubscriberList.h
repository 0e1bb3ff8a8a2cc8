#pragma once
// The listeners of one chart-like object's change notifications.
#include <array>
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"

namespace chart {

/// What listeners of a chart-like object implement; they subscribe through the object's
/// connection point (ChartEventSource).
struct ChartChangeListener : IUnknown {
  static constexpr IID iid = ids::kIID_ChartChangeListener;
  /// The object has changed.
  virtual void changed() = 0;

 protected:
  ~ChartChangeListener() = default;
};

/// Listener slots, each holding one reference or nothing. A listener's cookie is its slot index
/// plus one and stays valid until it is removed: slots never move. Four slots are kept inline;
/// when they are full the slots double (on the module heap) and never shrink.
class SubscriberList {
 public:
  static constexpr uint32_t kInlineCapacity = 4;

  SubscriberList() = default;
  ~SubscriberList() { releaseAll(); }
  SubscriberList(const SubscriberList&) = delete;
  SubscriberList& operator=(const SubscriberList&) = delete;

  /// Puts listener into the first free slot and answers its cookie; 0 (listener not kept) when
  /// listener is null or the slots cannot grow.
  uint32_t add(com::ComPtr<ChartChangeListener> listener);
  /// Empties the slot of cookie and releases its listener; false when cookie names no listener.
  bool remove(uint32_t cookie);
  /// The listener of a slot index (borrowed), or null.
  ChartChangeListener* at(uint32_t index) const {
    return index < m_capacity ? m_slots[index] : nullptr;
  }
  uint32_t capacity() const { return m_capacity; }

  /// Tells every listener, in slot order, that the object has changed. Listeners may subscribe
  /// and unsubscribe meanwhile; a notification asked for while one runs does nothing.
  void notifyAll();
  /// Releases every listener and gives the heap slots back.
  void releaseAll();

 private:
  bool grow();

  std::array<ChartChangeListener*, kInlineCapacity> m_inline{};
  ChartChangeListener** m_slots = m_inline.data();
  uint32_t m_capacity = kInlineCapacity;
  bool m_enabled = true;
};

}  // namespace chart
