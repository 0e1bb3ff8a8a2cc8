#pragma once
// The test host's line-style registry: it keeps the providers that modules hand it, in order,
// and lets tests read them.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Exception.h"
#include "platform/host/LineStyleRegistry.h"

namespace host {

/// See the file comment. Each provider is tagged with the module being loaded when it came
/// (ModuleId 0: none), so that the host can drop a module's providers before it unmaps the
/// module's code.
class PLATFORM_API FakeLineStyleRegistry : public com::ObjectRoot<FakeLineStyleRegistry>,
                                           public LineStyleRegistry {
 public:
  static constexpr com::InterfaceEntry<FakeLineStyleRegistry> kInterfaceMap[] = {
      com::entry<FakeLineStyleRegistry, LineStyleRegistry>()};

  FakeLineStyleRegistry();
  ~FakeLineStyleRegistry();

  HRESULT registerProvider(IUnknown* provider) override;

  /// The providers in the order of registration (references of the caller's own).
  std::vector<com::ComPtr<LineStyleProvider>> providers() const;
  /// Releases the providers registered while module was loading.
  void dropModule(uint64_t module);
  void clear();

 private:
  struct Entry {
    com::ComPtr<LineStyleProvider> provider;
    uint64_t module;
  };
  mutable std::mutex m_mutex;
  std::vector<Entry> m_entries;
};

}  // namespace host
