// The module as the host sees it: the class table and its order rules, the class list linked at
// load, and libchart.so loaded, registered, used and revoked through the host's loader.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ChartModule.h"
#include "ClassTable.h"
#include "module/ChartLineTypeProvider.h"
#include "module/XmlNamespaces.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/EnumBases.h"
#include "platform/core/TypeInformation.h"
#include "platform/host/FakeLineStyleRegistry.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

// Compares two views of the module: the class records linked into this test program, and the
// library that the host's loader loads into a test process. The ClassTableTest cases read the
// records and the linked list directly. The LoadedModuleTest cases load the library in SetUp, then
// ask the process for classes, objects, line styles and XML bindings, and switch registration off
// and on through the module's entry point. The last test reads the library's symbol table from
// outside.
std::string libraryPath() { return host::ModuleLoader::componentLibraryPath(); }

TEST(ClassTableTest, OrderRulesHold) {
  std::span<core::ModuleClassRecord* const> records = moduleClassRecords();
  ASSERT_FALSE(records.empty());

  // The chart engine is linked first (it ends the class list), the type-information provider
  // right after it; the provider is first while the engine has no record yet.
  std::size_t providerPosition = 0;
  bool hasChart = false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (*records[i]->clsid == ids::kCLSID_Chart) {
      hasChart = true;
      EXPECT_EQ(i, 0u) << "the chart engine's record must be linked first";
    }
    if (*records[i]->clsid == ids::kCLSID_ChartTypeInfoProvider) providerPosition = i;
  }
  // With the engine at position 0 the provider must be at 1; without the engine it must be at 0.
  EXPECT_EQ(providerPosition, hasChart ? 1u : 0u);
  // The position starts at 0, so a table with neither class would pass the check above; reading
  // the CLSID at that position catches a missing provider.
  EXPECT_EQ(*records[providerPosition]->clsid, ids::kCLSID_ChartTypeInfoProvider);
}

TEST(ClassTableTest, RecordsAreWellFormed) {
  std::set<CLSID> seen;
  int services = 0;
  for (core::ModuleClassRecord* record : moduleClassRecords()) {
    std::string clsid = com::toString(*record->clsid);
    SCOPED_TRACE(clsid);
    // insert reports false for a CLSID already in the set, which is how a repeat shows.
    EXPECT_TRUE(seen.insert(*record->clsid).second) << "every CLSID appears once";
    EXPECT_STREQ(record->moduleName, "chart");
    EXPECT_NE(record->createInstance, nullptr);
    EXPECT_NE(record->createClassObject, nullptr);
    // The kind is kept as a plain integer, so its range is checked before it is compared with the
    // enumeration.
    EXPECT_GE(record->classKind, 0);
    EXPECT_LE(record->classKind, 2);
    if (record->classKind == static_cast<int32_t>(core::ClassKind::Service)) {
      ++services;
      EXPECT_EQ(*record->clsid, ids::kCLSID_ChartService);
      // The id is read through a pointer on the next line, so a null must end the test here.
      ASSERT_NE(record->serviceId, nullptr);
      EXPECT_EQ(*record->serviceId, ids::kSID_ChartService);
    } else {
      // Only a service record carries a service id; a record of another kind must leave it null.
      EXPECT_EQ(record->serviceId, nullptr);
    }
  }
  // This rule also accepts a table without the service; the exact count is checked in the next
  // test.
  EXPECT_LE(services, 1) << "only the chart service is a process service";
}

