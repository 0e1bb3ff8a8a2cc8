#pragma once
// The scale element of the points scale of the radar types: one spoke from the centre of the
// radar circle per label, and the point labels around the circle at the spokes' ends, pushed
// outward so that they do not cover it.
#include "painters/scales/ScaleElementBase.h"

namespace chart {

/// Spokes and labels are spaced by the generator's label count. Nothing is drawn while the
/// calculation has no radar laid out, and no label while the last measure found no room. When
/// the labels do not all fit round the circle, only every k-th one is measured and drawn (the
/// label multiplier).
class RadarAxisElement : public ScaleElementBase {
 public:
  /// The margins by which the labels reach beyond the square around a circle of radius
  /// axisLength centred in plot; zero when there are no labels or the area is smaller than 12
  /// text heights wide or 4 high (then no label is drawn either).
  core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                     grphcs::IGraphics* target, double angle) override;
  void drawDepthWall(grphcs::IGraphics&, bool, const core::Point&, double) override {}
  /// The spokes, the first pointing up, then clockwise.
  void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                double scaleFactor) override;
  /// The labels, trimmed to plot; a trimmed label's region carries the cut flag.
  void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome, double unit,
                  int32_t cellOffset, std::vector<TextQuadRecord>* regions) override;

 protected:
  bool updateCellMode() override;
  bool updateReversed() override;
  /// The circumference of a circle whose diameter is the rectangle's larger side.
  int32_t axisLength(const core::Rect& plot) const override;

 private:
  /// Places (and with a target draws) every every-th label about (cx, cy) at radius; the margins
  /// beyond the circle's square when measuring. every comes in as the smallest step to try and
  /// goes out as the smallest from there at which no label runs into the next round the circle.
  core::Rect placeLabels(grphcs::IGraphics* target, const core::Rect& area, double cx, double cy,
                         double radius, bool monochrome, std::vector<TextQuadRecord>* regions,
                         int32_t& every) const;

  bool m_labelsFit = false;
};

}  // namespace chart
