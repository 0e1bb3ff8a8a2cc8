#pragma once
// Which markers of a dense series can be left out without changing a pixel.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

/// A batch of markers of one series: one kind (square, circle or rhombus), one half-extent, one
/// opaque colour, no outline. As every marker paints the same colour, their order changes
/// nothing, and a marker may be left out when every pixel it touches stays wholly covered by
/// markers that are drawn. Holds for targets drawn at scale 1 or more without rotation, as charts
/// draw; pixels outside area are never taken as covered.
class MarkerCoverage {
 public:
  /// How a square touches pixels: the classic painters' square of half-extent 2 reaches one pixel
  /// further right and down; an exact square of half-extent r spans 2r pixels each way.
  enum class SquareRule { Classic, Exact };

  MarkerCoverage(const core::Rect& area, int32_t kind, int32_t halfExtent, SquareRule squares = SquareRule::Classic);

  /// Per position, whether its marker is to be drawn.
  std::vector<bool> select(const std::vector<core::Point>& positions) const;

 private:
  /// The pixels a marker touches run from -r to this past its centre in both directions.
  int64_t reach() const;
  /// The pixel at (dx, dy) from a marker's centre lies wholly inside the marker.
  bool isInside(int64_t dx, int64_t dy) const;
  /// The index of the pixel in area, or -1.
  int64_t indexOf(int64_t x, int64_t y) const;

  core::Rect m_area;
  int32_t m_kind;
  int32_t m_r;
  SquareRule m_squares;
};

}  // namespace chart
