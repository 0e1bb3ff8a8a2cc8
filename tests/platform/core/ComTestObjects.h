#pragma once
// Small COM-style classes shared by the Com* tests: two interfaces, a body that implements them
// and records its life, and an outer object that aggregates an inner one.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/InterfaceMap.h"
#include "platform/com/ModuleLock.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/RefCount.h"
#include "platform/memx/Memx.h"

namespace comtest {

struct IAlpha : IUnknown {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0001}");
  virtual int32_t alpha() = 0;

 protected:
  ~IAlpha() = default;
};

struct IBeta : IUnknown {
  static constexpr IID iid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0002}");
  virtual int32_t beta() = 0;

 protected:
  ~IBeta() = default;
};

/// An iid no test object answers.
inline constexpr IID kUnknownIid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A00FF}");
/// A second iid under which Widget answers IAlpha.
inline constexpr IID kAlphaAliasIid = com::guid("{7E0B51A0-5A3C-4C61-9A57-3C1F0E0A0003}");

/// What happened to the widgets of one test, in order.
inline std::vector<std::string>& lifeLog() {
  static std::vector<std::string> log;
  return log;
}

/// How a widget's final construction step ends.
enum class FinalStep { Ok, False, Fail, ThrowPlatform, ThrowBadAlloc };

/// A body with two interfaces. Its final construction step and its constructor can be told to
/// fail; it logs "construct", "final-construct", "final-release" and "destruct".
class Widget : public com::ObjectRoot<Widget>, public IAlpha, public IBeta {
 public:
  static constexpr com::InterfaceEntry<Widget> kInterfaceMap[] = {
      com::entry<Widget, IAlpha>(), com::entry<Widget, IBeta>(),
      com::entryAs<Widget, IAlpha>(kAlphaAliasIid)};

  explicit Widget(FinalStep step = FinalStep::Ok, bool throwInConstructor = false) : m_step(step) {
    if (throwInConstructor) throw std::runtime_error("constructor refuses");
    lifeLog().push_back("construct");
  }

  HRESULT finalConstruct() {
    lifeLog().push_back("final-construct");
    // The creators hold one temporary reference during this step.
    IAlpha* self = this;
    m_countDuringFinalConstruct = static_cast<int32_t>(self->AddRef()) - 1;
    self->Release();
    switch (m_step) {
      case FinalStep::Ok:
        return S_OK;
      case FinalStep::False:
        return S_FALSE;
      case FinalStep::Fail:
        return E_ABORT;
      case FinalStep::ThrowPlatform:
        core::throwPlatformError(u"final construction refuses");
      case FinalStep::ThrowBadAlloc:
        throw std::bad_alloc();
    }
    return E_UNEXPECTED;
  }

  void finalRelease() {
    lifeLog().push_back("final-release");
    // Clean-up code that takes and drops a reference must not start a second destruction.
    IBeta* self = this;
    self->AddRef();
    self->Release();
  }

  int32_t alpha() override { return 1; }
  int32_t beta() override { return 2; }
  int32_t countDuringFinalConstruct() const { return m_countDuringFinalConstruct; }

 protected:
  ~Widget() { lifeLog().push_back("destruct"); }

 private:
  FinalStep m_step;
  int32_t m_countDuringFinalConstruct = -1;
};

/// Default-constructible widget variants for creators and factories.
class FailingWidget : public Widget {
 public:
  FailingWidget() : Widget(FinalStep::Fail) {}
};
class HalfHeartedWidget : public Widget {
 public:
  HalfHeartedWidget() : Widget(FinalStep::False) {}
};
class ThrowingWidget : public Widget {
 public:
  ThrowingWidget() : Widget(FinalStep::Ok, true) {}
};

/// An outer object that aggregates one inner object: it answers IUnknown and IBeta itself and
/// passes every other iid to the inner IUnknown it owns. Counted by hand (on the stack in tests).
class Outer : public IBeta {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid || iid == IBeta::iid) {
      *out = static_cast<IBeta*>(this);
      AddRef();
      return S_OK;
    }
    if (!m_inner) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return m_inner->QueryInterface(iid, out);
  }
  uint32_t AddRef() override { return m_refCount.increment(); }
  uint32_t Release() override { return m_refCount.decrement(); }
  int32_t beta() override { return 20; }

  IUnknown* identity() { return static_cast<IBeta*>(this); }
  int32_t references() const { return m_refCount.value(); }
  com::ComPtr<IUnknown>& inner() { return m_inner; }

 private:
  com::RefCount m_refCount;
  com::ComPtr<IUnknown> m_inner;
};

/// Checks that a test gives back every memx block and every module lock it took.
class ComLeakCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    lifeLog().clear();
    m_blocks = memx_live_count();
    m_locks = com::ModuleLock::count();
  }
  void TearDown() override {
    EXPECT_EQ(memx_live_count(), m_blocks) << "memx blocks leaked";
    EXPECT_EQ(com::ModuleLock::count(), m_locks) << "module locks leaked";
  }

 private:
  int64_t m_blocks = 0;
  int32_t m_locks = 0;
};

}  // namespace comtest
