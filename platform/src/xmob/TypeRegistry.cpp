#include "TypeRegistry.h"

#include <mutex>

#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultOf.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

class TypeRegistry : public com::ObjectRoot<TypeRegistry>,
                     public IXmobTypeRegistry,
                     public IXmobRegistryInternal {
 public:
  explicit TypeRegistry(IResourceResolver* resolver)
      : m_resolver(resolver), m_table(std::make_shared<TypeTable>()) {
    m_table->addBuiltins(m_table);
  }

  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<TypeRegistry> kInterfaceMap[] = {
      com::entry<TypeRegistry, IXmobTypeRegistry>(),
      com::entry<TypeRegistry, IXmobRegistryInternal>()};

  // The table and the types it holds would keep each other alive; clearing it here ends the cycle
  // and ends the bindings.
  void finalRelease() { m_table->clear(); }

  HRESULT registerBinding(IXmobTypeBinding* binding) override {
    if (!binding) return S_FALSE;
    return guarded([&] { m_table->registerBinding(m_table, binding); });
  }

  HRESULT loadPackage(const core::URL& url) override {
    return guarded([&] {
      if (!m_resolver)
        throwXmob(ErrorCode::ResourceNotFound, u"no resource resolver for type packages");
      std::string bytes;
      tql::WString name = url.toString();
      if (FAILED(m_resolver->readResource(url, bytes)))
        throwXmob(ErrorCode::ResourceNotFound, name);
      m_table->addPackage(m_table, TypePackage::parse(bytes, name), name);
    });
  }

  HRESULT addNamespace(std::u16string_view namespaceUri) override {
    if (namespaceUri.empty()) return E_INVALIDARG;
    return guarded([&] { m_table->addNamespace(namespaceUri); });
  }

  HRESULT setPreferredPrefix(std::u16string_view prefix,
                             std::u16string_view namespaceUri) override {
    if (!isPrefix(prefix) || namespaceUri.empty()) return E_INVALIDARG;
    return guarded([&] { m_table->setPreferredPrefix(prefix, namespaceUri); });
  }

  HRESULT loadPackageText(std::string_view text, std::u16string_view sourceName) override {
    return guarded(
        [&] { m_table->addPackage(m_table, TypePackage::parse(text, sourceName), sourceName); });
  }

  IXmobType* findType(std::u16string_view namespaceUri, std::u16string_view name) override {
    // The table keeps the type alive; lookups hand out borrowed pointers.
    return m_table->findType(namespaceUri, name).get();
  }

  IXmobTypeBinding* findBinding(const CLSID& typeClsid) override {
    return m_table->findBinding(typeClsid);
  }

  tql::WString lastError() override {
    std::lock_guard<std::mutex> lock(m_errorMutex);
    return m_lastError;
  }

  std::shared_ptr<TypeTable> table() override { return m_table; }

 private:
  static bool isPrefix(std::u16string_view prefix) {
    if (prefix.empty()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char16_t c = prefix[i];
      bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
                (i > 0 && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.'));
      if (!ok) return false;
    }
    // "xml..." prefixes are reserved by XML itself.
    return !(prefix.size() >= 3 && (prefix[0] | 0x20) == u'x' && (prefix[1] | 0x20) == u'm' &&
             (prefix[2] | 0x20) == u'l');
  }

  template <class F>
  HRESULT guarded(F&& f) {
    try {
      f();
      return S_OK;
    } catch (const core::Exception& e) {
      remember(e.message());
      return E_FAIL;
    } catch (const std::bad_alloc&) {
      remember(u"out of memory");
      return E_OUTOFMEMORY;
    } catch (...) {
      remember(u"unexpected failure");
      return E_UNEXPECTED;
    }
  }

  void remember(const tql::WString& text) {
    std::lock_guard<std::mutex> lock(m_errorMutex);
    m_lastError = text;
  }

  com::ComPtr<IResourceResolver> m_resolver;
  std::shared_ptr<TypeTable> m_table;
  std::mutex m_errorMutex;
  tql::WString m_lastError;
};

}  // namespace

std::shared_ptr<TypeTable> tableOf(IXmobTypeRegistry* registry) {
  com::ComPtr<IXmobRegistryInternal> internal =
      com::queryInterface<IXmobRegistryInternal>(registry);
  if (!internal) throwXmob(ErrorCode::InvalidArgument, u"no type registry of the XML services");
  return internal->table();
}

com::ComPtr<IXmobTypeRegistry> createXmobTypeRegistry(IResourceResolver* resolver) {
  return com::makeObject<TypeRegistry, IXmobTypeRegistry>(resolver);
}

}  // namespace xmob
