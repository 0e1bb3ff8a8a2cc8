#pragma once
// The host's data object as a chart bound to it reads it: rows with values and details under
// column keys, column titles, the data title and refresh, its events, and the binder through which
// a host attaches a data object to a chart. Only the calls the chart makes are fixed.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct ChartHostBinding;

/// ids::kIID_DataHostSource: an object that stands for a data object rather than being one.
struct DataHostSource : IUnknown {
  static constexpr IID iid = ids::kIID_DataHostSource;
  /// The data object for the chart that binds, with one reference, in *object (null when none).
  virtual void getDataObject(IUnknown** object, ChartHostBinding* chart) = 0;

 protected:
  ~DataHostSource() = default;
};

/// Directions of DataHostRows::nextRow.
inline constexpr int32_t kDataRowFirst = 1;
inline constexpr int32_t kDataRowNext = 4;

/// ids::kIID_DataHostRows: the rows of a data object and their cells.
struct DataHostRows : IUnknown {
  static constexpr IID iid = ids::kIID_DataHostRows;
  /// Reserved for the host.
  virtual void hostOperation1() = 0;
  virtual void hostOperation2() = 0;
  /// The cell of row under column key; false (out untouched) when the object has none.
  virtual bool cellValue(IUnknown* row, int32_t key, core::Value& out) = 0;
  /// kDataRowFirst: the first row (current ignored); kDataRowNext: the row after current. The row,
  /// with one reference, in *row; null at the end.
  virtual void nextRow(IUnknown** row, IUnknown* current, int32_t direction) = 0;

 protected:
  ~DataHostRows() = default;
};

/// ids::kIID_DataHostColumns.
struct DataHostColumns : IUnknown {
  static constexpr IID iid = ids::kIID_DataHostColumns;
  virtual int32_t columnCount() = 0;
  /// The key of column index (0 .. columnCount - 1).
  virtual int32_t columnKeyAt(int32_t index) = 0;
  /// The title text of the column with that key; false (out untouched) when it has none.
  virtual bool columnTitle(int32_t key, tql::WString& out) = 0;

 protected:
  ~DataHostColumns() = default;
};

/// ids::kIID_DataHostDetails.
struct DataHostDetails : IUnknown {
  static constexpr IID iid = ids::kIID_DataHostDetails;
  virtual bool cellDetails(IUnknown* row, int32_t key, core::Value& out) = 0;

 protected:
  ~DataHostDetails() = default;
};

/// ids::kIID_ChartDataHost: refresh of the data and its title.
struct ChartDataHost : IUnknown {
  static constexpr IID iid = ids::kIID_ChartDataHost;
  /// The data object reloads its data; it tells the chart through its events.
  virtual void refresh() = 0;
  /// Reserved for the host.
  virtual void hostOperation() = 0;
  virtual void dataTitle(tql::WString& out) = 0;

 protected:
  ~ChartDataHost() = default;
};

/// ids::kIID_DataHostEvents: what a data object tells the objects advised on it. The chart
/// treats every event alike and ignores the arguments.
struct DataHostEvents : IUnknown {
  static constexpr IID iid = ids::kIID_DataHostEvents;
  virtual void rowsChanged(int32_t first) = 0;
  virtual void rowAdded(int32_t row) = 0;
  /// The row object is the sender's (a designer item for the time scale and its labels), borrowed.
  virtual void rowDeleted(IUnknown* row) = 0;
  virtual void cellChanged(int32_t row, int32_t key) = 0;
  virtual void dataReset() = 0;
  virtual void columnAdded(int32_t key) = 0;
  virtual void columnDeleted(int32_t key) = 0;
  virtual void columnChanged(int32_t key) = 0;
  virtual void dataRefreshed() = 0;

 protected:
  ~DataHostEvents() = default;
};

/// ids::kIID_ChartDataSourceBinder: the host's binder, which attaches a data object to a chart
/// through the chart's setHost.
struct ChartDataSourceBinder : IUnknown {
  static constexpr IID iid = ids::kIID_ChartDataSourceBinder;
  virtual void bind(ChartHostBinding* chart) = 0;

 protected:
  ~ChartDataSourceBinder() = default;
};

}  // namespace chart
