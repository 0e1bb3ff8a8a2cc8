/*
 * Answers what a script type offers by finding rows in its two tables. Queries by index go through
 * propertyAt or methodAt, which turn an index outside the table into null, and the query then
 * gives its empty answer: null, false or 0. Lookups by name go the other way, through m_names,
 * which the constructor prepares from the same definition.
 */
#include "module/ScriptTypeBase.h"

namespace chart {

// Keeps the address of name and the spans of tables, not the rows themselves, so both must outlive
// the object.
ScriptTypeBase::ScriptTypeBase(const CLSID& clsid, const core::TermPair& name,
                               const ScriptTables& tables)
    : m_clsid(clsid), m_name(&name), m_tables(tables) {
  // The lookup tables only read the rows, so they can be filled before the object is shared.
  m_names.initPropsCache(static_cast<core::ContextDefCore*>(this));
  // The derived class is not constructed yet, so a virtual call made through this pointer ends in
  // this class's own version, even where a concrete class overrides getMethodName.
  m_names.initMethodsCache(static_cast<core::ContextDefCore*>(this));
}

ScriptTypeBase::~ScriptTypeBase() = default;

const char16_t* ScriptTypeBase::getTypeString(int32_t language) {
  if (language < core::kTermLanguageEnglish || language > core::kTermLanguageAliasRussian)
    return nullptr;
  return core::term_string(*m_name, language);
}

const PropertyRow* ScriptTypeBase::propertyAt(int32_t prop) const {
  // With 3 rows, indexes 0 to 2 give a row, while -1 and 3 give null.
  if (prop < 0 || static_cast<std::size_t>(prop) >= m_tables.properties.size()) return nullptr;
  return &m_tables.properties[static_cast<std::size_t>(prop)];
}

const MethodRow* ScriptTypeBase::methodAt(int32_t method) const {
  if (method < 0 || static_cast<std::size_t>(method) >= m_tables.methods.size()) return nullptr;
  return &m_tables.methods[static_cast<std::size_t>(method)];
}

int32_t ScriptTypeBase::getNProps() { return static_cast<int32_t>(m_tables.properties.size()); }

const char16_t* ScriptTypeBase::getPropName(int32_t prop, int32_t language) {
  const PropertyRow* row = propertyAt(prop);
  return row ? propertyRowName(*row, language) : nullptr;
}

bool ScriptTypeBase::isPropReadable(int32_t prop) {
  const PropertyRow* row = propertyAt(prop);
  return row && row->readable;
}

bool ScriptTypeBase::isPropWritable(int32_t prop) {
  const PropertyRow* row = propertyAt(prop);
  return row && row->writable;
}

int32_t ScriptTypeBase::findProp(std::u16string_view name) {
  return m_names.findProp(static_cast<core::ContextDefCore*>(this), name);
}

int32_t ScriptTypeBase::getNMethods() { return static_cast<int32_t>(m_tables.methods.size()); }

const char16_t* ScriptTypeBase::getMethodName(int32_t method, int32_t language) {
  const MethodRow* row = methodAt(method);
  return row ? methodRowName(*row, language) : nullptr;
}

int32_t ScriptTypeBase::getNParams(int32_t method) {
  const MethodRow* row = methodAt(method);
  return row ? row->parameterCount : 0;
}

bool ScriptTypeBase::getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) {
  const MethodRow* row = methodAt(method);
  // The bound is the number of default entries, not parameterCount, so a row with an empty
  // defaults list answers false for every parameter.
  if (!row || param < 0 || static_cast<std::size_t>(param) >= row->defaults.size()) return false;
  const DefaultValueEntry& entry = row->defaults[static_cast<std::size_t>(param)];
  if (!entry.present) return false;
  // A null value just asks whether the parameter may be left out; the default's provider is not
  // run then.
  if (value) value->assign(entry.defaultValue());
  return true;
}

bool ScriptTypeBase::hasRetVal(int32_t method) {
  const MethodRow* row = methodAt(method);
  return row && row->hasResult;
}

int32_t ScriptTypeBase::findMethod(std::u16string_view name) {
  return m_names.findMethod(static_cast<core::ContextDefCore*>(this), name);
}

}  // namespace chart
