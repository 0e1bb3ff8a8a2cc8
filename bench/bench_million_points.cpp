// Every chart type at the sizes a chart may hold: one series of 250,000 and of 1,000,000 points and
// ten series of 100,000, set through the chart's main interface as a host sets them, drawn at
// 1600 x 900 into PNG and markup on both drawing routes (80315, where every type paints itself,
// and 80324, the host's default, where the render model draws the axis and pie types).
//
//   bench_million_points [--type T]... [--route R]... [--format F]... [--size S]...
//                        [--jobs N] [--timeout SECONDS] [--keep DIR]
//
// T a type's number or English name (Line, Donut3D, ...), R 80315 or 80324 (or any version),
// F png or svg, S 250k, 1m or 10x100k; each option may repeat, and a filter left out takes all.
// Each cell runs in a process of its own (this program started again with --cell), so that its
// time starts from nothing and its peak memory is that process's own maximum resident set
// (getrusage of the child as it ends, wait4). A cell that runs past the timeout (default 60 s) is
// stopped and shown as ">T s". --jobs runs that many cells side by side (default 1: the figures of
// a quiet machine). --keep writes the pictures into DIR; without it each picture is deleted as
// soon as its cell ends: a table's pictures held to its end (gigabytes of markup) filled the
// page cache, and later cells paid for writing back and reclaiming it.
//
// The table gives per type, route and format the seconds and peak MB of each size, and the growth
// of time from 250k to 1m (n and 4n side by side). SET is the time of setting the values alone.
//
//   bench_million_points --cell TYPE VERSION FORMAT SIZE OUTFILE
//
// draws one cell here and prints "SET_MS x TOTAL_MS y WRITE_MS z": TOTAL_MS runs from the start to
// the picture handed over, WRITE_MS is the writing of its file after that.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RenderProcess.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "enums/EnumCatalogue.h"
#include "module/ChartUpdateGuard.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int32_t kWidth = 1600;
constexpr int32_t kHeight = 900;
constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
constexpr int32_t kClassicVersion = 80315;
constexpr int32_t kModelVersion = 80324;
constexpr int kEnglish = 0;

struct Size {
  const char* name;
  int32_t series;
  int32_t points;
};
constexpr Size kSizes[] = {{"250k", 1, 250000}, {"1m", 1, 1000000}, {"10x100k", 10, 100000}};

/// The chart types' English names from the engine's ChartType enumeration, by number.
std::vector<std::string> chartTypeNames() {
  std::vector<std::string> names(chart::kChartTypeCount);
  for (const chart::EnumerationDescriptor& e : chart::kEnumerations) {
    if (std::u16string_view(e.typeName(kEnglish)) != u"ChartType") continue;
    for (const core::EnumValItem& item : e.itemTable->items)
      if (chart::isNamedChartType(item.number()))
        names[static_cast<size_t>(item.number())] =
            tql::toUtf8(std::u16string_view(item.termString(kEnglish)));
  }
  return names;
}

double frac(double x) { return x - std::floor(x); }
double noise(double i, double s) {
  return frac(std::sin(i * 12.9898 + s * 78.233) * 43758.5453) - 0.5;
}
/// Positive values with a slow wave and noise, so that every type (pies too) has something to show.
double valueOf(int32_t s, int32_t i) {
  return 50 + 5 * s + 30 * std::sin(0.00002 * i + s) + 10 * noise(i, s);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

const Size* sizeNamed(const std::string& name) {
  for (const Size& size : kSizes)
    if (name == size.name) return &size;
  return nullptr;
}

bool parseNumber(const std::string& text, int32_t& out) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::atoi(text.c_str());
  return true;
}

/// One cell in this process: build the chart, set the values, draw and write the picture.
int runCell(int32_t type, int32_t version, const std::string& format, const Size& size,
            const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  bench::RenderProcess process(version);
  com::ComPtr<chart::IChart> chart = process.createChart();
  if (!chart) {
    std::fprintf(stderr, "bench_million_points: the module has no chart engine\n");
    return kExitFailure;
  }
  {
    chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
    chart->setChartTypeNotify(type);
    chart->setSeriesCountNotify(size.series);
    chart->setPointCountNotify(size.points);
    const core::Value details;
    const tql::WString toolTip;
    for (int32_t s = 0; s < size.series; ++s)
      for (int32_t p = 0; p < size.points; ++p)
        chart->setValueNotify(p, s, core::Value(valueOf(s, p)), details, toolTip, false);
  }
  const double setMs = millisecondsSince(start);
  core::KyPicture picture;
  chart->getPicture(picture, kWidth, kHeight,
                    format == "png" ? core::kPictureFormatPng : core::kPictureFormatMarkup, false,
                    nullptr, nullptr, nullptr);
  // The chart's work ends with the picture handed over; writing it out is the host's, and its
  // page cache would only add the machine's noise to the figure.
  const double totalMs = millisecondsSince(start);
  const auto writeStart = std::chrono::steady_clock::now();
  if (picture.data().empty() || !bench::writePictureFile(picture, file)) {
    std::fprintf(stderr, "bench_million_points: no picture written to \"%s\"\n", file.c_str());
    return kExitFailure;
  }
  std::printf("SET_MS %.1f TOTAL_MS %.1f WRITE_MS %.1f\n", setMs, totalMs,
              millisecondsSince(writeStart));
  return 0;
}

