#include "render_model/DepthFaceRun.h"

#include <algorithm>
#include <utility>

#include "platform/grphcs/GraphicsTypes.h"
#include "render_model/Column3DPointView.h"

namespace chart {

void DepthFacePart::place(PathGeometry geometry, const DrawStyle& style, const ChartItemRef& item,
                          bool visible, int32_t z) {
  // The bounds a polygon path of these corners has, as a held face has them once drawn.
  grphcs::RectF bounds;
  const std::size_t count = geometry.size() / 2;
  if (count >= 2) {
    float minX = grphcs::saturatedFloat(geometry[0]), maxX = minX;
    float minY = grphcs::saturatedFloat(geometry[1]), maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
      const float x = grphcs::saturatedFloat(geometry[2 * i]);
      const float y = grphcs::saturatedFloat(geometry[2 * i + 1]);
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    bounds = grphcs::RectF{minX, minY, maxX - minX, maxY - minY};
  }
  setGeometry(std::move(geometry));
  setBounds(bounds);
  setDrawStyle(style);
  setItemRef(item);
  setVisible(visible);
  setHitTestable(false);
  setZValue(z);
}

DepthFaceRun::DepthFaceRun(const Column3DPointView& view, int32_t z) : m_view(view) {
  setZValue(z);
}

void DepthFaceRun::reset(int32_t z) {
  m_spans.clear();
  m_count = 0;
  setZValue(z);
}

void DepthFaceRun::add(int32_t point, bool top) {
  const uint32_t face = 2u * static_cast<uint32_t>(point) + (top ? 1u : 0u);
  if (!m_spans.empty()) {
    Span& last = m_spans.back();
    const uint64_t next = static_cast<uint64_t>(face) - last.first;
    if (face > last.first &&
        ((last.count == 1 && next <= 2) || next == static_cast<uint64_t>(last.count) * last.step)) {
      if (last.count == 1) last.step = static_cast<uint32_t>(next);
      ++last.count;
      ++m_count;
      return;
    }
  }
  m_spans.push_back(Span{face, 1, 1, static_cast<uint32_t>(m_count)});
  ++m_count;
}

const DepthFaceRun::Span& DepthFaceRun::spanOf(std::size_t k) const {
  // The last span that begins at or before face k.
  const auto span = std::upper_bound(m_spans.begin(), m_spans.end(), k,
                                     [](std::size_t at, const Span& s) { return at < s.before; });
  return *(span - 1);
}

void DepthFaceRun::paint(const RenderTransform& context) {
  std::size_t k = 0;
  for (const Span& span : m_spans) {
    for (uint32_t i = 0; i < span.count; ++i, ++k) {
      const uint32_t face = span.first + i * span.step;
      const int32_t point = static_cast<int32_t>(face >> 1);
      const bool top = (face & 1u) != 0;
      if (m_view.leavesOut(context, point, top)) continue;
      m_view.placeFace(point, top, static_cast<int32_t>(zValue()), m_part);
      m_view.paintFace(context, m_part);
    }
  }
  m_view.endFaces();
}

ShapeElement* DepthFaceRun::part(std::size_t k) const {
  const Span& span = spanOf(k);
  const uint32_t face = span.first + static_cast<uint32_t>(k - span.before) * span.step;
  m_view.placeFace(static_cast<int32_t>(face >> 1), (face & 1u) != 0,
                   static_cast<int32_t>(zValue()), m_part);
  return &m_part;
}

}  // namespace chart
