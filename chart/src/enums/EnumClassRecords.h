#pragma once
// The class records of the system enumerations and of the global enumerations context, for the
// module's class list.
#include <array>
#include <cstdint>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// Number of records: the context's two and three per enumeration.
inline constexpr int32_t kEnumerationRecordCount = 215;

/// The records in the order they are linked (each linked record becomes the head of the class
/// list): the context's type object, the context object, then for every enumeration in load
/// order its value type, factory type and manager. The value types, factory types, managers and
/// the context's type object are shared classes (one object per process, ended when the class is
/// revoked); the context object is an ordinary, aggregatable class.
extern const std::array<core::ModuleClassRecord*, kEnumerationRecordCount> kEnumerationClassRecords;

/// The records as a span. A constant expression, so that tables in other files may hold it with
/// constant initialisation, whatever the order in which the files' static initialisers run.
constexpr std::span<core::ModuleClassRecord* const> enumerationClassRecords() {
  return kEnumerationClassRecords;
}

}  // namespace chart
