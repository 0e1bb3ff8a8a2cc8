#pragma once
// One side of a polygon, beyond a pixel column, as a polygon of its own that a pixel target fills
// as it fills that side of the whole, with no clip to set.
#include <cstdint>
#include <span>

#include "render_model/ShapeGeometry.h"

namespace chart {

/// Cairo turns a polygon's edges into its rows' coverage by the edges alone: a pixel's coverage
/// comes from the edges left of it and in it, and a row is worked out whole or by sub-rows by where
/// edges begin, end and cross. The piece keeps every edge on its side and lays each edge beyond
/// the column onto the column, with the same rows and direction. Its fill covers the pixels of its
/// side as the whole's does and none beyond, as long as no sloped edge crosses the column (with a
/// margin for the fixed point), no edges laid onto the column share rows, and no two of the
/// piece's segments run on in one line (Cairo would join them). The corners are rounded to
/// Cairo's fixed point, so that pieces a whole number of pixels apart have equal corners.
class FacePiece {
 public:
  /// The corners of the part of corners (x, y pairs as the path holds them) left of column
  /// (left) or from it on; false, piece emptied, where the rules above do not hold or a corner
  /// lies beyond the image's limits.
  static bool make(const PathGeometry& corners, int32_t column, bool left, PathGeometry& piece);
  /// The same for the part above pixel row row (the rows before it): every edge beyond the row is
  /// laid onto it, where Cairo keeps no level edge, and an upright edge across it is cut short
  /// there; false where a sloped edge crosses the row.
  static bool makeAbove(const PathGeometry& corners, int32_t row, PathGeometry& piece);
  /// The corners (x, y pairs) each rounded as Cairo rounds the path's floats, which Cairo fills
  /// point for point as it fills the corners; false, copy emptied, for a corner beyond the
  /// image's limits.
  static bool fixedCopy(const PathGeometry& corners, PathGeometry& copy);
  /// The same into copy, of corners' size; false for a corner beyond the image's limits.
  static bool fixedCopy(std::span<const double> corners, std::span<double> copy);
};

}  // namespace chart
