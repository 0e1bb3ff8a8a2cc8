// The layout pass with a custom model that paints itself, the installation of custom models and
// detaching a chart that has no data host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/CustomModelStub.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

/// A custom model that records what the chart hands it.
class RecordingModel final : public CustomModelStub {
 public:
  // Hands out the address of a member, so a test can tell whether the pointer that reaches paint
  // is the one this model gave out.
  void* getCalculatorContext() override { return &context; }
  bool paintsItself() override { return paints; }
  // The expectations in here run while the chart lays out and fail the test that is running at
  // that moment. Rectangle and context are kept for checks after the pass.
  void paint(grphcs::IGraphics* target, int32_t first, int32_t second, const core::Rect& rect,
             void* calculatorContext) override {
    ++paintCalls;
    EXPECT_NE(target, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    paintedRect = rect;
    paintedContext = calculatorContext;
  }

  // Only the address of this field counts; its value is not read.
  int context = 0;
  bool paints = true;
  int32_t paintCalls = 0;
  core::Rect paintedRect;
  void* paintedContext = nullptr;
};

class ChartLayoutPassTest : public ChartEngineTest {
 protected:
  // Finds the extension that belongs to a chart by comparing interface pointers as IUnknown. Gives
  // null if no extension knows the chart.
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }
};

TEST_F(ChartLayoutPassTest, ASelfPaintingModelRunsThePendingPassOnce) {
  com::ComPtr<IChart> chart = createChart();
  RecordingModel model;
  chart->setCustomModel(&model);
  // Set directly on the plot holder, so the model must be handed exactly this rectangle.
  body(chart).areasLayout().plotHolder().contentRect = core::Rect(0, 0, 300, 200);

  struct Step {
    const char* name;
    bool armFirst;
    int32_t paintCalls;
  };
  // The counts are running totals: the third step expects 1 again because the second step's paint
  // is the only one so far.
  const Step steps[] = {
      {"nothing pending: nothing painted", false, 0},
      {"a pending pass is painted by the model", true, 1},
      {"the pass is consumed", false, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.armFirst) chart->setLayoutPassPending(true);
    chart->prepareLayout();
    EXPECT_EQ(model.paintCalls, step.paintCalls);
    // Holds after every step, whether or not a pass was armed before it.
    EXPECT_FALSE(chart->getLayoutPassPending());
  }
  // The model's pass arms the legend's regions; a shown legend's paint in the pass consumes them.
  EXPECT_EQ(chart->getLegendLayoutPending(), !chart->getShowLegend());
  EXPECT_EQ(model.paintedRect, core::Rect(0, 0, 300, 200));
  EXPECT_EQ(model.paintedContext, &model.context);
}

TEST_F(ChartLayoutPassTest, APassThatTheChartPaintsItselfEndsWithThePlotAreaPaint) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(2, 3);
  chart->setBounds(core::Rect(0, 0, 300, 200));
  chart->setLayoutPassPending(true);
  // Cleared beforehand, so whatever the flag shows afterwards was caused by this pass.
  chart->setLegendLayoutPending(false);
  chart->prepareLayout();
  EXPECT_FALSE(chart->getLayoutPassPending());
  // The plot-area paint arms the legend's regions; a shown legend's paint consumes them.
  EXPECT_EQ(chart->getLegendLayoutPending(), !chart->getShowLegend());

  // A chart without data paints no plot area, so its pass stays pending.
  test::ChartBuilder(body(chart)).data(0, 0);
  chart->setLayoutPassPending(true);
  chart->prepareLayout();
  EXPECT_TRUE(chart->getLayoutPassPending());
}

