#pragma once
// The background intervals of a Gantt chart, and the script value
// "GanttChartBackgroundIntervalCollection" / "ИнтервалыФонаДиаграммыГанта".
#include <cstdint>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "annotations/ListEditingInterfaces.h"
#include "gantt/BackgroundIntervalColors.h"
#include "gantt/BackgroundIntervalInterfaces.h"
#include "gantt/IntervalEntryList.h"
#include "gantt/IntervalListMethods.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// The host's table editing of a list: the collection-editing interface under its list name.
using IntervalRowAccess = ListEditSource;

/// Holds one reference to each interval, ordered by Begin (equal Begins in the order they came),
/// and is the owner of each. New intervals get the colour 0xE6F0FA. Three connection points:
/// ScriptChangeSink (script methods Add, Clear, Delete and an interval's "Color"), RowChangeSink
/// (the host's row edits) and the data-host events (broadcast); nothing else fires.
///
/// Script methods: 0 "Add" (Beginning, End: Dates), 1 "Count", 2 "Clear", 3 "Delete" (Interval).
/// A parameter of the wrong kind raises core::parameter_type_mismatch with its index, an interval
/// that is not one of this collection's core::parameter_value_mismatch(0); nothing changes then.
/// "For Each" walks the intervals in Begin order.
///
/// List form: {3, {0, {1, count, count x (Begin, the interval's list), maxBeginGap}, maxDuration},
/// the colour table}. Saving first renumbers the colours in order of first use and drops the
/// unused ones. Loading reads versions 0 (no colour table), 1, 2 (a bool after the table) and 3;
/// a count beyond what the stream holds or any damage raises and leaves the collection as it
/// was; a colour index that names no colour of the loaded table takes the default colour.
class GanttChartBackgroundIntervalCollection
    : public com::ObjectRoot<GanttChartBackgroundIntervalCollection>,
      public IntervalList,
      public IntervalListControl,
      public core::PersistentObject,
      public IntervalRowAccess,
      public IConnectionPointContainer,
      public core::ValueImplBase,
      public core::IContextExtImplBase,
      public ScriptContextDefExt,
      public core::CollectionEnumerable,
      public IntervalColorTable,
      public IntervalListNotifier {
 public:
  using Self = GanttChartBackgroundIntervalCollection;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, IntervalList>(),
      com::entry<Self, IntervalListControl>(),
      com::entry<Self, core::PersistentObject>(),
      com::entry<Self, IntervalRowAccess>(),
      com::entryAs<Self, IntervalRowAccess>(ids::kIID_IDesignCollectionSecondary),
      com::entry<Self, IConnectionPointContainer>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::CollectionEnumerable>(),
      com::entry<Self, IntervalColorTable>(),
      com::entry<Self, IntervalListNotifier>()};

  static constexpr int32_t kFormatVersion = 3;

  GanttChartBackgroundIntervalCollection();
  ~GanttChartBackgroundIntervalCollection();

  /// A new plain collection with its extension step run; empty when it cannot be made.
  static com::ComPtr<IntervalList> create();

  /// The extension step: the first class the process lists for BackgroundIntervalsExtension is
  /// made aggregated inside this collection and attached; without one, or when it cannot be made,
  /// there is none. Always succeeds.
  HRESULT finalConstruct();
  void finalRelease();

  /// The aggregated extension (its inner IUnknown), or null.
  IUnknown* extension() const { return m_extension.get(); }
  bool newRowPending() const { return m_newRowPending; }
  /// The table's map again from its vector (the later of equal colours wins).
  void rebuildColorMap() { m_colors.rebuildIndex(); }
  /// Renumbers the intervals' colour indexes in order of first use and keeps only those colours;
  /// the colours shown stay the same.
  void compactColorsInUse();
  /// The largest Begin gap and the longest duration as a read form gives them.
  void setStatistics(core::DateSpan maxBeginGap, core::DateSpan maxDuration) {
    m_entries.setStatistics(maxBeginGap, maxDuration);
  }

  // IntervalList
  void assign(IntervalList* other) override;
  void moveEntry(IntervalEntry entry, core::Date newBegin) override;
  IntervalEntry begin() override { return m_entries.begin(); }
  IntervalEntry end() override { return m_entries.end(); }
  IntervalEntry rbegin() override { return m_entries.end(); }
  IntervalEntry rend() override { return m_entries.begin(); }
  IntervalEntry lowerBound(core::Date date) override { return m_entries.lowerBound(date); }
  com::ComPtr<IntervalListMember> add(core::Date begin) override;
  void removeEntry(IntervalEntry entry) override;
  void remove(IntervalListMember* item) override { removeEntry(item->getEntry()); }
  void clearAll() override;
  bool isEmpty() override { return m_entries.isEmpty(); }
  uint32_t count() override { return m_entries.count(); }
  core::DateSpan maxBeginGap() override { return m_entries.maxBeginGap(); }
  void clear() override { m_entries.clear(); }

  // IntervalListControl
  void onEndChanged(IntervalEntry entry) override;
  core::DateSpan maxDuration() override { return m_entries.maxDuration(); }
  com::ComPtr<IntervalEndAccess> addInterval(core::Date begin, core::Date end) override;

  // IntervalColorTable
  void clearColors() override { m_colors.clear(); }
  uint32_t colorCount() override { return m_colors.count(); }
  uint32_t colorSlot(const core::Color& color) override {
    return m_colors.intern(BackgroundIntervalColor{color});
  }
  const core::Color& colorAt(uint32_t index) override { return m_colors.recordAt(index).color; }
  void compactColors(const std::map<uint32_t, uint32_t>& positions) override {
    m_colors.reorder(positions);
  }

  // IntervalListNotifier
  void notifyScriptChange() override;
  void broadcast(IUnknown* argument) override;

  // IConnectionPointContainer: ScriptChangeSink, RowChangeSink and the data-host events.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // IntervalRowAccess: rows are the intervals' CollectionItemHandle, cells 0 Begin, 1 End (Dates)
  // and 2 Color (a colour value). A row that is no interval of this collection, a cell outside
  // 0..2 or an unknown direction answers false or null and changes nothing. insertRow adds an
  // interval over the current day (none when parent is given) and leaves it pending: a
  // cancelRowEdit before the next endRowEdit removes it again. endRowEdit and cancelRowEdit tell
  // the extension beginEdit and endEdit. Writing a cell moves the interval (Begin; a value that
  // is no date writes the empty date), sets its end, or its colour (a value that is no colour
  // value: false, nothing changed); nothing is clamped. Adds, writes and removals fire
  // RowChangeSink.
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
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartBackgroundIntervalCollection; }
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
  /// A new interval object made through the process, not yet attached; null when none can be made.
  static com::ComPtr<IntervalListMember> makeInterval();
  /// Attaches interval (it takes the default colour) and files it at begin.
  IntervalEntry attach(const com::ComPtr<IntervalListMember>& interval, core::Date begin);
  /// The interval a row names when it is one of this collection's, else null.
  com::ComPtr<IntervalListMember> memberOfRow(IUnknown* row);
  void fireScriptChange();
  void fireRowChange();
  IntervalEntryList m_entries;
  AnnotationConnectionPoint m_scriptChanges;
  AnnotationConnectionPoint m_rowChanges;
  bool m_newRowPending = false;
  AnnotationConnectionPoint m_broadcasts;
  com::ComPtr<IUnknown> m_extension;
  BackgroundIntervalColors m_colors;
};

/// The creator of the collection class (plain or aggregated), extension step included.
HRESULT createGanttChartBackgroundIntervalCollectionInstance(IUnknown* outer, const IID& iid,
                                                             void** out);

}  // namespace chart
