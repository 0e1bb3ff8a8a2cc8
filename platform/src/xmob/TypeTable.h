#pragma once
// The registry's state, shared by the registry and the type objects it made: types by name,
// bindings by name and by type CLSID, namespaces and prefixes. Type objects hold it weakly, so a
// type that outlives its registry answers as an empty one instead of reaching freed memory.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/Object.h"
#include "platform/com/ObjectRoot.h"
#include "platform/xmob/TypePackage.h"
#include "platform/xmob/XmobInterfaces.h"

namespace xmob {

class TypeTable;
class XmobTypeObject;

/// The codec of a built-in type; None for package, enumeration and bound types.
enum class BuiltinKind : int32_t {
  None,
  Boolean,
  Int,
  UnsignedInt,
  Long,
  UnsignedLong,
  Decimal,
  Double,
  String,
  DateTime,
  LocalString,
  Color,
  Font,
  Border,
  Line,
  TypeDescription,
  Picture,
  Array,
  Undefined,
};

/// Internal access to the registry's own type objects (never answered outside this library's use).
struct IXmobTypeInternal : IUnknown {
  static constexpr IID iid = com::guid("{91A34C82-BA2E-4A7D-8437-DB51983D86A6}");
  virtual XmobTypeObject* self() = 0;

 protected:
  ~IXmobTypeInternal() = default;
};

/// One property of a package type. It lives inside its owner type and counts references on it.
class XmobPropertyObject final : public IXmobProperty {
 public:
  XmobPropertyObject(XmobTypeObject* owner, const PackageProperty& declared);

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override;
  uint32_t Release() override;

  int32_t number() override { return m_number; }
  const tql::WString& elementName() override { return m_elementName; }
  IXmobObjectType* owner() override;
  bool isAny() override { return m_isAny; }
  IXmobType* valueType() override;
  /// valueType as the registry's own object.
  XmobTypeObject* valueTypeObject();

  const std::string& elementNameUtf8() const { return m_elementNameUtf8; }
  XmobTypeObject* ownerObject() const { return m_owner; }
  void clearLinks();

 private:
  XmobTypeObject* m_owner;
  int32_t m_number;
  tql::WString m_elementName;
  std::string m_elementNameUtf8;
  QualifiedName m_declared;
  bool m_isAny;
  std::mutex m_resolveMutex;
  com::ComPtr<XmobTypeObject> m_resolved;
  std::atomic<XmobTypeObject*> m_resolvedFast{nullptr};
};

/// A type of the registry: built in, from a package, or made for a binding that no package
/// describes. It answers IXmobType, IXmobTypeRef (itself) and, for object types, IXmobObjectType.
class XmobTypeObject : public com::ObjectRoot<XmobTypeObject>,
                       public IXmobType,
                       public IXmobTypeRef,
                       public IXmobObjectType,
                       public IXmobTypeInternal {
 public:
  XmobTypeObject(std::weak_ptr<TypeTable> table, QualifiedName name, TypeKind kind,
                 BuiltinKind builtin, bool isImplicit);
  ~XmobTypeObject();

  // Four interfaces bring four IUnknowns; one overrider (in com::Object) serves them all.
  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<XmobTypeObject> kInterfaceMap[] = {
      com::entry<XmobTypeObject, IXmobType>(), com::entry<XmobTypeObject, IXmobTypeRef>(),
      com::entry<XmobTypeObject, IXmobObjectType>(),
      com::entry<XmobTypeObject, IXmobTypeInternal>()};

  // IXmobType
  const tql::WString& namespaceUri() override { return m_name.namespaceUri; }
  const tql::WString& name() override { return m_name.name; }
  TypeKind kind() override { return m_kind; }
  IXmobObjectType* objectType() override;
  IXmobTypeBinding* binding() override;
  // IXmobTypeRef
  IXmobType* type() override { return this; }
  // IXmobObjectType (type() above serves both)
  IXmobProperty* property(int32_t number) override;
  IXmobProperty* findProperty(int32_t number) override;
  int32_t propertyCount() override { return static_cast<int32_t>(m_properties.size()); }
  IXmobProperty* propertyAt(int32_t index) override;
  // IXmobTypeInternal
  XmobTypeObject* self() override { return this; }

  /// Adds the properties of a package type (only while the type is being built).
  void addProperties(const PackageType& declared);
  /// The property whose element has that local name (the namespace is the type's); null if none.
  XmobPropertyObject* findByElement(std::u16string_view localName);
  BuiltinKind builtin() const { return m_builtin; }
  bool isImplicit() const { return m_isImplicit; }
  const std::string& namespaceUtf8() const { return m_namespaceUtf8; }
  const std::string& nameUtf8() const { return m_nameUtf8; }
  std::shared_ptr<TypeTable> table() const { return m_table.lock(); }
  /// Drops the types that properties resolved, so that a table being cleared leaves no cycles.
  void clearLinks();

  /// The registry's own object behind type, or null for a foreign implementation.
  static XmobTypeObject* from(IXmobType* type);

 private:
  std::weak_ptr<TypeTable> m_table;
  QualifiedName m_name;
  std::string m_namespaceUtf8;
  std::string m_nameUtf8;
  TypeKind m_kind;
  BuiltinKind m_builtin;
  bool m_isImplicit;
  // Properties live in stable nodes: handed-out pointers must not move.
  std::vector<std::unique_ptr<XmobPropertyObject>> m_properties;
  std::unordered_map<int32_t, XmobPropertyObject*> m_byNumber;
  std::unordered_map<std::u16string, XmobPropertyObject*> m_byElement;
};

/// A name looked up before a type of that name need exist.
class XmobTypeRefObject : public com::ObjectRoot<XmobTypeRefObject>, public IXmobTypeRef {
 public:
  XmobTypeRefObject(std::weak_ptr<TypeTable> table, QualifiedName name);
  static constexpr com::InterfaceEntry<XmobTypeRefObject> kInterfaceMap[] = {
      com::entry<XmobTypeRefObject, IXmobTypeRef>()};
  IXmobType* type() override;

