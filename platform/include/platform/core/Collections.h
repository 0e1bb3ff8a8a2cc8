#pragma once
// Script collections: indexed access, the enumerable and enumerator protocol that a script's
// for-each loop walks, and the platform's enumerator classes.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/Value.h"

namespace core {

/// A collection read by position (from 0).
struct IndexedCollectionAccess : IUnknown {
  static constexpr IID iid = ids::kIID_IndexedCollectionAccess;
  virtual int32_t getCount() = 0;
  /// The item at index; value becomes Undefined for an index not below getCount.
  virtual void getItem(GenericValue& value, uint32_t index) = 0;

 protected:
  ~IndexedCollectionAccess() = default;
};

struct CollectionEnumerator;

/// A collection that hands out enumerators.
struct CollectionEnumerable : IUnknown {
  static constexpr IID iid = ids::kIID_CollectionEnumerable;
  /// A new enumerator at the first item; empty when none can be made.
  virtual com::ComPtr<CollectionEnumerator> newEnumerator() = 0;

 protected:
  ~CollectionEnumerable() = default;
};

/// A position in a collection. One enumerator serves one walker.
struct CollectionEnumerator : IUnknown {
  static constexpr IID iid = ids::kIID_CollectionEnumerator;
  /// A new enumerator over the same collection at the same position, stored in out (what out held
  /// is released); true.
  virtual bool clone(com::ComPtr<CollectionEnumerator>& out) = 0;
  /// The item at the position, then one step on; false at the end (value untouched).
  virtual bool next(GenericValue& value) = 0;
  /// Back to the first item; true.
  virtual bool reset() = 0;
  /// Moves count items on when the new position is still an item; otherwise false and the
  /// position stays.
  virtual bool skip(int32_t count) = 0;

 protected:
  ~CollectionEnumerator() = default;
};

/// The set-up interface of the platform enumerator class: it walks the indexed collection it is
/// given here.
struct PlatformEnumerator : IUnknown {
  static constexpr IID iid = ids::kIID_PlatformEnumerator;
  /// Holds collection and starts at its first item; a null collection has no items.
  virtual void setCollection(IndexedCollectionAccess* collection) = 0;

 protected:
  ~PlatformEnumerator() = default;
};

/// Creator of the platform enumerator class ids::kCLSID_PlatformEnumerator, for the host's class
/// table: refuses aggregation; answers PlatformEnumerator and CollectionEnumerator.
PLATFORM_API HRESULT createPlatformEnumerator(IUnknown* outer, const IID& iid, void** out);

/// An enumerator over collection (held), at its first item. Raises std::bad_alloc when out of
/// memory.
PLATFORM_API com::ComPtr<CollectionEnumerator> makeCollectionEnumerator(
    IndexedCollectionAccess* collection);

/// An enumerator over the properties of context in index order (read with getPropVal), as an
/// enumeration's manager hands out; the count is read on every step.
PLATFORM_API com::ComPtr<CollectionEnumerator> makeContextEnumerator(IContext* context);

}  // namespace core
