/*
 * Lays a pie out in its plot area, collects its shapes and finds the items under a point. The
 * pie's rectangle is settled in two rounds: layoutScales first gives the scales provisional
 * rectangles so that the slice labels can be measured, then the final one, after which both label
 * layers are reset and the leader labels are prepared anew. The label location decides through
 * labelMode which layer, if either, takes part. Hit testing goes through collectElements, so it
 * works on the same shapes that are collected for drawing.
 */
#include "render_model/PiePlotContentView.h"

#include "engine/IChartLabelArea.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotContentHost.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeElement.h"
#include "render_model/SliceAnchor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

/// Several shown series with an exploded one leave this share of the pie's smaller side free.
constexpr double kExplodedShrink = 0.17;

}  // namespace

PiePlotContentView::PiePlotContentView(PlotContentHost* plot, AreaView* style)
    : PlotContentBase(plot, style), m_freePlacement(plot), m_edgePlacement(plot) {}

int32_t PiePlotContentView::labelMode() const {
  // The modes are the label classes: leader labels are placed freely, rim labels along the rim.
  return sliceLabelClass(plotLabelLocation(plotArea()));
}

core::Rect PiePlotContentView::labelMargins(const RenderTransform& context) {
  const int32_t mode = labelMode();
  if (mode == kFreePlacement) return m_freePlacement.margins(context, contentBounds());
  if (mode == kEdgePlacement) return m_edgePlacement.margins(context, contentBounds());
  return core::Rect(0, 0, 0, 0);
}

void PiePlotContentView::prepareLabels(const RenderTransform& context, const core::Rect& bounds) {
  // Rim labels need no step here, as their layer prepares itself when it renders.
  if (labelMode() != kFreePlacement) return;
  // This must come before arrange, which places and aligns the labels already collected but
  // gathers none.
  m_freePlacement.prepare(context);
  m_freePlacement.arrange(context, bounds);
}

void PiePlotContentView::collectLabelElements(const RenderTransform& context,
                                              std::vector<ShapeElement*>& elements) {
  const int32_t mode = labelMode();
  if (mode == kFreePlacement) m_freePlacement.render(context, elements);
  if (mode == kEdgePlacement) m_edgePlacement.render(context, elements);
}

void PiePlotContentView::invalidateLabels() {
  // Both layers are emptied whatever the mode, so that the one not in use keeps no pointers to
  // labels that are replaced meanwhile.
  m_edgePlacement.reset();
  m_freePlacement.reset();
}

core::Rect PiePlotContentView::scalesBounds(const RenderTransform&, const core::Rect& bounds) {
  // Starts inverted, so that the first scale's rectangle replaces it whole. Without a plot it is
  // answered in this state, so a caller has to rule that out first.
  core::Rect all(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                 std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min());
  if (!plotArea()) return all;
  for (const auto& scale : plotArea()->scaleViews()) {
    ScaleDrawElement* element = scale->drawElement().get();
    if (!element) continue;
    const auto* circular = dynamic_cast<const CircularScaleElement*>(element);
    const core::Rect r = circular ? circular->arc().arcBounds(bounds) : bounds;
    element->setPlotRect(r);
    all.left = std::min(all.left, r.left);
    all.top = std::min(all.top, r.top);
    all.right = std::max(all.right, r.right);
    all.bottom = std::max(all.bottom, r.bottom);
  }
  return all;
}

void PiePlotContentView::layout(const RenderTransform& context) {
  const core::Rect& b = bounds();
  const ParamGeometry geometry{static_cast<float>(b.left), static_cast<float>(b.top),
                               static_cast<float>(b.right), static_cast<float>(b.bottom), 0.0f};
  background().setGeometry(geometry);
  frame().setGeometry(geometry);
  layoutScales(context);
}

