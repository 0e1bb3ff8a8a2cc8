/*
 * Follows xmob types from package text to written elements: text is parsed into types, a registry
 * takes them in and answers look-ups, and a writer emits elements for their properties. Parsing
 * reports damage by an exception that carries a line, while loading into a registry returns a
 * result code and keeps the reason as its last error. The tests share no state, so each builds its
 * own registry, resolver or writer first.
 */
#include <gtest/gtest.h>

#include <string>

#include "XmobTestSupport.h"
#include "platform/host/DirectoryResolver.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/TypePackage.h"

namespace xmob::test {
namespace {

TEST(TypePackageTest, ParsesTypesPropertiesAndPrefixes) {
  TypePackage package = TypePackage::parse(
      "# comment\n\nxmob-package 1\nnamespace a urn:a\n"
      "type a:T   # trailing comment\n\t3 Three xs:int\n  0 Zero a:Other\n  1 Free any\nend\n"
      "namespace a urn:b\ntype a:T\nend",
      u"test");
  ASSERT_EQ(package.types().size(), 2u);
  const PackageType& t = package.types()[0];
  EXPECT_EQ(t.name, (QualifiedName{u"urn:a", u"T"}));
  EXPECT_EQ(t.line, 5);
  ASSERT_EQ(t.properties.size(), 3u);
  // Properties keep the order in which they are written, here 3, 0, 1, and are not sorted by
  // number.
  EXPECT_EQ(t.properties[0].number, 3);
  EXPECT_EQ(t.properties[0].valueType,
            (QualifiedName{u"http://www.w3.org/2001/XMLSchema", u"int"}));
  EXPECT_EQ(t.properties[1].valueType, (QualifiedName{u"urn:a", u"Other"}));
  EXPECT_TRUE(t.properties[2].isAny);
  // A prefix bound again names another namespace from there on.
  EXPECT_EQ(package.types()[1].name, (QualifiedName{u"urn:b", u"T"}));
}

struct BadPackage {
  const char* name;
  std::string text;
  int32_t line;
};

TEST(TypePackageTest, DeparturesFromTheFormatNameTheirLine) {
  const std::string head = "xmob-package 1\nnamespace a urn:a\n";
  const BadPackage cases[] = {
      {"empty", "", 1},
      {"no header", "type a:T\nend\n", 1},
      {"future version", "xmob-package 2\n", 1},
      {"unclosed type", head + "type a:T\n 0 X xs:int\n", 3},
      {"end without type", head + "end\n", 3},
      {"property outside a type", head + "0 X xs:int\n", 3},
      {"number twice", head + "type a:T\n 0 X xs:int\n 0 Y xs:int\nend\n", 5},
      {"name twice", head + "type a:T\n 0 X xs:int\n 1 X xs:int\nend\n", 5},
      {"number too large", head + "type a:T\n 65536 X xs:int\nend\n", 4},
      {"negative number", head + "type a:T\n -1 X xs:int\nend\n", 4},
      {"undeclared prefix", head + "type b:T\nend\n", 3},
      {"type without prefix", head + "type T\nend\n", 3},
      {"bad element name", head + "type a:T\n 0 1X xs:int\nend\n", 4},
      {"element name with colon", head + "type a:T\n 0 a:X xs:int\nend\n", 4},
      {"missing value type", head + "type a:T\n 0 X\nend\n", 4},
      {"type twice", head + "type a:T\nend\ntype a:T\nend\n", 5},
      {"nested type", head + "type a:T\ntype a:U\n", 4},
      {"long line", head + std::string(5000, 'x') + "\n", 3},
  };
  for (const BadPackage& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      TypePackage::parse(c.text, u"bad.xmob");
      ADD_FAILURE() << "no exception";
    } catch (const XMOBException& e) {
      EXPECT_EQ(e.code(), toInt(ErrorCode::BadPackage));
      EXPECT_EQ(e.position().line, c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.xmob"), std::string::npos);
    }
  }
}

TEST(TypeRegistryTest, TypesAreFoundByNameAndPropertiesByNumber) {
  com::ComPtr<IXmobTypeRegistry> registry = makeTestRegistry();
  com::ComPtr<IXmobFactory> factory = createXmobFactory(registry.get(), u"ru");
  EXPECT_EQ(factory->languageCode(), u"ru");
  IXmobObjectType* toy = factory->findType(kTestNamespace, u"Toy")->type()->objectType();
  // propertyAt takes a position from 0, whereas property and findProperty take a number: position
  // 0 holds number 7, and number 0 does not exist. For a missing number findProperty returns null
  // and property throws.
  EXPECT_EQ(toy->propertyCount(), 3);
  EXPECT_EQ(toy->propertyAt(0)->number(), 7);
  EXPECT_EQ(toy->property(2)->elementName(), u"Title");
  EXPECT_EQ(toy->property(2)->valueType()->name(), u"string");
  EXPECT_EQ(toy->property(5)->owner(), toy);
  EXPECT_EQ(toy->findProperty(0), nullptr);
  EXPECT_THROW(toy->property(0), XMOBException);
  EXPECT_EQ(registry->findBinding(kToyType), toy->type()->binding());
  // A name that nothing defines can be looked up; asking for its type fails.
  IXmobTypeRef* missing = factory->findType(kTestNamespace, u"Missing");
  ASSERT_NE(missing, nullptr);
  EXPECT_THROW(missing->type(), XMOBException);
  EXPECT_THROW(factory->findType(u"http://www.w3.org/2001/XMLSchema", u"int")->type()->objectType(),
               XMOBException);
}

TEST(TypeRegistryTest, FailedPackageAddsNothingAndTellsWhy) {
  com::ComPtr<IXmobTypeRegistry> registry = makeTestRegistry();
  // The second type is already defined by the test package, so neither is added.
  std::string text =
      "xmob-package 1\nnamespace c urn:test:8.2/data/chart\ntype c:Fresh\nend\ntype c:Toy\nend\n";
  EXPECT_EQ(registry->loadPackageText(text, u"again.xmob"), E_FAIL);
  // Fresh comes before the clash in the text, so it would be found here if types were added while
  // the rest is still being checked. Unlike the factory, the registry answers null for an unknown
  // name.
  EXPECT_EQ(registry->findType(kTestNamespace, u"Fresh"), nullptr);
  EXPECT_NE(tql::toUtf8(registry->lastError()).find("Toy"), std::string::npos);
  EXPECT_EQ(registry->loadPackage(core::URL(u"kyres", u"toy/none.xmob", false)), E_FAIL);
  // An XML name cannot start with a digit, and XML reserves xmlns for declarations, so neither can
  // serve as a prefix.
  EXPECT_EQ(registry->setPreferredPrefix(u"1x", kTestNamespace), E_INVALIDARG);
  EXPECT_EQ(registry->setPreferredPrefix(u"xmlns", kTestNamespace), E_INVALIDARG);
}

TEST(TypeRegistryTest, ComponentPackageLoadsThroughTheResourceScheme) {
  com::ComPtr<IResourceResolver> resolver = host::createDirectoryResolver();
  // The module name is the first segment of the URL path below. CHART_SOURCE_DIR must expand to a
  // string literal, since it is joined to the rest of the path by literal concatenation.
  resolver.as<host::IDirectoryResolverSetup>()->addModule(u"chart",
                                                          CHART_SOURCE_DIR "/chart/resources");
  com::ComPtr<IXmobTypeRegistry> registry = createXmobTypeRegistry(resolver.get());
  EXPECT_EQ(registry->loadPackage(core::URL(u"kyres", u"chart/model.xmob", false)), S_OK)
      << tql::toUtf8(registry->lastError());
}

TEST(TypeRegistryTest, DirectoryResolverStaysInsideItsModules) {
  com::ComPtr<IResourceResolver> resolver = host::createDirectoryResolver();
  resolver.as<host::IDirectoryResolverSetup>()->addModule(
      u"toy", CHART_SOURCE_DIR "/tests/platform/xmob/data/toy");
  std::string bytes;
  EXPECT_EQ(resolver->readResource(core::URL(u"kyres", u"toy/model.xmob", false), bytes), S_OK);
  EXPECT_EQ(bytes.rfind("# Types", 0), 0u);
  // Holds a known text, so that the last check can tell whether a failed read has written to its
  // output.
  std::string untouched = "x";
  EXPECT_TRUE(
      FAILED(resolver->readResource(core::URL(u"kyres", u"other/model.xmob", false), untouched)));
  EXPECT_TRUE(FAILED(resolver->readResource(core::URL::parse(u"file:///etc/passwd"), untouched)));
  // A path that climbs out with dots is refused when the URL is built, before a resolver gets to
  // see it.
  EXPECT_THROW(core::URL(u"kyres", u"toy/../../../etc/passwd", false), core::Exception);
  EXPECT_EQ(untouched, "x");
}

TEST(SchemaRegistryTest, KeepsOneSchemaPerNamespace) {
  com::ComPtr<IXmobSchemaRegistry> schemas = createXmobSchemaRegistry();
  core::URL url;
  EXPECT_FALSE(schemas->findSchema(kTestNamespace, url));
  EXPECT_EQ(schemas->registerSchema(kTestNamespace, core::URL(u"kyres", u"chart/chart.xsd", false)),
            S_OK);
  EXPECT_EQ(
      schemas->registerSchema(kTestNamespace, core::URL(u"kyres", u"chart/chart2.xsd", false)),
      S_OK);
  // The second registration replaced the first and still returned S_OK, so a caller is not told
  // that a schema was already there.
  ASSERT_TRUE(schemas->findSchema(kTestNamespace, url));
  EXPECT_EQ(url, core::URL(u"kyres", u"chart/chart2.xsd", false));
  EXPECT_EQ(schemas->registerSchema(u"", url), E_INVALIDARG);
}

TEST(XmobWriterTest, UndeclaredNamespacesAreDeclaredWhereUsedAndCallsAreChecked) {
  com::ComPtr<IXmobTypeRegistry> registry = createXmobTypeRegistry(nullptr);
  ASSERT_EQ(registry->loadPackageText(
                "xmob-package 1\nnamespace o urn:other\ntype o:Rec\n 0 Part o:Rec\nend\n", u"t"),
            S_OK);
  com::ComPtr<IXmobWriter> writer = createXmobWriter(registry.get(), XmobWriterOptions{false});
  // Part has its own owner Rec as value type, so this one property can be nested in itself.
  IXmobProperty* part = registry->findType(u"urn:other", u"Rec")->objectType()->property(0);
  EXPECT_THROW(writer->startProperty(part, nullptr, 0), XMOBException);  // no root yet
  writer->startRootElement(u"urn:root", u"Root", nullptr);
  EXPECT_THROW(writer->startRootElement(u"urn:root", u"Root", nullptr), XMOBException);
  // The inner Part reuses ns2 from the outer one. Once both are closed that declaration is out of
  // scope, so the Part that follows them has to declare the namespace again and gets ns3.
  writer->startProperty(part, nullptr, 0);
  writer->startProperty(part, nullptr, 0);
  writer->endProperty();
  writer->endProperty();
  writer->startProperty(part, nullptr, 0);
  EXPECT_THROW(writer->takeDocument(), XMOBException);
  // The refused takeDocument must leave the writer usable: this call closes the open Part and the
  // next one the root, after which a further endProperty has nothing to close.
  writer->endProperty();
  writer->endProperty();
  EXPECT_THROW(writer->endProperty(), XMOBException);
  std::string xml = writer->takeDocument();
  // urn:other is declared on each outermost element that uses it, under a generated prefix.
  EXPECT_NE(
      xml.find(
          "<ns2:Part xmlns:ns2=\"urn:other\"><ns2:Part/></ns2:Part><ns3:Part xmlns:ns3=\"urn:other\"/>"),
      std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<ns1:Root xmlns:ns1=\"urn:root\""), std::string::npos) << xml;
}

}  // namespace
}  // namespace xmob::test
