/*
 * Reads element values through the host's serializer and turns misfits into XML errors that point
 * at the right element. Every descent or skip, and each step of readProperties, first goes through
 * startElement, which notes the current element; the read operations then move the reader on, and
 * fail uses the note to report the element that held the bad value. The single-value reads do not
 * make that note themselves, so they rely on being called from readProperties or after another
 * startElement.
 */
#include "xml/XmlObjectReader.h"

#include "engine/ChartCollectionLimits.h"
#include "engine/ChartNumberRange.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/RecordValues.h"
#include "xml/XmlErrors.h"

#include <cmath>

namespace chart {

namespace {

/// Stands for the reader on an element it has read already: the error service describes the
/// element that held the bad value instead of the node that follows it.
class ReadElement final : public xmob::IXmobReader {
 public:
  // Both arguments describe the element already read. The property is borrowed and must not be
  // null, since most answers below are taken from it.
  ReadElement(xmob::IXmobProperty* property, xml2::Position where)
      : m_property(property), m_where(where) {}

  // Answers only for the two interfaces it implements; a request for any other sets the output to
  // null and returns E_NOINTERFACE.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = iid == IUnknown::iid || iid == xmob::IXmobReader::iid
               ? static_cast<xmob::IXmobReader*>(this)
               : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // Lives on the stack for one error report.
  uint32_t AddRef() override { return 1; }
  // The count is constant and nothing is ever deleted, so a pointer to this object must not be
  // kept beyond the report.
  uint32_t Release() override { return 1; }
  void moveNext(int32_t, int32_t) override {}
  int32_t nodeKind() override { return xmob::kNodeElement; }
  bool isProperty() override { return true; }
  int32_t propertyIndex() override { return m_property->number(); }
  xmob::IXmobProperty* currentProperty() override { return m_property; }
  xmob::IXmobType* currentPropertyDescriptor() override { return m_property->valueType(); }
  xml2::Position position() override { return m_where; }
  tql::WString nodeName() override { return m_property->elementName(); }
  uint64_t elementNumber() override { return 0; }
  xml2::Position elementPosition(uint64_t) override { return m_where; }

