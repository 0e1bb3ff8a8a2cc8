#include "interactive/ChartInteractionSlots.h"

// The selection of points, series and values handed to the host as an array of the items' script
// objects.

#include "engine/ChartSelectedObjects.h"
#include "module/ProcessServices.h"
#include "paint/ChartItemRef.h"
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

void ChartInteractionSlots::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>& out,
                                                   IUnknown* selection) {
  com::ComPtr<core::IPlatformArray> array = createPlatformArray();
  com::ComPtr<ChartSelectedObjects> s = com::queryInterface<ChartSelectedObjects>(selection);
  if (array && s && !s->isEmpty()) {
    // Each item's script object as the chart hands it out for a hit item.
    auto append = [&](const ChartItemRef& item) {
      com::ComPtr<IUnknown> object;
      getItemObject(object, item);
      appendItem(*array, object.get());
    };
    for (int64_t id : s->points()) append(ChartItemRef{ChartItemRef::Point, id, 0});
    for (int64_t id : s->series()) append(ChartItemRef{ChartItemRef::Series, id, 0});
    for (const SelectedValue& value : s->values())
      append(ChartItemRef{ChartItemRef::Value, value.first, value.second});
  }
  out = array;
}

}  // namespace chart