TEST_F(ChartLayoutPassTest, InstallingAModelTellsTheHostEveryTime) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  ASSERT_NE(extension, nullptr);
  // Drops the calls recorded while the chart was created, so the counts below cover the
  // installations alone.
  extension->clearCalls();
  RecordingModel model;
  RecordingModel* const steps[] = {&model, nullptr};
  for (RecordingModel* installed : steps) {
    SCOPED_TRACE(installed ? "a model" : "null");
    chart->setCustomModel(installed);
    EXPECT_EQ(chart->getCustomModel(), installed);
  }
  // Installing null counts like installing a model, so two steps make two reports.
  EXPECT_EQ(extension->count("customModelChanged"), 2);
  EXPECT_EQ(extension->count("invalidateView"), 0) << "no redraw follows";

  // The model's context goes with it: a model installed again after null hands back its own.
  chart->setCustomModel(&model);
  // The context can be seen only through paint, so a pass has to be armed and run to check it.
  chart->setLayoutPassPending(true);
  chart->prepareLayout();
  EXPECT_EQ(model.paintedContext, &model.context);
}

TEST_F(ChartLayoutPassTest, DetachingAnUnboundChartClearsTheBindingStateAndReports) {
  com::ComPtr<IChart> chart = createChart();
  // Gives the first detach something to clear. On the second round the flag is already off, yet
  // undo and change are reported again, which makes two of each.
  body(chart).setValuesNotStored(true);
  host::FakeChartHostExtension* extension = extensionOf(chart);
  extension->clearCalls();
  for (bool notifyFirst : {true, false}) {
    SCOPED_TRACE(notifyFirst);
    chart->detachDataHost(notifyFirst);
    EXPECT_FALSE(chart->getValuesNotStored());
    EXPECT_TRUE(chart->getDataSourceName().empty());
  }
  EXPECT_EQ(extension->count("recordUndo"), 2);
  EXPECT_EQ(extension->count("chartChanged"), 2);
  // Without a data host there is nobody to announce, even in the round that asks to be told first.
  EXPECT_EQ(extension->count("dataHostDetaching"), 0);
  EXPECT_EQ(extension->count("dataHostDetached"), 0);
}

TEST_F(ChartLayoutPassTest, DetachingABoundChartTellsTheHostInOrderAndUnbinds) {
  // A bare object to stand as data host. It lives on the stack, so its reference counts are
  // constants and Release deletes nothing. It is declared after the chart and therefore destroyed
  // before it, so the detach must leave the chart holding no pointer to it.
  struct DataObject final : IUnknown {
    HRESULT QueryInterface(const IID& iid, void** out) override {
      *out = iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
      return *out ? S_OK : E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }
  };
  struct Case {
    const char* name;
    bool notifyFirst;
    std::vector<std::string> hostCalls;
  };
  const Case cases[] = {
      {"told first", true, {"dataHostDetaching", "dataHostDetached"}},
      {"not told first", false, {"dataHostDetached"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    DataObject data;
    body(chart).setHost(&data);
    ASSERT_TRUE(chart->getDataHost());
    host::FakeChartHostExtension* extension = extensionOf(chart);
    extension->clearCalls();
    chart->detachDataHost(c.notifyFirst);
    EXPECT_FALSE(chart->getDataHost());
    std::vector<std::string> told;
    // Keeps the data host calls in the order they came and leaves out others such as recordUndo,
    // so comparing the lists checks the order as well as the set.
    for (const std::string& call : extension->calls())
      if (call.rfind("dataHost", 0) == 0) told.push_back(call);
    EXPECT_EQ(told, c.hostCalls);
    EXPECT_EQ(extension->count("recordUndo"), 1);
  }
}

TEST_F(ChartLayoutPassTest, RefreshingTheBindingWithoutABinderDoesNothing) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  extension->clearCalls();
  chart->refreshDataBinding();
  // Compares the whole list of calls, so one more call of any kind would fail here.
  EXPECT_EQ(extension->calls(), std::vector<std::string>{"getDataSourceBinder"})
      << "asked, and nothing else";
  EXPECT_FALSE(chart->getValuesNotStored());
}

}  // namespace
}  // namespace chart::test
