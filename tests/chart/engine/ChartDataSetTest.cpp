// The own and the sample data set of a chart, value cells, and the identifiers of series and
// points.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/SampleRandom.h"

namespace chart::test {
namespace {

using ChartDataSetTest = ChartEngineTest;

TEST_F(ChartDataSetTest, DesignModeShowsTheSampleDataSet) {
  struct Case {
    const char* name;
    bool design;
    int32_t ownSeries;
    int32_t ownPoints;
    bool sample;
    // The identifier under which the summary is found: -7 belongs to the untouched sample summary
    // and 1 to the chart's own.
    int64_t summaryId;
  };
  const Case cases[] = {
      {"design mode, no data", true, 0, 0, true, -7},
      {"design mode, series without points", true, 2, 0, true, 1},
      {"design mode, own data", true, 2, 3, false, 1},
      {"run-time mode, no data", false, 0, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the chart is created, so that the chart meets the mode from its construction on.
    setDesignMode(c.design);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    // Skipped when both counts are 0, which leaves the chart as constructed. Two series without
    // points do go through the builder, and that is enough to change the summary's identifier to 1
    // while the sample data stays in use.
    if (c.ownSeries || c.ownPoints) ChartBuilder(engine).data(c.ownSeries, c.ownPoints);
    EXPECT_EQ(chart->isShowingSampleData(), c.sample);
    // Neither a valid index nor the summary's, so a lookup that reports success without writing
    // the index is caught.
    int32_t index = -5;
    // The constructed sample summary series answers its own identifier; once own series come,
    // the sample one takes the own summary's fields, and the own one is 1.
    EXPECT_TRUE(chart->findSeriesIndexById(c.summaryId, index));
    EXPECT_EQ(index, Chart::kSummarySeries);
  }
}

TEST_F(ChartDataSetTest, TheHostAsksForTheDataSetToBeChosenAgain) {
  struct Case {
    const char* name;
    bool stale;
    bool sample;
  };
  // The host wants sample data in both cases; only the stale flag decides whether the chart acts
  // on that.
  const Case cases[] = {{"choice stale", true, true}, {"choice current", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    ChartBuilder(engine).data(2, 3);
    ASSERT_FALSE(chart->isShowingSampleData());
    // These settings belong to the process and not to the chart, so changing them has no effect
    // until the chart asks for them.
    process().hostExtensionSettings().sampleDataShown = true;
    process().hostExtensionSettings().dataSetChoiceStale = c.stale;
    const uint64_t requests = engine.recalculationRequests();
    chart->reselectDataSetIfHostAsks();
    EXPECT_EQ(chart->isShowingSampleData(), c.sample);
    EXPECT_EQ(engine.recalculationRequests() > requests, c.stale)
        << "recalculated after a new choice";
    // Put back at the end of each pass, because the next case creates its chart under the same
    // settings and expects its own data to be shown first.
    process().hostExtensionSettings().sampleDataShown = false;
    process().hostExtensionSettings().dataSetChoiceStale = false;
  }
}

TEST_F(ChartDataSetTest, TheSampleDataSetHasFourSeriesOfFourPoints) {
  setDesignMode(true);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ASSERT_TRUE(engine.isShowingSampleData());
  const RecordList<SeriesData>& series = engine.seriesInUse();
  const RecordList<PointData>& points = engine.pointsInUse();
  ASSERT_EQ(series.size(), 4);
  ASSERT_EQ(points.size(), 4);
  tql::WString language = engine.currentLanguage();
  const char* seriesTitles[] = {"<Series 1>", "<Series 2>", "<Series 3>", "<Series 4>"};
  const char* pointTitles[] = {"<Point 1>", "<Point 2>", "<Point 3>", "<Point 4>"};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Sample series are numbered -1 to -4, which keeps them apart from the positive identifiers of
    // own series.
    EXPECT_EQ(series[i].Id, -(i + 1));
    EXPECT_EQ(chart->getSeriesIdAt(i), -(i + 1)) << "identifier lookups read the data set in use";
    EXPECT_EQ(utf8(series[i].getText(language)), seriesTitles[i]);
    // Points count from 0, not from -1: the fourth point is -3 while the fourth series is -4.
    EXPECT_EQ(points[i].Id, -i);
    EXPECT_EQ(utf8(points[i].getText(language)), pointTitles[i]);
    ASSERT_EQ(series[i].Values.size(), 4u);
    for (const ChartValueData& cell : series[i].Values) {
      // Stops here if a cell holds no number, since the range checks below need one.
      ASSERT_TRUE(cell.hasNumber());
      core::Numeric value = cell.getValue().getNumeric();
      EXPECT_GE(value, core::Numeric(0));
      EXPECT_LE(value, core::Numeric(20));
      // The sample values vary, so only their form is fixed: 0 to 20 inclusive, with no more than
      // two decimals.
      EXPECT_EQ(value, value.round(2));
    }
  }
  const SeriesData& summary = engine.summaryInUse();
  EXPECT_EQ(summary.Id, -7);
  EXPECT_EQ(utf8(summary.getText(language)), "<Summary>");
  EXPECT_EQ(summary.Values.size(), 4u);
  // The sample summary has a cell for each of the four points, but its first cell carries no
  // value.
  EXPECT_TRUE(summary.Values[0].getValue().isEmpty());
}

TEST_F(ChartDataSetTest, OwnRecordsAreMirroredIntoTheSampleRecords) {
  setDesignMode(true);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartBuilder(engine).data(6, 0);  // no points: the sample set stays in use
  ASSERT_TRUE(chart->isShowingSampleData());
  // A reference to the records in use, not a copy, so the checks below see what setSeriesData
  // changes in them.
  const RecordList<SeriesData>& samples = engine.seriesInUse();
  double sampleNumber = samples[2].Values[0].NumberCache;

  struct Case {
    const char* name;
    int32_t series;
    bool sampleColoured;
  };
  // Six own series face four sample series. Index 2 exists in both sets, while index 5 exists only
  // among the own ones and must not be written past the end of the samples.
  const Case cases[] = {{"series 2", 2, true}, {"series 5 beyond the samples", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesData record;
    // The whole record is read, altered and written back, so fields other than the colour keep
    // their values.
    chart->getSeriesDataAt(c.series, record);
    record.Color = core::Color(0x0000FFu);
    engine.setSeriesData(c.series, record, true);
    EXPECT_EQ(ownSeries(engine, c.series).Color, core::Color(0x0000FFu));
    if (c.sampleColoured) {
      EXPECT_EQ(samples[c.series].Color, core::Color(0x0000FFu));
      EXPECT_TRUE(samples[c.series].TextGiven);
      // The own series have no points and therefore no cells. Mirroring the values too would take
      // away the numbers the sample chart shows.
      EXPECT_EQ(samples[c.series].Values[0].NumberCache, sampleNumber) << "sample values stay";
    }
  }
  // Index -1 is the summary of both data sets; the stored count is no series.
  SeriesData summary;
  chart->getSeriesDataAt(Chart::kSummarySeries, summary);
  summary.Marker = 2;
  engine.setSeriesData(Chart::kSummarySeries, summary, false);
  EXPECT_EQ(ownSeries(engine, Chart::kSummarySeries).Marker, 2);
  EXPECT_EQ(engine.summaryInUse().Marker, 2);
  SeriesData outside;
  outside.Marker = 3;
  // With six series the valid indexes are 0 to 5, so 6 is the first one outside. The write must be
  // ignored and not add a record or land in a neighbour, which the loop below checks.
  engine.setSeriesData(6, outside, true);
  for (int32_t i = 0; i < 6; ++i) EXPECT_NE(ownSeries(engine, i).Marker, 3);
}

TEST_F(ChartDataSetTest, LookupsFollowRemovalsWithoutReusingIdentifiers) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartBuilder(engine).data(4, 1);  // ids 10, 11, 12, 13
  // Removes the series with identifier 11. Those behind it move up one index but keep their
  // identifiers.
  engine.deleteSeries(1, SetOptions::silent());
  struct Case {
    int64_t id;
    bool found;
    int32_t index;
  };
  // After the removal, 12 is found at index 1 and 13 at index 2, while 11 is no longer found.
  const Case cases[] = {{10, true, 0}, {11, false, 0}, {12, true, 1}, {13, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    int32_t index = -5;
    EXPECT_EQ(chart->findSeriesIndexById(c.id, index), c.found);
    // The index is compared only after a successful lookup; nothing is expected of it otherwise.
    if (c.found) {
      EXPECT_EQ(index, c.index);
    }
  }
  chart->ensureUniqueSeriesIds();
  EXPECT_EQ(chart->getNextSeriesId(), 13) << "the counter never goes back to a removed identifier";
  // For series -1 is still valid as the summary, so -2 is the first index that throws. Points have
  // no summary, so -1 throws already.
  EXPECT_THROW(chart->getSeriesIdAt(-2), std::out_of_range);
  EXPECT_THROW(chart->getPointIdAt(-1), std::out_of_range);
  // One point exists, so index 1 is past the end. That answers -1 instead of throwing, unlike a
  // negative index.
  EXPECT_EQ(chart->getPointIdAt(1), -1);
}

TEST_F(ChartDataSetTest, TheFirstValueSetClearsPristineValues) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartBuilder(engine).data(2, 2);
  // Storing through storeValue leaves the values pristine, as the check further down shows, so all
  // four cells hold 7 when the first setValue arrives.
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 2; ++j) chart->storeValue(i, j, core::Value(core::Numeric(7)));
  core::Rect invalid(1, 2, 3, 4);

  // setValue takes the point first and the series second, the reverse of storeValue. This asks for
  // point 1 of series 2, and with two series the highest index is 1.
  engine.setValue(1, 2, core::Value(core::Numeric(9)), core::Value(), tql::WString(), false,
                  SetOptions::notifying(&invalid), false);
  EXPECT_EQ(invalid, core::Rect(1, 2, 3, 4)) << "a series outside the own data changes nothing";
  EXPECT_TRUE(chart->getValuesPristine());

  // Point 1 of series 0, the cell that storeValue and getValueAt address as (0, 1). As the first
  // accepted value it sets the other three cells from 7 to 0.
  engine.setValue(1, 0, core::Value(core::Numeric(9)), core::Value(u"note"), tql::WString(u"tip"),
                  false, SetOptions::notifying(&invalid), false);
  EXPECT_FALSE(chart->getValuesPristine());
  struct Cell {
    int32_t series;
    int32_t point;
    int32_t value;
  };
  const Cell first[] = {{0, 0, 0}, {0, 1, 9}, {1, 0, 0}, {1, 1, 0}};
  for (const Cell& c : first) {
    SCOPED_TRACE(testing::Message() << c.series << "," << c.point);
    core::GenericValue value;
    ASSERT_TRUE(chart->getValueAt(c.series, c.point, value));
    EXPECT_EQ(value.getNumeric(), core::Numeric(c.value));
  }
  tql::WString tip;
  EXPECT_TRUE(chart->getValueToolTipText(0, 1, tip));
  EXPECT_EQ(utf8(tip), "tip");

  chart->storeValue(1, 1, core::Value(core::Numeric(5)));
  // Point 0 of series 1. The values are no longer pristine, so the 5 just stored in cell (1, 1)
  // has to survive.
  engine.setValue(0, 1, core::Value(core::Numeric(3)), core::Value(), tql::WString(), false,
                  SetOptions::notifying(&invalid), false);
  core::GenericValue kept;
  ASSERT_TRUE(chart->getValueAt(1, 1, kept));
  EXPECT_EQ(kept.getNumeric(), core::Numeric(5)) << "the second value leaves the others";
  // A series outside the data makes getValueAt return false, and a point outside it makes
  // getValueData return null.
  EXPECT_FALSE(chart->getValueAt(2, 0, kept));
  EXPECT_EQ(chart->getValueData(0, 2), nullptr);
  // Series 1 has the identifier 11 and point 0 the identifier 100. Both lookups must return the
  // same cell object, not just equal values.
  EXPECT_EQ(engine.findValueCellByIds(11, 100), chart->getValueData(1, 0));
}

}  // namespace
}  // namespace chart::test
