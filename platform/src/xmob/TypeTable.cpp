#include "TypeTable.h"

#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"

namespace xmob {

// ---- XmobPropertyObject ----

XmobPropertyObject::XmobPropertyObject(XmobTypeObject* owner, const PackageProperty& declared)
    : m_owner(owner),
      m_number(declared.number),
      m_elementName(declared.elementName),
      m_elementNameUtf8(tql::toUtf8(declared.elementName)),
      m_declared(declared.valueType),
      m_isAny(declared.isAny) {}

HRESULT XmobPropertyObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IUnknown::iid || iid == IXmobProperty::iid) {
    *out = static_cast<IXmobProperty*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

// A property is part of its type: a reference to it keeps the type alive.
uint32_t XmobPropertyObject::AddRef() { return static_cast<IXmobType*>(m_owner)->AddRef(); }
uint32_t XmobPropertyObject::Release() { return static_cast<IXmobType*>(m_owner)->Release(); }

IXmobObjectType* XmobPropertyObject::owner() { return m_owner; }

IXmobType* XmobPropertyObject::valueType() {
  XmobTypeObject* type = valueTypeObject();
  return type ? static_cast<IXmobType*>(type) : nullptr;
}

XmobTypeObject* XmobPropertyObject::valueTypeObject() {
  if (m_isAny) return nullptr;
  if (XmobTypeObject* fast = m_resolvedFast.load(std::memory_order_acquire)) return fast;
  std::shared_ptr<TypeTable> table = m_owner->table();
  if (!table) return nullptr;
  com::ComPtr<XmobTypeObject> found = table->findType(m_declared.namespaceUri, m_declared.name);
  if (!found) return nullptr;
  // Only a package type is final; an implicit one may still be replaced when a package defines it.
  if (found->isImplicit()) return found.get();
  std::lock_guard<std::mutex> lock(m_resolveMutex);
  if (!m_resolved) {
    m_resolved = found;
    m_resolvedFast.store(m_resolved.get(), std::memory_order_release);
  }
  return m_resolved.get();
}

void XmobPropertyObject::clearLinks() {
  std::lock_guard<std::mutex> lock(m_resolveMutex);
  m_resolvedFast.store(nullptr, std::memory_order_release);
  m_resolved.reset();
}

// ---- XmobTypeObject ----

XmobTypeObject::XmobTypeObject(std::weak_ptr<TypeTable> table, QualifiedName name, TypeKind kind,
                               BuiltinKind builtin, bool isImplicit)
    : m_table(std::move(table)),
      m_name(std::move(name)),
      m_namespaceUtf8(tql::toUtf8(m_name.namespaceUri)),
      m_nameUtf8(tql::toUtf8(m_name.name)),
      m_kind(kind),
      m_builtin(builtin),
      m_isImplicit(isImplicit) {}

XmobTypeObject::~XmobTypeObject() = default;

XmobTypeObject* XmobTypeObject::from(IXmobType* type) {
  if (!type) return nullptr;
  com::ComPtr<IXmobTypeInternal> internal = com::queryInterface<IXmobTypeInternal>(type);
  return internal ? internal->self() : nullptr;
}

IXmobObjectType* XmobTypeObject::objectType() {
  if (m_kind != TypeKind::Object) {
    tql::WString text(u"\"");
    text += m_name.name;
    text += u"\" is not an object type";
    throwXmob(ErrorCode::UnknownType, text);
  }
  return this;
}

IXmobTypeBinding* XmobTypeObject::binding() {
  std::shared_ptr<TypeTable> table = m_table.lock();
  return table ? table->findBinding(m_name.namespaceUri, m_name.name) : nullptr;
}

IXmobProperty* XmobTypeObject::property(int32_t number) {
  if (IXmobProperty* found = findProperty(number)) return found;
  tql::WString text(u"type \"");
  text += m_name.name;
  text += u"\" has no property ";
  text += tql::fromUtf8(std::to_string(number));
  throwXmob(ErrorCode::UnknownProperty, text);
}

IXmobProperty* XmobTypeObject::findProperty(int32_t number) {
  auto it = m_byNumber.find(number);
  return it == m_byNumber.end() ? nullptr : it->second;
}

IXmobProperty* XmobTypeObject::propertyAt(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_properties.size()) return nullptr;
  return m_properties[static_cast<std::size_t>(index)].get();
}

