// The module's registration with the XML object-binding services, observed through recording
// registries of a small process whose classes the test chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "module/XmlNamespaces.h"
#include "module/XmlRegistration.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/MODX_Process.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

using Log = std::vector<std::string>;

std::string utf8(std::u16string_view text) { return tql::toUtf8(text); }

std::string namespaceTag(std::u16string_view uri) {
  if (uri == kUiNamespace) return "ui";
  if (uri == kChartNamespace) return "chart";
  // An unexpected namespace keeps its full text behind a question mark, so a failing log
  // comparison shows what was passed.
  return "?" + utf8(uri);
}

// A binding that counts no references, as the component's and the platform's bindings do.
class FakeBinding final : public xmob::IXmobTypeBinding, public xmob::IXmobDisposable {
 public:
  // The log is held by reference and written to as late as destroy, so it must outlive the
  // binding.
  FakeBinding(const CLSID& type, std::u16string_view ns, Log& log)
      : m_type(type), m_ns(ns), m_log(log) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    // Both base classes derive from IUnknown, so the cast has to name one of them. IUnknown
    // requests get the type binding side each time, which keeps the COM identity of the object
    // stable.
    if (iid == IUnknown::iid || iid == xmob::IXmobTypeBinding::iid) {
      *out = static_cast<xmob::IXmobTypeBinding*>(this);
      return S_OK;
    }
    if (iid == xmob::IXmobDisposable::iid) {
      *out = static_cast<xmob::IXmobDisposable*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The constant result means that no count is kept: releasing the binding never frees it, and
  // whoever owns it must call destroy.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  CLSID getTypeClsid() override { return m_type; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_ns; }
  void* getReserved() override { return nullptr; }
  xmob::IXmobTypeBinding* getThis() override { return this; }
  void write(xmob::IXmobSerializer*, xmob::IXmobWriter*, xmob::IXmobWriteContext*,
             const core::Value&) override {}
  void read(xmob::IXmobSerializer*, xmob::IXmobReader*, xmob::IXmobReadContext*,
            core::GenericValue&) override {}
  void destroy() override {
    // Logged before the delete, because the type id is a member. The object has to come from new,
    // and nothing may touch it after this call.
    m_log.push_back("destroyed " + com::toString(m_type));
    delete this;
  }

 private:
  CLSID m_type;
  tql::WString m_ns;
  tql::WString m_name{u"Fake"};
  Log& m_log;
};

// Keeps what it is given, as the real registry does; refuses the types in refused.
class RecordingTypeRegistry final : public xmob::IXmobTypeRegistry {
 public:
  explicit RecordingTypeRegistry(Log& log) : m_log(log) {}
  ~RecordingTypeRegistry() {
    // A registry owns the bindings it accepted and ends them here. The pointer is detached first,
    // since a ComPtr still holding it would call Release on an object that destroy has already
    // deleted.
    for (xmob::IXmobTypeBinding* binding : m_kept)
      com::queryInterface<xmob::IXmobDisposable>(binding).detach()->destroy();
  }

  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  // Returning S_OK passes ownership to the registry. A refused binding isn't kept, so the caller
  // still owns it and has to end it; the log then has a "refused" entry instead of a "binding"
  // one.
  HRESULT registerBinding(xmob::IXmobTypeBinding* binding) override {
    std::string entry = "binding " + namespaceTag(binding->getNamespaceUri()) + " " +
                        com::toString(binding->getTypeClsid());
    if (refused.count(binding->getTypeClsid())) {
      m_log.push_back("refused " + com::toString(binding->getTypeClsid()));
      return E_INVALIDARG;
    }
    m_log.push_back(entry);
    m_kept.push_back(binding);
    return S_OK;
  }
  HRESULT loadPackage(const core::URL& url) override {
    // The steps other than registering bindings do no work here; they are logged and succeed, so
    // their order and arguments can be compared.
    m_log.push_back("package " + utf8(url.toString()));
    return S_OK;
  }
  HRESULT addNamespace(std::u16string_view uri) override {
    m_log.push_back("namespace " + namespaceTag(uri));
    return S_OK;
  }
  HRESULT setPreferredPrefix(std::u16string_view prefix, std::u16string_view uri) override {
    m_log.push_back("prefix " + utf8(prefix) + " " + namespaceTag(uri));
    return S_OK;
  }
  HRESULT loadPackageText(std::string_view, std::u16string_view) override { return E_NOTIMPL; }
  xmob::IXmobType* findType(std::u16string_view, std::u16string_view) override { return nullptr; }
  xmob::IXmobTypeBinding* findBinding(const CLSID&) override { return nullptr; }
  tql::WString lastError() override { return {}; }

