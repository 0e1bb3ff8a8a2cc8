#pragma once
// The Gantt chart's date-ordered interval lists (background intervals, and the time scale's lists
// that are built on the same machinery) and the background intervals' classes and script types.
#include "platform/com/Guid.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/HostIds.h"

namespace ids {

// The list machinery, shared by every list keyed by a date.
inline constexpr IID kIID_IntervalList = com::guid("{FCC2F3AE-4E84-47EA-BB0E-756E51DA700D}");
inline constexpr IID kIID_IntervalListMember = com::guid("{ECF682A7-5D0B-4648-9737-42A0FECF1E58}");
inline constexpr IID kIID_IntervalListControl = com::guid("{5F76E5E9-95A0-4E2C-8D22-2510EC7C29BA}");
inline constexpr IID kIID_IntervalListNotifier =
    com::guid("{B1C434C8-0AB3-4224-9533-BD8A683D20FA}");
inline constexpr IID kIID_IntervalEndAccess = com::guid("{C76BAB47-5E5B-4EA4-A681-6F012B5EBF1B}");
inline constexpr IID kIID_ScriptChangeSink = com::guid("{42D249B5-6072-44F3-863E-435AAC7352D7}");
inline constexpr IID kIID_RowChangeSink = com::guid("{15B0B418-1FA0-49D2-98C4-1A8FC6B6B142}");
/// The third event source of a list: the data-host event interface, of which it calls the third
/// operation.
inline constexpr const IID& kIID_ChangeBroadcastSink = kIID_DataHostEvents;
inline constexpr IID kIID_IntervalListEnumeratorBinding =
    com::guid("{FD2134A6-47DE-41B9-BA94-402526DCB7B8}");
/// A list member's row handle in the host's table editors.
inline constexpr const IID& kIID_CollectionItemHandle = kIID_ItemHandle;
/// The host's table editing of a list (the collection-editing interface).
inline constexpr const IID& kIID_IntervalRowAccess = kIID_IDesignCollection;

// Background intervals.
inline constexpr CLSID kCLSID_GanttChartBackgroundInterval =
    com::guid("{2A2EA18E-D846-42B5-ABAD-E52DD337CFE7}");
inline constexpr CLSID kCLSID_GanttChartBackgroundIntervalCollection =
    com::guid("{D1D8DA7B-E844-4FA3-B8C2-AD1151E152A6}");
inline constexpr IID kIID_BackgroundIntervalItem =
    com::guid("{D99BA106-C5A0-460D-A95C-8C1261C94C2E}");
/// A background collection's colour table answers the item stores' colour-table identifier.
inline constexpr const IID& kIID_IntervalColorTable = kIID_ChartItemColorTable;
inline constexpr GUID kTYPE_GanttChartBackgroundInterval =
    com::guid("{0B765D17-6056-42EB-8977-C2122409E04A}");
inline constexpr GUID kTYPE_GanttChartBackgroundIntervalCollection =
    com::guid("{4982040B-F34C-44FB-94EA-7029467A20A4}");

}  // namespace ids
