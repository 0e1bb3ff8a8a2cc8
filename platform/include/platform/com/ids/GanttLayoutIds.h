#pragma once
// The Gantt chart's layout engine and the interface through which its results are read.
#include "platform/com/Guid.h"
#include "platform/com/ids/ChartObjectIds.h"

namespace ids {

inline constexpr CLSID kCLSID_GanttLayoutEngine =
    com::guid("{3FE24ECF-971C-4961-B3F8-FE511CA20F77}");
inline constexpr IID kIID_GanttLayoutResults = com::guid("{C93EDD26-DEE6-4F5B-B6F4-77180574BDD3}");
/// The layout engine interface with its two passes is the chart objects' layout engine interface.
inline constexpr const IID& kIID_ChartLayoutEngine = kIID_LayoutEngine;

}  // namespace ids
