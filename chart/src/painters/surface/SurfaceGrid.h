#pragma once
// The per-paint grid of the surface types: one cell per series row and point, with the links to
// the nearest present neighbours and the values that bridge missing cells.
#include <cstdint>
#include <vector>

namespace chart {

struct PaintContext;

struct SurfaceGridCell {
  /// The stored number; 0 when the value cell holds none.
  double value = 0.0;
  /// Holds a number, or counts as 0 by the chart's NonnumericValueUse (Auto or AsZero).
  bool present = false;
  /// Nearest earlier present point of the row; -1 when there is none.
  int32_t previousPresentPoint = -1;
  /// Nearest earlier present row at the same point; -1 when there is none.
  int32_t previousPresentRow = -1;
  double acrossRowsValue = 0.0;
  bool hasAcrossRowsValue = false;
  double alongRowValue = 0.0;
  bool hasAlongRowValue = false;
  /// Meaningful only when one of the two flags is set.
  double finalValue = 0.0;

  bool hasInterpolatedValue() const { return hasAcrossRowsValue || hasAlongRowValue; }
};

/// Rows of cells, one row per series row of the calculation, one cell per point in use.
using SurfaceGrid = std::vector<std::vector<SurfaceGridCell>>;

/// Empties grid and fills it from the context's calculation; a context without a calculation or
/// with no rows or points leaves it empty.
void prepareSurfaceGrid(const PaintContext& context, SurfaceGrid& grid);

/// Fills the along-row, across-rows and final values: present cells keep their value, runs of
/// missing cells between two present ones get the straight line between them; cells outside
/// every such run get no value.
void fillSurfaceGaps(SurfaceGrid& grid);

/// The cell at (row, point), or null outside the grid.
const SurfaceGridCell* surfaceCell(const SurfaceGrid& grid, int32_t row, int32_t point);

}  // namespace chart
