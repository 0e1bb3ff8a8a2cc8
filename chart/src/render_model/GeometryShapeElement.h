#pragma once
// One shape family: the shape element over its geometry type, with the geometry's animator.
#include <memory>
#include <utility>

#include "render_model/GeometryAnimator.h"
#include "render_model/ShapeElement.h"
#include "render_model/ShapeGeometry.h"

namespace chart {

/// The element of a family whose geometry is G. The geometry animator writes through the writable
/// geometry and then calls geometryChanged.
template <class G>
class GeometryShapeElement : public ShapeElement {
 public:
  using Geometry = G;

  ElementAnimator& geometryAnimator() override { return animator(); }
  void dropGeometryAnimator() override { m_animator.reset(); }
  ElementAnimator* currentGeometryAnimator() const override { return m_animator.get(); }
  /// The family's own animator, made on first call.
  GeometryAnimator<G>& animator() {
    if (!m_animator) m_animator = std::make_unique<GeometryAnimator<G>>(*this);
    return *m_animator;
  }

  void setGeometry(G&& geometry) {
    m_geometry = std::move(geometry);
    geometryChanged();
  }
  void setGeometry(const G& geometry) {
    m_geometry = geometry;
    geometryChanged();
  }
  G& geometry() { return m_geometry; }
  const G& geometry() const { return m_geometry; }
  /// Where a running animation ends; otherwise the geometry.
  const G& targetGeometry() const {
    if (m_animator && m_animator->isRunning() && m_animator->endValue())
      return *m_animator->endValue();
    return m_geometry;
  }
  /// Through the geometry animator when there is one, else at once.
  void animateGeometryTo(const G& geometry) {
    if (m_animator)
      m_animator->animateTo(geometry);
    else
      setGeometry(geometry);
  }
  /// The same, taking the geometry over where it is set at once.
  void animateGeometryTo(G&& geometry) {
    if (m_animator)
      m_animator->animateTo(geometry);
    else
      setGeometry(std::move(geometry));
  }

  bool targetIntersects(const grphcs::RectF& rect) const override {
    return isHitTestable() && geometryIntersects(targetGeometry(), rect);
  }
  /// Whether the rectangle meets the shape that geometry gives; false where a shape is not
  /// selected by rectangles.
  virtual bool geometryIntersects(const G& geometry, const grphcs::RectF& rect) const = 0;

 protected:
  GeometryShapeElement() = default;
  GeometryShapeElement(const GeometryShapeElement& other)
      : ShapeElement(other), m_geometry(other.m_geometry) {}

 private:
  G m_geometry{};
  std::unique_ptr<GeometryAnimator<G>> m_animator;
};

using ParamShapeElement = GeometryShapeElement<ParamGeometry>;
using PathShapeElement = GeometryShapeElement<PathGeometry>;
using TextShapeElement = GeometryShapeElement<TextGeometry>;
using BoxShapeElement = GeometryShapeElement<BoxGeometry>;
using QuadShapeElement = GeometryShapeElement<QuadGeometry>;

}  // namespace chart
