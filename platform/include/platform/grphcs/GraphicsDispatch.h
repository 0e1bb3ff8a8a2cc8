#pragma once
// The drawing operations of IGraphics for a target class, generated from the operation list.
#include "platform/com/HResultOf.h"
#include "platform/grphcs/IGraphics.h"

namespace grphcs {

/// Implements every operation of the list in DrawOperations.h on Interface (IGraphics or an
/// interface derived from it): the call's arguments are checked
/// and captured into its record (ops::DrawLineXY and so on), which is handed to
/// Derived::execute(record&); Derived may move from the record to keep it. Exceptions become the
/// call's HRESULT; a failed call is reported to Derived::onCallFailed(name, hr) before it returns.
template <class Derived, class Interface = IGraphics>
class GraphicsDispatch : public Interface {
 public:
#define GRPHCS_DISPATCH_OVERRIDE(Type, name, ...)                                              \
  HRESULT name(GRPHCS_PARAMS(__VA_ARGS__)) override {                                          \
    HRESULT hr = ::com::hresultOf([&]() -> HRESULT {                                           \
      ::grphcs::ops::Type call{GRPHCS_CAPTURES(__VA_ARGS__)};                                  \
      return static_cast<Derived*>(this)->execute(call);                                       \
    });                                                                                        \
    if (FAILED(hr)) static_cast<Derived*>(this)->onCallFailed(::grphcs::ops::Type::kName, hr); \
    return hr;                                                                                 \
  }
  GRPHCS_DRAW_OPERATIONS(GRPHCS_DISPATCH_OVERRIDE)
#undef GRPHCS_DISPATCH_OVERRIDE

 protected:
  GraphicsDispatch() = default;
  ~GraphicsDispatch() = default;
};

}  // namespace grphcs
