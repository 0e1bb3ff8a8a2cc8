// chart-render: loads the chart component the way the platform does and writes pictures of
// charts drawn through the chart's own picture rendering.
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "ChartRenderer.h"
#include "Gallery.h"
#include "ToolFiles.h"
#include "engine/IChart.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Exception.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/ModuleLoader.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int kExitFailure = 1;
// For a command line that is incomplete or contradicts itself. A picture size out of range and an
// exception raised during the work end with kExitFailure instead.
constexpr int kExitUsage = 2;

// The defaults and limits are written out here as text, while the code takes them from
// RenderRequest and IGraphicsFactory, so a change there has to be repeated here.
constexpr const char* kUsage =
    "usage: chart-render (--type TYPE | --stream FILE | --xml FILE) --out FILE [options]\n"
    "       chart-render --gallery DIR [options]\n"
    "  --type TYPE      a chart of this type over its sample data: a number 0..46 or a name (Line, Pie, ...),\n"
    "                   or Dendrogram for a dendrogram over its sample tree,\n"
    "                   or PivotChart for a pivot chart over its sample data,\n"
    "                   or GanttChart for a Gantt chart over three rows of May 2024\n"
    "  --stream FILE    the chart stored in FILE (the chart's binary stream)\n"
    "  --xml FILE       the chart of the XML document in FILE (a \"Chart\" element)\n"
    "  --out FILE       the picture file to write: FILE.png or FILE.svg (the extension gives the format)\n"
    "  --gallery DIR    every chart type as PNG and SVG with an index.html that shows each picture with\n"
    "                   the chart's image map; the types the render model presents also at 80315, the\n"
    "                   classic painting, beside them\n"
    "options:\n"
    "  --width N --height N   picture size in pixels (default 640 x 420; 1 to 16384)\n"
    "  --version V      host compatibility version to draw at (default 80324, as 8.3.24)\n"
    "  --format F       png, svg or markup (svg and markup: the chart's marked-up SVG document); when given,\n"
    "                   it must agree with the extension of --out\n"
    "  --module PATH    the chart component to load (default: the libchart.so of this build)\n"
    "  --help           this text\n";

// Returns the exit code so that main can report a problem and leave in a single return statement.
int usage(const std::string& problem) {
  std::cerr << "chart-render: " << problem << "\n" << kUsage;
  return kExitUsage;
}

// std::tolower is undefined for negative values other than EOF, so each char passes through
// unsigned char first; a file name or type may hold bytes above 0x7F.
std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// The picture format of the --out file and the --format option, or a one-line problem. The file's
/// extension decides; an explicit format that says otherwise is refused rather than written under a
/// name that lies about its bytes.
std::optional<chartrender::PictureFormat> pictureFormat(const std::string& out,
                                                        const std::string& format,
                                                        std::string& problem) {
  using chartrender::PictureFormat;
  // Stays empty when no --format was given, which the checks below must tell apart from an
  // explicit request for PNG.
  std::optional<PictureFormat> asked;
  if (!format.empty()) {
    const std::string name = lowered(format);
    if (name == "png") {
      asked = PictureFormat::Png;
    } else if (name == "svg" || name == "markup") {
      asked = PictureFormat::Svg;
    } else {
      problem = "unknown format \"" + format + "\": it writes png, svg or markup";
      return std::nullopt;
    }
  }
  // The extension keeps its dot: "Pie.PNG" gives ".png". A name without one, such as "pie", gives
  // an empty string, which is accepted and leaves the choice to --format.
  const std::string extension = lowered(std::filesystem::path(out).extension().string());
  std::optional<PictureFormat> named;
  if (extension == ".png") {
    named = PictureFormat::Png;
  } else if (extension == ".svg") {
    named = PictureFormat::Svg;
  } else if (!extension.empty()) {
    problem = "cannot write \"" + extension + "\" files: it writes .png and .svg (markup is .svg)";
    return std::nullopt;
  }
  // Formats are compared, not spellings: "markup" with "a.svg" agrees because both mean Svg, while
  // "png" with "a.svg" is refused.
  if (asked && named && *asked != *named) {
    problem = "--format " + format + " contradicts the file name \"" + out +
              "\": it writes png as .png, svg and markup as .svg";
    return std::nullopt;
  }
  // At this point the two agree or at least one is missing. With neither, "--out pie" is written
  // as PNG under exactly that name, without an extension being added.
  return named ? named : asked ? asked : PictureFormat::Png;
}

// The whole text must be a number: "12px" stops at "p", so last differs from end and the result is
// false. Empty text, a leading plus or space, and values beyond int32_t fail too, while a minus
// sign is accepted, so callers check the range. After a failure out may already have changed, as
// "12px" leaves 12 in it.
bool parseNumber(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && last == end;
}

/// Whether type is name in any case.
bool isNamed(const std::string& type, const std::string& name) { return lowered(type) == name; }

