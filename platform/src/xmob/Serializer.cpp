// The serializer: one property element per value, by the codec of the value's type or through the
// binding of its type, with a type tag wherever the declared type would not read it back.
//
// A platform array holds values of any type, so its items are written here, where bindings are
// at hand: one core:Item per element, in order, each naming its own type (xsi:type) or empty
// (xsi:nil) for a null element:
//   <chm:Colors xsi:type="core:Array"><core:Item xsi:type="core:Color">#FF0000</core:Item>...
#include <algorithm>
#include <vector>

#include "DocumentReader.h"
#include "DocumentWriter.h"
#include "TypeRegistry.h"
#include "ValueCodecs.h"
#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/core/PlatformArray.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

/// The platform's own object behind the interface pointer it was last asked about. A document is
/// written or read through one writer or reader in many calls, so the own object is found once; the
/// reference held keeps the address from being reused by another object.
template <class Interface, class Own>
class LastOwnObject {
 public:
  /// Own::from(object), which raises for an object that is not the platform's own.
  Own* of(Interface* object) {
    // A null object always goes to Own::from, even though it equals an empty m_last, so from
    // decides about it and not the cache.
    if (object != m_last.get() || !object) {
      // Runs before either member changes: if it raises, the old pointer and its own object still
      // belong together.
      Own* own = Own::from(object);
      m_last = com::ComPtr<Interface>(object);
      m_own = own;
    }
    return m_own;
  }

 private:
  com::ComPtr<Interface> m_last;
  // Not counted; it stays valid because m_last holds the same object.
  Own* m_own = nullptr;
};

// The serializer answers as a type factory too (its factory's types), so that operations that take
// a factory can be handed the serializer and ask it back for values.
class Serializer : public com::ObjectRoot<Serializer>, public IXmobSerializer, public IXmobFactory {
 public:
  Serializer(std::shared_ptr<TypeTable> table, com::ComPtr<IXmobFactory> factory)
      : m_table(std::move(table)), m_factory(std::move(factory)) {}

  static constexpr com::InterfaceEntry<Serializer> kInterfaceMap[] = {
      com::entry<Serializer, IXmobSerializer>(), com::entry<Serializer, IXmobFactory>()};

  // Hands out a plain pointer without adding a reference; the serializer's m_factory keeps the
  // factory alive.
  IXmobFactory* getFactory() override { return m_factory.get(); }
  tql::WString languageCode() override { return m_factory->languageCode(); }
  IXmobTypeRef* findType(std::u16string_view namespaceUri, std::u16string_view name) override {
    return m_factory->findType(namespaceUri, name);
  }

  // Writes one whole element for the property. With kWriteDeclared the type tag is left out when
  // the value fits the declared type; with kWriteAnyType it is always written, except for null,
  // which becomes xsi:nil in both modes.
  void writeValue(IXmobWriter* writer, IXmobWriteContext* context, const core::Value& value,
                  IXmobProperty* property, int32_t mode) override {
    if (!property) throwXmob(ErrorCode::InvalidArgument, u"writeValue without a property");
    if (mode != kWriteDeclared && mode != kWriteAnyType)
      throwXmob(ErrorCode::InvalidArgument, u"unknown write mode");
    DocumentWriter* out = writerOf(writer);
    if (value.isNull()) {
      out->startProperty(property, nullptr, 0);
      out->writeNil();
      out->endProperty();
      return;
    }
    NaturalType natural = naturalTypeOf(*m_table, value);
    XmobTypeObject* declared = out->declaredTypeOf(property);
    bool isPlain = mode == kWriteDeclared && fitsDeclared(declared, natural.type, value);
    // A plain value is written by the declared type's codec, because without a tag the reader will
    // choose that one. A tagged value uses the codec of the type the tag names.
    XmobTypeObject* codec = isPlain ? declared : natural.type;
    out->startProperty(property, nullptr, 0);
    // Comes after the start of the element and before its content, as the tag is an attribute.
    if (!isPlain) out->writeTypeTag(natural.type);
    writeContent(out, writer, context, codec, natural.binding, value);
    out->endProperty();
  }

