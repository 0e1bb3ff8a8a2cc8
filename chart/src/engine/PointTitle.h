#pragma once
// The title of a point record: a text in several languages, or the generated default title
// ("Point 12"; "<Point 3>" for a sample point) in one language, kept as its parts.
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace core {
class ListInStream;
class ListOutStream;
}  // namespace core

namespace chart {

/// Reads, compares, copies and persists exactly as the core::LocalWString it stands for. A
/// generated title keeps the language code, the word and the number it was made from (the code
/// and the word share the chart's strings), so a hundred thousand default points hold no text
/// each; its text is made whenever it is read, and anything that changes the title turns it into
/// the plain text first.
class PointTitle {
 public:
  PointTitle() = default;
  // Implicit: a record's title is assigned from a text as the text itself was.
  PointTitle(core::LocalWString text) : m_form(std::move(text)) {}

  /// The title word + " " + number, in <> when bracketed, as the one entry of language code. An
  /// unnumbered title is that entry with the empty text.
  static PointTitle generated(tql::WString code, tql::WString word, int32_t number, bool bracketed);
  static PointTitle unnumbered(tql::WString code);

  /// word + " " + number: the generated title of a point or a series.
  static tql::WString numberedText(const tql::WString& word, int32_t number);

  /// The text this title stands for.
  core::LocalWString text() const;
  operator core::LocalWString() const { return text(); }
  /// The plain text, for a change in place; a generated title becomes its plain text first.
  core::LocalWString& edit();

  tql::WString getString(std::u16string_view code) const;
  tql::WString selectString(std::u16string_view code) const;
  /// selectString(code).empty(), without making the text of a generated title.
  bool selectsEmpty(std::u16string_view code) const;
  void setString(std::u16string_view code, tql::WString text) {
    edit().setString(code, std::move(text));
  }
  bool empty() const;
  std::vector<core::LocalWStringItem> content() const { return text().content(); }
  bool isGenerated() const { return std::holds_alternative<Generated>(m_form); }

  void serialize(core::ListOutStream& out) const;
  /// As core::LocalWString::deserialize: a damaged list raises and leaves the title as it was.
  void deserialize(core::ListInStream& in);

  friend bool operator==(const PointTitle& a, const PointTitle& b);
  friend bool operator==(const PointTitle& a, const core::LocalWString& b) { return a.text() == b; }

 private:
  struct Generated {
    tql::WString code;
    tql::WString word;
    int32_t number = 0;
    bool numbered = false;
    bool bracketed = false;
  };
  /// The one entry's text of a generated title.
  static tql::WString textOf(const Generated& title);

  std::variant<core::LocalWString, Generated> m_form;
};

}  // namespace chart
