// Loading a module library into a process and unloading it again.
#include <gtest/gtest.h>

#include <string>

#include "HostTestSupport.h"
#include "platform/core/EnumBases.h"
#include "platform/core/HostHooks.h"
#include "platform/toymodule/ToyIds.h"
#include "platform/tql/Utf.h"

namespace {

using hosttest::noMainPath;
using hosttest::toyModulePath;

// The input order is kept, duplicates included, so comparing the result with a list checks the
// registration order as well as the membership.
std::vector<CLSID> clsidsOf(const std::vector<host::ClassInfo>& classes) {
  std::vector<CLSID> result;
  for (const host::ClassInfo& info : classes) result.push_back(info.clsid);
  return result;
}

TEST(ModuleLoaderTest, RegistersTheModuleClassesInListOrderAndRevokesThem) {
  host::TestProcess process;
  std::size_t builtins = process.classes().size();
  {
    // The inner block ends the loader's life before the process's, so the last checks see the
    // class count after the loader's destructor has unloaded the module.
    host::ModuleLoader loader(process, toyModulePath());
    std::vector<CLSID> expected = {toy::kWidgetType,   toy::kWidgetValue,      toy::kShapeValueType,
                                   toy::kShapeManager, toy::kShapeFactoryType, toy::kCounterService,
                                   toy::kFirstPlugin,  toy::kSecondPlugin};
    EXPECT_EQ(clsidsOf(process.classes(loader.module())), expected);
    EXPECT_EQ(process.classes().size(), builtins + expected.size());

    std::optional<host::ClassInfo> widget = process.findClass(toy::kWidgetType);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->kind, core::ClassKind::Shared);
    ASSERT_EQ(widget->scriptNames.size(), 2u);
    EXPECT_EQ(widget->scriptNames[1], u"ИгрушечныйВиджет");
    EXPECT_EQ(widget->moduleName, "toy");

    // Mode 1 revokes the module's classes and mode 0 registers them again, both through the same
    // loader, so the count falls to zero and returns to its full size without a second load.
    loader.callMain(1);
    EXPECT_TRUE(process.classes(loader.module()).empty());
    EXPECT_FALSE(process.findClass(toy::kWidgetType));
    loader.callMain(0);
    EXPECT_EQ(process.classes(loader.module()).size(), expected.size());
    // Modes other than 0 and 1 change nothing.
    loader.callMain(7);
    EXPECT_EQ(process.classes(loader.module()).size(), expected.size());
  }
  EXPECT_EQ(process.classes().size(), builtins);
  EXPECT_TRUE(process.problems().empty());
}

TEST(ModuleLoaderTest, UnloadingReturnsEveryAllocationOfTheModule) {
  host::TestProcess process;
  process.setResourceDirectory(u"toy", hosttest::toyResources());
  // The baseline is taken once the process and its resource directory are set up. The process is
  // still alive at the final comparison, so the balance has to come from the unload and not from
  // the end of the process.
  int64_t before = memx_live_count();
  {
    host::ModuleLoader loader(process, toyModulePath());
    // Objects of every kind, so that the module's shared objects and its service exist too.
    com::ComPtr<IUnknown> value = process.instantiate(toy::kWidgetValue, IUnknown::iid);
    // The pointers returned here die with their statements. What stays alive afterwards is held by
    // the module or the process, and the unload has to let go of it.
    ASSERT_TRUE(process.createObjectAs<core::IType>(toy::kWidgetType));
    ASSERT_TRUE(process.createObjectAs<core::IEnumValFactory>(toy::kShapeManager));
    ASSERT_NE(process.getService(toy::kCounterServiceId), nullptr);
    EXPECT_FALSE(core::loadText("toy", "IDS_TOY_DESCRIPTION").empty());
    // This is the test's last reference to an object of the module. Held any longer, the object
    // would still count as a live allocation after the unload.
    value.reset();
    loader.unload();
    EXPECT_FALSE(loader.isLoaded());
    // Unloading twice is allowed: the second call finds nothing loaded, and so does the destructor
    // at the end of the block.
    loader.unload();
  }
  EXPECT_EQ(memx_live_count(), before);
}

