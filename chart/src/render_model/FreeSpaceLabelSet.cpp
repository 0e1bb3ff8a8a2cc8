#include "render_model/FreeSpaceLabelSet.h"

#include "render_model/LabelViewBase.h"

namespace chart {

void FreeSpaceLabelSet::placeAll(const RenderTransform& context,
                                 const std::vector<ShapeElement*>& sorted) {
  // A copy, since every label leaves the set as it places itself.
  const std::vector<LabelViewBase*> labels(m_labels.begin(), m_labels.end());
  for (LabelViewBase* label : labels)
    if (m_labels.count(label)) label->layoutAtAnchor(context, sorted);
}

}  // namespace chart
