// Editing a chart's areas with the mouse: clicks that select, drags that the host's tracking
// loop carries, and what the end of a drag stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/PainterSpies.h"
#include "painters/LegendPainter.h"
#include "platform/core/Border.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// Sets up charts whose areas can be edited, presses the mouse on them and checks what the area
// layout holds and what the host was told. The host is a fake: a press that starts tracking runs
// the loop kept in the process settings, and that loop plays the pointer by calling dragAreaTo
// before it returns the result. The loop must therefore be installed before onAreaMouseDown, which
// comes back only after the whole drag is over. The fake also records its calls by name, so the
// tests can check their order and count.
class ChartAreaEditingTest : public ChartEngineTest {
 protected:
  // Finds the extension by comparing its chart with this one as IUnknown pointers. The answer is
  // null when no extension belongs to the chart, so the tests assert on it before use.
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }

  // A 1000 x 500 chart in area editing with the plot selected and 6 x 6 handles on its frame.
  com::ComPtr<IChart> chartWithSelectedPlot() {
    return chartWithSelected(createChart(), kAreaPlot);
  }
  com::ComPtr<IChart> chartWithSelected(com::ComPtr<IChart> chart, int32_t area) {
    // The order matters: bounds give the areas their rectangles, editing has to be on before areas
    // answer, and the selection sets the frame that the handles are built around.
    chart->setBounds(core::Rect(0, 0, 1000, 500));
    chart->beginAreaTracking();
    chart->setSelectedArea(area);
    const core::Rect frame = body(chart).areasLayout().selectionFrame();
    // A handle reaches 3 units to each side of its point: the corner (1000, 500) gets (997, 497,
    // 1003, 503), so a press on the corner itself lands in the middle of the handle.
    auto handle = [](int32_t x, int32_t y) { return core::Rect(x - 3, y - 3, x + 3, y + 3); };
    const int32_t cx = (frame.left + frame.right) / 2;
    const int32_t cy = (frame.top + frame.bottom) / 2;
    // The rectangles are written straight into the layout, in a fixed order: four corners, then
    // the middles of the left, right, top and bottom edges.
    body(chart).areasLayout().handleRects() = {handle(frame.left, frame.top),
                                               handle(frame.right, frame.top),
                                               handle(frame.left, frame.bottom),
                                               handle(frame.right, frame.bottom),
                                               handle(frame.left, cy),
                                               handle(frame.right, cy),
                                               handle(cx, frame.top),
                                               handle(cx, frame.bottom)};
    return chart;
  }

  // The host's loop: the pointer passes through these points, then the button goes up with result.
  void trackThrough(const com::ComPtr<IChart>& chart, std::vector<core::Point> path,
                    int32_t result) {
    // The loop holds a plain pointer and adds no reference, so the caller keeps the chart alive
    // until the loop has run. The path is copied into the loop and may be a temporary.
    IChart* raw = chart.get();
    process().hostExtensionSettings().trackingLoop = [raw, path, result] {
      for (const core::Point& p : path) raw->dragAreaTo(p);
      return result;
    };
  }

  // Keeps just the tracking and undo calls, in the order they came, so that other calls to the
  // host, such as areaSelected, do not disturb an exact comparison.
  std::vector<std::string> trackingCalls(host::FakeChartHostExtension* extension) {
    std::vector<std::string> calls;
    for (const std::string& line : extension->calls())
      if (line == "beginTracking" || line == "runTracking" || line == "endTracking" ||
          line == "beginAreaUndo" || line == "recordUndo")
        calls.push_back(line);
    return calls;
  }
};

TEST_F(ChartAreaEditingTest, AResizeThatEndsWellBecomesTheAreasCoordinates) {
  com::ComPtr<IChart> chart = chartWithSelectedPlot();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  ChartAreasLayout& layout = body(chart).areasLayout();
  const core::Rect frame = layout.selectionFrame();
  // The press below relies on this frame: (1000, 500) has to be its bottom-right corner to pick up
  // the handle there.
  ASSERT_EQ(frame, core::Rect(0, 0, 1000, 500));
  extension->clearCalls();

  // From the bottom-right corner to (600, 300) in two steps.
  trackThrough(chart, {{800, 400}, {600, 300}}, 1);
  chart->onAreaMouseDown(core::Point(1000, 500));

  // The undo step is opened after tracking has ended, when the result is known; that is how a
  // dropped drag can leave no undo record.
  const std::vector<std::string> expected = {"beginTracking", "runTracking", "endTracking",
                                             "beginAreaUndo", "recordUndo"};
  EXPECT_EQ(trackingCalls(extension), expected);
  const AreaPlacementHolder& plot = layout.plotHolder();
  EXPECT_EQ(plot.placementMode, 1);
  EXPECT_TRUE(plot.coordinatesSet);
  EXPECT_EQ(plot.outerRect, core::Rect(0, 0, 600, 300));
  // Right and Bottom are shares of the chart measured from its far edges: (1000 - 600) / 1000 =
  // 0.4 and (500 - 300) / 500 = 0.4.
  EXPECT_EQ(plot.Right, core::Numeric::fromString(std::string_view("0.4")));
  EXPECT_EQ(plot.Bottom, core::Numeric::fromString(std::string_view("0.4")));
  EXPECT_EQ(layout.selectionFrame(), plot.outerRect);
  // Nothing of the drag may stay behind once the button is up, or the next press would start from
  // a stale state.
  EXPECT_EQ(layout.dragKind(), 0);
  EXPECT_FALSE(layout.isDragging());
  EXPECT_FALSE(layout.isClickPending());
}

