// The enumerations as the host sees them: libchart.so loaded through the host's loader, the
// global context read as a script reads it, values built by the script driver, stored and read
// back, and everything returned when the module is unloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/enums/EnumTestSupport.h"
#include "enums/EnumCatalogue.h"
#include "enums/EnumClassRecords.h"
#include "module/ValuePersistence.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/EnumBases.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestProcess.h"
#include "platform/memx/Memx.h"

namespace chart {
namespace {

using test::itemNumber;
using test::utf8;

// The same number serves as a row of kEnumerations and as a property of the global context,
// because the context lists its properties in catalogue order.
constexpr int32_t kValuesBySeriesConnection = 29;

// Gives each test its own process with the module loaded into it. Objects a test holds in local
// variables are released when its body returns, before TearDown takes the module away.
class EnumerationsHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_process = std::make_unique<host::TestProcess>();
    // The loader works on the process it is given, so the process is created first and, in
    // TearDown, destroyed last.
    m_loader = std::make_unique<host::ModuleLoader>(*m_process,
                                                    host::ModuleLoader::componentLibraryPath());
  }
  void TearDown() override {
    m_loader.reset();
    m_process.reset();
  }

  host::TestProcess& process() { return *m_process; }
  host::ModuleLoader& loader() { return *m_loader; }
  // Each call asks the process to create the context anew, which lets a test compare what two
  // requests see.
  com::ComPtr<core::IContext> globalContext() {
    return process().create<core::IContext>(ids::kCLSID_EnumerationsContext);
  }

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
};

TEST_F(EnumerationsHostTest, GlobalContextNamesTheEnumerations) {
  com::ComPtr<core::IContext> context = globalContext();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->getNProps(), 71);
  EXPECT_EQ(context->getNMethods(), 0);

  // Runs the same name table as the test of the type object, this time against the context the
  // host hands out, so the two cannot drift apart unnoticed.
  test::expectGlobalContextNames(*context);
}

TEST_F(EnumerationsHostTest, EachPropertyReadsTheOneManagerOfItsEnumeration) {
  com::ComPtr<core::IContext> context = globalContext();
  // Reading through a second context shows that the manager belongs to the process and not to the
  // context that first returned it.
  com::ComPtr<core::IContext> second = globalContext();
  ASSERT_TRUE(context && second);
  for (int32_t prop = 0; prop < kEnumerationCount; ++prop) {
    const EnumerationDescriptor& enumeration = kEnumerations[prop];
    SCOPED_TRACE(utf8(enumeration.name.english));
    core::GenericValue first;
    core::GenericValue again;
    ASSERT_TRUE(context->getPropVal(prop, first));
    ASSERT_TRUE(second->getPropVal(prop, again));
    ASSERT_TRUE(first.isObject());
    // One manager per enumeration and process: reading again hands out the same object.
    EXPECT_EQ(first.getIValue(), again.getIValue());
    // Creating the manager by its own class id must lead to the same object as reading the
    // property, so both routes share one set of items.
    EXPECT_EQ(first.getIValue(), process().create<core::IValue>(enumeration.manager).get());
    EXPECT_EQ(first.getIValue()->getTypeCLSID(), enumeration.factoryType);
    com::ComPtr<core::IContext> items = first.queryObject<core::IContext>();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->getNProps(), static_cast<int32_t>(enumeration.itemTable->items.size()));
  }

  core::GenericValue manager;
  ASSERT_TRUE(context->getPropVal(kValuesBySeriesConnection, manager));
  com::ComPtr<core::IContext> items = manager.queryObject<core::IContext>();
  EXPECT_EQ(utf8(items->getPropName(0, 0)), "None");
  EXPECT_EQ(utf8(items->getPropName(1, 0)), "EdgesConnection");
  EXPECT_EQ(utf8(items->getPropName(1, 1)), "СоединениеКраев");
  // The manager's type is its factory type, whose definition shows the same items.
  com::ComPtr<core::IContextDef> factoryType =
      process().create<core::IContextDef>(kEnumerations[kValuesBySeriesConnection].factoryType);
  ASSERT_TRUE(factoryType);
  EXPECT_EQ(factoryType->getNProps(), 2);
  // The type finds items by name as the manager does, ignoring case.
  EXPECT_EQ(factoryType->findProp(u"соединениекраев"), 1);
}

