#include "Gallery.h"

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "AnnotatedSamples.h"
#include "ToolFiles.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/tql/Utf.h"

namespace chartrender {

namespace {

std::string htmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string twoDigits(int32_t number) {
  std::string text = std::to_string(number);
  if (number < 10) text.insert(0, 1, '0');
  return text;
}

/// The version as the platform writes it: 80315 is 8.3.15.
std::string versionText(int32_t version) {
  return std::to_string(version / 10000) + "." + std::to_string(version / 100 % 100) + "." +
         std::to_string(version % 100);
}

struct Entry {
  tools::EnumerationItem type;
  std::string png;
  std::string svg;
  /// The same chart painted the classic way at kClassicVersion, for a type the render model
  /// presents at the gallery's version; empty otherwise.
  std::string classicPng;
  std::string classicSvg;
};

/// Before this version every type is painted the classic way.
constexpr int32_t kClassicVersion = chart::kVersion8_3_15;

/// The seed of the process' generator before each sample chart is made, so that the pictures of
/// a type at both versions, and with its annotations, draw the same sample numbers.
constexpr uint32_t kSampleSeed = 1;

/// The sample chart of a type, its sample data drawn from the generator seeded anew.
com::ComPtr<chart::IChart> seededSampleChart(ChartRenderer& renderer, int32_t type) {
  core::seedProcessRandom(kSampleSeed);
  return renderer.sampleChart(type);
}

/// The PNG and SVG pictures of chart under the names of entry, listed on out.
void writePictures(ChartRenderer& renderer, chart::IChart& chart, const std::filesystem::path& root,
                   const std::string& pngFile, const std::string& svgFile,
                   const RenderRequest& request, std::ostream& out) {
  RenderRequest png = request;
  png.format = PictureFormat::Png;
  tools::writeFile((root / pngFile).string(), renderer.render(chart, png));
  RenderRequest svg = request;
  svg.format = PictureFormat::Svg;
  tools::writeFile((root / svgFile).string(), renderer.render(chart, svg));
  out << (root / pngFile).string() << "\n" << (root / svgFile).string() << "\n";
}

/// The picture of one version in a gallery cell, captioned with the version and its route.
void writeFigure(std::ostream& html, const std::string& png, const std::string& svg,
                 const std::string& alt, const std::string& caption) {
  html << "<figure><a href=\"" << svg << "\"><img src=\"" << png << "\" alt=\"" << htmlEscaped(alt)
       << "\"></a><figcaption>" << htmlEscaped(caption) << "</figcaption></figure>\n";
}

}  // namespace

void writeGallery(ChartRenderer& renderer, const std::string& directory,
                  const RenderRequest& request, std::ostream& out) {
  std::error_code failed;
  std::filesystem::create_directories(directory, failed);
  if (failed)
    core::throwPlatformError(u"Cannot make the directory \"" + tql::fromUtf8(directory) + u"\": " +
                             tql::fromUtf8(failed.message()));
  const std::filesystem::path root(directory);
  std::vector<Entry> entries;
  RenderRequest classic = request;
  classic.version = kClassicVersion;
  for (const tools::EnumerationItem& type : renderer.chartTypes()) {
    Entry entry;
    entry.type = type;
    renderer.setVersion(request.version);
    com::ComPtr<chart::IChart> chart = seededSampleChart(renderer, type.number);
    const std::string stem = twoDigits(type.number) + "-" + type.english;
    entry.png = stem + ".png";
    entry.svg = stem + ".svg";
    try {
      writePictures(renderer, *chart, root, entry.png, entry.svg, request, out);
      // A type with two routes is shown once more as the classic painting draws it; the chart is
      // made anew at that version, as a host at it would make it.
      if (request.version != kClassicVersion && renderer.rendersThroughModel(*chart)) {
        entry.classicPng = stem + "-" + std::to_string(kClassicVersion) + ".png";
        entry.classicSvg = stem + "-" + std::to_string(kClassicVersion) + ".svg";
        renderer.setVersion(kClassicVersion);
        com::ComPtr<chart::IChart> classicChart = seededSampleChart(renderer, type.number);
        writePictures(renderer, *classicChart, root, entry.classicPng, entry.classicSvg, classic,
                      out);
      }
    } catch (const core::Exception& error) {
      renderer.setVersion(request.version);
      core::throwPlatformError(u"Chart type " + tql::fromUtf8(type.english) + u": " +
                               error.message());
    }
    entries.push_back(entry);
  }
  renderer.setVersion(request.version);
  // A few types once more with reference bands, lines and quality bands over their data.
  std::vector<Entry> annotated;
  for (const int32_t number : kAnnotatedTypes) {
    for (const Entry& plain : entries) {
      if (plain.type.number != number) continue;
      Entry entry = plain;
      const std::string stem = twoDigits(number) + "-" + plain.type.english + "-annotated";
      entry.png = stem + ".png";
      entry.svg = stem + ".svg";
      com::ComPtr<chart::IChart> chart = seededSampleChart(renderer, number);
      addSampleAnnotations(*chart, number);
      try {
        writePictures(renderer, *chart, root, entry.png, entry.svg, request, out);
      } catch (const core::Exception& error) {
        core::throwPlatformError(u"Annotated chart type " + tql::fromUtf8(plain.type.english) +
                                 u": " + error.message());
      }
      annotated.push_back(entry);
    }
  }

  // The dendrogram, the pivot chart and the Gantt chart are no chart types; they stand after them
  // over their samples. Each sample is made just before it is drawn: making one sets the host's
  // mode (designer or runtime) that the chart reads while it draws.
  using Sample = com::ComPtr<chart::IChart> (ChartRenderer::*)();
  const std::pair<const char*, Sample> objects[] = {
      {"dendrogram", &ChartRenderer::sampleDendrogram},
      {"pivotchart", &ChartRenderer::samplePivotChart},
      {"gantt", &ChartRenderer::sampleGanttChart}};
  for (const auto& [stem, make] : objects) {
    const com::ComPtr<chart::IChart> chart = (renderer.*make)();
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
      RenderRequest picture = request;
      picture.format = format;
      const std::string file = std::string(stem) + (format == PictureFormat::Png ? ".png" : ".svg");
      tools::writeFile((root / file).string(), renderer.render(*chart, picture));
      out << (root / file).string() << "\n";
    }
  }

