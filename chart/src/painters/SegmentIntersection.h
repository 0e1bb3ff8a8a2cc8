#pragma once
// The crossing point of two line segments, used where outlines and lines are cut at a limit.
#include "paint/PointF.h"

namespace chart {

/// True with the crossing point of segments a1-a2 and b1-b2 in out, false when they do not
/// meet (out untouched). A shared end point is the answer; touching counts as crossing.
/// Collinear overlapping segments that share no end point answer their first overlap point on
/// b1-b2 (b1 itself when it lies on a1-a2, else a1); non-finite input answers false.
bool intersect_segments(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2,
                        PointF& out);

}  // namespace chart
