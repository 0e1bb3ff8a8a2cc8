#pragma once
// The rows of a Gantt chart as the host's table control shows them beside the bars: one row per
// shown value, the rows of a point's child points below its last row.
#include <cstdint>
#include <map>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "annotations/ListEditingInterfaces.h"
#include "gantt/GanttIdObjects.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/GanttDataTableIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

struct IGanttChart;
class GanttDataTableSource;

/// The key of a data-table row: the value key, point id high, series id low.
struct IGanttDataTableRowKey : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttDataTableRowKey;
  virtual uint64_t getKey() = 0;
  virtual uint32_t getPointId() = 0;
  virtual uint32_t getSeriesId() = 0;

 protected:
  ~IGanttDataTableRowKey() = default;
};

/// The rows from one row to another, for the host's range selection.
struct DataTreeRange : IUnknown {
  static constexpr IID iid = ids::kIID_IDataTreeRange;
  /// Appends the rows from a to b (either order) in list order; false when either is no row.
  virtual bool rowRange(IUnknown* a, IUnknown* b, std::vector<com::ComPtr<IUnknown>>& out) = 0;

 protected:
  ~DataTreeRange() = default;
};

/// What the chart and the host ask of the source beyond the table interfaces.
struct IGanttDataTableSource : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttDataTableSource;
  /// The bound chart, not counted; null while unbound.
  virtual IGanttChart* getChart() = 0;
  /// Binds (or, with null, unbinds) the chart; not counted.
  virtual void setChart(IGanttChart* chart) = 0;
  /// A new value id holding the row's key when the row is shown; null otherwise.
  virtual void valueIdOfRow(com::ComPtr<IGanttChartValueID>& out, IUnknown* row) = 0;
  virtual void rowOfValueId(com::ComPtr<IUnknown>& out, IGanttChartValueID* id) = 0;
  /// The row's key when the row is shown; 0 otherwise.
  virtual uint64_t keyOfRow(IUnknown* row) = 0;
  virtual void rowOfKey(com::ComPtr<IUnknown>& out, uint64_t key) = 0;

 protected:
  ~IGanttDataTableSource() = default;
};

/// One row object; the source hands out at most one per key at a time.
class GanttDataTableRow : public com::ObjectRoot<GanttDataTableRow>, public IGanttDataTableRowKey {
 public:
  static constexpr com::InterfaceEntry<GanttDataTableRow> kInterfaceMap[] = {
      com::entryAs<GanttDataTableRow, IGanttDataTableRowKey>(ids::kIID_ItemHandle),
      com::entry<GanttDataTableRow, IGanttDataTableRowKey>()};
  ~GanttDataTableRow();

  void bind(GanttDataTableSource* source, uint64_t key) {
    m_source = source;
    m_key = key;
  }
  /// The source is gone: the row keeps only its key.
  void forgetSource() { m_source = nullptr; }

  uint64_t getKey() override { return m_key; }
  uint32_t getPointId() override { return static_cast<uint32_t>(m_key >> 32); }
  uint32_t getSeriesId() override { return static_cast<uint32_t>(m_key); }

 private:
  GanttDataTableSource* m_source = nullptr;
  uint64_t m_key = 0;
};

/// The row source. Keeps no rows of its own: every answer is computed from the bound chart at
/// the time of the call, and an unbound source answers every question with its empty result.
/// Columns: 0 the point's presentation, 1 the value's Text (both in the chart's language),
/// 2 and above the value's data cell of that column id. Navigation: 0 parent, 1 first child,
/// 2 last child, 3 previous sibling, 4 next sibling, 5 the row itself (when it is shown).
class GanttDataTableSource : public com::ObjectRoot<GanttDataTableSource>,
                             public DataTreeRange,
                             public ListEditSource,
                             public IConnectionPointContainer,
                             public IGanttDataTableSource,
                             public ListPosition {
 public:
  using Self = GanttDataTableSource;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, DataTreeRange>(),
      com::entry<Self, ListEditSource>(),
      com::entryAs<Self, ListEditSource>(ids::kIID_IDesignCollectionSecondary),
      com::entry<Self, IConnectionPointContainer>(),
      com::entry<Self, IGanttDataTableSource>(),
      com::entry<Self, ListPosition>()};

  GanttDataTableSource();
  ~GanttDataTableSource();

  // DataTreeRange
  bool rowRange(IUnknown* a, IUnknown* b, std::vector<com::ComPtr<IUnknown>>& out) override;

  // ListEditSource: rows can be neither added nor removed here.
  int32_t editOptions() override { return 1; }
  /// {the row, the point's high flag bits, has child rows, has child rows}.
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown*, bool, int32_t, IUnknown*) override {
    out = nullptr;
  }
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override {
    out = com::ComPtr<IUnknown>(row);
  }
  bool cancelRowEdit(IUnknown*) override { return true; }
  bool deleteRow(IUnknown*) override { return true; }
  /// Columns 0 and 1 take a String (in the chart's language); the others a data cell.
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // IConnectionPointContainer: the data-host events; the source sends nothing itself.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // IGanttDataTableSource
  IGanttChart* getChart() override { return m_chart; }
  void setChart(IGanttChart* chart) override { m_chart = chart; }
  void valueIdOfRow(com::ComPtr<IGanttChartValueID>& out, IUnknown* row) override;
  void rowOfValueId(com::ComPtr<IUnknown>& out, IGanttChartValueID* id) override;
  uint64_t keyOfRow(IUnknown* row) override;
  void rowOfKey(com::ComPtr<IUnknown>& out, uint64_t key) override;

  // ListPosition
  /// The children of row (the top level without one); 0 for a row that is not shown.
  int32_t rowCount(IUnknown* row) override;
  void rowAtFraction(com::ComPtr<IUnknown>& out, double, IUnknown*) override { out = nullptr; }
  /// The row's place among its siblings, 0 for the first and 1 for the last.
  double fractionOfRow(IUnknown* row, IUnknown* unused) override;

  /// A row object dies.
  void forgetRow(uint64_t key) { m_rows.erase(key); }

 private:
  /// The row object of key (one more reference), made when none is alive; null for key 0.
  com::ComPtr<IUnknown> rowOf(uint64_t key);
  /// The key navigation direction gives from the row of key (0: no row).
  uint64_t navigateKey(uint64_t key, int32_t direction);
  static uint64_t keyOf(IUnknown* row);
  tql::WString languageCode();

  IGanttChart* m_chart = nullptr;
  std::map<uint64_t, GanttDataTableRow*> m_rows;
  AnnotationConnectionPoint m_dataHostEvents;
};

HRESULT createGanttDataTableSourceInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttDataTableRowInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
