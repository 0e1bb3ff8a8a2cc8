#pragma once
// The script types of the data table: "GanttChartDataColumn" / "КолонкаДанныхДиаграммыГанта",
// "GanttChartDataColumns" / "КолонкиДанныхДиаграммыГанта" and "GanttChartValueData" /
// "ДанныеЗначенияДиаграммыГанта", each a Gantt entry type object over its own tables.
#include "platform/com/Unknown.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The creators of the three type classes (no outer object).
HRESULT createGanttChartDataColumnTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartDataColumnsTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartValueDataTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {English, Russian, null} of the three types.
core::ScriptNameList ganttChartDataColumnTypeNames();
core::ScriptNameList ganttChartDataColumnsTypeNames();
core::ScriptNameList ganttChartValueDataTypeNames();

}  // namespace chart
