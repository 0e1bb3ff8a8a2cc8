/*
 * Reads, writes and resets the areas of the chart's own layout. These calls go to m_own and not to
 * the layout in force, so a temporary layout is neither read nor changed here.
 */
#include "interactive/ChartLayoutState.h"

namespace chart {

ChartLayoutState::ChartLayoutState(int32_t compatibilityVersion) : m_own(compatibilityVersion) {}

const core::Rect& ChartLayoutState::areaRect(int32_t area) const {
  const AreaPlacementHolder* holder = m_own.holder(area);
  return holder ? holder->outerRect : m_own.bounds();
}

void ChartLayoutState::setAreaContentRect(int32_t area, const core::Rect& content) {
  if (AreaPlacementHolder* holder = m_own.holder(area)) holder->contentRect = content;
}

void ChartLayoutState::resetAreaDefaults() {
  m_own.plotHolder().resetDefaults();
  m_own.legendHolder().resetDefaults();
  m_own.titleHolder().resetDefaults();
}

}  // namespace chart
