// The chart-with-values builder of the tests: records, identifiers and cells as it promises, and
// nothing else of the chart changed.
#include <gtest/gtest.h>

#include "ChartEngineTestSupport.h"

namespace chart::test {
namespace {

// Checks the builder that other chart tests use for their starting data, so that a failure there
// points at the chart and not at the setup. Each chart gets earlier counts or state first, is
// filled by values or data, and is then compared with the chart's own default records. Later edits
// go through editSeries and editPoint and are read back with ownSeries and ownPoint.
class ChartBuilderTest : public ChartEngineTest {};

// Filling replaces whatever was there, whether the chart grows, shrinks or ends up empty.
TEST_F(ChartBuilderTest, GivesDefaultRecordsNumberedFromTenAndAHundred) {
  struct Case {
    const char* name;
    int32_t seriesBefore;
    int32_t pointsBefore;
    int32_t series;
    int32_t points;
  };
  const Case cases[] = {
      {"a new chart", 0, 0, 3, 4},
      {"a chart with more data shrinks", 6, 7, 2, 3},
      {"no points", 2, 2, 3, 0},
      {"nothing", 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    chart->setSeriesCountNotify(c.seriesBefore);
    chart->setPointCountNotify(c.pointsBefore);
    // These four are noted before the build, to show afterwards that it changed none of them
    // beyond what the new size forces.
    const bool pristine = engine.getValuesPristine();
    const int32_t currentSeries = engine.getCurrentSeries();
    const int32_t currentPoint = engine.getCurrentPoint();
    const uint64_t recalculations = engine.recalculationRequests();

    // Each cell gets its own number: series 1, point 2 holds 12. Swapped arguments would give 21
    // and be noticed.
    ChartBuilder(engine).values(c.series, c.points,
                                [](int32_t s, int32_t p) { return 10 * s + p; });

    ASSERT_EQ(engine.getStoredSeriesCount(), c.series);
    ASSERT_EQ(engine.getStoredPointCount(), c.points);
    for (int32_t s = 0; s < c.series; ++s) {
      SCOPED_TRACE(s);
      const SeriesData record = ownSeries(engine, s);
      SeriesData expected;
      // The expected record comes from the chart itself, so the test follows its defaults. The Id
      // is checked apart, as the builder chooses it.
      engine.makeDefaultSeriesRecord(s, expected, false, false);
      EXPECT_EQ(record.Id, 10 + s);
      EXPECT_EQ(record.Text, expected.Text);
      EXPECT_EQ(record.Color, expected.Color);
      EXPECT_EQ(record.Marker, expected.Marker);
      ASSERT_EQ(record.Values.size(), static_cast<std::size_t>(c.points));
      for (int32_t p = 0; p < c.points; ++p)
        EXPECT_EQ(record.Values[static_cast<std::size_t>(p)].getValue(), core::Value(10 * s + p))
            << "point " << p;
    }
    for (int32_t p = 0; p < c.points; ++p) EXPECT_EQ(ownPoint(engine, p).Id, 100 + p);
    // The summary series needs one value per point as well, even when there are no other series.
    EXPECT_EQ(ownSeries(engine, Chart::kSummarySeries).Values.size(),
              static_cast<std::size_t>(c.points));
    // Three series take 10 to 12 and leave the counter at 12; with none it stands at 9.
    EXPECT_EQ(chart->getNextSeriesId(), 9 + c.series)
        << "new series go on from the last identifier";
    EXPECT_EQ(chart->getNextPointId(), 99 + c.points);
    EXPECT_EQ(engine.getValuesPristine(), pristine);
    // The current series stays unless it is beyond the new series, when it becomes the last one.
    EXPECT_EQ(engine.getCurrentSeries(), currentSeries < c.series ? currentSeries : c.series - 1);
    EXPECT_EQ(engine.getCurrentPoint(), currentPoint);
    EXPECT_EQ(engine.recalculationRequests(), recalculations);
  }
}

// Unlike values, data creates the cells without content, so they must hold neither a value nor a
// number.
TEST_F(ChartBuilderTest, DataLeavesTheCellsEmptyAndEditsGoThroughTheRecordSetters) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartBuilder(engine).chartType(ChartType::Bar).data(2, 2);
  EXPECT_EQ(chart->getChartType(), chartTypeNumber(ChartType::Bar));
  for (int32_t s = 0; s < 2; ++s)
    for (const ChartValueData& cell : ownSeries(engine, s).Values) {
      EXPECT_EQ(cell.getValue(), core::Value());
      EXPECT_FALSE(cell.hasNumber());
    }

  editSeries(engine, 1, [](SeriesData& record) { record.Marker = 3; });
  editPoint(engine, 0, [](PointData& record) { record.setMarker(4); });
  // The summary series is edited by the same helper, under its own index.
  editSeries(engine, Chart::kSummarySeries, [](SeriesData& record) { record.Marker = 5; });
  EXPECT_EQ(ownSeries(engine, 1).Marker, 3);
  // Series 0 must still have its default marker after series 1 was edited.
  SeriesData untouched;
  engine.makeDefaultSeriesRecord(0, untouched, false, false);
  EXPECT_EQ(ownSeries(engine, 0).Marker, untouched.Marker);
  EXPECT_EQ(ownPoint(engine, 0).getMarker(), 4);
  EXPECT_EQ(ownSeries(engine, Chart::kSummarySeries).Marker, 5);
}

}  // namespace
}  // namespace chart::test
