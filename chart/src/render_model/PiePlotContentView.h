#pragma once
// The content of a pie or donut chart's plot area: the pie laid out around its arc scales and
// slice labels, its elements collected for painting and found under a point in z order.
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/PieEdgeLabelLayer.h"
#include "render_model/PieLeaderLabelLayer.h"
#include "render_model/PlotContentBase.h"

namespace chart {

class PlotContentHost;

/// Borrows its plot area, which owns the series and scale views, and the area whose style its
/// background and frame take. Labels are placed by the leader layer for Center and the locations
/// beside the pie (label mode 0) and by the edge layer for the rim locations (mode 1); any other
/// location places and draws no labels (mode 2). Elements come in the order background, frame,
/// the scales' (when the chart shows scales), the point views', the labels'.
class PiePlotContentView final : public PlotContentBase {
 public:
  static constexpr int32_t kFreePlacement = 0;
  static constexpr int32_t kEdgePlacement = 1;
  static constexpr int32_t kNoPlacement = 2;

  PiePlotContentView(PlotContentHost* plot, AreaView* style);

  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  /// Both label layers collect and place again on the next collection.
  void invalidateLabels();
  void resetLabels() override { invalidateLabels(); }
  /// Topmost first, the later collected first among equal z; shapes that stand for no item are
  /// passed over.
  std::vector<ChartItemRef> itemsAt(const PointF& point, bool firstOnly) override;
  int32_t contentKind() const override { return kPieContent; }
  int32_t labelMode() const;
  /// What the labels of the mode need beyond the content rectangle on each side.
  core::Rect labelMargins(const RenderTransform& context);
  /// In the free mode, prepares the leader labels and aligns them in columns within bounds.
  void prepareLabels(const RenderTransform& context, const core::Rect& bounds);
  void collectLabelElements(const RenderTransform& context, std::vector<ShapeElement*>& elements);
  /// Gives every scale element its rectangle for bounds (an arc scale the bounds of its arc) and
  /// answers their union.
  core::Rect scalesBounds(const RenderTransform& context, const core::Rect& bounds);

  PieLeaderLabelLayer& freePlacement() { return m_freePlacement; }
  PieEdgeLabelLayer& edgePlacement() { return m_edgePlacement; }

 protected:
  /// Places the background and the frame, then the pie.
  void layout(const RenderTransform& context) override;
  /// The pie's rectangle (the plot rectangle): the scales' union shrunk by the labels' margins,
  /// widened back to a third of the content's smaller side when narrower, inside the content;
  /// shrunk by 8.5 % on every side when several series are shown and one of them is exploded.
  /// The scales then take it and the labels are prepared.
  void layoutScales(const RenderTransform& context) override;

 private:
  PieLeaderLabelLayer m_freePlacement;
  PieEdgeLabelLayer m_edgePlacement;
};

}  // namespace chart
