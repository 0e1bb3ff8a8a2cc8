#include "Chart.h"

// The script objects of a hit item, for the host: the value by its display index, the point, the
// series and the item a hit region stands for.

#include "paint/ChartItemRef.h"

namespace chart {

void Chart::getValueObjectByDisplayIndex(com::ComPtr<IUnknown>& out, int32_t point,
                                         int32_t series) {
  getValueObject(out, point, series == -1 ? -1 : toModelSeriesIndex(series));
}

void Chart::getPointObject(com::ComPtr<IUnknown>& out, int32_t point) {
  out = makePointObject(point);
}

void Chart::getSeriesObject(com::ComPtr<IUnknown>& out, int32_t series) {
  out = makeSeriesObject(series);
}

void Chart::getItemObject(com::ComPtr<IUnknown>& out, const ChartItemRef& item) {
  out.reset();
  switch (item.kind) {
    case ChartItemRef::Series:
      out = seriesObjectForId(item.first);
      return;
    case ChartItemRef::Point:
      out = pointObjectForId(item.first);
      return;
    case ChartItemRef::Value:
      getOrCreateValueObject(out, item.second, item.first);
      return;
    default:
      return;
  }
}

}  // namespace chart
