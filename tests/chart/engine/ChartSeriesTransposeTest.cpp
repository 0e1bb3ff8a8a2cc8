// Transposition of a chart's data (by hand and automatic) and the sample data set that follows
// the own data.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"

namespace chart::test {
namespace {

// Turns charts whose cells encode their old position, by a direct call or through count, type and
// property changes, and checks where values, texts and flags end up. Automatic turns are tested as
// step sequences on one chart, because the state left by one step decides what the next does. One
// test bounds the memory of a very uneven turn. The last test compares the sample data with the
// own data after a count change, using a seeded random source in place of the current one.
class ChartSeriesTransposeTest : public ChartEngineTest {
 protected:
  /// A run-time chart with series x points own records (series ids 10.., point ids 100..), cell
  /// (i, j) holding 10 * i + j, the counters at 20 and 200.
  Chart& makeChart(int32_t series, int32_t points) {
    m_chart = createChart();
    Chart& engine = body(m_chart);
    test::ChartBuilder(engine).data(series, points);
    // Comes before storeValue, which is to fill a chart in run-time mode.
    engine.setValuesPristine(false);
    for (int32_t i = 0; i < series; ++i)
      for (int32_t j = 0; j < points; ++j)
        engine.storeValue(i, j, core::Value(core::Numeric(10 * i + j)));
    // New records get the counter plus one, so the first new series is 21 and the first new point
    // 201.
    engine.setNextSeriesId(20);
    engine.setNextPointId(200);
    return engine;
  }
  static int64_t cellNumber(Chart& chart, int32_t series, int32_t point) {
    const ChartValueData* cell = chart.getValueData(series, point);
    // Both a missing cell and one without a number answer -1, a value makeChart never stores.
    if (!cell || !cell->hasNumber()) return -1;
    return static_cast<int64_t>(cell->NumberCache);
  }
  static std::string seriesText(Chart& chart, int32_t i) {
    return utf8(test::ownSeries(chart, i).Text.getString(u"#"));
  }
  static std::string pointText(Chart& chart, int32_t j) {
    return utf8(test::ownPoint(chart, j).Text.getString(u"#"));
  }

