// The chart's binary stream, and what loads painted: bit 0 of an input's first byte is the
// stream mode, the rest is the stream. A chart that reads paints as PNG and as markup, the
// classic way (80315) and through the render model (80324); a painting that raises or a sanitizer
// report is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ChartFuzzHost.h"
#include "FuzzFailure.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"

namespace {

constexpr const char* kTarget = "fuzz_chart_paint";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
  int32_t mode = 0;
  if (!chartfuzz::readStreamInput(data, size, *chart, mode)) return 0;
  for (int32_t version : {80315, 80324}) {
    chartfuzz::setCompatibilityVersion(version);
    for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
      try {
        if (chartfuzz::paint(*chart, format).empty()) fuzzing::fail(kTarget, "a picture is empty");
      } catch (const core::Exception& error) {
        fuzzing::fail(kTarget, "a chart that loads does not paint at " + std::to_string(version) +
                                   " in format " + std::to_string(format) + ": " + error.what());
      }
    }
  }
  return 0;
}
