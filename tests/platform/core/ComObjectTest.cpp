/*
 * Runs the plain, aggregated and throwing creators on the logging Widget and checks the result
 * code, the out pointer, the reference counts and the recorded life of the object. The
 * ComLeakCheck fixture empties the shared life log before a test and compares memx blocks and
 * module locks after it, so an object left alive fails the test even when its own expectations
 * hold. The aggregation tests put Widget inside an Outer that lives on the stack, and that Outer's
 * count shows which object a reference was charged to.
 */
#include "platform/com/Object.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"
#include "platform/com/Aggregated.h"
#include "platform/com/Creator.h"

namespace {

using namespace comtest;
using ComObject = ComLeakCheck;
using Log = std::vector<std::string>;

TEST_F(ComObject, LastReleaseRunsFinalReleaseThenDestructorOnce) {
  void* out = nullptr;
  ASSERT_EQ(com::createPlain<Widget>(IBeta::iid, &out), S_OK);
  // The pointer came from a request for IBeta, so it must be cast back to exactly IBeta*. Widget
  // has several bases at different addresses, and a cast from void* adjusts nothing.
  auto* beta = static_cast<IBeta*>(out);
  EXPECT_EQ(beta->AddRef(), 2u);
  EXPECT_EQ(beta->Release(), 1u);
  // finalRelease takes and drops a reference of its own; the object still ends once.
  EXPECT_EQ(beta->Release(), 0u);
  EXPECT_EQ(lifeLog(), (Log{"construct", "final-construct", "final-release", "destruct"}));
}

TEST_F(ComObject, PlainCreatorOutcomes) {
  struct Case {
    const char* name;
    FinalStep step;
    bool throwInConstructor;
    IID iid;
    HRESULT expected;
    Log log;
  };
  // A widget whose final step fails or throws still logs the full life, because its constructor
  // had finished. With a throwing constructor the log stays empty: Widget throws before its first
  // entry.
  const Log made = {"construct", "final-construct", "final-release", "destruct"};
  const Case cases[] = {
      {"success", FinalStep::Ok, false, IAlpha::iid, S_OK, made},
      {"S_FALSE counts as success", FinalStep::False, false, IAlpha::iid, S_OK, made},
      {"failing step is the result", FinalStep::Fail, false, IAlpha::iid, E_ABORT, made},
      {"platform exception in the step", FinalStep::ThrowPlatform, false, IAlpha::iid, E_FAIL,
       made},
      {"bad_alloc in the step", FinalStep::ThrowBadAlloc, false, IAlpha::iid, E_OUTOFMEMORY, made},
      {"interface not answered", FinalStep::Ok, false, kUnknownIid, E_NOINTERFACE, made},
      {"constructor throws", FinalStep::Ok, true, IAlpha::iid, E_OUTOFMEMORY, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lifeLog().clear();
    // Starts non-null, so the null check after a failure proves that the creator cleared it.
    void* out = &out;
    HRESULT hr = com::createPlain<Widget>(c.iid, &out, c.step, c.throwInConstructor);
    EXPECT_EQ(hr, c.expected);
    if (SUCCEEDED(hr)) {
      ASSERT_NE(out, nullptr);
      auto* alpha = static_cast<IAlpha*>(out);
      // Widget measures this as AddRef() - 1 inside finalConstruct, so 1 means that just the
      // creator's temporary reference existed then.
      EXPECT_EQ(static_cast<Widget*>(alpha)->countDuringFinalConstruct(), 1);
      EXPECT_EQ(alpha->Release(), 0u);
    } else {
      EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(lifeLog(), c.log);
  }
  EXPECT_EQ(com::createPlain<Widget>(IAlpha::iid, nullptr), E_POINTER);
}

TEST_F(ComObject, AggregatedObjectHasItsOwnIUnknownAndDelegatesTheRest) {
  Outer outer;
  // Locks are compared with this starting count, not with zero, since the process may hold others.
  const int32_t locksBefore = com::ModuleLock::count();
  ASSERT_EQ(com::createAggregated<Widget>(outer.identity(), IUnknown::iid, outer.inner().putVoid()),
            S_OK);
  EXPECT_EQ(com::ModuleLock::count(), locksBefore + 1);
  IUnknown* inner = outer.inner().get();
  EXPECT_NE(inner, outer.identity());
  // The pointer that the outer object keeps to its inner one must not count on the outer, or the
  // two would hold each other alive.
  EXPECT_EQ(outer.references(), 0);

  // The inner IUnknown answers IUnknown with itself and counts on itself.
  com::ComPtr<IUnknown> innerAgain;
  ASSERT_EQ(inner->QueryInterface(IUnknown::iid, innerAgain.putVoid()), S_OK);
  EXPECT_EQ(innerAgain.get(), inner);
  innerAgain = nullptr;
  EXPECT_EQ(outer.references(), 0);

  // Interfaces of the inner object count on the outer one and lead back to its identity.
  com::ComPtr<IAlpha> alpha = com::queryInterface<IAlpha>(outer.identity());
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->alpha(), 1);
  EXPECT_EQ(outer.references(), 1);
  com::ComPtr<IUnknown> identity = com::queryInterface<IUnknown>(alpha.get());
  EXPECT_EQ(identity.get(), outer.identity());
  // IBeta through the inner object reaches the outer one's IBeta, as a client of the outer expects.
  com::ComPtr<IBeta> beta = alpha.as<IBeta>();
  ASSERT_TRUE(beta);
  // Outer answers 20 and Widget 2, so the value tells whose IBeta was reached.
  EXPECT_EQ(beta->beta(), 20);
  identity = nullptr;
  beta = nullptr;
  alpha = nullptr;
  EXPECT_EQ(outer.references(), 0);

  // Ends the widget while the test still runs, so that the lock count and the log can be checked
  // here. The interface pointers into it were dropped first.
  outer.inner() = nullptr;
  EXPECT_EQ(com::ModuleLock::count(), locksBefore);
  EXPECT_EQ(lifeLog(), (Log{"construct", "final-construct", "final-release", "destruct"}));
}

TEST_F(ComObject, AggregatedCreatorRefusals) {
  Outer outer;
  struct Case {
    const char* name;
    IUnknown* outer;
    IID iid;
    FinalStep step;
    HRESULT expected;
  };
  const Case cases[] = {
      {"outer must ask for IUnknown", outer.identity(), IAlpha::iid, FinalStep::Ok,
       CLASS_E_NOAGGREGATION},
      {"no outer object", nullptr, IUnknown::iid, FinalStep::Ok, E_INVALIDARG},
      {"failing final construction", outer.identity(), IUnknown::iid, FinalStep::Fail, E_ABORT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // As in the plain creator's test, a non-null start makes the clearing visible.
    void* out = &out;
    EXPECT_EQ(com::createAggregated<Widget>(c.outer, c.iid, &out, c.step), c.expected);
    EXPECT_EQ(out, nullptr);
  }
  EXPECT_EQ(com::createAggregated<Widget>(outer.identity(), IUnknown::iid, nullptr), E_POINTER);
  // Refused creations, including the one that got as far as final construction, leave no reference
  // on the outer object.
  EXPECT_EQ(outer.references(), 0);
}

TEST_F(ComObject, MakeObjectThrowsWhatTheCreatorReports) {
  com::ComPtr<IBeta> beta = com::makeObject<Widget, IBeta>();
  EXPECT_EQ(beta->beta(), 2);
  beta = nullptr;
  try {
    com::makeObject<Widget, IClassFactory>();
    ADD_FAILURE() << "no exception";
  } catch (const com::HResultException& e) {
    EXPECT_EQ(e.code(), E_NOINTERFACE);
  }
  // Running out of memory arrives as std::bad_alloc, not as HResultException. The extra
  // parentheses keep the macro from splitting its argument at the template's comma.
  EXPECT_THROW((com::makeObject<Widget, IAlpha>(FinalStep::ThrowBadAlloc)), std::bad_alloc);
}

}  // namespace
