#include "platform/xmob/XmlTextWriter.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "LibXml.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XMOBException.h"

namespace xmob {
namespace {

constexpr std::string_view kIndent = "  ";

/// libxml2's writer takes zero-terminated texts: what follows a zero byte was never written.
std::string_view upToZero(std::string_view s) {
  const void* zero = std::memchr(s.data(), '\0', s.size());
  return zero ? s.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - s.data()))
              : s;
}

/// The escape of a character in element text; null for one written as it is.
const char* textEscape(char c) {
  switch (c) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '&':
      return "&amp;";
    case '"':
      return "&quot;";
    case '\r':
      return "&#13;";
    default:
      return nullptr;
  }
}

/// The escape of an ASCII character in an attribute value: text's, and the white space that
/// attribute normalisation would change; null for one written as it is.
const char* attributeEscape(char c) {
  switch (c) {
    case '\n':
      return "&#10;";
    case '\t':
      return "&#9;";
    default:
      return textEscape(c);
  }
}

/// Appends s with the characters that escape gives replaced; runs without any are copied whole.
template <class Escape>
void appendEscaped(std::string& out, std::string_view s, Escape escape) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char* replacement = escape(s[i]);
    if (!replacement) continue;
    out.append(s.data() + run, i - run);
    out.append(replacement);
    run = i + 1;
  }
  out.append(s.data() + run, s.size() - run);
}

}  // namespace

XmlTextWriter::XmlTextWriter(bool indent) : m_indent(indent) { ensureLibXmlInitialized(); }

XmlTextWriter::~XmlTextWriter() = default;

void XmlTextWriter::fail(const char* operation) {
  tql::WString text(u"The XML writer failed to ");
  text += tql::fromUtf8(operation);
  throw XMOBException(ErrorCode::WriterMisuse, std::move(text));
}

void XmlTextWriter::writeIndent(std::size_t levels) {
  for (std::size_t i = 0; i < levels; ++i) m_output += kIndent;
}

void XmlTextWriter::closeStartTag() {
  OpenElement& innermost = m_open.back();
  if (innermost.hasContent) return;
  m_output += '>';
  innermost.hasContent = true;
}

void XmlTextWriter::startDocument() {
  if (!m_open.empty()) fail("start the document");
  m_output += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  m_declared = true;
}

void XmlTextWriter::startElement(std::string_view qualifiedName) {
  qualifiedName = upToZero(qualifiedName);
  if (qualifiedName.empty()) fail("start an element");
  if (!m_open.empty() && !m_open.back().hasContent) {
    closeStartTag();
    if (m_indent) m_output += '\n';
  }
  if (m_indent) writeIndent(m_open.size());
  m_open.push_back(OpenElement{m_names.size(), qualifiedName.size(), false});
  m_names += qualifiedName;
  m_output += '<';
  m_output += qualifiedName;
}

void XmlTextWriter::appendAttributeValue(std::string_view value) {
  if (!m_declared) {
    for (char c : value) {
      if (static_cast<unsigned char>(c) >= 0x80) {
        // A document that declares no encoding carries characters beyond ASCII in attributes as
        // character references, in libxml2's own form (which also decides what a byte of broken
        // UTF-8 becomes).
        std::string text(value);
        xmlBufferPtr buffer = xmlBufferCreate();
        if (!buffer) throw std::bad_alloc();
        xmlAttrSerializeTxtContent(buffer, nullptr, nullptr,
                                   reinterpret_cast<const xmlChar*>(text.c_str()));
        m_output.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                        static_cast<std::size_t>(xmlBufferLength(buffer)));
        xmlBufferFree(buffer);
        return;
      }
    }
  }
  appendEscaped(m_output, value, attributeEscape);
}

void XmlTextWriter::writeAttribute(std::string_view qualifiedName, std::string_view value) {
  qualifiedName = upToZero(qualifiedName);
  if (m_open.empty() || m_open.back().hasContent || qualifiedName.empty())
    fail("write an attribute");
  m_output += ' ';
  m_output += qualifiedName;
  m_output += "=\"";
  appendAttributeValue(upToZero(value));
  m_output += '"';
}

void XmlTextWriter::writeText(std::string_view text) {
  text = upToZero(text);
  m_endOnNewLine = false;
  if (m_open.empty()) {
    // Outside every element the text goes as it is, as libxml2's writer has it.
    m_output += text;
    return;
  }
  closeStartTag();
  appendEscaped(m_output, text, textEscape);
}

void XmlTextWriter::endElement() {
  if (m_open.empty()) fail("end an element: none is open");
  const OpenElement innermost = m_open.back();
  if (!innermost.hasContent) {
    m_output += "/>";
  } else {
    if (m_indent && m_endOnNewLine) writeIndent(m_open.size() - 1);
    m_output += "</";
    m_output.append(m_names, innermost.nameBegin, innermost.nameSize);
    m_output += '>';
  }
  m_endOnNewLine = true;
  if (m_indent) m_output += '\n';
  m_open.pop_back();
  m_names.resize(innermost.nameBegin);
}

void XmlTextWriter::endDocument() {
  while (!m_open.empty()) endElement();
  if (!m_indent) m_output += '\n';
}

std::string XmlTextWriter::takeOutput() {
  std::string out;
  out.swap(m_output);
  return out;
}

}  // namespace xmob
