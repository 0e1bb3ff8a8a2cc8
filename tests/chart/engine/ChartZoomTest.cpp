// Zoom and scale factor, the area geometry of the main interface, the plot view rectangle and the
// publication of scroll bars to the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

class ChartZoomTest : public ChartEngineTest {
 protected:
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
};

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
    process().hostExtensionSettings().dpi = c.dpi;
    com::ComPtr<IChart> chart = createChart();
    body(chart).areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 400, 300);
    chart->setZoom(c.zoom, false);
    EXPECT_EQ(chart->getZoom(), c.zoom);
    EXPECT_DOUBLE_EQ(chart->getScaleFactor(), c.scale);
    EXPECT_EQ(*chart->getBounds(), core::Rect(0, 0, 400, 300)) << "the bounds stay";
    chart->setZoom(c.zoom, true);
    EXPECT_EQ(*chart->getBounds(), core::Rect()) << "resetBounds empties the chart rectangle";
  }
}

TEST_F(ChartZoomTest, AreaCoordinatesGoOutLeftTopRightBottom) {
  struct Case {
    const char* name;
    int32_t version;
    bool exact;
  };
  const Case cases[] = {{"current host: exact", 80324, true}, {"old host: through a double", 80310, false}};
  const core::Numeric fine = core::Numeric::fromString("0.12345678901234567890");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    chart->setPlotAreaCoordinatesSet(false);
    chart->setAreaCoordinates(kAreaPlot, core::Numeric(1), core::Numeric(2), core::Numeric(3), fine);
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

    chart->setAreaCoordinatesGiven(kAreaPlot, false);
    EXPECT_FALSE(chart->getPlotAreaCoordinatesSet());
  }
}

TEST_F(ChartZoomTest, AnUnknownAreaNumberReadsAndWritesNothing) {
  com::ComPtr<IChart> chart = createChart();
  for (int32_t area : {0, 4, -1}) {
    SCOPED_TRACE(area);
    core::Numeric a(7), b(7), c(7), d(7);
    chart->setAreaCoordinates(area, core::Numeric(1), core::Numeric(1), core::Numeric(1), core::Numeric(1));
    chart->getAreaCoordinates(area, a, b, c, d);
    EXPECT_EQ(a, core::Numeric(7));
    int32_t left = 9, top = 9, right = 9, bottom = 9;
    chart->setAreaFrameRect(area, 1, 2, 3, 4);
    chart->getAreaFrameRect(area, left, top, right, bottom);
    chart->getAreaContentRect(area, left, top, right, bottom);
    EXPECT_EQ(left + top + right + bottom, 36);
    chart->setAreaCoordinatesGiven(area, true);
  }
  core::Rect frame;
  chart->setAreaFrameRect(kAreaLegend, 10, 20, 110, 220);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  chart->getAreaFrameRect(kAreaLegend, left, top, right, bottom);
  EXPECT_EQ(core::Rect(left, top, right, bottom), core::Rect(10, 20, 110, 220));
  chart->setAreaFrameRect(kAreaPlot, 1, 2, 3, 4);
  chart->getCurrentPlotFrameRect(frame);
  EXPECT_EQ(frame, core::Rect(1, 2, 3, 4));
}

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
    if (!c.withExtension) ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
    com::ComPtr<IChart> chart = createChart();
    body(chart).areasLayout().plotHolder().contentRect = c.content;
    ChartTestAccess::setScrollBarVisible(body(chart), 0, c.horizontal);
    ChartTestAccess::setScrollBarVisible(body(chart), 1, c.vertical);
    core::Rect view;
    chart->getPlotViewRect(view);
    EXPECT_EQ(view, c.view);
    core::Rect content;
    chart->getCurrentPlotContentRect(content);
    EXPECT_EQ(content, c.content);
  }
}

TEST_F(ChartZoomTest, PublishingTellsTheHostOfChangesThenMovesTheVisibleBars) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  body(chart).areasLayout().plotHolder().contentRect = core::Rect(0, 0, 200, 100);
  body(chart).areasLayout().legendHolder().contentRect = core::Rect(210, 10, 300, 90);
  for (int32_t kind : {0, 1, 2}) ChartTestAccess::setScrollBarVisible(body(chart), kind, true);

  struct Step {
    const char* name;
    std::vector<std::string> calls;
  };
  const Step steps[] = {
      {"first publication shows all three",
       {"showScrollBar 0 (0,83,183,100)", "showScrollBar 1 (183,0,200,83)", "showScrollBar 2 (283,10,300,90)",
        "moveScrollBar 0 (0,83,183,100)", "moveScrollBar 1 (183,0,200,83)", "moveScrollBar 2 (283,10,300,90)"}},
      {"unchanged bars are only moved",
       {"moveScrollBar 0 (0,83,183,100)", "moveScrollBar 1 (183,0,200,83)", "moveScrollBar 2 (283,10,300,90)"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    extension->clearCalls();
    chart->publishScrollBars();
    EXPECT_EQ(extension->calls(), step.calls);
  }
  ChartTestAccess::setScrollBarVisible(body(chart), 0, false);
  ChartTestAccess::setScrollBarVisible(body(chart), 2, false);
  extension->clearCalls();
  chart->publishScrollBars();
  EXPECT_EQ(extension->calls(), (std::vector<std::string>{"hideScrollBar 0", "hideScrollBar 2",
                                                          "moveScrollBar 1 (183,0,200,100)"}));
  EXPECT_FALSE(chart->getPublishedHorizontalScrollBar());
  EXPECT_TRUE(chart->getPublishedVerticalScrollBar());
}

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
    com::ComPtr<IChart> chart = createChart();
    ChartTestAccess::setScrollBarVisible(body(chart), 1, true);
    if (host::FakeChartHostExtension* extension = extensionOf(chart)) extension->clearCalls();
    chart->publishScrollBars();
    EXPECT_FALSE(chart->getPublishedVerticalScrollBar());
    if (host::FakeChartHostExtension* extension = extensionOf(chart)) {
      EXPECT_EQ(extension->count("showScrollBar"), 0);
      EXPECT_EQ(extension->count("moveScrollBar"), 0);
    }
  }
}

}  // namespace
}  // namespace chart::test
