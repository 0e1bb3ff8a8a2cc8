/*
 * Supplies the compile-time identifiers by which code asks for the Gantt chart's objects, their
 * interfaces and their script types. The prefix tells the role: kCLSID_ goes where a class is
 * created, kIID_ where an interface is queried, and kTYPE_ where a script type is named. One
 * concept can therefore have three unrelated values; a Gantt value has {00A213E6-...},
 * {A8274714-...} and {EB1E3264-...} in that order. In COM these are all plain GUIDs, so the
 * compiler does not notice when one role is passed for another.
 */
#pragma once
// The Gantt chart's model: its colour set, its value and interval identifiers and their script
// types.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr CLSID kCLSID_GanttColorSet = com::guid("{E6C62BC9-77D1-43AA-9D9B-BB0B7685473C}");
inline constexpr IID kIID_IGanttColorSet = com::guid("{62AF7A93-D9E1-4B78-858F-BC8BE7AFF2B8}");

inline constexpr IID kIID_IGanttChartValueID = com::guid("{6EBE9333-B123-4773-A7A2-1723A37CD1B4}");
inline constexpr IID kIID_IGanttChartIntervalID =
    com::guid("{51AF3D3C-B472-4D14-985B-AF47967B6040}");
// The ID suffix matters: this is {E108AB96-...}, while kCLSID_GanttChartValue, the value itself,
// is {00A213E6-...}.
inline constexpr CLSID kCLSID_GanttChartValueID =
    com::guid("{E108AB96-48EC-4E20-A019-8A5B79202B0B}");
inline constexpr CLSID kCLSID_GanttChartIntervalID =
    com::guid("{C6EC3876-021E-493B-8DC4-542DF23AD8CE}");
inline constexpr GUID kTYPE_GanttChartValueID = com::guid("{933DEA95-D6E9-4110-A14D-78EF7907949D}");
inline constexpr GUID kTYPE_GanttChartIntervalID =
    com::guid("{8CBA2A4C-D436-4890-85D7-6BF073FC75BA}");

// Values, intervals and links of a Gantt chart, and the value's data cells.
inline constexpr IID kIID_IGanttChartValue = com::guid("{A8274714-B4D3-4EEA-9DD9-E01C239B107C}");
inline constexpr IID kIID_IGanttChartValueLayout =
    com::guid("{FAB991D8-D31B-4E97-AA51-FB593CFC36B1}");
inline constexpr IID kIID_IGanttChartInterval = com::guid("{CA76B37B-2407-4074-AD9A-66381242D44C}");
inline constexpr IID kIID_IGanttChartLink = com::guid("{9C399D2D-E6EE-4A94-BDA4-64FD4F9D9399}");
inline constexpr IID kIID_IGanttAttachable = com::guid("{05508879-6F36-417D-B6FD-682D041046F6}");
inline constexpr IID kIID_IGanttChartValueData =
    com::guid("{3490B6F5-CD32-4098-9AEC-4C727FEF1EFC}");
// Separate from kIID_IValueDataEnumeratorBinding in GanttDataTableIds.h, which serves the walk
// over one value's cells.
inline constexpr IID kIID_IValueEnumeratorBinding =
    com::guid("{29928FC6-1BC6-4993-ABB4-1105A6175E2D}");
inline constexpr IID kIID_ILinkEnumeratorBinding =
    com::guid("{0A7EB1E1-CF1A-4C59-B034-44C9A381EA95}");
inline constexpr CLSID kCLSID_GanttChartValue = com::guid("{00A213E6-1D94-41B1-A493-916AAF71CE5D}");
inline constexpr CLSID kCLSID_GanttChartInterval =
    com::guid("{66820C9F-1D66-4590-BD1A-C263C75F297C}");
inline constexpr CLSID kCLSID_GanttChartLink = com::guid("{0304FE0A-9FA4-4230-AD0E-F8C48F66EF63}");
inline constexpr CLSID kCLSID_GanttChartValueData =
    com::guid("{38BE3C1B-74B5-4016-99E4-03CBBB827EDB}");
inline constexpr GUID kTYPE_GanttChartValue = com::guid("{EB1E3264-6843-4F9A-B4A3-76574BB0D36F}");
inline constexpr GUID kTYPE_GanttChartInterval =
    com::guid("{72E6A286-BFB5-4D77-9555-226839B9AA4E}");
inline constexpr GUID kTYPE_GanttChartLink = com::guid("{46E0EB98-0C5F-459B-BECD-2175DC18461B}");
inline constexpr GUID kTYPE_GanttChartValueData =
    com::guid("{31DAFB10-FFD4-4CE1-BBE7-B5DA669BD75C}");
// Points and series have just a script type in this header, with no class or interface constant
// beside it.
inline constexpr GUID kTYPE_GanttChartPoint = com::guid("{7544CE6A-E8A5-4A54-8C95-3E0116A72F9E}");
inline constexpr GUID kTYPE_GanttChartSeries = com::guid("{DB1CEBC2-DFE7-4891-A9F3-1F7F926DCDF1}");

// The Gantt chart object.
inline constexpr CLSID kCLSID_GanttChart = com::guid("{E5FDC112-5C84-4A16-9728-72B85692B6E2}");
// The matching script type, kTYPE_GanttChart, is declared in ChartScriptTypeIds.h, so code that
// needs class, interface and script type includes both headers.
inline constexpr IID kIID_IGanttChart = com::guid("{DDF10D2D-F4CC-4F5C-9EF6-767C1E38CFE4}");
inline constexpr IID kIID_GanttChartInternal = com::guid("{C068C8DF-4619-4E29-A4C7-9C96BDC79796}");
inline constexpr IID kIID_GanttChartFormPropertyFlag =
    com::guid("{DDE7D312-CC25-4241-B664-7CE53B6EA0E5}");
// Not the columns collection's own interface, which is kIID_IGanttChartDataColumns,
// {A6491CF0-...}, in GanttDataTableIds.h.
inline constexpr IID kIID_GanttChartDataColumnsCopy =
    com::guid("{97664466-A5E0-4B1C-B896-B3E00CF9383F}");

}  // namespace ids
