/*
 * Turns a border's kind and width into the room it takes on each side of an area.
 */
#include "render_model/BorderSpec.h"

#include "paint/PixelRounding.h"

namespace chart {

BorderMargins borderMargins(const BorderSpec& border) {
  const int32_t w = border.width;
  // Multiplied in 64 bits because a width of 800,000,000 would overflow int32 when tripled;
  // addPixels then clamps the result.
  const int32_t triple = addPixels(0, 3 * int64_t{w});
  switch (border.kind) {
    case 1:
    case 2:
    case 3:
    case 6:
      return BorderMargins{w, w, w, w};
    case 4:
      return BorderMargins{0, 0, 0, w};
    case 5:
      return BorderMargins{0, 0, 0, triple};
    case 7:
      return BorderMargins{0, w, 0, 0};
    case 200:
      return BorderMargins{triple, triple, triple, triple};
    default:
      return BorderMargins{};
  }
}

}  // namespace chart
