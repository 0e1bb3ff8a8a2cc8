/*
 * Converts between scale values and places on a pie or donut circle, in both directions. The hit
 * test turns a point into a value through the subclass's coordinateToValueAt, which measures a
 * direction for the angular scale and a distance from the centre for the radial one, then looks up
 * the items at the nearest index. Everything depends on the plot rectangle stored by layout, so
 * that has to run before any mapping or hit test.
 */
#include "render_model/CircularScaleElement.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "paint/PixelRounding.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleView.h"

namespace chart {

namespace {

constexpr double kTurn = 6.283185307179586;

}  // namespace

void CircularScaleElement::layout(const RenderTransform&, const core::Rect& rect) {
  setPlotRect(rect);
}

bool CircularScaleElement::mappableRange(double& min, double& max) const {
  const auto range = owner().range();
  if (!range) return false;
  min = range->first;
  max = range->second;
  // A range narrower than DBL_EPSILON counts as none, which keeps callers from dividing by zero;
  // min and max are overwritten even then.
  return std::fabs(max - min) >= DBL_EPSILON;
}

void CircularScaleElement::hitTestScale(const PointF& point, HitTestResult& out) const {
  const core::Point p = point.round();
  const core::Rect& r = plotRect();
  if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) return;
  if (owner().scaleType() != 1) return;
  const double value = coordinateToValueAt(point);
  // A degenerate mapping gives no ring rather than an undefined rounding.
  if (!std::isfinite(value)) return;
  // Clamped so that the cast to int32_t below cannot wrap to another index.
  const int64_t index = std::clamp<int64_t>(std::llround(value), INT32_MIN, INT32_MAX);
  out.anchor = core::Rect(0, 0, 0, 0);
  for (const ChartItemRef& item :
       static_cast<const PointScale&>(owner()).itemsAt(static_cast<int32_t>(index))) {
    HitRecord record;
    record.item = item;
    out.hits.push_back(record);
  }
}

float AngularScaleElement::valueToCoordinate(double value) const {
  double min = 0.0, max = 0.0;
  if (!mappableRange(min, max)) return 0.0f;
  double a = arc().startAngle(), b = arc().endAngle();
  if (owner().reversed()) std::swap(a, b);
  // With a range of 0 to 4 and angles from pi/2 to pi/2 - 2 pi, value 1 gives 0, pointing right.
  // Values outside the range extrapolate.
  return grphcs::saturatedFloat(a + (value - min) / (max - min) * (b - a));
}

double AngularScaleElement::coordinateToValue(float angle) const {
  const auto range = owner().range();
  if (!range) return 0.0;
  float a = arc().startAngle(), b = arc().endAngle();
  if (owner().reversed()) std::swap(a, b);
  const float share = (angle - a) / (b - a);
  return range->first + static_cast<double>(share) * (range->second - range->first);
}

double AngularScaleElement::coordinateToValueAt(const PointF& point) const {
  const core::Point c = plotRect().center();
  const double dx = point.x - c.x;
  // Subtracted the other way round from dx because y grows downwards, so angles run
  // counter-clockwise.
  const double dy = c.y - point.y;
  double angle = std::atan2(dy, dx);
  // atan2 answers in (-pi, pi], while a full circle from the top spans [pi/2 - 2 pi, pi/2].
  const double lo = std::min(arc().startAngle(), arc().endAngle());
  const double hi = std::max(arc().startAngle(), arc().endAngle());
  if (angle < lo || angle > hi) {
    // Gives the smallest equivalent angle not below lo: for [-4.71, 1.57], 3.0 becomes -3.28. If
    // that exceeds hi, the direction lies in the arc's gap and stays unmoved.
    const double moved = angle + std::ceil((lo - angle) / kTurn) * kTurn;
    if (moved <= hi) angle = moved;
  }
  return coordinateToValue(static_cast<float>(angle));
}

float RadialScaleElement::valueToCoordinate(double value) const {
  const float r = radius();
  double min = 0.0, max = 0.0;
  if (!mappableRange(min, max) || rectWidth(plotRect()) == 0) return r;
  const double t = (value - min) / (max - min);
  // With a hole fraction of 0.5 and r = 100, the middle of the range lands at 50 + 25 = 75.
  return grphcs::saturatedFloat(m_holeFraction * r + t * r * (1.0 - m_holeFraction));
}

double RadialScaleElement::coordinateToValue(float radiusValue) const {
  const auto range = owner().range();
  if (!range) return 0.0;
  const double r = radius();
  const double band = (1.0 - m_holeFraction) * r;
  if (std::fabs(band) < DBL_EPSILON) return range->first;
  // The inverse of valueToCoordinate; a radius inside the hole gives a value before the range's
  // start.
  return range->first + (radiusValue - m_holeFraction * r) * (range->second - range->first) / band;
}

double RadialScaleElement::coordinateToValueAt(const PointF& point) const {
  const core::Point c = center();
  return coordinateToValue(
      std::hypot(point.x - static_cast<float>(c.x), point.y - static_cast<float>(c.y)));
}

float RadialScaleElement::ringStart(double value) const {
  if (m_holeFraction == 0.0) return 0.0f;
  // For a range of -0.5 to 1.5, hole 0.5 and radius 100, ring 1 starts at 75.25, while ring 0 ends
  // at 74.75.
  return valueToCoordinate(value - 0.49);
}

}  // namespace chart
