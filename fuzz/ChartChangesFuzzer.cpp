// The "ChartChanges" delta applied to a chart of three series and four points: a refused delta
// leaves the chart as it was; a delta that applies leaves a chart whose stream and XML form read
// back (FormChecks.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ChartFuzzHost.h"
#include "ChartSeeds.h"
#include "FormChecks.h"
#include "FuzzFailure.h"
#include "platform/core/Exception.h"

namespace {

constexpr const char* kTarget = "fuzz_chart_changes";
constexpr int32_t kMode = 1;

/// The stream of the chart every delta is applied to.
const std::vector<uint8_t>& baseStream() {
  static const std::vector<uint8_t> bytes = [] {
    com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
    chartfuzz::buildDeltaBase(*chart);
    return chartfuzz::writeStream(*chart, kMode);
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
  chartfuzz::readStream(*chart, baseStream(), kMode);
  if (!chartfuzz::readChanges(*chart, std::string(reinterpret_cast<const char*>(data), size))) {
    try {
      if (chartfuzz::writeStream(*chart, kMode) != baseStream())
        fuzzing::fail(kTarget, "a refused delta changed the chart");
    } catch (const core::Exception& error) {
      fuzzing::fail(kTarget,
                    std::string("a chart that refused a delta does not write: ") + error.what());
    }
    return 0;
  }
  fuzzing::checkChartForms(kTarget, *chart, kMode);
  return 0;
}