  void readValue(IXmobReader* reader, IXmobReadContext* context, core::Value& value) override {
    readPropertyValue(reader, context, nullptr, value);
  }

  // Reads the element the reader stands on and moves past it. The type comes from the descriptor
  // when one is given, otherwise from the reader's current property; readValue is the case without
  // a descriptor.
  void readPropertyValue(IXmobReader* reader, IXmobReadContext* context, IXmobType* descriptor,
                         core::Value& value) override {
    DocumentReader* in = readerOf(reader);
    if (in->nodeKind() != kNodeElement)
      in->fail(ErrorCode::ReadError, u"a value where no element starts");
    if (in->isNil()) {
      // A nil element has no content: text beside xsi:nil="true" would be lost without a word.
      const std::string& text = in->readText();
      // White space beside the nil mark is accepted, so an indented empty element still reads as
      // null.
      if (text.find_first_not_of(" \t\r\n") != std::string::npos)
        in->failAtValue(ErrorCode::InvalidValue, u"xsi:nil=\"true\" on an element with a value");
      value = core::Value::null();
      return;
    }
    IXmobType* type = descriptor ? descriptor : in->currentPropertyDescriptor();
    if (!type) in->fail(ErrorCode::ReadError, u"an element whose value type is not known");
    com::ComPtr<XmobTypeObject> hold;
    // When the type is the reader's current one, its own object is already at hand. Only another
    // descriptor has to be converted.
    XmobTypeObject* own = type == in->currentPropertyDescriptor() ? in->currentDescriptorObject()
                                                                  : XmobTypeObject::from(type);
    if (!own) {
      // The descriptor is a foreign implementation of IXmobType, so its namespace and name are
      // looked up in the table. hold keeps the found type alive until the content has been read.
      hold = m_table->findType(type->namespaceUri(), type->name());
      own = hold.get();
      if (!own) in->fail(ErrorCode::UnknownType, u"a value type that the registry does not know");
    }
    // Read into a local first, so the caller's value stays as it was when reading raises.
    core::Value result = readContent(in, reader, context, own);
    value = std::move(result);
  }

  // The root element takes its name from the value's own type, which lets readObject find the type
  // again. Primitives, null and enumerations are refused, because only an object type with a
  // binding can be a root.
  void writeObject(IXmobWriter* writer, IXmobWriteContext* context,
                   const core::Value& value) override {
    DocumentWriter* out = writerOf(writer);
    NaturalType natural = value.isObject() ? naturalTypeOf(*m_table, value) : NaturalType{};
    if (!natural.binding || natural.type->kind() != TypeKind::Object)
      throwXmob(ErrorCode::UnknownType, u"the root of a document must be an object with a binding");
    out->startRootElement(natural.type->namespaceUri(), natural.type->name(), natural.type);
    natural.binding->write(this, writer, context, value);
    out->endProperty();
  }

  // Reads a whole document: the root must name an object type with a binding, and nothing may
  // follow its end tag. Parser exceptions leave as XMOBException, so callers handle one type of
  // error.
  void readObject(IXmobReader* reader, IXmobReadContext* context, core::Value& value) override {
    try {
      DocumentReader* in = readerOf(reader);
      if (in->nodeKind() != kNodeElement) in->fail(ErrorCode::ReadError, u"no root element");
      IXmobType* type = in->currentPropertyDescriptor();
      XmobTypeObject* own = XmobTypeObject::from(type);
      if (!own || own->kind() != TypeKind::Object || !own->binding())
        in->fail(ErrorCode::UnknownType, u"a root element that names no bound type");
      core::Value result = readContent(in, reader, context, own);
      // readContent has moved past the root's end tag, so a node still standing here is extra
      // content.
      if (in->nodeKind() != kNodeNone)
        in->fail(ErrorCode::ReadError, u"content after the root element");
      value = std::move(result);
    } catch (const xml2::XMLException& e) {
      throw wrapParserError(e);
    }
  }

