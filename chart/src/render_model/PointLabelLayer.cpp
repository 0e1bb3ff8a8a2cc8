#include "render_model/PointLabelLayer.h"

#include "paint/LabelCollisionIndex.h"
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
  if (!m_plot) return;
  for (const auto& plotSeries : m_plot->seriesViews()) {
    SeriesView* series = asSeriesView(plotSeries.get());
    if (!series || !series->isShown()) continue;
    PointViewBase* points = series->pointView();
    if (!points) continue;
    points->layout(context);
    const auto& labels = points->labelViews();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      PointLabelView* label = labels[i].get();
      if (!label || label->text().empty()) continue;
      (points->notEditing(static_cast<int32_t>(i)) ? m_unedited : m_edited).push_back(label);
    }
  }
}

void PointLabelLayer::place(const RenderTransform& context) {
  LabelCollisionIndex index;
  index.reset(m_plot ? m_plot->labelBounds() : core::Rect());
  placeLabels(context, index, m_edited, false);
  placeLabels(context, index, m_unedited, true);
}

void PointLabelLayer::placeLabels(const RenderTransform& context, LabelCollisionIndex& index,
                                  const std::vector<PointLabelView*>& labels, bool avoidOverlap) {
  for (PointLabelView* label : labels) {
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
