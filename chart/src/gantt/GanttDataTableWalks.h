#pragma once
// The For-Each walks of the data table: a column collection yields its columns, a value's data
// its cells in column order.
#include <cstdint>

#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttEnumerator.h"

namespace chart {

using IDataColumnsEnumeratorBinding =
    GanttEnumeratorBinding<IGanttChartDataColumns, ids::kIID_IDataColumnsEnumeratorBinding>;
using IValueDataEnumeratorBinding =
    GanttEnumeratorBinding<IGanttChartValueData, ids::kIID_IValueDataEnumeratorBinding>;

/// The columns of a collection; none while it is unbound.
struct GanttDataColumnsWalk {
  using Walked = IGanttChartDataColumns;
  using Binding = IDataColumnsEnumeratorBinding;
  static uint32_t count(IGanttChartDataColumns& columns) { return columns.count(); }
  static core::GenericValue at(IGanttChartDataColumns& columns, uint32_t position);
};

/// The cells of a value's data, one per column of the chart's own collection (a missing cell is
/// made with its column's default); none while the data is unbound.
struct GanttValueDataWalk {
  using Walked = IGanttChartValueData;
  using Binding = IValueDataEnumeratorBinding;
  static uint32_t count(IGanttChartValueData& data);
  static core::GenericValue at(IGanttChartValueData& data, uint32_t position);
};

using GanttDataColumnsEnumerator = GanttEnumerator<GanttDataColumnsWalk>;
using GanttValueDataEnumerator = GanttEnumerator<GanttValueDataWalk>;

}  // namespace chart
