// Throughput of the chart's binary stream form: a chart of 100 series by n points (2,500 and
// 10,000) written, read back into a fresh chart, and copied, with MB/s of the stream bytes; beside
// the read, the list stream's own read of the same bytes (every item taken by its type), which
// the chart's read is measured against. And the memory of a value cell: the heap a chart of
// 10 x 100,000 numbers takes, per cell; and of a point record, per point.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>
#include <memory>
#include <vector>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "platform/core/Date.h"
#include "platform/core/ListStream.h"
#include "platform/core/Numeric.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/ZeroedBlock.h"

namespace {

constexpr int32_t kSeries = 100;

/// A process with the module's classes and one filled chart of kSeries x points, made once.
struct ChartStreamFixture {
  ChartStreamFixture(chart::test::ChartModuleProcess& module, int32_t points)
      : points(points), module(module) {
    source = module.createChart();
    chart::Chart& c = body(source);
    core::Rect invalid;
    c.setSeriesCount(
        kSeries,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    c.setPointCount(
        points,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    for (int32_t s = 0; s < kSeries; ++s)
      for (int32_t p = 0; p < points; ++p)
        c.storeValue(s, p, core::Value(core::Numeric((s * points + p) % 977) / 8));
    bytes = write(c);
  }
  static chart::Chart& body(const com::ComPtr<chart::IChart>& chart) {
    return chart::test::chartBody(chart.get());
  }
  static std::vector<uint8_t> write(chart::Chart& chart) {
    com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
    chart.toStream(storage.get(), 0);
    return storage->takeBytes();
  }

  const int32_t points;
  chart::test::ChartModuleProcess& module;
  com::ComPtr<chart::IChart> source;
  std::vector<uint8_t> bytes;
};

/// The one process of the program: a process is the only one while it lives.
chart::test::ChartModuleProcess& process() {
  static chart::test::ChartModuleProcess instance;
  return instance;
}

ChartStreamFixture& fixture(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<ChartStreamFixture>> instances;
  std::unique_ptr<ChartStreamFixture>& instance = instances[state.range(0)];
  if (!instance)
    instance =
        std::make_unique<ChartStreamFixture>(process(), static_cast<int32_t>(state.range(0)));
  return *instance;
}

void report(benchmark::State& state) {
  const double size = static_cast<double>(fixture(state).bytes.size());
  state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
  state.counters["stream_MB"] = size / 1e6;
}

void BM_ChartStreamWrite(benchmark::State& state) {
  chart::Chart& c = ChartStreamFixture::body(fixture(state).source);
  for (auto _ : state) benchmark::DoNotOptimize(ChartStreamFixture::write(c));
  report(state);
}

void BM_ChartStreamRead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> target = fixture(state).module.createChart();
    com::ComPtr<core::MemoryInStorage> storage =
        core::MemoryInStorage::create(fixture(state).bytes);
    state.ResumeTiming();
    ChartStreamFixture::body(target).fromStream(storage.get(), 0);
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
  report(state);
}

/// Every item of in, each read by its own type, to the end.
void readEveryItem(core::ListInStream& in) {
  using core::ListItemType;
  while (!in.atEnd()) {
    switch (in.peekType()) {
      case ListItemType::Bool:
        benchmark::DoNotOptimize(in.getBool());
        break;
      case ListItemType::Int32:
        benchmark::DoNotOptimize(in.getInt());
        break;
      case ListItemType::UInt32:
        benchmark::DoNotOptimize(in.getUInt());
        break;
      case ListItemType::Int64:
        benchmark::DoNotOptimize(in.getInt64());
        break;
      case ListItemType::UInt64:
        benchmark::DoNotOptimize(in.getUInt64());
        break;
      case ListItemType::Double:
        benchmark::DoNotOptimize(in.getDouble());
        break;
      case ListItemType::Numeric: {
        core::Numeric value = in.getNumeric();
        benchmark::DoNotOptimize(value);
        break;
      }
      case ListItemType::WString: {
        tql::WString value = in.getWString();
        benchmark::DoNotOptimize(value);
        break;
      }
      case ListItemType::String: {
        tql::String value = in.getString();
        benchmark::DoNotOptimize(value);
        break;
      }
      case ListItemType::Guid:
        benchmark::DoNotOptimize(in.getGUID());
        break;
      case ListItemType::Date: {
        core::Date value = in.getDate();
        benchmark::DoNotOptimize(value);
        break;
      }
      case ListItemType::BeginList:
        in.getBeginOfList();
        break;
      case ListItemType::EndList:
        in.getEndOfList();
        break;
      case ListItemType::Bytes:
        benchmark::DoNotOptimize(in.getBytes());
        break;
    }
  }
}

void BM_ListStreamReadOfChartStream(benchmark::State& state) {
  const core::ListInStream fresh(fixture(state).bytes);
  for (auto _ : state) {
    state.PauseTiming();
    core::ListInStream in(fresh);
    state.ResumeTiming();
    readEveryItem(in);
    benchmark::DoNotOptimize(in.position());
  }
  report(state);
}

void BM_ChartCopy(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> target = fixture(state).module.createChart();
    state.ResumeTiming();
    target->copyFrom(fixture(state).source.get());
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
}

/// Bytes the allocator has handed out, mapped blocks included: a large vector is mapped rather
/// than taken from the heap, and is memory all the same.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

/// Bytes of the blocks that own series' cells are mapped in: the cell allocator maps a large
/// block itself, which the allocator's figures leave out. These cells are all written, so every
/// byte of them is memory.
std::size_t mappedCellBytes(chart::Chart& c, int32_t series) {
  std::size_t total = 0;
  for (int32_t s = 0; s < series; ++s) {
    const chart::SeriesData* record = c.getRenderSeries(s);
    const std::size_t bytes =
        record ? record->Values.capacity() * sizeof(chart::ChartValueData) : 0;
    if (bytes >= core::kMappedZeroedBlockBytes) total += bytes;
  }
  return total;
}

/// A new chart of series x points, sized without recalculating.
chart::Chart& sizedChart(com::ComPtr<chart::IChart>& target, int32_t series, int32_t points) {
  target = process().createChart();
  chart::Chart& c = ChartStreamFixture::body(target);
  core::Rect invalid;
  const chart::CountOptions options =
      chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring();
  c.setSeriesCount(series, options);
  c.setPointCount(points, options);
  return c;
}

/// Heap bytes per cell of a chart of 10 x 100,000 numbers (the mapped cell blocks included), and
/// the cell record's own size.
void BM_ValueCellBytes(benchmark::State& state) {
  constexpr int32_t kCellSeries = 10;
  constexpr int32_t kCellPoints = 100000;
  process();  // loaded before the first measure
  double perCell = 0.0;
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    com::ComPtr<chart::IChart> target;
    chart::Chart& c = sizedChart(target, kCellSeries, kCellPoints);
    for (int32_t s = 0; s < kCellSeries; ++s)
      for (int32_t p = 0; p < kCellPoints; ++p)
        c.storeValue(s, p, core::Value(core::Numeric(s * kCellPoints + p) / 8));
    const std::size_t after = heapInUse() + mappedCellBytes(c, kCellSeries);
    perCell = static_cast<double>(after - before) / (double{kCellSeries} * kCellPoints);
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
  state.counters["heap_bytes_per_cell"] = perCell;
  state.counters["cell_record_bytes"] = static_cast<double>(sizeof(chart::ChartValueData));
}

/// Heap bytes per point of a chart of 100,000 points and no series, the point record's own size,
/// and the heap per point again after every point was given Details and had them taken away.
void BM_PointRecordBytes(benchmark::State& state) {
  constexpr int32_t kRecordPoints = 100000;
  process();  // loaded before the first measure
  double perPoint = 0.0;
  double perPointCleared = 0.0;
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    com::ComPtr<chart::IChart> target;
    chart::Chart& c = sizedChart(target, 0, kRecordPoints);
    const std::size_t made = heapInUse();
    for (int32_t p = 0; p < kRecordPoints; ++p) c.setPointDetails(p, core::Value(core::Numeric(p)));
    for (int32_t p = 0; p < kRecordPoints; ++p) c.setPointDetails(p, core::Value());
    const std::size_t cleared = heapInUse();
    perPoint = static_cast<double>(made - before) / kRecordPoints;
    perPointCleared = static_cast<double>(cleared - before) / kRecordPoints;
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
  state.counters["heap_bytes_per_point"] = perPoint;
  state.counters["heap_bytes_per_point_cleared"] = perPointCleared;
  state.counters["point_record_bytes"] = static_cast<double>(sizeof(chart::PointData));
}

BENCHMARK(BM_ChartStreamWrite)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ChartStreamRead)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ListStreamReadOfChartStream)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ChartCopy)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ValueCellBytes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PointRecordBytes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
