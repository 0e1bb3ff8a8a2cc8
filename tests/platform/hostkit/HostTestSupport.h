#pragma once
// Shared pieces of the host tests: a process with the toy module loaded, and an outer object for
// aggregation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/com/RefCount.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/memx/Memx.h"

namespace hosttest {

inline const char* toyModulePath() { return CHART_TOY_MODULE; }
inline const char* noMainPath() { return CHART_TOY_NO_MAIN; }
inline std::string toyResources() {
  return std::string(CHART_SOURCE_DIR) + "/tests/platform/hostkit/fixtures/toy";
}

/// A process with the toy module loaded and its texts found in the fixture folder.
class ToyModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_process = std::make_unique<host::TestProcess>();
    m_process->setResourceDirectory(u"toy", toyResources());
    m_loader = std::make_unique<host::ModuleLoader>(*m_process, toyModulePath());
  }
  void TearDown() override {
    m_loader.reset();
    m_process.reset();
  }

  host::TestProcess& process() { return *m_process; }
  host::ModuleLoader& loader() { return *m_loader; }

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
};

/// An outer object that aggregates one inner object: IUnknown is its own, everything else the
/// inner object's.
class Outer final : public IUnknown {
 public:
  static com::ComPtr<Outer> make() { return com::ComPtr<Outer>(memx_new<Outer>()); }

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::iid) {
      *out = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return m_inner ? m_inner->QueryInterface(iid, out) : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return m_count.increment(); }
  uint32_t Release() override {
    uint32_t count = m_count.decrement();
    if (count == 0) {
      m_count.markDestroying();
      m_inner.reset();
      memx_delete_size(this);
    }
    return count;
  }

  void setInner(com::ComPtr<IUnknown> inner) { m_inner = std::move(inner); }
  IUnknown* inner() const { return m_inner.get(); }

 private:
  com::RefCount m_count;
  com::ComPtr<IUnknown> m_inner;
};

/// The identity of an object: its IUnknown, compared by address.
inline IUnknown* identity(IUnknown* object) {
  void* unknown = nullptr;
  if (!object || FAILED(object->QueryInterface(IUnknown::iid, &unknown))) return nullptr;
  static_cast<IUnknown*>(unknown)->Release();
  return static_cast<IUnknown*>(unknown);
}

}  // namespace hosttest
