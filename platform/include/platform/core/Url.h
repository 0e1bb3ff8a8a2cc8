#pragma once
// An absolute URL: scheme, optional authority (host and port), path, query and fragment.
#include <cstdint>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// A parsed absolute URL, such as "kyres:chart/chart.xsd" or "http://example.org:8080/a/b?x#y".
///
/// The scheme and the host are kept in lower case; the path, query and fragment are kept in their
/// percent-encoded form (characters outside ASCII may stand as they are). Malformed text raises
/// core::Exception: no scheme, characters that a URL cannot hold (controls, spaces, '"', '<',
/// '>', '\', '^', '`', '{', '|', '}'), a broken or non-UTF-8 percent escape, an escaped NUL, a port
/// above 65535, and user information before the host (credentials are not carried in URLs here).
///
/// The resource scheme "kyres" names a file inside a module: "kyres:<module>/<file path>". It has
/// no authority and a path of non-empty segments none of which is "." or "..", so that a resource
/// URL can never reach outside its module.
class PLATFORM_API URL {
 public:
  static constexpr std::u16string_view kResourceScheme = u"kyres";

  /// The empty URL.
  URL() = default;
  /// A URL without authority: URL(u"kyres", u"chart/chart.xsd", false). With isPathEncoded false
  /// the path is plain text and is percent-encoded as needed; with true it must already be a valid
  /// encoded path. Bad parts raise core::Exception.
  URL(std::u16string_view scheme, std::u16string_view path, bool isPathEncoded);

  static URL parse(std::u16string_view text);

  bool isEmpty() const { return m_scheme.empty(); }
  bool isResource() const { return m_scheme == kResourceScheme; }

  const tql::WString& scheme() const { return m_scheme; }
  /// True when the URL has "//" and an authority (possibly with an empty host, as in file:///).
  bool hasAuthority() const { return m_hasAuthority; }
  const tql::WString& host() const { return m_host; }
  /// The port, or -1 when none is given.
  int32_t port() const { return m_port; }
  /// The path with its percent escapes decoded.
  tql::WString path() const;
  const tql::WString& encodedPath() const { return m_path; }
  /// Query and fragment without their '?' and '#', still encoded; empty when absent.
  const tql::WString& query() const { return m_query; }
  const tql::WString& fragment() const { return m_fragment; }

  /// The URL as text; parse(toString()) gives an equal URL.
  tql::WString toString() const;

  friend bool operator==(const URL& a, const URL& b) = default;

 private:
  void checkResource() const;

  tql::WString m_scheme;
  bool m_hasAuthority = false;
  tql::WString m_host;
  int32_t m_port = -1;
  tql::WString m_path;
  tql::WString m_query;
  tql::WString m_fragment;
};

}  // namespace core