TEST_F(ChartAreaEditingTest, ADroppedOrLockedDragLeavesTheAreas) {
  struct Case {
    const char* name;
    int32_t result;
    bool locked;
    bool tracked;
  };
  // Each case has one reason to keep the areas: the first is unlocked but its loop returns 0, the
  // second would return 1 but is locked, so there the lock alone stops the drag and the loop never
  // runs.
  const Case cases[] = {
      {"the loop drops the drag", 0, false, true},
      {"the host locks the areas", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process().hostExtensionSettings().areasLocked = c.locked;
    com::ComPtr<IChart> chart = chartWithSelectedPlot();
    host::FakeChartHostExtension* extension = extensionOf(chart);
    ASSERT_NE(extension, nullptr);
    // A copy, not a reference: the layout changes its holder in place, and a reference would
    // compare the holder with itself.
    const AreaPlacementHolder before = body(chart).areasLayout().plotHolder();
    extension->clearCalls();
    trackThrough(chart, {{600, 300}}, c.result);
    chart->onAreaMouseDown(core::Point(1000, 500));
    EXPECT_EQ(extension->count("runTracking"), c.tracked ? 1 : 0);
    EXPECT_EQ(extension->count("beginAreaUndo"), 0);
    const AreaPlacementHolder& after = body(chart).areasLayout().plotHolder();
    EXPECT_EQ(after.outerRect, before.outerRect);
    EXPECT_EQ(after.placementMode, before.placementMode);
    // The bottom-right corner answers 5 although its rectangle is the fourth in the list, so the
    // number is not an index into handleRects. It still answers after a locked press, while a
    // dropped drag leaves 0 there.
    EXPECT_EQ(chart->getAreaHandleAt(core::Point(1000, 500)), c.locked ? 5 : 0);
    // The lock lives in the process settings, not on the chart, and would outlast this case.
    process().hostExtensionSettings().areasLocked = false;
  }
}

TEST_F(ChartAreaEditingTest, ClicksSelectOnlyWhenArmed) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  chart->setBounds(core::Rect(0, 0, 1000, 500));
  chart->beginAreaTracking();
  ChartAreasLayout& layout = body(chart).areasLayout();

  // The same point is clicked before and after arming, so arming is the only difference between
  // the two outcomes.
  chart->selectAreaAtPointIfArmed(core::Point(10, 10));
  EXPECT_EQ(layout.selectedArea(), kAreaNone);
  chart->armAreaSelection();
  chart->selectAreaAtPointIfArmed(core::Point(10, 10));
  EXPECT_EQ(layout.selectedArea(), kAreaPlot);
  // The calls were not cleared since the chart was made, so a count of 1 also shows that the
  // unarmed click told the host nothing.
  EXPECT_EQ(extension->count("areaSelected"), 1);
  EXPECT_FALSE(layout.isClickPending());
  // A press on the selected plot that never moves and ends well is a click: the plot is let go.
  trackThrough(chart, {}, 1);
  // The loop returns 1 here just as for a kept resize; with an empty path dragAreaTo is never
  // called, and that alone makes the press a click. No undo step is opened for it.
  chart->onAreaMouseDown(core::Point(500, 250));
  EXPECT_EQ(layout.selectedArea(), kAreaNone);
  EXPECT_EQ(extension->count("beginAreaUndo"), 0);
}

