// The chart's calculation state after recalculation: value range, display order, angles,
// point-title kinds and the drawn series colours, the guards under which nothing changes, and
// the sink through which alone a calculation changes its chart.
#include "paint/ChartCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "paint/ChartCalculationSink.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

using test::ChartEngineTest;

// Each test fills a chart through makeChart, triggers a calculation and reads the calculator's
// public fields back. The fixture holds one chart at a time: a further makeChart call replaces
// m_chart, so a Chart reference from an earlier call must not be used after it. The tests that
// loop over cases therefore fetch the chart and its calculator anew in each round. Most settings
// go in silently, which leaves the explicit recalculate as the step under test.
class ChartCalculatorTest : public ChartEngineTest {
 protected:
  /// A chart of type with series x points own records, values[i][p] in the cells (NaN: none)
  /// and a 200 x 100 chart rectangle.
  Chart& makeChart(ChartType type, const std::vector<std::vector<double>>& values) {
    m_chart = createChart();
    Chart& chart = body(m_chart);
    const int32_t series = static_cast<int32_t>(values.size());
    // The first row decides the point count for the whole chart, so each row must be at least that
    // long: the lambda below indexes values[i][p] without a check. Without any series the count is
    // 0, which avoids reading values[0] of an empty vector.
    const int32_t points = series ? static_cast<int32_t>(values[0].size()) : 0;
    test::ChartBuilder(chart).chartType(type).values(series, points, [&](int32_t i, int32_t p) {
      const double v = values[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
      // A NaN stands for a cell holding the text "-", so the cell exists but is not numeric.
      return std::isnan(v) ? core::Value(u"-") : core::Value(v);
    });
    // A rectangle with both width and height is a precondition: on one without either, recalculate
    // leaves the results as they were, as the guard test shows.
    chart.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 200, 100);
    return chart;
  }

  com::ComPtr<IChart> m_chart;
};

/// Keeps what a calculation would have changed in its chart. The summary series the calculation
/// reads back stays the chart's, so the values written for it are counted, not checked.
class RecordingSink final : public ChartCalculationSink {
 public:
  void placeAreas(grphcs::IGraphics*) override { ++placements; }
  void setSummaryValue(std::size_t point, const core::Value& value) override {
    // Keyed by point, so writing the same point twice keeps the last value. The size of the map is
    // therefore the number of distinct points written, not the number of calls.
    summaryValues[point] = value;
  }
  void rebuildScatterRoles() override { ++scatterRebuilds; }
  void computeScatterRanges() override { ++scatterRanges; }
  void layoutScatterPlot(grphcs::IGraphics*, const core::Rect&) override {}
  void setScaleLineDirection(ChartScaleRole, int32_t) override {}
  void finishTypeRenderer() override { ++rendererFinishes; }
  void requestLayoutPass() override { ++layoutPassRequests; }
  // Counts only the passes announced with own set; a pass announced with false leaves no trace
  // here.
  void beginRecalculationPass(bool own) override { ownPasses += own ? 1 : 0; }

  int placements = 0;
  int ownPasses = 0;
  int scatterRebuilds = 0;
  int scatterRanges = 0;
  int rendererFinishes = 0;
  int layoutPassRequests = 0;
  std::map<std::size_t, core::Value> summaryValues;
};

