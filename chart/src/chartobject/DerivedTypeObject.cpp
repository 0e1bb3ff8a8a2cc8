/*
 * Answers questions about a script type by splitting its row numbers into two ranges: visible rows
 * of a base type, then rows from a static description. Nearly every query first turns its index
 * into a base index or an own index, then forwards to the base type or reads the description. The
 * lists of visible base rows are filled on first use from the hidden sets of the concrete type and
 * kept. Queries about type information take the same split but go to the base type's extension.
 */
#include "chartobject/DerivedTypeObject.h"

#include "engine/CompatibilityVersions.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {

// A null name is accepted and gives null, as does a language other than the two named here,
// aliases included.
const char16_t* ownName(const core::TermPair* name, int32_t language) {
  if (!name || (language != core::kTermLanguageEnglish && language != core::kTermLanguageRussian))
    return nullptr;
  return core::term_string(*name, language);
}

// Fills out with 0 .. count - 1 without the hidden indexes.
void fillVisible(std::vector<int32_t>& out, int32_t count, const std::set<int32_t>& hidden) {
  // The position in out becomes the derived index and the value there is the base index. A count
  // of 5 with 1 and 3 hidden gives 0, 2, 4, so derived index 1 means base row 2.
  out.clear();
  for (int32_t i = 0; i < count; ++i)
    if (!hidden.count(i)) out.push_back(i);
}

}  // namespace

// The base type may come out null; the fill methods then count 0 base rows and only own rows
// remain. The visible lists cannot be filled here, because the hidden sets come from virtual
// methods of the concrete type, which is not constructed yet.
DerivedTypeObject::DerivedTypeObject(const DerivedTypeDescription& description)
    : m_description(description),
      m_baseType(createContextByClsid(description.baseTypeClsid)),
      m_names(core::ContextDefCached::kLookThrough) {}

DerivedTypeObject::~DerivedTypeObject() = default;

const char16_t* DerivedTypeObject::getTypeString(int32_t language) {
  // Unlike the names of own rows, the type's name is also given for the alias languages up to the
  // Russian one.
  if (language < core::kTermLanguageEnglish || language > core::kTermLanguageAliasRussian)
    return nullptr;
  return core::term_string(*m_description.name, language);
}

tql::WString DerivedTypeObject::getString() {
  return loadChartString(m_description.presentationKey);
}

void DerivedTypeObject::fillChartPropertyIndexes(std::vector<int32_t>& out) {
  std::set<int32_t> hidden;
  getExcludedPropertyIndexes(hidden);
  fillVisible(out, m_baseType ? m_baseType->getNProps() : 0, hidden);
}

void DerivedTypeObject::fillChartMethodIndexes(std::vector<int32_t>& out) {
  std::set<int32_t> hidden;
  getExcludedMethodIndexes(hidden);
  fillVisible(out, m_baseType ? m_baseType->getNMethods() : 0, hidden);
}

// Splits a property index. With visible base rows 5, 13, 49, prop 1 gives 13 and leaves ownIndex
// at -1; prop 4 gives -1 and sets ownIndex to 1. A negative prop leaves both at -1. ownIndex has
// no upper check here; ownProperty makes it.
int32_t DerivedTypeObject::basePropertyIndex(int32_t prop, int32_t& ownIndex) {
  if (m_basePropertyIndexes.empty()) fillChartPropertyIndexes(m_basePropertyIndexes);
  ownIndex = -1;
  if (prop < 0) return -1;
  const std::size_t k = m_basePropertyIndexes.size();
  if (static_cast<std::size_t>(prop) < k)
    return m_basePropertyIndexes[static_cast<std::size_t>(prop)];
  ownIndex = prop - static_cast<int32_t>(k);
  return -1;
}

// The same split for methods. If the hidden set leaves only base method 4, method 0 gives 4, and
// method 1 gives -1 with ownIndex 0.
int32_t DerivedTypeObject::baseMethodIndex(int32_t method, int32_t& ownIndex) {
  if (m_baseMethodIndexes.empty()) fillChartMethodIndexes(m_baseMethodIndexes);
  ownIndex = -1;
  if (method < 0) return -1;
  const std::size_t m = m_baseMethodIndexes.size();
  if (static_cast<std::size_t>(method) < m)
    return m_baseMethodIndexes[static_cast<std::size_t>(method)];
  ownIndex = method - static_cast<int32_t>(m);
  return -1;
}

