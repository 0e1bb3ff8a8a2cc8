#pragma once
// Annotations: gauge quality bands, trend lines, reference lines and bands, their collections,
// item handles and the designer's table over them.
#include "platform/com/Guid.h"
#include "platform/com/ids/HostIds.h"

namespace ids {

/// Script types of the annotation collections, whose type objects the type-information provider
/// hands out.
inline constexpr GUID kTYPE_GaugeChartQualityBands =
    com::guid("{13C2D22C-8FBE-40A2-88B1-94E32BA39D2D}");
inline constexpr GUID kTYPE_ChartTrendlines = com::guid("{B86D19B0-7487-4C72-A1B1-201A754BDFC8}");
inline constexpr GUID kTYPE_ChartReferenceBands =
    com::guid("{1D9571D3-45A4-4999-9E61-73F5210CC5B9}");
inline constexpr GUID kTYPE_ChartReferenceLines =
    com::guid("{C017F4DD-92DB-4F54-BBD4-46218A9BFD40}");
/// Gauge quality bands: the band class, its script type and model interface, the source of its
/// row handle; the band collection class, its model interface and its extension category (also
/// the interface asked of the extension). kTYPE_GaugeChartQualityBands is at the top.
inline constexpr CLSID kCLSID_GaugeQualityBand =
    com::guid("{6F44ED3E-94CA-4D36-B35A-CDB53982B5E2}");
inline constexpr GUID kTYPE_GaugeChartQualityBand =
    com::guid("{F22A1EA4-6BDF-4EF2-A532-F19825C99315}");
inline constexpr IID kIID_IGaugeQualityBand = com::guid("{89C66D75-8FC2-45FA-9949-820B4D91FF6F}");
inline constexpr IID kIID_ItemHandleSource = com::guid("{2A55C894-40BE-4DAB-8B24-F2C09A2A884C}");
/// A band's item handle (kIID_ItemHandle below) reaches its band through this.
inline constexpr IID kIID_ItemHandleTarget = com::guid("{D16B458C-EC37-470E-9A41-DAA827CBA6AA}");
inline constexpr CLSID kCLSID_GaugeQualityBandCollection =
    com::guid("{D99715BE-4CF1-4C93-8568-DCBA6C143AA2}");
/// A value that a host's formatter of reference values can present (value text of free items).
inline constexpr IID kIID_FormattableReferenceValue =
    com::guid("{8BF4807F-9827-4137-BA14-9FED8370E943}");
inline constexpr IID kIID_IGaugeQualityBandCollection =
    com::guid("{C80A5E22-A77F-4DCF-BC5A-B88DE032F0A0}");
inline constexpr GUID kCATID_GaugeQualityBandCollectionExtension =
    com::guid("{DCB23EF0-36E3-402E-A377-A4E9043C4B81}");
inline constexpr const IID& kIID_GaugeQualityBandCollectionExtension =
    kCATID_GaugeQualityBandCollectionExtension;
/// The change events of the band collection: changed and two notifications for its owner.
inline constexpr IID kIID_CollectionChangeEvents =
    com::guid("{113C5641-052F-412F-933C-9B53756E4FF4}");
/// What the annotation collections and their items share: the handle that names an item without
/// keeping it alive, the listener told which item changed (the data host's event interface id),
/// and what a label area asks of its owner and reports its changes to.
inline constexpr IID kIID_ItemHandle = com::guid("{379295BF-7FC0-4B26-9B8B-B14505719EDC}");
inline constexpr const IID& kIID_ItemChangeListener = kIID_DataHostEvents;
inline constexpr IID kIID_LabelAreaOwner = com::guid("{ACF8A12C-4E06-42C1-90AE-F9AE1CD311EF}");
inline constexpr IID kIID_PartChangeSink = com::guid("{984FE119-4F81-49D6-A8B7-820DED6B6874}");
/// Trend lines: the line's value class, script type and interfaces, and the collection of one
/// series with its script type (kTYPE_ChartTrendlines at the top), change events and extension category.
inline constexpr CLSID kCLSID_ChartTrendline = com::guid("{66ACDABC-9184-4CE2-8A45-618D304128D2}");
inline constexpr GUID kTYPE_ChartTrendline = com::guid("{CA7FFE18-87C2-4A0A-95E8-F20BB7729255}");
inline constexpr IID kIID_ITrendline = com::guid("{639FE076-6DF9-4E99-8FCA-6D56C52D948E}");
inline constexpr IID kIID_TrendlineHandleSource =
    com::guid("{96F2D9A5-6371-4AE8-B872-B6AA80C3DC73}");
inline constexpr IID kIID_TrendlineHandleTarget =
    com::guid("{AC55414D-1A37-419F-8C9E-26FCE8908FA3}");
inline constexpr CLSID kCLSID_ChartTrendlines = com::guid("{8C237D21-3235-4EED-A135-B29B5F86BEEA}");
inline constexpr IID kIID_ITrendlines = com::guid("{C71A2748-6332-4684-B646-2D7D4BE24066}");
/// What a series' trend lines ask of the chart they are fitted on (its points).
inline constexpr IID kIID_TrendPointSource = com::guid("{6C31A994-3F4A-49A1-896C-782AE61B51D2}");
inline constexpr IID kIID_TrendlinesChangeEvents =
    com::guid("{77CAEFBA-4232-473F-8246-2F0353B5FD2C}");
inline constexpr GUID kCATID_TrendlinesExtension =
    com::guid("{4242D288-690C-4ABA-A4DA-F69C003B5D58}");
inline constexpr const IID& kIID_TrendlinesExtension = kCATID_TrendlinesExtension;
/// Reference lines and bands: the item classes, their script types, interfaces and extension
/// categories (also the interface asked of the extension); the two collection classes with their
/// main interface, change events, extension categories and extension interface
/// (kTYPE_ChartReferenceLines and kTYPE_ChartReferenceBands are at the top); the item handle's target.
inline constexpr CLSID kCLSID_ReferenceLine = com::guid("{3093EC24-4D93-4EF1-842F-75194509E215}");
inline constexpr CLSID kCLSID_ReferenceBand = com::guid("{238A6D59-3E60-4FE1-90C8-67C94347C3D0}");
inline constexpr GUID kTYPE_ChartReferenceLine =
    com::guid("{FBA7056D-FCD6-47AA-802F-166AF881FFD8}");
inline constexpr GUID kTYPE_ChartReferenceBand =
    com::guid("{B54199D9-DEA5-43A4-A93A-92875BC3E758}");
inline constexpr IID kIID_IReferenceItem = com::guid("{EC3C1B70-8022-47B0-8998-54BCD4A11373}");
inline constexpr IID kIID_IReferenceLine = com::guid("{417EF0B7-A970-4EC8-A177-E88D9634242A}");
inline constexpr IID kIID_IReferenceBand = com::guid("{997590EF-99DC-4994-A6BB-2D59230FE0F2}");
inline constexpr GUID kCATID_ReferenceLineExtension =
    com::guid("{06538E98-8A4C-429C-88D5-ACDBEA6B840A}");
inline constexpr const IID& kIID_ReferenceLineExtension = kCATID_ReferenceLineExtension;
inline constexpr GUID kCATID_ReferenceBandExtension =
    com::guid("{22FD11BC-ADFD-4A0F-811F-D11B1EB43F13}");
inline constexpr const IID& kIID_ReferenceBandExtension = kCATID_ReferenceBandExtension;
inline constexpr CLSID kCLSID_ReferenceLineCollection =
    com::guid("{02664890-454E-49D1-B145-9D2402153ECF}");
inline constexpr CLSID kCLSID_ReferenceBandCollection =
    com::guid("{4B79103E-8591-4A80-A0E3-6845ED510B5F}");
inline constexpr IID kIID_IReferenceItemCollection =
    com::guid("{29E7B926-9921-43AA-A5BC-08DF86FE871A}");
inline constexpr IID kIID_ReferenceCollectionEvents =
    com::guid("{7CFFDBF0-9F45-44EB-8283-477179A725BC}");
inline constexpr GUID kCATID_ReferenceLineCollectionExtension =
    com::guid("{325BF605-EE1B-4F4B-B602-D7924F7C5AA4}");
inline constexpr GUID kCATID_ReferenceBandCollectionExtension =
    com::guid("{5AFC9656-336E-45AD-AFD0-AE6452573D8D}");
inline constexpr IID kIID_ReferenceCollectionExtension =
    com::guid("{26D63E77-88FC-4201-AB60-076EE78A3205}");
inline constexpr IID kIID_ReferenceItemHandleTarget =
    com::guid("{BF047DD9-91A7-42BB-9B22-4EB6814A25C0}");
/// The designer's table over an annotation collection: its rows and cells (the collection-editing
/// interface), its positions (the tree metrics) and the column descriptions of its type.
inline constexpr const IID& kIID_ListEditSource = kIID_IDesignCollection;
inline constexpr const IID& kIID_ListPosition = kIID_IDataTreeMetrics;
inline constexpr IID kIID_ColumnDescriptions = com::guid("{30E159AE-09D0-45B2-9D9A-192D59C5A87E}");
/// A further platform value type that a reference line's value and a band's ends accept.
inline constexpr GUID kTYPE_ReferenceExtraValue =
    com::guid("{913E8016-6E90-47A0-B2A0-4513F4EDAD61}");

}  // namespace ids
