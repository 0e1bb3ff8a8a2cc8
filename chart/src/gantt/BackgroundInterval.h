#pragma once
// One background interval of a Gantt chart, and the script value "GanttChartBackgroundInterval" /
// "ИнтервалФонаДиаграммыГанта".
#include <cstdint>
#include <optional>

#include "annotations/AnnotationInterfaces.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/BackgroundIntervalInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"

namespace core {
class ListInStream;
}

namespace chart {

/// An interval with an end and a colour index; its Begin is the key of its collection's entry.
/// Attached while a collection owns it; once detached (removed, cleared, its collection gone, or
/// made on its own by the script type) it stays detached, keeps End and colour index, and every
/// script access raises "IDS_DELETEDITEMEXC". Properties: 0 "Begin", 1 "End" (Dates, not clamped,
/// no event), 2 "Color" (a colour value; fires the collection's script-change event); a value of
/// the wrong kind raises core::property_type_mismatch and changes nothing.
///
/// List form: {version 1, {0, End}, colour index (unsigned)}; version 0 has no colour index. The
/// reader skips what a newer writer added; a damaged list raises and changes nothing. Loading
/// sets End and the index without any notification.
class GanttChartBackgroundInterval : public com::ObjectRoot<GanttChartBackgroundInterval>,
                                     public BackgroundIntervalItem,
                                     // The script-value bases stay together and in this order:
                                     // the type's value factory binds them as one.
                                     public core::ValueImplBase,
                                     public core::IContextExtImplBase,
                                     public ScriptContextDefExt,
                                     public IntervalListMember,
                                     public IntervalEndAccess,
                                     public core::PersistentObject,
                                     public ItemHandle,
                                     public ChartItemColorRef {
 public:
  using Self = GanttChartBackgroundInterval;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, BackgroundIntervalItem>(), com::entry<Self, core::IValue>(),
      com::entry<Self, IntervalListMember>(),     com::entry<Self, IntervalEndAccess>(),
      com::entry<Self, core::PersistentObject>(), com::entry<Self, ItemHandle>(),
      com::entry<Self, core::IContext>(),         com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, ChartItemColorRef>()};

  static constexpr int32_t kBegin = 0;
  static constexpr int32_t kEnd = 1;
  static constexpr int32_t kColor = 2;
  static constexpr int32_t kFormatVersion = 1;

  /// What an interval's list holds, read without touching any interval.
  struct StreamForm {
    core::Date end;
    /// Absent in version 0.
    std::optional<uint32_t> colorIndex;
  };
  /// Reads one interval's list; raises core::Exception on damage.
  static StreamForm readStreamForm(core::ListInStream& stream);

  bool isAttached() const { return m_owner != nullptr; }
  uint32_t colorIndex() const { return m_colorIndex; }
  /// Takes a stream form over: End and, when present, the colour index; no notification.
  void applyStreamForm(const StreamForm& form);

  // BackgroundIntervalItem
  core::Date getBegin() override;
  void setBeginInRange(core::Date date) override;
  core::Date getEnd() override { return m_end; }
  void setEndInRange(core::Date date) override;
  core::Color getColor() override;
  void setColor(const core::Color& color) override;

  // IntervalListMember
  void copyFrom(IUnknown* other) override;
  void setOwner(IntervalList* owner) override;
  IntervalList* getOwner() override { return m_owner; }
  void setEntry(IntervalEntry entry) override { m_entry = entry; }
  IntervalEntry getEntry() override { return m_entry; }
  void moveBegin(core::Date date) override;

  // IntervalEndAccess
  void setEnd(core::Date end) override;
  bool isOrdered() override;

  // ChartItemColorRef: the colour index.
  uint32_t getColorId() override { return m_colorIndex; }
  void setColorId(uint32_t id) override { m_colorIndex = id; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartBackgroundInterval; }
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
  /// The owner's colour table (null detached).
  com::ComPtr<IntervalColorTable> ownerColors() const;

  IntervalList* m_owner = nullptr;
  IntervalEntry m_entry{};
  core::Date m_end;
  uint32_t m_colorIndex = 0;
};

/// The creator of the interval class (plain or aggregated).
HRESULT createGanttChartBackgroundIntervalInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
