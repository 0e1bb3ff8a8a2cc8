#pragma once
// Small pieces of the component's list-stream forms.
#include <cstdint>
#include <optional>

#include "platform/core/ListStream.h"

namespace chart {

/// Writes an optional integer as a bool "present" and an int: (false, 0) when absent.
void writeOptionalInt(core::ListOutStream& stream, const std::optional<int32_t>& value);
/// Reads what writeOptionalInt wrote; a damaged stream raises core::Exception and leaves value
/// as it was.
void readOptionalInt(core::ListInStream& stream, std::optional<int32_t>& value);

}  // namespace chart
