#pragma once
// The arc that a circular scale spans: its angles, how far it reaches from its centre in each
// direction, and where its centre and radius fall in a rectangle.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

/// How far the arc reaches from its centre (unit radius) to the left, top, right and bottom.
struct ArcExtents {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

/// The geometry the circular scale elements (the angular and the radial scale of pie and donut
/// charts) share. Angles are stored as pi/2 less the angle given, in radians counter-clockwise
/// from the positive x direction. An arc that reaches nowhere in a direction and its opposite
/// (both extents 0) is centred in the rectangle along that axis and takes its radius from the
/// other axis; reaching nowhere at all, its radius is 0.
class ArcScaleGeometry {
 public:
  void setStartAngle(float angle);
  void setEndAngle(float angle);
  float startAngle() const { return m_start; }
  float endAngle() const { return m_end; }
  /// Shrinks the vertical extents (1.0 for a flat arc).
  void setVerticalRatio(float ratio) { m_verticalRatio = ratio; }
  float verticalRatio() const { return m_verticalRatio; }

  /// 1 in a direction the arc passes through, else the farthest reach of its ends and centre.
  ArcExtents arcExtents() const;
  core::Point arcCentre(const core::Rect& r) const;
  float arcRadius(const core::Rect& r) const;
  /// The bounds of the arc about arcCentre with arcRadius, edges rounded.
  core::Rect arcBounds(const core::Rect& r) const;

 private:
  float m_start = 1.5707964f;
  float m_end = 1.5707964f;
  float m_verticalRatio = 1.0f;
};

}  // namespace chart
