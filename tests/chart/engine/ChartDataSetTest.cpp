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
  };
  const Case cases[] = {
      {"design mode, no data", true, 0, 0, true},
      {"design mode, series without points", true, 2, 0, true},
      {"design mode, own data", true, 2, 3, false},
      {"run-time mode, no data", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setDesignMode(c.design);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    if (c.ownSeries || c.ownPoints) ChartTestAccess::fillOwnData(engine, c.ownSeries, c.ownPoints);
    EXPECT_EQ(chart->isShowingSampleData(), c.sample);
    int32_t index = -5;
    // The sample summary series answers its own identifier, the own one 1.
    EXPECT_TRUE(chart->findSeriesIndexById(c.sample ? -7 : 1, index));
    EXPECT_EQ(index, Chart::kSummarySeries);
  }
}

TEST_F(ChartDataSetTest, TheSampleDataSetHasFourSeriesOfFourPoints) {
  setDesignMode(true);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  const RecordList<SeriesData>& series = ChartTestAccess::sampleSeries(engine);
  const RecordList<PointData>& points = ChartTestAccess::samplePoints(engine);
  ASSERT_EQ(series.size(), 4);
  ASSERT_EQ(points.size(), 4);
  tql::WString language = engine.currentLanguage();
  const char* seriesTitles[] = {"<Series 1>", "<Series 2>", "<Series 3>", "<Series 4>"};
  const char* pointTitles[] = {"<Point 1>", "<Point 2>", "<Point 3>", "<Point 4>"};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(series[i].Id, -(i + 1));
    EXPECT_EQ(chart->getSeriesIdAt(i), -(i + 1)) << "identifier lookups read the data set in use";
    EXPECT_EQ(utf8(series[i].getText(language)), seriesTitles[i]);
    EXPECT_EQ(points[i].Id, -i);
    EXPECT_EQ(utf8(points[i].getText(language)), pointTitles[i]);
    ASSERT_EQ(series[i].Values.size(), 4u);
    for (const ChartValueData& cell : series[i].Values) {
      ASSERT_TRUE(cell.HasNumber);
      core::Numeric value = cell.Value.getNumeric();
      EXPECT_GE(value, core::Numeric(0));
      EXPECT_LE(value, core::Numeric(20));
      EXPECT_EQ(value, value.round(2));
    }
  }
  const SeriesData& summary = ChartTestAccess::sampleSummary(engine);
  EXPECT_EQ(summary.Id, -7);
  EXPECT_EQ(utf8(summary.getText(language)), "<Summary>");
  EXPECT_EQ(summary.Values.size(), 4u);
  EXPECT_TRUE(summary.Values[0].Value.isEmpty());
}

