#pragma once
// One level of a Gantt chart's time scale.
#include <cstdint>

#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// A level: Day with repetition 1, visible and displayed, dotted point lines, grey line colour,
/// DayFormat MonthDayWeekDay, no explicit format, automatic colours and periodic labels shown.
/// Setters store what they are given: the script layer checks values; the level's step length
/// and the label formats cope with any code (no unit gives no step and no pattern).
///
/// The level makes its label list at creation and listens to both its events: either makes the
/// owner's levelChanged. As the script value "TimeScaleItem" / "ЭлементШкалыВремени" (properties
/// in TimeScaleItem_script.cpp) a level outside any scale raises "IDS_DELETEDITEMEXC".
class TimeScaleItem : public com::ObjectRoot<TimeScaleItem>,
                      public ITimeScaleItem,
                      // The script-value bases stay together and in this order.
                      public core::ValueImplBase,
                      public core::IContextExtImplBase,
                      public ScriptContextDefExt,
                      public LanguageStrings,
                      public LevelBackReferenceSource,
                      public core::PersistentObject {
 public:
  using Self = TimeScaleItem;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, ITimeScaleItem>(),        com::entry<Self, LevelBackReferenceSource>(),
      com::entry<Self, core::IValue>(),          com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),  com::entry<Self, LanguageStrings>(),
      com::entry<Self, core::PersistentObject>()};

  // The script properties, by number.
  static constexpr int32_t kUnitProperty = 0;
  static constexpr int32_t kRepetitionProperty = 1;
  static constexpr int32_t kVisibleProperty = 2;
  static constexpr int32_t kPointLinesProperty = 3;
  static constexpr int32_t kLineColorProperty = 4;
  static constexpr int32_t kBackColorProperty = 5;
  static constexpr int32_t kTextColorProperty = 6;
  static constexpr int32_t kDayFormatProperty = 7;
  static constexpr int32_t kFormatProperty = 8;
  static constexpr int32_t kLabelsProperty = 9;
  static constexpr int32_t kShowPeriodicalLabelsProperty = 10;
  /// The repetitions a script may write.
  static constexpr int32_t kMinRepetition = 1;
  static constexpr int32_t kMaxRepetition = 100;

  static constexpr int32_t kDefaultUnit = 30;
  static constexpr int32_t kDefaultDayFormat = 3;

  TimeScaleItem();
  ~TimeScaleItem();
  /// Makes the label list and listens to it (the level works without one when the process
  /// cannot make it: getLabels is then null), then the extension a host may register for levels,
  /// made aggregated and attached.
  HRESULT finalConstruct();
  void finalRelease();
  /// The map's interfaces, then whatever the extension answers.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  void assign(ITimeScaleItem* other) override;
  void setOwner(ITimeScale* owner) override { m_owner = owner; }
  ITimeScale* getOwner() override { return m_owner; }
  int32_t getUnit() override { return m_unit; }
  void setUnit(int32_t unit) override { m_unit = unit; }
  int32_t getRepetition() override { return m_repetition; }
  void setRepetition(int32_t repetition) override { m_repetition = repetition; }
  bool isVisible() override { return m_isVisible; }
  void setVisible(bool visible) override { m_isVisible = visible; }
  bool isDisplayed() override { return m_isDisplayed; }
  void setDisplayed(bool displayed) override { m_isDisplayed = displayed; }
  core::KyLine getPointLines() override { return m_pointLines; }
  void setPointLines(const core::KyLine& line) override { m_pointLines = line; }
  core::Color getLineColor() override { return m_lineColor; }
  core::Color defaultLineColor() override;
  void setLineColor(const core::Color& color) override { m_lineColor = color; }
  int64_t nominalStepLength() override;
  int32_t getDayFormat() override { return m_dayFormat; }
  void setDayFormat(int32_t format) override { m_dayFormat = format; }
  core::LocalWString getFormat() override { return m_format; }
  void setFormat(const core::LocalWString& format) override { m_format = format; }
  bool hasFormat() override { return !m_format.empty(); }
  IntervalList* getLabels() override { return m_labels.get(); }
  void setBackColor(const core::Color& color) override { m_backColor = color; }
  core::Color getBackColor() override { return m_backColor; }
  void setTextColor(const core::Color& color) override { m_textColor = color; }
  core::Color getTextColor() override { return m_textColor; }
  bool getShowPeriodicalLabels() override { return m_showPeriodicalLabels; }
  void setShowPeriodicalLabels(bool show) override { m_showPeriodicalLabels = show; }

  // core::PersistentObject (TimeScale_stream.cpp). List form, version 8: Unit, Repetition,
  // Visible, PointLines, LineColor, DayFormat, Format, the labels' list, BackColor, TextColor,
  // ShowPeriodicalLabels; versions 0 to 7 are read too, their missing fields keep their values.
  // Any damage raises and leaves the level and its labels as they were.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // LevelBackReferenceSource: cleared when the level goes.
  com::ComPtr<LevelBackReference> backReference() override;

  // LanguageStrings: the Format text, then the labels' texts.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_TimeScaleItem; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// Stops listening to the labels and tells them the level is gone.
  void detachLabels();

  com::ComPtr<IntervalList> m_labels;
  com::ComPtr<ScriptChangeSink> m_labelSink;
  com::ComPtr<IUnknown> m_extension;
  com::ComPtr<LevelBackReference> m_backReference;
  uint32_t m_itemChangedCookie = 0;
  uint32_t m_listChangedCookie = 0;
  ITimeScale* m_owner = nullptr;
  int32_t m_unit = kDefaultUnit;
  int32_t m_repetition = 1;
  bool m_isVisible = true;
  bool m_isDisplayed = true;
  core::KyLine m_pointLines;
  core::Color m_lineColor;
  int32_t m_dayFormat = kDefaultDayFormat;
  core::LocalWString m_format;
  core::Color m_backColor;
  core::Color m_textColor;
  bool m_showPeriodicalLabels = true;
};

/// The creator of the level class (plain or aggregated).
HRESULT createTimeScaleItemInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
