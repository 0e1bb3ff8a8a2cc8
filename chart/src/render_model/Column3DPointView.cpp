#include "render_model/Column3DPointView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ChartProperties.h"
#include "paint/ChartSource.h"
#include "render_model/DepthFaceStyle.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

constexpr int32_t kFaceShade = 25;

}  // namespace

void Column3DPointView::collectElements(const RenderTransform& context,
                                        std::vector<ShapeElement*>& elements, bool withChildren) {
  ColumnPointView::collectElements(context, elements, withChildren);
  if (!owner()->isShown()) return;
  for (const FacePair& pair : m_faces) {
    if (pair.sideFace) elements.push_back(pair.sideFace.get());
    if (pair.topFace) elements.push_back(pair.topFace.get());
  }
}

void Column3DPointView::invalidate() {
  ColumnPointView::invalidate();
  m_depthVector = {m_depth, -m_depth};
  if (const ChartSource* chart = owner()->chart()) m_light = chart->properties().Light;
}

void Column3DPointView::remapPoints(const std::vector<int32_t>& order) {
  ColumnPointView::remapPoints(order);
  remapEntries(m_faces, order);
}

void Column3DPointView::resizePoints(int32_t n) {
  ColumnPointView::resizePoints(n);
  m_faces.resize(static_cast<std::size_t>(n));
}

DrawStyle Column3DPointView::sideFaceStyle(int32_t index) const {
  return litStyle(pointStyle(index), m_light, kFaceShade);
}

DrawStyle Column3DPointView::topFaceStyle(int32_t index) const {
  return litStyle(pointStyle(index), m_light, -kFaceShade);
}

void Column3DPointView::refreshPoint(int32_t index) {
  ColumnPointView::refreshPoint(index);
  if (!isLaidOut()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) {
    invalidateLayout();
    return;
  }
  const FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (pair.sideFace) pair.sideFace->animateDrawStyleTo(sideFaceStyle(index));
  if (pair.topFace) pair.topFace->animateDrawStyleTo(topFaceStyle(index));
}

const FacePair& Column3DPointView::faces(int32_t index) const {
  static const FacePair kNone;
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) return kNone;
  return m_faces[static_cast<std::size_t>(index)];
}

FacePair& Column3DPointView::ensureFaces(int32_t index) {
  FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (!pair.sideFace) pair.sideFace = std::make_shared<PolygonShape>();
  if (!pair.topFace) pair.topFace = std::make_shared<PolygonShape>();
  return pair;
}

ColumnShape& Column3DPointView::columnElement(int32_t index, bool& created) {
  ColumnShape& front = ColumnPointView::columnElement(index, created);
  FacePair& pair = ensureFaces(index);
  const ChartItemRef item{ChartItemRef::Value, owner()->key(), index};
  configureDepthFace(*pair.sideFace, context(), item, sideFaceStyle(index));
  configureDepthFace(*pair.topFace, context(), item, topFaceStyle(index));
  return front;
}

void Column3DPointView::hidePoint(int32_t index) {
  ColumnPointView::hidePoint(index);
  if (index < 0 || static_cast<std::size_t>(index) >= m_faces.size()) return;
  const FacePair& pair = m_faces[static_cast<std::size_t>(index)];
  if (pair.sideFace) resetShape(*pair.sideFace);
  if (pair.topFace) resetShape(*pair.topFace);
}

std::pair<float, float> Column3DPointView::scaledDepth(const RenderTransform& context) const {
  const float s = static_cast<float>(context.lineWidthScale);
  return {m_depthVector.first * s, m_depthVector.second * s};
}

PathGeometry Column3DPointView::sideFaceGeometry(const RenderTransform& context,
                                                 const ParamGeometry& r) const {
  const auto [ddx, ddy] = scaledDepth(context);
  const float xe = ddx > 0.0f ? std::max(r[0], r[2]) : std::min(r[0], r[2]);
  return PathGeometry{xe, r[1], xe + ddx, r[1] + ddy, xe + ddx, r[3] + ddy, xe, r[3]};
}

PathGeometry Column3DPointView::topFaceGeometry(const RenderTransform& context,
                                                const ParamGeometry& r) const {
  const auto [ddx, ddy] = scaledDepth(context);
  const float ye = ddy > 0.0f ? std::max(r[1], r[3]) : std::min(r[1], r[3]);
  return PathGeometry{r[0], ye, r[0] + ddx, ye + ddy, r[2] + ddx, ye + ddy, r[2], ye};
}

int32_t Column3DPointView::faceZOrder(const RenderTransform& context, const PathGeometry& g,
                                      bool horizontal) const {
  if (g.size() < 6) return 0;
  const core::Rect& a = context.area;
  double extent = 0.0, distance = 0.0;
  if (!horizontal) {
    const double m = (g[0] + g[4]) / 2.0;
    extent = static_cast<double>(a.right) - a.left;
    distance = m_depthVector.first < 0.0f ? m - a.left : a.right - m;
  } else {
    const double m = (g[1] + g[5]) / 2.0;
    extent = static_cast<double>(a.bottom) - a.top;
    distance = m_depthVector.second < 0.0f ? m - a.top : a.bottom - m;
  }
  // An area without extent has no place across it to order by.
  if (!(extent > 0.0)) return 0;
  const double order = 1000.0 - std::trunc(distance * 1000.0 / extent);
  if (!std::isfinite(order)) return 0;
  return static_cast<int32_t>(std::clamp(order, -1.0e6, 1.0e6));
}

void Column3DPointView::layoutColumn(const RenderTransform& context, int32_t index, float across1,
                                     float across2, float start, float end, bool endCut,
                                     bool startCut, bool bars,
                                     std::vector<core::Rect>& rectangles) {
  ParamGeometry collapsed{}, target{};
  const bool created = placeFront(index, across1, across2, start, end, endCut, startCut, bars,
                                  rectangles, collapsed, target);
  FacePair& pair = ensureFaces(index);
  if (created) {
    pair.sideFace->setGeometry(sideFaceGeometry(context, collapsed));
    pair.topFace->setGeometry(topFaceGeometry(context, collapsed));
  }
  const PathGeometry side = sideFaceGeometry(context, target);
  pair.sideFace->animateGeometryTo(side);
  pair.sideFace->setZValue(kFaceZ + faceZOrder(context, side, bars));
  const PathGeometry top = topFaceGeometry(context, target);
  pair.topFace->animateGeometryTo(top);
  pair.topFace->setZValue(kFaceZ + faceZOrder(context, top, bars));
}

}  // namespace chart