struct Cell {
  int32_t type;
  int32_t version;
  std::string format;
  const Size* size;
};

struct Result {
  bool done = false;
  bool timedOut = false;
  double setMs = 0;
  double totalMs = 0;
  double peakMb = 0;
  std::string error;
};

struct Running {
  Cell cell;
  int output;  // read end of the child's standard output
  std::chrono::steady_clock::time_point start;
};

std::string readAll(int fd) {
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return text;
    }
  }
}

std::string cellFile(const std::string& dir, const std::vector<std::string>& names, const Cell& c) {
  return dir + "/" + names[static_cast<size_t>(c.type)] + "-" + std::to_string(c.version) + "-" +
         c.size->name + "." + c.format;
}

pid_t startCell(const std::string& self, const Cell& cell, const std::string& file, int& output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const std::string type = std::to_string(cell.type);
    const std::string version = std::to_string(cell.version);
    execl(self.c_str(), self.c_str(), "--cell", type.c_str(), version.c_str(), cell.format.c_str(),
          cell.size->name, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  output = fds[0];
  return pid;
}

std::string key(const Cell& c) {
  return std::to_string(c.type) + "/" + std::to_string(c.version) + "/" + c.format + "/" +
         c.size->name;
}

/// Runs the cells, jobs at a time, each stopped after timeoutSeconds; a cell's picture is
/// deleted as it ends unless kept.
std::map<std::string, Result> runCells(const std::vector<Cell>& cells, int jobs, int timeoutSeconds,
                                       const std::string& dir,
                                       const std::vector<std::string>& names, bool keepPictures) {
  const std::string self = "/proc/self/exe";
  std::map<std::string, Result> results;
  std::map<pid_t, Running> running;
  size_t next = 0;
  while (next < cells.size() || !running.empty()) {
    while (next < cells.size() && static_cast<int>(running.size()) < jobs) {
      const Cell& cell = cells[next++];
      int output = -1;
      const pid_t pid = startCell(self, cell, cellFile(dir, names, cell), output);
      if (pid < 0) {
        results[key(cell)].error = "cannot start";
        continue;
      }
      running[pid] = {cell, output, std::chrono::steady_clock::now()};
    }
    int status = 0;
    rusage usage{};
    const pid_t pid = wait4(-1, &status, WNOHANG, &usage);
    if (pid <= 0) {
      // Stop the cells past their time; their ends are collected on the next rounds.
      for (auto& [child, run] : running)
        if (millisecondsSince(run.start) > timeoutSeconds * 1000.0) kill(child, SIGKILL);
      usleep(20000);
      continue;
    }
    auto found = running.find(pid);
    if (found == running.end()) continue;
    Running run = found->second;
    running.erase(found);
    Result& result = results[key(run.cell)];
    const std::string text = readAll(run.output);
    close(run.output);
    if (!keepPictures) std::remove(cellFile(dir, names, run.cell).c_str());
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL &&
        millisecondsSince(run.start) > timeoutSeconds * 1000.0) {
      result.timedOut = true;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               std::sscanf(text.c_str(), "SET_MS %lf TOTAL_MS %lf", &result.setMs,
                           &result.totalMs) == 2) {
      result.done = true;
    } else {
      result.error =
          WIFSIGNALED(status) ? std::string("signal ") + strsignal(WTERMSIG(status)) : "failed";
    }
    std::fprintf(stderr, "%s %s %s %s: %s\n", names[static_cast<size_t>(run.cell.type)].c_str(),
                 std::to_string(run.cell.version).c_str(), run.cell.format.c_str(),
                 run.cell.size->name,
                 result.done       ? (std::to_string(result.totalMs / 1000.0) + " s").c_str()
                 : result.timedOut ? "timeout"
                                   : result.error.c_str());
  }
  return results;
}

std::string cellText(const Result* r, int timeoutSeconds) {
  char text[64];
  if (!r) return "";
  if (r->timedOut)
    std::snprintf(text, sizeof text, ">%d s", timeoutSeconds);
  else if (!r->done)
    std::snprintf(text, sizeof text, "%s", r->error.c_str());
  else
    std::snprintf(text, sizeof text, "%.2f s %.0f MB (set %.2f)", r->totalMs / 1000.0, r->peakMb,
                  r->setMs / 1000.0);
  return text;
}

