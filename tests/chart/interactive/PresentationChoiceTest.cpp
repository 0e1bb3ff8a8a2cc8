// The chart service's presentation choice: which charts the render model presents by version and
// type, and the switch of classically presented charts to columns when they use series features
// the classic painting lacks.
#include <gtest/gtest.h>

#include <string>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/CustomModelStub.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "engine/SeriesData.h"
#include "module/ProcessServices.h"

namespace chart {
namespace {

// Asks the chart service two questions about one small chart that is made anew for every test. The
// tests put the chart into a state through the compatibility version, the chart type, a custom
// model, series fields or the additional value scale, and then call the service.
// isClassicRendering gives its answer directly, while coerceToColumnType may change the chart, so
// its outcome is read back through type(). The state has to be complete before the call.
class PresentationChoiceTest : public test::ChartEngineTest {
 protected:
  void SetUp() override {
    test::ChartEngineTest::SetUp();
    m_chart = createChart();
    test::ChartBuilder(body(m_chart)).data(2, 2);
    // service() dereferences this pointer unchecked; a fatal failure here keeps the test body from
    // running.
    ASSERT_NE(getRuntimeEnvironment(), nullptr);
  }
  void TearDown() override {
    // Drops the fixture's reference while the base fixture's environment still stands.
    m_chart = nullptr;
    test::ChartEngineTest::TearDown();
  }

  ChartService& service() { return *getRuntimeEnvironment(); }
  void setType(ChartType type) { m_chart->setChartTypeNotify(static_cast<int32_t>(type)); }
  ChartType type() { return static_cast<ChartType>(m_chart->getChartType()); }
  SeriesData ownSeries(int32_t s) { return test::ownSeries(body(m_chart), s); }

  com::ComPtr<IChart> m_chart;
};

TEST_F(PresentationChoiceTest, TheRenderModelTakesAxisTypesFrom80316AndPiesFrom80324) {
  using enum ChartType;
  // classic[v] belongs to versions[v], so the two arrays and the loop bound of 4 must change
  // together.
  struct Case {
    ChartType type;
    // Classic at 80315, 80316, 80323, 80324.
    bool classic[4];
  };
  const Case cases[] = {
      {Line, {true, false, false, false}},
      {Step, {true, false, false, false}},
      {StackedColumn, {true, false, false, false}},
      {StackedBar3D, {true, false, false, false}},
      {StackedLine, {true, false, false, false}},
      {NormalizedBar3D, {true, false, false, false}},
      {Pie, {true, true, true, false}},
      {Pie3D, {true, true, true, false}},
      {Donut, {true, true, true, false}},
      {Donut3D, {true, true, true, false}},
      {Stock, {true, true, true, true}},
      {OpenHighLowClose, {true, true, true, true}},
      {BarGraph, {true, true, true, true}},
      {Honeycomb, {true, true, true, true}},
      {RadarLine, {true, true, true, true}},
      {Gauge, {true, true, true, true}},
      {Funnel, {true, true, true, true}},
      {Scatter, {true, true, true, true}},
      {Bubble, {true, true, true, true}},
  };
  // Two pairs that straddle the thresholds: Line turns between 80315 and 80316, Pie between 80323
  // and 80324, and Stock stays classic at all four.
  const int32_t versions[] = {80315, 80316, 80323, 80324};
  for (const Case& c : cases) {
    setType(c.type);
    for (int v = 0; v < 4; ++v) {
      SCOPED_TRACE(testing::Message()
                   << "type " << static_cast<int32_t>(c.type) << " at " << versions[v]);
      // The version changes under a chart whose type is already set, so the answer must follow the
      // version current at the call.
      setCompatibilityVersion(versions[v]);
      EXPECT_EQ(service().isClassicRendering(m_chart.get()), c.classic[v]);
    }
  }
}

TEST_F(PresentationChoiceTest, AChartWithACustomModelOrNoChartIsAlwaysClassic) {
  setCompatibilityVersion(80324);
  setType(ChartType::Line);
  struct Model final : test::CustomModelStub {};
  // Lives on the stack while the chart lives until TearDown, so the model has to be detached
  // before the test ends. Detaching also shows that the model alone made this Line chart classic.
  Model model;
  m_chart->setCustomModel(&model);
  EXPECT_TRUE(service().isClassicRendering(m_chart.get()));
  m_chart->setCustomModel(nullptr);
  EXPECT_FALSE(service().isClassicRendering(m_chart.get()));
  EXPECT_TRUE(service().isClassicRendering(nullptr));
}

TEST_F(PresentationChoiceTest, ClassicChartsWithSeriesFeaturesOfTheModelBecomeColumns) {
  using enum ChartType;
  struct Case {
    const char* name;
    int32_t version;
    ChartType type;
    int32_t series;
    int32_t stackType;
    int32_t representation;
    int32_t axis;
    ChartType expected;
  };
  // A row turns to Column only if the chart is classic, the version is at least 80316 and a
  // feature is set. Axis 2 counts as one but axis 1 does not; Gauge still turns at 80324 because
  // it stays classic there.
  const Case cases[] = {
      {"pie with a stacked series at 80320", 80320, Pie, 1, 2, 0, 0, Column},
      {"pie with a line series at 80320", 80320, Pie, 0, 0, 1, 0, Column},
      {"pie on the additional axis at 80320", 80320, Pie, 1, 0, 0, 2, Column},
      {"pie whose summary series stacks", 80320, Pie, -1, 3, 0, 0, Column},
      {"plain pie at 80320", 80320, Pie, 1, 0, 0, 1, Pie},
      {"pie at 80324 is not classic", 80324, Pie, 1, 2, 0, 0, Pie},
      {"line is not classic from 80316", 80320, Line, 1, 2, 0, 0, Line},
      {"nothing before 80316", 80315, Pie, 1, 2, 0, 0, Pie},
      {"gauge at 80324", 80324, Gauge, 0, 0, 4, 0, Column},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ChartBuilder(body(m_chart)).data(2, 2);
    // The rows share one chart. Without this reset the summary StackType of 3 from the fourth row
    // could reach the plain pie row, which expects no change.
    test::editSeries(body(m_chart), Chart::kSummarySeries, [](SeriesData& summary) {
      summary.StackType = summary.GraphicalRepresentationType = summary.UsedValueAxis = 0;
    });
    setCompatibilityVersion(c.version);
    // Also undoes the Column type that an earlier row may have left.
    setType(c.type);
    test::editSeries(body(m_chart),
                     c.series == kSummarySeriesIndex ? Chart::kSummarySeries : c.series,
                     [&](SeriesData& series) {
                       series.StackType = c.stackType;
                       series.GraphicalRepresentationType = c.representation;
                       series.UsedValueAxis = c.axis;
                     });
    service().coerceToColumnType(m_chart.get());
    EXPECT_EQ(type(), c.expected);
  }
}

TEST_F(PresentationChoiceTest, AShownAdditionalScaleMakesAClassicChartColumns) {
  // Funnel is classic at this version and no series field is touched, so the shown scale alone
  // must cause the switch.
  setCompatibilityVersion(80316);
  setType(ChartType::Funnel);
  com::ComPtr<IChartScale> scale =
      com::queryInterface<IChartScale>(m_chart->getAdditionalValuesScale());
  ASSERT_TRUE(scale);
  scale->setShowInChart(1);
  service().coerceToColumnType(m_chart.get());
  EXPECT_EQ(type(), ChartType::Column);
  // Passes by returning: a null chart must be tolerated.
  service().coerceToColumnType(nullptr);
}

}  // namespace
}  // namespace chart
