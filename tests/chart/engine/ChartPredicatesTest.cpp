// The chart-type predicates as the host asks them through IChart: the stored type, the
// compatibility version and the chart's own series decide, or the renderer registered for the
// type where the tables leave it to the renderer; no renderer means false.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"

namespace chart::test {
namespace {

using ChartPredicatesTest = ChartEngineTest;

struct PredicateCase {
  const char* name;
  int32_t version;
  ChartType chartType;
  bool lineColumnPieScatter;
  bool flatAxis;
  bool supportsSplines;
  bool supportsSemitransparency;
  bool hasFilledShapes;
  bool isLine;
  bool isSurface;
  bool outsideStackedNormalizedPieRadar;
};

TEST_F(ChartPredicatesTest, AnswersFollowTypeAndVersion) {
  using enum ChartType;
  const PredicateCase cases[] = {
      {"area on 80315", 80315, Area, false, false, true, true, true, false, false, true},
      {"area on 80316", 80316, Area, true, true, true, true, true, false, false, true},
      {"stacked area on 80315", 80315, StackedArea, false, false, true, false, true, false, false,
       false},
      {"stacked area on 80316", 80316, StackedArea, true, true, true, true, true, false, false,
       false},
      // Step answers splines only through a renderer, and none is registered.
      {"step", 80324, Step, true, true, false, false, false, true, false, true},
      {"surface 22", 80324, Surface, false, false, false, false, true, false, false, true},
      {"wireframe surface", 80324, WireframeSurface, false, false, false, false, false, false, true,
       true},
      {"pie", 80324, Pie, true, false, false, false, true, false, false, false},
      {"scatter", 80324, Scatter, true, false, true, false, false, true, false, true},
  };
  for (const PredicateCase& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    ASSERT_TRUE(chart);
    body(chart).setChartType(chartTypeNumber(c.chartType), SetOptions::silent());
    EXPECT_EQ(chart->isTypeInLineColumnPieScatterSet(), c.lineColumnPieScatter);
    EXPECT_EQ(chart->isFlatAxisType(), c.flatAxis);
    EXPECT_EQ(chart->isFlatAxisType2(), c.flatAxis);
    EXPECT_EQ(chart->typeSupportsSplines(), c.supportsSplines);
    EXPECT_EQ(chart->typeSupportsSemitransparency(), c.supportsSemitransparency);
    EXPECT_EQ(chart->typeHasFilledShapes(), c.hasFilledShapes);
    EXPECT_EQ(chart->isLineType(), c.isLine);
    EXPECT_EQ(chart->isSurfaceType(), c.isSurface);
    EXPECT_EQ(chart->isTypeOutsideStackedNormalizedPieRadarSet(),
              c.outsideStackedNormalizedPieRadar);
    EXPECT_TRUE(chart->isTypeCompatibleWith(chartTypeNumber(c.chartType)));
    EXPECT_FALSE(chart->isTypeCompatibleWith(chartTypeNumber(c.chartType) + 1));
    EXPECT_FALSE(chart->rendererHasFilledShapes());
  }
}

TEST_F(ChartPredicatesTest, FunnelsAnswerThroughTheirRenderers) {
  // Where the tables leave the answer to the renderer, the funnels' renderers give it: the flat
  // ones draw splines, the 3-D ones are semitransparent, all are pie-like, and each accepts the
  // plain funnel besides its own type.
  struct Case {
    ChartType type;
    bool splines;
    bool semitransparency;
  };
  const Case cases[] = {{ChartType::Funnel, true, false},
                        {ChartType::Funnel3D, true, true},
                        {ChartType::NormalizedFunnel, false, false},
                        {ChartType::NormalizedFunnel3D, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    EXPECT_EQ(chart->typeSupportsSplines(), c.splines);
    EXPECT_EQ(chart->typeSupportsSemitransparency(), c.semitransparency);
    EXPECT_TRUE(chart->isPieOrGaugeLikeType());
    EXPECT_TRUE(chart->isTypeCompatibleWith(chartTypeNumber(ChartType::Funnel)));
    EXPECT_FALSE(chart->isTypeCompatibleWith(chartTypeNumber(ChartType::Pie)));
    EXPECT_FALSE(chart->typeRendererSupportsFeature());
  }
}

TEST_F(ChartPredicatesTest, UnknownTypeBelongsToNoFamily) {
  const int32_t types[] = {-1, 47, 1000};
  for (int32_t type : types) {
    SCOPED_TRACE(type);
    com::ComPtr<IChart> chart = createChart();
    EXPECT_FALSE(body(chart).setChartType(type, SetOptions::silent()))
        << "no setter stores such a type";
    // Neither the setters nor the readers store it, so the chart keeps its type and its
    // answers; the families' answers for such numbers are ChartTypePredicatesTest's.
    EXPECT_EQ(chart->getChartType(), chartTypeNumber(ChartType::Column));
    EXPECT_TRUE(chart->isTypeInLineColumnPieScatterSet());
  }
}

TEST_F(ChartPredicatesTest, ColumnChartSupportsSplinesOnceASeriesIsALine) {
  struct Case {
    const char* name;
    int32_t lineSeries;  // -1: none
    bool supportsSplines;
  };
  const Case cases[] = {
      {"no line series", -1, false}, {"first is a line", 0, true}, {"last is a line", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& chartBody = body(chart);
    chartBody.setChartType(chartTypeNumber(ChartType::Column), SetOptions::silent());
    test::ChartBuilder(chartBody).data(3, 2);
    if (c.lineSeries >= 0)
      test::editSeries(chartBody, c.lineSeries,
                       [&](SeriesData& record) { record.GraphicalRepresentationType = 1; });
    EXPECT_EQ(chart->typeSupportsSplines(), c.supportsSplines);
    // The spline mode decides use only where the type supports splines.
    chart->setSplineModeNotify(1);
    EXPECT_EQ(chart->isSplineUsed(), c.supportsSplines);
    chart->setSplineModeNotify(0);
    EXPECT_FALSE(chart->isSplineUsed());
  }
}

TEST_F(ChartPredicatesTest, GaugeAndRadarReadTheStoredType) {
  using enum ChartType;
  struct Case {
    const char* name;
    ChartType chartType;
    bool pieOrGauge;
    bool gauge;
    bool radar;
    bool valuesScale;
    bool pointsScale;
  };
  const Case cases[] = {
      {"gauge", Gauge, true, true, false, true, false},
      {"pie 3D", Pie3D, true, false, false, false, false},
      {"radar area", RadarArea, false, false, true, true, true},
      {"donut", Donut, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    body(chart).setChartType(chartTypeNumber(c.chartType), SetOptions::silent());
    EXPECT_EQ(chart->isPieOrGaugeLikeType(), c.pieOrGauge);
    EXPECT_EQ(chart->isGaugeType(), c.gauge);
    EXPECT_EQ(chart->isRadarType2(), c.radar);
    EXPECT_EQ(chart->typeHasValuesScale(), c.valuesScale);
    EXPECT_EQ(chart->typeHasPointsScale(), c.pointsScale);
  }
}

}  // namespace
}  // namespace chart::test
