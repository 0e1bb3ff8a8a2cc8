/*
 * Names the classes that bind chart types to XML as compile-time constants; it holds no functions
 * and no mutable state. The constants are constexpr, so com::guid runs during compilation and they
 * can be used without any initialisation order. Being inline, each name stands for one object
 * across the program, however many source files include the header. COM finds a class by the value
 * and not by the constant's name, so a constant can be renamed together with its users, while
 * changed digits ask for a different class.
 */
#pragma once
// XML serializer bindings of the chart component.
#include "platform/com/Guid.h"

namespace ids {

/// The component's XML serializer bindings (IXmobTypeBinding), one class per bound script type.
inline constexpr CLSID kCLSID_GaugeChartQualityBandXmobBinding =
    com::guid("{8A6BCC40-CDA6-4069-BB0C-350EA7BEFA1F}");
inline constexpr CLSID kCLSID_GaugeChartQualityBandsXmobBinding =
    com::guid("{9EE1CD34-9EC7-4FC4-83ED-054BBB34B638}");
inline constexpr CLSID kCLSID_ChartXmobBinding =
    com::guid("{7F3CBC96-6046-4FC1-9031-74B1247CDF9A}");
inline constexpr CLSID kCLSID_GanttChartXmobBinding =
    com::guid("{9F4EBBD3-DEA0-4B9B-835B-8E4F304DBAFE}");
inline constexpr CLSID kCLSID_DendrogramXmobBinding =
    com::guid("{11A27168-1406-4E6C-86EE-2CD16C0F5583}");
inline constexpr CLSID kCLSID_PivotChartXmobBinding =
    com::guid("{E714AF88-5F35-4DB4-AE4B-4EC0721A37DE}");
inline constexpr CLSID kCLSID_ChartsViewSettingsXmobBinding =
    com::guid("{4EC52B6E-3EDF-418A-8AE5-E01793741518}");
inline constexpr CLSID kCLSID_ChartLabelAreaXmobBinding =
    com::guid("{BE368126-5BF0-42B9-AEA4-22B408ECD7BA}");
inline constexpr CLSID kCLSID_ChartTrendlinesXmobBinding =
    com::guid("{1773EF01-514D-4F39-A3CD-DC19990E30B1}");
// Differs from the constant above by one letter, but the values are unrelated: {1773EF01-...} is
// the plural binding, {AB4F8162-...} the singular. Both are CLSIDs, so a mix-up compiles.
inline constexpr CLSID kCLSID_ChartTrendlineXmobBinding =
    com::guid("{AB4F8162-7AF5-48DB-ADEB-DFD639CD0AAA}");
inline constexpr CLSID kCLSID_ChartAxisXmobBinding =
    com::guid("{E77CF643-C6BA-4DDA-998B-4BB757A3483F}");
inline constexpr CLSID kCLSID_ChartScaleXmobBinding =
    com::guid("{352A7647-8C6A-448C-97EB-26195FDCF98E}");
inline constexpr CLSID kCLSID_ChartColorPaletteDescriptionXmobBinding =
    com::guid("{E038CB7B-E976-4A38-ADF0-72BA0631B88B}");
inline constexpr CLSID kCLSID_ChartReferenceLinesXmobBinding =
    com::guid("{84563989-32B6-4A7A-8309-4F71E6CC3791}");
inline constexpr CLSID kCLSID_ChartReferenceLineXmobBinding =
    com::guid("{6FE6332E-8E98-4D69-8596-21DED409F3E8}");
inline constexpr CLSID kCLSID_ChartReferenceBandsXmobBinding =
    com::guid("{9C4E006F-39F6-4E5C-AA76-8CEAE597F57D}");
inline constexpr CLSID kCLSID_ChartReferenceBandXmobBinding =
    com::guid("{D8834215-5A5B-48D9-9D0A-A2207FA343AE}");
// Not interchangeable with kCLSID_GanttChartValueID, {E108AB96-...}, which names the identifier's
// own class.
inline constexpr CLSID kCLSID_GanttChartValueIDXmobBinding =
    com::guid("{0D9440C4-B0B1-4101-9861-44C71EC7BF9A}");
inline constexpr CLSID kCLSID_GanttChartIntervalIDXmobBinding =
    com::guid("{A6159B6A-D2AD-41F3-AB90-A160BACF88EE}");
inline constexpr CLSID kCLSID_TimeScaleXmobBinding =
    com::guid("{CADD20CA-DFF7-4991-A368-29530FE320D5}");

}  // namespace ids