// Accepts whatever basePropertyIndex left in ownIndex: -1 and numbers past the last row give null,
// which callers turn into their "none" answer.
const OwnPropertyRow* DerivedTypeObject::ownProperty(int32_t ownIndex) const {
  if (ownIndex < 0 || static_cast<std::size_t>(ownIndex) >= m_description.ownProperties.size())
    return nullptr;
  return &m_description.ownProperties[static_cast<std::size_t>(ownIndex)];
}

const OwnMethodRow* DerivedTypeObject::ownMethod(int32_t ownIndex) const {
  if (ownIndex < 0 || static_cast<std::size_t>(ownIndex) >= m_description.ownMethods.size())
    return nullptr;
  return &m_description.ownMethods[static_cast<std::size_t>(ownIndex)];
}

com::ComPtr<core::IContextDefExt> DerivedTypeObject::baseExtension() {
  // Null when the base type does not offer the extension, so callers test the result before they
  // use it.
  return com::queryInterface<core::IContextDefExt>(m_baseType.get());
}

int32_t DerivedTypeObject::getNProps() {
  // The count may be asked for before any row is, so the list is filled here too.
  if (m_basePropertyIndexes.empty()) fillChartPropertyIndexes(m_basePropertyIndexes);
  return static_cast<int32_t>(m_basePropertyIndexes.size() + m_description.ownProperties.size());
}

const char16_t* DerivedTypeObject::getPropName(int32_t prop, int32_t language) {
  int32_t own = -1;
  const int32_t base = basePropertyIndex(prop, own);
  // m_baseType needs no null test: an index of 0 or more can only come from a list that was filled
  // from it.
  if (base >= 0) return m_baseType->getPropName(base, language);
  const OwnPropertyRow* row = ownProperty(own);
  return row ? ownName(row->name, language) : nullptr;
}

bool DerivedTypeObject::isPropWritable(int32_t prop) {
  int32_t own = -1;
  const int32_t base = basePropertyIndex(prop, own);
  if (base >= 0) return m_baseType->isPropWritable(base);
  const OwnPropertyRow* row = ownProperty(own);
  return row && row->writable;
}

int32_t DerivedTypeObject::findProp(std::u16string_view name) {
  // The class has several bases, so the cast names the one that is searched.
  return m_names.findProp(static_cast<core::ContextDefCore*>(this), name);
}

int32_t DerivedTypeObject::getNMethods() {
  if (m_baseMethodIndexes.empty()) fillChartMethodIndexes(m_baseMethodIndexes);
  return static_cast<int32_t>(m_baseMethodIndexes.size() + m_description.ownMethods.size());
}

const char16_t* DerivedTypeObject::getMethodName(int32_t method, int32_t language) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  if (base >= 0) return m_baseType->getMethodName(base, language);
  const OwnMethodRow* row = ownMethod(own);
  return row ? ownName(row->name, language) : nullptr;
}

int32_t DerivedTypeObject::getNParams(int32_t method) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  if (base >= 0) return m_baseType->getNParams(base);
  const OwnMethodRow* row = ownMethod(own);
  return row ? row->parameterCount : 0;
}

// Parameters of own methods count as input only: this answers true for them, isParamOut false, and
// getParamDefValue reports no default and leaves value untouched.
bool DerivedTypeObject::isParamIn(int32_t method, int32_t param) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  return base >= 0 ? m_baseType->isParamIn(base, param) : true;
}

bool DerivedTypeObject::isParamOut(int32_t method, int32_t param) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  return base >= 0 && m_baseType->isParamOut(base, param);
}

bool DerivedTypeObject::getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  return base >= 0 && m_baseType->getParamDefValue(base, param, value);
}

bool DerivedTypeObject::hasRetVal(int32_t method) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  if (base >= 0) return m_baseType->hasRetVal(base);
  const OwnMethodRow* row = ownMethod(own);
  return row && row->hasResult;
}

int32_t DerivedTypeObject::findMethod(std::u16string_view name) {
  return m_names.findMethod(static_cast<core::ContextDefCore*>(this), name);
}

