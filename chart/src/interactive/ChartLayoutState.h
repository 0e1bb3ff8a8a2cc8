#pragma once
// The chart's area layout as one part: the layout the chart keeps, and the one that painters, the
// placement and the calculation read now (the kept one, or the temporary one of a draw at another
// size while that draw runs).
#include <cstdint>

#include "paint/ChartAreasLayout.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Holds the chart's own layout and which layout is in force. The part is not copied: the layout
/// in force may be its own.
class ChartLayoutState {
 public:
  /// The own layout starts with the placement modes of compatibilityVersion.
  explicit ChartLayoutState(int32_t compatibilityVersion);
  ChartLayoutState(const ChartLayoutState&) = delete;
  ChartLayoutState& operator=(const ChartLayoutState&) = delete;

  /// The layout the chart keeps between paints.
  ChartAreasLayout& own() { return m_own; }
  const ChartAreasLayout& own() const { return m_own; }
  /// The layout read now: the own one unless a temporary one is in force.
  ChartAreasLayout& current() { return *m_current; }
  const ChartAreasLayout& current() const { return *m_current; }
  /// Puts layout (borrowed until useOwn) in force; the own layout is left as it is.
  void useTemporary(ChartAreasLayout& layout) { m_current = &layout; }
  /// Puts the own layout back in force.
  void useOwn() { m_current = &m_own; }
  bool usesOwn() const { return m_current == &m_own; }

  /// The placed rectangle of the own layout's title, legend or plot area; the chart rectangle for
  /// any other area number.
  const core::Rect& areaRect(int32_t area) const;
  /// Stores the content rectangle of the own layout's area; an unknown area number is ignored.
  void setAreaContentRect(int32_t area, const core::Rect& content);
  /// The plot, legend and title of the own layout back at their defaults (the chart rectangle and
  /// the editing state stay).
  void resetAreaDefaults();

 private:
  ChartAreasLayout m_own;
  ChartAreasLayout* m_current = &m_own;
};

}  // namespace chart
