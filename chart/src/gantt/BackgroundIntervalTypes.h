#pragma once
// The script types "GanttChartBackgroundInterval" / "ИнтервалФонаДиаграммыГанта" and
// "GanttChartBackgroundIntervalCollection" / "ИнтервалыФонаДиаграммыГанта", built as the Gantt
// entry types are (GanttEntryTypeObject).
#include "platform/com/Unknown.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The creators of the two type classes (no outer object). A new value of the interval type is
/// detached from the start; one of the collection type belongs to no chart.
HRESULT createGanttChartBackgroundIntervalTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartBackgroundIntervalCollectionTypeInstance(IUnknown* outer, const IID& iid,
                                                                 void** out);

/// The script names {English, Russian, null} of the two types.
core::ScriptNameList ganttChartBackgroundIntervalTypeNames();
core::ScriptNameList ganttChartBackgroundIntervalCollectionTypeNames();

}  // namespace chart
