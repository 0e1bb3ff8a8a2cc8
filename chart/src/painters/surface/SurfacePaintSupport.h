#pragma once
// What the wireframe and the filled surface painters share: the oblique projection of the grid's
// vertices, the surface colour, the connection mode, the frame pen of faces and the marks of
// selected vertices.
#include <cstdint>
#include <memory>
#include <vector>

#include "painters/surface/SurfaceGrid.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace chart {

struct AnimationTransform;
struct PaintContext;
class ValuePixelMapping;

/// PointsConnectionAcrossSkippedValues as the surfaces use it (Auto counts as None).
enum class SurfaceConnection : int32_t {
  None = 1,
  ConnectUnskippedValues = 2,
  ConnectWithBaseValue = 3
};

/// The chart's connection mode; ConnectWithBaseValue counts as None where allowBaseValue is false.
SurfaceConnection surfaceConnectionOf(const PaintContext& context, bool allowBaseValue);

/// The isometric layout of the calculation as the surfaces use it: rows and points contiguous.
struct SurfaceProjection {
  /// +1 for Orientation SouthWest, -1 for SouthEast.
  double sigma = 1.0;
  double rowWidth = 0.0;
  double slotWidth = 0.0;
  double cosine = 0.0;
  double sine = 0.0;
  int32_t originX = 0;
  int32_t originY = 0;
  double baseCoordinate = 0.0;

  static SurfaceProjection of(const PaintContext& context);
  /// The vertex at row position rowX, category distance d and value coordinate c, rounded half
  /// away from zero and moved by the transform's pixel offsets.
  core::Point vertex(double rowX, double d, double c, const AnimationTransform& transform) const;
  /// Whether the vertex at distance d rounds to the same row for every value coordinate within
  /// error of c.
  bool roundsAlike(double d, double c, double error) const;
  /// The vertex on the base level under (rowX, d).
  core::Point base(double rowX, double d, const AnimationTransform& transform) const {
    return vertex(rowX, d, baseCoordinate, transform);
  }
};

/// The value coordinates of the grid's vertices, each kept for the value factor it was worked out
/// for: a vertex is reached from up to four cells, and mapping a value through the scale is the
/// costly part of a surface paint. A value is mapped in doubles, and through the calculation's
/// decimal mapping only for a vertex whose rounding the double's error could change, so that
/// every vertex lies where the decimal mapping puts it. Borrows the context's calculation, which
/// must not be recalculated meanwhile.
class SurfaceCoordinateCache {
 public:
  SurfaceCoordinateCache(const PaintContext& context, const SurfaceGrid& grid);
  ~SurfaceCoordinateCache();

  /// The vertex of (row, point) at row position rowX and category distance d under valueFactor,
  /// as projection.vertex gives it for ChartCalculator::recordValueToCoordinate of value();
  /// value() is asked when the coordinate is not kept yet.
  template <typename Value>
  core::Point vertex(const SurfaceProjection& projection, int32_t row, int32_t point, double rowX,
                     double d, double valueFactor, const AnimationTransform& transform,
                     Value value) {
    Entry outside;
    Entry* entry = find(row, point);
    if (!entry) entry = &outside;
    if (!entry->known || entry->factor != valueFactor) *entry = approximate(valueFactor, value());
    if (entry->error > 0.0 && !projection.roundsAlike(d, entry->coordinate, entry->error))
      *entry = Entry{true, valueFactor, exact(valueFactor, value()), 0.0};
    return projection.vertex(rowX, d, entry->coordinate, transform);
  }

 private:
  struct Entry {
    bool known = false;
    double factor = 0.0;
    double coordinate = 0.0;
    /// How far the coordinate may lie from the decimal mapping's; 0 for that mapping's own.
    double error = 0.0;
  };
  Entry* find(int32_t row, int32_t point);
  Entry approximate(double valueFactor, double value) const;
  double exact(double valueFactor, double value) const;

  std::unique_ptr<ValuePixelMapping> m_mapping;
  int32_t m_points = 0;
  std::vector<Entry> m_entries;
};

/// The chart's SurfaceColor resolved with its style, opaque; opaque black in monochrome.
uint32_t surfaceColorOf(const PaintContext& context);

/// Faces are shaded while the chart's Light is on, except in monochrome on hosts after 8.3.11.
bool shadesSurfaceFaces(const PaintContext& context);

/// A pen of width 1: color itself, or black with color's alpha when outline or monochrome is set.
grphcs::PenSpec surfaceFacePen(uint32_t color, bool outline, bool monochrome);

/// The circle of a selected value at vertex, with the value's outline pen; records the vertex as
/// a drawn point while the chart is interactive, selected or not.
void drawSelectedVertexMarker(const PaintContext& context, int32_t row, int32_t point,
                              const core::Point& vertex);

/// Marks the present vertices that the cell (row >= 1, point >= 1) owns: its corner
/// (row - 1, point - 1) always, the corners on the last row and the last point as well.
/// corners are (row, point - 1), (row, point), (row - 1, point), (row - 1, point - 1).
void markSurfaceVertices(const PaintContext& context, const SurfaceGrid& grid, int32_t row,
                         int32_t point, const core::Point (&corners)[4]);

}  // namespace chart
