#pragma once
// What slice layout hands to label layout: where a slice lies.
#include <cstdint>

namespace chart {

/// Which label a pie slice gets for a label location: 1 one along the rim (Edge, EdgeInside,
/// EdgeAuto), 0 a leader label (Center and the locations beside the pie), 2 none.
int32_t sliceLabelClass(int32_t location);

/// One per point. A record whose centre, radii and yScale are all zero marks a point without a
/// slice, which gets no label.
struct SliceAnchor {
  int32_t centerX = 0;
  int32_t centerY = 0;
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;
  float startAngle = 0.0f;
  float endAngle = 0.0f;
  float yScale = 0.0f;

  bool isEmpty() const {
    return centerX == 0 && centerY == 0 && innerRadius == 0.0f && outerRadius == 0.0f &&
           yScale == 0.0f;
  }
  float midAngle() const { return (startAngle + endAngle) / 2.0f; }
  /// The mid angle, moved by whole turns into [-pi/2, 3 pi/2], lies within [-pi/2, pi/2].
  bool isRightHalf() const;
  /// The mid angle, moved by whole turns into [0, 2 pi], does not lie within [0, pi].
  bool isLowerHalf() const;
  /// The height of the bounding rectangle of the slice's ring sector.
  double boundsHeight() const;
};

}  // namespace chart
