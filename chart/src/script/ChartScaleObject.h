#pragma once
// The value object of the script type "ChartScale" / "ШкалаДиаграммы": how one scale of a chart
// looks. Its operations are implemented by concern: the typed interface and the chart binding
// (ChartScaleObject.cpp), the script properties (ChartScaleScript.cpp), the list form, equality
// and copy (ChartScalePersistence.cpp) and the presentation text (ChartScalePresentation.cpp).
#include <cstdint>

#include "engine/IChartScale.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The properties of a scale that are stored, copied and compared, title area aside.
struct ChartScaleSettings {
  int32_t showTitle = 0;        ///< ShowChartScaleTitle Auto
  int32_t titleTextSource = 0;  ///< ChartScaleTitleTextSource Auto
  int32_t titlePlacement = 2;   ///< ChartScaleTitlePlacement SpecialArea
  core::LocalWString titleText;
  int32_t gridLinesShowMode = 2;   ///< ChartGridLinesShowMode Auto
  int32_t scaleLabelLocation = 0;  ///< ChartScaleLabelLocation Auto
  /// Undefined, or a value holding a line value object of the scale's own.
  core::Value gridLine;
  core::Color gridLineColor;     ///< automatic
  core::Font labelFont;          ///< automatic
  core::Color labelColor;        ///< automatic
  int32_t labelOrientation = 2;  ///< ChartLabelsOrientation Auto
  core::LocalWString labelFormat;
  core::Value scaleLine;
  core::Color scaleLineColor;
  /// Never negative through the setters.
  core::Numeric scaleStep;
  core::Numeric labelAngle;
  int32_t scaleLocation = 0;
  int32_t maxLabelRows = 0;
  int32_t scaleMarkLocation = 0;
  int32_t showInChart = 0;
};

