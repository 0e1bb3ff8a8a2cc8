#pragma once
// The pivot chart's own identifiers.
#include "platform/com/Guid.h"

namespace ids {

/// Error kind of the pivot chart's exception for errors of the host's pivot source, and the class
/// of its exception object.
inline constexpr GUID kPivotSourceTranslatorErrorKind =
    com::guid("{FC2BA5A8-AD24-4717-BA96-0408D5203DF7}");
inline constexpr const CLSID& kCLSID_PivotSourceTranslatorException =
    kPivotSourceTranslatorErrorKind;

/// The dimension items of a pivot chart's points and series trees, their store, collections and
/// script types, and the key interface the data model sets on them.
inline constexpr CLSID kCLSID_PivotChartDimensionItemStore =
    com::guid("{80610991-0A88-440A-BB49-0EC71070B2DE}");
inline constexpr CLSID kCLSID_PivotChartDimensionItem =
    com::guid("{329F5A7D-596B-4267-B7EC-E23D2E41B741}");
inline constexpr GUID kTYPE_PivotChartDimensionItem =
    com::guid("{CFFAD406-CEB5-4074-AC0D-159CC402BBDD}");
inline constexpr CLSID kCLSID_PivotChartDimensionItemCollection =
    com::guid("{525B5FF1-9E21-4C13-A460-2064981B9845}");
inline constexpr GUID kTYPE_PivotChartDimensionItemCollection =
    com::guid("{1C8D49A7-CA4A-44D8-819E-0683445DB6F4}");
inline constexpr IID kIID_IPivotItemKey = com::guid("{73EBD416-46C4-47C4-9C2D-B4175A126C41}");

/// The pivot chart object, its script type and main interface.
inline constexpr CLSID kCLSID_PivotChart = com::guid("{A26DA99E-184A-4823-B0D6-62816D38DC4E}");
inline constexpr GUID kTYPE_PivotChart = com::guid("{504207FE-40B8-4A86-BA58-776ED3F372AC}");
inline constexpr IID kIID_IPivotChart = com::guid("{D69CE673-B3EF-437E-B6A3-81C2BFD57D23}");

/// The pivot chart's data model, its interface, its listeners' interface and its identity towards
/// the source.
inline constexpr CLSID kCLSID_PivotChartDataModel =
    com::guid("{17480C57-BC3F-4583-8891-000836EA85DB}");
inline constexpr IID kIID_IPivotChartDataModel =
    com::guid("{58156A12-920C-4BCB-AE29-EA30A62E2D7C}");
inline constexpr IID kIID_IPivotChartDataModelEvents =
    com::guid("{452A1CF4-6929-4AB5-905A-A2218190677D}");
inline constexpr IID kIID_IPivotSourceClient = com::guid("{0DFB6DD9-9C50-41C6-AC9A-34843D5309FC}");

/// The pivot chart's area script types and the classes of their values.
inline constexpr GUID kTYPE_PivotChartTitleArea =
    com::guid("{7531485A-C04C-4243-8ED3-58CE4F832EAF}");
inline constexpr CLSID kCLSID_PivotChartTitleArea =
    com::guid("{821C5ED9-53F2-48C5-917C-CEE788242AC6}");
inline constexpr GUID kTYPE_PivotChartLegendArea =
    com::guid("{296A02C7-B9DC-4855-AEFA-3C0B3CC3B83C}");
inline constexpr CLSID kCLSID_PivotChartLegendArea =
    com::guid("{1F86519C-46FA-499C-8D20-929BDA2A4FF5}");
inline constexpr GUID kTYPE_PivotChartPlotArea =
    com::guid("{B5F1FB9E-9678-430C-88F3-E20B3B897305}");
inline constexpr CLSID kCLSID_PivotChartPlotArea =
    com::guid("{883E38FF-4879-43E9-9E0A-517DBC4512BF}");

/// The script type of the pivot chart's field collections.
inline constexpr GUID kTYPE_PivotChartFieldCollection =
    com::guid("{65DA34F7-D5AB-47CB-879F-76999DE01260}");

}  // namespace ids

namespace ids {

/// The pivot chart's field objects and field collections: their script types, value classes and
/// own interfaces.
inline constexpr GUID kTYPE_PivotChartField = com::guid("{581B1496-5D4F-41DC-8AAD-DBE4EDEA4440}");
inline constexpr CLSID kCLSID_PivotChartFieldObject =
    com::guid("{DBCFEFE3-C57D-4D7D-8CA2-B5798599AEB9}");
inline constexpr IID kIID_IPivotChartField = com::guid("{658D74AF-1A4A-487C-86C5-5B39AB955982}");
inline constexpr CLSID kCLSID_PivotChartFieldCollectionObject =
    com::guid("{44664673-E8F1-4797-9E3C-797CB268D165}");
inline constexpr IID kIID_IPivotChartFieldCollection =
    com::guid("{A80AC821-4F46-4BEB-A2D6-586276B9CBA9}");

}  // namespace ids

namespace ids {

/// The pivot chart's field tree, its nodes and the category of the host's extension of it.
inline constexpr CLSID kCLSID_PivotFieldTree = com::guid("{A925E7D4-0BCA-438B-A732-78577DBB682B}");
inline constexpr IID kIID_IPivotFieldTree = com::guid("{EB875DAE-40BF-493F-9125-F6EDDD66B713}");
inline constexpr IID kIID_IPivotFieldTreeNode = com::guid("{9C997518-8137-4044-AB74-5FB383C15942}");
inline constexpr GUID kCATID_PivotFieldTreeExtension =
    com::guid("{4AA4F151-F719-4DA9-B3A7-68EFDC68FB47}");
inline constexpr const IID& kIID_PivotFieldTreeExtension = kCATID_PivotFieldTreeExtension;

/// The value registry of one placed pivot field and its interface.
inline constexpr CLSID kCLSID_PivotFieldValueRegistry =
    com::guid("{CC2985D4-5D38-4A55-ABE7-CBD37F0C5CDC}");
inline constexpr IID kIID_IPivotFieldValueRegistry =
    com::guid("{D8B0AEBB-1CA1-4B8F-8A14-310DFA41CD74}");

}  // namespace ids
