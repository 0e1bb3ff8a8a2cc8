/*
 * Draws a net over the value vertices, as plain lines or, for a Honeycomb chart, as filled walls.
 * paint() steps through the rows, and paintVertex() links a vertex back to the row and the point
 * before it, so a link is drawn when its later end is visited. Depending on the connection mode,
 * gaps stay open, are bridged with interpolated values from the grid, or end in drop lines to the
 * base value. paintVertex() sets the shared pen before connect() or dropLine() uses it.
 */
#include "painters/surface/WireframeSurfacePainter.h"

#include <memory>
#include <optional>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/ValueColors.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/surface/SurfacePaintSupport.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Given instead of a point number to ask for the transform of a row.
constexpr int32_t kWholeSeries = -2;
/// Walls toward the previous point are darker where faces are shaded.
constexpr int32_t kSideWallShade = 25;

class WireframeSurfacePainter {
 public:
  WireframeSurfacePainter(const PaintContext& context, SurfaceGrid& grid)
      : m_context(context),
        m_calc(*context.calculation),
        m_grid(grid),
        m_projection(SurfaceProjection::of(context)),
        m_honeycomb(chartTypeOf(context.chart->properties().ChartType) == ChartType::Honeycomb),
        m_mode(surfaceConnectionOf(context, !m_honeycomb)),
        m_colors(context),
        m_coordinates(context, grid) {}

  void paint();

 private:
  /// Where one row's vertices lie and how they move.
  struct Row {
    int32_t index = 0;
    double x = 0.0;
    double factor = 1.0;
  };

  /// The value of (row, point) that its vertex shows: the grid's final value when gaps are
  /// bridged, the stored number (0 for none) otherwise.
  double vertexValue(int32_t row, int32_t point) const;
  /// The vertex of (row, point) at row position rowX and category distance d.
  core::Point vertexOf(int32_t row, int32_t point, double rowX, double d,
                       const AnimationTransform& transform);
  void paintVertex(const Row& row, int32_t point);
  /// A line (WireframeSurface) or a wall (Honeycomb) from v to n; toward the previous point when
  /// alongRow.
  void connect(const core::Point& v, const core::Point& vBase, const core::Point& n,
               const core::Point& nBase, int32_t row, int32_t point,
               const AnimationTransform& transform, bool alongRow);
  void dropLine(const core::Point& v, const core::Point& level);

  const PaintContext& m_context;
  const ChartCalculator& m_calc;
  SurfaceGrid& m_grid;
  SurfaceProjection m_projection;
  // Has to stay declared before m_mode, whose initializer reads it: members are initialized in the
  // order of declaration.
  bool m_honeycomb;
  SurfaceConnection m_mode;
  ValueColors m_colors;
  SurfaceCoordinateCache m_coordinates;
  /// The base value's coordinate, the same for every vertex: worked out once a paint.
  double m_levelCoordinate = 0.0;
  uint32_t m_wireColor = 0;
  grphcs::PenSpec m_wirePen;
  int32_t m_points = 0;
};

void WireframeSurfacePainter::paint() {
  if (m_grid.empty() || m_grid.front().empty()) return;
  m_points = static_cast<int32_t>(m_grid.front().size());
  m_wireColor = surfaceColorOf(m_context);
  // Has to come before the first vertex, as vertexValue reads the filled values.
  if (m_mode == SurfaceConnection::ConnectUnskippedValues) fillSurfaceGaps(m_grid);
  if (m_mode == SurfaceConnection::ConnectWithBaseValue)
    m_levelCoordinate = m_calc.recordValueToCoordinate(1.0, nullptr, m_calc.baseValueNumber);
  const int32_t rows = static_cast<int32_t>(m_grid.size());
  // Row 0 lies half a row width from the origin. With originX 100, sigma 1, rowWidth 20 and factor
  // 1 the rows are at 110, 130 and 150.
  double rowX = m_projection.originX + m_projection.sigma * 0.5 * m_projection.rowWidth;
  for (int32_t s = 0; s < rows; ++s) {
    if (isPaintDeadlineExpired(m_context)) break;
    AnimationTransform seriesTransform;
    m_context.chart->animationTransform(s, kWholeSeries, seriesTransform);
    // Takes rowX before it advances. The advance comes ahead of the visibility test, so a hidden
    // row keeps its space.
    const Row row{s, rowX, seriesTransform.factor3};
    rowX += m_projection.sigma * m_projection.rowWidth * row.factor;
    if (!seriesTransform.visible) continue;
    // Empty for the line net. For a Honeycomb the group stays open for the whole row, around the
    // value groups that paintVertex opens.
    std::optional<SeriesMarkupScope> seriesGroup;
    if (m_honeycomb) seriesGroup.emplace(m_context.tagger, s);
    for (int32_t p = 0; p < m_points; ++p) paintVertex(row, p);
  }
}

