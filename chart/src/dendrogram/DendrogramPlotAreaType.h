#pragma once
// The script type "DendrogramPlotArea", beside the value class it makes.
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// "DendrogramPlotArea": "ChartPlotArea" without its scale-label, vertical-label, data-table,
/// surface and radar rows (and its four axis and scale rows above 8.3.19), then "VerticalLabels",
/// "LineColor" and "LinkLines" of its own, which its value class serves.
HRESULT createDendrogramPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList dendrogramPlotAreaTypeNames();

}  // namespace chart
