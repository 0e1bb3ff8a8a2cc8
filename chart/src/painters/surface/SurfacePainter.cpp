/*
 * Fills the space between neighbouring series rows and points with shaded polygons. paint() walks
 * the cells from row 1 and point 1, readCell() gathers the four corners of a cell, and the chart
 * type decides which of three methods turns them into two half faces, one face or triangles.
 * Drawing ends in fill(), and clickable areas go to addQuadHitRegion(). The grid belongs to the
 * caller and is changed when gaps are filled, which has to happen before the first cell is read.
 */
#include "painters/surface/SurfacePainter.h"

#include <cmath>
#include <memory>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ValueColors.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/surface/SurfacePaintSupport.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Takes the place of a point number when animationTransform is asked for the transform of a row.
constexpr int32_t kWholeSeries = -2;
constexpr int32_t kWindingFill = 1;
// 45 degrees in radians, the slope angle at which slopePercent gives 0.
constexpr double kQuarterTurn = M_PI / 4.0;
/// Slope shading weights: the two-colour surface shades less than the one-colour faces.
constexpr double kSurfaceSlopeWeight = 30.0;
constexpr double kFaceSlopeWeight = 45.0;
/// Base walls: darker where their ends rise the same way in x and y, lighter otherwise.
constexpr int32_t kDarkWallShade = 25;
constexpr int32_t kLightWallShade = 12;

/// Corner indexes of a cell: A (row, point - 1), B (row, point), C (row - 1, point), D (row - 1,
/// point - 1).
enum Corner : int32_t { A = 0, B = 1, C = 2, D = 3 };

/// The integer midpoint, truncated toward zero.
core::Point truncatedMidpoint(const core::Point& p, const core::Point& q) {
  // The sum is taken in 64 bits so that two large coordinates cannot overflow. 3 and 4 give 3; -3
  // and 0 give -1.
  return {static_cast<int32_t>((int64_t{p.x} + q.x) / 2),
          static_cast<int32_t>((int64_t{p.y} + q.y) / 2)};
}

/// The midpoint rounded half away from zero.
core::Point roundedMidpoint(const core::Point& p, const core::Point& q) {
  // Doubles keep the half that integer division drops: 3 and 4 give 4 here.
  return {roundPixel((static_cast<double>(p.x) + q.x) / 2.0),
          roundPixel((static_cast<double>(p.y) + q.y) / 2.0)};
}

/// One cell being painted: its corners' values, presence, positions and base levels.
struct Cell {
  int32_t row = 0;
  int32_t point = 0;
  // This array and the three below are indexed by Corner.
  double value[4] = {};
  bool present[4] = {};
  core::Point corner[4];
  core::Point base[4];
  // The number of set flags in present, 0 to 4; it decides which faces and walls can be built.
  int32_t count = 0;

  // A and B lie on the cell's own row, C and D on the row before. With row 3 and point 5, D is row
  // 2, point 4.
  int32_t rowOf(int32_t k) const { return k == A || k == B ? row : row - 1; }
  int32_t pointOf(int32_t k) const { return k == B || k == C ? point : point - 1; }
};

// Lives for one paint and keeps references to the context and the grid, so both have to outlast
// it.
class SurfacePainter {
 public:
  SurfacePainter(const PaintContext& context, SurfaceGrid& grid)
      : m_context(context),
        m_calc(*context.calculation),
        m_grid(grid),
        m_projection(SurfaceProjection::of(context)),
        m_type(chartTypeOf(context.chart->properties().ChartType)),
        m_mode(surfaceConnectionOf(context, true)),
        m_colors(context),
        m_shades(shadesSurfaceFaces(context)),
        m_outline(context.chart->properties().Outline),
        m_coordinates(context, grid) {}

  void paint();

