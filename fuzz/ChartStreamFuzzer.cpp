// The chart's binary stream reader. Bit 0 of an input's first byte is the mode (generic values or
// the component's value form), the rest is the stream. A stream that reads must write, and what it
// writes must read back and write again to the same bytes; a stream that is refused must leave the
// chart as it was. A platform exception is a refusal; anything else ends the run as a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ChartFuzzHost.h"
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
  const int32_t mode = data[0] & 1;
  com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
  try {
    chartfuzz::readStream(*chart, std::vector<uint8_t>(data + 1, data + size), mode);
  } catch (const core::Exception&) {
    if (writeOrFail(*chart, mode, "a chart that refused a stream does not write") != pristineStream(mode))
      fuzzing::fail(kTarget, "a refused stream changed the chart");
    return 0;
  }
  const std::vector<uint8_t> first = writeOrFail(*chart, mode, "a chart read from a stream does not write");
  com::ComPtr<chart::IChart> copy = chartfuzz::createChart();
  try {
    chartfuzz::readStream(*copy, first, mode);
  } catch (const core::Exception& error) {
    fuzzing::fail(kTarget, std::string("the chart's own stream does not read back: ") + error.what());
  }
  const std::vector<uint8_t> second = writeOrFail(*copy, mode, "a chart read from its own stream does not write");
  if (first != second)
    fuzzing::fail(kTarget, "the chart's own stream, read and written again, differs from byte " +
                               std::to_string(fuzzing::firstDifference(first, second)));
  return 0;
}
