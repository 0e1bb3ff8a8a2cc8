/*
 * Tests reading and writing of whole documents through a registry that knows the Toy type. Good
 * documents must give back equal fields, whatever the order of their elements. For bad ones, a
 * table of cases is read one by one, and both the exception and the value left behind are checked,
 * since a failed read must not change its target. The last tests turn to the writer's type check
 * and to how the registry ends its bindings.
 */
#include <gtest/gtest.h>

#include <string>

#include "XmobTestSupport.h"
#include "platform/xmob/XMOBException.h"

namespace xmob::test {
namespace {

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";

std::string repeated(std::string_view text, int32_t count) {
  std::string result;
  for (int32_t i = 0; i < count; ++i) result += text;
  return result;
}

class SerializerTest : public ::testing::Test {
 protected:
  com::ComPtr<IXmobTypeRegistry> m_registry = makeTestRegistry();
};

TEST_F(SerializerTest, ToyRoundTripsWithThePreferredPrefix) {
  // The title holds markup characters, quotes and a carriage return. An XML parser turns a literal
  // \r\n into \n, so the title comes back equal only if the writer escapes the carriage return.
  ToyFields written{42, u"Hello <&> \"world\"\r\n", true};
  std::string xml = writeDocument(m_registry.get(), makeToy(written));
  EXPECT_NE(xml.find("<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<chm:Count>42</chm:Count>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<chm:Enabled>true</chm:Enabled>"), std::string::npos) << xml;
  core::Value read;
  readDocument(m_registry.get(), xml, read);
  EXPECT_EQ(toyOf(read), written);
}

TEST_F(SerializerTest, PropertiesAreFoundByNumberInAnyOrder) {
  // Package order is Count, Title, Enabled; the document has another order and a repeat, and the
  // last Title wins.
  std::string xml =
      std::string(kHeader) +
      "  <chm:Enabled>1</chm:Enabled>\n  <chm:Title>first</chm:Title>\n"
      "  <!-- a comment --><chm:Count>-5</chm:Count>\n  <chm:Title>second</chm:Title>\n</chm:Toy>\n";
  core::Value read;
  // Enabled is given as 1 here and must be read as true, although the writer spells it out as a
  // word.
  readDocument(m_registry.get(), xml, read);
  EXPECT_EQ(toyOf(read), (ToyFields{-5, u"second", true}));
}

struct BadDocument {
  const char* name;
  std::string body;  // after kHeader
  int32_t code;
  int32_t line;
};

TEST_F(SerializerTest, BadDocumentsRaiseCodeAndPositionAndLeaveTheValue) {
  const BadDocument cases[] = {
      {"malformed", "  <chm:Count>1</chm:Title>\n</chm:Toy>", 11, 3},
      {"unknown element", "  <chm:Count>1</chm:Count>\n  <chm:Colour>red</chm:Colour>\n</chm:Toy>",
       11, 4},
      {"wrong kind", "  <chm:Count>many</chm:Count>\n</chm:Toy>", 6, 3},
      {"out of range", "  <chm:Count>2147483648</chm:Count>\n</chm:Toy>", 6, 3},
      {"wrong tagged kind", "  <chm:Title xsi:type=\"xs:boolean\">true</chm:Title>\n</chm:Toy>", 6,
       3},
      {"unknown type tag", "  <chm:Title xsi:type=\"xs:nothing\">x</chm:Title>\n</chm:Toy>", 1, 3},
      {"a type tag after its prefix is bound again",
       "  <chm:Title xsi:type=\"xs:string\">a</chm:Title>\n"
       "  <chm:Title xmlns:xs=\"urn:other\" xsi:type=\"xs:string\">b</chm:Title>\n</chm:Toy>",
       1, 4},
      {"text in content", "  stray\n  <chm:Count>1</chm:Count>\n</chm:Toy>", 11, 3},
      {"element inside a value", "  <chm:Count><chm:Count>1</chm:Count></chm:Count>\n</chm:Toy>", 6,
       3},
      {"truncated", "  <chm:Count>1</chm:Count>\n  <chm:Title>abc", 11, 4},
      {"nested deeper than the reader's limit",
       "  " + repeated("<chm:Title>", 300) + "\n</chm:Toy>", 8, 3},
      {"more attributes than the reader's limit",
       "  <chm:Count" + repeated(" a=\"1\"", 1100) + ">1</chm:Count>\n</chm:Toy>", 8, 3},
  };
  for (const BadDocument& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value value = makeToy(ToyFields{1, u"before", false});
    // Kept for comparison only. The same pointer afterwards shows that the value was not replaced,
    // and the equal fields show that it was not partly filled: one case reads the Title "a" before
    // it fails, yet "before" must remain.
    core::IValue* before = value.getIValue();
    try {
      readDocument(m_registry.get(), std::string(kHeader) + c.body, value);
      ADD_FAILURE() << "no exception";
    } catch (const XMOBException& e) {
      EXPECT_EQ(e.code(), c.code) << e.what();
      EXPECT_EQ(e.position().line, c.line) << e.what();
      EXPECT_GT(e.position().column, 0) << e.what();
    }
    EXPECT_EQ(value.getIValue(), before);
    EXPECT_EQ(toyOf(value), (ToyFields{1, u"before", false}));
  }
}

TEST_F(SerializerTest, ParserErrorsAreCaughtAsPlatformExceptionsWithTheParserDetails) {
  try {
    core::Value value;
    readDocument(m_registry.get(), std::string(kHeader) + "<chm:Count>1</chm:Count", value);
    FAIL() << "no exception";
  } catch (const core::Exception& e) {
    // A caller that knows just core::Exception can recognise the error by its kind and get the
    // parser's details by querying the attached object. The document breaks off inside an end tag,
    // hence Truncated.
    EXPECT_EQ(e.kind(), kXmobExceptionKind);
    com::ComPtr<xml2::IXmlErrorInfo> info = com::queryInterface<xml2::IXmlErrorInfo>(e.object());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->failure(), xml2::ParseFailure::Truncated);
  }
}

// Holds a complete document instead of a body for kHeader, because a DOCTYPE has to stand before
// the root element, which kHeader already opens.
struct HostileDocument {
  const char* name;
  std::string document;
};

// In the entity bomb, a is 10 characters long, b 100, c 1000 and d 10000, so the three references
// in Title would expand to 30000. The last case has no DOCTYPE, and its undeclared entity must be
// refused in the same way.
TEST_F(SerializerTest, HostileDocumentsAreRefusedBeforeAnythingIsExpanded) {
  // The SYSTEM entities name a file whose content must never appear, and an address that must
  // never be contacted; refusing the DOCTYPE before parsing guarantees both.
  const HostileDocument cases[] = {
      {"doctype",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE chm:Toy>\n<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\"/>"},
      {"external file entity",
       "<!DOCTYPE t [<!ENTITY e SYSTEM \"file://" CHART_SOURCE_DIR
       "/tests/platform/xmob/data/toy/model.xmob\">]>"
       "<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\"><chm:Title>&e;</chm:Title></chm:Toy>"},
      {"external network entity",
       "<!DOCTYPE t [<!ENTITY e SYSTEM \"http://127.0.0.1:9/x\">]>"
       "<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\"><chm:Title>&e;</chm:Title></chm:Toy>"},
      {"parameter entity",
       "<!DOCTYPE t [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/p.dtd\"> %p;]><t/>"},
      {"entity bomb",
       "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
       "<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\"><chm:Title>&d;&d;&d;</chm:Title></chm:Toy>"},
      {"entity without DOCTYPE",
       "<chm:Toy xmlns:chm=\"urn:test:8.2/data/chart\"><chm:Title>&e;</chm:Title></chm:Toy>"},
  };
  for (const HostileDocument& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value value;
    try {
      readDocument(m_registry.get(), c.document, value);
      ADD_FAILURE() << "no exception";
    } catch (const XMOBException& e) {
      EXPECT_EQ(e.code(), 11);
      // The message is searched too, since file content could come out through an error text as
      // well as through the value.
      EXPECT_EQ(std::string(e.what()).find("xmob-package"), std::string::npos);
      com::ComPtr<xml2::IXmlErrorInfo> info = com::queryInterface<xml2::IXmlErrorInfo>(e.object());
      ASSERT_TRUE(info);
      EXPECT_EQ(info->failure(), xml2::ParseFailure::Refused) << e.what();
    }
    // The value began undefined, so this shows that no part of the document reached it.
    EXPECT_TRUE(value.isUndefined());
  }
}

TEST_F(SerializerTest, WriterRefusesAValueOfAnotherTypeBeforeWritingIt) {
  com::ComPtr<IXmobSerializer> serializer = createXmobSerializer(m_registry.get());
  com::ComPtr<IXmobWriter> writer = createXmobWriter(m_registry.get());
  com::ComPtr<IXmobWriteContext> context = createXmobContext(core::Version());
  // A borrowed pointer: the registry keeps the binding and ends it, so the test must not.
  IXmobTypeBinding* binding = m_registry->findBinding(kToyType);
  ASSERT_NE(binding, nullptr);
  // The root element is opened by hand, so the binding is called at a point where it could write
  // its properties.
  writer->startRootElement(kTestNamespace, u"Toy", nullptr);
  try {
    binding->write(serializer.get(), writer.get(), context.get(), core::Value(u"not a toy"));
    FAIL() << "no exception";
  } catch (const XMOBException& e) {
    EXPECT_EQ(e.code(), 6);
    EXPECT_NE(std::string(e.what()).find("\"Toy\""), std::string::npos) << e.what();
  }
  // Closes the root element after the refusal so that the document can be taken. The absence of
  // Count shows that the type was checked before the first property was written.
  writer->endProperty();
  EXPECT_EQ(writer->takeDocument().find("Count"), std::string::npos);
}

TEST_F(SerializerTest, RegistryEndsModuleBindingsThroughTheirLifetimeInterface) {
  // The fixture's own registry already holds a ToyBinding, so the counts below are compared with
  // this starting value and not with zero.
  int32_t before = ToyBinding::liveCount();
  {
    com::ComPtr<IXmobTypeRegistry> registry = makeTestRegistry();
    EXPECT_EQ(ToyBinding::liveCount(), before + 1);
    // A second binding of the same type replaces and ends the first.
    EXPECT_EQ(registry->registerBinding(ToyBinding::create()), S_OK);
    EXPECT_EQ(ToyBinding::liveCount(), before + 1);
    // A null binding is answered with S_FALSE, which is a success code, so a check with FAILED
    // would not notice it.
    EXPECT_EQ(registry->registerBinding(nullptr), S_FALSE);
  }
  // The inner block has destroyed its registry by now. The binding passed in as a raw pointer is
  // gone too, although the test never ended it, so registering hands over ownership.
  EXPECT_EQ(ToyBinding::liveCount(), before);
}

}  // namespace
}  // namespace xmob::test
