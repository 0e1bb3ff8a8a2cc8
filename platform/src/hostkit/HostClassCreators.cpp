#include "HostClassCreators.h"

#include "platform/com/HResultOf.h"
#include "platform/grphcs/GraphicsFactory.h"
#include "platform/host/TestProcess.h"
#include "platform/xmob/XmobServices.h"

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

}  // namespace

HRESULT createXmobFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    return xmob::createXmobFactory(typeRegistry(process), process.getUILanguage().view());
  });
}

HRESULT createXmobEnumBindingFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out,
                    [](TestProcess&) { return xmob::createXmobEnumBindingFactory(); });
}

HRESULT createXmobValueReaderInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    return xmob::createXmobValueReader(typeRegistry(process));
  });
}

HRESULT createXmobErrorServiceInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess&) { return xmob::createXmobErrorService(); });
}

HRESULT createGraphicsFactoryInstance(IUnknown* outer, const IID& iid, void** out) {
  return createWith(outer, iid, out, [](TestProcess& process) {
    return grphcs::GraphicsFactory::create(process.graphicsTargetKind());
  });
}

}  // namespace host
