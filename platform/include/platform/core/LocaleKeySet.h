#pragma once
// A set of language codes ("en", "ru", "#"), used to say which languages of a multi-language text
// take part in an operation.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Codes are compared exactly (case matters) and kept sorted, each once.
class PLATFORM_API LocaleKeySet {
 public:
  LocaleKeySet() = default;
  LocaleKeySet(std::initializer_list<std::u16string_view> codes);

  /// Answers false when the code was already in the set.
  bool insert(std::u16string_view code);
  /// Answers false when the code was not in the set.
  bool erase(std::u16string_view code);
  bool contains(std::u16string_view code) const;
  void clear() { m_codes.clear(); }
  bool empty() const { return m_codes.empty(); }
  std::size_t size() const { return m_codes.size(); }
  /// The codes in ordinal order.
  const std::vector<tql::WString>& codes() const { return m_codes; }

  friend bool operator==(const LocaleKeySet& a, const LocaleKeySet& b) {
    return a.m_codes == b.m_codes;
  }

 private:
  std::vector<tql::WString>::const_iterator lowerBound(std::u16string_view code) const;

  std::vector<tql::WString> m_codes;
};

}  // namespace core
