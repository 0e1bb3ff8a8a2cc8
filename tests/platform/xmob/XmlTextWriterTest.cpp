/*
 * Checks the text writer against libxml2's. One test drives both writers through the same random
 * sequence of calls and compares their output byte for byte, with and without indentation. The
 * random state starts from a seed that the failure message names, so a failing document can be
 * made again. The other test hands calls in a wrong order or with empty names to a new writer and
 * expects an exception.
 */
#include "platform/xmob/XmlTextWriter.h"

#include <gtest/gtest.h>
#include <libxml/xmlwriter.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/xmob/XMOBException.h"

namespace xmob {
namespace {

/// libxml2's own text writer, set up as the documents were written before: the output the writer
/// must give byte for byte.
class LibXmlWriter {
 public:
  explicit LibXmlWriter(bool indent) {
    // The address of m_output is handed over as the context that append gets back, so bytes
    // written by libxml2 end up in this object. There is no close callback and no encoder.
    xmlOutputBufferPtr out = xmlOutputBufferCreateIO(&append, nullptr, &m_output, nullptr);
    m_writer = xmlNewTextWriter(out);
    if (indent) {
      xmlTextWriterSetIndent(m_writer, 1);
      xmlTextWriterSetIndentString(m_writer, reinterpret_cast<const xmlChar*>("  "));
    }
  }
  // Freeing the writer also closes its buffer, which may still pass bytes to append. That works
  // because a destructor's body runs before the members are destroyed, so m_output still exists.
  ~LibXmlWriter() { xmlFreeTextWriter(m_writer); }
  // A copy would share m_writer and free it twice, and the buffer would go on writing to the first
  // object's m_output.
  LibXmlWriter(const LibXmlWriter&) = delete;
  LibXmlWriter& operator=(const LibXmlWriter&) = delete;

  bool startDocument() {
    // libxml2 returns a count of bytes or -1, so zero is a success too; the same test serves the
    // methods below.
    return xmlTextWriterStartDocument(m_writer, "1.0", "UTF-8", nullptr) >= 0;
  }
  bool startElement(const std::string& name) {
    return xmlTextWriterStartElement(m_writer, xml(name)) >= 0;
  }
  bool writeAttribute(const std::string& name, const std::string& value) {
    return xmlTextWriterWriteAttribute(m_writer, xml(name), xml(value)) >= 0;
  }
  bool writeText(const std::string& text) {
    return xmlTextWriterWriteString(m_writer, xml(text)) >= 0;
  }
  bool endElement() { return xmlTextWriterEndElement(m_writer) >= 0; }
  bool endDocument() { return xmlTextWriterEndDocument(m_writer) >= 0; }
  std::string output() {
    // Bytes may still wait in libxml2's buffer; without the flush the copy could lack its end.
    xmlTextWriterFlush(m_writer);
    return m_output;
  }

