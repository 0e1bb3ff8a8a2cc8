/*
 * Turns the parser's nodes into a walk over elements, matching each start tag to a property and a
 * type where they are known. settle() drops whitespace and stops at an element's start, its end or
 * the end of the document; at a start, describeElement() works out the property, the nil flag and
 * the type. Callers step with moveNext() or take a value with readText(), and both leave the
 * reader settled on the following node. m_frames holds one entry per element entered and not yet
 * left, and the last entry decides how child names are looked up.
 */
#include "DocumentReader.h"

#include "TypeRegistry.h"
#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

using NodeType = XmlPullReader::NodeType;

const std::string& schemaInstanceNamespace() {
  static const std::string ns = tql::toUtf8(std::u16string_view(kXmlSchemaInstanceNamespace));
  return ns;
}
const std::string& coreNamespace() {
  static const std::string ns = tql::toUtf8(std::u16string_view(kCoreNamespace));
  return ns;
}

// Unknown element names from a hostile document are not cached, so the cache stays bounded by
// the package's own names.
constexpr std::size_t kMaxCachedProperties = 1 << 16;

}  // namespace

DocumentReader::DocumentReader(std::shared_ptr<TypeTable> table) : m_table(std::move(table)) {}

void DocumentReader::open(std::string document) {
  m_pull = std::make_unique<XmlPullReader>(std::move(document));
  m_pull->read();
  settle();
}

// The returned pointer is not counted, so the caller must hold its own reference to the reader for
// as long as it uses the result.
DocumentReader* DocumentReader::from(IXmobReader* reader) {
  com::ComPtr<IXmobReaderInternal> internal = com::queryInterface<IXmobReaderInternal>(reader);
  if (!internal) throwXmob(ErrorCode::InvalidArgument, u"not a reader of the XML services");
  return internal->self();
}

// Adds the current element's name to the message, as in "text (<p:width>)", except at the end of
// the document, where there is none.
void DocumentReader::fail(ErrorCode code, const tql::WString& argument) {
  tql::WString text = argument;
  if (m_kind != kNodeNone) {
    text += u" (<";
    text += nodeName();
    text += u">)";
  }
  throwXmob(code, text, m_pull->position());
}

// Reports an error about a value the reader has already moved past. The parser finds the start tag
// again from the mark's line and local name, and supplies the qualified name and position.
void DocumentReader::failAt(const ValueMark& mark, ErrorCode code, const tql::WString& argument) {
  tql::WString text = argument;
  text += u" (<";
  std::string name;
  xml2::Position where = m_pull->startPosition(mark.line, mark.localName, &name);
  text += tql::fromUtf8(name);
  text += u">)";
  throwXmob(code, text, where);
}

tql::WString DocumentReader::nodeName() {
  if (m_kind == kNodeNone) return {};
  return tql::fromUtf8(m_pull->qualifiedName());
}

// Clears the property and type of the last element, so that they cannot be taken for those of an
// end tag or the end of the document.
void DocumentReader::standOutsideProperty(int32_t kind) {
  m_kind = kind;
  m_property = nullptr;
  m_descriptor = nullptr;
  m_descriptorObject = nullptr;
}

void DocumentReader::settle() {
  for (;;) {
    switch (m_pull->nodeType()) {
      case NodeType::None:
        m_pull->read();
        continue;
      case NodeType::Text:
        if (m_pull->isWhitespace()) {
          m_pull->read();
          continue;
        }
        standOutsideProperty(kNodeElement);  // so that the message names the enclosing element
        throwXmob(ErrorCode::ReadError, u"text where property elements are expected",
                  m_pull->position());
      case NodeType::StartElement:
        m_kind = kNodeElement;
        describeElement();
        return;
      case NodeType::EndElement:
        standOutsideProperty(kNodeEnd);
        m_isNil = false;
        return;
      case NodeType::EndOfDocument:
        standOutsideProperty(kNodeNone);
        m_isNil = false;
        return;
    }
  }
}

