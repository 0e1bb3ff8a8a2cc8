#pragma once
// What the pie painter's flat and 3-D halves share: a sector's colours, pens and brushes, the
// state of one pie's passes, and the constants of its geometry.
#include <memory>
#include <vector>

#include "paint/AnimationTransform.h"
#include "paint/MonochromeBrushCache.h"
#include "painters/pie/PiePainter.h"
#include "platform/grphcs/Brush.h"

namespace chart {

namespace pie_parts {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegrees = 180.0 / kPi;
inline constexpr double kAngleEpsilon = 2.220446049250313e-16;
/// A progress at or above this counts as finished.
inline constexpr double kFinished = 0.9999989867210388;
/// How far the exploded sectors of a donut's outer ring move out, as a share of the radius.
inline constexpr double kDonutExplodeShare = 0.17;
/// How much darker the sides of a 3-D sector are, in percent.
inline constexpr int32_t kSideDarkening = 33;
/// The target's elliptic arcs are parametric (the point at angle t lies at (cx + rx cos t,
/// cy - ry sin t)), as the rim points are, so arc angles are taken on the unsquashed circle.
inline constexpr double kArcSquash = 1.0;

/// A solid brush of color, or its hatch in monochrome output.
inline std::unique_ptr<grphcs::BrushBase> makeBrush(const PaintContext& context, uint32_t color) {
  std::unique_ptr<grphcs::BrushBase> brush;
  if (context.monochrome && context.monochromeBrushes)
    context.monochromeBrushes->brushFor(color, brush);
  if (!brush) brush = std::make_unique<grphcs::BrushSpec>(color);
  return brush;
}

}  // namespace pie_parts

struct PiePainter::SectorStyle {
  grphcs::PenSpec fillPen;
  grphcs::PenSpec outlinePen;
  grphcs::PenSpec sidePen;
  bool outlined = false;
  std::unique_ptr<grphcs::BrushBase> fillBrush;
  /// Only for 3-D sectors with Light on.
  std::unique_ptr<grphcs::BrushBase> sideBrush;

  const grphcs::BrushBase* wallBrush() const {
    return sideBrush ? sideBrush.get() : fillBrush.get();
  }
  const grphcs::PenSpec& wallPen() const {
    return outlined ? outlinePen : sideBrush ? sidePen : fillPen;
  }
};

struct PiePainter::Pass {
  explicit Pass(const std::vector<PieSlice>& sectorSlices) : slices(sectorSlices) {}

  const std::vector<PieSlice>& slices;
  bool wallsOnly = false;
  int32_t point = 0;
  double innerRadius = 0.0;
  double outerRadius = 0.0;
  AnimationTransform pieTransform;
  bool labels = false;
  core::KyLogFont font;
  PieLabelBox box;
  PieLabelPlace place;
  CornerLabelQueues* queues = nullptr;
  std::vector<SectorOutline> outlines;
  /// The sectors that the clockwise pass of a 3-D pie leaves to the reverse pass.
  std::vector<bool> deferred;
};

}  // namespace chart
