#pragma once
// Free helpers on platform text: ordinal and case-insensitive comparison, case mapping, splitting,
// replacing, trimming, concatenation and integer <-> text conversion. A format text is data here:
// nothing in this header interprets printf-style directives.
//
// Case mapping and case-insensitive comparison cover Basic Latin, Latin-1 Supplement, Latin
// Extended-A and Cyrillic (U+0400..U+04FF); every other code unit maps to itself.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Ordinal comparison of UTF-16 code units; answers -1, 0 or 1. A shorter text that is a prefix of
/// the other sorts first.
PLATFORM_API int compare(std::u16string_view a, std::u16string_view b);
/// Ordinal comparison of two zero-terminated texts; a null pointer counts as the empty text.
PLATFORM_API int compare(const char16_t* a, const char16_t* b);

/// Comparison ignoring case (simple case folding in the covered scripts); answers -1, 0 or 1.
/// Dotted capital I (U+0130) and dotless small i (U+0131) fold to themselves only.
PLATFORM_API int compare_nocase(std::u16string_view a, std::u16string_view b);

PLATFORM_API char16_t to_upper(char16_t ch);
PLATFORM_API char16_t to_lower(char16_t ch);
/// Maps every code unit; letters without a one-unit counterpart (such as U+00DF) stay as they are.
PLATFORM_API tql::WString to_upper(std::u16string_view text);
PLATFORM_API tql::WString to_lower(std::u16string_view text);

/// Unicode white space of the Basic Multilingual Plane (tab to carriage return, space, NEL, NBSP,
/// the typographic spaces, line and paragraph separators, ideographic space).
PLATFORM_API bool is_white_space(char16_t ch);
PLATFORM_API tql::WString trim(std::u16string_view text);
PLATFORM_API tql::WString trim_left(std::u16string_view text);
PLATFORM_API tql::WString trim_right(std::u16string_view text);

/// A script name: a letter or "_" first, then letters, digits and "_"; letters are those of the
/// covered scripts. The empty text is not a name.
PLATFORM_API bool is_valid_name(std::u16string_view text);

enum class SplitEmpty { Keep, Skip };

/// Splits text at every occurrence of separator. With SplitEmpty::Keep, n separators give n + 1
/// parts (the empty text gives one empty part); Skip drops the empty parts. An empty separator
/// raises core::Exception.
PLATFORM_API std::vector<tql::WString> split(std::u16string_view text,
                                             std::u16string_view separator,
                                             SplitEmpty empty = SplitEmpty::Keep);
PLATFORM_API std::vector<tql::WString> split(std::u16string_view text, char16_t separator,
                                             SplitEmpty empty = SplitEmpty::Keep);

/// Replaces every occurrence of from, scanning left to right without overlaps ("aaa", "aa" -> "b"
/// gives "ba"); replaced text is not scanned again. An empty from raises core::Exception.
PLATFORM_API tql::WString replace_all(std::u16string_view text, std::u16string_view from,
                                      std::u16string_view to);

/// Concatenations of platform strings; a null pointer counts as the empty text.
PLATFORM_API tql::WString string_plus_cstr(const tql::WString& text, const char16_t* tail);
PLATFORM_API tql::WString string_plus_string(const tql::WString& text, const tql::WString& tail);
PLATFORM_API tql::WString concat_wstring(std::initializer_list<std::u16string_view> parts);

/// Integer to text in a radix of 2 to 36 (lower-case letters above 9); a negative value is written
/// as "-" and its magnitude in every radix. Another radix raises core::Exception.
PLATFORM_API tql::WString string_ito(int32_t value, int radix = 10);
PLATFORM_API tql::WString string_i64to(int64_t value, int radix = 10);
PLATFORM_API tql::WString string_ui64to(uint64_t value, int radix = 10);

/// Text to integer: an optional sign ("+", or "-" for the signed forms), then at least one digit of
/// the radix (letters in either case), nothing else, no white space. Bad text, a value out of the
/// type's range or a radix outside 2..36 raise core::Exception.
PLATFORM_API int32_t string_toi(std::u16string_view text, int radix = 10);
PLATFORM_API int64_t string_toi64(std::u16string_view text, int radix = 10);
PLATFORM_API uint64_t string_toui64(std::u16string_view text, int radix = 10);

}  // namespace core
