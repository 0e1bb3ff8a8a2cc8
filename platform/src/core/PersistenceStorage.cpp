#include "platform/core/PersistenceStorage.h"

#include "platform/com/InterfaceMap.h"
#include "platform/memx/Memx.h"

#include <new>
#include <utility>

namespace core {

namespace {

constexpr com::InterfaceEntry<MemoryOutStorage> kOutInterfaceMap[] = {
    com::entry<MemoryOutStorage, IOutPersistenceStorage>()};
constexpr com::InterfaceEntry<MemoryInStorage> kInInterfaceMap[] = {
    com::entry<MemoryInStorage, IInPersistenceStorage>()};

}  // namespace

MemoryOutStorage::MemoryOutStorage() = default;
MemoryOutStorage::~MemoryOutStorage() = default;

com::ComPtr<MemoryOutStorage> MemoryOutStorage::create() {
  // memx memory, so that tests see a forgotten reference as a live block.
  void* p = memx_malloc(sizeof(MemoryOutStorage));
  if (!p) throw std::bad_alloc();
  return com::ComPtr<MemoryOutStorage>(::new (p) MemoryOutStorage());
}

HRESULT MemoryOutStorage::QueryInterface(const IID& iid, void** out) {
  return com::queryInterfaceFromMap<MemoryOutStorage>(this, kOutInterfaceMap, iid, out);
}

uint32_t MemoryOutStorage::AddRef() { return m_refs.increment(); }

uint32_t MemoryOutStorage::Release() {
  uint32_t count = m_refs.decrement();
  if (count == 0) {
    m_refs.markDestroying();
    this->~MemoryOutStorage();
    memx_delete_size_raw(this, sizeof(MemoryOutStorage));
  }
  return count;
}

ListOutStream* MemoryOutStorage::getListStream() { return &m_stream; }

MemoryInStorage::MemoryInStorage(ListInStream stream) : m_stream(std::move(stream)) {}
MemoryInStorage::~MemoryInStorage() = default;

com::ComPtr<MemoryInStorage> MemoryInStorage::create(std::vector<uint8_t> bytes) {
  return create(ListInStream(std::move(bytes)));
}

com::ComPtr<MemoryInStorage> MemoryInStorage::create(const void* data, std::size_t size) {
  return create(ListInStream(data, size));
}

com::ComPtr<MemoryInStorage> MemoryInStorage::create(ListInStream stream) {
  void* p = memx_malloc(sizeof(MemoryInStorage));
  if (!p) throw std::bad_alloc();
  // The move cannot throw, so the block never leaks.
  return com::ComPtr<MemoryInStorage>(::new (p) MemoryInStorage(std::move(stream)));
}

HRESULT MemoryInStorage::QueryInterface(const IID& iid, void** out) {
  return com::queryInterfaceFromMap<MemoryInStorage>(this, kInInterfaceMap, iid, out);
}

uint32_t MemoryInStorage::AddRef() { return m_refs.increment(); }

uint32_t MemoryInStorage::Release() {
  uint32_t count = m_refs.decrement();
  if (count == 0) {
    m_refs.markDestroying();
    this->~MemoryInStorage();
    memx_delete_size_raw(this, sizeof(MemoryInStorage));
  }
  return count;
}

ListInStream* MemoryInStorage::getListStream() { return &m_stream; }

}  // namespace core
