// The project's side of the peer comparison (../shared/peers): five charts built through the
// chart's main interface from the same data formulas as the peers' scripts, each rendered REPS
// times at 1600 x 900 through the chart's own picture rendering and written to a file.
//
//   bench_render_workloads [--version V] WORKLOAD FORMAT OUTFILE REPS
//
// WORKLOAD a..e, FORMAT png or svg; V is the host compatibility version the charts are made and
// drawn at (default 80324, the host's default, which sends the axis, pie and donut charts through
// the render model; 80315 is the last version where every type paints itself).
//
// Prints GEN_MS once (building the chart) and RENDER_MS per render (picture made and file
// written).
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "RenderProcess.h"
#include "engine/IChart.h"
#include "module/ChartUpdateGuard.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int32_t kWidth = 1600;
constexpr int32_t kHeight = 900;
/// The version a host that sets none runs at: what users get.
constexpr int32_t kHostVersion = host::FakeAppEnvironment::kDefaultCompatibilityVersion;
constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
// Chart types and label types by their numbers in the system enumerations.
constexpr int32_t kLine = 0;
constexpr int32_t kColumn = 4;
constexpr int32_t kPie = 12;
constexpr int32_t kScatter = 43;
constexpr int32_t kSeriesPercentLabels = 4;
constexpr int32_t kPointsAxisFromSeries = 1;

double frac(double x) { return x - std::floor(x); }
double noise(double i, double s) {
  return frac(std::sin(i * 12.9898 + s * 78.233) * 43758.5453) - 0.5;
}

core::LocalWString english(const std::string& text) {
  return core::LocalWString(u"en", tql::fromUtf8(text));
}

struct Workload {
  int32_t type;
  const char* title;
  int32_t series;
  int32_t points;
  bool legend;
};

bool workloadOf(char name, Workload& out) {
  switch (name) {
    case 'a':
      out = {kLine, "a: line 1 x 1,000", 1, 1000, false};
      return true;
    case 'b':
      out = {kLine, "b: line 10 x 100,000", 10, 100000, true};
      return true;
    case 'c':
      out = {kColumn, "c: column 20 series x 50 categories", 20, 50, true};
      return true;
    case 'd':
      out = {kPie, "d: pie 12 slices", 12, 1, false};
      return true;
    case 'e':
      out = {kScatter, "e: scatter 100,000 points", 2, 100000, false};
      return true;
    default:
      return false;
  }
}

/// The value of series s at point i by the workload's formula.
double valueOf(char name, int32_t s, int32_t i) {
  switch (name) {
    case 'a':
      return 10 * std::sin(0.02 * i) + 2 * noise(i, 0);
    case 'b':
      return 3 * s + 2 * std::sin(0.0005 * i + s) + noise(i, s);
    case 'c':
      return 10 + 40 * (noise(i, s) + 0.5);
    case 'd':
      return 10 + 90 * (noise(s + 1, 0) + 0.5);  // slice k = s + 1
    default: {
      // Scatter: series 0 holds x, series 1 holds y of every point.
      const double x = noise(i, 0) + 0.5;
      return s == 0 ? x : 0.6 * x + 0.4 * (noise(i, 1) + 0.5);
    }
  }
}

void build(chart::IChart& chart, char name, const Workload& w) {
  chart::ChartUpdateGuard<chart::IChart> batch(&chart);
  chart.setChartTypeNotify(w.type);
  chart.setSeriesCountNotify(w.series);
  chart.setPointCountNotify(w.points);
  chart.setTitleTextNotify(english(w.title));
  chart.setShowTitleNotify(true);
  chart.setShowLegendNotify(w.legend);
  for (int32_t s = 0; s < w.series; ++s)
    chart.setSeriesTextAt(
        s, english(name == 'd' ? "Slice " + std::to_string(s + 1) : "S" + std::to_string(s + 1)));
  if (name == 'c')
    for (int32_t p = 0; p < w.points; ++p)
      chart.setPointTextAt(p, english("C" + std::to_string(p + 1)));
  if (name == 'd') chart.setLabelTypeNotify(kSeriesPercentLabels);
  if (name == 'e') {
    chart.setPointsAxisValuesSource(kPointsAxisFromSeries);
    chart.setPointsAxisSeries(0);
  }
  const core::Value details;
  const tql::WString toolTip;
  for (int32_t s = 0; s < w.series; ++s)
    for (int32_t p = 0; p < w.points; ++p)
      chart.setValueNotify(p, s, core::Value(valueOf(name, s, p)), details, toolTip, false);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

int run(char name, const std::string& format, const std::string& file, int reps, int32_t version) {
  Workload workload;
  if (!workloadOf(name, workload)) {
    std::fprintf(stderr, "bench_render_workloads: unknown workload \"%c\" (a to e)\n", name);
    return kExitUsage;
  }
  const int32_t pictureFormat =
      format == "png" ? core::kPictureFormatPng : core::kPictureFormatMarkup;
  bench::RenderProcess process(version);
  const auto generation = std::chrono::steady_clock::now();
  com::ComPtr<chart::IChart> chart = process.createChart();
  if (!chart) {
    std::fprintf(stderr, "bench_render_workloads: the module has no chart engine\n");
    return kExitFailure;
  }
  build(*chart, name, workload);
  std::printf("GEN_MS %.3f\n", millisecondsSince(generation));
  for (int r = 0; r < reps; ++r) {
    const auto start = std::chrono::steady_clock::now();
    core::KyPicture picture;
    chart->getPicture(picture, kWidth, kHeight, pictureFormat, false, nullptr, nullptr, nullptr);
    // A new file rather than the old one cut to nothing: ext4 starts writing back a file that
    // was truncated and rewritten as it is closed, and that would be timed as rendering.
    // Plain stdio: a file stream brings in the C++ library's locale and facet pages, which
    // nothing else in the process needs.
    std::remove(file.c_str());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool written = out != nullptr;
    if (out) {
      const auto& bytes = picture.data();
      written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      written = std::fclose(out) == 0 && written;
    }
    if (!written) {
      std::fprintf(stderr, "bench_render_workloads: cannot write \"%s\"\n", file.c_str());
      return kExitFailure;
    }
    std::printf("RENDER_MS %.3f\n", millisecondsSince(start));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

/// A whole positive number that fits 32 bits, written in decimal digits only.
bool parseVersion(const std::string& text, int32_t& out) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const long long value = std::stoll(text);
  if (value < 1 || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

int main(int argc, char** argv) {
  int32_t version = kHostVersion;
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--version") {
    if (argc < 3 || !parseVersion(argv[2], version)) {
      std::fprintf(
          stderr,
          "bench_render_workloads: --version takes a host version such as 80324, not \"%s\"\n",
          argc < 3 ? "" : argv[2]);
      return kExitUsage;
    }
    first = 3;
  }
  if (argc - first != 4 || std::string(argv[first]).size() != 1 ||
      (std::string(argv[first + 1]) != "png" && std::string(argv[first + 1]) != "svg")) {
    std::fprintf(
        stderr,
        "usage: bench_render_workloads [--version V] WORKLOAD(a-e) FORMAT(png|svg) OUTFILE REPS\n");
    return kExitUsage;
  }
  const int reps = std::atoi(argv[first + 3]);
  if (reps < 1) {
    std::fprintf(stderr, "bench_render_workloads: REPS must be 1 or more\n");
    return kExitUsage;
  }
  try {
    return run(argv[first][0], argv[first + 1], argv[first + 2], reps, version);
  } catch (const core::Exception& error) {
    std::fprintf(stderr, "bench_render_workloads: %s\n", error.what());
    return kExitFailure;
  }
}
