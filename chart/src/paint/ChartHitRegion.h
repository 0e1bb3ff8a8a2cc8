#pragma once
// The records a paint leaves for the interactive presenter's hit tests: the shapes of drawn
// series items, the positions of drawn values, the legend items and their expand buttons.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

/// One drawn item's shape and the item it stands for. Coordinates by kind: 0 a segment (x1, y1,
/// x2, y2); 1 a quadrilateral (four x, then four y); 2 an elliptic sector (centre x, y, the two
/// sector angles, radii x, y, inner radii x, y: both inner radii non-zero make a ring sector);
/// 3 a cubic Bezier (four points as x, y pairs); 4 a cubic Bezier across to the vertical base line
/// x = base; 5 and 7 a band between two cubic Beziers (eight points), spanned horizontally (5) or
/// vertically (7); 6 a cubic Bezier down to the horizontal base line y = base; 8 and 9 the wall
/// band below the lower and the upper half of an ellipse. Sector angles are clockwise from straight
/// up in radians (angle s is the point (cx + rx sin s, cy - ry cos s)). Any other kind never matches.
struct ChartHitRegion {
  static constexpr int32_t kSegment = 0;
  static constexpr int32_t kQuadrilateral = 1;
  static constexpr int32_t kSector = 2;
  static constexpr int32_t kBezier = 3;
  static constexpr int32_t kBezierToVerticalBase = 4;
  static constexpr int32_t kBezierBand = 5;
  static constexpr int32_t kBezierArea = 6;
  static constexpr int32_t kBezierBandBetween = 7;
  /// Centre x, y, the two sector angles, radii x, y, the band's two top points (x, y each) and its
  /// depth.
  static constexpr int32_t kOuterWall = 8;
  static constexpr int32_t kInnerWall = 9;

  /// What the item is (itemKind).
  static constexpr int32_t kRoleValue = 0;
  static constexpr int32_t kRolePoint = 1;
  static constexpr int32_t kRoleTrendline = 2;
  static constexpr int32_t kRoleTrendlineLabel = 3;
  static constexpr int32_t kRoleScatterLine = 4;
  static constexpr int32_t kRoleReferenceBand = 5;
  static constexpr int32_t kRoleReferenceLine = 6;
  /// The point index that stands for the series as a whole.
  static constexpr int32_t kWholeSeries = -2;

  int32_t kind = kSegment;
  std::array<double, 16> coordinates{};
  double base = 0.0;
  /// The point (category) the item stands for; for trend lines their number in the series'
  /// collection, for reference items their index in the collection. The point test of a curve
  /// kind may set it to the end of the curve nearer to the query point.
  int32_t point = 0;
  /// Display index of the series; for reference items which collection (1 values axis, 0 points
  /// axis); for trend lines the low word of the series key (seriesKey holds all of it).
  int32_t series = 0;
  /// For curve kinds (3 to 7) the point at the curve's start; negative when the region stands for
  /// no particular point, which keeps point as recorded.
  int32_t secondPoint = 0;
  /// The role: 0 a value, 1 a point, 2 a trend line, 3 its label, 4 a connecting line of a
  /// scatter plot, 5 a reference band, 6 a reference line.
  int32_t itemKind = 0;
  /// The whole series key of trend-line regions (roles 2 and 3).
  int64_t seriesKey = 0;

  /// Whether the point (device pixels) lies on the item: segments within 10 pixels (exclusive),
  /// curves within 10 pixels (inclusive), areas and sectors inside. Curve kinds may set point.
  bool containsPoint(int32_t x, int32_t y);
  /// Whether the region meets the rectangle; a rectangle lying wholly inside a quadrilateral does
  /// not count, and the depth of a wall band is not tested.
  bool intersectsRect(const core::Rect& rect) const;
  /// Single-precision squared distance of the point from a segment region's segment, its ends
  /// clamped.
  float segmentDistanceSquared(int32_t x, int32_t y) const;

  /// Where containsPoint can hold: nowhere (a kind that never matches), inside a box, or anywhere
  /// (coordinates that are not finite, whose tests have no box a search could trust).
  enum class Reach { Nowhere, Box, Anywhere };
  /// The inclusive box (left, top, right, bottom) outside which containsPoint never holds, grown a
  /// little past the tests' own rounding; box is set only when the answer is Reach::Box.
  Reach hitBounds(std::array<double, 4>& box) const;
};

/// Whether the point lies inside the quadrilateral of the four corners (crossing count; a point on
/// a lower vertex does not count its edge).
bool quadContainsPoint(const std::array<double, 4>& x, const std::array<double, 4>& y, double px,
                       double py);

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

/// A marker the classic presenter drew over a highlighted value: centre, radius and the value.
struct HighlightMarker {
  int32_t x = 0;
  int32_t y = 0;
  float radius = 0.0f;
  int32_t series = 0;
  int32_t point = 0;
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
  /// A trend-line entry's whole series identifier (second holds its low word).
  int64_t seriesKey = 0;
};

class PaintRecords;

/// The secondary hit regions in the order the hit tests, outlines and selection walk them: the
/// legend's entries, then the texts of the scales and the data table that stand for a series
/// (kind 0) or a point (kind 1), with the text's item index as first and its cut flag.
std::vector<LegendRegion> secondaryHitRegions(const PaintRecords& records);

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
