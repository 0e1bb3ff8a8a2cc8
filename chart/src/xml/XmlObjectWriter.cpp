/*
 * Writes chart data as numbered properties of one XML object type. The constructors narrow down to
 * a resolved object type; each write operation then wraps its data in a core::Value and passes
 * through writeValue, which finds the property by number and hands both to the host's serializer.
 * Records such as colours or fonts are first put into platform value objects. Whatever cannot be
 * turned into a value is refused with the write type error before its element is begun.
 */
#include "xml/XmlObjectWriter.h"

#include "module/ProcessServices.h"
#include "paint/PaintObjects.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"
#include "xml/XmlErrors.h"

namespace chart {

namespace {

/// A value holding a new platform value object of class set to record; Undefined when the process
/// cannot make one.
template <class Interface, class Record>
core::Value recordValue(com::ComPtr<Interface> object, const Record& record) {
  // Undefined is the signal the callers test for; they must do so before writing.
  if (!object) return core::Value();
  object->set(record);
  // The template keyword is required because the type of object depends on Interface.
  return core::Value(object.template as<core::IValue>());
}

}  // namespace

// A null context and a failed query both give the default version. The reset after a failure
// discards whatever the call may have left in version.
core::Version targetVersionOf(xmob::IXmobWriteContext* context) {
  core::Version version;
  if (context && FAILED(context->getTargetVersion(version, xmob::kPlatformVersion)))
    version = core::Version();
  return version;
}

xmob::IXmobObjectType* lookupXmlObjectType(xmob::IXmobSerializer* serializer,
                                           std::u16string_view namespaceUri,
                                           std::u16string_view name) {
  return serializer->getFactory()->findType(namespaceUri, name)->type()->objectType();
}

// Takes both names from binding, so here, unlike in the other constructors, binding must not be
// null.
XmlObjectWriter::XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context)
    : XmlObjectWriter(binding, serializer, writer, context, binding->getNamespaceUri().view(),
                      binding->getTypeName().view()) {}

// Looks the type up by name each time. For a record written in a loop, look the type up once and
// use the constructor that takes it.
XmlObjectWriter::XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 std::u16string_view namespaceUri, std::u16string_view typeName)
    : XmlObjectWriter(binding, serializer, writer, context,
                      lookupXmlObjectType(serializer, namespaceUri, typeName)) {}

XmlObjectWriter::XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 xmob::IXmobObjectType* type)
    : m_binding(binding),
      m_serializer(serializer),
      m_writer(writer),
      m_context(context),
      m_type(type) {}

const core::Version& XmlObjectWriter::targetVersion() {
  if (!m_hasVersion) {
    m_version = targetVersionOf(m_context);
    m_hasVersion = true;
  }
  return m_version;
}

xmob::IXmobProperty* XmlObjectWriter::property(int32_t number) { return m_type->property(number); }

// The property is looked up before the serializer is called, so an unknown number raises its error
// with nothing written for it.
void XmlObjectWriter::writeValue(int32_t number, const core::Value& value, int32_t mode) {
  m_serializer->writeValue(m_writer, m_context, value, property(number), mode);
}

void XmlObjectWriter::writeBoolean(int32_t number, bool value) {
  writeValue(number, core::Value(value));
}

void XmlObjectWriter::writeInteger(int32_t number, int64_t value) {
  writeValue(number, core::Value(value));
}

void XmlObjectWriter::writeNumber(int32_t number, const core::Numeric& value) {
  writeValue(number, core::Value(value));
}

void XmlObjectWriter::writeString(int32_t number, const tql::WString& value) {
  writeValue(number, core::Value(value));
}

// The manager turns the item number into an enumeration value. If no object results, the error
// carries the raw number as its value and the property's element name in its detail, so an unknown
// item 99 is reported as 99 together with the element it was meant for.
void XmlObjectWriter::writeEnum(int32_t number, const XmlEnumeration& enumeration, int32_t item) {
  core::GenericValue value;
  putEnumValue(value, *enumeration.manager, item);
  if (!value.isObject()) {
    tql::WString detail(u"not an item of the enumeration of ");
    detail.append(property(number)->elementName());
    throw makeXmobWriteTypeError(m_binding, core::Value(item), detail);
  }
  writeValue(number, value);
}

// This and the font, border, line and picture writers follow one path: make the value object, fill
// it from the record, then write it. The Undefined test has to come in between, or the serializer
// would receive Undefined in place of the missing object.
void XmlObjectWriter::writeColor(int32_t number, const core::Color& color) {
  core::Value value = recordValue(createColorValue(), color);
  if (value.isUndefined()) failValue(value, u"no colour value can be made");
  writeValue(number, value);
}

void XmlObjectWriter::writeFont(int32_t number, const core::Font& font) {
  core::Value value = recordValue(createFontValue(), font);
  if (value.isUndefined()) failValue(value, u"no font value can be made");
  writeValue(number, value);
}

void XmlObjectWriter::writeBorder(int32_t number, const core::KyBorder& border) {
  core::Value value = recordValue(createBorderValue(), border);
  if (value.isUndefined()) failValue(value, u"no border value can be made");
  writeValue(number, value);
}

void XmlObjectWriter::writeLine(int32_t number, const core::KyLine& line) {
  core::Value value = recordValue(createLineValue(), line);
  if (value.isUndefined()) failValue(value, u"no line value can be made");
  writeValue(number, value);
}

void XmlObjectWriter::writePicture(int32_t number, const core::KyPicture& picture) {
  core::Value value = recordValue(createPictureValue(), picture);
  if (value.isUndefined()) failValue(value, u"no picture value can be made");
  writeValue(number, value);
}

// Goes through core's own factory for local strings, not through recordValue.
void XmlObjectWriter::writeLocalString(int32_t number, const core::LocalWString& text) {
  writeValue(number, core::Value(core::makeLocalStringValue(text).as<core::IValue>()));
}

// An object without core::IValue cannot be placed in a core::Value, so the error reports null in
// its place.
void XmlObjectWriter::writeObject(int32_t number, IUnknown* object) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  if (!value) failValue(core::Value::null(), u"the object is no value");
  writeValue(number, core::Value(value));
}

com::ComPtr<IUnknown> XmlObjectWriter::newObject(const CLSID& clsid) {
  return createProcessObject(clsid, IUnknown::iid);
}

// Never returns, so the callers need no branch after it. The binding passed along may be null when
// a record is being written.
void XmlObjectWriter::failValue(const core::Value& value, const char16_t* detail) {
  throw makeXmobWriteTypeError(m_binding, value, tql::WString(detail));
}

}  // namespace chart
