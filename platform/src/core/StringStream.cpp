#include "platform/core/StringStream.h"

#include "platform/tql/StringUtil.h"

namespace core {

WStringStream& WStringStream::operator<<(std::u16string_view text) {
  m_text.append(text);
  return *this;
}

WStringStream& WStringStream::operator<<(const tql::WString& text) {
  m_text.append(text.view());
  return *this;
}

WStringStream& WStringStream::operator<<(const char16_t* text) {
  if (text) m_text.append(std::u16string_view(text));
  return *this;
}

WStringStream& WStringStream::operator<<(char16_t ch) {
  m_text.push_back(ch);
  return *this;
}

tql::WString WStringStream::take() {
  tql::WString text = std::move(m_text);
  m_text.clear();
  return text;
}

WStringStream& WStringStream::appendSigned(int64_t value) { return *this << string_i64to(value); }

WStringStream& WStringStream::appendUnsigned(uint64_t value) {
  return *this << string_ui64to(value);
}

}  // namespace core
