#pragma once
// The trend line: at once the model the painters read, the script value "ChartTrendline" and a
// persistent object.
#include <cstdint>

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "module/ScriptObjectBase.h"
#include "paint/TrendlineRegression.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

class ChartLabelAreaObject;
class TrendlineItemHandle;

/// The settings of a trend line that its binary form stores, apart from the equation area.
struct TrendlineSettings {
  int32_t approximationType = 0;  ///< Linear
  uint32_t approximationDegree = 3;
  core::KyLine line{1, 1, ids::kCLSID_ChartLineStyleClass};
  int32_t factor = 2;  ///< Auto
  core::Color color;   ///< automatic: the series' colour
  core::LocalWString text;
  bool showInLegend = false;
  bool showEquation = false;
  bool showDeterminationFactor = false;
  int32_t marker = 4;  ///< Auto
  core::Value details;
  int32_t stockValue = 4;  ///< OpenCloseAverage
};

/// A trend line of a series. Its owner (the series' collection) is borrowed and keeps the line
/// alive; a line without owner is detached: it keeps its settings, has no model and no text of a
/// language, and refuses script property access with "IDS_CHART_BADTRENDLINE". Its list form:
/// version 0, type, degree, line, factor, colour, text, showInLegend, showEquation,
/// showDeterminationFactor, marker, details, stock value, the equation area's own list; items a
/// newer writer appended are skipped, and a damaged stream leaves the line as it was.
class ChartTrendlineObject : public com::ObjectRoot<ChartTrendlineObject>,
                             public ITrendline,
                             public TrendlineHandleSource,
                             public ScriptObjectBase,
                             public core::PersistentObject,
                             public core::ValueCopy,
                             public LabelAreaOwner {
 public:
  static constexpr com::InterfaceEntry<ChartTrendlineObject> kInterfaceMap[] = {
      com::entry<ChartTrendlineObject, ITrendline>(),
      com::entry<ChartTrendlineObject, TrendlineHandleSource>(),
      com::entry<ChartTrendlineObject, core::IValue>(),
      com::entry<ChartTrendlineObject, core::IContext>(),
      com::entry<ChartTrendlineObject, core::IContextDefExt>(),
      com::entry<ChartTrendlineObject, core::PersistentObject>(),
      com::entry<ChartTrendlineObject, core::ValueCopy>(),
      com::entryAs<ChartTrendlineObject, LabelAreaOwner>(ids::kIID_LabelAreaOwner)};

  /// Property rows in script index order (ApproximationType .. EquationArea).
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 13;
  static constexpr int32_t kFormatVersion = 0;
  static ScriptTables typeTables();

  ChartTrendlineObject();
  ~ChartTrendlineObject();

  const TrendlineSettings& settings() const { return m_settings; }

  // ITrendline
  void attach(ITrendlines* owner) override;
  void invalidateModel() override;
  void assignFrom(ITrendline* other) override;
  void setOwner(ITrendlines* owner) override;
  void detach() override { setOwner(nullptr); }
  ITrendlines* owner() override { return m_owner; }
  void setApproximationType(int32_t type) override;
  int32_t approximationType() override { return m_settings.approximationType; }
  void setFactor(int32_t factor) override;
  int32_t factor() override { return m_settings.factor; }
  void setStockValue(int32_t value) override;
  int32_t stockValue() override { return m_settings.stockValue; }
  void setApproximationDegree(uint32_t degree) override;
  uint32_t approximationDegree() override { return m_settings.approximationDegree; }
  void setColor(const core::Color& color) override { m_settings.color = color; }
  const core::Color& color() override { return m_settings.color; }
  void setLine(const core::KyLine& line) override { m_settings.line = line; }
  const core::KyLine& line() override { return m_settings.line; }
  const core::LocalWString& textStrings() override { return m_settings.text; }
  void setTextStrings(const core::LocalWString& text) override { m_settings.text = text; }
  tql::WString text() override;
  void setText(const tql::WString& text) override;
  const core::Value& details() override { return m_settings.details; }
  tql::WString legendText() override { return displayText(true); }
  void setDetails(const core::GenericValue& details) override { m_settings.details = details; }
  void setShowEquation(bool show) override { m_settings.showEquation = show; }
  bool showEquation() override { return m_settings.showEquation; }
  void setShowDeterminationFactor(bool show) override { m_settings.showDeterminationFactor = show; }
  bool showDeterminationFactor() override { return m_settings.showDeterminationFactor; }
  void setShowInLegend(bool show) override { m_settings.showInLegend = show; }
  bool showInLegend() override { return m_settings.showInLegend; }
  void setMarker(int32_t marker) override { m_settings.marker = marker; }
  int32_t marker() override { return m_settings.marker; }
  com::ComPtr<IChartLabelArea> equationArea() override;
  void setEquationArea(IChartLabelArea* area) override;
  tql::WString defaultText(bool withPrefix) override;
  core::Color autoColor() override { return core::Color(); }
  tql::WString displayText(bool withPrefix) override;
  tql::WString approximationTypeName() override;
  TrendModel* fittedModel() override;
  IUnknown* attachedObject() override { return m_attachedObject.get(); }
  void setAttachedObject(IUnknown* object) override {
    m_attachedObject = com::ComPtr<IUnknown>(object);
  }
  TrendlineEquationPlacement equationPlacement() override { return m_placement; }
  void setEquationPlacement(const TrendlineEquationPlacement& placement) override {
    m_placement = placement;
  }
  double equationAngle() override;

  // TrendlineHandleSource
  IUnknown* itemHandle() override;

  // core::IValue and core::IContext: no property is reached without an owner.
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartTrendline; }
  tql::WString getString() override { return displayText(false); }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy (the clone): a new line that assignFrom made from this one, owner included;
  // it belongs to no collection's list.
  com::ComPtr<IUnknown> copy() override;

  // LabelAreaOwner: the equation area's defaults, from this line or passed on to the owner.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override { return defaultBackColor(color); }
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t& index) override;
  bool resolveLocation(int32_t& location) override;

  // Script accessors (rows of kProperties).
  bool getEnumProperty(int32_t row, core::GenericValue& value);
  bool setEnumProperty(int32_t row, const core::GenericValue& value);
  bool getDegreeProperty(int32_t row, core::GenericValue& value);
  bool setDegreeProperty(int32_t row, const core::GenericValue& value);
  bool getLineProperty(int32_t row, core::GenericValue& value);
  bool setLineProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getTextProperty(int32_t row, core::GenericValue& value);
  bool setTextProperty(int32_t row, const core::GenericValue& value);
  bool getFlagProperty(int32_t row, core::GenericValue& value);
  bool setFlagProperty(int32_t row, const core::GenericValue& value);
  bool getDetailsProperty(int32_t row, core::GenericValue& value);
  bool setDetailsProperty(int32_t row, const core::GenericValue& value);
  bool getAreaProperty(int32_t row, core::GenericValue& value);
  bool setAreaProperty(int32_t row, const core::GenericValue& value);

 private:
  /// The owner's LabelAreaOwner, or null.
  com::ComPtr<LabelAreaOwner> ownerDefaults();
  tql::WString languageCode();
  /// Tells the owner after a script write.
  void notifyOwner();

  ITrendlines* m_owner = nullptr;
  TrendlineSettings m_settings;
  com::ComPtr<IChartLabelArea> m_equationArea;
  /// The same object as m_equationArea, for loading its settings without clamping.
  ChartLabelAreaObject* m_area = nullptr;
  TrendModelRef m_model;
  com::ComPtr<TrendlineItemHandle> m_handle;
  com::ComPtr<IUnknown> m_attachedObject;
  TrendlineEquationPlacement m_placement;
};

/// A new detached trend line with one reference; raises std::bad_alloc when out of memory.
com::ComPtr<ITrendline> makeTrendlineObject();

/// The creator of the trend line class (plain or aggregated).
HRESULT createChartTrendlineInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
