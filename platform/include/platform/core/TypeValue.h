#pragma once
// The platform's Type value: one value type (core::Type) held as a script value, as scripts pass
// it where a method asks for a type.
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Exception.h"
#include "platform/core/Type.h"

namespace core {

/// The type a Type value stands for. The value also answers IValue (type ids::kTYPE_TypeValue,
/// equal to another Type value of the same type, presented by the type's English name).
struct ITypeValue : IUnknown {
  static constexpr IID iid = ids::kIID_TypeValue;
  virtual Type getType() = 0;

 protected:
  ~ITypeValue() = default;
};

/// Creator of the class ids::kCLSID_TypeValue (the Undefined type; no aggregation).
PLATFORM_API HRESULT createTypeValueInstance(IUnknown* outer, const IID& iid, void** out);
/// A Type value of type; raises std::bad_alloc when out of memory.
PLATFORM_API com::ComPtr<ITypeValue> makeTypeValue(const Type& type);

}  // namespace core
