#pragma once
// What the series and point views read of the scale views that place a series.
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

class SeriesView;

/// The drawing element of a scale as a point view maps through it.
class SeriesAxis {
 public:
  /// The pixel of a value along the element's direction.
  virtual float valueToPixel(double value) const = 0;
  /// The scale's values run along y (a bar chart's point scale, a column chart's value scale).
  virtual bool isVertical() const = 0;
  /// A flat element (vertical or horizontal), not an arc.
  virtual bool isStraight() const = 0;
  /// The plot rectangle the element maps into.
  virtual core::Rect plotRect() const = 0;

 protected:
  ~SeriesAxis() = default;
};

/// A scale view as the series views read it. Borrowed by the series views that it places.
class SeriesScale {
 public:
  enum Type : int32_t { Values = 0, Points = 1 };

  virtual int32_t scaleType() const = 0;
  /// The key under which the plot area keeps the scale.
  virtual int64_t key() const = 0;
  /// The scale's range (lowest, highest), absent while it has none.
  virtual std::optional<std::pair<double, double>> range() = 0;
  /// The scale's label at a position (a value; a category's number on a point scale).
  virtual tql::WString labelText(const core::Numeric& position) = 0;
  /// The share in percent of the series' value at the point among its stack.
  virtual double pointShare(const SeriesView& series, int32_t point) = 0;
  /// A value scale showing normalized stacks in percent.
  virtual bool percentMode() const = 0;
  /// The slot of the series across a category: the offset of its centre from the category's
  /// position and its width, in category units.
  virtual void barSlot(const SeriesView& series, double& offset, double& width) = 0;
  /// The scale's drawing element; null while it has none.
  virtual SeriesAxis* axis() = 0;

 protected:
  ~SeriesScale() = default;
};

}  // namespace chart
