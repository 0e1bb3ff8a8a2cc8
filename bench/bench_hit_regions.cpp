// The region search of the classic hit test among 100,000 and 1,000,000 recorded regions: a
// column chart's quadrilaterals on a grid with a line's segments over them, searched for the
// region under a point of the plot. Figure: microseconds per hit test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <deque>

#include "interactive/HitRegionSearch.h"
#include "paint/ChartHitRegion.h"

namespace {

constexpr int32_t kColumnsPerRow = 1000;
constexpr double kCellWidth = 4.0;
constexpr double kCellHeight = 10.0;

/// count regions, one in ten a line segment across its column, the rest column quadrilaterals.
std::deque<chart::ChartHitRegion> recordedRegions(int64_t count) {
  std::deque<chart::ChartHitRegion> regions;
  for (int64_t i = 0; i < count; ++i) {
    const int32_t column = static_cast<int32_t>(i % kColumnsPerRow);
    const int32_t row = static_cast<int32_t>(i / kColumnsPerRow);
    const double left = column * kCellWidth, top = row * kCellHeight;
    chart::ChartHitRegion region;
    region.series = row;
    region.point = column;
    if (i % 10 == 0) {
      region.kind = chart::ChartHitRegion::kSegment;
      region.coordinates[0] = left;
      region.coordinates[1] = top + kCellHeight / 2;
      region.coordinates[2] = left + kCellWidth;
      region.coordinates[3] = top + kCellHeight / 2;
    } else {
      region.kind = chart::ChartHitRegion::kQuadrilateral;
      const double right = left + kCellWidth - 1, bottom = top + kCellHeight - 1;
      region.coordinates = {left, left, right, right, top, bottom, bottom, top};
    }
    regions.push_back(region);
  }
  return regions;
}

void hitTestAmongRecordedRegions(benchmark::State& state) {
  std::deque<chart::ChartHitRegion> regions = recordedRegions(state.range(0));
  const int32_t rows = static_cast<int32_t>(state.range(0) / kColumnsPerRow);
  int64_t found = 0;
  uint32_t seed = 12345;
  for (auto _ : state) {
    // Points spread over the whole grid, so that the search runs through the regions before them.
    seed = seed * 1664525u + 1013904223u;
    const core::Point at(static_cast<int32_t>(seed % static_cast<uint32_t>(kColumnsPerRow * kCellWidth)),
                         static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(rows * kCellHeight)));
    const chart::ChartHitRegion* region = chart::findRegionAtPoint(regions, at);
    if (region) ++found;
    benchmark::DoNotOptimize(region);
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

BENCHMARK(hitTestAmongRecordedRegions)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
