#include "painters/series/AreaColumnPainters.h"

namespace chart {

AreaColumnBody areaColumnBodyFor(ChartType type) {
  // Each body is listed here once it is built; until then its types stay undrawn.
  switch (type) {
    case ChartType::Area:
    case ChartType::StackedArea:
    case ChartType::NormalizedArea:
    case ChartType::Column:
    case ChartType::Column3D:
    case ChartType::StackedColumn:
    case ChartType::StackedColumn3D:
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedColumn3D:
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace chart
