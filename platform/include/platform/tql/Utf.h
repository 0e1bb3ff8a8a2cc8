#pragma once
// UTF-8 <-> UTF-16 conversion at the boundaries (files, Pango, libxml2). Invalid sequences become
// U+FFFD; nothing throws on bad input.
#include <string>
#include <string_view>

#include "platform/tql/BasicString.h"

namespace tql {

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
/// UTF-8 to UTF-16; malformed, overlong or surrogate-coded sequences become U+FFFD.
WString fromUtf8(std::string_view text);

inline std::string toUtf8(const WString& text) { return toUtf8(text.view()); }

}  // namespace tql
