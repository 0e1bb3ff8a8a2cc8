// The persistent form of GenericValue (documented with GenericValue::serialize).
#include "platform/core/HostHooks.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Value.h"
#include "platform/tql/Utf.h"

namespace core {

namespace {
// How an object value is stored after its class identifier.
constexpr int32_t kObjectFormSerializer = 1;
// The object loads and saves its own state through PersistentObject. These form numbers are
// written to the stream, so changing one makes stored data unreadable.
constexpr int32_t kObjectFormPersistent = 2;

// Appends a space and the class identifier to the text, so the messages passed in end where the
// identifier reads on.
[[noreturn]] void throwObjectError(const char16_t* text, const CLSID& clsid) {
  tql::WString message(text);
  message += u" ";
  message += tql::fromUtf8(com::toString(clsid));
  throwPlatformError(message);
}

// Reads what serialize writes behind the Object kind: class identifier, form, then the body. The
// form decides what the identifier must create: a type that builds the value, or an empty object
// that loads itself.
com::ComPtr<IValue> readObject(IInPersistenceStorage& storage, ListInStream& stream) {
  CLSID clsid = stream.getGUID();
  int32_t form = stream.getInt();
  if (form == kObjectFormSerializer) {
    com::ComPtr<ValueDeserializer> type = createObject<ValueDeserializer>(clsid);
    if (!type)
      throwObjectError(u"Cannot read a stored value: no type that reads it is registered under",
                       clsid);
    // The deserializer reads the body from the same storage, so it must consume what its
    // serializer counterpart wrote.
    com::ComPtr<IValue> value = type->deserialize(storage);
    if (!value) throwObjectError(u"Cannot read a stored value: its type made none:", clsid);
    return value;
  }
  if (form == kObjectFormPersistent) {
    com::ComPtr<PersistentObject> object = createObject<PersistentObject>(clsid);
    if (!object)
      throwObjectError(u"Cannot read a stored object: no class is registered under", clsid);
    if (FAILED(object->load(&storage)))
      throwObjectError(u"Damaged stream: a stored object could not be read:", clsid);
    // Checked only after loading: a class may be persistent and still not be usable as a script
    // value.
    com::ComPtr<IValue> value = object.as<IValue>();
    if (!value) throwObjectError(u"Cannot read a stored object: it is not a script value:", clsid);
    return value;
  }
  throwPlatformError(u"Damaged stream: unknown form of a stored object value");
}
}  // namespace

void GenericValue::serialize(IOutPersistenceStorage& storage) const {
  ListOutStream& stream = *storage.getListStream();
  // Decide how an object is stored before anything is written, so a value that cannot be saved
  // leaves the stream untouched.
  com::ComPtr<ValueSerializer> serializer;
  com::ComPtr<PersistentObject> persistent;
  CLSID clsid{};
  if (IValue* object = getIValue()) {
    // ValueSerializer takes precedence when an object offers both interfaces.
    serializer = com::queryInterface<ValueSerializer>(object);
    if (serializer) {
      // The type's identifier is stored here, as reading looks up a ValueDeserializer under it.
      // The persistent form stores the object's own class identifier instead, from which the
      // object itself is created.
      clsid = type().getCLSID();
    } else {
      persistent = com::queryInterface<PersistentObject>(object);
      if (!persistent) throwObjectError(u"Cannot save a value of type", type().getCLSID());
      if (FAILED(persistent->getClassID(&clsid)))
        throwObjectError(u"Cannot save an object that names no class: type", type().getCLSID());
    }
  }

  // Every value is one list: begin, kind, body, end. Undefined and Null have no body, so a Boolean
  // is stored as begin, kind, the flag, end.
  stream.putBeginOfList();
  stream.put(static_cast<int32_t>(kind()));
  switch (kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      break;
    case ValueKind::Boolean:
      stream.put(getBoolean());
      break;
    case ValueKind::Numeric:
      stream.put(getNumeric());
      break;
    case ValueKind::String:
      stream.put(getString());
      break;
    case ValueKind::Date:
      stream.put(getDate());
      break;
    case ValueKind::Object:
      // The identifier and the form must precede the body, because readObject needs both to choose
      // who reads it.
      stream.put(clsid);
      if (serializer) {
        stream.put(kObjectFormSerializer);
        serializer->serialize(storage);
      } else {
        stream.put(kObjectFormPersistent);
        if (FAILED(persistent->save(&storage)))
          throwObjectError(u"A stored object could not be written:", clsid);
      }
      break;
  }
  stream.putEndOfList();
}

void GenericValue::deserialize(IInPersistenceStorage& storage, GenericValue& target) {
  deserialize(storage, *storage.getListStream(), target);
}

void GenericValue::deserialize(IInPersistenceStorage& storage, ListInStream& stream,
                               GenericValue& target) {
  stream.getBeginOfList();
  // Read into a local value and assigned at the very end, so an error raised midway leaves target
  // unchanged. It starts as Undefined, which is why that case has nothing to do.
  Value read;
  // The stored number is that of ValueKind, so renumbering the enumeration would change the
  // meaning of existing streams.
  switch (stream.getInt()) {
    case static_cast<int32_t>(ValueKind::Undefined):
      break;
    case static_cast<int32_t>(ValueKind::Null):
      read.setNull();
      break;
    case static_cast<int32_t>(ValueKind::Boolean):
      read = Value(stream.getBool());
      break;
    case static_cast<int32_t>(ValueKind::Numeric):
      read = Value(stream.getNumeric());
      break;
    case static_cast<int32_t>(ValueKind::String):
      read = Value(stream.getWString());
      break;
    case static_cast<int32_t>(ValueKind::Date):
      read = Value(stream.getDate());
      break;
    case static_cast<int32_t>(ValueKind::Object):
      read = Value(readObject(storage, stream));
      break;
    default:
      throwPlatformError(u"Damaged stream: unknown kind of a stored value");
  }
  // Passes over whatever the list still holds after the body, so that the next read starts behind
  // this value.
  stream.skipListContent();
  stream.getEndOfList();
  target.assign(read);
}

}  // namespace core
