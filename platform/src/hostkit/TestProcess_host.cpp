// The process's life, its services and fakes, the host hooks and the bookkeeping of loaded modules.
#include "platform/host/TestProcess.h"

#include "BuiltinModule.h"
#include "TestProcessState.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/EventRecipientImplBase.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/grphcs/PictureService.h"
#include "platform/host/DirectoryResolver.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/FakeDiagnostics.h"
#include "platform/host/FakeLineStyleRegistry.h"
#include "platform/host/FakeSettingsStorage.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/XmlServices.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"
#include "platform/xmob/XmobModule.h"

#include <atomic>
#include <cstdio>
#include <dlfcn.h>

#ifndef CHART_SOURCE_DIR
#error "hostkit is built with CHART_SOURCE_DIR, the root of the source tree"
#endif

namespace host {

namespace {

// Holds the one running process. The constructor claims the slot by swapping null for itself, so
// of two threads constructing at the same moment one gets the exception. The destructor and the
// constructor's failure path put null back, after which another process can start.
std::atomic<TestProcess*> g_current{nullptr};

}  // namespace

// Claims the global slot first and becomes core's current process before the fakes and built-in
// classes register. A throw from either registration is undone by hand in the catch block, because
// the destructor does not run for an object whose constructor failed.
TestProcess::TestProcess() {
  TestProcess* expected = nullptr;
  if (!g_current.compare_exchange_strong(expected, this))
    core::throwPlatformError(u"A TestProcess exists already: only one process runs at a time");
  m_uiLanguage = tql::WString(u"en");
  m_numericFormat = std::make_unique<core::NumericFormat>();
  m_previousProcess = core::set_current_process(this);
  try {
    registerFakes();
    registerBuiltins();
  } catch (...) {
    m_services.clear();
    core::set_current_process(m_previousProcess);
    g_current.store(nullptr);
    throw;
  }
  // The two hooks go in after the registrations that can throw, so the catch block above has no
  // hooks to put back. The values they replace are kept for the destructor.
  m_previousCreator = core::setObjectCreator(&TestProcess::hookCreate);
  m_previousLoader = core::setTextLoader(&TestProcess::hookLoadText);
}

// Takes the process down in order of dependence: event recipients, loaded modules, built-in
// classes and owned objects, host extensions, hooks, services, fakes, and then the library
// handles. The process pointers are put back last, so code that runs during the earlier steps
// still finds this object through current().
TestProcess::~TestProcess() {
  core::EventDelivery death = core::raise_event(core::kProcessDeathEvent);
  // Failures are printed and not thrown: a destructor is noexcept by default, so an exception
  // leaving it would terminate the program.
  if (death.failed > 0)
    std::fprintf(stderr,
                 "TestProcess: %d recipient(s) of the process-death event failed; the first: %s\n",
                 death.failed, tql::toUtf8(death.firstError).c_str());

  // Modules go first, while the services they use still exist; their libraries stay mapped
  // until the services, which may hold objects of theirs, are gone.
  std::vector<ModuleLoader*> loaders = m_loaders;
  // The loop runs over a copy because detachLoader erases from m_loaders, which would invalidate
  // an iterator over the member itself.
  for (ModuleLoader* loader : loaders) loader->detachProcess();
  m_loaders.clear();

  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Revocation runs with the built-in module marked as the loading one, the same state in which
    // registerBuiltins registered these classes.
    m_loadingModule = kBuiltinModule;
    builtinModule().revokeAll(this, this);
    m_loadingModule = kNoModule;
    // The owned objects end while the class entries still exist. The entries hold uncounted
    // pointers to them, so no entry should be used between this call and the two clears.
    endOwnedObjects(kNoModule);
    m_classes.clear();
    m_byClsid.clear();
  }
  // hostExtensions() returns a copy, so an extension that calls removeHostExtension while it
  // detaches does not disturb the loop.
  for (FakeChartHostExtension* extension : hostExtensions()) extension->detachProcess();
  m_hostExtensions.clear();

