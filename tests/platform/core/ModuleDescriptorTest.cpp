// The module side of the module technology: linking class records in an explicit order, start
// and stop, and what the descriptor hands a registrar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/core/MODX_ClassRegistrar.h"
#include "platform/core/MODX_Module.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/tql/Utf.h"

namespace {

// The three ids differ, so the order in which records reach a registrar can be read back from the
// ids alone.
constexpr CLSID kFirst = com::guid("{1C0A0000-0000-4000-8000-000000000001}");
constexpr CLSID kSecond = com::guid("{1C0A0000-0000-4000-8000-000000000002}");
constexpr CLSID kThird = com::guid("{1C0A0000-0000-4000-8000-000000000003}");

// A creator that makes no object: it nulls the result, when there is somewhere to store it, and
// reports failure. The tests link, register, start and stop classes but never create an instance,
// so this is enough for the records and for the class factory below.
HRESULT createNothing(IUnknown*, const IID&, void** out) {
  if (out) *out = nullptr;
  return E_FAIL;
}

// The hooks are plain functions with no context argument, so their log has to be a global. SetUp
// clears it, otherwise entries from one test would show up in the next.
std::vector<std::string> g_hooks;
void firstHook(bool starting) { g_hooks.push_back(starting ? "first start" : "first stop"); }
void secondHook(bool starting) { g_hooks.push_back(starting ? "second start" : "second stop"); }

int g_nameCalls = 0;
// The null entry ends the list, since the array is handed over without a length.
constexpr const char16_t* kNames[] = {u"Toy", u"Игрушка", nullptr};
core::ScriptNameList names() {
  ++g_nameCalls;
  return kNames;
}

/// Writes down what a descriptor hands it.
class RecordingRegistrar final : public core::MODX_ClassRegistrar {
 public:
  HRESULT registerClass(core::ModuleClassRecord& record, core::MODX_Module&) override {
    registered.push_back(*record.clsid);
    return S_OK;
  }
  HRESULT revokeClass(core::ModuleClassRecord& record, core::MODX_Module&) override {
    revoked.push_back(*record.clsid);
    return S_OK;
  }
  void moduleFailed(core::MODX_Module&, const char16_t* message) override {
    failures.push_back(message);
  }

  std::vector<CLSID> registered;
  std::vector<CLSID> revoked;
  std::vector<tql::WString> failures;
};

// Each test runs on a new fixture object and so on freshly made records, which matters because
// linking writes to a record's next pointer. The globals outlive the fixture and need the reset in
// SetUp.
class ModuleDescriptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hooks.clear();
    g_nameCalls = 0;
  }

  // Only this record has a names callback, so linking all three records must call names() exactly
  // once.
  core::ModuleClassRecord m_first = core::makeClassRecord(
      kFirst, &createNothing, core::ClassKind::Object, "toy", nullptr, &names, nullptr, &firstHook);
  core::ModuleClassRecord m_second =
      core::makeClassRecord(kSecond, &createNothing, core::ClassKind::Shared, "toy", nullptr,
                            nullptr, nullptr, &secondHook);
  core::ModuleClassRecord m_third =
      core::makeClassRecord(kThird, &createNothing, core::ClassKind::Object, "toy");
};

TEST_F(ModuleDescriptorTest, TheListRunsFromTheLastLinkedRecordToTheFirst) {
  core::MODX_Module module("toy", "1.0");
  core::ModuleClassRecord* const records[] = {&m_first, &m_second, &m_third};
  module.linkRecords(records);
  EXPECT_EQ(module.classCount(), 3);
  EXPECT_EQ(module.head(), &m_third);
  EXPECT_EQ(m_third.next, &m_second);
  EXPECT_EQ(m_second.next, &m_first);
  EXPECT_EQ(m_first.next, nullptr);
  // A script type's names exist once its record is linked.
  EXPECT_EQ(g_nameCalls, 1);

  RecordingRegistrar registrar;
  module.registerAll(nullptr, &registrar);
  module.revokeAll(nullptr, &registrar);
  EXPECT_EQ(registrar.registered, (std::vector<CLSID>{kThird, kSecond, kFirst}));
  // Revoking walks the list in the same direction as registering: third, second, first. It is not
  // the reverse order.
  EXPECT_EQ(registrar.revoked, registrar.registered);
  module.cleanup();
}

