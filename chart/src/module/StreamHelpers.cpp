/*
 * Stores optional integers and COM parts in the component's stream forms, each write function
 * paired with a read function that takes the items in the same order.
 */
#include "module/StreamHelpers.h"

#include "module/ChartException.h"
#include "platform/com/HResultException.h"
#include "platform/core/PersistentObject.h"

namespace chart {

void writeOptionalInt(core::ListOutStream& stream, const std::optional<int32_t>& value) {
  stream.put(value.has_value());
  // The number is written even when absent, so the reader can take two items without branching.
  stream.put(value.value_or(0));
}

void readOptionalInt(core::ListInStream& stream, std::optional<int32_t>& value) {
  bool present = stream.getBool();
  int32_t number = stream.getInt();
  // Assigned after both reads, so a read that throws leaves value untouched.
  value = present ? std::optional<int32_t>(number) : std::nullopt;
}

namespace {

com::ComPtr<core::PersistentObject> persistentForm(IUnknown* part) {
  com::ComPtr<core::PersistentObject> form = com::queryInterface<core::PersistentObject>(part);
  // Callers use the result without a check, so a missing form has to end here.
  if (!form) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  return form;
}

}  // namespace

void savePersistentPart(IUnknown* part, core::IOutPersistenceStorage* storage) {
  com::throwIfFailed(persistentForm(part)->save(storage));
}

void loadPersistentPart(IUnknown* part, core::IInPersistenceStorage* storage) {
  com::throwIfFailed(persistentForm(part)->load(storage));
}

}  // namespace chart
