#include "Chart.h"

// The operations of IChart whose behaviour belongs to parts of the engine that are not built yet.
// Each says so instead of pretending; they are replaced one by one as those parts arrive.

#include "engine/NotImplemented.h"

namespace chart {
void Chart::pruneSelectedObjects(IUnknown*) { notImplemented("pruneSelectedObjects"); }
void Chart::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>&, IUnknown*) {
  notImplemented("selectedObjectsToArray");
}
void Chart::selectedObjectsFromArray(core::IPlatformArray*, IUnknown*) { notImplemented("selectedObjectsFromArray"); }
bool Chart::positionToValues(const core::Point&, core::GenericValue&, core::GenericValue&) {
  notImplemented("positionToValues");
}
void Chart::getLegendEntries(std::vector<LegendEntry>&) { notImplemented("getLegendEntries"); }
void Chart::getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>&) {
  notImplemented("getPriorityPointColors");
}

}  // namespace chart
