#pragma once
// Geometric questions of hit tests and bounds: points in polygons, turned rectangles, ring and
// elliptic sectors; segments, Bezier curves and elliptic sectors against rectangles; the bounds
// of slices and arc bands. Screen coordinates, y growing downwards; angles in radians.
//
// Two angle conventions: counter-clockwise angles from +x with y taken upward (the point of a
// circle at angle a is (cx + r cos a, cy - r sin a)); and clockwise sector angles from straight up
// (a counter-clockwise a is pi/2 - a brought into [0, 2 pi)). Nothing here keeps state or fails:
// non-finite input gives a no (or a saturated rectangle), never undefined behaviour.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// A sector of a ring on an ellipse whose vertical radius is ratio x the horizontal one; angles
/// counter-clockwise, the sector running from start over sweep.
struct RingSector {
  float start = 0.0f;
  float sweep = 0.0f;
  float ratio = 1.0f;
  float centerX = 0.0f;
  float centerY = 0.0f;
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;
};

/// A band along an elliptic arc: inner radii radiusX, radiusY, the band's width added to both for
/// the outer edge; angles counter-clockwise from start to end.
struct ArcBand {
  float centerX = 0.0f;
  float centerY = 0.0f;
  float radiusX = 0.0f;
  float radiusY = 0.0f;
  float width = 0.0f;
  float start = 0.0f;
  float end = 0.0f;
};

/// The winding number of the point against the n points taken as n - 1 edges in order (callers
/// repeat the first point to close the polygon); 0 is outside, as is anything of fewer than two
/// points. A point within less than one unit of cross product of an edge's line is not counted.
int32_t polygonWindingNumber(const grphcs::PointF& point, const grphcs::PointF* points, int32_t n);

/// Whether the point lies in the rectangle (corner x, y, width, height) turned by angle about its
/// corner (x, y), the turn mapping (u, v) to (x + c(u - x) - s(v - y), y + s(u - x) + c(v - y)). Unturned
/// (|angle| below the float epsilon) the test is strict on all four sides.
bool isPointInRotatedRect(const grphcs::PointF& point, float x, float y, float width, float height,
                          float angle);

/// Whether the segment crosses the rectangle's inside; touching only a corner, or ending exactly
/// where it would enter, is no intersection, running along an edge is.
bool segmentIntersectsRect(double x0, double y0, double x1, double y1, const core::Rect& rect);
/// The same against the edges left, top, right and bottom given as doubles.
bool segmentIntersectsBounds(double x0, double y0, double x1, double y1, double left, double top,
                             double right, double bottom);

/// Whether the point lies inside the quadrilateral of the corners (x[0], y[0]) .. (x[3], y[3])
/// (crossing count; a point on a lower vertex does not count its edge).
bool quadHoldsPoint(const double* x, const double* y, double px, double py);
/// Whether the quadrilateral of the four corners and the rectangle overlap: an edge crosses the
/// rectangle or the rectangle lies wholly inside.
bool quadMeetsRect(const double* x, const double* y, const core::Rect& rect);

/// Whether the cubic Bezier curve of the four control points (x, y pairs in order) meets the
/// rectangle; the curve is flattened into six chords.
bool bezierIntersectsRect(const std::array<double, 8>& controlPoints, const core::Rect& rect);

/// Whether the counter-clockwise angle lies between the two ends (in either order) after whole
/// turns; the ends and a hair beyond them count.
bool isAngleInRange(float angle, float end1, float end2);

/// Whether the segment p1-p2 crosses the arc of radius r (vertical radius ratio x r) about the
/// centre between start and start + sweep; a tangent does not count.
bool segmentIntersectsArc(const grphcs::PointF& center, float ratio, const grphcs::PointF& p1,
                          const grphcs::PointF& p2, float radius, float start, float sweep);

/// Whether the point lies in the ring sector, both radii inclusive.
bool isPointInRingSector(const RingSector& sector, const grphcs::PointF& point);

/// Whether the point lies in the elliptic sector between the clockwise sector angles start and
/// end (radii rx, ry about the centre); the centre and the boundary count as inside.
bool isPointInEllipseSector(double start, double end, double x, double y, double centerX,
                            double centerY, double rx, double ry);

/// Whether the elliptic ring sector (outer radii rx, ry, inner radii ix, iy, clockwise sector
/// angles start to end) meets the rectangle.
bool ellipseSectorIntersectsRect(const core::Point& center, int32_t rx, int32_t ry, int32_t ix,
                                 int32_t iy, const core::Rect& rect, double start, double end);

/// Where the axis-parallel segment from p1 to p2 crosses the axis-parallel ellipse: the crossings
/// strictly between its ends go to first and second (one crossing fills both). False for a
/// slanted segment or one that misses the ellipse.
bool ellipseAxisSegmentCrossings(const grphcs::PointF& center, const grphcs::PointF& p1,
                                 const grphcs::PointF& p2, grphcs::PointF& first,
                                 grphcs::PointF& second, double rx, double ry);

/// The smallest and largest clockwise sector angles of the points about the centre on an ellipse
/// of aspect ratio (horizontal over vertical radius); a span across straight up is kept
/// unwrapped (angles above pi taken below 0). No points give lo 3 pi, hi -3 pi.
void sectorAngleSpan(const std::vector<grphcs::PointF>& points, const grphcs::PointF& center,
                     double ratio, double& lo, double& hi);

/// The integer rectangle around the ring sector, edges rounded half away from zero.
core::Rect sectorBounds(const RingSector& sector);

/// The integer rectangle around the arc band, edges rounded half away from zero.
core::Rect arcShapeBounds(const ArcBand& band);

}  // namespace chart