TEST(ModuleLoaderTest, CodeStaysMappedWhileAnAggregatedObjectOfTheModuleLives) {
  host::TestProcess process;
  com::ComPtr<hosttest::Outer> outer = hosttest::Outer::make();
  {
    host::ModuleLoader loader(process, toyModulePath());
    // The returned pointer moves into the outer object, which is declared outside the block. The
    // inner object therefore outlives both the unload and the loader itself.
    outer->setInner(process.instantiateAggregated(toy::kWidgetValue, outer.get()));
    loader.unload();
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_FALSE(process.findClass(toy::kWidgetValue));
  }
  // Releasing the object runs the module's destructor code, which is still there.
  outer.reset();
}

TEST(ModuleLoaderTest, RefusesWhatIsNoModuleWithAClearError) {
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  // The first three paths fail when the library is opened. The last one opens as a library but
  // lacks the entry function, so it fails a step later and with a different message.
  const Case cases[] = {
      {"missing file", std::string(toyModulePath()) + ".missing", "cannot be loaded"},
      {"no path", "", "cannot be loaded"},
      {"not a library",
       std::string(CHART_SOURCE_DIR) + "/tests/platform/hostkit/fixtures/toy/strings.en",
       "cannot be loaded"},
      {"no MODX_Main", noMainPath(), "has no MODX_Main"},
  };
  host::TestProcess process;
  std::size_t builtins = process.classes().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The constructor does the loading, so a refusal leaves no loader object behind. An exception
    // of another type is not caught here and fails the test.
    try {
      host::ModuleLoader loader(process, c.path);
      ADD_FAILURE() << "the load succeeded";
    } catch (const core::Exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    // Checked after each case, because a refused load must not leave part of its classes
    // registered.
    EXPECT_EQ(process.classes().size(), builtins);
  }
}

TEST(ModuleLoaderTest, ASecondLoadOfTheSameModuleIsRefusedAndLeavesTheFirstAlone) {
  host::TestProcess process;
  host::ModuleLoader first(process, toyModulePath());
  // This count already includes the first loader's classes. If it is unchanged after the refusal,
  // the second load neither added records nor revoked those of the first on its way out.
  std::size_t classes = process.classes().size();
  try {
    host::ModuleLoader second(process, toyModulePath());
    ADD_FAILURE() << "the module was registered twice";
  } catch (const core::Exception& error) {
    EXPECT_NE(std::string(error.what()).find("is registered already"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(process.classes().size(), classes);
  // Making an object shows that the module's code can still be called, which the class count alone
  // would not prove.
  EXPECT_TRUE(process.createObjectAs<core::IValue>(toy::kWidgetValue));
}

TEST(ModuleLoaderTest, AProcessThatEndsFirstUnloadsTheModule) {
  // Held by pointer so that the process can be ended before the loader. As plain locals they would
  // be destroyed in reverse order, the loader first.
  auto process = std::make_unique<host::TestProcess>();
  host::ModuleLoader loader(*process, toyModulePath());
  // Brings the service up, so that the process has a live object of the module to let go of when
  // it ends.
  ASSERT_TRUE(process->getService(toy::kCounterServiceId));
  process.reset();
  EXPECT_FALSE(loader.isLoaded());
  // After the unload a call of the entry function is an error and not a silent no-op. The loader's
  // destructor runs later still, when its process is already gone.
  EXPECT_THROW(loader.callMain(0), core::Exception);
}

TEST(ModuleLoaderTest, TheComponentPathLiesInTheBuildTree) {
  EXPECT_EQ(host::ModuleLoader::componentLibraryPath(),
            std::string(CHART_BINARY_DIR) + "/chart/libchart.so");
}

}  // namespace