TEST_F(EnumerationsHostTest, ScriptsReachItemsByTypeAndItemNameInBothLanguages) {
  host::ScriptDriver driver(process());
  struct ItemCase {
    const char16_t* typeName;
    const char16_t* itemName;
    int32_t index;
    int32_t number;
  };
  // The last two columns are the catalogue row and the item's number, which is not its position:
  // Donut3D in row 0 has number 46, and Second in row 12 has number 5. Types and items are named
  // in either language, in a different case, or by an alias.
  const ItemCase kCases[] = {
      {u"ChartType", u"Donut3D", 0, 46},
      {u"ТипДиаграммы", u"КольцеваяОбъемная", 0, 46},
      {u"charttype", u"normalizedcolumn", 0, 28},
      {u"TimeScaleUnitType", u"Second", 12, 5},
      {u"ТипЕдиницыШкалыВремени", u"Год", 12, 70},
      {u"ChartLabelsOrientation", u"CustomAngle", 26, 3},
      {u"ОриентацияМетокДиаграммы", u"Вертикально", 26, 1},
      {u"РасположениеЛегендыДиаграммы", u"Низ", 52, 4},
      {u"GanttChartIntervalTextRepresentation", u"DontShow", 70, 2},
  };
  for (const ItemCase& c : kCases) {
    SCOPED_TRACE(utf8(c.typeName) + "." + utf8(c.itemName));
    core::Value value = driver.enumValue(c.typeName, c.itemName);
    ASSERT_TRUE(value.isObject());
    EXPECT_EQ(itemNumber(value.getIValue()), c.number);
    const EnumerationDescriptor& enumeration = kEnumerations[c.index];
    EXPECT_EQ(value.type().getCLSID(), enumeration.valueType);
    // Values created inside the host carry a type object, and it must agree with the type id the
    // value itself reports.
    ASSERT_NE(value.getIValue()->getIType(), nullptr);
    EXPECT_EQ(value.getIValue()->getIType()->getCLSID(), enumeration.valueType);
    // The type is reported by the names in the catalogue, not by the spelling the script used: a
    // value reached through "charttype" still answers ChartType, in Russian ТипДиаграммы.
    EXPECT_EQ(utf8(driver.typeName(value, 0).c_str()), utf8(enumeration.name.english));
    EXPECT_EQ(utf8(driver.typeName(value, 1).c_str()), utf8(enumeration.name.russian));
  }
  // Line and График name the same item, so values reached through either language are equal.
  EXPECT_TRUE(
      driver.enumValue(u"ChartType", u"Line").equals(driver.enumValue(u"ТипДиаграммы", u"График")));
  EXPECT_FALSE(
      driver.enumValue(u"ChartType", u"Line").equals(driver.enumValue(u"ChartType", u"Step")));
  // An unknown item name raises an exception in a script, whereas the factory's getValue answers
  // an unknown number with an empty value.
  EXPECT_THROW(driver.enumValue(u"ChartType", u"Torus"), core::Exception);
}

