#include "module/ChartRuntime.h"

#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/MODX_Process.h"

namespace chart {

ChartRuntime* getChartRuntime() {
  // The service is registered as its ChartService interface, which derives from ChartRuntime
  // alone, so the pointer the process hands out is this interface's too.
  core::MODX_Process* process = core::current_process();
  return process ? process->getServiceAs<ChartRuntime>(ids::kSID_ChartService) : nullptr;
}

}  // namespace chart
