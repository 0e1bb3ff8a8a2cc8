#pragma once
// A drawable outline of one element of the render model, for previews the host draws.
#include <memory>

#include "render_model/GeometryShapeElement.h"

namespace chart {

/// Paints element once more in style (the element's own style and paint state are restored
/// afterwards); a null element or a null target paints nothing.
void paintElementInStyle(ShapeElement* element, const DrawStyle& style,
                         const RenderTransform& context);

/// Draws a shared element with a black pen of one pixel (times the context's line scale) and no
/// fill, also when the element itself skips its paint. It carries the element's item and z value
/// and answers no hit test.
class ElementOutline final : public ParamShapeElement {
 public:
  explicit ElementOutline(std::shared_ptr<ShapeElement> element);

  void paint(const RenderTransform& context) override;
  void geometryChanged() override {}
  bool hitTestShape(const PointF&) const override { return false; }
  bool shapeIntersects(const grphcs::RectF&) const override { return false; }
  bool geometryIntersects(const ParamGeometry&, const grphcs::RectF&) const override {
    return false;
  }
  const ShapeElement* element() const { return m_element.get(); }

 private:
  std::shared_ptr<ShapeElement> m_element;
};

}  // namespace chart
