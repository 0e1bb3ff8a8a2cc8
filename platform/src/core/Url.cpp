#include "platform/core/Url.h"

#include "platform/tql/Utf.h"

#include <string>

namespace core {

namespace {

enum class Part { Path, QueryOrFragment, Host };

bool isAlpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) {
  return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int32_t hexValue(char16_t c) {
  if (isDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return c - u'A' + 10;
}

char16_t toLowerAscii(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

bool isUnreserved(char16_t c) {
  return isAlpha(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}

bool isSubDelimiter(char16_t c) {
  return std::u16string_view(u"!$&'()*+,;=").find(c) != std::u16string_view::npos;
}

/// A character that may stand unescaped in the part.
bool isAllowedLiterally(char16_t c, Part part) {
  if (isUnreserved(c) || isSubDelimiter(c)) return true;
  switch (part) {
    case Part::Host:
      return false;
    case Part::Path:
      return c == u':' || c == u'@' || c == u'/';
    case Part::QueryOrFragment:
      return c == u':' || c == u'@' || c == u'/' || c == u'?';
  }
  return false;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// Decodes percent escapes (and UTF-8 encodes everything else) into bytes that must form UTF-8.
tql::WString decode(std::u16string_view text) {
  std::string bytes;
  std::size_t literalStart = 0;
  auto flushLiteral = [&](std::size_t end) {
    bytes += tql::toUtf8(text.substr(literalStart, end - literalStart));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') continue;
    flushLiteral(i);
    // Escapes were checked when the part was accepted.
    const int32_t byte = hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]);
    if (byte == 0) throwPlatformError(u"A URL holds an escaped NUL character");
    bytes += static_cast<char>(byte);
    i += 2;
    literalStart = i + 1;
  }
  flushLiteral(text.size());
  tql::WString decoded = tql::fromUtf8(bytes);
  // Invalid UTF-8 comes back with replacement characters, so it does not survive the round trip.
  if (tql::toUtf8(decoded) != bytes) throwPlatformError(u"A percent escape of a URL is not UTF-8");
  return decoded;
}

/// Checks an encoded part: allowed characters, complete escapes, paired surrogates above ASCII.
void checkEncoded(std::u16string_view text, Part part) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'%') {
      if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
        throwPlatformError(u"A URL has a broken percent escape");
      i += 2;
      continue;
    }
    if (c < 0x80) {
      if (!isAllowedLiterally(c, part))
        throwPlatformError(u"A URL holds a character that it cannot hold");
      continue;
    }
    if (part == Part::Host) throwPlatformError(u"A URL host holds a character outside ASCII");
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;
      continue;
    }
    if (isHighSurrogate(c) || isLowSurrogate(c))
      throwPlatformError(u"A URL holds an unpaired surrogate");
  }
  // Every escape must also decode to text.
  decode(text);
}

/// Percent-encodes plain text for the path.
tql::WString encodePath(std::u16string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string bytes = tql::toUtf8(text);
  if (tql::fromUtf8(bytes) != text) throwPlatformError(u"A URL path holds an unpaired surrogate");
  tql::WString encoded;
  for (unsigned char byte : bytes) {
    if (byte == 0) throwPlatformError(u"A URL path holds a NUL character");
    if (byte < 0x80 && isAllowedLiterally(static_cast<char16_t>(byte), Part::Path)) {
      encoded.push_back(static_cast<char16_t>(byte));
    } else {
      encoded.push_back(u'%');
      encoded.push_back(static_cast<char16_t>(kHex[byte >> 4]));
      encoded.push_back(static_cast<char16_t>(kHex[byte & 0xF]));
    }
  }
  return encoded;
}

tql::WString checkScheme(std::u16string_view scheme) {
  if (scheme.empty() || !isAlpha(scheme[0]))
    throwPlatformError(u"A URL needs a scheme that starts with a letter");
  tql::WString lower;
  for (char16_t c : scheme) {
    if (!isAlpha(c) && !isDigit(c) && c != u'+' && c != u'-' && c != u'.')
      throwPlatformError(
          u"A URL scheme holds a character other than letters, digits, '+', '-' and '.'");
    lower.push_back(toLowerAscii(c));
  }
  return lower;
}

tql::WString checkHost(std::u16string_view host) {
  tql::WString lower;
  if (!host.empty() && host.front() == u'[') {
    if (host.size() < 3 || host.back() != u']')
      throwPlatformError(u"A URL has a broken bracketed host");
    for (char16_t c : host.substr(1, host.size() - 2))
      if (!isHexDigit(c) && c != u':' && c != u'.')
        throwPlatformError(u"A URL has a broken bracketed host");
  } else {
    checkEncoded(host, Part::Host);
  }
  for (char16_t c : host) lower.push_back(toLowerAscii(c));
  return lower;
}

