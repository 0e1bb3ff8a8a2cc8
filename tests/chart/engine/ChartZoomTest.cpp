// Zoom and scale factor, the area geometry of the main interface, the plot view rectangle and the
// publication of scroll bars to the host.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/CustomModelStub.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

/// A custom model whose plot has the scroll bars it is told to have, the horizontal one with the
/// range it is given.
class ScrollingModel final : public CustomModelStub {
 public:
  // The horizontal range is written even when that bar is reported as hidden. The three vertical
  // range parameters are unnamed and never written, so the vertical range keeps whatever the
  // caller passed in; the scrolling test relies on this when it expects a vertical position of 1
  // to survive.
  void computeScrollBars(bool* horizontalVisible, int32_t* horizontalLast, int32_t* horizontalPage,
                         int32_t* horizontalFirst, bool* verticalVisible, int32_t*, int32_t*,
                         int32_t*, grphcs::IGraphics*) override {
    *horizontalVisible = horizontal;
    *horizontalLast = 9;
    *horizontalPage = 4;
    *horizontalFirst = first;
    *verticalVisible = vertical;
  }
  // Counted apart from refresh because the chart calls the two in different cases: a legend scroll
  // is expected to reach scrolled but not refresh.
  void scrolled() override { ++scrolledCalls; }
  void refresh(int32_t) override { ++refreshCalls; }

  bool horizontal = true;
  bool vertical = false;
  // Deliberately not zero, so that a position taken over from the model can be told from one the
  // chart has never set.
  int32_t first = 2;
  int32_t scrolledCalls = 0;
  int32_t refreshCalls = 0;
};

// Adds two helpers to the engine fixture: one brings the plot's scroll bars into a wanted state by
// way of a model, the other finds the fake host's record of calls for a given chart.
class ChartZoomTest : public ChartEngineTest {
 protected:
  /// The plot's scroll bars as the chart's update leaves them when the host's model reports them.
  static void showPlotScrollBars(IChart& chart, ScrollingModel& model, bool horizontal,
                                 bool vertical) {
    // The flags have to be set before the update, because the chart learns the bars' visibility
    // from the model's computeScrollBars. The same update also decides about the legend's bar, so
    // a test that wants one must set up the legend before calling this helper.
    model.horizontal = horizontal;
    model.vertical = vertical;
    chart.setCustomModel(&model);
    chart.updateScrollBars(nullptr);
  }
  // Searches the process's extensions for the one whose chart is this very object, comparing
  // IUnknown pointers. Gives nullptr when the chart has no extension, as after the extension class
  // has been withdrawn, so tests that cover that case must check the result. The pointer is not
  // owned.
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
};

// The scale is the host's DPI over 96 times the zoom over 100: 144 / 96 * 150 / 100 = 1.5 * 1.5 =
// 2.25. A zoom of -1 enters that product as the unsigned 4294967295, while getZoom still hands
// back -1.
TEST_F(ChartZoomTest, TheScaleFactorFollowsZoomAndHostDpi) {
  struct Case {
    const char* name;
    int32_t dpi;
    int32_t zoom;
    double scale;
  };
  const Case cases[] = {
      {"plain", 96, 100, 1.0},
      {"zoom 150 on a 144-DPI host", 144, 150, 2.25},
      {"zoom 50", 96, 50, 0.5},
      {"a negative zoom read as unsigned", 96, -1, 4294967295.0 / 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the chart is created, so the value holds whether it is read at creation or later.
    process().hostExtensionSettings().dpi = c.dpi;
    com::ComPtr<IChart> chart = createChart();
    // Written straight into the holder that getBounds reads from, which gives the reset below
    // something to empty without running a layout.
    body(chart).areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 400, 300);
    chart->setZoom(c.zoom, false);
    EXPECT_EQ(chart->getZoom(), c.zoom);
    EXPECT_DOUBLE_EQ(chart->getScaleFactor(), c.scale);
    EXPECT_EQ(*chart->getBounds(), core::Rect(0, 0, 400, 300)) << "the bounds stay";
    // The zoom is the same as in the call before, so this also pins that the reset does not depend
    // on the zoom changing.
    chart->setZoom(c.zoom, true);
    EXPECT_EQ(*chart->getBounds(), core::Rect()) << "resetBounds empties the chart rectangle";
  }
}

