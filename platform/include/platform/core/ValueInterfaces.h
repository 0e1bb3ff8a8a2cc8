#pragma once
// The interfaces of script values and script types: IType describes a type and makes its values,
// IValue is one value object; the small interfaces after them are answered by some of either.
// Operations are in their fixed order.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Date.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {

class GenericValue;
struct IInPersistenceStorage;
struct IOutPersistenceStorage;
struct IValue;

/// The kinds of script values; the number is the type code that IType::getTypeCode answers.
enum class ValueKind : int32_t {
  Undefined = 0,
  Null = 1,
  Boolean = 2,
  Numeric = 3,
  String = 4,
  Date = 5,
  Object = 6,
};

/// A script type. Type objects count no references (AddRef and Release answer 1); they end
/// through TypeObjectLifetime. Operations may raise core::Exception.
struct IType : IUnknown {
  static constexpr IID iid = ids::kIID_IType;
  /// The ValueKind of the type's values as a number (object types answer Object).
  virtual int32_t getTypeCode() = 0;
  virtual CLSID getCLSID() = 0;
  /// The script name in name language 0..3 (0 English, 1 Russian, 2 and 3 their aliases); null
  /// when the type has none. The text lives as long as the type object.
  virtual const char16_t* getTypeString(int32_t language) = 0;
  /// The presentation of the type for users.
  virtual tql::WString getString() = 0;
  /// True for types whose values are COM objects.
  virtual bool isCOMType() = 0;
  virtual bool isValueMutable() = 0;
  /// A new empty value of the type; empty when the type makes no values.
  virtual com::ComPtr<IValue> createIValue() = 0;
  /// True when the type has a constructor taking paramCount arguments.
  virtual bool hasCtor(int32_t paramCount) = 0;
  /// Constructs a value from the arguments; raises core::Exception when the type has no such
  /// constructor or an argument is wrong.
  virtual com::ComPtr<IValue> ctor(const std::vector<GenericValue*>& params) = 0;

 protected:
  ~IType() = default;
};

/// One script value object. Getters that do not apply raise core::Exception.
struct IValue : IUnknown {
  static constexpr IID iid = ids::kIID_IValue;
  /// The value's type, borrowed; null when the value was given none.
  virtual IType* getIType() = 0;
  /// The value's own data (an enumeration value: its int32_t item number); null when none.
  virtual const void* getDataPtr() = 0;
  virtual bool getBoolean() = 0;
  virtual Numeric getNumeric() = 0;
  /// The presentation of the value.
  virtual tql::WString getString() = 0;
  virtual Date getDate() = 0;
  virtual bool isEqual(IValue* other) = 0;
  virtual uint32_t hashCode() = 0;
  /// The CLSID of the value's script type.
  virtual CLSID getTypeCLSID() = 0;

 protected:
  ~IValue() = default;
};

/// The end of an object that counts no references (type objects, enumeration managers): whoever
/// created it through its class calls destroy once; AddRef and Release leave it alive.
/// QueryInterface answers this interface without adding a reference.
struct TypeObjectLifetime : IUnknown {
  static constexpr IID iid = ids::kIID_TypeObjectLifetime;
  virtual void destroy() = 0;

 protected:
  ~TypeObjectLifetime() = default;
};

/// A copy of a value object; an immutable value answers itself.
struct ValueCopy : IUnknown {
  static constexpr IID iid = ids::kIID_ValueCopy;
  virtual com::ComPtr<IUnknown> copy() = 0;

 protected:
  ~ValueCopy() = default;
};

/// A value that writes its own form; its type reads it back through ValueDeserializer.
struct ValueSerializer : IUnknown {
  static constexpr IID iid = ids::kIID_ValueSerializer;
  /// Writes the value's items to the storage's list stream; raises core::Exception on failure.
  virtual void serialize(IOutPersistenceStorage& storage) = 0;

 protected:
  ~ValueSerializer() = default;
};

/// A type that reads the values its ValueSerializer values wrote.
struct ValueDeserializer : IUnknown {
  static constexpr IID iid = ids::kIID_ValueDeserializer;
  /// Reads one value; a damaged or unknown form raises core::Exception.
  virtual com::ComPtr<IValue> deserialize(IInPersistenceStorage& storage) = 0;

 protected:
  ~ValueDeserializer() = default;
};

/// Whether a value is its type's default value.
struct DefaultValueQuery : IUnknown {
  static constexpr IID iid = ids::kIID_DefaultValueQuery;
  virtual bool isDefaultValue() = 0;

 protected:
  ~DefaultValueQuery() = default;
};

}  // namespace core
