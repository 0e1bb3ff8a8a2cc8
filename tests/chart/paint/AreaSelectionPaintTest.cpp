// What the paint asks of the host about the areas: the frame of the selected area with its
// handles, and the placement of a chart whose custom model has no legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/CustomModelStub.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/PainterSpies.h"
#include "paint/PaintLayers.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart {
namespace {

class AreaSelectionPaintTest : public test::ChartPaintTest {
 protected:
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
  static std::vector<std::string> framesIn(const std::vector<std::string>& calls) {
    std::vector<std::string> frames;
    for (const std::string& call : calls)
      if (call.rfind("drawArea", 0) == 0) frames.push_back(call);
    return frames;
  }
};

TEST_F(AreaSelectionPaintTest, TheHostDrawsTheFrameOfTheSelectedArea) {
  const core::Rect rect(0, 0, 500, 360);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  Chart& engine = body(chart);
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(500, 360);

  // Nothing selected, or a host that does not show selections: no frame.
  process().hostExtensionSettings().showsAreaSelection = true;
  engine.paintLayerTitleAndLegend(target.get(), false);
  engine.setSelectedArea(kAreaLegend);
  process().hostExtensionSettings().showsAreaSelection = false;
  extension->clearCalls();
  engine.paintLayerTitleAndLegend(target.get(), false);
  EXPECT_TRUE(framesIn(extension->calls()).empty());

  process().hostExtensionSettings().showsAreaSelection = true;
  extension->clearCalls();
  engine.paintLayerTitleAndLegend(target.get(), false);
  EXPECT_EQ(
      framesIn(extension->calls()),
      std::vector<std::string>{"drawAreaSelectionFrame " +
                               test::rectText(engine.areasLayout().selectionFrame()).substr(4)});
  // The in-place draw leaves the selection out.
  extension->clearCalls();
  chart->drawInPlace(target.get(), rect, false, 100);
  EXPECT_TRUE(framesIn(extension->calls()).empty());
  process().hostExtensionSettings().showsAreaSelection = false;
}

class NoLegendModel final : public test::CustomModelStub {
 public:
  bool hasLegend() override { return false; }
};

TEST_F(AreaSelectionPaintTest, AModelWithoutALegendGivesTheOldPlacementNoLegendColumn) {
  setCompatibilityVersion(80310);
  for (bool legend : {true, false}) {
    SCOPED_TRACE(legend);
    NoLegendModel model;
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    test::ChartBuilder(engine).data(2, 3);
    if (!legend) chart->setCustomModel(&model);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    const ChartAreasLayout& layout = engine.areasLayout();
    if (legend) {
      EXPECT_EQ(layout.plotHolder().outerRect.right, 500);
      EXPECT_EQ(layout.plotHolder().outerRect.top, 0);
    } else {
      // The plot spans the width below the title row; the legend column is empty.
      EXPECT_EQ(layout.plotHolder().outerRect.left, 0);
      EXPECT_EQ(layout.plotHolder().outerRect.right, 600);
      EXPECT_GT(layout.plotHolder().outerRect.top, 0);
      EXPECT_EQ(layout.titleHolder().outerRect.left, 0);
      EXPECT_EQ(layout.legendHolder().outerRect.left, 600);
      chart->setCustomModel(nullptr);
    }
  }
}

}  // namespace
}  // namespace chart