  com::ComPtr<IChart> m_chart;
};

TEST_F(ChartSeriesTransposeTest, ThreeByTwoBecomesTwoByThree) {
  Chart& chart = makeChart(3, 2);
  // Each attribute sits at a different index or on a different kind of record, so a value that
  // lands in the wrong place shows up below.
  test::editSeries(chart, 0,
                   [&](SeriesData& record) { record.Text = core::LocalWString(u"#", u"S0"); });
  test::editSeries(chart, 1, [&](SeriesData& record) { record.GraphicalRepresentationType = 1; });
  test::editSeries(chart, 2, [&](SeriesData& record) { record.Separate = true; });
  test::editPoint(chart, 0,
                  [&](PointData& record) { record.Text = core::LocalWString(u"#", u"P0"); });
  test::editPoint(chart, 0, [&](PointData& record) { record.setIndicatorWhenSeries(true); });
  chart.storeValueToolTipText(0, 1, u"tip");

  chart.transpose();

  ASSERT_EQ(chart.getStoredSeriesCount(), 2);
  ASSERT_EQ(chart.getStoredPointCount(), 3);
  struct Cell {
    int32_t series;
    int32_t point;
    int64_t number;
  };
  // Cell (i, j) now holds what was in (j, i), that is 10 * j + i. Cell (1, 2) holds 21, once the
  // value of series 2, point 1.
  const Cell cells[] = {{0, 0, 0}, {0, 1, 10}, {0, 2, 20}, {1, 0, 1}, {1, 1, 11}, {1, 2, 21}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(testing::Message() << "cell " << c.series << "," << c.point);
    EXPECT_EQ(cellNumber(chart, c.series, c.point), c.number);
  }
  tql::WString tip;
  // The tip was stored at (0, 1) and is read there again, although the number in that cell changed
  // from 1 to 10.
  ASSERT_TRUE(chart.getValueToolTipText(0, 1, tip));
  EXPECT_EQ(utf8(tip), "tip") << "the tool tip stays with its position";
  EXPECT_EQ(seriesText(chart, 0), "P0");
  EXPECT_EQ(pointText(chart, 0), "S0");
  // Point 0 had the flag for being shown as a line when it becomes a series, and series 0 now has
  // the line form. The next two checks go the other way: line form of series 1 to point 1,
  // Separate of series 2 to point 2.
  EXPECT_EQ(test::ownSeries(chart, 0).GraphicalRepresentationType, 1);
  EXPECT_TRUE(test::ownPoint(chart, 1).getIndicatorWhenSeries());
  EXPECT_TRUE(test::ownPoint(chart, 2).getSeparateWhenSeries());
  // Positions keep their identifiers; the third point is new.
  EXPECT_EQ(chart.getSeriesIdAt(0), 10);
  EXPECT_EQ(chart.getSeriesIdAt(1), 11);
  EXPECT_EQ(chart.getPointIdAt(2), 201);
  int32_t index = -5;
  // Only two series remain, so the id of the third must be gone from the lookup as well.
  EXPECT_FALSE(chart.findSeriesIndexById(12, index));
  EXPECT_EQ(test::ownSeries(chart, Chart::kSummarySeries).Values.size(), 3u);

  // Transposing back restores every value.
  chart.transpose();
  ASSERT_EQ(chart.getStoredSeriesCount(), 3);
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t j = 0; j < 2; ++j) EXPECT_EQ(cellNumber(chart, i, j), 10 * i + j);
}

TEST_F(ChartSeriesTransposeTest, AutomaticTranspositionFollowsTheChartTypeFamily) {
  struct Step {
    // Runs on the chart as the previous step left it, so the order of the steps matters.
    std::function<void(Chart&, core::Rect&)> operation;
    int32_t series;
    int32_t points;
    // Whether the data stands turned after the step. A count change on turned data keeps it so: 1
    // x 5 becomes 1 x 6 with the flag still set.
    bool transposed;
  };
  struct Case {
    const char* name;
    ChartType chartType;
    int32_t series;
    int32_t points;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a line chart of 5 series and 1 point turns, stays turned, and turns back for columns",
       ChartType::Line,
       4,
       1,
       {{[](Chart& c, core::Rect& r) { c.setSeriesCount(5, SetOptions::undoable(&r)); }, 1, 5,
         true},
        {[](Chart& c, core::Rect& r) { c.setPointCount(6, SetOptions::undoable(&r)); }, 1, 6, true},
        {[](Chart& c, core::Rect& r) {
           // The change to columns turns 1 x 6 back into 6 x 1 and clears the flag.
           c.setChartType(chartTypeNumber(ChartType::Column), SetOptions::undoable(&r));
         },
         6, 1, false}}},
      {"a pie of 1 series and 6 points becomes 6 series of 1 point",
       ChartType::Pie,
       1,
       5,
       {{[](Chart& c, core::Rect& r) { c.setPointCount(6, SetOptions::undoable(&r)); }, 6, 1,
         true}}},
      {"restored identifiers never transpose",
       ChartType::Pie,
       1,
       5,
       {{[](Chart& c, core::Rect& r) {
           // The same count change without restoringIds() turns the pie into 6 x 1; here it must
           // stay 1 x 6.
           c.setPointCount(6, CountOptions(SetOptions::silent().reportingInto(&r)).restoringIds());
         },
         1, 6, false}}},
      {"switching the property off turns back",
       ChartType::Pie,
       1,
       5,
       {{[](Chart& c, core::Rect& r) { c.setPointCount(6, SetOptions::undoable(&r)); }, 6, 1, true},
        {[](Chart& c, core::Rect& r) { c.setAutoTransposition(false, SetOptions::undoable(&r)); },
         1, 6, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.series, c.points);
    chart.setChartType(chartTypeNumber(c.chartType), SetOptions::silent());
    // Setting the flag does not turn anything by itself, so the first step starts from the row's
    // own counts.
    chart.setAutoTranspositionFlag(true);
    int32_t number = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(++number);
      core::Rect invalid;
      step.operation(chart, invalid);
      EXPECT_EQ(chart.getStoredSeriesCount(), step.series);
      EXPECT_EQ(chart.getStoredPointCount(), step.points);
      EXPECT_EQ(chart.isAutoTransposed(), step.transposed);
    }
  }
}

TEST_F(ChartSeriesTransposeTest, NothingTurnsWhileValuesComeFromADataHost) {
  Chart& chart = makeChart(3, 2);
  // The flag makes transpose() return with counts and cells as they were: cell (2, 1) still holds
  // 21.
  chart.setValuesNotStored(true);
  chart.transpose();
  EXPECT_EQ(chart.getStoredSeriesCount(), 3);
  EXPECT_EQ(chart.getStoredPointCount(), 2);
  EXPECT_EQ(cellNumber(chart, 2, 1), 21);
}

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is a high-water mark that never falls, given in kilobytes on Linux. A difference of
  // two readings shows growth beyond the earlier peak, not the memory in use.
  return usage.ru_maxrss;
}