TEST_F(ChartAreaEditingTest, TheHostIsToldHowTheLegendMeasuresAtTheDraggedWidth) {
  process().hostExtensionSettings().showsAreaSelection = true;
  struct Case {
    const char* name;
    // How far the pointer moves sideways; its height stays the same. On the left edge the width
    // becomes the old width minus dx, so -120 adds 120 and 40 takes 40 away.
    int32_t dx;
    /// Picks the handle (or a point inside the frame) where the drag starts.
    core::Point (*start)(const core::Rect& frame);
    bool legendResize;
  };
  const Case cases[] = {
      {"the left edge widens the legend", -120,
       [](const core::Rect& f) { return core::Point(f.left, (f.top + f.bottom) / 2); }, true},
      {"the left edge narrows the legend", 40,
       [](const core::Rect& f) { return core::Point(f.left, (f.top + f.bottom) / 2); }, true},
      {"a move measures nothing", -120,
       [](const core::Rect& f) { return core::Point((f.left + f.right) / 2, f.top + 10); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    ChartBuilder(body(chart)).data(2, 3);
    chart->setSeriesTextAt(0, englishText(u"Northern region sales"));
    chart = chartWithSelected(chart, kAreaLegend);
    host::FakeChartHostExtension* extension = extensionOf(chart);
    ASSERT_NE(extension, nullptr);
    Chart& engine = body(chart);
    const core::Rect frame = engine.areasLayout().selectionFrame();
    ASSERT_GT(frame.width(), 0);
    const core::Point start = c.start(frame);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(1000, 500);
    core::Rect dragged;
    host::LegendResizeMeasure expected;
    // The host repaints while the pointer moves; what it draws then is what the test reads.
    IChart* raw = chart.get();
    // The loop captures this case's locals by reference, which is why it is removed from the
    // process settings right after the press.
    process().hostExtensionSettings().trackingLoop = [&, raw] {
      raw->dragAreaTo(core::Point(start.x + c.dx, start.y));
      // Cleared after the move and before the paint, so that the outline found later comes from
      // this paint alone.
      extension->clearCalls();
      engine.paintLayerTitleAndLegend(target.get(), false);
      ChartAreasLayout& layout = engine.areasLayout();
      dragged = layout.dragRect();
      const AreaPlacementHolder& legend = layout.legendHolder();
      // The left and right insets of the content together: an outer 800 to 1000 with content 803
      // to 997 gives 3 + 3 = 6.
      const int32_t borders = (legend.contentRect.left - legend.outerRect.left) +
                              (legend.outerRect.right - legend.contentRect.right);
      // Measured separately at the dragged width, while the drag is still on, to compare with what
      // the paint passed to the host.
      expected = LegendPainter(engine.paintContext(target.get(), false))
                     .measureForWidth(dragged.width(), borders);
      // Zero drops the drag; the test is about the repaint on the way, not about storing a new
      // placement.
      return 0;
    };
    chart->onAreaMouseDown(start);
    process().hostExtensionSettings().trackingLoop = nullptr;

    std::vector<std::string> outlines;
    for (const std::string& call : extension->calls())
      if (call.rfind("drawAreaDragOutline", 0) == 0) outlines.push_back(call);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(dragged.width(), c.legendResize ? frame.width() - c.dx : frame.width());
    // The first four characters of rectText are cut off to match the form of the recorded call.
    // The digit after the rectangle is 1 for a resize of the legend and 0 for a move.
    std::string line =
        "drawAreaDragOutline " + rectText(dragged).substr(4) + (c.legendResize ? " 1 2" : " 0 2");
    if (c.legendResize) {
      ASSERT_TRUE(expected.measured);
      EXPECT_GT(expected.maxItemHeight, 0);
      // These three numbers are added for a resize only. The lines are compared whole, so a move
      // that passed measurements to the host would fail.
      line += " legend " + std::to_string(expected.maxTextWidth) + " " +
              std::to_string(expected.lineHeight) + " " + std::to_string(expected.maxItemHeight);
    }
    EXPECT_EQ(outlines[0], line);
  }
  process().hostExtensionSettings().showsAreaSelection = false;
}

TEST_F(ChartAreaEditingTest, AreaBordersInsetTheContent) {
  com::ComPtr<IChart> chart = createChart();
  chart->setPlotAreaBorderNotify(core::KyBorder(5, 1));
  chart->setBounds(core::Rect(0, 0, 1000, 500));
  const AreaPlacementHolder& plot = body(chart).areasLayout().plotHolder();
  // Only the bottom side moves in, by 3: an outer bottom of 500 puts the content's bottom at 497.
  // The other sides stay on the outer rectangle.
  EXPECT_EQ(plot.contentRect, core::Rect(plot.outerRect.left, plot.outerRect.top,
                                         plot.outerRect.right, plot.outerRect.bottom - 3));
}

}  // namespace
}  // namespace chart::test
