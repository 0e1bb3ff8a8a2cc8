/*
 * Writes script values to a list stream with a tag for their kind and rebuilds them from it.
 * writeValue asks the object which storage interface it answers, then writes the tag, the type id
 * and the parts; readValue follows the tag to a maker or a container builder found by that type
 * id. Elements go through the same two functions again, so values nest. Each writing branch and
 * its reading branch must keep the same order of items.
 */
#include "module/ValuePersistence.h"

#include "platform/core/MODX_Process.h"
#include "platform/core/StoredValues.h"
#include "platform/core/Type.h"
#include "platform/tql/Utf.h"

namespace chart {

namespace {

// These numbers are stored in streams, so changing one would make existing data read as another
// kind.
enum Tag : int32_t {
  kGeneric = 0,
  kReference = 1,
  kWrapped = 2,
  kComposite = 3,
  kNumbered = 4,
  kList = 5,
};

// what is a phrase that ends just before the type id, which is appended to it in text form.
[[noreturn]] void throwUnreadable(const char16_t* what, const CLSID& type) {
  tql::WString message(u"Cannot read a stored value: ");
  message += what;
  message += u" ";
  message += tql::fromUtf8(com::toString(type));
  core::throwPlatformError(message);
}

// Prefers the id of the object's type and falls back to the id the object gives itself. The
// readers look up the maker or container class by this id.
CLSID typeIdOf(core::IValue& object) {
  core::IType* type = object.getIType();
  return type ? type->getCLSID() : object.getTypeCLSID();
}

// Present when the value is not the empty (Undefined) value.
bool isPresent(const core::Value& value) { return !value.equals(core::Value::undefined()); }

// Writes a presence flag and, if it is true, the value. With generic set the value goes out
// without a tag and must be read by GenericValue::deserialize; otherwise it carries a tag and is
// read by readOne.
void writeOptional(core::IOutPersistenceStorage& storage, const core::Value& value, bool generic) {
  core::ListOutStream& stream = *storage.getListStream();
  bool present = isPresent(value);
  stream.put(present);
  if (!present) return;
  if (generic)
    core::GenericValue(value).serialize(storage);
  else
    writeValue(storage, core::GenericValue(value));
}

core::GenericValue readOne(core::IInPersistenceStorage& storage) {
  core::GenericValue value;
  readValue(storage, value);
  return value;
}

// Checked before any element is built: with 10 bytes remaining, a count of 11 raises an error at
// once instead of starting a long loop.
uint32_t readCount(core::ListInStream& stream) {
  uint32_t count = stream.getUInt();
  // Every element takes at least one byte: a larger count cannot be true.
  if (count > stream.remaining())
    core::throwPlatformError(u"Damaged stream: a count larger than the stream");
  return count;
}

// Only the ids are in the stream; the registered type turns the object's id back into a reference.
core::Value readReference(core::ListInStream& stream) {
  CLSID typeId = stream.getGUID();
  com::ComPtr<core::IStoredReferenceMaker> maker =
      core::Type(typeId).queryType<core::IStoredReferenceMaker>();
  if (!maker) throwUnreadable(u"no type that makes references is registered under", typeId);
  GUID id = stream.getGUID();
  return maker->makeReference(id);
}

core::Value readNumbered(core::IInPersistenceStorage& storage, core::ListInStream& stream) {
  CLSID typeId = stream.getGUID();
  com::ComPtr<core::IStoredNumberedValueMaker> maker =
      core::Type(typeId).queryType<core::IStoredNumberedValueMaker>();
  if (!maker) throwUnreadable(u"no type that makes numbered values is registered under", typeId);
  uint32_t number = stream.getUInt();
  core::GenericValue inner;
  // The inner value was written by serialize without a tag, so readValue would take its first item
  // for one.
  core::GenericValue::deserialize(storage, inner);
  return maker->makeNumbered(number, inner);
}

// A new empty container of the class typeId, asked for its builder interface.
template <class Builder>
com::ComPtr<Builder> newContainer(const CLSID& typeId, com::ComPtr<core::IValue>& value) {
  // Goes from class id to container object, to its type interface, to a new value, to the value's
  // builder. A step that fails leaves null, which passes through the later steps to the one check
  // at the end. value and the returned builder are two interfaces of the same new object.
  core::MODX_Process* process = core::current_process();
  com::ComPtr<core::IStoredReferenceMaker> container =
      process ? process->createObjectAs<core::IStoredReferenceMaker>(typeId) : nullptr;
  com::ComPtr<core::IType> type = container ? container.as<core::IType>() : nullptr;
  value = type ? type->createIValue() : nullptr;
  com::ComPtr<Builder> builder = value ? value.as<Builder>() : nullptr;
  if (!builder) throwUnreadable(u"no container class is registered under", typeId);
  return builder;
}

// Fills the container through its builder and returns it through value. readValue handles
// references and numbered values itself, so just tags 2, 3 and 5 arrive here and the default
// branch means a list.
core::Value readContainer(Tag tag, core::IInPersistenceStorage& storage,
                          core::ListInStream& stream) {
  CLSID typeId = stream.getGUID();
  com::ComPtr<core::IValue> value;
  switch (tag) {
    case kWrapped: {
      com::ComPtr<core::IStoredWrappedValueBuilder> builder =
          newContainer<core::IStoredWrappedValueBuilder>(typeId, value);
      if (stream.getBool()) builder->setValue(readOne(storage));
      builder->setNumber(stream.getInt());
      break;
    }
    case kComposite: {
      com::ComPtr<core::IStoredCompositeValueBuilder> builder =
          newContainer<core::IStoredCompositeValueBuilder>(typeId, value);
      if (stream.getBool()) builder->setFirst(readOne(storage));
      // The second part is in the generic form, unlike the first part and the elements, so it
      // cannot go through readOne.
      if (stream.getBool()) {
        core::GenericValue second;
        core::GenericValue::deserialize(storage, second);
        builder->setSecond(second);
      }
      for (uint32_t count = readCount(stream); count > 0; --count)
        builder->addElement(readOne(storage));
      break;
    }
    default: {
      com::ComPtr<core::IStoredValueListBuilder> builder =
          newContainer<core::IStoredValueListBuilder>(typeId, value);
      for (uint32_t count = readCount(stream); count > 0; --count)
        builder->addElement(readOne(storage));
      break;
    }
  }
  return core::Value(value);
}

}  // namespace

void writeValue(core::IOutPersistenceStorage& storage, const core::GenericValue& value) {
  core::IValue* object = value.getIValue();
  // Every kind is asked; the first that answers, in this order, decides.
  com::ComPtr<core::IStoredReferenceValue> reference =
      com::queryInterface<core::IStoredReferenceValue>(object);
  com::ComPtr<core::IStoredNumberedValue> numbered =
      com::queryInterface<core::IStoredNumberedValue>(object);
  com::ComPtr<core::IStoredCompositeValue> composite =
      com::queryInterface<core::IStoredCompositeValue>(object);
  com::ComPtr<core::IStoredWrappedValue> wrapped =
      com::queryInterface<core::IStoredWrappedValue>(object);
  com::ComPtr<core::IStoredValueList> list = com::queryInterface<core::IStoredValueList>(object);

  core::ListOutStream& stream = *storage.getListStream();
  // The order of the tests matters, not the order of the tag numbers: an object that answers both
  // as composite and as list is stored with tag 3, and its elements are taken from the composite
  // interface.
  Tag tag = reference   ? kReference
            : numbered  ? kNumbered
            : composite ? kComposite
            : wrapped   ? kWrapped
            : list      ? kList
                        : kGeneric;
  stream.put(static_cast<int32_t>(tag));
  // A generic value has no list brackets and no type id, so it leaves before they are written.
  if (tag == kGeneric) {
    value.serialize(storage);
    return;
  }
  stream.putBeginOfList();
  // object cannot be null here, since a tag other than kGeneric means that one of its interfaces
  // answered.
  stream.put(typeIdOf(*object));
  switch (tag) {
    case kReference:
      stream.put(reference->getReferenceRecord().id());
      break;
    case kNumbered: {
      const core::StoredNumberedRecord& record = numbered->getNumberedRecord();
      stream.put(record.number);
      record.inner.serialize(storage);
      break;
    }
    case kComposite: {
      writeOptional(storage, composite->getFirst(), false);
      writeOptional(storage, composite->getSecond(), true);
      uint32_t count = composite->getCount();
      // The count goes before the elements because the reader loops on it. The same count drives
      // the loop below, so the two agree.
      stream.put(count);
      for (uint32_t i = 0; i < count; ++i)
        writeValue(storage, core::GenericValue(composite->getElement(i)));
      break;
    }
    case kWrapped:
      writeOptional(storage, wrapped->getValue(), false);
      stream.put(wrapped->getNumber());
      break;
    case kList: {
      uint32_t count = list->getCount();
      stream.put(count);
      for (uint32_t i = 0; i < count; ++i)
        writeValue(storage, core::GenericValue(list->getElement(i)));
      break;
    }
    case kGeneric:
      break;
  }
  stream.putEndOfList();
}

void readValue(core::IInPersistenceStorage& storage, core::GenericValue& value) {
  core::ListInStream& stream = *storage.getListStream();
  int32_t tag = stream.getInt();
  // Tag 0 and tags outside the known range share this path; neither has a list to open.
  if (tag < kReference || tag > kList) {
    core::GenericValue::deserialize(storage, value);
    return;
  }
  stream.getBeginOfList();
  // The value is built aside and assigned after the list has closed, so an error inside the list
  // leaves the caller's value unchanged.
  core::Value read;
  switch (tag) {
    case kReference:
      read = readReference(stream);
      break;
    case kNumbered:
      read = readNumbered(storage, stream);
      break;
    default:
      read = readContainer(static_cast<Tag>(tag), storage, stream);
      break;
  }
  // Moves past items that this reader does not know; without it, getEndOfList would meet them
  // instead of the end of the list.
  stream.skipListContent();
  stream.getEndOfList();
  value.assign(read);
}

void writeValueInMode(core::IOutPersistenceStorage& storage, const core::GenericValue& value,
                      int32_t mode) {
  // Mode 0 writes no tag, so the stream does not show which form was used. The caller has to
  // remember the mode and pass generic as true to readValueInForm exactly when it was 0.
  if (mode == 0)
    value.serialize(storage);
  else
    writeValue(storage, value);
}

void readValueInForm(core::IInPersistenceStorage& storage, core::GenericValue& value,
                     bool generic) {
  if (generic)
    core::GenericValue::deserialize(storage, value);
  else
    readValue(storage, value);
}

}  // namespace chart
