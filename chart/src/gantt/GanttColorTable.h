#pragma once
// The colour table interface of the Gantt point and series stores, one per kind of record.
#include <cstdint>
#include <map>

#include "gantt/GanttColorRecords.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttItemIds.h"

namespace chart {

template <class Record>
struct GanttColorTableId;
template <>
struct GanttColorTableId<GanttItemColors> {
  static constexpr const IID& iid = ids::kIID_GanttPointColorTable;
};
template <>
struct GanttColorTableId<GanttSeriesColors> {
  static constexpr const IID& iid = ids::kIID_GanttSeriesColorTable;
};

/// The distinct colour records of a store's items by position (the colour index an item holds).
/// A record in the table is never changed in place: an item that changes a colour interns a
/// changed copy, so items sharing the old record keep their colours.
template <class Record>
struct IGanttColorTable : IUnknown {
  static constexpr IID iid = GanttColorTableId<Record>::iid;
  virtual void clearColors() = 0;
  virtual uint32_t colorCount() = 0;
  /// The index of an equal record, appending record when there is none.
  virtual uint32_t internColors(const Record& record) = 0;
  /// The record at index; an index beyond the table (a damaged stream can name one) answers the
  /// default record rather than reading outside it.
  virtual const Record& colorsAt(uint32_t index) = 0;
  /// Record old moves to position new for every entry; the table keeps as many records as the
  /// map has entries.
  virtual void remapColors(const std::map<uint32_t, uint32_t>& positions) = 0;

 protected:
  ~IGanttColorTable() = default;
};

using IGanttPointColorTable = IGanttColorTable<GanttItemColors>;
using IGanttSeriesColorTable = IGanttColorTable<GanttSeriesColors>;

}  // namespace chart
