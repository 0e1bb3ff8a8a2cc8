/*
 * Gathers leader labels into a block with its tightest rooms and outermost edges. The values are a
 * snapshot, so a group must be made again once its labels have moved.
 */
#include "render_model/SliceLabelGroup.h"

#include "render_model/SliceLeaderLabelView.h"

#include <algorithm>

namespace chart {

void SliceLabelGroup::add(const RenderTransform& context, SliceLeaderLabelView* label) {
  const core::Rect r = label->labelRect(context);
  // With rooms of 12 and 5 the block can rise by only 5 before one label leaves the limits.
  minRoomAbove = std::min(minRoomAbove, label->roomAbove(context));
  minRoomBelow = std::min(minRoomBelow, label->roomBelow(context));
  top = std::min(top, static_cast<float>(r.top));
  bottom = std::max(bottom, static_cast<float>(r.bottom));
  labels.push_back(label);
}

std::shared_ptr<SliceLabelGroup> makeSliceLabelGroup(
    const std::vector<SliceLeaderLabelView*>& labels, const RenderTransform& context) {
  auto group = std::make_shared<SliceLabelGroup>();
  for (SliceLeaderLabelView* label : labels) group->add(context, label);
  return group;
}

}  // namespace chart
