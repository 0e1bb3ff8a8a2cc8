#pragma once
// What the plot contents of axis charts and of pies and donuts share: the inner plot rectangle,
// the plot area they borrow, and the hit test that turns the items under a point into the rows
// of a tooltip.
#include <cstdint>
#include <vector>

#include "paint/HitRecord.h"
#include "render_model/CompositeView.h"

namespace chart {

class PlotContentHost;

/// A hit test collects the items through the content's own item query (each content orders its
/// scene its own way), then anchors and describes them alike for every content. No state is kept
/// between hit tests.
class PlotContentBase : public CompositeView {
 public:
  /// The content of an axis chart's plot, and that of a pie or donut.
  static constexpr int32_t kAxisContent = 1;
  static constexpr int32_t kPieContent = 2;

  PlotContentBase(PlotContentHost* plot, AreaView* style);

  PlotContentHost* plotArea() const { return m_plot; }
  /// Where the series are drawn.
  const core::Rect& plotRect() const { return m_plotRect; }
  /// The labels are collected and placed again on the next collection.
  virtual void resetLabels() = 0;
  /// The scales' items, or the exact item, or else the nearest line point; then the anchor and
  /// the tooltip rows.
  virtual HitTestResult hitTest(const PointF& point, bool scalesOnly, bool exactOnly);
  /// The items of the elements under the point (rounded half away from zero), topmost first;
  /// nothing outside the content rectangle.
  virtual std::vector<ChartItemRef> itemsAt(const PointF& point, bool firstOnly) = 0;
  virtual int32_t contentKind() const = 0;
  /// Orders the hits by item and makes their rows: a heading (the category) before the first row
  /// of each point, then the series' rows; trend lines' and reference items' tooltips.
  virtual void describeHits(HitTestResult& result);

 protected:
  virtual void hitTestScales(const PointF& point, HitTestResult& result);
  virtual void hitTestExact(const PointF& point, HitTestResult& result);
  virtual void hitTestNearest(const PointF& point, HitTestResult& result);
  virtual void anchorHit(const core::Point& point, HitTestResult& result);
  /// Places the scales around the plot rectangle and sets it.
  virtual void layoutScales(const RenderTransform& context) = 0;
  void setPlotRect(const core::Rect& rect) { m_plotRect = rect; }

 private:
  core::Rect m_plotRect;
  PlotContentHost* m_plot;
};

}  // namespace chart