/// Every chart owns four scales (points, values, additional values, series), bound to it through
/// a link the chart clears when it goes; a scale made on its own, copied or read is unbound and
/// has kind 0. Scripts see 21 properties, all writable but TitleArea; a successful script write
/// records the change in the chart's change log. The scale owns its title area and is that
/// area's owner and listener (neither is answered by QueryInterface). Its list form: version 2,
/// then the items of version 0 (title settings and the title area's own list), of version 1 and
/// of version 2 (ShowInChart); older lists leave the newer fields as they were, items a newer
/// writer appended are skipped, and a damaged stream leaves the scale and its title area as they
/// were.
class ChartScaleObject : public com::ObjectRoot<ChartScaleObject>,
                         public IChartScale,
                         public ScriptObjectBase,
                         public core::PersistentObject,
                         public core::ValueCopy,
                         public ValueComparison,
                         public LanguageStrings,
                         public LabelAreaOwner,
                         public LabelAreaListener {
 public:
  static constexpr com::InterfaceEntry<ChartScaleObject> kInterfaceMap[] = {
      com::entry<ChartScaleObject, IChartScale>(),
      com::entry<ChartScaleObject, core::IValue>(),
      com::entry<ChartScaleObject, core::IContext>(),
      com::entry<ChartScaleObject, core::IContextDefExt>(),
      com::entry<ChartScaleObject, core::PersistentObject>(),
      com::entry<ChartScaleObject, core::ValueCopy>(),
      com::entry<ChartScaleObject, ValueComparison>(),
      com::entry<ChartScaleObject, LanguageStrings>()};

  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 21;
  static constexpr int32_t kFormatVersion = 2;
  static ScriptTables typeTables();

  /// Makes the title area; raises std::bad_alloc when out of memory.
  ChartScaleObject();
  ~ChartScaleObject();

  /// Attaches the extension a host may register for scales.
  HRESULT finalConstruct();

  const ChartScaleSettings& settings() const { return m_settings; }

  // IChartScale
  void setChart(ChartLinkPtr chart) override { m_chart = std::move(chart); }
  ChartSubObjectSite* getChart() override { return chartOf(m_chart); }
  void setKind(int32_t kind) override { m_kind = kind; }
  int32_t getKind() override { return m_kind; }
  void assign(IChartScale* other) override;
  int32_t getShowTitle() override { return m_settings.showTitle; }
  void setShowTitle(int32_t value) override { m_settings.showTitle = value; }
  int32_t getTitleTextSource() override { return m_settings.titleTextSource; }
  void setTitleTextSource(int32_t value) override { m_settings.titleTextSource = value; }
  int32_t getTitlePlacement() override { return m_settings.titlePlacement; }
  void setTitlePlacement(int32_t value) override { m_settings.titlePlacement = value; }
  const core::LocalWString& getTitleText() override { return m_settings.titleText; }
  void setTitleText(const core::LocalWString& text) override { m_settings.titleText = text; }
  void setTitleTextString(const tql::WString& text) override;
  tql::WString getEffectiveTitleText(tql::WString& out) override;
  IChartLabelArea* getTitleArea() override { return m_titleArea.get(); }
  int32_t getGridLinesShowMode() override { return m_settings.gridLinesShowMode; }
  void setGridLinesShowMode(int32_t value) override { m_settings.gridLinesShowMode = value; }
  int32_t getScaleLabelLocation() override { return m_settings.scaleLabelLocation; }
  void setScaleLabelLocation(int32_t value) override { m_settings.scaleLabelLocation = value; }
  bool areLabelsShown(bool& out) override;
  void setLabelsShown(bool shown) override;
  core::Value getGridLine(core::Value& out) override;
  core::KyLine getEffectiveGridLine(core::KyLine& out) override;
  bool setGridLine(const core::Value& value) override;
  const core::Color& getGridLineColor() override { return m_settings.gridLineColor; }
  core::Color getDefaultGridLineColor(core::Color& out) override;
  void setGridLineColor(const core::Color& color) override { m_settings.gridLineColor = color; }
  const core::Font& getLabelFont() override { return m_settings.labelFont; }
  void setLabelFont(const core::Font& font) override { m_settings.labelFont = font; }
  const core::Color& getLabelColor() override { return m_settings.labelColor; }
  core::Color getDefaultLabelColor(core::Color& out) override;
  void setLabelColor(const core::Color& color) override { m_settings.labelColor = color; }
  int32_t getLabelOrientation() override { return m_settings.labelOrientation; }
  void setLabelOrientation(int32_t value) override { m_settings.labelOrientation = value; }
  int32_t getMaxLabelRows() override { return m_settings.maxLabelRows; }
  void setMaxLabelRows(int32_t rows) override { m_settings.maxLabelRows = rows; }
  const core::Numeric& getLabelAngle() override { return m_settings.labelAngle; }
  void setLabelAngle(const core::Numeric& angle) override { m_settings.labelAngle = angle; }
  const core::LocalWString& getLabelFormat() override { return m_settings.labelFormat; }
  void setLabelFormat(const core::LocalWString& format) override {
    m_settings.labelFormat = format;
  }
  int32_t getScaleLocation() override { return m_settings.scaleLocation; }
  void setScaleLocation(int32_t value) override { m_settings.scaleLocation = value; }
  core::Value getScaleLine(core::Value& out) override;
  core::KyLine getEffectiveScaleLine(core::KyLine& out) override;
  bool setScaleLine(const core::Value& value) override;
  const core::Color& getScaleLineColor() override { return m_settings.scaleLineColor; }
  core::Color getDefaultScaleLineColor(core::Color& out) override;
  void setScaleLineColor(const core::Color& color) override { m_settings.scaleLineColor = color; }
  const core::Numeric& getScaleStep() override { return m_settings.scaleStep; }
  void setScaleStep(const core::Numeric& step) override;
  int32_t getScaleMarkLocation() override { return m_settings.scaleMarkLocation; }
  void setScaleMarkLocation(int32_t value) override { m_settings.scaleMarkLocation = value; }
  void setShowInChart(int32_t value) override { m_settings.showInChart = value; }
  int32_t getShowInChart() override { return m_settings.showInChart; }
  tql::WString getPresentation(tql::WString& out) override;
  bool getLabelAngleDegrees(double& out) override;
  int32_t getEffectiveMaxLabelRows() override;
  void setLineDirection(int32_t direction) override { m_lineDirection = direction; }
  int32_t getLineDirection() override { return m_lineDirection; }
  double getTitleAngle() override;
  void setLanguageContext(IUnknown* context) override {
    m_languageContext = com::ComPtr<IUnknown>(context);
  }
  com::ComPtr<IUnknown> getLanguageContext() override;
  void notifyChartChanged() override;
  void notifyChartChanging() override;
  bool isDefault() override;

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartScale; }
  tql::WString getString() override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new unbound scale equal to this one.
  com::ComPtr<IUnknown> copy() override;

  // ValueComparison: every stored property, title area included; the texts in the languages of
  // keys. comparer's StyleComparer, when it has one, judges colours, the font and lines.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // LanguageStrings: TitleText and LabelFormat, while the chart service exists.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // LabelAreaOwner, for the title area: the chart's plot-area colours and font while bound,
  // marker index = the scale kind, and Auto resolved to Center.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t& index) override;
  bool resolveLocation(int32_t& location) override;

  // LabelAreaListener: a script change of the title area is a change of the chart.
  void labelAreaChanged(IChartLabelArea* area) override;

  /// The current language code: the one the language context answers; empty without one.
  tql::WString currentLanguageCode();

  // Script accessors (rows of kProperties, ChartScaleScript.cpp).
  bool getEnumProperty(int32_t row, core::GenericValue& value);
  bool setEnumProperty(int32_t row, const core::GenericValue& value);
  bool getTextProperty(int32_t row, core::GenericValue& value);
  bool setTextProperty(int32_t row, const core::GenericValue& value);
  bool getTitleAreaProperty(int32_t row, core::GenericValue& value);
  bool setTitleAreaProperty(int32_t row, const core::GenericValue& value);
  bool getLineProperty(int32_t row, core::GenericValue& value);
  bool setLineProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getFontProperty(int32_t row, core::GenericValue& value);
  bool setFontProperty(int32_t row, const core::GenericValue& value);
  bool getNumberProperty(int32_t row, core::GenericValue& value);
  bool setNumberProperty(int32_t row, const core::GenericValue& value);

 private:
  /// The enumeration field of a row and its type and manager; null for other rows.
  int32_t* enumField(int32_t row, const CLSID*& type, const CLSID*& manager);
  core::Color& colorField(int32_t row);
  /// After a successful script write.
  void markChartPropertiesChanged();
  /// The title area's own settings, for reading and writing them together with the scale's.
  ChartLabelAreaObject& titleArea() { return *m_titleAreaObject; }
  /// The automatic title text of the scale's kind, from the chart.
  tql::WString automaticTitleText();

  ChartLinkPtr m_chart;
  int32_t m_kind = static_cast<int32_t>(ScaleKind::Unbound);
  ChartScaleSettings m_settings;
  com::ComPtr<IChartLabelArea> m_titleArea;
  /// The same object as m_titleArea: the scale makes its title area itself.
  ChartLabelAreaObject* m_titleAreaObject = nullptr;
  int32_t m_lineDirection = 0;
  com::ComPtr<IUnknown> m_languageContext;
  com::ComPtr<IUnknown> m_extension;
};

/// A new unbound scale with one reference; raises std::bad_alloc when out of memory.
com::ComPtr<IChartScale> makeChartScaleObject();

/// The creator of the scale value class (plain or aggregated).
HRESULT createChartScaleInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
