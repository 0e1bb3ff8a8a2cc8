#include "painters/surface/SurfaceGrid.h"

#include "engine/ChartProperties.h"
#include "engine/ChartValueData.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"

namespace chart {

namespace {

/// NonnumericValueUse Auto and AsZero count a cell without a number as 0.
bool countsMissingAsZero(int32_t use) { return use == 0 || use == 1; }

/// Walks count cells reached through at(i): present cells copy their value into the slot; a run
/// of missing cells after a present one and before the next present one gets the straight line
/// between the two.
template <typename CellAt>
void interpolateLine(int32_t count, CellAt at, double SurfaceGridCell::*slot,
                     bool SurfaceGridCell::*flag) {
  int32_t lastPresent = -1;
  for (int32_t i = 0; i < count; ++i) {
    SurfaceGridCell& cell = at(i);
    if (!cell.present) continue;
    cell.*slot = cell.value;
    cell.*flag = true;
    if (lastPresent >= 0 && i - lastPresent > 1) {
      const double start = at(lastPresent).*slot;
      const double step = (cell.value - start) / (i - lastPresent);
      for (int32_t k = 1; k < i - lastPresent; ++k) {
        SurfaceGridCell& gap = at(lastPresent + k);
        gap.*slot = start + k * step;
        gap.*flag = true;
      }
    }
    lastPresent = i;
  }
}

}  // namespace

void prepareSurfaceGrid(const PaintContext& context, SurfaceGrid& grid) {
  grid.clear();
  if (!context.chart || !context.calculation) return;
  const ChartCalculator& calc = *context.calculation;
  const int32_t rows = calc.displaySeriesCount;
  const int32_t points = context.chart->pointCountInUse();
  if (rows <= 0 || points <= 0) return;
  const bool missingIsZero = countsMissingAsZero(context.chart->properties().NonnumericValueUse);
  // Each row made where it stays: a row made once and copied into place took twice its
  // memory, 64 MB of fresh pages more for a surface of 1,000,000 points.
  grid.resize(static_cast<size_t>(rows));
  for (std::vector<SurfaceGridCell>& row : grid) row.resize(static_cast<size_t>(points));
  for (int32_t s = 0; s < rows; ++s) {
    for (int32_t p = 0; p < points; ++p) {
      SurfaceGridCell& cell = grid[s][p];
      const ChartValueData* record = calc.getPointRecord(s, p);
      if (record && record->hasNumber()) {
        cell.value = record->NumberCache;
        cell.present = true;
      } else {
        cell.present = missingIsZero;
      }
      if (s > 0) {
        const SurfaceGridCell& above = grid[s - 1][p];
        cell.previousPresentRow = above.present ? s - 1 : above.previousPresentRow;
      }
      if (p > 0) {
        const SurfaceGridCell& before = grid[s][p - 1];
        cell.previousPresentPoint = before.present ? p - 1 : before.previousPresentPoint;
      }
    }
  }
}

void fillSurfaceGaps(SurfaceGrid& grid) {
  if (grid.empty()) return;
  const int32_t rows = static_cast<int32_t>(grid.size());
  const int32_t points = static_cast<int32_t>(grid.front().size());
  for (auto& row : grid) {
    interpolateLine(
        points, [&row](int32_t p) -> SurfaceGridCell& { return row[p]; },
        &SurfaceGridCell::alongRowValue, &SurfaceGridCell::hasAlongRowValue);
  }
  for (int32_t p = 0; p < points; ++p)
    interpolateLine(
        rows, [&grid, p](int32_t s) -> SurfaceGridCell& { return grid[s][p]; },
        &SurfaceGridCell::acrossRowsValue, &SurfaceGridCell::hasAcrossRowsValue);
  for (auto& row : grid) {
    for (SurfaceGridCell& cell : row) {
      if (cell.hasAcrossRowsValue && cell.hasAlongRowValue)
        cell.finalValue = (cell.acrossRowsValue + cell.alongRowValue) / 2;
      else if (cell.hasAcrossRowsValue)
        cell.finalValue = cell.acrossRowsValue;
      else if (cell.hasAlongRowValue)
        cell.finalValue = cell.alongRowValue;
    }
  }
}

const SurfaceGridCell* surfaceCell(const SurfaceGrid& grid, int32_t row, int32_t point) {
  if (row < 0 || point < 0 || static_cast<size_t>(row) >= grid.size()) return nullptr;
  const auto& cells = grid[static_cast<size_t>(row)];
  return static_cast<size_t>(point) < cells.size() ? &cells[static_cast<size_t>(point)] : nullptr;
}

}  // namespace chart
