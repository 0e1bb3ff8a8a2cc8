#pragma once
// Registration of the component's types with the process's XML object-binding services.
#include "platform/core/MODX_Process.h"

namespace chart {

/// Registers with the services of process, in this order: the bindings of the seven enumerations
/// of the UI namespace, the serializer bindings of the UI namespace, the schema of the chart
/// namespace, the serializer bindings of the chart namespace, the bindings of the other 64
/// enumerations, the type package, the chart namespace and its preferred prefix. Without the
/// type registry nothing is registered. A binding that cannot be made (its class is not
/// registered, its enumeration unknown) or that the registry refuses is skipped, as is the schema
/// without a schema registry; the other steps still run. Throws nothing.
void registerXmlBindings(core::MODX_Process* process);

}  // namespace chart
