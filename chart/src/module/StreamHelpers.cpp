#include "module/StreamHelpers.h"

namespace chart {

void writeOptionalInt(core::ListOutStream& stream, const std::optional<int32_t>& value) {
  stream.put(value.has_value());
  stream.put(value.value_or(0));
}

void readOptionalInt(core::ListInStream& stream, std::optional<int32_t>& value) {
  bool present = stream.getBool();
  int32_t number = stream.getInt();
  value = present ? std::optional<int32_t>(number) : std::nullopt;
}

}  // namespace chart
