#pragma once
// The attribute text of markup groups: blank-separated name=value pairs, the value either in
// double quotes or running to the next blank.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grphcs/MarkupGroupWriter.h"

namespace grphcs {

using MarkupAttribute = std::pair<std::string, std::string>;

/// The attributes in UTF-8, in order. Raises com::HResultException (E_INVALIDARG) for text longer
/// than kMaxMarkupAttributeText, a pair without "=", an unterminated quote, a name that is not an
/// XML name of ASCII letters, digits, "_", ":", ".", "-" (starting with a letter, "_" or ":"), a
/// name of an event handler ("on..."), a namespace declaration ("xmlns...") or a repeated name.
std::vector<MarkupAttribute> parseMarkupAttributes(std::u16string_view text);

/// Raises what parseMarkupAttributes raises for the text of these attributes (name="value"
/// separated by blanks, in UTF-8 bytes) for their names and length, and E_INVALIDARG for a value
/// that is not UTF-8. Values may hold anything else: they are escaped when written.
void checkMarkupAttributes(std::span<const MarkupGroupAttribute> attributes);

/// Raises E_INVALIDARG for a class name that holds a char other than an ASCII letter, a digit,
/// "_", "-" or a blank, or whose attribute text (class="...") is longer than
/// kMaxMarkupAttributeText; such a name is written as it is, without escaping.
void checkMarkupClassName(std::string_view className);

constexpr std::size_t kMaxMarkupAttributeText = 4096;

}  // namespace grphcs
