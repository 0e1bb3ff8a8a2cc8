// The chart's binary stream, and what loads painted: bit 0 of an input's first byte is the
// stream mode, the rest is the stream. A chart that reads paints as PNG and as markup at a small
// and a large size, the classic way (80315) and through the render model (80324); a painting that
// raises or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>

#include "ChartFuzzHost.h"
#include "FormChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
  int32_t mode = 0;
  if (!chartfuzz::readStreamInput(data, size, *chart, mode)) return 0;
  fuzzing::checkPainting("fuzz_chart_paint", *chart);
  return 0;
}
