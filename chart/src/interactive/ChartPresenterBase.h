#pragma once
// The implementation behind the chart presenter facade: the render-model presenter or the classic
// presenter, chosen per chart. The facade owns exactly one and forwards nearly every call to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SeriesInfo.h"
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
  /// False, out untouched, when no legend entry lies under the point.
  virtual bool legendItemAt(const core::Point& point, ChartItemRef& out) = 0;
  virtual bool plotItemAt(const core::Point& point, ChartItemRef& out) = 0;
  /// Appends highlight elements for the items inside the rectangle.
  virtual void selectionPreview(const core::Rect& rect,
                                std::vector<std::shared_ptr<ShapeElement>>& out) = 0;
  /// The rectangle operations below decide for themselves when a rectangle counts as a click and
  /// then work on the item at its centre. They answer whether the selected-objects set changed.
  virtual bool addToSelection(const core::Rect& rect) = 0;
  virtual bool toggleSelection(const core::Rect& rect) = 0;
  virtual bool replaceSelection(const core::Rect& rect) = 0;
  virtual bool selectItemAt(const core::Point& point) = 0;
  /// With a category points axis: the rectangle spanned by the scales and whether the points axis
  /// runs vertically; false, nothing written, otherwise.
  virtual bool scaleArea(core::Rect& rect, bool& isVertical) = 0;
  virtual bool replacePointSelection(const core::Rect& rect) = 0;
  virtual bool addPointsToSelection(const core::Rect& rect) = 0;
  virtual bool togglePointsInRect(const core::Rect& rect) = 0;
  virtual bool selectLabelAt(const core::Point& point) = 0;
  /// The items under the pointer; a list equal to the current one changes nothing. mode is passed
  /// on by the host and not used.
  virtual void setHighlightedItems(const std::vector<ChartItemRef>& items, int32_t mode) = 0;
  /// Shows the chart's selected-objects set again after the host changed it directly.
  virtual void refreshSelection() = 0;
  virtual ValueDragInfo valueDragInfoAt(const core::Point& point) = 0;
  virtual void beginValueDrag(const ValueDragInfo& drag) = 0;
  virtual bool dragValueTo(const ValueDragInfo& drag, const core::Point& point) = 0;
  virtual void endValueDrag(const ValueDragInfo& drag, bool cancel) = 0;
  /// The regions of the drawn plot items.
  virtual std::vector<ChartHitRegion> plotHitRegions() = 0;
  /// The regions of legend entries or text labels.
  virtual std::vector<ChartHitRegion> legendHitRegions() = 0;
  virtual std::vector<DrawnPoint> drawnPoints() = 0;
  /// The value ranges and pixel spans of the points axis and of the value axis; a null pointer is
  /// not written.
  virtual void axisGeometry(double* pointStart, double* pointEnd, core::GenericValue* firstPoint,
                            core::GenericValue* lastPoint, double* valueStart, double* valueEnd,
                            double* valueMin, double* valueMax, double* columnWidth,
                            double* originX, double* originY) = 0;
  virtual std::vector<SeriesInfo> seriesInfos() = 0;
  virtual std::vector<PointInfo> pointInfos() = 0;
  virtual std::vector<ScaleInfo> scaleInfos() = 0;
  virtual core::Rect scaleAreaRect() = 0;
  /// The pie's bounding rectangle for pie and donut charts.
  virtual bool pieGeometry(double& left, double& top, double& right, double& bottom) = 0;
  /// For scatter and bubble charts: the axis series, the bubble-size series of each series and the
  /// points-axis value of each point.
  virtual bool scatterSeriesRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                                  std::vector<core::GenericValue>& pointsAxisValues) = 0;
};

}  // namespace chart