// Finds the parent type's property for the current element, or null when the namespace differs
// from the type's or the name is unknown.
XmobPropertyObject* DocumentReader::lookupProperty(XmobTypeObject* type) {
  std::string_view name = m_pull->localName();
  std::string_view ns = m_pull->namespaceUri();
  // The key takes the addresses of the names and not their text, which relies on the parser
  // keeping each distinct name at an address of its own.
  CacheKey key{type, name.data(), ns.data()};
  // The few names of one document's elements answer from a small table; the map holds them all.
  RecentProperty& recent = m_recentProperties[CacheKeyHash()(key) % kRecentProperties];
  if (recent.property && recent.key == key) return recent.property;
  auto it = m_propertyCache.find(key);
  XmobPropertyObject* found = nullptr;
  if (it != m_propertyCache.end()) {
    found = it->second;
  } else {
    if (ns != type->namespaceUtf8()) return nullptr;
    found = type->findByElement(tql::fromUtf8(name));
    if (!found) return nullptr;
    // A full cache still gives right answers: the property is returned without being stored, and
    // the next lookup searches the type again.
    if (m_propertyCache.size() >= kMaxCachedProperties) return found;
    m_propertyCache.emplace(key, found);
  }
  recent = RecentProperty{key, found};
  return found;
}

XmobTypeObject* DocumentReader::resolveTypeTag(const std::string& qualifiedName) {
  // A document repeats a few tags in every value: the types found last answer again.
  const uint64_t scope = m_pull->namespaceScopeChanges();
  for (const TagCache& tag : m_recentTags) {
    if (tag.scope == scope && tag.qualifiedName == qualifiedName) {
      m_heldType = tag.type;
      return m_heldType.get();
    }
  }
  // "p:Line" splits into prefix "p" and name "Line"; "Line" has an empty prefix and is looked up
  // in the default namespace; "p:" has an empty name and ends as an unknown type.
  std::size_t colon = qualifiedName.find(':');
  std::string_view prefix = colon == std::string::npos
                                ? std::string_view()
                                : std::string_view(qualifiedName).substr(0, colon);
  std::string_view local = colon == std::string::npos
                               ? std::string_view(qualifiedName)
                               : std::string_view(qualifiedName).substr(colon + 1);
  std::optional<std::string_view> ns = m_pull->lookupNamespace(prefix);
  com::ComPtr<XmobTypeObject> type;
  if (ns && !local.empty()) {
    type = m_table->findType(tql::fromUtf8(*ns), tql::fromUtf8(local));
    // An implicit type may still be replaced by a package's, so only a final one is kept.
    if (type && !type->isImplicit()) {
      TagCache entry{scope, qualifiedName, type};
      if (m_recentTags.size() < kRecentTags)
        m_recentTags.push_back(std::move(entry));
      else
        m_recentTags[m_nextRecentTag++ % kRecentTags] = std::move(entry);
    }
  }
  if (!type) {
    tql::WString text(u"unknown type tag \"");
    text += tql::fromUtf8(qualifiedName);
    text += u"\"";
    fail(ErrorCode::UnknownType, text);
  }
  // The member keeps the type alive after the local reference goes, since the caller receives a
  // bare pointer.
  m_heldType = type;
  return type.get();
}

// Works out the current element's property and type. An xsi:type tag wins over the property's
// declared type, though m_property stays set. Without a tag, the property gives the type, and the
// root element is looked up by its own name. A child that matches no property ends with a null
// descriptor and no error.
void DocumentReader::describeElement() {
  m_isNil = false;
  m_hasTypeTag = false;
  m_heldType.reset();
  XmobTypeObject* parent = m_frames.empty() ? nullptr : m_frames.back().objectType;
  m_property = parent ? lookupProperty(parent) : nullptr;
  m_descriptor = nullptr;
  m_descriptorObject = nullptr;
  if (m_pull->hasAttributes()) {
    static constexpr std::string_view kNames[] = {"nil", "type"};
    std::optional<std::string> values[2];
    m_pull->attributes(schemaInstanceNamespace(), kNames, values);
    const std::optional<std::string>& nil = values[0];
    if (nil) {
      // The comparison is exact: "true" and "1" mean nil, "false" and "0" do not, and "TRUE" or "
      // 1" is an error.
      if (*nil == "true" || *nil == "1") {
        m_isNil = true;
      } else if (*nil != "false" && *nil != "0") {
        fail(ErrorCode::InvalidValue, u"xsi:nil that is neither true nor false");
      }
    }
    const std::optional<std::string>& tag = values[1];
    if (tag) {
      m_descriptorObject = resolveTypeTag(*tag);
      m_descriptor = m_descriptorObject;
      m_hasTypeTag = true;
      return;
    }
  }
  if (m_property) {
    m_descriptorObject = m_property->valueTypeObject();
  } else if (m_frames.empty()) {
    // The root element is named after its type.
    m_heldType = m_table->findType(tql::fromUtf8(m_pull->namespaceUri()),
                                   tql::fromUtf8(m_pull->localName()));
    m_descriptorObject = m_heldType.get();
  }
  m_descriptor = m_descriptorObject;
}