 private:
  void readCell(Cell& cell, double rowX, double previousRowX, double d, double previousD,
                const AnimationTransform& transform);
  /// The slope shading percentage between the mean values a (row - 1 side) and b (row side).
  int32_t slopePercent(double a, double b, double weight) const;
  void paintTwoColourCell(const Cell& cell, const AnimationTransform& transform,
                          uint32_t surfaceColor);
  void paintShadedCell(const Cell& cell, const AnimationTransform& transform,
                       uint32_t surfaceColor);
  void paintTriangulatedCell(const Cell& cell, const AnimationTransform& transform,
                             uint32_t surfaceColor);
  /// One triangle of a convex or concave cell: the edge e1-e2 on one row and the single corner x
  /// on the other.
  void paintTriangle(const Cell& cell, int32_t e1, int32_t e2, int32_t x, uint32_t fadedColor,
                     const grphcs::PenSpec& pen);
  void fill(const core::Point* points, int32_t count, uint32_t color,
            const grphcs::PenSpec& pen) const;
  void fillBaseWalls(const Cell& cell, uint32_t color, const grphcs::PenSpec& pen) const;
  void fillTwoColourBaseWalls(const Cell& cell, uint32_t rowBefore, uint32_t rowColor,
                              const grphcs::PenSpec& pen) const;
  void wall(const core::Point& p1, const core::Point& p2, const core::Point& base1,
            const core::Point& base2, uint32_t color, const grphcs::PenSpec& pen, int32_t row,
            int32_t point, bool recordsHit) const;

  const PaintContext& m_context;
  const ChartCalculator& m_calc;
  SurfaceGrid& m_grid;
  SurfaceProjection m_projection;
  ChartType m_type;
  SurfaceConnection m_mode;
  ValueColors m_colors;
  bool m_shades;
  bool m_outline;
  SurfaceCoordinateCache m_coordinates;
};

void SurfacePainter::paint() {
  if (m_grid.empty() || m_grid.front().empty()) return;
  // Has to run before readCell, which takes interpolated values from this grid.
  if (m_mode == SurfaceConnection::ConnectUnskippedValues) fillSurfaceGaps(m_grid);
  const int32_t rows = static_cast<int32_t>(m_grid.size());
  const int32_t points = static_cast<int32_t>(m_grid.front().size());
  const SurfaceProjection& g = m_projection;
  // Cells start at row 1, and row 0 has its vertices half a row width from the origin, hence 1.5.
  // With originX 100, sigma 1, rowWidth 20 and factor 1 the first cell spans 110 to 130.
  double rowX = g.originX + g.sigma * 1.5 * g.rowWidth;
  for (int32_t s = 1; s < rows; ++s) {
    if (isPaintDeadlineExpired(m_context)) break;
    AnimationTransform seriesTransform;
    m_context.chart->animationTransform(s - 1, kWholeSeries, seriesTransform);
    const double f = seriesTransform.factor3;
    const double thisRowX = rowX;
    // Advanced before the visibility test so that a hidden row still takes up its space.
    rowX += g.sigma * g.rowWidth * f;
    if (!seriesTransform.visible) continue;
    const double previousRowX = thisRowX - g.sigma * g.rowWidth * f;
    const uint32_t surfaceColor = surfaceColorOf(m_context);
    double d = 1.5 * g.slotWidth * f;
    double previousD = d - g.slotWidth;
    // previousD takes the old d before d advances. With slotWidth 40 and factor 1 the cells run
    // from 20 to 60, then from 60 to 100.
    for (int32_t p = 1; p < points; ++p, previousD = d, d += g.slotWidth * f) {
      AnimationTransform t;
      // Transforms are numbered by cell, so the first cell asks for 0 and 0. All four corners move
      // with this one transform.
      m_context.chart->animationTransform(s - 1, p - 1, t);
      if (!t.visible) continue;
      Cell cell;
      cell.row = s;
      cell.point = p;
      readCell(cell, thisRowX, previousRowX, d, previousD, t);
      // A single corner gives neither a face nor a wall.
      if (cell.count >= 2) {
        switch (m_type) {
          case ChartType::Surface:
            paintTwoColourCell(cell, t, surfaceColor);
            break;
          case ChartType::ShadedSurface:
            paintShadedCell(cell, t, surfaceColor);
            break;
          // paintTriangulatedCell treats a type other than ConvexSurface as concave.
          default:
            paintTriangulatedCell(cell, t, surfaceColor);
            break;
        }
      }
      // Runs for cells without a face too. The corners go over in the order A, B, C, D.
      markSurfaceVertices(m_context, m_grid, s, p, cell.corner);
    }
  }
}

