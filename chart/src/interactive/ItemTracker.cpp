/*
 * Moving the current item keeps earlier visits until reset; whole series are never recorded.
 */
#include "interactive/ItemTracker.h"

namespace chart {

void ItemTracker::reset() {
  m_current = Item();
  m_visited.clear();
}

void ItemTracker::setCurrentItem(int32_t series, int32_t point) {
  m_current = Item{series, point};
  if (point != kWholeSeries) m_visited.insert({series, point});
}

}  // namespace chart
