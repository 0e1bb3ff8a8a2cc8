// charthost chart-info: a stored chart read by the real module, and a damaged file refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ChartStreamTestSupport.h"
#include "platform/host/ModuleLoader.h"

namespace chart::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string output;
};

ToolRun runChartInfo(const std::filesystem::path& file) {
  std::string command = std::string(CHART_BINARY_DIR "/tools/charthost chart-info '") + file.string() + "' '" +
                        host::ModuleLoader::componentLibraryPath() + "' 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.status = pclose(pipe);
  return run;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ChartInfoToolTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_dir = std::filesystem::temp_directory_path() /
            ("chart-info-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_dir);
    ChartEngineTest::TearDown();
  }
  std::filesystem::path m_dir;
};

TEST_F(ChartInfoToolTest, PrintsWhatTheStoredChartHolds) {
  com::ComPtr<IChart> chart = createChart();
  fillRichChart(body(chart));
  std::vector<uint8_t> bytes = writeChartBytes(body(chart));
  writeFile(m_dir / "chart.bin", bytes);

  ToolRun run = runChartInfo(m_dir / "chart.bin");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("type=" + std::to_string(chart->getChartType()) + " series=3 points=4"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("series 2 id="), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("point 3 "), std::string::npos) << run.output;

  bytes.resize(bytes.size() / 2);
  writeFile(m_dir / "cut.bin", bytes);
  run = runChartInfo(m_dir / "cut.bin");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("is damaged"), std::string::npos) << run.output;

  run = runChartInfo(m_dir / "missing.bin");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("Cannot open"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace chart::test
