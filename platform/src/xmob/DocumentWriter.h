#pragma once
// The XML writer of the services: one document, with the registry's namespaces declared on the
// root element under their preferred prefixes, and property elements named by the type package.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "TypeTable.h"
#include "platform/xmob/XmlTextWriter.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {

class DocumentWriter;

/// Internal access from IXmobWriter to the writer object, for the value codecs.
struct IXmobWriterInternal : IUnknown {
  static constexpr IID iid = com::guid("{7DE81FAD-5857-4D71-A00C-B2082D0C11A6}");
  virtual DocumentWriter* self() = 0;

 protected:
  ~IXmobWriterInternal() = default;
};

class DocumentWriter : public com::ObjectRoot<DocumentWriter>,
                       public IXmobWriter,
                       public IXmobWriterInternal {
 public:
  DocumentWriter(std::shared_ptr<TypeTable> table, const XmobWriterOptions& options);

  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<DocumentWriter> kInterfaceMap[] = {
      com::entry<DocumentWriter, IXmobWriter>(), com::entry<DocumentWriter, IXmobWriterInternal>()};

  // IXmobWriter
  void startRootElement(std::u16string_view namespaceUri, std::u16string_view name,
                        IXmobType* type) override;
  void startProperty(IXmobProperty* property, IXmobType* type, int32_t flags) override;
  void endProperty() override;
  std::string takeDocument() override;
  DocumentWriter* self() override { return this; }

  /// Our writer behind writer; raises XMOBException (InvalidArgument) for a foreign one.
  static DocumentWriter* from(IXmobWriter* writer);

  // For the codecs, while the element they write is open.
  /// An element of namespaceUri (declared on it when not yet in scope).
  void startElement(std::u16string_view namespaceUri, std::string_view localName);
  /// Only before the element's content: xsi:type naming type.
  void writeTypeTag(IXmobType* type);
  /// Only before the element's content: xsi:nil="true".
  void writeNil();
  /// An attribute without namespace.
  void writeAttribute(std::string_view localName, std::string_view value);
  /// An attribute of the platform's value namespace (core:name).
  void writeCoreAttribute(std::string_view localName, std::string_view value);
  void writeText(std::string_view utf8);
  std::shared_ptr<TypeTable> table() const { return m_table; }
  /// The declared value type of property as the registry's own object; null for "any", for a
  /// foreign type or a name nothing defines.
  XmobTypeObject* declaredTypeOf(IXmobProperty* property);

 private:
  struct Declaration {
    std::u16string namespaceUri;
    std::string previousPrefix;  // empty: it was not bound before
  };

  void requireOpenElement(const char16_t* operation);
  /// The prefix of namespaceUri; declares it (on the element being started) when not in scope.
  const std::string& prefixFor(std::u16string_view namespaceUri, bool mayDeclare);
  std::string choosePrefix(std::u16string_view namespaceUri);
  void declarePending();
  void bind(std::u16string_view namespaceUri, const std::string& prefix);

  std::shared_ptr<TypeTable> m_table;
  XmlTextWriter m_xml;
  bool m_hasRoot = false;
  bool m_isFinished = false;
  int32_t m_depth = 0;
  int32_t m_generated = 0;
  std::unordered_map<std::u16string, std::string> m_prefixOf;
  std::unordered_map<std::string, std::u16string> m_namespaceOf;
  /// Per open element: the namespaces declared on it, restored when it ends.
  std::vector<std::vector<Declaration>> m_scopes;
  /// Declarations chosen for the element being started, written right after its start tag.
  std::vector<std::pair<std::string, std::u16string>> m_pending;
  std::vector<Declaration> m_pendingScope;
  std::unordered_set<std::u16string> m_rootNamespaces;
  std::u16string m_scratchKey;
  /// Qualified element names of properties whose namespace the root declared.
  std::unordered_map<IXmobProperty*, std::string> m_propertyNames;
  /// The xsi:type texts of types in the root's namespaces, whose prefixes hold for the whole
  /// document; each entry keeps its type alive, so its address names no other type.
  struct TypeTag {
    com::ComPtr<IXmobType> type;
    std::string text;
  };
  std::unordered_map<IXmobType*, TypeTag> m_typeTags;
  std::string m_typeAttribute;
  std::unordered_map<IXmobProperty*, XmobTypeObject*> m_declaredTypes;
  std::string m_scratch;
};

}  // namespace xmob