void XmobTypeObject::addProperties(const PackageType& declared) {
  m_properties.reserve(declared.properties.size());
  for (const PackageProperty& p : declared.properties) {
    m_properties.push_back(std::make_unique<XmobPropertyObject>(this, p));
    XmobPropertyObject* property = m_properties.back().get();
    m_byNumber.emplace(p.number, property);
    m_byElement.emplace(std::u16string(p.elementName.view()), property);
  }
}

XmobPropertyObject* XmobTypeObject::findByElement(std::u16string_view localName) {
  auto it = m_byElement.find(std::u16string(localName));
  return it == m_byElement.end() ? nullptr : it->second;
}

void XmobTypeObject::clearLinks() {
  for (auto& property : m_properties) property->clearLinks();
}

// ---- XmobTypeRefObject ----

XmobTypeRefObject::XmobTypeRefObject(std::weak_ptr<TypeTable> table, QualifiedName name)
    : m_table(std::move(table)), m_name(std::move(name)) {}

IXmobType* XmobTypeRefObject::type() {
  std::shared_ptr<TypeTable> table = m_table.lock();
  com::ComPtr<XmobTypeObject> found =
      table ? table->findType(m_name.namespaceUri, m_name.name) : nullptr;
  if (!found) {
    tql::WString text(u"no type \"");
    text += m_name.name;
    text += u"\" in namespace \"";
    text += m_name.namespaceUri;
    text += u"\"";
    throwXmob(ErrorCode::UnknownType, text);
  }
  // The table keeps the type alive; the pointer is borrowed like every lookup's.
  return found.get();
}

// ---- TypeTable ----

namespace {

struct BuiltinRow {
  const char16_t* namespaceUri;
  const char16_t* name;
  TypeKind kind;
  BuiltinKind builtin;
};

constexpr BuiltinRow kBuiltins[] = {
    {kXmlSchemaNamespace, u"boolean", TypeKind::Simple, BuiltinKind::Boolean},
    {kXmlSchemaNamespace, u"int", TypeKind::Simple, BuiltinKind::Int},
    {kXmlSchemaNamespace, u"unsignedInt", TypeKind::Simple, BuiltinKind::UnsignedInt},
    {kXmlSchemaNamespace, u"long", TypeKind::Simple, BuiltinKind::Long},
    {kXmlSchemaNamespace, u"unsignedLong", TypeKind::Simple, BuiltinKind::UnsignedLong},
    {kXmlSchemaNamespace, u"decimal", TypeKind::Simple, BuiltinKind::Decimal},
    {kXmlSchemaNamespace, u"double", TypeKind::Simple, BuiltinKind::Double},
    {kXmlSchemaNamespace, u"string", TypeKind::Simple, BuiltinKind::String},
    {kXmlSchemaNamespace, u"dateTime", TypeKind::Simple, BuiltinKind::DateTime},
    {kCoreNamespace, u"LocalString", TypeKind::Value, BuiltinKind::LocalString},
    {kCoreNamespace, u"Color", TypeKind::Value, BuiltinKind::Color},
    {kCoreNamespace, u"Font", TypeKind::Value, BuiltinKind::Font},
    {kCoreNamespace, u"Border", TypeKind::Value, BuiltinKind::Border},
    {kCoreNamespace, u"Line", TypeKind::Value, BuiltinKind::Line},
    {kCoreNamespace, u"TypeDescription", TypeKind::Value, BuiltinKind::TypeDescription},
    {kCoreNamespace, u"Picture", TypeKind::Value, BuiltinKind::Picture},
    {kCoreNamespace, u"Array", TypeKind::Value, BuiltinKind::Array},
    {kCoreNamespace, u"Undefined", TypeKind::Value, BuiltinKind::Undefined},
};

}  // namespace

