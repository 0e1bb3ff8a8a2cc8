// Inputs that a large file or an attacker can make large, each at a size n and at 4n: the time at 4n
// must stay under six times the time at n (linear work, with room for cache effects).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/ListStream.h"

namespace {

// One UTF-16 string of state.range(0) code units read from a list stream.
void BM_ReadLongWString(benchmark::State& state) {
  const std::size_t units = static_cast<std::size_t>(state.range(0));
  core::ListOutStream out;
  out.put(tql::WString(units, u'x'));
  const std::vector<uint8_t> bytes = out.takeBytes();
  for (auto _ : state) {
    core::ListInStream in(bytes.data(), bytes.size());
    tql::WString text = in.getWString();
    if (text.size() != units) state.SkipWithError("wrong length");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
// 32 MB (n), 64 MB and 128 MB (4n) of text: sizes that glibc allocates alike, by mapping pages.
BENCHMARK(BM_ReadLongWString)->Arg(16 << 20)->Arg(32 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
