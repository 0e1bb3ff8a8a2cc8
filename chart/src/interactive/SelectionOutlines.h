#pragma once
// The outline shapes that preview a rectangle selection of the classic presenter: a marker at a
// drawn value and a path around a recorded region or a pie slice. The host draws them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "render_model/GeometryShapeElement.h"

namespace chart {

class ChartCalculator;
struct ChartHitRegion;
struct PieSlice;

/// A marker of kind centred at (x, y) of size, filled with the style's brush. The geometry holds
/// x, y, size and kind. It answers no hit test.
class MarkerOutline final : public ParamShapeElement {
 public:
  MarkerOutline(int32_t x, int32_t y, double size, int32_t kind, const grphcs::BrushSpec& fill);

  void paint(const RenderTransform& context) override;
  void geometryChanged() override {}
  bool hitTestShape(const PointF&) const override { return false; }
  bool shapeIntersects(const grphcs::RectF&) const override { return false; }
  bool geometryIntersects(const ParamGeometry&, const grphcs::RectF&) const override {
    return false;
  }
};

/// A path made on a drawing target, stroked and filled with the style: a black line of one pixel
/// until the host gives it another. It answers no hit test.
class PathOutline final : public PathShapeElement {
 public:
  explicit PathOutline(com::ComPtr<grphcs::GraphicsPath> path);

  void paint(const RenderTransform& context) override;
  void geometryChanged() override {}
  bool hitTestShape(const PointF&) const override { return false; }
  bool shapeIntersects(const grphcs::RectF&) const override { return false; }
  bool geometryIntersects(const PathGeometry&, const grphcs::RectF&) const override {
    return false;
  }
  grphcs::GraphicsPath* path() const { return m_path.get(); }

 private:
  com::ComPtr<grphcs::GraphicsPath> m_path;
};

/// The centre of a pie slice: the pie's, moved out by the explosion offsets when the slice is
/// separated (and not the whole pie), rounded half away from zero.
core::Point pieSliceCentre(const ChartCalculator& calculation, const PieSlice& slice);

/// Appends the outline of a segment (a line between its ends) or a quadrilateral (its four corners,
/// closed) region, in single precision; other kinds and a target that makes no path add nothing.
void appendRegionOutline(grphcs::IGraphics* target, const ChartHitRegion& region,
                         std::vector<std::shared_ptr<ShapeElement>>& outlines);

}  // namespace chart
