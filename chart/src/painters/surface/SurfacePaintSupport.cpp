/*
 * Turns cells of the surface grid into pixel vertices and supplies the colours, pens and selection
 * marks that go with them. SurfaceProjection copies the layout out of the calculation once and
 * then projects from its own fields. SurfaceCoordinateCache keeps one value coordinate per grid
 * vertex, first as an approximation with an error bound, and asks the projection whether that
 * error could change the pixel row before it pays for the exact mapping. The remaining functions
 * depend only on their arguments, and markSurfaceVertices shares the vertices out among the cells
 * so that neighbours do not mark the same one twice.
 */
#include "painters/surface/SurfacePaintSupport.h"

#include "engine/ChartProperties.h"
#include "engine/CompatibilityVersions.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

#include <memory>

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kAlphaMask = 0xFF000000u;
constexpr double kVertexMarkerSize = 3.0;

}  // namespace

SurfaceConnection surfaceConnectionOf(const PaintContext& context, bool allowBaseValue) {
  switch (context.chart->properties().PointsConnectionAcrossSkippedValues) {
    case 2:
      return SurfaceConnection::ConnectUnskippedValues;
    case 3:
      return allowBaseValue ? SurfaceConnection::ConnectWithBaseValue : SurfaceConnection::None;
    default:
      return SurfaceConnection::None;
  }
}

// Reads chart and calculation without a check, so both must be set.
SurfaceProjection SurfaceProjection::of(const PaintContext& context) {
  const ChartCalculator& calc = *context.calculation;
  SurfaceProjection projection;
  projection.sigma = context.chart->properties().Orientation == 1 ? -1.0 : 1.0;
  projection.rowWidth = calc.columnWidth;
  projection.slotWidth = calc.categoryStep;
  projection.cosine = calc.isoDepthCos;
  projection.sine = calc.isoDepthSin;
  projection.originX = calc.originX;
  projection.originY = calc.originY;
  projection.baseCoordinate = calc.baseCoordinate;
  return projection;
}

// Depth d shifts x against sigma and y downward, while c lifts the vertex because pixel rows grow
// downward. With sigma 1, cosine and sine 0.5, originY 200, rowX 100, d 20 and c 30 the result is
// (90, 180) before the offsets; sigma -1 gives x 110. Offsets are added after rounding, so they do
// not influence it.
core::Point SurfaceProjection::vertex(double rowX, double d, double c,
                                      const AnimationTransform& transform) const {
  return {addPixels(roundPixel(rowX - sigma * cosine * d), transform.offsetX),
          addPixels(roundPixel(originY + sine * d - c), transform.offsetY)};
}

// Testing the row is enough, since c does not enter into x.
bool SurfaceProjection::roundsAlike(double d, double c, double error) const {
  return ValuePixelMapping::rowRoundsAlike(originY + sine * d, c, error);
}

// The size of m_entries uses m_points, which is therefore declared before it in the class. The
// first row's length stands for all rows.
SurfaceCoordinateCache::SurfaceCoordinateCache(const PaintContext& context, const SurfaceGrid& grid)
    : m_mapping(std::make_unique<ValuePixelMapping>(context)),
      m_points(grid.empty() ? 0 : static_cast<int32_t>(grid.front().size())),
      m_entries(grid.size() * static_cast<size_t>(m_points)) {}

// Defined here because the header only declares ValuePixelMapping, and unique_ptr needs the
// complete type to delete it.
SurfaceCoordinateCache::~SurfaceCoordinateCache() = default;

SurfaceCoordinateCache::Entry SurfaceCoordinateCache::approximate(double valueFactor,
                                                                  double value) const {
  Entry entry{true, valueFactor, 0.0, 0.0};
  // Where no approximation is available the exact value is stored with error 0, which spares
  // vertex() a second mapping.
  if (!m_mapping->approximateOffset(valueFactor, value, entry.coordinate, entry.error))
    entry = Entry{true, valueFactor, exact(valueFactor, value), 0.0};
  return entry;
}