TEST_F(ChartDataSetTest, OwnRecordsAreMirroredIntoTheSampleRecords) {
  setDesignMode(true);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartTestAccess::fillOwnData(engine, 6, 0);  // no points: the sample set stays in use
  ASSERT_TRUE(chart->isShowingSampleData());
  const RecordList<SeriesData>& samples = ChartTestAccess::sampleSeries(engine);
  double sampleNumber = samples[2].Values[0].NumberCache;

  struct Case {
    const char* name;
    int32_t series;
    bool sampleColoured;
  };
  const Case cases[] = {{"series 2", 2, true}, {"series 5 beyond the samples", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesData record;
    chart->getSeriesDataAt(c.series, record);
    record.Color = core::Color(0x0000FFu);
    engine.setSeriesData(c.series, record, true);
    EXPECT_EQ(ChartTestAccess::ownSeries(engine)[c.series].Color, core::Color(0x0000FFu));
    if (c.sampleColoured) {
      EXPECT_EQ(samples[c.series].Color, core::Color(0x0000FFu));
      EXPECT_TRUE(samples[c.series].TextGiven);
      EXPECT_EQ(samples[c.series].Values[0].NumberCache, sampleNumber) << "sample values stay";
    }
  }
  // Index -1 is the summary of both data sets; the stored count is no series.
  SeriesData summary;
  chart->getSeriesDataAt(Chart::kSummarySeries, summary);
  summary.Marker = 2;
  engine.setSeriesData(Chart::kSummarySeries, summary, false);
  EXPECT_EQ(ChartTestAccess::summary(engine).Marker, 2);
  EXPECT_EQ(ChartTestAccess::sampleSummary(engine).Marker, 2);
  SeriesData outside;
  outside.Marker = 3;
  engine.setSeriesData(6, outside, true);
  for (int32_t i = 0; i < 6; ++i) EXPECT_NE(ChartTestAccess::ownSeries(engine)[i].Marker, 3);
}

TEST_F(ChartDataSetTest, IdentifiersAreMadeUniqueAfterLoading) {
  struct Case {
    const char* name;
    std::vector<int64_t> seriesIds;
    int64_t nextBefore;
    std::vector<int64_t> seriesAfter;
    int64_t nextAfter;
  };
  const Case cases[] = {
      {"three zeros", {0, 0, 0}, 1, {2, 3, 4}, 4},
      {"distinct ids", {7, 3}, 1, {7, 3}, 7},
      {"counter already larger", {7, 3}, 20, {7, 3}, 20},
      {"the summary's id", {1, 5}, 1, {2, 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    ChartTestAccess::fillOwnData(engine, static_cast<int32_t>(c.seriesIds.size()), 2);
    for (std::size_t i = 0; i < c.seriesIds.size(); ++i)
      ChartTestAccess::ownSeries(engine).edit(static_cast<int32_t>(i)).Id = c.seriesIds[i];
    chart->setNextSeriesId(c.nextBefore);
    chart->ensureUniqueSeriesIds();
    for (std::size_t i = 0; i < c.seriesAfter.size(); ++i) {
      EXPECT_EQ(chart->getSeriesIdAt(static_cast<int32_t>(i)), c.seriesAfter[i]);
      int32_t index = -5;
      EXPECT_TRUE(chart->findSeriesIndexById(c.seriesAfter[i], index));
      EXPECT_EQ(index, static_cast<int32_t>(i));
    }
    EXPECT_EQ(chart->getNextSeriesId(), c.nextAfter);
    EXPECT_EQ(chart->getSeriesIdAt(Chart::kSummarySeries), 1);
  }

  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartTestAccess::fillOwnData(engine, 1, 2);
  ChartTestAccess::ownPoints(engine).edit(0).Id = 5;
  ChartTestAccess::ownPoints(engine).edit(1).Id = 5;
  chart->ensureUniquePointIds();
  EXPECT_EQ(chart->getPointIdAt(0), 1);
  EXPECT_EQ(chart->getPointIdAt(1), 2);
  EXPECT_EQ(chart->getNextPointId(), 2);
}

TEST_F(ChartDataSetTest, LookupsFollowRemovalsWithoutReusingIdentifiers) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartTestAccess::fillOwnData(engine, 4, 1);  // ids 10, 11, 12, 13
  chart->setNextSeriesId(13);
  RecordList<SeriesData>& series = ChartTestAccess::ownSeries(engine);
  series.erase(1);
  struct Case {
    int64_t id;
    bool found;
    int32_t index;
  };
  // The stored count is still 4 here; lookups check the list itself.
  const Case cases[] = {{10, true, 0}, {11, false, 0}, {12, true, 1}, {13, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    int32_t index = -5;
    EXPECT_EQ(chart->findSeriesIndexById(c.id, index), c.found);
    if (c.found) {
      EXPECT_EQ(index, c.index);
    }
  }
  chart->ensureUniqueSeriesIds();
  EXPECT_EQ(chart->getNextSeriesId(), 13) << "the counter never goes back to a removed identifier";
  EXPECT_THROW(chart->getSeriesIdAt(-2), std::out_of_range);
  EXPECT_THROW(chart->getPointIdAt(-1), std::out_of_range);
  EXPECT_EQ(chart->getPointIdAt(1), -1);
}

TEST_F(ChartDataSetTest, TheFirstValueSetClearsPristineValues) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ChartTestAccess::fillOwnData(engine, 2, 2);
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t j = 0; j < 2; ++j) chart->storeValue(i, j, core::Value(core::Numeric(7)));
  core::Rect invalid(1, 2, 3, 4);

  engine.setValue(1, 2, core::Value(core::Numeric(9)), core::Value(), tql::WString(), false,
                  SetOptions::notifying(&invalid), false);
  EXPECT_EQ(invalid, core::Rect(1, 2, 3, 4)) << "a series outside the own data changes nothing";
  EXPECT_TRUE(chart->getValuesPristine());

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
  engine.setValue(0, 1, core::Value(core::Numeric(3)), core::Value(), tql::WString(), false,
                  SetOptions::notifying(&invalid), false);
  core::GenericValue kept;
  ASSERT_TRUE(chart->getValueAt(1, 1, kept));
  EXPECT_EQ(kept.getNumeric(), core::Numeric(5)) << "the second value leaves the others";
  EXPECT_FALSE(chart->getValueAt(2, 0, kept));
  EXPECT_EQ(chart->getValueData(0, 2), nullptr);
  EXPECT_EQ(engine.findValueCellByIds(11, 100), chart->getValueData(1, 0));
}

}  // namespace
}  // namespace chart::test
