#include "script/ValueTypeObjectBase.h"

#include "module/ChartStrings.h"
#include "module/ScriptObjectBase.h"

namespace chart {

tql::WString ValueTypeObjectBase::getString() { return loadChartString(m_presentationKey); }

com::ComPtr<core::IValue> ValueTypeObjectBase::createIValue() {
  com::ComPtr<core::IValue> value = makeValue();
  if (!value) return value;
  // Every value class of these types (script objects and chart items) has its only IValue in its
  // value base and its only IContext in its context base; the two need not lie together.
  static_cast<core::ValueImplBase&>(*value).setIType(this);
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(value.get());
  if (context)
    static_cast<core::IContextExtImplBase&>(*context).setIContextDef(
        static_cast<core::ContextDefCore*>(this));
  return value;
}

bool ValueTypeObjectBase::getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) {
  if (prop < 0 || prop >= getNProps()) return false;
  pattern = tables().properties[static_cast<std::size_t>(prop)].types;
  return true;
}

bool ValueTypeObjectBase::getMethodReturnTypePattern(int32_t method,
                                                     core::TypeDomainPattern& pattern) {
  if (method < 0 || method >= getNMethods()) return false;
  const MethodRow& row = tables().methods[static_cast<std::size_t>(method)];
  if (!row.hasResult || row.resultTypes.empty()) return false;
  pattern = row.resultTypes;
  return true;
}

}  // namespace chart
