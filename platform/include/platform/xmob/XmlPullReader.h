#pragma once
// A forward-only XML reader over libxml2's text reader, hardened for untrusted input: it never
// loads a DTD, never resolves or expands an entity, never touches the network, refuses a DOCTYPE
// before the parser sees it, and reads UTF-8 only. Every parser error, and every refusal, raises
// xml2::XMLException with the position in the document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/xmob/XMLException.h"

namespace xmob {

class PLATFORM_API XmlPullReader {
 public:
  enum class NodeType : int32_t {
    None = 0,  ///< before the first read
    StartElement = 1,
    EndElement = 2,  ///< also reported for an empty element <a/>, right after its start
    Text = 3,        ///< character data, CDATA or white space
    EndOfDocument = 4,
  };

  /// The deepest maxDepth that may be set: bindings read nested objects recursively.
  static constexpr int32_t kMaxDepthLimit = 1024;

  /// What the reader accepts; the defaults are far beyond what a real document needs. Documents
  /// beyond them are refused before the parser reads them (ParseFailure::TooLarge), since
  /// libxml2's own depth limit reports a deep document as malformed, and libxml2 compares every
  /// attribute of an element with every other, which costs the square of their number.
  struct Limits {
    std::size_t maxBytes = std::size_t{1} << 30;
    /// The deepest element accepted; the root is at depth 0. From 0 to kMaxDepthLimit.
    int32_t maxDepth = 256;
    /// The most attributes of one element, namespace declarations included. At least 0.
    int32_t maxAttributes = 1024;
  };

  /// Takes the document (UTF-8). A refused prolog (DOCTYPE, an encoding other than UTF-8) or a
  /// document beyond the limits raises xml2::XMLException here; limits out of their ranges raise
  /// XMOBException (InvalidArgument).
  explicit XmlPullReader(std::string document, Limits limits);
  explicit XmlPullReader(std::string document) : XmlPullReader(std::move(document), Limits{}) {}
  ~XmlPullReader();
  XmlPullReader(const XmlPullReader&) = delete;
  XmlPullReader& operator=(const XmlPullReader&) = delete;

  /// Moves to the next start, end, text or the end of the document; comments and processing
  /// instructions are passed over. At the end of the document it stays there.
  NodeType read();
  NodeType nodeType() const { return m_nodeType; }

  /// Of the current element (start or end). The views stay valid for the reader's lifetime and
  /// equal names have equal data pointers, so callers may key caches on them.
  std::string_view localName() const { return m_localName; }
  std::string_view namespaceUri() const { return m_namespaceUri; }
  /// Of the current start element: the qualified name as written ("chm:Chart").
  std::string_view qualifiedName() const;
  /// True for a start element written as <a/>.
  bool isEmptyElement() const { return m_isEmpty; }
  bool hasAttributes() const { return m_hasAttributes; }
  /// The value of an attribute of the current start element; empty when it has none.
  std::optional<std::string> attribute(std::string_view localName,
                                       std::string_view namespaceUri) const;
  /// The values of several attributes of one namespace of the current start element, found in
  /// one pass over its attributes: values[i] is what attribute(names[i], namespaceUri) answers.
  void attributes(std::string_view namespaceUri, std::span<const std::string_view> names,
                  std::span<std::optional<std::string>> values) const;
  /// The namespace bound to prefix at the current element (empty prefix: the default namespace);
  /// empty when unbound. The view stays valid for the reader's lifetime.
  std::optional<std::string_view> lookupNamespace(std::string_view prefix) const;

  /// Of the current text node; valid until the next read.
  std::string_view text() const { return m_text; }
  bool isWhitespace() const { return m_isWhitespace; }

  /// Depth of the current node: the root element is 0, its children 1.
  int32_t depth() const { return m_depth; }
  /// Where the current node starts (for the end of the document: where parsing stopped).
  xml2::Position position() const;
  /// The number of the current start element in document order (the root is 1); 0 on any other
  /// node. startElementPosition turns it into a position when one is asked for, also after the
  /// reader has moved on, so that a reader need not reckon the position of every element.
  uint64_t startElementNumber() const {
    return m_nodeType == NodeType::StartElement ? m_startElements : 0;
  }
  /// Where the start tag of the start element of that number begins; {0, 0} for a number the
  /// reader has not reached.
  xml2::Position startElementPosition(uint64_t number) const;
  /// Counts the changes of the namespace declarations in scope (at the start and at the end of
  /// an element that declares any): a prefix resolves to the same namespace while it is the same.
  uint64_t namespaceScopeChanges() const { return m_scopeChanges; }

  /// The line of the current start element (cheap; 0 for other nodes), and, for messages, the
  /// position and qualified name of the first start tag with that local name on that line.
  int32_t elementLine() const { return m_nodeType == NodeType::StartElement ? m_line : 0; }
  xml2::Position startPosition(int32_t line, std::string_view localName,
                               std::string* qualifiedName) const;

  /// Raises xml2::XMLException of the given failure at the current position.
  [[noreturn]] void refuse(xml2::ParseFailure failure, std::u16string_view text) const;

 private:
  struct Impl;
  void checkProlog();
  void checkLimits();
  /// Raises xml2::XMLException of the failure at the byte offset of the document.
  [[noreturn]] void refuseAt(std::size_t offset, xml2::ParseFailure failure,
                             std::u16string_view text) const;
  void raiseParserError();
  bool isAtEnd(xml2::Position where) const;
  int32_t columnOf(int32_t line, std::string_view needle) const;
  std::string_view lineText(int32_t line) const;

  std::unique_ptr<Impl> m_impl;
  std::string m_document;
  Limits m_limits;
  NodeType m_nodeType = NodeType::None;
  std::string_view m_localName;
  std::string_view m_namespaceUri;
  std::string_view m_text;
  bool m_isEmpty = false;
  bool m_hasAttributes = false;
  bool m_isWhitespace = false;
  bool m_pendingEnd = false;
  int32_t m_depth = 0;
  int32_t m_line = 0;
  mutable std::vector<std::size_t> m_lineStarts;
  uint64_t m_startElements = 0;
  uint64_t m_scopeChanges = 0;
  /// Whether the empty element whose end is pending declared namespaces.
  bool m_pendingEndDeclares = false;
  /// The start tag found last by startElementPosition: positions are asked for in document order
  /// mostly, so the next search goes on from there.
  struct StartTagCursor {
    uint64_t number = 0;  // 0: before the document
    std::size_t offset = 0;
    int32_t line = 1;
    int32_t column = 1;
  };
  mutable StartTagCursor m_startCursor;
};

}  // namespace xmob
