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
  m_faces.clear();
  m_expected = 0;
  setZValue(z);
}

void DepthFaceRun::paint(const RenderTransform& context) {
  for (std::size_t k = 0; k < m_faces.size(); ++k) {
    const Face& face = m_faces[k];
    if (m_view.leavesOut(context, static_cast<int32_t>(face.point), face.top != 0)) continue;
    part(k);
    m_view.paintFace(context, m_part);
  }
  m_view.endFaces();
}

ShapeElement* DepthFaceRun::part(std::size_t k) const {
  const Face& face = m_faces[k];
  m_view.placeFace(static_cast<int32_t>(face.point), face.top != 0, static_cast<int32_t>(zValue()),
                   m_part);
  return &m_part;
}

}  // namespace chart
