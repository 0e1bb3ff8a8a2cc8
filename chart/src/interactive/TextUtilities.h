#pragma once
// Small string operations of the chart service: the display form of multi-language texts,
// copying one language's text into another, splitting an identifier at a slash and reading its
// numeric head, and the keys of the search areas' names.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// One entry of the list that joinLocalStrings fills.
struct LocalTextEntry {
  /// 2 for the first string, 3 for the second.
  int32_t kind = 0;
  tql::WString text;

  friend bool operator==(const LocalTextEntry& a, const LocalTextEntry& b) = default;
};

/// Stateless text operations.
class TextUtilities {
 public:
  TextUtilities() = delete;

  /// Appends to entries the display form of first (kind 2) when withFirst is set and of second
  /// (kind 3) when withSecond is set: "code" - "text" for every language, separated by ", ".
  static void joinLocalStrings(bool withFirst, bool withSecond, const core::LocalWString& first,
                               const core::LocalWString& second,
                               std::vector<LocalTextEntry>& entries);
  /// Stores the text of sourceLanguage as the text of targetLanguage.
  static void copyLanguageText(core::LocalWString& text, std::u16string_view targetLanguage,
                               std::u16string_view sourceLanguage);
  /// head = the text before the first "/", tail = the text after it; both are the whole text when
  /// there is no "/".
  static void splitAtSlash(const tql::WString& text, tql::WString& head, tql::WString& tail);
  /// Reads the decimal head of text (see splitAtSlash) into an unsigned 32-bit number, saturated
  /// to its range and cut to its whole part. A head that is not a number raises core::Exception
  /// and leaves both outputs as they were.
  static void parseUnsigned(const tql::WString& text, uint32_t& value, tql::WString& tail);
  /// As parseUnsigned, into a signed 64-bit number.
  static void parseInt64(const tql::WString& text, int64_t& value, tql::WString& tail);
  /// The UI text key of a search area's name (0 to 4); the empty key otherwise.
  static const char* searchAreaNameKey(int32_t area);
};

}  // namespace chart
