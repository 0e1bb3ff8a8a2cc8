/*
 * Finds where two segments meet from the signs of cross products, which need no division and no
 * slope, so vertical segments are no special case. Shared end points are answered before the side
 * tests, and only a pair that passes both side tests reaches the interpolation along b1-b2.
 */
#include "painters/SegmentIntersection.h"

#include <cmath>

namespace chart {

namespace {

constexpr float kEpsilon = 1.1920929e-7f;

// The tolerance is absolute, so at pixel-sized coordinates, where neighbouring floats lie further
// apart than this, it amounts to equality.
bool coincide(const PointF& p, const PointF& q) {
  return std::fabs(p.x - q.x) < kEpsilon && std::fabs(p.y - q.y) < kEpsilon;
}

bool isFinite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Whether p, known to lie on the line through a and b, lies between them.
bool liesWithin(const PointF& p, const PointF& a, const PointF& b) {
  return std::fmin(a.x, b.x) <= p.x && p.x <= std::fmax(a.x, b.x) && std::fmin(a.y, b.y) <= p.y &&
         p.y <= std::fmax(a.y, b.y);
}

}  // namespace

bool intersect_segments(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2,
                        PointF& out) {
  if (!isFinite(a1) || !isFinite(a2) || !isFinite(b1) || !isFinite(b2)) return false;
  if (coincide(a1, b1) || coincide(a1, b2)) {
    out = a1;
    return true;
  }
  if (coincide(a2, b1) || coincide(a2, b2)) {
    out = a2;
    return true;
  }
  // The sign of d1 and d2 tells on which side of the line a1-a2 each end of b lies; e1 and e2 ask
  // the same of a's ends.
  const float d1 = (b1.y - a1.y) * (a2.x - a1.x) - (b1.x - a1.x) * (a2.y - a1.y);
  const float d2 = (b2.y - a1.y) * (a2.x - a1.x) - (b2.x - a1.x) * (a2.y - a1.y);
  if (d1 * d2 > 0.0f) return false;
  const float e1 = (a1.y - b1.y) * (b2.x - b1.x) - (b2.y - b1.y) * (a1.x - b1.x);
  const float e2 = (a2.y - b1.y) * (b2.x - b1.x) - (b2.y - b1.y) * (a2.x - b1.x);
  if (e1 * e2 > 0.0f) return false;
  const float denominator = std::fabs(d1 - d2);
  if (denominator == 0.0f) {
    // Both on one line: they meet only where their extents overlap.
    if (liesWithin(b1, a1, a2)) {
      out = b1;
      return true;
    }
    if (liesWithin(a1, b1, b2)) {
      out = a1;
      return true;
    }
    return false;
  }
  // d1 and d2 grow with the distance from line a, so their ratio gives the way along b. For a
  // (0,0)-(4,0) and b (1,-1)-(1,3), d1 is -4, d2 is 12, t is 4/16 and the point is (1,0).
  const float t = std::fabs(d1) / denominator;
  out = PointF(b1.x + t * (b2.x - b1.x), b1.y + t * (b2.y - b1.y));
  return true;
}

}  // namespace chart
