#pragma once
// The platform's own classes as a module of their own, registered by every TestProcess.
#include "platform/core/MODX_Module.h"

namespace host {

/// The descriptor of the built-in module "platform", attached when libhostkit loads.
core::MODX_Module& builtinModule();

}  // namespace host
