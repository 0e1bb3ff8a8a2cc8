#pragma once
// The hit shape that a shape element publishes for the chart's hit regions.
#include <array>
#include <cstdint>

#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

/// kind selects the form that holds: 0 a rectangle (rect), 1 a quadrilateral (its four corners'
/// x and y), 2 a ring sector (integer centre and radii, angles in radians), 3 a segment of a drawn
/// line (its ends (xs[0], ys[0]) and (xs[1], ys[1])). Sector angles are those of the chart's hit
/// regions: parametric, clockwise from straight up (angle s is the ellipse point
/// (cx + rx sin s, cy - ry cos s)), the sector running from start over sweep.
struct HitShape {
  enum Kind : int32_t { Rectangle = 0, Quadrilateral = 1, RingSector = 2, Segment = 3 };

  struct Sector {
    int32_t centerX = 0;
    int32_t centerY = 0;
    double start = 0.0;
    double sweep = 0.0;
    int32_t radiusX = 0;
    int32_t radiusY = 0;
    int32_t innerRadiusX = 0;
    int32_t innerRadiusY = 0;
  };

  int32_t kind = Rectangle;
  grphcs::RectF rect;
  std::array<double, 4> xs{};
  std::array<double, 4> ys{};
  Sector sector;
};

/// Makes out the quadrilateral of the rectangle (left, top)-(right, bottom) turned by angle about
/// its centre, clockwise on the screen for a positive angle (as rectangles and markers are drawn);
/// corners in the order top-left, top-right, bottom-right, bottom-left.
void setRotatedRect(HitShape& out, float left, float top, float right, float bottom, float angle);

/// Makes out the segment from (x1, y1) to (x2, y2).
void setSegment(HitShape& out, double x1, double y1, double x2, double y2);

}  // namespace chart
