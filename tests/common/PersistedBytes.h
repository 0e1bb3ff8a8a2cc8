#pragma once
// An object's binary form as bytes, and back, through the object's persistence interface, and
// the form as a newer writer would write it: what the stream tests of every subsystem need.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace chart::test {

/// The bytes that object's PersistentObject::save writes; an object without that interface, or a
/// save that does not answer S_OK, fails the test (and gives what was written, if anything).
inline std::vector<uint8_t> saveBytes(IUnknown* object) {
  com::ComPtr<core::PersistentObject> persistent =
      com::queryInterface<core::PersistentObject>(object);
  EXPECT_TRUE(persistent);
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  if (persistent) {
    EXPECT_EQ(persistent->save(storage.get()), S_OK);
  }
  return storage->takeBytes();
}

/// Loads bytes into object; the HRESULT of PersistentObject::load, E_NOINTERFACE for an object
/// without that interface.
inline HRESULT loadBytes(IUnknown* object, std::vector<uint8_t> bytes) {
  com::ComPtr<core::PersistentObject> persistent =
      com::queryInterface<core::PersistentObject>(object);
  if (!persistent) return E_NOINTERFACE;
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  return persistent->load(storage.get());
}

/// A list as a newer writer would write it: bytes, the saved list of an object, with extra items
/// (a number, a text and a nested list) before its end.
inline std::vector<uint8_t> withTrailingItems(std::vector<uint8_t> bytes) {
  // The saved form ends with the end of its outermost list, the tag 0x0D.
  EXPECT_FALSE(bytes.empty());
  if (bytes.empty()) return bytes;
  bytes.pop_back();
  core::ListOutStream extra;
  extra.put(int32_t{77});
  extra.put(std::u16string_view(u"from a newer writer"));
  extra.putBeginOfList();
  extra.put(true);
  extra.putEndOfList();
  std::vector<uint8_t> tail = extra.takeBytes();
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  bytes.push_back(static_cast<uint8_t>(core::ListItemType::EndList));
  return bytes;
}

}  // namespace chart::test
