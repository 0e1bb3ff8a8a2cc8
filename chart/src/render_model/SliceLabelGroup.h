#pragma once
// A run of leader labels on one side of the pie that the label stacking moves as one block.
#include <limits>
#include <memory>
#include <vector>

#include "render_model/RenderTransform.h"

namespace chart {

class SliceLeaderLabelView;

/// The labels (borrowed), the least room above and below among them and the extreme edges of
/// their rectangles. An empty group has infinite rooms, top at the largest float and bottom at
/// the lowest one.
struct SliceLabelGroup {
  std::vector<SliceLeaderLabelView*> labels;
  double minRoomAbove = std::numeric_limits<double>::infinity();
  double minRoomBelow = std::numeric_limits<double>::infinity();
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();

  /// Takes in the label's rooms and the edges of its rectangle as it stands now.
  void add(const RenderTransform& context, SliceLeaderLabelView* label);
};

/// A group of the labels with their rooms and edges as they stand now.
std::shared_ptr<SliceLabelGroup> makeSliceLabelGroup(
    const std::vector<SliceLeaderLabelView*>& labels, const RenderTransform& context);

}  // namespace chart
