// The main interface's single-attribute setters of series and points: what they compare, what
// they write (own and sample record), when they redraw, and the information records.
#include <gtest/gtest.h>

#include <functional>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/SeriesInfo.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// Runs one setter per table row on a fresh chart and compares the records and the host's call log
// with what the row expects. A row passes through prepare, operation and check, and the call log
// is emptied after prepare so that the counts belong to the operation alone. Changes are read back
// from the chart's own records and, for the colour row, from the sample series that is in use
// while sample data is shown. Two further tests cover the copies handed out as information records
// and the effect of the design flags, which depends on the host version. The fixture's m_chart
// holds the chart behind the reference that makeChart returns, so that reference belongs to the
// latest call.
class ChartSeriesAttributesTest : public ChartEngineTest {
 protected:
  Chart& makeChart(int32_t series, int32_t points) {
    m_chart = createChart();
    Chart& engine = body(m_chart);
    test::ChartBuilder(engine).data(series, points);
    return engine;
  }
  // Looks up the last registered extension at each call. back() needs a non-empty list, so an
  // extension must be registered before this is used.
  host::FakeChartHostExtension& extension() { return *process().hostExtensions().back(); }

  com::ComPtr<IChart> m_chart;
};

TEST_F(ChartSeriesAttributesTest, SettersCompareWriteAndRedraw) {
  const core::Color red(0x0000FFu);
  struct Case {
    const char* name;
    std::function<void(Chart&)> prepare;
    std::function<void(Chart&)> operation;
    int32_t redraws;
    std::function<void(Chart&)> check;
  };
  const Case cases[] = {
      {"the indicator turns another representation into the line form",
       [](Chart& c) {
         // 3 is neither the plain form (0) nor the line form (1), so the setter has to overwrite
         // it with 1.
         test::editSeries(c, 1,
                          [&](SeriesData& record) { record.GraphicalRepresentationType = 3; });
       },
       [](Chart& c) { c.setSeriesIndicator(1, true); }, 1,
       [](Chart& c) { EXPECT_EQ(test::ownSeries(c, 1).GraphicalRepresentationType, 1); }},
      {"clearing the indicator of the line form gives the plain form",
       [](Chart& c) {
         test::editSeries(c, 1,
                          [&](SeriesData& record) { record.GraphicalRepresentationType = 1; });
       },
       [](Chart& c) { c.setSeriesIndicator(1, false); }, 1,
       [](Chart& c) { EXPECT_EQ(test::ownSeries(c, 1).GraphicalRepresentationType, 0); }},
      {"clearing the indicator of another representation changes nothing",
       [](Chart& c) {
         // Clearing turns 1 into 0 and leaves other values alone. With 3 stored there is nothing
         // to write, hence no redraw.
         test::editSeries(c, 1,
                          [&](SeriesData& record) { record.GraphicalRepresentationType = 3; });
       },
       [](Chart& c) { c.setSeriesIndicator(1, false); }, 0,
       [](Chart& c) { EXPECT_EQ(test::ownSeries(c, 1).GraphicalRepresentationType, 3); }},
      {"a colour is mirrored into the sample series", [](Chart&) {},
       [&](Chart& c) { c.setSeriesColor(0, red); }, 1,
       [&](Chart& c) {
         // The own record is read first. Once sample data is shown, seriesInUse() answers the
         // sample list, and the same colour there proves the second write.
         EXPECT_EQ(test::ownSeries(c, 0).Color, red);
         ASSERT_TRUE(showSampleData(c, true));
         EXPECT_EQ(c.seriesInUse()[0].Color, red);
         EXPECT_TRUE(c.seriesInUse()[0].TextGiven);
         showSampleData(c, false);
       }},
      {"the same marker again is no change",
       [](Chart& c) { test::editSeries(c, 0, [&](SeriesData& record) { record.Marker = 2; }); },
       [](Chart& c) { c.setSeriesMarker(0, 2); }, 0, [](Chart&) {}},
      {"Separate is written without comparing", [](Chart&) {},
       [](Chart& c) { c.setSeriesSeparate(0, false); }, 1, [](Chart&) {}},
      {"a point colour for an index past the points only redraws", [](Chart&) {},
       [&](Chart& c) { c.setPointColor(2, red); }, 1,
       [&](Chart& c) {
         // With two points the valid indices are 0 and 1, so 2 is the first one past the end. Both
         // records keep their colour although the view is still invalidated once.
         EXPECT_NE(test::ownPoint(c, 0).getColor(), red);
         EXPECT_NE(test::ownPoint(c, 1).getColor(), red);
       }},
      {"a negative point index writes no record", [](Chart&) {},
       [&](Chart& c) { c.setPointColorPriority(-1, true); }, 1,
       [](Chart& c) { EXPECT_FALSE(test::ownPoint(c, 0).getColorPriority()); }},
      {"a point colour is written", [](Chart&) {}, [&](Chart& c) { c.setPointColor(1, red); }, 1,
       [&](Chart& c) { EXPECT_EQ(test::ownPoint(c, 1).getColor(), red); }},
      {"a quiet text neither recalculates nor redraws", [](Chart&) {},
       [](Chart& c) { c.setSeriesTextQuiet(1, core::LocalWString(u"#", u"quiet")); }, 0,
       [](Chart& c) {
         // The quiet setter still has to store the text and mark it as given; the expected 0 above
         // covers just the missing redraw.
         EXPECT_EQ(utf8(test::ownSeries(c, 1).Text.getString(u"#")), "quiet");
         EXPECT_TRUE(test::ownSeries(c, 1).TextGiven);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new chart for each row keeps one row's writes out of the next row's comparisons.
    Chart& chart = makeChart(2, 2);
    c.prepare(chart);
    extension().clearCalls();
    c.operation(chart);
    // The count is exact, so a setter that redraws twice fails as well as one that does not
    // redraw.
    EXPECT_EQ(extension().count("invalidateView"), c.redraws);
    c.check(chart);
  }
}

TEST_F(ChartSeriesAttributesTest, InformationRecordsCopyTheAttributes) {
  Chart& chart = makeChart(2, 2);
  test::editSeries(chart, 1, [](SeriesData& series) {
    series.GraphicalRepresentationType = 1;
    series.StackGroup = u"group";
    series.UsedValueAxis = 2;
  });
  test::editPoint(chart, 1, [](PointData& point) {
    point.setColorPriority(true);
    point.Text = core::LocalWString(u"#", u"P");
  });

  SeriesInfo seriesInfo;
  chart.getSeriesInfo(1, seriesInfo);
  EXPECT_TRUE(seriesInfo.Indicator);
  // Series ids start at 10, so index 1 has id 11.
  EXPECT_EQ(seriesInfo.Id, 11);
  EXPECT_EQ(utf8(seriesInfo.StackGroup), "group");
  EXPECT_EQ(seriesInfo.UsedValueAxis, 2);
  PointInfo pointInfo;
  chart.getPointInfo(1, pointInfo);
  EXPECT_TRUE(pointInfo.ColorPriority);
  EXPECT_EQ(utf8(pointInfo.Text.getString(u"#")), "P");
}

TEST_F(ChartSeriesAttributesTest, SwitchingTheDesignOffRestoresDefaultRecords) {
  struct Case {
    const char* name;
    int32_t version;
    bool points;
    bool defaulted;
    int32_t redraws;
  };
  const Case cases[] = {
      {"series of a current host", 80324, false, true, 1},
      {"points of a current host", 80324, true, true, 1},
      {"series of an old host only store the flag", 80309, false, false, 0},
      {"points of an old host only store the flag", 80309, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the chart is created, so the chart works under the row's version from its start.
    setCompatibilityVersion(c.version);
    Chart& chart = makeChart(2, 2);
    // Both records get a text of their own, so a return to default records shows as the loss of
    // "mine".
    test::editSeries(chart, 1,
                     [&](SeriesData& record) { record.Text = core::LocalWString(u"#", u"mine"); });
    test::editPoint(chart, 1,
                    [&](PointData& record) { record.Text = core::LocalWString(u"#", u"mine"); });
    extension().clearCalls();
    if (c.points)
      chart.setPointsDesignOp(false);
    else
      chart.setSeriesDesignOp(false);
    EXPECT_FALSE(c.points ? chart.getPointsDesign() : chart.getSeriesDesign());
    // Undo is recorded once in all four rows, including those where the records stay as they are.
    EXPECT_EQ(extension().count("recordUndo"), 1);
    EXPECT_EQ(extension().count("invalidateView"), c.redraws);
    const core::LocalWString text =
        c.points ? test::ownPoint(chart, 1).Text.text() : test::ownSeries(chart, 1).Text;
    // The two sides are opposites: the text is still "mine" exactly when the row does not expect
    // default records.
    EXPECT_EQ(text.getString(u"#") == u"mine", !c.defaulted);
    // Identifiers survive the default records.
    EXPECT_EQ(chart.getSeriesIdAt(1), 11);
    EXPECT_EQ(chart.getPointIdAt(1), 101);
  }
}

}  // namespace
}  // namespace chart::test
