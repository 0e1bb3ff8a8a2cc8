/*
 * Works out how far an arc reaches from its centre on a unit circle, then scales and places that
 * reach in a rectangle. Centre, radius and bounds all start from arcExtents, so they agree on the
 * angles and the vertical ratio.
 */
#include "render_model/ArcScaleGeometry.h"

#include <algorithm>
#include <cmath>

#include "paint/PixelRounding.h"

namespace chart {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTurn = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kEpsilon = 1.1920929e-07f;
/// Below this a sum of two opposite extents counts as none.
constexpr float kNoReach = 1.0e-6f;

/// Whether the direction, moved by whole turns to at least lo, lies within [lo, hi].
bool passes(float direction, float lo, float hi) {
  // Direction 0 with lo 1 and hi 7 gives ceil(0.16) = 1 turn, so moved is 6.28 and lies inside.
  const float moved = direction + std::ceil((lo - direction) / kTurn) * kTurn;
  // The product is negative between the ends and 0 on either one; the epsilon makes an arc that
  // stops on the direction count.
  return (moved - lo) * (moved - hi) < kEpsilon;
}

}  // namespace

void ArcScaleGeometry::setStartAngle(float angle) { m_start = kHalfPi - angle; }

void ArcScaleGeometry::setEndAngle(float angle) { m_end = kHalfPi - angle; }

ArcExtents ArcScaleGeometry::arcExtents() const {
  // Stored angles fall as the given ones rise, so the start may be the larger.
  const float lo = std::min(m_start, m_end);
  const float hi = std::max(m_start, m_end);
  const float sinLo = std::sin(lo), sinHi = std::sin(hi);
  const float cosLo = std::cos(lo), cosHi = std::cos(hi);
  ArcExtents e;
  // The 0 stands for the centre. Given angles 0 to pi/2 are stored as pi/2 and 0: top and right
  // are 1, bottom and left about 0.
  e.top = passes(kHalfPi, lo, hi) ? 1.0f : std::max({sinLo, sinHi, 0.0f});
  e.bottom = passes(3.0f * kHalfPi, lo, hi) ? 1.0f : -std::min({sinLo, sinHi, 0.0f});
  e.right = passes(0.0f, lo, hi) ? 1.0f : std::max({cosLo, cosHi, 0.0f});
  e.left = passes(kPi, lo, hi) ? 1.0f : -std::min({cosLo, cosHi, 0.0f});
  e.top *= m_verticalRatio;
  e.bottom *= m_verticalRatio;
  return e;
}

core::Point ArcScaleGeometry::arcCentre(const core::Rect& r) const {
  const ArcExtents e = arcExtents();
  const float width = static_cast<float>(rectWidth(r));
  const float height = static_cast<float>(rectHeight(r));
  const float across = e.left + e.right;
  const float down = e.top + e.bottom;
  // With both angles at pi/2 the float cosine is about -4e-8, not 0; without the threshold, left /
  // across would be 1 and put the centre on the right edge.
  const float x = r.left + (across > kNoReach ? width * e.left / across : width / 2.0f);
  const float y = r.top + (down > kNoReach ? height * e.top / down : height / 2.0f);
  return core::Point(static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y)));
}

float ArcScaleGeometry::arcRadius(const core::Rect& r) const {
  const ArcExtents e = arcExtents();
  const float across = e.left + e.right;
  const float down = e.top + e.bottom;
  const bool hasAcross = across > kNoReach;
  const bool hasDown = down > kNoReach;
  if (!hasAcross && !hasDown) return 0.0f;
  const float byHeight = hasDown ? static_cast<float>(rectHeight(r)) / down : 0.0f;
  const float byWidth = hasAcross ? static_cast<float>(rectWidth(r)) / across : 0.0f;
  if (!hasDown) return byWidth;
  if (!hasAcross) return byHeight;
  // The smaller radius fits both axes: that quarter arc in a 200 by 100 rectangle gets min(100,
  // 200) = 100.
  return std::min(byHeight, byWidth);
}

core::Rect ArcScaleGeometry::arcBounds(const core::Rect& r) const {
  const ArcExtents e = arcExtents();
  const core::Point c = arcCentre(r);
  const float radius = arcRadius(r);
  auto edge = [](float v) { return roundPixel(v); };
  return core::Rect(edge(c.x - e.left * radius), edge(c.y - e.top * radius),
                    edge(c.x + e.right * radius), edge(c.y + e.bottom * radius));
}

}  // namespace chart
