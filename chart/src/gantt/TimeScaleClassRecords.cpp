#include "gantt/TimeScaleClassRecords.h"

#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItem.h"
#include "module/ModuleStatics.h"

namespace chart {

namespace {

constinit core::ModuleClassRecord g_scale =
    core::makeClassRecord(ids::kCLSID_TimeScale, &createTimeScaleInstance, core::ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_level = core::makeClassRecord(ids::kCLSID_TimeScaleItem, &createTimeScaleItemInstance,
                                                                   core::ClassKind::Object, kModuleName);

}  // namespace

constinit const std::array<core::ModuleClassRecord*, 2> kTimeScaleClassRecords = {&g_scale, &g_level};

}  // namespace chart
