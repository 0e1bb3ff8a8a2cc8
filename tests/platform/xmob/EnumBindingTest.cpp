#include <gtest/gtest.h>

#include <map>

#include "XmobTestSupport.h"
#include "platform/core/EnumClasses.h"
#include "platform/core/HostHooks.h"

namespace xmob::test {
namespace {

constexpr core::TermPair kApple{u"Apple", u"Яблоко"};
constexpr core::TermPair kPear{u"Pear", u"Груша"};

struct Fruit {
  static constexpr core::TermPair kName{u"Fruit", u"Фрукт"};
  static constexpr const core::TermPair* kAlias = nullptr;
  static constexpr CLSID kValueType = com::guid("{5F340D8E-0545-43E4-9F00-9A9EB10F9F85}");
  static constexpr CLSID kManager = com::guid("{258AA531-43F5-4BE6-B46E-386F11BCA985}");
  static constexpr CLSID kFactoryType = com::guid("{0D3F3A1E-51A3-4C39-9C6B-0E4B8E1F2A77}");
  // Pear has number 5 but position 1, so code that confuses an item's number with its place in the
  // list fails these tests.
  static constexpr core::EnumValItem kItems[] = {{0, &kApple}, {5, &kPear}};
  static constexpr core::EnumPresentationKey kKeys[] = {{0, nullptr}};
  static constexpr std::string_view kBundle = "test";
};

/// The host's side for one enumeration: its type objects are made once and ended at the end.
class FruitHost {
 public:
  FruitHost() { m_previous = core::setObjectCreator(&create); }
  // The previous creator comes back first, so that nothing new is made through create() while the
  // objects are being ended. Emptying the map lets the next test start with fresh objects.
  ~FruitHost() {
    core::setObjectCreator(m_previous);
    for (auto& [clsid, object] : objects()) {
      com::ComPtr<core::TypeObjectLifetime> lifetime =
          com::queryInterface<core::TypeObjectLifetime>(object);
      // detach() takes the pointer out of the ComPtr, which would otherwise call Release on an
      // object that destroy() has already ended.
      lifetime.detach()->destroy();
    }
    objects().clear();
  }

 private:
  // create() is installed as a plain function and has no FruitHost to work on, so the objects are
  // kept in a function-local static.
  static std::map<CLSID, IUnknown*>& objects() {
    static std::map<CLSID, IUnknown*> map;
    return map;
  }
  static HRESULT create(const CLSID& clsid, const IID& iid, void** out) {
    auto it = objects().find(clsid);
    // The first request for a class makes its object as IUnknown and stores it; that request and
    // all later ones are then answered by QueryInterface on the stored object. A class other than
    // the two below keeps REGDB_E_CLASSNOTREG and returns before anything is stored.
    if (it == objects().end()) {
      void* made = nullptr;
      HRESULT hr = REGDB_E_CLASSNOTREG;
      if (clsid == Fruit::kValueType)
        hr = core::Enumeration<Fruit>::createValueType(nullptr, IUnknown::iid, &made);
      if (clsid == Fruit::kManager)
        hr = core::Enumeration<Fruit>::createManager(nullptr, IUnknown::iid, &made);
      if (FAILED(hr)) return hr;
      it = objects().emplace(clsid, static_cast<IUnknown*>(made)).first;
    }
    return it->second->QueryInterface(iid, out);
  }
  core::ObjectCreator m_previous = nullptr;
};

class EnumBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com::ComPtr<IXmobEnumBindingFactory> factory = createXmobEnumBindingFactory();
    com::ComPtr<IXmobTypeBinding> binding;
    ASSERT_EQ(factory->createEnumBinding(binding.put(), kTestNamespace, Fruit::kValueType), S_OK);
    EXPECT_EQ(binding->getTypeName(), u"Fruit");
    EXPECT_EQ(binding->getTypeClsid(), Fruit::kValueType);
    ASSERT_EQ(m_registry->registerBinding(binding.get()), S_OK);
  }

