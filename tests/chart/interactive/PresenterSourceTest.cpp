// The render-model presenter built on a source and a sink of its own, without a chart: what it
// reads comes from the source alone, and what it tells lands in the sink.
#include "interactive/ModelPresenterSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/StillChartSource.h"
#include "chart/render_model/FixedAreaSource.h"
#include "engine/SeriesInfo.h"
#include "interactive/ModelChartPresenter.h"
#include "render_model/ChartAreaView.h"

namespace chart {
namespace {

/// A pie without data that records what the presenter tells it.
class RecordingPresenterChart final : public ModelPresenterSource, public ModelPresenterSink {
 public:
  // The pie type is what makes the presenter call convertToRenderModel, so the conversion count
  // checked after a paint rests on this answer.
  int32_t chartType() const override { return static_cast<int32_t>(ChartType::Pie); }
  // Offset ids, such as 103 for point 3, keep a point's id apart from its index.
  int64_t pointIdAt(int32_t point) const override { return int64_t{point} + 100; }
  bool findSeriesIndexById(int64_t, int32_t&) const override { return false; }
  bool findPointIndexById(int64_t, int32_t&) const override { return false; }
  void seriesInfo(int32_t, SeriesInfo&) const override {}
  const ChartSource& paintSource() const override { return m_paint; }
  int32_t hostDpi() const override { return 96; }
  bool isValueEditLocked() const override { return false; }
  com::ComPtr<IUnknown> style() const override { return {}; }
  int32_t animation() const override { return 2; }
  bool isLegendOrderReversed() const override { return false; }
  // Answers from the public field, so a test can choose the selected area before it paints.
  int32_t selectedArea() const override { return selected; }
  const ChartValueData* valueData(int32_t, int32_t) const override { return nullptr; }
  std::unique_ptr<AreaViewSource> makeAreaViewSource() const override {
    // Hands the caller a copy of areas that it owns, so a later change to the field does not reach
    // a source already handed out.
    return std::make_unique<test::FixedAreaSource>(areas);
  }
  // The method is const, which is why the counter is mutable. The view stays as it was, so the
  // paint works on a plot without content from here.
  void convertToRenderModel(PlotAreaView&, const AreaViewHolder&) const override { ++conversions; }

  void selectActiveDataSet() override { ++activeDataSelections; }
  void setAreaFrame(int32_t kind, const core::Rect& rect) override {
    frames.emplace_back(kind, rect);
  }
  void syncSelectionFrame() override { ++frameSyncs; }
  // Keeps the chart rectangle and the plot's placement; the other two placements are dropped, as
  // no test here reads them.
  void placeAreas(const core::Rect& chart, const PlacedArea& plot, const PlacedArea&,
                  const PlacedArea&) override {
    chartRect = chart;
    plotArea = plot;
  }
  // The target is kept as a bare pointer without a reference, good for comparing identity while
  // the test still holds the target.
  void drawAreaSelection(grphcs::IGraphics* target) override { selectionTargets.push_back(target); }
  ChartSelectedObjects* selection() override { return nullptr; }
  bool setValue(int32_t, int32_t, const core::Value&) override { return false; }
  void valuesEdited() override {}

  // 0 stands for no selected area and 1 for the plot, as the cases of the paint test use it.
  int32_t selected = 0;
  test::FixedAreaSource areas;
  core::Rect chartRect;
  PlacedArea plotArea;
  mutable int32_t conversions = 0;
  int32_t activeDataSelections = 0;
  int32_t frameSyncs = 0;
  std::vector<std::pair<int32_t, core::Rect>> frames;
  std::vector<grphcs::IGraphics*> selectionTargets;

 private:
  test::StillChartSource m_paint;
};

class PresenterSourceTest : public test::ChartEngineTest {
 protected:
  const core::Rect m_bounds{0, 0, 400, 300};
  // Declared before the presenter, so it is destroyed after it: the presenter is given plain
  // pointers to this object as source and sink.
  RecordingPresenterChart m_chart;
  ModelChartPresenter m_presenter;
};

// Selecting an area changes how often the selection frame is synchronised, but not which frames
// are reported.
TEST_F(PresenterSourceTest, APaintTellsTheSinkWhereTheAreasWent) {
  struct Case {
    const char* name;
    int32_t selectedArea;
    int32_t frameSyncs;
  };
  for (const Case& c : {Case{"no area selected", 0, 0}, Case{"the plot selected", 1, 3}}) {
    SCOPED_TRACE(c.name);
    // A new chart and presenter per case start the counters and the recorded lists from nothing;
    // the fixture's own pair would carry them over.
    RecordingPresenterChart chart;
    chart.selected = c.selectedArea;
    ModelChartPresenter presenter;
    presenter.setSource(&chart, &chart);
    // Setting the source already selects the active data set, before the first paint.
    EXPECT_EQ(chart.activeDataSelections, 1);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(400, 300);
    presenter.paint(test::renderOnceRequest(target.get(), m_bounds));
    EXPECT_EQ(chart.conversions, 1) << "a pie's plot is filled from the source";
    std::vector<int32_t> kinds;
    for (const auto& [kind, rect] : chart.frames) kinds.push_back(kind);
    // Comparing the whole list fixes the order as well as the number of calls: one frame per area,
    // with the plot last.
    EXPECT_EQ(kinds, (std::vector<int32_t>{ChartAreaView::kTitle, ChartAreaView::kLegend,
                                           ChartAreaView::kPlot}));
    EXPECT_EQ(chart.frameSyncs, c.frameSyncs);
    EXPECT_EQ(chart.chartRect, m_bounds);
    // The sink is told the same plot rectangle that the presenter answers with afterwards.
    EXPECT_EQ(chart.plotArea.content, presenter.plotAreaRect());
    EXPECT_EQ(chart.selectionTargets, (std::vector<grphcs::IGraphics*>{target.get()}));
  }
}

TEST_F(PresenterSourceTest, WithoutASourceNothingIsToldAndNothingAnswers) {
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(400, 300);
  m_presenter.setSource(&m_chart, &m_chart);
  // Taking the source away again, rather than leaving it unset from the start, shows that the
  // presenter lets go of a chart it once knew.
  m_presenter.setSource(nullptr, nullptr);
  m_presenter.paint(test::renderOnceRequest(target.get(), m_bounds));
  EXPECT_TRUE(m_chart.frames.empty());
  EXPECT_TRUE(m_chart.selectionTargets.empty());
  // The queries are asked after a paint, so these empty answers also show that painting without a
  // source left no layout behind.
  EXPECT_EQ(m_presenter.plotAreaRect(), core::kEmptyRect);
  EXPECT_FALSE(m_presenter.selectItemAt(core::Point(10, 10)));
  EXPECT_EQ(m_presenter.valueDragInfoAt(core::Point(10, 10)), ValueDragInfo());
}

}  // namespace
}  // namespace chart
