#include "platform/host/TestProcess.h"

#include "TestProcessState.h"
#include "platform/com/HResultOf.h"
#include "platform/com/RefCount.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/memx/Memx.h"
#include "platform/tql/StringUtil.h"
#include "platform/tql/Utf.h"

#include <cstdio>

namespace host {

namespace {

// Bounds for what a record points to: a map or list longer than this is taken as unterminated.
constexpr int32_t kMaxCategories = 256;
constexpr int32_t kMaxScriptNames = 16;
constexpr uint32_t kErrorAlreadyExists = 183;

/// The outer object inside which the process makes a Service class: it answers IUnknown itself
/// and every other interface from the service.
class ServiceOuter final : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::iid) {
      *out = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return m_inner ? m_inner->QueryInterface(iid, out) : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return m_refCount.increment(); }
  uint32_t Release() override {
    uint32_t count = m_refCount.decrement();
    if (count == 0) {
      m_refCount.markDestroying();
      memx_delete_size(this);
    }
    return count;
  }

  void setInner(com::ComPtr<IUnknown> inner) { m_inner = std::move(inner); }
  /// Ends the service; the outer object stays alive for calls the service makes while it goes.
  void releaseInner() {
    com::ComPtr<IUnknown> inner = std::move(m_inner);
    inner.reset();
  }

 private:
  com::RefCount m_refCount;
  com::ComPtr<IUnknown> m_inner;
};

bool isXmlTypeBinding(IUnknown* object) {
  void* binding = nullptr;
  if (FAILED(object->QueryInterface(ids::kIID_XmobTypeBinding, &binding)) || !binding) return false;
  static_cast<IUnknown*>(binding)->Release();
  return true;
}

}  // namespace

tql::WString guidText(const GUID& guid) { return tql::fromUtf8(com::toString(guid)); }

tql::WString hresultText(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return tql::fromUtf8(text);
}

void endObject(com::ComPtr<IUnknown> object) {
  if (!object) return;
  void* lifetime = nullptr;
  if (SUCCEEDED(object->QueryInterface(core::TypeObjectLifetime::iid, &lifetime)) && lifetime) {
    // An object that counts no references ends only through its lifetime interface.
    object.detach();
    static_cast<core::TypeObjectLifetime*>(lifetime)->destroy();
    return;
  }
  object.reset();
}

TestProcess::ClassEntry* TestProcess::findEntry(const CLSID& clsid) const {
  auto found = m_byClsid.find(clsid);
  return found == m_byClsid.end() ? nullptr : found->second;
}

HRESULT TestProcess::factoryOf(ClassEntry& entry, com::ComPtr<IClassFactory>& factory) {
  if (!entry.factory) {
    core::ModuleClassRecord& record = *entry.record;
    com::ComPtr<IClassFactory> made;
    HRESULT hr = com::hresultOf([&] {
      return record.createClassObject(record.createInstance, IClassFactory::iid, made.putVoid());
    });
    if (FAILED(hr)) return hr;
    if (!made) return E_UNEXPECTED;
    entry.factory = std::move(made);
  }
  factory = entry.factory;
  return S_OK;
}

HRESULT TestProcess::createShared(ClassEntry& entry, const IID& iid, void** out) {
  if (!entry.shared) {
    com::ComPtr<IClassFactory> factory;
    HRESULT hr = factoryOf(entry, factory);
    if (FAILED(hr)) return hr;
    com::ComPtr<IUnknown> object;
    hr = factory->CreateInstance(nullptr, IUnknown::iid, object.putVoid());
    if (FAILED(hr)) return hr;
    if (!object) return E_UNEXPECTED;
    if (isXmlTypeBinding(object.get())) {
      // The registry that takes a binding ends it, so the process must not keep it; and the
      // module's code must stay mapped as long as such a binding may live.
      m_modules[entry.info.module].keepMapped = true;
      hr = object->QueryInterface(iid, out);
      if (FAILED(hr)) endObject(std::move(object));
      return hr;
    }
    entry.shared = object.get();
    m_owned.push_back(OwnedObject{entry.info.module, false, std::move(object)});
  }
  return entry.shared->QueryInterface(iid, out);
}

