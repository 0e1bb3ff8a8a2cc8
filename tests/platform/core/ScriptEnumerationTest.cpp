#include "platform/core/EnumClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestHost.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/tql/Utf.h"

namespace {

constexpr core::TermPair kApple{u"Apple", u"Яблоко"};
constexpr core::TermPair kPear{u"Pear", u"Груша"};
constexpr core::TermPair kQuince{u"Quince", u"Айва"};

/// A toy enumeration: three items, numbered out of display order, one deprecated.
struct Fruit {
  static constexpr core::TermPair kName{u"Fruit", u"Фрукт"};
  static constexpr const core::TermPair* kAlias = nullptr;
  static constexpr CLSID kValueType = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000001}");
  static constexpr CLSID kManager = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000002}");
  static constexpr CLSID kFactoryType = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000003}");
  static constexpr core::EnumValItem kItems[] = {{5, &kPear}, {0, &kApple}, {7, &kQuince, true}};
  static constexpr core::EnumPresentationKey kKeys[] = {
      {5, "IDS_PEAR"}, {42, "IDS_NOBODY"}, {0, nullptr}};
  static constexpr std::string_view kBundle = "fruit";
};

constexpr core::TermPair kNorth{u"North", u"Север"};
constexpr core::TermPair kSouth{u"South", u"Юг"};
constexpr core::TermPair kHeading{u"Heading", u"Курс"};
constexpr core::TermPair kHeadingAlias{u"Bearing", u"Пеленг"};

/// No item has the number 0; the type has an alias name.
struct Heading {
  static constexpr core::TermPair kName = kHeading;
  static constexpr const core::TermPair* kAlias = &kHeadingAlias;
  static constexpr CLSID kValueType = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000011}");
  static constexpr CLSID kManager = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000012}");
  static constexpr CLSID kFactoryType = com::guid("{5E0F1A2B-3333-4C4C-ADAD-000000000013}");
  static constexpr core::EnumValItem kItems[] = {{2, &kNorth}, {1, &kSouth}};
  static constexpr core::EnumPresentationKey kKeys[] = {{0, nullptr}};
  static constexpr std::string_view kBundle = "heading";
};

template <class E>
void registerEnumeration(scripttest::TestHost& host) {
  using Classes = core::Enumeration<E>;
  host.add(E::kValueType, &Classes::createValueType, true);
  host.add(E::kManager, &Classes::createManager, true);
  host.add(E::kFactoryType, &Classes::createFactoryType, true);
}

bool loadFruitText(std::string_view bundle, std::string_view key, tql::WString& text) {
  if (bundle != "fruit" || key != "IDS_PEAR") return false;
  text = u"a pear";
  return true;
}

class ScriptEnumeration : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEnumeration<Fruit>(m_host);
    registerEnumeration<Heading>(m_host);
    m_fruit = core::createObject<core::IEnumValFactory>(Fruit::kManager);
    ASSERT_TRUE(m_fruit);
    m_fruitContext = com::queryInterface<core::IContext>(m_fruit.get());
    ASSERT_TRUE(m_fruitContext);
  }

  int32_t numberOf(const core::Value& value) {
    return *static_cast<const int32_t*>(value.getIValue()->getDataPtr());
  }

  scripttest::TestHost m_host;
  com::ComPtr<core::IEnumValFactory> m_fruit;
  com::ComPtr<core::IContext> m_fruitContext;
};

std::vector<uint8_t> save(const core::Value& value) {
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  core::GenericValue(value).serialize(*out);
  return out->takeBytes();
}

}  // namespace

TEST_F(ScriptEnumeration, ItemsInDisplayOrderWithNamesInBothLanguages) {
  struct Case {
    int32_t number;
    std::u16string_view english;
    std::u16string_view russian;
  };
  const Case cases[] = {{5, u"Pear", u"Груша"}, {0, u"Apple", u"Яблоко"}, {7, u"Quince", u"Айва"}};
  ASSERT_EQ(m_fruitContext->getNProps(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::u16string_view(m_fruitContext->getPropName(i, 0)), cases[i].english);
    EXPECT_EQ(std::u16string_view(m_fruitContext->getPropName(i, 1)), cases[i].russian);
    EXPECT_EQ(m_fruitContext->findProp(cases[i].russian), i);
    EXPECT_TRUE(m_fruitContext->isPropReadable(i));
    EXPECT_FALSE(m_fruitContext->isPropWritable(i));
    core::GenericValue value;
    ASSERT_TRUE(m_fruitContext->getPropVal(i, value));
    EXPECT_EQ(numberOf(value), cases[i].number);
  }
  EXPECT_EQ(m_fruitContext->getPropName(3, 0), nullptr);
  core::GenericValue untouched(u"x");
  EXPECT_FALSE(m_fruitContext->getPropVal(3, untouched));
  EXPECT_EQ(untouched.getString(), u"x");
  EXPECT_EQ(m_fruitContext->findProp(u"ЯБЛОКО"), 1);
  EXPECT_EQ(m_fruitContext->getNMethods(), 0);

  std::vector<core::Value> values{core::Value(u"stale")};
  m_fruit->getValues(values);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(numberOf(values[0]), 5);
  EXPECT_EQ(numberOf(values[2]), 7);
}

