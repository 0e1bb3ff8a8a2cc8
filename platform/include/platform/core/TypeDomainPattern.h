#pragma once
// The set of value types that a property, a parameter or a result accepts.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Type.h"

namespace core {

class ListInStream;
class ListOutStream;
class Value;

/// A set of type identifiers (the primitive types and object type CLSIDs), kept sorted and
/// without duplicates. The empty pattern restricts nothing: it accepts every value.
class PLATFORM_API TypeDomainPattern {
 public:
  /// Longest pattern deserialize accepts, so that a hostile stream cannot allocate without bound.
  static constexpr uint32_t kMaxTypes = 4096;

  TypeDomainPattern() = default;
  explicit TypeDomainPattern(const CLSID& type) { add(type); }
  TypeDomainPattern(std::initializer_list<CLSID> types);
  explicit TypeDomainPattern(const std::vector<CLSID>& types);

  /// Adds a type; adding one already there changes nothing.
  void add(const CLSID& type);
  void add(const Type& type) { add(type.getCLSID()); }
  /// Adds every type of other.
  void add(const TypeDomainPattern& other);
  bool remove(const CLSID& type);
  void clear() { m_types.clear(); }

  bool contains(const CLSID& type) const;
  bool contains(const Type& type) const { return contains(type.getCLSID()); }
  bool empty() const { return m_types.empty(); }
  std::size_t size() const { return m_types.size(); }
  /// The types in ascending identifier order.
  const std::vector<CLSID>& types() const { return m_types; }

  /// True when the pattern is empty or holds the value's type.
  bool accepts(const Value& value) const;

  /// Writes a list: uint32 count, then count GUIDs.
  void serialize(ListOutStream& stream) const;
  /// Reads what serialize wrote (items a newer writer appended are skipped). A damaged list raises
  /// core::Exception and leaves the pattern as it was.
  void deserialize(ListInStream& stream);

  friend bool operator==(const TypeDomainPattern& a, const TypeDomainPattern& b) {
    return a.m_types == b.m_types;
  }

 private:
  std::vector<CLSID> m_types;
};

}  // namespace core
