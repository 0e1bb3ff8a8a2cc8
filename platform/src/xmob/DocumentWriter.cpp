/*
 * Builds one XML document as a string: a root element, nested elements with attributes and text.
 * Calls run from startRootElement through matched starts and endProperty to takeDocument, and
 * m_depth and m_scopes follow the open elements. A namespace without a prefix is bound in
 * m_prefixOf and m_namespaceOf and queued in m_pending; declarePending then writes it as an xmlns
 * attribute on the element just started. Such attributes must precede content, so type tags, nil
 * marks and attributes come before text and child elements. Element names and type tags are cached
 * only for namespaces the root declares, whose prefixes hold until it ends.
 */
#include "DocumentWriter.h"

#include "TypeRegistry.h"
#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"

namespace xmob {

DocumentWriter::DocumentWriter(std::shared_ptr<TypeTable> table, const XmobWriterOptions& options)
    : m_table(std::move(table)), m_xml(options.indent) {}

// The reference queried here is released on return, so the result is valid only while the caller
// keeps writer alive.
DocumentWriter* DocumentWriter::from(IXmobWriter* writer) {
  com::ComPtr<IXmobWriterInternal> internal = com::queryInterface<IXmobWriterInternal>(writer);
  if (!internal) throwXmob(ErrorCode::InvalidArgument, u"not a writer of the XML services");
  return internal->self();
}

// The depth is zero before the root starts and again after it ends, so both cases raise
// WriterMisuse. From writeText the message reads "text outside the root element".
void DocumentWriter::requireOpenElement(const char16_t* operation) {
  if (m_depth == 0) {
    tql::WString text(operation);
    text += u" outside the root element";
    throwXmob(ErrorCode::WriterMisuse, text);
  }
}

// Keeps the two maps inverse to each other, which choosePrefix relies on to see whether a prefix
// is free. Nothing is written yet: the caller must reach declarePending while the element can
// still take attributes.
void DocumentWriter::bind(std::u16string_view namespaceUri, const std::string& prefix) {
  std::u16string ns(namespaceUri);
  auto old = m_prefixOf.find(ns);
  Declaration declaration{ns, old == m_prefixOf.end() ? std::string() : old->second};
  if (old != m_prefixOf.end()) m_namespaceOf.erase(old->second);
  m_prefixOf[ns] = prefix;
  m_namespaceOf[prefix] = ns;
  m_pending.emplace_back(prefix, ns);
  // Recorded on the scope that declarePending writes into (the next or the current element).
  m_pendingScope.push_back(std::move(declaration));
}

// A preferred prefix that is empty or already bound gives way to a numbered one: first ns1, or ns2
// if ns1 is in use. m_generated only grows, so a number is not generated twice in one document.
std::string DocumentWriter::choosePrefix(std::u16string_view namespaceUri) {
  std::string preferred = tql::toUtf8(m_table->preferredPrefix(namespaceUri));
  if (!preferred.empty() && !m_namespaceOf.contains(preferred)) return preferred;
  for (;;) {
    std::string candidate = "ns" + std::to_string(++m_generated);
    if (!m_namespaceOf.contains(candidate)) return candidate;
  }
}

// The result refers into m_prefixOf. Later insertions leave it valid, but endProperty may erase
// the entry, so callers copy it or use it at once.
const std::string& DocumentWriter::prefixFor(std::u16string_view namespaceUri, bool mayDeclare) {
  m_scratchKey.assign(namespaceUri);
  auto it = m_prefixOf.find(m_scratchKey);
  if (it != m_prefixOf.end()) return it->second;
  if (!mayDeclare) throwXmob(ErrorCode::WriterMisuse, u"a namespace that is not declared");
  bind(namespaceUri, choosePrefix(namespaceUri));
  return m_prefixOf.find(m_scratchKey)->second;
}

// Needs a started element and its scope on m_scopes. Moving the bindings to the innermost scope
// lets endProperty undo them with the element that declares them.
void DocumentWriter::declarePending() {
  for (const auto& [prefix, ns] : m_pending) {
    m_scratch = "xmlns:";
    m_scratch += prefix;
    m_xml.writeAttribute(m_scratch, tql::toUtf8(ns));
  }
  m_pending.clear();
  std::vector<Declaration>& scope = m_scopes.back();
  for (Declaration& d : m_pendingScope) scope.push_back(std::move(d));
  m_pendingScope.clear();
}

void DocumentWriter::startRootElement(std::u16string_view namespaceUri, std::u16string_view name,
                                      IXmobType*) {
  if (m_hasRoot) throwXmob(ErrorCode::WriterMisuse, u"a second root element");
  if (name.empty()) throwXmob(ErrorCode::InvalidArgument, u"a root element without a name");
  m_hasRoot = true;
  m_xml.startDocument();
  // The root's own namespace is bound before those of the table, so it has the first claim on its
  // preferred prefix.
  const std::string& prefix = prefixFor(namespaceUri, true);
  std::string qualified = prefix;
  qualified += ':';
  qualified += tql::toUtf8(name);
  for (const tql::WString& ns : m_table->namespaces()) prefixFor(ns, true);
  const char16_t* fixed[][2] = {{kXmlSchemaInstanceNamespace, kXmlSchemaInstancePrefix},
                                {kXmlSchemaNamespace, kXmlSchemaPrefix},
                                {kCoreNamespace, kCorePrefix}};
  // Each fixed namespace takes its usual prefix if that is free. Where another namespace already
  // holds it, the prefixFor pass below picks a different one.
  for (auto& [ns, p] : fixed)
    if (!m_prefixOf.contains(ns) && !m_namespaceOf.contains(tql::toUtf8(std::u16string_view(p))))
      bind(ns, tql::toUtf8(std::u16string_view(p)));
  for (auto& [ns, p] : fixed) prefixFor(ns, true);
  m_xml.startElement(qualified);
  ++m_depth;
  m_scopes.clear();
  m_scopes.emplace_back();
  declarePending();
  // A snapshot of what the root declares. Namespaces first declared on an inner element never
  // enter it, which keeps their names out of the caches.
  for (const auto& [ns, p] : m_prefixOf) m_rootNamespaces.insert(ns);
}

void DocumentWriter::startElement(std::u16string_view namespaceUri, std::string_view localName) {
  requireOpenElement(u"an element");
  const std::string& prefix = prefixFor(namespaceUri, true);
  m_scratch = prefix;
  m_scratch += ':';
  m_scratch += localName;
  m_xml.startElement(m_scratch);
  ++m_depth;
  m_scopes.emplace_back();
  if (!m_pending.empty()) declarePending();
}

void DocumentWriter::startProperty(IXmobProperty* property, IXmobType* type, int32_t flags) {
  if (!property) throwXmob(ErrorCode::InvalidArgument, u"startProperty without a property");
  if (flags != 0) throwXmob(ErrorCode::InvalidArgument, u"startProperty takes no flags");
  requireOpenElement(u"a property element");
  auto cached = m_propertyNames.find(property);
  // A cached name has nothing to declare, but an empty scope is still pushed because endProperty
  // pops one for each element.
  if (cached != m_propertyNames.end()) {
    m_xml.startElement(cached->second);
    ++m_depth;
    m_scopes.emplace_back();
  } else {
    IXmobType* owner = property->owner()->type();
    const tql::WString& ns = owner->namespaceUri();
    std::string local = tql::toUtf8(property->elementName());
    bool isRootNamespace = m_rootNamespaces.contains(std::u16string(ns.view()));
    startElement(ns, local);
    // m_scratch still holds the qualified name: a root namespace is already bound, so startElement
    // had no reason to call declarePending, which would have overwritten it with an xmlns name.
    if (isRootNamespace) m_propertyNames.emplace(property, m_scratch);
  }
  // Types are compared by address, and the tag is left out when the value has exactly the declared
  // type or when type is null.
  if (type && type != property->valueType()) writeTypeTag(type);
}

XmobTypeObject* DocumentWriter::declaredTypeOf(IXmobProperty* property) {
  auto it = m_declaredTypes.find(property);
  if (it != m_declaredTypes.end()) return it->second;
  XmobTypeObject* type = XmobTypeObject::from(property->valueType());
  // Only a final answer is kept: a name that nothing defines yet may be defined later, and an
  // implicit type may be replaced by a package's.
  if (type && !type->isImplicit()) m_declaredTypes.emplace(property, type);
  return type;
}

void DocumentWriter::writeTypeTag(IXmobType* type) {
  requireOpenElement(u"a type tag");
  auto cached = m_typeTags.find(type);
  if (cached != m_typeTags.end()) {
    // Both prefixes were declared on the root.
    if (!m_pending.empty()) declarePending();
    m_xml.writeAttribute(m_typeAttribute, cached->second.text);
    return;
  }
  const tql::WString& ns = type->namespaceUri();
  const std::string& typePrefix = prefixFor(ns, true);
  std::string value = typePrefix;
  value += ':';
  value += tql::toUtf8(type->name());
  const std::string& xsi = prefixFor(kXmlSchemaInstanceNamespace, true);
  std::string attribute = xsi + ":type";
  if (!m_pending.empty()) declarePending();
  m_xml.writeAttribute(attribute, value);
  // Kept only if both prefixes come from the root. One declared on an inner element ends with it,
  // and the cached text would then name an unbound prefix.
  if (m_rootNamespaces.contains(std::u16string(ns.view())) &&
      m_rootNamespaces.contains(std::u16string(kXmlSchemaInstanceNamespace))) {
    m_typeAttribute = std::move(attribute);
    m_typeTags.emplace(type, TypeTag{com::ComPtr<IXmobType>(type), std::move(value)});
  }
}

void DocumentWriter::writeNil() {
  requireOpenElement(u"an empty value");
  const std::string& xsi = prefixFor(kXmlSchemaInstanceNamespace, true);
  std::string attribute = xsi + ":nil";
  if (!m_pending.empty()) declarePending();
  m_xml.writeAttribute(attribute, "true");
}

void DocumentWriter::writeAttribute(std::string_view localName, std::string_view value) {
  requireOpenElement(u"an attribute");
  m_xml.writeAttribute(localName, value);
}

void DocumentWriter::writeCoreAttribute(std::string_view localName, std::string_view value) {
  requireOpenElement(u"an attribute");
  std::string attribute = prefixFor(kCoreNamespace, true);
  attribute += ':';
  attribute += localName;
  if (!m_pending.empty()) declarePending();
  m_xml.writeAttribute(attribute, value);
}

void DocumentWriter::writeText(std::string_view utf8) {
  requireOpenElement(u"text");
  m_xml.writeText(utf8);
}

void DocumentWriter::endProperty() {
  requireOpenElement(u"an end of element");
  m_xml.endElement();
  --m_depth;
  std::vector<Declaration>& scope = m_scopes.back();
  // Undone last to first, so a namespace bound twice in one scope gets back its oldest prefix.
  // With an empty previousPrefix it stays unbound, and its next use declares it again.
  for (auto it = scope.rbegin(); it != scope.rend(); ++it) {
    auto bound = m_prefixOf.find(it->namespaceUri);
    if (bound != m_prefixOf.end()) {
      m_namespaceOf.erase(bound->second);
      m_prefixOf.erase(bound);
    }
    if (!it->previousPrefix.empty()) {
      m_prefixOf[it->namespaceUri] = it->previousPrefix;
      m_namespaceOf[it->previousPrefix] = it->namespaceUri;
    }
  }
  m_scopes.pop_back();
}

// Succeeds once, after the root has been closed. m_isFinished stays set, so a second call raises
// WriterMisuse.
std::string DocumentWriter::takeDocument() {
  if (!m_hasRoot || m_isFinished) throwXmob(ErrorCode::WriterMisuse, u"no document to hand out");
  if (m_depth != 0) throwXmob(ErrorCode::WriterMisuse, u"elements are still open");
  m_xml.endDocument();
  m_isFinished = true;
  return m_xml.takeOutput();
}

com::ComPtr<IXmobWriter> createXmobWriter(IXmobTypeRegistry* registry,
                                          const XmobWriterOptions& options) {
  return com::makeObject<DocumentWriter, IXmobWriter>(tableOf(registry), options);
}

}  // namespace xmob
