// charthost chart-info: a stored chart read by the real module, and a damaged file refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChartStreamTestSupport.h"
#include "chart/engine/ToolTestSupport.h"
#include "platform/host/ModuleLoader.h"

namespace chart::test {
namespace {

// Runs the tool to its end and hands back its exit status and output. Single quotes keep a path
// with spaces together as one argument, and the module's path follows the chart's as the last
// argument.
ToolRun runChartInfo(const std::filesystem::path& file) {
  return runTool(std::string(CHART_BINARY_DIR "/tools/charthost chart-info '") + file.string() +
                 "' '" + host::ModuleLoader::componentLibraryPath() + "'");
}

// The stream closes as it goes out of scope, so the bytes are on disk before the tool, a process
// of its own, opens the file.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

class ChartInfoToolTest : public ToolTest {};

TEST_F(ChartInfoToolTest, PrintsWhatTheStoredChartHolds) {
  com::ComPtr<IChart> chart = createChart();
  fillRichChart(body(chart));
  std::vector<uint8_t> bytes = writeChartBytes(body(chart));
  writeFile(m_dir / "chart.bin", bytes);

  ToolRun run = runChartInfo(m_dir / "chart.bin");
  EXPECT_EQ(run.status, 0) << run.output;
  // The type comes from the chart still in memory, so the stored file has to agree with its
  // source. Indexes count from zero: series 2 and point 3 are the last of 3 and 4.
  EXPECT_NE(run.output.find("type=" + std::to_string(chart->getChartType()) + " series=3 points=4"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("series 2 id="), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("point 3 "), std::string::npos) << run.output;

  // Half of a good stream begins like a real chart and ends early, so the reader itself has to
  // notice the damage.
  bytes.resize(bytes.size() / 2);
  writeFile(m_dir / "cut.bin", bytes);
  run = runChartInfo(m_dir / "cut.bin");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("is damaged"), std::string::npos) << run.output;

  // Nothing here writes this file; the message tells a failure to open from a failure to read.
  run = runChartInfo(m_dir / "missing.bin");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("Cannot open"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace chart::test
