// The binary form of one chart object, chosen when the target is built: CHART_FUZZ_TARGET names
// the target and CHART_FUZZ_CLASS the identifier of the object's class (the Gantt chart, the
// dendrogram or the pivot chart). Each input is read into a new object through its persistence
// interface, with the properties of FormChecks.h.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FormChecks.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/PivotIds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzzing::checkBinaryForm(CHART_FUZZ_TARGET, ids::CHART_FUZZ_CLASS,
                           std::vector<uint8_t>(data, data + size));
  return 0;
}
