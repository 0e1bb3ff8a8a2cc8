#pragma once
// Host interfaces and extension points: what a host hands the chart component and what it
// plugs into it.
#include "platform/com/Guid.h"

namespace ids {

/// The host's extension that every chart aggregates; also the category its classes are listed under.
inline constexpr IID kIID_ChartHostExtension = com::guid("{2500256C-B31F-4F0A-B079-47363F738A1A}");
inline constexpr const GUID& kCATID_ChartHostExtension = kIID_ChartHostExtension;
/// The test host's class of chart extensions (identifier of our own).
inline constexpr CLSID kCLSID_HostChartExtension =
    com::guid("{E850DB61-1FD4-413B-A355-5C3F20EBC061}");
/// Listeners of chart-like objects implement it and subscribe through a connection point.
inline constexpr IID kIID_ChartChangeListener = com::guid("{2BE72336-2A69-460C-9969-02FA982C8249}");
inline constexpr IID kIID_IChartObjectSite = com::guid("{1DC48D62-7803-45E5-BF74-1C82C0FFAB32}");
inline constexpr IID kIID_DendrogramExtension = com::guid("{4C8B02C1-EEAF-41A9-9061-0F459E7DEEAA}");
/// The Gantt chart's host extension; the same interface runs interval drags on the chart site.
inline constexpr IID kIID_GanttChartHostEvents =
    com::guid("{546F48D1-2377-4839-AC72-CB94E568A821}");
inline constexpr const IID& kIID_GanttTrackingSink = kIID_GanttChartHostEvents;
inline constexpr IID kIID_IPivotChartHost = com::guid("{C1C0BE10-124A-4529-B98A-0013739383D5}");
inline constexpr IID kIID_BackgroundIntervalsExtension =
    com::guid("{E9E63C79-0C5F-459E-9032-E89C6259712E}");
inline constexpr GUID kCATID_PresenterExtension =
    com::guid("{EDA61359-0925-4EB7-9309-6A7BFC0D9B5F}");
inline constexpr GUID kCATID_ScaleExtension = com::guid("{CE071571-149C-49A7-BB6B-CD70E08F508F}");
inline constexpr GUID kCATID_PaletteDescriptionExtension =
    com::guid("{11D8EBB6-6AAB-4CB7-9E09-29412C3D4975}");
inline constexpr IID kIID_StyleEntryVisitor = com::guid("{AC946F52-8B2A-11D5-B99C-0050BAE0A95D}");
inline constexpr IID kIID_PictureVisitor = com::guid("{AC946F56-8B2A-11D5-B99C-0050BAE0A95D}");
/// Answered by objects that report and replace the style entries and pictures they use.
inline constexpr IID kIID_StyleResourceHolder = com::guid("{21B0E690-F3B8-4C04-BF23-C52D13FEF6EB}");
/// The host's collection-editing interface; tree sources answer the same interface.
inline constexpr IID kIID_IDesignCollection = com::guid("{8E7D2FE9-E045-4032-8CF3-3AAC9071AD01}");
inline constexpr const IID& kIID_ITreeSource = kIID_IDesignCollection;
/// A second id under which the collection-editing interface is also answered.
inline constexpr IID kIID_IDesignCollectionSecondary =
    com::guid("{798E8DDE-2ECC-451A-8EF3-33F22CE4E868}");
inline constexpr IID kIID_IDataTreeRange = com::guid("{458929A9-BEDD-48DB-98D3-7AE6A0A21DCE}");
inline constexpr IID kIID_IDataTreeMetrics = com::guid("{8DEA7B8B-8C64-4E2C-8F79-EBA4E478C40C}");
inline constexpr const IID& kIID_ITreeSourceCounts = kIID_IDataTreeMetrics;
/// Events of a host data object, delivered through its connection point.
inline constexpr IID kIID_DataHostEvents = com::guid("{DCBE4F34-AB08-4F40-B9F4-D4C4192A36EC}");
/// What a host hands a chart to bind: the source of its data object, the data object's rows
/// (identifier of our own), its columns, value details and title and refresh, and the host's
/// binder of data sources (identifier of our own).
inline constexpr IID kIID_DataHostSource = com::guid("{5AB059CA-6523-4C6D-8EDB-20503D4DA26B}");
inline constexpr IID kIID_DataHostRows = com::guid("{E499C507-7449-4C2D-9ACC-FDC148786C32}");
inline constexpr IID kIID_DataHostColumns = com::guid("{537EDCA2-E9ED-4595-AB03-A677AE55578D}");
inline constexpr IID kIID_DataHostDetails = com::guid("{EF7987FF-4FBA-4198-9DEF-533B60E3DF4A}");
inline constexpr IID kIID_ChartDataHost = com::guid("{489943A9-EFBE-4F5F-B9B0-063EBA70B6B5}");
inline constexpr IID kIID_ChartDataSourceBinder =
    com::guid("{7A8EF6B4-5583-4940-9642-4A17650068EB}");
inline constexpr IID kIID_IPivotSource = com::guid("{A6D97CC4-EADD-4FC9-8AE1-3B4A570FD34F}");
inline constexpr IID kIID_IPivotSourceLayout = com::guid("{BD374D95-2EB4-4946-80CA-18B569ED6B40}");
inline constexpr IID kIID_IPivotSourceEvents = com::guid("{19B885A0-BA9D-442E-B90F-3C0597B84DD6}");
/// A pivot source's fields and slices (identifiers of our own).
inline constexpr IID kIID_IPivotField = com::guid("{6F0C2E1A-4B7D-4E38-9A51-2C8D0B7E4F11}");
inline constexpr IID kIID_IPivotSlice = com::guid("{6F0C2E1A-4B7D-4E38-9A51-2C8D0B7E4F12}");
/// The test host's member and key objects of its pivot source (identifiers of our own).
inline constexpr IID kIID_FakePivotMember = com::guid("{6F0C2E1A-4B7D-4E38-9A51-2C8D0B7E4F13}");
inline constexpr IID kIID_FakePivotKey = com::guid("{6F0C2E1A-4B7D-4E38-9A51-2C8D0B7E4F14}");
/// Modules list their types for the platform's pickers through it; also its class category.
inline constexpr IID kIID_TypeInfoProvider = com::guid("{56898F54-FF42-4894-9232-C001C82A5581}");
inline constexpr const GUID& kCATID_TypeInfoProvider = kIID_TypeInfoProvider;
/// Source of type pictures injected into a type-information provider.
inline constexpr IID kIID_PictureSource = com::guid("{AE1F3C81-5999-466D-8F35-05AF4CB879A3}");

}  // namespace ids