// Adding or removing a class, or changing its kind, means updating the numbers here: 292 shared,
// 86 ordinary and 1 service make the 379 records.
TEST(ClassTableTest, TheClassListHoldsEveryFamilyWithItsKind) {
  std::map<CLSID, int32_t> kinds;
  std::map<int32_t, int> perKind;
  for (const core::ModuleClassRecord* record : moduleClassRecords()) {
    kinds[*record->clsid] = record->classKind;
    // This counts records, while the map above keeps one entry per CLSID, so a repeated CLSID
    // would still raise the count of its kind.
    ++perKind[record->classKind];
  }
  EXPECT_EQ(moduleClassRecords().size(), 379u);
  // Shared: the script types but three, the enumerations' classes, one enumeration context and
  // the XML bindings; the service; every other class is ordinary.
  EXPECT_EQ(perKind[static_cast<int32_t>(core::ClassKind::Shared)], 292);
  EXPECT_EQ(perKind[static_cast<int32_t>(core::ClassKind::Object)], 86);
  EXPECT_EQ(perKind[static_cast<int32_t>(core::ClassKind::Service)], 1);
  struct Class {
    const char* name;
    const CLSID* clsid;
    core::ClassKind kind;
  };
  // A sample of classes by name, so that two classes swapping kinds cannot hide behind unchanged
  // totals when one of them is listed. The three script types marked Object are the exceptions
  // among the script types.
  const Class classes[] = {
      {"Chart binding", &ids::kCLSID_ChartXmobBinding, core::ClassKind::Shared},
      {"ChartScale binding", &ids::kCLSID_ChartScaleXmobBinding, core::ClassKind::Shared},
      {"ChartAxis binding", &ids::kCLSID_ChartAxisXmobBinding, core::ClassKind::Shared},
      {"ChartLabelArea binding", &ids::kCLSID_ChartLabelAreaXmobBinding, core::ClassKind::Shared},
      {"palette binding", &ids::kCLSID_ChartColorPaletteDescriptionXmobBinding,
       core::ClassKind::Shared},
      {"reference line binding", &ids::kCLSID_ChartReferenceLineXmobBinding,
       core::ClassKind::Shared},
      {"reference band binding", &ids::kCLSID_ChartReferenceBandXmobBinding,
       core::ClassKind::Shared},
      {"reference lines binding", &ids::kCLSID_ChartReferenceLinesXmobBinding,
       core::ClassKind::Shared},
      {"reference bands binding", &ids::kCLSID_ChartReferenceBandsXmobBinding,
       core::ClassKind::Shared},
      {"trend line binding", &ids::kCLSID_ChartTrendlineXmobBinding, core::ClassKind::Shared},
      {"trend lines binding", &ids::kCLSID_ChartTrendlinesXmobBinding, core::ClassKind::Shared},
      {"quality band binding", &ids::kCLSID_GaugeChartQualityBandXmobBinding,
       core::ClassKind::Shared},
      {"quality bands binding", &ids::kCLSID_GaugeChartQualityBandsXmobBinding,
       core::ClassKind::Shared},
      {"view settings binding", &ids::kCLSID_ChartsViewSettingsXmobBinding,
       core::ClassKind::Shared},
      {"dendrogram binding", &ids::kCLSID_DendrogramXmobBinding, core::ClassKind::Shared},
      {"pivot chart binding", &ids::kCLSID_PivotChartXmobBinding, core::ClassKind::Shared},
      {"Gantt chart binding", &ids::kCLSID_GanttChartXmobBinding, core::ClassKind::Shared},
      {"Gantt value id binding", &ids::kCLSID_GanttChartValueIDXmobBinding,
       core::ClassKind::Shared},
      {"Gantt interval id binding", &ids::kCLSID_GanttChartIntervalIDXmobBinding,
       core::ClassKind::Shared},
      {"time scale binding", &ids::kCLSID_TimeScaleXmobBinding, core::ClassKind::Shared},
      {"script type Chart", &ids::kTYPE_Chart, core::ClassKind::Shared},
      {"script type Dendrogram", &ids::kTYPE_Dendrogram, core::ClassKind::Object},
      {"script type GanttChart", &ids::kTYPE_GanttChart, core::ClassKind::Object},
      {"script type PivotChart", &ids::kTYPE_PivotChart, core::ClassKind::Object},
      {"pivot field value registry", &ids::kCLSID_PivotFieldValueRegistry, core::ClassKind::Object},
  };
  for (const Class& c : classes) {
    SCOPED_TRACE(c.name);
    auto found = kinds.find(*c.clsid);
    // A class that is not in the table ends the test here, before the iterator is read.
    ASSERT_NE(found, kinds.end());
    EXPECT_EQ(found->second, static_cast<int32_t>(c.kind));
  }
}

