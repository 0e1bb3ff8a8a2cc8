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
      buildPathOnce(context.target);
    }
    drawPath(context.target);
  }
  void geometryChanged() override {
    m_path.reset();
    m_isBuilt = false;
  }
  /// Strictly inside the bounds and inside the path's fill (the point rounded half away from zero).
  bool hitTestShape(const PointF& point) const override {
    if (!m_path || !this->isStrictlyInsideBounds(point)) return false;
    bool inside = false;
    return SUCCEEDED(m_path->containsPoint(point.round(), &inside)) && inside;
  }
  bool shapeIntersects(const grphcs::RectF&) const override { return true; }
  bool geometryIntersects(const G&, const grphcs::RectF&) const override { return false; }

  grphcs::GraphicsPath* cachedPath() const { return m_path.get(); }
  /// Whether a path was built for the geometry: the cached one, or one drawn and let go.
  bool hasBuiltPath() const { return m_path || m_isBuilt; }

 protected:
  CachedPathShape() = default;
  CachedPathShape(const CachedPathShape&) = default;

  /// Builds the path from the geometry (through newPath) and sets the bounds.
  virtual void buildPath(grphcs::IGraphics* target) = 0;
  /// Whether the path stays built between paints. A shape that answers false (one made by the
  /// hundred thousand, such as a slice and its 3-D body, each holding a few arcs) builds it again
  /// each time it is drawn and lets it go after: it tests points by its geometry, never by
  /// cachedPath.
  virtual bool keepsPath() const { return true; }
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
      buildPathOnce(context.target);
    }
    drawPath(context.target);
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
  /// Builds the path; a path built before for the same geometry and let go is built again
  /// without touching the bounds, as a kept one would have been drawn.
  void buildPathOnce(grphcs::IGraphics* target) {
    const grphcs::RectF bounds = this->bounds();
    const bool isAgain = m_isBuilt;
    buildPath(target);
    if (isAgain) this->setBounds(bounds);
    m_isBuilt = m_path != nullptr;
  }
  void drawPath(grphcs::IGraphics* target) {
    this->drawStyle().draw(target, m_path.get());
    if (!keepsPath()) m_path.reset();
  }

  com::ComPtr<grphcs::GraphicsPath> m_path;
  bool m_isBuilt = false;
};

/// The path-caching bases of the parameter (rectangles) and path (polylines) families.
using RectShapeBase = CachedPathShape<ParamGeometry>;
using PathShapeBase = CachedPathShape<PathGeometry>;

}  // namespace chart
