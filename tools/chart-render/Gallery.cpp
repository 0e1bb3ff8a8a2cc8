#include "Gallery.h"

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "AnnotatedSamples.h"
#include "ImageMapHtml.h"
#include "ToolFiles.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "interactive/HitOutline.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/tql/Utf.h"

namespace chartrender {

namespace {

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

/// One picture of the gallery: its files, its size and the chart's image map over it.
struct Picture {
  std::string png;
  std::string svg;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<chart::ImageMapArea> areas;
};

struct Entry {
  tools::EnumerationItem type;
  Picture picture;
  /// The same chart painted the classic way at kClassicVersion, for a type the render model
  /// presents at the gallery's version; no files otherwise.
  Picture classic;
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

/// The PNG and SVG pictures of chart under the stem's names, listed on out, with the image map
/// the chart gives at the version now set for the part of the picture that it fills.
Picture writePictures(ChartRenderer& renderer, chart::IChart& chart,
                      const std::filesystem::path& root, const std::string& stem,
                      const RenderRequest& request, std::ostream& out) {
  Picture picture;
  picture.png = stem + ".png";
  picture.svg = stem + ".svg";
  picture.width = request.width;
  picture.height = request.height;
  RenderRequest png = request;
  png.format = PictureFormat::Png;
  core::Rect chartArea;
  tools::writeFile((root / picture.png).string(), renderer.render(chart, png, &chartArea));
  RenderRequest svg = request;
  svg.format = PictureFormat::Svg;
  tools::writeFile((root / picture.svg).string(), renderer.render(chart, svg));
  out << (root / picture.png).string() << "\n" << (root / picture.svg).string() << "\n";
  // After both pictures: the map's own measuring paint must not change what they show.
  chart.buildImageMap(picture.areas, chartArea);
  return picture;
}

/// The picture at its own size (an image map does not scale with it), its map, whose areas link
/// to the SVG picture, and a link to the SVG picture for the rest of it.
void writePicture(std::ostream& html, const Picture& picture, const std::string& alt) {
  const std::string map = "map-" + picture.png.substr(0, picture.png.size() - 4);
  html << "<img src=\"" << picture.png << "\" width=\"" << picture.width << "\" height=\""
       << picture.height << "\" alt=\"" << htmlEscaped(alt) << "\" usemap=\"#" << map << "\">\n"
       << imageMapElement(picture.areas, map, picture.svg) << "<a class=\"svg\" href=\""
       << picture.svg << "\">SVG</a>\n";
}

/// The picture of one version in a gallery cell, captioned with the version and its route.
void writeFigure(std::ostream& html, const Picture& picture, const std::string& alt,
                 const std::string& caption) {
  html << "<figure>";
  writePicture(html, picture, alt);
  html << "<figcaption>" << htmlEscaped(caption) << "</figcaption></figure>\n";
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
    try {
      entry.picture = writePictures(renderer, *chart, root, stem, request, out);
      // A type with two routes is shown once more as the classic painting draws it; the chart is
      // made anew at that version, as a host at it would make it.
      if (request.version != kClassicVersion && renderer.rendersThroughModel(*chart)) {
        renderer.setVersion(kClassicVersion);
        com::ComPtr<chart::IChart> classicChart = seededSampleChart(renderer, type.number);
        entry.classic = writePictures(renderer, *classicChart, root,
                                      stem + "-" + std::to_string(kClassicVersion), classic, out);
      }
    } catch (const core::Exception& error) {
      renderer.setVersion(request.version);
      core::throwPlatformError(u"Chart type " + tql::fromUtf8(type.english) + u": " +
                               error.message());
    }
    entries.push_back(std::move(entry));
  }
  renderer.setVersion(request.version);
  // A few types once more with reference bands, lines and quality bands over their data.
  std::vector<Entry> annotated;
  for (const int32_t number : kAnnotatedTypes) {
    for (const Entry& plain : entries) {
      if (plain.type.number != number) continue;
      Entry entry;
      entry.type = plain.type;
      com::ComPtr<chart::IChart> chart = seededSampleChart(renderer, number);
      addSampleAnnotations(*chart, number);
      try {
        entry.picture = writePictures(renderer, *chart, root,
                                      twoDigits(number) + "-" + plain.type.english + "-annotated",
                                      request, out);
      } catch (const core::Exception& error) {
        core::throwPlatformError(u"Annotated chart type " + tql::fromUtf8(plain.type.english) +
                                 u": " + error.message());
      }
      annotated.push_back(std::move(entry));
    }
  }

