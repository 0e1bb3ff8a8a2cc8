#pragma once
// The standard enumerators of connection points: over the connections of one point and over the
// points of one container. Sources build the list they want to show and hand it over here.
#include <span>

#include "platform/com/ConnectionPoints.h"
#include "platform/core/Exception.h"

namespace com {

/// A new IEnumConnections over copies of connections; every sink gets a reference of its own for
/// the enumerator's lifetime and the caller keeps its own. Null sinks are allowed and listed as
/// given. out null -> E_POINTER; E_OUTOFMEMORY.
PLATFORM_API HRESULT createConnectionEnumerator(std::span<const CONNECTDATA> connections,
                                                IEnumConnections** out);

/// A new IEnumConnectionPoints over points, with the same ownership rules.
PLATFORM_API HRESULT createConnectionPointEnumerator(std::span<IConnectionPoint* const> points,
                                                     IEnumConnectionPoints** out);

}  // namespace com
