#include "engine/PointTitle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>


namespace chart {

PointTitle PointTitle::generated(tql::WString code, tql::WString word, int32_t number,
                                 bool bracketed) {
  PointTitle title;
  title.m_form = Generated{std::move(code), std::move(word), number, true, bracketed};
  return title;
}

PointTitle PointTitle::unnumbered(tql::WString code) {
  PointTitle title;
  title.m_form = Generated{std::move(code), tql::WString(), 0, false, false};
  return title;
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

tql::WString PointTitle::textOf(const Generated& title) {
  if (!title.numbered) return tql::WString();
  if (title.bracketed) return composeTitle(u"<", title.word, title.number, u">");
  return composeTitle({}, title.word, title.number, {});
}

bool PointTitle::selectsEmpty(std::u16string_view code) const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form))
    return plain->selectString(code).empty();
  // A numbered title is never empty: it holds at least the space and a digit.
  return !std::get<Generated>(m_form).numbered;
}

core::LocalWString PointTitle::text() const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form)) return *plain;
  const Generated& title = std::get<Generated>(m_form);
  // One entry whose code shares the chart's string, as the generated record held it.
  std::vector<core::LocalWStringItem> items;
  items.push_back({title.code, textOf(title)});
  return core::LocalWString(std::move(items));
}

core::LocalWString& PointTitle::edit() {
  if (isGenerated()) m_form = text();
  return std::get<core::LocalWString>(m_form);
}

tql::WString PointTitle::getString(std::u16string_view code) const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form)) return plain->getString(code);
  const Generated& title = std::get<Generated>(m_form);
  return title.code.view() == code ? textOf(title) : tql::WString();
}

tql::WString PointTitle::selectString(std::u16string_view code) const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form))
    return plain->selectString(code);
  // The one entry is that language's or the first non-empty one.
  return textOf(std::get<Generated>(m_form));
}

bool PointTitle::empty() const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form)) return plain->empty();
  return !std::get<Generated>(m_form).numbered;
}

void PointTitle::serialize(core::ListOutStream& out) const {
  if (const auto* plain = std::get_if<core::LocalWString>(&m_form)) {
    plain->serialize(out);
    return;
  }
  text().serialize(out);
}

void PointTitle::deserialize(core::ListInStream& in) {
  if (auto* plain = std::get_if<core::LocalWString>(&m_form)) {
    plain->deserialize(in);
    return;
  }
  core::LocalWString read;
  read.deserialize(in);
  m_form = std::move(read);
}

bool operator==(const PointTitle& a, const PointTitle& b) {
  const auto* x = std::get_if<PointTitle::Generated>(&a.m_form);
  const auto* y = std::get_if<PointTitle::Generated>(&b.m_form);
  if (x && y && x->code == y->code && x->word == y->word && x->number == y->number &&
      x->numbered == y->numbered && x->bracketed == y->bracketed)
    return true;
  return a.text() == b.text();
}

}  // namespace chart
