#pragma once
// The labels of one time-scale level, and the script value "TimeScaleItemLabels" /
// "МеткиЭлементаШкалыВремени".
#include <cstdint>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "annotations/ListEditingInterfaces.h"
#include "gantt/IntervalEntryList.h"
#include "gantt/IntervalListMethods.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// Holds one reference to each label, in date order (equal dates in the order they came), and
/// is the owner of each. The level that made the list is kept uncounted; without one (the level
/// gone, or a list made by the script type), or while the level belongs to no scale, every script
/// method raises "IDS_DELETEDITEMEXC".
/// Three connection points: item changed (ScriptChangeSink: script Add, Clear, Delete and label
/// property writes), list changed (RowChangeSink: the designer's edits) and the data-host events.
///
/// Script methods: 0 "Add" (Date), 1 "Count", 2 "Clear", 3 "Delete" (Mark). A parameter of the
/// wrong kind raises core::parameter_type_mismatch(0), a label of another list
/// core::parameter_value_mismatch(0); nothing changes then. "For Each" walks in date order.
///
/// List form: {0, {1, count, count x (date, the label's list), largest gap}}. A count beyond what
/// the stream holds or any damage raises and leaves the list as it was.
class TimeScaleItemLabels : public com::ObjectRoot<TimeScaleItemLabels>,
                            public IntervalList,
                            public core::PersistentObject,
                            public ListEditSource,
                            public IConnectionPointContainer,
                            public core::ValueImplBase,
                            public core::IContextExtImplBase,
                            public ScriptContextDefExt,
                            public core::CollectionEnumerable,
                            public TimeScaleLabelOwner,
                            public LanguageStrings {
 public:
  using Self = TimeScaleItemLabels;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IntervalList>(),
      com::entry<Self, core::PersistentObject>(),
      com::entry<Self, ListEditSource>(),
      com::entryAs<Self, ListEditSource>(ids::kIID_IDesignCollectionSecondary),
      com::entry<Self, IConnectionPointContainer>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, TimeScaleLabelOwner>(),
      com::entry<Self, LanguageStrings>()};

  /// The most labels the presentation lists before "...".
  static constexpr uint32_t kPresentedLabels = 20;

  TimeScaleItemLabels();
  ~TimeScaleItemLabels();

  /// The extension step: the first class the process lists for the labels' extension interface
  /// is made aggregated inside this list. Always succeeds.
  HRESULT finalConstruct();
  void finalRelease();
  /// The map's interfaces, then whatever the extension answers.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// A new label at date (after the labels already there); null when none can be made.
  com::ComPtr<ITimeScaleItemLabel> addItemAt(core::Date date);
  /// Replaces the largest gap (a stream or document says what it was).
  void setMaxBeginGap(core::DateSpan gap) { m_entries.setStatistics(gap, core::DateSpan()); }

  // IntervalList
  void assign(IntervalList* other) override;
  void moveEntry(IntervalEntry entry, core::Date newBegin) override {
    m_entries.move(entry, newBegin);
  }
  IntervalEntry begin() override { return m_entries.begin(); }
  IntervalEntry end() override { return m_entries.end(); }
  IntervalEntry rbegin() override { return m_entries.end(); }
  IntervalEntry rend() override { return m_entries.begin(); }
  IntervalEntry lowerBound(core::Date date) override { return m_entries.lowerBound(date); }
  com::ComPtr<IntervalListMember> add(core::Date begin) override;
  void removeEntry(IntervalEntry entry) override;
  void remove(IntervalListMember* item) override { removeEntry(item->getEntry()); }
  void clearAll() override { clear(); }
  bool isEmpty() override { return m_entries.isEmpty(); }
  uint32_t count() override { return m_entries.count(); }
  core::DateSpan maxBeginGap() override { return m_entries.maxBeginGap(); }
  void clear() override { m_entries.clear(); }

  // TimeScaleLabelOwner
  void setLevel(ITimeScaleItem* level) override { m_level = level; }
  ITimeScaleItem* getLevel() override { return m_level; }
  void notifyItemChanged(IUnknown* label) override;
  void notifyListChanged() override;
  void fireChartChange(IUnknown* argument) override;

  // LanguageStrings: each label's text of sourceCode becomes its text of targetCode too, in date
  // order; whether the text is formatted stays.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // IConnectionPointContainer: item changed, list changed, data-host events.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // ListEditSource: rows are labels of this list (their ItemHandle); cells 0 Date, 1 Text (a
  // multi-language string value), 2 LineColor, 3 TextColor. A row of another list, an unknown
  // cell or direction answers false or null and changes nothing. insertRow files a label at the
  // start of today (none under a parent) and leaves it pending until endRowEdit; cancelRowEdit
  // removes a pending one. Inserts, writes and deletes fire the list-changed event.
  int32_t editOptions() override { return 0; }
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                 IUnknown* parent) override;
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override;
  bool cancelRowEdit(IUnknown* row) override;
  bool deleteRow(IUnknown* row) override;
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_TimeScaleItemLabels; }
  /// "IDS_NOLABELS" when empty, else "date text" entries joined by ", ", at most
  /// kPresentedLabels of them and "..." directly after the last when more follow.
  tql::WString getString() override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::CollectionEnumerable
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  IntervalList* self() { return this; }
  /// The label a row names when it is one of this list's, else null.
  com::ComPtr<IntervalListMember> memberOfRow(IUnknown* row);
  void fireItemChanged();

  IntervalEntryList m_entries;
  ITimeScaleItem* m_level = nullptr;
  AnnotationConnectionPoint m_itemChanges;
  AnnotationConnectionPoint m_listChanges;
  AnnotationConnectionPoint m_chartChanges;
  bool m_newItemPending = false;
  com::ComPtr<IUnknown> m_extension;
};

/// The creator of the labels class (plain or aggregated), extension step included.
HRESULT createTimeScaleItemLabelsInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
