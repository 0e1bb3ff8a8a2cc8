#pragma once
// What the wireframe and the filled surface painters share: the oblique projection of the grid's
// vertices, the surface colour, the connection mode, the frame pen of faces and the marks of
// selected vertices.
#include <cstdint>
#include <vector>

#include "painters/surface/SurfaceGrid.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace chart {

struct AnimationTransform;
struct PaintContext;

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
  /// The vertex on the base level under (rowX, d).
  core::Point base(double rowX, double d, const AnimationTransform& transform) const {
    return vertex(rowX, d, baseCoordinate, transform);
  }
};

/// The value coordinates of the grid's vertices, each kept for the value factor it was worked out
/// for: a vertex is reached from up to four cells, and mapping a value through the scale is the
/// costly part of a surface paint.
class SurfaceCoordinateCache {
 public:
  explicit SurfaceCoordinateCache(const SurfaceGrid& grid);
  /// The coordinate of (row, point) under valueFactor; compute() when it is not kept yet.
  template <typename Compute>
  double get(int32_t row, int32_t point, double valueFactor, Compute compute) {
    Entry* entry = find(row, point);
    if (!entry) return compute();
    if (!entry->known || entry->factor != valueFactor) *entry = Entry{true, valueFactor, compute()};
    return entry->coordinate;
  }

 private:
  struct Entry {
    bool known = false;
    double factor = 0.0;
    double coordinate = 0.0;
  };
  Entry* find(int32_t row, int32_t point);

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
