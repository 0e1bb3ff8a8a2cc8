#include "engine/PointTitle.h"

#include <utility>

#include "platform/core/Numeric.h"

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

tql::WString PointTitle::numberedText(const tql::WString& word, int32_t number) {
  return word + u" " + core::Numeric(number).toString();
}

tql::WString PointTitle::textOf(const Generated& title) {
  if (!title.numbered) return tql::WString();
  tql::WString text = numberedText(title.word, title.number);
  if (title.bracketed) return tql::WString(u"<") + text + u">";
  return text;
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
