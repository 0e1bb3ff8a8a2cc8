#include "enums/EnumerationsContextObject.h"

#include "enums/EnumCatalogue.h"
#include "platform/com/Creator.h"
#include "platform/core/HostHooks.h"

namespace chart {

bool EnumerationsContextObject::getPropVal(int32_t prop, core::GenericValue& value) {
  if (prop < 0 || prop >= kEnumerationCount) return false;
  com::ComPtr<core::IValue> manager = core::createObject<core::IValue>(kEnumerations[prop].manager);
  // A manager the host cannot make reads as Null, not as an error: the script sees no value.
  value.assign(manager);
  return true;
}

CLSID EnumerationsContextObject::getTypeCLSID() { return ids::kCLSID_EnumerationsContextType; }

HRESULT createEnumerationsContextObject(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<EnumerationsContextObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                      out);
}

}  // namespace chart
