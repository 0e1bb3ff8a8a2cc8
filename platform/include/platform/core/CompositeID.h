#pragma once
// The identifier of an entry of a platform style (a style colour, a style font, a style border).
#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/core/Exception.h"

namespace core {

class ListOutStream;
class ListInStream;

/// Names a style entry either by number (a predefined entry of the platform, such as -31 for the
/// default text font) or by GUID (an entry that a user defined). The invalid id names nothing.
struct PLATFORM_API CompositeID {
  /// Number of a predefined entry; meaningful when isPredefined is set.
  int32_t number = 0;
  /// Identifier of a user-defined entry; null for a predefined one.
  GUID guid{};
  /// True when number names the entry.
  bool isPredefined = false;

  constexpr CompositeID() = default;
  constexpr CompositeID(int32_t entryNumber, const GUID& entryGuid, bool predefined)
      : number(entryNumber), guid(entryGuid), isPredefined(predefined) {}
  /// The user-defined entry with this identifier.
  explicit constexpr CompositeID(const GUID& entryGuid) : guid(entryGuid) {}

  /// The predefined entry with this number, as the platform's own styles use it.
  static constexpr CompositeID predefined(int32_t entryNumber) {
    return CompositeID(entryNumber, GUID{}, true);
  }

  /// True when the id names an entry (by number or by a non-null GUID).
  constexpr bool isValid() const { return isPredefined || !(guid == GUID{}); }

  friend constexpr bool operator==(const CompositeID& a, const CompositeID& b) {
    return a.number == b.number && a.guid == b.guid && a.isPredefined == b.isPredefined;
  }
};

/// The id that names no style entry.
constexpr CompositeID kInvalidKyStyleEntryId{};

/// Writes the id as one nested list: version 0, number, GUID, the predefined flag.
PLATFORM_API void to_stream(ListOutStream& out, const CompositeID& id);
/// Reads an id written by to_stream; on a damaged stream raises core::Exception and leaves id as
/// it was.
PLATFORM_API void from_stream(ListInStream& in, CompositeID& id);

}  // namespace core