void SurfacePainter::readCell(Cell& cell, double rowX, double previousRowX, double d,
                              double previousD, const AnimationTransform& transform) {
  for (int32_t k = A; k <= D; ++k) {
    const int32_t row = cell.rowOf(k);
    const int32_t point = cell.pointOf(k);
    cell.present[k] = m_calc.getPointValue(row, point, cell.value[k]);
    // A stored value wins. The interpolated one stands in only in the mode that bridges gaps, and
    // the corner then counts as present for faces and walls.
    if (!cell.present[k] && m_mode == SurfaceConnection::ConnectUnskippedValues) {
      const SurfaceGridCell* gridCell = surfaceCell(m_grid, row, point);
      if (gridCell && gridCell->hasInterpolatedValue()) {
        cell.value[k] = gridCell->finalValue;
        cell.present[k] = true;
      }
    }
    if (cell.present[k]) ++cell.count;
    const double x = row == cell.row ? rowX : previousRowX;
    const double distance = point == cell.point ? d : previousD;
    const double value = cell.value[k];
    // Worked out for missing corners too, since markSurfaceVertices is given all four.
    cell.corner[k] = m_coordinates.vertex(m_projection, row, point, x, distance, transform.factor3,
                                          transform, [&] { return value; });
    // Does not depend on the value: this is the foot of the corner, where walls end.
    cell.base[k] = m_projection.base(x, distance, transform);
  }
}

int32_t SurfacePainter::slopePercent(double a, double b, double weight) const {
  // The percentage grows as the angle moves away from 45 degrees on either side. An angle of 0
  // gives 0.785 * 30 = 23.6, so 24, for a two-colour cell and 0.785 * 45 = 35.3, so 35, for a
  // face. The sign of a - b is dropped here; callers compare a and b to choose lighter or darker.
  return roundPixel(std::fabs(m_calc.getSurfaceSlopeAngle(std::fabs(a - b)) - kQuarterTurn) *
                    weight);
}

/// The mean of the present values among the two corners; 0 with none.
double meanOf(const Cell& cell, int32_t k1, int32_t k2) {
  // Dividing by the present corners keeps a gap from pulling the mean down: 8 and a missing corner
  // give 8, not 4.
  const int32_t n = (cell.present[k1] ? 1 : 0) + (cell.present[k2] ? 1 : 0);
  if (n == 0) return 0.0;
  return ((cell.present[k1] ? cell.value[k1] : 0.0) + (cell.present[k2] ? cell.value[k2] : 0.0)) /
         n;
}

void SurfacePainter::paintTwoColourCell(const Cell& cell, const AnimationTransform& transform,
                                        uint32_t surfaceColor) {
  const int32_t s = cell.row;
  const int32_t p = cell.point;
  uint32_t rowBefore = m_colors.valueColor(s - 1, p, false);
  uint32_t rowColor = m_colors.valueColor(s, p, false);
  uint32_t surface = surfaceColor;
  applyOpacity(rowBefore, transform);
  applyOpacity(rowColor, transform);
  applyOpacity(surface, transform);
  // The pens are made before the shading below, so outlines keep the unshaded colour.
  const grphcs::PenSpec penBefore = surfaceFacePen(rowBefore, m_outline, m_context.monochrome);
  const grphcs::PenSpec pen = surfaceFacePen(rowColor, m_outline, m_context.monochrome);
  const grphcs::PenSpec surfacePen = surfaceFacePen(surfaceColor, m_outline, m_context.monochrome);
  if (m_shades) {
    // A row with no present corner has mean 0, so a cell with both its corners on one row is
    // shaded against 0.
    const double a = meanOf(cell, C, D);
    const double b = meanOf(cell, A, B);
    const int32_t percent = slopePercent(a, b, kSurfaceSlopeWeight);
    for (uint32_t* color : {&rowBefore, &rowColor, &surface}) {
      // A surface that falls from row s - 1 to row s gets lighter; a rising or level one gets
      // darker.
      if (a > b)
        shadeColorLighter(*color, percent);
      else
        shadeColorDarker(*color, percent);
    }
  }
  // Comes after the shading because the walls use the shaded row colours.
  if (m_mode == SurfaceConnection::ConnectWithBaseValue && cell.count < 4)
    fillTwoColourBaseWalls(cell, rowBefore, rowColor, surfacePen);
  // Three corners give walls at most in this type; a face needs all four.
  if (cell.count < 4) return;
  const core::Point* k = cell.corner;
  // Both halves use these same two midpoints, so they meet along one line without a gap.
  const core::Point middleDA = roundedMidpoint(k[D], k[A]);
  const core::Point middleCB = roundedMidpoint(k[C], k[B]);
  struct Half {
    int32_t row;
    core::Point start;
    core::Point end;
    uint32_t color;
    // Refers to a pen declared above, which outlives the array.
    const grphcs::PenSpec& pen;
  };
  // Row s - 1 owns the part from D-C to the middle line, row s the part from A-B. For D (0, 0), C
  // (40, 0), A (0, 20) and B (40, 20) the middle line is at y = 10.
  const Half halves[] = {{s - 1, k[D], k[C], rowBefore, penBefore}, {s, k[A], k[B], rowColor, pen}};
  for (const Half& half : halves) {
    // Ends with the loop pass, so the group of row s - 1 is closed before that of row s opens.
    const SeriesMarkupScope group(m_context.tagger, half.row);
    const core::Point face[4] = {half.start, middleDA, middleCB, half.end};
    fill(face, 4, half.color, half.pen);
    // Each corner gets the quarter of the cell around it.
    const core::Point startEnd = truncatedMidpoint(half.start, half.end);
    const core::Point middles = truncatedMidpoint(middleDA, middleCB);
    // With the numbers above, D gets the area from (0, 0) to (20, 10) and C the one from (20, 0)
    // to (40, 10).
    const core::Point atStart[4] = {half.start, middleDA, middles, startEnd};
    const core::Point atEnd[4] = {startEnd, middles, middleCB, half.end};
    addQuadHitRegion(m_context, atStart, half.row, p - 1);
    addQuadHitRegion(m_context, atEnd, half.row, p);
  }
}

