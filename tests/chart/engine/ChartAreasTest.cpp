// The chart's operations on its area layout: bounds, hit tests and the selected area.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// Drives a chart through its bounds, editing and selection calls, then reads the results from its
// area layout and from the calls its fake host extension recorded. Bounds come first, since hit
// tests and the selection frame use the rectangles they place. Hit tests find areas only between
// beginAreaTracking and endAreaTracking.
class ChartAreasTest : public ChartEngineTest {
 protected:
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
};

TEST_F(ChartAreasTest, BoundsPlaceTheAreasOncePerRectangle) {
  com::ComPtr<IChart> chart = createChart();
  ChartAreasLayout& layout = body(chart).areasLayout();
  chart->setBounds(core::Rect(0, 0, 600, 400));
  EXPECT_EQ(*chart->getBounds(), core::Rect(0, 0, 600, 400));
  // A reference into the layout, so it follows later changes of the rectangle.
  const core::Rect& plot = layout.plotHolder().outerRect;
  EXPECT_EQ(plot.left, 0);
  EXPECT_EQ(plot.right, 600);
  EXPECT_EQ(plot.bottom, 400);
  EXPECT_EQ(layout.plotHolder().contentRect, plot);

  // The same rectangle again places nothing.
  layout.plotHolder().outerRect = core::Rect(1, 2, 3, 4);
  // The odd rectangle written above is a marker: placing the areas again would overwrite it.
  chart->setBounds(core::Rect(0, 0, 600, 400));
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(1, 2, 3, 4));
}

TEST_F(ChartAreasTest, SelectingAnAreaTellsTheHostOnce) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  chart->setBounds(core::Rect(0, 0, 600, 400));
  ChartAreasLayout& layout = body(chart).areasLayout();
  EXPECT_EQ(chart->hitTestArea(core::Point(10, 390)), kAreaNone);  // editing off
  chart->beginAreaTracking();
  EXPECT_EQ(chart->hitTestArea(core::Point(10, 390)), kAreaPlot);
  // The right edge is outside: a plot from 0 to 600 is hit at 599 but not at 600.
  EXPECT_EQ(chart->hitTestArea(core::Point(600, 390)), kAreaNone);

  extension->clearCalls();
  chart->setSelectedArea(kAreaPlot);
  EXPECT_EQ(layout.selectedArea(), kAreaPlot);
  EXPECT_EQ(layout.selectionFrame(), layout.plotHolder().outerRect);
  EXPECT_EQ(extension->count("areaSelected"), 1);
  chart->setSelectedArea(kAreaPlot);
  // Neither selecting the same area again nor a number that is no area reaches the host or changes
  // the selection.
  chart->setSelectedArea(9);
  EXPECT_EQ(extension->count("areaSelected"), 1);
  EXPECT_EQ(layout.selectedArea(), kAreaPlot);
  chart->endAreaTracking();
  EXPECT_EQ(chart->hitTestArea(core::Point(10, 390)), kAreaNone);
}

}  // namespace
}  // namespace chart::test
