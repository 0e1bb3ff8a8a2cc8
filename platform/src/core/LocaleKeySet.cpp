/*
 * Holds a set of language codes as a sorted vector without duplicates. Insert, erase and contains
 * share one binary search, which is correct only while m_codes stays ordered by view().
 */
#include "platform/core/LocaleKeySet.h"

#include <algorithm>

namespace core {

LocaleKeySet::LocaleKeySet(std::initializer_list<std::u16string_view> codes) {
  for (std::u16string_view code : codes) insert(code);
}

// Gives the first code not less than the key, possibly end(), so callers check for end before
// comparing.
std::vector<tql::WString>::const_iterator LocaleKeySet::lowerBound(std::u16string_view code) const {
  return std::lower_bound(
      m_codes.begin(), m_codes.end(), code,
      [](const tql::WString& stored, std::u16string_view key) { return stored.view() < key; });
}

bool LocaleKeySet::insert(std::u16string_view code) {
  auto at = lowerBound(code);
  if (at != m_codes.end() && at->view() == code) return false;
  // Inserting at the lower bound keeps the order.
  m_codes.insert(at, tql::WString(code));
  return true;
}

bool LocaleKeySet::erase(std::u16string_view code) {
  auto at = lowerBound(code);
  if (at == m_codes.end() || at->view() != code) return false;
  m_codes.erase(at);
  return true;
}

bool LocaleKeySet::contains(std::u16string_view code) const {
  auto at = lowerBound(code);
  return at != m_codes.end() && at->view() == code;
}

}  // namespace core
