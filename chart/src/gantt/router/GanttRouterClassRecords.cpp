/*
 * Ties the router's class id to its creator function in a one-entry list of class records.
 */
#include "gantt/router/GanttRouterClassRecords.h"

#include "gantt/router/GanttLinkRouter.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/GanttRouterIds.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_router =
    core::makeClassRecord(ids::kCLSID_GanttLinkRouter, &createGanttLinkRouterInstance,
                          core::ClassKind::Object, kModuleName);

}  // namespace

// The list is fixed, but the record it points to stays writable.
constinit const std::array<core::ModuleClassRecord*, 1> kGanttRouterClassRecords = {&g_router};

}  // namespace chart