void DocumentReader::skipElement() {
  if (m_pull->isEmptyElement()) {
    m_pull->read();  // its end
  } else {
    // The depth tells this element's end from those of its descendants: in <a><a></a></a> the
    // inner end tag lies deeper and does not stop the loop.
    int32_t depth = m_pull->depth();
    for (;;) {
      NodeType t = m_pull->read();
      if (t == NodeType::EndElement && m_pull->depth() == depth) break;
      if (t == NodeType::EndOfDocument)
        fail(ErrorCode::ReadError, u"the document ends inside an element");
    }
  }
  m_pull->read();
  settle();
}

// Steps to the next node. On an element the flag chooses between entering and skipping it; on an
// end tag both flags do the same and leave the element.
void DocumentReader::moveNext(int32_t flags, int32_t reserved) {
  if (reserved != 0 || (flags != kMoveEnter && flags != kMoveSkip))
    throwXmob(ErrorCode::InvalidArgument, u"moveNext takes the flags 0 or 1 and a reserved 0");
  switch (m_kind) {
    case kNodeElement:
      if (flags == kMoveSkip) {
        skipElement();
        return;
      }
      {
        XmobTypeObject* entered = m_descriptorObject;
        // An element whose type is not an object type is entered with a null frame, so its
        // children are matched to no property.
        if (entered && entered->kind() != TypeKind::Object) entered = nullptr;
        m_frames.push_back(Frame{entered});
        // The entered type stays alive through the frame's parent property or the table.
        m_heldType.reset();
        // Entering an empty element settles on its end at once, so the caller still needs one more
        // moveNext() to leave it.
        m_pull->read();
        settle();
      }
      return;
    // skipElement() and readText() consume the end tag of their own element, so an end seen here
    // belongs to an entered one and takes exactly one frame with it.
    case kNodeEnd:
      if (m_frames.empty())
        fail(ErrorCode::ReadError, u"the end of an element that was not entered");
      m_frames.pop_back();
      m_pull->read();
      settle();
      return;
    default:
      throwXmob(ErrorCode::ReadError, u"moveNext past the end of the document", m_pull->position());
  }
}

// Reads the current element's whole text, whitespace included, and moves past its end tag. The
// result refers to m_text, which the next call overwrites, so a caller that needs it longer must
// copy it.
const std::string& DocumentReader::readText() {
  if (m_kind != kNodeElement) fail(ErrorCode::ReadError, u"a value where no element starts");
  // Line and name are noted before reading because the parser leaves the element below; a later
  // error about the value can then still be placed.
  m_valueLine = m_pull->elementLine();
  m_valueName = m_pull->localName();
  m_text.clear();
  if (m_pull->isEmptyElement()) {
    m_pull->read();
  } else {
    for (;;) {
      NodeType t = m_pull->read();
      if (t == NodeType::Text) {
        // Text is appended because the parser may deliver one value in several pieces.
        m_text += m_pull->text();
      } else if (t == NodeType::EndElement) {
        break;
      } else if (t == NodeType::StartElement) {
        fail(ErrorCode::TypeMismatch, u"an element where a text value is expected");
      } else {
        fail(ErrorCode::ReadError, u"the document ends inside a value");
      }
    }
  }
  m_pull->read();
  // Settling already describes the next element, so a bad xsi:nil or type tag there throws from
  // this call, before the value just read is returned.
  settle();
  return m_text;
}

// Looks for an attribute without a namespace, whereas coreAttribute() asks for one in the core
// namespace.
std::optional<std::string> DocumentReader::attribute(std::string_view localName) const {
  return m_pull->attribute(localName, {});
}

std::optional<std::string> DocumentReader::coreAttribute(std::string_view localName) const {
  return m_pull->attribute(localName, coreNamespace());
}

// Creates the reader and settles it on the root element, so a document malformed at its start
// fails here and not at the first moveNext(). Parser exceptions raised while opening are converted
// to the services' own error.
com::ComPtr<IXmobReader> createXmobReader(IXmobTypeRegistry* registry, std::string document) {
  com::ComPtr<IXmobReader> reader = com::makeObject<DocumentReader, IXmobReader>(tableOf(registry));
  try {
    DocumentReader::from(reader.get())->open(std::move(document));
  } catch (const xml2::XMLException& e) {
    throw wrapParserError(e);
  }
  return reader;
}

}  // namespace xmob