  core::setTextLoader(m_previousLoader);
  core::setObjectCreator(m_previousCreator);
  // A registered fake is counted by its service entry and again by its member, so clearing the map
  // does not end it yet; the resets below drop the second reference.
  m_services.clear();
  m_appEnvironment.reset();
  m_lineStyles.reset();
  m_settingsStorage.reset();
  m_diagnostics.reset();
  m_timelines.reset();
  m_resources.reset();
  m_bundles.clear();

  // Handles are closed only after the services and fakes have been released, because a Release may
  // run code inside one of these libraries. A failed dlclose is printed and the loop goes on to
  // the next handle.
  for (auto& [module, state] : m_modules)
    for (void* handle : state.deferredHandles)
      if (dlclose(handle) != 0)
        std::fprintf(stderr, "TestProcess: closing %s failed: %s\n", state.path.c_str(), dlerror());
  m_modules.clear();

  core::set_current_process(m_previousProcess);
  g_current.store(nullptr);
}

TestProcess* TestProcess::current() { return g_current.load(); }

// The resolver must come first, since setResourceDirectory asks m_resources for its setup
// interface. Each fake is stored through the pointer of its one interface, which the typed
// accessors below depend on. The element factory is kept in m_timelines without being registered
// as a service here, while the markup and picture services are held by their service entries alone
// once the locals go.
void TestProcess::registerFakes() {
  m_resources = createDirectoryResolver();
  setResourceDirectory(u"chart", std::string(CHART_SOURCE_DIR) + "/chart/resources");
  registerService(ids::kSID_ResourceResolver, m_resources.get(), ids::kIID_ResourceResolver);

  m_appEnvironment = com::ComPtr<IUnknown>(com::makeObject<FakeAppEnvironment, AppEnvironment>());
  registerService(ids::kSID_AppEnvironment, m_appEnvironment.get(), AppEnvironment::iid);
  m_lineStyles = com::ComPtr<IUnknown>(com::makeObject<FakeLineStyleRegistry, LineStyleRegistry>());
  registerService(ids::kSID_LineStyleRegistry, m_lineStyles.get(), LineStyleRegistry::iid);
  m_settingsStorage =
      com::ComPtr<IUnknown>(com::makeObject<FakeSettingsStorage, SettingsStorage>());
  registerService(ids::kSID_SettingsStorage, m_settingsStorage.get(), SettingsStorage::iid);
  m_diagnostics = com::ComPtr<IUnknown>(com::makeObject<FakeDiagnostics, Diagnostics>());
  registerService(ids::kSID_Diagnostics, m_diagnostics.get(), Diagnostics::iid);
  m_timelines = com::ComPtr<IUnknown>(com::makeObject<ManualElementFactory, ElementFactory>());

  com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
  registerService(ids::kSID_MarkupGraphics, markup.get(), ids::kIID_MarkupGraphics);
  com::ComPtr<grphcs::IPictureService> pictures = grphcs::createPictureService();
  registerService(ids::kSID_PictureService, pictures.get(), grphcs::IPictureService::iid);
}

grphcs::GraphicsTargetKind TestProcess::graphicsTargetKind() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_graphicsKind;
}

// Checked before the lock is taken, so a number cast to the enum cannot replace the stored kind
// unless it is one of the two known values.
void TestProcess::setGraphicsTargetKind(grphcs::GraphicsTargetKind kind) {
  if (kind != grphcs::GraphicsTargetKind::Cairo && kind != grphcs::GraphicsTargetKind::Recording)
    core::throwPlatformError(u"Unknown kind of drawing target");
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_graphicsKind = kind;
}

std::size_t TestProcess::recordingOperationLimit() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_recordingOperationLimit;
}

void TestProcess::setRecordingOperationLimit(std::size_t limit) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_recordingOperationLimit = limit;
}

