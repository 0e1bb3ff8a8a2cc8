#pragma once
// The records a paint leaves for the interactive presenter's hit tests: the shapes of drawn
// series items, the positions of drawn values, the legend items and their expand buttons.
#include <array>
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

/// One drawn item's shape. Coordinates by kind: 0 a segment (x1, y1, x2, y2); 1 a quadrilateral
/// (four x, then four y); 2 an elliptic sector; 3 a cubic Bezier (four points as x, y pairs);
/// 5 and 7 a band between two cubic Beziers (eight points); 6 a cubic Bezier down to the base
/// line (four points, then base); 8 and 9 the outer and inner wall band of a 3-D sector.
struct ChartHitRegion {
  static constexpr int32_t kSegment = 0;
  static constexpr int32_t kQuadrilateral = 1;
  static constexpr int32_t kSector = 2;
  static constexpr int32_t kBezier = 3;
  static constexpr int32_t kBezierBand = 5;
  static constexpr int32_t kBezierArea = 6;
  static constexpr int32_t kBezierBandBetween = 7;
  /// Centre x, y, the two sector angles, radii x, y, the band's two top points (x, y each) and its
  /// depth.
  static constexpr int32_t kOuterWall = 8;
  static constexpr int32_t kInnerWall = 9;

  int32_t kind = kSegment;
  std::array<double, 16> coordinates{};
  double base = 0.0;
  int32_t point = 0;
  int32_t series = 0;
  /// For curve kinds the same index as point.
  int32_t secondPoint = 0;
  /// 0 for values.
  int32_t itemKind = 0;
};

/// A ring sector of a gauge quality band: angles in radians clockwise from straight up (start not
/// above end, both within [0, 2 pi]); a point hits it inside the outer radius and outside the
/// inner one. coversBand: the band itself (its tooltip), else the band's text.
struct BandSectorHit {
  int32_t cx = 0;
  int32_t cy = 0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  int32_t outerRadius = 0;
  int32_t innerRadius = 0;
  int32_t band = 0;
  bool coversBand = false;
};

/// Where a value of a series was drawn.
struct DrawnPoint {
  core::Point position;
  int32_t series = 0;
  int32_t point = 0;

  friend bool operator==(const DrawnPoint&, const DrawnPoint&) = default;
};

/// A legend item's quadrilateral (x: left, left, right, right; y: top, bottom, bottom, top), the
/// item's two numbers and kind, and whether its text did not fit its rectangle.
struct LegendRegion {
  std::array<double, 4> x{};
  std::array<double, 4> y{};
  int32_t first = 0;
  int32_t second = 0;
  int32_t kind = 0;
  bool textClipped = false;
};

/// The expand button of a tree legend item: the item's number in the series title provider and
/// the button's square (left, right, top, bottom).
struct ExpandButtonRegion {
  int32_t item = 0;
  double left = 0.0;
  double right = 0.0;
  double top = 0.0;
  double bottom = 0.0;
};

}  // namespace chart
