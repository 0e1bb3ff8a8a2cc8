#pragma once
// The object model: the interfaces every object and class factory answers, and connection points.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr IID kIID_IUnknown = com::guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IClassFactory = com::guid("{00000001-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IConnectionPointContainer =
    com::guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnectionPoints =
    com::guid("{B196B285-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IConnectionPoint = com::guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnections = com::guid("{B196B287-BAB4-101A-B69C-00AA00341D07}");

/// A platform exception held as a reference-counted object, to be copied, streamed and raised again.
inline constexpr IID kIID_IExceptionObject = com::guid("{DBDA5603-3CC9-44DA-B3C6-8CAC82FC095F}");
/// Error kind of the host pivot source's exceptions (identifier of our own).
inline constexpr GUID kPivotSourceErrorKind = com::guid("{6F0C2E1A-4B7D-4E38-9A51-2C8D0B7E4F10}");

}  // namespace ids