TEST_F(ChartCalculatorTest, ValueRangeAndDrawnColoursOfASmallChart) {
  Chart& chart = makeChart(ChartType::RadarLine, {{1.5, -2.0, 4.0}, {3.0, NAN, 0.5}});
  // The low byte of this colour is red: 0x00332211 has red 0x11, green 0x22 and blue 0x33, which
  // the drawn colour below gives back as 0xFF112233.
  test::editSeries(chart, 0, [](SeriesData& r) { r.Color = core::Color(0x00332211u); });
  // Cleared first, so that the pending flag expected further down can only come from this
  // recalculation.
  chart.setLayoutPassPending(false);
  chart.recalculateAndRefresh(false, nullptr);

  const ChartCalculator& calc = chart.calculator();
  EXPECT_DOUBLE_EQ(calc.dataMin, -2.0);
  EXPECT_DOUBLE_EQ(calc.dataMax, 4.0);
  // The smallest magnitude is the 0.5 of the second series, while the signed minimum is the -2.0
  // of the first, so the two are tracked apart.
  EXPECT_DOUBLE_EQ(calc.dataMinAbs, 0.5);
  EXPECT_DOUBLE_EQ(calc.dataMaxAbs, 4.0);
  EXPECT_EQ(calc.displaySeriesCount, 2);
  EXPECT_TRUE(calc.radarAngles);
  // A full turn divided by the three points of the chart.
  EXPECT_DOUBLE_EQ(calc.radarAngleStep, 6.283185307179586 / 3);
  EXPECT_TRUE(chart.getLayoutPassPending());

  EXPECT_EQ(calc.result().seriesDrawColor(0), 0xFF112233u) << "explicit colour, opaque RGB";
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(chart.getColorPaletteDescription());
  ASSERT_TRUE(palette);
  // The palette word also has red in its low byte. The top byte is masked off here because the
  // shift by 16 in the next statement would otherwise carry it into the green and blue of the
  // expected colour.
  const uint32_t word = palette->colorAt(1, 2, chart.isLineSeries(1)) & 0x00FFFFFFu;
  // Swaps red and blue and makes the colour opaque: a word of 0x00332211 gives 0x11 << 16, keeps
  // 0x2200 in place and moves 0x33 down, which makes 0xFF112233.
  const uint32_t expected = 0xFF000000u | (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16);
  EXPECT_EQ(calc.result().seriesDrawColor(1), expected) << "automatic colour from the palette";
}

TEST_F(ChartCalculatorTest, HiddenSeriesLeaveTheDisplayOrderAndTheRange) {
  Chart& chart = makeChart(ChartType::RadarLine, {{10.0, 20.0, 30.0}, {1.0, 2.0, 3.0}});
  // The value 2 takes series 0 out of the display. It holds the larger numbers, so a maximum of
  // 3.0 instead of 30.0 shows that the range skips it too.
  test::editSeries(chart, 0, [](SeriesData& r) { r.ShowGraphicalDataRepresentationInChart = 2; });
  chart.calculator().recalculate(nullptr);

  const ChartCalculator& calc = chart.calculator();
  EXPECT_TRUE(calc.seriesHidden);
  EXPECT_EQ(calc.displaySeriesCount, 1);
  // With series 0 gone, display index 0 leads to model index 1. The index -1, which stands for the
  // summary series, maps to itself.
  EXPECT_EQ(calc.toModelSeriesIndex(0), 1);
  EXPECT_EQ(chart.toModelSeriesIndex(-1), -1);
  EXPECT_DOUBLE_EQ(calc.dataMax, 3.0);
  EXPECT_DOUBLE_EQ(calc.dataMin, 1.0);
}

