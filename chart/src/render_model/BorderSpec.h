#pragma once
// The border an area reports to its views, and the room it takes inside the area.
#include <cstdint>

#include "platform/core/CompositeID.h"

namespace chart {

/// The platform's border kinds: 0 none; 1 to 7 and 200 drawn (6 reserves room but draws
/// nothing); any other value draws nothing. Width in device pixels.
struct BorderSpec {
  int32_t kind = 0;
  int32_t width = 0;
  core::CompositeID styleEntry = core::kInvalidKyStyleEntryId;

  friend constexpr bool operator==(const BorderSpec&, const BorderSpec&) = default;
};

struct BorderMargins {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend constexpr bool operator==(const BorderMargins&, const BorderMargins&) = default;
};

/// Kinds 1, 2, 3 and 6 take the width on every side, 4 at the bottom, 5 three times the width at
/// the bottom, 7 at the top, 200 three times the width on every side; every other kind none.
/// Three times a width saturates at the int32 range.
BorderMargins borderMargins(const BorderSpec& border);

}  // namespace chart
