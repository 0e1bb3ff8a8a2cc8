// The chart's binary stream reader. Bit 0 of an input's first byte is the mode (generic values or
// the component's value form), the rest is the stream. A stream that is refused must leave the
// chart as it was; a chart that reads has the properties of FormChecks.h (its stream and its XML
// form read back and write again the same).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ChartFuzzHost.h"
#include "FormChecks.h"
#include "FuzzFailure.h"
#include "platform/core/Exception.h"

namespace {

constexpr const char* kTarget = "fuzz_chart_stream";

std::vector<uint8_t> writeOrFail(chart::IChart& chart, int32_t mode, const char* what) {
  try {
    return chartfuzz::writeStream(chart, mode);
  } catch (const core::Exception& error) {
    fuzzing::fail(kTarget, std::string(what) + ": " + error.what());
  }
}

const std::vector<uint8_t>& pristineStream(int32_t mode) {
  static const std::vector<uint8_t> streams[2] = {
      writeOrFail(*chartfuzz::createChart(), 0, "a new chart does not write"),
      writeOrFail(*chartfuzz::createChart(), 1, "a new chart does not write")};
  return streams[mode];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
  int32_t mode = 0;
  if (!chartfuzz::readStreamInput(data, size, *chart, mode)) {
    if (writeOrFail(*chart, mode, "a chart that refused a stream does not write") !=
        pristineStream(mode))
      fuzzing::fail(kTarget, "a refused stream changed the chart");
    return 0;
  }
  fuzzing::checkChartForms(kTarget, *chart, mode);
  return 0;
}
