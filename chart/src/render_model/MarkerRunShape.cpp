#include "render_model/MarkerRunShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "paint/ChartMarkupTagger.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

MarkerRunShape::MarkerRunShape() {
  setVisible(true);
  setHitTestable(true);
}

void MarkerRunShape::reset(int32_t kind, double size, const DrawStyle& style, int32_t z,
                           int64_t series, std::shared_ptr<const SeriesPathShape> line) {
  m_count = 0;
  m_positions.clear();
  if (line) std::vector<Position>().swap(m_positions);
  m_line = std::move(line);
  std::vector<int32_t>().swap(m_indexes);
  m_drawn.clear();
  m_series = series;
  m_painted = false;
  setGeometry(QuadGeometry{0.0f, 0.0f, size, 0.0, 0.0});
  setDrawStyle(style);
  setZValue(z);
  m_kind = kind;
  m_z = z;
  if (m_stamp) setUpStamp(*m_stamp);
}

void MarkerRunShape::setUpStamp(Stamp& stamp) const {
  // The run's style is the one reset gave it: nothing restyles a run but its reset.
  stamp.setMarkerKind(m_kind);
  stamp.setDrawStyle(drawStyle());
  stamp.setZValue(m_z);
  stamp.setVisible(true);
  stamp.setHitTestable(true);
}

void MarkerRunShape::holdIndexes() {
  if (!m_indexes.empty()) return;
  m_indexes.resize(m_count);
  std::iota(m_indexes.begin(), m_indexes.end(), 0);
}

void MarkerRunShape::countIndexesInOrder() {
  for (std::size_t k = 0; k < m_indexes.size(); ++k)
    if (m_indexes[k] != static_cast<int32_t>(k)) return;
  std::vector<int32_t>().swap(m_indexes);
}

void MarkerRunShape::holdPositions() {
  if (!m_line) return;
  std::vector<Position> positions(m_count);
  for (std::size_t k = 0; k < m_count; ++k) {
    const PointF p = position(k);
    positions[k] = Position{p.x, p.y};
  }
  m_positions.swap(positions);
  m_line.reset();
}

void MarkerRunShape::append(int32_t index, float x, float y) {
  if (m_line && !(onLine(index) == PointF(x, y))) holdPositions();
  if (!m_indexes.empty() || index != static_cast<int32_t>(m_count)) {
    holdIndexes();
    m_indexes.push_back(index);
  }
  if (!m_line) m_positions.push_back(Position{x, y});
  ++m_count;
  if (!m_drawn.empty()) m_drawn.push_back(1);
}

std::ptrdiff_t MarkerRunShape::find(int32_t index) const {
  if (m_indexes.empty())
    return index >= 0 && static_cast<std::size_t>(index) < m_count ? index : -1;
  const auto it = std::lower_bound(m_indexes.begin(), m_indexes.end(), index);
  return it != m_indexes.end() && *it == index ? it - m_indexes.begin() : -1;
}

void MarkerRunShape::remove(int32_t index) {
  const std::ptrdiff_t k = find(index);
  if (k < 0) return;
  // Past the last marker the others keep their order.
  if (static_cast<std::size_t>(k) + 1 != m_count) holdIndexes();
  if (!m_line) m_positions.erase(m_positions.begin() + k);
  if (!m_indexes.empty()) m_indexes.erase(m_indexes.begin() + k);
  --m_count;
  if (!m_drawn.empty()) m_drawn.erase(m_drawn.begin() + k);
}

void MarkerRunShape::remap(const std::vector<int32_t>& order) {
  // The markers keep their places under their new indexes, wherever the line goes.
  holdPositions();
  std::vector<Position> positions;
  std::vector<int32_t> indexes;
  std::vector<uint8_t> drawn;
  for (std::size_t k = 0; k < order.size() && k <= static_cast<std::size_t>(INT32_MAX); ++k) {
    const std::ptrdiff_t from = order[k] >= 0 ? find(order[k]) : -1;
    if (from < 0) continue;
    positions.push_back(m_positions[static_cast<std::size_t>(from)]);
    indexes.push_back(static_cast<int32_t>(k));
    if (!m_drawn.empty()) drawn.push_back(m_drawn[static_cast<std::size_t>(from)]);
  }
  m_count = indexes.size();
  m_positions.swap(positions);
  m_indexes.swap(indexes);
  m_drawn.swap(drawn);
  countIndexesInOrder();
}