HRESULT TestProcess::createObjectResult(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::unique_lock<std::recursive_mutex> lock(m_mutex);
  ClassEntry* entry = findEntry(clsid);
  if (!entry) return REGDB_E_CLASSNOTREG;
  HRESULT hr = S_OK;
  if (entry->info.kind == core::ClassKind::Shared) {
    hr = createShared(*entry, iid, out);
  } else {
    com::ComPtr<IClassFactory> factory;
    hr = factoryOf(*entry, factory);
    const ModuleId module = entry->info.module;
    // The object is made without the process's lock: its construction takes locks of its own
    // (a resource bundle, a factory's), and another thread may hold one of those while it asks
    // the process for a service.
    lock.unlock();
    if (SUCCEEDED(hr)) hr = factory->CreateInstance(nullptr, iid, out);
    // A binding ends when the registry that takes it ends, which may be after the module's
    // revocation: its code must stay mapped as long as such a binding may live.
    if (SUCCEEDED(hr) && *out && isXmlTypeBinding(static_cast<IUnknown*>(*out))) {
      lock.lock();
      m_modules[module].keepMapped = true;
    }
  }
  if (FAILED(hr)) *out = nullptr;
  return hr;
}

bool TestProcess::createObject(const CLSID& clsid, const IID& iid, void** out) {
  return SUCCEEDED(createObjectResult(clsid, iid, out));
}

bool TestProcess::createAggregated(const CLSID& clsid, IUnknown* outer, IUnknown** inner) {
  if (!inner) return false;
  *inner = nullptr;
  if (!outer) return false;
  com::ComPtr<IClassFactory> factory;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ClassEntry* entry = findEntry(clsid);
    if (!entry) return false;
    if (FAILED(factoryOf(*entry, factory))) return false;
  }
  // Made without the process's lock, as createObjectResult makes its objects.
  HRESULT hr = factory->CreateInstance(outer, IUnknown::iid, reinterpret_cast<void**>(inner));
  if (FAILED(hr)) *inner = nullptr;
  return SUCCEEDED(hr) && *inner;
}

HRESULT TestProcess::getClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ClassEntry* entry = findEntry(clsid);
  if (!entry) return REGDB_E_CLASSNOTREG;
  com::ComPtr<IClassFactory> factory;
  HRESULT hr = factoryOf(*entry, factory);
  return FAILED(hr) ? hr : factory->QueryInterface(iid, out);
}

com::ComPtr<IUnknown> TestProcess::instantiate(const CLSID& clsid, const IID& iid) {
  void* raw = nullptr;
  HRESULT hr = createObjectResult(clsid, iid, &raw);
  if (SUCCEEDED(hr) && raw) return com::ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(raw));
  tql::WString message(u"Cannot create an object of the class ");
  message += guidText(clsid);
  if (hr == REGDB_E_CLASSNOTREG) {
    message += u": the class is not registered";
  } else if (hr == E_NOINTERFACE) {
    message += u": it has no interface ";
    message += guidText(iid);
  } else {
    message += u": the creation failed with ";
    message += hresultText(hr);
  }
  core::throwPlatformError(message);
}

com::ComPtr<IUnknown> TestProcess::instantiateAggregated(const CLSID& clsid, IUnknown* outer) {
  if (!outer) core::throwPlatformError(u"An aggregated object needs an outer object");
  if (!findClass(clsid)) {
    tql::WString message(u"Cannot create an aggregated object of the class ");
    message += guidText(clsid);
    message += u": the class is not registered";
    core::throwPlatformError(message);
  }
  IUnknown* inner = nullptr;
  if (!createAggregated(clsid, outer, &inner)) {
    tql::WString message(u"Cannot create an aggregated object of the class ");
    message += guidText(clsid);
    message += u": the class refused or failed";
    core::throwPlatformError(message);
  }
  return com::ComPtr<IUnknown>::adopt(inner);
}

