#pragma once
// The implementation behind the chart presenter facade: the render-model presenter or the classic
// presenter, chosen per chart. The facade owns exactly one and forwards nearly every call to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SeriesInfo.h"
#include "interactive/ChartPresenterOperations.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartItemRef.h"
#include "paint/HitRecord.h"
#include "platform/core/Geometry.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"
#include "render_model/RenderTransform.h"

namespace chart {

struct IChart;
struct ChartPresenterSite;
class ShapeElement;

/// What a value drag at a point would edit: the dragged element and the value cell (series id,
/// point id). The default record means that nothing can be dragged there.
struct ValueDragInfo {
  ChartItemRef element{ChartItemRef::Value, 0, 0};
  ChartItemRef cell{ChartItemRef::None, 0, 0};

  friend bool operator==(const ValueDragInfo&, const ValueDragInfo&) = default;
};

/// One scale as a presenter describes it for the host's overlays.
struct ScaleInfo {
  double minimum = 0.0;
  double maximum = 0.0;
  bool hasRange = false;
  double pixelStart = 0.0;
  double pixelEnd = 0.0;
  core::Rect axisRect;
  /// 1 when the axis runs vertically, 0 horizontally.
  int32_t orientation = 0;
};

/// Plain abstract class (no reference count): the facade makes it with new and destroys it. The
/// chart and the site are borrowed. Queries made before the first paint answer nothing: the empty
/// rectangle, the empty hit result, false or an empty container. No operation throws for
/// "nothing here".
class ChartPresenterBase {
 public:
  virtual ~ChartPresenterBase() = default;
  /// Stores the chart, points its active data at its own series and points and marks what was
  /// built as stale.
  virtual void setChart(IChart* chart) = 0;
  virtual void setSite(ChartPresenterSite* site) = 0;
  /// The next paint rebuilds what is cached.
  virtual void invalidate() = 0;
  /// Lays the chart out for the context's bounds and scale and draws it; the background is the
  /// facade's.
  virtual void paint(const RenderTransform& context) = 0;
  /// 1 for the render-model presenter, 0 for the classic one.
  virtual int32_t kind() const = 0;
  virtual core::Rect plotAreaRect() = 0;
  virtual core::Rect legendAreaRect() = 0;
  virtual core::Rect titleAreaRect() = 0;
  /// Empty when the point has no tooltip.
  virtual tql::WString tooltipTextAt(const core::Point& point) = 0;
  virtual HitTestResult hitTest(const core::Point& point, bool allPointValues, bool hoverOnly) = 0;
  /// The item, selection and value-drag operations, then the copies for the host control, as
  /// interactive/ChartPresenterOperations.h lists and describes them.
  CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_DECLARE_PURE)
  CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_DECLARE_PURE)
};

}  // namespace chart
