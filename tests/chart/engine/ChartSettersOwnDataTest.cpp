// Setters write the chart's own data even while the designer shows the sample data, and the
// chart's scales reach the chart's settings through their binding.
#include <functional>

#include "ChartSetterTestSupport.h"
#include "engine/IChartScale.h"

namespace chart::test {
namespace {

// Shows that writes land in the chart's own data while the designer displays sample data, and that
// scales read from and report to the chart they belong to. In the first half a case writes through
// a setter and then looks at the own record and, for texts, also at the series in use, which
// belong to the sample. In the second half a scale is fetched from the chart by interface; its
// defaults follow the chart's colours and lines, and its change notifications reach the host,
// where the fixture's tally counts them.
core::LocalWString text(const char16_t* value) {
  return core::LocalWString(u"en", tql::WString(value));
}

class ChartSettersOwnDataTest : public ChartSetterTest {
 protected:
  // Design mode has to be on before the chart exists; the base SetUp calls this hook ahead of
  // createChart.
  void configureProcess() override { setDesignMode(true); }
  void SetUp() override {
    ChartSetterTest::SetUp();
    // Series without points: the designer keeps showing the sample data set.
    ChartBuilder(engine()).data(3, 0);
    ASSERT_TRUE(chart().isShowingSampleData());
    // The sample data set follows the own series count.
    ASSERT_EQ(engine().seriesInUse().size(), 3);
  }
};

// The cases share one chart with the own series 0 to 2. Index 3 is therefore the first one out of
// range, and a current series of 7 is limited to 2.
TEST_F(ChartSettersOwnDataTest, SettersWriteTheOwnDataInDesignMode) {
  struct Case {
    const char* name;
    std::function<void(Chart&)> write;
    std::function<void(Chart&)> check;
  };
  const Case cases[] = {
      {"series text: own record, marked given, sample follows",
       [](Chart& c) { c.setSeriesTextWithUndo(1, text(u"Revenue")); },
       [](Chart& c) {
         const SeriesData own = ownSeries(c, 1);
         EXPECT_EQ(utf8(own.Text.getString(u"en")), "Revenue");
         EXPECT_TRUE(own.TextGiven);
         EXPECT_EQ(own.Id, 11) << "the own identifier stays";
         EXPECT_EQ(utf8(c.seriesInUse()[1].Text.getString(u"en")), "Revenue");
       }},
      {"series text beyond the own series: nothing",
       [](Chart& c) { c.setSeriesTextWithUndo(3, text(u"Ghost")); },
       [](Chart& c) {
         // Searches every series in use, so the text must not turn up under another index either.
         for (int32_t i = 0; i < c.seriesInUse().size(); ++i)
           EXPECT_TRUE(c.seriesInUse()[i].Text.getString(u"en") != u"Ghost");
       }},
      {"summary series text",
       [](Chart& c) { c.setSeriesTextAt(Chart::kSummarySeries, text(u"Total")); },
       [](Chart& c) {
         // The summary is addressed like a series index when writing, but on the displayed side it
         // is read from summaryInUse, apart from the list of series.
         EXPECT_EQ(utf8(ownSeries(c, Chart::kSummarySeries).Text.getString(u"en")), "Total");
         EXPECT_EQ(utf8(c.summaryInUse().Text.getString(u"en")), "Total");
       }},
      {"current series clamps to the own count", [](Chart& c) { c.setCurrentSeriesNotify(7); },
       [](Chart& c) { EXPECT_EQ(c.getCurrentSeries(), 2); }},
      {"active point and series are the own pair",
       [](Chart& c) {
         // The chart has no points, yet 5 reads back unchanged: the active point is not limited to
         // the point count the way the current series is to the series count.
         c.setActivePointNotify(5);
         c.setActiveSeriesNotify(2);
       },
       [](Chart& c) {
         EXPECT_EQ(c.getActivePoint(), 5);
         EXPECT_EQ(c.getActiveSeries(), 2);
       }},
      {"series value of the own series",
       [](Chart& c) { c.setSeriesValue(0, core::Value(core::Numeric(42))); },
       [](Chart& c) { EXPECT_TRUE(ownSeries(c, 0).Value == core::Value(core::Numeric(42))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(engine());
    c.check(engine());
    EXPECT_TRUE(chart().isShowingSampleData()) << "the designer still shows the sample data";
  }
}

// The second write carries the text already stored and still counts in full: two undo records, two
// reports, two repaints and two recalculations in total.
TEST_F(ChartSettersOwnDataTest, SeriesTextIsNeverCompared) {
  Tally before = tally();
  chart().setSeriesTextWithUndo(0, text(u"Same"));
  chart().setSeriesTextWithUndo(0, text(u"Same"));
  EXPECT_EQ(tally() - before, (Tally{2, 2, 2, 0, 2}));
  core::Rect invalid = kSentinel;
  before = tally();
  // The final true makes the write quiet and outweighs the undoable options, so no undo record is
  // made. The rectangle is still filled in, with the whole chart; starting from kSentinel proves
  // that it was written.
  engine().setSeriesText(0, text(u"Quiet"), SetOptions::undoable(&invalid), true);
  EXPECT_EQ(tally() - before, (Tally{0, 1, 0, 0, 0})) << "quiet: reported, nothing else";
  EXPECT_EQ(invalid, kChartRect);
}

class ChartScaleBindingTest : public ChartSetterTest {
 protected:
  com::ComPtr<IChartScale> scale(IUnknown* object) {
    return com::queryInterface<IChartScale>(object);
  }
};

TEST_F(ChartScaleBindingTest, ScalesReadTheirDefaultsFromTheChart) {
  struct Case {
    const char* name;
    std::function<void(IChart&)> prepare;
    std::function<core::Color(IChartScale&)> read;
    core::Color expected;
  };
  // Nothing resets the chart between cases, so the two automatic scale colours must be read before
  // the third case sets a fixed one. The same automatic setting gives DDDDDD for grid lines and
  // A9A9A9 for the scale line.
  const Case cases[] = {
      {"grid colour from an automatic scale colour", [](IChart&) {},
       [](IChartScale& s) {
         core::Color out;
         return s.getDefaultGridLineColor(out);
       },
       core::Color(0xDDDDDDu)},
      {"scale line colour from an automatic scale colour", [](IChart&) {},
       [](IChartScale& s) {
         core::Color out;
         return s.getDefaultScaleLineColor(out);
       },
       core::Color(0xA9A9A9u)},
      {"grid colour from the chart's scale colour",
       [](IChart& c) { c.setScaleColorNotify(core::Color(0x112233u)); },
       [](IChartScale& s) {
         core::Color out;
         return s.getDefaultGridLineColor(out);
       },
       core::Color(0x112233u)},
      {"label colour from the plot area's text colour",
       [](IChart& c) { c.setPlotAreaTextColorNotify(core::Color(0x445566u)); },
       [](IChartScale& s) {
         core::Color out;
         return s.getDefaultLabelColor(out);
       },
       core::Color(0x445566u)},
      {"label colour when the plot area's is automatic",
       [](IChart& c) { c.setPlotAreaTextColorNotify(core::Color()); },
       [](IChartScale& s) {
         core::Color out;
         return s.getDefaultLabelColor(out);
       },
       core::Color(core::CompositeID::predefined(-3))},
  };
  // Fetched once, ahead of the cases: this one object has to answer with colours set on the chart
  // afterwards, so its defaults must follow the chart and not be frozen at binding.
  com::ComPtr<IChartScale> points = scale(chart().getPointsScale());
  ASSERT_TRUE(points);
  // The engine is converted to its site base first, so that both sides of the comparison point to
  // the same base of the object.
  EXPECT_EQ(points->getChart(), static_cast<ChartSubObjectSite*>(&engine()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(chart());
    EXPECT_EQ(c.read(*points), c.expected);
  }
  core::KyLine line;
  chart().setScaleLinesNotify(core::KyLine(3, 2, ids::kCLSID_ChartLineStyleClass));
  EXPECT_EQ(points->getEffectiveGridLine(line),
            core::KyLine(3, 2, ids::kCLSID_ChartLineStyleClass));
}

TEST_F(ChartScaleBindingTest, AScaleChangeReachesTheHostAsOneUndoableChange) {
  struct Case {
    const char* name;
    std::function<IUnknown*(IChart&)> scaleOf;
    // The values scale and the additional values scale share kind 3, so the kind alone does not
    // tell them apart.
    int32_t kind;
  };
  const Case cases[] = {
      {"points scale", [](IChart& c) { return c.getPointsScale(); }, 2},
      {"values scale", [](IChart& c) { return c.getValuesScale(); }, 3},
      {"series scale", [](IChart& c) { return c.getSeriesScale(); }, 1},
      {"additional values scale", [](IChart& c) { return c.getAdditionalValuesScale(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartScale> bound = scale(c.scaleOf(chart()));
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->getKind(), c.kind);
    Tally before = tally();
    // The two calls form a pair. Together they leave one undo record but two chartChanged reports,
    // with a single repaint and a single recalculation.
    bound->notifyChartChanging();
    bound->notifyChartChanged();
    EXPECT_EQ(tally() - before, (Tally{1, 2, 1, 0, 1}))
        << "report, recalculation and repaint, then the undo step";
    tql::WString title;
    EXPECT_TRUE(bound->getEffectiveTitleText(title).empty())
        << "column charts have no automatic titles";
  }
}

}  // namespace
}  // namespace chart::test