  // To be filled before registerXmlBindings runs, since it is consulted at the moment a binding is
  // offered.
  std::set<CLSID> refused;

 private:
  Log& m_log;
  // Raw pointers that own their bindings, in the order of registration; the destructor walks them.
  std::vector<xmob::IXmobTypeBinding*> m_kept;
};

// Writes its entries to the same log as the type registry, which is what makes the order of steps
// across the two registries visible.
class RecordingSchemaRegistry final : public xmob::IXmobSchemaRegistry {
 public:
  explicit RecordingSchemaRegistry(Log& log) : m_log(log) {}
  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT registerSchema(std::u16string_view uri, const core::URL& url) override {
    m_log.push_back("schema " + namespaceTag(uri) + " " + utf8(url.toString()));
    return S_OK;
  }
  bool findSchema(std::u16string_view, core::URL&) override { return false; }

 private:
  Log& m_log;
};

// Says which classes a FakeProcess can create. With the defaults the enumeration binding factory
// exists but knows no type, and no serializer class is registered.
struct Classes {
  /// Enumeration value types the binding factory knows; empty set with allEnumerations = every one.
  std::set<CLSID> enumerations;
  bool allEnumerations = false;
  /// Serializer classes that are registered.
  std::set<CLSID> serializers;
  bool allSerializers = false;
  // False makes the creation of the factory itself fail, which differs from a factory that fails
  // for each type it is asked for.
  bool hasEnumFactory = true;
};

class FakeEnumFactory : public com::ObjectRoot<FakeEnumFactory>,
                        public xmob::IXmobEnumBindingFactory {
 public:
  static constexpr com::InterfaceEntry<FakeEnumFactory> kInterfaceMap[] = {
      com::entry<FakeEnumFactory, xmob::IXmobEnumBindingFactory>()};
  FakeEnumFactory(const Classes& classes, Log& log) : m_classes(classes), m_log(log) {}

  HRESULT createEnumBinding(xmob::IXmobTypeBinding** binding, std::u16string_view ns,
                            const CLSID& valueType) override {
    *binding = nullptr;
    // An unknown type leaves the out pointer null and fails. The registration has to treat that as
    // an absent enumeration and carry on with the next one.
    if (!m_classes.allEnumerations && !m_classes.enumerations.count(valueType)) return E_FAIL;
    *binding = new FakeBinding(valueType, ns, m_log);
    return S_OK;
  }

 private:
  // Refers to the Classes owned by the process and not to a copy, so the factory must not outlive
  // that process.
  const Classes& m_classes;
  Log& m_log;
};

// A process with the two registries as services (each optional) and the classes chosen.
class FakeProcess final : public core::MODX_Process {
 public:
  FakeProcess(Classes classes, bool hasTypeRegistry, bool hasSchemaRegistry)
      : m_classes(std::move(classes)),
        m_types(log),
        m_schemas(log),
        m_hasTypes(hasTypeRegistry),
        m_hasSchemas(hasSchemaRegistry) {
    // Makes this the current process and remembers the one before. Instances therefore have to be
    // destroyed in the reverse order of their creation, as scoped locals are.
    m_previous = core::set_current_process(this);
  }
  ~FakeProcess() { core::set_current_process(m_previous); }

