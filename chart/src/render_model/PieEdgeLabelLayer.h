#pragma once
// Places the edge labels of a pie plot, the labels written along the slices' rims.
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/PointLabelLayer.h"

namespace chart {

class SliceEdgeLabelView;

/// The labels stay owned by their point views. For the rim locations every label is shown; an
/// edited label whose arc meets one placed before it and whose text arc is more than 5 % wider
/// than its slice is hidden. Unedited labels are never hidden. Both lists are rendered always.
class PieEdgeLabelLayer : public PointLabelLayer {
 public:
  explicit PieEdgeLabelLayer(PlotSeriesHost* plot) : PointLabelLayer(plot) {}

  void reset() override;
  void render(const RenderTransform& context, std::vector<ShapeElement*>& elements) override;
  /// The edge labels with a text of every shown pie series of the plot, laid out first.
  void collect(const RenderTransform& context) override;
  void place(const RenderTransform& context) override;
  /// Prepares, and answers on each side the largest overhang of the unedited labels past area.
  core::Rect margins(const RenderTransform& context, const core::Rect& area);

  const std::vector<SliceEdgeLabelView*>& edgeUnedited() const { return m_unedited; }
  const std::vector<SliceEdgeLabelView*>& edgeEdited() const { return m_edited; }

 private:
  std::vector<SliceEdgeLabelView*> m_unedited;
  std::vector<SliceEdgeLabelView*> m_edited;
};

}  // namespace chart
