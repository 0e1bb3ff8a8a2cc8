#pragma once
// The value object of the script type "ChartsViewSettings" / "НастройкаОтображенияДиаграмм".
#include <cstdint>

#include "engine/IChartsViewSettings.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// One property, Animation (a ChartAnimation value, Use by default); a script write tells
/// nobody. The chart service keeps the user's setting "ChartsAnimation" as such a value. Its
/// list form: version 0, Animation; items a newer writer appended are skipped, and a damaged
/// stream leaves the value as it was. It holds no multi-language text, so its LanguageStrings
/// does nothing.
class ChartsViewSettingsObject : public com::ObjectRoot<ChartsViewSettingsObject>,
                                 public IChartsViewSettings,
                                 public ScriptObjectBase,
                                 public core::PersistentObject,
                                 public LanguageStrings {
 public:
  using Self = ChartsViewSettingsObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IChartsViewSettings>(),    com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),         com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>(), com::entry<Self, LanguageStrings>()};

  static const PropertyRow kProperties[];
  static ScriptTables typeTables();

  ChartsViewSettingsObject();
  ~ChartsViewSettingsObject();

  // IChartsViewSettings
  int32_t getAnimation() override { return m_animation; }
  void setAnimation(int32_t animation) override { m_animation = animation; }

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartsViewSettings; }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // LanguageStrings
  void copyLanguageText(std::u16string_view, std::u16string_view) override {}

  bool getAnimationProperty(int32_t row, core::GenericValue& value);
  bool setAnimationProperty(int32_t row, const core::GenericValue& value);

 private:
  int32_t m_animation = static_cast<int32_t>(ChartAnimationMode::Use);
};

/// A new value with Animation Use and one reference; raises std::bad_alloc when out of memory.
com::ComPtr<IChartsViewSettings> makeChartsViewSettingsObject();

/// The creator of the value class (plain or aggregated).
HRESULT createChartsViewSettingsInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