TEST_F(ScriptEnumeration, LookupsByNumberAndDefault) {
  EXPECT_EQ(numberOf(m_fruit->getDefaultValue()), 0);
  EXPECT_EQ(numberOf(m_fruit->getValue(7)), 7);
  struct Case {
    const char* name;
    int32_t number;
  };
  const Case unknown[] = {{"above", 6}, {"negative", -1}, {"far", 1000000}};
  for (const Case& c : unknown) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(m_fruit->getValue(c.number).isEmpty());
  }
  // Without an item 0 the default is the first item of the display order.
  com::ComPtr<core::IEnumValFactory> heading =
      core::createObject<core::IEnumValFactory>(Heading::kManager);
  ASSERT_TRUE(heading);
  EXPECT_EQ(numberOf(heading->getDefaultValue()), 2);
  core::Value north = heading->getValue(2);
  EXPECT_TRUE(north.queryObject<core::DefaultValueQuery>()->isDefaultValue());
  EXPECT_FALSE(heading->getValue(1).queryObject<core::DefaultValueQuery>()->isDefaultValue());
}

TEST_F(ScriptEnumeration, ValuesCompareByNumberAndType) {
  core::Value pear = m_fruit->getValue(5);
  com::ComPtr<core::IType> type = core::createObject<core::IType>(Fruit::kValueType);
  // A separate object of the same item is the same value.
  core::Value other(core::makeEnumValue(Fruit::kItems[0], type.get(), Fruit::kValueType));
  EXPECT_NE(other.getIValue(), pear.getIValue());
  EXPECT_TRUE(pear.equals(other));
  EXPECT_TRUE(other.equals(pear));
  EXPECT_EQ(pear.hashCode(), other.hashCode());
  EXPECT_FALSE(pear.equals(m_fruit->getValue(0)));
  // The same number in another enumeration is another value.
  core::Value foreign(
      core::makeEnumValue(core::EnumValItem(5, &kNorth), nullptr, Heading::kValueType));
  EXPECT_FALSE(pear.equals(foreign));

  EXPECT_EQ(pear.type().getCLSID(), Fruit::kValueType);
  EXPECT_EQ(pear.getIValue()->getTypeCLSID(), Fruit::kValueType);
  EXPECT_EQ(core::Value(com::queryInterface<core::IValue>(m_fruit.get())).type().getCLSID(),
            Fruit::kFactoryType);
  com::ComPtr<core::ValueCopy> copy = pear.queryObject<core::ValueCopy>();
  EXPECT_EQ(com::queryInterface<core::IValue>(copy->copy().get()).get(), pear.getIValue());
}

TEST_F(ScriptEnumeration, ValuesRoundTripThroughTheListStream) {
  for (int32_t number : {5, 0, 7}) {
    SCOPED_TRACE(number);
    core::Value value = m_fruit->getValue(number);
    com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(save(value));
    core::GenericValue read;
    core::GenericValue::deserialize(*in, read);
    EXPECT_TRUE(read.equals(value));
    EXPECT_EQ(read.getIValue(), value.getIValue());
  }
}

TEST_F(ScriptEnumeration, StoredNumberThatNoItemHasIsDamage) {
  // Write pear, then patch its number to one the enumeration lacks.
  std::vector<uint8_t> bytes = save(m_fruit->getValue(5));
  core::ListOutStream patched;
  patched.putBeginOfList();
  patched.put(static_cast<int32_t>(core::ValueKind::Object));
  patched.put(Fruit::kValueType);
  patched.put(int32_t{1});
  patched.putBeginOfList();
  patched.put(int32_t{6});
  patched.putEndOfList();
  patched.putEndOfList();
  ASSERT_EQ(patched.bytes().size(), bytes.size());
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(patched.takeBytes());
  core::GenericValue target(m_fruit->getValue(0));
  EXPECT_THROW(core::GenericValue::deserialize(*in, target), core::Exception);
  EXPECT_EQ(numberOf(target), 0);
}

