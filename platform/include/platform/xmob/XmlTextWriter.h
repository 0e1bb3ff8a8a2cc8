#pragma once
// A streaming XML writer over libxml2's text writer that collects UTF-8 output in memory. Names are
// passed already qualified ("chm:Chart"); namespace bookkeeping is the caller's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Exception.h"

namespace xmob {

class PLATFORM_API XmlTextWriter {
 public:
  /// indent: one element per line, indented by two spaces per level.
  explicit XmlTextWriter(bool indent = true);
  ~XmlTextWriter();
  XmlTextWriter(const XmlTextWriter&) = delete;
  XmlTextWriter& operator=(const XmlTextWriter&) = delete;

  /// Writes the XML declaration; must come first.
  void startDocument();
  void startElement(std::string_view qualifiedName);
  /// Only while the start tag of the innermost element is still open (before any content).
  void writeAttribute(std::string_view qualifiedName, std::string_view value);
  /// Escapes markup characters; the text must be valid UTF-8 of characters XML allows.
  void writeText(std::string_view text);
  /// Closes the innermost element; an element without content is written as <a/>.
  void endElement();
  /// Closes every open element and flushes; the output is complete afterwards.
  void endDocument();
  /// Number of elements open.
  int32_t depth() const { return m_depth; }

  const std::string& output() const { return m_output; }
  /// Moves the output out.
  std::string takeOutput();

 private:
  struct Impl;
  [[noreturn]] void fail(const char* operation);

  std::unique_ptr<Impl> m_impl;
  std::string m_output;
  int32_t m_depth = 0;
};

}  // namespace xmob
