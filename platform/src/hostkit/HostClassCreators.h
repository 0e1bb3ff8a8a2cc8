#pragma once
// Creators of the platform's service classes for the built-in module. Each makes its object
// with what the current TestProcess holds (its XML type registry, its UI language, its kind of
// drawing targets); none can be aggregated. Without a current process they answer E_FAIL.
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace host {

HRESULT createXmobFactoryInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createXmobEnumBindingFactoryInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createXmobValueReaderInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createXmobErrorServiceInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGraphicsFactoryInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace host