TEST_F(ChartSeriesTransposeTest, OneSeriesOfAHundredThousandPointsTurnsInBoundedMemory) {
  constexpr int32_t kPoints = 100000;
  Chart& chart = makeChart(1, 1);
  core::Rect invalid;
  // Grows to 1 x 100000 without turning, so the transposition measured below is the first one.
  chart.setPointCount(
      kPoints,
      CountOptions(SetOptions::silent().reportingInto(&invalid)).withoutAutoTransposition());
  // Fills each 997th cell with its own index, 101 cells in all, so that values are spread over the
  // whole length.
  for (int32_t j = 0; j < kPoints; j += 997) chart.storeValue(0, j, core::Value(core::Numeric(j)));
  // Read after the data is built, so the building is not counted as growth.
  const long before = peakResidentKilobytes();

  chart.transpose();

  ASSERT_EQ(chart.getStoredSeriesCount(), kPoints);
  ASSERT_EQ(chart.getStoredPointCount(), 1);
  for (int32_t j = 997; j < kPoints; j += 997) ASSERT_EQ(cellNumber(chart, j, 0), j);
  // A square of the larger count would be 10^10 cells; the data itself is 10^5.
  EXPECT_LT(peakResidentKilobytes() - before, 1024L * 1024L) << "peak grew by more than 1 GB";
  // Looks up the last series by id, which shows that the index covers the full 100000 records
  // after the turn.
  int32_t index = -5;
  ASSERT_TRUE(chart.findSeriesIndexById(chart.getSeriesIdAt(kPoints - 1), index));
  EXPECT_EQ(index, kPoints - 1);
}

TEST_F(ChartSeriesTransposeTest, TheSampleDataFollowsTheOwnCounts) {
  struct Case {
    const char* name;
    int32_t ownSeries;
    int32_t sampleSeries;
  };
  const Case cases[] = {
      {"seven own series give four sample series", 7, 4},
      {"two own series give two sample series with the own texts", 2, 2},
      {"no own series give four", 0, 4},
  };
  Lcg15Random random(7);
  // Returns the generator used until now, which is kept so that it can be put back after the loop.
  SampleRandom* previous = setSampleRandom(&random);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(1, 3);
    // Written before the count changes, so the first own series has this text in the rows that
    // keep at least one.
    test::editSeries(chart, 0,
                     [&](SeriesData& record) { record.Text = core::LocalWString(u"#", u"own"); });
    core::Rect invalid;
    chart.setSeriesCount(
        c.ownSeries,
        CountOptions(SetOptions::silent().reportingInto(&invalid)).withoutAutoTransposition());
    ASSERT_TRUE(showSampleData(chart, true));
    // Refers to the list in use while sample data is shown, so it is read before the display is
    // switched off again.
    const RecordList<SeriesData>& sample = chart.seriesInUse();
    EXPECT_EQ(sample.size(), c.sampleSeries);
    for (int32_t k = 0; k < sample.size(); ++k) {
      EXPECT_EQ(sample[k].Values.size(), chart.pointsInUse().size());
      // Sample series with an own counterpart must have their text marked as given. With seven own
      // series that is all four, with none the check is skipped.
      if (k < c.ownSeries) {
        EXPECT_TRUE(sample[k].TextGiven);
      }
    }
    if (c.ownSeries > 0) {
      EXPECT_EQ(utf8(sample[0].Text.getString(u"#")), "own");
    }
    showSampleData(chart, false);
  }
  setSampleRandom(previous);
}

}  // namespace
}  // namespace chart::test
