/*
 * Checks how a chart turns its series into points and fitted models for trend lines, and how it
 * keeps the collections that own those lines. Most cases set cell values, ask a collection for its
 * point set or a line for its model, and compare the result with numbers worked out by hand. Point
 * sets and models are cached, so a test that alters data afterwards has to call markChanged before
 * it can expect new results. The later cases follow the chart's map from series id to collection
 * through creation, attachment, deletion, streaming and copying.
 */
#include <cmath>
#include <limits>

#include "chart/annotations/TrendlineTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"

namespace chart::test {
namespace {

using TrendlineChartTest = TrendlineTest;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

using Points = std::vector<std::pair<double, double>>;

// The downcast holds only for collections implemented by ChartTrendlinesObject. Asking for a set
// also creates it when it is missing, which is why some tests call this and drop the result before
// counting sets.
Points pointsOf(ITrendlines& collection, int32_t factor, int32_t stockValue) {
  return static_cast<ChartTrendlinesObject&>(collection).pointSetFor(factor, stockValue).points;
}

TEST_F(TrendlineChartTest, PointNumberSkipsCellsWithoutNumber) {
  // The third cell has no number and yields no point, yet the fourth keeps x = 4: numbering
  // follows the cell position, not the count of points found.
  setValues(0, {2.0, 3.0, kNoNumber, 6.0});
  EXPECT_EQ(pointsOf(trendlines(0), 0, 4), (Points{{1, 2}, {2, 3}, {4, 6}}));
}

TEST_F(TrendlineChartTest, HiddenBaseValueLeavesItsValuesOut) {
  setValues(0, {0.0, 3.0, 0.0, 6.0});
  // With base values hidden, both zeros drop out, while 3 and 6 keep their positions 2 and 4.
  engine().setHideBaseValueNotify(true);
  EXPECT_EQ(pointsOf(trendlines(0), 0, 4), (Points{{2, 3}, {4, 6}}));
}

TEST_F(TrendlineChartTest, FittedModelFollowsTheSeriesAfterAChange) {
  ITrendline& line = *trendlines(1).add();
  setValues(1, {1.0, 2.0, 3.0, 4.0});
  engine().markChanged();
  // The test holds on to this model while it compares addresses, so a new model cannot turn up at
  // the same address and pass for the cached one.
  TrendModelRef model = TrendModelRef::adopt(line.fittedModel());
  ASSERT_TRUE(model);
  EXPECT_EQ(utf8(model->equationText(true, false)), "y = x ");
  setValues(1, {2.0, 4.0, 6.0, 8.0});
  // Without a change report the cached model stays.
  EXPECT_EQ(TrendModelRef::adopt(line.fittedModel()).get(), model.get());
  // The change report is what makes the line fit again: the values 2, 4, 6, 8 at x = 1 to 4 now
  // give a slope of 2.
  engine().markChanged();
  TrendModelRef refitted = TrendModelRef::adopt(line.fittedModel());
  ASSERT_TRUE(refitted);
  EXPECT_EQ(utf8(refitted->equationText(true, false)), "y = 2x ");
}

TEST_F(TrendlineChartTest, ModelsThatDoNotSuitTheSeriesAreNull) {
  // Exponential and power fits take the logarithm of y, which -1 does not have. The logarithmic
  // fit takes it of x, and x runs from 1 to 4, so it still works.
  setValues(0, {-1.0, 3.0, 5.0, 6.0});
  ITrendline& line = *trendlines(0).add();
  struct Case {
    const char* name;
    int32_t type;
    bool fits;
  };
  const Case cases[] = {{"linear", 0, true}, {"exponential", 1, false}, {"logarithmic", 2, true},
                        {"power", 3, false}, {"polynomial", 4, true},   {"unknown", 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One line serves every case and no change is reported in between, so setting the type must by
    // itself replace the earlier model. Type 7 matches no model and gives null.
    line.setApproximationType(c.type);
    EXPECT_EQ(static_cast<bool>(TrendModelRef::adopt(line.fittedModel())), c.fits);
  }
}

TEST_F(TrendlineChartTest, StockChartsReadGroupsOfFour) {
  ChartBuilder(engine()).chartType(14);
  // Cells 0 to 3 form the first group and 4 to 7 the second; the second argument of a stock
  // request picks the cell within the group, and x is the group number. Choice 1 gives 16 and 26.
  // Choice 4 gives (16 + 8) / 2 = 12 for the first group and nothing for the second, whose low is
  // missing.
  setValues(0, {10, 16, 8, 14, 20, 26, kNoNumber, 24});
  ITrendlines& collection = trendlines(0);
  EXPECT_EQ(pointsOf(collection, 0, 0), (Points{{1, 10}, {2, 20}}));
  EXPECT_EQ(pointsOf(collection, 0, 1), (Points{{1, 16}, {2, 26}}));
  EXPECT_EQ(pointsOf(collection, 0, 3), (Points{{1, 14}, {2, 24}}));
  // The average is that of high and low, and needs both.
  EXPECT_EQ(pointsOf(collection, 0, 4), (Points{{1, 12}}));
  // Three points make no group.
  com::ComPtr<IChart> other = createChart();
  ChartBuilder(body(other)).chartType(14).values(1, 3, [](int32_t, int32_t p) { return 10.0 + p; });
  com::ComPtr<ITrendlines> incomplete = com::queryInterface<ITrendlines>(
      body(other).getSeriesTrendlines(ownSeries(body(other), 0).Id));
  ASSERT_TRUE(incomplete);
  EXPECT_TRUE(pointsOf(*incomplete, 0, 0).empty());
}

TEST_F(TrendlineChartTest, NonStockChartsShareOnePointSetPerFactor) {
  ITrendlines& collection = trendlines(0);
  // Outside stock charts the stock value plays no part in the cache key: requests (0, 0) and (0,
  // 3) meet in one set, and only the new factor in (1, 3) adds a second.
  pointsOf(collection, 0, 0);
  pointsOf(collection, 0, 3);
  EXPECT_EQ(static_cast<ChartTrendlinesObject&>(collection).pointSetCount(), 1u);
  pointsOf(collection, 1, 3);
  EXPECT_EQ(static_cast<ChartTrendlinesObject&>(collection).pointSetCount(), 2u);
}

TEST_F(TrendlineChartTest, AutoFactorUsesNumericPointValues) {
  ITrendlines& collection = trendlines(0);
  engine().calculator().classifyPointValues();
  // The default point texts are no numbers: points are numbered from 1.
  EXPECT_EQ(pointsOf(collection, 2, 4), (Points{{1, 2}, {2, 3}, {3, 5}, {4, 6}}));
  // One x for each stored point; the loop below indexes this array by point, so the chart must not
  // hold more than four.
  const double xs[] = {10, 20, 40, 80};
  for (int32_t j = 0; j < engine().getStoredPointCount(); ++j) {
    editPoint(engine(), j, [&](PointData& point) {
      point.Text = core::LocalWString();
      point.setValue(core::Value(xs[j]));
    });
  }
  // What the calculation after the change reports.
  engine().calculator().pointTitlesAreNumbers = true;
  // The first call already built a set for factor 2 with x = 1 to 4. The report makes it give way
  // to one that uses the point values, while factor 0 goes on numbering the points.
  engine().markChanged();
  EXPECT_EQ(pointsOf(collection, 2, 4), (Points{{10, 2}, {20, 3}, {40, 5}, {80, 6}}));
  EXPECT_EQ(pointsOf(collection, 0, 4), (Points{{1, 2}, {2, 3}, {3, 5}, {4, 6}}));
}

TEST_F(TrendlineChartTest, ScatterChartsUseOnePointSet) {
  ChartBuilder(engine()).chartType(43);
  ITrendlines& collection = trendlines(0);
  // Three different pairs of factor and stock value end in the same set, since on this chart type
  // neither argument separates them.
  pointsOf(collection, 0, 4);
  pointsOf(collection, 1, 0);
  pointsOf(collection, 2, 3);
  EXPECT_EQ(static_cast<ChartTrendlinesObject&>(collection).pointSetCount(), 1u);
}

TEST_F(TrendlineChartTest, AutomaticColoursComeFromTheSeries) {
  editSeries(engine(), 1, [](SeriesData& record) { record.Color = core::Color(0x102030u); });
  ITrendline& line = *trendlines(1).add();
  EXPECT_EQ(trendlines(1).seriesColor(), core::Color(0x102030u));
  // The expectations below rest on this: the label background must be automatic for the colour of
  // the line or series to show through.
  ASSERT_TRUE(engine().getLabelBackColor().isAutomatic());
  EXPECT_EQ(line.equationArea()->defaultBackColor(), core::Color(0x102030u));
  EXPECT_EQ(line.equationArea()->defaultBorderColor(), core::Color(0x102030u));
  // A colour set on the line itself takes precedence over the series colour that the equation area
  // fell back on until now.
  line.setColor(core::Color(0x0000FFu));
  EXPECT_EQ(line.equationArea()->defaultBackColor(), core::Color(0x0000FFu));
  // A collection without a chart has no series to ask, so its colour stays automatic.
  com::ComPtr<ITrendlines> free = makeTrendlinesObject();
  EXPECT_TRUE(free->seriesColor().isAutomatic());
}

TEST_F(TrendlineChartTest, PointValueFactorNeedsTwoPoints) {
  ChartBuilder(engine()).data(1, 1);
  setValues(0, {5.0});
  ITrendline& line = *trendlines(0).add();
  // With a single point under factor 1 no model is made, and the caller gets null instead of a
  // degenerate fit.
  line.setFactor(1);
  EXPECT_FALSE(TrendModelRef::adopt(line.fittedModel()));
}

TEST_F(TrendlineChartTest, SequenceNumbersCountTheLinesOfEarlierSeries) {
  ChartBuilder(engine()).data(3, 4);
  trendlines(0).add();
  trendlines(0).add();
  trendlines(1).add();
  ITrendline& third = *trendlines(2).add();
  // Series 0 and 1 hold 2 + 1 = 3 lines, so the first line of series 2 has the zero-based number
  // 3. An id the chart does not know counts as 0 and raises no error.
  EXPECT_EQ(engine().countTrendlinesBeforeSeries(seriesId(2)), 3);
  EXPECT_EQ(engine().countTrendlinesBeforeSeries(seriesId(0)), 0);
  EXPECT_EQ(engine().countTrendlinesBeforeSeries(9999), 0);
  // Starts at -1 so that a call which reports success without writing the number is noticed.
  int32_t number = -1;
  EXPECT_TRUE(trendlines(2).trendlineSequenceNumber(&third, number));
  EXPECT_EQ(number, 3);
}

TEST_F(TrendlineChartTest, CurrentSeriesCollectionIsMadeOnlyWhenAsked) {
  // Asking with false must neither create nor register anything, as the empty map shows. After one
  // request with true, the same object comes back for false as well.
  EXPECT_EQ(engine().getCurrentSeriesTrendlines(false), nullptr);
  EXPECT_TRUE(engine().getTrendlineMap().empty());
  IUnknown* made = engine().getCurrentSeriesTrendlines(true);
  ASSERT_TRUE(made);
  EXPECT_EQ(engine().getCurrentSeriesTrendlines(false), made);
  com::ComPtr<ITrendlines> collection = com::queryInterface<ITrendlines>(made);
  EXPECT_EQ(collection->chart(), static_cast<IChart*>(&engine()));
}

TEST_F(TrendlineChartTest, CollectionsAreRegisteredAndAttached) {
  com::ComPtr<ITrendlines> outside = makeTrendlinesObject();
  outside->setSeries(nullptr, seriesId(1));
  outside->add()->setDetails(core::GenericValue(core::Value(u"line details")));
  // The chart files the collection under the series id it already carries, so setSeries has to
  // come first.
  engine().setSeriesTrendlines(outside.get());
  EXPECT_EQ(engine().findSeriesTrendlines(seriesId(1)), static_cast<IUnknown*>(outside.get()));
  core::GenericValue details;
  engine().getTrendlineDetails(seriesId(1), 0, details);
  EXPECT_EQ(utf8(details.getString()), "line details");
  // Index 5 does not exist, and the call then leaves the caller's value as it was: the 7 survives.
  core::GenericValue untouched(core::Value(7));
  engine().getTrendlineDetails(seriesId(1), 5, untouched);
  EXPECT_EQ(untouched.getNumeric().toInt32(), 7);
  EXPECT_FALSE(engine().getTrendline(seriesId(0), 0));

  editSeries(engine(), 0,
             [](SeriesData& record) { record.Details = core::Value(u"series details"); });
  com::ComPtr<ITrendlines> attached = makeTrendlinesObject();
  attached->add();
  // Attaching binds the collection to this chart and to the id of the series at index 0, and the
  // line already in it takes on the details of that series.
  engine().attachSeriesTrendlines(0, attached.get(), true);
  EXPECT_EQ(attached->chart(), static_cast<IChart*>(&engine()));
  EXPECT_EQ(attached->seriesId(), seriesId(0));
  EXPECT_EQ(utf8(attached->item(0)->details().getString()), "series details");
  EXPECT_EQ(engine().getTrendline(seriesId(0), 0).get(), static_cast<IUnknown*>(attached->item(0)));
  // Null is ignored: the two collections registered above remain.
  engine().setSeriesTrendlines(nullptr);
  EXPECT_EQ(engine().getTrendlineMap().size(), 2u);
}

TEST_F(TrendlineChartTest, CollectionOfADeletedSeriesGoesAtTheNextChange) {
  trendlines(1).add();
  // While updates are held the deletion reports nothing; the next change report takes it.
  engine().suspendUpdates(true);
  // Removes the series at index 1, which owns the only collection. Its entry has to stay in the
  // map until markChanged runs.
  engine().setSeriesCount(1, CountOptions());
  EXPECT_EQ(engine().getTrendlineMap().size(), 1u);
  engine().suspendUpdates(false);
  engine().markChanged();
  EXPECT_TRUE(engine().getTrendlineMap().empty());
}

TEST_F(TrendlineChartTest, CollectionOutlivingItsChartIsUnbound) {
  // This reference keeps the collection alive past its chart. It must then report no chart and no
  // model instead of reaching for the released engine.
  com::ComPtr<ITrendlines> kept(&trendlines(0));
  kept->add();
  releaseChart();
  EXPECT_EQ(kept->chart(), nullptr);
  EXPECT_FALSE(TrendModelRef::adopt(kept->item(0)->fittedModel()));
}

// Sets properties of different kinds, with two lines in one series and one in the other, so that a
// lost field or a swapped collection shows in the stream and copy tests.
void giveTwoSeriesTrendLines(ITrendlines& first, ITrendlines& second) {
  ITrendline& a = *first.add();
  a.setApproximationType(4);
  a.setApproximationDegree(2);
  a.setShowEquation(true);
  first.add()->setColor(core::Color(0x0A0B0Cu));
  ITrendline& b = *second.add();
  b.setApproximationType(1);
  b.setTextStrings(core::LocalWString(u"en", tql::WString(u"Growth")));
  b.equationArea()->setLocation(9);
}

TEST_F(TrendlineChartTest, BinaryStreamRoundTripGivesTheSameBytes) {
  giveTwoSeriesTrendLines(trendlines(0), trendlines(1));
  const std::vector<uint8_t> bytes = writeChartBytes(engine());
  com::ComPtr<IChart> other = createChart();
  readChartBytes(body(other), bytes);
  TrendlineMap& map = body(other).getTrendlineMap();
  ASSERT_EQ(map.size(), 2u);
  // Chart, series id and owner must point into the reading chart, not the one that wrote the
  // stream.
  for (const auto& [id, object] : map) {
    com::ComPtr<ITrendlines> collection = com::queryInterface<ITrendlines>(object.get());
    EXPECT_EQ(collection->chart(), other.get());
    EXPECT_EQ(collection->seriesId(), id);
    EXPECT_EQ(collection->item(0)->owner(), collection.get());
  }
  EXPECT_EQ(com::queryInterface<ITrendlines>(map[seriesId(0)].get())->count(), 2u);
  // Writing the loaded chart again covers whatever the stream carries without naming each field.
  EXPECT_EQ(writeChartBytes(body(other)), bytes);
}

TEST_F(TrendlineChartTest, DamagedStreamKeepsTheTrendLines) {
  giveTwoSeriesTrendLines(trendlines(0), trendlines(1));
  const std::vector<uint8_t> bytes = writeChartBytes(engine());
  com::ComPtr<IChart> other = createChart();
  ChartBuilder(body(other)).data(1, 2);
  // Asking for the collection registers it, so the target has one entry of its own that a failed
  // read could destroy.
  IUnknown* own = body(other).getSeriesTrendlines(ownSeries(body(other), 0).Id);
  ASSERT_TRUE(own);
  // Cuts near the very end and at nine tenths of the length. Both reads go to the same target, so
  // the first failure must leave it fit for the second, with the same collection object still in
  // the map.
  for (std::size_t cut : {bytes.size() - 3, bytes.size() * 9 / 10}) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(readChartBytes(body(other), damaged), core::Exception);
    TrendlineMap& map = body(other).getTrendlineMap();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second.get(), own);
  }
}

TEST_F(TrendlineChartTest, CopyTakesTheNonEmptyCollections) {
  giveTwoSeriesTrendLines(trendlines(0), trendlines(1));
  com::ComPtr<IChart> other = createChart();
  ChartBuilder(body(other)).data(2, 4);
  body(other).copyFrom(static_cast<IChart*>(&engine()));
  TrendlineMap& map = body(other).getTrendlineMap();
  ASSERT_EQ(map.size(), 2u);
  for (const auto& [id, object] : map) {
    com::ComPtr<ITrendlines> collection = com::queryInterface<ITrendlines>(object.get());
    com::ComPtr<ITrendlines> source =
        com::queryInterface<ITrendlines>(engine().findSeriesTrendlines(id));
    ASSERT_TRUE(source);
    // The copy has to be a separate object with equal content that is bound to the target chart.
    EXPECT_NE(collection.get(), source.get());
    EXPECT_EQ(collection->chart(), other.get());
    EXPECT_TRUE(com::queryInterface<ValueComparison>(collection.get())
                    ->isEqualTo(source.get(), nullptr, core::LocaleKeySet()));
  }
  // Empty collections are not copied, and the target's own go in any case.
  trendlines(0).clear();
  trendlines(1).clear();
  body(other).copyFrom(static_cast<IChart*>(&engine()));
  EXPECT_TRUE(body(other).getTrendlineMap().empty());
}

}  // namespace
}  // namespace chart::test
