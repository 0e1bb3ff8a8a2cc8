#pragma once
// The leaves of the render model: one drawn line, bar, frame or text each.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "paint/ChartItemRef.h"
#include "paint/DrawStyle.h"
#include "paint/PointF.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/tql/BasicString.h"
#include "render_model/HitShape.h"
#include "render_model/RenderTransform.h"

namespace chart {

class ElementAnimator;
class StyleAnimator;

/// What every shape family shares: bounds, z value, style and its animator, the item it stands
/// for, and the hit tests. A new element has zero bounds, z 0, the empty style, no animators, the
/// item None, and is neither visible (for point hits) nor hit-testable (for rectangle tests); the
/// owning view turns them on. Painting ignores both flags. A copy takes every value but no
/// animator: animators belong to the element they were made for.
class ShapeElement {
 public:
  virtual ~ShapeElement();
  ShapeElement& operator=(const ShapeElement&) = delete;

  /// Draws the element with the context's target; a null target draws nothing.
  virtual void paint(const RenderTransform& context) = 0;
  /// True when paint is known to draw nothing now (a marker that others cover); painting it
  /// still updates what paint keeps, such as bounds. False when it may draw.
  virtual bool drawsNothing() const { return false; }

  const grphcs::RectF& bounds() const { return m_bounds; }
  /// The painting order; shapes that order themselves by depth answer their own.
  virtual float zValue() const { return m_zValue; }
  void setZValue(int32_t z) { m_zValue = static_cast<float>(z); }

  /// The geometry animator of the element's family, made on first call.
  virtual ElementAnimator& geometryAnimator() = 0;
  virtual void dropGeometryAnimator() = 0;
  /// The geometry animator, or null; never makes one.
  virtual ElementAnimator* currentGeometryAnimator() const = 0;
  StyleAnimator& styleAnimator();
  void dropStyleAnimator();
  StyleAnimator* currentStyleAnimator() const { return m_styleAnimator.get(); }

  /// Sets pen and brush at once; what was built from the geometry stays.
  void setDrawStyle(const DrawStyle& style) { m_style = style; }
  DrawStyle& drawStyle() { return m_style; }
  const DrawStyle& drawStyle() const { return m_style; }
  /// Through the style animator when there is one, else at once.
  void animateDrawStyleTo(const DrawStyle& style);

  void setItemRef(const ChartItemRef& item) { m_itemRef = item; }
  const ChartItemRef& itemRef() const { return m_itemRef; }

  /// A text to show for the element at the point; none but text elements have one.
  virtual std::optional<tql::WString> toolTipAt(const PointF& point) const;

  void setVisible(bool visible) { m_visible = visible; }
  bool isVisible() const { return m_visible; }
  void setHitTestable(bool hitTestable) { m_hitTestable = hitTestable; }
  bool isHitTestable() const { return m_hitTestable; }

  /// Visible, strictly inside the bounds (a point on their edge is no hit) and on the shape.
  bool hitTest(const PointF& point) const;
  /// Hit-testable, overlapping the closed bounds (touching counts) and the shape.
  bool intersects(const grphcs::RectF& rect) const;
  /// Hit-testable and the rectangle meets the geometry where its animation will end.
  virtual bool targetIntersects(const grphcs::RectF& rect) const = 0;
  /// The hit shape for the chart's hit regions; false when the element publishes none.
  virtual bool hitShape(HitShape& out) const;
  /// Appends the hit shapes of the chart's hit regions that the element stands for: its hit shape
  /// when it has one, the segments of a drawn line (which no single shape holds).
  virtual void appendHitShapes(std::vector<HitShape>& out) const;

  /// An element that draws many items (the plain markers of a series) answers for each through
  /// a part: an element of its own that hits, meets rectangles, publishes its hit shape and paints
  /// as a separate element would. Part k is valid until the next call of part; parts have none.
  virtual std::size_t partCount() const { return 0; }
  virtual ShapeElement* part(std::size_t) const { return nullptr; }
  /// part(k)->drawsNothing(), and part(k)->paint for such a part, without making the part: an
  /// element that leaves most of its parts out need not make each to paint them part by part.
  virtual bool partDrawsNothing(std::size_t k) const { return part(k)->drawsNothing(); }
  virtual void paintHiddenPart(const RenderTransform& context, std::size_t k) {
    part(k)->paint(context);
  }
  /// Paints every part in its own group of the context's markup tagger, as a tagged painting
  /// does part by part: a part that draws nothing through paintHiddenPart without a group, any
  /// other part between beginItem(its item) and endItem. isLegend tells the parts that are
  /// legend entries, which are named otherwise. False, having done nothing, where the element
  /// has no quicker way than that.
  virtual bool paintPartsTagged(const RenderTransform&,
                                const std::function<bool(const ShapeElement*)>&) {
    return false;
  }

  /// Called after every change of the geometry: drops what was built from it.
  virtual void geometryChanged() = 0;
  /// The shape's own point test (hitTest has checked the flag and the bounds).
  virtual bool hitTestShape(const PointF& point) const = 0;
  /// The shape's own rectangle test (intersects has checked the flag and the bounds).
  virtual bool shapeIntersects(const grphcs::RectF& rect) const = 0;

 protected:
  ShapeElement();
  ShapeElement(const ShapeElement& other);

  void setBounds(const grphcs::RectF& bounds) { m_bounds = bounds; }
  /// x and y strictly between the bounds' edges.
  bool isStrictlyInsideBounds(const PointF& point) const;

 private:
  grphcs::RectF m_bounds;
  float m_zValue = 0.0f;
  DrawStyle m_style;
  std::unique_ptr<StyleAnimator> m_styleAnimator;
  ChartItemRef m_itemRef;
  bool m_visible = false;
  bool m_hitTestable = false;
};

/// Whether the two rectangles overlap, touching edges included.
bool closedRectsOverlap(const grphcs::RectF& a, const grphcs::RectF& b);

}  // namespace chart
