#pragma once
// What every XML writer of the component does: writes the numbered properties of one object type
// into the element that is open, each value through the host's serializer.
#include <cstdint>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/core/Version.h"
#include "platform/xmob/XmobInterfaces.h"
#include "xml/XmlEnumerations.h"

namespace chart {

/// The platform version a document is written for; the oldest version (0.0.0.0, so every gated
/// property is left out) when the context does not say.
core::Version targetVersionOf(xmob::IXmobWriteContext* context);

/// The object type of the XML type namespaceUri:name, through serializer's factory; raises
/// xmob::XMOBException when nothing defines it as an object type.
xmob::IXmobObjectType* lookupXmlObjectType(xmob::IXmobSerializer* serializer,
                                           std::u16string_view namespaceUri,
                                           std::u16string_view name);

/// Writes the properties of one object type. The serializer, writer and context are the ones the
/// binding's write received, borrowed for the writer's life; binding (may be null for records)
/// names the type in error reports. Every operation writes one property element; errors are
/// xmob::XMOBException and leave what was written so far.
class XmlObjectWriter {
 public:
  /// The writer of the type binding serves.
  XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context);
  /// The writer of the type namespaceUri:typeName (a record inside a bound object).
  XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                  std::u16string_view namespaceUri, std::u16string_view typeName);
  /// The writer of an object type looked up already (records written many times over).
  XmlObjectWriter(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                  xmob::IXmobObjectType* type);

  /// The target version of the context (asked once; a record's writer takes its parent's).
  const core::Version& targetVersion();
  void setTargetVersion(const core::Version& version) {
    m_version = version;
    m_hasVersion = true;
  }
  /// The property of that number; raises xmob::XMOBException when the type has none.
  xmob::IXmobProperty* property(int32_t number);

  /// value as it is; mode xmob::kWriteAnyType makes the element carry its type tag.
  void writeValue(int32_t number, const core::Value& value, int32_t mode = xmob::kWriteDeclared);
  void writeBoolean(int32_t number, bool value);
  void writeInteger(int32_t number, int64_t value);
  void writeNumber(int32_t number, const core::Numeric& value);
  void writeString(int32_t number, const tql::WString& value);
  /// The value of item made by the enumeration's manager. An item the enumeration does not have
  /// (or a manager that cannot be made) raises the write type error: the reader could not take it.
  void writeEnum(int32_t number, const XmlEnumeration& enumeration, int32_t item);
  /// Platform value objects made through the process; one that cannot be made raises the write
  /// type error.
  void writeColor(int32_t number, const core::Color& color);
  void writeFont(int32_t number, const core::Font& font);
  void writeBorder(int32_t number, const core::KyBorder& border);
  void writeLine(int32_t number, const core::KyLine& line);
  void writePicture(int32_t number, const core::KyPicture& picture);
  void writeLocalString(int32_t number, const core::LocalWString& text);
  /// An object value (written through the binding of its type); an object without core::IValue
  /// raises the write type error.
  void writeObject(int32_t number, IUnknown* object);

  /// A record that is not a bound object: opens the element of property number, hands body a
  /// writer of the record's type recordTypeName (in recordNamespace) and closes the element.
  template <class Body>
  void writeRecord(int32_t number, std::u16string_view recordNamespace,
                   std::u16string_view recordTypeName, Body&& body) {
    writeRecord(number, lookupXmlObjectType(m_serializer, recordNamespace, recordTypeName), body);
  }
  /// The same for a record type looked up already.
  template <class Body>
  void writeRecord(int32_t number, xmob::IXmobObjectType* recordType, Body&& body) {
    XmlObjectWriter record(m_binding, m_serializer, m_writer, m_context, recordType);
    if (m_hasVersion) record.setTargetVersion(m_version);
    m_writer->startProperty(property(number), nullptr, 0);
    body(record);
    m_writer->endProperty();
  }

  /// A new object of class clsid as I, to compare the written object with: what equals it is
  /// left out. One that the process cannot make raises the write type error for value.
  template <class I>
  com::ComPtr<I> newDefault(const CLSID& clsid, const core::Value& value) {
    com::ComPtr<I> object = com::queryInterface<I>(newObject(clsid).get());
    if (!object) failValue(value, u"no object to compare with can be made");
    return object;
  }

  xmob::IXmobTypeBinding* binding() const { return m_binding; }
  xmob::IXmobSerializer* serializer() const { return m_serializer; }
  xmob::IXmobWriter* writer() const { return m_writer; }
  xmob::IXmobWriteContext* context() const { return m_context; }
  xmob::IXmobObjectType* objectType() const { return m_type; }

 private:
  [[noreturn]] void failValue(const core::Value& value, const char16_t* detail);
  static com::ComPtr<IUnknown> newObject(const CLSID& clsid);

  xmob::IXmobTypeBinding* m_binding;
  xmob::IXmobSerializer* m_serializer;
  xmob::IXmobWriter* m_writer;
  xmob::IXmobWriteContext* m_context;
  xmob::IXmobObjectType* m_type;
  core::Version m_version;
  bool m_hasVersion = false;
};

}  // namespace chart
