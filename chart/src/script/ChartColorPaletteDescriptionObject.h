#pragma once
// The value object of the script type "ChartColorPaletteDescription" /
// "ОписаниеПалитрыЦветовДиаграммы": the palette settings of a chart or of a script.
#include <cstdint>
#include <vector>

#include "engine/IChartColorPaletteDescription.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"
#include "script/PaletteColorAlgorithm.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// Every chart owns two descriptions (series and points; reference bands), bound to it through
/// a link the chart clears when it goes; one made by a script, a copy or a reader has no chart
/// and takes the no-chart branch of every colour rule. Scripts see four properties (a write
/// records a change of the chart's properties) and the methods GetPalette and SetPalette. Its
/// list form: version 0, kind, start colour, end colour, maximum, the count of custom colours
/// and the colours; items a newer writer appended are skipped, and a damaged stream leaves the
/// description as it was.
class ChartColorPaletteDescriptionObject
    : public com::ObjectRoot<ChartColorPaletteDescriptionObject>,
      public IChartColorPaletteDescription,
      public ScriptObjectBase,
      public core::PersistentObject,
      public core::ValueCopy,
      public ValueComparison,
      private PaletteChartLink {
 public:
  using Self = ChartColorPaletteDescriptionObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IChartColorPaletteDescription>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::PersistentObject>(),
      com::entry<Self, core::ValueCopy>(),
      com::entry<Self, ValueComparison>()};

  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];
  static constexpr int32_t kPropertyCount = 4;
  static constexpr int32_t kMethodCount = 2;
  static ScriptTables typeTables();

  /// The kind starts as Palette32 for hosts configured before compatibility version 8.3.10, as
  /// Auto from it on.
  ChartColorPaletteDescriptionObject();
  ~ChartColorPaletteDescriptionObject();

  /// Attaches the extension a host may register for palette descriptions.
  HRESULT finalConstruct();

  const PaletteSettings& settings() const { return m_settings; }

  // IChartColorPaletteDescription
  uint32_t colorAt(uint32_t index, uint32_t count, bool forLine) override;
  void setChart(ChartLinkPtr chart) override { m_chart = std::move(chart); }
  void setColorPalette(int32_t kind) override { m_settings.kind = kind; }
  int32_t getColorPalette() override { return m_settings.kind; }
  void setGradientPaletteStartColor(const core::Color& color) override {
    m_settings.startColor = color;
  }
  const core::Color& getGradientPaletteStartColor() override { return m_settings.startColor; }
  void setGradientPaletteEndColor(const core::Color& color) override {
    m_settings.endColor = color;
  }
  const core::Color& getGradientPaletteEndColor() override { return m_settings.endColor; }
  void setGradientPaletteMaxColors(int32_t count) override {
    m_settings.maxColors = count < 0 ? 0 : count;
  }
  int32_t getGradientPaletteMaxColors() override { return m_settings.maxColors; }
  void setColors(const std::vector<core::Color>& colors) override;
  const std::vector<core::Color>& getColors() override { return m_settings.colors; }
  void setPaletteFromArray(core::IPlatformArray* array) override;
  com::ComPtr<core::IPlatformArray> getPaletteArray(int32_t kind) override;
  void getPaletteColors(std::vector<core::Color>& out, int32_t kind) override;
  void assign(IChartColorPaletteDescription* other) override;
  void notifyChanged() override;
  void notifyChanging() override;
  tql::WString getPaletteKindName() override;
  core::Color getAutoStartColor() override;
  core::Color getAutoEndColor() override;
  bool isDefault() override;

  // core::IValue and core::IContextExt: presented by the name of the kind.
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartColorPaletteDescription; }
  tql::WString getString() override { return getPaletteKindName(); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new description of its own with the same settings.
  com::ComPtr<IUnknown> copy() override;

  // ValueComparison: kind, maximum and the colours (by the comparer's StyleComparer when it has
  // one); the chart and the extension do not count. The locale keys are not used.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // Script accessors and methods (rows of kProperties and kMethods).
  bool getPaletteProperty(int32_t row, core::GenericValue& value);
  bool setPaletteProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getMaxColorsProperty(int32_t row, core::GenericValue& value);
  bool setMaxColorsProperty(int32_t row, const core::GenericValue& value);
  bool getPalette(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  bool setPalette(int32_t row, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);

 private:
  // PaletteChartLink, over the bound chart.
  int32_t paletteColorDemand() override;
  com::ComPtr<IUnknown> paletteStyle() override;

  /// The colour rules over the settings and, while bound, the chart.
  PaletteColorAlgorithm algorithm();
  void markChartPropertiesChanged();

  PaletteSettings m_settings;
  ChartLinkPtr m_chart;
  com::ComPtr<IUnknown> m_extension;
};

/// A new description of its own with one reference; raises std::bad_alloc when out of memory.
com::ComPtr<IChartColorPaletteDescription> makeColorPaletteDescriptionObject();

/// The creator of the description value class (plain or aggregated).
HRESULT createChartColorPaletteDescriptionInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
