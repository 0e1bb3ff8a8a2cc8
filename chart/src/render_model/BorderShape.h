#pragma once
// The frame of a composite view, drawn by the figure of its border kind.
#include "render_model/BorderSpec.h"
#include "render_model/GeometryShapeElement.h"

namespace chart {

/// The geometry's first four values are two opposite corners of the framed rectangle. The border
/// figure is drawn inside that rectangle in the style's colours: the pen's for the lines, the
/// brush's for the gaps and the relief. Nothing is drawn without a target, for corners all at the
/// origin, or when both colours are transparent. A frame answers no hit test.
class BorderShape : public ParamShapeElement {
 public:
  BorderShape() = default;
  BorderShape(const BorderShape&) = default;

  void paint(const RenderTransform& context) override;
  void geometryChanged() override {}
  bool hitTestShape(const PointF&) const override { return false; }
  bool shapeIntersects(const grphcs::RectF&) const override { return false; }
  bool geometryIntersects(const ParamGeometry&, const grphcs::RectF&) const override {
    return false;
  }

  void setBorder(const BorderSpec& border) { m_border = border; }
  const BorderSpec& border() const { return m_border; }

 private:
  BorderSpec m_border;
};

}  // namespace chart
