#pragma once
// The positions of a scale's ticks, ordered, for asking which kept labels and lines still stand at
// a tick.
#include <algorithm>
#include <cmath>
#include <vector>

#include "render_model/ScaleView.h"

namespace chart {

/// A value lies at a tick when one lies within tolerance of it. Asking each kept label of a scale
/// of many categories against every tick was quadratic in the categories.
class TickPositions {
 public:
  TickPositions(const std::vector<ScaleTick>& ticks, double tolerance) : m_tolerance(tolerance) {
    m_sorted.reserve(ticks.size());
    // A tick at no number is near nothing.
    for (const ScaleTick& tick : ticks)
      if (!std::isnan(tick.position)) m_sorted.push_back(tick.position);
    std::sort(m_sorted.begin(), m_sorted.end());
  }

  /// |tick - value| <= tolerance for some tick. The distance only grows away from value on
  /// either side, so the nearest tick below value and the nearest at or above it decide.
  bool near(double value) const {
    const auto above = std::lower_bound(m_sorted.begin(), m_sorted.end(), value);
    if (above != m_sorted.end() && std::fabs(*above - value) <= m_tolerance) return true;
    return above != m_sorted.begin() && std::fabs(*(above - 1) - value) <= m_tolerance;
  }

 private:
  std::vector<double> m_sorted;
  double m_tolerance;
};

}  // namespace chart