void SurfacePainter::paintShadedCell(const Cell& cell, const AnimationTransform& transform,
                                     uint32_t surfaceColor) {
  uint32_t color = surfaceColor;
  applyOpacity(color, transform);
  const grphcs::PenSpec pen = surfaceFacePen(surfaceColor, m_outline, m_context.monochrome);
  if (m_mode == SurfaceConnection::ConnectWithBaseValue && cell.count < 4)
    fillBaseWalls(cell, surfaceColor, pen);
  // Two corners can carry a wall but no face.
  if (cell.count < 3) return;
  if (m_shades) {
    const double a = meanOf(cell, C, D);
    const double b = meanOf(cell, A, B);
    const int32_t percent = slopePercent(a, b, kFaceSlopeWeight);
    if (a > b)
      shadeColorLighter(color, percent);
    else
      shadeColorDarker(color, percent);
  }
  // Goes round the cell: entries next to each other share a side, and entry i + 2 is the opposite
  // corner.
  const int32_t order[4] = {D, A, B, C};
  if (cell.count == 4) {
    core::Point face[4];
    for (int32_t i = 0; i < 4; ++i) face[i] = cell.corner[order[i]];
    fill(face, 4, color, pen);
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t k = order[i];
      const core::Point& at = cell.corner[k];
      // From the corner to the middle of one side, the middle of the diagonal and the middle of
      // the other side. The remainder wraps the index: for C, i = 3, the following corners are D,
      // A and B.
      const core::Point quarter[4] = {at, truncatedMidpoint(at, face[(i + 1) % 4]),
                                      truncatedMidpoint(at, face[(i + 2) % 4]),
                                      truncatedMidpoint(at, face[(i + 3) % 4])};
      addQuadHitRegion(m_context, quarter, cell.rowOf(k), cell.pointOf(k));
    }
    return;
  }
  // Exactly three corners are present here, as the other counts have returned, so the loop fills
  // the array completely.
  core::Point triangle[3];
  int32_t n = 0;
  for (int32_t k : order)
    if (cell.present[k]) triangle[n++] = cell.corner[k];
  fill(triangle, 3, color, pen);
  // A hit region takes four points; repeating the first one makes a triangle of it.
  const core::Point region[4] = {triangle[0], triangle[1], triangle[2], triangle[0]};
  addQuadHitRegion(m_context, region, cell.row, cell.point);
}

