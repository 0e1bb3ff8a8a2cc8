#include "painters/series/AreaColumnPainters.h"

namespace chart {

AreaColumnBody areaColumnBodyFor(ChartType type) {
  // Each body is listed here once it is built; until then its types stay undrawn.
  switch (type) {
    case ChartType::Area:
      return &drawAreaChart;
    case ChartType::StackedArea:
      return &drawStackedAreaChart;
    case ChartType::NormalizedArea:
      return &drawNormalizedAreaChart;
    case ChartType::Column:
    case ChartType::Column3D:
      return &drawColumnChart;
    case ChartType::StackedColumn:
    case ChartType::StackedColumn3D:
      return &drawStackedColumnChart;
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedColumn3D:
      return &drawNormalizedColumnChart;
    default:
      return nullptr;
  }
}

}  // namespace chart
