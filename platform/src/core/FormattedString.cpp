/*
 * Keeps a text that is looked up by code together with a flag telling whether it carries
 * angle-bracket markup, and streams both as one versioned list. The flag decides whether
 * getPureString runs the text through remove_formatting; getString returns it as stored. Reading
 * fills locals first and assigns the members last, so a read that throws leaves the object as it
 * was.
 */
#include "platform/core/FormattedString.h"

#include "platform/core/ListStream.h"

namespace core {

namespace {
constexpr int32_t kStreamVersion = 0;
}  // namespace

// One pass from left to right: a doubled bracket gives one literal bracket, a single '<' drops
// everything through the next '>', and the rest is copied. "a<b>c<<d" becomes "ac<d".
tql::WString remove_formatting(std::u16string_view markup) {
  tql::WString text;
  std::size_t i = 0;
  while (i < markup.size()) {
    char16_t ch = markup[i];
    bool doubled = i + 1 < markup.size() && markup[i + 1] == ch;
    // Has to come before the tag case, or the first half of "<<" would open a tag.
    if ((ch == u'<' || ch == u'>') && doubled) {
      text += ch;
      i += 2;
      continue;
    }
    if (ch == u'<') {
      std::size_t close = markup.find(u'>', i + 1);
      // A '<' without a closing '>' is no tag, so the remainder is kept verbatim, bracket
      // included.
      if (close == std::u16string_view::npos) {
        text.append(markup.substr(i));
        break;
      }
      i = close + 1;
      continue;
    }
    // A single '>' outside a tag also lands here and is kept.
    text += ch;
    ++i;
  }
  return text;
}

FormattedString::FormattedString() = default;
FormattedString::FormattedString(LocalWString data, bool formatted)
    : m_data(std::move(data)), m_formatted(formatted) {}
FormattedString::~FormattedString() = default;
FormattedString::FormattedString(const FormattedString&) = default;
FormattedString::FormattedString(FormattedString&&) noexcept = default;
FormattedString& FormattedString::operator=(const FormattedString&) = default;
FormattedString& FormattedString::operator=(FormattedString&&) noexcept = default;

void FormattedString::setData(LocalWString data) { m_data = std::move(data); }

tql::WString FormattedString::getString(std::u16string_view code) const {
  return m_data.getString(code);
}

tql::WString FormattedString::getPureString(std::u16string_view code) const {
  tql::WString text = m_data.getString(code);
  return m_formatted ? remove_formatting(text) : text;
}

void FormattedString::setString(std::u16string_view code, tql::WString text) {
  m_data.setString(code, std::move(text));
}

bool operator==(const FormattedString& a, const FormattedString& b) {
  return a.m_formatted == b.m_formatted && a.m_data == b.m_data;
}

void FormattedString::serialize(ListOutStream& out) const {
  out.putBeginOfList();
  out.put(kStreamVersion);
  out.put(m_formatted);
  m_data.serialize(out);
  out.putEndOfList();
}

void FormattedString::deserialize(ListInStream& in) {
  in.getBeginOfList();
  int32_t version = in.getInt();
  // Higher versions than the one written here are accepted; skipListContent below passes over
  // items they may have added to the list.
  if (version < 0) throwPlatformError(u"Formatted text: unknown stream version");
  bool formatted = in.getBool();
  LocalWString data;
  data.deserialize(in);
  in.skipListContent();
  in.getEndOfList();
  m_data = std::move(data);
  m_formatted = formatted;
}

}  // namespace core