// Loads the XML library when first needed and starts its services once for this process. The
// loaded table outlives the process object but m_xmlStarted does not, so a later TestProcess
// builds its own registries from the same table. A failed load is recorded in the diagnostics fake
// and rethrown; m_xmlStarted is then still false and the next call tries again.
const xmob::XmobModuleEntries& TestProcess::xml() {
  // Loaded without the process's lock: the loader's own lock is taken inside, and a module that
  // another thread loads may call the process from its static initialisers.
  const xmob::XmobModuleEntries* entries = nullptr;
  try {
    entries = &xmlServices();
  } catch (const core::Exception& error) {
    diagnostics().report(error, __LINE__, __FILE__, 0);
    throw;
  }
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // Two threads may both get through the loading above. The flag is tested under the lock, so just
  // the first of them runs startXml.
  if (!m_xmlStarted) startXml(*entries);
  return *entries;
}

bool TestProcess::xmlStarted() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_xmlStarted;
}

// Runs with the lock of xml() held; registerService locks the same mutex again, which works
// because it is recursive. A registry already present under its id is kept, so a test can supply
// its own by registering it before the first call of xml().
void TestProcess::startXml(const xmob::XmobModuleEntries& entries) {
  if (!m_services.count(ids::kSID_XmobTypeRegistry)) {
    com::ComPtr<xmob::IXmobTypeRegistry> types = entries.createTypeRegistry(m_resources.get());
    registerService(ids::kSID_XmobTypeRegistry, types.get(), xmob::IXmobTypeRegistry::iid);
  }
  if (!m_services.count(ids::kSID_XmobSchemaRegistry)) {
    com::ComPtr<xmob::IXmobSchemaRegistry> schemas = entries.createSchemaRegistry();
    registerService(ids::kSID_XmobSchemaRegistry, schemas.get(), xmob::IXmobSchemaRegistry::iid);
  }
  // Set before the enum bindings are made, so a call back into xml() from this thread does not
  // start everything twice. It also stays set when no binding factory is available and the
  // function returns early.
  m_xmlStarted = true;

  xmob::IXmobTypeRegistry* types =
      getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  com::ComPtr<xmob::IXmobEnumBindingFactory> factory = entries.createEnumBindingFactory();
  if (!types || !factory) return;
  // A type whose binding the factory cannot create is passed over without an error.
  for (const GUID* valueType : {&ids::kTYPE_Alignment}) {
    com::ComPtr<xmob::IXmobTypeBinding> binding;
    if (SUCCEEDED(factory->createEnumBinding(binding.put(), xmob::kCoreNamespace, *valueType)))
      types->registerBinding(binding.get());
  }
}

// While registerAll runs, loadingModule() answers kBuiltinModule. Failures are read back from that
// module's problem list afterwards, and the first one becomes an exception, which the
// constructor's catch block handles.
void TestProcess::registerBuiltins() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_modules[kBuiltinModule].path = "(built in)";
  m_loadingModule = kBuiltinModule;
  builtinModule().registerAll(this, this);
  m_loadingModule = kNoModule;
  std::vector<tql::WString> problems = moduleProblems(kBuiltinModule);
  if (!problems.empty()) core::throwPlatformError(problems.front());
}

// The fakes are kept as IUnknown of their one interface; the body is reached back through it.
FakeAppEnvironment& TestProcess::appEnvironment() {
  // The step through void* adjusts no address, so the stored pointer must be exactly that of the
  // AppEnvironment base. Storing the IUnknown of another interface of the same object would yield
  // a wrong body pointer. The next four accessors depend on the same rule.
  return *static_cast<FakeAppEnvironment*>(
      static_cast<AppEnvironment*>(static_cast<void*>(m_appEnvironment.get())));
}
FakeLineStyleRegistry& TestProcess::lineStyles() {
  return *static_cast<FakeLineStyleRegistry*>(
      static_cast<LineStyleRegistry*>(static_cast<void*>(m_lineStyles.get())));
}
FakeSettingsStorage& TestProcess::settingsStorage() {
  return *static_cast<FakeSettingsStorage*>(
      static_cast<SettingsStorage*>(static_cast<void*>(m_settingsStorage.get())));
}
FakeDiagnostics& TestProcess::diagnostics() {
  return *static_cast<FakeDiagnostics*>(
      static_cast<Diagnostics*>(static_cast<void*>(m_diagnostics.get())));
}
ManualElementFactory& TestProcess::timelines() {
  return *static_cast<ManualElementFactory*>(
      static_cast<ElementFactory*>(static_cast<void*>(m_timelines.get())));
}