TypeTable::~TypeTable() { clear(); }

std::u16string TypeTable::key(std::u16string_view namespaceUri, std::u16string_view name) {
  std::u16string k;
  k.reserve(namespaceUri.size() + name.size() + 1);
  k += namespaceUri;
  // A space cannot occur in a type name, so the key is unambiguous.
  k += u' ';
  k += name;
  return k;
}

void TypeTable::addBuiltins(const std::shared_ptr<TypeTable>& self) {
  std::unique_lock lock(m_mutex);
  for (const BuiltinRow& row : kBuiltins) {
    QualifiedName name{tql::WString(row.namespaceUri), tql::WString(row.name)};
    auto type = com::makeObject<XmobTypeObject, IXmobTypeInternal>(self, name, row.kind,
                                                                   row.builtin, false);
    m_types[key(row.namespaceUri, row.name)] = com::ComPtr<XmobTypeObject>(type->self());
    m_builtins[static_cast<std::size_t>(row.builtin)] = com::ComPtr<XmobTypeObject>(type->self());
  }
}

com::ComPtr<XmobTypeObject> TypeTable::findType(std::u16string_view namespaceUri,
                                                std::u16string_view name) {
  std::shared_lock lock(m_mutex);
  auto it = m_types.find(key(namespaceUri, name));
  return it == m_types.end() ? nullptr : it->second;
}

IXmobTypeBinding* TypeTable::findBinding(std::u16string_view namespaceUri,
                                         std::u16string_view name) {
  std::shared_lock lock(m_mutex);
  auto it = m_bindingsByName.find(key(namespaceUri, name));
  return it == m_bindingsByName.end() ? nullptr : it->second.binding;
}

IXmobTypeBinding* TypeTable::findBinding(const CLSID& typeClsid) {
  std::shared_lock lock(m_mutex);
  auto it = m_bindingsByClsid.find(typeClsid);
  return it == m_bindingsByClsid.end() ? nullptr : it->second;
}

IXmobTypeRef* TypeTable::typeRef(const std::shared_ptr<TypeTable>& self,
                                 std::u16string_view namespaceUri, std::u16string_view name) {
  std::u16string k = key(namespaceUri, name);
  {
    std::shared_lock lock(m_mutex);
    auto it = m_refs.find(k);
    if (it != m_refs.end()) return it->second.get();
  }
  auto made = com::makeObject<XmobTypeRefObject, IXmobTypeRef>(
      self, QualifiedName{tql::WString(namespaceUri), tql::WString(name)});
  std::unique_lock lock(m_mutex);
  auto [it, inserted] = m_refs.emplace(std::move(k), nullptr);
  if (inserted)
    it->second = com::ComPtr<XmobTypeRefObject>(static_cast<XmobTypeRefObject*>(made.get()));
  return it->second.get();
}

void TypeTable::endBinding(const BindingEntry& entry) {
  if (entry.isDisposable) {
    com::ComPtr<IXmobDisposable> disposable = com::queryInterface<IXmobDisposable>(entry.binding);
    // The binding's own AddRef and Release do nothing, so the temporary reference above is harmless.
    IXmobDisposable* raw = disposable.detach();
    if (raw) raw->destroy();
  } else {
    entry.binding->Release();
  }
}

