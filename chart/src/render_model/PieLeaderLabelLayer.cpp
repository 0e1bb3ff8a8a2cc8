/*
 * Lays out the leader labels of a pie plot, either by collision at the slices' middles or as
 * stacks on both sides of the pie. The choice falls in place, from the plot's label location; for
 * the stacks, stackSides sorts each side's labels and hands them one by one to placeBelow or
 * placeAbove, which grow a queue of groups ordered top to bottom. Before the pie's size is final,
 * margins tells how far labels overhang an area; arrange then places them again and lines the
 * unedited ones up in columns. Both write m_area, which stackSides passes on as the labels'
 * limits.
 */
#include "render_model/PieLeaderLabelLayer.h"

#include "engine/IChartLabelArea.h"
#include "paint/LabelCollisionIndex.h"
#include "render_model/PlotLabelCollection.h"
#include "render_model/PlotSeriesHost.h"
#include "render_model/PointViewBase.h"
#include "render_model/SeriesView.h"
#include "render_model/SliceLabelGroup.h"
#include "render_model/SliceLeaderLabelView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

float sweepOf(const SliceLeaderLabelView* label) {
  return std::fabs(label->anchor().endAngle - label->anchor().startAngle);
}

/// How far the slice's rim at its mid angle lies from the horizontal through the centre.
float heightOf(const SliceLeaderLabelView* label) {
  const SliceAnchor& a = label->anchor();
  return std::fabs(std::sin(a.midAngle()) * a.outerRadius);
}

std::vector<PointLabelView*> asPointLabels(const std::vector<SliceLeaderLabelView*>& labels) {
  return std::vector<PointLabelView*>(labels.begin(), labels.end());
}

// Relies on the enumerators from Auto to EmptySpace being contiguous, with nothing but places
// beside the pie between them.
bool isBesideThePie(int32_t location) {
  return location >= static_cast<int32_t>(LabelLocation::Auto) &&
         location <= static_cast<int32_t>(LabelLocation::EmptySpace);
}

/// The group of label, with its rooms and edges.
std::shared_ptr<SliceLabelGroup> groupOf(const RenderTransform& context,
                                         SliceLeaderLabelView* label) {
  return makeSliceLabelGroup({label}, context);
}

/// Holds the measurements of the labels for one pass that measures them again and again.
class HeldMeasurements {
 public:
  explicit HeldMeasurements(
      std::initializer_list<const std::vector<SliceLeaderLabelView*>*> lists) {
    // The pointers are copied, so the destructor releases the same labels that were held, even if
    // the lists change in between.
    for (const std::vector<SliceLeaderLabelView*>* list : lists)
      m_labels.insert(m_labels.end(), list->begin(), list->end());
    for (SliceLeaderLabelView* label : m_labels) label->holdMeasurement(true);
  }
  ~HeldMeasurements() {
    for (SliceLeaderLabelView* label : m_labels) label->holdMeasurement(false);
  }
  // A copy would release the labels in its own destructor while the first holder still counts on
  // them.
  HeldMeasurements(const HeldMeasurements&) = delete;
  HeldMeasurements& operator=(const HeldMeasurements&) = delete;

 private:
  std::vector<SliceLeaderLabelView*> m_labels;
};

}  // namespace

int32_t plotLabelLocation(const PlotSeriesHost* plot) {
  if (plot)
    for (const auto& plotSeries : plot->seriesViews())
      if (const SeriesView* series = asSeriesView(plotSeries.get()))
        if (IChartLabelArea* area = series->labelArea()) return area->getLocation();
  return static_cast<int32_t>(LabelLocation::Center);
}

// Sides take the largest overhang, not the sum, since one margin serves all labels on that side:
// 12 followed by 8 leaves 12.
void coverOverhang(core::Rect& margins, const core::Rect& overhang) {
  margins.left = std::max(margins.left, overhang.left);
  margins.top = std::max(margins.top, overhang.top);
  margins.right = std::max(margins.right, overhang.right);
  margins.bottom = std::max(margins.bottom, overhang.bottom);
}

void collectLeaderLabels(const PlotSeriesHost* plot, const RenderTransform& context,
                         std::vector<SliceLeaderLabelView*>& unedited,
                         std::vector<SliceLeaderLabelView*>& edited) {
  collectPlotLabels(
      plot, context, [](const PointViewBase& points) -> const auto& { return points.labelViews(); },
      unedited, edited);
}

void PieLeaderLabelLayer::reset() {
  PointLabelLayer::reset();
  m_unedited.clear();
  m_edited.clear();
}