 private:
  DocumentWriter* writerOf(IXmobWriter* writer) { return m_writer.of(writer); }
  DocumentReader* readerOf(IXmobReader* reader) { return m_reader.of(reader); }

  // Writes only what goes inside the element, so the caller must have started it and must end it.
  // The binding that comes with the value wins over the one of the type, which is used when the
  // first is null.
  void writeContent(DocumentWriter* out, IXmobWriter* writer, IXmobWriteContext* context,
                    XmobTypeObject* type, IXmobTypeBinding* binding, const core::Value& value) {
    switch (type->kind()) {
      case TypeKind::Simple:
      case TypeKind::Value:
        if (type->builtin() == BuiltinKind::Array) return writeArray(out, writer, context, value);
        writeBuiltin(*out, type->builtin(), value);
        return;
      case TypeKind::Enumeration:
        writeEnumeration(out, binding ? binding : type->binding(), value);
        return;
      case TypeKind::Object: {
        IXmobTypeBinding* writerOfType = binding ? binding : type->binding();
        if (!writerOfType) throwXmob(ErrorCode::UnknownType, u"an object type without a binding");
        writerOfType->write(this, writer, context, value);
        return;
      }
    }
  }

  void writeArray(DocumentWriter* out, IXmobWriter* writer, IXmobWriteContext* context,
                  const core::Value& value) {
    com::ComPtr<core::IPlatformArray> array = value.queryObject<core::IPlatformArray>();
    if (!array) throwXmob(ErrorCode::TypeMismatch, u"the value is not an array");
    // An array that holds itself, directly or through its items, would never end.
    if (std::find(m_openArrays.begin(), m_openArrays.end(), array.get()) != m_openArrays.end())
      throwXmob(ErrorCode::InvalidValue, u"an array that holds itself");
    // A plain pointer is enough, because the local array holds a reference for as long as the
    // entry is on the list.
    m_openArrays.push_back(array.get());
    // Takes the entry off again on return and on an exception. Only arrays still being written
    // count as open, so the same array may stand twice side by side, but not inside itself.
    struct Close {
      std::vector<core::IPlatformArray*>& open;
      ~Close() { open.pop_back(); }
    } close{m_openArrays};
    const int32_t count = array->getCount();
    for (int32_t i = 0; i < count; ++i) {
      core::Value item = array->getAt(i);
      out->startElement(kCoreNamespace, "Item");
      if (item.isNull()) {
        out->writeNil();
      } else {
        NaturalType natural = naturalTypeOf(*m_table, item);
        // An Item has no declared type to fall back on, so each one that is not null carries its
        // tag, even when all have the same type.
        out->writeTypeTag(natural.type);
        // May come back to writeArray for an array within an array; m_openArrays then grows by one
        // entry per level.
        writeContent(out, writer, context, natural.type, natural.binding, item);
      }
      out->endProperty();
    }
  }

  /// Reads the array element the reader stands on and moves past it.
  core::Value readArray(DocumentReader* in, IXmobReader* reader, IXmobReadContext* context) {
    static const std::string kCore = tql::toUtf8(std::u16string_view(kCoreNamespace));
    com::ComPtr<core::IPlatformArray> array = core::makePlatformArray();
    // Steps from the array's start tag to its first item, or to its end tag when the array is
    // empty.
    in->moveNext(kMoveEnter, 0);
    while (in->nodeKind() == kNodeElement) {
      if (in->localName() != "Item" || in->namespaceUri() != kCore)
        in->fail(ErrorCode::TypeMismatch, u"not an item of an array");
      core::Value item;
      // Passes no descriptor, so the type comes from the item's own tag, and a nil item reads as
      // null. The call moves past the item, which is what brings the loop forward.
      readPropertyValue(reader, context, nullptr, item);
      array->add(item);
    }
    // The loop ended on something other than an element; this step leaves the array's end tag
    // behind.
    in->moveNext(kMoveEnter, 0);
    return core::Value(array.as<core::IValue>());
  }