void MarkerRunShape::setPainted(std::vector<uint8_t> drawn) {
  if (!drawn.empty() && drawn.size() != m_count) drawn.clear();
  m_drawn = std::move(drawn);
}

QuadShape& MarkerRunShape::stamp(std::size_t k) const {
  Stamp& stamp = stampElement();
  const PointF m = position(k);
  const QuadGeometry& shared = geometry();
  stamp.setGeometry(QuadGeometry{m.x, m.y, shared.size, 0.0, 0.0});
  stamp.setItemRef(ChartItemRef().setSeriesPoint(m_series, index(k)));
  stamp.setPaintSkipped(isPaintSkipped(k));
  stamp.placeForHits();
  return stamp;
}

MarkerRunShape::Stamp& MarkerRunShape::stampElement() const {
  if (!m_stamp) {
    // The stamp paints for the run, which is not const to it.
    m_stamp = std::make_unique<Stamp>(const_cast<MarkerRunShape&>(*this));
    setUpStamp(*m_stamp);
  }
  return *m_stamp;
}

void MarkerRunShape::Stamp::placeForHits() {
  // As an element of its own: no bounds before its first paint, then those of its geometry.
  setBounds(grphcs::RectF{});
  if (m_run.m_painted) placeBoundsForHits();
}

void MarkerRunShape::Stamp::paint(const RenderTransform& context) {
  // A square's path is its corners from the top left, clockwise, filled by the path's own rule
  // (alternate): the polygon of the same corners and rule fills the same and writes the same
  // markup. A diamond's path is a square turned by an eighth, whose corners the turn leaves a
  // float's step off the whole pixels (30.000002): its polygon has the whole corners, fills the
  // same pixels (as the run's own paint does) and writes them.
  const int32_t kind = markerKind();
  if (context.target && !isPaintSkipped() &&
      (kind == QuadShape::Square || kind == QuadShape::Diamond) && m_run.fillsAsShapes() &&
      m_run.fillAsShape(*context.target, PointF(geometry().x, geometry().y),
                        grphcs::kFillModeAlternate)) {
    placeBoundsForHits();
    m_run.m_painted = true;
    return;
  }
  QuadShape::paint(context);
  if (context.target) m_run.m_painted = true;
}

bool MarkerRunShape::paintPartsTagged(const RenderTransform& context,
                                      const std::function<bool(const ShapeElement*)>& isLegend) {
  // What painting part by part does for each marker, without making the stamp for those that
  // fill as their polygons: in a markup picture a dense series spent as long making the part of
  // each marker as drawing it.
  const int32_t kind = markerKind();
  if (!context.target || !context.markupTagger || isLegend(&stampElement()) ||
      (kind != QuadShape::Square && kind != QuadShape::Diamond) || !fillsAsShapes())
    return false;
  ChartMarkupTagger& tagger = *context.markupTagger;
  for (std::size_t k = 0; k < m_count; ++k) {
    if (isPaintSkipped(k)) {
      paintHiddenPart(context, k);
      continue;
    }
    tagger.beginItem(ChartItemRef().setSeriesPoint(m_series, index(k)));
    // As Stamp::paint: the polygon, else the marker's path.
    if (!fillAsShape(*context.target, position(k), grphcs::kFillModeAlternate))
      stamp(k).QuadShape::paint(context);
    m_painted = true;
    tagger.endItem();
  }
  return true;
}

bool MarkerRunShape::fillsAsShapes() const {
  const QuadGeometry& g = geometry();
  const DrawStyle& style = drawStyle();
  const int32_t kind = markerKind();
  return (kind == QuadShape::Circle || kind == QuadShape::Square || kind == QuadShape::Diamond) &&
         style.fills() && !style.strokes() && g.size >= 1.0 && g.size <= kMaxShapeSize &&
         g.size == std::floor(g.size);
}