  void* getService(const GUID& id) override {
    // The result travels as void*, so it is cast to the interface first: the receiver can only
    // cast back to exactly the type that went in. A registry that is switched off is reported as
    // null, like an unknown service.
    if (id == ids::kSID_XmobTypeRegistry && m_hasTypes)
      return static_cast<xmob::IXmobTypeRegistry*>(&m_types);
    if (id == ids::kSID_XmobSchemaRegistry && m_hasSchemas)
      return static_cast<xmob::IXmobSchemaRegistry*>(&m_schemas);
    return nullptr;
  }
  int32_t getScriptVariant() override { return 0; }
  bool createObject(const CLSID& clsid, const IID& iid, void** out) override {
    *out = nullptr;
    if (clsid == ids::kCLSID_XmobEnumBindingFactory) {
      if (!m_classes.hasEnumFactory) return false;
      // The factory is reference counted, unlike the bindings it makes, and gets the classes and
      // the log by reference.
      return SUCCEEDED(com::createPlain<FakeEnumFactory>(iid, out, m_classes, log));
    }
    // Apart from the factory, the only objects made here are serializer bindings, and they are
    // handed out solely through the binding interface.
    if (iid != xmob::IXmobTypeBinding::iid) return false;
    if (!m_classes.allSerializers && !m_classes.serializers.count(clsid)) return false;
    // The two quality band classes belong to the UI namespace and the others to the chart
    // namespace. The registry logs the namespace that the binding reports, so a wrong choice here
    // would change the expected entries.
    bool isUi = clsid == ids::kCLSID_GaugeChartQualityBandXmobBinding ||
                clsid == ids::kCLSID_GaugeChartQualityBandsXmobBinding;
    *out = static_cast<xmob::IXmobTypeBinding*>(
        new FakeBinding(clsid, isUi ? kUiNamespace : kChartNamespace, log));
    return true;
  }
  bool createAggregated(const CLSID&, IUnknown*, IUnknown** inner) override {
    *inner = nullptr;
    return false;
  }
  // Class objects are not offered, so a binding can be obtained only through createObject or the
  // enumeration factory.
  HRESULT getClassObject(const CLSID&, const IID&, void** out) override {
    *out = nullptr;
    return REGDB_E_CLASSNOTREG;
  }
  void findClassesImplementing(std::vector<CLSID>& classes, const GUID&) override {
    classes.clear();
  }
  tql::WString getUILanguage() override { return tql::WString(u"en"); }
  HRESULT readResource(const core::URL&, std::string&) override { return E_FAIL; }
  void getNumericFormat(core::NumericFormat&) override {}

  // Gives a test access to the registry, so that it can name the refused types before the
  // registration starts.
  RecordingTypeRegistry& types() { return m_types; }

  // Declared before the registries: members are destroyed in reverse order, and the type registry
  // still writes "destroyed" entries from its destructor.
  Log log;

