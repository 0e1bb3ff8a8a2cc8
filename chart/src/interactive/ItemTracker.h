#pragma once
// The chart's tracker of the item under the pointer, which its own painting emphasises.
#include <cstdint>
#include <set>
#include <utility>

#include "paint/ValueColors.h"

namespace chart {

/// The current item (model series and point; point -2 a whole series, (-2, -2) nothing) and the
/// values the pointer visited since the last reset. It runs no colour effects of its own.
class ItemTracker final : public ItemEmphasis {
 public:
  static constexpr int32_t kWholeSeries = -2;

  Item currentItem() const override { return m_current; }
  bool wasVisited(int32_t series, int32_t point) const override { return m_visited.count({series, point}) != 0; }
  uint32_t applyEffects(int32_t, int32_t, uint32_t color) const override { return color; }

  /// Nothing current, nothing visited.
  void reset();
  /// Makes (series, point) current; a value (point not -2) also counts as visited.
  void setCurrentItem(int32_t series, int32_t point);

 private:
  Item m_current;
  std::set<std::pair<int32_t, int32_t>> m_visited;
};

}  // namespace chart
