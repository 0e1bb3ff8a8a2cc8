/*
 * Formats multi-language texts for display and takes apart identifiers of the form number/rest.
 * Both parsers cut the text with splitAtSlash, convert the head through core::Numeric and hand
 * back the tail, so a caller can go on with what is left.
 */
#include "interactive/TextUtilities.h"

#include <algorithm>
#include <limits>

#include "platform/core/Numeric.h"

namespace chart {

namespace {

// Languages come in the order of content(): en with A and de with B give "en" - "A", "de" - "B". A
// text without languages gives an empty string.
tql::WString displayForm(const core::LocalWString& text) {
  tql::WString result;
  bool isFirst = true;
  for (const core::LocalWStringItem& item : text.content()) {
    result += isFirst ? u"\"" : u", \"";
    isFirst = false;
    result += item.code;
    result += u"\" - \"";
    result += item.text;
    result += u'"';
  }
  return result;
}

}  // namespace

void TextUtilities::joinLocalStrings(bool withFirst, bool withSecond,
                                     const core::LocalWString& first,
                                     const core::LocalWString& second,
                                     std::vector<LocalTextEntry>& entries) {
  // The entry is added even when its display form is empty; the flag alone decides.
  if (withFirst) entries.push_back(LocalTextEntry{2, displayForm(first)});
  if (withSecond) entries.push_back(LocalTextEntry{3, displayForm(second)});
}

void TextUtilities::copyLanguageText(core::LocalWString& text, std::u16string_view targetLanguage,
                                     std::u16string_view sourceLanguage) {
  text.setString(targetLanguage, text.getString(sourceLanguage));
}

void TextUtilities::splitAtSlash(const tql::WString& text, tql::WString& head, tql::WString& tail) {
  const tql::WString::size_type slash = text.find(u'/');
  // Without a slash the tail is not empty: "12" gives "12" twice, so a loop over tails can't wait
  // for an empty one.
  if (slash == tql::WString::npos) {
    head = text;
    tail = text;
    return;
  }
  // Copies first: head or tail may be the text itself.
  tql::WString before = text.substr(0, slash);
  // Only the first slash splits: "12/34/56" gives "12" and "34/56".
  tql::WString after = text.substr(slash + 1);
  head = std::move(before);
  tail = std::move(after);
}

void TextUtilities::parseUnsigned(const tql::WString& text, uint32_t& value, tql::WString& tail) {
  tql::WString head;
  tql::WString rest;
  splitAtSlash(text, head, rest);
  // Converted before value or tail is written, so an exception here changes neither.
  const int64_t whole = core::Numeric::fromString(head.view()).toInt64();
  // Clamped while still 64 bits wide, as the bare cast would wrap: -5 becomes 0 and 5000000000
  // becomes 4294967295.
  value =
      static_cast<uint32_t>(std::clamp<int64_t>(whole, 0, std::numeric_limits<uint32_t>::max()));
  tail = std::move(rest);
}

void TextUtilities::parseInt64(const tql::WString& text, int64_t& value, tql::WString& tail) {
  tql::WString head;
  tql::WString rest;
  splitAtSlash(text, head, rest);
  value = core::Numeric::fromString(head.view()).toInt64();
  tail = std::move(rest);
}

const char* TextUtilities::searchAreaNameKey(int32_t area) {
  switch (area) {
    case 0:
      return "IDS_FNR_SERIES";
    case 1:
      return "IDS_FNR_POINTS";
    case 2:
      return "IDS_FNR_ELEMENTS";
    case 3:
      return "IDS_FNR_FORMAT";
    case 4:
      return "IDS_FNR_TEXT";
    default:
      return "";
  }
}

}  // namespace chart
