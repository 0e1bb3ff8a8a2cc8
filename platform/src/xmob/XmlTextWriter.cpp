#include "platform/xmob/XmlTextWriter.h"

#include <libxml/xmlwriter.h>

#include <string>

#include "LibXml.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XMOBException.h"

namespace xmob {
namespace {

const xmlChar* xml(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

int appendOutput(void* context, const char* buffer, int length) {
  static_cast<std::string*>(context)->append(buffer, static_cast<std::size_t>(length));
  return length;
}

}  // namespace

struct XmlTextWriter::Impl {
  xmlTextWriterPtr writer = nullptr;
  // libxml2 wants zero-terminated names; these buffers are reused to avoid an allocation per call.
  std::string name;
  std::string value;
  ~Impl() {
    if (writer) xmlFreeTextWriter(writer);
  }
};

XmlTextWriter::XmlTextWriter(bool indent) : m_impl(std::make_unique<Impl>()) {
  ensureLibXmlInitialized();
  xmlOutputBufferPtr out = xmlOutputBufferCreateIO(&appendOutput, nullptr, &m_output, nullptr);
  if (!out) throw std::bad_alloc();
  m_impl->writer = xmlNewTextWriter(out);  // owns out from here on, also on failure
  if (!m_impl->writer) throw std::bad_alloc();
  if (indent) {
    xmlTextWriterSetIndent(m_impl->writer, 1);
    xmlTextWriterSetIndentString(m_impl->writer, reinterpret_cast<const xmlChar*>("  "));
  }
}

XmlTextWriter::~XmlTextWriter() {
  // Freeing libxml2's writer flushes what it still buffers into m_output, which the members'
  // own destruction would already have ended.
  m_impl.reset();
}

void XmlTextWriter::fail(const char* operation) {
  tql::WString text(u"The XML writer failed to ");
  text += tql::fromUtf8(operation);
  throw XMOBException(ErrorCode::WriterMisuse, std::move(text));
}

void XmlTextWriter::startDocument() {
  if (xmlTextWriterStartDocument(m_impl->writer, "1.0", "UTF-8", nullptr) < 0)
    fail("start the document");
}

void XmlTextWriter::startElement(std::string_view qualifiedName) {
  m_impl->name.assign(qualifiedName);
  if (xmlTextWriterStartElement(m_impl->writer, xml(m_impl->name)) < 0) fail("start an element");
  ++m_depth;
}

void XmlTextWriter::writeAttribute(std::string_view qualifiedName, std::string_view value) {
  m_impl->name.assign(qualifiedName);
  m_impl->value.assign(value);
  if (xmlTextWriterWriteAttribute(m_impl->writer, xml(m_impl->name), xml(m_impl->value)) < 0)
    fail("write an attribute");
}

void XmlTextWriter::writeText(std::string_view text) {
  m_impl->value.assign(text);
  if (xmlTextWriterWriteString(m_impl->writer, xml(m_impl->value)) < 0) fail("write text");
}

void XmlTextWriter::endElement() {
  if (m_depth == 0) fail("end an element: none is open");
  if (xmlTextWriterEndElement(m_impl->writer) < 0) fail("end an element");
  --m_depth;
}

void XmlTextWriter::endDocument() {
  if (xmlTextWriterEndDocument(m_impl->writer) < 0) fail("end the document");
  m_depth = 0;
  if (xmlTextWriterFlush(m_impl->writer) < 0) fail("flush");
}

std::string XmlTextWriter::takeOutput() {
  xmlTextWriterFlush(m_impl->writer);
  std::string out;
  out.swap(m_output);
  return out;
}

}  // namespace xmob
