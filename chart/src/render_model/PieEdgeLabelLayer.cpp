#include "render_model/PieEdgeLabelLayer.h"

#include "render_model/PieLeaderLabelLayer.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/SeriesView.h"
#include "render_model/SliceEdgeLabelView.h"
#include "script/IChartLabelArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chart {

namespace {

/// A text arc may exceed its slice by this factor before an edited label gives way.
constexpr float kOverlapTolerance = 1.05f;

}  // namespace

void PieEdgeLabelLayer::reset() {
  PointLabelLayer::reset();
  m_unedited.clear();
  m_edited.clear();
}

void PieEdgeLabelLayer::render(const RenderTransform& context, std::vector<ShapeElement*>& elements) {
  prepare(context);
  for (SliceEdgeLabelView* label : m_unedited) label->collectElements(context, elements);
  for (SliceEdgeLabelView* label : m_edited) label->collectElements(context, elements);
}

void PieEdgeLabelLayer::collect(const RenderTransform& context) {
  if (!plot()) return;
  for (const auto& plotSeries : plot()->seriesViews()) {
    SeriesView* series = asSeriesView(plotSeries.get());
    if (!series || !series->isShown()) continue;
    auto* pie = dynamic_cast<PiePointView*>(series->pointView());
    if (!pie) continue;
    pie->layout(context);
    const auto& labels = pie->edgeLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SliceEdgeLabelView* label = labels[i].get();
      if (!label || label->text().empty()) continue;
      (pie->notEditing(static_cast<int32_t>(i)) ? m_unedited : m_edited).push_back(label);
    }
  }
}

void PieEdgeLabelLayer::place(const RenderTransform& context) {
  const int32_t location = plotLabelLocation(plot());
  if (location != static_cast<int32_t>(LabelLocation::Edge) &&
      location != static_cast<int32_t>(LabelLocation::EdgeInside) &&
      location != static_cast<int32_t>(LabelLocation::EdgeAuto))
    return;
  const int32_t mode = location == static_cast<int32_t>(LabelLocation::EdgeInside) ? 0 : 1;
  std::vector<std::pair<float, float>> occupied;
  for (const auto& [labels, mayHide] : {std::pair{&m_edited, true}, std::pair{&m_unedited, false}}) {
    for (SliceEdgeLabelView* label : *labels) {
      label->show();
      const BoxGeometry g = label->edgeGeometry(context, mode);
      const float lo = std::min(g[5], g[6]), hi = std::max(g[5], g[6]);
      bool hidden = false;
      for (const auto& [start, end] : occupied) {
        if (std::max(lo, start) > std::min(hi, end)) continue;
        const SliceAnchor& a = label->anchor();
        if (mayHide && std::fabs(g[6] - g[5]) > kOverlapTolerance * std::fabs(a.endAngle - a.startAngle)) {
          label->hide();
          hidden = true;
        }
        break;
      }
      if (!hidden) occupied.emplace_back(lo, hi);
    }
  }
}

core::Rect PieEdgeLabelLayer::margins(const RenderTransform& context, const core::Rect& area) {
  prepare(context);
  core::Rect out(0, 0, 0, 0);
  for (SliceEdgeLabelView* label : m_unedited) coverOverhang(out, label->overhang(context, area));
  return out;
}

}  // namespace chart
