// fuzz_seeds OUT: writes the first corpora of the fuzz targets, made by the writers themselves,
// one folder per target: the binary streams of charts of every type and of mixed values in both
// modes (each behind its mode byte) for chart_stream and chart_paint; the XML documents of the
// same charts (chart_xml); "ChartChanges" deltas for the chart the delta target starts from
// (chart_changes); the binary forms and documents of new and filled Gantt charts, dendrograms and
// pivot charts; documents of values of every kind for xml_reader.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ChartFuzzHost.h"
#include "ChartSeeds.h"
#include "XmobTestSupport.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartTypes.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/RecordValues.h"
#include "platform/core/TypeDomainPattern.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeText(const fs::path& path, const std::string& text) {
  writeFile(path, text.data(), text.size());
}

core::LocalWString twoLanguages(const char16_t* en, const char16_t* ru) {
  core::LocalWString text(u"en", tql::WString(en));
  text.setString(u"ru", tql::WString(ru));
  return text;
}

core::Value valueOfObject(IUnknown* object) {
  return core::Value(com::queryInterface<core::IValue>(object));
}

/// The chart's stream in both modes into the stream and paint corpora, its document into the
/// XML corpus.
void writeChartSeeds(const fs::path& out, const std::string& name, chart::IChart& chart) {
  for (int32_t mode : {0, 1}) {
    std::vector<uint8_t> bytes = chartfuzz::writeStream(chart, mode);
    bytes.insert(bytes.begin(), static_cast<uint8_t>(mode));
    for (const char* target : {"chart_stream", "chart_paint"})
      writeFile(out / target / (name + "-mode" + std::to_string(mode) + ".bin"), bytes.data(),
                bytes.size());
  }
  writeText(out / "chart_xml" / (name + ".xml"), chartfuzz::writeXml(valueOfObject(&chart)));
}

void writeChartCorpora(const fs::path& out) {
  for (int32_t type = 0; chart::isNamedChartType(type); ++type) {
    com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
    chartfuzz::buildSampleChart(*chart, type);
    writeChartSeeds(out, "type" + std::to_string(type), *chart);
  }
  com::ComPtr<chart::IChart> mixed = chartfuzz::createChart();
  chartfuzz::buildMixedValues(*mixed);
  writeChartSeeds(out, "mixed-values", *mixed);
  writeChartSeeds(out, "new", *chartfuzz::createChart());
}

/// Deltas that fit the delta target's chart: the whole of it and of other charts, compact and in
/// the full form of older peers.
void writeDeltaCorpus(const fs::path& directory) {
  std::vector<com::ComPtr<chart::IChart>> charts;
  charts.push_back(chartfuzz::createChart());
  chartfuzz::buildDeltaBase(*charts.back());
  charts.push_back(chartfuzz::createChart());
  chartfuzz::buildMixedValues(*charts.back());
  charts.push_back(chartfuzz::createChart());
  chartfuzz::buildSampleChart(*charts.back(), chart::chartTypeNumber(chart::ChartType::Pie));
  int32_t number = 0;
  for (const com::ComPtr<chart::IChart>& chart : charts) {
    com::ComPtr<chart::ChartChangeTransfer> transfer =
        com::queryInterface<chart::ChartChangeTransfer>(chart.get());
    for (const core::Version& version : {chartfuzz::kXmlVersion, core::Version{8, 3, 14, 1069}}) {
      transfer->markAllChanged();
      writeText(directory / ("delta" + std::to_string(number++) + ".xml"),
                chartfuzz::writeChanges(*chart, version));
    }
  }
}

/// The binary form and the document of each object into the target's two corpora.
void writeObjectSeeds(const fs::path& out, const std::string& kind,
                      const std::vector<com::ComPtr<IUnknown>>& objects) {
  int32_t number = 0;
  for (const com::ComPtr<IUnknown>& object : objects) {
    const std::string name = kind + std::to_string(number++);
    const std::vector<uint8_t> bytes = chartfuzz::saveObject(object.get());
    writeFile(out / (kind + "_stream") / (name + ".bin"), bytes.data(), bytes.size());
    writeText(out / (kind + "_xml") / (name + ".xml"),
              chartfuzz::writeXml(valueOfObject(object.get())));
  }
}

