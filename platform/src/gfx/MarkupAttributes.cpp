/*
 * Checks and parses the attributes of markup groups, raising E_INVALIDARG through refuse at the
 * first thing wrong. Attributes arrive either as one UTF-16 text, which parseMarkupAttributes
 * splits into UTF-8 pairs, or as ready pairs, which checkMarkupAttributes only inspects; both
 * apply the same rules for names, including checkRead's ban on event handlers and namespaces.
 * Class names have a stricter character set and a check of their own.
 */
#include "MarkupAttributes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/com/HResultException.h"
#include "platform/tql/Utf.h"

namespace grphcs {

namespace {

[[noreturn]] void refuse(const char16_t* message) {
  throw com::HResultException(E_INVALIDARG, message);
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

constexpr bool isNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
}

constexpr bool isNameChar(char16_t c) {
  return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// Only name is folded, so prefix has to be given in lower case: "OnClick" matches "on".
bool startsWithFolded(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

/// The checks that the text makes of a name after reading it, in their order.
void checkRead(std::string_view name) {
  if (startsWithFolded(name, "on")) refuse(u"Markup attributes cannot name event handlers");
  if (startsWithFolded(name, "xmlns")) refuse(u"Markup attributes cannot declare namespaces");
}

bool isUtf8(std::string_view text) {
  // The OR of the bytes stays below 0x80 only when each byte is ASCII, which spares plain values
  // the round trip below.
  unsigned char bits = 0;
  for (char c : text) bits |= static_cast<unsigned char>(c);
  if (bits < 0x80) return true;
  // Malformed sequences come back as U+FFFD, so only well-formed text comes back as it was.
  return tql::toUtf8(tql::fromUtf8(text)) == text;
}

}  // namespace

void checkMarkupAttributes(std::span<const MarkupGroupAttribute> attributes) {
  // By table, without a branch per char: a chart checks the attributes of every value's group.
  static constexpr uint8_t kStart = 1, kName = 2;
  static constexpr std::array<uint8_t, 256> kNameBytes = [] {
    std::array<uint8_t, 256> bytes{};
    for (int c = 0; c < 256; ++c)
      bytes[c] = static_cast<uint8_t>((isNameStart(static_cast<char16_t>(c)) ? kStart : 0) |
                                      (isNameChar(static_cast<char16_t>(c)) ? kName : 0));
    return bytes;
  }();
  std::size_t length = 0;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    const std::string_view name = attributes[i].name, value = attributes[i].value;
    // Counts the text as it would be written: one blank between pairs, and 3 for the equals sign
    // and the two quotes. The pairs a="1" and b="2" count 5, then 1 + 5, so 11.
    length += (i == 0 ? 0 : 1) + name.size() + 3 + value.size();
    if (length > kMaxMarkupAttributeText) refuse(u"The markup attribute text is too long");
    if (name.empty() || !(kNameBytes[static_cast<unsigned char>(name[0])] & kStart))
      refuse(u"A markup attribute name must start with a letter, \"_\" or \":\"");
    // The bit survives the AND only if each byte of the name has it; one byte outside the set
    // clears it for good.
    uint8_t all = kName;
    for (char c : name) all &= kNameBytes[static_cast<unsigned char>(c)];
    if (!all)
      refuse(
          u"A markup attribute name holds a character other than a letter, a digit, \"_\", "
          u"\":\", \".\" or \"-\"");
    // 0x20 folds the case of a first letter, so only names that could begin with "on" or "xmlns"
    // pay for the prefix search.
    const char first = static_cast<char>(name[0] | 0x20);
    if (first == 'o' || first == 'x') checkRead(name);
    for (std::size_t j = 0; j < i; ++j)
      if (attributes[j].name == name) refuse(u"A markup attribute is given twice");
    if (!isUtf8(value)) refuse(u"A markup attribute value is not UTF-8");
  }
}

void checkMarkupClassName(std::string_view className) {
  static constexpr std::array<bool, 256> kClassBytes = [] {
    std::array<bool, 256> bytes{};
    for (int c = 0; c < 256; ++c)
      bytes[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == ' ';
    return bytes;
  }();
  constexpr std::string_view kName = "class";
  // The 3 stands for the equals sign and the quotes, as in checkMarkupAttributes; an empty class
  // name passes.
  if (kName.size() + 3 + className.size() > kMaxMarkupAttributeText)
    refuse(u"The markup attribute text is too long");
  bool plain = true;
  for (char c : className) plain &= kClassBytes[static_cast<unsigned char>(c)];
  if (!plain)
    refuse(
        u"A markup class name holds a character other than a letter, a digit, \"_\", \"-\" or a blank");
}

std::vector<MarkupAttribute> parseMarkupAttributes(std::u16string_view text) {
  if (text.size() > kMaxMarkupAttributeText) refuse(u"The markup attribute text is too long");
  std::vector<MarkupAttribute> attributes;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i == text.size()) break;
    std::size_t nameStart = i;
    if (!isNameStart(text[i]))
      refuse(u"A markup attribute name must start with a letter, \"_\" or \":\"");
    while (i < text.size() && isNameChar(text[i])) ++i;
    std::string name = tql::toUtf8(text.substr(nameStart, i - nameStart));
    // The equals sign must follow the name at once: a blank before it is refused.
    if (i == text.size() || text[i] != u'=') refuse(u"A markup attribute needs \"=\" and a value");
    ++i;
    std::u16string_view value;
    if (i < text.size() && text[i] == u'"') {
      std::size_t close = text.find(u'"', i + 1);
      if (close == std::u16string_view::npos)
        refuse(u"A quoted markup attribute value is not closed");
      value = text.substr(i + 1, close - i - 1);
      i = close + 1;
      if (i < text.size() && !isBlank(text[i]))
        refuse(u"Markup attributes must be separated by blanks");
    } else {
      // An unquoted value may be empty: in "a= b=1" a gets an empty value, as it does when the
      // text ends after the equals sign.
      std::size_t start = i;
      while (i < text.size() && !isBlank(text[i])) {
        if (text[i] == u'"') refuse(u"A quote inside an unquoted markup attribute value");
        ++i;
      }
      value = text.substr(start, i - start);
    }
    // Asked only after the value is read, so a malformed value is reported before a forbidden
    // name.
    checkRead(name);
    for (const MarkupAttribute& a : attributes)
      if (a.first == name) refuse(u"A markup attribute is given twice");
    attributes.emplace_back(std::move(name), tql::toUtf8(value));
  }
  return attributes;
}

}  // namespace grphcs