TEST_F(ScriptEnumeration, TypeNamesAndIdentifiers) {
  com::ComPtr<core::IType> valueType = core::createObject<core::IType>(Heading::kValueType);
  com::ComPtr<core::IType> factoryType = core::createObject<core::IType>(Heading::kFactoryType);
  ASSERT_TRUE(valueType && factoryType);
  const std::u16string_view expected[] = {u"Heading", u"Курс", u"Bearing", u"Пеленг"};
  for (int32_t language = 0; language < 4; ++language) {
    SCOPED_TRACE(language);
    EXPECT_EQ(std::u16string_view(valueType->getTypeString(language)), expected[language]);
    EXPECT_EQ(std::u16string_view(factoryType->getTypeString(language)), expected[language]);
  }
  EXPECT_EQ(factoryType->getTypeString(4), nullptr);
  EXPECT_EQ(valueType->getCLSID(), Heading::kValueType);
  EXPECT_EQ(factoryType->getCLSID(), Heading::kFactoryType);
  EXPECT_FALSE(valueType->isValueMutable());
  EXPECT_FALSE(valueType->hasCtor(0));
  // A new value of the value type is the default item; a new value of the factory type the manager.
  EXPECT_EQ(*static_cast<const int32_t*>(valueType->createIValue()->getDataPtr()), 2);
  EXPECT_EQ(factoryType->createIValue()->getTypeCLSID(), Heading::kFactoryType);
  // The factory type's definition is the manager's.
  com::ComPtr<core::IContextDef> def = factoryType.as<core::IContextDef>();
  EXPECT_EQ(def->getNProps(), 2);
  EXPECT_EQ(def->findProp(u"юг"), 1);
}

TEST_F(ScriptEnumeration, PresentationAndDeprecatedItems) {
  core::TextLoader previous = core::setTextLoader(&loadFruitText);
  EXPECT_EQ(m_fruit->getValue(5).getIValue()->getString(), u"a pear");
  EXPECT_EQ(m_fruit->getValue(0).getIValue()->getString(), u"Apple");
  core::setTextLoader(previous);
  // Without the bundle's text the key stands for it.
  EXPECT_EQ(m_fruit->getValue(5).getIValue()->getString(), u"IDS_PEAR");

  using Category = core::IContextDefExt::Category;
  com::ComPtr<core::IContextDefExt> ext = com::queryInterface<core::IContextDefExt>(m_fruit.get());
  EXPECT_TRUE(ext->getPropCatagory(2, Category::Deprecated));
  EXPECT_FALSE(ext->getPropCatagory(2, Category::First));
  EXPECT_FALSE(ext->getPropCatagory(0, Category::Deprecated));
  EXPECT_FALSE(ext->getPropCatagory(3, Category::Deprecated));
  com::ComPtr<core::IContextDefExt> typeExt =
      core::createObject<core::IContextDefExt>(Fruit::kFactoryType);
  EXPECT_TRUE(typeExt->getPropCatagory(2, Category::Deprecated));
  core::ContextValueInfo info;
  typeExt->getPropInfo(1, info);
  EXPECT_EQ(info.russianName, u"Яблоко");
  EXPECT_TRUE(info.hasNoTypeInfo);
}

TEST_F(ScriptEnumeration, ClassesAreNotAggregatedAndCountNoReferences) {
  using Classes = core::Enumeration<Fruit>;
  for (com::CreatorFunction create :
       {&Classes::createValueType, &Classes::createManager, &Classes::createFactoryType}) {
    IUnknown* outer = m_fruit.get();
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(create(outer, IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(create(nullptr, IUnknown::iid, nullptr), E_POINTER);
  }
  void* lifetime = nullptr;
  EXPECT_EQ(m_fruit->QueryInterface(core::TypeObjectLifetime::iid, &lifetime), S_OK);
  EXPECT_EQ(m_fruit->AddRef(), 1u);
  EXPECT_EQ(m_fruit->Release(), 1u);
  // A value object counts and does not answer the lifetime interface.
  EXPECT_EQ(
      m_fruit->getValue(5).getIValue()->QueryInterface(core::TypeObjectLifetime::iid, &lifetime),
      E_NOINTERFACE);
}

TEST_F(ScriptEnumeration, ManagerEnumeratorWalksTheItems) {
  com::ComPtr<core::CollectionEnumerable> enumerable =
      com::queryInterface<core::CollectionEnumerable>(m_fruit.get());
  com::ComPtr<core::CollectionEnumerator> walker = enumerable->newEnumerator();
  std::vector<int32_t> numbers;
  core::GenericValue value;
  while (walker->next(value)) numbers.push_back(numberOf(value));
  EXPECT_EQ(numbers, (std::vector<int32_t>{5, 0, 7}));
}