int32_t checkPort(std::u16string_view digits) {
  if (digits.empty()) return -1;
  int32_t port = 0;
  for (char16_t c : digits) {
    if (!isDigit(c)) throwPlatformError(u"A URL port is not a number");
    port = port * 10 + (c - u'0');
    if (port > 65535) throwPlatformError(u"A URL port is above 65535");
  }
  return port;
}

}  // namespace

URL::URL(std::u16string_view scheme, std::u16string_view path, bool isPathEncoded) {
  URL made;
  made.m_scheme = checkScheme(scheme);
  if (isPathEncoded) {
    checkEncoded(path, Part::Path);
    made.m_path = tql::WString(path);
  } else {
    made.m_path = encodePath(path);
  }
  // Without an authority a path that starts with "//" would read back as one.
  if (made.m_path.startsWith(u"//"))
    throwPlatformError(u"A URL path without a host cannot start with \"//\"");
  made.checkResource();
  *this = made;
}

URL URL::parse(std::u16string_view text) {
  URL url;
  const std::size_t colon = text.find(u':');
  if (colon == std::u16string_view::npos)
    throwPlatformError(u"A URL needs a scheme followed by ':'");
  url.m_scheme = checkScheme(text.substr(0, colon));
  std::u16string_view rest = text.substr(colon + 1);

  const std::size_t hash = rest.find(u'#');
  if (hash != std::u16string_view::npos) {
    checkEncoded(rest.substr(hash + 1), Part::QueryOrFragment);
    url.m_fragment = tql::WString(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  const std::size_t question = rest.find(u'?');
  if (question != std::u16string_view::npos) {
    checkEncoded(rest.substr(question + 1), Part::QueryOrFragment);
    url.m_query = tql::WString(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }

  if (rest.starts_with(u"//")) {
    url.m_hasAuthority = true;
    rest = rest.substr(2);
    const std::size_t slash = rest.find(u'/');
    const std::u16string_view authority = rest.substr(0, slash);
    rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash);
    if (authority.find(u'@') != std::u16string_view::npos)
      throwPlatformError(u"A URL with user information before the host is not accepted");
    // The port follows the last ':' that is not inside a bracketed host.
    const std::size_t bracketEnd = authority.rfind(u']');
    std::size_t portColon = authority.rfind(u':');
    if (bracketEnd != std::u16string_view::npos && portColon != std::u16string_view::npos &&
        portColon < bracketEnd)
      portColon = std::u16string_view::npos;
    url.m_host = checkHost(authority.substr(0, portColon));
    if (portColon != std::u16string_view::npos)
      url.m_port = checkPort(authority.substr(portColon + 1));
  }
  checkEncoded(rest, Part::Path);
  url.m_path = tql::WString(rest);
  url.checkResource();
  return url;
}

void URL::checkResource() const {
  if (!isResource()) return;
  if (m_hasAuthority || !m_query.empty() || !m_fragment.empty())
    throwPlatformError(
        u"A resource URL is \"kyres:\" followed by a module and a file path, nothing else");
  const tql::WString decoded = path();
  std::u16string_view rest = decoded.view();
  if (rest.empty()) throwPlatformError(u"A resource URL names no module");
  for (;;) {
    const std::size_t slash = rest.find(u'/');
    const std::u16string_view segment = rest.substr(0, slash);
    if (segment.empty() || segment == u"." || segment == u".." ||
        segment.find(u'\\') != std::u16string_view::npos)
      throwPlatformError(u"A resource URL path has an empty, \".\" or \"..\" segment, or a '\\'");
    if (slash == std::u16string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
}

tql::WString URL::path() const { return decode(m_path.view()); }

tql::WString URL::toString() const {
  if (isEmpty()) return {};
  tql::WString text = m_scheme;
  text += u':';
  if (m_hasAuthority) {
    text += u"//";
    text += m_host;
    if (m_port >= 0) {
      text += u':';
      text += tql::fromUtf8(std::to_string(m_port));
    }
  }
  text += m_path;
  if (!m_query.empty()) {
    text += u'?';
    text += m_query;
  }
  if (!m_fragment.empty()) {
    text += u'#';
    text += m_fragment;
  }
  return text;
}

}  // namespace core
