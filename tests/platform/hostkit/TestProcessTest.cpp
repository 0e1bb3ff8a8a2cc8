// The process as a module sees it: creation by class identifier, aggregation, shared objects,
// services, categories, and the registrar's checks of class records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "HostTestSupport.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/EnumBases.h"
#include "platform/core/EventRecipientImplBase.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/AppEnvironment.h"
#include "platform/toymodule/ToyIds.h"
#include "platform/tql/Utf.h"

namespace {

using hosttest::identity;
using hosttest::Outer;

// The fixture makes a new process and a new loader for each test, so shared objects and services
// are not carried over from the test before.
class TestProcessTest : public hosttest::ToyModuleTest {};

TEST_F(TestProcessTest, EachPlainCreationMakesANewObject) {
  com::ComPtr<core::IValue> first = process().createObjectAs<core::IValue>(toy::kWidgetValue);
  com::ComPtr<core::IValue> second = process().createObjectAs<core::IValue>(toy::kWidgetValue);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Objects are compared by their IUnknown, since two interface pointers to one object may hold
  // different addresses.
  EXPECT_NE(identity(first.get()), identity(second.get()));
  // The value reports the class of its type, which differs from the class identifier it was
  // created by.
  EXPECT_EQ(first->getTypeCLSID(), toy::kWidgetType);
}

TEST_F(TestProcessTest, AnAggregatedObjectAnswersWithTheOuterIdentity) {
  com::ComPtr<Outer> outer = Outer::make();
  // The outer object has to exist first, because the inner one is created with it as its
  // controller. Until setInner is called, the outer object answers E_NOINTERFACE for everything
  // but IUnknown.
  com::ComPtr<IUnknown> inner = process().instantiateAggregated(toy::kWidgetValue, outer.get());
  outer->setInner(inner);
  // The inner IUnknown is the aggregate's own; every other interface belongs to the outer object.
  EXPECT_EQ(identity(inner.get()), inner.get());
  // The outer object does not implement IContext and passes the request to the inner one. The
  // pointer that comes back still leads to the outer object when asked for IUnknown.
  com::ComPtr<core::IContext> context = com::queryInterface<core::IContext>(outer.get());
  ASSERT_TRUE(context);
  EXPECT_EQ(identity(context.get()), static_cast<IUnknown*>(outer.get()));
  EXPECT_GE(context->findProp(u"Размер"), 0);
  // Once these two pointers are gone, the outer object holds the last reference to the inner one
  // and releases it in its own final Release.
  inner.reset();
  context.reset();
}

TEST_F(TestProcessTest, CreatorsRefuseWhatTheirClassCannotDo) {
  struct Case {
    const char* name;
    CLSID clsid;
    bool aggregated;
    HRESULT plainResult;
  };
  // The last column is read for plain creations alone; in the aggregated rows S_OK is just a
  // filler.
  const Case cases[] = {
      {"unknown class", com::guid("{00000000-1111-2222-3333-444444444444}"), false,
       REGDB_E_CLASSNOTREG},
      {"plugin aggregated", toy::kFirstPlugin, true, S_OK},
      {"service made plainly", toy::kCounterService, false, E_FAIL},
      {"shared type aggregated", toy::kWidgetType, true, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.aggregated) {
      com::ComPtr<Outer> outer = Outer::make();
      // The address 1 is a marker that is never dereferenced. The check for null passes only if
      // the refused call clears the output itself.
      IUnknown* inner = reinterpret_cast<IUnknown*>(1);
      EXPECT_FALSE(process().createAggregated(c.clsid, outer.get(), &inner));
      EXPECT_EQ(inner, nullptr);
      EXPECT_THROW(process().instantiateAggregated(c.clsid, outer.get()), core::Exception);
    } else {
      void* out = reinterpret_cast<void*>(1);
      // The same refusal is seen two ways: createObjectResult gives the exact HRESULT, while
      // createObject reports just success or failure.
      EXPECT_EQ(process().createObjectResult(c.clsid, IUnknown::iid, &out), c.plainResult);
      EXPECT_EQ(out, nullptr);
      EXPECT_FALSE(process().createObject(c.clsid, IUnknown::iid, &out));
    }
  }
  // A class the process does not know is named in the error.
  try {
    process().instantiate(com::guid("{00000000-1111-2222-3333-444444444444}"), IUnknown::iid);
    ADD_FAILURE() << "an unknown class was created";
  } catch (const core::Exception& error) {
    EXPECT_NE(std::string(error.what())
                  .find("{00000000-1111-2222-3333-444444444444}: the class is not registered"),
              std::string::npos)
        << error.what();
  }
  // This class is registered, so here it is the request for an interface the plugin does not offer
  // that makes instantiate throw.
  EXPECT_THROW(process().instantiate(toy::kFirstPlugin, core::IValue::iid), core::Exception);
}

TEST_F(TestProcessTest, SharedClassesHaveOneObjectPerProcess) {
  // Two separate creations ask one class for different interfaces. The pointers differ in type, so
  // the comparison below goes through their identity.
  com::ComPtr<core::IType> type = process().createObjectAs<core::IType>(toy::kWidgetType);
  com::ComPtr<core::IContextDef> definition =
      process().createObjectAs<core::IContextDef>(toy::kWidgetType);
  ASSERT_TRUE(type);
  ASSERT_TRUE(definition);
  EXPECT_EQ(identity(type.get()), identity(definition.get()));
  com::ComPtr<core::IEnumValFactory> first =
      process().createObjectAs<core::IEnumValFactory>(toy::kShapeManager);
  com::ComPtr<core::IEnumValFactory> second =
      process().createObjectAs<core::IEnumValFactory>(toy::kShapeManager);
  ASSERT_TRUE(first);
  // Both pointers have the same interface type, so they can be compared directly.
  EXPECT_EQ(first.get(), second.get());
  // The platform's own type lookup reaches the same object through the host hooks.
  EXPECT_EQ(identity(core::Type(toy::kWidgetType).getIType().get()), identity(type.get()));
}

TEST_F(TestProcessTest, AServiceClassComesUpOnceInsideAnOuterObjectOfTheProcess) {
  auto* counter = process().getServiceAs<toy::CounterService>(toy::kCounterServiceId);
  ASSERT_NE(counter, nullptr);
  // The counter tells a reused service from a new one: after the second lookup next() gives 2,
  // where a fresh object would start at 1 again.
  EXPECT_EQ(counter->next(), 1);
  EXPECT_EQ(process().getServiceAs<toy::CounterService>(toy::kCounterServiceId), counter);
  EXPECT_EQ(counter->next(), 2);
  EXPECT_EQ(counter->liveServices(), 1);
  // Its IUnknown is the process's outer object, not the service itself.
  IUnknown* outer = identity(counter);
  // Both sides are cast to void* so that plain addresses are compared, with no conversion between
  // the two types.
  EXPECT_NE(static_cast<void*>(outer), static_cast<void*>(counter));
  EXPECT_EQ(process().getService(com::guid("{00000000-1111-2222-3333-444444444444}")), nullptr);
}

TEST_F(TestProcessTest, ClassesAreListedByCategoryInRegistrationOrder) {
  // The null identifier put in beforehand must be gone from the result: the search replaces the
  // contents of the vector and does not append to them.
  std::vector<CLSID> plugins = {com::kNullGuid};
  process().findClassesImplementing(plugins, toy::kPluginCategory);
  EXPECT_EQ(plugins, (std::vector<CLSID>{toy::kFirstPlugin, toy::kSecondPlugin}));
  // Each plugin's own number confirms the order through the created objects, not just through
  // their identifiers.
  ASSERT_EQ(process().create<toy::Plugin>(plugins[0])->number(), 1);
  ASSERT_EQ(process().create<toy::Plugin>(plugins[1])->number(), 2);

  std::vector<CLSID> enumerations;
  process().findClassesImplementing(enumerations, ids::kCATID_EnumerationValueType);
  // The list is searched and not compared as a whole, since the category may hold classes from
  // outside the toy module.
  EXPECT_NE(std::find(enumerations.begin(), enumerations.end(), toy::kShapeValueType),
            enumerations.end());
  // The vector still holds the enumerations found above, so an empty result shows that it is
  // cleared even when nothing matches.
  process().findClassesImplementing(enumerations,
                                    com::guid("{00000000-1111-2222-3333-444444444444}"));
  EXPECT_TRUE(enumerations.empty());
}

TEST_F(TestProcessTest, FindsScriptTypesByEitherNameIgnoringCase) {
  EXPECT_EQ(process().findClassByScriptName(u"toywidget"), toy::kWidgetType);
  EXPECT_EQ(process().findClassByScriptName(u"ИГРУШЕЧНЫЙВИДЖЕТ"), toy::kWidgetType);
  // For an enumeration the script name leads to the class of its values, whereas for the widget it
  // leads to the type class.
  EXPECT_EQ(process().findClassByScriptName(u"ФормаИгрушки"), toy::kShapeValueType);
  // One letter too many must not match by prefix, and an empty name finds nothing.
  EXPECT_FALSE(process().findClassByScriptName(u"ToyWidgets"));
  EXPECT_FALSE(process().findClassByScriptName(u""));
}

// Gives the records below a creator that is not null, so that they are refused for the defect
// under test and not for a missing creator.
HRESULT createNothing(IUnknown*, const IID&, void** out) {
  if (out) *out = nullptr;
  return E_FAIL;
}
// All 300 entries name an implemented category and none marks the end. The registrar has to give
// up within them, since reading further would leave the array. The array is static because the
// caller keeps a pointer to it after the return.
const core::CategoryMapEntry* endlessMap() {
  static const std::array<core::CategoryMapEntry, 300> map = [] {
    std::array<core::CategoryMapEntry, 300> entries{};
    entries.fill({core::kCategoryImplemented, &toy::kPluginCategory});
    return entries;
  }();
  return map.data();
}

TEST_F(TestProcessTest, TheRegistrarRefusesMalformedRecordsAndKeepsTheReason) {
  // A record refers to its class identifier by pointer, so the identifier needs a lifetime longer
  // than the records. Several cases can share it because none of them gets registered.
  static constexpr CLSID kFresh = com::guid("{12345678-0000-4000-8000-000000000001}");
  struct Case {
    const char* name;
    core::ModuleClassRecord record;
    const char* reason;
  };
  Case cases[] = {
      {"no class identifier",
       core::makeClassRecord(kFresh, &createNothing, core::ClassKind::Object, "bad"),
       "has no class identifier"},
      {"no creator", core::makeClassRecord(kFresh, nullptr, core::ClassKind::Object, "bad"),
       "has no creator"},
      {"unknown kind",
       core::makeClassRecord(kFresh, &createNothing, core::ClassKind::Object, "bad"),
       "unknown class kind"},
      {"service without identifier",
       core::makeClassRecord(kFresh, &createNothing, core::ClassKind::Service, "bad"),
       "without a service identifier"},
      {"class registered already",
       core::makeClassRecord(toy::kWidgetValue, &createNothing, core::ClassKind::Object, "bad"),
       "is registered already"},
      {"endless category map",
       core::makeClassRecord(kFresh, &createNothing, core::ClassKind::Object, "bad", &endlessMap),
       "category map without an end"},
  };
  // makeClassRecord has filled these fields with valid values, so the two defects are put in by
  // hand. The indexes follow the order of the table: a row inserted before "unknown kind" would
  // move the change to the wrong case.
  cases[0].record.clsid = nullptr;
  cases[2].record.classKind = 5;
  core::MODX_Module module("bad", "1");
  std::size_t before = process().classes().size();
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Problems add up in the process. Clearing them first makes the single entry checked below
    // belong to this case.
    process().clearProblems();
    EXPECT_TRUE(FAILED(process().registerClass(c.record, module)));
    ASSERT_EQ(process().problems().size(), 1u);
    EXPECT_NE(tql::toUtf8(process().problems()[0]).find(c.reason), std::string::npos)
        << tql::toUtf8(process().problems()[0]);
    EXPECT_EQ(process().classes().size(), before);
  }
  // Revoking a record that is not the registered one leaves the registered class alone.
  core::ModuleClassRecord stranger =
      core::makeClassRecord(toy::kWidgetValue, &createNothing, core::ClassKind::Object, "bad");
  // S_FALSE is a success code, so FAILED() would not tell this answer from a real revocation; the
  // exact value has to be compared.
  EXPECT_EQ(process().revokeClass(stranger, module), S_FALSE);
  EXPECT_TRUE(process().findClass(toy::kWidgetValue));
}

