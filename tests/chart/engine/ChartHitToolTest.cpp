// charthost hit and imagemap: a stored chart drawn at a size answers what lies under a point and
// lists its clickable areas; bad files and points are refused with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChartStreamTestSupport.h"
#include "chart/engine/ToolTestSupport.h"
#include "platform/host/ModuleLoader.h"

namespace chart::test {
namespace {

class ChartHitToolTest : public ToolTest {
 protected:
  ToolRun run(const std::string& arguments) {
    return runTool(std::string(CHART_BINARY_DIR "/tools/charthost ") + arguments);
  }
  std::string path(const char* name) const { return "'" + (m_dir / name).string() + "'"; }
  std::string module() const { return " '" + host::ModuleLoader::componentLibraryPath() + "'"; }

  /// A column chart of one series whose single value fills most of the plot.
  void writeColumnChart(const char* name) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(1, 1, [](int32_t, int32_t) { return 10; });
    chart->setChartTypeNotify(4);
    const std::vector<uint8_t> bytes = writeChartBytes(body(chart));
    std::ofstream out(m_dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(ChartHitToolTest, AStoredChartAnswersWhatLiesUnderAPointAndListsItsAreas) {
  writeColumnChart("column.bin");
  // The presenter of each route names the column under the point: its category, then its series
  // and value (by the point's id on the classic route, by its index in the series on the render
  // model's).
  struct Case {
    const char* version;
    const char* value;
  };
  for (const Case& c : {Case{"80315", "value 10 100 \"Series 1: <b>10"},
                        Case{"80324", "value 10 0 \"Series 1: <b>10"}}) {
    SCOPED_TRACE(c.version);
    const ToolRun hit =
        run("hit " + path("column.bin") + " 150 200 400x300 " + c.version + module());
    ASSERT_EQ(hit.status, 0) << hit.output;
    EXPECT_EQ(hit.output.rfind("placement=", 0), 0u) << hit.output;
    EXPECT_NE(hit.output.find("\nheading \"Point 1\"\n"), std::string::npos) << hit.output;
    EXPECT_NE(hit.output.find(c.value), std::string::npos) << hit.output;
  }
  const ToolRun beside = run("hit " + path("column.bin") + " 5 295 400x300 80324" + module());
  ASSERT_EQ(beside.status, 0) << beside.output;
  EXPECT_EQ(beside.output, "nothing at 5,295\n");

  ToolRun map = run("imagemap " + path("column.bin") + " 400x300 80315" + module());
  ASSERT_EQ(map.status, 0) << map.output;
  EXPECT_NE(map.output.find("area 0 \""), std::string::npos) << map.output;
}

TEST_F(ChartHitToolTest, BadFilesPointsAndSizesAreRefused) {
  writeColumnChart("column.bin");
  struct Case {
    const char* name;
    std::string arguments;
    const char* message;
  };
  const Case cases[] = {
      {"a missing file", "hit " + path("missing.bin") + " 1 1", "Cannot open"},
      {"a point outside the drawing", "hit " + path("column.bin") + " 400 10",
       "lies outside the 400 x 300 drawing"},
      {"a coordinate that is no number", "hit " + path("column.bin") + " ten 10", "is no integer"},
      {"a size that is no size", "imagemap " + path("column.bin") + " 400-300",
       "is not WIDTHxHEIGHT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun result = run(c.arguments);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
  std::ofstream(m_dir / "cut.bin", std::ios::binary) << "not a chart";
  const ToolRun damaged = run("imagemap " + path("cut.bin"));
  EXPECT_NE(damaged.status, 0);
  EXPECT_NE(damaged.output.find("is damaged"), std::string::npos) << damaged.output;
}

}  // namespace
}  // namespace chart::test
