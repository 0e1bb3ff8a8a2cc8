#pragma once
// The languages whose month names, weekday names and number conventions the formats know.
#include <cstdint>

namespace core {

enum class FormatLanguage : int32_t {
  English = 0,
  Russian = 1,
};

}  // namespace core