 private:
  Classes m_classes;
  RecordingTypeRegistry m_types;
  RecordingSchemaRegistry m_schemas;
  bool m_hasTypes;
  bool m_hasSchemas;
  core::MODX_Process* m_previous = nullptr;
};

// Builds the text that registerBinding logs for an accepted binding; the two formats have to stay
// the same.
std::string bindingOf(const char* ns, const GUID& type) {
  return std::string("binding ") + ns + " " + com::toString(type);
}

// The entries of the steps that don't depend on the chosen classes, spelled exactly as the
// recording registries write them.
const std::string kSchema = "schema chart kyres:chart/chart.xsd";
const std::string kPackage = "package kyres:chart/model.xmob";
const std::string kNamespace = "namespace chart";
const std::string kPrefix = "prefix chm chart";

TEST(XmlRegistrationTest, RegistersWhatExistsInTheFixedOrder) {
  Classes classes;
  // These are sets, so the order given here has no influence. The order in the log comes from the
  // registration code alone.
  classes.enumerations = {ids::kTYPE_ChartType, ids::kTYPE_ChartLineType,
                          ids::kTYPE_ChartReferenceLinePosition, ids::kTYPE_ChartLabelLocation};
  // The TimeScale class is registered too but is missing from the expected log, so its presence
  // must not lead to a registration.
  classes.serializers = {ids::kCLSID_GaugeChartQualityBandsXmobBinding,
                         ids::kCLSID_ChartXmobBinding, ids::kCLSID_GanttChartIntervalIDXmobBinding,
                         ids::kCLSID_TimeScaleXmobBinding};
  FakeProcess process(classes, true, true);
  registerXmlBindings(&process);

  // UI enumerations come before UI serializers, then the schema follows. In the chart namespace it
  // is the other way round: serializers first, then enumerations, and the package, namespace and
  // prefix steps close the sequence.
  Log expected = {
      bindingOf("ui", ids::kTYPE_ChartLineType),
      bindingOf("ui", ids::kTYPE_ChartType),
      bindingOf("ui", ids::kCLSID_GaugeChartQualityBandsXmobBinding),
      kSchema,
      bindingOf("chart", ids::kCLSID_ChartXmobBinding),
      bindingOf("chart", ids::kCLSID_GanttChartIntervalIDXmobBinding),
      bindingOf("chart", ids::kTYPE_ChartLabelLocation),
      bindingOf("chart", ids::kTYPE_ChartReferenceLinePosition),
      kPackage,
      kNamespace,
      kPrefix,
  };
  EXPECT_EQ(process.log, expected);
}

TEST(XmlRegistrationTest, WithEveryClassNinetyBindingsAreRegistered) {
  Classes classes;
  classes.allEnumerations = true;
  classes.allSerializers = true;
  FakeProcess process(classes, true, true);
  registerXmlBindings(&process);

  Log bindings;
  // Keeps just the accepted bindings, so the positions checked below aren't shifted by the schema
  // entry that lies between the two namespaces.
  std::copy_if(process.log.begin(), process.log.end(), std::back_inserter(bindings),
               [](const std::string& entry) { return entry.rfind("binding ", 0) == 0; });
  // Fatal, because the checks below index up to 89. The groups take the positions 0 to 6, 7 and 8,
  // 9 to 25 and 26 to 89, so the 49th chart enumeration is at 26 + 48 = 74.
  ASSERT_EQ(bindings.size(), 90u);
  // 7 enumerations, 2 serializers of the UI namespace, 17 of the chart namespace, then the 64
  // enumerations of the chart namespace, of which "ChartReferenceLinePosition" is the 49th.
  EXPECT_EQ(bindings[0], bindingOf("ui", ids::kTYPE_ChartLineType));
  EXPECT_EQ(bindings[6], bindingOf("ui", ids::kTYPE_ChartColorPalette));
  EXPECT_EQ(bindings[8], bindingOf("ui", ids::kCLSID_GaugeChartQualityBandsXmobBinding));
  EXPECT_EQ(bindings[9], bindingOf("chart", ids::kCLSID_ChartXmobBinding));
  EXPECT_EQ(bindings[25], bindingOf("chart", ids::kCLSID_GanttChartIntervalIDXmobBinding));
  EXPECT_EQ(bindings[26 + 48], bindingOf("chart", ids::kTYPE_ChartReferenceLinePosition));
  EXPECT_EQ(bindings[89], bindingOf("chart", ids::kTYPE_GanttChartIntervalTextRepresentation));
  EXPECT_EQ(std::count(process.log.begin(), process.log.end(),
                       bindingOf("chart", ids::kCLSID_TimeScaleXmobBinding)),
            0)
      << "the Gantt chart's XML code makes the TimeScale binding itself";
  // Registering the package, the namespace and the prefix has to come after the last binding, with
  // nothing behind it.
  EXPECT_EQ(std::vector<std::string>(process.log.end() - 3, process.log.end()),
            (std::vector<std::string>{kPackage, kNamespace, kPrefix}));
}

TEST(XmlRegistrationTest, MissingServicesSkipTheirSteps) {
  struct Case {
    const char* name;
    bool hasTypeRegistry;
    bool hasSchemaRegistry;
    bool hasEnumFactory;
    // The whole log is compared, so a row also proves that the skipped step left no trace and that
    // the other steps kept their order.
    Log expected;
  } cases[] = {
      {"no type registry: nothing at all", false, true, true, {}},
      {"no schema registry: everything else",
       true,
       false,
       true,
       {bindingOf("ui", ids::kTYPE_ChartType), bindingOf("chart", ids::kCLSID_ChartXmobBinding),
        kPackage, kNamespace, kPrefix}},
      {"no enumeration binding factory: the classes still",
       true,
       true,
       false,
       {kSchema, bindingOf("chart", ids::kCLSID_ChartXmobBinding), kPackage, kNamespace, kPrefix}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Classes classes;
    classes.enumerations = {ids::kTYPE_ChartType};
    classes.serializers = {ids::kCLSID_ChartXmobBinding};
    classes.hasEnumFactory = c.hasEnumFactory;
    // A new process for each row, so no log entries carry over. The comparison happens while it is
    // alive, as its destruction adds entries for the bindings it kept.
    FakeProcess process(classes, c.hasTypeRegistry, c.hasSchemaRegistry);
    registerXmlBindings(&process);
    EXPECT_EQ(process.log, c.expected);
  }
}

TEST(XmlRegistrationTest, ARefusedBindingIsEndedAndTheRestGoesOn) {
  Classes classes;
  classes.enumerations = {ids::kTYPE_ChartType, ids::kTYPE_PivotChartType};
  // Without a schema registry and without serializers, the log is reduced to the two enumerations
  // and the closing steps.
  FakeProcess process(classes, true, false);
  process.types().refused = {ids::kTYPE_ChartType};
  registerXmlBindings(&process);

  // The "destroyed" entry directly after the refusal shows that the registration ends the refused
  // binding at once. The accepted one has no such entry yet, since its registry is still alive.
  Log expected = {"refused " + com::toString(ids::kTYPE_ChartType),
                  "destroyed " + com::toString(ids::kTYPE_ChartType),
                  bindingOf("ui", ids::kTYPE_PivotChartType),
                  kPackage,
                  kNamespace,
                  kPrefix};
  EXPECT_EQ(process.log, expected);
}

}  // namespace
}  // namespace chart
