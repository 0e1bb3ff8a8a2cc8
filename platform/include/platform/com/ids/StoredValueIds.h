#pragma once
// Value persistence: the kinds that hold other values, and their makers.
#include "platform/com/Guid.h"

namespace ids {

/// A reference to an application object (type id and reference id).
inline constexpr IID kIID_StoredReferenceValue =
    com::guid("{CF67D808-462D-4871-BCEF-864451611BD3}");
/// A number with one inner value.
inline constexpr IID kIID_StoredNumberedValue = com::guid("{214B0E4D-D8DD-4CD5-8286-B8880FA9E670}");
/// A container of a first value, a second value and a list of elements.
inline constexpr IID kIID_StoredCompositeValue =
    com::guid("{2D0C4D38-A3FF-46B2-B1DB-5B1BF4BAF115}");
/// A container of one optional value and a number.
inline constexpr IID kIID_StoredWrappedValue = com::guid("{87CEE304-15AA-4B6D-A7AB-72AA9FC2A96B}");
/// A container of a list of elements.
inline constexpr IID kIID_StoredValueList = com::guid("{B1438CE8-0F77-4A82-92AC-63B1DEC5C001}");
/// Type object that makes a referenced value from its stored id; also the interface under
/// which container classes are created when read back.
inline constexpr IID kIID_StoredReferenceMaker =
    com::guid("{CB2D05CE-BFE8-452C-9EFA-704E9BE6C73B}");
inline constexpr IID kIID_StoredNumberedValueMaker =
    com::guid("{D4BBF434-ED86-4A11-9B27-41B1849E283B}");
inline constexpr IID kIID_StoredWrappedValueBuilder =
    com::guid("{86DD455C-57C1-4C77-B1E0-54C6CC5B5F4B}");
inline constexpr IID kIID_StoredCompositeValueBuilder =
    com::guid("{C1937301-CEB9-4D76-BE11-DCD9D5D2A9E0}");
inline constexpr IID kIID_StoredValueListBuilder =
    com::guid("{0119F06E-5207-4193-86A5-169687F85CAF}");

}  // namespace ids
