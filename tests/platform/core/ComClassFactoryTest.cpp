/*
 * Checks class factories built over creator functions: which result code and out value come back
 * for combinations of aggregation mode, outer object, interface id and null out, and how the
 * module lock count moves meanwhile. The table test makes a new factory for each row and compares
 * the lock count before, during and after the life of the created object. A creator that counts
 * its calls lets a test tell a refusal by the factory from one by the creator. The tests run on
 * the ComLeakCheck fixture, and the local alias gives them their suite name.
 */
#include "platform/com/ClassFactory.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"

namespace {

using namespace comtest;
using ComClassFactory = ComLeakCheck;
using com::Aggregation;
using com::Creator;

// Outlives a single test, so a test that reads the counter has to set it to zero first.
int g_creatorCalls = 0;
// Counts and then forwards to the aggregatable Widget creator, so results are the same as with
// that creator used directly.
HRESULT countingCreator(IUnknown* outer, const IID& iid, void** out) {
  ++g_creatorCalls;
  return Creator<Widget, Aggregation::Supported>::create(outer, iid, out);
}

// Uses EXPECT because the fatal ASSERT macros work only in functions that return void. A failure
// is therefore recorded while the test goes on with whatever the pointer holds.
com::ComPtr<IClassFactory> factoryOver(com::CreatorFunction creator) {
  com::ComPtr<IClassFactory> factory;
  EXPECT_EQ(com::createClassFactory(creator, IClassFactory::iid, factory.putVoid()), S_OK);
  return factory;
}

TEST_F(ComClassFactory, CreateInstanceResults) {
  struct Case {
    const char* name;
    com::CreatorFunction creator;
    bool withOuter;
    IID iid;
    bool nullOut;
    HRESULT expected;
  };
  const com::CreatorFunction supported = &Creator<Widget, Aggregation::Supported>::create;
  const com::CreatorFunction none = &Creator<Widget, Aggregation::None>::create;
  const com::CreatorFunction only = &Creator<Widget, Aggregation::Only>::create;
  // Rows with two faults at once fix which answer wins. A creator without aggregation that gets
  // both an outer and a null out must answer E_POINTER, not CLASS_E_NOAGGREGATION, and so must the
  // aggregated-only one that lacks its outer.
  const Case cases[] = {
      {"aggregatable, plain", supported, false, IAlpha::iid, false, S_OK},
      {"aggregatable, aggregated", supported, true, IUnknown::iid, false, S_OK},
      {"aggregatable, outer asks for another iid", supported, true, IAlpha::iid, false,
       CLASS_E_NOAGGREGATION},
      {"aggregatable, iid not answered", supported, false, kUnknownIid, false, E_NOINTERFACE},
      {"aggregatable, null out", supported, false, IAlpha::iid, true, E_POINTER},
      {"not aggregatable, plain", none, false, IBeta::iid, false, S_OK},
      {"not aggregatable, outer", none, true, IUnknown::iid, false, CLASS_E_NOAGGREGATION},
      {"not aggregatable, outer and null out", none, true, IUnknown::iid, true, E_POINTER},
      {"aggregated only, aggregated", only, true, IUnknown::iid, false, S_OK},
      {"aggregated only, no outer", only, false, IUnknown::iid, false, E_FAIL},
      {"aggregated only, no outer and null out", only, false, IUnknown::iid, true, E_POINTER},
      {"final construction S_FALSE", &Creator<HalfHeartedWidget, Aggregation::None>::create, false,
       IAlpha::iid, false, S_OK},
      {"final construction fails", &Creator<FailingWidget, Aggregation::Supported>::create, true,
       IUnknown::iid, false, E_ABORT},
      {"constructor throws", &Creator<ThrowingWidget, Aggregation::Supported>::create, false,
       IAlpha::iid, false, E_OUTOFMEMORY},
  };
  // One outer serves all rows, so the zero expected at the end covers the aggregated objects that
  // were created as well as the attempts that failed.
  Outer outer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IClassFactory> factory = factoryOver(c.creator);
    ASSERT_TRUE(factory);
    const int32_t locksBefore = com::ModuleLock::count();
    // Starts out non-null, holding its own address, so the null expected after a failure must have
    // been written by the call.
    void* out = &out;
    HRESULT hr = factory->CreateInstance(c.withOuter ? outer.identity() : nullptr, c.iid,
                                         c.nullOut ? nullptr : &out);
    EXPECT_EQ(hr, c.expected);
    // Nothing was handed out in these rows, so there is no object to look at or release.
    if (c.nullOut) continue;
    if (FAILED(hr)) {
      EXPECT_EQ(out, nullptr);
      EXPECT_EQ(com::ModuleLock::count(), locksBefore);
      continue;
    }
    ASSERT_NE(out, nullptr);
    // An aggregated object holds a module lock while it lives; a plain one does not.
    EXPECT_EQ(com::ModuleLock::count(), locksBefore + (c.withOuter ? 1 : 0));
    // Drops the only reference to the new object. For an aggregated one that also gives back its
    // module lock, which the next check relies on.
    static_cast<IUnknown*>(out)->Release();
    EXPECT_EQ(com::ModuleLock::count(), locksBefore);
  }
  EXPECT_EQ(outer.references(), 0);
}