double SurfaceCoordinateCache::exact(double valueFactor, double value) const {
  return m_mapping->exactOffset(valueFactor, value);
}

// The check of point against m_points matters because the cells lie in one flat list: with 5
// points per row, (0, 5) would otherwise land on the entry of (1, 0). For null, vertex() works
// with a temporary entry and keeps nothing.
SurfaceCoordinateCache::Entry* SurfaceCoordinateCache::find(int32_t row, int32_t point) {
  if (row < 0 || point < 0 || point >= m_points) return nullptr;
  const size_t index =
      static_cast<size_t>(row) * static_cast<size_t>(m_points) + static_cast<size_t>(point);
  return index < m_entries.size() ? &m_entries[index] : nullptr;
}

uint32_t surfaceColorOf(const PaintContext& context) {
  if (context.monochrome) return kOpaqueBlack;
  uint32_t color = 0;
  context.chart->styleObject().resolveColor(color, context.chart->properties().SurfaceColor);
  // Forces full alpha whatever the style yields: 0x00336699 becomes 0xFF336699.
  return color | kAlphaMask;
}

bool shadesSurfaceFaces(const PaintContext& context) {
  if (!context.chart->properties().Light) return false;
  return !(context.monochrome && context.chart->hostCompatibilityVersion() > kVersion8_3_11);
}

grphcs::PenSpec surfaceFacePen(uint32_t color, bool outline, bool monochrome) {
  grphcs::PenSpec pen;
  pen.width = 1.0f;
  // Keeps the alpha and clears the colour channels: 0x80336699 becomes 0x80000000.
  pen.color =
      (outline || monochrome) ? ((color & kAlphaMask) | (kOpaqueBlack & ~kAlphaMask)) : color;
  return pen;
}

void drawSelectedVertexMarker(const PaintContext& context, int32_t row, int32_t point,
                              const core::Point& vertex) {
  const ValueColors colors(context);
  grphcs::PenSpec outline;
  bool selected = false;
  // An outline alone is not enough for a circle, as the value must also be reported as selected.
  if (colors.valueOutlinePen(row, point, outline, &selected) && selected) {
    const grphcs::BrushSpec fill(context.monochrome ? kOpaqueBlack
                                                    : colors.valueColor(row, point, false));
    draw_marker(static_cast<int32_t>(MarkerKind::Circle), &fill, *context.target, vertex.x,
                vertex.y, kVertexMarkerSize * context.chart->scaleFactor(), &outline, 0.0);
  }
  if (isRecordingHits(context)) context.records->addDrawnPoint(vertex, row, point);
}

// Correct only if the caller visits every cell from (1, 1) on. In a 3 by 3 grid cell (1, 1) marks
// (0, 0), cell (1, 2) marks (0, 1) and (0, 2), cell (2, 1) marks (1, 0) and (2, 0), and cell (2,
// 2) marks the other four, so each of the nine vertices comes up once.
void markSurfaceVertices(const PaintContext& context, const SurfaceGrid& grid, int32_t row,
                         int32_t point, const core::Point (&corners)[4]) {
  if (grid.empty()) return;
  const bool lastRow = row + 1 == static_cast<int32_t>(grid.size());
  const bool lastPoint = point + 1 == static_cast<int32_t>(grid.front().size());
  struct Vertex {
    bool owned;
    int32_t row;
    int32_t point;
    const core::Point& position;
  };
  const Vertex vertices[] = {
      {true, row - 1, point - 1, corners[3]},
      {lastRow, row, point - 1, corners[0]},
      {lastPoint, row - 1, point, corners[2]},
      {lastRow && lastPoint, row, point, corners[1]},
  };
  for (const Vertex& v : vertices) {
    const SurfaceGridCell* cell = surfaceCell(grid, v.row, v.point);
    if (!v.owned || !cell || !cell->present) continue;
    // Stays open until the end of this pass, so the marker is drawn inside its value's group.
    const ValueMarkupScope group(context.tagger, v.row, v.point);
    drawSelectedVertexMarker(context, v.row, v.point, v.position);
  }
}

}  // namespace chart
