#pragma once
// The content of an axis chart's plot area: its background and frame, the scales laid out around
// the inner plot rectangle, the series' point views and their labels, and the point hit tests.
#include <cstdint>
#include <vector>

#include "render_model/CompositeView.h"
#include "render_model/HitRecord.h"
#include "render_model/PointLabelLayer.h"

namespace chart {

class PlotContentHost;

/// Borrows its plot area, which owns the series and scale views, and the area whose style its
/// background and frame take. Elements come in the order
/// background, frame, the scales' (when the chart shows scales), the point views', the labels'.
/// A hit test collects and orders the whole scene (no state is kept).
class PlotContentView final : public CompositeView {
 public:
  PlotContentView(PlotContentHost* plot, AreaView* style);

  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements) override;
  PlotContentHost* plotArea() const { return m_plot; }
  /// Where the series are drawn, inside the scales' room.
  const core::Rect& plotRect() const { return m_plotRect; }
  /// The point labels are collected and placed again on the next collection.
  void resetLabels() { m_labels.reset(); }
  /// The items of the elements under the point (rounded half away from zero), topmost first, the
  /// earlier collected first among equal z; nothing outside the content rectangle.
  std::vector<ChartItemRef> itemsAt(const PointF& point, bool firstOnly);
  /// The scales' items, or the exact item, or else the nearest line point; then the anchor and
  /// the tooltip rows.
  HitTestResult hitTest(const PointF& point, bool scalesOnly, bool exactOnly);
  /// Orders the hits by item and makes their rows: a heading (the category) before the first row
  /// of each point, then the series' rows; trend lines' and reference items' tooltips.
  void describeHits(HitTestResult& result);

 protected:
  void layout(const RenderTransform& context) override;
  /// Gives every scale element the room it measures on its side, twice, and the rest to the
  /// plot rectangle.
  void layoutScales(const RenderTransform& context);

 private:
  void hitTestScales(const PointF& point, HitTestResult& result);
  void hitTestExact(const PointF& point, HitTestResult& result);
  void hitTestNearest(const PointF& point, HitTestResult& result);
  void anchorHit(const core::Point& point, HitTestResult& result);

  PlotContentHost* m_plot;
  core::Rect m_plotRect;
  PointLabelLayer m_labels;
};

}  // namespace chart
