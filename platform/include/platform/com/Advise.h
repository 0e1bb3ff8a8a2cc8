#pragma once
// Subscribing a sink to another object's outgoing interface through its connection point.
#include <cstdint>

#include "platform/com/ConnectionPoints.h"
#include "platform/core/Exception.h"

namespace com {

/// Asks source for IConnectionPointContainer, finds the point of iid and advises sink there.
/// A null source gives E_INVALIDARG, a null cookie pointer E_POINTER; every other failure is the
/// container's or the point's own, returned unchanged. *cookie is 0 unless the advice succeeded.
PLATFORM_API HRESULT advise(IUnknown* source, const IID& iid, IUnknown* sink, uint32_t* cookie);

/// Ends the connection cookie on the point of iid of source, with the failures of advise.
PLATFORM_API HRESULT unadvise(IUnknown* source, const IID& iid, uint32_t cookie);

}  // namespace com
