#pragma once
// The interfaces through which the host's interactive chart control shows a general chart: the
// main presenter interface and the snapshots of regions and geometry.
#include <cstdint>
#include <memory>
#include <vector>

#include "interactive/ChartPresenterBase.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

/// The main interface of the presenter facade. Operations that need an implementation, a site or
/// a chart and find none do nothing and answer the empty rectangle, the empty hit result, an
/// empty text or false.
class ChartPresenter : public IUnknown {
 public:
  static constexpr IID iid = ids::kIID_ChartPresenter;

  /// Borrowed; chooses the implementation for the chart and passes the chart to it.
  virtual void setChart(IChart* chart) = 0;
  virtual IChart* getChart() = 0;
  /// Borrowed; passed to the implementation and to the extension.
  virtual void setSite(ChartPresenterSite* site) = 0;
  virtual ChartPresenterSite* getSite() = 0;
  virtual void invalidate() = 0;
  /// Fills the background (unless the chart is transparent) and lets the implementation paint.
  virtual void paint(const RenderTransform& context) = 0;
  virtual void plotAreaRect(core::Rect& out) = 0;
  virtual void legendAreaRect(core::Rect& out) = 0;
  virtual void titleAreaRect(core::Rect& out) = 0;
  virtual tql::WString tooltipTextAt(const core::Point& point) = 0;
  /// With the switches of the chart's tooltip settings.
  virtual HitTestResult hitTest(const core::Point& point) = 0;
  virtual bool legendItemAt(const core::Point& point, ChartItemRef& out) = 0;
  virtual bool plotItemAt(const core::Point& point, ChartItemRef& out) = 0;
  virtual void selectionPreview(const core::Rect& rect,
                                std::vector<std::shared_ptr<ShapeElement>>& out) = 0;
  virtual bool addToSelection(const core::Rect& rect) = 0;
  virtual bool toggleSelection(const core::Rect& rect) = 0;
  virtual bool replaceSelection(const core::Rect& rect) = 0;
  virtual bool selectItemAt(const core::Point& point) = 0;
  virtual bool scaleArea(core::Rect& rect, bool& isVertical) = 0;
  virtual bool replacePointSelection(const core::Rect& rect) = 0;
  virtual bool addPointsToSelection(const core::Rect& rect) = 0;
  virtual bool togglePointsInRect(const core::Rect& rect) = 0;
  virtual bool selectLabelAt(const core::Point& point) = 0;
  virtual void setHighlightedItems(const std::vector<ChartItemRef>& items, int32_t mode) = 0;
  virtual void refreshSelection() = 0;
  virtual ValueDragInfo valueDragInfoAt(const core::Point& point) = 0;
  virtual void beginValueDrag(const ValueDragInfo& drag) = 0;
  virtual bool dragValueTo(const ValueDragInfo& drag, const core::Point& point) = 0;
  virtual void endValueDrag(const ValueDragInfo& drag, bool cancel) = 0;

 protected:
  ~ChartPresenter() = default;
};

/// Copies for the host control's own hit testing and overlays; empty without an implementation.
struct ChartPresenterSnapshots : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPresenterSnapshots;

  virtual std::vector<ChartHitRegion> plotHitRegions() = 0;
  virtual std::vector<ChartHitRegion> legendHitRegions() = 0;
  virtual std::vector<DrawnPoint> drawnPoints() = 0;
  virtual void axisGeometry(double* pointStart, double* pointEnd, core::GenericValue* firstPoint,
                            core::GenericValue* lastPoint, double* valueStart, double* valueEnd,
                            double* valueMin, double* valueMax, double* columnWidth,
                            double* originX, double* originY) = 0;
  virtual std::vector<SeriesInfo> seriesInfos() = 0;
  virtual std::vector<PointInfo> pointInfos() = 0;
  virtual std::vector<ScaleInfo> scaleInfos() = 0;
  virtual core::Rect scaleAreaRect() = 0;
  virtual bool pieGeometry(double& left, double& top, double& right, double& bottom) = 0;
  virtual bool scatterSeriesRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                                  std::vector<core::GenericValue>& pointsAxisValues) = 0;

 protected:
  ~ChartPresenterSnapshots() = default;
};

/// The platform's presenter extension: attach (the presenter), one operation the component does
/// not call, setSite.
struct PresenterExtension : IUnknown {
  static constexpr IID iid = ids::kIID_PresenterExtension;
  virtual void attach(ChartPresenter* presenter) = 0;
  virtual void unused() = 0;
  virtual void setSite(ChartPresenterSite* site) = 0;

 protected:
  ~PresenterExtension() = default;
};

}  // namespace chart
