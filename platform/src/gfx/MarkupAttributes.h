#pragma once
// The attribute text of markup groups: blank-separated name=value pairs, the value either in
// double quotes or running to the next blank.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grphcs {

using MarkupAttribute = std::pair<std::string, std::string>;

/// The attributes in UTF-8, in order. Raises com::HResultException (E_INVALIDARG) for text longer
/// than kMaxMarkupAttributeText, a pair without "=", an unterminated quote, a name that is not an
/// XML name of ASCII letters, digits, "_", ":", ".", "-" (starting with a letter, "_" or ":"), a
/// name of an event handler ("on..."), a namespace declaration ("xmlns...") or a repeated name.
std::vector<MarkupAttribute> parseMarkupAttributes(std::u16string_view text);

constexpr std::size_t kMaxMarkupAttributeText = 4096;

}  // namespace grphcs
