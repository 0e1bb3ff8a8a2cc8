#pragma once
// Script values. A Value is Undefined, Null, a Boolean, a Numeric, a String, a Date or an object
// (an IValue that reports its own type).
//
// Value is the script value that records store. GenericValue is the same value in the role of the
// platform's value slot: property accessors fill or read it by reference, and it adds the spelled
// assign operations and the persistent form. GenericValue derives from Value and adds no data, so
// either converts to the other without loss, and a GenericValue& can be read as a Value&.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/com/ComPtr.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/Numeric.h"
#include "platform/core/Type.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/tql/BasicString.h"

namespace core {

struct IOutPersistenceStorage;
struct IInPersistenceStorage;
class ListInStream;

namespace detail {
template <class T>
concept ValueInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                       !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;
}  // namespace detail

/// A script value. Copies of an object value share the object. Typed getters raise
/// core::Exception when the value is of another kind, except that an object value answers them
/// itself (through IValue); a failing operation leaves the value as it was.
class PLATFORM_API Value {
 public:
  /// Undefined.
  Value() = default;
  Value(bool value) : m_data(value) {}
  template <detail::ValueInteger T>
  Value(T value) : m_data(Numeric(value)) {}
  /// NaN and infinities raise core::Exception.
  Value(double value);
  Value(const Numeric& value) : m_data(value) {}
  Value(tql::WString value) : m_data(std::move(value)) {}
  /// A null pointer gives the empty string.
  Value(const char16_t* value) : m_data(tql::WString(value)) {}
  Value(std::u16string_view value) : m_data(tql::WString(value)) {}
  Value(const Date& value) : m_data(value) {}
  /// An object value; a null pointer gives Null.
  Value(com::ComPtr<IValue> object);
  explicit Value(IValue* object) : Value(com::ComPtr<IValue>(object)) {}
  // Other pointers would silently become bool; nullptr is ambiguous: say Value::null().
  template <class T>
  Value(T*) = delete;
  Value(std::nullptr_t) = delete;

  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  Value& operator=(const Value&) = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value() = default;

  /// The platform's undefined value.
  static const Value& undefined();
  static Value null();

  ValueKind kind() const { return static_cast<ValueKind>(m_data.index()); }
  bool isUndefined() const { return kind() == ValueKind::Undefined; }
  /// Empty means Undefined, the value a new slot holds.
  bool isEmpty() const { return isUndefined(); }
  bool isNull() const { return kind() == ValueKind::Null; }
  bool isBoolean() const { return kind() == ValueKind::Boolean; }
  bool isNumeric() const { return kind() == ValueKind::Numeric; }
  bool isString() const { return kind() == ValueKind::String; }
  bool isDate() const { return kind() == ValueKind::Date; }
  bool isObject() const { return kind() == ValueKind::Object; }

  bool getBoolean() const;
  Numeric getNumeric() const;
  /// The number of a Numeric value, without a copy; null for every other kind, objects included.
  const Numeric* numericOrNull() const { return std::get_if<Numeric>(&m_data); }
  tql::WString getString() const;
  Date getDate() const;
  /// The object of an object value, borrowed; null for every other kind.
  IValue* getIValue() const;
  /// The object asked for interface I; empty for a value without object or an object without I.
  template <class I>
  com::ComPtr<I> queryObject() const {
    return com::queryInterface<I>(getIValue());
  }

  /// The value's type: the primitive type of its kind, or for an object the CLSID of its type
  /// object (its getTypeCLSID when it has no type object).
  Type type() const;

  /// Same kind and equal contents; objects compare through the first one's IValue::isEqual, so
  /// the relation is symmetric only when the objects' own comparisons are.
  bool equals(const Value& other) const;
  /// Equal values give equal hashes.
  std::size_t hashCode() const;
  friend bool operator==(const Value& a, const Value& b) { return a.equals(b); }

  void setUndefined() { m_data = std::monostate(); }
  void setNull() { m_data = NullTag(); }
  void swap(Value& other) noexcept { m_data.swap(other.m_data); }

 private:
  struct NullTag {};
  // The order of the alternatives is ValueKind.
  using Data =
      std::variant<std::monostate, NullTag, bool, Numeric, tql::WString, Date, com::ComPtr<IValue>>;
  Data m_data;
};

/// The platform's value slot (see the file comment).
class PLATFORM_API GenericValue : public Value {
 public:
  GenericValue() = default;
  GenericValue(const Value& value) : Value(value) {}
  GenericValue(Value&& value) noexcept : Value(std::move(value)) {}
  using Value::Value;

  void assign(const Value& value) { Value::operator=(value); }
  void assign(bool value) { assign(Value(value)); }
  template <detail::ValueInteger T>
  void assign(T value) {
    assign(Value(value));
  }
  /// NaN and infinities raise core::Exception and leave the slot as it was.
  void assign(double value) { assign(Value(value)); }
  void assign(const Numeric& value) { assign(Value(value)); }
  void assign(const tql::WString& value) { assign(Value(value)); }
  void assign(std::u16string_view value) { assign(Value(value)); }
  void assign(const char16_t* value) { assign(Value(value)); }
  void assign(const Date& value) { assign(Value(value)); }
  /// An object value; null gives Null.
  void assign(const com::ComPtr<IValue>& object) { assign(Value(object)); }
  /// Any interface of an object: the object's IValue is stored; null gives Null. An object
  /// without IValue raises core::Exception and leaves the slot as it was.
  template <class T>
  requires std::is_base_of_v<IUnknown, T>
  void assign(T* object) {
    if constexpr (std::is_base_of_v<IValue, T>)
      assign(Value(com::ComPtr<IValue>(static_cast<IValue*>(object))));
    else
      assignUnknown(object);
  }
  template <class T>
  requires(!std::is_base_of_v<IUnknown, T>) void assign(T*) = delete;
  void assign(std::nullptr_t) = delete;

  /// Writes the value as one list of the list stream of storage:
  ///   int32 kind (the ValueKind number), then by kind: Boolean bool; Numeric Numeric;
  ///   String WString; Date Date; Object: GUID class, int32 form, the object's own items.
  /// Form 1: the object answers ValueSerializer and the class is its type, whose
  /// ValueDeserializer reads it back; form 2: the object answers PersistentObject and the class
  /// is its getClassID, created again through the host and loaded. An object with neither raises
  /// core::Exception; nothing is then written.
  void serialize(IOutPersistenceStorage& storage) const;
  /// Reads what serialize wrote into target. Object values are created through the host's object
  /// creator (HostHooks.h); without one, or when the class is unknown, core::Exception. A damaged
  /// stream raises core::Exception and leaves target as it was.
  static void deserialize(IInPersistenceStorage& storage, GenericValue& target);
  /// The same from stream, the list stream of storage, for a reader that holds it already.
  static void deserialize(IInPersistenceStorage& storage, ListInStream& stream,
                          GenericValue& target);

 private:
  void assignUnknown(IUnknown* object);
};

}  // namespace core

template <>
struct std::hash<core::Value> {
  std::size_t operator()(const core::Value& value) const { return value.hashCode(); }
};
