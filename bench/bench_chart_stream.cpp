// Throughput of the chart's binary stream form: a chart of 100 series by 10,000 points written,
// read back into a fresh chart, and copied, with MB/s of the stream bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Chart.h"
#include "common/ChartModuleProcess.h"
#include "platform/core/PersistenceStorage.h"

namespace {

constexpr int32_t kSeries = 100;
constexpr int32_t kPoints = 10000;

/// A process with the module's classes and one filled chart, made once.
struct ChartStreamFixture {
  ChartStreamFixture() {
    source = module.createChart();
    chart::Chart& c = body(source);
    core::Rect invalid;
    c.setSeriesCount(
        kSeries,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    c.setPointCount(
        kPoints,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    for (int32_t s = 0; s < kSeries; ++s)
      for (int32_t p = 0; p < kPoints; ++p)
        c.storeValue(s, p, core::Value(core::Numeric((s * kPoints + p) % 977) / 8));
    bytes = write(c);
  }
  static chart::Chart& body(const com::ComPtr<chart::IChart>& chart) {
    return *static_cast<chart::Chart*>(chart.get());
  }
  static std::vector<uint8_t> write(chart::Chart& chart) {
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    chart.toStream(storage.get(), 0);
    return storage->takeBytes();
  }

  chart::test::ChartModuleProcess module;
  com::ComPtr<chart::IChart> source;
  std::vector<uint8_t> bytes;
};

ChartStreamFixture& fixture() {
  static ChartStreamFixture instance;
  return instance;
}

void report(benchmark::State& state) {
  const double size = static_cast<double>(fixture().bytes.size());
  state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
  state.counters["stream_MB"] = size / 1e6;
}

void BM_ChartStreamWrite(benchmark::State& state) {
  chart::Chart& c = ChartStreamFixture::body(fixture().source);
  for (auto _ : state) benchmark::DoNotOptimize(ChartStreamFixture::write(c));
  report(state);
}

void BM_ChartStreamRead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> target = fixture().module.createChart();
    com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(fixture().bytes);
    state.ResumeTiming();
    ChartStreamFixture::body(target).fromStream(storage.get(), 0);
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
  report(state);
}

void BM_ChartCopy(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> target = fixture().module.createChart();
    state.ResumeTiming();
    target->copyFrom(fixture().source.get());
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
}

BENCHMARK(BM_ChartStreamWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartStreamRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
