#pragma once
// The platform values that hold other values (references to application objects and containers
// of values), as modules reach them when they store and rebuild values: five interfaces that tell
// what a value holds, and the interfaces of their types and classes that rebuild one. A builder
// extends the interface of what it builds, so its getters come first.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/StoredValueIds.h"
#include "platform/core/Value.h"

namespace core {

/// How a reference value keeps the identifier of its object: a field of its own, then the
/// identifier's 16 bytes from the last to the first (Data4 as it stands, then Data3, Data2 and
/// Data1 with their bytes reversed).
struct StoredReferenceRecord {
  uint32_t field = 0;
  uint8_t idBytes[16] = {};

  static constexpr StoredReferenceRecord fromGuid(uint32_t field, const GUID& id) {
    StoredReferenceRecord record;
    record.field = field;
    for (int i = 0; i < 8; ++i) record.idBytes[i] = id.Data4[i];
    record.idBytes[8] = static_cast<uint8_t>(id.Data3 >> 8);
    record.idBytes[9] = static_cast<uint8_t>(id.Data3);
    record.idBytes[10] = static_cast<uint8_t>(id.Data2 >> 8);
    record.idBytes[11] = static_cast<uint8_t>(id.Data2);
    for (int i = 0; i < 4; ++i)
      record.idBytes[12 + i] = static_cast<uint8_t>(id.Data1 >> (24 - 8 * i));
    return record;
  }
  /// The identifier the bytes stand for.
  constexpr GUID id() const {
    GUID id;
    for (int i = 0; i < 8; ++i) id.Data4[i] = idBytes[i];
    id.Data3 = static_cast<uint16_t>((idBytes[8] << 8) | idBytes[9]);
    id.Data2 = static_cast<uint16_t>((idBytes[10] << 8) | idBytes[11]);
    id.Data1 = (uint32_t{idBytes[12]} << 24) | (uint32_t{idBytes[13]} << 16) |
               (uint32_t{idBytes[14]} << 8) | uint32_t{idBytes[15]};
    return id;
  }
};

/// A reference to an application object (ids::kIID_StoredReferenceValue).
struct IStoredReferenceValue : IUnknown {
  static constexpr IID iid = ids::kIID_StoredReferenceValue;
  /// Lives as long as the value.
  virtual const StoredReferenceRecord& getReferenceRecord() = 0;

 protected:
  ~IStoredReferenceValue() = default;
};

/// What a numbered value holds: a number and one inner value.
struct StoredNumberedRecord {
  uint32_t number = 0;
  GenericValue inner;
};

/// A number with one inner value (ids::kIID_StoredNumberedValue).
struct IStoredNumberedValue : IUnknown {
  static constexpr IID iid = ids::kIID_StoredNumberedValue;
  /// Lives as long as the value.
  virtual const StoredNumberedRecord& getNumberedRecord() = 0;

 protected:
  ~IStoredNumberedValue() = default;
};

/// A first value, a second value and a list of elements (ids::kIID_StoredCompositeValue). An
/// absent first or second value is Undefined.
struct IStoredCompositeValue : IUnknown {
  static constexpr IID iid = ids::kIID_StoredCompositeValue;
  virtual Value getFirst() = 0;
  virtual Value getSecond() = 0;
  virtual uint32_t getCount() = 0;
  /// Element index; raises core::Exception for an index not below getCount.
  virtual Value getElement(uint32_t index) = 0;

 protected:
  ~IStoredCompositeValue() = default;
};

/// One optional value and a number (ids::kIID_StoredWrappedValue); an absent value is Undefined.
struct IStoredWrappedValue : IUnknown {
  static constexpr IID iid = ids::kIID_StoredWrappedValue;
  virtual Value getValue() = 0;
  virtual int32_t getNumber() = 0;

 protected:
  ~IStoredWrappedValue() = default;
};

/// A list of elements (ids::kIID_StoredValueList).
struct IStoredValueList : IUnknown {
  static constexpr IID iid = ids::kIID_StoredValueList;
  virtual uint32_t getCount() = 0;
  /// Element index; raises core::Exception for an index not below getCount.
  virtual Value getElement(uint32_t index) = 0;

 protected:
  ~IStoredValueList() = default;
};

/// Answered by the type of reference values, and by the classes of the three containers (they are
/// created under this interface when a container is rebuilt; their IType then makes the empty
/// value).
struct IStoredReferenceMaker : IUnknown {
  static constexpr IID iid = ids::kIID_StoredReferenceMaker;
  /// The record of a reference value of this type; false when value is none.
  virtual bool getReference(const Value& value, StoredReferenceRecord& record) = 0;
  /// The reference value of the object with identifier id; raises core::Exception when none can
  /// be made.
  virtual Value makeReference(const GUID& id) = 0;

 protected:
  ~IStoredReferenceMaker() = default;
};

/// Answered by the type of numbered values.
struct IStoredNumberedValueMaker : IUnknown {
  static constexpr IID iid = ids::kIID_StoredNumberedValueMaker;
  /// The value of number and inner; raises core::Exception when none can be made.
  virtual Value makeNumbered(uint32_t number, const GenericValue& inner) = 0;

 protected:
  ~IStoredNumberedValueMaker() = default;
};

/// Fills a new wrapped value.
struct IStoredWrappedValueBuilder : IStoredWrappedValue {
  static constexpr IID iid = ids::kIID_StoredWrappedValueBuilder;
  virtual void setValue(const Value& value) = 0;
  virtual void setNumber(int32_t number) = 0;

 protected:
  ~IStoredWrappedValueBuilder() = default;
};

/// Fills a new composite value. Index operations raise core::Exception outside the list.
struct IStoredCompositeValueBuilder : IStoredCompositeValue {
  static constexpr IID iid = ids::kIID_StoredCompositeValueBuilder;
  virtual void setElement(uint32_t index, const Value& value) = 0;
  virtual void insertElement(uint32_t index, const Value& value) = 0;
  virtual void removeElement(uint32_t index) = 0;
  virtual void setFirst(const Value& value) = 0;
  virtual void setSecond(const Value& value) = 0;
  /// Removes the elements and both values.
  virtual void clear() = 0;
  virtual void addElement(const Value& value) = 0;

 protected:
  ~IStoredCompositeValueBuilder() = default;
};

/// Fills a new list. setElement raises core::Exception outside the list.
struct IStoredValueListBuilder : IStoredValueList {
  static constexpr IID iid = ids::kIID_StoredValueListBuilder;
  virtual void setElement(uint32_t index, const Value& value) = 0;
  virtual void addElement(const Value& value) = 0;

 protected:
  ~IStoredValueListBuilder() = default;
};

}  // namespace core