 private:
  static const xmlChar* xml(const std::string& s) {
    // The pointer carries no length, so libxml2 stops at a zero byte: of the piece "x\0y" it sees
    // "x". The tested writer gets the whole string and still has to give the same output.
    return reinterpret_cast<const xmlChar*>(s.c_str());
  }
  static int append(void* context, const char* buffer, int length) {
    // Returning the full length tells libxml2 that all bytes were taken.
    static_cast<std::string*>(context)->append(buffer, static_cast<std::size_t>(length));
    return length;
  }
  std::string m_output;
  xmlTextWriterPtr m_writer = nullptr;
};

/// Texts that reach every escape: markup characters, white space, characters beyond ASCII,
/// broken UTF-8, a zero byte and the empty text.
const std::vector<std::string>& pieces() {
  static const std::vector<std::string> kPieces = {"a",
                                                   "text",
                                                   " ",
                                                   "<",
                                                   ">",
                                                   "&",
                                                   "\"",
                                                   "'",
                                                   "\r",
                                                   "\n",
                                                   "\t",
                                                   "\xC3\xA9",
                                                   "\xE4\xB8\xAD",
                                                   "\xF0\x9F\x98\x80",
                                                   "\xEF\xBF\xBF",
                                                   "\x80",
                                                   "\xC3",
                                                   "\xE4\xB8",
                                                   std::string("x\0y", 3),
                                                   "]]>",
                                                   "",
                                                   "12.5"};
  return kPieces;
}

std::string randomText(uint32_t& state) {
  // At most four pieces, and with none the text is empty. Pieces may join into something new:
  // "\xC3" followed by "\x80" is a valid character, though each alone is broken UTF-8.
  std::string text;
  const int32_t count = core::nextRandom(state) % 5;
  for (int32_t i = 0; i < count; ++i)
    text += pieces()[static_cast<std::size_t>(core::nextRandom(state)) % pieces().size()];
  return text;
}

std::string randomName(uint32_t& state) {
  // Elements and attributes draw from the same names, so a tag may carry one attribute twice or a
  // prefix without a declaration. The test compares bytes and does not parse the result.
  static const char* const kNames[] = {"a", "p:item", "chm:Value", "xmlns:p", "xsi:type", "b1"};
  return kNames[core::nextRandom(state) % 6];
}

TEST(XmlTextWriterTest, WritesWhatLibXmlWritesForRandomDocuments) {
  for (bool indent : {false, true}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE(std::string(indent ? "indented, seed " : "one line, seed ") +
                   std::to_string(seed));
      // Starts again from the seed for each indent setting, so both settings see the same sequence
      // of calls.
      uint32_t state = seed;
      LibXmlWriter expected(indent);
      XmlTextWriter actual(indent);
      // A tenth of the documents go without the declaration, which names their encoding.
      if (seed % 10 != 0) {
        ASSERT_TRUE(expected.startDocument());
        actual.startDocument();
      }
      // Mirrors the number of open elements, which depth() must equal after each step.
      int32_t open = 0;
      // True while the last start tag can still take attributes. Text, even when empty, and an end
      // both clear it.
      bool tagOpen = false;
      const int32_t steps = 1 + core::nextRandom(state) % 40;
      for (int32_t step = 0; step < steps; ++step) {
        const int32_t what = core::nextRandom(state) % 10;
        // With nothing open, a start is forced, so text, attributes and ends stay inside an
        // element, and a document may get several roots. Otherwise 0 to 2 start an element, 3 and
        // 4 write an attribute, 5 and 6 text, and 7 to 9 an end. A draw of 4 when the tag is
        // closed falls through to text.
        if (open == 0 || what < 3) {
          const std::string name = randomName(state);
          ASSERT_TRUE(expected.startElement(name));
          actual.startElement(name);
          ++open;
          tagOpen = true;
        } else if (what < 5 && tagOpen) {
          // Drawn once into locals, because a second draw for the other writer would give other
          // strings.
          const std::string name = randomName(state);
          const std::string value = randomText(state);
          ASSERT_TRUE(expected.writeAttribute(name, value));
          actual.writeAttribute(name, value);
        } else if (what < 7) {
          const std::string text = randomText(state);
          ASSERT_TRUE(expected.writeText(text));
          actual.writeText(text);
          tagOpen = false;
        } else {
          ASSERT_TRUE(expected.endElement());
          actual.endElement();
          --open;
          tagOpen = false;
        }
        ASSERT_EQ(actual.depth(), open);
      }
      // Half of the documents are left to endDocument to close.
      if (seed % 2 == 0) {
        for (; open > 0; --open) {
          ASSERT_TRUE(expected.endElement());
          actual.endElement();
        }
      }
      // For odd seeds elements may still be open here, and both writers have to close them in the
      // same way.
      ASSERT_TRUE(expected.endDocument());
      actual.endDocument();
      EXPECT_EQ(actual.output(), expected.output());
    }
  }
}

TEST(XmlTextWriterTest, MisuseFailsWhereLibXmlFails) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*misuse)(XmlTextWriter&);
  };
  const Case cases[] = {
      {"an attribute after content",
       [](XmlTextWriter& w) {
         w.startElement("a");
         w.writeText("x");
         w.writeAttribute("b", "c");
       }},
      {"an attribute outside every element", [](XmlTextWriter& w) { w.writeAttribute("b", "c"); }},
      {"an attribute without a name",
       [](XmlTextWriter& w) {
         w.startElement("a");
         w.writeAttribute("", "c");
       }},
      {"an element without a name", [](XmlTextWriter& w) { w.startElement(""); }},
      {"an end without an element", [](XmlTextWriter& w) { w.endElement(); }},
      {"a declaration inside an element",
       [](XmlTextWriter& w) {
         w.startElement("a");
         w.startDocument();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new writer for each case, so an element left open by one cannot change what the next one
    // tests.
    XmlTextWriter writer;
    EXPECT_THROW(c.misuse(writer), XMOBException);
  }
}

}  // namespace
}  // namespace xmob
