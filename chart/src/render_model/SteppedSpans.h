#pragma once
// Numbers appended in order, kept as spans of evenly stepping values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace chart {

/// The numbers of a run of columns or faces, appended in order and kept as spans that step
/// evenly: a run of a million points comes as a few spans. A span's step is set by its second
/// number, which lies at most MaxStep past its first; the k-th number is found by a binary search
/// over the spans. The first span lies in the object itself: the run of a short series (most
/// often one span) makes no list.
template <uint32_t MaxStep>
class SteppedSpans {
 public:
  std::size_t size() const { return m_count; }
  void clear() {
    m_rest.clear();
    m_count = 0;
  }

  void add(uint32_t value) {
    if (m_count != 0) {
      Span& last = m_rest.empty() ? m_first : m_rest.back();
      const uint64_t next = static_cast<uint64_t>(value) - last.first;
      if (value > last.first &&
          ((last.count == 1 && next <= MaxStep) || next == uint64_t{last.count} * last.step)) {
        if (last.count == 1) last.step = static_cast<uint32_t>(next);
        ++last.count;
        ++m_count;
        return;
      }
      m_rest.push_back(Span{value, 1, 1, static_cast<uint32_t>(m_count)});
    } else {
      m_first = Span{value, 1, 1, 0};
    }
    ++m_count;
  }

  /// The k-th number appended (k below size()).
  uint32_t operator[](std::size_t k) const {
    if (m_rest.empty() || k < m_rest.front().before) return numberOf(m_first, k);
    // The last span that begins at or before number k.
    const auto span = std::upper_bound(m_rest.begin(), m_rest.end(), k,
                                       [](std::size_t at, const Span& s) { return at < s.before; });
    return numberOf(*(span - 1), k);
  }

  /// Calls visit(number) for each, first appended first.
  template <class Visit>
  void forEach(Visit&& visit) const {
    if (m_count == 0) return;
    forEachOf(m_first, visit);
    for (const Span& span : m_rest) forEachOf(span, visit);
  }
  /// Calls visit(number) for each, last appended first.
  template <class Visit>
  void forEachBackward(Visit&& visit) const {
    if (m_count == 0) return;
    for (std::size_t s = m_rest.size(); s-- > 0;) forEachBackwardOf(m_rest[s], visit);
    forEachBackwardOf(m_first, visit);
  }

 private:
  struct Span {
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t step = 1;
    /// The numbers of the spans before.
    uint32_t before = 0;
  };
  static uint32_t numberOf(const Span& s, std::size_t k) {
    return s.first + static_cast<uint32_t>(k - s.before) * s.step;
  }
  template <class Visit>
  static void forEachOf(const Span& span, Visit& visit) {
    for (uint32_t k = 0; k < span.count; ++k) visit(span.first + k * span.step);
  }
  template <class Visit>
  static void forEachBackwardOf(const Span& span, Visit& visit) {
    for (uint32_t k = span.count; k-- > 0;) visit(span.first + k * span.step);
  }

  /// The first span, while there is a number; the spans after it.
  Span m_first;
  std::vector<Span> m_rest;
  std::size_t m_count = 0;
};

}  // namespace chart
