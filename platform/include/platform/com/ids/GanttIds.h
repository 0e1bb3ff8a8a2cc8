#pragma once
// The Gantt chart's model: its colour set, its value and interval identifiers and their script
// types.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr CLSID kCLSID_GanttColorSet = com::guid("{E6C62BC9-77D1-43AA-9D9B-BB0B7685473C}");
inline constexpr IID kIID_IGanttColorSet = com::guid("{62AF7A93-D9E1-4B78-858F-BC8BE7AFF2B8}");

inline constexpr IID kIID_IGanttChartValueID = com::guid("{6EBE9333-B123-4773-A7A2-1723A37CD1B4}");
inline constexpr IID kIID_IGanttChartIntervalID = com::guid("{51AF3D3C-B472-4D14-985B-AF47967B6040}");
inline constexpr CLSID kCLSID_GanttChartValueID = com::guid("{E108AB96-48EC-4E20-A019-8A5B79202B0B}");
inline constexpr CLSID kCLSID_GanttChartIntervalID = com::guid("{C6EC3876-021E-493B-8DC4-542DF23AD8CE}");
inline constexpr GUID kTYPE_GanttChartValueID = com::guid("{933DEA95-D6E9-4110-A14D-78EF7907949D}");
inline constexpr GUID kTYPE_GanttChartIntervalID = com::guid("{8CBA2A4C-D436-4890-85D7-6BF073FC75BA}");

}  // namespace ids
