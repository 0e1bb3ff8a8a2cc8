#pragma once
// The test host's process: the class table that modules fill through the registrar, object
// creation plain and aggregated, process services by identifier, classes by category, and the
// fakes of the host's services.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/HostHooks.h"
#include "platform/core/MODX_ClassRegistrar.h"
#include "platform/core/MODX_Module.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/MODX_ResourceBundle.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/FakeChartHostExtension.h"

namespace xmob {
struct IResourceResolver;
struct XmobModuleEntries;
}

namespace host {

class FakeAppEnvironment;
class FakeDiagnostics;
class FakeLineStyleRegistry;
class FakeSettingsStorage;
class ManualElementFactory;

/// Identifies one loaded module within a process; 0 stands for none, 1 for the platform's own
/// classes.
using ModuleId = uint64_t;
constexpr ModuleId kNoModule = 0;
constexpr ModuleId kBuiltinModule = 1;

/// What the process knows of a registered class.
struct ClassInfo {
  CLSID clsid{};
  core::ClassKind kind = core::ClassKind::Object;
  /// The script names by name language (empty when the class has none).
  std::vector<tql::WString> scriptNames;
  /// The categories the class implements, in the order of its map.
  std::vector<GUID> categories;
  /// The service identifier of a Service class.
  std::optional<GUID> serviceId;
  std::string moduleName;
  ModuleId module = kNoModule;
};

/// The process (see the file comment). Exactly one TestProcess exists at a time: it is the
/// current process (core::current_process) and serves the platform's host hooks from its
/// construction to its destruction.
///
/// Classes: a record is accepted when it has a class identifier not registered yet, both
/// creators and a known kind (a Service with a service identifier); anything else is refused
/// with a problem text (problems()). Objects: Object classes make a new object per request;
/// Shared classes one object per class, owned by the process (ended through TypeObjectLifetime
/// when it counts no references) — except XML type bindings, which the XML registry that takes
/// them ends, so each request makes a new one; Service classes come up on the first getService of
/// their identifier, aggregated inside an outer object of the process.
///
/// A revoked class's shared object and service live on until its module ends (endModule) or the
/// process does: objects of one module refer to each other, so they end together, in the reverse
/// order of their making. Services registered by the host win over module services of the same
/// identifier. On destruction the process raises core::kProcessDeathEvent, revokes the modules
/// still loaded, ends shared objects and services, releases its services and only then unmaps
/// module code.
class PLATFORM_API TestProcess final : public core::MODX_Process, public core::MODX_ClassRegistrar {
 public:
  /// Raises core::Exception when another TestProcess exists.
  TestProcess();
  ~TestProcess();
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;

  /// The TestProcess that is the current process, or null.
  static TestProcess* current();

  // core::MODX_Process
  void* getService(const GUID& serviceId) override;
  int32_t getScriptVariant() override;
  bool createObject(const CLSID& clsid, const IID& iid, void** out) override;
  bool createAggregated(const CLSID& clsid, IUnknown* outer, IUnknown** inner) override;
  HRESULT getClassObject(const CLSID& clsid, const IID& iid, void** out) override;
  void findClassesImplementing(std::vector<CLSID>& classes, const GUID& category) override;
  tql::WString getUILanguage() override;
  HRESULT readResource(const core::URL& url, std::string& bytes) override;
  void getNumericFormat(core::NumericFormat& format) override;

  // core::MODX_ClassRegistrar
  HRESULT registerClass(core::ModuleClassRecord& record, core::MODX_Module& module) override;
  HRESULT revokeClass(core::ModuleClassRecord& record, core::MODX_Module& module) override;
  void moduleFailed(core::MODX_Module& module, const char16_t* message) override;