// The flag decides whether new coordinates take effect within the call. The expected frame is left
// 0.5 * 400 = 200, top 0.1 * 300 = 30, right 400 - 0.1 * 400 = 360 and bottom 300 - 0.5 * 300 =
// 150.
TEST_F(ChartZoomTest, GivenAreaCoordinatesArrangeTheAreasAtOnce) {
  // A legend placed by its coordinates (placement 5) in a chart of 400 x 300: left 0.5 and top
  // 0.1 from the left and top edges, right 0.1 and bottom 0.5 from the right and bottom edges.
  struct Case {
    const char* name;
    bool given;
    bool moves;
  };
  const Case cases[] = {{"given: arranged at once", true, true},
                        {"not given: kept for later", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    chart->setSeriesCountNotify(2);
    chart->setLegendAreaPlacementNotify(5);
    body(chart).setBounds(core::Rect(0, 0, 400, 300));
    // Taken after setBounds, so the frame already reflects the chart's size and any later
    // difference comes from the coordinates. Nothing between the setter and the second reading
    // asks for a layout.
    std::array<int32_t, 4> before{};
    chart->getAreaFrameRect(kAreaLegend, before[0], before[1], before[2], before[3]);
    body(chart).setLegendAreaCoordinates(
        core::Numeric::fromString("0.5"), core::Numeric::fromString("0.1"),
        core::Numeric::fromString("0.1"), core::Numeric::fromString("0.5"), c.given);
    std::array<int32_t, 4> after{};
    chart->getAreaFrameRect(kAreaLegend, after[0], after[1], after[2], after[3]);
    if (c.moves)
      EXPECT_EQ(after, (std::array<int32_t, 4>{200, 30, 360, 150}));
    else
      EXPECT_EQ(after, before);
  }
}

// The two getters order their results differently. getAreaCoordinates gives left, top, right,
// bottom, as the setter takes them; getPlotAreaCoordinates gives left, right, top, bottom. With 1,
// 2 and 3 stored for left, top and right, a caller that mixes up the orders gets 2 and 3
// exchanged.
TEST_F(ChartZoomTest, AreaCoordinatesGoOutLeftTopRightBottom) {
  struct Case {
    const char* name;
    int32_t version;
    bool exact;
  };
  const Case cases[] = {{"current host: exact", 80324, true},
                        {"old host: through a double", 80310, false}};
  // Twenty decimals are more than a double can hold, so this value comes back changed if it passes
  // through one. The other coordinates are small whole numbers, which a double holds exactly, and
  // therefore compare equal for both versions.
  const core::Numeric fine = core::Numeric::fromString("0.12345678901234567890");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    // Cleared first, so that the flag found true further down must have been set by
    // setAreaCoordinates.
    chart->setPlotAreaCoordinatesSet(false);
    chart->setAreaCoordinates(kAreaPlot, core::Numeric(1), core::Numeric(2), core::Numeric(3),
                              fine);
    core::Numeric left, right, top, bottom;
    chart->getPlotAreaCoordinates(left, right, top, bottom);
    EXPECT_EQ(left, core::Numeric(1));
    EXPECT_EQ(right, core::Numeric(3));
    EXPECT_EQ(top, core::Numeric(2));
    EXPECT_EQ(bottom == fine, c.exact);
    EXPECT_TRUE(chart->getPlotAreaCoordinatesSet());

    core::Numeric a, b, cc, d;
    chart->getAreaCoordinates(kAreaPlot, a, b, cc, d);
    EXPECT_EQ(a, core::Numeric(1));
    EXPECT_EQ(b, core::Numeric(2));
    EXPECT_EQ(cc, core::Numeric(3));
    EXPECT_EQ(d == fine, c.exact);

    // The setter that takes an area number and the plot's own getter work on the same flag.
    chart->setAreaCoordinatesGiven(kAreaPlot, false);
    EXPECT_FALSE(chart->getPlotAreaCoordinatesSet());
  }
}

