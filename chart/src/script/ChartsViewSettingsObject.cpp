/*
 * Holds a single enumeration value, the animation setting, and offers it to native callers through
 * an interface, to scripts through a property table and to storage through a versioned list. All
 * three ways work on the same member, so a change made through one is seen by the others.
 */
#include "script/ChartsViewSettingsObject.h"

#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;
const core::TermPair kAnimationName{u"Animation", u"Анимация"};
}  // namespace

// typeTables hands this table to the type object as well, so a row added here shows up both in the
// type and in its values.
const PropertyRow ChartsViewSettingsObject::kProperties[] = {
    {propertyGetter<&Self::getAnimationProperty>(), propertySetter<&Self::setAnimationProperty>(),
     &kAnimationName, nullptr, true, true, 0, core::TypeDomainPattern(ids::kTYPE_ChartAnimation),
     false},
};

ScriptTables ChartsViewSettingsObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartsViewSettingsObject::ChartsViewSettingsObject() : ScriptObjectBase(typeTables()) {}

ChartsViewSettingsObject::~ChartsViewSettingsObject() = default;

HRESULT ChartsViewSettingsObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartsViewSettings);
}

HRESULT ChartsViewSettingsObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion,
                                 [&](core::ListOutStream& stream) { stream.put(m_animation); });
}

HRESULT ChartsViewSettingsObject::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items.
      [&](core::ListInStream& stream, int32_t) {
        // Read into a local first; m_animation changes only in the last callback, once the reading
        // went through.
        int32_t staged = m_animation;
        stream.get(staged);
        return staged;
      },
      [&](int32_t staged) { m_animation = staged; });
}

bool ChartsViewSettingsObject::getAnimationProperty(int32_t, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_ChartAnimationManager, m_animation);
  return true;
}

bool ChartsViewSettingsObject::setAnimationProperty(int32_t, const core::GenericValue& value) {
  // The script value is converted before the assignment, so a conversion that raises leaves the
  // old setting in place.
  m_animation = enumItemOf(value, ids::kTYPE_ChartAnimation);
  return true;
}

com::ComPtr<IChartsViewSettings> makeChartsViewSettingsObject() {
  return com::makeObject<ChartsViewSettingsObject, IChartsViewSettings>();
}

HRESULT createChartsViewSettingsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartsViewSettingsObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                     out);
}

}  // namespace chart
