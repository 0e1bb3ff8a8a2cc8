#include "platform/xmob/XmlPullReader.h"

#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "LibXml.h"
#include "XmlErrorInfo.h"
#include "XmobErrors.h"
#include "platform/tql/Utf.h"

namespace xmob {
namespace {

// No entity substitution (XML_PARSE_NOENT), no DTD loading, defaulting or validation, no network;
// the document's own encoding declaration is ignored in favour of UTF-8, which checkProlog enforces.
constexpr int kParserOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_BIG_LINES;

std::string_view view(const xmlChar* s) {
  return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

/// The line of a node as xmlGetLineNo gives it, without the call where an element or text node
/// holds it itself (lines beyond 65,534 are kept elsewhere; other nodes take their neighbours').
int32_t lineOf(xmlNodePtr node) {
  if (!node) return 0;
  if (node->line != 65535 && (node->type == XML_ELEMENT_NODE || node->type == XML_TEXT_NODE))
    return node->line;
  return static_cast<int32_t>(xmlGetLineNo(node));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool allSpace(std::string_view s) {
  for (char c : s)
    if (!isSpace(c)) return false;
  return true;
}

struct CapturedError {
  bool isSet = false;
  int32_t code = 0;
  int32_t line = 0;
  int32_t column = 0;
  std::string message;
};

void captureError(void* context, xmlErrorPtr error) {
  auto* captured = static_cast<CapturedError*>(context);
  if (!error || error->level < XML_ERR_ERROR || captured->isSet) return;
  // Keep the first error; later ones are usually its consequences.
  captured->isSet = true;
  captured->code = error->code;
  captured->line = error->line;
  captured->column = error->int2;
  captured->message = error->message ? error->message : "unknown error";
  while (!captured->message.empty() && isSpace(captured->message.back()))
    captured->message.pop_back();
}

tql::WString number(int64_t n) { return tql::fromUtf8(std::to_string(n)); }

enum class Markup { StartTag, EndTag, Other };

/// Whether the markup at doc[lt] ('<') is a start tag, the most of markup, which the character
/// after the '<' tells.
inline bool isStartTag(std::string_view doc, std::size_t lt) {
  const char next = lt + 1 < doc.size() ? doc[lt + 1] : '\0';
  return next != '!' && next != '?' && next != '/';
}

/// What the markup at doc[lt] ('<') is. For other than a start tag, end is where it stops (npos:
/// unfinished); a start tag is left to the caller, which reads its attributes or passes over them.
Markup classifyMarkup(std::string_view doc, std::size_t lt, std::size_t& end) {
  if (isStartTag(doc, lt)) return Markup::StartTag;
  std::string_view tag = doc.substr(lt);
  std::string_view close = ">";
  std::size_t from = lt + 1;
  if (tag.starts_with("<!--")) {
    close = "-->", from = lt + 4;
  } else if (tag.starts_with("<![CDATA[")) {
    close = "]]>", from = lt + 9;
  } else if (tag.starts_with("<?")) {
    close = "?>", from = lt + 2;
  } else if (!tag.starts_with("<!") && !tag.starts_with("</")) {
    return Markup::StartTag;
  }
  end = doc.find(close, from);
  if (end != std::string_view::npos) end += close.size();
  return tag.starts_with("</") ? Markup::EndTag : Markup::Other;
}

/// The characters that the limit scan of a start tag stops at: quotes, '=' and the tag's end.
constexpr std::array<bool, 256> kTagStops = [] {
  std::array<bool, 256> stops{};
  for (unsigned char c : {'"', '\'', '=', '>', '<'}) stops[c] = true;
  return stops;
}();
bool isTagStop(char c) { return kTagStops[static_cast<unsigned char>(c)]; }

/// An element beyond the limits: where its start tag begins, and which limit it breaks.
struct LimitBreach {
  std::size_t offset = std::string_view::npos;
  bool isTooDeep = false;
};

/// The offset of the first c in doc from from on; npos when there is none. Markup is short: the
/// first characters are looked at here, the rest (a long text, a long value) by memchr.
std::size_t findNear(std::string_view doc, char c, std::size_t from) {
  const std::size_t near = std::min(doc.size(), from + 32);
  for (std::size_t i = from; i < near; ++i)
    if (doc[i] == c) return i;
  return near < doc.size() ? doc.find(c, near) : std::string_view::npos;
}

/// The first element deeper than maxDepth or with more than maxAttributes attributes, found from
/// the markup alone in one pass. The scan only counts: what it does not understand (an unfinished
/// tag, an unbalanced end tag) is left to the parser, which reports it.
LimitBreach findLimitBreach(std::string_view doc, int32_t maxDepth, int32_t maxAttributes) {
  constexpr std::size_t npos = std::string_view::npos;
  int64_t open = 0;
  std::size_t pos = 0;
  for (;;) {
    std::size_t lt = findNear(doc, '<', pos);
    if (lt == npos) return {};
    if (!isStartTag(doc, lt)) {
      std::size_t end = npos;
      if (lt + 1 < doc.size() && doc[lt + 1] == '/') {
        --open;
        end = findNear(doc, '>', lt + 2);
        if (end != npos) ++end;
      } else {
        classifyMarkup(doc, lt, end);
      }
      if (end == npos) return {};
      pos = end;
      continue;
    }
    // A start tag: every '=' outside a quoted value begins an attribute.
    int64_t attributes = 0;
    std::size_t i = lt + 1;
    for (; i < doc.size(); ++i) {
      while (i < doc.size() && !isTagStop(doc[i])) ++i;
      if (i >= doc.size()) break;
      char c = doc[i];
      if (c == '"' || c == '\'') {
        i = findNear(doc, c, i + 1);
        if (i == npos) return {};
      } else if (c == '=') {
        ++attributes;
      } else {
        break;  // '>' or '<'
      }
    }
    if (attributes > maxAttributes) return {lt, false};
    if (open > maxDepth) return {lt, true};
    if (i >= doc.size() || doc[i] == '<') return {};
    if (doc[i - 1] != '/') ++open;
    pos = i + 1;
  }
}

[[noreturn]] void throwRefusal(xml2::ParseFailure failure, std::u16string_view what,
                               xml2::Position where) {
  tql::WString text(u"XML refused: ");
  text += what;
  throw xml2::XMLException(text, failure, where, makeXmlErrorInfo(failure, where, 0, text));
}

xml2::ParseFailure classify(int32_t code) {
  switch (code) {
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
    case XML_ERR_ENTITY_LOOP:
    case XML_ERR_EXT_ENTITY_STANDALONE:
      return xml2::ParseFailure::Refused;
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
      return xml2::ParseFailure::Encoding;
    default:
      return xml2::ParseFailure::Malformed;
  }
}

}  // namespace

struct XmlPullReader::Impl {
  xmlTextReaderPtr reader = nullptr;
  CapturedError error;
  /// The reader's interned copy of the last namespace name asked for.
  std::string_view uri;
  /// The declaration that named it, and the count of scope changes when it was asked for: while
  /// that count stays, the element that declares it has not ended, so the declaration is the same
  /// object (no other can have its address).
  xmlNsPtr uriDeclaration = nullptr;
  uint64_t uriScope = 0;
  ~Impl() {
    if (reader) xmlFreeTextReader(reader);
  }

  /// The namespace name of the current element, as xmlTextReaderConstNamespaceUri answers it.
  /// That call looks the name up in the reader's dictionary at every start and end tag, a tenth
  /// of a whole read; the names of one document rarely change from tag to tag, so the last one
  /// is kept and compared by its declaration, or else by its text.
  std::string_view namespaceUri(xmlNodePtr node, uint64_t scope) {
    if (node && node->ns && node->ns->href && uri.data()) {
      if (node->ns == uriDeclaration && scope == uriScope) return uri;
      const char* href = reinterpret_cast<const char*>(node->ns->href);
      if (std::strncmp(href, uri.data(), uri.size()) == 0 && href[uri.size()] == '\0') {
        uriDeclaration = node->ns;
        uriScope = scope;
        return uri;
      }
    }
    const xmlChar* interned = xmlTextReaderConstNamespaceUri(reader);
    uriDeclaration = nullptr;
    if (!interned) return {};
    uri = view(interned);
    if (node && node->ns && node->ns->href) {
      uriDeclaration = node->ns;
      uriScope = scope;
    }
    return uri;
  }
};

XmlPullReader::XmlPullReader(std::string document, Limits limits)
    : m_impl(std::make_unique<Impl>()), m_document(std::move(document)), m_limits(limits) {
  if (m_limits.maxDepth < 0 || m_limits.maxDepth > kMaxDepthLimit)
    throwXmob(ErrorCode::InvalidArgument, u"a depth limit outside 0.." + number(kMaxDepthLimit));
  if (m_limits.maxAttributes < 0)
    throwXmob(ErrorCode::InvalidArgument, u"a negative attribute limit");
  ensureLibXmlInitialized();
  if (m_document.size() > m_limits.maxBytes ||
      m_document.size() > static_cast<std::size_t>(INT_MAX))
    refuse(xml2::ParseFailure::TooLarge, u"the document is larger than the reader accepts");
  checkProlog();
  checkLimits();
  // libxml2's own limits (its depth, and 10,000,000 bytes for one text node or attribute value)
  // are lifted: the reader's limits have been checked, the document's size bounds every text and
  // name, and the readers of each form hold their texts to their own bound. A text a writer wrote
  // within that bound must read back.
  const int options = kParserOptions | XML_PARSE_HUGE;
  m_impl->reader = xmlReaderForMemory(m_document.data(), static_cast<int>(m_document.size()),
                                      nullptr, "UTF-8", options);
  if (!m_impl->reader) throw std::bad_alloc();
  xmlTextReaderSetStructuredErrorHandler(m_impl->reader, &captureError, &m_impl->error);
}

XmlPullReader::~XmlPullReader() = default;

void XmlPullReader::checkProlog() {
  // The parser reads a DOCTYPE's internal subset, entity declarations included, before the reader
  // could refuse the node; so the prolog is checked here, before libxml2 sees any of it.
  std::string_view doc = m_document;
  std::size_t pos = 0;
  auto fail = [&](xml2::ParseFailure failure, std::u16string_view text) {
    refuseAt(pos, failure, text);
  };
  if (doc.size() >= 2 &&
      ((doc[0] == '\xFE' && doc[1] == '\xFF') || (doc[0] == '\xFF' && doc[1] == '\xFE')))
    fail(xml2::ParseFailure::Encoding, u"the document is not UTF-8");
  if (doc.starts_with("\xEF\xBB\xBF")) pos = 3;
  while (pos < doc.size()) {
    if (isSpace(doc[pos])) {
      ++pos;
    } else if (doc.compare(pos, 4, "<!--") == 0) {
      std::size_t end = doc.find("-->", pos + 4);
      if (end == std::string_view::npos) return;  // the parser reports the unfinished comment
      pos = end + 3;
    } else if (doc.compare(pos, 2, "<?") == 0) {
      std::size_t end = doc.find("?>", pos + 2);
      if (end == std::string_view::npos) return;
      std::string_view pi = doc.substr(pos, end - pos);
      if (pi.starts_with("<?xml") && pi.size() > 5 && isSpace(pi[5])) {
        std::size_t enc = pi.find("encoding");
        if (enc != std::string_view::npos) {
          std::size_t quote = pi.find_first_of("\"'", enc);
          if (quote != std::string_view::npos) {
            std::size_t close = pi.find(pi[quote], quote + 1);
            std::string name(
                pi.substr(quote + 1, close == std::string_view::npos ? 0 : close - quote - 1));
            for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            if (name != "UTF-8" && name != "UTF8")
              fail(xml2::ParseFailure::Encoding, u"the document is not UTF-8");
          }
        }
      }
      pos = end + 2;
    } else if (doc.compare(pos, 2, "<!") == 0) {
      fail(xml2::ParseFailure::Refused, u"a document type declaration (DOCTYPE) is not accepted");
    } else {
      return;
    }
  }
}

void XmlPullReader::checkLimits() {
  LimitBreach breach = findLimitBreach(m_document, m_limits.maxDepth, m_limits.maxAttributes);
  if (breach.offset == std::string_view::npos) return;
  if (breach.isTooDeep)
    refuseAt(breach.offset, xml2::ParseFailure::TooLarge,
             u"elements nested deeper than " + number(m_limits.maxDepth) + u" levels");
  refuseAt(breach.offset, xml2::ParseFailure::TooLarge,
           u"an element with more than " + number(m_limits.maxAttributes) + u" attributes");
}

void XmlPullReader::refuseAt(std::size_t offset, xml2::ParseFailure failure,
                             std::u16string_view what) const {
  xml2::Position where{1, 1};
  for (std::size_t i = 0; i < offset; ++i) {
    if (m_document[i] == '\n') {
      ++where.line;
      where.column = 1;
    } else if ((static_cast<unsigned char>(m_document[i]) & 0xC0) != 0x80) {
      ++where.column;
    }
  }
  throwRefusal(failure, what, where);
}

void XmlPullReader::raiseParserError() {
  const CapturedError& e = m_impl->error;
  tql::WString text(u"XML parser error: ");
  text += tql::fromUtf8(e.isSet ? e.message : std::string("the document cannot be read"));
  xml2::Position where{e.line, e.column};
  if (!where.isKnown())
    where = xml2::Position{xmlTextReaderGetParserLineNumber(m_impl->reader),
                           xmlTextReaderGetParserColumnNumber(m_impl->reader)};
  xml2::ParseFailure failure = e.isSet ? classify(e.code) : xml2::ParseFailure::Malformed;
  // libxml2 names a document that stops early in several ways ("extra content", "expected '>'");
  // what they share is that the parser ran into the end of the text.
  if (failure == xml2::ParseFailure::Malformed && isAtEnd(where))
    failure = xml2::ParseFailure::Truncated;
  m_nodeType = NodeType::EndOfDocument;
  throw xml2::XMLException(text, failure, where, makeXmlErrorInfo(failure, where, e.code, text));
}

void XmlPullReader::refuse(xml2::ParseFailure failure, std::u16string_view what) const {
  throwRefusal(failure, what, position());
}

XmlPullReader::NodeType XmlPullReader::read() {
  if (m_nodeType == NodeType::EndOfDocument) return m_nodeType;
  if (m_pendingEnd) {
    m_pendingEnd = false;
    m_scopeChanges += m_pendingEndDeclares;
    m_pendingEndDeclares = false;
    m_isEmpty = false;
    m_hasAttributes = false;
    return m_nodeType = NodeType::EndElement;
  }
  xmlTextReaderPtr r = m_impl->reader;
  for (;;) {
    int status = xmlTextReaderRead(r);
    if (status < 0 || m_impl->error.isSet) raiseParserError();
    if (status == 0) {
      m_text = {};
      return m_nodeType = NodeType::EndOfDocument;
    }
    int type = xmlTextReaderNodeType(r);
    switch (type) {
      case XML_READER_TYPE_ELEMENT: {
        // The element node's own fields answer what the reader's accessors would look up again
        // (its name, its attributes, its line), one call each per element.
        xmlNodePtr node = xmlTextReaderCurrentNode(r);
        const bool isElement = node && node->type == XML_ELEMENT_NODE;
        m_depth = xmlTextReaderDepth(r);
        m_localName = view(isElement ? node->name : xmlTextReaderConstLocalName(r));
        m_namespaceUri = m_impl->namespaceUri(node, m_scopeChanges);
        m_isEmpty = xmlTextReaderIsEmptyElement(r) == 1;
        m_hasAttributes =
            isElement ? node->properties || node->nsDef : xmlTextReaderHasAttributes(r) == 1;
        m_pendingEnd = m_isEmpty;
        m_line = lineOf(node);
        const bool declares = node && node->nsDef;
        m_scopeChanges += declares;
        m_pendingEndDeclares = m_isEmpty && declares;
        ++m_startElements;
        return m_nodeType = NodeType::StartElement;
      }
      case XML_READER_TYPE_END_ELEMENT: {
        xmlNodePtr node = xmlTextReaderCurrentNode(r);
        const bool isElement = node && node->type == XML_ELEMENT_NODE;
        m_depth = xmlTextReaderDepth(r);
        m_localName = view(isElement ? node->name : xmlTextReaderConstLocalName(r));
        m_namespaceUri = m_impl->namespaceUri(node, m_scopeChanges);
        m_isEmpty = false;
        m_hasAttributes = false;
        m_line = 0;
        m_scopeChanges += node && node->nsDef;
        return m_nodeType = NodeType::EndElement;
      }
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: {
        xmlNodePtr node = xmlTextReaderCurrentNode(r);
        const bool isText =
            node && (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE);
        m_text = view(isText ? node->content : xmlTextReaderConstValue(r));
        m_isWhitespace = (type == XML_READER_TYPE_WHITESPACE ||
                          type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) ||
                         (type == XML_READER_TYPE_TEXT && allSpace(m_text));
        m_line = m_isWhitespace ? 0 : lineOf(node);
        return m_nodeType = NodeType::Text;
      }
      case XML_READER_TYPE_COMMENT:
      case XML_READER_TYPE_PROCESSING_INSTRUCTION:
      case XML_READER_TYPE_XML_DECLARATION:
        continue;
      case XML_READER_TYPE_DOCUMENT_TYPE:
        m_line = 0;
        refuse(xml2::ParseFailure::Refused,
               u"a document type declaration (DOCTYPE) is not accepted");
      case XML_READER_TYPE_ENTITY_REFERENCE:
      case XML_READER_TYPE_ENTITY:
      case XML_READER_TYPE_END_ENTITY:
        m_line = 0;
        refuse(xml2::ParseFailure::Refused, u"entity references are not accepted");
      default:
        // Attribute, document and notation nodes are not reported by a forward read.
        continue;
    }
  }
}

std::string_view XmlPullReader::qualifiedName() const {
  if (m_nodeType != NodeType::StartElement && m_nodeType != NodeType::EndElement) return {};
  return view(xmlTextReaderConstName(m_impl->reader));
}

namespace {

constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

bool sameText(const xmlChar* text, std::string_view expected) {
  return text && std::string_view(reinterpret_cast<const char*>(text)) == expected;
}

}  // namespace

std::optional<std::string> XmlPullReader::attribute(std::string_view localName,
                                                    std::string_view namespaceUri) const {
  if (m_nodeType != NodeType::StartElement || !m_hasAttributes) return std::nullopt;
  // The element's own attribute list answers without the copies of names and value that the
  // reader's lookup makes; namespace declarations and values of several nodes take that lookup.
  xmlNodePtr node = xmlTextReaderCurrentNode(m_impl->reader);
  if (node && node->type == XML_ELEMENT_NODE && namespaceUri != kXmlnsNamespace) {
    xmlAttrPtr a = node->properties;
    for (; a; a = a->next) {
      if (!sameText(a->name, localName)) continue;
      const bool sameNamespace =
          namespaceUri.empty() ? a->ns == nullptr : (a->ns && sameText(a->ns->href, namespaceUri));
      if (!sameNamespace) continue;
      xmlNodePtr content = a->children;
      if (!content) return std::string();
      if (content->type == XML_TEXT_NODE && !content->next && content->content)
        return std::string(reinterpret_cast<const char*>(content->content));
      break;
    }
    if (!a) return std::nullopt;
  }
  std::string name(localName);
  std::string ns(namespaceUri);
  xmlChar* value = xmlTextReaderGetAttributeNs(
      m_impl->reader, reinterpret_cast<const xmlChar*>(name.c_str()),
      ns.empty() ? nullptr : reinterpret_cast<const xmlChar*>(ns.c_str()));
  if (!value) return std::nullopt;
  std::string result(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return result;
}

void XmlPullReader::attributes(std::string_view namespaceUri,
                               std::span<const std::string_view> names,
                               std::span<std::optional<std::string>> values) const {
  for (std::optional<std::string>& value : values) value.reset();
  if (m_nodeType != NodeType::StartElement || !m_hasAttributes) return;
  xmlNodePtr node = xmlTextReaderCurrentNode(m_impl->reader);
  if (!node || node->type != XML_ELEMENT_NODE || namespaceUri == kXmlnsNamespace ||
      namespaceUri.empty()) {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
      values[i] = attribute(names[i], namespaceUri);
    return;
  }
  // The first attribute of each name counts, as in attribute().
  for (xmlAttrPtr a = node->properties; a; a = a->next) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
      if (values[i] || !sameText(a->name, names[i])) continue;
      if (!a->ns || !sameText(a->ns->href, namespaceUri)) break;
      if (!value) {
        xmlNodePtr content = a->children;
        if (!content)
          value = std::string();
        else if (content->type == XML_TEXT_NODE && !content->next && content->content)
          value = std::string(reinterpret_cast<const char*>(content->content));
        else
          value = attribute(names[i], namespaceUri);
      }
      values[i] = value;
    }
  }
}

std::optional<std::string_view> XmlPullReader::lookupNamespace(std::string_view prefix) const {
  if (m_nodeType != NodeType::StartElement && m_nodeType != NodeType::EndElement)
    return std::nullopt;
  xmlNodePtr node = xmlTextReaderCurrentNode(m_impl->reader);
  if (!node) return std::nullopt;
  std::string p(prefix);
  xmlNsPtr ns = xmlSearchNs(node->doc, node,
                            p.empty() ? nullptr : reinterpret_cast<const xmlChar*>(p.c_str()));
  if (!ns || !ns->href) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(ns->href));
}

bool XmlPullReader::isAtEnd(xml2::Position where) const {
  std::size_t end = m_document.size();
  while (end > 0 && isSpace(m_document[end - 1])) --end;
  int32_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (m_document[i] == '\n') ++line, lineStart = i + 1;
  int32_t column = 1;
  for (std::size_t i = lineStart; i < end; ++i)
    if ((static_cast<unsigned char>(m_document[i]) & 0xC0) != 0x80) ++column;
  return where.line > line || (where.line == line && where.column >= column);
}

std::string_view XmlPullReader::lineText(int32_t line) const {
  if (m_lineStarts.empty()) {
    m_lineStarts.push_back(0);
    const char* begin = m_document.data();
    const char* end = begin + m_document.size();
    for (const char* at = begin; at < end;) {
      const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
      if (!found) break;
      at = static_cast<const char*>(found) + 1;
      m_lineStarts.push_back(static_cast<std::size_t>(at - begin));
    }
  }
  if (line < 1 || static_cast<std::size_t>(line) > m_lineStarts.size()) return {};
  std::size_t begin = m_lineStarts[line - 1];
  std::size_t end =
      static_cast<std::size_t>(line) < m_lineStarts.size() ? m_lineStarts[line] : m_document.size();
  return std::string_view(m_document).substr(begin, end - begin);
}

int32_t XmlPullReader::columnOf(int32_t line, std::string_view needle) const {
  std::string_view text = lineText(line);
  if (text.empty()) return 0;
  std::size_t at = needle.empty() ? std::string_view::npos : text.find(needle);
  if (at == std::string_view::npos) return 0;
  int32_t column = 1;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  return column;
}

xml2::Position XmlPullReader::startElementPosition(uint64_t number) const {
  if (number == 0 || number > m_startElements) return xml2::Position{0, 0};
  StartTagCursor& at = m_startCursor;
  if (number < at.number || at.number == 0) at = StartTagCursor{};
  // Counts start tags from the cursor on, with lines and columns (characters, not bytes).
  std::string_view doc = m_document;
  auto advanceTo = [&](std::size_t offset) {
    for (; at.offset < offset; ++at.offset) {
      const char c = doc[at.offset];
      if (c == '\n') {
        ++at.line;
        at.column = 1;
      } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++at.column;
      }
    }
  };
  std::size_t pos = at.number == 0 ? 0 : at.offset + 1;
  while (at.number < number) {
    const std::size_t lt = doc.find('<', pos);
    if (lt == std::string_view::npos) return xml2::Position{0, 0};
    std::size_t end = std::string_view::npos;
    if (classifyMarkup(doc, lt, end) == Markup::StartTag) {
      advanceTo(lt);
      ++at.number;
      // What follows the '<' up to the next markup cannot hold another '<' in a document the
      // parser has read this far (attribute values escape it).
      pos = lt + 1;
    } else {
      if (end == std::string_view::npos) return xml2::Position{0, 0};
      pos = end;
    }
  }
  return xml2::Position{at.line, at.column};
}

