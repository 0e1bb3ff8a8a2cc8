#pragma once
// The scale element of a scale along a vertical edge of the plot: labels beside its line, to the
// left or, inside, to the right.
#include "painters/scales/ScaleElementBase.h"

namespace chart {

/// Values scales of the vertical axis, radar and 3-D graph types, the points scale of horizontal
/// bars. Its line runs from the lower end point of the scale upward.
class VerticalAxisElement : public ScaleElementBase {
 public:
  core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                     grphcs::IGraphics* target, double angle) override;
  void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                double scaleFactor) override;
  void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                  int32_t cellOffset, std::vector<TextQuadRecord>* regions) override;

  /// The smallest label step k >= 1 at which every k-th label keeps clear of its neighbour on
  /// the axis from first to second; 0 without labels.
  int32_t computeLabelStep(const core::Point& first, const core::Point& second,
                           const core::Rect& area, double spacing, int32_t offset) const;

 protected:
  bool updateCellMode() override;
  bool updateReversed() override;
  int32_t axisLength(const core::Rect& plot) const override { return rectHeight(plot); }

 private:
  /// The labels stand right of the line: inside, mirrored in the mirrored 3-D graph views.
  bool areLabelsRight() const;
  int32_t labelWidth(int32_t index) const;
};

}  // namespace chart
