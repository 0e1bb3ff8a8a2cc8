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

}  // namespace ids
