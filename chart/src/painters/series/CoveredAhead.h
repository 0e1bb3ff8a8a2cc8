#pragma once
// Hundreds of 3-D columns or bars one pixel thick at one place, of every length: most of them a
// later, longer one paints over wholly, so they are held back until their run ends and only
// recorded.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace chart {

/// Holds a run of drawings of one key (equal keys draw alike but for their length: how far
/// each reaches, larger the farther) and paints them in order once the run ends. The caller
/// proves, for its shapes, that a drawing whose base changes no pixel (asked through
/// leavesBase at its turn) changes pixels only where a later drawing of the run reaching
/// margin farther covers them wholly in opaque colour: such a drawing is only recorded, and the
/// pixels are as if it were drawn. The caller paints the run before it draws anything else.
template <class Held>
class CoveredAhead {
 public:
  using Key = std::array<int64_t, 8>;
  /// A longer run is painted part by part, which covers less but holds less.
  static constexpr std::size_t kMostHeld = 4096;

  explicit CoveredAhead(int32_t margin) : m_margin(margin) {}

  bool empty() const { return m_run.empty(); }
  /// Whether a drawing of the key continues the run held.
  bool continues(const Key& key) const {
    return !m_run.empty() && m_key == key && m_run.size() < kMostHeld;
  }
  void hold(const Key& key, int32_t length, Held held) {
    if (m_run.empty()) m_key = key;
    m_run.push_back(Entry{length, std::move(held)});
  }
  /// Paints the run in order: paint(held) for a drawing drawn, record(held) for one a later
  /// drawing covers and whose base leavesBase(held) says it would leave as it is.
  template <class LeavesBase, class Paint, class Record>
  void paintRun(LeavesBase&& leavesBase, Paint&& paint, Record&& record) {
    // The farthest length among the drawings after each one.
    m_fartherAfter.assign(m_run.size(), INT32_MIN);
    for (std::size_t i = m_run.size(); i-- > 1;)
      m_fartherAfter[i - 1] = std::max(m_fartherAfter[i], m_run[i].length);
    for (std::size_t i = 0; i < m_run.size(); ++i) {
      Entry& entry = m_run[i];
      if (m_fartherAfter[i] >= int64_t{entry.length} + m_margin && leavesBase(entry.held)) {
        ++m_leftOut;
        record(entry.held);
      } else {
        paint(entry.held);
      }
    }
    m_run.clear();
  }
  /// Drawings only recorded so far.
  int64_t leftOut() const { return m_leftOut; }

 private:
  struct Entry {
    int32_t length = 0;
    Held held;
  };
  int32_t m_margin;
  Key m_key{};
  std::vector<Entry> m_run;
  std::vector<int32_t> m_fartherAfter;
  int64_t m_leftOut = 0;
};

}  // namespace chart
