// The region search of the classic hit test among 250,000 and 1,000,000 recorded regions: a
// column chart's quadrilaterals on a grid with a line's segments over them, searched for the
// region under a point of the plot, by the walk of the whole store and by the records' index
// (whose building, once per paint, is measured apart). Figure: microseconds per hit test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <deque>

#include "interactive/HitRegionSearch.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintRecords.h"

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

/// Points spread over the whole grid, so that a walk runs through the regions before them.
class QueryPoints {
 public:
  explicit QueryPoints(int64_t count) : m_rows(static_cast<int32_t>(count / kColumnsPerRow)) {}
  core::Point next() {
    m_seed = m_seed * 1664525u + 1013904223u;
    return core::Point(
        static_cast<int32_t>(m_seed % static_cast<uint32_t>(kColumnsPerRow * kCellWidth)),
        static_cast<int32_t>((m_seed >> 8) % static_cast<uint32_t>(m_rows * kCellHeight)));
  }

 private:
  int32_t m_rows;
  uint32_t m_seed = 12345;
};

chart::PaintRecords recordsOf(int64_t count) {
  chart::PaintRecords records;
  for (const chart::ChartHitRegion& region : recordedRegions(count)) records.addHitRegion(region);
  return records;
}

void hitTestAmongRecordedRegions(benchmark::State& state) {
  std::deque<chart::ChartHitRegion> regions = recordedRegions(state.range(0));
  QueryPoints points(state.range(0));
  int64_t found = 0;
  for (auto _ : state) {
    const chart::ChartHitRegion* region = chart::findRegionAtPoint(regions, points.next());
    if (region) ++found;
    benchmark::DoNotOptimize(region);
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void indexedHitTestAmongRecordedRegions(benchmark::State& state) {
  chart::PaintRecords records = recordsOf(state.range(0));
  records.hitRegionIndex();
  QueryPoints points(state.range(0));
  int64_t found = 0;
  for (auto _ : state) {
    const chart::ChartHitRegion* region = chart::findRegionAtPoint(records, points.next());
    if (region) ++found;
    benchmark::DoNotOptimize(region);
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void buildHitRegionIndex(benchmark::State& state) {
  std::deque<chart::ChartHitRegion> regions = recordedRegions(state.range(0));
  for (auto _ : state) {
    chart::HitRegionIndex index;
    index.build(regions);
    benchmark::DoNotOptimize(&index);
  }
}

BENCHMARK(hitTestAmongRecordedRegions)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(indexedHitTestAmongRecordedRegions)
    ->Arg(250000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(buildHitRegionIndex)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
