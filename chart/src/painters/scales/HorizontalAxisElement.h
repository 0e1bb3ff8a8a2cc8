#pragma once
// The scale element of a scale along a horizontal edge of the plot: labels under its line or,
// inside, over it; flat in one row, staggered over rows, thinned out or turned upright.
#include "painters/scales/ScaleElementBase.h"

namespace chart {

/// Points scales of the vertical axis types, the values scale of horizontal bars, the series
/// scale of the 3-D graph types without a data table. Never reversed.
class HorizontalAxisElement : public ScaleElementBase {
 public:
  core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                     grphcs::IGraphics* target, double angle) override;
  void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                double scaleFactor) override;
  void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                  int32_t cellOffset, std::vector<TextQuadRecord>* regions) override;

  /// The smallest label step that keeps the shown labels of an axis starting at start apart;
  /// 0 without labels.
  int32_t computeLabelStep(const core::Point& start, const core::Point& end, const core::Rect& area,
                           double spacing, int32_t offset) const;

 protected:
  bool updateCellMode() override;
  bool updateReversed() override;
  int32_t axisLength(const core::Rect& plot) const override { return rectWidth(plot); }
  bool isHorizontal() const override { return true; }

 private:
  int32_t labelWidth(int32_t index) const;
};

}  // namespace chart
