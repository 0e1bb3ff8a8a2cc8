#include "xml/XmlObjectReader.h"

#include "module/ProcessServices.h"
#include "platform/core/RecordValues.h"
#include "xml/XmlErrors.h"

namespace chart {

XmlObjectReader::XmlObjectReader(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobReader* reader, xmob::IXmobReadContext* context)
    : m_binding(binding), m_serializer(serializer), m_reader(reader), m_context(context) {}

void XmlObjectReader::startElement() {
  m_elementStart = m_reader->position();
  if (m_reader->nodeKind() != xmob::kNodeElement) throw makeXmobReadError(m_reader, m_elementStart);
}

void XmlObjectReader::enterRecord() {
  startElement();
  m_reader->moveNext(xmob::kMoveEnter, 0);
}

com::ComPtr<IUnknown> XmlObjectReader::newUnknown(const CLSID& clsid) {
  return createProcessObject(clsid, IUnknown::iid);
}

void XmlObjectReader::fail(XmlFault fault) {
  if (fault == XmlFault::TypeError) throw makeXmobReadTypeError(m_binding, m_reader, m_elementStart);
  throw makeXmobReadError(m_reader, m_elementStart);
}

void XmlObjectReader::failRead() { fail(XmlFault::ReadError); }

core::Value XmlObjectReader::readValue() {
  core::Value value;
  m_serializer->readValue(m_reader, m_context, value);
  return value;
}

core::Value XmlObjectReader::readDeclaredValue() {
  core::Value value;
  m_serializer->readPropertyValue(m_reader, m_context, m_reader->currentPropertyDescriptor(), value);
  return value;
}

int32_t XmlObjectReader::readEnum(const XmlEnumeration& enumeration) {
  if (!m_valueReader) m_valueReader = createProcessObject<xmob::IXmobValueReader>(ids::kCLSID_XmobValueReader);
  if (!m_valueReader) failRead();
  core::Value value;
  m_valueReader->readTypedValue(m_reader, m_serializer, m_context, *enumeration.valueType, value);
  core::IValue* object = value.getIValue();
  const void* data = object && object->getTypeCLSID() == *enumeration.valueType ? object->getDataPtr() : nullptr;
  if (!data) fail(XmlFault::TypeError);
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

int32_t XmlObjectReader::readInteger(XmlFault fault) { return readNumber(fault).toInt32(); }

tql::WString XmlObjectReader::readString(XmlFault fault) {
  core::Value value = readValue();
  if (!value.isString()) fail(fault);
  return value.getString();
}

template <class Record, class Interface>
Record XmlObjectReader::readRecordValue(XmlFault fault) {
  com::ComPtr<Interface> object = readObject<Interface>(fault);
  Record record;
  object->get(record);
  return record;
}

core::Color XmlObjectReader::readColor(XmlFault fault) { return readRecordValue<core::Color, core::IColorValue>(fault); }

core::Font XmlObjectReader::readFont(XmlFault fault) { return readRecordValue<core::Font, core::IFontValue>(fault); }

core::KyBorder XmlObjectReader::readBorder(XmlFault fault) {
  return readRecordValue<core::KyBorder, core::IBorderValue>(fault);
}

core::KyLine XmlObjectReader::readLine(XmlFault fault) {
  com::ComPtr<core::ILineValue> object = readDeclaredValue().queryObject<core::ILineValue>();
  if (!object) fail(fault);
  core::KyLine line;
  object->get(line);
  return line;
}

core::LocalWString XmlObjectReader::readLocalString(XmlFault fault) {
  return readRecordValue<core::LocalWString, core::ILocalString>(fault);
}

}  // namespace chart
