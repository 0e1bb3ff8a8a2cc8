#pragma once
// Gathering the labels of a plot's shown series, as the label layers do before they place them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render_model/PlotSeriesHost.h"
#include "render_model/PointViewBase.h"
#include "render_model/RenderTransform.h"
#include "render_model/SeriesView.h"
#include "render_model/SparsePointSlots.h"

namespace chart {

/// Lays out the point view of every shown series of the plot (null: nothing) and appends its
/// labels of the class Label that have a text: those of points being edited to edited, the others
/// to unedited, in series and then point order. labelsOf gives a point view's labels by point.
template <class Label, class LabelsOf>
void collectPlotLabels(const PlotSeriesHost* plot, const RenderTransform& context,
                       LabelsOf labelsOf, std::vector<Label*>& unedited,
                       std::vector<Label*>& edited) {
  if (!plot) return;
  for (const auto& plotSeries : plot->seriesViews()) {
    SeriesView* series = asSeriesView(plotSeries.get());
    if (!series || !series->isShown()) continue;
    PointViewBase* points = series->pointView();
    if (!points) continue;
    // Laid out once per change: the series' elements may have laid it out already.
    if (!points->isLaidOut()) points->layout(context);
    forEachSlot(labelsOf(*points), [&](std::size_t i, const auto& slot) {
      auto* label = dynamic_cast<Label*>(slot.get());
      if (!label || label->text().empty()) return;
      (points->notEditing(static_cast<int32_t>(i)) ? unedited : edited).push_back(label);
    });
  }
}

}  // namespace chart
