#pragma once
// The data cells of one Gantt value: one typed cell per data column of the chart, the columns
// named by position, by name in a script language (0 English, 1 Russian) or by column id.
#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Value.h"

namespace chart {

struct IGanttChartValue;

/// An object that is bound to a live chart only as long as its owner is.
struct IGanttAttachable : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttAttachable;
  virtual bool isAttached() = 0;

 protected:
  ~IGanttAttachable() = default;
};

/// The cells of one value. A cell is made on first access with the default of its column's value
/// type; every operation does nothing (false, empty text) while the store is not bound to a
/// chart's column collection through its owner value.
struct IGanttChartValueData : IGanttAttachable {
  static constexpr IID iid = ids::kIID_IGanttChartValueData;
  /// The owning value (not counted), or null.
  virtual IGanttChartValue* getOwner() = 0;
  virtual void setOwner(IGanttChartValue* owner) = 0;
  /// Becomes a copy of the cells of other that this store's columns also have.
  virtual void assign(IGanttChartValueData* other) = 0;
  virtual bool getCellByIndex(uint32_t index, core::GenericValue& out) = 0;
  virtual bool getCell(std::u16string_view name, int32_t language, core::GenericValue& out) = 0;
  virtual bool getCellById(uint64_t id, core::GenericValue& out) = 0;
  virtual void getCellTextByIndex(tql::WString& out, uint32_t index) = 0;
  virtual void getCellText(tql::WString& out, std::u16string_view name, int32_t language) = 0;
  virtual void getCellTextById(tql::WString& out, uint64_t id) = 0;
  virtual bool setCellByIndex(uint32_t index, const core::GenericValue& value) = 0;
  virtual bool setCell(std::u16string_view name, int32_t language,
                       const core::GenericValue& value) = 0;
  virtual bool setCellById(uint64_t id, const core::GenericValue& value) = 0;
  virtual void removeCellByIndex(uint32_t index) = 0;
  virtual void removeCell(std::u16string_view name, int32_t language) = 0;
  virtual void removeCellById(uint64_t id) = 0;
  virtual void clear() = 0;
  virtual bool hasCellByIndex(uint32_t index) = 0;
  virtual bool hasCell(std::u16string_view name, int32_t language) = 0;
  virtual bool hasCellById(uint64_t id) = 0;
  virtual bool isCellDefaultByIndex(uint32_t index) = 0;
  virtual bool isCellDefault(std::u16string_view name, int32_t language) = 0;
  virtual bool isCellDefaultById(uint64_t id) = 0;
  /// Forgets the owner; the owner value calls it when it goes.
  virtual void detach() = 0;
  virtual bool usesSampleColumns() = 0;
  virtual void setUsesSampleColumns(bool sample) = 0;
  /// What a writer stores for the column of id: true with the value when the column's cell, as
  /// getCellById reads it, holds other than the default of the column's value type; false when it
  /// reads as that default (no cell under the column's language-0 name yet included) or the store
  /// is unbound. Makes no cell, so writing a document leaves the store as it was.
  virtual bool storedCellById(uint64_t id, core::GenericValue& out) = 0;

 protected:
  ~IGanttChartValueData() = default;
};

}  // namespace chart
