#pragma once
// Running the project's command-line tools from a test: their exit status and everything they
// print, and a temporary directory of the test's own for the files they read and write.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "chart/engine/ChartEngineTestSupport.h"

namespace chart::test {

struct ToolRun {
  int status = -1;
  std::string output;
};

/// Runs command in the shell with the error output joined to the output.
inline ToolRun runTool(const std::string& command) {
  ToolRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.status = pclose(pipe);
  return run;
}

/// Engine tests with a directory of their own, removed afterwards.
class ToolTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    m_dir = std::filesystem::temp_directory_path() /
            ("chart-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(m_dir);
    ChartEngineTest::TearDown();
  }

  std::filesystem::path m_dir;
};

}  // namespace chart::test
