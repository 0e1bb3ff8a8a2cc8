#pragma once
// The object model: the interfaces every object and class factory answers, and connection points.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr IID kIID_IUnknown = com::guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IClassFactory = com::guid("{00000001-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IConnectionPointContainer = com::guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnectionPoints = com::guid("{B196B285-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IConnectionPoint = com::guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnections = com::guid("{B196B287-BAB4-101A-B69C-00AA00341D07}");

}  // namespace ids
