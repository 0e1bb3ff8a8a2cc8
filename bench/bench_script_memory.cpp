// The memory a chart at its limits takes when a script sets its counts: 8 series of 1,000,000
// points, the counts set through the "Chart" script object, and then one picture of it. The
// figures are the peak of the bytes held in C++ allocations while the counts are set and while it
// paints, per value cell (a cell is 16 bytes; the goal is memory proportionate to the cells).
// The second argument is the drawing target: 0 Cairo, as the shipped tool paints, 1 the test
// host's recording target, which keeps every drawing call and its log line up to its limit of
// calls; "pictured" is 0 where the chart then refuses the picture.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "common/ChartModuleProcess.h"
#include "platform/core/Exception.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/ScriptDriver.h"

namespace {

// Every allocation carries its size in front, so that the live total is exact.
constexpr std::size_t kHeader = alignof(std::max_align_t);
std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void* counted(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const int64_t live = g_live.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
  int64_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void uncounted(void* pointer) {
  if (!pointer) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  g_live.fetch_sub(static_cast<int64_t>(*static_cast<std::size_t*>(block)));
  std::free(block);
}

/// The peak of live bytes from now on, measured from what is live now.
int64_t restartPeak() {
  g_peak.store(g_live.load());
  return g_live.load();
}

/// A process with the module's classes that paints pictures onto targets of the kind.
class PaintingProcess : public chart::test::ChartModuleProcess {
 public:
  explicit PaintingProcess(grphcs::GraphicsTargetKind kind)
      : ChartModuleProcess(Options().withTargetKind(kind)), driver(process()) {}
  host::ScriptDriver driver;
};

void BM_ScriptCountsAtTheLimit(benchmark::State& state) {
  const auto points = static_cast<int32_t>(state.range(0));
  constexpr int32_t kSeries = 8;
  PaintingProcess process(static_cast<grphcs::GraphicsTargetKind>(state.range(1)));
  host::ScriptDriver& driver = process.driver;
  int64_t countsPeak = 0;
  int64_t paintPeak = 0;
  int64_t held = 0;
  bool pictured = false;
  for (auto _ : state) {
    const int64_t before = restartPeak();
    core::Value chart = driver.create(u"Chart");
    driver.set(chart, u"SeriesCount", core::Value(kSeries));
    driver.set(chart, u"PointCount", core::Value(points));
    countsPeak = g_peak.load() - before;
    held = g_live.load() - before;
    restartPeak();
    try {
      core::Value picture = driver.call(chart, u"GetPicture", {core::Value(640), core::Value(420)});
      pictured = true;
      benchmark::DoNotOptimize(picture);
    } catch (const core::Exception&) {
      pictured = false;
    }
    paintPeak = g_peak.load() - before;
  }
  const double cells = static_cast<double>(points) * kSeries;
  state.counters["held_bytes_per_cell"] = static_cast<double>(held) / cells;
  state.counters["counts_peak_bytes_per_cell"] = static_cast<double>(countsPeak) / cells;
  state.counters["paint_peak_bytes_per_cell"] = static_cast<double>(paintPeak) / cells;
  state.counters["pictured"] = pictured ? 1.0 : 0.0;
  state.counters["peak_MB"] = static_cast<double>(std::max(countsPeak, paintPeak)) / 1e6;
}
BENCHMARK(BM_ScriptCountsAtTheLimit)
    ->Args({250000, 0})
    ->Args({1000000, 0})
    ->Args({250000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return counted(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* pointer) noexcept { uncounted(pointer); }
void operator delete[](void* pointer) noexcept { uncounted(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { uncounted(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { uncounted(pointer); }

BENCHMARK_MAIN();