void* TestProcess::startService(ClassEntry& entry) {
  if (entry.serviceInterface) return entry.serviceInterface;
  // A service that asks for itself while it is being made gets nothing rather than recursion.
  if (entry.startingService) return nullptr;
  entry.startingService = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{entry.startingService};

  const GUID& serviceId = *entry.info.serviceId;
  com::ComPtr<IClassFactory> factory;
  HRESULT hr = factoryOf(entry, factory);
  com::ComPtr<IUnknown> outer;
  if (SUCCEEDED(hr)) {
    ServiceOuter* made = memx_new_nothrow<ServiceOuter>();
    if (!made) return nullptr;
    outer = com::ComPtr<IUnknown>(made);
    com::ComPtr<IUnknown> inner;
    hr = factory->CreateInstance(outer.get(), IUnknown::iid, inner.putVoid());
    if (SUCCEEDED(hr) && inner)
      static_cast<ServiceOuter*>(outer.get())->setInner(std::move(inner));
    else if (SUCCEEDED(hr))
      hr = E_UNEXPECTED;
  }
  void* service = nullptr;
  if (SUCCEEDED(hr)) hr = outer->QueryInterface(serviceId, &service);
  if (FAILED(hr) || !service) {
    if (outer) static_cast<ServiceOuter*>(outer.get())->releaseInner();
    tql::WString text(u"The service ");
    text += guidText(serviceId);
    text += u" of the class ";
    text += guidText(entry.info.clsid);
    text += u" did not start: ";
    text += hresultText(FAILED(hr) ? hr : E_NOINTERFACE);
    addProblem(entry.info.module, std::move(text));
    return nullptr;
  }
  // The process holds the outer object; the service pointer itself is handed out uncounted.
  static_cast<IUnknown*>(service)->Release();
  m_owned.push_back(OwnedObject{entry.info.module, true, std::move(outer)});
  entry.serviceInterface = service;
  return service;
}

void* TestProcess::getService(const GUID& serviceId) {
  std::unique_lock<std::recursive_mutex> lock(m_mutex);
  auto found = m_services.find(serviceId);
  if (found != m_services.end()) return found->second.iface;
  if (!m_xmlStarted &&
      (serviceId == ids::kSID_XmobTypeRegistry || serviceId == ids::kSID_XmobSchemaRegistry)) {
    // The registries start with the XML services, on their first use (loaded without the
    // lock, as xml() says); a failure to load them has been reported, and there is no registry.
    lock.unlock();
    try {
      xml();
    } catch (...) {
      return nullptr;
    }
    lock.lock();
    found = m_services.find(serviceId);
    if (found != m_services.end()) return found->second.iface;
  }
  for (const std::unique_ptr<ClassEntry>& entry : m_classes)
    if (entry->info.kind == core::ClassKind::Service && *entry->info.serviceId == serviceId)
      return startService(*entry);
  return nullptr;
}

void TestProcess::findClassesImplementing(std::vector<CLSID>& classes, const GUID& category) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  classes.clear();
  for (const std::unique_ptr<ClassEntry>& entry : m_classes)
    for (const GUID& implemented : entry->info.categories)
      if (implemented == category) {
        classes.push_back(entry->info.clsid);
        break;
      }
}

HRESULT TestProcess::registerClass(core::ModuleClassRecord& record, core::MODX_Module& module) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ModuleId owner = m_loadingModule;
  tql::WString prefix(u"Module \"");
  prefix += tql::fromUtf8(module.name() ? module.name() : "");
  prefix += u"\": ";
  auto refuse = [&](const char16_t* what, HRESULT code) {
    tql::WString text = prefix;
    if (record.clsid) {
      text += u"class ";
      text += guidText(*record.clsid);
      text += u" ";
    }
    text += what;
    addProblem(owner, std::move(text));
    return code;
  };
  if (!record.clsid) return refuse(u"a class record has no class identifier", E_INVALIDARG);
  if (!record.createClassObject || !record.createInstance)
    return refuse(u"has no creator", E_INVALIDARG);
  if (record.classKind < 0 || record.classKind > 2)
    return refuse(u"has an unknown class kind", E_INVALIDARG);
  auto kind = static_cast<core::ClassKind>(record.classKind);
  if (kind == core::ClassKind::Service && !record.serviceId)
    return refuse(u"is a service without a service identifier", E_INVALIDARG);
  if (findEntry(*record.clsid))
    return refuse(u"is registered already", HRESULT_FROM_WIN32(kErrorAlreadyExists));

  auto entry = std::make_unique<ClassEntry>();
  entry->record = &record;
  entry->descriptor = &module;
  ClassInfo& info = entry->info;
  info.clsid = *record.clsid;
  info.kind = kind;
  if (record.serviceId) info.serviceId = *record.serviceId;
  info.moduleName = record.moduleName ? record.moduleName : (module.name() ? module.name() : "");
  info.module = owner;
  // The map and the names are copied, so that nothing of the module is read after registration
  // but its creators.
  try {
    const core::CategoryMapEntry* map = record.categoryMap ? record.categoryMap() : nullptr;
    for (int32_t i = 0; map && map[i].kind != core::kCategoryMapEnd; ++i) {
      if (i == kMaxCategories) return refuse(u"has a category map without an end", E_INVALIDARG);
      if (!map[i].category)
        return refuse(u"has a category map entry without a category", E_INVALIDARG);
      if (map[i].kind == core::kCategoryImplemented) info.categories.push_back(*map[i].category);
    }
    core::ScriptNameList names = record.scriptNames ? record.scriptNames() : nullptr;
    for (int32_t i = 0; names && names[i]; ++i) {
      if (i == kMaxScriptNames)
        return refuse(u"has a script-name list without an end", E_INVALIDARG);
      info.scriptNames.emplace_back(names[i]);
    }
  } catch (const core::Exception& error) {
    return refuse(error.message().c_str(), E_FAIL);
  } catch (const std::exception&) {
    return refuse(u"failed to describe itself", E_FAIL);
  }
  m_byClsid[info.clsid] = entry.get();
  m_classes.push_back(std::move(entry));
  return S_OK;
}

