#pragma once
// Text in several languages that may carry formatting markup, and a flag that says whether it does.
//
// Markup: "<" opens a tag that runs to the next ">" (for example "<b>"); "<<" stands for a literal
// "<" and ">>" for a literal ">".
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace core {

class ListInStream;
class ListOutStream;

/// The text of formatted markup with the tags removed and the doubled brackets made single; an
/// unclosed "<" and what follows it are kept as they stand.
PLATFORM_API tql::WString remove_formatting(std::u16string_view markup);

/// The texts are kept as given, with their markup; the flag decides whether they are read as markup.
class PLATFORM_API FormattedString {
 public:
  FormattedString();
  FormattedString(LocalWString data, bool formatted);
  ~FormattedString();
  FormattedString(const FormattedString&);
  FormattedString(FormattedString&&) noexcept;
  FormattedString& operator=(const FormattedString&);
  FormattedString& operator=(FormattedString&&) noexcept;

  /// The texts as stored, markup included.
  const LocalWString& getData() const { return m_data; }
  void setData(LocalWString data);
  bool getFormatted() const { return m_formatted; }
  void setFormatted(bool formatted) { m_formatted = formatted; }

  /// The stored text of exactly that language, markup included.
  tql::WString getString(std::u16string_view code) const;
  /// The text of exactly that language as it reads: without markup when formatted, else as stored.
  tql::WString getPureString(std::u16string_view code) const;
  void setString(std::u16string_view code, tql::WString text);
  bool empty() const { return m_data.empty(); }

  friend PLATFORM_API bool operator==(const FormattedString& a, const FormattedString& b);

  /// Writes one list: int32 version 0, bool formatted, then the texts as LocalWString::serialize
  /// writes them (a nested list).
  void serialize(ListOutStream& out) const;
  /// Reads the list of serialize, skipping what a newer writer appends; a damaged list raises
  /// core::Exception and leaves this text as it was.
  void deserialize(ListInStream& in);

 private:
  LocalWString m_data;
  bool m_formatted = false;
};

}  // namespace core
