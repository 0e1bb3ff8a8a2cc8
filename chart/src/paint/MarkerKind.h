#pragma once
// The kinds of point marker, shared by the painters that draw markers and the coverage that
// decides which of them can be left out.
#include <cstdint>

namespace chart {

/// Marker kinds that draw_marker draws; every other kind (0 None, and 4 Auto and 5 Alternation,
/// which callers resolve before drawing) draws nothing.
enum class MarkerKind : int32_t {
  Square = 1,
  Circle = 2,
  Rhombus = 3,
  ShadedBall = 6,
  TranslucentShadedBall = 7,
};

}  // namespace chart