void SurfacePainter::paintTriangulatedCell(const Cell& cell, const AnimationTransform& transform,
                                           uint32_t surfaceColor) {
  uint32_t faded = surfaceColor;
  applyOpacity(faded, transform);
  const grphcs::PenSpec pen = surfaceFacePen(surfaceColor, m_outline, m_context.monochrome);
  if (m_mode == SurfaceConnection::ConnectWithBaseValue && cell.count < 4)
    fillBaseWalls(cell, faded, pen);
  if (cell.count < 3) return;
  if (cell.count == 4) {
    // The cell is folded along one diagonal. ConvexSurface takes the one with the larger sum,
    // which raises the middle; otherwise the smaller sum wins. With A = C = 1 and B = D = 5 the
    // sums are 2 and 10: convex folds along B-D, with 5 in the middle, concave along A-C, with 1.
    // Equal sums fold along A-C.
    const double ac = cell.value[A] + cell.value[C];
    const double bd = cell.value[B] + cell.value[D];
    const bool convex = m_type == ChartType::ConvexSurface;
    if ((convex && ac < bd) || (!convex && bd < ac)) {
      paintTriangle(cell, D, C, B, faded, pen);
      paintTriangle(cell, A, B, D, faded, pen);
    } else {
      paintTriangle(cell, D, C, A, faded, pen);
      paintTriangle(cell, A, B, C, faded, pen);
    }
    return;
  }
  // One corner is missing, so one row is complete and gives the edge. If A or B is gone, the edge
  // is D-C and the tip is the corner left on the cell's row.
  if (!cell.present[A] || !cell.present[B])
    paintTriangle(cell, D, C, cell.present[A] ? A : B, faded, pen);
  else
    paintTriangle(cell, A, B, cell.present[C] ? C : D, faded, pen);
}

void SurfacePainter::paintTriangle(const Cell& cell, int32_t e1, int32_t e2, int32_t x,
                                   uint32_t fadedColor, const grphcs::PenSpec& pen) {
  uint32_t color = fadedColor;
  if (m_shades) {
    // Each triangle is shaded from its own values, so the two triangles of a cell can differ in
    // tone. All three corners have to be present.
    const double single = cell.value[x];
    const double edge = (cell.value[e1] + cell.value[e2]) / 2.0;
    // The side on row - 1 is the edge when the single corner lies on the cell's own row.
    const bool singleOnRow = cell.rowOf(x) == cell.row;
    const double before = singleOnRow ? edge : single;
    const double after = singleOnRow ? single : edge;
    const int32_t percent = slopePercent(before, after, kFaceSlopeWeight);
    if (before > after)
      lightenColorCompat(color, percent, m_context.monochrome);
    else
      darkenColorCompat(color, percent, m_context.monochrome);
  }
  const core::Point& p1 = cell.corner[e1];
  const core::Point& p2 = cell.corner[e2];
  const core::Point& tip = cell.corner[x];
  const core::Point triangle[3] = {p1, p2, tip};
  fill(triangle, 3, color, pen);
  const core::Point towardTip1 = truncatedMidpoint(p1, tip);
  const core::Point towardTip2 = truncatedMidpoint(p2, tip);
  // The edge piece goes to the edge corner that shares the tip's point: for edge A-B and tip D
  // that is A. In a full cell the two triangles thus give A, B, C and D one piece each.
  const int32_t edgeOwner = cell.pointOf(e1) == cell.pointOf(x) ? e1 : e2;
  const core::Point edgePiece[4] = {p1, p2, towardTip2, towardTip1};
  const core::Point tipPiece[4] = {tip, towardTip1, towardTip2, tip};
  addQuadHitRegion(m_context, edgePiece, cell.rowOf(edgeOwner), cell.pointOf(edgeOwner));
  addQuadHitRegion(m_context, tipPiece, cell.rowOf(x), cell.pointOf(x));
}

void SurfacePainter::fill(const core::Point* points, int32_t count, uint32_t color,
                          const grphcs::PenSpec& pen) const {
  // Made for this polygon and freed on return; the pen stays with the caller.
  const std::unique_ptr<grphcs::BrushBase> brush =
      makeFillBrush(m_context, m_context.monochrome, color);
  m_context.target->fillPolygon(brush.get(), points, count, kWindingFill, &pen);
}

