#pragma once
// What a scale view asks of the series views attached to it (the series view implements it).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

class ScaleView;

/// One cell of a series' value table: a value or nothing.
using ValueCell = std::optional<double>;
/// One column of a series' value table, one cell per point.
using ValueColumn = std::vector<ValueCell>;

/// The side of a series view that its scales see. The scales read the value columns to collect
/// their range and, on a points scale, rewrite the value column of stacked series with their
/// stacked ends and the start values with the stack bases. Borrowed: the plot area view that owns
/// both keeps series views alive as long as scales refer to them.
class ScaledSeries {
 public:
  /// Stack modes of a series.
  static constexpr int32_t kNotStacked = 1;
  static constexpr int32_t kStacked = 2;
  static constexpr int32_t kNormalized = 3;
  /// Series kinds whose points take a slot of a category.
  static constexpr int32_t kColumnKind = 1;
  static constexpr int32_t kColumn3DKind = 2;

  /// The series id, the first id of the series' chart items.
  virtual int64_t seriesKey() const = 0;
  /// The series is drawn in the chart.
  virtual bool isShown() const = 0;
  /// The column of the value table for dimension (0 the points' positions, 1 the values); null
  /// when the table has no such column.
  virtual ValueColumn* valueColumnAt(int32_t dimension) = 0;
  /// The dimension that holds the series' values.
  virtual int32_t valueDimension() const = 0;
  /// The stacked start value of each point (the stack bases); a series that is not stacked
  /// holds one entry, the base value.
  virtual ValueColumn& startValues() = 0;
  /// The point's value as the chart holds it, before stacking; none for a missing value.
  virtual std::optional<core::Numeric> rawValue(int32_t pointIndex) const = 0;
  /// kNotStacked, kStacked or kNormalized.
  virtual int32_t stackMode() const = 0;
  /// Series with equal names stack together.
  virtual const tql::WString& stackName() const = 0;
  /// Which point view draws the series: 0 lines, 1 columns, 2 3-D columns, 3 pies, 4 3-D pies.
  virtual int32_t seriesKind() const = 0;
  virtual ScaleView* valueScale() const = 0;
  virtual ScaleView* pointScale() const = 0;
  /// Told by scale that it no longer measures the series.
  virtual void detachScale(ScaleView* scale) = 0;
  /// The scale's plot rectangle changed: the series' point view lays itself out anew.
  virtual void invalidatePointView() = 0;

 protected:
  ~ScaledSeries() = default;
};

}  // namespace chart