TEST(ClassTableTest, TheClassListRunsFromTheLastLinkedRecord) {
  // This test program holds the module's objects too, so its own descriptor was linked at start.
  std::span<core::ModuleClassRecord* const> records = moduleClassRecords();
  EXPECT_EQ(chartModule().classCount(), static_cast<int32_t>(records.size()));
  const core::ModuleClassRecord* record = chartModule().head();
  // The list runs from the newest record back to the first one linked, so the table is walked from
  // its end. Testing before the decrement lets the unsigned index stop after 0: three records are
  // visited as 2, 1, 0.
  for (std::size_t i = records.size(); i-- > 0;) {
    // The assertion must come before the step to next: if the list ends early, record is null and
    // the test stops instead of reading through it.
    ASSERT_EQ(record, records[i]) << "position " << i;
    record = record->next;
  }
  // After as many steps as there are records the list must end; a longer list would leave a record
  // here.
  EXPECT_EQ(record, nullptr);
  EXPECT_STREQ(chartModule().name(), "chart");
  EXPECT_STREQ(chartModule().version(), "8.3.24.1342");
}

// Loading happens in SetUp, so each test starts with the module already registered in a process of
// its own.
class LoadedModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { loader = std::make_unique<host::ModuleLoader>(process, libraryPath()); }
  // The loader was built on the process, so it goes while the process is still alive. Declaring
  // process first keeps the same order if the members are left to their destructors.
  void TearDown() override { loader.reset(); }

  // Asks only for classes registered under the loaded module, so classes from elsewhere in the
  // process do not disturb the counts.
  std::vector<host::ClassInfo> moduleClasses() const { return process.classes(loader->module()); }

  host::TestProcess process;
  std::unique_ptr<host::ModuleLoader> loader;
};

TEST_F(LoadedModuleTest, RegistersEveryRecordHeadFirst) {
  std::vector<host::ClassInfo> classes = moduleClasses();
  std::span<core::ModuleClassRecord* const> records = moduleClassRecords();
  // The records come from the copy linked into this program and the classes from the loaded
  // library, so sizes and CLSID values are compared, not addresses.
  ASSERT_EQ(classes.size(), records.size())
      << "problems: " << process.moduleProblems(loader->module()).size();
  // Registration walks the class list: the record linked last comes first, the one linked first last.
  EXPECT_EQ(classes.front().clsid, *records.back()->clsid);
  EXPECT_EQ(classes.back().clsid, *records.front()->clsid);
  for (const host::ClassInfo& info : classes) EXPECT_EQ(info.moduleName, "chart");

  std::optional<host::ClassInfo> provider = process.findClass(ids::kCLSID_ChartTypeInfoProvider);
  ASSERT_TRUE(provider);
  // Comparing whole vectors demands exactly this one category, with no others beside it.
  EXPECT_EQ(provider->categories, std::vector<GUID>{ids::kCATID_TypeInfoProvider});
}

TEST_F(LoadedModuleTest, CreatesObjectsByClsid) {
  com::ComPtr<core::ITypeInfoProvider> provider =
      process.createObjectAs<core::ITypeInfoProvider>(ids::kCLSID_ChartTypeInfoProvider);
  ASSERT_TRUE(provider);
  std::vector<core::TypeDescription> types;
  provider->describeTypes(core::kMobileAppTypeInfoCategory, 0, types);
  // The size is asserted first because the two entries are then read by position, so their order
  // is part of the check.
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].typeName, tql::WString(u"Chart"));
  EXPECT_EQ(types[1].typeName, tql::WString(u"ChartType"));

  com::ComPtr<core::IEnumValFactory> manager =
      process.createObjectAs<core::IEnumValFactory>(ids::kCLSID_ChartLineTypeManager);
  ASSERT_TRUE(manager);
  // Creating the manager is not enough; one of its values is read to show that the object made in
  // the library works.
  EXPECT_TRUE(manager->getValue(3).isObject());
}

TEST_F(LoadedModuleTest, HandsTheLineStylesToTheRegistry) {
  // Nothing is registered in the test body: loading alone must have handed over exactly one
  // provider.
  std::vector<com::ComPtr<host::LineStyleProvider>> providers = process.lineStyles().providers();
  ASSERT_EQ(providers.size(), 1u);
  host::LineStyleClassDescription description;
  providers[0]->describeClass(description);
  EXPECT_EQ(description.classId, ids::kCLSID_ChartLineStyleClass);
  EXPECT_EQ(description.uiName, tql::WString(u"Chart lines"))
      << "the text comes from the module's strings";
}