ChartHostExtensionSettings& TestProcess::hostExtensionSettings() { return m_extensionSettings; }

std::vector<FakeChartHostExtension*> TestProcess::hostExtensions() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_hostExtensions;
}

void TestProcess::addHostExtension(FakeChartHostExtension* extension) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_hostExtensions.push_back(extension);
}

void TestProcess::removeHostExtension(FakeChartHostExtension* extension) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  std::erase(m_hostExtensions, extension);
}

// Registers a service under an id that must be free: a second registration throws until
// removeService has run. The interface is queried once, here, and its raw pointer stays valid
// because the entry counts a reference to the object that answered it.
void TestProcess::registerService(const GUID& serviceId, IUnknown* service, const IID& iid) {
  if (!service) core::throwPlatformError(u"A service to register is null");
  void* iface = nullptr;
  if (FAILED(service->QueryInterface(iid, &iface)) || !iface) {
    tql::WString message(u"The service ");
    message += guidText(serviceId);
    message += u" does not answer its interface ";
    message += guidText(iid);
    core::throwPlatformError(message);
  }
  // The entry's own reference keeps the object; the interface pointer is handed out uncounted.
  static_cast<IUnknown*>(iface)->Release();
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (m_services.count(serviceId)) {
    tql::WString message(u"A service is registered already under ");
    message += guidText(serviceId);
    core::throwPlatformError(message);
  }
  m_services[serviceId] = ServiceEntry{com::ComPtr<IUnknown>(service), iface};
}

bool TestProcess::removeService(const GUID& serviceId) {
  // Declared before the lock so that it is destroyed after it. The service's last Release may run
  // foreign code, which then does not execute under the lock taken here.
  ServiceEntry removed;
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto found = m_services.find(serviceId);
  if (found == m_services.end()) return false;
  removed = std::move(found->second);
  m_services.erase(found);
  return true;
}

int32_t TestProcess::getScriptVariant() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_scriptVariant;
}

void TestProcess::setScriptVariant(int32_t variant) {
  if (variant < 0 || variant > 1)
    core::throwPlatformError(u"The script variant is 0 (English) or 1 (Russian)");
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_scriptVariant = variant;
}

tql::WString TestProcess::getUILanguage() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_uiLanguage;
}

// Only an empty code is refused; other text is stored as given, without a check that the language
// exists.
void TestProcess::setUILanguage(std::u16string_view language) {
  if (language.empty()) core::throwPlatformError(u"A UI language needs a code such as \"en\"");
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_uiLanguage = tql::WString(language);
}

void TestProcess::getNumericFormat(core::NumericFormat& format) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  format = *m_numericFormat;
}

void TestProcess::setNumericFormat(const core::NumericFormat& format) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  *m_numericFormat = format;
}

HRESULT TestProcess::readResource(const core::URL& url, std::string& bytes) {
  // The resolver is null once the destructor has reset it, and a read then answers E_FAIL.
  return m_resources ? m_resources->readResource(url, bytes) : E_FAIL;
}

void TestProcess::setResourceDirectory(std::u16string_view module, const std::string& directory) {
  // "chart" is accepted, while "" and "chart/forms" are refused before the resolver is touched.
  if (module.empty() || module.find(u'/') != std::u16string_view::npos)
    core::throwPlatformError(u"A resource module is named by one path segment");
  com::ComPtr<IDirectoryResolverSetup> setup =
      com::queryInterface<IDirectoryResolverSetup>(m_resources.get());
  if (!setup) core::throwPlatformError(u"The process's resource resolver takes no directories");
  setup->addModule(module, directory);
  // Texts read before come from the old directory.
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // The bundles are cleaned in place and not erased, so references handed out by bundle() stay
  // valid.
  for (auto& [name, bundle] : m_bundles) bundle->cleanup();
}

