#pragma once
// The module itself: its descriptor and its one exported entry point.
#include <cstdint>

#include "platform/core/MODX_ClassRegistrar.h"
#include "platform/core/MODX_Module.h"
#include "platform/core/MODX_Process.h"

namespace chart {

/// What MODX_Main does for a mode.
inline constexpr int32_t kRegisterMode = 0;
inline constexpr int32_t kRevokeMode = 1;

/// The module descriptor ("chart", version "8.3.24.1342"), whose class list the module's records
/// form from load to unload.
core::MODX_Module& chartModule();

}  // namespace chart

/// The module's only export. Mode 0 registers every class with registrar, then the XML bindings
/// with the process's XML services, then the chart line styles with its line-style registry;
/// mode 1 revokes the classes (the XML bindings and line styles stay with their registries); any
/// other mode does nothing. Nothing is reported and nothing escapes: a step that runs out of
/// memory ends the call, leaving what earlier steps registered.
extern "C" __attribute__((visibility("default"))) void MODX_Main(
    core::MODX_Process* process, core::MODX_ClassRegistrar* registrar, int32_t mode);
