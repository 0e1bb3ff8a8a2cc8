#pragma once
// A script type named by its identifier.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/tql/BasicString.h"

namespace core {

/// A value type, held as its identifier (the primitive types are ids::kTYPE_Undefined, _Null,
/// _Boolean, _Number, _String and _Date). The type object behind an object type is found through
/// the host (HostHooks.h) when asked for; primitive types need none.
class PLATFORM_API Type {
 public:
  /// The Undefined type.
  Type() = default;
  explicit Type(const CLSID& clsid) : m_clsid(clsid) {}
  static Type ofKind(ValueKind kind);

  const CLSID& getCLSID() const { return m_clsid; }
  /// The primitive kind of the type, or Object for any other identifier.
  ValueKind kind() const;
  bool isPrimitive() const { return kind() != ValueKind::Object; }

  /// The registered type object; empty for a primitive type or when the host has none.
  com::ComPtr<IType> getIType() const;
  /// The type object asked for interface I; empty when it has none.
  template <class I>
  com::ComPtr<I> queryType() const {
    com::ComPtr<IType> type = getIType();
    return type ? type.template as<I>() : com::ComPtr<I>();
  }

  /// The script name in name language 0..3: built in for the primitive types (the aliases are
  /// the same words), the type object's for others; empty when there is none.
  tql::WString getTypeString(int32_t language) const;

  friend bool operator==(const Type& a, const Type& b) { return a.m_clsid == b.m_clsid; }

 private:
  CLSID m_clsid = ids::kTYPE_Undefined;
};

}  // namespace core
