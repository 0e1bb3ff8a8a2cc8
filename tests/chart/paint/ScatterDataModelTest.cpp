// The data roles of Scatter and Bubble charts: the points-axis values from the points or from a
// series, bubble sizes from the next series or a common one, hidden series, and the folding of
// small series into the summary series.
#include "paint/ScatterDataModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartWithValuesFixture.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "platform/core/Value.h"

namespace chart {
namespace {


// The helpers flatten the model's count and index accessors into vectors, so that one expectation
// checks both which series take part and in what order. An entry is a series index of the chart;
// the folding test also meets -1 there, the entry of the summary series.
class ScatterDataModelTest : public test::ChartWithValuesFixture {
 protected:
  // Keeps the model's own order, which is not always ascending: after sortSeriesBySelection the
  // same call returns the new paint order.
  static std::vector<int32_t> valueSeries(const ScatterDataModel& model) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < model.getValueSeriesCount(); ++k)
      out.push_back(model.getValueSeriesIndex(k));
    return out;
  }
  // The legend has a list of its own, because a series can be listed without being drawn and the
  // other way round.
  static std::vector<int32_t> legendSeries(const ScatterDataModel& model) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < model.getLegendSeriesCount(); ++k)
      out.push_back(model.getLegendSeriesIndex(k));
    return out;
  }
};

