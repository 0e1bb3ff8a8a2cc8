// The label collision index at 10,000 value labels: each label is tested against the labels
// already placed and slides up past the ones that block it, as the value-label drawing places
// them. Figure: time to place one batch.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "paint/LabelCollisionIndex.h"

namespace {

void placeLabels(benchmark::State& state) {
  const int32_t count = static_cast<int32_t>(state.range(0));
  const core::Rect bounds(0, 0, 1920, 1080);
  int64_t placed = 0;
  for (auto _ : state) {
    chart::LabelCollisionIndex index;
    index.reset(bounds);
    placed = 0;
    for (int32_t k = 0; k < count; ++k) {
      const int32_t i = chart::labelVisitPosition(k, count);
      // A dense line of points: anchors a fifth of a label apart, heights in a slow wave.
      const int32_t x = 5 + static_cast<int32_t>((int64_t{i} * 1880) / count);
      const int32_t y = 300 + static_cast<int32_t>((int64_t{i} * 7919) % 600);
      core::Rect rect(x - 15, y - 14, x + 15, y);
      if (chart::findFreeLabelSlotVertical(index, true, rect)) {
        index.add(rect);
        ++placed;
      }
    }
    benchmark::DoNotOptimize(placed);
  }
  state.counters["placed"] = static_cast<double>(placed);
}

}  // namespace

BENCHMARK(placeLabels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
