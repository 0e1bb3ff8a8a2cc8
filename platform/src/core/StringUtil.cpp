#include "platform/tql/StringUtil.h"

#include <limits>

namespace core {

namespace {

// Runs of the covered blocks where each capital is followed by its small letter; in some runs the
// capital sits on the even code point, in others on the odd one.
struct AlternatingRun {
  char16_t first;
  char16_t last;
  bool capitalIsEven;
};

constexpr AlternatingRun kAlternatingRuns[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x04FF, true},
};

bool isCapital(const AlternatingRun& run, char16_t ch) {
  return (ch % 2 == 0) == run.capitalIsEven;
}

bool isAsciiDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

void checkRadix(int radix) {
  if (radix < 2 || radix > 36)
    throwPlatformError(u"The radix of a number text must be between 2 and 36");
}

// Folding for comparison: the lower-case form, except where Unicode's simple folding differs.
char16_t foldCase(char16_t ch) {
  if (ch == 0x0130) return ch;
  if (ch == 0x017F) return u's';
  return to_lower(ch);
}

int sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

tql::WString magnitudeText(uint64_t magnitude, bool negative, int radix) {
  checkRadix(radix);
  // 64 binary digits and a sign are the longest text.
  char16_t buffer[66];
  char16_t* end = buffer + sizeof(buffer) / sizeof(buffer[0]);
  char16_t* p = end;
  do {
    uint32_t digit = static_cast<uint32_t>(magnitude % static_cast<uint64_t>(radix));
    *--p = static_cast<char16_t>(digit < 10 ? u'0' + digit : u'a' + (digit - 10));
    magnitude /= static_cast<uint64_t>(radix);
  } while (magnitude != 0);
  if (negative) *--p = u'-';
  return tql::WString(p, static_cast<std::size_t>(end - p));
}

struct ParsedNumber {
  uint64_t magnitude = 0;
  bool negative = false;
};

[[noreturn]] void throwOutOfRange() { throwPlatformError(u"The number is out of range"); }

ParsedNumber parseMagnitude(std::u16string_view text, int radix, bool allowMinus) {
  checkRadix(radix);
  ParsedNumber result;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') {
      if (!allowMinus) throwPlatformError(u"The number text must not be negative");
      result.negative = true;
    }
    ++i;
  }
  if (i == text.size()) throwPlatformError(u"The number text has no digits");
  const uint64_t limit = std::numeric_limits<uint64_t>::max();
  for (; i < text.size(); ++i) {
    char16_t ch = text[i];
    int digit = -1;
    if (isAsciiDigit(ch)) {
      digit = ch - u'0';
    } else if (ch >= u'a' && ch <= u'z') {
      digit = ch - u'a' + 10;
    } else if (ch >= u'A' && ch <= u'Z') {
      digit = ch - u'A' + 10;
    }
    if (digit < 0 || digit >= radix)
      throwPlatformError(u"The number text has a character that is not a digit");
    uint64_t r = static_cast<uint64_t>(radix);
    uint64_t d = static_cast<uint64_t>(digit);
    if (result.magnitude > (limit - d) / r) throwOutOfRange();
    result.magnitude = result.magnitude * r + d;
  }
  return result;
}

int64_t parseSigned(std::u16string_view text, int radix, int64_t min, int64_t max) {
  ParsedNumber n = parseMagnitude(text, radix, true);
  if (n.negative) {
    // |min| does not fit the signed type, so compare magnitudes unsigned.
    uint64_t minMagnitude = static_cast<uint64_t>(-(min + 1)) + 1;
    if (n.magnitude > minMagnitude) throwOutOfRange();
    return n.magnitude == minMagnitude ? min : -static_cast<int64_t>(n.magnitude);
  }
  if (n.magnitude > static_cast<uint64_t>(max)) throwOutOfRange();
  return static_cast<int64_t>(n.magnitude);
}

bool isLetter(char16_t ch) {
  if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')) return true;
  if (ch >= 0x00C0 && ch <= 0x017F) {  // Latin-1 letters and Latin Extended-A
    return ch != 0x00D7 && ch != 0x00F7;
  }
  // Cyrillic letters; U+0482..U+0489 are a sign and combining marks.
  return (ch >= 0x0400 && ch <= 0x0481) || (ch >= 0x048A && ch <= 0x04FF);
}

}  // namespace

int compare(std::u16string_view a, std::u16string_view b) { return sign(a.compare(b)); }

int compare(const char16_t* a, const char16_t* b) {
  return compare(a ? std::u16string_view(a) : std::u16string_view(),
                 b ? std::u16string_view(b) : std::u16string_view());
}