  // Writes the item's name and not its number. The number is read through the value's data pointer
  // as an int32_t, so an enumeration value must keep its number there in that form.
  static void writeEnumeration(DocumentWriter* out, IXmobTypeBinding* binding,
                               const core::Value& value) {
    com::ComPtr<IXmobEnumBinding> items = com::queryInterface<IXmobEnumBinding>(binding);
    core::IValue* object = value.getIValue();
    const void* data = object ? object->getDataPtr() : nullptr;
    if (!items || !data)
      throwXmob(ErrorCode::TypeMismatch, u"the value is not an item of the enumeration");
    int32_t number = *static_cast<const int32_t*>(data);
    tql::WString name;
    if (!items->itemName(number, name))
      throwXmob(ErrorCode::TypeMismatch, u"no item of the enumeration has that number");
    out->writeText(tql::toUtf8(name.view()));
  }

  // Turns the content of the current element into a value by the kind of its type, and leaves the
  // reader past the end tag. Array items and object properties come back here through
  // readPropertyValue.
  core::Value readContent(DocumentReader* in, IXmobReader* reader, IXmobReadContext* context,
                          XmobTypeObject* type) {
    switch (type->kind()) {
      case TypeKind::Simple:
      case TypeKind::Value:
        if (type->builtin() == BuiltinKind::Array) return readArray(in, reader, context);
        return readBuiltin(*in, type->builtin());
      case TypeKind::Enumeration: {
        com::ComPtr<IXmobEnumBinding> items =
            com::queryInterface<IXmobEnumBinding>(type->binding());
        if (!items) in->fail(ErrorCode::UnknownType, u"an enumeration without a binding");
        std::string text = in->readText();
        int32_t number = 0;
        if (!items->itemNumber(tql::fromUtf8(text), number)) {
          tql::WString argument(u"\"");
          // Quotes at most the first 64 bytes, so a long wrong value does not fill the message.
          argument += tql::fromUtf8(std::string_view(text).substr(0, 64));
          argument += u"\" is not an item of ";
          argument += type->name();
          in->failAtValue(ErrorCode::TypeMismatch, argument);
        }
        return items->makeValue(number);
      }
      case TypeKind::Object:
        break;
    }
    IXmobTypeBinding* binding = type->binding();
    if (!binding) in->fail(ErrorCode::UnknownType, u"an object type without a binding");
    // Enters the object, so that the binding starts at its first property or, for an empty object,
    // at the end tag.
    in->moveNext(kMoveEnter, 0);
    core::GenericValue result;
    binding->read(this, reader, context, result);
    // The binding must stop exactly at the object's end tag. An element it did not read would
    // otherwise be dropped in silence, or be taken for part of the parent.
    if (in->nodeKind() != kNodeEnd)
      in->fail(ErrorCode::ReadError, u"content that the type's reader left unread");
    in->moveNext(kMoveEnter, 0);
    return result;
  }

  std::shared_ptr<TypeTable> m_table;
  com::ComPtr<IXmobFactory> m_factory;
  LastOwnObject<IXmobWriter, DocumentWriter> m_writer;
  LastOwnObject<IXmobReader, DocumentReader> m_reader;
  /// The arrays being written, outermost first.
  std::vector<core::IPlatformArray*> m_openArrays;
};

}  // namespace

// The type table and the factory both come from the same registry, so the serializer's own lookups
// and those it forwards to the factory draw on one set of types.
com::ComPtr<IXmobSerializer> createXmobSerializer(IXmobTypeRegistry* registry,
                                                  std::u16string_view languageCode) {
  return com::makeObject<Serializer, IXmobSerializer>(tableOf(registry),
                                                      createXmobFactory(registry, languageCode));
}

}  // namespace xmob
