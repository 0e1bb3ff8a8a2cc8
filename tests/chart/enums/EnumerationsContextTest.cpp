// The global enumerations context: its type object's definition and the context object's own
// answers, made through their creators (no host).
#include <gtest/gtest.h>

#include <string>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumerationsContextObject.h"
#include "enums/EnumerationsContextTypeObject.h"
#include "platform/com/ModuleLock.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {
namespace {

using test::utf8;

// Takes no arguments, so it can share its name with the template in chart::test; the qualified
// call with an explicit interface selects that template. The result owns the type object and has
// to outlive pointers queried from it.
test::TypeObjectHandle<core::IContextDef> makeTypeObject() {
  return test::makeTypeObject<core::IContextDef>(&createEnumerationsContextTypeObject);
}

TEST(EnumerationsContextType, NamesTheEnumerationsInCatalogueOrder) {
  test::TypeObjectHandle<core::IContextDef> type = makeTypeObject();
  ASSERT_TRUE(type);
  // The count is written out as a number, so adding or removing a catalogue row fails here and has
  // to be acknowledged.
  EXPECT_EQ(type->getNProps(), 71);
  EXPECT_EQ(type->getNMethods(), 0);

  test::expectGlobalContextNames(*type.get());
  // Names match without regard to case, in Cyrillic too, but not when a letter is added, as in
  // "ChartTypes".
  EXPECT_EQ(type->findProp(u"типдиаграммы"), 0);
  EXPECT_EQ(type->findProp(u"ChartTypes"), -1);
  for (int32_t prop = 0; prop < 71; ++prop) {
    EXPECT_TRUE(type->isPropReadable(prop)) << prop;
    EXPECT_FALSE(type->isPropWritable(prop)) << prop;
  }
}

TEST(EnumerationsContextType, DescribesTheManagerAndValueTypes) {
  test::TypeObjectHandle<core::IContextDef> type = makeTypeObject();
  com::ComPtr<core::IContextDefExt> ext = com::queryInterface<core::IContextDefExt>(type.get());
  ASSERT_TRUE(ext);

  struct TypeCase {
    int32_t prop;
    bool described;
    CLSID propertyType;
    CLSID defaultType;
  };
  // A property is described by two types: its own is the factory type of the manager it returns,
  // and its default type is that of the enumeration's values. Rows 71 and -1 lie just outside the
  // valid range 0 to 70.
  const TypeCase kCases[] = {
      {0, true, ids::kTYPE_ChartTypeFactory, ids::kTYPE_ChartType},
      {29, true, ids::kTYPE_ChartValuesBySeriesConnectionTypeFactory,
       ids::kTYPE_ChartValuesBySeriesConnectionType},
      {70, true, ids::kTYPE_GanttChartIntervalTextRepresentationFactory,
       ids::kTYPE_GanttChartIntervalTextRepresentation},
      {71, false, {}, {}},
      {-1, false, {}, {}},
  };
  for (const TypeCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "property " << c.prop);
    // Both results are created afresh for each row, so nothing left from the previous property can
    // satisfy the checks. For an unknown property they must be as good as unfilled: no type info
    // and an empty pattern.
    core::ContextValueInfo info;
    ext->getPropInfo(c.prop, info);
    core::TypeDomainPattern defaultType;
    EXPECT_EQ(ext->isPropDefaultTypeProvider(c.prop, defaultType), c.described);
    if (c.described) {
      EXPECT_EQ(info.englishName, tql::WString(type->getPropName(c.prop, 0)));
      EXPECT_EQ(info.russianName, tql::WString(type->getPropName(c.prop, 1)));
      EXPECT_FALSE(info.hasNoTypeInfo);
      EXPECT_EQ(info.types, core::TypeDomainPattern(c.propertyType));
      EXPECT_EQ(defaultType, core::TypeDomainPattern(c.defaultType));
    } else {
      EXPECT_TRUE(info.hasNoTypeInfo);
      EXPECT_TRUE(defaultType.empty());
    }
    for (auto category :
         {core::IContextDefExt::Category::First, core::IContextDefExt::Category::Second,
          core::IContextDefExt::Category::Deprecated})
      EXPECT_FALSE(ext->getPropCatagory(c.prop, category));
  }
  EXPECT_FALSE(ext->isCollection());
  EXPECT_EQ(ext->getCtrParamInfos(0, nullptr), -1);
  EXPECT_EQ(ext->getPropContextDefBase(0), nullptr);
}