void PieLeaderLabelLayer::render(const RenderTransform& context,
                                 std::vector<ShapeElement*>& elements) {
  prepare(context);
  for (SliceLeaderLabelView* label : m_unedited) label->collectElements(context, elements);
  for (SliceLeaderLabelView* label : m_edited) label->collectElements(context, elements);
}

void PieLeaderLabelLayer::collect(const RenderTransform& context) {
  collectLeaderLabels(plot(), context, m_unedited, m_edited);
}

void PieLeaderLabelLayer::recollect(const RenderTransform& context) {
  m_unedited.clear();
  m_edited.clear();
  collect(context);
}

void PieLeaderLabelLayer::place(const RenderTransform& context) {
  const int32_t location = plotLabelLocation(plot());
  if (location == static_cast<int32_t>(LabelLocation::Center)) {
    LabelCollisionIndex index;
    index.reset(plot() ? plot()->labelBounds() : core::Rect());
    // Edited labels enter the index first, so the unedited ones are tested against them.
    placeLabels(context, index, asPointLabels(m_edited), false);
    placeLabels(context, index, asPointLabels(m_unedited), true);
    return;
  }
  if (!isBesideThePie(location)) return;
  const HeldMeasurements held({&m_unedited, &m_edited});
  // Both calls share these queues, so the unedited labels are stacked around the edited ones and
  // may push them.
  GroupQueue left, right;
  stackSides(context, m_edited, left, right);
  stackSides(context, m_unedited, left, right);
}

void PieLeaderLabelLayer::stackSides(const RenderTransform& context,
                                     const std::vector<SliceLeaderLabelView*>& labels,
                                     GroupQueue& left, GroupQueue& right) {
  std::vector<SliceLeaderLabelView*> rightLabels, leftLabels;
  for (SliceLeaderLabelView* label : labels) {
    // Coordinates forced by an earlier stacking or column alignment are dropped, so that the label
    // starts from its own position again.
    label->clearY();
    label->clearX();
    label->setLimits(m_area);
    (label->isRightHalf() ? rightLabels : leftLabels).push_back(label);
  }
  for (std::vector<SliceLeaderLabelView*>* side : {&rightLabels, &leftLabels}) {
    std::stable_sort(side->begin(), side->end(),
                     [](const SliceLeaderLabelView* a, const SliceLeaderLabelView* b) {
                       return sweepOf(a) > sweepOf(b);
                     });
    // The labels of the smallest slices beyond the limit are not placed: they would only be drawn
    // over the stacked ones, so they are hidden.
    for (std::size_t i = kMaxStackedPerSide; i < side->size(); ++i) (*side)[i]->hide();
    // With 43 labels on a side, entries 40 to 42 were hidden above and are cut off here, so the
    // show calls further down do not reach them.
    if (side->size() > kMaxStackedPerSide) side->resize(kMaxStackedPerSide);
    // New labels join at the outer ends of the queue, so they have to come from the centre line
    // outwards. The stable sort keeps equally high labels in order of falling sweep.
    std::stable_sort(side->begin(), side->end(),
                     [](const SliceLeaderLabelView* a, const SliceLeaderLabelView* b) {
                       return heightOf(a) < heightOf(b);
                     });
  }
  for (SliceLeaderLabelView* label : rightLabels) {
    label->show();
    label->isLowerHalf() ? placeBelow(context, label, right) : placeAbove(context, label, right);
  }
  for (SliceLeaderLabelView* label : leftLabels) {
    label->show();
    label->isLowerHalf() ? placeBelow(context, label, left) : placeAbove(context, label, left);
  }
}

// Adds a label of the lower half at the back of the queue. A label clear of the last group starts
// its own; otherwise the groups in its way are pushed up and merged with it, or the label is
// hidden. The distances are worked out in full before anything moves, so hiding the label leaves
// the queue as it was.
void PieLeaderLabelLayer::placeBelow(const RenderTransform& context, SliceLeaderLabelView* label,
                                     GroupQueue& queue) {
  if (queue.empty()) {
    queue.push_back(groupOf(context, label));
    return;
  }
  const core::Rect r = label->labelRect(context);
  if (static_cast<float>(r.top) > queue.back()->bottom) {
    queue.push_back(groupOf(context, label));
    return;
  }
  // How far each group from the back has to move up for the label to fit below it.
  std::vector<double> moves;
  // The line where the next group's bottom has to end. With a label top of 100 and groups at 10 to
  // 30, 40 to 75 and 80 to 110, the last moves up by 10 and need becomes 70, the middle one by 5
  // and need becomes 35, and the first stays, as 30 - 35 is negative.
  double need = r.top;
  for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
    const SliceLabelGroup& group = **it;
    const double d = group.bottom - need;
    // A distance of exactly 0 does not stop the loop, so a group that just touches is merged
    // without moving.
    if (d < 0.0) break;
    moves.push_back(d);
    if (d > group.minRoomAbove) {
      label->hide();
      return;
    }
    need -= group.bottom - group.top;
  }
  std::vector<SliceLeaderLabelView*> merged;
  for (double d : moves) {
    // The distances run from the back of the queue inwards, so popping from the back pairs each
    // with its group. The local pointer keeps the group alive after the pop.
    const std::shared_ptr<SliceLabelGroup> group = queue.back();
    queue.pop_back();
    for (SliceLeaderLabelView* moved : group->labels) moved->moveY(context, -d);
    merged.insert(merged.end(), group->labels.begin(), group->labels.end());
  }
  // Built after the moves, so that the group's edges and rooms come from the new positions.
  std::shared_ptr<SliceLabelGroup> run = makeSliceLabelGroup(merged, context);
  run->add(context, label);
  queue.push_back(run);
}

