/*
 * Turns identifier text into a four-field value and back, and lets that value be compared, ordered
 * and hashed. Parsing checks length, braces and dashes first, then reads the hex groups through
 * parseHex and hexDigit; guid runs the same parser on literals, so both accept the same text.
 * formatGuid writes the groups in the order the parser reads them, so its output parses back to an
 * equal value.
 */
#pragma once
// Globally unique identifiers: parsed at compile time from "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
  // Compares the fields as numbers, then the bytes from the left, which is also the order in which
  // the formatGuid texts sort in ASCII.
  friend constexpr bool operator<(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
  }
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

namespace com {
namespace detail {
constexpr int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Does no bounds check: the caller must have made sure that pos + count lies within s. At most 16
// digits fit in out; after a bad digit it holds the value of the digits before it.
constexpr bool parseHex(std::string_view s, std::size_t pos, std::size_t count, uint64_t& out) {
  out = 0;
  for (std::size_t i = 0; i < count; ++i) {
    int d = hexDigit(s[pos + i]);
    if (d < 0) return false;
    out = (out << 4) | static_cast<uint64_t>(d);
  }
  return true;
}
}  // namespace detail

/// Parses "{8-4-4-4-12}" (braces optional); returns false and leaves out untouched on bad text.
constexpr bool tryParseGuid(std::string_view text, GUID& out) {
  if (text.size() == 38) {
    if (text.front() != '{' || text.back() != '}') return false;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return false;
  if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
  // Filled locally and copied out at the end, because a bad digit can turn up after some fields
  // are already set.
  GUID g;
  uint64_t v = 0;
  if (!detail::parseHex(text, 0, 8, v)) return false;
  g.Data1 = static_cast<uint32_t>(v);
  if (!detail::parseHex(text, 9, 4, v)) return false;
  g.Data2 = static_cast<uint16_t>(v);
  if (!detail::parseHex(text, 14, 4, v)) return false;
  g.Data3 = static_cast<uint16_t>(v);
  for (int i = 0; i < 2; ++i) {
    if (!detail::parseHex(text, 19 + 2 * i, 2, v)) return false;
    g.Data4[i] = static_cast<uint8_t>(v);
  }
  // The loop above read positions 19 to 22 and 23 is a dash, so the last six bytes take 24 to 35.
  for (int i = 0; i < 6; ++i) {
    if (!detail::parseHex(text, 24 + 2 * i, 2, v)) return false;
    g.Data4[2 + i] = static_cast<uint8_t>(v);
  }
  out = g;
  return true;
}

/// Compile-time GUID from text; a malformed literal is a compile error (throw in constexpr).
consteval GUID guid(std::string_view text) {
  GUID g;
  if (!tryParseGuid(text, g)) throw "malformed GUID literal";
  return g;
}

/// Formats as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; 38 characters and a zero.
constexpr std::array<char, 39> formatGuid(const GUID& g) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::array<char, 39> out{};
  std::size_t pos = 0;
  auto put = [&](uint64_t value, int nibbles) {
    // Highest digit first with leading zeros kept: put(0x1F, 4) writes 001F.
    for (int i = nibbles - 1; i >= 0; --i) out[pos++] = digits[(value >> (4 * i)) & 0xF];
  };
  out[pos++] = '{';
  put(g.Data1, 8);
  out[pos++] = '-';
  put(g.Data2, 4);
  out[pos++] = '-';
  put(g.Data3, 4);
  out[pos++] = '-';
  put(g.Data4[0], 2);
  put(g.Data4[1], 2);
  out[pos++] = '-';
  for (int i = 2; i < 8; ++i) put(g.Data4[i], 2);
  out[pos++] = '}';
  out[pos] = '\0';
  return out;
}

inline std::string toString(const GUID& g) { return std::string(formatGuid(g).data(), 38); }

constexpr GUID kNullGuid{};
}  // namespace com

template <>
struct std::hash<GUID> {
  std::size_t operator()(const GUID& g) const noexcept {
    uint64_t a =
        (static_cast<uint64_t>(g.Data1) << 32) | (static_cast<uint64_t>(g.Data2) << 16) | g.Data3;
    uint64_t b = 0;
    for (int i = 0; i < 8; ++i) b = (b << 8) | g.Data4[i];
    // Multiplying one half before the XOR keeps identifiers whose two halves are equal from all
    // hashing alike.
    return std::hash<uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};