TEST_F(ComClassFactory, OuterWithAnotherIidNeverReachesTheCreator) {
  com::ComPtr<IClassFactory> factory = factoryOver(&countingCreator);
  Outer outer;
  g_creatorCalls = 0;
  void* out = nullptr;
  EXPECT_EQ(factory->CreateInstance(outer.identity(), IAlpha::iid, &out), CLASS_E_NOAGGREGATION);
  // The result code alone would not tell who refused. The count still at 0 shows that the factory
  // did so before calling the creator.
  EXPECT_EQ(g_creatorCalls, 0);
  EXPECT_EQ(factory->CreateInstance(outer.identity(), IUnknown::iid, &out), S_OK);
  EXPECT_EQ(g_creatorCalls, 1);
  static_cast<IUnknown*>(out)->Release();
}

TEST_F(ComClassFactory, MakingAFactory) {
  void* out = &out;
  EXPECT_EQ(com::createClassFactory(&countingCreator, IClassFactory::iid, nullptr), E_POINTER);
  EXPECT_EQ(com::createClassFactory(nullptr, IClassFactory::iid, &out), E_INVALIDARG);
  EXPECT_EQ(out, nullptr);
  // The call before left null here, so the pointer is made non-null again; otherwise the next null
  // check would pass without a write.
  out = &out;
  EXPECT_EQ(com::createClassFactory(&countingCreator, IAlpha::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  ASSERT_EQ((com::createClassFactoryFor<Widget, Aggregation::None>(IUnknown::iid, &out)), S_OK);
  com::ComPtr<IClassFactory> factory =
      com::queryInterface<IClassFactory>(static_cast<IUnknown*>(out));
  // The pointer returned by queryInterface has its own reference, so the one in out can go while
  // the factory lives on.
  static_cast<IUnknown*>(out)->Release();
  ASSERT_TRUE(factory);
  com::ComPtr<IBeta> beta;
  EXPECT_EQ(factory->CreateInstance(nullptr, IBeta::iid, beta.putVoid()), S_OK);
  EXPECT_EQ(beta->beta(), 2);
}

TEST_F(ComClassFactory, LockServerMovesTheModuleLock) {
  // The checks below compare with absolute counts, so a lock left over from elsewhere would make
  // all of them misleading.
  ASSERT_EQ(com::ModuleLock::count(), 0) << "an earlier test left a module lock";
  com::ComPtr<IClassFactory> factory = factoryOver(&countingCreator);
  // Making a factory takes no lock.
  EXPECT_EQ(com::ModuleLock::count(), 0);
  EXPECT_EQ(factory->LockServer(1), S_OK);
  // The argument is a flag and not an amount: 1 and then 7 add one lock each, which makes 2.
  EXPECT_EQ(factory->LockServer(7), S_OK);
  EXPECT_EQ(com::ModuleLock::count(), 2);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  EXPECT_EQ(com::ModuleLock::count(), 0);
  // An unbalanced unlock is refused instead of driving the count below zero.
  EXPECT_EQ(factory->LockServer(0), E_UNEXPECTED);
  EXPECT_EQ(com::ModuleLock::count(), 0);
}

}  // namespace