TEST_F(LoadedModuleTest, RegistersItsXmlFormsWithTheHostsRegistries) {
  auto* types = process.getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  auto* schemas = process.getServiceAs<xmob::IXmobSchemaRegistry>(ids::kSID_XmobSchemaRegistry);
  ASSERT_TRUE(types);
  ASSERT_TRUE(schemas);
  EXPECT_EQ(types->lastError(), tql::WString())
      << "the module's type package loads through the resource scheme";

  // Enumerations and serializer classes of both namespaces are bound; a type the module does not
  // own is not.
  for (const GUID* type : {&ids::kTYPE_ChartLineType, &ids::kTYPE_ChartType,
                           &ids::kTYPE_GanttChartLinkType, &ids::kTYPE_ChartScale,
                           &ids::kTYPE_GaugeChartQualityBands, &ids::kTYPE_ChartsViewSettings}) {
    // Naming the GUID in the failure tells which type of the list has no binding.
    xmob::IXmobTypeBinding* binding = types->findBinding(*type);
    ASSERT_TRUE(binding) << com::toString(*type);
  }
  EXPECT_EQ(types->findBinding(ids::kCLSID_Chart), nullptr);

  core::URL schema;
  ASSERT_TRUE(schemas->findSchema(kChartNamespace, schema));
  // The address is built from the same scheme and path constants that the module declares, and
  // both sides are compared as text.
  EXPECT_EQ(schema.toString(),
            core::URL(core::URL::kResourceScheme, kChartSchemaPath, false).toString());
}

TEST_F(LoadedModuleTest, ModeOneRevokesAndOtherModesDoNothing) {
  // Taken before any extra call, this number serves twice: other modes must leave it unchanged,
  // and registering again must bring it back.
  std::size_t registered = moduleClasses().size();
  loader->callMain(7);
  loader->callMain(-1);
  EXPECT_EQ(moduleClasses().size(), registered);
  EXPECT_EQ(process.lineStyles().providers().size(), 1u);

  loader->callMain(kRevokeMode);
  EXPECT_TRUE(moduleClasses().empty());
  // Once revoked, the class cannot be created by its CLSID, although the library is still loaded.
  EXPECT_FALSE(process.createObjectAs<core::ITypeInfoProvider>(ids::kCLSID_ChartTypeInfoProvider));
  EXPECT_EQ(process.lineStyles().providers().size(), 1u)
      << "revoking keeps what the registries were given";

  loader->callMain(kRegisterMode);
  EXPECT_EQ(moduleClasses().size(), registered);
  EXPECT_TRUE(process.createObjectAs<core::ITypeInfoProvider>(ids::kCLSID_ChartTypeInfoProvider));
  // The provider from loading was never taken back, so the second registration adds to it and the
  // list holds two.
  EXPECT_EQ(process.lineStyles().providers().size(), 2u)
      << "every registration hands over a new provider";
}

TEST(LibraryExportsTest, OnlyTheEntryPointIsExported) {
  // Lists only dynamic symbols that the library itself defines, leaving out those it imports.
  // Error output is dropped, so a missing tool or library gives an empty list, which fails the
  // comparison below.
  std::string command = "nm -D --defined-only '" + libraryPath() + "' 2>/dev/null";
  // pclose as the deleter closes the pipe on each way out of the test, a failed assertion
  // included.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::vector<std::string> symbols;
  char line[1024];
  while (fgets(line, sizeof(line), pipe.get())) {
    std::string text(line);
    std::size_t last = text.find_last_of(' ');
    // The name is the text after the last space, without the line end. In "0 T MODX_Main" the
    // space is at 3 and the last letter at 12, so nine characters are taken from position 4. In a
    // line with no space, last is npos and the unsigned sums wrap round to take the whole line.
    symbols.push_back(text.substr(last + 1, text.find_last_not_of("\r\n") - last));
  }
  EXPECT_EQ(symbols, std::vector<std::string>{"MODX_Main"});
}

}  // namespace
}  // namespace chart