// Property numbers of the test package's Sample type.
enum : int32_t {
  kFlag = 0,
  kSmall,
  kBig,
  kWide,
  kAmount,
  kRatio,
  kText,
  kWhen,
  kChild,
  kAnything,
  kKind,
  kItems,
  kCaption,
  kBack,
  kFace,
  kFrame,
  kStroke,
  kTypes
};

template <class I>
core::Value valueOf(com::ComPtr<I> record) {
  return core::Value(record.template as<core::IValue>());
}

void writeXmlCorpus(const fs::path& directory) {
  using xmob::test::SampleEntry;
  com::ComPtr<xmob::IXmobTypeRegistry> registry = xmob::test::makeTestRegistry();
  core::TypeDomainPattern types;
  types.add(com::guid("{3CB1BE8C-FBE5-426B-876C-549CDAD33EF5}"));
  const std::vector<std::vector<SampleEntry>> samples = {
      {{kFlag, core::Value(true)},
       {kSmall, core::Value(int32_t{-7})},
       {kBig, core::Value(uint64_t{1} << 63)},
       {kWide, core::Value(int64_t{-1} << 62)},
       {kAmount, core::Value(core::Numeric::fromString(std::string_view("0.3")))},
       {kRatio, core::Value(1e-7)},
       {kText, core::Value(u"a<b & \"c\"\r\n")},
       {kWhen, core::Value(core::Date(2024, 2, 29, 23, 59, 59))}},
      {{kChild, xmob::test::makeToy({3, u"in", true})},
       {kItems, xmob::test::makeToy({1, u"one", false})},
       {kItems, xmob::test::makeToy({2, u"two", true})},
       {kAnything, xmob::test::makeToy({4, u"any", false})}},
      {{kText, core::Value::null()},
       {kAnything, core::Value()},
       {kAnything, core::Value(int32_t{12})},
       {kFlag, core::Value(false), xmob::kWriteAnyType},
       {kSmall, core::Value(int64_t{1} << 40)},
       {kText, core::Value(std::u16string_view(u"a\u0001\0b", 4))}},
      {{kCaption, valueOf(core::makeLocalStringValue(twoLanguages(u"Sales", u"Продажи")))},
       {kCaption,
        valueOf(core::makeLocalStringValue(core::LocalWString(u"en", tql::WString(u"a\u0002"))))},
       {kBack, valueOf(core::makeColorValue(core::Color::fromRgb({255, 128, 1})))},
       {kBack, valueOf(core::makeColorValue(core::Color(core::CompositeID::predefined(-44))))},
       {kFace, valueOf(core::makeFontValue(core::Font::logical(tql::WString(u"Arial"), 12, true)))},
       {kFrame, valueOf(core::makeBorderValue(core::KyBorder(3, 2)))},
       {kStroke, valueOf(core::makeLineValue(core::KyLine(3, 2)))},
       {kTypes, valueOf(core::makeTypeDescriptionValue(types))}},
  };
  int32_t number = 0;
  for (const std::vector<SampleEntry>& entries : samples) {
    for (bool indent : {false, true}) {
      std::string text =
          xmob::test::writeDocument(registry.get(), xmob::test::makeSample(entries), indent);
      writeFile(directory / ("sample" + std::to_string(number++) + ".xml"), text.data(),
                text.size());
    }
  }
  std::string toy =
      xmob::test::writeDocument(registry.get(), xmob::test::makeToy({42, u"Hello", true}));
  writeFile(directory / "toy.xml", toy.data(), toy.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds OUT\n";
    return 2;
  }
  try {
    const fs::path out = argv[1];
    for (const char* target :
         {"chart_stream", "chart_paint", "chart_xml", "chart_changes", "gantt_stream", "gantt_xml",
          "dendrogram_stream", "dendrogram_xml", "pivot_stream", "pivot_xml", "xml_reader"})
      fs::create_directories(out / target);
    writeChartCorpora(out);
    writeDeltaCorpus(out / "chart_changes");
    writeObjectSeeds(
        out, "gantt",
        {chartfuzz::createObject(ids::kCLSID_GanttChart), chartfuzz::fullGanttChart()});
    writeObjectSeeds(
        out, "dendrogram",
        {chartfuzz::createObject(ids::kCLSID_Dendrogram), chartfuzz::fullDendrogram()});
    writeObjectSeeds(
        out, "pivot",
        {chartfuzz::createObject(ids::kCLSID_PivotChart), chartfuzz::fullPivotChart()});
    writeXmlCorpus(out / "xml_reader");
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seeds: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