TEST_F(TestProcessTest, HostServicesAreThereAndUnique) {
  auto* environment = process().getServiceAs<host::AppEnvironment>(ids::kSID_AppEnvironment);
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(process().getServiceAs<host::AppEnvironment>(ids::kSID_AppEnvironment), environment);
  EXPECT_NE(process().getService(ids::kSID_LineStyleRegistry), nullptr);
  EXPECT_NE(process().getService(ids::kSID_ResourceResolver), nullptr);
  // An identifier that is taken cannot be registered again, not even with the very object that
  // already serves it.
  EXPECT_THROW(
      process().registerService(ids::kSID_AppEnvironment, environment, host::AppEnvironment::iid),
      core::Exception);
  EXPECT_THROW(process().registerService(ids::kSID_Diagnostics, nullptr, IUnknown::iid),
               core::Exception);
  // Removal reports whether there was a service to remove: true the first time, false once the
  // lookup gives null.
  EXPECT_TRUE(process().removeService(ids::kSID_Diagnostics));
  EXPECT_EQ(process().getService(ids::kSID_Diagnostics), nullptr);
  EXPECT_FALSE(process().removeService(ids::kSID_Diagnostics));
}

// Uses no fixture, because the test has to begin with no process at all.
TEST(TestProcessLifeTest, OnlyOneProcessRunsAndItIsTheCurrentOne) {
  EXPECT_EQ(core::current_process(), nullptr);
  {
    host::TestProcess process;
    EXPECT_EQ(core::current_process(), &process);
    EXPECT_EQ(host::TestProcess::current(), &process);
    // The constructor of the second process throws, and the check after it makes sure that the
    // failed attempt did not displace the first as the current one.
    EXPECT_THROW(host::TestProcess second, core::Exception);
    EXPECT_EQ(core::current_process(), &process);
  }
  EXPECT_EQ(core::current_process(), nullptr);
  // With no process to ask, creation gives null and does not throw.
  EXPECT_EQ(core::createObject<IUnknown>(ids::kCLSID_PlatformArray), nullptr);
}

/// Notes whether the process told it of its end.
class DeathWatcher final : public core::EventRecipientImplBase {
 public:
  // No interface is offered, not even IUnknown, so the watcher can be reached just through the
  // pointer its subscription passes on.
  HRESULT QueryInterface(const IID&, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  // The count is constant because the watcher lives on the test's stack: no Release may ever reach
  // zero and delete it.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void onEvent(const GUID& event) override {
    // Counting, instead of setting a flag, lets the test notice an event delivered twice.
    if (event == core::kProcessDeathEvent) ++deaths;
  }
  int deaths = 0;
};

TEST(TestProcessLifeTest, TheEndOfTheProcessIsAnEventForItsSubscribers) {
  // Declared before the process so that it outlives it: the event arrives while the process is
  // being destroyed at the end of the block.
  DeathWatcher watcher;
  {
    host::TestProcess process;
    watcher.subscribe(core::kProcessDeathEvent, __FILE__, __LINE__);
  }
  EXPECT_EQ(watcher.deaths, 1);
}

}  // namespace
