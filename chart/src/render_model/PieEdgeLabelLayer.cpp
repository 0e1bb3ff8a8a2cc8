/*
 * Gathers the rim labels of a pie plot into an unedited and an edited list and settles which of
 * them show where they meet along the rim. Both render and margins call prepare before they walk
 * the lists, and reset empties them. The lists hold raw pointers to labels owned by the point
 * views, so they have to be reset before further use once a view has replaced a label.
 */
#include "render_model/PieEdgeLabelLayer.h"

#include "engine/IChartLabelArea.h"
#include "render_model/PieLeaderLabelLayer.h"
#include "render_model/PiePointView.h"
#include "render_model/PlotLabelCollection.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/SeriesView.h"
#include "render_model/SliceEdgeLabelView.h"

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

void PieEdgeLabelLayer::render(const RenderTransform& context,
                               std::vector<ShapeElement*>& elements) {
  prepare(context);
  for (SliceEdgeLabelView* label : m_unedited) label->collectElements(context, elements);
  for (SliceEdgeLabelView* label : m_edited) label->collectElements(context, elements);
}

void PieEdgeLabelLayer::collect(const RenderTransform& context) {
  // The getter answers by reference, so the empty set for views that are not pies must outlive the
  // call.
  static const SparsePointSlots<std::shared_ptr<SliceEdgeLabelView>> kNone;
  collectPlotLabels(
      plot(), context,
      [](const PointViewBase& points)
          -> const SparsePointSlots<std::shared_ptr<SliceEdgeLabelView>>& {
        const auto* pie = dynamic_cast<const PiePointView*>(&points);
        return pie ? pie->edgeLabels() : kNone;
      },
      m_unedited, m_edited);
}

void PieEdgeLabelLayer::place(const RenderTransform& context) {
  placeAlongRims(context, plotLabelLocation(plot()), m_edited, m_unedited);
}

void PieEdgeLabelLayer::placeAlongRims(const RenderTransform& context, int32_t location,
                                       const std::vector<SliceEdgeLabelView*>& edited,
                                       const std::vector<SliceEdgeLabelView*>& unedited) {
  if (location != static_cast<int32_t>(LabelLocation::Edge) &&
      location != static_cast<int32_t>(LabelLocation::EdgeInside) &&
      location != static_cast<int32_t>(LabelLocation::EdgeAuto))
    return;
  const int32_t mode = location == static_cast<int32_t>(LabelLocation::EdgeInside) ? 0 : 1;
  std::vector<std::pair<float, float>> occupied;
  for (const auto& [labels, mayHide] : {std::pair{&edited, true}, std::pair{&unedited, false}}) {
    for (SliceEdgeLabelView* label : *labels) {
      // Undoes a hide from an earlier placing, so that each run judges the label afresh.
      label->show();
      const BoxGeometry g = label->edgeGeometry(context, mode);
      const float lo = std::min(g[5], g[6]), hi = std::max(g[5], g[6]);
      bool hidden = false;
      for (const auto& [start, end] : occupied) {
        // Arcs that merely touch count as meeting: for 0.2 to 0.5 and 0.5 to 0.9 the test 0.5 >
        // 0.5 is false, so the label goes on to the width test.
        if (std::max(lo, start) > std::min(hi, end)) continue;
        // The band keeps to its slice; whether the text runs past it is told by the text's own arc.
        const SliceAnchor& a = label->anchor();
        const float textArc = std::max(std::fabs(g[6] - g[5]), label->textSweep(context, g));
        // A slice of 0.40 rad lets its text take 0.42: a text arc of 0.45 hides an edited label,
        // one of 0.41 leaves it overlapping.
        if (mayHide && textArc > kOverlapTolerance * std::fabs(a.endAngle - a.startAngle)) {
          label->hide();
          hidden = true;
        }
        // One meeting is enough, as the width test depends on this label and its slice, not on the
        // neighbour it met.
        break;
      }
      // A hidden label claims no arc, so later labels are not tested against it.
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