TEST_F(ScatterDataModelTest, PointsAxisFromThePointsOrFromASeries) {
  // A source of 0 lets the chart choose, 1 takes a series and 2 takes the points. The automatic
  // choice depends on the type and the series count: one scatter series or two bubble series leave
  // the axis to the points and are all drawn, while with three series of either type series 0
  // becomes the axis and only 1 and 2 are drawn.
  const struct {
    const char* name;
    ChartType type;
    int32_t series;
    int32_t source;
    bool fromPoints;
    std::vector<int32_t> drawn;
  } cases[] = {
      {"scatter with one series, auto", ChartType::Scatter, 1, 0, true, {0}},
      {"scatter with three series, auto", ChartType::Scatter, 3, 0, false, {1, 2}},
      {"bubble with two series, auto", ChartType::Bubble, 2, 0, true, {0, 1}},
      {"bubble with three series, auto", ChartType::Bubble, 3, 0, false, {1, 2}},
      {"scatter, axis from the points", ChartType::Scatter, 3, 2, true, {0, 1, 2}},
      {"scatter, axis from a series", ChartType::Scatter, 2, 1, false, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(
        c.type, std::vector<std::vector<double>>(static_cast<std::size_t>(c.series), {5, 6, 7}));
    chart.setPointsAxisValuesSource(c.source, SetOptions::silent());
    // Series 0 is named in every case, but it counts only where the axis comes from a series; with
    // source 2 it stays among the drawn ones.
    chart.setPointsAxisSeries(0, SetOptions::silent());
    chart.setBubbleSizeValueSource(0, SetOptions::silent());
    // Recalculation comes after the settings and before the model is read, since it settles the
    // roles that the expectations look at.
    chart.calculator().recalculate(nullptr);
    const ScatterDataModel& model = *chart.scatterDataModel();
    EXPECT_EQ(model.isPointsAxisFromPoints(), c.fromPoints);
    // Plain point titles are neither numbers nor dates; a series supplies numbers.
    EXPECT_EQ(chart.getPointsAxisValueKind(), c.fromPoints ? 0 : 1);
    EXPECT_EQ(valueSeries(model), c.drawn);
    EXPECT_EQ(legendSeries(model), c.drawn);
    // Starts as true, so that the check after the branches proves that getPointsAxisValue cleared
    // it.
    bool missing = true;
    if (c.fromPoints) {
      // Point titles are plain texts: points are numbered from 1.
      EXPECT_EQ(model.getPointsAxisValue(2, missing, false), core::Numeric(3));
      EXPECT_FALSE(chart.isScatterValueSeries(-1));
    } else {
      // Point 2 of series 0 holds 7 in {5, 6, 7}; numbering from the points would give 3 for the
      // same point.
      EXPECT_EQ(model.getPointsAxisValue(2, missing, false), core::Numeric(7))
          << "series 0 supplies the axis";
      // The series that supplies the axis gives up its role as a value series, which is why it is
      // absent from the drawn list too.
      EXPECT_FALSE(chart.isScatterValueSeries(0));
    }
    EXPECT_FALSE(missing);
    EXPECT_EQ(chart.isPointsAxisCategorical(), c.fromPoints)
        << "titled points are categories, a series is numbers";
  }
}

TEST_F(ScatterDataModelTest, BubbleSizesFollowTheSeriesShown) {
  // Series 0 gives the axis, 2 and 4 are values sized by 3 and 5; 2 is left out of the plot.
  Chart& chart = makeChart(ChartType::Bubble, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
  chart.setBubbleSizeValueSource(2, SetOptions::silent());
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.setPointsAxisSeries(0, SetOptions::silent());
  // A value of 2 takes the series out of the plot. Its size partner 3 has to go with it, or the
  // remaining value series 4 would be paired with 3.
  test::editSeries(chart, 2,
                   [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 2; });
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();
  EXPECT_EQ(valueSeries(model), (std::vector<int32_t>{4}));
  std::vector<int32_t> sizes;
  model.getBubbleSizeSeries(sizes);
  EXPECT_EQ(sizes, (std::vector<int32_t>{5}))
      << "series 4 keeps its own size series, not the hidden one's";
  bool isDefault = true, missing = true;
  // The first argument is a position among the value series, not a series index: position 0 is
  // series 4, its sizes are in series 5, and point 1 of {11, 12} is 12. The last argument may be
  // null when the caller does not need the size series.
  EXPECT_EQ(model.getBubbleSize(0, 1, isDefault, missing, nullptr), core::Numeric(12));
}

// Series 0 is the axis and series 1 the only value series. The calls here take the chart's series
// index, so 1 means "Sales", although that series is at position 0 of the value list.
TEST_F(ScatterDataModelTest, IdsToolTipsDetailsAndTextsOfValues) {
  Chart& chart = makeChart(ChartType::Scatter, {{1, 2}, {3.5, 4}});
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.setPointsAxisSeries(0, SetOptions::silent());
  test::editSeries(chart, 1, [](SeriesData& series) {
    series.Text = core::LocalWString(u"en", u"Sales");
    series.Values[1].setToolTipText(u"own tip");
    series.Values[1].setDetails(core::Value(core::Numeric(7)));
  });
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();

  EXPECT_EQ(model.getSeriesId(1), test::ownSeries(chart, 1).Id);
  // There are two series, 0 and 1. An index beyond them gives the id 0 instead of failing, and so
  // does the point index -1 below.
  EXPECT_EQ(model.getSeriesId(2), 0) << "outside the series";
  EXPECT_EQ(model.getPointId(1), test::ownPoint(chart, 1).Id);
  EXPECT_EQ(model.getPointId(-1), 0);
  // The series has two points, so point 2 is already outside; the answer is a null tooltip, and
  // the details call below reports false for point 5.
  EXPECT_EQ(model.getValueToolTip(1, 2), nullptr);
  core::GenericValue details;
  EXPECT_FALSE(model.getValueDetails(1, 5, details));
  // Asserted rather than expected, because the next line reads the details that only a successful
  // call fills.
  ASSERT_TRUE(model.getValueDetails(1, 1, details));
  EXPECT_EQ(details.getNumeric(), core::Numeric(7));

  // The four flags choose the parts, which are joined by a comma and a space. For point 0 these
  // are the series text, the axis value 1 from series 0 and the value 3.5. The size flag adds
  // nothing on a scatter chart, not even a separator.
  const struct {
    const char* name;
    int32_t point;
    bool series, axis, value, size;
    std::u16string expected;
  } cases[] = {
      {"series, axis value and value", 0, true, true, true, true, u"Sales, 1, 3.5"},
      {"the value alone", 0, false, false, true, false, u"3.5"},
      {"no size on a scatter chart", 1, false, false, false, true, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tql::WString text;
    model.composeValueText(1, c.point, text, c.series, c.axis, c.value, c.size);
    EXPECT_EQ(std::u16string(text.view()), c.expected);
  }
  tql::WString text;
  bool composed = true;
  // Point 1 has a tooltip of its own, which wins over the composed text; the flag tells the caller
  // which of the two it got.
  model.formatValue(1, 1, text, &composed);
  EXPECT_EQ(std::u16string(text.view()), u"own tip");
  EXPECT_FALSE(composed);
  // Cleared so that the next expectation cannot be met or spoiled by the text of the call before.
  text = tql::WString();
  model.formatValue(1, 0, text, &composed);
  EXPECT_EQ(std::u16string(text.view()), u"Sales, 1, 3.5");
  EXPECT_TRUE(composed);
}

TEST_F(ScatterDataModelTest, PointsAxisNumbersAsTexts) {
  Chart& chart = makeChart(ChartType::Scatter, {{1, 2, 3}});
  // With the axis from the points, an axis number is a point number counted from 1, so it can be
  // turned back into a title.
  chart.setPointsAxisValuesSource(2, SetOptions::silent());
  const char16_t* titles[] = {u"Pa", u"Pb", u"Pc"};
  for (int32_t j = 0; j < 3; ++j)
    test::editPoint(chart, j,
                    [&](PointData& point) { point.Text = core::LocalWString(u"en", titles[j]); });
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();
  // With three points, 2 finds titles[1]. 2.5 lies between two points, and 0 and 4 lie outside 1
  // to 3, so these give an empty text rather than the nearest title.
  const struct {
    double number;
    std::u16string expected;
  } cases[] = {{2, u"Pb"}, {2.5, u""}, {0, u""}, {4, u""}, {1, u"Pa"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    tql::WString text;
    model.formatPointsAxisValue(text, core::Numeric(c.number), tql::WString());
    EXPECT_EQ(std::u16string(text.view()), c.expected);
  }
  EXPECT_EQ(std::u16string(formatScatterNumber(core::Numeric(0), tql::WString(), 80315).view()),
            u"0");
  // A third has no finite decimal form; the text ends after eight decimals.
  EXPECT_EQ(
      std::u16string(
          formatScatterNumber(core::Numeric(1) / core::Numeric(3), tql::WString(), 80315).view()),
      u"0.33333333");
}

TEST_F(ScatterDataModelTest, BubbleSizesFromTheNextSeries) {
  Chart& chart = makeChart(ChartType::Bubble, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
  chart.setBubbleSizeValueSource(2, SetOptions::silent());
  chart.setPointsAxisValuesSource(1, SetOptions::silent());
  chart.setPointsAxisSeries(0, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();
  // Series 0 is the axis and 1 would be its partner, so the pairs are (2, 3) and (4, 5): the first
  // of each is drawn, the second gives the sizes.
  EXPECT_EQ(valueSeries(model), (std::vector<int32_t>{2, 4}));
  std::vector<int32_t> sizes;
  model.getBubbleSizeSeries(sizes);
  EXPECT_EQ(sizes, (std::vector<int32_t>{3, 5})) << "1 is skipped as the axis series' partner";
  bool isDefault = true, missing = true;
  int32_t sizeSeries = 0;
  EXPECT_EQ(model.getBubbleSize(1, 1, isDefault, missing, &sizeSeries), core::Numeric(12));
  EXPECT_FALSE(isDefault);
  EXPECT_EQ(sizeSeries, 5);

  int32_t axis = 0;
  std::vector<int32_t> roles;
  std::vector<core::GenericValue> axisValues;
  // The roles come back as the axis series, the size series and the axis values by point, here {1,
  // 2} from series 0.
  ASSERT_TRUE(chart.getScatterRoles(axis, roles, axisValues));
  EXPECT_EQ(axis, 0);
  EXPECT_EQ(roles, (std::vector<int32_t>{3, 5}));
  ASSERT_EQ(axisValues.size(), 2u);
  EXPECT_EQ(axisValues[1].getNumeric(), core::Numeric(2));

  // The model reference from above stays in use, so the test relies on recalculate refreshing the
  // chart's model in place.
  chart.setBubbleSizeValueSource(0, SetOptions::silent());
  chart.setDefaultBubbleSize(10, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  EXPECT_EQ(model.getBubbleSize(0, 0, isDefault, missing, &sizeSeries), core::Numeric(10));
  EXPECT_TRUE(isDefault);
  // With the common size no series supplies it, and -2 says so; -1 would be the summary's index.
  EXPECT_EQ(sizeSeries, -2);

  Chart& column = makeChart(ChartType::Column, {{1}});
  EXPECT_FALSE(column.getScatterRoles(axis, roles, axisValues));
}

TEST_F(ScatterDataModelTest, HiddenSeriesAndTheLegend) {
  Chart& chart = makeChart(ChartType::Scatter, {{1}, {2}, {3}});
  chart.setPointsAxisValuesSource(2, SetOptions::silent());
  // The plot flag and the legend flag work independently: 2 leaves the series out and 1 shows it.
  // Series 1 is therefore listed only, series 2 drawn only, and the untouched series 0 is in both
  // lists.
  test::editSeries(chart, 1, [](SeriesData& hidden) {
    hidden.ShowGraphicalDataRepresentationInChart = 2;
    hidden.ShowGraphicalDataRepresentationInChartLegend = 1;
  });
  test::editSeries(chart, 2, [&](SeriesData& record) {
    record.ShowGraphicalDataRepresentationInChartLegend = 2;
  });
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();
  EXPECT_EQ(valueSeries(model), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(legendSeries(model), (std::vector<int32_t>{0, 1}))
      << "listed but not drawn; drawn but not listed";
}

TEST_F(ScatterDataModelTest, MaxSeriesFoldsIntoTheSummary) {
  {
    SCOPED_TRACE("limited to four");
    Chart& chart = makeChart(ChartType::Scatter, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    chart.setPointsAxisValuesSource(2, SetOptions::silent());
    chart.setMaxSeries(1, SetOptions::silent());
    chart.setMaxSeriesCount(4, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    const ScatterDataModel& model = *chart.scatterDataModel();
    // The limit of four includes the summary, so three series keep their place: those with the
    // largest values, 4, 5 and 6, at indexes 3 to 5. The summary follows them as -1.
    EXPECT_EQ(valueSeries(model), (std::vector<int32_t>{3, 4, 5, -1}));
    const SeriesData& summary = test::ownSeries(chart, Chart::kSummarySeries);
    EXPECT_DOUBLE_EQ(summary.Values[0].NumberCache, 6.0) << "1 + 2 + 3";
  }
  {
    SCOPED_TRACE("percent 30 with maxima 10, 2 and 5");
    Chart& chart = makeChart(ChartType::Scatter, {{10}, {2}, {5}});
    chart.setPointsAxisValuesSource(2, SetOptions::silent());
    chart.setMaxSeries(2, SetOptions::silent());
    chart.setMaxSeriesPercent(30, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    // The limit is measured against the largest maximum: 30 percent of 10 is 3, so 2 is folded and
    // 5 stays. One folded series is enough to bring in the summary.
    EXPECT_EQ(valueSeries(*chart.scatterDataModel()), (std::vector<int32_t>{0, 2, -1}));
  }
  {
    SCOPED_TRACE("a series shown explicitly is never folded");
    Chart& chart = makeChart(ChartType::Scatter, {{1}, {2}, {3}});
    chart.setPointsAxisValuesSource(2, SetOptions::silent());
    chart.setMaxSeries(1, SetOptions::silent());
    chart.setMaxSeriesCount(1, SetOptions::silent());
    test::editSeries(
        chart, 0, [&](SeriesData& record) { record.ShowGraphicalDataRepresentationInChart = 1; });
    chart.calculator().recalculate(nullptr);
    // Series 0 has the smallest value and would be the first to fold, yet its flag of 1 keeps it.
    // The list then has two entries although the limit is one.
    EXPECT_EQ(valueSeries(*chart.scatterDataModel()), (std::vector<int32_t>{0, -1}));
  }
}

TEST_F(ScatterDataModelTest, NonNumbersAndTheBaseValue) {
  Chart& chart = makeChart(ChartType::Scatter, {{5, 0}});
  test::editSeries(chart, 0,
                   [&](SeriesData& record) { record.Values[1].setValue(core::Value(u"text")); });
  chart.setPointsAxisValuesSource(2, SetOptions::silent());
  chart.setHideBaseValue(true, SetOptions::silent());
  chart.setBaseValue(core::Numeric(5), SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  const ScatterDataModel& model = *chart.scatterDataModel();
  bool isBase = false, missing = true;
  // The value equal to the base is still returned as 5; the separate flag tells the caller that it
  // is the base value.
  EXPECT_EQ(model.getValue(0, 0, isBase, missing, false), core::Numeric(5));
  EXPECT_TRUE(isBase);
  EXPECT_EQ(model.getValue(0, 1, isBase, missing, false), core::Numeric(0));
  EXPECT_FALSE(missing) << "auto treats a text as 0";
  // Takes effect on the next getValue without a recalculation: the same text that counted as 0 is
  // now missing.
  chart.setNonnumericValueUse(2, SetOptions::silent());
  model.getValue(0, 1, isBase, missing, false);
  EXPECT_TRUE(missing);
  model.getValue(0, 7, isBase, missing, true);
  EXPECT_TRUE(missing) << "a point past the data is missing";
}

TEST_F(ScatterDataModelTest, SelectedAndHoveredSeriesPaintLast) {
  // A hovered index of -2 means no series, and -1 in the next field means that no value is
  // selected. The order has four steps: untouched series by index, series with a selected value,
  // selected series, the hovered one. In the last case series 1 has a selected value and is
  // hovered, and the hover decides, giving {2, 3, 0, 1}.
  const struct {
    const char* name;
    int32_t hovered;
    int32_t seriesWithSelectedValue;
    std::vector<int32_t> order;
  } cases[] = {
      {"series 0 selected, 2 hovered", 2, -1, {1, 3, 0, 2}},
      {"series 0 selected, nothing hovered", -2, -1, {1, 2, 3, 0}},
      {"a selected value comes before the selected series", -2, 1, {2, 3, 1, 0}},
      {"the hovered series comes last", 1, 1, {2, 3, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Scatter, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    chart.setPointsAxisValuesSource(2, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    com::ComPtr<ChartSelectedObjects> selection;
    ASSERT_EQ(
        chart.getSelectedObjects()->QueryInterface(ChartSelectedObjects::iid, selection.putVoid()),
        S_OK);
    // The selection works with ids, not indexes. Series 0 is selected in every case.
    selection->addSeries(test::ownSeries(chart, 0).Id);
    if (c.seriesWithSelectedValue >= 0)
      selection->addValue(test::ownSeries(chart, c.seriesWithSelectedValue).Id,
                          test::ownPoint(chart, 0).Id);
    ScatterDataModel& model = *chart.scatterDataModel();
    // Reorders the value list of the model itself, so it has to follow both the recalculation that
    // fills the list and the selection it reads.
    model.sortSeriesBySelection(c.hovered);
    EXPECT_EQ(valueSeries(model), c.order);
  }
}

}  // namespace
}  // namespace chart
