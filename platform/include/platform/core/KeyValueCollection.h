#pragma once
// The platform's key-value collection: pairs of script values, found by key.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Value.h"

namespace core {

/// One pair of a key-value collection.
struct KeyValuePair {
  Value key;
  Value value;
};

/// Pairs in insertion order; two keys are the same when Value::equals holds both ways.
struct IKeyValueCollection : IUnknown {
  static constexpr IID iid = ids::kIID_KeyValueCollection;
  /// Stores the pair, replacing the value of the same key (which keeps its place).
  virtual void insert(const Value& key, const Value& value) = 0;
  /// Replaces the contents of pairs with the collection's pairs.
  virtual void getPairs(std::vector<KeyValuePair>& pairs) = 0;
  virtual int32_t getCount() = 0;
  /// The value of key; false (value untouched) when there is none.
  virtual bool find(const Value& key, Value& value) = 0;
  virtual bool remove(const Value& key) = 0;
  virtual void clear() = 0;

 protected:
  ~IKeyValueCollection() = default;
};

/// Creator of the class ids::kCLSID_KeyValueCollection for the host's class table (no
/// aggregation). The collection also answers IValue (type ids::kTYPE_KeyValueCollection; equal
/// only to itself), ValueCopy and PersistentObject.
PLATFORM_API HRESULT createKeyValueCollectionInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API com::ComPtr<IKeyValueCollection> makeKeyValueCollection();

}  // namespace core
