#pragma once
// The labels that place themselves in the free space of the painted scene.
#include <unordered_set>
#include <vector>

#include "render_model/RenderTransform.h"

namespace chart {

class LabelViewBase;
class ShapeElement;

/// Labels join while they lay out and leave once placed; the presenter places them after it has
/// sorted the scene's elements, so that each finds room among what is drawn under it. Pointers
/// are borrowed: a label leaves the set before it dies.
class FreeSpaceLabelSet {
 public:
  void add(LabelViewBase* label) { m_labels.insert(label); }
  void remove(LabelViewBase* label) { m_labels.erase(label); }
  bool contains(const LabelViewBase* label) const {
    return m_labels.count(const_cast<LabelViewBase*>(label)) != 0;
  }
  bool empty() const { return m_labels.empty(); }
  /// Lets every label place itself among the sorted elements; labels may leave during the walk.
  void placeAll(const RenderTransform& context, const std::vector<ShapeElement*>& sorted);

 private:
  std::unordered_set<LabelViewBase*> m_labels;
};

}  // namespace chart
