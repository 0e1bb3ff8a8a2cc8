#pragma once
// A streaming XML writer that collects UTF-8 output in memory, in the exact form of libxml2's text
// writer (the stored documents and their goldens were written by it). Names are passed already
// qualified ("chm:Chart"); namespace bookkeeping is the caller's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  /// Closes every open element; the output is complete afterwards.
  void endDocument();
  /// Number of elements open.
  int32_t depth() const { return static_cast<int32_t>(m_open.size()); }

  const std::string& output() const { return m_output; }
  /// Moves the output out.
  std::string takeOutput();

 private:
  struct OpenElement {
    std::size_t nameBegin;  // in m_names
    std::size_t nameSize;
    bool hasContent;  // false while the start tag is still open
  };
  [[noreturn]] void fail(const char* operation);
  /// Ends the innermost start tag before content.
  void closeStartTag();
  void writeIndent(std::size_t levels);
  void appendAttributeValue(std::string_view value);

  std::string m_output;
  /// The names of the open elements, one after the other, for their end tags.
  std::string m_names;
  std::vector<OpenElement> m_open;
  bool m_indent;
  /// Whether the declaration (which names UTF-8) was written.
  bool m_declared = false;
  /// Whether an end tag goes on a line of its own (no text came right before it).
  bool m_endOnNewLine = false;
};

}  // namespace xmob