  static core::Value fruit(int32_t item) {
    return core::createObject<core::IEnumValFactory>(Fruit::kManager)->getValue(item);
  }
  static int32_t itemOf(const core::Value& value) {
    return *static_cast<const int32_t*>(value.getIValue()->getDataPtr());
  }

  // Must stay above m_registry. Members are constructed in order and destroyed in reverse, so the
  // creator is in place before the registry is made, and the registry is gone before the type
  // objects end.
  FruitHost m_host;
  com::ComPtr<IXmobTypeRegistry> m_registry = makeTestRegistry();
};

TEST_F(EnumBindingTest, ItemsAreWrittenByNameAndReadBackAsItems) {
  // Shows both written forms. Kind carries just the item name, while Anything also gets an
  // xsi:type attribute that names the enumeration.
  std::string xml =
      writeDocument(m_registry.get(), makeSample({{10, fruit(5)}, {9, fruit(0)}}), false);
  EXPECT_NE(xml.find("<chm:Kind>Pear</chm:Kind>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<chm:Anything xsi:type=\"chm:Fruit\">Apple</chm:Anything>"),
            std::string::npos)
      << xml;
  core::Value read;
  readDocument(m_registry.get(), xml, read);
  std::vector<SampleEntry> entries = sampleOf(read);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(itemOf(entries[0].value), 5);
  EXPECT_EQ(entries[0].value.getIValue()->getTypeCLSID(), Fruit::kValueType);
  EXPECT_EQ(itemOf(entries[1].value), 0);
}

TEST_F(EnumBindingTest, ValueReaderReadsAnItemByItsValueType) {
  std::string xml =
      "<chm:Sample xmlns:chm=\"urn:test:8.2/data/chart\"><chm:Kind>Apple</chm:Kind>"
      "<chm:Text>Pear</chm:Text><chm:Kind>Banana</chm:Kind></chm:Sample>";
  com::ComPtr<IXmobReader> reader = createXmobReader(m_registry.get(), xml);
  com::ComPtr<IXmobSerializer> serializer = createXmobSerializer(m_registry.get());
  com::ComPtr<IXmobValueReader> values = createXmobValueReader(m_registry.get());
  // Steps into Sample. Each successful readTypedValue below then consumes one child, so the three
  // calls meet Apple, Pear and Banana in turn.
  reader->moveNext(kMoveEnter, 0);
  core::Value v;
  values->readTypedValue(reader.get(), serializer.get(), nullptr, Fruit::kValueType, v);
  EXPECT_EQ(itemOf(v), 0);
  // An element declared as a string is read as an item all the same when the caller says so.
  values->readTypedValue(reader.get(), serializer.get(), nullptr, Fruit::kValueType, v);
  EXPECT_EQ(itemOf(v), 5);
  try {
    values->readTypedValue(reader.get(), serializer.get(), nullptr, Fruit::kValueType, v);
    FAIL() << "no exception";
  } catch (const XMOBException& e) {
    EXPECT_EQ(e.code(), 6);
    EXPECT_NE(std::string(e.what()).find("Banana"), std::string::npos) << e.what();
  }
  // The failed read of Banana must leave the Pear from the call before.
  EXPECT_EQ(itemOf(v), 5);
}

TEST_F(EnumBindingTest, UnknownEnumerationGivesNoBinding) {
  com::ComPtr<IXmobEnumBindingFactory> factory = createXmobEnumBindingFactory();
  // Starts as a non-null pointer that is never dereferenced, so the null check below proves that
  // the factory clears its output when it fails.
  IXmobTypeBinding* binding = reinterpret_cast<IXmobTypeBinding*>(this);
  EXPECT_TRUE(FAILED(factory->createEnumBinding(
      &binding, kTestNamespace, com::guid("{00000000-0000-0000-0000-00000000ABCD}"))));
  EXPECT_EQ(binding, nullptr);
  EXPECT_EQ(factory->createEnumBinding(nullptr, kTestNamespace, Fruit::kValueType), E_POINTER);
}

}  // namespace
}  // namespace xmob::test
