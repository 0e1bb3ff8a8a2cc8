// The creators and the type objects of the enumeration classes and of the global context: the
// object rules (aggregation, null out pointers, the lifetime interface) and the type names.
#include <gtest/gtest.h>

#include <string>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumClasses.h"
#include "enums/EnumFactoryType.h"
#include "enums/EnumValueType.h"
#include "enums/EnumerationsContextObject.h"
#include "enums/EnumerationsContextTypeObject.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

using test::utf8;

constexpr int32_t kChartLabelsOrientation = 26;
constexpr int32_t kValuesBySeriesConnection = 29;

using CreatorFunction = HRESULT (*)(IUnknown* outer, const IID& iid, void** out);

struct CreatorCase {
  const char* name;
  CreatorFunction create;
  IID iid;
};

const CreatorCase kUncountedCreators[] = {
    {"value type", &createEnumValueTypeOf<kValuesBySeriesConnection>, core::IType::iid},
    {"manager", &createEnumManagerOf<kValuesBySeriesConnection>, core::IEnumValFactory::iid},
    {"factory type", &createEnumFactoryTypeOf<kValuesBySeriesConnection>, core::IContextDef::iid},
    {"context type object", &createEnumerationsContextTypeObject, core::IContextDef::iid},
};

TEST(EnumClasses, TypeObjectsRefuseAggregationAndNullOutPointers) {
  test::OuterObject outerObject;
  IUnknown* outer = &outerObject;
  for (const CreatorCase& c : kUncountedCreators) {
    SCOPED_TRACE(c.name);
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(c.create(outer, IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(c.create(outer, IUnknown::iid, nullptr), E_POINTER);
    EXPECT_EQ(c.create(nullptr, c.iid, nullptr), E_POINTER);

    out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(c.create(nullptr, core::IndexedCollectionAccess::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);

    void* raw = nullptr;
    ASSERT_EQ(c.create(nullptr, c.iid, &raw), S_OK);
    test::TypeObjectHandle<IUnknown> object(raw);
    // Type objects count no references; the lifetime interface comes without one.
    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->Release(), 1u);
    void* lifetime = nullptr;
    EXPECT_EQ(object->QueryInterface(core::TypeObjectLifetime::iid, &lifetime), S_OK);
    EXPECT_NE(lifetime, nullptr);
  }
}

TEST(EnumClasses, ValueObjectsHaveNoLifetimeInterface) {
  test::TypeObjectHandle<core::IEnumValFactory> manager =
      test::makeTypeObject<core::IEnumValFactory>(&createEnumManagerOf<kValuesBySeriesConnection>);
  ASSERT_TRUE(manager);
  core::Value value = manager->getValue(1);
  ASSERT_TRUE(value.isObject());
  void* lifetime = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(value.getIValue()->QueryInterface(core::TypeObjectLifetime::iid, &lifetime),
            E_NOINTERFACE);
  EXPECT_EQ(lifetime, nullptr);
}

TEST(EnumClasses, EachClassReportsItsOwnIdentifier) {
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    const EnumerationDescriptor& enumeration = kEnumerations[index];
    SCOPED_TRACE(utf8(enumeration.name.english));
    test::TypeObjectHandle<core::IType> valueType =
        test::makeTypeObject<core::IType>([&](IUnknown* outer, const IID& iid, void** out) {
          return createEnumValueTypeObject(enumeration, outer, iid, out);
        });
    test::TypeObjectHandle<core::IType> factoryType =
        test::makeTypeObject<core::IType>([&](IUnknown* outer, const IID& iid, void** out) {
          return createEnumFactoryTypeObject(enumeration, outer, iid, out);
        });
    ASSERT_TRUE(valueType && factoryType);
    EXPECT_EQ(valueType->getCLSID(), enumeration.valueType);
    EXPECT_EQ(factoryType->getCLSID(), enumeration.factoryType);
    EXPECT_FALSE(valueType->isValueMutable());
    // Both types reach the enumeration through the manager's CLSID, never their own.
    EXPECT_EQ(static_cast<EnumValueType*>(valueType.get())->managerCLSID(), enumeration.manager);
    EXPECT_EQ(static_cast<EnumFactoryType*>(factoryType.get())->managerCLSID(),
              enumeration.manager);
  }
}

TEST(EnumClasses, TypeNamesReadTheAliasOnlyWhereThereIsOne) {
  struct NameCase {
    int32_t index;
    const char16_t* names[4];
  };
  const NameCase kCases[] = {
      {kChartLabelsOrientation,
       {u"ChartLabelsOrientation", u"ОриентацияПодписейДиаграммы", u"ChartLabelsOrientation",
        u"ОриентацияМетокДиаграммы"}},
      // Without an alias, languages 2 and 3 are whatever the platform answers on the one pair.
      {kValuesBySeriesConnection,
       {u"ChartValuesBySeriesConnectionType", u"ТипСоединенияЗначенийПоСериямДиаграммы",
        core::term_string(kEnumerations[kValuesBySeriesConnection].name, 2),
        core::term_string(kEnumerations[kValuesBySeriesConnection].name, 3)}},
  };
  for (const NameCase& c : kCases) {
    const EnumerationDescriptor& enumeration = kEnumerations[c.index];
    SCOPED_TRACE(utf8(enumeration.name.english));
    test::TypeObjectHandle<core::IType> valueType =
        test::makeTypeObject<core::IType>([&](IUnknown* outer, const IID& iid, void** out) {
          return createEnumValueTypeObject(enumeration, outer, iid, out);
        });
    test::TypeObjectHandle<core::IType> factoryType =
        test::makeTypeObject<core::IType>([&](IUnknown* outer, const IID& iid, void** out) {
          return createEnumFactoryTypeObject(enumeration, outer, iid, out);
        });
    ASSERT_TRUE(valueType && factoryType);
    const char16_t* const* list = enumerationTypeNameList(c.index);
    ASSERT_NE(list, nullptr);
    for (int32_t language = 0; language < 4; ++language) {
      SCOPED_TRACE(testing::Message() << "language " << language);
      EXPECT_EQ(utf8(list[language]), utf8(c.names[language]));
      EXPECT_EQ(utf8(valueType->getTypeString(language)), utf8(c.names[language]));
      EXPECT_EQ(utf8(factoryType->getTypeString(language)), utf8(c.names[language]));
    }
    EXPECT_EQ(list[4], nullptr);
  }
}

TEST(EnumClasses, EveryTypeNameListEndsWithNull) {
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    SCOPED_TRACE(index);
    const char16_t* const* list = enumerationTypeNameList(index);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(utf8(list[0]), utf8(kEnumerations[index].name.english));
    EXPECT_EQ(utf8(list[1]), utf8(kEnumerations[index].name.russian));
    EXPECT_EQ(list[4], nullptr);
  }
  EXPECT_EQ(enumerationTypeNameList(-1), nullptr);
  EXPECT_EQ(enumerationTypeNameList(kEnumerationCount), nullptr);
}

}  // namespace
}  // namespace chart
