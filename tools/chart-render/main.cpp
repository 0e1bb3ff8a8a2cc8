// chart-render: loads the chart component the way the platform does, builds a few charts
// through the chart's main interface and writes each as a PNG and an SVG picture.
//
//   chart-render --out DIR [--module PATH]
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ChartGallery.h"
#include "engine/IChart.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 420;
// The last host version whose charts of every type paint themselves rather than through the
// render model.
constexpr int32_t kHostVersion = 80315;

int usage() {
  std::cerr << "usage: chart-render --out DIR [--module PATH]\n"
               "  --out DIR      directory the pictures are written to (made when missing)\n"
               "  --module PATH  the chart component to load (default: the libchart.so of this build)\n";
  return kExitUsage;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) core::throwPlatformError(u"Cannot create \"" + tql::fromUtf8(path.string()) + u"\"");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) core::throwPlatformError(u"Cannot write \"" + tql::fromUtf8(path.string()) + u"\"");
}

void render(const std::filesystem::path& directory, const std::string& modulePath) {
  host::TestProcess process;
  process.setGraphicsTargetKind(grphcs::GraphicsTargetKind::Cairo);
  process.appEnvironment().setCompatibilityVersion(kHostVersion);
  host::ModuleLoader loader(process, modulePath);

  for (const chartrender::GalleryChart& entry : chartrender::galleryCharts()) {
    com::ComPtr<chart::IChart> chart = process.createObjectAs<chart::IChart>(ids::kCLSID_Chart);
    if (!chart) core::throwPlatformError(u"The module has no chart engine");
    try {
      entry.build(*chart);
      for (const auto& [format, extension] :
           {std::pair{core::kPictureFormatPng, ".png"}, std::pair{core::kPictureFormatMarkup, ".svg"}}) {
        core::KyPicture picture;
        chart->getPicture(picture, kWidth, kHeight, format, false, nullptr, nullptr, nullptr);
        const std::filesystem::path file = directory / (entry.name + extension);
        writeFile(file, picture.data());
        std::cout << file.string() << "\n";
      }
    } catch (const core::Exception& error) {
      core::throwPlatformError(u"Chart \"" + tql::fromUtf8(entry.name) + u"\": " + error.message());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string module;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--out" || argument == "--module") && i + 1 < argc) {
      (argument == "--out" ? out : module) = argv[++i];
      continue;
    }
    return usage();
  }
  if (out.empty()) return usage();
  try {
    if (module.empty()) module = host::ModuleLoader::componentLibraryPath();
    if (!std::filesystem::exists(module))
      core::throwPlatformError(u"The component library \"" + tql::fromUtf8(module) +
                               u"\" does not exist: build the target \"chart\" first, or name one with --module");
    std::error_code failed;
    std::filesystem::create_directories(out, failed);
    if (failed)
      core::throwPlatformError(u"Cannot make the directory \"" + tql::fromUtf8(out) + u"\": " +
                               tql::fromUtf8(failed.message()));
    render(out, module);
  } catch (const core::Exception& error) {
    std::cerr << "chart-render: " << error.what() << "\n";
    return kExitFailure;
  }
  return 0;
}