void TestProcess::endOwnedObjects(ModuleId module) {
  for (bool services : {true, false}) {
    // Taken out first: ending an object runs module code, which may ask the process for more.
    std::vector<OwnedObject> ending;
    for (auto it = m_owned.begin(); it != m_owned.end();) {
      if (it->isService == services && (module == kNoModule || it->module == module)) {
        ending.push_back(std::move(*it));
        it = m_owned.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
      if (it->isService)
        static_cast<ServiceOuter*>(it->object.get())->releaseInner();
      else
        endObject(std::move(it->object));
      it->object.reset();
    }
  }
}

void TestProcess::eraseEntry(ClassEntry* entry) {
  m_byClsid.erase(entry->info.clsid);
  std::erase_if(m_classes, [entry](const std::unique_ptr<ClassEntry>& candidate) {
    return candidate.get() == entry;
  });
}

HRESULT TestProcess::revokeClass(core::ModuleClassRecord& record, core::MODX_Module&) {
  if (!record.clsid) return E_INVALIDARG;
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ClassEntry* entry = findEntry(*record.clsid);
  // A library loaded twice shares its records: only the loading that registered a class revokes it.
  if (!entry || entry->record != &record) return S_FALSE;
  if (m_loadingModule != kNoModule && entry->info.module != m_loadingModule) return S_FALSE;
  eraseEntry(entry);
  return S_OK;
}

bool TestProcess::withdrawClass(const CLSID& clsid) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ClassEntry* entry = findEntry(clsid);
  if (!entry) return false;
  eraseEntry(entry);
  return true;
}

void TestProcess::moduleFailed(core::MODX_Module& module, const char16_t* message) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  tql::WString text(u"Module \"");
  text += tql::fromUtf8(module.name() ? module.name() : "");
  text += u"\" failed to start: ";
  text += message ? message : u"no reason given";
  addProblem(m_loadingModule, std::move(text));
}

std::vector<ClassInfo> TestProcess::classes(ModuleId module) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  std::vector<ClassInfo> result;
  for (const std::unique_ptr<ClassEntry>& entry : m_classes)
    if (module == kNoModule || entry->info.module == module) result.push_back(entry->info);
  return result;
}

std::optional<ClassInfo> TestProcess::findClass(const CLSID& clsid) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ClassEntry* entry = findEntry(clsid);
  if (!entry) return std::nullopt;
  return entry->info;
}

std::optional<CLSID> TestProcess::findClassByScriptName(std::u16string_view name) const {
  if (name.empty()) return std::nullopt;
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  for (const std::unique_ptr<ClassEntry>& entry : m_classes)
    for (const tql::WString& scriptName : entry->info.scriptNames)
      if (core::compare_nocase(scriptName.view(), name) == 0) return entry->info.clsid;
  return std::nullopt;
}

}  // namespace host
