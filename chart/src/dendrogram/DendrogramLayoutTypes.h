#pragma once
// The records that the dendrogram's layout hands to its drawing and to its content extent.
#include <cstdint>

namespace chart {

/// The side on which the root of the tree lies. With Top and Bottom the leaves run along the
/// horizontal axis and the distance axis is vertical; with Right and Left the other way round.
enum class DendrogramOrientation : int32_t {
  Top = 0,
  Bottom = 1,
  Right = 2,
  Left = 3,
};

/// True when the leaves run along the horizontal axis (any value but Right and Left).
inline bool hasHorizontalLeafAxis(DendrogramOrientation orientation) {
  return orientation != DendrogramOrientation::Right && orientation != DendrogramOrientation::Left;
}

/// One link as the tree building reads it from the active link store, in store order.
struct DendrogramLinkEntry {
  uint32_t id = 0;
  uint32_t firstItem = 0;
  uint32_t secondItem = 0;
  double distance = 0.0;
};

/// One leaf of the leaf sequence; linked when an accepted link names the item.
struct DendrogramLeaf {
  uint32_t itemId = 0;
  bool linked = false;

  friend bool operator==(const DendrogramLeaf&, const DendrogramLeaf&) = default;
};

/// The distance scale: step = (mantissa / 10) x 10^exponent, top = topTick x step, bottom =
/// bottomTick x step, intervalCount = topTick - bottomTick steps between them.
struct DendrogramDistanceScale {
  int32_t exponent = 0;
  int32_t mantissa = 1;
  double step = 0.0;
  int32_t topTick = 0;
  int32_t bottomTick = 0;
  int32_t intervalCount = 0;
  double top = 0.0;
  double bottom = 0.0;
  /// Screen length of one step along the distance axis, set by the arrange step.
  double pixelsPerStep = 0.0;
};

/// The margins between the plot content rectangle and the tree area, in pixels.
struct DendrogramMargins {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

}  // namespace chart
