#include "paint/DrawableText.h"

#include <cstddef>

#include "platform/grphcs/DrawOperations.h"

namespace chart {

tql::WString drawableText(tql::WString text) {
  constexpr std::size_t kLimit = static_cast<std::size_t>(grphcs::ops::kMaxTextLength);
  if (text.size() <= kLimit) return text;
  std::size_t length = kLimit;
  // A high surrogate at the cut would stand alone.
  const char16_t last = text.view()[length - 1];
  if (last >= 0xD800 && last <= 0xDBFF) --length;
  return tql::WString(text.view().substr(0, length));
}

}  // namespace chart