TEST_F(EnumerationsHostTest, ValuesSurviveTheListStream) {
  host::ScriptDriver driver(process());
  struct StoredCase {
    const char16_t* typeName;
    const char16_t* itemName;
  };
  const StoredCase kCases[] = {
      {u"ChartType", u"Donut3D"},
      {u"ChartLegendPlacement", u"Top"},
      {u"TimeScaleDayFormat", u"WeekDayMonthDay"},
      {u"ChartValueEditState", u"Canceled"},
  };
  // The platform's own form of a value, and the module's tagged form around it.
  struct Route {
    const char* name;
    void (*write)(core::IOutPersistenceStorage& storage, const core::GenericValue& value);
    void (*read)(core::IInPersistenceStorage& storage, core::GenericValue& value);
  };
  // The lambdas capture nothing and therefore convert to plain function pointers, which lets the
  // platform's member functions fit the same table as the module's writeValue and readValue.
  const Route kRoutes[] = {
      {"platform value form",
       [](core::IOutPersistenceStorage& storage, const core::GenericValue& value) {
         value.serialize(storage);
       },
       [](core::IInPersistenceStorage& storage, core::GenericValue& value) {
         core::GenericValue::deserialize(storage, value);
       }},
      {"module value persistence", &writeValue, &readValue},
  };
  for (const Route& route : kRoutes) {
    for (const StoredCase& c : kCases) {
      SCOPED_TRACE(std::string(route.name) + ": " + utf8(c.typeName) + "." + utf8(c.itemName));
      core::GenericValue value(driver.enumValue(c.typeName, c.itemName));
      // Each combination writes to its own storage, whose bytes are then handed to the reader, so
      // the reader sees one value and nothing from earlier rounds.
      com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
      route.write(*out, value);
      com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
      core::GenericValue read;
      route.read(*in, read);
      EXPECT_TRUE(read.equals(value));
      // Values are never copied: reading back hands out the manager's own value.
      EXPECT_EQ(read.getIValue(), value.getIValue());
    }
  }
}

TEST_F(EnumerationsHostTest, ValueTypeRefusesANumberNoItemHas) {
  com::ComPtr<core::ValueDeserializer> type =
      process().create<core::ValueDeserializer>(kEnumerations[kValuesBySeriesConnection].valueType);
  ASSERT_TRUE(type);
  struct NumberCase {
    int32_t number;
    bool known;
  };
  for (const NumberCase& c : {NumberCase{1, true}, NumberCase{2, false}, NumberCase{-1, false}}) {
    SCOPED_TRACE(c.number);
    com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
    // Writes by hand the stored form the value type reads: a list holding just the item number.
    // This is how a number that belongs to no item gets into the stream.
    out->getListStream()->putBeginOfList();
    out->getListStream()->put(c.number);
    out->getListStream()->putEndOfList();
    com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->takeBytes());
    if (c.known) {
      com::ComPtr<core::IValue> value = type->deserialize(*in);
      EXPECT_EQ(itemNumber(value.get()), c.number);
    } else {
      // Stored data with an unknown number is refused with an exception and does not become an
      // empty or default value. Here 1 is EdgesConnection, while 2 and -1 match no item.
      EXPECT_THROW(type->deserialize(*in), core::Exception);
    }
  }
}

TEST_F(EnumerationsHostTest, NewValuesAreTheDefaultItem) {
  struct DefaultCase {
    int32_t index;
    int32_t number;
  };
  // Each pair is a catalogue row and the number of its default item. Row 12 shows that a new value
  // is not simply number 0: its default is Second, number 5.
  for (const DefaultCase& c :
       {DefaultCase{0, 0}, DefaultCase{12, 5}, DefaultCase{15, 1}, DefaultCase{48, 0}}) {
    const EnumerationDescriptor& enumeration = kEnumerations[c.index];
    SCOPED_TRACE(utf8(enumeration.name.english));
    com::ComPtr<core::IType> type = process().create<core::IType>(enumeration.valueType);
    ASSERT_TRUE(type);
    com::ComPtr<core::IValue> value = type->createIValue();
    EXPECT_EQ(itemNumber(value.get()), c.number);
    com::ComPtr<core::DefaultValueQuery> query =
        com::queryInterface<core::DefaultValueQuery>(value.get());
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->isDefaultValue());
    std::vector<core::Value> values;
    process().create<core::IEnumValFactory>(enumeration.manager)->getValues(values);
    // Picks an item other than the default by comparing pointers, which works because the process
    // has one manager per enumeration. The enumeration needs at least two items; if the first
    // listed is the default, the second is taken.
    const core::Value& other = values[0].getIValue() == value.get() ? values[1] : values[0];
    com::ComPtr<core::DefaultValueQuery> otherQuery = other.queryObject<core::DefaultValueQuery>();
    ASSERT_TRUE(otherQuery);
    EXPECT_FALSE(otherQuery->isDefaultValue());
  }
}

