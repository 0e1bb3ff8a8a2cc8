// What painters read of the points axis: the number a point title stands for, and the axis
// values of a drawn position.
#include <gtest/gtest.h>

#include <optional>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "platform/core/Exception.h"

namespace chart::test {
namespace {

class ChartRenderDataTest : public ChartEngineTest {
 protected:
  /// A chart whose own points carry the given titles.
  com::ComPtr<IChart> chartWithTitles(const std::vector<const char16_t*>& titles,
                                      ChartType type = ChartType::Line) {
    // Creates one series with as many points as there are titles, then writes each title as
    // English text. The number of points therefore follows from the list passed in.
    com::ComPtr<IChart> chart = createChart();
    body(chart).setChartType(chartTypeNumber(type), SetOptions::silent());
    test::ChartBuilder(body(chart)).data(1, static_cast<int32_t>(titles.size()));
    for (std::size_t j = 0; j < titles.size(); ++j)
      test::editPoint(body(chart), static_cast<int32_t>(j), [&](PointData& record) {
        record.Text = core::LocalWString(u"en", titles[j]);
      });
    return chart;
  }
  // Writes the calculator's fields directly, so a test can choose the earliest date without having
  // it calculated. Without a date only the flag is cleared and the stored date stays as it was.
  static void setEarliestDate(const com::ComPtr<IChart>& chart, std::optional<core::Date> date) {
    ChartCalculator& calculator = body(chart).calculator();
    calculator.hasEarliestPointDate = date.has_value();
    if (date) calculator.earliestPointDate = *date;
  }
};

// Dates count in days from the earliest one, which itself stands for 1: noon of the same day gives
// 1.5 and the next midnight 2.
TEST_F(ChartRenderDataTest, PointTitlesAsAxisNumbers) {
  struct Case {
    const char* name;
    const char16_t* title;
    bool hasEarliestDate;
    bool found;
    double expected;
  };
  const Case cases[] = {
      {"a number", u"7.5", false, true, 7.5},
      {"a negative number", u"-2", false, true, -2.0},
      {"the earliest date", u"2024-03-01T00:00:00", true, true, 1.0},
      {"a day later", u"2024-03-02T00:00:00", true, true, 2.0},
      {"half a day later", u"2024-03-01T12:00:00", true, true, 1.5},
      {"a date without an earliest date", u"2024-03-02T00:00:00", false, false, 99.0},
      {"neither", u"North", true, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = chartWithTitles({c.title});
    setEarliestDate(chart,
                    c.hasEarliestDate ? std::optional(core::Date(2024, 3, 1)) : std::nullopt);
    // The 99 shows whether the number was written. A date without an earliest date leaves it
    // untouched, while a title that is neither number nor date sets it to 0, though both report
    // failure.
    core::Numeric number(99);
    EXPECT_EQ(body(chart).getPointAxisNumeric(0, number), c.found);
    EXPECT_DOUBLE_EQ(number.toDouble(), c.expected);
  }
}

// Index 2 reads the title at 2 * 4 = 8, which is "30". Index 3 would need title 12, but the twelve
// titles end at 11, so the result is 0, as it is for a negative index.
TEST_F(ChartRenderDataTest, StockChartsReadEveryFourthPoint) {
  com::ComPtr<IChart> chart = chartWithTitles(
      {u"1", u"x", u"x", u"x", u"2", u"x", u"x", u"x", u"30", u"x", u"x", u"x"}, ChartType::Stock);
  EXPECT_DOUBLE_EQ(chart->getPointValueAsNumber(2).toDouble(), 30.0);
  EXPECT_DOUBLE_EQ(chart->getPointValueAsNumber(3).toDouble(), 0.0) << "past the points in use";
  EXPECT_DOUBLE_EQ(chart->getPointValueAsNumber(-1).toDouble(), 0.0);
}

TEST_F(ChartRenderDataTest, PlotCoordinatesOfAValue) {
  com::ComPtr<IChart> chart = chartWithTitles({u"10", u"20", u"North"});
  double x = -1.0;
  double y = -1.0;
  // Without the use of titles x is the point's index plus one, here 2; with it x is the number in
  // the title, 20. The value passes through as y in both cases.
  EXPECT_TRUE(chart->getPlotCoordinatesOfValue(1, core::Numeric(5), false, x, y));
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 5.0);
  EXPECT_TRUE(chart->getPlotCoordinatesOfValue(1, core::Numeric(5), true, x, y));
  EXPECT_DOUBLE_EQ(x, 20.0);
  EXPECT_FALSE(chart->getPlotCoordinatesOfValue(2, core::Numeric(5), true, x, y))
      << "a title that is no number";

  // A hidden base value is not plotted; a value just beside it is.
  body(chart).setHideBaseValue(true, SetOptions::silent());
  const core::Numeric base = chart->getBaseValue();
  // Both are reset because earlier calls wrote to them. The refused base value must then leave y
  // at -1.
  x = y = -1.0;
  EXPECT_FALSE(chart->getPlotCoordinatesOfValue(0, base, false, x, y));
  EXPECT_DOUBLE_EQ(y, -1.0);
  EXPECT_TRUE(chart->getPlotCoordinatesOfValue(0, base + core::Numeric::fromString(u"0.0000000001"),
                                               false, x, y));

  com::ComPtr<IChart> single = chartWithTitles({u"10"});
  EXPECT_FALSE(single->getPlotCoordinatesOfValue(0, core::Numeric(1), true, x, y))
      << "one point has no axis";
}

TEST_F(ChartRenderDataTest, AxisValueAtAPositionInterpolatesAndExtrapolates) {
  struct Case {
    const char* name;
    double position;
    double expected;
  };
  // Points at 10, 20 and 40.
  const Case cases[] = {
      {"on a point", 1.0, 20.0},
      {"between points", 0.5, 15.0},
      {"past the last point continues its segment", 2.5, 50.0},
      {"before the first point", -0.5, 5.0},
  };
  com::ComPtr<IChart> chart = chartWithTitles({u"10", u"20", u"40"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(body(chart).pointsAxisValueAt(true, c.position), c.expected);
  }
  // Without titles the axis value is the position plus one, also past the last point. With titles,
  // a single point has no segment to follow, so the result is 0 and not its title's 10.
  EXPECT_DOUBLE_EQ(body(chart).pointsAxisValueAt(false, 2.5), 3.5);
  com::ComPtr<IChart> single = chartWithTitles({u"10"});
  EXPECT_DOUBLE_EQ(body(single).pointsAxisValueAt(true, 0.0), 0.0);
}

}  // namespace
}  // namespace chart::test
