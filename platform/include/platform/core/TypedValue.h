#pragma once
// A value together with the domain of types it may hold.
#include "platform/core/Exception.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"

namespace core {

/// The types a value may take, with the value a new slot of them starts with.
class PLATFORM_API TypeDomain {
 public:
  /// The domain of every type.
  TypeDomain() = default;
  explicit TypeDomain(TypeDomainPattern pattern) : m_pattern(std::move(pattern)) {}

  const TypeDomainPattern& pattern() const { return m_pattern; }
  bool accepts(const Value& value) const { return m_pattern.accepts(value); }
  /// A domain of exactly one type starts with that type's empty value: false, 0, the empty
  /// string, the empty date, Null, Undefined, or a new value from an object type's createIValue
  /// (Undefined when the host cannot make one). Any other domain starts with Undefined.
  Value defaultValue() const;

  friend bool operator==(const TypeDomain& a, const TypeDomain& b) {
    return a.m_pattern == b.m_pattern;
  }

 private:
  TypeDomainPattern m_pattern;
};

/// A value checked against a domain. It is a GenericValue, so it is read and deserialized like
/// one; the unchecked GenericValue::assign stays available for callers that checked already.
class PLATFORM_API TypedValue : public GenericValue {
 public:
  /// Undefined on the domain of every type.
  TypedValue() = default;
  /// The domain's default value.
  explicit TypedValue(TypeDomain domain);
  TypedValue(TypeDomain domain, const Value& value);

  const TypeDomain& domain() const { return m_domain; }
  /// True when the domain accepts the held value.
  bool isValid() const { return m_domain.accepts(*this); }
  /// Stores value when the domain accepts it; otherwise raises core::property_type_mismatch and
  /// keeps the value it had.
  void setValue(const Value& value);
  /// Replaces the domain and resets the value to its default.
  void setDomain(TypeDomain domain);

 private:
  TypeDomain m_domain;
};

}  // namespace core
