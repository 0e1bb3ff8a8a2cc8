// Throughput of the chart's full XML form: a chart of 100 series by 10,000 points written as an
// XML document, read back into a new chart, and the same bytes parsed by libxml2's text reader
// alone, for comparison. Figures are MB/s of document text.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>

#include <memory>
#include <string>

#include "Chart.h"
#include "module/ChartModule.h"
#include "module/ClassTable.h"
#include "module/XmlRegistration.h"
#include "platform/host/TestProcess.h"
#include "platform/xmob/XmobServices.h"

namespace {

constexpr int32_t kSeries = 100;
constexpr int32_t kPoints = 10000;
constexpr core::Version kTarget{8, 3, 24, 1000};

/// A process with the module's classes and XML bindings and one filled chart, made once.
struct ChartXmlFixture {
  ChartXmlFixture() {
    process = std::make_unique<host::TestProcess>();
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      process->registerClass(*record, chart::chartModule());
    chart::registerXmlBindings(process.get());
    registry = process->getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
    serializer = xmob::createXmobSerializer(registry);
    writeContext = xmob::createXmobContext(kTarget);
    readContext = writeContext.as<xmob::IXmobReadContext>();
    source = process->create<chart::IChart>(ids::kCLSID_Chart);
    chart::Chart& c = *static_cast<chart::Chart*>(source.get());
    core::Rect invalid;
    c.setSeriesCount(kSeries, chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    c.setPointCount(kPoints, chart::CountOptions(chart::SetOptions::silent().reportingInto(&invalid)).deferring());
    for (int32_t s = 0; s < kSeries; ++s)
      for (int32_t p = 0; p < kPoints; ++p) c.storeValue(s, p, core::Value(core::Numeric((s * kPoints + p) % 977) / 8));
    document = write();
  }
  std::string write() const {
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry, xmob::XmobWriterOptions{false});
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

  std::unique_ptr<host::TestProcess> process;
  xmob::IXmobTypeRegistry* registry = nullptr;
  com::ComPtr<xmob::IXmobSerializer> serializer;
  com::ComPtr<xmob::IXmobWriteContext> writeContext;
  com::ComPtr<xmob::IXmobReadContext> readContext;
  com::ComPtr<chart::IChart> source;
  std::string document;
};

ChartXmlFixture& fixture() {
  static ChartXmlFixture instance;
  return instance;
}

void setRate(benchmark::State& state) {
  const double bytes = static_cast<double>(fixture().document.size());
  state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["document_MB"] = bytes / 1e6;
}

void BM_ChartXmlWrite(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = fixture().write();
    benchmark::DoNotOptimize(text.data());
  }
  setRate(state);
}

void BM_ChartXmlRead(benchmark::State& state) {
  for (auto _ : state) {
    core::Value chart = fixture().read();
    com::ComPtr<chart::IChart> read = chart.queryObject<chart::IChart>();
    if (!read || read->getStoredSeriesCount() != kSeries || read->getStoredPointCount() != kPoints)
      state.SkipWithError("the chart read back is not the one written");
    state.PauseTiming();
    chart = core::Value();
    read = nullptr;
    state.ResumeTiming();
  }
  setRate(state);
}

void BM_LibXmlParseOnly(benchmark::State& state) {
  const std::string& text = fixture().document;
  for (auto _ : state) {
    xmlTextReaderPtr reader =
        xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    int64_t nodes = 0;
    while (xmlTextReaderRead(reader) == 1) {
      if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_TEXT) benchmark::DoNotOptimize(xmlTextReaderConstValue(reader));
      ++nodes;
    }
    xmlFreeTextReader(reader);
    benchmark::DoNotOptimize(nodes);
  }
  setRate(state);
}

BENCHMARK(BM_ChartXmlWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChartXmlRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibXmlParseOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
