#pragma once
// Where the category slots of the older layout end: the far edge of a point's slot along the
// points axis of the column and bar types, and the edge of a series' slot along the front of the
// 3-D graph types. The point label row and the data table of the older paint path both line up
// with them.
#include <cstdint>

namespace chart {

class ChartCalculator;
class ChartSource;

/// Column types: the x where the slot of point ends (right of originX).
int32_t legacyColumnBoundary(const ChartCalculator& calculation, int32_t point);
/// Bar types: the y where the slot at position slot (counted up from originY) ends.
int32_t legacyBarSlotBoundary(const ChartCalculator& calculation, int32_t slot);
/// Bar types: the boundary of point, whose slot follows the points order of the chart.
int32_t legacyBarPointBoundary(const ChartSource& chart, const ChartCalculator& calculation,
                               int32_t point);
/// 3-D graph types: the x of the near edge of the slot of displayed series k along the front.
int32_t legacySeriesBoundary(const ChartSource& chart, const ChartCalculator& calculation,
                             int32_t series);

}  // namespace chart
