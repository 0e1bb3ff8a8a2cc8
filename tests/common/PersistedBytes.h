#pragma once
// An object's binary form as bytes, and back: what the stream tests of every subsystem do through
// the object's persistence interface.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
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

}  // namespace chart::test
