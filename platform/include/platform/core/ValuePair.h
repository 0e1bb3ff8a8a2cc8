#pragma once
// The platform's pair of a key and a value, and the lookup by name that answers with one.
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Value.h"

namespace core {

/// A key and its value; both empty until set.
struct IValuePair : IUnknown {
  static constexpr IID iid = ids::kIID_ValuePair;
  virtual void set(const Value& key, const Value& value) = 0;
  virtual Value getKey() = 0;
  virtual Value getValue() = 0;

 protected:
  ~IValuePair() = default;
};

/// A collection whose items a script can find by name.
struct NamedCollectionAccess : IUnknown {
  static constexpr IID iid = ids::kIID_NamedCollectionAccess;
  /// A new pair of name and the item it names; empty when name names no item (a name that is no
  /// text names none).
  virtual com::ComPtr<IValuePair> findByName(const GenericValue& name) = 0;

 protected:
  ~NamedCollectionAccess() = default;
};

/// Creator of the class ids::kCLSID_ValuePair for the host's class table (no aggregation).
PLATFORM_API HRESULT createValuePairInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace core
