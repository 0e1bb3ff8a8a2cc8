#pragma once
// The base of every node of the render model's scene.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/AnimationTiming.h"
#include "render_model/BorderSpec.h"
#include "render_model/RenderTransform.h"

namespace chart {

class AreaView;
class ShapeElement;
class ViewContext;

/// A view holds a rectangle in device pixels and a content rectangle inside its owner's border,
/// and hands its shape elements to the presenter, which paints them in z order. It borrows its
/// owner (the area view that reports colours and border; may be null: no colours, no border) and
/// its context (which binds its elements' animators; may be null: elements change at once), and
/// copies the context's default timings when it is made. It is laid out lazily: a new rectangle,
/// a changed border or a derived view's setter invalidates it, and the next collection prepares it.
class ChartView {
 public:
  ChartView(AreaView* owner, ViewContext* context);
  ChartView(const ChartView&) = default;
  ChartView& operator=(const ChartView&) = delete;
  virtual ~ChartView();

  /// Unless built or without a target: binds the animators, applies the styles and, with
  /// withLayout, lays out and counts as built until invalidated.
  void prepare(const RenderTransform& context, bool withLayout);
  /// Prepares the view and appends its elements, its own and then its children's.
  virtual void collectElements(const RenderTransform& context,
                               std::vector<ShapeElement*>& elements) = 0;
  /// Gives the view's own elements the z value.
  virtual void setZValue(int32_t z) = 0;
  virtual void setGeometryTiming(const AnimationTiming& timing) = 0;
  virtual void setStyleTiming(const AnimationTiming& timing) = 0;
  virtual core::Size size() const = 0;

  AreaView* owner() const { return m_owner; }
  /// Stores the rectangle and its content rectangle and invalidates, unless both are unchanged.
  void setBounds(const core::Rect& bounds);
  const core::Rect& bounds() const { return m_bounds; }
  const core::Rect& contentBounds() const { return m_contentBounds; }
  void invalidate() { m_built = false; }
  bool isBuilt() const { return m_built; }
  /// The bounds deflated by the border margins (saturating); also written to out.
  core::Rect computeContentRect(core::Rect& out) const;
  /// The room the owner's border takes; none without an owner.
  BorderMargins borderMargins() const;

 protected:
  virtual void applyStyles(const RenderTransform& context) = 0;
  virtual void layout(const RenderTransform& context) = 0;
  virtual void bindAnimations() = 0;
  /// Has the context bind each element's geometry (style) animator with the view's timing.
  void bindGeometryAnimations(std::initializer_list<ShapeElement*> elements);
  void bindStyleAnimations(std::initializer_list<ShapeElement*> elements);

  ViewContext* context() const { return m_context; }

  AnimationTiming m_geometryTiming;
  AnimationTiming m_styleTiming;

 private:
  ViewContext* m_context;
  AreaView* m_owner;
  core::Rect m_bounds;
  core::Rect m_contentBounds;
  bool m_built = false;
};

}  // namespace chart
