#pragma once
// The chart-object base and the hierarchical item store that the dendrogram, the Gantt chart and
// the pivot chart share: the object's interfaces, its site and layout engine, the items, their
// stores, colour tables, listeners and collection objects, and the area script objects.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr IID kIID_IChartObject = com::guid("{2EE6A4B7-A072-472D-BCD0-49372244CE49}");
inline constexpr IID kIID_LayoutEngine = com::guid("{523721CC-B641-4B7F-A889-21F22A16F24B}");
/// What a chart object asks of the chart it aggregates beyond its main interface (identifier of
/// our own).
inline constexpr IID kIID_OwnedChart = com::guid("{93EB4018-AFCC-480F-9D6A-06D8A7843CFE}");
inline constexpr IID kIID_ScriptTypeInfo = com::guid("{D4878D0B-8D43-4297-AD0E-BE1EA7CFEB26}");
inline constexpr IID kIID_ObjectClassInfo = com::guid("{4D4A4F09-77AD-4006-8E49-EF0377CD875F}");
inline constexpr IID kIID_AreaObject = com::guid("{9A0EC296-DC62-432F-A849-0BDC5E82E08D}");
/// A second binding interface of the chart that a chart object refuses to hand out.
inline constexpr IID kIID_ChartHostBindingSecondary =
    com::guid("{C7E20ADB-7D36-40A1-BD51-10830BD48BE5}");
/// Host services that a chart object only keeps and hands on.
inline constexpr IID kIID_HostService7565FDF9 = com::guid("{7565FDF9-36F1-48D2-A034-72A5C2FE1A0D}");
inline constexpr IID kIID_HostService12BFDDD2 = com::guid("{12BFDDD2-36CC-11D4-940F-008048DA11F9}");

inline constexpr IID kIID_IChartItem = com::guid("{EE600467-4213-4D46-A7EA-A821F80C58A0}");
inline constexpr IID kIID_ChartItemColorRef = com::guid("{9DAFF8D2-B453-43A8-88CB-A836BCC83012}");
inline constexpr IID kIID_IChartItemStore = com::guid("{A755FB55-7D77-448F-9BA2-593A452B1D72}");
inline constexpr IID kIID_ChartItemStoreAccess =
    com::guid("{7E87CA63-91C8-42A8-9DA7-37B6C7400EAB}");
inline constexpr IID kIID_ChartItemColorTable = com::guid("{B5B97647-E67E-419C-9C19-4BF053B12D36}");
inline constexpr IID kIID_ChartItemListener = com::guid("{254EF8BD-1CCA-4D80-8E35-CEB32CD42552}");
inline constexpr IID kIID_ChartItemCollectionBinding =
    com::guid("{E805A63A-5AF4-44A0-B312-C58536908AF1}");
inline constexpr CLSID kCLSID_ChartItemCollection =
    com::guid("{450D6D0F-8F56-4781-8D37-C64953B1FF2B}");
/// The script type of the item collections ("DendrogramItemCollection"), by which a collection
/// object finds its definition.
inline constexpr GUID kTYPE_DendrogramItemCollection =
    com::guid("{CAF28362-F918-4C57-A7CD-FAE8DC7D96C7}");

/// The dendrogram's area script types and the classes of their values.
inline constexpr GUID kTYPE_DendrogramTitleArea =
    com::guid("{A21ED133-9794-4907-BD20-175DB5C66478}");
inline constexpr GUID kTYPE_DendrogramPlotArea =
    com::guid("{42783DE2-D079-4867-9119-9EB91050CC3A}");
inline constexpr CLSID kCLSID_DendrogramTitleArea =
    com::guid("{62275AD9-7C2D-4816-9E05-F9F9676819A7}");
inline constexpr CLSID kCLSID_DendrogramPlotArea =
    com::guid("{E84CDB0D-F3F9-4EE4-89B0-E1D3F95D9FC4}");

/// The Gantt chart's title, legend and plot area script types and the classes of their values.
inline constexpr GUID kTYPE_GanttChartTitleArea =
    com::guid("{B92B22D7-68B3-4459-AD1A-A92FBF7B72D9}");
inline constexpr GUID kTYPE_GanttChartLegendArea =
    com::guid("{58283EB2-F39C-4F57-AB1A-CC0C406CBD67}");
inline constexpr GUID kTYPE_GanttChartPlotArea =
    com::guid("{2F452997-E1F2-4239-A54F-2392C1CEB9BD}");
inline constexpr CLSID kCLSID_GanttChartTitleArea =
    com::guid("{897442AF-6D7D-4567-875C-D2C5C8996672}");
inline constexpr CLSID kCLSID_GanttChartLegendArea =
    com::guid("{19EA77FC-5E34-4DB1-844E-EEE440F6F6A3}");
inline constexpr CLSID kCLSID_GanttChartPlotArea =
    com::guid("{F7C755B1-FAD8-48A7-BAC0-9062C0F7F3EE}");

}  // namespace ids