void SurfacePainter::fillBaseWalls(const Cell& cell, uint32_t color,
                                   const grphcs::PenSpec& pen) const {
  // -1 means no corner found. With fewer than two corners second keeps it, and nothing is drawn.
  int32_t first = -1;
  int32_t second = -1;
  if (cell.count == 2) {
    for (int32_t k = A; k <= D; ++k) {
      if (!cell.present[k]) continue;
      (first < 0 ? first : second) = k;
    }
  } else if (cell.count == 3) {
    // The wall runs along the diagonal that the missing corner leaves.
    const bool missingAOrC = !cell.present[A] || !cell.present[C];
    // Without B the wall runs from A to C; without C it runs from B to D.
    first = missingAOrC ? B : A;
    second = missingAOrC ? D : C;
  }
  if (first < 0 || second < 0) return;
  const core::Point& base1 = cell.base[first];
  const core::Point& base2 = cell.base[second];
  // A level foot line leaves the colour alone. From (10, 50) to (30, 60) x and y both grow and the
  // wall gets darker; from (10, 50) to (30, 40) they part and it gets lighter.
  if (m_shades && base1.y != base2.y) {
    const bool xGrows = base2.x > base1.x;
    const bool yGrows = base2.y > base1.y;
    if (xGrows == yGrows)
      shadeColorDarker(color, kDarkWallShade);
    else
      shadeColorLighter(color, kLightWallShade);
  }
  // The last argument turns hit regions off, so row and point have no effect in this call.
  wall(cell.corner[first], cell.corner[second], cell.base[first], cell.base[second], color, pen,
       cell.row, cell.point, false);
}

void SurfacePainter::fillTwoColourBaseWalls(const Cell& cell, uint32_t rowBefore, uint32_t rowColor,
                                            const grphcs::PenSpec& pen) const {
  const int32_t s = cell.row;
  const int32_t p = cell.point;
  const core::Point* k = cell.corner;
  const core::Point* base = cell.base;
  // A side needs both of its corners. A cell that lacks C gets walls along A-D and A-B; two
  // corners on a diagonal get none.
  auto halves = [&](int32_t onRow, int32_t onRowBefore) {
    if (!cell.present[onRow] || !cell.present[onRowBefore]) return;
    // Top and foot are halved alike, and each half takes the colour and the hit region of its own
    // row.
    const core::Point middle = truncatedMidpoint(k[onRow], k[onRowBefore]);
    const core::Point middleBase = truncatedMidpoint(base[onRow], base[onRowBefore]);
    wall(k[onRow], middle, base[onRow], middleBase, rowColor, pen, s, cell.pointOf(onRow), true);
    wall(middle, k[onRowBefore], middleBase, base[onRowBefore], rowBefore, pen, s - 1,
         cell.pointOf(onRowBefore), true);
  };
  // color is a copy, so the lighter tone does not reach the B-C side, which is drawn later from
  // the same variable.
  auto alongRow = [&](int32_t k1, int32_t k2, uint32_t color, int32_t row, int32_t point) {
    if (!cell.present[k1] || !cell.present[k2]) return;
    // The walls along the rows are lighter wherever Light is on.
    if (m_context.chart->properties().Light) shadeColorLighter(color, kLightWallShade);
    wall(k[k1], k[k2], base[k1], base[k2], color, pen, row, point, true);
  };
  // Where walls overlap, the later one covers the earlier, so the order of these calls shows in
  // the picture.
  halves(A, D);
  alongRow(D, C, rowBefore, s - 1, p);
  alongRow(A, B, rowColor, s, p);
  halves(B, C);
}

void SurfacePainter::wall(const core::Point& p1, const core::Point& p2, const core::Point& base1,
                          const core::Point& base2, uint32_t color, const grphcs::PenSpec& pen,
                          int32_t row, int32_t point, bool recordsHit) const {
  // Along the top and back along the foot; swapping the two base points would cross the outline.
  const core::Point face[4] = {p1, p2, base2, base1};
  fill(face, 4, color, pen);
  if (recordsHit) addQuadHitRegion(m_context, face, row, point);
}

}  // namespace

void drawSurface(const PaintContext& context, SurfaceGrid& grid) {
  // The constructor dereferences chart and calculation, and fill() uses target without a test of
  // its own.
  if (!context.target || !context.chart || !context.calculation) return;
  SurfacePainter(context, grid).paint();
}

void paintSurface(const PaintContext& context) {
  SurfaceGrid grid;
  prepareSurfaceGrid(context, grid);
  drawSurface(context, grid);
}

}  // namespace chart