 private:
  std::weak_ptr<TypeTable> m_table;
  QualifiedName m_name;
};

/// A kept binding and how it ends.
struct BindingEntry {
  IXmobTypeBinding* binding = nullptr;
  /// True when it answers IXmobDisposable (it counts no references); false: we hold a reference.
  bool isDisposable = false;
  CLSID typeClsid{};
};

class TypeTable {
 public:
  TypeTable() = default;
  ~TypeTable();
  /// Makes the built-in types; called once right after the table is made.
  void addBuiltins(const std::shared_ptr<TypeTable>& self);

  static std::u16string key(std::u16string_view namespaceUri, std::u16string_view name);

  com::ComPtr<XmobTypeObject> findType(std::u16string_view namespaceUri, std::u16string_view name);
  /// The built-in type of a codec (BuiltinKind::None gives null).
  XmobTypeObject* builtin(BuiltinKind kind) const {
    return m_builtins[static_cast<std::size_t>(kind)].get();
  }
  IXmobTypeBinding* findBinding(std::u16string_view namespaceUri, std::u16string_view name);
  IXmobTypeBinding* findBinding(const CLSID& typeClsid);
  IXmobTypeRef* typeRef(const std::shared_ptr<TypeTable>& self, std::u16string_view namespaceUri,
                        std::u16string_view name);

  /// Keeps the binding; throws core::Exception on a binding that cannot name its type.
  void registerBinding(const std::shared_ptr<TypeTable>& self, IXmobTypeBinding* binding);
  /// Adds every type of package or none: a type that another package defined is an error.
  void addPackage(const std::shared_ptr<TypeTable>& self, const TypePackage& package,
                  std::u16string_view source);

  void addNamespace(std::u16string_view namespaceUri);
  void setPreferredPrefix(std::u16string_view prefix, std::u16string_view namespaceUri);
  std::vector<tql::WString> namespaces();
  /// The preferred prefix of namespaceUri; empty when none was set.
  tql::WString preferredPrefix(std::u16string_view namespaceUri);

  /// Ends every binding and drops every type; the table stays usable but empty.
  void clear();

 private:
  static void endBinding(const BindingEntry& entry);

  std::shared_mutex m_mutex;
  // Filled once by addBuiltins before the table is shared; read without the lock.
  com::ComPtr<XmobTypeObject> m_builtins[static_cast<std::size_t>(BuiltinKind::Undefined) + 1];
  std::unordered_map<std::u16string, com::ComPtr<XmobTypeObject>> m_types;
  std::unordered_map<std::u16string, BindingEntry> m_bindingsByName;
  std::unordered_map<CLSID, IXmobTypeBinding*> m_bindingsByClsid;
  std::unordered_map<std::u16string, com::ComPtr<XmobTypeRefObject>> m_refs;
  std::vector<tql::WString> m_namespaces;
  std::unordered_map<std::u16string, tql::WString> m_prefixes;
};

}  // namespace xmob
