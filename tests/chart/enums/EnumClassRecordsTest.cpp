// The 215 class records of the enumerations and the global context: order, identifiers, kinds,
// categories, script names and creators.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumClassRecords.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {
namespace {

using test::utf8;

std::vector<GUID> categoriesOf(const core::ModuleClassRecord& record) {
  std::vector<GUID> categories;
  const core::CategoryMapEntry* map = record.categoryMap ? record.categoryMap() : nullptr;
  for (; map && map->kind != core::kCategoryMapEnd; ++map) {
    EXPECT_EQ(map->kind, core::kCategoryImplemented);
    categories.push_back(*map->category);
  }
  return categories;
}

struct RecordExpectation {
  const char* role;
  CLSID clsid;
  core::ClassKind kind;
  std::vector<GUID> categories;
  const char16_t* scriptName;
};

std::vector<RecordExpectation> expectedRecords() {
  std::vector<RecordExpectation> records = {
      {"context type object",
       ids::kCLSID_EnumerationsContextType,
       core::ClassKind::Shared,
       {ids::kCATID_EnumerationsContextType1, ids::kCATID_EnumerationsContextType2,
        ids::kCATID_EnumerationsContextType3},
       nullptr},
      {"context object",
       ids::kCLSID_EnumerationsContext,
       core::ClassKind::Object,
       {ids::kCATID_EnumerationsContext},
       nullptr},
  };
  for (int32_t index : kEnumerationLoadOrder) {
    const EnumerationDescriptor& enumeration = kEnumerations[index];
    records.push_back({"value type",
                       enumeration.valueType,
                       core::ClassKind::Shared,
                       {ids::kCATID_ScriptType, ids::kCATID_EnumerationValueType},
                       enumeration.name.english});
    records.push_back({"factory type",
                       enumeration.factoryType,
                       core::ClassKind::Shared,
                       {ids::kCATID_ScriptType},
                       nullptr});
    records.push_back({"manager", enumeration.manager, core::ClassKind::Shared, {}, nullptr});
  }
  return records;
}

TEST(EnumClassRecords, RecordsComeInLinkOrderWithTheirClassData) {
  std::span<core::ModuleClassRecord* const> records = enumerationClassRecords();
  const std::vector<RecordExpectation> expected = expectedRecords();
  ASSERT_EQ(records.size(), 215u);
  ASSERT_EQ(expected.size(), 215u);
  std::set<GUID> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const core::ModuleClassRecord& record = *records[i];
    SCOPED_TRACE(testing::Message() << "record " << i << " (" << expected[i].role << ")");
    ASSERT_NE(record.clsid, nullptr);
    EXPECT_EQ(*record.clsid, expected[i].clsid);
    EXPECT_TRUE(seen.insert(*record.clsid).second);
    EXPECT_EQ(record.classKind, static_cast<int32_t>(expected[i].kind));
    EXPECT_EQ(categoriesOf(record), expected[i].categories);
    EXPECT_EQ(std::string(record.moduleName), "chart");
    EXPECT_NE(record.createInstance, nullptr);
    EXPECT_EQ(record.serviceId, nullptr);
    core::ScriptNameList names = record.scriptNames ? record.scriptNames() : nullptr;
    if (expected[i].scriptName) {
      ASSERT_NE(names, nullptr);
      EXPECT_EQ(utf8(names[0]), utf8(expected[i].scriptName));
      EXPECT_EQ(names[4], nullptr);
    } else {
      EXPECT_EQ(names, nullptr);
    }
  }
  // The last enumeration linked is the last in load order.
  EXPECT_EQ(*records[212]->clsid, ids::kTYPE_GanttChartIntervalTextRepresentation);
  EXPECT_EQ(*records[214]->clsid, ids::kCLSID_GanttChartIntervalTextRepresentationManager);
}

TEST(EnumClassRecords, EachCreatorMakesTheClassOfItsRecord) {
  for (core::ModuleClassRecord* record : enumerationClassRecords()) {
    SCOPED_TRACE(com::toString(*record->clsid));
    void* raw = nullptr;
    ASSERT_EQ(record->createInstance(nullptr, IUnknown::iid, &raw), S_OK);
    IUnknown* object = static_cast<IUnknown*>(raw);
    CLSID reported{};
    if (com::ComPtr<core::IType> type = com::queryInterface<core::IType>(object)) {
      reported = type->getCLSID();
    } else if (com::ComPtr<core::IEnumValFactory> manager =
                   com::queryInterface<core::IEnumValFactory>(object)) {
      // A manager reports its factory type; the catalogue row with that factory type names the
      // manager's CLSID.
      const CLSID factoryType = com::queryInterface<core::IValue>(object)->getTypeCLSID();
      for (const EnumerationDescriptor& enumeration : kEnumerations)
        if (enumeration.factoryType == factoryType) reported = enumeration.manager;
    } else if (com::ComPtr<core::IContextExt> context =
                   com::queryInterface<core::IContextExt>(object)) {
      reported = ids::kCLSID_EnumerationsContext;
      EXPECT_EQ(context->getTypeCLSID(), ids::kCLSID_EnumerationsContextType);
    } else if (com::queryInterface<core::IContextDef>(object)) {
      reported = ids::kCLSID_EnumerationsContextType;
    }
    EXPECT_EQ(reported, *record->clsid);
    if (record->classKind == static_cast<int32_t>(core::ClassKind::Shared)) {
      test::TypeObjectHandle<IUnknown> end(raw);
    } else {
      object->Release();
    }
  }
}

}  // namespace
}  // namespace chart