// Linking is all or nothing. Each bad table starts with the good record m_second, so code that
// linked entries while still checking them would leave it at the head with next pointing to
// m_first.
TEST_F(ModuleDescriptorTest, ABadTableLeavesTheListAsItWas) {
  struct Case {
    const char* name;
    std::vector<core::ModuleClassRecord*> records;
  };
  core::MODX_Module module("toy", "1.0");
  core::ModuleClassRecord* const linked[] = {&m_first};
  module.linkRecords(linked);
  const Case cases[] = {
      {"null record", {&m_second, nullptr}},
      {"record twice in the table", {&m_second, &m_third, &m_second}},
      {"record in the list already", {&m_second, &m_first}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(module.linkRecords(c.records), core::Exception);
    EXPECT_EQ(module.head(), &m_first);
    EXPECT_EQ(module.classCount(), 1);
    EXPECT_EQ(m_second.next, nullptr);
  }
}

TEST_F(ModuleDescriptorTest, AttachStartsAndDetachStopsTheClasses) {
  core::MODX_Module module("toy", "1.0");
  core::ModuleClassRecord* const records[] = {&m_first, &m_second};
  IUnknown* factory = nullptr;
  // The reference obtained here passes to m_first.cachedFactory below. The test does not release
  // it itself, because stopping the module does.
  ASSERT_EQ(
      com::createClassFactory(&createNothing, IUnknown::iid, reinterpret_cast<void**>(&factory)),
      S_OK);
  {
    // The attachment links the records and starts their classes; leaving this block detaches them.
    // The table is {first, second}, so the hooks run second, then first, on start and again on
    // stop.
    core::ModuleAttachment attachment(module, records, nullptr);
    EXPECT_TRUE(module.isInitialized());
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"second start", "first start"}));
    // A factory the platform cached in a record is released when the module stops.
    m_first.cachedFactory = factory;
    // This local is destroyed before the attachment, so its callback must be used up by the
    // explicit cleanup() and not run again at detach.
    int cleanups = 0;
    module.addCleanup([](void* context) { ++*static_cast<int*>(context); }, &cleanups);
    // Initializing a running module again does nothing: the hook log stays at two entries.
    module.initialize();
    EXPECT_EQ(g_hooks.size(), 2u);
    module.cleanup();
    EXPECT_EQ(cleanups, 1);
    module.cleanup();
    EXPECT_EQ(cleanups, 1);
  }
  EXPECT_EQ(m_first.cachedFactory, nullptr);
  EXPECT_EQ(g_hooks,
            (std::vector<std::string>{"second start", "first start", "second stop", "first stop"}));
  // Unlinked again: the records can be linked into a module once more.
  EXPECT_EQ(module.head(), nullptr);
  EXPECT_EQ(m_second.next, nullptr);
}

TEST_F(ModuleDescriptorTest, AModuleThatFailedToAttachRegistersNothing) {
  core::MODX_Module module("toy", "1.0");
  core::ModuleClassRecord* const records[] = {&m_first, nullptr};
  // The null entry makes linking fail, yet the constructor does not throw. The failure is kept in
  // the module, and registerAll later passes its message to moduleFailed once instead of
  // registering m_first.
  core::ModuleAttachment attachment(module, records, nullptr);
  EXPECT_TRUE(module.hasFailed());
  RecordingRegistrar registrar;
  module.registerAll(nullptr, &registrar);
  EXPECT_TRUE(registrar.registered.empty());
  ASSERT_EQ(registrar.failures.size(), 1u);
  EXPECT_EQ(registrar.failures[0], module.failure());
}

}  // namespace
