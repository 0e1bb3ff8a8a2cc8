#pragma once
// Slots by point index of which few are filled: a dense series labels about one point in a
// hundred and fifty, and a slot per point would cost more than the point's value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace chart {

/// Reads as a list of size() slots, each the empty T unless filled; only filled slots are held,
/// in the order of their indexes.
template <class T>
class SparsePointSlots {
 public:
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  /// The number of filled slots.
  std::size_t filled() const { return m_filled.size(); }
  /// n slots: the filled ones from n on are released.
  void resize(std::size_t n) {
    m_size = n;
    m_filled.erase(lower(n), m_filled.end());
  }
  /// Slot i, or the empty T for one not filled or out of range.
  const T& operator[](std::size_t i) const {
    static const T kEmpty{};
    const auto it = lower(i);
    return it != m_filled.end() && it->first == i ? it->second : kEmpty;
  }
  /// Slot i (i below size()) to fill, held from now on.
  T& slot(std::size_t i) {
    if (m_filled.empty() || m_filled.back().first < i) return m_filled.emplace_back(i, T{}).second;
    const auto it = lower(i);
    if (it != m_filled.end() && it->first == i) return it->second;
    return m_filled.emplace(it, i, T{})->second;
  }
  /// Slot i empty again.
  void reset(std::size_t i) {
    const auto it = lower(i);
    if (it != m_filled.end() && it->first == i) m_filled.erase(it);
  }
  /// Slot k becomes the old slot order[k] (empty for -1 or an index out of range); no slots stay
  /// no slots.
  void remap(const std::vector<int32_t>& order) {
    if (m_size == 0) return;
    std::vector<std::pair<std::size_t, T>> remapped;
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (order[k] < 0) continue;
      const auto from = lower(static_cast<std::size_t>(order[k]));
      if (from != m_filled.end() && from->first == static_cast<std::size_t>(order[k]))
        remapped.emplace_back(k, from->second);
    }
    m_filled.swap(remapped);
    m_size = order.size();
  }
  /// f(index, slot) for every filled slot, in index order.
  template <class F>
  void forEach(F&& f) const {
    for (const auto& [index, value] : m_filled) f(index, value);
  }

 private:
  using Filled = std::vector<std::pair<std::size_t, T>>;
  typename Filled::iterator lower(std::size_t i) {
    return std::lower_bound(m_filled.begin(), m_filled.end(), i,
                            [](const auto& entry, std::size_t at) { return entry.first < at; });
  }
  typename Filled::const_iterator lower(std::size_t i) const {
    return std::lower_bound(m_filled.begin(), m_filled.end(), i,
                            [](const auto& entry, std::size_t at) { return entry.first < at; });
  }

  std::size_t m_size = 0;
  Filled m_filled;
};

/// f(index, slot) for every slot of a dense list, in index order.
template <class T, class F>
void forEachSlot(const std::vector<T>& slots, F&& f) {
  for (std::size_t i = 0; i < slots.size(); ++i) f(i, slots[i]);
}
template <class T, class F>
void forEachSlot(const SparsePointSlots<T>& slots, F&& f) {
  slots.forEach(std::forward<F>(f));
}

}  // namespace chart
