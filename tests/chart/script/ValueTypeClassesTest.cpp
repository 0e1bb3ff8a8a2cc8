// The class side of the value types: class records, creators with and without an outer object,
// type objects and the values they make.
#include <gtest/gtest.h>

#include "ClassTable.h"
#include "chart/enums/EnumTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "platform/com/ModuleLock.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/ScriptInterfaces.h"
#include "script/ValueTypeClassRecords.h"

namespace chart {
namespace {

using test::utf8;

// One script type with its pair of classes: the class of the type object and the class of the
// values it makes. The same rows drive the record, creation and description tests, so a new row is
// checked by all three.
struct TypeCase {
  const char* name;
  CLSID type;
  CLSID value;
  const char16_t* english;
  const char16_t* russian;
  // Also the first invalid property index: an axis has 5 properties, numbered 0 to 4, and asking
  // for the name of property 5 must give null.
  int32_t properties;
  const char* presentation;
};

const TypeCase kTypes[] = {
    {"axis", ids::kTYPE_ChartAxis, ids::kCLSID_ChartAxis, u"ChartAxis", u"ОсьДиаграммы", 5,
     "Chart axis"},
    {"label area", ids::kTYPE_ChartLabelArea, ids::kCLSID_ChartLabelArea, u"ChartLabelArea",
     u"ОбластьПодписиДиаграммы", 12, "Chart label area"},
    {"scale", ids::kTYPE_ChartScale, ids::kCLSID_ChartScale, u"ChartScale", u"ШкалаДиаграммы", 21,
     "Chart scale"},
    {"palette description", ids::kTYPE_ChartColorPaletteDescription,
     ids::kCLSID_ChartColorPaletteDescription, u"ChartColorPaletteDescription",
     u"ОписаниеПалитрыЦветовДиаграммы", 4, "Chart color palette description"},
    {"view settings", ids::kTYPE_ChartsViewSettings, ids::kCLSID_ChartsViewSettings,
     u"ChartsViewSettings", u"НастройкаОтображенияДиаграмм", 1, "Charts view settings"},
};

// Searches the module's list by the CLSID's value, not its address, and returns null when no
// record matches. Some callers use the result at once, so each class named in kTypes must be in
// the module list.
const core::ModuleClassRecord* recordOf(const CLSID& clsid) {
  for (core::ModuleClassRecord* record : moduleClassRecords())
    if (*record->clsid == clsid) return record;
  return nullptr;
}

TEST(ValueTypeRecordsTest, TypeAndValueClassesAreInTheModuleList) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    const core::ModuleClassRecord* type = recordOf(c.type);
    const core::ModuleClassRecord* value = recordOf(c.value);
    ASSERT_TRUE(type && value);
    EXPECT_EQ(type->classKind, static_cast<int32_t>(core::ClassKind::Shared));
    EXPECT_EQ(value->classKind, static_cast<int32_t>(core::ClassKind::Object));
    ASSERT_TRUE(type->scriptNames);
    // The list holds the English name, then the Russian one, and ends with a null pointer; a
    // reader that walks it relies on that end.
    core::ScriptNameList names = type->scriptNames();
    EXPECT_EQ(utf8(names[0]), utf8(c.english));
    EXPECT_EQ(utf8(names[1]), utf8(c.russian));
    EXPECT_EQ(names[2], nullptr);
    ASSERT_TRUE(type->categoryMap);
    EXPECT_EQ(*type->categoryMap()[0].category, ids::kCATID_ScriptType);
    // Only the type class carries script names and a category; scripts reach the value class
    // through its type.
    EXPECT_EQ(value->scriptNames, nullptr);
    EXPECT_EQ(value->categoryMap, nullptr);
  }
  for (const CLSID& clsid : {ids::kCLSID_ChartToolTipSettings, ids::kCLSID_ChartIdValueMap}) {
    const core::ModuleClassRecord* record = recordOf(clsid);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->classKind, static_cast<int32_t>(core::ClassKind::Object));
  }
}

