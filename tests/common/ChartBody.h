#pragma once
// The engine object behind a chart's interface, for tests and benchmarks that drive its members
// directly. The chart hands itself over, as it does to the "Chart" script object; no cast.
#include <cstdlib>

#include "Chart.h"
#include "platform/com/ComPtr.h"

namespace chart::test {

inline Chart& chartBody(IUnknown* chart) {
  Chart* body = nullptr;
  if (com::ComPtr<ChartScriptBinding> binding = com::queryInterface<ChartScriptBinding>(chart))
    binding->giveChartTo(body);
  if (!body) std::abort();  // not a chart engine object: the caller's fixture is wrong
  return *body;
}

}  // namespace chart::test
