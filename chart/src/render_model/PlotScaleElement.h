#pragma once
// What the plot content needs of a scale view of its plot: the drawing element it lays out,
// collects and hit-tests, and the tooltips of the scale's reference lines and bands.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"
#include "render_model/PointF.h"
#include "render_model/RenderTransform.h"

namespace chart {

class ShapeElement;
struct HitTestResult;

/// Borrowed from the plot area for the call.
class PlotScaleElement {
 public:
  enum Side : int32_t { Left = 0, Top = 1, Right = 2, Bottom = 3 };

  /// 0 a values scale, 1 a points scale.
  virtual int32_t scaleType() const = 0;
  virtual int64_t key() const = 0;
  /// The side of the plot the element stands on.
  virtual int32_t side() const = 0;
  virtual void setPlotRect(const core::Rect& rect) = 0;
  /// The room (left, top, right, bottom) the element needs within available.
  virtual core::Rect measure(const RenderTransform& context, const core::Size& available) = 0;
  virtual void setBounds(const core::Rect& rect) = 0;
  virtual void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements) = 0;
  /// A points scale adds the items of the category under the point.
  virtual void hitTestScale(const PointF& point, HitTestResult& result) = 0;
  /// The tooltip of the scale's reference line (kind 4) or band (kind 5) at index; none when the
  /// scale has no such item.
  virtual std::optional<tql::WString> referenceToolTip(int32_t kind, int64_t index) const = 0;

 protected:
  ~PlotScaleElement() = default;
};

}  // namespace chart
