#pragma once
// The Gantt chart's data table: data columns, their collection, the value data cells' type and
// the data-table row source.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr IID kIID_IGanttChartDataColumn =
    com::guid("{6B27F1A0-934E-492D-BA3A-542C08779448}");
inline constexpr IID kIID_IGanttChartDataColumns =
    com::guid("{A6491CF0-A9FB-4D0E-846C-BAB7061C9814}");
inline constexpr CLSID kCLSID_GanttChartDataColumn =
    com::guid("{3BEEFB98-F87B-4360-890C-98AC9F4375DE}");
inline constexpr CLSID kCLSID_GanttChartDataColumns =
    com::guid("{3DD088C7-7A21-45AA-A490-1221E5EEE195}");
inline constexpr GUID kTYPE_GanttChartDataColumn =
    com::guid("{532CEAB0-C141-4791-A7E6-6ABA6AFE41E9}");
inline constexpr GUID kTYPE_GanttChartDataColumns =
    com::guid("{A4FDAFE3-706C-40D2-862D-2BD1F5B6BB75}");
// Indexed writes into a script collection, beside the platform's indexed reads.
inline constexpr IID kIID_IndexedCollectionWrite =
    com::guid("{0D4B9A60-A032-4AFD-8E5A-C7FA10D1CA2C}");
// How the For-Each walks over the columns and over a value's cells are set up (the component's own).
inline constexpr IID kIID_IDataColumnsEnumeratorBinding =
    com::guid("{180FA70F-3B45-4D82-A300-B985807B3ED5}");
inline constexpr IID kIID_IValueDataEnumeratorBinding =
    com::guid("{5A51BBCC-97D8-49BA-BC2A-10A33F0296C5}");
// The data-table row source and its rows.
inline constexpr IID kIID_IGanttDataTableSource =
    com::guid("{D039EA1C-D863-4A9B-88B4-E12C0272C86E}");
inline constexpr CLSID kCLSID_GanttDataTableSource =
    com::guid("{59D9C66F-C786-4250-B238-E6E280FE541A}");
inline constexpr CLSID kCLSID_GanttDataTableRow =
    com::guid("{22409C1C-C63D-4B05-8F21-48CC0062E3B1}");
inline constexpr IID kIID_IGanttDataTableRowKey =
    com::guid("{D23B4BE9-C261-460A-AA4E-9517DC021544}");

}  // namespace ids