void DerivedTypeObject::getPropInfo(int32_t prop, core::ContextValueInfo& info) {
  int32_t own = -1;
  const int32_t base = basePropertyIndex(prop, own);
  // An own row goes to the inherited implementation with the derived index, not with the own
  // index. A base row goes to the extension with the base index.
  if (base < 0) return core::ContextDefExtBase::getPropInfo(prop, info);
  if (com::ComPtr<core::IContextDefExt> extension = baseExtension())
    return extension->getPropInfo(base, info);
  info.setNoTypeInfo();
}

void DerivedTypeObject::getMethodReturnInfo(int32_t method, core::ContextValueInfo& info) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  if (base < 0) return core::ContextDefExtBase::getMethodReturnInfo(method, info);
  if (com::ComPtr<core::IContextDefExt> extension = baseExtension())
    return extension->getMethodReturnInfo(base, info);
  info.setNoTypeInfo();
}

int32_t DerivedTypeObject::getMethodParamInfos(int32_t method, int32_t variant,
                                               core::ContextVariantInfo* info) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  if (base < 0) return core::ContextDefExtBase::getMethodParamInfos(method, variant, info);
  com::ComPtr<core::IContextDefExt> extension = baseExtension();
  // With no extension on the base type the answer is -1.
  return extension ? extension->getMethodParamInfos(base, variant, info) : -1;
}

com::ComPtr<IUnknown> DerivedTypeObject::getPropContextDefBase(int32_t prop) {
  int32_t own = -1;
  const int32_t base = basePropertyIndex(prop, own);
  // The extension is fetched only for a base row, so an own row answers null without touching the
  // base type.
  com::ComPtr<core::IContextDefExt> extension = base >= 0 ? baseExtension() : nullptr;
  return extension ? extension->getPropContextDefBase(base) : nullptr;
}

com::ComPtr<IUnknown> DerivedTypeObject::getMethodReturnContextDefBase(int32_t method) {
  int32_t own = -1;
  const int32_t base = baseMethodIndex(method, own);
  com::ComPtr<core::IContextDefExt> extension = base >= 0 ? baseExtension() : nullptr;
  return extension ? extension->getMethodReturnContextDefBase(base) : nullptr;
}

// Answers for own rows only. For a base row basePropertyIndex leaves own at -1, ownProperty gives
// null, and the result is false with pattern unchanged.
bool DerivedTypeObject::getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) {
  int32_t own = -1;
  basePropertyIndex(prop, own);
  const OwnPropertyRow* row = ownProperty(own);
  if (!row) return false;
  // A null GUID in the row means any type and becomes a default pattern.
  pattern = row->type == GUID{} ? core::TypeDomainPattern() : core::TypeDomainPattern(row->type);
  return true;
}

bool DerivedTypeObject::getMethodReturnTypePattern(int32_t method,
                                                   core::TypeDomainPattern& pattern) {
  int32_t own = -1;
  baseMethodIndex(method, own);
  const OwnMethodRow* row = ownMethod(own);
  // An own method without a result has no pattern, so its resultType is not read.
  if (!row || !row->hasResult) return false;
  pattern = core::TypeDomainPattern(row->resultType);
  return true;
}

void DerivedTypeObject::insertIndexRange(std::set<int32_t>& out, int32_t first, int32_t last) {
  for (int32_t i = first; i <= last; ++i) out.insert(i);
}

// Leaves 5 to 13, 49, 71 and everything from 108 up visible in both cases; 61 to 70 and 72 to 104
// stay visible only below 8.3.20. The numbers are positions in the base type's property order, so
// a row inserted there shifts what is hidden.
void DerivedTypeObject::insertHiddenChartProperties(std::set<int32_t>& out) {
  insertIndexRange(out, 0, 4);
  insertIndexRange(out, 14, 48);
  insertIndexRange(out, 50, 60);
  insertIndexRange(out, 105, 107);
  // The version is looked at when a list is filled. The filled list is kept, so a later change of
  // version does not alter it.
  if (compatibilityVersion() >= kVersion8_3_20) {
    insertIndexRange(out, 61, 70);
    insertIndexRange(out, 72, 104);
  }
}

void DerivedTypeObject::insertChartMethodsButGetPicture(std::set<int32_t>& out) {
  // The gap between the two ranges is index 4, which stays visible.
  insertIndexRange(out, 0, 3);
  insertIndexRange(out, 5, 9);
}

}  // namespace chart
