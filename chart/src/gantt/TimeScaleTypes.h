#pragma once
// The script types of a Gantt chart's time scale: "TimeScale" / "ШкалаВремени", "TimeScaleItem"
// / "ЭлементШкалыВремени", "TimeScaleItems" / "ЭлементыШкалыВремени", "TimeScaleItemLabel" /
// "МеткаЭлементаШкалыВремени" and "TimeScaleItemLabels" / "МеткиЭлементаШкалыВремени", built as
// the Gantt entry types are (GanttEntryTypeObject).
#include "platform/com/Unknown.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The creators of the five type classes (no outer object). A new value of the scale type is a
/// scale of its own; one of the other types belongs to nothing (every script access to it
/// raises "IDS_DELETEDITEMEXC").
HRESULT createTimeScaleTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createTimeScaleItemTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createTimeScaleItemsTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createTimeScaleItemLabelTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createTimeScaleItemLabelsTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {English, Russian, null} of the five types.
core::ScriptNameList timeScaleTypeNames();
core::ScriptNameList timeScaleItemTypeNames();
core::ScriptNameList timeScaleItemsTypeNames();
core::ScriptNameList timeScaleItemLabelTypeNames();
core::ScriptNameList timeScaleItemLabelsTypeNames();

}  // namespace chart
