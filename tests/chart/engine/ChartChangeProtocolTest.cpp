// The change protocol of the chart's attribute setters: what an unchanged value, a real change,
// a suspended chart and a chart without host extension do.
#include <functional>
#include <optional>
#include <vector>

#include "ChartSetterTestSupport.h"
#include "engine/ChartTypes.h"
#include "module/ChartUpdateGuard.h"
#include "platform/host/TestClocks.h"

namespace chart::test {
namespace {

using Write = std::function<void(Chart&, core::Rect*)>;

// The cases in a table share the one chart the fixture supplies, so a value written by one row is
// the starting value of the next. Reordering or inserting rows can therefore change what counts as
// a real change.
class ChartChangeProtocolTest : public ChartSetterTest {};

// Builds a multi-language string holding a single entry, for the language "en".
core::LocalWString text(const char16_t* value) {
  return core::LocalWString(u"en", tql::WString(value));
}

// A setter that compares its new value with the stored one must return before its first side
// effect. Each row writes what the chart already holds and asks for everything, undo, notification
// and rectangle, so any step that ran would show.
TEST_F(ChartChangeProtocolTest, WritingTheStoredValueAgainDoesNothing) {
  struct Case {
    const char* name;
    Write write;
  };
  // Rows without a getter call pass a literal equal to the stored default: 10 for the funnel neck,
  // 60 for the donut radius, -1 for the current series, an unset begin angle. Changing such a
  // default in the engine turns the row into a real change and fails it.
  const Case cases[] = {
      {"LabelType",
       [](Chart& c, core::Rect* r) { c.setLabelType(c.getLabelType(), SetOptions::undoable(r)); }},
      {"LabelFont",
       [](Chart& c, core::Rect* r) { c.setLabelFont(c.getLabelFont(), SetOptions::undoable(r)); }},
      {"LabelBorder",
       [](Chart& c, core::Rect* r) {
         c.setLabelBorder(c.getLabelBorder(), SetOptions::undoable(r));
       }},
      {"LabelDelimiter",
       [](Chart& c, core::Rect* r) { c.setLabelDelimiter(u", ", SetOptions::undoable(r)); }},
      {"ScaleLines",
       [](Chart& c, core::Rect* r) {
         c.setScaleLines(c.getScaleLines(), SetOptions::undoable(r));
       }},
      {"SurfaceColor",
       [](Chart& c, core::Rect* r) {
         c.setSurfaceColor(c.getSurfaceColor(), SetOptions::undoable(r));
       }},
      {"FunnelNeckHeight",
       [](Chart& c, core::Rect* r) { c.setFunnelNeckHeight(10, SetOptions::undoable(r)); }},
      {"SemitransparencyPercent 0",
       [](Chart& c, core::Rect* r) { c.setSemitransparencyPercent(0, SetOptions::undoable(r)); }},
      {"DonutChartInnerRadius",
       [](Chart& c, core::Rect* r) { c.setDonutChartInnerRadius(60, SetOptions::undoable(r)); }},
      {"BeginAngle unset",
       [](Chart& c, core::Rect* r) { c.setBeginAngle(std::nullopt, SetOptions::undoable(r)); }},
      {"BaseValue 0.0 over 0",
       [](Chart& c, core::Rect* r) {
         // The comparison goes by numeric value and not by spelling: "0.0" written over a stored 0
         // counts as unchanged.
         c.setBaseValue(core::Numeric::fromString(u"0.0"), SetOptions::undoable(r));
       }},
      {"Transparent",
       [](Chart& c, core::Rect* r) { c.setTransparent(false, SetOptions::undoable(r)); }},
      {"CurrentSeries",
       [](Chart& c, core::Rect* r) { c.setCurrentSeries(-1, SetOptions::undoable(r)); }},
      {"Animation", [](Chart& c, core::Rect* r) { c.setAnimation(0, SetOptions::undoable(r)); }},
      {"main interface LabelType",
       [](Chart& c, core::Rect*) { c.setLabelTypeNotify(c.getLabelType()); }},
      {"main interface BackColor",
       [](Chart& c, core::Rect*) { c.setBackColorNotify(c.getBackColor()); }},
      {"main interface SemitransparencyPercent",
       [](Chart& c, core::Rect*) { c.setSemitransparencyPercentNotify(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters keep running across the rows, so each row takes its own snapshot and looks only
    // at the difference.
    Tally before = tally();
    // Starting from a recognisable rectangle tells a setter that left it alone from one that wrote
    // an empty rectangle.
    core::Rect invalid = kSentinel;
    c.write(engine(), &invalid);
    // An empty Tally means that all five counters stood still, including the recalculation count.
    EXPECT_EQ(tally() - before, Tally{}) << "no recalculation, undo record, report or repaint";
    EXPECT_EQ(invalid, kSentinel) << "the caller's rectangle keeps what it held";
  }
}

// Setters differ in which steps they run, and this table pins the combination for each. A row
// lists five counts and the rectangle reported to the caller. {1, 1, 1, 0, 1} reads as one undo
// record, one report, one repaint, no type change and one recalculation.
TEST_F(ChartChangeProtocolTest, ARealChangeRunsTheStepsOfItsSetter) {
  struct Case {
    const char* name;
    Write write;
    // The initialisers in the table are positional, so the order of Tally's fields matters:
    // swapping two of them would silently give every row another meaning.
    Tally expected;  // undo, changed, invalidate, typeChanged, recalculations
    core::Rect invalid;
  };
  // The three LabelType rows write 5, 7 and 3 in turn, so each differs from the value the row
  // before left behind. Repeating a number would make the setter return early and give an all-zero
  // tally.
  const Case cases[] = {
      {"LabelType: the whole sequence",
       [](Chart& c, core::Rect* r) { c.setLabelType(5, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 1},
       kChartRect},
      {"LabelType without notify: no repaint",
       [](Chart& c, core::Rect* r) {
         // Undo, notification and the rectangle are independent options. Here the rectangle is
         // still filled in and undo recorded while the repaint count stays 0, and the host is told
         // of the change all the same.
         c.setLabelType(7, SetOptions::silent().reportingInto(r).recordingUndo());
       },
       {1, 1, 0, 0, 1},
       kChartRect},
      {"LabelType without undo",
       [](Chart& c, core::Rect* r) { c.setLabelType(3, SetOptions::notifying(r)); },
       {0, 1, 1, 0, 1},
       kChartRect},
      {"LabelValueFormat, same text: always a change",
       [](Chart& c, core::Rect* r) {
         // Writing back the very text that was read still runs the full sequence, because this
         // setter does not compare. A caller that wants to avoid the recalculation has to compare
         // for itself.
         c.setLabelValueFormat(c.getLabelValueFormat(), SetOptions::undoable(r));
       },
       {1, 1, 1, 0, 1},
       kChartRect},
      {"FunnelNeckHeight",
       [](Chart& c, core::Rect* r) { c.setFunnelNeckHeight(25, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 1},
       kChartRect},
      {"ScaleColor: no recalculation, no undo, plot rectangle",
       [](Chart& c, core::Rect* r) {
         // Undo was asked for and is still not recorded: the setter decides whether its attribute
         // supports an undo step, and the option only permits one.
         c.setScaleColor(core::Color(0xFF0000u), SetOptions::undoable(r));
       },
       {0, 1, 1, 0, 0},
       kPlotRect},
      {"SurfaceColor: undo, no recalculation",
       [](Chart& c, core::Rect* r) {
         // Unlike ScaleColor above, this colour does record undo, and it reports the whole chart
         // rectangle instead of the plot alone.
         c.setSurfaceColor(core::Color(0x00FF00u), SetOptions::undoable(r));
       },
       {1, 1, 1, 0, 0},
       kChartRect},
      {"TitleAreaTextColor: title rectangle",
       [](Chart& c, core::Rect* r) {
         // Only the area that shows the attribute is reported, so the caller can repaint the title
         // without the rest of the chart.
         c.setTitleAreaTextColor(core::Color(0x123456u), SetOptions::undoable(r));
       },
       {0, 1, 1, 0, 0},
       kTitleRect},
      {"LegendAreaTransparent: legend rectangle",
       [](Chart& c, core::Rect* r) { c.setLegendAreaTransparent(false, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 0},
       kLegendRect},
      {"TitleAreaFont: recalculates, no undo",
       [](Chart& c, core::Rect* r) {
         // A font can alter the layout, and this row expects a recalculation and the whole chart
         // rectangle, where the title's text colour needs neither.
         c.setTitleAreaFont(core::Font(core::FontKind::Style, -12), SetOptions::undoable(r));
       },
       {0, 1, 1, 0, 1},
       kChartRect},
      {"RadarChartScaleType: no report",
       [](Chart& c, core::Rect* r) { c.setRadarChartScaleType(1, SetOptions::undoable(r)); },
       {1, 0, 1, 0, 0},
       kChartRect},
      {"Orientation of a column chart: recalculation only",
       [](Chart& c, core::Rect* r) { c.setOrientation(1, SetOptions::undoable(r)); },
       {0, 0, 0, 0, 1},
       kChartRect},
      {"Animation: report only, rectangle untouched",
       [](Chart& c, core::Rect* r) { c.setAnimation(1, SetOptions::undoable(r)); },
       {0, 1, 0, 0, 0},
       kSentinel},
      {"CurrentSeries: undo whatever asked, no report",
       [](Chart& c, core::Rect* r) { c.setCurrentSeries(5, SetOptions::notifying(r)); },
       {1, 0, 1, 0, 0},
       kChartRect},
      {"CurrentPoint: plot rectangle",
       [](Chart& c, core::Rect* r) { c.setCurrentPoint(3, SetOptions::undoable(r)); },
       {1, 0, 1, 0, 0},
       kPlotRect},
      {"DataTableFormat, same text: plot rectangle",
       [](Chart& c, core::Rect* r) {
         // Another text that is never compared, but with a smaller effect than LabelValueFormat:
         // no undo, no recalculation and only the plot rectangle.
         c.setDataTableFormat(c.getDataTableFormat(), SetOptions::undoable(r));
       },
       {0, 1, 1, 0, 0},
       kPlotRect},
      {"MaxValue: never compared",
       [](Chart& c, core::Rect* r) { c.setMaxValue(core::Numeric(0), SetOptions::undoable(r)); },
       {1, 1, 1, 0, 1},
       kChartRect},
      {"BaseValue: no undo",
       [](Chart& c, core::Rect* r) { c.setBaseValue(core::Numeric(5), SetOptions::undoable(r)); },
       {0, 1, 1, 0, 1},
       kChartRect},
      {"SeriesInRows: no recalculation",
       [](Chart& c, core::Rect* r) { c.setSeriesInRows(true, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 0},
       kChartRect},
      {"ChartType, same type: still runs and tells the host",
       [](Chart& c, core::Rect* r) { c.setChartType(c.getChartType(), SetOptions::undoable(r)); },
       {1, 1, 1, 1, 1},
       kChartRect},
      {"ShowTitle false: title rectangle",
       [](Chart& c, core::Rect* r) { c.setShowTitle(false, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 0},
       kTitleRect},
      {"ShowLegend false: chart rectangle",
       [](Chart& c, core::Rect* r) { c.setShowLegend(false, SetOptions::notifying(r)); },
       {0, 1, 1, 0, 0},
       kChartRect},
      {"PlotAreaBorder: the plot takes it up and recalculates",
       [](Chart& c, core::Rect* r) {
         // The new border reaches the plot, which accounts for the recalculation here. No undo is
         // recorded although the options ask for it.
         c.setPlotAreaBorder(core::KyBorder(1, 2, core::kControlsBordersClass),
                             SetOptions::undoable(r));
       },
       {0, 1, 1, 0, 1},
       kChartRect},
      {"PointsAxisValuesSource: the common tail",
       [](Chart& c, core::Rect* r) { c.setPointsAxisValuesSource(1, SetOptions::undoable(r)); },
       {1, 1, 1, 0, 1},
       kChartRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tally before = tally();
    // The sentinel matters for the Animation row, which reports a change yet must hand the
    // rectangle back untouched.
    core::Rect invalid = kSentinel;
    c.write(engine(), &invalid);
    // Equality covers all five counters, so a step that runs twice fails the row just as a missing
    // one does.
    EXPECT_EQ(tally() - before, c.expected);
    EXPECT_EQ(invalid, c.invalid);
  }
}

// The interface's own setters take no options and no rectangle. They report and repaint by
// themselves and leave undo out, apart from the rows that expect a 1 in the first place, such as
// the detection methods and the bubble source.
TEST_F(ChartChangeProtocolTest, MainInterfaceSettersRedrawWithoutUndo) {
  struct Case {
    const char* name;
    // These writes go through IChart, not the engine class, so that the interface's forwarding is
    // covered as well.
    std::function<void(IChart&)> write;
    Tally expected;
  };
  // Order matters for two rows: the detection method is first set to 1, and AutoMaxValue false
  // then has to replace it. That second write gives an empty tally, so the counters alone could
  // not show that it did anything.
  const Case cases[] = {
      {"full class", [](IChart& c) { c.setSplineStrainNotify(50); }, {0, 1, 1, 0, 1}},
      {"no recalculation class", [](IChart& c) { c.setOutlineNotify(true); }, {0, 1, 1, 0, 0}},
      {"no comparison class",
       [](IChart& c) { c.setLabelPercentFormatNotify(c.getLabelPercentFormat()); },
       {0, 1, 1, 0, 1}},
      {"radar scale: repaint only",
       [](IChart& c) { c.setRadarChartScaleTypeNotify(1); },
       {0, 0, 1, 0, 0}},
      {"detection method: the one that records undo",
       [](IChart& c) { c.setMaxValueDetectionMethod(1); },
       {1, 1, 1, 0, 1}},
      {"AutoMaxValue false: method only",
       [](IChart& c) { c.setAutoMaxValue(false); },
       {0, 0, 0, 0, 0}},
      {"ChartType, same type",
       [](IChart& c) { c.setChartTypeNotify(c.getChartType()); },
       {0, 1, 1, 1, 1}},
      {"forwarder to the title text",
       [](IChart& c) { c.setTitleTextNotify(text(u"Sales")); },
       {0, 1, 1, 0, 1}},
      {"series order: report and repaint",
       [](IChart& c) { c.setSeriesOrderInLegend(2); },
       {0, 1, 1, 0, 0}},
      {"skipped values: recalculates too",
       [](IChart& c) { c.setNonnumericValueUse(2); },
       {0, 1, 1, 0, 1}},
      {"selection mode: report only", [](IChart& c) { c.setSelectionMode(3); }, {0, 1, 0, 0, 0}},
      {"bubble source records undo",
       [](IChart& c) { c.setBubbleSizeValueSource(1); },
       {1, 1, 1, 0, 1}},
      {"bubble sizing does not", [](IChart& c) { c.setBubbleSizing(3); }, {0, 1, 1, 0, 1}},
      {"points-axis method",
       [](IChart& c) { c.setPointsAxisMaxValueDetectionMethod(2); },
       {1, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The snapshot keeps one row's reports out of the next, since all rows write to the same
    // chart.
    Tally before = tally();
    c.write(chart());
    EXPECT_EQ(tally() - before, c.expected);
  }
  // The earlier row stored 1, so reading 2 here proves that AutoMaxValue false wrote the method
  // even though nobody was told.
  EXPECT_EQ(chart().getMaxValueDetectionMethod(), 2)
      << "AutoMaxValue false means UseValueWithLimitations";
  // The flag has to agree with the method: with limitations in use the maximum no longer counts as
  // automatic.
  EXPECT_FALSE(chart().getAutoMaxValueFlag());
}

// A colour that is not on screen, because its area is transparent or hidden, needs no repaint. The
// rows put the chart into such a state first and then look at the repaint count alone.
TEST_F(ChartChangeProtocolTest, RepaintOnlyWhileTheChangeCanBeSeen) {
  struct Case {
    const char* name;
    // Brings the chart into the state the row is about. What it sets stays set for the following
    // rows.
    std::function<void(Chart&)> prepare;
    Write write;
    int32_t repaints;
  };
  // Orientation appears here as the counterpart of the column chart row in the table of real
  // changes: that one recalculates without a repaint, while after the switch to type 22 the same
  // write repaints once.
  const Case cases[] = {
      {"BackColor of an opaque chart", [](Chart&) {},
       [](Chart& c, core::Rect* r) {
         c.setBackColor(core::Color(0x010203u), SetOptions::undoable(r));
       },
       1},
      {"BackColor of a transparent chart", [](Chart& c) { c.setTransparentNotify(true); },
       [](Chart& c, core::Rect* r) {
         c.setBackColor(core::Color(0x010203u), SetOptions::undoable(r));
       },
       0},
      {"title BackColor while the title area is transparent", [](Chart&) {},
       [](Chart& c, core::Rect* r) {
         c.setTitleAreaBackColor(core::Color(0x010203u), SetOptions::undoable(r));
       },
       0},
      {"legend BackColor of an opaque legend",
       [](Chart& c) { c.setLegendAreaTransparentNotify(false); },
       [](Chart& c, core::Rect* r) {
         c.setLegendAreaBackColor(core::Color(0x010203u), SetOptions::undoable(r));
       },
       1},
      {"title BorderColor while the title is hidden", [](Chart& c) { c.setShowTitleNotify(false); },
       [](Chart& c, core::Rect* r) {
         c.setTitleAreaBorderColor(core::Color(0x010203u), SetOptions::undoable(r));
       },
       0},
      {"Orientation of a surface chart", [](Chart& c) { c.setChartTypeNotify(22); },
       [](Chart& c, core::Rect* r) { c.setOrientation(1, SetOptions::undoable(r)); }, 1},
      {"main interface BackColor of a transparent chart",
       [](Chart& c) { c.setTransparentNotify(true); },
       [](Chart& c, core::Rect*) { c.setBackColorNotify(core::Color(0x0A0B0Cu)); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(engine());
    // Taken after the preparation, whose own setters repaint and would otherwise be counted as
    // part of the write.
    Tally before = tally();
    core::Rect invalid = kSentinel;
    c.write(engine(), &invalid);
    // Only repaints are compared, so a row that expects 0 says nothing about reports, undo or
    // recalculation.
    EXPECT_EQ((tally() - before).invalidateView, c.repaints);
  }
}

// Border, transparency and border colour are mirrored to the host extension before the comparison
// with the stored value. The host thus hears of a write that changes nothing, while the rest of
// the change sequence is skipped.
TEST_F(ChartChangeProtocolTest, HostHearsOfTheFrameFirstChangedOrNot) {
  core::Rect invalid;
  engine().setBorder(engine().getBorder(), SetOptions::undoable(&invalid));
  engine().setTransparent(false, SetOptions::undoable(&invalid));
  engine().setBorderColor(engine().getBorderColor(), SetOptions::undoable(&invalid));
  EXPECT_EQ(extension().count("setBorder"), 1);
  EXPECT_EQ(extension().count("setTransparent"), 1);
  EXPECT_EQ(extension().count("setBorderColor"), 1);
  // Shows that the three calls above come from the mirroring step alone: had a setter gone past
  // its comparison, a change report would have followed.
  EXPECT_EQ(extension().count("chartChanged"), 0) << "none of the values changed";
}

// Showing or hiding is stored as a placement, and the number that stands for "shown" depends on
// the compatibility version. The setters write and report on every call, even when the placement
// is already the requested one.
TEST_F(ChartChangeProtocolTest, ShowTitleAndLegendFollowTheVersionAndAreNeverCompared) {
  struct Case {
    const char* name;
    int32_t version;
    bool show;
    int32_t title;
    int32_t legend;
  };
  // 80311 and 80312 sit on either side of the switch. Up to the first, shown means title 1 and
  // legend 5; from the second on, both become 0. Hidden is 8 for the title and 6 for the legend.
  const Case cases[] = {
      {"80311 shown: by coordinates", 80311, true, 1, 5},
      {"80312 shown: automatic", 80312, true, 0, 0},
      {"hidden", 80324, false, 8, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The version has to be in place before the writes, because they choose the placement by it.
    setCompatibilityVersion(c.version);
    core::Rect invalid;
    Tally before = tally();
    engine().setShowTitle(c.show, SetOptions::notifying(&invalid));
    // The same write a second time, which a comparing setter would drop. It is what makes the
    // expected number of reports 3 and not 2.
    engine().setShowTitle(c.show, SetOptions::notifying(&invalid));
    engine().setShowLegend(c.show, SetOptions::notifying(&invalid));
    EXPECT_EQ(chart().getTitleAreaPlacement(), c.title);
    EXPECT_EQ(chart().getLegendAreaPlacement(), c.legend);
    // The getter turns the placement back into a flag, so 1 and 0 must both read as shown and 8 as
    // hidden.
    EXPECT_EQ(chart().getShowTitle(), c.show);
    EXPECT_EQ(chart().getShowLegend(), c.show);
    // Two title writes and one legend write make three reports.
    EXPECT_EQ((tally() - before).chartChanged, 3) << "every write is reported";
  }
}

// The guard suspends the chart for its scope. Values and undo records go through at once, while
// recalculation and reports are held back and made up for by a single recalculation when the guard
// ends.
TEST_F(ChartChangeProtocolTest, UnderAGuardManyChangesGiveOneRecalculation) {
  Tally before = tally();
  {
    ChartUpdateGuard<IChart> guard(&chart());
    ASSERT_TRUE(guard.isSuspending());
    {
      // A guard on a chart that is already suspended takes no ownership, so its end must not
      // resume the chart. The writes that follow this block rely on that: they still expect no
      // recalculation.
      ChartUpdateGuard<IChart> inner(&chart());
      EXPECT_FALSE(inner.isSuspending()) << "the outer guard owns the suspension";
    }
    core::Rect invalid;
    // Each step writes a value different from the last, so all 20 are real changes and none is
    // dropped by the comparison.
    for (int32_t i = 1; i <= 20; ++i)
      engine().setSplineStrain(i, SetOptions::silent().reportingInto(&invalid).recordingUndo());
    engine().setLabelType(4, SetOptions::silent().reportingInto(&invalid).recordingUndo());
    // An interface setter, which would normally report to the host by itself. It is held back too
    // and adds no undo record.
    chart().setShowScaleNotify(false);
    // Checked inside the guard's scope, because the pending recalculation runs as soon as the
    // scope is left.
    EXPECT_EQ((tally() - before).recalculations, 0u);
    EXPECT_EQ((tally() - before).chartChanged, 0);
    EXPECT_EQ(engine().getSplineStrain(), 20) << "values are stored while suspended";
  }
  // Taken after the guard's destructor has resumed the chart, with the snapshot from before the
  // guard, so it covers the suspended phase and the resumption together.
  Tally change = tally() - before;
  EXPECT_EQ(change.recalculations, 1u) << "one recalculation on resumption";
  // 20 spline writes and one label write asked for undo, which gives 21. Suspension does not merge
  // them into one step.
  EXPECT_EQ(change.recordUndo, 21) << "undo requests are still honoured";
  EXPECT_EQ(change.chartChanged, 0)
      << "resumption reports to the chart's own listeners, not the host";
  // The end of the outer guard must leave no suspension behind, or the chart would never
  // recalculate again.
  EXPECT_FALSE(chart().areUpdatesSuspended());
}

// Switching refresh off also makes the chart count as suspended, but it holds back less than a
// guard does: undo, report and repaint still happen, and only the recalculation waits.
TEST_F(ChartChangeProtocolTest, RefreshOffSkipsRecalculationButStillReports) {
  chart().setRefreshEnabled(false);
  EXPECT_TRUE(chart().areUpdatesSuspended());
  Tally before = tally();
  core::Rect invalid;
  engine().setLabelType(9, SetOptions::undoable(&invalid));
  // The same setter gives {1, 1, 1, 0, 1} on a refreshing chart, so the last place is the only
  // difference.
  EXPECT_EQ(tally() - before, (Tally{1, 1, 1, 0, 0}));
  chart().setRefreshEnabled(true);
  // Measured from the same snapshot as above, so the 1 is the postponed recalculation that
  // switching refresh on makes up for.
  EXPECT_EQ((tally() - before).recalculations, 1u);
}

// The stamp is renewed when an undoable type write brings another type or finds a zero stamp. The
// steps below go through the combinations in an order where each relies on the stamp and type left
// by the one before.
TEST_F(ChartChangeProtocolTest, ResetStampIsRenewedOnlyByUndoableTypeChanges) {
  core::Rect invalid;
  // The setter keeps the stamp within seven digits: 123456789 modulo 10,000,000 is 3456789.
  engine().setResetStamp(123456789u);
  EXPECT_EQ(chart().getResetStamp(), 3456789u);

  // A real change of type, but without undo in the options, which is how this write keeps the
  // stamp.
  engine().setChartType(chartTypeNumber(ChartType::Pie),
                        SetOptions::silent().reportingInto(&invalid));
  EXPECT_EQ(chart().getResetStamp(), 3456789u) << "loading never renews the stamp";
  engine().setChartType(chartTypeNumber(ChartType::Pie), SetOptions::undoable(&invalid));
  EXPECT_EQ(chart().getResetStamp(), 3456789u) << "the same type keeps a stamp that is set";

  // A renewed stamp is the monotonic clock's milliseconds modulo 10,000,000.
  host::ManualMicrosecondClock clock(98'765'432'100u);
  // Zero stands for "not set". It makes the next undoable write renew the stamp although the type
  // stays Pie.
  engine().setResetStamp(0);
  engine().setChartType(chartTypeNumber(ChartType::Pie), SetOptions::undoable(&invalid));
  // 98,765,432,100 microseconds are 98,765,432 whole milliseconds, and modulo 10,000,000 that
  // leaves 8765432.
  EXPECT_EQ(chart().getResetStamp(), 8765432u) << "a zero stamp is renewed even for the same type";

  // Moves the clock on by 1,234 milliseconds, so a renewed stamp must differ from the last one:
  // 8765432 + 1234 = 8766666.
  clock.advance(1'234'000u);
  engine().setChartType(chartTypeNumber(ChartType::Line), SetOptions::undoable(&invalid));
  EXPECT_EQ(chart().getResetStamp(), 8766666u) << "another type renews the stamp";
}

// Setting a name asks the host for a binder. Without one the call returns false and stores
// nothing, yet the undo record and the change report have been made by then; only the repaint is
// left out.
TEST_F(ChartChangeProtocolTest, DataSourceNameWithoutBinderIsRefused) {
  EXPECT_FALSE(engine().setDataSourceName(u"Orders", true));
  EXPECT_TRUE(chart().getDataSourceName().empty()) << "a refused name is not stored";
  EXPECT_EQ(extension().count("getDataSourceBinder"), 1);
  EXPECT_EQ(extension().count("recordUndo"), 1);
  EXPECT_EQ(extension().count("chartChanged"), 1);
  EXPECT_EQ(extension().count("invalidateView"), 0);

  // Forgets the calls of the refused attempt, so that the counts below belong to the detaching
  // call alone.
  extension().clearCalls();
  // Success shows in the repaint, which the refused name did not cause.
  EXPECT_TRUE(engine().setDataSourceName(u"", true))
      << "an empty name detaches, which always succeeds";
  EXPECT_EQ(extension().count("invalidateView"), 1);
}

// Derives from the plain engine fixture because the chart must be created by the test itself,
// after the host extension's class has been withdrawn.
class ChartWithoutHostTest : public ChartEngineTest {};

TEST_F(ChartWithoutHostTest, ChangesGoToTheChartsOwnListeners) {
  // Has to come before the chart is created: the extension is made during construction, and
  // withdrawing its class later would leave this chart with a host.
  ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
  com::ComPtr<IChart> chart = createChart();
  ASSERT_TRUE(chart);
  Chart& engine = body(chart);

  // Lives on the stack and only counts its references; Release never deletes it, whatever the
  // count reaches.
  struct Listener final : ChartChangeListener {
    HRESULT QueryInterface(const IID& iid, void** out) override {
      // Answers for its own interface and for IUnknown, and clears the out pointer for the rest,
      // as COM requires.
      if (iid != IUnknown::iid && iid != ChartChangeListener::iid) {
        *out = nullptr;
        return E_NOINTERFACE;
      }
      *out = static_cast<ChartChangeListener*>(this);
      AddRef();
      return S_OK;
    }
    uint32_t AddRef() override { return ++references; }
    uint32_t Release() override { return --references; }
    void changed() override { ++notifications; }
    // Starts at 1 for the stack variable itself, so references taken by the connection point come
    // on top.
    uint32_t references = 1;
    int32_t notifications = 0;
  } listener;
  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(chart.as<IConnectionPointContainer>()->FindConnectionPoint(
                ids::kIID_ChartChangeListener, point.put()),
            S_OK);
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(&listener, &cookie), S_OK);

  core::Rect invalid;
  engine.setLabelType(3, SetOptions::undoable(&invalid));
  EXPECT_EQ(listener.notifications, 1) << "recordUndo and the repaint need no host";
  // The type is already 3, so the setter stops at its comparison and the listener hears nothing.
  engine.setLabelType(3, SetOptions::undoable(&invalid));
  EXPECT_EQ(listener.notifications, 1);
  engine.setLabelValueFormat(engine.getLabelValueFormat(), SetOptions::undoable(&invalid));
  EXPECT_EQ(listener.notifications, 2) << "the same multi-language text is a change";

  // A baseline for the engine's own request counter, since there is no host here to count through.
  uint64_t recalculations = engine.recalculationRequests();
  {
    ChartUpdateGuard<IChart> guard(chart.get());
    // Writes 10 to 19, ten different values, so without the guard each would be reported and
    // recalculated.
    for (int32_t i = 0; i < 10; ++i)
      engine.setGaugeThickness(i + 10, SetOptions::undoable(&invalid));
    EXPECT_EQ(listener.notifications, 2);
  }
  // Resuming goes from 2 to 3: the ten held-back changes reach the listener as one notification.
  EXPECT_EQ(listener.notifications, 3) << "one report after the guard";
  EXPECT_EQ(engine.recalculationRequests() - recalculations, 1u)
      << "one recalculation after the guard";
  // The chart is declared before the listener and so is destroyed after it. Without this call it
  // would keep a pointer to a listener that no longer exists.
  EXPECT_EQ(point->Unadvise(cookie), S_OK);
}

}  // namespace
}  // namespace chart::test