  std::ostringstream html;
  const std::string version = versionText(request.version);
  html
      << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<title>Chart types at version " << version << "</title>\n<style>\n"
      << "body{font-family:sans-serif;margin:24px;color:#222}\n"
      << ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax("
      << request.width / 2 + 20 << "px,1fr));gap:16px}\n"
      << ".cell{border:1px solid #ccc;padding:8px}\n.cell img{width:100%;height:auto;display:block}\n"
      << ".name{font-weight:bold}\n.state{font-size:90%;margin-top:4px}\n"
      << ".pair{display:flex;gap:8px}\n.pair figure{flex:1;margin:0}\nfigcaption{font-size:90%}\n"
      << ".wide{grid-column:span 2}\n</style>\n</head>\n<body>\n"
      << "<h1>Chart types</h1>\n<p>Every type over its sample data, " << request.width << " x "
      << request.height << " pixels, drawn at host compatibility version " << version << " ("
      << request.version << ")."
      << " The types the render model presents at that version stand beside their classic painting at "
      << versionText(kClassicVersion) << " (" << kClassicVersion << ").</p>\n"
      << "<div class=\"grid\">\n";
  std::vector<std::string> drawn;
  for (const Entry& e : entries) {
    const std::string name = std::to_string(e.type.number) + " " + e.type.english;
    drawn.push_back(e.type.english);
    const bool pair = !e.classicPng.empty();
    html << "<div class=\"cell" << (pair ? " wide" : "") << "\">\n<div class=\"name\">"
         << htmlEscaped(name) << " <span lang=\"ru\">(" << htmlEscaped(e.type.russian)
         << ")</span></div>\n";
    if (pair) {
      html << "<div class=\"pair\">\n";
      writeFigure(html, e.png, e.svg, name + " at " + version, version + ": render model");
      writeFigure(html, e.classicPng, e.classicSvg, name + " at " + versionText(kClassicVersion),
                  versionText(kClassicVersion) + ": classic painting");
      html << "</div>\n";
    } else {
      html << "<a href=\"" << e.svg << "\"><img src=\"" << e.png << "\" alt=\"" << htmlEscaped(name)
           << "\"></a>\n"
           << "<div class=\"state\">drawn at " << version << "</div>\n";
    }
    html << "</div>\n";
  }
  html
      << "<div class=\"cell\">\n<div class=\"name\">Dendrogram <span lang=\"ru\">(Дендрограмма)</span></div>\n"
      << "<a href=\"dendrogram.svg\"><img src=\"dendrogram.png\" alt=\"Dendrogram\"></a>\n"
      << "<div class=\"state\">its sample tree, drawn at " << version << "</div>\n</div>\n";
  html
      << "<div class=\"cell\">\n<div class=\"name\">Pivot chart <span lang=\"ru\">(Сводная диаграмма)</span></div>\n"
      << "<a href=\"pivotchart.svg\"><img src=\"pivotchart.png\" alt=\"Pivot chart\"></a>\n"
      << "<div class=\"state\">its design-time sample, drawn at " << version
      << "; its horizontal scale and field areas are not drawn yet</div>\n</div>\n";
  html << "<div class=\"cell\">\n<div class=\"name\">Gantt chart</div>\n"
       << "<a href=\"gantt.svg\"><img src=\"gantt.png\" alt=\"Gantt chart\"></a>\n"
       << "<div class=\"state\">three rows on a Month, Week and Day scale, drawn at " << version
       << "</div>\n</div>\n";
  auto list = [](const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text.empty() ? std::string("none") : text;
  };
  html << "</div>\n";
  if (!annotated.empty()) {
    html << "<h2>With annotations</h2>\n<div class=\"grid\">\n";
    for (const Entry& e : annotated) {
      const std::string name = std::to_string(e.type.number) + " " + e.type.english;
      html << "<div class=\"cell\">\n<div class=\"name\">" << htmlEscaped(name)
           << " with reference bands and lines</div>\n<a href=\"" << e.svg << "\"><img src=\""
           << e.png << "\" alt=\"" << htmlEscaped(name) << " with annotations\"></a>\n</div>\n";
    }
    html << "</div>\n";
  }
  html << "<p class=\"note\">Drawn (" << drawn.size() << " types): " << htmlEscaped(list(drawn))
       << ".</p>\n</body>\n</html>\n";
  tools::writeFile((root / "index.html").string(), html.str());
  out << (root / "index.html").string() << "\n";
  out << "drawn " << drawn.size() << " chart types: " << list(drawn) << "\n";
}

}  // namespace chartrender
