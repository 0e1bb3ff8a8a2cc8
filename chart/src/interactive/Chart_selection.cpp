#include "Chart.h"

// The selection of points, series and values handed to the host as an array of the items' script
// objects.

#include "engine/ChartSelectedObjects.h"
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

}  // namespace chart
