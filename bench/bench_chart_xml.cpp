// Throughput of the chart's full XML form: a chart of 100 series by n points (2,500 and 10,000)
// written as an XML document, read back into a new chart, and the same bytes parsed by libxml2's
// text reader alone, for comparison. Figures are MB/s of document text.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>

#include <memory>
#include <string>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "platform/xmob/XmobServices.h"

namespace {

// Times a chart's trip to an XML document and back, beside libxml2 walking the same bytes. The
// fixture builds the chart, the serializer and the document once, and the benchmarks then work
// from those members, so each one measures its own direction alone. They get it through fixture(),
// which keeps a single instance and rebuilds it when the point count changes, so a reference taken
// for one count must not be used after asking for another. setRate uses the same document size in
// all three, which makes their MB/s comparable.
constexpr int32_t kSeries = 100;
constexpr core::Version kTarget{8, 3, 24, 1000};

/// A process with the module's classes and XML bindings and one filled chart, made once.
struct ChartXmlFixture {
  explicit ChartXmlFixture(int32_t points)
      : points(points), module(chart::test::ChartModuleProcess::Options().withXmlBindings()) {
    // Borrowed from the module's process as a raw pointer, so it can be used only while module
    // lives.
    registry = module.process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
    serializer = xmob::createXmobSerializer(registry);
    writeContext = xmob::createXmobContext(kTarget);
    // Taken from the write context rather than made anew, so reading also runs against kTarget.
    readContext = writeContext.as<xmob::IXmobReadContext>();
    source = module.createChart();
    chart::Chart& c = chart::test::chartBody(source.get());
    core::Rect invalid;
    c.setSeriesCount(
        kSeries,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    c.setPointCount(
        points,
        chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    // The cell number wraps at 977 before the division by 8: with 2,500 points, series 1 point 0
    // is cell 2500, and 2500 % 977 = 546, so it stores 546 / 8.
    for (int32_t s = 0; s < kSeries; ++s)
      for (int32_t p = 0; p < points; ++p)
        c.storeValue(s, p, core::Value(core::Numeric((s * points + p) % 977) / 8));
    // Has to come last, since write() needs the registry, the serializer, the context and the
    // filled chart.
    document = write();
  }
  std::string write() const {
    com::ComPtr<xmob::IXmobWriter> writer =
        xmob::createXmobWriter(registry, xmob::XmobWriterOptions{false});
    serializer->writeObject(writer.get(), writeContext.get(),
                            core::Value(com::queryInterface<core::IValue>(source.get())));
    return writer->takeDocument();
  }
  core::Value read() const {
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry, document);
    core::Value value;
    serializer->readObject(reader.get(), readContext.get(), value);
    return value;
  }

  int32_t points;
  // Declared ahead of the pointers below because members are destroyed in reverse order: the
  // chart, contexts and serializer are released while the process still exists.
  chart::test::ChartModuleProcess module;
  xmob::IXmobTypeRegistry* registry = nullptr;
  com::ComPtr<xmob::IXmobSerializer> serializer;
  com::ComPtr<xmob::IXmobWriteContext> writeContext;
  com::ComPtr<xmob::IXmobReadContext> readContext;
  com::ComPtr<chart::IChart> source;
  std::string document;
};

/// One chart per point count (the process is one per program, so the fixture is replaced).
ChartXmlFixture& fixture(int32_t points) {
  static std::unique_ptr<ChartXmlFixture> instance;
  if (!instance || instance->points != points) {
    // Without this reset, make_unique would construct the new process while the old one was still
    // alive.
    instance.reset();
    instance = std::make_unique<ChartXmlFixture>(points);
  }
  return *instance;
}

void setRate(benchmark::State& state, const ChartXmlFixture& f) {
  const double bytes = static_cast<double>(f.document.size());
  // The library multiplies this by the iteration count and divides by the elapsed time, so it is
  // given the megabytes of one iteration.
  state.counters["MB/s"] =
      benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["document_MB"] = bytes / 1e6;
}

void BM_ChartXmlWrite(benchmark::State& state) {
  ChartXmlFixture& f = fixture(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    std::string text = f.write();
    benchmark::DoNotOptimize(text.data());
  }
  setRate(state, f);
}

void BM_ChartXmlRead(benchmark::State& state) {
  ChartXmlFixture& f = fixture(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    core::Value chart = f.read();
    com::ComPtr<chart::IChart> read = chart.queryObject<chart::IChart>();
    if (!read || read->getStoredSeriesCount() != kSeries || read->getStoredPointCount() != f.points)
      state.SkipWithError("the chart read back is not the one written");
    // Both chart and read hold the object, so both are cleared while the clock is stopped;
    // otherwise their release at the end of the scope would be timed as part of the read.
    state.PauseTiming();
    chart = core::Value();
    read = nullptr;
    state.ResumeTiming();
  }
  setRate(state, f);
}

void BM_LibXmlParseOnly(benchmark::State& state) {
  ChartXmlFixture& f = fixture(static_cast<int32_t>(state.range(0)));
  const std::string& text = f.document;
  for (auto _ : state) {
    xmlTextReaderPtr reader = xmlReaderForMemory(text.data(), static_cast<int>(text.size()),
                                                 nullptr, "UTF-8", XML_PARSE_NONET);
    int64_t nodes = 0;
    // The reader returns 1 for each node, 0 at the end and a negative number on an error, so the
    // loop stops on either of the last two.
    while (xmlTextReaderRead(reader) == 1) {
      if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_TEXT)
        benchmark::DoNotOptimize(xmlTextReaderConstValue(reader));
      ++nodes;
    }
    xmlFreeTextReader(reader);
    benchmark::DoNotOptimize(nodes);
  }
  setRate(state, f);
}

// 100 x 10,000 is the figure asked for; 100 x 1,000 shows how the costs grow.
BENCHMARK(BM_ChartXmlWrite)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_ChartXmlRead)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);
BENCHMARK(BM_LibXmlParseOnly)->Unit(benchmark::kMillisecond)->Arg(2500)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
