#include "script/ChartsViewSettingsObject.h"

#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;
const core::TermPair kAnimationName{u"Animation", u"Анимация"};
}  // namespace

const PropertyRow ChartsViewSettingsObject::kProperties[] = {
    {propertyGetter<&Self::getAnimationProperty>(), propertySetter<&Self::setAnimationProperty>(), &kAnimationName,
     nullptr, true, true, 0, core::TypeDomainPattern(ids::kTYPE_ChartAnimation), false},
};

ScriptTables ChartsViewSettingsObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartsViewSettingsObject::ChartsViewSettingsObject() : ScriptObjectBase(typeTables()) {}

ChartsViewSettingsObject::~ChartsViewSettingsObject() = default;

HRESULT ChartsViewSettingsObject::getClassID(CLSID* out) {
  if (!out) return E_POINTER;
  *out = ids::kCLSID_ChartsViewSettings;
  return S_OK;
}

HRESULT ChartsViewSettingsObject::save(core::IOutPersistenceStorage* storage) {
  return saveToStorage(storage, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kFormatVersion);
    stream.put(m_animation);
    stream.putEndOfList();
  });
}

HRESULT ChartsViewSettingsObject::load(core::IInPersistenceStorage* storage) {
  return loadFromStorage(storage, [&](core::ListInStream& stream) {
    core::readStaged(m_animation, [&](int32_t& staged) {
      stream.getBeginOfList();
      stream.getInt();  // every version so far carries the same items
      stream.get(staged);
      stream.skipListContent();
      stream.getEndOfList();
    });
  });
}

bool ChartsViewSettingsObject::getAnimationProperty(int32_t, core::GenericValue& value) {
  putEnumValue(value, ids::kCLSID_ChartAnimationManager, m_animation);
  return true;
}

bool ChartsViewSettingsObject::setAnimationProperty(int32_t, const core::GenericValue& value) {
  m_animation = enumItemOf(value, ids::kTYPE_ChartAnimation);
  return true;
}

com::ComPtr<IChartsViewSettings> makeChartsViewSettingsObject() {
  return com::makeObject<ChartsViewSettingsObject, IChartsViewSettings>();
}

HRESULT createChartsViewSettingsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartsViewSettingsObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