  /// createObject with the reason of a failure: E_POINTER, REGDB_E_CLASSNOTREG, the creator's
  /// code or E_NOINTERFACE.
  HRESULT createObjectResult(const CLSID& clsid, const IID& iid, void** out);
  /// Creates an object of clsid as interface iid (the pointer held is that interface, used as
  /// IUnknown); raises core::Exception saying why when it cannot (class not registered, creation
  /// failed with its code, interface missing).
  com::ComPtr<IUnknown> instantiate(const CLSID& clsid, const IID& iid);
  template <class I>
  com::ComPtr<I> create(const CLSID& clsid) {
    com::ComPtr<IUnknown> object = instantiate(clsid, I::iid);
    return com::ComPtr<I>::adopt(static_cast<I*>(static_cast<void*>(object.detach())));
  }
  /// Creates an object of clsid aggregated into outer and answers its inner IUnknown; raises
  /// core::Exception saying why when it cannot.
  com::ComPtr<IUnknown> instantiateAggregated(const CLSID& clsid, IUnknown* outer);

  /// The registered classes in registration order (optionally of one module only).
  std::vector<ClassInfo> classes(ModuleId module = kNoModule) const;
  std::optional<ClassInfo> findClass(const CLSID& clsid) const;
  /// Revokes a class whatever module registered it, for tests that need the process without it;
  /// false when it is not registered.
  bool withdrawClass(const CLSID& clsid);
  /// The class whose script name in any language equals name ignoring case (Latin and Cyrillic);
  /// the first registered when several do.
  std::optional<CLSID> findClassByScriptName(std::u16string_view name) const;
  /// Texts of the records and modules refused since the last clearProblems.
  std::vector<tql::WString> problems() const;
  void clearProblems();

  /// Registers service under serviceId, handed out as its interface iid (the process keeps one
  /// reference). A null service, one without iid or an identifier taken already raises
  /// core::Exception.
  void registerService(const GUID& serviceId, IUnknown* service, const IID& iid);
  /// Removes and releases a service registered by the host; false when there was none.
  bool removeService(const GUID& serviceId);

  void setScriptVariant(int32_t variant);
  /// An empty code raises core::Exception.
  void setUILanguage(std::u16string_view language);
  void setNumericFormat(const core::NumericFormat& format);
  /// The kind of the offscreen targets that the graphics factory class makes (Recording to begin
  /// with, so that drawings can be compared as text).
  grphcs::GraphicsTargetKind graphicsTargetKind() const;
  void setGraphicsTargetKind(grphcs::GraphicsTargetKind kind);
  /// The most drawing calls that a recording target of the factory keeps (0: its own limit,
  /// grphcs::Recording::kMaxOperations), so that a test reaches the limit with a few calls.
  std::size_t recordingOperationLimit() const;
  void setRecordingOperationLimit(std::size_t limit);
  /// Where "kyres:<module>/..." is read from; "chart" starts as the component's resource folder.
  void setResourceDirectory(std::u16string_view module, const std::string& directory);

  /// The XML services. Their library is loaded, and the type and schema registries start (with
  /// the bindings of the platform's own enumerations), on the first use of XML: this call, a
  /// getService of either registry, or an object of an XML class of the platform. Until then the
  /// process maps no XML library. Raises core::Exception, also reported to the diagnostics
  /// service, when the library cannot be loaded; a getService of a registry then answers null.
  const xmob::XmobModuleEntries& xml();
  /// Whether the process has started its XML services.
  bool xmlStarted() const;

  FakeAppEnvironment& appEnvironment();
  FakeLineStyleRegistry& lineStyles();
  FakeSettingsStorage& settingsStorage();
  FakeDiagnostics& diagnostics();
  ManualElementFactory& timelines();
  /// Settings that every fake chart extension answers; change them in place, on the thread that
  /// drives the charts.
  ChartHostExtensionSettings& hostExtensionSettings();
  /// The fake chart extensions alive now, in order of creation.
  std::vector<FakeChartHostExtension*> hostExtensions() const;

  /// The bundle that the host's text lookup (core::loadText) uses for a module name.
  core::MODX_ResourceBundle& bundle(std::string_view module);

