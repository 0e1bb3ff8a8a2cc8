#include "HostClassCreators.h"

#include "platform/com/Creator.h"
#include "platform/com/HResultOf.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/grphcs/GraphicsFactory.h"
#include "platform/host/TestProcess.h"
#include "platform/xmob/XmobModule.h"

#include <mutex>

namespace host {

namespace {

/// The shared shape of the creators: checks, then make(process) and the query for iid.
template <class Make>
HRESULT createWith(IUnknown* outer, const IID& iid, void** out, Make make) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  TestProcess* process = TestProcess::current();
  if (!process) return E_FAIL;
  return com::hresultOf([&]() -> HRESULT {
    auto object = make(*process);
    if (!object) return E_FAIL;
    return object->QueryInterface(iid, out);
  });
}

xmob::IXmobTypeRegistry* typeRegistry(TestProcess& process) {
  return process.getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
}

/// The type factory of the process. Every chart keeps one as the language of its multi-language
/// texts, which the factory answers itself: so a process that only draws charts loads no XML. The
/// XML services' factory, which resolves type names, is made on the first findType (which raises
/// core::Exception when the services cannot be loaded).
class ProcessXmobFactory : public com::ObjectRoot<ProcessXmobFactory>, public xmob::IXmobFactory {
 public:
  explicit ProcessXmobFactory(tql::WString languageCode) : m_language(std::move(languageCode)) {}

  static constexpr com::InterfaceEntry<ProcessXmobFactory> kInterfaceMap[] = {
      com::entry<ProcessXmobFactory, xmob::IXmobFactory>()};

  tql::WString languageCode() override { return m_language; }
  xmob::IXmobTypeRef* findType(std::u16string_view namespaceUri,
                               std::u16string_view name) override {
    return types().findType(namespaceUri, name);
  }

 private:
  xmob::IXmobFactory& types() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_types) {
      TestProcess* process = TestProcess::current();
      if (!process) core::throwPlatformError(u"The XML types are looked up without a process");
      const xmob::XmobModuleEntries& xml = process->xml();
      m_types = xml.createFactory(typeRegistry(*process), m_language.view());
    }
    return *m_types;
  }

  const tql::WString m_language;
  std::mutex m_mutex;
  com::ComPtr<xmob::IXmobFactory> m_types;
};

}  // namespace

HRESULT createXmobFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    return com::makeObject<ProcessXmobFactory, xmob::IXmobFactory>(process.getUILanguage());
  });
}

HRESULT createXmobEnumBindingFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out,
                    [](TestProcess& process) { return process.xml().createEnumBindingFactory(); });
}

HRESULT createXmobValueReaderInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    const xmob::XmobModuleEntries& xml = process.xml();
    return xml.createValueReader(typeRegistry(process));
  });
}

HRESULT createXmobErrorServiceInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out,
                    [](TestProcess& process) { return process.xml().createErrorService(); });
}

HRESULT createGraphicsFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    return grphcs::GraphicsFactory::create(process.graphicsTargetKind(),
                                           process.recordingOperationLimit());
  });
}

}  // namespace host
