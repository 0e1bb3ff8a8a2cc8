#pragma once
// The platform's array value: an ordered list of script values.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Value.h"

namespace core {

/// An array of values, indexed from 0. A position outside the array raises core::Exception with
/// the platform's bad-index text and changes nothing.
struct IPlatformArray : IUnknown {
  static constexpr IID iid = ids::kIID_PlatformArray;
  virtual int32_t getCount() = 0;
  virtual Value getAt(int32_t index) = 0;
  /// Inserts before index; index == getCount appends.
  virtual void insertAt(int32_t index, const Value& value) = 0;
  virtual void setAt(int32_t index, const Value& value) = 0;
  virtual void removeAt(int32_t index) = 0;
  virtual void add(const Value& value) = 0;
  virtual void clear() = 0;

 protected:
  ~IPlatformArray() = default;
};

/// Creator of the array class ids::kCLSID_PlatformArray for the host's class table (no
/// aggregation). The array also answers IValue (type ids::kTYPE_Array; equal only to itself),
/// IContext (a script object without members of its own: scripts reach the elements through the
/// collection faces), IndexedCollectionAccess, CollectionEnumerable, ValueCopy (a new array of the same elements) and
/// PersistentObject (its elements saved as GenericValue::serialize writes them).
PLATFORM_API HRESULT createPlatformArrayInstance(IUnknown* outer, const IID& iid, void** out);
/// A new empty array; std::bad_alloc when out of memory.
PLATFORM_API com::ComPtr<IPlatformArray> makePlatformArray();

}  // namespace core
