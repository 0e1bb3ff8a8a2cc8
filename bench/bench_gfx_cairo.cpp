// Drawing speed of the Cairo target: line segments and filled polygons into a full-HD image.
#include "platform/grphcs/CairoGraphics.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

// A fixed pseudo-random walk, so that every run draws the same picture.
struct Walk {
  uint32_t state = 12345;
  int32_t next(int32_t range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(range));
  }
};

com::ComPtr<IGraphics> makeTarget() {
  // A rasterising target only: keeping a million calls for SVG export is not what is measured.
  return CairoGraphics::create(core::Size(kWidth, kHeight), CairoGraphics::Options{false, false});
}

void BM_LineSegments(benchmark::State& state) {
  const int64_t segments = state.range(0);
  Walk walk;
  std::vector<core::Point> points(static_cast<std::size_t>(segments) + 1);
  for (core::Point& p : points) p = core::Point(walk.next(kWidth), walk.next(kHeight));
  PenSpec pen(0xFF2050A0u, 1);
  for (auto _ : state) {
    com::ComPtr<IGraphics> target = makeTarget();
    for (int64_t i = 0; i < segments; ++i) {
      const core::Point& a = points[static_cast<std::size_t>(i)];
      const core::Point& b = points[static_cast<std::size_t>(i + 1)];
      // Short segments, as a line chart's series are made of.
      target->drawLineXY(&pen, a.x, a.y, a.x + (b.x - a.x) / 64, a.y + (b.y - a.y) / 64);
    }
    benchmark::DoNotOptimize(CairoGraphics::from(target.get())->pixel(0, 0));
  }
  state.counters["segments/s"] = benchmark::Counter(
      static_cast<double>(segments * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LineSegments)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilledPolygons(benchmark::State& state) {
  const int64_t polygons = state.range(0);
  Walk walk;
  std::vector<core::Point> corners(static_cast<std::size_t>(polygons) * 4);
  for (std::size_t i = 0; i < corners.size(); i += 4) {
    int32_t x = walk.next(kWidth - 40), y = walk.next(kHeight - 40);
    corners[i] = core::Point(x, y);
    corners[i + 1] = core::Point(x + 10 + walk.next(30), y + walk.next(10));
    corners[i + 2] = core::Point(x + 10 + walk.next(30), y + 10 + walk.next(30));
    corners[i + 3] = core::Point(x + walk.next(10), y + 10 + walk.next(30));
  }
  BrushSpec fill(0xC0E04020u);
  for (auto _ : state) {
    com::ComPtr<IGraphics> target = makeTarget();
    for (int64_t i = 0; i < polygons; ++i)
      target->fillPolygon(&fill, &corners[static_cast<std::size_t>(i) * 4], 4, kFillModeWinding,
                          nullptr);
    benchmark::DoNotOptimize(CairoGraphics::from(target.get())->pixel(0, 0));
  }
  state.counters["polygons/s"] = benchmark::Counter(
      static_cast<double>(polygons * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FilledPolygons)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