xml2::Position XmlPullReader::startPosition(int32_t line, std::string_view localName,
                                            std::string* qualifiedName) const {
  std::string_view text = lineText(line);
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
    std::string_view name =
        text.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
    std::size_t colon = name.find(':');
    if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) != localName) continue;
    if (qualifiedName) *qualifiedName = std::string(name);
    int32_t column = 1;
    for (std::size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return xml2::Position{line, column};
  }
  if (qualifiedName) *qualifiedName = std::string(localName);
  return xml2::Position{line, 0};
}

xml2::Position XmlPullReader::position() const {
  if (!m_impl->reader) return xml2::Position{m_line, 0};
  if (m_nodeType == NodeType::StartElement) return startElementPosition(m_startElements);
  if (m_nodeType == NodeType::Text && m_line > 0) {
    // libxml2 gives a text node the line where it ends; count back to its first character that is
    // not white space.
    int32_t newlines = 0;
    for (char c : m_text) newlines += c == '\n';
    std::size_t first = 0;
    int32_t before = 0;
    std::size_t lineStart = std::string_view::npos;
    while (first < m_text.size() && isSpace(m_text[first])) {
      if (m_text[first] == '\n') ++before, lineStart = first + 1;
      ++first;
    }
    int32_t column = 0;
    if (lineStart != std::string_view::npos) {
      column = 1;
      for (std::size_t i = lineStart; i < first; ++i)
        if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80) ++column;
    }
    return xml2::Position{m_line - newlines + before, column};
  }
  int32_t line = xmlTextReaderGetParserLineNumber(m_impl->reader);
  int32_t column = xmlTextReaderGetParserColumnNumber(m_impl->reader);
  if (m_nodeType == NodeType::EndElement) {
    // The parser reads ahead of the reader; look back for the end tag itself.
    std::string needle("</");
    needle += qualifiedName();
    for (int32_t l = line; l >= 1 && l > line - 64; --l) {
      int32_t c = columnOf(l, needle);
      if (c > 0) return xml2::Position{l, c};
    }
  }
  return xml2::Position{line, column};
}

}  // namespace xmob
