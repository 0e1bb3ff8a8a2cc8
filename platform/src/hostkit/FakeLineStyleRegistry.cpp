/*
 * Holds line style providers in the order they were registered, each tagged with the module that
 * was loading at the time, so that dropModule can remove the providers of one module together. One
 * mutex guards the list.
 */
#include "platform/host/FakeLineStyleRegistry.h"

#include "platform/host/TestProcess.h"

namespace host {

FakeLineStyleRegistry::FakeLineStyleRegistry() = default;
FakeLineStyleRegistry::~FakeLineStyleRegistry() = default;

HRESULT FakeLineStyleRegistry::registerProvider(IUnknown* provider) {
  if (!provider) return E_POINTER;
  com::ComPtr<LineStyleProvider> typed = com::queryInterface<LineStyleProvider>(provider);
  if (!typed) return E_NOINTERFACE;
  TestProcess* process = TestProcess::current();
  // Outside a test process the tag is 0, so dropModule(0) removes the entries registered that way.
  uint64_t module = process ? process->loadingModule() : 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_entries.push_back(Entry{std::move(typed), module});
  return S_OK;
}

std::vector<com::ComPtr<LineStyleProvider>> FakeLineStyleRegistry::providers() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<com::ComPtr<LineStyleProvider>> result;
  for (const Entry& entry : m_entries) result.push_back(entry.provider);
  return result;
}

void FakeLineStyleRegistry::dropModule(uint64_t module) {
  std::vector<Entry> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
      if (it->module == module) {
        dropped.push_back(std::move(*it));
        it = m_entries.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Released outside the lock: a provider's destructor may call back into the registry.
}

void FakeLineStyleRegistry::clear() {
  std::vector<Entry> dropped;
  // The lock is declared after dropped and so is destroyed first: the providers are released once
  // the mutex is free.
  std::lock_guard<std::mutex> lock(m_mutex);
  dropped.swap(m_entries);
}

}  // namespace host
