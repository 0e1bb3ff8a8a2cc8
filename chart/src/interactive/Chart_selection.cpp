#include "Chart.h"

// The selection of points, series and values handed between the chart and the host: pruned of
// items that are gone, and turned into and back from an array of the items' script objects.

#include "engine/ChartSelectedObjects.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/ValueInterfaces.h"

#include <vector>

namespace chart {

namespace {

/// An object value of the item's script object; the empty value when it has none.
core::Value itemValue(IUnknown* object) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  return value ? core::Value(value.get()) : core::Value();
}

void appendItem(core::IPlatformArray& array, IUnknown* object) {
  const core::Value value = itemValue(object);
  if (!value.isEmpty()) array.add(value);
}

}  // namespace

void Chart::pruneSelectedObjects(IUnknown* selection) {
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (!s) return;
  int32_t index = 0;
  // Each set is copied first: removing from a set that is being walked is not safe.
  const std::vector<int64_t> points(s->points().begin(), s->points().end());
  for (int64_t id : points)
    if (!findPointIndexById(id, index)) s->removePoint(id);
  const std::vector<int64_t> series(s->series().begin(), s->series().end());
  for (int64_t id : series)
    if (!findSeriesIndexById(id, index)) s->removeSeries(id);
  const std::vector<SelectedValue> values(s->values().begin(), s->values().end());
  for (const SelectedValue& value : values)
    if (!findSeriesIndexById(value.first, index) || !findPointIndexById(value.second, index))
      s->removeValue(value.first, value.second);
}

void Chart::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>& out, IUnknown* selection) {
  com::ComPtr<core::IPlatformArray> array = createPlatformArray();
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (array && s && !s->isEmpty()) {
    for (int64_t id : s->points()) appendItem(*array, pointObjectForId(id).get());
    for (int64_t id : s->series()) appendItem(*array, seriesObjectForId(id).get());
    for (const SelectedValue& value : s->values()) {
      com::ComPtr<IUnknown> object;
      getOrCreateValueObject(object, value.second, value.first);
      appendItem(*array, object.get());
    }
  }
  out = array;
}

void Chart::selectedObjectsFromArray(core::IPlatformArray* array, IUnknown* selection) {
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (!s) return;
  s->clear();
  if (!array) return;
  for (int32_t i = 0; i < array->getCount(); ++i) {
    const core::Value element = array->getAt(i);
    if (com::ComPtr<ChartPointBinding> point = element.queryObject<ChartPointBinding>()) {
      s->addPoint(point->getPointId());
    } else if (com::ComPtr<ChartSeriesBinding> series = element.queryObject<ChartSeriesBinding>()) {
      s->addSeries(series->getSeriesId());
    } else if (com::ComPtr<ChartValueBinding> value = element.queryObject<ChartValueBinding>()) {
      int64_t seriesId = 0, pointId = 0;
      value->getIds(&seriesId, &pointId);
      s->addValue(seriesId, pointId);
    }
  }
}

}  // namespace chart
