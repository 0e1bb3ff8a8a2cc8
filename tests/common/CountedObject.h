#pragma once
// An object on the stack that only counts its references and answers IUnknown alone: what the
// tests of a part that holds or hands back objects count with.
#include <atomic>
#include <cstdint>

#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace chart::test {

class CountedObject final : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IUnknown::iid) return E_NOINTERFACE;
    AddRef();
    *out = static_cast<IUnknown*>(this);
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_references); }
  uint32_t Release() override { return static_cast<uint32_t>(--m_references); }
  int32_t references() const { return m_references; }

 private:
  std::atomic<int32_t> m_references{0};
};

}  // namespace chart::test