TEST_F(ChartCalculatorTest, SmallestSeriesFoldIntoTheSummarySeries) {
  struct Case {
    const char* name;
    int32_t maxSeriesCount;
    int32_t displayed;
    double summaryAtFirstPoint;
  };
  // Six series whose largest values are 1 to 6; the count mode folds one series more than the
  // excess, to make room for the summary series itself.
  const Case cases[] = {
      {"four of six shown", 4, 4, 1.0 + 2.0 + 3.0},
      {"a count far below the series", -2000000000, 1, 1.0 + 2.0 + 3.0 + 4.0 + 5.0 + 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new chart for each case, so that no limit or folded sum of the previous case is carried
    // over.
    Chart& chart =
        makeChart(ChartType::RadarLine,
                  {{4.0, 1.0}, {1.0, 0.5}, {6.0, 2.0}, {2.0, 1.0}, {5.0, 0.0}, {3.0, 3.0}});
    // The value 1 selects folding by count and 0 switches folding off. Both setters are silent, so
    // the limits take effect with the recalculate call below.
    chart.setMaxSeries(1, SetOptions::silent());
    chart.setMaxSeriesCount(c.maxSeriesCount, SetOptions::silent());
    chart.calculator().recalculate(nullptr);
    const ChartCalculator& calc = chart.calculator();
    EXPECT_TRUE(calc.summarySeriesShown);
    // With four allowed, the excess is 2, so three series fold and three stay; the summary makes
    // four. With -2000000000 the computed excess is about two billion, yet no more than the six
    // existing series can fold, which leaves the summary alone.
    EXPECT_EQ(calc.displaySeriesCount, c.displayed);
    EXPECT_EQ(calc.toModelSeriesIndex(c.displayed - 1), -1) << "the summary series comes last";
    EXPECT_DOUBLE_EQ(test::ownSeries(chart, Chart::kSummarySeries).Values[0].NumberCache,
                     c.summaryAtFirstPoint);
  }
}

TEST_F(ChartCalculatorTest, EveryRecalculationFoldsTheSummaryAgainFromZero) {
  // Six series whose largest values are 1 to 6; four shown fold the three smallest.
  Chart& chart =
      makeChart(ChartType::RadarLine,
                {{4.0, 1.0}, {1.0, 0.5}, {6.0, 2.0}, {2.0, 1.0}, {5.0, 0.0}, {3.0, 3.0}});
  chart.setMaxSeries(1, SetOptions::silent());
  chart.setMaxSeriesCount(4, SetOptions::silent());
  // Reads the record afresh on each call, so the same lambda serves before and after a
  // recalculation.
  const auto summaryAt = [&](std::size_t p) {
    return test::ownSeries(chart, Chart::kSummarySeries).Values[p].NumberCache;
  };
  // The second pass is the real check: without zeroing the cells first, the first point would read
  // 12.0 instead of 6.0.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    chart.calculator().recalculate(nullptr);
    EXPECT_DOUBLE_EQ(summaryAt(0), 1.0 + 2.0 + 3.0) << "sums never pile up over recalculations";
    // The folded series are chosen by their largest value, so the same three count at each point:
    // {1.0, 0.5}, {2.0, 1.0} and {3.0, 3.0} give 4.5 here.
    EXPECT_DOUBLE_EQ(summaryAt(1), 0.5 + 1.0 + 3.0);
  }
  // Nothing folded any more: every cell is back to zero.
  chart.setMaxSeries(0, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  EXPECT_FALSE(chart.calculator().summarySeriesShown);
  for (std::size_t p = 0; p < 2; ++p) {
    // Checks the stored value as well as the cached number, since a reset that touched only one of
    // them would leave the cell contradicting itself.
    EXPECT_EQ(test::ownSeries(chart, Chart::kSummarySeries).Values[p].getValue(), core::Value(0.0));
    EXPECT_DOUBLE_EQ(summaryAt(p), 0.0);
  }
}

TEST_F(ChartCalculatorTest, InOneScanScopeTheSummaryIsZeroedAgainOnlyAfterAFold) {
  // Six series whose largest values are 1 to 6; four shown fold the three smallest.
  Chart& chart =
      makeChart(ChartType::RadarLine,
                {{4.0, 1.0}, {1.0, 0.5}, {6.0, 2.0}, {2.0, 1.0}, {5.0, 0.0}, {3.0, 3.0}});
  const auto summaryAt = [&](std::size_t p) {
    return test::ownSeries(chart, Chart::kSummarySeries).Values[p].NumberCache;
  };
  struct Step {
    const char* name;
    int32_t maxSeries;
    double atFirstPoint;
  };
  const Step steps[] = {
      {"nothing folded", 0, 0.0},
      {"three folded into the zeroed cells", 1, 1.0 + 2.0 + 3.0},
      {"folded again, not on top", 1, 1.0 + 2.0 + 3.0},
      {"nothing folded after a fold", 0, 0.0},
  };
  {
    // While this scope lives, recalculations share what was scanned, including the knowledge that
    // the summary cells are already zero. A fold has to cancel that knowledge, or the next
    // recalculation would add to the old sums.
    const ChartCalculator::ScannedExtremesScope scope(chart.calculator());
    // The order of the steps matters. The first leaves zeroed cells, the second fills them, the
    // third would give 12.0 if it added to the second, and the fourth would keep 6.0 if the fold
    // had not been remembered.
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      chart.setMaxSeries(step.maxSeries, SetOptions::silent());
      chart.setMaxSeriesCount(4, SetOptions::silent());
      chart.calculator().recalculate(nullptr);
      EXPECT_DOUBLE_EQ(summaryAt(0), step.atFirstPoint);
    }
  }
  // Past the scope the zeroed cells are not trusted: what was written meanwhile is zeroed again.
  chart.getValueData(Chart::kSummarySeries, 1)->setValue(core::Value(8.0));
  chart.calculator().recalculate(nullptr);
  EXPECT_DOUBLE_EQ(summaryAt(1), 0.0);
}

