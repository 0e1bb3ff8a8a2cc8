#pragma once
// The pivot chart's own identifiers.
#include "platform/com/Guid.h"

namespace ids {

/// Error kind of the pivot chart's exception for errors of the host's pivot source, and the class
/// of its exception object.
inline constexpr GUID kPivotSourceTranslatorErrorKind = com::guid("{FC2BA5A8-AD24-4717-BA96-0408D5203DF7}");
inline constexpr const CLSID& kCLSID_PivotSourceTranslatorException = kPivotSourceTranslatorErrorKind;

}  // namespace ids
