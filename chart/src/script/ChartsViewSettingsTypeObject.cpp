/*
 * Describes the value type to scripts and constructs its values, taking the property tables from
 * the value class so that both sides work from one list of properties.
 */
#include "script/ChartsViewSettingsTypeObject.h"

#include "platform/core/UncountedObject.h"
#include "script/ChartsViewSettingsObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"ChartsViewSettings", u"НастройкаОтображенияДиаграмм"};
}  // namespace

ChartsViewSettingsTypeObject::ChartsViewSettingsTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartsViewSettings, kTypeName,
                          ChartsViewSettingsObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHARTSVIEWSETTINGSTYPE") {}

// Has to agree with ctor, which does not look at its arguments and so can serve every count.
bool ChartsViewSettingsTypeObject::hasCtor(int32_t) { return true; }

com::ComPtr<core::IValue> ChartsViewSettingsTypeObject::ctor(
    const std::vector<core::GenericValue*>&) {
  return makeValueObject<ChartsViewSettingsObject>();
}

com::ComPtr<core::IValue> ChartsViewSettingsTypeObject::makeValue() {
  return makeValueObject<ChartsViewSettingsObject>();
}

HRESULT createChartsViewSettingsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartsViewSettingsTypeObject>(outer, iid, out);
}

core::ScriptNameList chartsViewSettingsTypeNames() {
  // Static, so that the array outlives the call that returns it; the null marks its end.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