TEST_F(ChartCalculatorTest, ACalculatorChangesItsChartOnlyThroughItsSink) {
  // Six series whose largest values are 1 to 6; the chart's own calculation folds three of them.
  Chart& chart =
      makeChart(ChartType::RadarLine,
                {{4.0, 1.0}, {1.0, 0.5}, {6.0, 2.0}, {2.0, 1.0}, {5.0, 0.0}, {3.0, 3.0}});
  // Unlike the silent setters of the other tests, these two make the chart recalculate by
  // themselves, which is why the count can be asserted without a recalculate call.
  chart.setMaxSeriesNotify(1);
  chart.setMaxSeriesCountNotify(4);
  ASSERT_EQ(chart.calculator().displaySeriesCount, 4);
  // Cleared so that the check at the end can tell whether the second calculator asked the chart
  // itself for a layout pass instead of its sink.
  chart.setLayoutPassPending(false);
  // A mark in the summary's first cell, which a calculation writing into the chart would replace.
  chart.getValueData(Chart::kSummarySeries, 0)->setValue(core::Value(99.0));
  const double summaryBefore = test::ownSeries(chart, Chart::kSummarySeries).Values[0].NumberCache;
  ASSERT_DOUBLE_EQ(summaryBefore, 99.0);
  // Taken by value before the second calculator runs, so the comparison is against the chart's own
  // result and not against something that could change with it.
  const ChartPaintResult own = chart.calculator().result();
  core::Point valuesLineStart, valuesLineEnd;
  own.scaleLine(ChartScaleRole::Values, valuesLineStart, valuesLineEnd);

  // A second calculator over the same chart.
  RecordingSink sink;
  ChartCalculator calc(chart, sink);
  calc.recalculate(nullptr);

  EXPECT_EQ(calc.displaySeriesCount, 4);
  EXPECT_EQ(sink.placements, 1);
  EXPECT_EQ(sink.layoutPassRequests, 1);
  EXPECT_EQ(sink.rendererFinishes, 1);
  // A radar chart has no scatter roles to rebuild, so this call must not come.
  EXPECT_EQ(sink.scatterRebuilds, 0);
  EXPECT_EQ(sink.ownPasses, 1);
  // Every series and the summary series, whose automatic colour comes from the palette, in the
  // second calculator's own result.
  for (int32_t i = Chart::kSummarySeries; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(calc.result().seriesDrawColor(i), ChartPaintResult::kUnresolvedColor);
    EXPECT_EQ(calc.result().seriesDrawColor(i), own.seriesDrawColor(i));
  }
  EXPECT_EQ(sink.summaryValues.size(), 2u) << "every cell of the summary series is written";
  core::Point start, end;
  calc.result().scaleLine(ChartScaleRole::Values, start, end);
  EXPECT_EQ(start, valuesLineStart) << "the same geometry gives the same axis line";
  EXPECT_EQ(end, valuesLineEnd);

  // The chart itself is as its own calculation left it.
  EXPECT_DOUBLE_EQ(test::ownSeries(chart, Chart::kSummarySeries).Values[0].NumberCache,
                   summaryBefore);
  EXPECT_FALSE(chart.getLayoutPassPending());
  EXPECT_EQ(chart.calculator().displaySeriesCount, 4);
}

