/*
 * Publishes one class record, pairing the layout engine's class id with its create function,
 * through an array that is constant-initialized before any constructor runs.
 */
#include "gantt/layout/GanttLayoutClassRecords.h"

#include "gantt/layout/GanttLayoutEngine.h"
#include "module/ModuleStatics.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_layoutEngine =
    core::makeClassRecord(ids::kCLSID_GanttLayoutEngine, &createGanttLayoutEngineInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 1> kGanttLayoutClassRecords = {
    &g_layoutEngine};

}  // namespace chart
