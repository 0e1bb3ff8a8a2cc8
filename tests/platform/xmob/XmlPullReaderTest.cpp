#include "platform/xmob/XmlPullReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xmob/XmlTextWriter.h"

namespace xmob {
namespace {

using NodeType = XmlPullReader::NodeType;

/// Reads a whole document, returning a compact trace of the nodes: "<a", "/a", "'text".
std::string trace(std::string document) {
  XmlPullReader reader(std::move(document));
  std::string out;
  for (NodeType t = reader.read(); t != NodeType::EndOfDocument; t = reader.read()) {
    if (t == NodeType::StartElement) out += "<" + std::string(reader.localName()) + " ";
    if (t == NodeType::EndElement) out += "/" + std::string(reader.localName()) + " ";
    if (t == NodeType::Text && !reader.isWhitespace()) out += "'" + std::string(reader.text()) + " ";
  }
  return out;
}

TEST(XmlPullReaderTest, ReportsElementsTextAndEmptyElements) {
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
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  EXPECT_EQ(reader.namespaceUri(), "urn:test");
  EXPECT_EQ(reader.qualifiedName(), "p:root");
  while (reader.read() != NodeType::StartElement) {
  }
  EXPECT_EQ(reader.localName(), "item");
  ASSERT_EQ(reader.read(), NodeType::Text);
  // The carriage return survives because the writer escapes it.
  EXPECT_EQ(reader.text(), "a < b\r\n\"c\"");
}

struct FailureCase {
  const char* name;
  std::string document;
  xml2::ParseFailure failure;
  int32_t line;
};

TEST(XmlPullReaderTest, HostileAndBrokenInputIsRefusedWithPosition) {
  const FailureCase cases[] = {
      {"malformed", "<a>\n<b></c>\n</a>", xml2::ParseFailure::Malformed, 2},
      {"truncated", "<a>\n<b>text", xml2::ParseFailure::Truncated, 2},
      {"empty", "", xml2::ParseFailure::Truncated, 1},
      {"doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"x\">]>\n<a>&e;</a>", xml2::ParseFailure::Refused, 2},
      {"external entity",
       "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", xml2::ParseFailure::Refused, 1},
      {"undeclared entity", "<a>&e;</a>", xml2::ParseFailure::Refused, 1},
      {"utf16", std::string("\xFF\xFE<\0a\0/\0>\0", 10), xml2::ParseFailure::Encoding, 1},
      {"latin1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", xml2::ParseFailure::Encoding, 1},
      {"extra content", "<a/><b/>", xml2::ParseFailure::Malformed, 1},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      trace(c.document);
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
  for (int i = 2; i <= 9; ++i)
    bomb += "<!ENTITY lol" + std::to_string(i) + " \"" +
            [&] {
              std::string s;
              for (int k = 0; k < 10; ++k) s += "&lol" + std::to_string(i - 1) + ";";
              return s;
            }() +
            "\">\n";
  bomb += "]>\n<lolz>&lol9;</lolz>";
  EXPECT_THROW(trace(bomb), xml2::XMLException);
}

TEST(XmlPullReaderTest, StartElementPositionHasLineAndColumn) {
  XmlPullReader reader("<a>\n  <b/>\n</a>");
  reader.read();
  reader.read();  // white space
  ASSERT_EQ(reader.read(), NodeType::StartElement);
  EXPECT_EQ(reader.position(), (xml2::Position{2, 3}));
}

TEST(XmlPullReaderTest, DepthLimitIsEnforced) {
  std::string doc;
  for (int i = 0; i < 40; ++i) doc += "<a>";
  for (int i = 0; i < 40; ++i) doc += "</a>";
  XmlPullReader::Limits limits;
  limits.maxDepth = 16;
  XmlPullReader reader(doc, limits);
  try {
    while (reader.read() != NodeType::EndOfDocument) {
    }
    ADD_FAILURE() << "no exception";
  } catch (const xml2::XMLException& e) {
    EXPECT_EQ(e.failure(), xml2::ParseFailure::TooLarge);
  }
}

}  // namespace
}  // namespace xmob
