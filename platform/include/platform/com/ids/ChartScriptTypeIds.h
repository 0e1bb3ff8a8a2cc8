#pragma once
// Script types of the chart component: the general chart's script types and value classes,
// the bindings between chart and script wrappers, the value types and their extension points.
#include "platform/com/Guid.h"
#include "platform/com/ids/HostIds.h"

namespace ids {

/// Script types of the general chart (the CLSIDs of their type classes).
inline constexpr GUID kTYPE_Chart = com::guid("{3543EF08-3316-4F7E-9447-0CD0A1CBF1D5}");
inline constexpr GUID kTYPE_ChartTitleArea = com::guid("{8812221C-5985-4991-8803-E879F80ABD49}");
inline constexpr GUID kTYPE_ChartLegendArea = com::guid("{F0C46547-752D-4A17-B48B-82F906098B25}");
inline constexpr GUID kTYPE_ChartPlotArea = com::guid("{2F329321-654B-4FB8-AF0F-50812A892224}");
inline constexpr GUID kTYPE_ChartPoint = com::guid("{55EE0CFB-F72D-4C95-AA98-6AF595C12296}");
inline constexpr GUID kTYPE_ChartSeries = com::guid("{598B75C7-9798-4B06-9B3D-3302831CBABE}");
inline constexpr GUID kTYPE_ChartValue = com::guid("{C6128B1C-2756-4937-B96F-3B28ABDAC38A}");
inline constexpr GUID kTYPE_ChartPoints = com::guid("{CEC04421-B954-47FA-823F-66C5C726EB8E}");
inline constexpr GUID kTYPE_ChartSeriesCollection =
    com::guid("{09942B0C-E225-4A7B-9EC7-DD6BA615D326}");
/// The value classes of the general chart's item script types (areas, points, series, value
/// cells and the two collections), made by CLSID and then bound to their chart.
inline constexpr CLSID kCLSID_ChartTitleArea = com::guid("{4E269639-3C9D-41FC-8D43-72D3363E3A1D}");
inline constexpr CLSID kCLSID_ChartLegendArea = com::guid("{5220739E-23DA-49CA-B268-E0E7713983E9}");
inline constexpr CLSID kCLSID_ChartPlotArea = com::guid("{EB46B2B6-0755-4D6B-999B-D350138DB492}");
inline constexpr CLSID kCLSID_ChartPoint = com::guid("{509ACEDC-B1AA-4974-B37B-C9B1315137C5}");
inline constexpr CLSID kCLSID_ChartSeries = com::guid("{39480418-8F31-4648-B9F5-391FF9F368EB}");
inline constexpr CLSID kCLSID_ChartValue = com::guid("{BF222837-E4E1-48D9-B04E-96C40DCEF5AD}");
inline constexpr CLSID kCLSID_ChartPoints = com::guid("{1DC3BC98-FCAA-407C-A726-C7D1815DE215}");
inline constexpr CLSID kCLSID_ChartSeriesCollection =
    com::guid("{A28AF9E4-8B0A-44E7-B1D9-DC7A997E0263}");
/// The script object "Chart": its value class, the interface through which a host reaches the
/// chart engine object behind it, and the internal binding through which a chart engine object
/// hands itself to the script object it made (identifier of our own).
inline constexpr CLSID kCLSID_ChartObject = com::guid("{0A318B7C-0032-476B-8C92-9BD4B8AC9698}");
inline constexpr IID kIID_ChartModelAccess = com::guid("{CAF9CFA7-803F-4497-BB73-A53941B70CE1}");
inline constexpr IID kIID_ChartObjectModel = com::guid("{5C0E2B7A-9D41-4F6B-A3E8-71D2C4F0B915}");
/// What the item script objects (areas, series, points, value cells, the two collections) reach
/// of the chart engine object they are bound to beyond its main interface (identifier of our own).
inline constexpr IID kIID_ChartItemSite = com::guid("{8E67080E-D8A8-4D3D-8E05-7A319B6BBE9F}");
/// What parameters of the "Chart" methods take: any value, and a ValueAppearance value with the
/// interface its objects answer.
inline constexpr GUID kTYPE_AnyValue = com::guid("{AF40A278-63BC-478E-91A8-19E0D16B10B5}");
inline constexpr GUID kTYPE_ValueAppearance = com::guid("{C602B26F-CD9B-47BA-A01B-340827A21240}");
inline constexpr IID kIID_ValueAppearanceValue =
    com::guid("{2C3DBE72-98BA-4FD8-B95E-3155D3FDD6A1}");
/// The class of the ValueAppearance values.
inline constexpr CLSID kCLSID_ValueAppearance = com::guid("{EF325222-8970-4E17-8144-6E39CA6C3336}");
/// The Gantt chart's script type, whose type object the type-information provider hands out.
inline constexpr GUID kTYPE_GanttChart = com::guid("{3A6E63BF-16AA-42EB-B48C-2FFF9670AD2F}");
/// Through these the chart gives its script wrapper objects their chart engine object and takes
/// it away again: areas, items (with the point and series extensions), value cells, collections.
inline constexpr IID kIID_ChartAreaBinding = com::guid("{9D4FA20F-B424-4CA3-8C22-77A605B8C4E6}");
inline constexpr IID kIID_ChartItemBinding = com::guid("{C6A606E4-FB94-473E-99EB-ABD0D0EB554E}");
inline constexpr IID kIID_ChartPointBinding = com::guid("{E5BFA5CB-AF35-4A75-8A4A-F698917DF94A}");
inline constexpr IID kIID_ChartSeriesBinding = com::guid("{76FA5402-21DC-49BF-8610-EADEB7444497}");
inline constexpr IID kIID_ChartValueBinding = com::guid("{DD0861CD-B2DC-47D4-BB67-852C7A29F27F}");
inline constexpr IID kIID_ChartSeriesCollectionBinding =
    com::guid("{0FFBC02D-EEF0-4F8F-9810-0ACA1D0CB44D}");
inline constexpr IID kIID_ChartPointsBinding = com::guid("{F658DAD6-D40E-43B1-94E8-0AA2618711D9}");
/// The value types of the general chart: per type its script type (kTYPE_), its value class
/// (kCLSID_) and the typed interface of its values (kIID_).
inline constexpr GUID kTYPE_ChartAxis = com::guid("{6EC53EC0-DBE5-4D44-82EC-77C4D6E932DD}");
inline constexpr CLSID kCLSID_ChartAxis = com::guid("{A948BB9C-0897-4A62-9E4E-BFEA9ED82F7B}");
inline constexpr IID kIID_IChartAxis = com::guid("{D8F8A1AC-D1CF-4033-AC9F-41353AAEEF64}");
inline constexpr GUID kTYPE_ChartLabelArea = com::guid("{70E70274-73EC-4A0B-9390-D088BE8AB033}");
inline constexpr CLSID kCLSID_ChartLabelArea = com::guid("{DAA6642B-FE8F-4ABC-AAF3-7E019F786051}");
inline constexpr IID kIID_IChartLabelArea = com::guid("{8CB5292A-F085-4EF0-98A4-A3FBC8203F17}");
inline constexpr GUID kTYPE_ChartScale = com::guid("{6F5439F8-4DCF-44DE-BEEC-0F57AA4230F3}");
inline constexpr CLSID kCLSID_ChartScale = com::guid("{CCC53E60-7EB3-4302-83EF-3FAC5B7E2149}");
inline constexpr IID kIID_IChartScale = com::guid("{54680660-D120-4D6A-9BFA-6745B335F4F3}");
inline constexpr GUID kTYPE_ChartColorPaletteDescription =
    com::guid("{95F1EFE7-448A-4E6B-A118-A425D7883088}");
inline constexpr CLSID kCLSID_ChartColorPaletteDescription =
    com::guid("{A4D4846D-DA1F-4E36-A2CA-E395D686DBC2}");
inline constexpr IID kIID_IChartColorPaletteDescription =
    com::guid("{F284E69C-C8F7-4D44-8E04-91D363698297}");
inline constexpr GUID kTYPE_ChartsViewSettings =
    com::guid("{7A7EE506-4A20-48B2-8010-C0B84F5B0B04}");
inline constexpr CLSID kCLSID_ChartsViewSettings =
    com::guid("{F1943F8D-694A-4097-BFFC-549253E51BDF}");
inline constexpr IID kIID_IChartsViewSettings = com::guid("{5E76A6DC-668D-45AB-995F-CC75914E1A73}");
/// The string type that a scale reports for its TitleText (a second identifier of strings).
inline constexpr GUID kTYPE_ScaleTitleString = com::guid("{87024738-FC2A-4436-ADA1-DF79D395C424}");
/// The host's comparer of style settings that value equality tests may be given.
inline constexpr IID kIID_StyleComparer = com::guid("{2D218F6F-0017-4DFF-B3B7-474FB0E54215}");
/// Extension points of the value types: the classes a host registers for them are made
/// aggregated inside each new object; the category is also the interface they answer.
inline constexpr GUID kCATID_ChartAxisExtension =
    com::guid("{16A95C4C-0F3B-42C3-BD3F-73D09A81CAAD}");
inline constexpr const IID& kIID_ChartAxisExtension = kCATID_ChartAxisExtension;
inline constexpr const IID& kIID_ScaleExtension = kCATID_ScaleExtension;
inline constexpr const IID& kIID_PaletteDescriptionExtension = kCATID_PaletteDescriptionExtension;

}  // namespace ids
