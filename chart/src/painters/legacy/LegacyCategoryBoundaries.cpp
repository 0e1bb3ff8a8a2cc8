/*
 * Computes slot edges as whole pixels from the calculation's spacing, each directly from its
 * index, so rounding errors do not add up from slot to slot.
 */
#include "painters/legacy/LegacyCategoryBoundaries.h"

#include "engine/ChartProperties.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"

namespace chart {

int32_t legacyColumnBoundary(const ChartCalculator& c, int32_t point) {
  return roundPixel(c.originX + c.categoryGap + point * (c.categoryStep + c.categoryGroupGap) +
                    c.categoryStep + c.categoryGap);
}

int32_t legacyBarSlotBoundary(const ChartCalculator& c, int32_t slot) {
  return roundPixel(c.originY - c.categoryGap - slot * (c.categoryStep + c.categoryGroupGap) -
                    c.categoryStep - c.categoryGap);
}

int32_t legacyBarPointBoundary(const ChartSource& chart, const ChartCalculator& c, int32_t point) {
  const int32_t count = chart.dataSetPointCount();
  // Top down the first point takes the highest slot: of 4 points, point 0 lies in slot 3.
  return legacyBarSlotBoundary(c, chart.isBarPointsOrderTopDown() ? count - 1 - point : point);
}

int32_t legacySeriesBoundary(const ChartSource& chart, const ChartCalculator& c, int32_t series) {
  // Orientation 0 counts series towards larger x from a start left of originX; otherwise both
  // signs flip.
  const double direction = chart.properties().Orientation == 0 ? 1.0 : -1.0;
  const int32_t start = c.originX + roundPixel(-direction * c.isoDepthCos * c.isoDepthLength);
  return roundPixel(start + direction * series * (c.isoSeriesGroupGap + c.columnWidth));
}

}  // namespace chart
