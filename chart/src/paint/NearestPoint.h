#pragma once
// Nearest points for hit tests: on a cubic Bezier segment, the foot of a point on a segment, and
// the point of an ellipse nearest to a line.
#include "paint/PointD.h"

namespace chart {

/// The point of the Bezier segment (p0, p1, p2, p3) nearest to point: the roots of the distance
/// condition, a degree-5 Bezier polynomial, are isolated by subdivision to a depth of 64 levels;
/// the candidates t = 0, the roots and t = 1 are compared, the earlier one winning a tie.
PointD bezierNearestPoint(const PointD& p0, const PointD& p1, const PointD& p2, const PointD& p3,
                          const PointD& point);

/// The foot of point on the line through (x1, y1) and (x2, y2) (the first point for a segment of
/// length 0); true when it lies within the segment.
bool projectPointOnSegment(double x1, double y1, double x2, double y2, const PointD& point,
                           PointD& foot);

/// Of the two points of the ellipse about (cx, cy) with radii rx, ry whose tangent is parallel to
/// the segment, the one nearer to the segment's line (the first on a tie); false, out untouched,
/// for a segment of length 0 or a radius of 0.
bool ellipsePointNearestToLine(double cx, double cy, double rx, double ry, double x1, double y1,
                               double x2, double y2, PointD& out);

}  // namespace chart
