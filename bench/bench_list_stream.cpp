// Throughput of the list stream: one million mixed items written and read back, next to a plain
// memcpy of the same number of bytes.
#include "platform/core/Date.h"
#include "platform/core/ListStream.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Keep this a multiple of kGroupItems: both loops run kItems / kGroupItems times, here 100,000
// lists, while the item rates are computed from kItems itself.
constexpr int kItems = 1000000;
// Each group is ten items: a list holding eight values, as a persisted record would.
constexpr int kGroupItems = 10;
constexpr GUID kId = com::guid("{6B1F0C2E-9A43-4E7D-8C55-0D2B3A4F5E61}");

// The order and types of the puts are a contract with readItems, which takes the values back by
// position; change both together.
void writeItems(core::ListOutStream& out) {
  const tql::WString title(u"Series title");
  const core::Date date(2024, 6, 30, 12, 0, 0);
  for (int i = 0; i < kItems / kGroupItems; ++i) {
    out.putBeginOfList();
    out.put(int32_t{i});
    out.put(i * 0.5);
    out.put((i & 1) != 0);
    // Widened before the multiplication, since the last group gives 99,999 * 1,000,003 =
    // 99,999,299,997, far beyond 32 bits.
    out.put(int64_t{i} * 1000003);
    out.put(title);
    out.put(kId);
    // The cast selects the unsigned overload, which getUInt reads back; the plain int32_t above
    // pairs with getInt.
    out.put(static_cast<uint32_t>(i));
    out.put(date);
    out.putEndOfList();
  }
}

// Mirrors writeItems call for call. Each value goes through DoNotOptimize so that the compiler
// can't drop a read whose result is otherwise unused.
void readItems(core::ListInStream& in) {
  for (int i = 0; i < kItems / kGroupItems; ++i) {
    in.getBeginOfList();
    benchmark::DoNotOptimize(in.getInt());
    benchmark::DoNotOptimize(in.getDouble());
    benchmark::DoNotOptimize(in.getBool());
    benchmark::DoNotOptimize(in.getInt64());
    tql::WString title = in.getWString();
    benchmark::DoNotOptimize(title);
    benchmark::DoNotOptimize(in.getGUID());
    benchmark::DoNotOptimize(in.getUInt());
    core::Date date = in.getDate();
    benchmark::DoNotOptimize(date);
    in.getEndOfList();
  }
}

std::vector<uint8_t> sampleBytes() {
  core::ListOutStream out;
  writeItems(out);
  return out.takeBytes();
}

void BM_ListStreamWrite(benchmark::State& state) {
  // Taken once, outside the timing: the items depend only on the loop index and constants, so each
  // pass writes the same bytes.
  const std::size_t size = sampleBytes().size();
  for (auto _ : state) {
    core::ListOutStream out;
    writeItems(out);
    benchmark::DoNotOptimize(out.bytes().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
BENCHMARK(BM_ListStreamWrite)->Unit(benchmark::kMillisecond);

void BM_ListStreamRead(benchmark::State& state) {
  const std::vector<uint8_t> bytes = sampleBytes();
  // Each pass reads a fresh copy made outside the timing: copying the bytes is not reading.
  const core::ListInStream fresh(bytes);
  for (auto _ : state) {
    state.PauseTiming();
    // Reading moves the stream's position, so a pass can't reuse the stream of the one before.
    core::ListInStream in(fresh);
    state.ResumeTiming();
    readItems(in);
    benchmark::DoNotOptimize(in.position());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
BENCHMARK(BM_ListStreamRead)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
  const std::vector<uint8_t> source = sampleBytes();
  // Allocated and zero-filled before the loop, so the timing covers the copy alone.
  std::vector<uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    // Makes the compiler treat the copied bytes as observed, so the memcpy can't be removed as a
    // dead store.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
