#pragma once
// The Gantt link router, which routes the connector lines of a Gantt chart's links.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr CLSID kCLSID_GanttLinkRouter = com::guid("{0147EC67-46A3-4AF6-8854-527FF6C0C89C}");
inline constexpr IID kIID_IGanttLinkRouter = com::guid("{4A05FAF3-F584-42DB-8123-DC7BEBE057F0}");

}  // namespace ids