// For an unknown area number the setters have no effect and the getters leave the caller's
// variables untouched, so a caller has to initialize them. The known areas after the loop show
// that the same calls do work with a valid number.
TEST_F(ChartZoomTest, AnUnknownAreaNumberReadsAndWritesNothing) {
  com::ComPtr<IChart> chart = createChart();
  for (int32_t area : {0, 4, -1}) {
    SCOPED_TRACE(area);
    // Sevens differ from the ones written below, so a getter that stored anything would show.
    core::Numeric a(7), b(7), c(7), d(7);
    chart->setAreaCoordinates(area, core::Numeric(1), core::Numeric(1), core::Numeric(1),
                              core::Numeric(1));
    chart->getAreaCoordinates(area, a, b, c, d);
    EXPECT_EQ(a, core::Numeric(7));
    int32_t left = 9, top = 9, right = 9, bottom = 9;
    chart->setAreaFrameRect(area, 1, 2, 3, 4);
    chart->getAreaFrameRect(area, left, top, right, bottom);
    chart->getAreaContentRect(area, left, top, right, bottom);
    // Four untouched nines make 36; had the rectangle 1, 2, 3, 4 been stored and read back, the
    // sum would be 10.
    EXPECT_EQ(left + top + right + bottom, 36);
    chart->setAreaCoordinatesGiven(area, true);
  }
  core::Rect frame;
  chart->setAreaFrameRect(kAreaLegend, 10, 20, 110, 220);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  chart->getAreaFrameRect(kAreaLegend, left, top, right, bottom);
  EXPECT_EQ(core::Rect(left, top, right, bottom), core::Rect(10, 20, 110, 220));
  // Written by area number and read through the plot's own getter, which shows that both reach the
  // same frame.
  chart->setAreaFrameRect(kAreaPlot, 1, 2, 3, 4);
  chart->getCurrentPlotFrameRect(frame);
  EXPECT_EQ(frame, core::Rect(1, 2, 3, 4));
}

