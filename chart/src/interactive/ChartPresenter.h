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
  CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_DECLARE_PURE)

 protected:
  ~ChartPresenter() = default;
};

/// Copies for the host control's own hit testing and overlays; empty without an implementation.
struct ChartPresenterSnapshots : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPresenterSnapshots;

  CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_DECLARE_PURE)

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
