#pragma once
// What the host's designer uses to show an annotation collection as an editable table: column
// descriptions, rows and cells, and positions as fractions. A row is an item's ItemHandle.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Names one column of the table.
struct ColumnId {
  int32_t index = 0;
  GUID identifier{};
  bool flag = false;
};

/// What the designer shows for one column description.
struct ColumnDescription {
  tql::WString englishName;
  tql::WString russianName;
  tql::WString caption;
  core::TypeDomainPattern types;
  uint8_t flags = 0;
};

/// The columns of a collection type's table (answered by the type class and by its values).
struct ColumnDescriptions : IUnknown {
  static constexpr IID iid = ids::kIID_ColumnDescriptions;
  /// The number of cells of a row.
  virtual int32_t columnCount() = 0;
  /// {index, the null identifier, true}.
  virtual void columnId(ColumnId& out, int32_t index) = 0;
  /// Fills out for the description that id names; an index past the table leaves out as it was.
  /// The third argument is not read.
  virtual bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) = 0;

 protected:
  ~ColumnDescriptions() = default;
};

/// The record the designer keeps for a row.
struct ListRowRecord {
  com::ComPtr<IUnknown> row;
  int32_t number = 0;
  bool first = false;
  bool second = false;
};

/// Rows and cells of a flat table. A row that names no item of the collection gives null, false
/// or nothing, as each operation says.
struct ListEditSource : IUnknown {
  static constexpr IID iid = ids::kIID_ListEditSource;
  /// 0.
  virtual int32_t editOptions() = 0;
  /// A row naming an item: record becomes {the row, 0, false, false}, true.
  virtual bool makeRowRecord(IUnknown* row, ListRowRecord& record) = 0;
  virtual bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) = 0;
  /// direction 1 first, 2 last, 3 previous, 4 next, 5 this row; null when there is none.
  virtual void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) = 0;
  /// false.
  virtual bool canReorderRows() = 0;
  /// A new row after (or before) row, or at the end without one; parent must be null.
  virtual void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                         IUnknown* parent) = 0;
  /// true.
  virtual bool canEditRows() = 0;
  virtual void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) = 0;
  /// Ends the edit; a row inserted for it is deleted again.
  virtual bool cancelRowEdit(IUnknown* row) = 0;
  virtual bool deleteRow(IUnknown* row) = 0;
  virtual bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) = 0;

 protected:
  ~ListEditSource() = default;
};

/// Positions of rows as fractions of the list, for the designer's scroll bar.
struct ListPosition : IUnknown {
  static constexpr IID iid = ids::kIID_ListPosition;
  virtual int32_t rowCount(IUnknown* parent) = 0;
  virtual void rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) = 0;
  virtual double fractionOfRow(IUnknown* row, IUnknown* parent) = 0;

 protected:
  ~ListPosition() = default;
};

}  // namespace chart