TEST_F(EnumerationsHostTest, ClassListHoldsTheRecordsTogetherInLinkOrder) {
  std::vector<host::ClassInfo> classes = process().classes(loader().module());
  // The module registers its class list from the head, the record linked last.
  auto first = std::find_if(classes.begin(), classes.end(), [](const host::ClassInfo& info) {
    return info.clsid == ids::kCLSID_GanttChartIntervalTextRepresentationManager;
  });
  ASSERT_NE(first, classes.end());
  // Checks that enough entries follow the first one, since the loop and the fixed positions below
  // index from it without a further check.
  ASSERT_GE(classes.end() - first, kEnumerationRecordCount);
  for (int32_t i = 0; i < kEnumerationRecordCount; ++i) {
    const core::ModuleClassRecord& record =
        *kEnumerationClassRecords[kEnumerationRecordCount - 1 - i];
    const host::ClassInfo& info = first[i];
    SCOPED_TRACE(testing::Message() << "position " << i << " " << com::toString(info.clsid));
    EXPECT_EQ(info.clsid, *record.clsid);
    EXPECT_EQ(static_cast<int32_t>(info.kind), record.classKind);
    EXPECT_EQ(info.moduleName, "chart");
  }
  EXPECT_EQ(first[1].clsid, ids::kTYPE_GanttChartIntervalTextRepresentationFactory);
  EXPECT_EQ(first[2].clsid, ids::kTYPE_GanttChartIntervalTextRepresentation);
  // An enumeration takes three records, here in the order manager, factory type, value type. With
  // 71 enumerations they fill positions 0 to 212, so the context comes at 213 and its type at 214.
  EXPECT_EQ(first[213].clsid, ids::kCLSID_EnumerationsContext);
  EXPECT_EQ(first[214].clsid, ids::kCLSID_EnumerationsContextType);

  std::optional<host::ClassInfo> valueType = process().findClass(ids::kTYPE_ChartLabelsOrientation);
  ASSERT_TRUE(valueType);
  // The four script names are the English and Russian main names followed by the English and
  // Russian aliases, so index 3 is the Russian alias.
  ASSERT_EQ(valueType->scriptNames.size(), 4u);
  EXPECT_EQ(tql::toUtf8(valueType->scriptNames[3]), "ОриентацияМетокДиаграммы");
  std::vector<CLSID> contexts;
  // Looking up the category must find the context class and no other, as the comparison is with a
  // list of one.
  process().findClassesImplementing(contexts, ids::kCATID_EnumerationsContext);
  EXPECT_EQ(contexts, std::vector<CLSID>{ids::kCLSID_EnumerationsContext});
}

// Does not use the fixture, because the process and the loader have to be gone before the last
// count is taken, while the test body is still running.
TEST(EnumerationsUnload, EverythingIsReturnedAtUnload) {
  const int64_t start = memx_live_count();
  {
    host::TestProcess process;
    host::ModuleLoader loader(process, host::ModuleLoader::componentLibraryPath());
    {
      // The driver, the context and the values live in this inner block so that they are released
      // before unload. Releasing them later would call into code that is no longer loaded.
      host::ScriptDriver driver(process);
      com::ComPtr<core::IContext> context =
          process.create<core::IContext>(ids::kCLSID_EnumerationsContext);
      ASSERT_TRUE(context);
      for (int32_t prop = 0; prop < context->getNProps(); ++prop) {
        core::GenericValue manager;
        ASSERT_TRUE(context->getPropVal(prop, manager));
        // Every enumeration's first item, by its Russian name, as a script would name it.
        const char16_t* firstItem =
            manager.queryObject<core::IContext>()->getPropName(0, core::kTermLanguageRussian);
        // Reading and storing an item of every enumeration makes the module create its managers
        // and values, so the final count covers them and not just an idle load.
        core::GenericValue item = driver.get(manager, firstItem);
        ASSERT_TRUE(item.isObject());
        com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
        item.serialize(*out);
      }
    }
    // Shows that the counter sees what the module has allocated. Without this check the equality
    // at the end could hold simply because nothing was counted.
    EXPECT_GT(memx_live_count(), start);
    loader.unload();
  }
  // Taken after the loader and the process are destroyed, so their own allocations must be
  // returned as well.
  EXPECT_EQ(memx_live_count(), start);
}

}  // namespace
}  // namespace chart
