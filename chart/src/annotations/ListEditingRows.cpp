/*
 * Converts between row indexes and fractions of a flat list, and fills row records.
 */
#include "annotations/ListEditingRows.h"

#include <cmath>

namespace chart {

int32_t listRowIndexAtFraction(uint32_t count, double fraction) {
  // With 5 rows, 0.625 gives 4 * 0.625 = 2.5, which rounds to index 3.
  if (count == 0 || !(fraction >= 0.0 && fraction <= 1.0)) return -1;
  // The fraction's range keeps the rounded index within the list.
  return static_cast<int32_t>(std::lround(static_cast<double>(count - 1) * fraction));
}

double listFractionOfIndex(int32_t index, uint32_t count) {
  // A single row would make the divisor count - 1 zero.
  if (index < 0 || count < 2) return 0.0;
  return static_cast<double>(index) / static_cast<double>(count - 1);
}

void fillFlatRowRecord(IUnknown* row, ListRowRecord& record) {
  record.row = com::ComPtr<IUnknown>(row);
  record.number = 0;
  record.first = false;
}

}  // namespace chart
