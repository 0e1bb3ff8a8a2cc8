#pragma once
// An object's binary form as bytes, and back, through the object's persistence interface, and
// the form as a newer writer would write it, and where its items of one type lie: what the stream
// tests of every subsystem need.
#include <gtest/gtest.h>

#include <cstddef>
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

/// Where the payload of each item of the type in a list stream starts (one byte after its tag),
/// nested lists included; with skipFirstInner, none of the first list inside the outermost one.
inline std::vector<std::size_t> listItemPayloads(const std::vector<uint8_t>& bytes,
                                                 core::ListItemType type,
                                                 bool skipFirstInner = false) {
  core::ListInStream in(bytes);
  std::vector<std::size_t> found;
  bool innerSeen = false;
  while (!in.atEnd()) {
    const core::ListItemType next = in.peekType();
    if (next == type) found.push_back(in.position() + 1);
    switch (next) {
      case core::ListItemType::BeginList:
        in.getBeginOfList();
        if (in.depth() == 2 && !innerSeen && skipFirstInner) {
          innerSeen = true;
          in.skipListContent();
        }
        break;
      case core::ListItemType::EndList:
        in.getEndOfList();
        break;
      case core::ListItemType::Int32:
        in.getInt();
        break;
      case core::ListItemType::Bool:
        in.getBool();
        break;
      case core::ListItemType::UInt32:
        in.getUInt();
        break;
      case core::ListItemType::Int64:
        in.getInt64();
        break;
      case core::ListItemType::UInt64:
        in.getUInt64();
        break;
      case core::ListItemType::Double:
        in.getDouble();
        break;
      case core::ListItemType::Numeric:
        in.getNumeric();
        break;
      case core::ListItemType::WString:
        in.getWString();
        break;
      case core::ListItemType::String:
        in.getString();
        break;
      case core::ListItemType::Guid:
        in.getGUID();
        break;
      case core::ListItemType::Date:
        in.getDate();
        break;
      case core::ListItemType::Bytes:
        in.getBytes();
        break;
    }
  }
  return found;
}

}  // namespace chart::test