  // The dendrogram, the pivot chart and the Gantt chart are no chart types; they stand after them
  // over their samples. Each sample is made just before it is drawn: making one sets the host's
  // mode (designer or runtime) that the chart reads while it draws.
  using Sample = com::ComPtr<chart::IChart> (ChartRenderer::*)();
  struct Object {
    const char* stem;
    Sample make;
    const char* name;
    const char* russian;
    const char* state;
  };
  const Object objects[] = {{"dendrogram", &ChartRenderer::sampleDendrogram, "Dendrogram",
                             "Дендрограмма", "its sample tree"},
                            {"pivotchart", &ChartRenderer::samplePivotChart, "Pivot chart",
                             "Сводная диаграмма", "its design-time sample"},
                            {"gantt", &ChartRenderer::sampleGanttChart, "Gantt chart", nullptr,
                             "three rows on a Month, Week and Day scale"}};
  std::vector<Picture> objectPictures;
  for (const Object& object : objects) {
    const com::ComPtr<chart::IChart> chart = (renderer.*object.make)();
    objectPictures.push_back(writePictures(renderer, *chart, root, object.stem, request, out));
  }

  std::ostringstream html;
  const std::string version = versionText(request.version);
  html
      << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<title>Chart types at version " << version << "</title>\n<style>\n"
      << "body{font-family:sans-serif;margin:24px;color:#222}\n"
      << ".grid{display:grid;grid-template-columns:repeat(auto-fill,minmax(" << request.width + 20
      << "px,1fr));gap:16px}\n"
      << ".cell{border:1px solid #ccc;padding:8px}\n.cell img{display:block;max-width:none}\n"
      << ".name{font-weight:bold}\n.state{font-size:90%;margin-top:4px}\n.svg{font-size:90%}\n"
      << ".pair{display:flex;gap:8px}\n.pair figure{margin:0}\nfigcaption{font-size:90%}\n"
      << ".wide{grid-column:span 2}\n</style>\n</head>\n<body>\n"
      << "<h1>Chart types</h1>\n<p>Every type over its sample data, " << request.width << " x "
      << request.height << " pixels, drawn at host compatibility version " << version << " ("
      << request.version << ")."
      << " The types the render model presents at that version stand beside their classic painting at "
      << versionText(kClassicVersion) << " (" << kClassicVersion << ")."
      << " Each picture carries the chart's image map: point at an item to read its text.</p>\n"
      << "<div class=\"grid\">\n";
  std::vector<std::string> drawn;
  for (const Entry& e : entries) {
    const std::string name = std::to_string(e.type.number) + " " + e.type.english;
    drawn.push_back(e.type.english);
    const bool pair = !e.classic.png.empty();
    html << "<div class=\"cell" << (pair ? " wide" : "") << "\">\n<div class=\"name\">"
         << htmlEscaped(name) << " <span lang=\"ru\">(" << htmlEscaped(e.type.russian)
         << ")</span></div>\n";
    if (pair) {
      html << "<div class=\"pair\">\n";
      writeFigure(html, e.picture, name + " at " + version, version + ": render model");
      writeFigure(html, e.classic, name + " at " + versionText(kClassicVersion),
                  versionText(kClassicVersion) + ": classic painting");
      html << "</div>\n";
    } else {
      writePicture(html, e.picture, name);
      html << "<div class=\"state\">drawn at " << version << "</div>\n";
    }
    html << "</div>\n";
  }
  for (std::size_t i = 0; i < objectPictures.size(); ++i) {
    const Object& object = objects[i];
    html << "<div class=\"cell\">\n<div class=\"name\">" << object.name;
    if (object.russian) html << " <span lang=\"ru\">(" << object.russian << ")</span>";
    html << "</div>\n";
    writePicture(html, objectPictures[i], object.name);
    html << "<div class=\"state\">" << object.state << ", drawn at " << version
         << "</div>\n</div>\n";
  }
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
           << " with reference bands and lines</div>\n";
      writePicture(html, e.picture, name + " with annotations");
      html << "</div>\n";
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
