/*
 * Item-level helpers for the chart's binary stream: they refuse non-finite doubles on reading and
 * give values and sub-objects a written form that the reader can load or skip.
 */
#include "engine/ChartStreamFormat.h"

#include "module/ChartException.h"
#include "module/ValuePersistence.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

#include <cmath>

namespace chart {

void throwDamagedChartStream() { throwChartError("IDS_CHART_ERR_STREAM_DAMAGED"); }

double readFiniteStreamDouble(core::ListInStream& stream) {
  const double value = stream.getDouble();
  if (!std::isfinite(value)) throwDamagedChartStream();
  return value;
}

void writeStreamValue(core::IOutPersistenceStorage& storage, const core::Value& value,
                      int32_t mode) {
  const core::GenericValue generic(value);
  // The reader chooses the form by its own mode, so both sides need the same one; it reads
  // main-list version 41 in the component's form whatever the mode.
  if (mode == 0)
    generic.serialize(storage);
  else
    writeValue(storage, generic);
}

void saveStreamObject(core::IOutPersistenceStorage& storage, IUnknown* object) {
  com::ComPtr<core::PersistentObject> persistent;
  if (object) object->QueryInterface(core::PersistentObject::iid, persistent.putVoid());
  // A null object and a failed query both end here; the empty list holds the item's place, so
  // later items stay aligned.
  if (!persistent) {
    core::ListOutStream& stream = *storage.getListStream();
    stream.putBeginOfList();
    stream.putEndOfList();
    return;
  }
  if (FAILED(persistent->save(&storage))) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
}

}  // namespace chart
