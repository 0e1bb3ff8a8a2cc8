#pragma once
// The platform's structure value: named values, read and written by scripts as properties.
#include <cstdint>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Value.h"

namespace core {

/// Values under names; names are script names (core::is_valid_name), unique ignoring case, and
/// keep their insertion order.
struct IStructure : IUnknown {
  static constexpr IID iid = ids::kIID_Structure;
  virtual int32_t getCount() = 0;
  /// Stores value under key, replacing the value of a key equal ignoring case; a key that is not
  /// a script name raises core::Exception and changes nothing.
  virtual void insert(std::u16string_view key, const Value& value) = 0;
  /// The value under key; false (value untouched) when there is none.
  virtual bool property(std::u16string_view key, Value& value) = 0;
  virtual bool remove(std::u16string_view key) = 0;
  virtual void clear() = 0;
  /// The key and the value at a position; core::Exception outside 0..getCount-1.
  virtual tql::WString keyAt(int32_t index) = 0;
  virtual Value valueAt(int32_t index) = 0;

 protected:
  ~IStructure() = default;
};

/// Creator of the structure class ids::kCLSID_Structure for the host's class table (no
/// aggregation). The structure also answers IValue (type ids::kTYPE_Structure; equal only to
/// itself), IContext (its keys as readable and writable properties, in every name language; the
/// structure is its own definition; a name stays valid until the structure changes), ValueCopy and
/// PersistentObject.
PLATFORM_API HRESULT createStructureInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API com::ComPtr<IStructure> makeStructure();

}  // namespace core
