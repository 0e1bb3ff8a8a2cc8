/*
 * Lets a list of shapes act as one by passing painting, tool tips and hit tests on to them. The
 * group's bounds are collected while painting, so they describe the children as last painted.
 * Queries walk the list backwards because the child painted last lies on top.
 */
#include "render_model/ShapeGroup.h"

#include <algorithm>

namespace chart {

namespace {

bool isZeroRect(const grphcs::RectF& r) {
  return r.x == 0.0f && r.y == 0.0f && r.width == 0.0f && r.height == 0.0f;
}

/// The union of two rectangles; an all-zero rectangle counts as empty.
grphcs::RectF unite(const grphcs::RectF& a, const grphcs::RectF& b) {
  // Without these two tests an empty rectangle would pull the union to the origin: (20, 20, 10,
  // 10) with an empty one would give (0, 0, 30, 30).
  if (isZeroRect(a)) return b;
  if (isZeroRect(b)) return a;
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width);
  const float bottom = std::max(a.y + a.height, b.y + b.height);
  return grphcs::RectF(left, top, right - left, bottom - top);
}

}  // namespace

void ShapeGroup::paint(const RenderTransform& context) {
  grphcs::RectF bounds;
  for (const auto& child : m_children) {
    if (!child) continue;
    child->paint(context);
    // Read after the child's paint, since a child that is itself a group sets its bounds there.
    bounds = unite(bounds, child->bounds());
  }
  setBounds(bounds);
}

std::optional<tql::WString> ShapeGroup::toolTipAt(const PointF& point) const {
  // The first text found wins; a child on top that has none lets those below it answer.
  for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
    if (*it)
      if (auto text = (*it)->toolTipAt(point)) return text;
  return std::nullopt;
}

bool ShapeGroup::hitTestShape(const PointF& point) const {
  return std::any_of(m_children.rbegin(), m_children.rend(),
                     [&point](const auto& child) { return child && child->hitTest(point); });
}

bool ShapeGroup::shapeIntersects(const grphcs::RectF& rect) const {
  return std::any_of(m_children.rbegin(), m_children.rend(),
                     [&rect](const auto& child) { return child && child->intersects(rect); });
}

bool ShapeGroup::geometryIntersects(const ParamGeometry&, const grphcs::RectF& rect) const {
  return std::any_of(m_children.rbegin(), m_children.rend(),
                     [&rect](const auto& child) { return child && child->targetIntersects(rect); });
}

}  // namespace chart
