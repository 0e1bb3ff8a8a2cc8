/*
 * Turns bytes into base64 or hexadecimal text and back. Encoding writes padded base64 and
 * upper-case hexadecimal digits. Decoding is strict: a wrong length, white space or another
 * foreign character throws instead of being skipped, though hexadecimal digits may be of either
 * case. An empty input gives an empty result in both directions.
 */
#include "platform/core/Coding.h"

#include "platform/tql/StringUtil.h"

#include <type_traits>

namespace core {

namespace {

constexpr char16_t kBase64Alphabet[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

int base64Value(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return ch - u'A';
  if (ch >= u'a' && ch <= u'z') return ch - u'a' + 26;
  if (ch >= u'0' && ch <= u'9') return ch - u'0' + 52;
  if (ch == u'+') return 62;
  if (ch == u'/') return 63;
  // The padding sign also ends up here, so it counts as a character outside the alphabet wherever
  // it is decoded as data.
  return -1;
}

int hexValue(char16_t ch) {
  if (ch >= u'0' && ch <= u'9') return ch - u'0';
  if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
  if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
  return -1;
}

[[noreturn]] void throwCodingError(const char16_t* what, std::size_t position) {
  throwPlatformError(concat_wstring({what, u" at position ", string_ui64to(position)}));
}

// Both text kinds decode through one routine; the 8-bit form widens each byte, so a byte above
// 0x7F is simply not a digit.
template <class Ch>
std::vector<uint8_t> decodeBase64(std::basic_string_view<Ch> text) {
  if (text.size() % 4 != 0)
    throwPlatformError(u"Base64 text must have a length that is a multiple of 4");
  std::vector<uint8_t> bytes;
  if (text.empty()) return bytes;
  std::size_t padding = 0;
  // The text has at least 4 characters by now, so both reads are in range. At most the last two
  // characters are taken as padding; an earlier equals sign stays in the data and is refused by
  // the loop.
  if (text[text.size() - 1] == Ch('=')) padding = text[text.size() - 2] == Ch('=') ? 2 : 1;
  const std::size_t dataLength = text.size() - padding;
  bytes.reserve(text.size() / 4 * 3 - padding);
  uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < dataLength; ++i) {
    // The step through the unsigned type keeps a negative char from being sign-extended: byte 0xC3
    // becomes 0x00C3, not 0xFFC3.
    int value = base64Value(static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(text[i])));
    if (value < 0) throwCodingError(u"Base64 text has a character outside the alphabet", i);
    // group holds the bits not yet written and bits counts them. For "TWE=" the values are 19, 22
    // and 4: after W group is 1238 with 12 bits, which gives byte 77 and leaves 6; after E it is
    // 388 with 10 bits, which gives byte 97 and leaves 0.
    group = (group << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(group >> bits));
      group &= (1u << bits) - 1;
    }
  }
  // Padding leaves 2 or 4 unused bits that a canonical encoder writes as zero.
  if (group != 0) throwCodingError(u"Base64 text has unused bits set", dataLength - 1);
  return bytes;
}

template <class Ch>
std::vector<uint8_t> decodeHex(std::basic_string_view<Ch> text) {
  if (text.size() % 2 != 0) throwPlatformError(u"Hexadecimal text must have an even length");
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int high = hexValue(static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(text[i])));
    if (high < 0) throwCodingError(u"Hexadecimal text has a character that is not a digit", i);
    int low = hexValue(static_cast<char16_t>(static_cast<std::make_unsigned_t<Ch>>(text[i + 1])));
    if (low < 0) throwCodingError(u"Hexadecimal text has a character that is not a digit", i + 1);
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace

tql::WString encode_base64(std::span<const uint8_t> bytes) {
  tql::WString text;
  // Rounds up to whole groups of three bytes: 4 bytes need 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kBase64Alphabet[group >> 18];
    text += kBase64Alphabet[(group >> 12) & 63];
    text += kBase64Alphabet[(group >> 6) & 63];
    text += kBase64Alphabet[group & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits. The single byte 0x4D gives the values 19 and 16 and
    // then two padding signs, "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
    text += kBase64Alphabet[group >> 18];
    text += kBase64Alphabet[(group >> 12) & 63];
    text += rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : u'=';
    text += u'=';
  }
  return text;
}

std::vector<uint8_t> decode_base64(std::u16string_view text) { return decodeBase64(text); }

std::vector<uint8_t> decode_base64(std::string_view text) { return decodeBase64(text); }

tql::WString encode_hex(std::span<const uint8_t> bytes) {
  tql::WString text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
  }
  return text;
}

std::vector<uint8_t> decode_hex(std::u16string_view text) { return decodeHex(text); }

std::vector<uint8_t> decode_hex(std::string_view text) { return decodeHex(text); }

}  // namespace core
