#include "Chart.h"

// The operations of IChart whose behaviour belongs to parts of the engine that are not built yet.
// Each says so instead of pretending; they are replaced one by one as those parts arrive.

#include "engine/NotImplemented.h"

namespace chart {
bool Chart::positionToValues(const core::Point&, core::GenericValue&, core::GenericValue&) {
  notImplemented("positionToValues");
}

}  // namespace chart
