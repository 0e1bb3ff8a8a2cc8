#pragma once
// The one way the engine refuses an operation it cannot do in this process (a part whose class
// the process does not have).

namespace chart {

/// Raises the component's exception "not supported yet: <operation>" (the caller falls back or
/// reports it); operations that answer an HRESULT give E_NOTIMPL instead.
[[noreturn]] void notImplemented(const char* operation);

}  // namespace chart
