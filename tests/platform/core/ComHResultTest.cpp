/*
 * Checks the translation between exceptions and result codes in both directions, first within the
 * test program and then across a library boundary. The table runs bodies through com::hresultOf,
 * while com::throwIfFailed is tested the other way round. The fixture loads the thrower library
 * for each test, finds its functions by name and closes it afterwards; the tests then look at
 * exception types, carried codes and the module lock count from this side.
 */
#include "platform/com/HResultOf.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/com/HResultException.h"
#include "platform/com/ModuleLock.h"

namespace {

TEST(ComHResult, EscapingExceptionsBecomeCodes) {
  struct Case {
    const char* name;
    std::function<HRESULT()> body;
    HRESULT expected;
  };
  // An exception that carries S_FALSE must still come out as E_FAIL, because a caller would read
  // the success code as a completed operation.
  const Case cases[] = {
      {"result passes through", [] { return S_FALSE; }, S_FALSE},
      {"failure passes through", [] { return CONNECT_E_NOCONNECTION; }, CONNECT_E_NOCONNECTION},
      {"carried code", []() -> HRESULT { throw com::HResultException(E_INVALIDARG); },
       E_INVALIDARG},
      {"carried success code is no result",
       []() -> HRESULT { throw com::HResultException(S_FALSE); }, E_FAIL},
      {"platform error", []() -> HRESULT { core::throwPlatformError(u"broken"); }, E_FAIL},
      {"mismatch", []() -> HRESULT { throw core::parameter_value_mismatch(1); }, E_FAIL},
      {"out of memory", []() -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY},
      {"other standard exception", []() -> HRESULT { throw std::runtime_error("x"); },
       E_UNEXPECTED},
      {"not an exception class", []() -> HRESULT { throw 42; }, E_UNEXPECTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(com::hresultOf(c.body), c.expected);
  }
  int calls = 0;
  // A body without a result counts as successful once it returns.
  EXPECT_EQ(com::hresultOf([&] { ++calls; }), S_OK);
  EXPECT_EQ(calls, 1);
  // No exception is in flight here. A bare rethrow would call std::terminate in that state, so the
  // function has to answer with a code instead.
  EXPECT_EQ(com::hresultFromCurrentException(), E_UNEXPECTED);
}

TEST(ComHResult, ThrowIfFailed) {
  EXPECT_NO_THROW(com::throwIfFailed(S_OK));
  EXPECT_NO_THROW(com::throwIfFailed(S_FALSE));
  // This code turns into the standard exception, which com::hresultOf maps back to E_OUTOFMEMORY,
  // so it survives the round trip.
  EXPECT_THROW(com::throwIfFailed(E_OUTOFMEMORY), std::bad_alloc);
  try {
    com::throwIfFailed(CLASS_E_NOAGGREGATION);
    ADD_FAILURE() << "no exception";
  } catch (const core::Exception& e) {
    // Caught as the base class and then narrowed, which shows that handlers for core::Exception
    // also see failed result codes.
    const auto* carried = dynamic_cast<const com::HResultException*>(&e);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->code(), CLASS_E_NOAGGREGATION);
    EXPECT_STREQ(e.what(), "The operation failed with code 0x80040110");
  }
}

// The thrower is built with hidden visibility and loaded privately, as a host loads a component.
class ComAcrossLibraries : public ::testing::Test {
 protected:
  // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
  // not in the middle of a test. RTLD_LOCAL keeps its symbols from being offered to libraries
  // loaded later.
  void SetUp() override {
    m_library = dlopen(CHART_TEST_THROWER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << dlerror();
  }
  void TearDown() override {
    // TearDown runs even when the fatal check in SetUp has failed, and the handle is null then.
    if (m_library) dlclose(m_library);
  }
  // F is a function type such as void(HRESULT). A missing name is recorded as a failure and gives
  // null, so callers assert on the pointer before they call it. The pointer is good only until
  // TearDown closes the library.
  template <class F>
  F* symbol(const char* name) {
    void* found = dlsym(m_library, name);
    EXPECT_NE(found, nullptr) << name;
    return reinterpret_cast<F*>(found);
  }

 private:
  void* m_library = nullptr;
};

TEST_F(ComAcrossLibraries, PlatformExceptionIsCaughtByType) {
  auto* throwMismatch = symbol<void()>("thrower_throwPropertyValueMismatch");
  ASSERT_NE(throwMismatch, nullptr);
  bool caught = false;
  try {
    throwMismatch();
  } catch (const core::property_value_mismatch& e) {
    caught = true;
    EXPECT_EQ(e.kind(), core::kPlatformExceptionKind);
    EXPECT_STREQ(e.what(), "The property cannot take this value");
  } catch (...) {
    ADD_FAILURE() << "caught, but not as core::property_value_mismatch";
  }
  EXPECT_TRUE(caught);
  // The same exception must match its base class too, and the next line expects the code that a
  // mismatch thrown locally gives.
  EXPECT_THROW(throwMismatch(), core::Exception);
  EXPECT_EQ(com::hresultOf(throwMismatch), E_FAIL);
}

TEST_F(ComAcrossLibraries, CarriedCodeAndModuleLockCrossTheBoundary) {
  auto* throwHResult = symbol<void(HRESULT)>("thrower_throwHResult");
  auto* lockModule = symbol<void()>("thrower_lockModule");
  auto* unlockModule = symbol<void()>("thrower_unlockModule");
  ASSERT_TRUE(throwHResult && lockModule && unlockModule);
  EXPECT_EQ(com::hresultOf([&] { throwHResult(CONNECT_E_ADVISELIMIT); }), CONNECT_E_ADVISELIMIT);
  EXPECT_EQ(com::hresultOf([&] { throwHResult(E_OUTOFMEMORY); }), E_OUTOFMEMORY);
  // One lock count for the process, whichever library takes the lock.
  const int32_t before = com::ModuleLock::count();
  lockModule();
  EXPECT_EQ(com::ModuleLock::count(), before + 1);
  unlockModule();
  EXPECT_EQ(com::ModuleLock::count(), before);
}

}  // namespace