void PiePlotContentView::layoutScales(const RenderTransform& context) {
  const core::Rect content = contentBounds();
  PlotContentHost* plot = plotArea();
  if (!plot || plot->scaleViews().empty()) {
    // Without scales there is no pie to lay out: the rectangle stays the content.
    setPlotRect(content);
    return;
  }
  // This has to run before labelMargins: it sets the rectangles of the scales, and the labels are
  // measured on the slices laid out from them.
  core::Rect r = scalesBounds(context, content);
  const core::Rect m = labelMargins(context);
  r.left += m.left;
  r.top += m.top;
  r.right -= m.right;
  r.bottom -= m.bottom;
  // Wide labels could otherwise squeeze the pie away. For content of 600 by 300 the least side is
  // 100: a width of 40 grows by 30 on the left and 30 on the right.
  const float third = static_cast<float>(std::min(content.width(), content.height())) / 3.0f;
  if (static_cast<float>(r.width()) < third) {
    const int32_t grow = static_cast<int32_t>((third - static_cast<float>(r.width())) * 0.5f);
    r.left -= grow;
    r.right += grow;
  }
  if (static_cast<float>(r.height()) < third) {
    const int32_t grow = static_cast<int32_t>((third - static_cast<float>(r.height())) * 0.5f);
    r.top -= grow;
    r.bottom += grow;
  }
  // Halves are truncated above, so very small content can leave a side still inverted; it
  // collapses to zero before the intersection.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  // Growing back to a third may have pushed an edge past the content.
  r.intersect(content);
  int32_t visible = 0;
  bool exploded = false;
  for (const auto& plotSeries : plot->seriesViews()) {
    SeriesView* series = asSeriesView(plotSeries.get());
    if (!series || !series->isShown()) continue;
    // Every shown series counts, of whatever kind, while the exploded flag is taken from pies. The
    // loop may stop early, so the count is good for the test against 1 and nothing else.
    ++visible;
    const int32_t kind = series->seriesKind();
    if (kind == SeriesView::Pie || kind == SeriesView::Pie3D)
      if (const auto* pie = dynamic_cast<const PiePointView*>(series->pointView()))
        exploded = exploded || pie->isExploded();
    if (exploded && visible > 1) break;
  }
  if (exploded && visible > 1) {
    // A negative amount makes inflate shrink: a smaller side of 200 gives -17, so each edge moves
    // in by 17 and that side keeps 166.
    const int32_t by =
        static_cast<int32_t>(std::min(r.height(), r.width()) * -kExplodedShrink * 0.5);
    r.inflate(by, by);
  }
  setPlotRect(r);
  for (const auto& scale : plot->scaleViews()) {
    ScaleDrawElement* element = scale->drawElement().get();
    // A circular element places its circle itself: a tilted one keeps the pie's side free below.
    if (auto* circular = dynamic_cast<CircularScaleElement*>(element))
      circular->layout(context, plotRect());
    else if (element)
      element->setPlotRect(plotRect());
  }
  // The margins were measured on the slices of the scales' first rectangle: the labels are
  // collected again from the slices of the pie's own.
  invalidateLabels();
  // Comes after the reset, so the labels are collected anew, and takes the whole content as its
  // area, since the labels stand outside the pie's own rectangle.
  prepareLabels(context, content);
}

void PiePlotContentView::collectElements(const RenderTransform& context,
                                         std::vector<ShapeElement*>& elements) {
  prepare(context, true);
  elements.push_back(&background());
  elements.push_back(&frame());
  // The background and the frame are collected even when there is no built content to go with
  // them.
  if (!isBuilt() || !plotArea()) return;
  if (plotArea()->showScale())
    for (const auto& scale : plotArea()->scaleViews())
      scale->drawElement()->collectShapes(context, elements);
  // The point views are asked without their children, because the label layers add the labels
  // last; with them, rim labels would be collected twice.
  for (const auto& plotSeries : plotArea()->seriesViews())
    if (SeriesView* series = asSeriesView(plotSeries.get()))
      if (PointViewBase* points = series->pointView())
        points->collectElements(context, elements, false);
  collectLabelElements(context, elements);
}

std::vector<ChartItemRef> PiePlotContentView::itemsAt(const PointF& point, bool firstOnly) {
  std::vector<ChartItemRef> items;
  // Rounding serves this bounds test alone; the shapes below are tested with the exact point.
  if (!contentBounds().contains(point.round())) return items;
  std::vector<ShapeElement*> elements;
  collectElements(RenderTransform(), elements);
  // Sorted by rising z and walked from the end. The sort must be stable, or the choice among
  // shapes of equal z would be arbitrary.
  std::stable_sort(
      elements.begin(), elements.end(),
      [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() < b->zValue(); });
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    // A shape that stands for no item (a label's leader line crossing the rings) does not hide
    // the slice under it.
    if ((*it)->itemRef().kind == ChartItemRef::None || !(*it)->hitTest(point)) continue;
    items.push_back((*it)->itemRef());
    if (firstOnly) break;
  }
  return items;
}

}  // namespace chart