TEST_F(ChartCalculatorTest, StackedTypesRangeOverTheStacks) {
  // Relative stacking: positive values pile up, negative ones pile down.
  Chart& chart = makeChart(ChartType::StackedLine, {{1.0, -1.0}, {2.0, -3.0}});
  // Set below 80316 because a later host presents axis charts through the render model, and the
  // calculator would then leave its range alone.
  setCompatibilityVersion(80315);
  chart.calculator().recalculate(nullptr);
  // The first point stacks 1.0 and 2.0 to 3.0, the second -1.0 and -3.0 to -4.0. Neither limit
  // occurs as a single cell, so both must come from the stacks.
  EXPECT_DOUBLE_EQ(chart.calculator().dataMax, 3.0);
  EXPECT_DOUBLE_EQ(chart.calculator().dataMin, -4.0);
}

TEST_F(ChartCalculatorTest, PointTitlesAreClassified) {
  struct Case {
    const char* name;
    std::vector<core::Value> titles;
    bool numbers;
    bool dates;
  };
  const Case cases[] = {
      {"no points", {}, false, false},
      {"a word among numbers", {core::Value(1.0), core::Value(u"apple")}, false, false},
      {"numbers and numeric texts",
       {core::Value(1.5), core::Value(u"-20"), core::Value(3.0)},
       true,
       false},
      {"numeric texts opening with a sign or a point",
       {core::Value(u"+2"), core::Value(u".5"), core::Value(u"7")},
       true,
       false},
      {"titles that are words", {core::Value(u"Point 1"), core::Value(u"Point 2")}, false, false},
      {"dates, the earliest kept",
       {core::Value(core::Date(2024, 5, 1)), core::Value(u"2023-02-03T00:00:00"),
        core::Value(core::Date(2024, 1, 1))},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One series with a value of 1.0 per title. The case without titles gives a series with no
    // points, for which neither flag may be set.
    Chart& chart = makeChart(ChartType::RadarLine, {std::vector<double>(c.titles.size(), 1.0)});
    for (std::size_t j = 0; j < c.titles.size(); ++j) {
      test::editPoint(chart, static_cast<int32_t>(j), [&](PointData& point) {
        // The text is emptied before the value is set, so that no title text competes with the
        // value being classified.
        point.Text = core::LocalWString();
        point.setValue(c.titles[j]);
      });
    }
    // Called directly, without a recalculation, as the classification needs only the points.
    chart.calculator().classifyPointValues();
    EXPECT_EQ(chart.calculator().pointTitlesAreNumbers, c.numbers);
    EXPECT_EQ(chart.calculator().pointTitlesAreDates, c.dates);
    EXPECT_EQ(chart.calculator().hasEarliestPointDate, c.dates);
    if (c.dates) {
      // The earliest date is the middle title and is given as text, so keeping the first or the
      // last title, or only real date values, would fail.
      EXPECT_EQ(chart.calculator().earliestPointDate, core::Date(2023, 2, 3));
    }
  }
}

TEST_F(ChartCalculatorTest, GuardsLeaveEveryResultInPlace) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t version;
    std::function<void(Chart&)> prepare;
    bool recalculated;
  };
  const Case cases[] = {
      {"classic type is recalculated", ChartType::Gauge, 80324, [](Chart&) {}, true},
      {"render model presents Column", ChartType::Column, 80324, [](Chart&) {}, false},
      {"Column before the render model", ChartType::Column, 80315, [](Chart&) {}, true},
      {"Pie through the render model", ChartType::Pie, 80324, [](Chart&) {}, false},
      {"Pie before 80324", ChartType::Pie, 80323, [](Chart&) {}, true},
      {"refresh suspended", ChartType::Gauge, 80324, [](Chart& c) { c.setRefreshSuspended(true); },
       false},
      {"updates suspended", ChartType::Gauge, 80324,
       [](Chart& c) { c.calculator().updateSuspended = true; }, false},
      {"older hosts are recalculated as well", ChartType::Gauge, 80310, [](Chart&) {}, true},
      {"chart rectangle without width", ChartType::Gauge, 80324,
       [](Chart& c) { c.areasLayout().chartRectHolder().outerRect = core::Rect(5, 0, 5, 100); },
       false},
      {"chart rectangle without height", ChartType::Gauge, 80324,
       [](Chart& c) { c.areasLayout().chartRectHolder().outerRect = core::Rect(0, 7, 200, 7); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(c.type, {{2.0, 8.0}});
    setCompatibilityVersion(c.version);
    // Runs after makeChart, whose 200 x 100 rectangle some cases replace, and before the marker
    // below is set, so that nothing done here can pass for a recalculation.
    c.prepare(chart);
    ChartCalculator& calc = chart.calculator();
    // A marker the data {2.0, 8.0} cannot produce: if it is still there afterwards, recalculate
    // returned without touching the range. The pending flag is the second witness, for the layout
    // request.
    calc.dataMax = -7.0;
    chart.setLayoutPassPending(false);
    calc.recalculate(nullptr);
    EXPECT_EQ(calc.dataMax != -7.0, c.recalculated);
    EXPECT_EQ(chart.getLayoutPassPending(), c.recalculated);
  }
}

TEST_F(ChartCalculatorTest, ResumingRefreshRecalculates) {
  Chart& chart = makeChart(ChartType::RadarLine, {{2.0, 5.0, 9.0}});
  chart.setRefreshSuspended(true);
  chart.calculator().recalculate(nullptr);
  EXPECT_FALSE(chart.calculator().radarAngles);
  // No recalculate call follows: resuming refresh has to catch up by itself on what was held back,
  // and the angles and the range prove that it did.
  chart.setRefreshSuspended(false);
  EXPECT_TRUE(chart.calculator().radarAngles);
  EXPECT_DOUBLE_EQ(chart.calculator().dataMax, 9.0);
}

TEST_F(ChartCalculatorTest, ACellEditedInPlaceBetweenRecalculationsWidensTheNextRange) {
  // The extremes scanned once per recalculation are forgotten when it ends, even though the
  // series keeps its cells where they were.
  Chart& chart = makeChart(ChartType::RadarLine, {{2.0, 5.0, 9.0}, {1.0, 1.0, 1.0}});
  chart.calculator().recalculate(nullptr);
  EXPECT_DOUBLE_EQ(chart.calculator().dataMax, 9.0);
  // Changes the cell where it lies, so the series gives no sign of having been replaced. Extremes
  // kept from the previous run would still report 9.0.
  chart.getValueData(1, 1)->setValue(core::Value(40.0));
  chart.calculator().recalculate(nullptr);
  EXPECT_DOUBLE_EQ(chart.calculator().dataMax, 40.0);
  {
    // Keeps the scanned extremes beyond the recalculation inside it, up to the closing brace. The
    // edit that follows must be seen, so the end of the scope has to drop them.
    const ChartCalculator::ScannedExtremesScope outer(chart.calculator());
    chart.calculator().recalculate(nullptr);
  }
  chart.getValueData(1, 1)->setValue(core::Value(-3.0));
  chart.calculator().recalculate(nullptr);
  EXPECT_DOUBLE_EQ(chart.calculator().dataMin, -3.0);
  // The 40.0 was overwritten by -3.0, so the maximum falls back to the 9.0 of the first series:
  // the range can shrink as well as widen.
  EXPECT_DOUBLE_EQ(chart.calculator().dataMax, 9.0);
}

TEST_F(ChartCalculatorTest, GaugeAnglesNeedABeginBelowTheEnd) {
  Chart& chart = makeChart(ChartType::Gauge, {{2.0}});
  chart.calculator().recalculate(nullptr);
  EXPECT_TRUE(chart.calculator().gaugeAngles);
  EXPECT_DOUBLE_EQ(chart.calculator().gaugeEndAngle, M_PI);
  // A begin of 180 degrees equals the end of pi, and equality is already refused: the begin must
  // lie strictly below the end, or the flag is cleared.
  chart.setBeginGaugeAngle(180, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  EXPECT_FALSE(chart.calculator().gaugeAngles);
}

}  // namespace
}  // namespace chart
