/*
 * Keeps counted references to change listeners in numbered slots and calls them in slot order. add
 * takes over one reference and remove gives it back; a full list doubles through grow. While
 * notifyAll runs, m_enabled is false, which turns a nested notifyAll into a no-op.
 */
#include "module/SubscriberList.h"

#include <cstring>
#include <limits>

#include "platform/memx/Memx.h"

namespace chart {

namespace {
// Restores the enabled flag however the notification ends.
class NotifyingScope {
 public:
  // Setting the flag to true at the end is right because notifyAll creates the scope only when it
  // was true.
  explicit NotifyingScope(bool& enabled) : m_enabled(enabled) { m_enabled = false; }
  ~NotifyingScope() { m_enabled = true; }
  NotifyingScope(const NotifyingScope&) = delete;
  NotifyingScope& operator=(const NotifyingScope&) = delete;

 private:
  bool& m_enabled;
};
}  // namespace

bool SubscriberList::grow() {
  // Keeps the byte size of the doubled array within uint32_t, so neither the doubling nor the size
  // can overflow.
  if (m_capacity > std::numeric_limits<uint32_t>::max() / 2 / sizeof(ChartChangeListener*))
    return false;
  uint32_t capacity = m_capacity * 2;
  std::size_t bytes = std::size_t{capacity} * sizeof(ChartChangeListener*);
  ChartChangeListener** slots = nullptr;
  // The inline array is not a heap block and cannot be reallocated, so the first growth allocates
  // and copies.
  if (m_slots == m_inline.data()) {
    slots = static_cast<ChartChangeListener**>(memx_malloc(bytes));
    if (!slots) return false;
    std::memcpy(slots, m_inline.data(), sizeof(m_inline));
  } else {
    slots = static_cast<ChartChangeListener**>(memx_realloc(m_slots, bytes));
    if (!slots) return false;
  }
  for (uint32_t i = m_capacity; i < capacity; ++i) slots[i] = nullptr;
  m_slots = slots;
  m_capacity = capacity;
  return true;
}

uint32_t SubscriberList::add(com::ComPtr<ChartChangeListener> listener) {
  if (!listener) return 0;
  uint32_t index = 0;
  while (index < m_capacity && m_slots[index]) ++index;
  // After growth, index is the first new slot: with 4 full slots it is 4, and the cookie becomes
  // 5.
  if (index == m_capacity && !grow()) return 0;
  m_slots[index] = listener.detach();
  return index + 1;
}

bool SubscriberList::remove(uint32_t cookie) {
  if (cookie == 0 || cookie > m_capacity || !m_slots[cookie - 1]) return false;
  // The reference is dropped when released leaves scope, after the slot is cleared, so code run by
  // that release finds the slot empty.
  com::ComPtr<ChartChangeListener> released =
      com::ComPtr<ChartChangeListener>::adopt(m_slots[cookie - 1]);
  m_slots[cookie - 1] = nullptr;
  return true;
}

void SubscriberList::notifyAll() {
  if (!m_enabled) return;
  NotifyingScope scope(m_enabled);
  // Capacity and slots are read again at every step: a listener may add or remove listeners.
  for (uint32_t index = 0; index < m_capacity; ++index) {
    // This reference keeps a listener alive until changed() returns, even if it removes itself
    // meanwhile.
    com::ComPtr<ChartChangeListener> listener =
        com::queryInterface<ChartChangeListener>(m_slots[index]);
    if (listener) listener->changed();
  }
}

void SubscriberList::releaseAll() {
  for (uint32_t index = 0; index < m_capacity; ++index) {
    com::ComPtr<ChartChangeListener> released =
        com::ComPtr<ChartChangeListener>::adopt(m_slots[index]);
    m_slots[index] = nullptr;
  }
  if (m_slots != m_inline.data()) {
    memx_free(m_slots);
    m_slots = m_inline.data();
    m_capacity = kInlineCapacity;
  }
}

}  // namespace chart
