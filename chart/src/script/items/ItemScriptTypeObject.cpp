/*
 * Answers a type's questions from the row tables and makes its values in two steps, makeValue and
 * then bindValue.
 */
#include "script/items/ItemScriptTypeObject.h"

#include "module/ChartStrings.h"

namespace chart {

tql::WString ItemScriptTypeBase::getString() { return loadChartString(m_presentationKey); }

com::ComPtr<core::IValue> ItemScriptTypeBase::createIValue() {
  com::ComPtr<core::IValue> value = makeValue();
  if (value) bindValue(*value);
  return value;
}

bool ItemScriptTypeBase::getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) {
  // The range check must precede the cast, which would turn -1 into a huge index.
  if (prop < 0 || prop >= getNProps()) return false;
  const PropertyRow& row = tables().properties[static_cast<std::size_t>(prop)];
  // False leaves the caller's pattern untouched; an empty row means that the property accepts any
  // type.
  if (row.types.empty()) return false;
  pattern = row.types;
  return true;
}

bool ItemScriptTypeBase::getMethodReturnTypePattern(int32_t method,
                                                    core::TypeDomainPattern& pattern) {
  if (method < 0 || method >= getNMethods()) return false;
  const MethodRow& row = tables().methods[static_cast<std::size_t>(method)];
  if (!row.hasResult || row.resultTypes.empty()) return false;
  pattern = row.resultTypes;
  return true;
}

}  // namespace chart
