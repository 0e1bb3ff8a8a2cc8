// A chart made by its class identifier after the host loaded the component library, as a real
// host makes it: plain and inside an aggregating outer object.
#include <gtest/gtest.h>

#include <memory>

#include "chart/engine/ChartEngineTestSupport.h"
#include "platform/host/ModuleLoader.h"

namespace chart::test {
namespace {

class LoadedChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_process = std::make_unique<host::TestProcess>();
    m_loader = std::make_unique<host::ModuleLoader>(*m_process, host::ModuleLoader::componentLibraryPath());
  }
  void TearDown() override {
    m_loader.reset();
    m_process.reset();
  }
  host::TestProcess& process() { return *m_process; }

 private:
  std::unique_ptr<host::TestProcess> m_process;
  std::unique_ptr<host::ModuleLoader> m_loader;
};

TEST_F(LoadedChartTest, ChartsOfTheLoadedLibraryHaveTheirDefaults) {
  process().appEnvironment().setCompatibilityVersion(80309);
  process().hostExtensionSettings().runtimeMode = false;
  for (bool aggregated : {false, true}) {
    SCOPED_TRACE(aggregated ? "aggregated" : "plain");
    AggregatingOuter* outer = nullptr;
    com::ComPtr<IChart> chart;
    if (aggregated) {
      outer = new AggregatingOuter();
      outer->setInner(process().instantiateAggregated(ids::kCLSID_Chart, outer));
      ASSERT_EQ(outer->QueryInterface(IChart::iid, chart.putVoid()), S_OK);
    } else {
      chart = process().create<IChart>(ids::kCLSID_Chart);
    }
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->getChartType(), 6);
    EXPECT_TRUE(chart->getOutline());
    EXPECT_EQ(chart->getScaleColor(), core::Color(0xA9A9A9u));
    EXPECT_EQ(chart->getLabelLocation(), 0);
    EXPECT_EQ(chart->getSplineStrain(), 95);
    EXPECT_EQ(utf8(chart->getLabelDelimiter()), ", ");
    EXPECT_TRUE(chart->isShowingSampleData());
    EXPECT_EQ(chart->getSeriesIdAt(0), -1);
    chart = nullptr;
    if (outer) {
      outer->setInner(nullptr);
      outer->Release();
    }
  }
}

}  // namespace
}  // namespace chart::test
