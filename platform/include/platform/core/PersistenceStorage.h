#pragma once
// Persistence storages: what persistent objects save to and load from. A storage hands out the
// list stream its items go to; sub-objects saved on the same storage land in the same stream at
// the current position.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/HResultOf.h"
#include "platform/com/RefCount.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"

namespace core {

/// A storage being written.
struct IOutPersistenceStorage : IUnknown {
  static constexpr IID iid = ids::kIID_IOutPersistenceStorage;
  /// The stream to write to; never null, owned by the storage and valid while it lives.
  virtual ListOutStream* getListStream() = 0;

 protected:
  ~IOutPersistenceStorage() = default;
};

/// A storage being read.
struct IInPersistenceStorage : IUnknown {
  static constexpr IID iid = ids::kIID_IInPersistenceStorage;
  /// The stream to read from; never null, owned by the storage and valid while it lives.
  virtual ListInStream* getListStream() = 0;

 protected:
  ~IInPersistenceStorage() = default;
};

/// An output storage over its own in-memory list stream.
class PLATFORM_API MemoryOutStorage final : public IOutPersistenceStorage {
 public:
  /// A new, empty storage holding the one reference the caller gets.
  static com::ComPtr<MemoryOutStorage> create();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  ListOutStream* getListStream() override;

  const std::vector<uint8_t>& bytes() const { return m_stream.bytes(); }
  /// Moves the written bytes out and leaves the storage empty.
  std::vector<uint8_t> takeBytes() { return m_stream.takeBytes(); }

 private:
  MemoryOutStorage();
  ~MemoryOutStorage();

  com::RefCount m_refs;
  ListOutStream m_stream;
};

/// An input storage over an in-memory list stream that owns its bytes.
class PLATFORM_API MemoryInStorage final : public IInPersistenceStorage {
 public:
  /// A storage reading bytes, holding the one reference the caller gets.
  static com::ComPtr<MemoryInStorage> create(std::vector<uint8_t> bytes);
  /// Copies size bytes at data; throws core::Exception for null data of non-zero size.
  static com::ComPtr<MemoryInStorage> create(const void* data, std::size_t size);
  /// A storage reading from stream as it stands (its position and open lists kept).
  static com::ComPtr<MemoryInStorage> create(ListInStream stream);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  ListInStream* getListStream() override;

 private:
  explicit MemoryInStorage(ListInStream stream);
  ~MemoryInStorage();

  com::RefCount m_refs;
  ListInStream m_stream;
};

/// Answers clsid through out for getClassID of a persistent object; E_POINTER for a null out.
inline HRESULT answerClassID(CLSID* out, const CLSID& clsid) {
  if (!out) return E_POINTER;
  *out = clsid;
  return S_OK;
}

/// Saves an object's versioned list form: begin of list, version, what write(stream) puts, end of
/// list. E_POINTER for a null storage; an exception from write or the stream becomes the HRESULT.
template <class Write>
HRESULT saveVersionedList(IOutPersistenceStorage* storage, int32_t version,
                          Write&& write) noexcept {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    write(stream);
    stream.putEndOfList();
  });
}

/// Loads the form saveVersionedList wrote. read(stream, version) reads the items and returns them
/// staged; the items a newer writer added after them are skipped, the list is closed, and only then
/// commit(staged) takes them, so a damaged stream leaves the object as it was. E_POINTER for a null
/// storage; an exception from read, commit or the stream becomes the HRESULT.
template <class Read, class Commit>
HRESULT loadVersionedList(IInPersistenceStorage* storage, Read&& read, Commit&& commit) noexcept {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    ListInStream& stream = *storage->getListStream();
    stream.getBeginOfList();
    const int32_t version = stream.getInt();
    auto staged = read(stream, version);
    stream.skipListContent();
    stream.getEndOfList();
    commit(std::move(staged));
  });
}

}  // namespace core
