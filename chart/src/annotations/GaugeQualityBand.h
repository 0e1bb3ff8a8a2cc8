#pragma once
// A gauge quality band: at once the gauge painter's model, the script value of
// "GaugeChartQualityBand" / "ПолосаИзмерительнойДиаграммы" and a persistent object.
#include <cstdint>

#include "annotations/AnnotationInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// Scripts may read and write a band only while a collection owns it; otherwise every property
/// access raises the component's error "IDS_DELETEDITEMEXC". A script write of a value of the
/// wrong type raises core::property_type_mismatch and changes nothing; a successful one tells the
/// owner (itemChanged). Begin and End are stored as integers under compatibility versions
/// before 8.3.10. Its list form: version 3, begin and end as ints, backColor, text, toolTip,
/// plainText, textIsPlain, plainToolTip, toolTipIsPlain, begin and end as numbers; older
/// versions carry a prefix of these, newer items are skipped, and a damaged list leaves the band
/// as it was.
class GaugeQualityBand : public com::ObjectRoot<GaugeQualityBand>,
                         public IGaugeQualityBand,
                         public GaugeQualityBandHandleSource,
                         public ScriptObjectBase,
                         public core::PersistentObject,
                         public core::ValueCopy {
 public:
  static constexpr com::InterfaceEntry<GaugeQualityBand> kInterfaceMap[] = {
      com::entry<GaugeQualityBand, IGaugeQualityBand>(),
      com::entry<GaugeQualityBand, GaugeQualityBandHandleSource>(),
      com::entry<GaugeQualityBand, core::IValue>(),
      com::entry<GaugeQualityBand, core::IContext>(),
      com::entry<GaugeQualityBand, core::IContextDefExt>(),
      com::entry<GaugeQualityBand, core::PersistentObject>(),
      com::entry<GaugeQualityBand, core::ValueCopy>()};

  /// Property rows, in script index order: Begin, End, BackColor, Text, ToolTip.
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 5;
  static ScriptTables typeTables();

  /// Everything a band stores but its owner and handle, in stream order.
  struct Settings {
    core::Numeric begin;
    core::Numeric end{int32_t{10}};
    core::Color backColor{0x32CD32u};
    core::LocalWString text;
    core::LocalWString toolTip;
    tql::WString plainText;
    bool textIsPlain = false;
    tql::WString plainToolTip;
    bool toolTipIsPlain = false;
  };

  GaugeQualityBand();
  ~GaugeQualityBand();
  void finalRelease();

  const Settings& settings() const { return m_settings; }

  // IGaugeQualityBand
  void assignFrom(IGaugeQualityBand* other) override;
  void setOwner(IGaugeQualityBandCollection* owner) override { m_owner = owner; }
  IGaugeQualityBandCollection* owner() override { return m_owner; }
  void setBegin(const core::Numeric& value) override { m_settings.begin = value; }
  const core::Numeric& begin() override { return m_settings.begin; }
  void setEnd(const core::Numeric& value) override { m_settings.end = value; }
  const core::Numeric& end() override { return m_settings.end; }
  void setBackColor(const core::Color& color) override { m_settings.backColor = color; }
  core::Color backColor() override { return m_settings.backColor; }
  core::Color defaultBackColor() override { return Settings().backColor; }
  const core::LocalWString& text() override { return m_settings.text; }
  void setText(const core::LocalWString& text) override;
  const tql::WString& plainText() override { return m_settings.plainText; }
  void setPlainText(const tql::WString& text) override;
  bool isTextPlain() override { return m_settings.textIsPlain; }
  void setTextPlain(bool plain) override { m_settings.textIsPlain = plain; }
  const core::LocalWString& toolTip() override { return m_settings.toolTip; }
  void setToolTip(const core::LocalWString& toolTip) override;
  const tql::WString& plainToolTip() override { return m_settings.plainToolTip; }
  void setPlainToolTip(const tql::WString& toolTip) override;
  bool isToolTipPlain() override { return m_settings.toolTipIsPlain; }
  void setToolTipPlain(bool plain) override { m_settings.toolTipIsPlain = plain; }
  tql::WString formatNumber(const core::Numeric& value) override;

  // GaugeQualityBandHandleSource
  IUnknown* itemHandle() override;

  // core::IValue and core::IContext: the owner check comes before the row.
  CLSID getTypeCLSID() override { return ids::kTYPE_GaugeChartQualityBand; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new band with the same settings, without owner and handle.
  com::ComPtr<IUnknown> copy() override;

  // Script accessors (rows of kProperties).
  bool getBoundProperty(int32_t row, core::GenericValue& value);
  bool setBoundProperty(int32_t row, const core::GenericValue& value);
  bool getBackColorProperty(int32_t row, core::GenericValue& value);
  bool setBackColorProperty(int32_t row, const core::GenericValue& value);
  bool getTextProperty(int32_t row, core::GenericValue& value);
  bool setTextProperty(int32_t row, const core::GenericValue& value);

 private:
  void requireOwner();

  Settings m_settings;
  IGaugeQualityBandCollection* m_owner = nullptr;
  /// The handle's two interfaces (one object).
  com::ComPtr<ItemHandle> m_handle;
  com::ComPtr<GaugeQualityBandHandleTarget> m_handleTarget;
};

/// The item handle of a band: points to it without holding it.
class GaugeQualityBandHandle : public com::ObjectRoot<GaugeQualityBandHandle>,
                               public ItemHandle,
                               public GaugeQualityBandHandleTarget {
 public:
  static constexpr com::InterfaceEntry<GaugeQualityBandHandle> kInterfaceMap[] = {
      com::entry<GaugeQualityBandHandle, ItemHandle>(),
      com::entry<GaugeQualityBandHandle, GaugeQualityBandHandleTarget>()};

  IGaugeQualityBand* target() override { return m_band; }
  void setTarget(IGaugeQualityBand* band) override { m_band = band; }
  void clearTarget() override { m_band = nullptr; }

 private:
  IGaugeQualityBand* m_band = nullptr;
};

/// The band a row handle names, or null (no handle, not a band's handle, band gone).
IGaugeQualityBand* bandOfHandle(IUnknown* handle);

/// The integer conversion that compatibility versions before 8.3.10 apply to Begin and End.
core::Numeric gaugeBandBound(const core::Numeric& value, int32_t compatibility);

/// The creator of the band class (plain or aggregated).
HRESULT createGaugeQualityBandInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
