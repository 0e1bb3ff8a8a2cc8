#pragma once
// Text in several languages: a list of (language code, text) entries such as ("en", "Sales"),
// ("ru", "Продажи"). The code "#" is the usual key of a text that belongs to no language.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

class ListInStream;
class ListOutStream;
class LocaleKeySet;

/// One entry of a multi-language text.
struct LocalWStringItem {
  tql::WString code;
  tql::WString text;
};

/// Codes are compared exactly and appear at most once; entries keep the order they were set in. A
/// language without an entry reads as the empty text, so an entry with an empty text and no entry
/// mean the same.
class PLATFORM_API LocalWString {
 public:
  LocalWString();
  LocalWString(std::u16string_view code, tql::WString text);
  /// Takes the entries in their order; a code given twice raises core::Exception. Costs n log n,
  /// where adding the entries one by one through setString would cost n squared.
  explicit LocalWString(std::vector<LocalWStringItem> items);
  ~LocalWString();
  LocalWString(const LocalWString&);
  LocalWString(LocalWString&&) noexcept;
  LocalWString& operator=(const LocalWString&);
  LocalWString& operator=(LocalWString&&) noexcept;

  /// The text of exactly that language; empty when it has none.
  tql::WString getString(std::u16string_view code) const;
  /// The text of that language, else the first non-empty text in entry order, else empty.
  tql::WString selectString(std::u16string_view code) const;
  /// Replaces the text of that language, adding an entry when it has none.
  void setString(std::u16string_view code, tql::WString text);
  /// Answers false when the language had no entry.
  bool removeString(std::u16string_view code);
  void clear() { m_items.clear(); }
  /// True when no language has a non-empty text.
  bool empty() const;
  const std::vector<LocalWStringItem>& content() const { return m_items; }

  /// True when the texts of the languages in keys are equal; an empty set compares every language
  /// of either side.
  bool compareExt(const LocalWString& other, const LocaleKeySet& keys) const;
  friend PLATFORM_API bool operator==(const LocalWString& a, const LocalWString& b);

  /// Writes one list: int32 version 0, uint32 count, then count pairs of WString code and text.
  void serialize(ListOutStream& out) const;
  /// Reads the list of serialize; items that a newer writer appends are skipped. A damaged list
  /// (wrong item, a count beyond what the stream holds, a code twice, a negative version) raises
  /// core::Exception and leaves this text as it was.
  void deserialize(ListInStream& in);

 private:
  const LocalWStringItem* find(std::u16string_view code) const;

  std::vector<LocalWStringItem> m_items;
};

}  // namespace core
