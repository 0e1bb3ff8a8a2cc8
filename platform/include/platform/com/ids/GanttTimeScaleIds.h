#pragma once
// The Gantt chart's time scale: its classes, model interfaces and events.
#include "platform/com/Guid.h"
#include "platform/com/ids/HostIds.h"

namespace ids {

inline constexpr CLSID kCLSID_TimeScale = com::guid("{8D15F282-9B73-4CF1-8889-C7084DC266D3}");
inline constexpr CLSID kCLSID_TimeScaleItem = com::guid("{7C5BADEB-B4CE-4EB6-8D93-F93FFFEF893B}");
inline constexpr IID kIID_ITimeScale = com::guid("{65E38C2F-E7C5-4388-9D6A-3C1C2879A7ED}");
inline constexpr IID kIID_ITimeScaleItem = com::guid("{1F7783CF-C220-454F-BFD7-9757B8C374C8}");
inline constexpr IID kIID_TimeScaleListener = com::guid("{E8928934-7254-4749-A9C4-A394BB7600C0}");
/// The designer's change interface, to which a scale reports edits.
inline constexpr const IID& kIID_TimeScaleEditListener = kIID_DataHostEvents;

// Script types of the scale, its levels, the level list and the levels' labels.
inline constexpr GUID kTYPE_TimeScale = com::guid("{3DEC908E-F464-4B1A-B823-AED4A00759EB}");
inline constexpr GUID kTYPE_TimeScaleItem = com::guid("{D04D37A0-A61B-4DBD-8F9F-00296239BDC2}");
inline constexpr GUID kTYPE_TimeScaleItems = com::guid("{8150D8EE-8586-4051-8036-E64108281FF6}");
inline constexpr GUID kTYPE_TimeScaleItemLabel =
    com::guid("{4DD00A7B-6826-4648-9716-0800140AF6A4}");
inline constexpr GUID kTYPE_TimeScaleItemLabels =
    com::guid("{E84DB715-28CE-4517-ADDB-548B05B389B2}");
inline constexpr CLSID kCLSID_TimeScaleItems = com::guid("{E68FB261-2E1E-4077-9CC2-5AE272DA555B}");
inline constexpr IID kIID_TimeScaleItemsBinding =
    com::guid("{96517E3F-F2D3-4E58-8578-3320EAC8AC26}");
inline constexpr CLSID kCLSID_TimeScaleItemLabel =
    com::guid("{0B1B0D7D-53C2-4DC9-BFC1-73327B2C67D8}");
inline constexpr CLSID kCLSID_TimeScaleItemLabels =
    com::guid("{2B8C1248-745D-43F7-B486-FF399340D461}");
inline constexpr IID kIID_ITimeScaleItemLabel = com::guid("{1376C95E-4E10-4831-A5D4-E566F6741165}");
inline constexpr IID kIID_TimeScaleLabelOwner = com::guid("{A4796D54-9954-47D9-9506-B4BCE57F1C88}");
/// The extension interfaces a host may register for scales, levels and label lists.
inline constexpr IID kIID_TimeScaleExtension = com::guid("{2A71E7F0-4E97-4847-991D-DA116185DA71}");
inline constexpr IID kIID_TimeScaleItemExtension =
    com::guid("{12B51637-1DE3-4BFF-84D1-C6EF274055E4}");
inline constexpr IID kIID_TimeScaleLabelsExtension =
    com::guid("{BCB5D6B9-7C31-4F9D-8A3E-D3C970E7B1AD}");
/// A level's back reference, and the level's interface that hands it out.
inline constexpr IID kIID_LevelBackReference = com::guid("{B9CC9B8D-1DBE-44E0-B050-B4E911105D52}");
inline constexpr IID kIID_LevelBackReferenceSource =
    com::guid("{1F549CDA-C9C0-4812-B688-F12A9F57B566}");
/// The exception kind of a refused level edit in the designer.
inline constexpr GUID kTYPE_TimeScaleLevelException =
    com::guid("{A1C2EB69-786F-47AC-9BDA-D151DB42D13D}");

}  // namespace ids
