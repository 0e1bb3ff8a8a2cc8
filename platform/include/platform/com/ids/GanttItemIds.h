#pragma once
// The Gantt chart's points and series: their item and store classes, their attribute interfaces,
// the colour tables of their stores, their collections and their script types.
#include "platform/com/Guid.h"
// The script types "GanttChartPoint" and "GanttChartSeries" themselves are named there.
#include "platform/com/ids/GanttIds.h"

namespace ids {

inline constexpr CLSID kCLSID_GanttChartPoint = com::guid("{782CDFFD-9727-4508-8B3D-126FC39940C1}");
inline constexpr CLSID kCLSID_GanttChartSeries =
    com::guid("{A64372A2-BE95-431F-9AFA-E5F91F2FDE7E}");
inline constexpr IID kIID_IGanttChartPointAttributes =
    com::guid("{3F27D303-08FE-439F-8323-1FA195909C1E}");
inline constexpr IID kIID_IGanttChartSeriesAttributes =
    com::guid("{259D098E-44E7-4C48-90DC-53084CEC7B35}");

inline constexpr CLSID kCLSID_GanttChartPointStore =
    com::guid("{99D8DE11-31D0-4594-93DC-014E83DF905C}");
inline constexpr CLSID kCLSID_GanttChartSeriesStore =
    com::guid("{50FF29B9-1655-4A7E-A3ED-22836242513D}");
/// The colour tables of the two stores, one interface per record kind (four colours for points,
/// three for series); the shared item store's two-colour table keeps kIID_ChartItemColorTable.
inline constexpr IID kIID_GanttPointColorTable =
    com::guid("{5706ADDD-EA76-4864-AFD2-C20598E73378}");
inline constexpr IID kIID_GanttSeriesColorTable =
    com::guid("{AD0C2574-D666-4A04-9C22-09B6BD678FC2}");

inline constexpr CLSID kCLSID_GanttChartPointCollection =
    com::guid("{BA773B8D-550F-489C-A310-2A740319DF85}");
inline constexpr CLSID kCLSID_GanttChartSeriesCollection =
    com::guid("{A6E6D088-B224-47DD-9F7B-01E59E337FF1}");

inline constexpr GUID kTYPE_GanttChartPointCollection =
    com::guid("{B78D2AFA-23BC-4EC1-8672-4F04249DFCCE}");
inline constexpr GUID kTYPE_GanttChartSeriesCollection =
    com::guid("{D654A134-F72B-4A53-BA5B-D171AD0685AF}");

}  // namespace ids
