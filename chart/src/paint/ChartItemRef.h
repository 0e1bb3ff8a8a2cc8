#pragma once
// Which chart item a drawn element or a hit stands for.
#include <compare>
#include <cstdint>

namespace chart {

/// A kind and two 64-bit values, copied by value and ordered by kind, then first, then second.
///   Series (0): series id;  Point (1): point id;  Value (2): series id and the point (its index in
///   the series, or its point id where chart hit regions are converted);  SeriesItem (3): series id
///   and the index of the item in the series view's list;  ReferenceLine (4) and ReferenceBand
///   (5): the scale view's key and the index in that scale's list;  None (6): both 0.
struct ChartItemRef {
  enum Kind : int32_t {
    Series = 0,
    Point = 1,
    Value = 2,
    SeriesItem = 3,
    ReferenceLine = 4,
    ReferenceBand = 5,
    None = 6
  };

  int32_t kind = None;
  int64_t first = 0;
  int64_t second = 0;

  ChartItemRef& setSeries(int64_t seriesId) {
    *this = ChartItemRef{Series, seriesId, 0};
    return *this;
  }
  ChartItemRef& setSeriesPoint(int64_t seriesId, int64_t point) {
    *this = ChartItemRef{Value, seriesId, point};
    return *this;
  }

  friend constexpr auto operator<=>(const ChartItemRef&, const ChartItemRef&) = default;
};

}  // namespace chart
