/*
 * Feeds small documents, held as strings, to the pull reader and checks the nodes, names,
 * attributes, namespaces and positions it reports. A test builds a reader over a whole document,
 * then calls read() to step from node to node; the accessors answer for the node last read.
 * Documents that are broken, refused or too large surface as xml2::XMLException with a failure
 * kind and a position, while limits out of range give an XMOBException. Small builders make the
 * deeply nested and attribute-heavy documents that the limit tests need.
 */
#include "platform/xmob/XmlPullReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmlTextWriter.h"

namespace xmob {
namespace {

using NodeType = XmlPullReader::NodeType;

/// Reads a whole document, returning a compact trace of the nodes: "<a", "/a", "'text".
std::string trace(std::string document) {
  // Construction and reading both happen in here, so a caller that expects a failure catches it
  // whichever of the two throws. The trace gathered up to then is lost with the exception.
  XmlPullReader reader(std::move(document));
  std::string out;
  for (NodeType t = reader.read(); t != NodeType::EndOfDocument; t = reader.read()) {
    if (t == NodeType::StartElement) out += "<" + std::string(reader.localName()) + " ";
    if (t == NodeType::EndElement) out += "/" + std::string(reader.localName()) + " ";
    // Text of white space alone is left out, so line breaks between elements do not show in the
    // trace.
    if (t == NodeType::Text && !reader.isWhitespace())
      out += "'" + std::string(reader.text()) + " ";
  }
  return out;
}

TEST(XmlPullReaderTest, ReportsElementsTextAndEmptyElements) {
  // The declaration, the comment and the instruction leave nothing in the trace, the entity
  // arrives as a plain ampersand, and the empty element c gives a start and an end like any other.
  EXPECT_EQ(trace("<?xml version=\"1.0\"?>\n<!-- c --><a><b>x &amp; y</b><c/><?pi z?></a>"),
            "<a <b 'x & y /b <c /c /a ");
}

TEST(XmlPullReaderTest, WriterOutputReadsBack) {
  XmlTextWriter writer;
  writer.startDocument();
  writer.startElement("p:root");
  writer.writeAttribute("xmlns:p", "urn:test");
  writer.startElement("p:item");
  writer.writeText("a < b\r\n\"c\"");
  writer.endElement();
  writer.endDocument();
  XmlPullReader reader(writer.takeOutput());
  // The first node is the root although the writer put a declaration before it: the declaration is
  // not reported as a node.
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  EXPECT_EQ(reader.namespaceUri(), "urn:test");
  EXPECT_EQ(reader.qualifiedName(), "p:root");
  // Steps over whatever lies before the next start element. The loop has no test for the end of
  // the document, so it relies on p:item having been written.
  while (reader.read() != NodeType::StartElement) {
  }
  EXPECT_EQ(reader.localName(), "item");
  ASSERT_EQ(reader.read(), NodeType::Text);
  // The carriage return survives because the writer escapes it.
  EXPECT_EQ(reader.text(), "a < b\r\n\"c\"");
}

TEST(XmlPullReaderTest, AttributesAndPrefixesAreFoundByNamespace) {
  XmlPullReader reader(
      "<r xmlns:p=\"urn:a\" xmlns:q=\"urn:b\">"
      "<e type=\"plain\" p:type=\"in a\" q:type=\"in b\" text=\"x &amp; &#x41;&lt;\" empty=\"\"/>"
      "<f xmlns:p=\"urn:c\" p:type=\"in c\"/></r>");
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  EXPECT_EQ(reader.attribute("type", ""), std::nullopt)
      << "namespace declarations are no attributes";
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  struct Case {
    const char* localName;
    const char* namespaceUri;
    std::optional<std::string> value;
  };
  // Three attributes share the local name "type" and differ by namespace alone; one without a
  // prefix is found under the empty namespace. An attribute that is present but empty gives an
  // empty string, an absent one nullopt. In "text" the character reference &#x41; becomes A, hence
  // "x & A<".
  const Case cases[] = {
      {"type", "", "plain"},           {"type", "urn:a", "in a"},       {"type", "urn:b", "in b"},
      {"type", "urn:c", std::nullopt}, {"text", "", "x & A<"},          {"empty", "", ""},
      {"missing", "", std::nullopt},   {"text", "urn:a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.localName) + " in \"" + c.namespaceUri + "\"");
    EXPECT_EQ(reader.attribute(c.localName, c.namespaceUri), c.value);
  }
  // Several names of one namespace at once answer as one at a time.
  for (const char* ns : {"", "urn:a", "urn:b", "urn:c"}) {
    SCOPED_TRACE(ns);
    // The names are in no order, one is asked for twice and one exists nowhere, so an answer must
    // land in the slot of its name rather than in the order of the attributes.
    const std::string_view names[] = {"text", "type", "missing", "type", "empty"};
    // Made anew for each namespace, so that no value of the previous round can pass for an answer.
    std::optional<std::string> values[5];
    reader.attributes(ns, names, values);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(values[i], reader.attribute(names[i], ns));
  }
  EXPECT_EQ(reader.lookupNamespace("p"), std::optional<std::string_view>("urn:a"));
  EXPECT_EQ(reader.lookupNamespace("z"), std::nullopt);
  // The empty element e reports an end of its own, which has to be read before f is reached.
  ASSERT_EQ(reader.read(), NodeType::EndElement);
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  EXPECT_EQ(reader.lookupNamespace("p"), std::optional<std::string_view>("urn:c"))
      << "the inner declaration holds";
  // Declared on r and not bound again on f, so it still holds here.
  EXPECT_EQ(reader.lookupNamespace("q"), std::optional<std::string_view>("urn:b"));
  EXPECT_EQ(reader.attribute("type", "urn:c"), std::optional<std::string>("in c"));
  EXPECT_EQ(reader.attribute("type", "urn:a"), std::nullopt);
}

TEST(XmlPullReaderTest, ElementNamespacesFollowTheDeclarationsInScope) {
  // A prefix bound again on an element, on an empty element and inside one, and the same
  // namespace declared again under another prefix.
  XmlPullReader reader(
      "<r xmlns:p=\"urn:a\"><p:x/><p:y xmlns:p=\"urn:b\"><p:y1/></p:y><p:z/>"
      "<p:e xmlns:p=\"urn:c\"/><p:f/><q:g xmlns:q=\"urn:a\"><p:h/><q:i/></q:g><p:j/></r>");
  std::string trace;
  for (NodeType t = reader.read(); t != NodeType::EndOfDocument; t = reader.read()) {
    // The document has no text, so a node that is not a start element can be taken for an end
    // element.
    trace += t == NodeType::StartElement ? "<" : "/";
    trace += std::string(reader.localName()) + "=" + std::string(reader.namespaceUri()) + " ";
  }
  // An end element reports the namespace of its start, even where its own tag made the
  // declaration: /y is still urn:b. The next element is back to the outer binding, so z is urn:a
  // again. Inside g both p and q stand for urn:a, which is why h and i agree.
  EXPECT_EQ(trace,
            "<r= <x=urn:a /x=urn:a <y=urn:b <y1=urn:b /y1=urn:b /y=urn:b <z=urn:a /z=urn:a "
            "<e=urn:c /e=urn:c <f=urn:a /f=urn:a <g=urn:a <h=urn:a /h=urn:a <i=urn:a /i=urn:a "
            "/g=urn:a <j=urn:a /j=urn:a /r= ");
}

struct FailureCase {
  const char* name;
  // A std::string and not a plain pointer, because the UTF-16 case holds zero bytes; it is built
  // with its length of 10, as the literal would otherwise end at the first of them.
  std::string document;
  xml2::ParseFailure failure;
  int32_t line;
};

TEST(XmlPullReaderTest, HostileAndBrokenInputIsRefusedWithPosition) {
  const FailureCase cases[] = {
      {"malformed", "<a>\n<b></c>\n</a>", xml2::ParseFailure::Malformed, 2},
      {"truncated", "<a>\n<b>text", xml2::ParseFailure::Truncated, 2},
      {"empty", "", xml2::ParseFailure::Truncated, 1},
      {"doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"x\">]>\n<a>&e;</a>",
       xml2::ParseFailure::Refused, 2},
      {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
       xml2::ParseFailure::Refused, 1},
      {"undeclared entity", "<a>&e;</a>", xml2::ParseFailure::Refused, 1},
      {"utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10), xml2::ParseFailure::Encoding, 1},
      {"latin1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
       xml2::ParseFailure::Encoding, 1},
      {"extra content", "<a/><b/>", xml2::ParseFailure::Malformed, 1},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      trace(c.document);
      // Reached when the trace returns normally, which is a failure for each of these documents.
      ADD_FAILURE() << "no exception";
    } catch (const xml2::XMLException& e) {
      EXPECT_EQ(e.failure(), c.failure) << e.what();
      EXPECT_EQ(e.position().line, c.line) << e.what();
      EXPECT_NE(e.object(), nullptr);
    }
  }
}

TEST(XmlPullReaderTest, EntityBombIsRefusedBeforeExpansion) {
  std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
  bomb += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n";
  // Each entity holds ten of the one before. lol1 stands for 10 times "lol", so lol9 would stand
  // for 10^9 times, three billion characters, if it were ever expanded.
  for (int i = 2; i <= 9; ++i)
    bomb += "<!ENTITY lol" + std::to_string(i) + " \"" + [&] {
      std::string s;
      for (int k = 0; k < 10; ++k) s += "&lol" + std::to_string(i - 1) + ";";
      return s;
    }() + "\">\n";
  bomb += "]>\n<lolz>&lol9;</lolz>";
  EXPECT_THROW(trace(bomb), xml2::XMLException);
}

TEST(XmlPullReaderTest, StartElementPositionHasLineAndColumn) {
  XmlPullReader reader("<a>\n  <b/>\n</a>");
  reader.read();
  reader.read();  // white space
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  // Lines and columns count from 1, so the two spaces before the tag put its '<' at column 3.
  EXPECT_EQ(reader.position(), (xml2::Position{2, 3}));
}

TEST(XmlPullReaderTest, ElementsOfOneNameOnOneLineEachHaveTheirOwnColumn) {
  // "<r><b/>ä<b/><c><b/></c></r>": the third b stands after a two-byte character and a c.
  XmlPullReader reader("<r><b/>\xC3\xA4<b/><c><b/></c></r>");
  std::vector<int32_t> columns;
  for (NodeType t = reader.read(); t != NodeType::EndOfDocument; t = reader.read()) {
    if (t != NodeType::StartElement) continue;
    columns.push_back(reader.position().column);
    EXPECT_EQ(reader.position().column, columns.back()) << "asked twice, the same answer";
  }
  // Columns count characters, not bytes. The first b fills columns 4 to 7 and the two-byte
  // character column 8, so the next b is at 9; a count of bytes would give 10.
  EXPECT_EQ(columns, (std::vector<int32_t>{1, 4, 9, 13, 16}));
}

TEST(XmlPullReaderTest, StartElementPositionsAreFoundByNumberInAnyOrder) {
  // Markup that holds a '<' of its own (a comment, an attribute's '>', CDATA, an instruction), a
  // two-byte character and a start tag over two lines, whose position is that of its '<'.
  XmlPullReader reader(
      "<?xml version=\"1.0\"?>\n<!-- <x> -->\n<r a=\"1>2\"><b/><![CDATA[<c>]]>\xC3\xA4<?pi <d>?><b\n"
      "  k=\"v\"/><c><b/></c></r>");
  const std::vector<xml2::Position> expected = {{3, 1}, {3, 12}, {3, 42}, {4, 10}, {4, 13}};
  std::vector<uint64_t> numbers;
  for (NodeType t = reader.read(); t != NodeType::EndOfDocument; t = reader.read()) {
    if (t != NodeType::StartElement) {
      // Zero means that the current node is no start element; the numbers of elements begin at 1.
      EXPECT_EQ(reader.startElementNumber(), 0u);
      continue;
    }
    numbers.push_back(reader.startElementNumber());
    // Stops the test before the next line could index past the end of the expected positions.
    ASSERT_LE(numbers.size(), expected.size());
    EXPECT_EQ(reader.position(), expected[numbers.size() - 1]);
  }
  ASSERT_EQ(numbers, (std::vector<uint64_t>{1, 2, 3, 4, 5}));
  // After the end, backwards and skipping about, as error reports ask.
  for (uint64_t number : {5, 4, 1, 3, 3, 2, 5}) {
    SCOPED_TRACE(number);
    // Element numbers begin at 1 and the vector at 0, hence the shift. The lookup has to work
    // although the reader already stands at the end of the document.
    EXPECT_EQ(reader.startElementPosition(number), expected[number - 1]);
  }
  // A number beyond the elements read gives {0, 0}, which cannot be mistaken for a place, since
  // lines and columns begin at 1.
  EXPECT_EQ(reader.startElementPosition(6), (xml2::Position{0, 0})) << "not read";
}

// Each start tag is three characters long and all stand on one line, so the element at level n
// begins at column 3 * (n - 1) + 1. The limit cases derive their columns from this.
std::string nested(int32_t levels) {
  std::string doc;
  for (int32_t i = 0; i < levels; ++i) doc += "<a>";
  for (int32_t i = 0; i < levels; ++i) doc += "</a>";
  return doc;
}

// The names a0, a1 and so on all differ, since XML does not allow an attribute name twice in one
// tag.
std::string withAttributes(int32_t count) {
  std::string doc = "<r";
  for (int32_t i = 0; i < count; ++i)
    doc += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  return doc + "/>";
}

XmlPullReader::Limits limits(int32_t maxDepth, int32_t maxAttributes) {
  XmlPullReader::Limits l;
  l.maxDepth = maxDepth;
  l.maxAttributes = maxAttributes;
  return l;
}

struct LimitCase {
  const char* name;
  std::string document;
  XmlPullReader::Limits limits;
  // When false, the document must be read to its end without an exception, and the position and
  // message below go unused.
  bool isRefused;
  xml2::Position where;  // of the refused element
  // A part of the exception's text, not the whole of it.
  const char* message;
};

TEST(XmlPullReaderTest, DocumentsBeyondTheLimitsAreRefusedAsTooLargeBeforeParsing) {
  const XmlPullReader::Limits defaults;
  // The depth limit counts the levels below the root, so a limit of n lets n + 1 nested elements
  // through. With 16, the 18th element is the first refused, at column 3 * 17 + 1 = 52; with the
  // default of 256, 257 levels pass and the 258th fails.
  const LimitCase cases[] = {
      {"deeper than a small limit",
       nested(40),
       limits(16, 1024),
       true,
       {1, 52},
       "nested deeper than 16 levels"},
      {"as deep as the default limit", nested(257), defaults, false, {}, ""},
      {"one deeper than the default limit, which libxml2 itself calls malformed",
       nested(258),
       defaults,
       true,
       {1, 3 * 257 + 1},
       "nested deeper than 256 levels"},
      {"as deep as a raised limit", nested(1001), limits(1000, 1024), false, {}, ""},
      {"deeper than a raised limit",
       nested(1002),
       limits(1000, 1024),
       true,
       {1, 3 * 1001 + 1},
       "than 1000 levels"},
      {"the hard cap may be set",
       nested(XmlPullReader::kMaxDepthLimit + 1),
       limits(XmlPullReader::kMaxDepthLimit, 1024),
       false,
       {},
       ""},
      {"empty elements, comments, sections and instructions do not nest",
       "<r><a/><!-- <b><b> --><![CDATA[<c><c>]]><?p <d><d>?><a>x > y</a><a\n/></r>",
       limits(1, 1024),
       false,
       {},
       ""},
      {"as many attributes as the limit; quoted '=' and '>' are values",
       "<r a=\"1\" b='2=>' c = \"x=y>z\"/>",
       limits(4, 3),
       false,
       {},
       ""},
      {"one attribute more than the limit, on its line",
       "<r>\n  <e a=\"1\" b=\"2\"/>\n</r>",
       limits(4, 1),
       true,
       {2, 3},
       "more than 1 attributes"},
      {"namespace declarations are attributes",
       "<r xmlns=\"urn:a\" xmlns:p=\"urn:b\"/>",
       limits(4, 1),
       true,
       {1, 1},
       "more than 1 attributes"},
      {"as many attributes as the default limit", withAttributes(1024), defaults, false, {}, ""},
      {"one more than the default limit",
       withAttributes(1025),
       defaults,
       true,
       {1, 1},
       "more than 1024 attributes"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // Stands inside the try block, so a refusal counts whether it comes from the constructor or
      // from a later read().
      XmlPullReader reader(c.document, c.limits);
      while (reader.read() != NodeType::EndOfDocument) {
      }
      EXPECT_FALSE(c.isRefused) << "no exception";
    } catch (const xml2::XMLException& e) {
      ASSERT_TRUE(c.isRefused) << e.what();
      EXPECT_EQ(e.failure(), xml2::ParseFailure::TooLarge) << e.what();
      EXPECT_EQ(e.position(), c.where) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(XmlPullReaderTest, LimitsOutOfTheirRangesAreInvalidArguments) {
  // One above the cap, then a negative value for each of the two limits.
  const XmlPullReader::Limits cases[] = {limits(XmlPullReader::kMaxDepthLimit + 1, 1024),
                                         limits(-1, 1024), limits(256, -1)};
  for (const XmlPullReader::Limits& l : cases) {
    // The depth differs in all three cases, so it is enough to tell which one failed.
    SCOPED_TRACE(l.maxDepth);
    try {
      XmlPullReader reader("<a/>", l);
      ADD_FAILURE() << "no exception";
    } catch (const XMOBException& e) {
      EXPECT_EQ(e.code(), toInt(ErrorCode::InvalidArgument)) << e.what();
    }
  }
}

}  // namespace
}  // namespace xmob
