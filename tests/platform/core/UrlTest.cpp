/*
 * Checks that URL text is split into parts, normalised and written back, and that malformed text
 * throws. Well-formed rows compare each part and then parse the formatted text again, which must
 * give an equal URL. Construction from a scheme and a path is held to the same rules as parsing,
 * with stricter ones for the kyres scheme.
 */
#include "platform/core/Url.h"

#include <gtest/gtest.h>

#include "platform/tql/Utf.h"

using core::URL;

namespace {

std::string utf8(const tql::WString& text) { return tql::toUtf8(text); }

TEST(Url, ParsesWellFormedUrls) {
  struct Case {
    const char16_t* text;
    const char16_t* scheme;
    bool hasAuthority;
    const char16_t* host;
    int32_t port;
    const char16_t* path;  // decoded
    const char16_t* query;
    const char16_t* fragment;
    const char16_t* formatted;
  };
  const Case cases[] = {
      {u"kyres:chart/chart.xsd", u"kyres", false, u"", -1, u"chart/chart.xsd", u"", u"",
       u"kyres:chart/chart.xsd"},
      {u"KyRes:chart/model.xmob", u"kyres", false, u"", -1, u"chart/model.xmob", u"", u"",
       u"kyres:chart/model.xmob"},
      {u"http://Example.ORG:8080/a/b?x=1&y#top", u"http", true, u"example.org", 8080, u"/a/b",
       u"x=1&y", u"top", u"http://example.org:8080/a/b?x=1&y#top"},
      {u"file:///tmp/out.svg", u"file", true, u"", -1, u"/tmp/out.svg", u"", u"",
       u"file:///tmp/out.svg"},
      {u"http://[::1]:80/", u"http", true, u"[::1]", 80, u"/", u"", u"", u"http://[::1]:80/"},
      {u"http://host", u"http", true, u"host", -1, u"", u"", u"", u"http://host"},
      {u"http://host:/x", u"http", true, u"host", -1, u"/x", u"", u"", u"http://host/x"},
      {u"http://a.b/%C3%A9t%C3%A9%20x", u"http", true, u"a.b", -1, u"/été x", u"", u"",
       u"http://a.b/%C3%A9t%C3%A9%20x"},
      {u"http://a.b/été", u"http", true, u"a.b", -1, u"/été", u"", u"", u"http://a.b/été"},
      {u"urn:isbn:0451450523", u"urn", false, u"", -1, u"isbn:0451450523", u"", u"",
       u"urn:isbn:0451450523"},
      {u"x-y.z+w:?q=a/b?c", u"x-y.z+w", false, u"", -1, u"", u"q=a/b?c", u"", u"x-y.z+w:?q=a/b?c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.text)));
    const URL url = URL::parse(c.text);
    EXPECT_EQ(url.scheme(), c.scheme);
    EXPECT_EQ(url.hasAuthority(), c.hasAuthority);
    EXPECT_EQ(url.host(), c.host);
    EXPECT_EQ(url.port(), c.port);
    EXPECT_EQ(utf8(url.path()), utf8(tql::WString(c.path)));
    EXPECT_EQ(url.query(), c.query);
    EXPECT_EQ(url.fragment(), c.fragment);
    EXPECT_EQ(utf8(url.toString()), utf8(tql::WString(c.formatted)));
    EXPECT_EQ(URL::parse(url.toString().view()), url);
  }
}

TEST(Url, RejectsMalformedUrls) {
  // A lone surrogate is not valid UTF-16, so it is spelled out as array elements; the final 0 ends
  // the text for code that takes a plain pointer.
  const char16_t unpaired[] = {u'h', u't', u't', u'p', u':', u'/', u'/', u'h', u'/', 0xD800, 0};
  // The rows from "kyres:" on break rules of that scheme alone: a non-empty relative path, no
  // empty or ".." segments, no query or fragment. Escapes are decoded before the check, so %2E%2E
  // counts as ".." and %5C as a backslash.
  const char16_t* const rejects[] = {
      u"",
      u"chart/chart.xsd",
      u":x",
      u"1abc:x",
      u"ht tp://x",
      u"http://a b/",
      u"http://x/a b",
      u" http://x/",
      u"http://x/\u0001",
      u"http://x/<y>",
      u"http://x/a\\b",
      u"http://x/%zz",
      u"http://x/%4",
      u"http://x/%C3",
      u"http://x/%FF",
      u"http://x/%00",
      u"http://x:65536/",
      u"http://x:8a/",
      u"http://user:secret@x/",
      u"http://[::1/",
      u"http://[::g]/",
      u"http://a:b:80/",
      u"http://hôte/",
      unpaired,
      u"kyres:",
      u"kyres://chart/chart.xsd",
      u"kyres:chart/../secret",
      u"kyres:chart/%2E%2E/secret",
      u"kyres:chart//x",
      u"kyres:/chart/x",
      u"kyres:chart/x/",
      u"kyres:chart/x%5Cy",
      u"kyres:chart/x?y",
      u"kyres:chart/x#y",
  };
  for (const char16_t* text : rejects) {
    SCOPED_TRACE(utf8(tql::WString(text)));
    EXPECT_THROW(URL::parse(text), core::Exception);
  }
}

TEST(Url, BuildsFromSchemeAndPath) {
  const URL schema(URL::kResourceScheme, u"chart/chart.xsd", false);
  EXPECT_EQ(schema, URL::parse(u"kyres:chart/chart.xsd"));
  EXPECT_TRUE(schema.isResource());

  // With false the path is plain text and gets escaped, so the space becomes %20 and the percent
  // sign %25; with true, as below, it is taken as already escaped.
  const URL spaced(u"kyres", u"chart/a b%.png", false);
  EXPECT_EQ(spaced.encodedPath(), u"chart/a%20b%25.png");
  EXPECT_EQ(spaced.path(), u"chart/a b%.png");
  EXPECT_EQ(URL::parse(spaced.toString().view()), spaced);

  const URL encoded(u"http", u"/x%20y", true);
  EXPECT_EQ(encoded.path(), u"/x y");

  EXPECT_THROW(URL(u"kyres", u"chart/../x", false), core::Exception);
  EXPECT_THROW(URL(u"kyres", u"", false), core::Exception);
  EXPECT_THROW(URL(u"http", u"%zz", true), core::Exception);
  // Written after "x:", this path would read back as a host named evil, so it cannot be allowed
  // without an authority.
  EXPECT_THROW(URL(u"x", u"//evil/path", false), core::Exception);
  EXPECT_THROW(URL(u"", u"x", false), core::Exception);
  EXPECT_TRUE(URL().isEmpty());
  EXPECT_TRUE(URL().toString().empty());
}

}  // namespace