 private:
  xmob::IXmobProperty* m_property;
  xml2::Position m_where;
};

}  // namespace

XmlObjectReader::XmlObjectReader(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobReader* reader, xmob::IXmobReadContext* context)
    : m_binding(binding), m_serializer(serializer), m_reader(reader), m_context(context) {}

// The number and property are stored before the node kind is checked, so they are set even when
// this throws. The check keeps text or end nodes from being taken for an element.
void XmlObjectReader::startElement() {
  // Only the element's number is kept: its position is reckoned when an error names it.
  m_elementNumber = m_reader->elementNumber();
  m_elementProperty = m_reader->currentProperty();
  if (m_reader->nodeKind() != xmob::kNodeElement)
    throw makeXmobReadError(m_reader, m_reader->position());
}

void XmlObjectReader::enterRecord() {
  startElement();
  // The same move serves for leaving: readRecord and readElement repeat it at the end node to step
  // past it.
  m_reader->moveNext(xmob::kMoveEnter, 0);
}

com::ComPtr<IUnknown> XmlObjectReader::newUnknown(const CLSID& clsid) {
  return createProcessObject(clsid, IUnknown::iid);
}

// Chooses who describes the element. If the reader's element number still equals the noted one,
// the reader speaks for itself; if a value read has taken it from, say, element 7 to element 8, a
// ReadElement answers for 7 with the position looked up by number. An element without a property
// is left to the reader too, because ReadElement could not describe it.
void XmlObjectReader::fail(XmlFault fault, const tql::WString& detail) {
  // Still on the element (an element of no property, a number the type does not take): the
  // reader describes it itself.
  const bool hasMoved = m_elementProperty && m_reader->elementNumber() != m_elementNumber;
  const xml2::Position start = m_reader->elementPosition(m_elementNumber);
  ReadElement element(m_elementProperty, start);
  xmob::IXmobReader* where = hasMoved ? static_cast<xmob::IXmobReader*>(&element) : m_reader;
  if (fault == XmlFault::TypeError) throw makeXmobReadTypeError(m_binding, where, start, detail);
  throw makeXmobReadError(where, start, detail);
}

// A text of exactly kMaxTextLength passes. The error is the read error whatever fault the calling
// read was given.
void XmlObjectReader::checkText(const tql::WString& text) {
  if (text.size() > kMaxTextLength)
    fail(XmlFault::ReadError, loadChartString("IDS_CHART_ERR_TEXT_LENGTH"));
}

void XmlObjectReader::failRead() { fail(XmlFault::ReadError); }

// Noting the element first means that a later failure can still name the skipped one.
void XmlObjectReader::skip() {
  startElement();
  m_reader->moveNext(xmob::kMoveSkip, 0);
}

core::Value XmlObjectReader::readValue() {
  core::Value value;
  m_serializer->readValue(m_reader, m_context, value);
  return value;
}

// Passes the type explicitly, taken from the reader while it still stands on the element.
core::Value XmlObjectReader::readDeclaredValue() {
  core::Value value;
  m_serializer->readPropertyValue(m_reader, m_context, m_reader->currentPropertyDescriptor(),
                                  value);
  return value;
}

// The value reader is made on first use and kept for later enumerations. The type is compared
// before the data is touched, because the final cast to a 32-bit item number holds only for a
// value of the expected type.
int32_t XmlObjectReader::readEnum(const XmlEnumeration& enumeration) {
  if (!m_valueReader)
    m_valueReader = createProcessObject<xmob::IXmobValueReader>(ids::kCLSID_XmobValueReader);
  if (!m_valueReader) failRead();
  core::Value value;
  m_valueReader->readTypedValue(m_reader, m_serializer, m_context, *enumeration.valueType, value);
  core::IValue* object = value.getIValue();
  const void* data =
      object && object->getTypeCLSID() == *enumeration.valueType ? object->getDataPtr() : nullptr;
  if (!data) fail(XmlFault::TypeError);
  // The number is copied out while value still keeps the object alive.
  return *static_cast<const int32_t*>(data);
}

bool XmlObjectReader::readBoolean(XmlFault fault) {
  core::Value value = readValue();
  if (!value.isBoolean()) fail(fault);
  return value.getBoolean();
}

core::Numeric XmlObjectReader::readNumber(XmlFault fault) {
  core::Value value = readValue();
  if (!value.isNumeric()) fail(fault);
  return value.getNumeric();
}

// Returns the original Numeric, not a converted double, so callers that store a Numeric keep its
// digits.
core::Numeric XmlObjectReader::readNumberInDoubleRange(XmlFault fault) {
  core::Numeric number = readNumber(fault);
  if (!fitsInDouble(number)) fail(fault);
  return number;
}

double XmlObjectReader::readFiniteDouble(XmlFault fault) {
  return readNumberInDoubleRange(fault).toDouble();
}

// A number outside 32 bits raises no error here; only a value that is not a number does.
int32_t XmlObjectReader::readInteger(XmlFault fault) { return readNumber(fault).toInt32(); }

tql::WString XmlObjectReader::readString(XmlFault fault) {
  core::Value value = readValue();
  if (!value.isString()) fail(fault);
  tql::WString text = value.getString();
  checkText(text);
  return text;
}

// Shared by the colour, font, picture, border and local string reads: the interface picks the kind
// of value accepted, and the record is filled from it. An object lacking the interface fails in
// readObject, before get is called.
template <class Record, class Interface>
Record XmlObjectReader::readRecordValue(XmlFault fault) {
  com::ComPtr<Interface> object = readObject<Interface>(fault);
  Record record;
  object->get(record);
  return record;
}

core::Color XmlObjectReader::readColor(XmlFault fault) {
  return readRecordValue<core::Color, core::IColorValue>(fault);
}

core::Font XmlObjectReader::readFont(XmlFault fault) {
  return readRecordValue<core::Font, core::IFontValue>(fault);
}

core::KyPicture XmlObjectReader::readPicture(XmlFault fault) {
  return readRecordValue<core::KyPicture, core::IPictureValue>(fault);
}

core::KyBorder XmlObjectReader::readBorder(XmlFault fault) {
  return readRecordValue<core::KyBorder, core::IBorderValue>(fault);
}

// Does not use readRecordValue, because that reads by readValue, while a line has to be read as
// the declared type.
core::KyLine XmlObjectReader::readLine(XmlFault fault) {
  com::ComPtr<core::ILineValue> object = readDeclaredValue().queryObject<core::ILineValue>();
  if (!object) fail(fault);
  core::KyLine line;
  object->get(line);
  return line;
}

core::LocalWString XmlObjectReader::readLocalString(XmlFault fault) {
  core::LocalWString text = readRecordValue<core::LocalWString, core::ILocalString>(fault);
  // The limit applies to each language's text by itself, not to their sum; one text too long
  // rejects the whole string.
  for (const core::LocalWStringItem& item : text.content()) checkText(item.text);
  return text;
}

}  // namespace chart