bool MarkerRunShape::fillAsShape(grphcs::IGraphics& target, const PointF& m,
                                 int32_t fillRule) const {
  // Whole positions well inside the int range: the outline's corners are exact there.
  constexpr float kLimit = 1e7f;
  if (!(std::fabs(m.x) < kLimit && std::fabs(m.y) < kLimit) || m.x != std::floor(m.x) ||
      m.y != std::floor(m.y))
    return false;
  const auto x = static_cast<int32_t>(m.x), y = static_cast<int32_t>(m.y);
  const auto r = static_cast<int32_t>(geometry().size);
  const grphcs::BrushSpec& brush = drawStyle().brush();
  switch (markerKind()) {
    case QuadShape::Circle:
      return SUCCEEDED(target.fillEllipse(&brush, x - r, y - r, 2 * r, 2 * r, nullptr));
    case QuadShape::Square: {
      const core::Point corners[4] = {
          {x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
      return SUCCEEDED(target.fillPolygon(&brush, corners, 4, fillRule, nullptr));
    }
    case QuadShape::Diamond: {
      const core::Point corners[4] = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
      return SUCCEEDED(target.fillPolygon(&brush, corners, 4, fillRule, nullptr));
    }
    default:
      return false;
  }
}

void MarkerRunShape::paint(const RenderTransform& context) {
  // Plain filled markers of a whole size at whole positions go to the target as the ellipse or
  // polygon their path outlines, without a path each: the same pixels, and a raster target
  // writes them from one mask of the outline.
  // Markers whose style neither fills nor strokes draw nothing: a dense series of them spent
  // longer making a circle's path for each than drawing its line.
  const bool asShapes = context.target && fillsAsShapes();
  const bool drawsMarkers = drawStyle().fills() || drawStyle().strokes();
  for (std::size_t k = 0; k < m_count && drawsMarkers; ++k) {
    if (isPaintSkipped(k)) continue;
    if (!asShapes || !fillAsShape(*context.target, position(k))) stamp(k).paint(context);
  }
  if (!context.target) return;
  m_painted = true;
  // The run's bounds hold every marker's, each the bounds its stamp places once painted (of the
  // same geometry but the position), without setting the stamp up per marker.
  const int32_t kind = markerKind();
  const double size = geometry().size;
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  bool any = false;
  for (std::size_t k = 0; k < m_count; ++k) {
    const PointF at = position(k);
    const QuadGeometry g{at.x, at.y, size, 0.0, 0.0};
    if (!QuadShape::placesBounds(kind, g)) continue;
    const grphcs::RectF b = QuadShape::boundsOf(g);
    if (b.width <= 0.0f && b.height <= 0.0f) continue;
    left = any ? std::min(left, b.x) : b.x;
    top = any ? std::min(top, b.y) : b.y;
    right = any ? std::max(right, b.x + b.width) : b.x + b.width;
    bottom = any ? std::max(bottom, b.y + b.height) : b.y + b.height;
    any = true;
  }
  setBounds(grphcs::RectF{left, top, right - left, bottom - top});
}

void MarkerRunShape::geometryChanged() {
  m_painted = false;
  setBounds(grphcs::RectF{});
}

bool MarkerRunShape::hitTestShape(const PointF& point) const {
  for (std::size_t k = 0; k < m_count; ++k)
    if (stamp(k).hitTest(point)) return true;
  return false;
}

bool MarkerRunShape::shapeIntersects(const grphcs::RectF& rect) const {
  for (std::size_t k = 0; k < m_count; ++k)
    if (stamp(k).intersects(rect)) return true;
  return false;
}

bool MarkerRunShape::geometryIntersects(const QuadGeometry&, const grphcs::RectF& rect) const {
  for (std::size_t k = 0; k < m_count; ++k)
    if (stamp(k).targetIntersects(rect)) return true;
  return false;
}

}  // namespace chart
