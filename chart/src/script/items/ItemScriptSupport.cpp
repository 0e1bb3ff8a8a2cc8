/*
 * Gives the item script objects their common ground: the way from a chart pointer to its item site
 * and records, the binding of a value to its type, the design-flag check and the conversion of
 * numeric script arguments.
 */
#include "script/items/ItemScriptSupport.h"

#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/ScriptInterfaces.h"
#include "script/items/ChartItemSite.h"

namespace chart {

std::optional<ItemChart> itemChart(IChart* chart) {
  if (!chart) return std::nullopt;
  // Borrowed: the item objects hold their chart uncounted, and the chart outlives the binding.
  com::ComPtr<ChartItemSite> site = com::queryInterface<ChartItemSite>(chart);
  if (!site) return std::nullopt;
  return ItemChart{*site, site->itemRecords()};
}

bool isSameChart(IChart* chart, const ItemChart& other) {
  std::optional<ItemChart> bound = itemChart(chart);
  // Sites are compared by address, so two interface pointers to one chart match; an unbound chart
  // matches nothing.
  return bound && &bound->site == &other.site;
}

void bindToTypeDefinition(core::ValueImplBase& value, core::IContextExtImplBase& context,
                          const CLSID& typeClsid) {
  com::ComPtr<core::IType> type = createProcessObject<core::IType>(typeClsid);
  if (!type) return;
  value.setIType(type.get());
  // The definition is optional: a type without this interface still stays set on the value.
  if (com::ComPtr<core::IContextDef> definition = type.as<core::IContextDef>())
    context.setIContextDef(definition.get());
}

void checkDesignFlag(bool designOn, std::string_view key) {
  if (!designOn && compatibilityVersion() >= kVersion8_3_10) throwChartError(key);
}

core::Numeric throughDouble(const core::Numeric& value) { return core::Numeric(value.toDouble()); }

namespace {
core::Numeric numericArgument(const core::GenericValue* argument, int position) {
  if (!argument) throw core::parameter_type_mismatch(position);
  try {
    // A failed conversion is reported under the argument's position, in the same way as a missing
    // argument.
    return argument->getNumeric();
  } catch (const core::Exception&) {
    throw core::parameter_type_mismatch(position);
  }
}
}  // namespace

int32_t wholeArgument(const core::GenericValue* argument, int position) {
  return numericArgument(argument, position).toInt32();
}

// An index of 5 plus an offset of 2147483647 gives 2147483648, which 32 bits cannot hold.
int64_t wholeArgument64(const core::GenericValue* argument, int position) {
  return numericArgument(argument, position).toInt64();
}

}  // namespace chart