double WireframeSurfacePainter::vertexValue(int32_t row, int32_t point) const {
  if (m_mode == SurfaceConnection::ConnectUnskippedValues) {
    // A cell without an interpolated value falls through to the stored number.
    const SurfaceGridCell* cell = surfaceCell(m_grid, row, point);
    if (cell && cell->hasInterpolatedValue()) return cell->finalValue;
  }
  // What ChartCalculator::pointToCoordinate maps when no presence is asked for.
  const ChartValueData* value = m_calc.getPointRecord(row, point);
  return value && value->hasNumber() ? value->NumberCache : 0.0;
}

core::Point WireframeSurfacePainter::vertexOf(int32_t row, int32_t point, double rowX, double d,
                                              const AnimationTransform& transform) {
  return m_coordinates.vertex(m_projection, row, point, rowX, d, transform.factor3, transform,
                              [&] { return vertexValue(row, point); });
}

void WireframeSurfacePainter::paintVertex(const Row& row, int32_t p) {
  const int32_t s = row.index;
  AnimationTransform t;
  m_context.chart->animationTransform(s, p, t);
  std::optional<ValueMarkupScope> valueGroup;
  if (m_honeycomb) valueGroup.emplace(m_context.tagger, s, p);
  // Started afresh for each vertex; otherwise the opacity would be applied to an already faded
  // colour and add up from point to point.
  m_wirePen = grphcs::PenSpec();
  m_wirePen.width = 1.0f;
  m_wirePen.color = m_wireColor;
  if (t.opacity < 1.0) applyOpacity(m_wirePen.color, t);

  const SurfaceProjection& g = m_projection;
  // A vertex lies in the middle of its slot: with slotWidth 40 and factor 1, point 2 is at 100 and
  // the point before it at 60.
  const double d = (p + 0.5) * g.slotWidth * row.factor;
  const double previousD = d - g.slotWidth;
  const double previousRowX = row.x - g.sigma * g.rowWidth * row.factor;
  const core::Point v = vertexOf(s, p, row.x, d, t);
  const core::Point vBase = g.base(row.x, d, t);
  // Works for rows s and s - 1 and points p and p - 1; another index would be given the position
  // of the previous row or point. The neighbour is placed with this vertex's transform, so both
  // ends of a link move together.
  auto vertexAt = [&](int32_t r, int32_t q) {
    return vertexOf(r, q, r == s ? row.x : previousRowX, q == p ? d : previousD, t);
  };
  auto baseAt = [&](int32_t r, int32_t q) {
    return g.base(r == s ? row.x : previousRowX, q == p ? d : previousD, t);
  };

  const SurfaceGridCell& cell = m_grid[s][p];
  const SurfaceGridCell* rowBefore = surfaceCell(m_grid, s - 1, p);
  const SurfaceGridCell* pointBefore = surfaceCell(m_grid, s, p - 1);
  switch (m_mode) {
    case SurfaceConnection::None:
      if (!cell.present) break;
      // The test of rowBefore has to stay: for s = 0 the comparison is with -1, which is also the
      // mark for no earlier value.
      if (rowBefore && cell.previousPresentRow == s - 1)
        connect(v, vBase, vertexAt(s - 1, p), baseAt(s - 1, p), s, p, t, false);
      if (pointBefore && cell.previousPresentPoint == p - 1)
        connect(v, vBase, vertexAt(s, p - 1), baseAt(s, p - 1), s, p, t, true);
      break;
    case SurfaceConnection::ConnectUnskippedValues:
      // cell.present is not asked for, so interpolated vertices are linked as well. With -1 no
      // earlier row has a value, and a gap at the start stays open.
      if (rowBefore && cell.previousPresentRow != -1 && cell.hasAcrossRowsValue)
        connect(v, vBase, vertexAt(s - 1, p), baseAt(s - 1, p), s, p, t, false);
      if (pointBefore && cell.previousPresentPoint != -1 && cell.hasAlongRowValue)
        connect(v, vBase, vertexAt(s, p - 1), baseAt(s, p - 1), s, p, t, true);
      break;
    case SurfaceConnection::ConnectWithBaseValue: {
      if (!cell.present) break;
      // Same row position and distance as v, but at the height of the base value: the lower end of
      // the drop lines.
      const core::Point level = g.vertex(row.x, d, m_levelCoordinate, t);
      const SurfaceGridCell* rowAfter = surfaceCell(m_grid, s + 1, p);
      const SurfaceGridCell* pointAfter = surfaceCell(m_grid, s, p + 1);
      // A present neighbour gets a link, a missing one a drop line.
      if (rowBefore) {
        if (!rowBefore->present)
          dropLine(v, level);
        else
          connect(v, vBase, vertexAt(s - 1, p), baseAt(s - 1, p), s, p, t, false);
      }
      // A present row after this one needs nothing here, as it draws the link itself when it is
      // visited.
      if (rowAfter && !rowAfter->present) dropLine(v, level);
      if (pointBefore && cell.previousPresentPoint != -1) {
        if (!pointBefore->present)
          dropLine(v, level);
        else
          connect(v, vBase, vertexAt(s, p - 1), baseAt(s, p - 1), s, p, t, true);
      }
      if (pointAfter && !pointAfter->present) dropLine(v, level);
      break;
    }
  }
  // A cell needs a row and a point before it. The corners go over in the order (s, p - 1), (s, p),
  // (s - 1, p), (s - 1, p - 1), as the filled surfaces pass them.
  if (s > 0 && p > 0) {
    const core::Point corners[4] = {vertexAt(s, p - 1), v, vertexAt(s - 1, p),
                                    vertexAt(s - 1, p - 1)};
    markSurfaceVertices(m_context, m_grid, s, p, corners);
  }
}

