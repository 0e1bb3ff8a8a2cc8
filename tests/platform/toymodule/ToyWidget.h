#pragma once
// The toy script type "ToyWidget": its type object and the class of its values.
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace toy {

/// Creators for the toy module's class records.
HRESULT createWidgetType(IUnknown* outer, const IID& iid, void** out);
HRESULT createWidgetValue(IUnknown* outer, const IID& iid, void** out);

}  // namespace toy

namespace core {
class MODX_ResourceBundle;
}

namespace toy {

/// The module's resource bundle "toy".
core::MODX_ResourceBundle& moduleBundle();

}  // namespace toy
