/*
 * Implements the variant behind script values: typed reading, equality, hashing and the wrapping
 * of COM objects. A value holds either plain data or a pointer to an IValue, and operations on an
 * object are passed on to it. equals and hashCode both start from the index of the held
 * alternative, so they agree on which values are distinct.
 */
#include "platform/core/Value.h"

#include <functional>

namespace core {

namespace {
[[noreturn]] void throwKindMismatch(const char16_t* expected) {
  tql::WString message(u"The value is not ");
  message += expected;
  throwPlatformError(message);
}

// Folds a value into the seed; the shifted seed makes the result depend on the order of mixing.
std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}
}  // namespace

Value::Value(double value) : m_data(Numeric(value)) {}

// A null pointer becomes Null, not an Object holding nothing. equals and hashCode rely on that:
// they call through the pointer of an Object value without testing it.
Value::Value(com::ComPtr<IValue> object) {
  if (object)
    m_data = std::move(object);
  else
    m_data = NullTag();
}

// One shared instance, built at the first call, so callers can hold the reference for as long as
// the program runs.
const Value& Value::undefined() {
  static const Value value;
  return value;
}

Value Value::null() {
  Value value;
  value.setNull();
  return value;
}

// Plain data is not converted between kinds: a Numeric 1 raises here. Only an object may answer
// with a Boolean of its own making. The three getters below follow the same pattern.
bool Value::getBoolean() const {
  if (const bool* value = std::get_if<bool>(&m_data)) return *value;
  if (IValue* object = getIValue()) return object->getBoolean();
  throwKindMismatch(u"a Boolean");
}

Numeric Value::getNumeric() const {
  if (const Numeric* value = std::get_if<Numeric>(&m_data)) return *value;
  if (IValue* object = getIValue()) return object->getNumeric();
  throwKindMismatch(u"a number");
}

tql::WString Value::getString() const {
  if (const tql::WString* value = std::get_if<tql::WString>(&m_data)) return *value;
  if (IValue* object = getIValue()) return object->getString();
  throwKindMismatch(u"a string");
}

Date Value::getDate() const {
  if (const Date* value = std::get_if<Date>(&m_data)) return *value;
  if (IValue* object = getIValue()) return object->getDate();
  throwKindMismatch(u"a date");
}

IValue* Value::getIValue() const {
  const com::ComPtr<IValue>* object = std::get_if<com::ComPtr<IValue>>(&m_data);
  return object ? object->get() : nullptr;
}

// An object is asked for its IType first; its type identifier serves when it has none.
Type Value::type() const {
  IValue* object = getIValue();
  if (!object) return Type::ofKind(kind());
  if (IType* type = object->getIType()) return Type(type->getCLSID());
  return Type(object->getTypeCLSID());
}

bool Value::equals(const Value& other) const {
  // Different kinds are never equal, so Undefined differs from Null, and an object that can be
  // read as a number differs from that plain number.
  if (m_data.index() != other.m_data.index()) return false;
  switch (kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      return true;
    case ValueKind::Boolean:
      return std::get<bool>(m_data) == std::get<bool>(other.m_data);
    case ValueKind::Numeric:
      return std::get<Numeric>(m_data) == std::get<Numeric>(other.m_data);
    case ValueKind::String:
      return std::get<tql::WString>(m_data) == std::get<tql::WString>(other.m_data);
    case ValueKind::Date:
      return std::get<Date>(m_data) == std::get<Date>(other.m_data);
    case ValueKind::Object: {
      IValue* a = getIValue();
      IValue* b = other.getIValue();
      // Identity is tested first, which spares the call when both values share one object.
      return a == b || a->isEqual(b);
    }
  }
  return false;
}

std::size_t Value::hashCode() const {
  std::size_t seed = m_data.index();
  switch (kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      return seed;
    case ValueKind::Boolean:
      return mix(seed, std::get<bool>(m_data) ? 1 : 0);
    case ValueKind::Numeric:
      return mix(seed, std::get<Numeric>(m_data).hash());
    case ValueKind::String:
      return mix(seed, std::hash<tql::WString>()(std::get<tql::WString>(m_data)));
    case ValueKind::Date:
      return mix(seed, std::hash<uint64_t>()(std::get<Date>(m_data).ticks()));
    case ValueKind::Object:
      // For hashed containers to work, objects that isEqual calls equal must return the same
      // hashCode.
      return mix(seed, getIValue()->hashCode());
  }
  return seed;
}

// Raises before the assignment when the interface is absent, so the value keeps its former content
// then.
void GenericValue::assignUnknown(IUnknown* object) {
  if (!object) {
    setNull();
    return;
  }
  com::ComPtr<IValue> value = com::queryInterface<IValue>(object);
  if (!value) throwPlatformError(u"The object is not a script value: it has no IValue interface");
  assign(Value(std::move(value)));
}

}  // namespace core