// The two kinds of class treat an outer object in opposite ways: type classes refuse it and clear
// the result, while value classes can live inside it.
TEST(ValueTypeRecordsTest, TypeClassesRefuseAnOuterObjectAndValueClassesAcceptOne) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    test::OuterObject outer;
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(recordOf(c.type)->createInstance(&outer, IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    // No outer object is passed here, so the error can come only from the missing result pointer
    // and not from the refusal above.
    EXPECT_EQ(recordOf(c.type)->createInstance(nullptr, IUnknown::iid, nullptr), E_POINTER);

    // The lock count is compared with this starting number because other live objects may hold
    // locks too; the value must add exactly one and give it back when it ends.
    const int32_t locks = com::ModuleLock::count();
    IUnknown* inner = nullptr;
    ASSERT_EQ(
        recordOf(c.value)->createInstance(&outer, IUnknown::iid, reinterpret_cast<void**>(&inner)),
        S_OK);
    EXPECT_EQ(com::ModuleLock::count(), locks + 1);
    com::ComPtr<core::IValue> value;
    // Inner is the value's own IUnknown. By the rules of COM aggregation, an interface obtained
    // through it passes its reference counting on to the outer object.
    ASSERT_EQ(inner->QueryInterface(core::IValue::iid, value.putVoid()), S_OK);
    EXPECT_EQ(value->getTypeCLSID(), c.type);
    // The interface pointer goes first: releasing inner ends the value, and a pointer kept longer
    // would refer to a destroyed object.
    value.reset();
    inner->Release();
    EXPECT_EQ(com::ModuleLock::count(), locks);
    // A count of 1 shows that no reference taken on the outer object through the value is left
    // over.
    EXPECT_EQ(outer.count(), 1);
  }
}

class ValueTypeObjectTest : public test::ValueTypeTest {};

TEST_F(ValueTypeObjectTest, TypeObjectsDescribeAndMakeTheirValues) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.name);
    test::TypeObjectHandle<core::IType> type =
        test::makeTypeObject<core::IType>(recordOf(c.type)->createInstance);
    ASSERT_TRUE(type);
    // A real count would answer two different numbers for a release followed by an AddRef;
    // answering 1 to both shows that the type object does not count.
    EXPECT_EQ(type->Release(), 1u);
    EXPECT_EQ(type->AddRef(), 1u);
    EXPECT_EQ(type->getCLSID(), c.type);
    EXPECT_EQ(utf8(type->getTypeString(0)), utf8(c.english));
    EXPECT_EQ(utf8(type->getTypeString(1)), utf8(c.russian));
    EXPECT_EQ(utf8(type->getString()), c.presentation);

    com::ComPtr<core::IContextDef> definition = com::queryInterface<core::IContextDef>(type.get());
    com::ComPtr<core::IContextDefExt> extension =
        com::queryInterface<core::IContextDefExt>(type.get());
    ASSERT_TRUE(definition && extension);
    EXPECT_EQ(definition->getNProps(), c.properties);
    // Names exist for languages 0 and 1 only, so 2 must give null. Two lines below, a name is
    // looked up again to find its index, here with the Russian name of property 0.
    EXPECT_EQ(definition->getPropName(0, 2), nullptr);
    EXPECT_EQ(definition->getPropName(c.properties, 0), nullptr);
    EXPECT_EQ(definition->findProp(definition->getPropName(0, 1)), 0);
    core::ContextValueInfo info;
    extension->getPropInfo(0, info);
    EXPECT_EQ(utf8(info.englishName), utf8(definition->getPropName(0, 0)));
    EXPECT_FALSE(info.hasNoTypeInfo);
    EXPECT_FALSE(extension->isCollection());

    {
      // Values end before their type object, as the host ends type objects last.
      com::ComPtr<core::IValue> value = type->createIValue();
      ASSERT_TRUE(value);
      EXPECT_EQ(value->getIType(), type.get());
      EXPECT_EQ(value->getTypeCLSID(), type->getCLSID());
      com::ComPtr<core::IContext> context = value.as<core::IContext>();
      ASSERT_TRUE(context);
      // The value has no definition of its own to hand out: it returns the type object's
      // interface, which is why the type object has to outlive it.
      EXPECT_EQ(context->getIContextDef(), definition.get());
      EXPECT_EQ(context->getNProps(), c.properties);
    }
    // These pointers refer to the type object itself, so they are let go before its handle is
    // reset.
    definition.reset();
    extension.reset();
    type.reset();
  }
}

// An empty type set in a description means that any type is accepted. Property 1, a bound, is such
// a case, while property 0 names the number type and property 4 an enumeration.
TEST_F(ValueTypeObjectTest, AxisBoundsAcceptAnyTypeInTheirDescription) {
  core::Value axis = driver().create(u"ОсьДиаграммы");
  com::ComPtr<core::IContextDefExt> extension =
      com::queryInterface<core::IContextDefExt>(axis.getIValue()->getIType());
  ASSERT_TRUE(extension);
  core::ContextValueInfo bound;
  extension->getPropInfo(1, bound);
  EXPECT_TRUE(bound.types.empty());
  core::ContextValueInfo base;
  extension->getPropInfo(0, base);
  EXPECT_TRUE(base.types.contains(ids::kTYPE_Number));
  // The value answers the same questions through its own definition extension.
  core::ContextValueInfo throughValue;
  axis.queryObject<core::IContextDefExt>()->getPropInfo(4, throughValue);
  EXPECT_TRUE(throughValue.types.contains(ids::kTYPE_ChartBoundaryDetectionMethod));
}

}  // namespace
}  // namespace chart
