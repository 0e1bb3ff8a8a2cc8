/*
 * Answers questions about the script type's names, constructor and method parameters, and makes
 * its values. The method names come from the rows of ValueAppearanceObject::kMethods, and the
 * parameter tables are paired with those rows by position. A parameter query first deals with the
 * second variant of SetAll, which has no entry in the shared table, and otherwise goes on to
 * describeMethodParams.
 */
#include "annotations/ValueAppearanceTypeObject.h"

#include "annotations/ValueAppearanceObject.h"
#include "module/MethodIndexCache.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Exception.h"
#include "platform/core/UncountedObject.h"
#include "platform/tql/StringUtil.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ValueAppearance", u"ОформлениеЗначений"};
const core::TermPair kTypeParamName{u"Type", u"Тип"};
const core::TermPair kAppearanceParamName{u"Appearance", u"Оформление"};
const core::TermPair kKeyParamName{u"Key", u"Ключ"};
const core::TermPair kValueParamName{u"Value", u"Значение"};
const core::TermPair kNumericsOnlyParamName{u"DeleteNumericsOnly", u"УдалятьТолькоЧисловые"};

// Position of SetAll in ValueAppearanceObject::kMethods. The rows are picked by position here and
// in describedMethods, so reordering them means changing these indexes too.
constexpr int32_t kSetAllMethod = 1;

using core::TypeDomainPattern;

const ParamDescription kGetAllParams[] = {
    {&kTypeParamName, false, TypeDomainPattern(ids::kTYPE_TypeValue)}};
// Variant 0 of SetAll, where Type is required; the form with the collection alone is variant 1 and
// has its own table.
const ParamDescription kSetAllByTypeParams[] = {
    {&kTypeParamName, true, TypeDomainPattern(ids::kTYPE_TypeValue)},
    {&kAppearanceParamName, false, TypeDomainPattern(ids::kTYPE_KeyValueCollection)}};
const ParamDescription kSetAllParams[] = {
    {&kAppearanceParamName, true, TypeDomainPattern(ids::kTYPE_KeyValueCollection)}};
const ParamDescription kGetParams[] = {
    {&kKeyParamName, true, TypeDomainPattern(ids::kTYPE_AnyValue)}};
const ParamDescription kSetParams[] = {
    {&kKeyParamName, true, TypeDomainPattern(ids::kTYPE_AnyValue)},
    {&kValueParamName, false, TypeDomainPattern(ids::kTYPE_AnyValue)}};
const ParamDescription kClearParams[] = {
    {&kTypeParamName, false, TypeDomainPattern(ids::kTYPE_TypeValue)},
    {&kNumericsOnlyParamName, false, TypeDomainPattern(ids::kTYPE_Boolean)}};

/// The first variant of every method; SetAll has a second one of its own. Built on first use:
/// the method rows live in another translation unit.
std::span<const MethodParamDescription> describedMethods() {
  const MethodRow* rows = ValueAppearanceObject::kMethods;
  static const MethodParamDescription described[] = {
      {rows[0].name, kGetAllParams}, {rows[kSetAllMethod].name, kSetAllByTypeParams},
      {rows[2].name, kGetParams},    {rows[3].name, kSetParams},
      {rows[4].name, kClearParams},
  };
  return described;
}

// Read from the row itself, so the comparison in getMethodParamDescriptions still holds if the
// method is renamed.
const char16_t* setAllRussianName() {
  return core::term_string(*ValueAppearanceObject::kMethods[kSetAllMethod].name,
                           core::kTermLanguageRussian);
}

// Being constinit, the cache is ready before any dynamic initialization runs, whichever
// translation unit starts first.
constinit MethodIndexCache g_methodIndexes;

}  // namespace

ValueAppearanceTypeObject::ValueAppearanceTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ValueAppearance, kTypeName,
                          ValueAppearanceObject::typeTables(), "") {}

tql::WString ValueAppearanceTypeObject::getString() { return tql::WString(kTypeName.english); }

// True for any count from 0 up: hasCtor(2) holds, although ctor then raises the mismatch for
// parameter 0. The refusal is left to ctor.
bool ValueAppearanceTypeObject::hasCtor(int32_t paramCount) { return paramCount >= 0; }

com::ComPtr<core::IValue> ValueAppearanceTypeObject::ctor(
    const std::vector<core::GenericValue*>& params) {
  if (!params.empty()) throw core::parameter_type_mismatch(0);
  return createIValue();
}

int32_t ValueAppearanceTypeObject::getMethodParamDescriptions(int32_t method, int32_t variant,
                                                              core::ContextVariantInfo* info) {
  core::IContextDef& definition = *static_cast<core::ContextDefCore*>(this);
  const char16_t* name = definition.getMethodName(method, core::kTermLanguageRussian);
  if (name && core::compare(name, setAllRussianName()) == 0) {
    // A call without info asks for the number of variants, which is two for SetAll.
    if (!info) return 2;
    if (variant == 1) {
      for (const ParamDescription& param : kSetAllParams)
        info->params.emplace_back(*param.name, param.required, param.types);
      return 1;
    }
  }
  // With info given, Get with variant 1 and SetAll with variant 2 both end in -1, while SetAll
  // with variant 0 goes on to the shared table.
  if (info && variant != 0) return -1;
  return describeMethodParams(definition, g_methodIndexes, describedMethods(), method, info);
}

com::ComPtr<core::IValue> ValueAppearanceTypeObject::makeValue() {
  return makeValueObject<ValueAppearanceObject>();
}

HRESULT createValueAppearanceTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ValueAppearanceTypeObject>(outer, iid, out);
}

core::ScriptNameList valueAppearanceTypeNames() {
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