void WireframeSurfacePainter::connect(const core::Point& v, const core::Point& vBase,
                                      const core::Point& n, const core::Point& nBase, int32_t row,
                                      int32_t point, const AnimationTransform& transform,
                                      bool alongRow) {
  grphcs::IGraphics& target = *m_context.target;
  // The line net ends here and records no hit region for its links.
  if (!m_honeycomb) {
    target.drawLineXY(&m_wirePen, v.x, v.y, n.x, n.y);
    return;
  }
  uint32_t color = m_colors.valueColor(row, point, false);
  applyOpacity(color, transform);
  if (alongRow && shadesSurfaceFaces(m_context)) shadeColorDarker(color, kSideWallShade);
  const std::unique_ptr<grphcs::BrushBase> brush =
      makeFillBrush(m_context, m_context.monochrome, color);
  // Made after opacity and shading, so the frame follows the final tone of the wall.
  const grphcs::PenSpec frame =
      surfaceFacePen(color, m_context.chart->properties().Outline, m_context.monochrome);
  // Up at v, across to n and down again, so that the outline goes round the wall.
  const core::Point wall[4] = {vBase, v, n, nBase};
  target.fillPolygon(brush.get(), wall, 4, 1, &frame);
  addQuadHitRegion(m_context, wall, row, point);
}

void WireframeSurfacePainter::dropLine(const core::Point& v, const core::Point& level) {
  m_context.target->drawLineXY(&m_wirePen, v.x, v.y, level.x, level.y);
}

}  // namespace

void drawWireframeSurface(const PaintContext& context, SurfaceGrid& grid) {
  // The constructor dereferences chart and calculation; connect() and dropLine() use target
  // untested.
  if (!context.target || !context.chart || !context.calculation) return;
  WireframeSurfacePainter(context, grid).paint();
}

void paintWireframeSurface(const PaintContext& context) {
  SurfaceGrid grid;
  // The grid has to be prepared first, since its row count and row length set the loops of
  // paint().
  prepareSurfaceGrid(context, grid);
  drawWireframeSurface(context, grid);
}

}  // namespace chart
