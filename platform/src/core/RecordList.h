#pragma once
// The frame that every value record of this folder writes around its fields: one nested list
// whose first item is the format version. Private to the value-record sources.
#include <cstdint>

#include "platform/core/ListStream.h"

namespace core::record {

/// Version written by the current value records.
constexpr int32_t kVersion = 0;

/// Begins the record's list and writes the version.
inline void begin(ListOutStream& out) {
  out.putBeginOfList();
  out.put(kVersion);
}

inline void end(ListOutStream& out) { out.putEndOfList(); }

/// Reads the begin of the record's list and its version. A negative version is damage; a newer
/// one is accepted, because newer writers only append items.
inline int32_t begin(ListInStream& in) {
  in.getBeginOfList();
  const int32_t version = in.getInt();
  if (version < 0) throwPlatformError(u"A value record in the stream has a negative version");
  return version;
}

/// Skips what a newer writer appended and reads the end of the record's list.
inline void end(ListInStream& in) {
  in.skipListContent();
  in.getEndOfList();
}

}  // namespace core::record