// Mirrors placeBelow for the upper half: the label enters at the front, and the groups in its way
// move down as far as their minRoomBelow allows.
void PieLeaderLabelLayer::placeAbove(const RenderTransform& context, SliceLeaderLabelView* label,
                                     GroupQueue& queue) {
  if (queue.empty()) {
    queue.push_front(groupOf(context, label));
    return;
  }
  const core::Rect r = label->labelRect(context);
  if (queue.front()->top > static_cast<float>(r.bottom)) {
    queue.push_front(groupOf(context, label));
    return;
  }
  std::vector<double> moves;
  // For a label bottom of 50 and a front group at 45 to 75, the group moves down by 5 and ends at
  // 80, which is where the next group may start at the earliest.
  double need = r.bottom;
  for (const std::shared_ptr<SliceLabelGroup>& group : queue) {
    const double d = need - group->top;
    if (d < 0.0) break;
    moves.push_back(d);
    if (d > group->minRoomBelow) {
      label->hide();
      return;
    }
    need += group->bottom - group->top;
  }
  std::vector<SliceLeaderLabelView*> merged;
  for (double d : moves) {
    const std::shared_ptr<SliceLabelGroup> group = queue.front();
    queue.pop_front();
    for (SliceLeaderLabelView* moved : group->labels) moved->moveY(context, d);
    merged.insert(merged.end(), group->labels.begin(), group->labels.end());
  }
  std::shared_ptr<SliceLabelGroup> run = makeSliceLabelGroup(merged, context);
  run->add(context, label);
  queue.push_front(run);
}

core::Rect PieLeaderLabelLayer::margins(const RenderTransform& context, const core::Rect& area) {
  // Set before prepare, because placing the labels takes their limits from m_area.
  m_area = area;
  prepare(context);
  const HeldMeasurements held({&m_unedited, &m_edited});
  core::Rect out(0, 0, 0, 0);
  for (SliceLeaderLabelView* label : m_unedited) coverOverhang(out, label->overhang(context, area));
  return out;
}

// Works on the lists as they stand and collects nothing itself, so prepare has to run first.
void PieLeaderLabelLayer::arrange(const RenderTransform& context, const core::Rect& area) {
  m_area = area;
  place(context);
  const HeldMeasurements held({&m_unedited, &m_edited});
  double minLeft = std::numeric_limits<double>::max();
  double maxRight = std::numeric_limits<double>::lowest();
  for (const std::vector<SliceLeaderLabelView*>* list : {&m_unedited, &m_edited})
    for (SliceLeaderLabelView* label : *list) {
      if (label->isHidden()) continue;
      const core::Rect r = label->labelRect(context);
      minLeft = std::min(minLeft, static_cast<double>(r.left));
      maxRight = std::max(maxRight, static_cast<double>(r.right));
    }
  // The columns stay inside the area: with an area from 0 to 400 and labels reaching from 12 to
  // 430, they lie at 12 and 400.
  const double colLeft = std::max(static_cast<double>(area.left), minLeft);
  const double colRight = std::min(static_cast<double>(area.right), maxRight);
  for (SliceLeaderLabelView* label : m_unedited) {
    label->setLimits(area);
    const core::Size size = label->measure(context, SliceLeaderLabelView::maxSize()).turned;
    const core::Point p = label->position(context, size);
    // The x coordinate is the label's middle, hence the half width. With the right column at 380
    // and a width of 60, x becomes 350 and the label spans 320 to 380. A label that already
    // reaches the area's edge keeps its own x.
    const int32_t half = size.width / 2;
    if (label->isRightHalf())
      label->setX(p.x + half < area.right ? colRight - half : p.x);
    else
      label->setX(p.x - half > area.left ? colLeft + half : p.x);
  }
}

}  // namespace chart
