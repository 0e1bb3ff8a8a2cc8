#pragma once
// The clickable areas of a chart shown as a picture: polygon outlines of the items its paint
// recorded, and the image-map entries with their details and texts.
#include <cstdint>
#include <vector>

#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// A vertex, rounded half away from zero from the recorded doubles.
struct OutlinePoint {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

/// The outline of one item: -2 as series stands for a point as a whole, -2 as point for a series
/// as a whole; kind is the item kind of the item queries. A gauge band's outline carries its text.
struct HitOutline {
  std::vector<OutlinePoint> points;
  int32_t series = -1;
  int32_t point = -1;
  int32_t kind = 0;
  tql::WString text;
  /// The series argument of the item queries: series, except that a trend line's outline
  /// carries the whole identifier of its series (series holds its low word).
  int64_t seriesKey = -1;
};

/// One clickable area: its polygon, the item's details value and its text.
struct ImageMapArea {
  std::vector<OutlinePoint> points;
  core::GenericValue details;
  tql::WString text;
};

}  // namespace chart
