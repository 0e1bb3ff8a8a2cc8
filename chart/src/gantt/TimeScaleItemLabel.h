#pragma once
// One label of a time-scale level, and the script value "TimeScaleItemLabel" /
// "МеткаЭлементаШкалыВремени".
#include <cstdint>

#include "annotations/AnnotationInterfaces.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// A mark at a date with a text, details and two colours; its date is the key of its list's
/// entry. While its list belongs to a level the script properties work: 0 "Date" (moves the
/// label, no event), 1 "Text" (a String for the current language only, or a formatted-string
/// value taken whole), 2 "Details" (anything), 3 "LineColor", 4 "TextColor" (colour values).
/// A detached label, or one whose list has lost its level or whose level has left its scale,
/// raises "IDS_DELETEDITEMEXC" on every
/// access; a value of the wrong kind raises core::property_type_mismatch and changes nothing.
///
/// List form (version 5): {5, {0}, the plain texts, Details, LineColor, TextColor, the formatted
/// text}. Versions 0 to 4 are read as they were written; a damaged list raises and changes nothing.
class TimeScaleItemLabel : public com::ObjectRoot<TimeScaleItemLabel>,
                           public ITimeScaleItemLabel,
                           // The script-value bases stay together and in this order.
                           public core::ValueImplBase,
                           public core::IContextExtImplBase,
                           public ScriptContextDefExt,
                           public IntervalListMember,
                           public core::PersistentObject,
                           public ItemHandle {
 public:
  using Self = TimeScaleItemLabel;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, ITimeScaleItemLabel>(), com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, IntervalListMember>(),  com::entry<Self, core::PersistentObject>(),
      com::entry<Self, ItemHandle>()};

  static constexpr int32_t kDate = 0;
  static constexpr int32_t kText = 1;
  static constexpr int32_t kDetails = 2;
  static constexpr int32_t kLineColor = 3;
  static constexpr int32_t kTextColor = 4;
  static constexpr int32_t kFormatVersion = 5;

  // ITimeScaleItemLabel
  core::Date getDate() override { return getBegin(); }
  void setDate(core::Date date) override { moveBegin(date); }
  core::FormattedString getText() override { return m_text; }
  void setText(const core::FormattedString& text) override;
  core::GenericValue getDetails() override { return m_details; }
  void setDetails(const core::GenericValue& details) override { m_details = details; }
  core::Color getLineColor() override { return m_lineColor; }
  void setLineColor(const core::Color& color) override { m_lineColor = color; }
  core::Color getTextColor() override { return m_textColor; }
  void setTextColor(const core::Color& color) override { m_textColor = color; }

  // IntervalListMember
  void copyFrom(IUnknown* other) override;
  void setOwner(IntervalList* owner) override { m_owner = owner; }
  IntervalList* getOwner() override { return m_owner; }
  void setEntry(IntervalEntry entry) override { m_entry = entry; }
  IntervalEntry getEntry() override { return m_entry; }
  void moveBegin(core::Date date) override;
  core::Date getBegin() override { return m_owner ? m_entry->first : core::Date(); }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_TimeScaleItemLabel; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// The owner list's level, after the deleted-item check.
  ITimeScaleItem& requireLevel();
  void notifyOwner();

  IntervalList* m_owner = nullptr;
  IntervalEntry m_entry{};
  core::FormattedString m_text;
  core::GenericValue m_details;
  core::Color m_lineColor;
  core::Color m_textColor;
};

/// The creator of the label class (plain or aggregated).
HRESULT createTimeScaleItemLabelInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
