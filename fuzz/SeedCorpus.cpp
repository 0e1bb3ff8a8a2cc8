// fuzz_seeds OUT: writes the first corpora of the fuzz targets, made by the writers themselves:
// OUT/chart_stream holds the binary streams of the demo's charts and of charts of every type in both
// modes (each behind its mode byte), OUT/xml_reader documents of values of every kind.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ChartFuzzHost.h"
#include "ChartGallery.h"
#include "XmobTestSupport.h"
#include "engine/ChartTypes.h"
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

void writeChartSeeds(const fs::path& directory, const std::string& name, chart::IChart& chart) {
  for (int32_t mode : {0, 1}) {
    std::vector<uint8_t> bytes = chartfuzz::writeStream(chart, mode);
    bytes.insert(bytes.begin(), static_cast<uint8_t>(mode));
    writeFile(directory / (name + "-mode" + std::to_string(mode) + ".bin"), bytes.data(), bytes.size());
  }
}

core::LocalWString twoLanguages(const char16_t* en, const char16_t* ru) {
  core::LocalWString text(u"en", tql::WString(en));
  text.setString(u"ru", tql::WString(ru));
  return text;
}

/// A chart whose cells hold values of every kind, titled in two languages.
void buildMixedValues(chart::IChart& chart) {
  chart.setSeriesCountNotify(2);
  chart.setPointCountNotify(5);
  chart.setTitleTextNotify(twoLanguages(u"Mixed values", u"Разные значения"));
  chart.setShowTitleNotify(true);
  chart.setSeriesTextAt(0, twoLanguages(u"Plan", u"План"));
  chart.setPointTextAt(1, twoLanguages(u"Second", u"Второй"));
  const core::Value values[] = {core::Value(core::Numeric::fromString(std::string_view("-12.125"))),
                                core::Value(u"text"),
                                core::Value(true),
                                core::Value(core::Date(2024, 2, 29, 13, 45, 10)),
                                core::Value::null()};
  for (int32_t point = 0; point < 5; ++point)
    for (int32_t series = 0; series < 2; ++series)
      chart.setValueNotify(point, series, values[(point + series) % 5], core::Value(point), tql::WString(u"tip"),
                           false);
}

void writeChartCorpus(const fs::path& directory) {
  const std::vector<chartrender::GalleryChart> gallery = chartrender::galleryCharts();
  for (const chartrender::GalleryChart& entry : gallery) {
    com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
    entry.build(*chart);
    writeChartSeeds(directory, entry.name, *chart);
  }
  const chartrender::GalleryChart& column = gallery.front();
  for (int32_t type = 0; chart::isNamedChartType(type); ++type) {
    com::ComPtr<chart::IChart> chart = chartfuzz::createChart();
    column.build(*chart);
    try {
      chart->setChartTypeNotify(type);
    } catch (const core::Exception&) {
      continue;  // a number between the types
    }
    writeChartSeeds(directory, "type" + std::to_string(type), *chart);
  }
  com::ComPtr<chart::IChart> mixed = chartfuzz::createChart();
  buildMixedValues(*mixed);
  writeChartSeeds(directory, "mixed-values", *mixed);
  writeChartSeeds(directory, "new", *chartfuzz::createChart());
}

// Property numbers of the test package's Sample type.
enum : int32_t {
  kFlag = 0, kSmall, kBig, kWide, kAmount, kRatio, kText, kWhen, kChild, kAnything, kKind, kItems,
  kCaption, kBack, kFace, kFrame, kStroke, kTypes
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
      {{kFlag, core::Value(true)}, {kSmall, core::Value(int32_t{-7})}, {kBig, core::Value(uint64_t{1} << 63)},
       {kWide, core::Value(int64_t{-1} << 62)}, {kAmount, core::Value(core::Numeric::fromString(std::string_view("0.3")))},
       {kRatio, core::Value(1e-7)}, {kText, core::Value(u"a<b & \"c\"\r\n")}, {kWhen, core::Value(core::Date(2024, 2, 29, 23, 59, 59))}},
      {{kChild, xmob::test::makeToy({3, u"in", true})}, {kItems, xmob::test::makeToy({1, u"one", false})},
       {kItems, xmob::test::makeToy({2, u"two", true})}, {kAnything, xmob::test::makeToy({4, u"any", false})}},
      {{kText, core::Value::null()}, {kAnything, core::Value()}, {kAnything, core::Value(int32_t{12})},
       {kFlag, core::Value(false), xmob::kWriteAnyType}, {kSmall, core::Value(int64_t{1} << 40)},
       {kText, core::Value(std::u16string_view(u"a\u0001\0b", 4))}},
      {{kCaption, valueOf(core::makeLocalStringValue(twoLanguages(u"Sales", u"Продажи")))},
       {kCaption, valueOf(core::makeLocalStringValue(core::LocalWString(u"en", tql::WString(u"a\u0002"))))},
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
      std::string text = xmob::test::writeDocument(registry.get(), xmob::test::makeSample(entries), indent);
      writeFile(directory / ("sample" + std::to_string(number++) + ".xml"), text.data(), text.size());
    }
  }
  std::string toy = xmob::test::writeDocument(registry.get(), xmob::test::makeToy({42, u"Hello", true}));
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
    for (const char* target : {"chart_stream", "xml_reader"}) fs::create_directories(out / target);
    writeChartCorpus(out / "chart_stream");
    writeXmlCorpus(out / "xml_reader");
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seeds: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