// The vertical bar takes its width from the right edge and the horizontal bar its height from the
// bottom edge: with the fake host's 17 pixels, 200 x 100 becomes 183 x 83. In the tiny area 10 -
// 17 = -7 would lie left of the start at 5, so the edge stops at 5 and the view is empty rather
// than inverted.
TEST_F(ChartZoomTest, ThePlotViewLeavesRoomForVisibleScrollBars) {
  struct Case {
    const char* name;
    bool withExtension;
    bool horizontal;
    bool vertical;
    core::Rect content;
    core::Rect view;
  };
  const Case cases[] = {
      {"no bars", true, false, false, {0, 0, 200, 100}, {0, 0, 200, 100}},
      {"both bars, host sizes", true, true, true, {0, 0, 200, 100}, {0, 0, 183, 83}},
      {"a tiny area never turns over", true, true, true, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {"no host: 16 pixels", false, true, true, {0, 0, 200, 100}, {0, 0, 184, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.withExtension) {
      // Has to happen before createChart, so that the chart gets no extension. Nothing in the loop
      // registers the class again, which is why the row without an extension stands last; a row
      // that needs one must go before it.
      ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
    }
    ScrollingModel model;
    com::ComPtr<IChart> chart = createChart();
    // Set directly, so the expected numbers depend on the bars alone and not on how a layout would
    // place the plot.
    body(chart).areasLayout().plotHolder().contentRect = c.content;
    showPlotScrollBars(*chart, model, c.horizontal, c.vertical);
    ASSERT_EQ(chart->isHorizontalScrollBarVisible(), c.horizontal);
    ASSERT_EQ(chart->isVerticalScrollBarVisible(), c.vertical);
    core::Rect view;
    chart->getPlotViewRect(view);
    EXPECT_EQ(view, c.view);
    core::Rect content;
    chart->getCurrentPlotContentRect(content);
    // Room for the bars comes off the view only; the content rectangle keeps its full size.
    EXPECT_EQ(content, c.content);
  }
}

// A publication first reports bars that appeared or vanished, in the order horizontal (0),
// vertical (1), legend (2), and then moves those that are visible. With 17 pixels per bar the
// horizontal one ends at 183 and the vertical one at 83, leaving the corner free; the legend's bar
// starts at 300 - 17 = 283.
TEST_F(ChartZoomTest, PublishingTellsTheHostOfChangesThenMovesTheVisibleBars) {
  ScrollingModel model;
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  // More legend entries than the legend's 80 pixels hold, and a model with both plot bars.
  ChartBuilder(body(chart)).data(30, 1);
  chart->setLegendAreaScrolling(true);
  body(chart).areasLayout().plotHolder().contentRect = core::Rect(0, 0, 200, 100);
  body(chart).areasLayout().legendHolder().contentRect = core::Rect(210, 10, 300, 90);
  // Comes after the legend's data, scrolling flag and rectangle, because the update inside it
  // works out the legend's bar from them.
  showPlotScrollBars(*chart, model, true, true);
  ASSERT_TRUE(chart->isLegendScrollBarVisible());

  struct Step {
    const char* name;
    std::vector<std::string> calls;
  };
  // The steps run on one chart and build on each other: the second shows no bar again because the
  // first publication was remembered.
  const Step steps[] = {
      {"first publication shows all three",
       {"showScrollBar 0 (0,83,183,100)", "showScrollBar 1 (183,0,200,83)",
        "showScrollBar 2 (283,10,300,90)", "moveScrollBar 0 (0,83,183,100)",
        "moveScrollBar 1 (183,0,200,83)", "moveScrollBar 2 (283,10,300,90)"}},
      {"unchanged bars are only moved",
       {"moveScrollBar 0 (0,83,183,100)", "moveScrollBar 1 (183,0,200,83)",
        "moveScrollBar 2 (283,10,300,90)"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    extension->clearCalls();
    chart->publishScrollBars();
    EXPECT_EQ(extension->calls(), step.calls);
  }
  // Switched off before the next update, which then drops the legend's bar together with the
  // horizontal one. Without a horizontal bar the vertical one runs down the full height, to 100
  // instead of 83.
  chart->setLegendAreaScrolling(false);
  showPlotScrollBars(*chart, model, false, true);
  ASSERT_FALSE(chart->isLegendScrollBarVisible());
  extension->clearCalls();
  chart->publishScrollBars();
  EXPECT_EQ(extension->calls(), (std::vector<std::string>{"hideScrollBar 0", "hideScrollBar 2",
                                                          "moveScrollBar 1 (183,0,200,100)"}));
  EXPECT_FALSE(chart->getPublishedHorizontalScrollBar());
  EXPECT_TRUE(chart->getPublishedVerticalScrollBar());
}

// Visible and published are separate states: the chart can find that a bar is needed while the
// host shows none. Published must stay false in that case, since it stands for what the host has
// been told to show.
TEST_F(ChartZoomTest, PublishedStateStaysWhenTheHostShowsNoScrollBars) {
  struct Case {
    const char* name;
    bool withExtension;
  };
  const Case cases[] = {{"host without scroll bars", true}, {"no host extension", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withExtension)
      process().hostExtensionSettings().supportsScrollBars = false;
    else
      ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
    ScrollingModel model;
    com::ComPtr<IChart> chart = createChart();
    showPlotScrollBars(*chart, model, false, true);
    ASSERT_TRUE(chart->isVerticalScrollBarVisible());
    // The lookup gives nullptr in the row without an extension, where there are no calls to clear
    // or count.
    if (host::FakeChartHostExtension* extension = extensionOf(chart)) extension->clearCalls();
    chart->publishScrollBars();
    EXPECT_FALSE(chart->getPublishedVerticalScrollBar());
    if (host::FakeChartHostExtension* extension = extensionOf(chart)) {
      EXPECT_EQ(extension->count("showScrollBar"), 0);
      EXPECT_EQ(extension->count("moveScrollBar"), 0);
    }
  }
}

TEST_F(ChartZoomTest, TheModelComputesThePlotBarsAndAShownBarIsRefreshedWhenItMoved) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ScrollingModel model;
  body(chart).areasLayout().plotHolder().contentRect = core::Rect(0, 0, 200, 100);
  showPlotScrollBars(*chart, model, true, true);
  ASSERT_TRUE(chart->isVerticalScrollBarVisible());
  // The bar has just been asserted visible, so the updates below must also take back a bar the
  // model no longer reports.
  model.vertical = false;

  struct Step {
    const char* name;
    int32_t first;
    bool publishFirst;
    int32_t refreshes;
  };
  // The host is asked to refresh a bar only if it shows that bar and the position differs from the
  // last one. The third step publishes nothing itself: it relies on the bar published in the
  // second, and its first of 3 against the earlier 2 causes the single refresh.
  const Step steps[] = {
      {"a bar the host does not show yet", 2, false, 0},
      {"shown and unchanged", 2, true, 0},
      {"shown and moved", 3, false, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.publishFirst) chart->publishScrollBars();
    // Follows the publication, so that the calls made by publishing are not in the record being
    // counted.
    extension->clearCalls();
    model.first = step.first;
    chart->updateScrollBars(nullptr);
    EXPECT_EQ(extension->count("refreshScrollBar 0"), step.refreshes);
    EXPECT_TRUE(chart->isHorizontalScrollBarVisible());
    EXPECT_FALSE(chart->isVerticalScrollBarVisible());
    int32_t last = 0, page = 0, first = 0;
    chart->getScrollState(0, last, page, first);
    EXPECT_EQ(last, 9);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(first, step.first);
  }
}

// The layout pass and the repaint are expected in every row, even for the unknown kind 7, which
// moves no position. A model hears of scrolling for the plot and the legend alike but is refreshed
// for the plot only.
TEST_F(ChartZoomTest, ScrollingMovesThePositionArmsTheLayoutPassAndRepaints) {
  struct Case {
    const char* name;
    bool withModel;
    int32_t kind;
    int32_t delta;
    std::array<int32_t, 3> firsts;
    int32_t scrolled;
    int32_t refreshes;
  };
  // Scrolling the legend by -2 from 0 leaves -2: scrollBy does not limit the position, that is
  // left to updateScrollBars. In the vertical row with a model the horizontal position becomes the
  // model's 2, while the vertical 1 remains because the model writes no vertical range; the legend
  // row does not take over the 2.
  const Case cases[] = {
      {"horizontal", false, 0, 3, {3, 0, 0}, 0, 0},
      {"legend", false, 2, -2, {0, 0, -2}, 0, 0},
      {"an unknown kind moves nothing", false, 7, 3, {0, 0, 0}, 0, 0},
      {"vertical with a model", true, 1, 1, {2, 1, 0}, 1, 1},
      {"legend with a model", true, 2, 1, {0, 0, 1}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    host::FakeChartHostExtension* extension = extensionOf(chart);
    ScrollingModel model;
    if (c.withModel) chart->setCustomModel(&model);
    // Drops what creating the chart and attaching the model may have recorded, so that the one
    // invalidateView counted below belongs to scrollBy.
    extension->clearCalls();
    chart->scrollBy(c.delta, c.kind);
    for (int32_t kind : {0, 1, 2}) {
      int32_t last = 0, page = 0, first = 0;
      chart->getScrollState(kind, last, page, first);
      EXPECT_EQ(first, c.firsts[static_cast<std::size_t>(kind)]) << kind;
    }
    EXPECT_TRUE(chart->getLayoutPassPending());
    EXPECT_EQ(extension->count("invalidateView"), 1);
    EXPECT_EQ(model.scrolledCalls, c.scrolled);
    EXPECT_EQ(model.refreshCalls, c.refreshes);
  }
}

// The page is the number of whole rows that fit, and the first row may go no further than entries
// minus page. Ten entries with room for four and a half rows give a last index of 9, a page of 4
// and a highest first of 10 - 4 = 6, so the requested 8 becomes 6 and rows 6 to 9 are shown.
TEST_F(ChartZoomTest, AScrollingLegendWhoseRowsDoNotFitGetsItsBarAndAClampedPosition) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(10, 2);
  chart->setLegendAreaScrolling(true);
  ASSERT_TRUE(chart->getShowLegend());
  // Rows of the legend font's height plus two pixels, measured as the chart measures them.
  com::ComPtr<grphcs::IGraphics> measuring = createGraphics(1, 1, 0);
  ASSERT_TRUE(measuring);
  core::KyLogFont font;
  ASSERT_EQ(engine.createLegendFont(measuring.get(), font), S_OK);
  int32_t fontHeight = 0;
  ASSERT_EQ(measuring->getFontHeight(font, &fontHeight), S_OK);
  // Derived from the measured font rather than written as a number, so the expected page holds
  // whatever height the font has on the machine that runs the test.
  const int32_t row = fontHeight + engine.twoPixelsScaled();
  AreaPlacementHolder& legend = engine.areasLayout().legendHolder();
  // The extra half row shows that a partly visible row does not count towards the page.
  legend.contentRect = core::Rect(0, 0, 100, 4 * row + row / 2);

  chart->scrollBy(8, host::kScrollBarLegend);
  chart->updateScrollBars(nullptr);
  EXPECT_TRUE(chart->isLegendScrollBarVisible());
  int32_t last = 0, page = 0, first = 0;
  chart->getScrollState(host::kScrollBarLegend, last, page, first);
  EXPECT_EQ(last, 9);
  EXPECT_EQ(page, 4);
  EXPECT_EQ(first, 6) << "clamped so that a full page stays shown";

  // Rows that fit need no bar and start at the top again.
  legend.contentRect = core::Rect(0, 0, 100, 10 * row);
  chart->updateScrollBars(nullptr);
  EXPECT_FALSE(chart->isLegendScrollBarVisible());
  chart->getScrollState(host::kScrollBarLegend, last, page, first);
  EXPECT_EQ(first, 0);
}

// The selection frame is the outer rectangle of the selected area. Selecting the area that is
// already selected does not repaint, and an unknown number selects none but leaves the old frame
// in place, so the frame has meaning only together with the selected area.
TEST_F(ChartZoomTest, TheChartSelectsAnAreaWithItsFrameAndRepaintsOnlyOnChange) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ChartAreasLayout& layout = body(chart).areasLayout();
  layout.legendHolder().outerRect = core::Rect(10, 20, 110, 220);
  layout.plotHolder().outerRect = core::Rect(0, 0, 50, 50);
  struct Step {
    const char* name;
    int32_t area;
    int32_t selected;
    core::Rect frame;
    int32_t repaints;
  };
  // Run in order on one chart: the repaint count of a step depends on what the step before it
  // selected.
  const Step steps[] = {
      {"legend", kAreaLegend, kAreaLegend, {10, 20, 110, 220}, 1},
      {"the same area again", kAreaLegend, kAreaLegend, {10, 20, 110, 220}, 0},
      {"plot", kAreaPlot, kAreaPlot, {0, 0, 50, 50}, 1},
      {"an unknown number keeps the frame", 9, kAreaNone, {0, 0, 50, 50}, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    extension->clearCalls();
    chart->selectArea(step.area);
    EXPECT_EQ(chart->getSelectedArea(), step.selected);
    EXPECT_EQ(layout.selectionFrame(), step.frame);
    EXPECT_EQ(extension->count("invalidateView"), step.repaints);
    EXPECT_EQ(extension->count("areaSelected"), 0) << "the host is not told";
  }
  chart->selectArea(kAreaPlot);
  // The outer rectangle changes while the plot stays selected; syncSelectionFrame then has to take
  // over the new one without another selectArea.
  layout.plotHolder().outerRect = core::Rect(1, 2, 30, 40);
  chart->syncSelectionFrame();
  EXPECT_EQ(layout.selectionFrame(), core::Rect(1, 2, 30, 40));
}

// The host's answer decides whether the title stays selected once tracking ends, and without a
// host the selection is dropped. Tracking itself ends in either case.
TEST_F(ChartZoomTest, EndingTheTrackingKeepsTheSelectionOnlyWhenTheHostSaysSo) {
  struct Case {
    const char* name;
    bool withExtension;
    bool keep;
    int32_t selected;
  };
  const Case cases[] = {
      {"the host keeps it", true, true, kAreaTitle},
      {"the host drops it", true, false, kAreaNone},
      {"no host", false, false, kAreaNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process().hostExtensionSettings().keepAreaSelection = c.keep;
    if (!c.withExtension) {
      // Done before the chart is created and not undone in the loop, so this row too has to be the
      // last one.
      ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
    }
    com::ComPtr<IChart> chart = createChart();
    chart->selectArea(kAreaTitle);
    chart->beginAreaTracking();
    EXPECT_TRUE(body(chart).areasLayout().isSelectionTracking());
    chart->endAreaTracking();
    EXPECT_EQ(chart->getSelectedArea(), c.selected);
    EXPECT_FALSE(body(chart).areasLayout().isSelectionTracking());
  }
}

}  // namespace
}  // namespace chart::test
