// fuzz_seeds OUT: writes the first corpora of the fuzz targets, made by the writers themselves,
// one folder per target: the binary streams of charts of every type and of mixed values in both
// modes (each behind its mode byte), and streams of older main-list versions, for chart_stream
// and chart_paint; the XML documents of the same charts for several target versions (chart_xml);
// "ChartChanges" deltas for the chart the delta target starts from (chart_changes); the binary
// forms of new and filled Gantt charts, dendrograms and pivot charts, also as the older versions
// of their forms that the readers take, and their documents for several target versions;
// documents of values of every kind for xml_reader.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ChartFuzzHost.h"
#include "ChartSeeds.h"
#include "XmobTestSupport.h"
#include "chart/engine/ChartStreamLegacyWriter.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartTypes.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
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

/// The target versions whose documents differ: before and after the compact chart form, the
/// donut radius, the series' stacking, the Gantt chart's data table and text placement, and the
/// current one.
const core::Version kDocumentVersions[] = {{8, 3, 14, 1},         {8, 3, 14, 1070}, {8, 3, 15, 457},
                                           {8, 3, 16, 204},       {8, 3, 21, 576},  {8, 3, 22, 202},
                                           chartfuzz::kXmlVersion};

/// A stream behind its mode byte into the stream and paint corpora.
void writeStreamSeed(const fs::path& out, const std::string& name, std::vector<uint8_t> bytes,
                     int32_t mode) {
  bytes.insert(bytes.begin(), static_cast<uint8_t>(mode));
  for (const char* target : {"chart_stream", "chart_paint"})
    writeFile(out / target / (name + "-mode" + std::to_string(mode) + ".bin"), bytes.data(),
              bytes.size());
}

/// The chart's stream in both modes into the stream and paint corpora, its document into the
/// XML corpus (for every target version of kDocumentVersions with allVersions, else the current
/// one).
void writeChartSeeds(const fs::path& out, const std::string& name, chart::IChart& chart,
                     bool allVersions) {
  for (int32_t mode : {0, 1}) writeStreamSeed(out, name, chartfuzz::writeStream(chart, mode), mode);
  writeText(out / "chart_xml" / (name + ".xml"), chartfuzz::writeXml(valueOfObject(&chart)));
  if (!allVersions) return;
  for (const core::Version& version : kDocumentVersions)
    writeText(out / "chart_xml" / (name + "-" + version.toStdString() + ".xml"),
              chartfuzz::writeXml(valueOfObject(&chart), version));
}

/// Streams of older main-list versions, as their writers wrote them, in both value forms.
void writeLegacyChartSeeds(const fs::path& out) {
  // Line, area, column, pie and scatter.
  const int32_t types[] = {0, 2, 4, 8, 43};
  for (int32_t version : {12, 25, 34, 41, 50, 57, 66, 74}) {
    for (int32_t type : types) {
      for (int32_t mode : {0, 1}) {
        chart::test::LegacyChart spec;
        spec.version = version;
        spec.chartType = type;
        spec.componentValueForm = mode == 1;
        writeStreamSeed(out, "legacy-v" + std::to_string(version) + "-type" + std::to_string(type),
                        chart::test::writeLegacyChartStream(spec), mode);
      }
    }
  }
}

void writeChartCorpora(const fs::path& out) {
  // Line, area, column, pie and scatter get documents for every target version.
  const auto everyVersion = [](int32_t type) {
    return type == 0 || type == 2 || type == 4 || type == 8 || type == 43;
  };
  for (int32_t type = 0; chart::isNamedChartType(type); ++type) {
    com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
    chartfuzz::buildSampleChart(*chart, type);
    writeChartSeeds(out, "type" + std::to_string(type), *chart, everyVersion(type));
  }
  com::ComPtr<chart::IChart> mixed = chartfuzz::createChart();
  chartfuzz::buildMixedValues(*mixed);
  writeChartSeeds(out, "mixed-values", *mixed, true);
  writeChartSeeds(out, "new", *chartfuzz::createChart(), false);
  writeLegacyChartSeeds(out);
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

/// Where the form version of an object's binary form lies: the payload of the number that opens
/// its outermost list.
std::size_t formVersionPayload(const std::vector<uint8_t>& bytes) {
  core::ListInStream in(bytes);
  in.getBeginOfList();
  if (!in.nextIs(core::ListItemType::Int32))
    throw std::runtime_error("a binary form that does not begin with its version");
  return in.position() + 1;
}

/// The binary form and the documents of each object into the target's two corpora: the form
/// also as each of olderVersions (the reader takes what such a version wrote and skips the
/// rest of the list), the documents for every target version of kDocumentVersions.
void writeObjectSeeds(const fs::path& out, const std::string& kind,
                      const std::vector<com::ComPtr<IUnknown>>& objects,
                      const std::vector<int32_t>& olderVersions) {
  int32_t number = 0;
  for (const com::ComPtr<IUnknown>& object : objects) {
    const std::string name = kind + std::to_string(number++);
    const std::vector<uint8_t> bytes = chartfuzz::saveObject(object.get());
    writeFile(out / (kind + "_stream") / (name + ".bin"), bytes.data(), bytes.size());
    const std::size_t versionAt = formVersionPayload(bytes);
    for (int32_t version : olderVersions) {
      std::vector<uint8_t> older = bytes;
      std::memcpy(&older[versionAt], &version, sizeof version);
      writeFile(out / (kind + "_stream") / (name + "-v" + std::to_string(version) + ".bin"),
                older.data(), older.size());
    }
    for (const core::Version& version : kDocumentVersions)
      writeText(out / (kind + "_xml") / (name + "-" + version.toStdString() + ".xml"),
                chartfuzz::writeXml(valueOfObject(object.get()), version));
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
    // The Gantt chart's form grew version by version; the pivot chart's first form had no
    // settings; the dendrogram's reader reads every version alike.
    writeObjectSeeds(out, "gantt",
                     {chartfuzz::createObject(ids::kCLSID_GanttChart), chartfuzz::fullGanttChart()},
                     {0, 1, 2, 4, 6, 8, 9, 12, 14, 16, 17, 18});
    writeObjectSeeds(out, "dendrogram",
                     {chartfuzz::createObject(ids::kCLSID_Dendrogram), chartfuzz::fullDendrogram()},
                     {});
    writeObjectSeeds(out, "pivot",
                     {chartfuzz::createObject(ids::kCLSID_PivotChart), chartfuzz::fullPivotChart()},
                     {0});
    writeXmlCorpus(out / "xml_reader");
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seeds: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