// Makes a module's bundle at the first request and returns the same one afterwards. The bundle
// sits behind a unique_ptr, so the reference survives later insertions and the release of the
// lock.
core::MODX_ResourceBundle& TestProcess::bundle(std::string_view module) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto found = m_bundles.find(module);
  if (found != m_bundles.end()) return *found->second;
  // The bundle keeps a pointer to its name: the map's key, which does not move.
  auto inserted = m_bundles.emplace(std::string(module), nullptr).first;
  // The name comes from the key and not from the argument, whose text need not end in a null
  // character and may be gone after the call.
  inserted->second = std::make_unique<core::MODX_ResourceBundle>(inserted->first.c_str());
  return *inserted->second;
}

// Core's creation hook: it has no object of its own and finds the process through current(). The
// result is nulled before the process is looked at, so a caller reads null after a failure, and
// with no process the answer is the one for an unregistered class.
HRESULT TestProcess::hookCreate(const CLSID& clsid, const IID& iid, void** out) {
  TestProcess* process = current();
  if (!out) return E_POINTER;
  *out = nullptr;
  return process ? process->createObjectResult(clsid, iid, out) : REGDB_E_CLASSNOTREG;
}

// With no process the text counts as not found. Asking for a text also creates the bundle if its
// name is new.
bool TestProcess::hookLoadText(std::string_view bundle, std::string_view key, tql::WString& text) {
  TestProcess* process = current();
  return process && process->bundle(bundle).findText(key, text);
}

// A problem goes into the list of the whole process and, unless the module is kNoModule, into that
// module's list too. The first push copies the text because the second moves it away.
void TestProcess::addProblem(ModuleId module, tql::WString text) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_problems.push_back(text);
  if (module != kNoModule) m_modules[module].problems.push_back(std::move(text));
}

std::vector<tql::WString> TestProcess::problems() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_problems;
}

// Empties the process-wide list alone; what moduleProblems() returns for a module is unaffected.
void TestProcess::clearProblems() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_problems.clear();
}

// The module's entry is created together with its id, so problems and deferred handles have a
// place from the start.
ModuleId TestProcess::beginModule(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  ModuleId module = m_nextModule++;
  m_modules[module].path = path;
  return module;
}

ModuleId TestProcess::loadingModule() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_loadingModule;
}

void TestProcess::setLoadingModule(ModuleId module) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_loadingModule = module;
}

// Removes what a module left in the process and answers whether its library may be unmapped. An
// unknown module answers true; one marked keepMapped answers false and keeps its entry, in which
// deferUnmap can then store the handle.
bool TestProcess::endModule(ModuleId module) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // Classes that the module's revocation left behind would point into unmapped code.
  std::vector<ClassEntry*> leftovers;
  // The entries are collected first and erased in a second loop, so that m_classes does not change
  // while it is being walked.
  for (const std::unique_ptr<ClassEntry>& entry : m_classes)
    if (entry->info.module == module) leftovers.push_back(entry.get());
  for (ClassEntry* entry : leftovers) eraseEntry(entry);
  endOwnedObjects(module);
  lineStyles().dropModule(module);
  for (auto& [name, bundle] : m_bundles) bundle->cleanup();
  auto found = m_modules.find(module);
  if (found == m_modules.end()) return true;
  bool mayUnmap = !found->second.keepMapped;
  // An entry with deferred handles must survive even if unmapping is allowed, since the destructor
  // finds the handles to close there.
  if (mayUnmap && found->second.deferredHandles.empty()) m_modules.erase(found);
  return mayUnmap;
}

// Hands the library handle to the process, which closes it at the end of the destructor.
void TestProcess::deferUnmap(ModuleId module, void* libraryHandle) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_modules[module].deferredHandles.push_back(libraryHandle);
}

// Returns a copy made under the lock; a module without an entry gives an empty list.
std::vector<tql::WString> TestProcess::moduleProblems(ModuleId module) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto found = m_modules.find(module);
  return found == m_modules.end() ? std::vector<tql::WString>() : found->second.problems;
}

void TestProcess::attachLoader(ModuleLoader* loader) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_loaders.push_back(loader);
}

void TestProcess::detachLoader(ModuleLoader* loader) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  std::erase(m_loaders, loader);
}

}  // namespace host
