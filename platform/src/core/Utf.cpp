/*
 * Converts text between UTF-16 and UTF-8, one code point at a time, with a quick path for ASCII
 * runs. Neither direction raises on malformed input: what cannot be decoded becomes U+FFFD and the
 * conversion goes on behind it. toUtf8 joins surrogate pairs before putUtf8 splits the code point
 * into bytes; fromUtf8 checks each sequence and splits large code points into pairs again.
 */
#include "platform/tql/Utf.h"

namespace tql {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point of at most 0x10FFFF that is no surrogate; toUtf8 ensures this. U+20AC, for
// example, takes the third branch and gives E2 82 AC.
void putUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

std::string toUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A run of ASCII characters is narrowed at once.
    std::size_t end = i;
    while (end < text.size() && text[end] < 0x80) ++end;
    if (end > i) {
      const std::size_t at = out.size();
      out.resize(at + (end - i));
      for (std::size_t k = i; k < end; ++k) out[at + (k - i)] = static_cast<char>(text[k]);
      // Stops on the last character of the run, since the loop's own ++i steps past it.
      i = end - 1;
      continue;
    }
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // second unit is consumed here.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form. Only this unit is replaced; the next
      // one is decoded on its own.
      c = kReplacement;
    }
    putUtf8(out, c);
  }
  return out;
}

WString fromUtf8(std::string_view text) {
  // Decoded into a plain buffer first: the shared string checks its sharing on every append.
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < text.size()) {
    // A run of ASCII bytes is widened at once.
    std::size_t end = i;
    while (end < text.size() && byte(end) < 0x80) ++end;
    if (end > i) {
      out.append(text.begin() + static_cast<std::ptrdiff_t>(i),
                 text.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
      continue;
    }
    unsigned char b = byte(i);
    char32_t c = kReplacement;
    std::size_t need = 0;
    // The smallest code point that needs a sequence of this length; it exposes overlong forms such
    // as C0 80, which decodes to 0, below 0x80.
    char32_t min = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      need = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      need = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      need = 3, c = b & 0x07, min = 0x10000;
    }
    ++i;
    if (need) {
      std::size_t k = 0;
      for (; k < need && i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
      if (k < need) {
        c = kReplacement;
        // Skips only the continuation bytes that matched, so the byte that broke the sequence is
        // decoded afresh: E2 82 41 gives one U+FFFD and then "A".
        i += k;
      } else {
        i += need;
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
      }
    } else if (b >= 0x80) {
      c = kReplacement;
    }
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return WString(std::u16string_view(out));
}

}  // namespace tql
