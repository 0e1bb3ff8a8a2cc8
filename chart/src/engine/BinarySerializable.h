#pragma once
// The chart's binary stream form as an interface of its own.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"

namespace core {
struct IOutPersistenceStorage;
struct IInPersistenceStorage;
}  // namespace core

namespace chart {

/// Writes an object to, and reads it from, the list stream of a persistence storage. mode 0 keeps
/// values in the platform's generic form; any other mode in the component's value form. Errors
/// are raised as platform exceptions; a failed read leaves the object as it was.
struct BinarySerializable : IUnknown {
  static constexpr IID iid = ids::kIID_BinarySerializable;
  virtual void toStream(core::IOutPersistenceStorage* storage, int32_t mode) = 0;
  virtual void fromStream(core::IInPersistenceStorage* storage, int32_t mode) = 0;

 protected:
  ~BinarySerializable() = default;
};

}  // namespace chart
