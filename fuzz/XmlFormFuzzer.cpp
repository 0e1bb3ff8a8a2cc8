// The XML form of the chart objects: a document of any bound type of the component, read by the
// process's XML services as the host reads one, with the properties of FormChecks.h.
// CHART_FUZZ_TARGET names the target; the targets differ in their seeds (a chart, a Gantt chart,
// a dendrogram or a pivot chart and the types inside them).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FormChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzzing::checkXmlForm(CHART_FUZZ_TARGET, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
