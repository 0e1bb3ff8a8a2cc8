/*
 * Writes nested lists through an in-memory out storage, reads them back through an in storage, and
 * checks how both objects behave as COM objects. Writer and reader each get one stream per
 * storage, so a helper given the storage continues where its caller stopped and must read items in
 * the order they were written. Some tests compare memx_live_count before and after, so their
 * objects must be gone by the final comparison.
 */
#include "platform/core/PersistenceStorage.h"

#include "platform/memx/Memx.h"

#include <gtest/gtest.h>

using core::IInPersistenceStorage;
using core::IOutPersistenceStorage;
using core::MemoryInStorage;
using core::MemoryOutStorage;

namespace {

// A sub-object saved on the same storage: its items land in the caller's stream.
void saveSubObject(IOutPersistenceStorage* storage) {
  core::ListOutStream* out = storage->getListStream();
  out->putBeginOfList();
  out->put(int32_t{0});
  out->put(std::u16string_view(u"sub"));
  out->putEndOfList();
}

tql::WString loadSubObject(IInPersistenceStorage* storage) {
  core::ListInStream* in = storage->getListStream();
  in->getBeginOfList();
  in->getInt();
  tql::WString text = in->getWString();
  // Nothing is left to skip here, as the integer and the string are already read; the call lets
  // the list grow at its end without breaking this reader.
  in->skipListContent();
  in->getEndOfList();
  return text;
}

}  // namespace

TEST(PersistenceStorage, ObjectsShareTheStorageStream) {
  const int64_t liveBefore = memx_live_count();
  {
    // The inner scope releases these pointers before the live count is compared below it.
    com::ComPtr<MemoryOutStorage> out = MemoryOutStorage::create();
    com::ComPtr<IOutPersistenceStorage> outStorage = out.as<IOutPersistenceStorage>();
    ASSERT_TRUE(outStorage);
    outStorage->getListStream()->putBeginOfList();
    saveSubObject(outStorage.get());
    outStorage->getListStream()->put(true);
    outStorage->getListStream()->putEndOfList();

    com::ComPtr<MemoryInStorage> in = MemoryInStorage::create(out->takeBytes());
    EXPECT_TRUE(out->bytes().empty());
    com::ComPtr<IInPersistenceStorage> inStorage = in.as<IInPersistenceStorage>();
    ASSERT_TRUE(inStorage);
    core::ListInStream* stream = inStorage->getListStream();
    stream->getBeginOfList();
    EXPECT_EQ(loadSubObject(inStorage.get()), u"sub");
    EXPECT_TRUE(stream->getBool());
    stream->getEndOfList();
    // Holds only if the sub-object's reader consumed exactly its own list and no item of the
    // caller's.
    EXPECT_TRUE(stream->atEnd());
  }
  EXPECT_EQ(memx_live_count(), liveBefore);
}

TEST(PersistenceStorage, AnswersItsInterfacesOnly) {
  com::ComPtr<MemoryOutStorage> out = MemoryOutStorage::create();
  const uint8_t bytes[] = {0x01, 0x01};
  com::ComPtr<MemoryInStorage> in = MemoryInStorage::create(bytes, sizeof bytes);
  const struct {
    const char* name;
    IUnknown* object;
    IID iid;
    HRESULT expected;
  } cases[] = {
      {"out as IUnknown", out.get(), IUnknown::iid, S_OK},
      {"out as out storage", out.get(), IOutPersistenceStorage::iid, S_OK},
      {"out as in storage", out.get(), IInPersistenceStorage::iid, E_NOINTERFACE},
      {"in as IUnknown", in.get(), IUnknown::iid, S_OK},
      {"in as in storage", in.get(), IInPersistenceStorage::iid, S_OK},
      {"in as out storage", in.get(), IOutPersistenceStorage::iid, E_NOINTERFACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A non-null start value proves that a refused query clears the pointer instead of leaving it
    // alone.
    void* raw = reinterpret_cast<void*>(1);
    EXPECT_EQ(c.object->QueryInterface(c.iid, &raw), c.expected);
    if (c.expected == S_OK) {
      ASSERT_NE(raw, nullptr);
      // Gives back the reference that the successful query added.
      static_cast<IUnknown*>(raw)->Release();
    } else {
      EXPECT_EQ(raw, nullptr);
    }
  }
  EXPECT_EQ(out->QueryInterface(IUnknown::iid, nullptr), E_POINTER);
  // The storage still reads after the queries, since each Release matched one added reference.
  EXPECT_TRUE(in->getListStream()->getBool());
}

TEST(PersistenceStorage, CountsReferences) {
  const int64_t liveBefore = memx_live_count();
  // detach hands over the single reference, so the count runs 1, 2, 1, 0 and raw dangles after the
  // last Release.
  MemoryOutStorage* raw = MemoryOutStorage::create().detach();
  EXPECT_EQ(raw->AddRef(), 2u);
  EXPECT_EQ(raw->Release(), 1u);
  EXPECT_GT(memx_live_count(), liveBefore);
  EXPECT_EQ(raw->Release(), 0u);
  EXPECT_EQ(memx_live_count(), liveBefore);
}

TEST(PersistenceStorage, RejectsNullData) {
  const int64_t liveBefore = memx_live_count();
  EXPECT_THROW(MemoryInStorage::create(nullptr, 4), core::Exception);
  EXPECT_EQ(memx_live_count(), liveBefore);
}
