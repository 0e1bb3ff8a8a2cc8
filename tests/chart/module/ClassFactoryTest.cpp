// What a class record's factory and creator answer, for the three creator shapes of the module.
#include <gtest/gtest.h>

#include <functional>

#include "module/ChartTypeInfoProvider.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Creator.h"
#include "platform/com/ModuleLock.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/memx/Memx.h"

namespace chart {
namespace {

// A private interface for these tests, with an id of its own, so that a factory asked for it has
// to go through the object's interface map.
struct IProbe : IUnknown {
  static constexpr IID iid = com::guid("{3F6B2A10-8C4D-4E5F-A1B2-C3D4E5F60718}");
  virtual int32_t value() = 0;

 protected:
  // Protected and not virtual, so nobody can delete an object through the interface pointer. Its
  // life ends through Release().
  ~IProbe() = default;
};

// The result of the second construction step of the next object made.
HRESULT g_finalConstructResult = S_OK;
// Counts constructor runs and never goes down, so tests compare it with a value taken just before
// the call.
int g_created = 0;

class Probe : public com::ObjectRoot<Probe>, public IProbe {
 public:
  static constexpr com::InterfaceEntry<Probe> kInterfaceMap[] = {com::entry<Probe, IProbe>()};
  Probe() { ++g_created; }
  // Runs after the constructor. An object whose second step fails has therefore already been
  // counted in g_created and has to be freed again by the creator.
  HRESULT finalConstruct() { return g_finalConstructResult; }
  int32_t value() override { return 42; }
};

// An outer object that only counts.
class Outer : public com::ObjectRoot<Outer>, public IUnknown {
 public:
  static constexpr com::InterfaceEntry<Outer> kInterfaceMap[] = {com::entry<Outer, IUnknown>()};
};

using Aggregatable = com::Creator<Probe, com::Aggregation::Supported>;
using NotAggregatable = com::Creator<Probe, com::Aggregation::None>;
using AggregatedOnly = com::Creator<Probe, com::Aggregation::Only>;

// The records are constant-initialized, so they are complete before any dynamic initializer of the
// program runs. The order must match Shape, because its values are used as indexes into this
// array.
constinit core::ModuleClassRecord g_records[] = {
    core::makeClassRecord(IProbe::iid, &Aggregatable::create, core::ClassKind::Object, "chart"),
    core::makeClassRecord(IProbe::iid, &NotAggregatable::create, core::ClassKind::Shared, "chart"),
    core::makeClassRecord(IProbe::iid, &AggregatedOnly::create, core::ClassKind::Service, "chart"),
};
enum Shape { kAggregatable, kNotAggregatable, kAggregatedOnly };

// Passes the record's own creator to its class object function, so the returned factory makes
// exactly what a direct call of createInstance would make.
com::ComPtr<IClassFactory> factoryOf(Shape shape) {
  core::ModuleClassRecord& record = g_records[shape];
  com::ComPtr<IClassFactory> factory;
  EXPECT_EQ(record.createClassObject(record.createInstance, IClassFactory::iid, factory.putVoid()),
            S_OK);
  return factory;
}

// Each case names one request and its result. The null out pointer is checked first: with an outer
// the class refuses, or without an outer it needs, the answer is still E_POINTER. The factory also
// refuses an outer unless IUnknown is asked for, even when the class supports aggregation.
TEST(ClassFactoryTest, HResultMatrix) {
  com::ComPtr<IUnknown> outer = com::makeObject<Outer, IUnknown>();
  struct Case {
    const char* name;
    Shape shape;
    bool throughFactory;
    bool withOuter;
    const IID* iid;
    bool nullOut;
    HRESULT finalConstruct;
    HRESULT expected;
  } cases[] = {
      {"factory: null out pointer", kAggregatable, true, false, &IProbe::iid, true, S_OK,
       E_POINTER},
      {"factory: plain creation", kAggregatable, true, false, &IProbe::iid, false, S_OK, S_OK},
      {"factory: outer asking for IUnknown reaches the creator", kAggregatable, true, true,
       &IUnknown::iid, false, S_OK, S_OK},
      {"factory: outer asking for another interface", kAggregatable, true, true, &IProbe::iid,
       false, S_OK, CLASS_E_NOAGGREGATION},
      {"factory: outer for a class that cannot be aggregated", kNotAggregatable, true, true,
       &IUnknown::iid, false, S_OK, CLASS_E_NOAGGREGATION},
      {"creator: not aggregatable, outer and null out", kNotAggregatable, false, true,
       &IUnknown::iid, true, S_OK, E_POINTER},
      {"creator: not aggregatable, outer", kNotAggregatable, false, true, &IUnknown::iid, false,
       S_OK, CLASS_E_NOAGGREGATION},
      {"creator: not aggregatable, plain", kNotAggregatable, false, false, &IProbe::iid, false,
       S_OK, S_OK},
      {"creator: aggregated only, no outer", kAggregatedOnly, false, false, &IProbe::iid, false,
       S_OK, E_FAIL},
      {"creator: aggregated only, no outer, null out", kAggregatedOnly, false, false, &IProbe::iid,
       true, S_OK, E_POINTER},
      {"creator: aggregated only, outer", kAggregatedOnly, false, true, &IUnknown::iid, false, S_OK,
       S_OK},
      {"final construction S_FALSE succeeds", kAggregatable, true, false, &IProbe::iid, false,
       S_FALSE, S_OK},
      {"final construction failure is the result", kAggregatable, true, false, &IProbe::iid, false,
       E_ABORT, E_ABORT},
      {"failed final construction of an aggregate", kAggregatable, false, true, &IUnknown::iid,
       false, E_ABORT, E_ABORT},
      {"interface the class lacks", kNotAggregatable, true, false, &IClassFactory::iid, false, S_OK,
       E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set before the creation, since the new Probe reads it during its second step.
    // S_FALSE counts as success and comes back as S_OK, while E_ABORT comes back unchanged.
    g_finalConstructResult = c.finalConstruct;
    // The baselines are taken before the factory is made. The factory lives only inside the branch
    // below, so it is gone again before the counts are compared.
    int createdBefore = g_created;
    int64_t blocksBefore = memx_live_count();
    int32_t locksBefore = com::ModuleLock::count();

    // Starts non-null so that a failing call which forgets to clear the out pointer is noticed.
    void* result = reinterpret_cast<void*>(1);
    void** out = c.nullOut ? nullptr : &result;
    IUnknown* outerObject = c.withOuter ? outer.get() : nullptr;
    HRESULT hr;
    if (c.throughFactory) {
      com::ComPtr<IClassFactory> factory = factoryOf(c.shape);
      hr = factory->CreateInstance(outerObject, *c.iid, out);
    } else {
      hr = g_records[c.shape].createInstance(outerObject, *c.iid, out);
    }
    EXPECT_EQ(hr, c.expected);
    // With a null out pointer there is no result to look at, and the start value in result must
    // not be treated as an object.
    if (c.nullOut) continue;
    if (FAILED(hr)) {
      EXPECT_EQ(result, nullptr) << "every failure leaves the out pointer null";
      EXPECT_EQ(memx_live_count(), blocksBefore) << "and frees what it made";
      // These refusals are decided before the constructor runs. E_ABORT is left out because it
      // comes from the second construction step, when the counter has already gone up.
      if (c.expected == CLASS_E_NOAGGREGATION || c.expected == E_FAIL) {
        EXPECT_EQ(g_created, createdBefore) << "nothing is made";
      }
      continue;
    }
    ASSERT_NE(result, nullptr);
    auto* made = static_cast<IUnknown*>(result);
    if (c.withOuter) {
      EXPECT_EQ(com::ModuleLock::count(), locksBefore + 1) << "an aggregate holds the module lock";
    }
    // With an outer the cases ask for IUnknown, so the pointer is the inner object's own IUnknown
    // and must not be cast to IProbe. Without an outer the successful cases ask for IProbe.
    if (!c.withOuter) {
      EXPECT_EQ(static_cast<IProbe*>(result)->value(), 42);
    }
    // This is the only reference, so it destroys the object. For an aggregate it works too,
    // because the inner IUnknown keeps its own count instead of passing Release() to the outer
    // object.
    made->Release();
    EXPECT_EQ(com::ModuleLock::count(), locksBefore);
    EXPECT_EQ(memx_live_count(), blocksBefore);
  }
  // The variable is global, so a failure code left in it would also fail the Probes of later
  // tests.
  g_finalConstructResult = S_OK;
}

TEST(ClassFactoryTest, FactoryCreationAndServerLocks) {
  core::ModuleClassRecord& record = g_records[kAggregatable];
  // Here the out pointer for the factory itself is null, which is a separate check from the null
  // out pointer of CreateInstance.
  EXPECT_EQ(record.createClassObject(record.createInstance, IClassFactory::iid, nullptr),
            E_POINTER);
  void* out = reinterpret_cast<void*>(1);
  // The id refers to an interface of the factory, not of the objects it makes, so asking for
  // IProbe fails although Probe has it.
  EXPECT_EQ(record.createClassObject(record.createInstance, IProbe::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);

  com::ComPtr<IClassFactory> factory = factoryOf(kAggregatable);
  // Read while the factory already exists, so any lock the factory holds is part of the baseline
  // and only the effect of LockServer is measured.
  int32_t locks = com::ModuleLock::count();
  EXPECT_EQ(factory->LockServer(1), S_OK);
  EXPECT_EQ(com::ModuleLock::count(), locks + 1);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  EXPECT_EQ(com::ModuleLock::count(), locks);
}

TEST(ClassFactoryTest, TheTypeInformationProviderIsAggregatable) {
  using ProviderCreator = com::Creator<ChartTypeInfoProvider, com::Aggregation::Supported>;
  com::ComPtr<IUnknown> outer = com::makeObject<Outer, IUnknown>();
  com::ComPtr<IUnknown> inner;
  // IUnknown is the one interface that may be requested together with an outer. The others are
  // then asked for through this inner pointer.
  ASSERT_EQ(ProviderCreator::create(outer.get(), IUnknown::iid, inner.putVoid()), S_OK);
  // Interface pointers of an aggregate count their references on the outer object. outer is
  // declared first and so destroyed last, after the pointers that depend on it.
  com::ComPtr<core::ITypeInfoProvider> provider = inner.as<core::ITypeInfoProvider>();
  EXPECT_TRUE(provider);
  com::ComPtr<core::ServiceInjection> injection = inner.as<core::ServiceInjection>();
  EXPECT_TRUE(injection);
}

}  // namespace
}  // namespace chart
