/*
 * Runs one placement pass over the plot's point labels and keeps its outcome until reset.
 * Rendering triggers the pass, which gathers two lists of borrowed pointers and then claims
 * rectangles in a collision index that lives for that pass alone. Reset must come before a listed
 * label is destroyed, because render walks both lists on each call.
 */
#include "render_model/PointLabelLayer.h"

#include "paint/LabelCollisionIndex.h"
#include "render_model/PlotLabelCollection.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/SeriesView.h"

namespace chart {

void PointLabelLayer::prepare(const RenderTransform& context) {
  // Labels are measured on the target: a collection without one (a hit test) keeps the places.
  if (m_collected || !context.target) return;
  collect(context);
  place(context);
  m_collected = true;
}

void PointLabelLayer::reset() {
  m_collected = false;
  m_unedited.clear();
  m_edited.clear();
}

void PointLabelLayer::render(const RenderTransform& context, std::vector<ShapeElement*>& elements) {
  prepare(context);
  for (PointLabelView* label : m_unedited) label->collectElements(context, elements);
  for (PointLabelView* label : m_edited) label->collectElements(context, elements);
}

void PointLabelLayer::collect(const RenderTransform& context) {
  collectPlotLabels(
      m_plot, context,
      [](const PointViewBase& points) -> const auto& { return points.labelViews(); }, m_unedited,
      m_edited);
}

void PointLabelLayer::place(const RenderTransform& context) {
  LabelCollisionIndex index;
  index.reset(m_plot ? m_plot->labelBounds() : core::Rect());
  // Edited labels claim first, so an unedited one that meets them gives way, while two edited ones
  // may overlap.
  placeLabels(context, index, m_edited, false);
  placeLabels(context, index, m_unedited, true);
}

void PointLabelLayer::placeLabels(const RenderTransform& context, LabelCollisionIndex& index,
                                  const std::vector<PointLabelView*>& labels, bool avoidOverlap) {
  for (PointLabelView* label : labels) {
    // Undoes a hide from an earlier pass, so that this pass judges the label afresh.
    label->show();
    const core::Rect r = label->labelRect(context);
    if (avoidOverlap && !index.isFree(r, nullptr, false))
      label->hide();
    else
      index.add(r);
  }
  for (PointLabelView* label : labels) label->setAnchorPointFixed(true);
}

}  // namespace chart
