#include "engine/PointTitle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>


namespace chart {

struct PointTitle::Stem {
  std::atomic<int32_t> refs{1};
  tql::WString code;
  tql::WString word;

  void retain() { refs.fetch_add(1, std::memory_order_relaxed); }
  static void drop(Stem* stem) {
    if (stem->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete stem;
  }
};

PointTitle::PointTitle(core::LocalWString text) : m_plain(nullptr) {
  // The empty text, which a point whose title shows its Value holds, needs no record.
  if (!text.content().empty()) m_plain = new core::LocalWString(std::move(text));
}

PointTitle::PointTitle(const PointTitle& other)
    : m_plain(nullptr), m_number(other.m_number), m_form(other.m_form) {
  if (other.isGenerated()) {
    m_stem = other.m_stem;
    m_stem->retain();
  } else if (other.m_plain) {
    m_plain = new core::LocalWString(*other.m_plain);
  }
}

PointTitle::PointTitle(PointTitle&& other) noexcept
    : m_plain(other.m_plain), m_number(other.m_number), m_form(other.m_form) {
  other.m_plain = nullptr;
  other.m_number = 0;
  other.m_form = 0;
}

PointTitle& PointTitle::operator=(const PointTitle& other) {
  if (this != &other) *this = PointTitle(other);
  return *this;
}

PointTitle& PointTitle::operator=(PointTitle&& other) noexcept {
  if (this == &other) return *this;
  release();
  m_plain = other.m_plain;
  m_number = other.m_number;
  m_form = other.m_form;
  other.m_plain = nullptr;
  other.m_number = 0;
  other.m_form = 0;
  return *this;
}

PointTitle::~PointTitle() { release(); }

void PointTitle::release() {
  if (isGenerated())
    Stem::drop(m_stem);
  else
    delete m_plain;
  m_plain = nullptr;
  m_number = 0;
  m_form = 0;
}

PointTitle PointTitle::fromStem(const tql::WString& code, const tql::WString& word, int32_t number,
                                uint8_t form) {
  // Default titles are made point after point with the chart's code and word: the last stem
  // serves them all. Per thread, so that making one takes no lock.
  struct LastStem {
    Stem* stem = nullptr;
    ~LastStem() {
      if (stem) Stem::drop(stem);
    }
  };
  thread_local LastStem last;
  if (!last.stem || last.stem->code != code || last.stem->word != word) {
    Stem* made = new Stem;
    made->code = code;
    made->word = word;
    if (last.stem) Stem::drop(last.stem);
    last.stem = made;
  }
  last.stem->retain();
  PointTitle title;
  title.m_stem = last.stem;
  title.m_number = number;
  title.m_form = static_cast<uint8_t>(form | kGenerated);
  return title;
}

PointTitle PointTitle::generated(const tql::WString& code, const tql::WString& word, int32_t number,
                                 bool bracketed) {
  return fromStem(code, word, number,
                  static_cast<uint8_t>(kNumbered | (bracketed ? kBracketed : 0)));
}

PointTitle PointTitle::unnumbered(const tql::WString& code) {
  return fromStem(code, tql::WString(), 0, 0);
}

const core::LocalWString& PointTitle::plain() const {
  static const core::LocalWString empty;
  return m_plain ? *m_plain : empty;
}

namespace {

/// The decimal digits of number, as core::Numeric writes a whole number: a minus sign, no
/// leading zeros; written backwards from the end of room.
std::size_t writeDecimal(int32_t number, char16_t* end) {
  // Through the unsigned magnitude, so that the smallest int32 has one too.
  uint32_t magnitude =
      number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
  char16_t* at = end;
  do {
    *--at = static_cast<char16_t>(u'0' + magnitude % 10u);
    magnitude /= 10u;
  } while (magnitude != 0u);
  if (number < 0) *--at = u'-';
  return static_cast<std::size_t>(end - at);
}

constexpr std::size_t kMostDecimalChars = 11;  // "-2147483648"

/// (open) word " " number (close), made in one allocation: titles are read on every layout.
tql::WString composeTitle(std::u16string_view open, const tql::WString& word, int32_t number,
                          std::u16string_view close) {
  char16_t digits[kMostDecimalChars];
  const std::size_t count = writeDecimal(number, digits + kMostDecimalChars);
  tql::WString text;
  text.reserve(open.size() + word.size() + 1 + count + close.size());
  text.append(open);
  text.append(word.view());
  text.push_back(u' ');
  text.append(std::u16string_view(digits + kMostDecimalChars - count, count));
  text.append(close);
  return text;
}

}  // namespace

tql::WString PointTitle::numberedText(const tql::WString& word, int32_t number) {
  return composeTitle({}, word, number, {});
}

tql::WString PointTitle::numberedText(const tql::WString& word, int32_t number, bool bracketed) {
  return bracketed ? composeTitle(u"<", word, number, u">") : composeTitle({}, word, number, {});
}

bool PointTitle::numberedParts(NumberedParts& parts) const {
  if (!isGenerated() || (m_form & kNumbered) == 0) return false;
  parts = NumberedParts{&m_stem->word, m_number, (m_form & kBracketed) != 0};
  return true;
}

tql::WString PointTitle::generatedText() const {
  if ((m_form & kNumbered) == 0) return tql::WString();
  return numberedText(m_stem->word, m_number, (m_form & kBracketed) != 0);
}

bool PointTitle::selectsEmpty(std::u16string_view code) const {
  if (!isGenerated()) return plain().selectString(code).empty();
  // A numbered title is never empty: it holds at least the space and a digit.
  return (m_form & kNumbered) == 0;
}

core::LocalWString PointTitle::text() const {
  if (!isGenerated()) return plain();
  // One entry whose code shares the chart's string, as the generated record held it.
  std::vector<core::LocalWStringItem> items;
  items.push_back({m_stem->code, generatedText()});
  return core::LocalWString(std::move(items));
}

core::LocalWString& PointTitle::edit() {
  if (isGenerated()) {
    core::LocalWString text = this->text();
    release();
    m_plain = new core::LocalWString(std::move(text));
  } else if (!m_plain) {
    m_plain = new core::LocalWString();
  }
  return *m_plain;
}

tql::WString PointTitle::getString(std::u16string_view code) const {
  if (!isGenerated()) return plain().getString(code);
  return m_stem->code.view() == code ? generatedText() : tql::WString();
}

tql::WString PointTitle::selectString(std::u16string_view code) const {
  if (!isGenerated()) return plain().selectString(code);
  // The one entry is that language's or the first non-empty one.
  return generatedText();
}

bool PointTitle::empty() const {
  if (!isGenerated()) return plain().empty();
  return (m_form & kNumbered) == 0;
}

void PointTitle::serialize(core::ListOutStream& out) const {
  if (!isGenerated()) {
    plain().serialize(out);
    return;
  }
  text().serialize(out);
}

void PointTitle::deserialize(core::ListInStream& in) {
  core::LocalWString read;
  read.deserialize(in);
  if (!isGenerated() && m_plain) {
    *m_plain = std::move(read);
    return;
  }
  *this = PointTitle(std::move(read));
}

bool operator==(const PointTitle& a, const PointTitle& b) {
  if (a.isGenerated() && b.isGenerated() && a.m_form == b.m_form && a.m_number == b.m_number &&
      (a.m_stem == b.m_stem ||
       (a.m_stem->code == b.m_stem->code && a.m_stem->word == b.m_stem->word)))
    return true;
  return a.text() == b.text();
}

}  // namespace chart