void TypeTable::registerBinding(const std::shared_ptr<TypeTable>& self, IXmobTypeBinding* binding) {
  tql::WString ns = binding->getNamespaceUri();
  tql::WString name = binding->getTypeName();
  if (name.empty()) throwXmob(ErrorCode::InvalidArgument, u"a binding without a type name");
  BindingEntry entry;
  entry.binding = binding;
  entry.typeClsid = binding->getTypeClsid();
  entry.isDisposable = static_cast<bool>(com::queryInterface<IXmobDisposable>(binding));
  bool isEnumeration = static_cast<bool>(com::queryInterface<IXmobEnumBinding>(binding));
  if (!entry.isDisposable) binding->AddRef();

  std::u16string k = key(ns, name);
  BindingEntry replaced;
  {
    std::unique_lock lock(m_mutex);
    auto it = m_bindingsByName.find(k);
    if (it != m_bindingsByName.end()) {
      replaced = it->second;
      auto byClsid = m_bindingsByClsid.find(replaced.typeClsid);
      if (byClsid != m_bindingsByClsid.end() && byClsid->second == replaced.binding)
        m_bindingsByClsid.erase(byClsid);
      it->second = entry;
    } else {
      m_bindingsByName.emplace(k, entry);
    }
    if (!(entry.typeClsid == com::kNullGuid)) m_bindingsByClsid[entry.typeClsid] = binding;
    auto type = m_types.find(k);
    if (type == m_types.end()) {
      // A binding that no package describes still names a type: an enumeration, or an object
      // whose content the binding writes without numbered properties.
      auto made = com::makeObject<XmobTypeObject, IXmobTypeInternal>(
          self, QualifiedName{ns, name}, isEnumeration ? TypeKind::Enumeration : TypeKind::Object,
          BuiltinKind::None, true);
      m_types.emplace(k, com::ComPtr<XmobTypeObject>(made->self()));
    }
  }
  // Ended outside the lock: a binding's destroy may call back into the registry.
  if (replaced.binding && replaced.binding != binding) endBinding(replaced);
}

void TypeTable::addPackage(const std::shared_ptr<TypeTable>& self, const TypePackage& package,
                           std::u16string_view source) {
  std::vector<std::pair<std::u16string, com::ComPtr<XmobTypeObject>>> made;
  made.reserve(package.types().size());
  for (const PackageType& declared : package.types()) {
    auto type = com::makeObject<XmobTypeObject, IXmobTypeInternal>(
        self, declared.name, TypeKind::Object, BuiltinKind::None, false);
    type->self()->addProperties(declared);
    made.emplace_back(key(declared.name.namespaceUri, declared.name.name),
                      com::ComPtr<XmobTypeObject>(type->self()));
  }
  std::unique_lock lock(m_mutex);
  for (auto& [k, type] : made) {
    auto it = m_types.find(k);
    if (it != m_types.end() && !it->second->isImplicit()) {
      tql::WString text(u"Type package ");
      text += source;
      text += u": type \"";
      text += type->name();
      text += u"\" is already defined";
      throwXmob(ErrorCode::BadPackage, text);
    }
  }
  for (auto& [k, type] : made) m_types[k] = std::move(type);
}

void TypeTable::addNamespace(std::u16string_view namespaceUri) {
  std::unique_lock lock(m_mutex);
  for (const tql::WString& ns : m_namespaces)
    if (ns == namespaceUri) return;
  m_namespaces.emplace_back(namespaceUri);
}

void TypeTable::setPreferredPrefix(std::u16string_view prefix, std::u16string_view namespaceUri) {
  std::unique_lock lock(m_mutex);
  m_prefixes[std::u16string(namespaceUri)] = tql::WString(prefix);
}

std::vector<tql::WString> TypeTable::namespaces() {
  std::shared_lock lock(m_mutex);
  return m_namespaces;
}

tql::WString TypeTable::preferredPrefix(std::u16string_view namespaceUri) {
  std::shared_lock lock(m_mutex);
  auto it = m_prefixes.find(std::u16string(namespaceUri));
  return it == m_prefixes.end() ? tql::WString() : it->second;
}

void TypeTable::clear() {
  std::unordered_map<std::u16string, com::ComPtr<XmobTypeObject>> types;
  std::unordered_map<std::u16string, BindingEntry> bindings;
  std::unordered_map<std::u16string, com::ComPtr<XmobTypeRefObject>> refs;
  {
    std::unique_lock lock(m_mutex);
    types.swap(m_types);
    bindings.swap(m_bindingsByName);
    refs.swap(m_refs);
    m_bindingsByClsid.clear();
  }
  // The built-in types hold no links; they are dropped with the rest only when the table itself ends.
  for (auto& [k, type] : types) type->clearLinks();
  for (auto& [k, entry] : bindings) endBinding(entry);
}

}  // namespace xmob
