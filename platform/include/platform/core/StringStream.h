#pragma once
// A small builder of UTF-16 text. It appends text and integers as they are; it has no format
// directives, so data never steers what it writes.
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Appends to one growing text; integers are written in decimal.
class PLATFORM_API WStringStream {
 public:
  WStringStream() = default;
  explicit WStringStream(tql::WString start) : m_text(std::move(start)) {}

  WStringStream& operator<<(std::u16string_view text);
  WStringStream& operator<<(const tql::WString& text);
  /// A null pointer appends nothing.
  WStringStream& operator<<(const char16_t* text);
  WStringStream& operator<<(char16_t ch);
  template <std::integral T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t> &&
           !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t> &&
           !std::is_same_v<T, char8_t>) WStringStream&
  operator<<(T value) {
    if constexpr (std::is_signed_v<T>) {
      return appendSigned(static_cast<int64_t>(value));
    } else {
      return appendUnsigned(static_cast<uint64_t>(value));
    }
  }
  // A bool or an 8-bit character has no one obvious text form here; say which is meant.
  WStringStream& operator<<(bool) = delete;
  WStringStream& operator<<(char) = delete;
  WStringStream& operator<<(const char*) = delete;

  const tql::WString& str() const { return m_text; }
  /// Moves the text out and leaves the stream empty.
  tql::WString take();
  void clear() { m_text.clear(); }
  std::size_t size() const { return m_text.size(); }
  bool empty() const { return m_text.empty(); }

 private:
  WStringStream& appendSigned(int64_t value);
  WStringStream& appendUnsigned(uint64_t value);

  tql::WString m_text;
};

}  // namespace core
