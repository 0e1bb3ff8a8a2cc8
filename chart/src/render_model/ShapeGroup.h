#pragma once
// A shape element that stands for a list of child elements.
#include <memory>
#include <vector>

#include "render_model/GeometryShapeElement.h"

namespace chart {

/// Paints its present children in order; its bounds become their union. Its own geometry, style
/// and animators are not drawn: the children carry their own. Hit and rectangle tests ask the
/// children from the last to the first. Entries of the children list may be empty.
class ShapeGroup final : public ParamShapeElement {
 public:
  ShapeGroup() = default;

  void paint(const RenderTransform& context) override;
  std::optional<tql::WString> toolTipAt(const PointF& point) const override;
  bool hitShape(HitShape&) const override { return false; }
  void geometryChanged() override {}
  bool hitTestShape(const PointF& point) const override;
  bool shapeIntersects(const grphcs::RectF& rect) const override;
  bool geometryIntersects(const ParamGeometry&, const grphcs::RectF& rect) const override;

  std::vector<std::shared_ptr<ShapeElement>>& children() { return m_children; }
  const std::vector<std::shared_ptr<ShapeElement>>& children() const { return m_children; }

 private:
  std::vector<std::shared_ptr<ShapeElement>> m_children;
};

}  // namespace chart
