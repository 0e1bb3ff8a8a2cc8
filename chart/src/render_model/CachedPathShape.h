#pragma once
// Shapes that build a path of the drawing target once per geometry and paint and test it.
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/GeometryShapeElement.h"

namespace chart {

/// Keeps the path it built until the geometry changes; a copy shares it (paths are not changed
/// once built). Without a target, or when the target makes no path, nothing is built or drawn and
/// no point hits.
template <class G>
class CachedPathShape : public GeometryShapeElement<G> {
 public:
  /// Builds the path on first use, then fills and strokes it with the style.
  void paint(const RenderTransform& context) override {
    if (!m_path) {
      if (!context.target) return;
      buildPath(context.target);
    }
    this->drawStyle().draw(context.target, m_path.get());
  }
  void geometryChanged() override { m_path.reset(); }
  /// Strictly inside the bounds and inside the path's fill (the point rounded half away from zero).
  bool hitTestShape(const PointF& point) const override {
    if (!m_path || !this->isStrictlyInsideBounds(point)) return false;
    bool inside = false;
    return SUCCEEDED(m_path->containsPoint(point.round(), &inside)) && inside;
  }
  bool shapeIntersects(const grphcs::RectF&) const override { return true; }
  bool geometryIntersects(const G&, const grphcs::RectF&) const override { return false; }

  grphcs::GraphicsPath* cachedPath() const { return m_path.get(); }

 protected:
  CachedPathShape() = default;
  CachedPathShape(const CachedPathShape&) = default;

  /// Builds the path from the geometry (through newPath) and sets the bounds.
  virtual void buildPath(grphcs::IGraphics* target) = 0;
  /// The painting of the shapes whose bounds come from their geometry: the bounds become box;
  /// then, unless the pen draws nothing and the shape has no area (degenerate), builds the path
  /// when there is none and draws it.
  void paintWithBounds(const RenderTransform& context, const core::Rect& box, bool degenerate) {
    this->setBounds(grphcs::RectF{static_cast<float>(box.left), static_cast<float>(box.top),
                                  static_cast<float>(box.width()),
                                  static_cast<float>(box.height())});
    if (degenerate && !this->drawStyle().strokes()) return;
    if (!m_path) {
      if (!context.target) return;
      buildPath(context.target);
    }
    this->drawStyle().draw(context.target, m_path.get());
  }
  /// An empty path from the target in place of the cached one; null when the target makes none.
  grphcs::GraphicsPath* newPath(grphcs::IGraphics* target) {
    m_path.reset();
    if (target) target->createPath(m_path.put());
    return m_path.get();
  }
  /// The bounds of the cached path; zero without one.
  grphcs::RectF pathBounds() const {
    grphcs::RectF bounds;
    if (m_path && FAILED(m_path->getBounds(&bounds))) bounds = grphcs::RectF();
    return bounds;
  }

 private:
  com::ComPtr<grphcs::GraphicsPath> m_path;
};

/// The path-caching bases of the parameter (rectangles) and path (polylines) families.
using RectShapeBase = CachedPathShape<ParamGeometry>;
using PathShapeBase = CachedPathShape<PathGeometry>;

}  // namespace chart
