#pragma once
// The points scale of the 3-D graph and surface types: the floor edge that runs obliquely into
// depth, its short horizontal ticks, and the point labels set beside it at the scale's label
// angle so that each reads away from the edge.
#include "painters/scales/ScaleElementBase.h"

namespace chart {

/// Always reversed: labels and ticks run from the scale line's second end point towards its
/// first. Draws no wall.
class IsometricAxisElement : public ScaleElementBase {
 public:
  core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                     grphcs::IGraphics* target, double angle) override;
  void drawDepthWall(grphcs::IGraphics&, bool, const core::Point&, double) override {}
  void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                double scaleFactor) override;
  void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                  int32_t cellOffset, std::vector<TextQuadRecord>* regions) override;

  /// Places the labels along the edge: measuring without a target (a virtual edge of length
  /// edgeLength from the origin at edgeAngle, radians, y up), answering the margins the labels
  /// need around it; drawing on target along the scale's stored line, answering no margins.
  core::Rect layoutLabels(grphcs::IGraphics* target, const core::Rect& area, bool monochrome,
                          int32_t cellOffset, double spacing, double edgeLength, double edgeAngle,
                          std::vector<TextQuadRecord>* regions);

  bool isTextAtAnchor() const { return m_isTextAtAnchor; }
  bool isAnchorLeft() const { return m_isAnchorLeft; }

 protected:
  bool updateCellMode() override;
  bool updateReversed() override;
  int32_t axisLength(const core::Rect& plot) const override;

 private:
  int32_t labelWidth(int32_t index) const;

  /// Set when a label's text starts at its anchor and runs away from it; clear when it ends there.
  bool m_isTextAtAnchor = false;
  /// Set when the anchors lie left of the edge's points.
  bool m_isAnchorLeft = false;
};

}  // namespace chart
