#pragma once
// Helpers of the text limit tests: a binary form with one of its texts made longer.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace chart::test {

/// bytes with the first wide string item that holds text (its tag, count and code units) made one
/// of length code units 'x'; an empty vector when no item holds text.
inline std::vector<uint8_t> withWideStringOfLength(const std::vector<uint8_t>& bytes,
                                                   std::u16string_view text, uint32_t length) {
  std::vector<uint8_t> item{0x08};
  for (uint32_t size = static_cast<uint32_t>(text.size()), shift = 0; shift < 32; shift += 8)
    item.push_back(static_cast<uint8_t>(size >> shift));
  for (char16_t unit : text) {
    item.push_back(static_cast<uint8_t>(unit));
    item.push_back(static_cast<uint8_t>(unit >> 8));
  }
  const auto found = std::search(bytes.begin(), bytes.end(), item.begin(), item.end());
  if (found == bytes.end()) return {};
  std::vector<uint8_t> form(bytes.begin(), found);
  form.push_back(0x08);
  for (uint32_t shift = 0; shift < 32; shift += 8)
    form.push_back(static_cast<uint8_t>(length >> shift));
  for (uint32_t i = 0; i < length; ++i) form.insert(form.end(), {'x', 0});
  form.insert(form.end(), found + static_cast<std::ptrdiff_t>(item.size()), bytes.end());
  return form;
}

}  // namespace chart::test
