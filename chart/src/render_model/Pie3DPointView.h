#pragma once
// The point view of 3-D pie and donut series: the slices of the tilted disc, each with the visible
// parts of its walls and its two cut faces below its top surface.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "render_model/Pie3DSliceParts.h"
#include "render_model/PiePointView.h"

namespace chart {

/// Where angle theta + k turns lies within [min(a, b), max(a, b)] (within the float epsilon);
/// none when no whole number of turns brings it there.
std::optional<float> angleInRange(float theta, float a, float b);

/// A pie point view whose circle is tilted (every slice's yScale 0.70710677) and whose slices
/// stand on a body depth pixels high at scale 1. Of the walls only the half facing the viewer is
/// drawn: the outer wall between pi and 2 pi (the front), the inner wall of a donut's hole between
/// 0 and pi (seen through the hole). Top surfaces take the point z order on 11000, the body parts
/// 10000 ordered among themselves by depth. With the chart's light on, walls are 25 % darker than
/// the top and cut faces 13 to 25 % by their angle.
class Pie3DPointView final : public PiePointView {
 public:
  explicit Pie3DPointView(SeriesView* owner) : PiePointView(owner) {}

  /// The pie view's elements, then, while the series is shown, the six parts of every point.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  /// The base's invalidation, then the light (the pie view's flag) from the chart.
  void invalidate() override;
  /// Parts follow their points; a new point (-1) has none until it needs them.
  void remapPoints(const std::vector<int32_t>& order) override;
  int32_t baseZOrder() const override { return kTopZ; }

  void setDepth(double depth) { m_depth = depth; }
  double depth() const { return m_depth; }
  /// The point's style, its brush darkened by lround((1 - |cos(angle - pi/4)| / 2) x 25) percent
  /// when light is on.
  DrawStyle cutFaceStyle(int32_t index, float angle) const;
  /// The point's style, its brush darkened by 25 percent when light is on.
  DrawStyle wallStyle(int32_t index) const;
  /// The parts of point i; null outside the points or before they are made.
  Pie3DSliceParts* parts(int32_t index) const;

  /// The body records of g for the context's line-width scale.
  PieCutFaceGeometry startFaceGeometry(const RenderTransform& context,
                                       const SliceGeometry& g) const;
  PieCutFaceGeometry endFaceGeometry(const RenderTransform& context, const SliceGeometry& g) const;
  /// Two pieces, split where the wall would otherwise show two separate visible arcs.
  std::pair<PieWallGeometry, PieWallGeometry> innerWallGeometry(const RenderTransform& context,
                                                                const SliceGeometry& g) const;
  std::pair<PieWallGeometry, PieWallGeometry> outerWallGeometry(const RenderTransform& context,
                                                                const SliceGeometry& g) const;
  /// The visible part of the wall between from and to: empty (0, 0) when none of it is visible.
  PieWallGeometry innerWallPiece(const RenderTransform& context, const SliceGeometry& g, float from,
                                 float to) const;
  PieWallGeometry outerWallPiece(const RenderTransform& context, const SliceGeometry& g, float from,
                                 float to) const;

  static constexpr float kTilt = 0.70710677f;
  static constexpr int32_t kTopZ = 11000;
  static constexpr int32_t kBodyZ = 10000;
  static constexpr int32_t kDefaultDepth = 50;

 protected:
  void resizePoints(int32_t n) override;
  /// The base's restyling, then the parts'; a point beyond the list lays the view out anew.
  void refreshPoint(int32_t index) override;
  /// The tilted slice through the pie view, then its body growing with it.
  void setSliceGeometry(const RenderTransform& context, int32_t index,
                        const SliceGeometry& g) override;
  /// The pie view's slice, then its parts, made when missing and configured.
  SliceShape& sliceElement(int32_t index, bool& created) override;
  /// The slice as in the pie view, then its parts fade to the empty style.
  void hideSlice(int32_t index) override;

 private:
  /// The parts of point i, made when missing; i lies within the points.
  Pie3DSliceParts& ensureParts(int32_t index);
  /// The parts of point i in part-list order, made when missing.
  std::array<ShapeElement*, 6> partList(int32_t index) { return ensureParts(index).partList(); }
  float bodyHeight(const RenderTransform& context) const;
  /// The six records of g, in the order inner 1, inner 2, outer 1, outer 2, start face, end face.
  void bodyRecords(const RenderTransform& context, const SliceGeometry& g,
                   std::array<PieWallGeometry, 4>& walls,
                   std::array<PieCutFaceGeometry, 2>& faces) const;
  PieWallGeometry wallPiece(const RenderTransform& context, const SliceGeometry& g, float from,
                            float to, bool inner) const;
  void styleParts(int32_t index, Pie3DSliceParts& parts, const SliceGeometry& g) const;

  double m_depth = 20.0;
  std::vector<std::shared_ptr<Pie3DSliceParts>> m_parts;
};

}  // namespace chart
