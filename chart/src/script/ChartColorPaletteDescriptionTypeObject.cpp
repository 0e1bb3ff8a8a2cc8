/*
 * Ties the script type to its value class: the constructor hands the base the type id, the two
 * names and the description object's own tables, parameter queries are answered from one constant
 * table, and new values come from makeValue.
 */
#include "script/ChartColorPaletteDescriptionTypeObject.h"

#include "module/MethodIndexCache.h"
#include "platform/core/UncountedObject.h"
#include "script/ChartColorPaletteDescriptionObject.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"ChartColorPaletteDescription", u"ОписаниеПалитрыЦветовДиаграммы"};
const core::TermPair kSetPaletteName{u"SetPalette", u"УстановитьПалитру"};
const core::TermPair kColorsName{u"Colors", u"Цвета"};

// The rows hold addresses of the name pairs, so those must live as long as the table; the flag
// true marks the argument as required.
const ParamDescription kSetPaletteParams[] = {
    {&kColorsName, true, core::TypeDomainPattern(ids::kTYPE_Array)}};
const MethodParamDescription kDescribedMethods[] = {{&kSetPaletteName, kSetPaletteParams}};

// Which method index is SetPalette, remembered once found.
constinit MethodIndexCache g_methodIndexes;

}  // namespace

ChartColorPaletteDescriptionTypeObject::ChartColorPaletteDescriptionTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartColorPaletteDescription, kTypeName,
                          ChartColorPaletteDescriptionObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHARTPALETTETYPE") {}

// The variant number is ignored, so each variant gets the same answer.
int32_t ChartColorPaletteDescriptionTypeObject::getMethodParamDescriptions(
    int32_t method, int32_t, core::ContextVariantInfo* info) {
  return describeMethodParams(*static_cast<core::ContextDefCore*>(this), g_methodIndexes,
                              kDescribedMethods, method, info);
}

com::ComPtr<core::IValue> ChartColorPaletteDescriptionTypeObject::makeValue() {
  return makeValueObject<ChartColorPaletteDescriptionObject>();
}

HRESULT createChartColorPaletteDescriptionTypeInstance(IUnknown* outer, const IID& iid,
                                                       void** out) {
  return core::createUncounted<ChartColorPaletteDescriptionTypeObject>(outer, iid, out);
}

core::ScriptNameList chartColorPaletteDescriptionTypeNames() {
  // Static, so the array still exists after the return; the null marks its end.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