TEST(EnumerationsContextType, AnswersItsMarkers) {
  test::TypeObjectHandle<core::IContextDef> type = makeTypeObject();
  const IID kMarkers[] = {
      ids::kIID_EnumerationsContextTypeMarker1,
      ids::kIID_EnumerationsContextTypeMarker2,
      ids::kIID_EnumerationsContextTypeMarker3,
      ids::kIID_EnumerationsContextTypeMarker4,
      ids::kIID_EnumerationsContextTypeMarker5,
      ids::kIID_EnumerationsContextTypeMarker6,
      ids::kIID_EnumerationsContextTypeMarker7,
      ids::kIID_EnumerationsContextTypeMarker8,
      core::IContextDefExt::iid,
  };
  for (const IID& iid : kMarkers) {
    SCOPED_TRACE(com::toString(iid));
    // A plain pointer is enough because the type object counts no references, so there is nothing
    // to release after a successful query.
    void* out = nullptr;
    EXPECT_EQ(type->QueryInterface(iid, &out), S_OK);
    EXPECT_NE(out, nullptr);
  }
  // Starting from a non-null pointer shows that a refused query really clears the output. The type
  // object describes a context but does not act as one, so IContext is refused.
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(type->QueryInterface(core::IContext::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

TEST(EnumerationsContextObject, IsAContextNotAValue) {
  com::ComPtr<core::IContextExt> context;
  // The query asks for IContext, but the answer is stored and used as IContextExt, so the object
  // has to answer that id with a pointer that is valid for the extended interface.
  ASSERT_EQ(createEnumerationsContextObject(nullptr, core::IContext::iid, context.putVoid()), S_OK);
  EXPECT_EQ(context->getTypeCLSID(), ids::kCLSID_EnumerationsContextType);

  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(context->QueryInterface(core::IValue::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  for (const IID& marker :
       {ids::kIID_EnumerationsContextMarker, ids::kIID_EnumerationsContextSecondMarker}) {
    com::ComPtr<IUnknown> answer;
    EXPECT_EQ(context->QueryInterface(marker, answer.putVoid()), S_OK);
    EXPECT_TRUE(answer);
  }
  // Both markers lead to the same interface pointer, not just to the same object.
  com::ComPtr<IUnknown> first;
  com::ComPtr<IUnknown> second;
  context->QueryInterface(ids::kIID_EnumerationsContextMarker, first.putVoid());
  context->QueryInterface(ids::kIID_EnumerationsContextSecondMarker, second.putVoid());
  EXPECT_EQ(first.get(), second.get());

  // Without a host no manager can be made: the property reads as Null, not as an error.
  core::GenericValue value;
  EXPECT_TRUE(context->getPropVal(0, value));
  EXPECT_TRUE(value.isNull());
  core::GenericValue untouched(u"keep");
  // A property out of range returns false and leaves the output alone, which sets it apart from
  // property 0 above, where the read succeeds with Null.
  EXPECT_FALSE(context->getPropVal(71, untouched));
  EXPECT_FALSE(context->getPropVal(-1, untouched));
  EXPECT_EQ(untouched.getString(), tql::WString(u"keep"));
}

TEST(EnumerationsContextObject, AggregatesIntoAnOuterObject) {
  test::OuterObject outer;
  // Locks are compared with this starting count, so the test does not depend on what else holds
  // the module. It is taken before the refused creation below, so a lock left behind by that call
  // would also be noticed.
  const int32_t locks = com::ModuleLock::count();
  EXPECT_EQ(createEnumerationsContextObject(&outer, IUnknown::iid, nullptr), E_POINTER);

  // Raw pointers keep each AddRef and Release visible, since the test is about which object counts
  // them.
  IUnknown* inner = nullptr;
  ASSERT_EQ(
      createEnumerationsContextObject(&outer, IUnknown::iid, reinterpret_cast<void**>(&inner)),
      S_OK);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(com::ModuleLock::count(), locks + 1);

  IUnknown* self = nullptr;
  ASSERT_EQ(inner->QueryInterface(IUnknown::iid, reinterpret_cast<void**>(&self)), S_OK);
  // The inner IUnknown answers for itself and not for the outer object. The reference it adds is
  // its own, so self must be released before the final count can reach zero.
  EXPECT_EQ(self, inner);
  self->Release();

  // The context's own interface passes its counting to the outer object.
  core::IContextExt* context = nullptr;
  const int32_t outerCount = outer.count();
  ASSERT_EQ(inner->QueryInterface(core::IContext::iid, reinterpret_cast<void**>(&context)), S_OK);
  EXPECT_EQ(outer.count(), outerCount + 1);
  EXPECT_EQ(context->getTypeCLSID(), ids::kCLSID_EnumerationsContextType);
  context->Release();
  EXPECT_EQ(outer.count(), outerCount);

  // This is the last reference to the inner object, so its release returns 0, destroys the object
  // and gives back the module lock.
  EXPECT_EQ(inner->Release(), 0u);
  EXPECT_EQ(com::ModuleLock::count(), locks);
}

}  // namespace
}  // namespace chart