int compare_nocase(std::u16string_view a, std::u16string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char16_t x = foldCase(a[i]);
    char16_t y = foldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

char16_t to_upper(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return static_cast<char16_t>(ch - 0x20);
  if (ch < 0x00E0) return ch;
  if (ch <= 0x00FE) return ch == 0x00F7 ? ch : static_cast<char16_t>(ch - 0x20);
  if (ch == 0x00FF) return 0x0178;
  if (ch == 0x0131) return u'I';
  if (ch == 0x017F) return u'S';
  if (ch >= 0x0430 && ch <= 0x044F) return static_cast<char16_t>(ch - 0x20);
  if (ch >= 0x0450 && ch <= 0x045F) return static_cast<char16_t>(ch - 0x50);
  if (ch == 0x04CF) return 0x04C0;
  for (const AlternatingRun& run : kAlternatingRuns) {
    if (ch >= run.first && ch <= run.last) {
      return isCapital(run, ch) ? ch : static_cast<char16_t>(ch - 1);
    }
  }
  return ch;
}

char16_t to_lower(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return static_cast<char16_t>(ch + 0x20);
  if (ch < 0x00C0) return ch;
  if (ch <= 0x00DE) return ch == 0x00D7 ? ch : static_cast<char16_t>(ch + 0x20);
  if (ch == 0x0130) return u'i';
  if (ch == 0x0178) return 0x00FF;
  if (ch >= 0x0400 && ch <= 0x040F) return static_cast<char16_t>(ch + 0x50);
  if (ch >= 0x0410 && ch <= 0x042F) return static_cast<char16_t>(ch + 0x20);
  if (ch == 0x04C0) return 0x04CF;
  for (const AlternatingRun& run : kAlternatingRuns) {
    if (ch >= run.first && ch <= run.last) {
      return isCapital(run, ch) ? static_cast<char16_t>(ch + 1) : ch;
    }
  }
  return ch;
}

tql::WString to_upper(std::u16string_view text) {
  tql::WString result(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t mapped = to_upper(text[i]);
    if (mapped != text[i]) result.mutableAt(i) = mapped;
  }
  return result;
}

tql::WString to_lower(std::u16string_view text) {
  tql::WString result(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t mapped = to_lower(text[i]);
    if (mapped != text[i]) result.mutableAt(i) = mapped;
  }
  return result;
}

bool is_white_space(char16_t ch) {
  if (ch == u' ' || (ch >= 0x0009 && ch <= 0x000D)) return true;
  if (ch < 0x0085) return false;
  switch (ch) {
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return ch >= 0x2000 && ch <= 0x200A;
  }
}

tql::WString trim_left(std::u16string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && is_white_space(text[begin])) ++begin;
  return tql::WString(text.substr(begin));
}

tql::WString trim_right(std::u16string_view text) {
  std::size_t end = text.size();
  while (end > 0 && is_white_space(text[end - 1])) --end;
  return tql::WString(text.substr(0, end));
}

tql::WString trim(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_white_space(text[begin])) ++begin;
  while (end > begin && is_white_space(text[end - 1])) --end;
  return tql::WString(text.substr(begin, end - begin));
}

bool is_valid_name(std::u16string_view text) {
  if (text.empty()) return false;
  if (text[0] != u'_' && !isLetter(text[0])) return false;
  for (char16_t ch : text.substr(1)) {
    if (ch != u'_' && !isLetter(ch) && !isAsciiDigit(ch)) return false;
  }
  return true;
}

std::vector<tql::WString> split(std::u16string_view text, std::u16string_view separator,
                                SplitEmpty empty) {
  if (separator.empty()) throwPlatformError(u"The separator of a split must not be empty");
  std::vector<tql::WString> parts;
  std::size_t begin = 0;
  for (;;) {
    std::size_t at = text.find(separator, begin);
    std::size_t end = at == std::u16string_view::npos ? text.size() : at;
    if (empty == SplitEmpty::Keep || end > begin)
      parts.emplace_back(text.substr(begin, end - begin));
    if (at == std::u16string_view::npos) break;
    begin = at + separator.size();
  }
  return parts;
}

std::vector<tql::WString> split(std::u16string_view text, char16_t separator, SplitEmpty empty) {
  return split(text, std::u16string_view(&separator, 1), empty);
}

tql::WString replace_all(std::u16string_view text, std::u16string_view from,
                         std::u16string_view to) {
  if (from.empty()) throwPlatformError(u"The text to replace must not be empty");
  tql::WString result;
  std::size_t begin = 0;
  for (;;) {
    std::size_t at = text.find(from, begin);
    if (at == std::u16string_view::npos) break;
    result.append(text.substr(begin, at - begin));
    result.append(to);
    begin = at + from.size();
  }
  if (begin == 0) return tql::WString(text);
  result.append(text.substr(begin));
  return result;
}

tql::WString string_plus_cstr(const tql::WString& text, const char16_t* tail) {
  if (!tail || !*tail) return text;
  return text + tail;
}

tql::WString string_plus_string(const tql::WString& text, const tql::WString& tail) {
  if (tail.empty()) return text;
  if (text.empty()) return tail;
  return text + tail;
}

tql::WString concat_wstring(std::initializer_list<std::u16string_view> parts) {
  std::size_t total = 0;
  for (std::u16string_view part : parts) total += part.size();
  tql::WString result;
  result.reserve(total);
  for (std::u16string_view part : parts) result.append(part);
  return result;
}

tql::WString string_ito(int32_t value, int radix) { return string_i64to(value, radix); }

tql::WString string_i64to(int64_t value, int radix) {
  // Negating INT64_MIN overflows; take the magnitude in unsigned arithmetic.
  uint64_t magnitude = value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
  return magnitudeText(magnitude, value < 0, radix);
}

tql::WString string_ui64to(uint64_t value, int radix) { return magnitudeText(value, false, radix); }

int32_t string_toi(std::u16string_view text, int radix) {
  return static_cast<int32_t>(parseSigned(text, radix, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
}

int64_t string_toi64(std::u16string_view text, int radix) {
  return parseSigned(text, radix, std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int64_t>::max());
}

uint64_t string_toui64(std::u16string_view text, int radix) {
  return parseMagnitude(text, radix, false).magnitude;
}

}  // namespace core
