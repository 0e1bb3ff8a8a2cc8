#include "platform/core/TypedValue.h"

#include "platform/core/HostHooks.h"

namespace core {

Value TypeDomain::defaultValue() const {
  if (m_pattern.size() != 1) return Value();
  Type type(m_pattern.types().front());
  switch (type.kind()) {
    case ValueKind::Undefined:
      return Value();
    case ValueKind::Null:
      return Value::null();
    case ValueKind::Boolean:
      return Value(false);
    case ValueKind::Numeric:
      return Value(Numeric());
    case ValueKind::String:
      return Value(tql::WString());
    case ValueKind::Date:
      return Value(Date());
    case ValueKind::Object:
      break;
  }
  com::ComPtr<IType> object = type.getIType();
  com::ComPtr<IValue> value = object ? object->createIValue() : nullptr;
  return value ? Value(std::move(value)) : Value();
}

TypedValue::TypedValue(TypeDomain domain)
    : GenericValue(domain.defaultValue()), m_domain(std::move(domain)) {}

TypedValue::TypedValue(TypeDomain domain, const Value& value)
    : GenericValue(value), m_domain(std::move(domain)) {
  if (!isValid()) throw property_type_mismatch();
}

void TypedValue::setValue(const Value& value) {
  if (!m_domain.accepts(value)) throw property_type_mismatch();
  assign(value);
}

void TypedValue::setDomain(TypeDomain domain) {
  Value fresh = domain.defaultValue();
  m_domain = std::move(domain);
  assign(fresh);
}

}  // namespace core