/// The dendrogram, the pivot chart and the Gantt chart are no chart types; they go by their own names.
bool isDendrogram(const std::string& type) { return isNamed(type, "dendrogram"); }
bool isPivotChart(const std::string& type) { return isNamed(type, "pivotchart"); }
bool isGanttChart(const std::string& type) { return isNamed(type, "ganttchart"); }

}  // namespace

// Works in stages: read the options, settle the mode and format, check the size, and only then
// load the chart component. A mistake in the command line is thus reported before any chart is
// made or file written.
int main(int argc, char** argv) {
  std::string type;
  std::string stream;
  std::string xml;
  std::string out;
  std::string gallery;
  std::string module;
  std::string format;
  chartrender::RenderRequest request;
  // Apart from help, options come in pairs of name and value. Help is answered before the check
  // for a value, so it also works as the last argument. An option given twice keeps its last
  // value.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) return usage("the option \"" + option + "\" needs a value");
    // Advancing i here consumes the value whatever it looks like: "--out --help" names a file
    // "--help" and prints no help.
    const std::string value = argv[++i];
    if (option == "--type") {
      type = value;
    } else if (option == "--stream") {
      stream = value;
    } else if (option == "--xml") {
      xml = value;
    } else if (option == "--out") {
      out = value;
    } else if (option == "--gallery") {
      gallery = value;
    } else if (option == "--module") {
      module = value;
    } else if (option == "--format") {
      format = value;
    } else if (option == "--width" || option == "--height" || option == "--version") {
      int32_t number = 0;
      if (!parseNumber(value, number))
        return usage("the option \"" + option + "\" takes a whole number, not \"" + value + "\"");
      (option == "--width"    ? request.width
       : option == "--height" ? request.height
                              : request.version) = number;
    } else {
      return usage("unknown option \"" + option + "\"");
    }
  }
  // Each comparison adds 0 or 1, so the sum is the number of modes given. An option with an empty
  // value counts as not given.
  const int modes = !type.empty() + !stream.empty() + !xml.empty() + !gallery.empty();
  if (modes != 1) return usage("give exactly one of --type, --stream, --xml and --gallery");
  if (gallery.empty() && out.empty()) return usage("--out names the picture file to write");
  // A gallery looks at neither --out nor --format, since it writes each picture in both formats
  // under names of its own.
  if (gallery.empty()) {
    std::string problem;
    const std::optional<chartrender::PictureFormat> picture = pictureFormat(out, format, problem);
    if (!picture) {
      std::cerr << "chart-render: " << problem << "\n";
      return kExitUsage;
    }
    request.format = *picture;
  }
  constexpr int32_t kMaxSide = grphcs::IGraphicsFactory::kMaxDimension;
  // This holds for a gallery as well, whose pictures all take this size. The sides are checked
  // before the area, so the product is of two positive numbers, and it is taken in 64 bits so that
  // it cannot wrap before the comparison.
  if (request.width < 1 || request.height < 1 || request.width > kMaxSide ||
      request.height > kMaxSide ||
      int64_t{request.width} * request.height > grphcs::IGraphicsFactory::kMaxPixels) {
    std::cerr << "chart-render: bad size " << request.width << " x " << request.height
              << ": each side 1 to " << kMaxSide << " pixels, at most "
              << grphcs::IGraphicsFactory::kMaxPixels << " pixels in all\n";
    return kExitFailure;
  }
  try {
    // Stands inside the try so that a core::Exception from finding the default component is
    // reported like one from loading it.
    if (module.empty()) module = host::ModuleLoader::componentLibraryPath();
    chartrender::ChartRenderer renderer(module, request.version);
    if (!gallery.empty()) {
      chartrender::writeGallery(renderer, gallery, request, std::cout);
      return 0;
    }
    // Only the chosen branch runs. The three names that are no chart types must be tested before
    // findType, which is left with the numbers and names of real types. The chart is declared
    // after the renderer, so its reference is released first.
    com::ComPtr<chart::IChart> chart = !stream.empty()      ? renderer.storedChart(stream)
                                       : !xml.empty()       ? renderer.xmlChart(xml)
                                       : isDendrogram(type) ? renderer.sampleDendrogram()
                                       : isPivotChart(type) ? renderer.samplePivotChart()
                                       : isGanttChart(type)
                                           ? renderer.sampleGanttChart()
                                           : renderer.sampleChart(renderer.findType(type).number);
    // The picture is rendered in full before writeFile is called, so a chart that fails to render
    // leaves an existing file untouched. The path is printed only once the file is written.
    tools::writeFile(out, renderer.render(*chart, request));
    std::cout << out << "\n";
  } catch (const core::Exception& error) {
    std::cerr << "chart-render: " << error.what() << "\n";
    return kExitFailure;
  }
  return 0;
}
