#pragma once
// What every XML reader of the component does: walks the property elements of one object's
// content and reads each element's value, raising the XML errors of the component where a value
// or an element does not fit.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/core/Version.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobInterfaces.h"
#include "xml/XmlEnumerations.h"

namespace chart {

/// Which XML error a value of the wrong kind raises: the read error (code 11) or the read type
/// error (code 6). The forms choose per property.
enum class XmlFault { ReadError, TypeError };

/// Reads the content of one element. The binding (through which the read began; may be null)
/// names the type in error reports; the serializer, reader and context are the binding's,
/// borrowed for the object's life.
class XmlObjectReader {
 public:
  XmlObjectReader(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobReader* reader, xmob::IXmobReadContext* context);

  /// Calls read(number) for each property element until the end of the content (node kind 2),
  /// where the reader then stands. read consumes the element with one of the read operations
  /// below and answers true, or answers false for a number the type does not take, which raises
  /// the read error; so does a node that is not a property element (property number -1).
  template <class Read>
  void readProperties(Read&& read) {
    while (m_reader->nodeKind() != xmob::kNodeEnd) {
      startElement();
      if (!read(m_reader->propertyIndex())) failRead();
    }
  }

  /// A record that is not a bound object, at the reader's current element: enters it, runs
  /// readProperties and leaves it.
  template <class Read>
  void readRecord(Read&& read) {
    enterRecord();
    readProperties(read);
    m_reader->moveNext(xmob::kMoveEnter, 0);
  }

  /// An element whose content another reader reads (a bound type's, through its binding):
  /// enters it, lets body read up to its end and leaves it.
  template <class Body>
  void readElement(Body&& body) {
    enterRecord();
    body();
    m_reader->moveNext(xmob::kMoveEnter, 0);
  }

  /// Passes over the current element with its whole content.
  void skip();

  // Each reads the current element's value and moves past it; a value of another kind raises the
  // error of fault at that element.

  /// The value as the element says (its type tag or its property's declared type).
  core::Value readValue();
  /// The value read as the type the reader reports for the element.
  core::Value readDeclaredValue();
  /// The item number of a value of the enumeration; anything else raises the read type error.
  int32_t readEnum(const XmlEnumeration& enumeration);
  bool readBoolean(XmlFault fault);
  core::Numeric readNumber(XmlFault fault);
  /// A number that the chart carries as a double (bounds, base values): beyond the double range
  /// it raises the error of fault, since the writer could not write the infinity it would become.
  core::Numeric readNumberInDoubleRange(XmlFault fault);
  /// The same number as the double it is kept in.
  double readFiniteDouble(XmlFault fault);
  /// The whole part of a number, saturated to 32 bits.
  int32_t readInteger(XmlFault fault);
  tql::WString readString(XmlFault fault);
  core::Color readColor(XmlFault fault);
  core::Font readFont(XmlFault fault);
  core::KyBorder readBorder(XmlFault fault);
  core::KyPicture readPicture(XmlFault fault);
  /// A line value read as the element's declared type (the trend line and reference forms).
  core::KyLine readLine(XmlFault fault);
  core::LocalWString readLocalString(XmlFault fault);
  /// The object of an object value, asked for I.
  template <class I>
  com::ComPtr<I> readObject(XmlFault fault) {
    com::ComPtr<I> object = readValue().queryObject<I>();
    if (!object) fail(fault);
    return object;
  }

  /// A new object of class clsid as I, made through the process, for the reader to fill; one that
  /// cannot be made raises the read error.
  template <class I>
  com::ComPtr<I> newObject(const CLSID& clsid) {
    com::ComPtr<I> object = com::queryInterface<I>(newUnknown(clsid).get());
    if (!object) failRead();
    return object;
  }

  /// The error of fault at the element read last; detail, when not empty, says what was wrong.
  [[noreturn]] void fail(XmlFault fault, const tql::WString& detail = {});
  /// The read error at the element read last (or at the reader's node).
  [[noreturn]] void failRead();

  xmob::IXmobTypeBinding* binding() const { return m_binding; }
  xmob::IXmobSerializer* serializer() const { return m_serializer; }
  xmob::IXmobReader* reader() const { return m_reader; }
  xmob::IXmobReadContext* context() const { return m_context; }

 private:
  void startElement();
  void enterRecord();
  /// Raises the read error "Text too long" at the element read last for a text beyond the limit.
  void checkText(const tql::WString& text);
  static com::ComPtr<IUnknown> newUnknown(const CLSID& clsid);
  template <class Record, class Interface>
  Record readRecordValue(XmlFault fault);

  xmob::IXmobTypeBinding* m_binding;
  xmob::IXmobSerializer* m_serializer;
  xmob::IXmobReader* m_reader;
  xmob::IXmobReadContext* m_context;
  com::ComPtr<xmob::IXmobValueReader> m_valueReader;
  // The element read last, for error reports once the reader has moved past it.
  uint64_t m_elementNumber = 0;
  xmob::IXmobProperty* m_elementProperty = nullptr;
};

}  // namespace chart
