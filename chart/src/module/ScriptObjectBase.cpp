/*
 * Runs property reads, property writes and method calls through the function pointers in a script
 * type's row tables. Each accessor receives the object and the row index, so one function can
 * serve several rows. Property objects are read back through the virtual getPropVal, so an
 * override in a derived class takes part.
 */
#include "module/ScriptObjectBase.h"

namespace chart {

namespace {
// With three rows, indexes 0 to 2 give a pointer into the table itself; -1 and 3 give null.
template <class Row>
const Row* rowAt(std::span<const Row> rows, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < rows.size()
             ? &rows[static_cast<std::size_t>(index)]
             : nullptr;
}
}  // namespace

com::ComPtr<IUnknown> readPropertyObject(core::IContext& context, int32_t prop) {
  core::GenericValue value;
  // Only core::Exception is turned into null; an exception of another type reaches the caller.
  try {
    if (!context.getPropVal(prop, value)) return nullptr;
  } catch (const core::Exception&) {
    // The platform asks this while it builds designers; a property that cannot be read now
    // simply has no definition to offer.
    return nullptr;
  }
  return com::queryInterface<IUnknown>(value.getIValue());
}

bool ScriptObjectBase::getPropVal(int32_t prop, core::GenericValue& value) {
  const PropertyRow* row = rowAt(m_tables.properties, prop);
  // False can mean no row, no getter, or a getter that itself answered false.
  return row && row->getter && row->getter(*this, prop, value);
}

bool ScriptObjectBase::setPropVal(int32_t prop, const core::GenericValue& value) {
  const PropertyRow* row = rowAt(m_tables.properties, prop);
  return row && row->setter && row->setter(*this, prop, value);
}

bool ScriptObjectBase::call(int32_t method, core::GenericValue* result,
                            const std::vector<core::GenericValue*>& params) {
  const MethodRow* row = rowAt(m_tables.methods, method);
  return row && row->method && row->method(*this, method, result, params);
}

com::ComPtr<IUnknown> ScriptObjectBase::getPropContextDefBase(int32_t prop) {
  const PropertyRow* row = rowAt(m_tables.properties, prop);
  if (!row || !row->objectValued) return nullptr;
  return readPropertyObject(*this, prop);
}

}  // namespace chart
