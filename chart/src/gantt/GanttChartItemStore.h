#pragma once
// What the Gantt point and series stores share: an item store whose colour table holds Gantt
// records, and the outer list their list forms are wrapped in.
#include <cstdint>
#include <map>

#include "chartobject/ChartItemStore.h"
#include "gantt/GanttColorTable.h"

namespace chart {

/// An item store whose items keep their colours as Records in the store's own table, answered
/// as IGanttColorTable<Record> (the shared two-colour table stays empty). Copying a store copies
/// the table as it is; compacting renumbers it in order of first use by ascending item id.
///
/// List form: {the store's outer version, the store list}. The store keeps the outer version it
/// last read for readColorRecords. A damaged list, or one whose items name a colour record the
/// table does not hold, raises core::Exception and leaves the store as it was, the lists around
/// the store list included.
template <class Record>
class GanttChartItemStore : public ChartItemStore, public IGanttColorTable<Record> {
 public:
  // IGanttColorTable<Record>
  void clearColors() override { m_records.clear(); }
  uint32_t colorCount() override { return m_records.count(); }
  uint32_t internColors(const Record& record) override { return m_records.intern(record); }
  const Record& colorsAt(uint32_t index) override { return m_records.recordAt(index); }
  void remapColors(const std::map<uint32_t, uint32_t>& positions) override {
    m_records.reorder(positions);
  }

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  GanttChartItemStore() = default;
  ~GanttChartItemStore() = default;

  ColorRecordTableBase& colorRecords() override { return m_records; }
  /// From the owner's Gantt colour set when the owner is a Gantt chart; else the shared palette.
  void applyAutoColors(IChartItem& item, uint32_t index) override;
  bool refusesUnknownColorIndexes() const override { return true; }
  /// The version of the outer list this store writes.
  virtual int32_t outerVersion() const = 0;
  /// The outer version of the list being read.
  int32_t readOuterVersion() const { return m_readOuterVersion; }

 private:
  ColorRecordTable<Record> m_records;
  int32_t m_readOuterVersion = 0;
};

}  // namespace chart
