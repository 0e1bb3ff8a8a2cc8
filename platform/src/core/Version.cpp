/*
 * Parses version texts of one to four dotted numbers and writes versions back with all four. Both
 * fromString overloads share one template, so narrow and wide text follow the same rules, and
 * malformed text raises.
 */
#include "platform/core/Version.h"

namespace core {

namespace {

template <typename Char>
Version parseVersion(std::basic_string_view<Char> text) {
  // Numbers not given stay zero: "8.3" reads as 8.3.0.0.
  uint32_t numbers[4] = {};
  int32_t count = 0;
  std::size_t i = 0;
  for (;;) {
    if (count == 4) throwPlatformError(u"A version has at most four numbers");
    const std::size_t start = i;
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= Char('0') && text[i] <= Char('9'); ++i) {
      value = value * 10 + static_cast<uint64_t>(text[i] - Char('0'));
      // Tested after each digit, so the 64-bit value cannot overflow however long the text is;
      // 4294967296 is the first number refused.
      if (value > UINT32_MAX) throwPlatformError(u"A number of the version is too large");
    }
    // No digit was read: this catches empty text, "8..3" and a trailing dot as in "8.".
    if (i == start) throwPlatformError(u"The text is not a version of the form 8.3.24.1342");
    numbers[count++] = static_cast<uint32_t>(value);
    if (i == text.size()) break;
    if (text[i] != Char('.'))
      throwPlatformError(u"The text is not a version of the form 8.3.24.1342");
    ++i;
  }
  return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace

Version Version::fromString(std::u16string_view text) { return parseVersion(text); }
Version Version::fromString(std::string_view text) { return parseVersion(text); }

std::string Version::toStdString() const {
  return std::to_string(m_major) + '.' + std::to_string(m_minor) + '.' + std::to_string(m_release) +
         '.' + std::to_string(m_build);
}

tql::WString Version::toString() const {
  const std::string ascii = toStdString();
  tql::WString result;
  result.reserve(ascii.size());
  // Widening each char is enough, as the text holds only digits and dots.
  for (char ch : ascii) result.push_back(static_cast<char16_t>(ch));
  return result;
}

}  // namespace core