void printTable(const std::vector<Cell>& cells, const std::map<std::string, Result>& results,
                const std::vector<std::string>& names, int timeoutSeconds) {
  std::printf("| type | route | format | 250k | 1m | 1m/250k | 10x100k |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  std::set<std::string> printed;
  for (const Cell& c : cells) {
    const std::string row = std::to_string(c.type) + "/" + std::to_string(c.version) + c.format;
    if (!printed.insert(row).second) continue;
    auto find = [&](const char* size) -> const Result* {
      Cell other = c;
      other.size = sizeNamed(size);
      const auto it = results.find(key(other));
      return it == results.end() ? nullptr : &it->second;
    };
    const Result* small = find("250k");
    const Result* large = find("1m");
    std::string growth;
    if (small && large && small->done && large->done && small->totalMs > 0) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2fx", large->totalMs / small->totalMs);
      growth = text;
    }
    std::printf("| %s | %d | %s | %s | %s | %s | %s |\n",
                names[static_cast<size_t>(c.type)].c_str(), c.version, c.format.c_str(),
                cellText(small, timeoutSeconds).c_str(), cellText(large, timeoutSeconds).c_str(),
                growth.c_str(), cellText(find("10x100k"), timeoutSeconds).c_str());
  }
}

int usage(const char* problem) {
  std::fprintf(
      stderr,
      "bench_million_points: %s\n"
      "usage: bench_million_points [--type T]... [--route VERSION]... [--format png|svg]...\n"
      "                            [--size 250k|1m|10x100k]... [--jobs N] [--timeout S] "
      "[--keep DIR]\n",
      problem);
  return kExitUsage;
}

int runTable(int argc, char** argv) {
  const std::vector<std::string> names = chartTypeNames();
  std::vector<int32_t> types;
  std::vector<int32_t> versions;
  std::vector<std::string> formats;
  std::vector<const Size*> sizes;
  int32_t jobs = 1;
  int32_t timeoutSeconds = 60;
  std::string keep;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return usage(("no value after " + option).c_str());
    const std::string value = argv[++i];
    int32_t number = 0;
    if (option == "--type") {
      bool known = false;
      for (int32_t t = 0; t < chart::kChartTypeCount; ++t)
        if (names[static_cast<size_t>(t)] == value || (parseNumber(value, number) && number == t)) {
          types.push_back(t);
          known = true;
        }
      if (!known) return usage(("unknown chart type \"" + value + "\"").c_str());
    } else if (option == "--route") {
      if (!parseNumber(value, number) || number < 1)
        return usage("--route takes a version such as 80315 or 80324");
      versions.push_back(number);
    } else if (option == "--format") {
      if (value != "png" && value != "svg") return usage("--format takes png or svg");
      formats.push_back(value);
    } else if (option == "--size") {
      if (!sizeNamed(value)) return usage("--size takes 250k, 1m or 10x100k");
      sizes.push_back(sizeNamed(value));
    } else if (option == "--jobs") {
      if (!parseNumber(value, jobs) || jobs < 1) return usage("--jobs takes a count of 1 or more");
    } else if (option == "--timeout") {
      if (!parseNumber(value, timeoutSeconds) || timeoutSeconds < 1)
        return usage("--timeout takes seconds, 1 or more");
    } else if (option == "--keep") {
      keep = value;
    } else {
      return usage(("unknown option " + option).c_str());
    }
  }
  if (types.empty())
    for (int32_t t = 0; t < chart::kChartTypeCount; ++t) types.push_back(t);
  if (versions.empty()) versions = {kClassicVersion, kModelVersion};
  if (formats.empty()) formats = {"png", "svg"};
  if (sizes.empty())
    for (const Size& size : kSizes) sizes.push_back(&size);
  std::string dir = keep;
  if (dir.empty()) {
    char pattern[] = "/tmp/bench_million_points.XXXXXX";
    if (!mkdtemp(pattern)) return usage("cannot make a folder for the pictures");
    dir = pattern;
  }
  std::vector<Cell> cells;
  for (int32_t type : types)
    for (int32_t version : versions)
      for (const std::string& format : formats)
        for (const Size* size : sizes) cells.push_back({type, version, format, size});
  const auto results = runCells(cells, jobs, timeoutSeconds, dir, names, !keep.empty());
  printTable(cells, results, names, timeoutSeconds);
  if (keep.empty()) {
    for (const Cell& c : cells) std::remove(cellFile(dir, names, c).c_str());
    rmdir(dir.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc > 1 && std::string(argv[1]) == "--cell") {
      int32_t type = 0;
      int32_t version = 0;
      if (argc != 7 || !parseNumber(argv[2], type) || !chart::isNamedChartType(type) ||
          !parseNumber(argv[3], version) || !sizeNamed(argv[5]))
        return usage("--cell takes TYPE VERSION FORMAT SIZE OUTFILE");
      return runCell(type, version, argv[4], *sizeNamed(argv[5]), argv[6]);
    }
    return runTable(argc, argv);
  } catch (const core::Exception& error) {
    std::fprintf(stderr, "bench_million_points: %s\n", error.what());
    return kExitFailure;
  }
}