  // For ModuleLoader: a module being loaded is announced first, so that its classes and what it
  // hands the host's services are tagged with it.
  ModuleId beginModule(const std::string& path);
  /// The module whose MODX_Main runs now (kNoModule outside one).
  ModuleId loadingModule() const;
  void setLoadingModule(ModuleId module);
  /// Drops every class of module still registered (with its objects) and what the host's
  /// services keep of it; answers whether the module's code may be unmapped now (false when the
  /// module handed out objects that the process cannot take back).
  bool endModule(ModuleId module);
  /// Takes over unmapping a module's library at the end of the process.
  void deferUnmap(ModuleId module, void* libraryHandle);
  /// Problems recorded for module since beginModule.
  std::vector<tql::WString> moduleProblems(ModuleId module) const;
  /// Registers a loader so that the process can unload its module before it ends; the loader
  /// is told through detachProcess.
  void attachLoader(class ModuleLoader* loader);
  void detachLoader(class ModuleLoader* loader);

  // For FakeChartHostExtension.
  void addHostExtension(FakeChartHostExtension* extension);
  void removeHostExtension(FakeChartHostExtension* extension);

 private:
  struct ClassEntry;
  struct OwnedObject;
  struct ServiceEntry;
  struct ModuleState;

  ClassEntry* findEntry(const CLSID& clsid) const;
  HRESULT factoryOf(ClassEntry& entry, com::ComPtr<IClassFactory>& factory);
  HRESULT createShared(ClassEntry& entry, const IID& iid, void** out);
  void* startService(ClassEntry& entry);
  /// Ends the owned objects of module (kNoModule: all): services first, then shared objects,
  /// each in the reverse order of their making, since later objects may hold earlier ones.
  void endOwnedObjects(ModuleId module);
  void eraseEntry(ClassEntry* entry);
  void addProblem(ModuleId module, tql::WString text);
  void registerBuiltins();
  void registerFakes();
  /// The registries that the host has not registered in their place, then the XML bindings of
  /// the platform's own enumerations, in the core namespace.
  void startXml(const xmob::XmobModuleEntries& entries);

  static HRESULT hookCreate(const CLSID& clsid, const IID& iid, void** out);
  static bool hookLoadText(std::string_view bundle, std::string_view key, tql::WString& text);

  mutable std::recursive_mutex m_mutex;
  std::vector<std::unique_ptr<ClassEntry>> m_classes;
  std::vector<OwnedObject> m_owned;
  std::unordered_map<GUID, ClassEntry*> m_byClsid;
  std::map<GUID, ServiceEntry> m_services;
  std::map<ModuleId, ModuleState> m_modules;
  std::vector<tql::WString> m_problems;
  std::vector<class ModuleLoader*> m_loaders;
  std::vector<FakeChartHostExtension*> m_hostExtensions;
  std::map<std::string, std::unique_ptr<core::MODX_ResourceBundle>, std::less<>> m_bundles;
  ModuleId m_nextModule = kBuiltinModule + 1;
  ModuleId m_loadingModule = kNoModule;
  int32_t m_scriptVariant = 0;
  tql::WString m_uiLanguage;
  std::unique_ptr<core::NumericFormat> m_numericFormat;
  ChartHostExtensionSettings m_extensionSettings;
  grphcs::GraphicsTargetKind m_graphicsKind = grphcs::GraphicsTargetKind::Recording;
  std::size_t m_recordingOperationLimit = 0;
  bool m_xmlStarted = false;

  com::ComPtr<xmob::IResourceResolver> m_resources;
  com::ComPtr<IUnknown> m_appEnvironment;
  com::ComPtr<IUnknown> m_lineStyles;
  com::ComPtr<IUnknown> m_settingsStorage;
  com::ComPtr<IUnknown> m_diagnostics;
  com::ComPtr<IUnknown> m_timelines;

  core::MODX_Process* m_previousProcess = nullptr;
  core::ObjectCreator m_previousCreator = nullptr;
  core::TextLoader m_previousLoader = nullptr;
};

}  // namespace host
