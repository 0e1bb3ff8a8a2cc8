// The marker coverage of a dense line series: 100,000 square markers of half-extent 2 along a
// noisy wave across a 1,500 x 800 plot, as the line painters hand them over. Figures: time to
// select the markers drawn, and to test every segment of the line against the covered pixels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "paint/MarkerCoverage.h"

namespace {

constexpr int32_t kSquare = 1;
const core::Rect kPlot(50, 40, 1550, 840);

std::vector<core::Point> densePositions(int32_t count) {
  std::vector<core::Point> positions;
  positions.reserve(static_cast<std::size_t>(count));
  uint32_t state = 45;
  for (int32_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    const double noise = static_cast<double>((state >> 16) & 0x7FFFu) / 32767.0 - 0.5;
    const double value = 2.0 * std::sin(0.0005 * i) + noise;
    positions.emplace_back(kPlot.left + static_cast<int32_t>(int64_t{i} * 1500 / count),
                           kPlot.top + 400 - static_cast<int32_t>(std::lround(value * 120.0)));
  }
  return positions;
}

void selectMarkers(benchmark::State& state) {
  const std::vector<core::Point> positions = densePositions(static_cast<int32_t>(state.range(0)));
  const chart::MarkerCoverage coverage(kPlot, kSquare, 2);
  std::size_t drawn = 0;
  for (auto _ : state) {
    chart::MarkerCoverage::Covered covered;
    const std::vector<uint8_t> selected = coverage.select(positions, &covered);
    drawn = 0;
    for (uint8_t d : selected) drawn += d;
    benchmark::DoNotOptimize(covered.pixels.data());
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}

void hideSegments(benchmark::State& state) {
  const std::vector<core::Point> positions = densePositions(static_cast<int32_t>(state.range(0)));
  const chart::MarkerCoverage coverage(kPlot, kSquare, 2);
  chart::MarkerCoverage::Covered covered;
  coverage.select(positions, &covered);
  std::size_t hidden = 0;
  for (auto _ : state) {
    const auto hides = coverage.hidesSegments(covered, 1.0);
    hidden = 0;
    for (std::size_t k = 1; k < positions.size(); ++k)
      hidden += hides(positions[k - 1], positions[k]) ? 1 : 0;
    benchmark::DoNotOptimize(hidden);
  }
  state.counters["hidden"] = static_cast<double>(hidden);
}

}  // namespace

BENCHMARK(selectMarkers)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(hideSegments)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
