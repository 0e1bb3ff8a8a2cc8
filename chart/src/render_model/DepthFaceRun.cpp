/*
 * Keeps a run of faces as plain numbers and makes each one only when it is needed, in the single
 * scratch part m_part. Once the view has filled the run with reset and add, paint and part split a
 * number back into point and top flag and have the view place that face, at the run's own z value.
 */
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
  // Fewer than two corners leave bounds as constructed. Corners (1, 5) and (4, 2) give x 1, y 2,
  // width 3 and height 3.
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
  // The move must follow the loop above, which still reads the corners.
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
  setZValue(z);
}

void DepthFaceRun::add(int32_t point, bool top) {
  // Point 3 gives 6 for its side and 7 for its top; a shift right by one gets 3 back from either.
  m_faces.add(2u * static_cast<uint32_t>(point) + (top ? 1u : 0u));
}

void DepthFaceRun::paint(const RenderTransform& context) {
  m_faces.forEach([&](uint32_t face) {
    const int32_t point = static_cast<int32_t>(face >> 1);
    const bool top = (face & 1u) != 0;
    // Asked before placeFace, so that a face left out is neither built nor painted.
    if (m_view.leavesOut(context, point, top)) return;
    m_view.placeFace(point, top, static_cast<int32_t>(zValue()), m_part);
    m_view.paintFace(context, m_part);
  });
  // Called once after the loop, even when the run is empty or every face was left out.
  m_view.endFaces();
}

ShapeElement* DepthFaceRun::part(std::size_t k) const {
  const uint32_t face = m_faces[k];
  m_view.placeFace(static_cast<int32_t>(face >> 1), (face & 1u) != 0,
                   static_cast<int32_t>(zValue()), m_part);
  return &m_part;
}

}  // namespace chart
