#pragma once
// The title of a point record: a text in several languages, or the generated default title
// ("Point 12"; "<Point 3>" for a sample point) in one language, kept as its parts.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace core {
class ListInStream;
class ListOutStream;
}  // namespace core

namespace chart {

/// Reads, compares, copies and persists exactly as the core::LocalWString it stands for. A
/// generated title keeps the number it was made from and a shared stem of the language code and
/// the word, which the titles a thread generates in a row with the same code and word share, so
/// that a hundred thousand default points hold no text each; its text is made whenever it is
/// read, and anything that changes the title turns it into the plain text first. A plain text is
/// held out of line (none for the empty text): a point keeps 16 bytes for its title.
class PointTitle {
 public:
  PointTitle() : m_plain(nullptr) {}
  // Implicit: a record's title is assigned from a text as the text itself was.
  PointTitle(core::LocalWString text);
  PointTitle(const PointTitle& other);
  PointTitle(PointTitle&& other) noexcept;
  PointTitle& operator=(const PointTitle& other);
  PointTitle& operator=(PointTitle&& other) noexcept;
  ~PointTitle();

  /// The title word + " " + number, in <> when bracketed, as the one entry of language code. An
  /// unnumbered title is that entry with the empty text.
  /// Taken by reference: a run of default records passes the same two strings for every point.
  static PointTitle generated(const tql::WString& code, const tql::WString& word, int32_t number,
                              bool bracketed);
  static PointTitle unnumbered(const tql::WString& code);

  /// word + " " + number: the generated title of a point or a series.
  static tql::WString numberedText(const tql::WString& word, int32_t number);
  /// The same in <> when bracketed, as a generated title of those parts reads.
  static tql::WString numberedText(const tql::WString& word, int32_t number, bool bracketed);

  /// What a numbered generated title is made of; its text is numberedText(*word, number,
  /// bracketed) in every language. The word lives as long as the title's stem.
  struct NumberedParts {
    const tql::WString* word = nullptr;
    int32_t number = 0;
    bool bracketed = false;
  };
  /// The parts of a numbered generated title, without making its text; false for any other title.
  bool numberedParts(NumberedParts& parts) const;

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
  bool isGenerated() const { return (m_form & kGenerated) != 0; }

  void serialize(core::ListOutStream& out) const;
  /// As core::LocalWString::deserialize: a damaged list raises and leaves the title as it was.
  void deserialize(core::ListInStream& in);

  friend bool operator==(const PointTitle& a, const PointTitle& b);
  friend bool operator==(const PointTitle& a, const core::LocalWString& b) { return a.text() == b; }

 private:
  /// The language code and the word of generated titles; counted references.
  struct Stem;
  /// Bits of m_form.
  static constexpr uint8_t kGenerated = 1;
  static constexpr uint8_t kNumbered = 2;
  static constexpr uint8_t kBracketed = 4;

  static PointTitle fromStem(const tql::WString& code, const tql::WString& word, int32_t number,
                             uint8_t form);
  /// The plain text (form not generated).
  const core::LocalWString& plain() const;
  /// The one entry's text of a generated title.
  tql::WString generatedText() const;
  /// Gives up the plain text or the stem; the title is then the empty plain text.
  void release();

  union {
    core::LocalWString* m_plain;  // plain: the text, null for the empty one
    Stem* m_stem;                 // generated
  };
  int32_t m_number = 0;
  uint8_t m_form = 0;
};

static_assert(sizeof(PointTitle) == 16, "a title keeps 16 bytes in place");

}  // namespace chart
