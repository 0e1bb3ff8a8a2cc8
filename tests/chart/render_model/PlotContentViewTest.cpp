// The plot content of axis charts: hit tests and their tooltip rows, and whole scenes of the
// chart's sample data painted through the views in z order (golden logs: regenerate with
// CHART_UPDATE_GOLDEN=1 only when a change is meant, and review the diff).
#include "render_model/PlotContentView.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "PlotSceneTestSupport.h"
#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/ChartAreaViewSource.h"
#include "paint/ChartSource.h"
#include "render_model/LinePointView.h"
#include "render_model/PlotAreaHost.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleElement.h"
#include "render_model/SceneOrder.h"
#include "render_model/TextElement.h"

namespace chart {
namespace {

using test::FakePlot;

// Each scene is laid out and painted in a 600 by 400 space: the recording target, the context's
// area and the bounds given by paintScene agree, so coordinates in the tests can be compared with
// one another directly.
class PlotContentViewTest : public test::ChartPaintTest {
 protected:
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_paint.context.area = core::Rect(0, 0, 600, 400);
  }

  void convert(FakePlot& plot, const ChartSource& chart, int32_t kind) {
    test::convertChart(plot, chart, kind);
  }

  /// The log of the scene painted in z order.
  std::vector<std::string> paintScene(PlotContentView& content) {
    // Layout happens while the elements are collected, so a test may read plotRect(), dataTable()
    // or a shape's geometry only after this has run. The log returned holds this scene alone,
    // because paintSorted takes away what was logged earlier before it paints.
    content.setBounds(core::Rect(0, 0, 600, 400));
    std::vector<ShapeElement*> elements;
    content.collectElements(m_paint.context, elements);
    return test::paintSorted(m_paint, elements);
  }

  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PlotContentViewTest, SampleScenesOfAColumnAndALineChartAreUnchanged) {
  struct Case {
    ChartType type;
    int32_t kind;
    const char* file;
  };
  const Case cases[] = {
      {ChartType::Column, SeriesView::Column, "column_scene.txt"},
      {ChartType::Line, SeriesView::Line, "line_scene.txt"},
  };
  setDesignMode(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Made anew for each case and declared before the chart, so it is still alive when the chart
    // goes and one case does not continue the random sequence of the case before.
    const test::SeededSampleRandom random;
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setBounds(core::Rect(0, 0, 600, 400));
    FakePlot plot(&body(chart), true);
    convert(plot, body(chart), c.kind);
    test::FakeArea style;
    PlotContentView content(&plot, &style);
    // The link has to be made in both directions: the content gets the plot in its constructor,
    // the plot learns of its content only here, before the first layout.
    plot.content = &content;
    const std::vector<std::string> log = paintScene(content);
    // Stops the test before the golden comparison. Without it a run that regenerates the logs
    // would accept an empty scene as the new golden file.
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(golden::matchesGolden("render_model", c.file, golden::joinLines(log)));
  }
}

TEST_F(PlotContentViewTest, ADataTableUnderAColumnChartTakesTheBottomBandAndGoesWhenTooTall) {
  setDesignMode(true);
  const test::SeededSampleRandom random;
  com::ComPtr<IChart> chart = createChart();
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Column));
  chart->setBounds(core::Rect(0, 0, 600, 400));
  FakePlot plot(&body(chart), true);
  convert(plot, body(chart), SeriesView::Column);
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  paintScene(content);
  // The plot's rectangle without a table, from the same content and bounds. The checks further
  // down compare with it, so they hold whatever room the scales and fonts take.
  const core::Rect without = content.plotRect();
  EXPECT_EQ(content.dataTable(), nullptr) << "the plot area asks for none";
  ASSERT_TRUE(plot.points().labelsVisible());

  // The chart's own flag and the fake plot's flag are separate and both are set. The bounds that
  // paintScene sets again are the old ones, so the content is told by invalidate() that its layout
  // no longer holds.
  chart->setShowDataTableNotify(true);
  plot.dataTable = true;
  content.invalidate();
  const std::vector<std::string> log = paintScene(content);
  DataTableView* table = content.dataTable();
  ASSERT_NE(table, nullptr);
  const std::size_t points = static_cast<std::size_t>(body(chart).pointCountInUse());
  // Rows stand for series and headers for points, so the two counts are checked against different
  // counts of the chart.
  EXPECT_EQ(table->rowCount(), static_cast<std::size_t>(body(chart).seriesCountInUse()));
  ASSERT_EQ(table->headers().size(), points);
  EXPECT_FALSE(plot.points().labelsVisible()) << "the headers stand in for the scale's labels";
  const core::Rect plotRect = content.plotRect();
  EXPECT_LT(plotRect.bottom, without.bottom) << "the plot shrinks above the table";
  EXPECT_EQ(plotRect.top, without.top);
  EXPECT_GT(plotRect.left, without.left) << "the series names stand left of the plot";
  // The columns of the table are the plot's slots; its lines close it at the content's bottom.
  const auto& last = table->horizontalLines().back()->geometry();
  // Indexes 1 and 3 are the y values of the line's two ends. The last horizontal line must lie
  // below the plot yet not past the content's height of 400.
  EXPECT_LE(last[3], 400.0);
  EXPECT_GT(last[1], plotRect.bottom);
  const auto& firstHeader = table->headers().front()->geometry();
  // The values are left, top, right and bottom. The first header's top left corner is the plot's
  // bottom left corner, so the table joins the plot without a gap and its columns line up with the
  // slots.
  EXPECT_DOUBLE_EQ(firstHeader.values[0], plotRect.left);
  EXPECT_DOUBLE_EQ(firstHeader.values[1], plotRect.bottom);
  // The first header names the first category and is hit as its item.
  const PointF header(static_cast<float>((firstHeader.values[0] + firstHeader.values[2]) / 2),
                      static_cast<float>((firstHeader.values[1] + firstHeader.values[3]) / 2));
  EXPECT_EQ(content.itemsAt(header, true),
            (std::vector<ChartItemRef>{{ChartItemRef::Point, body(chart).pointInUse(0)->Id, 0}}));
  EXPECT_TRUE(
      golden::matchesGolden("render_model", "column_table_scene.txt", golden::joinLines(log)));

  // A third of the content's height is the most the table may take: exactly a third stays, one
  // pixel more drops it for that layout, and the scale's labels come back.
  const int32_t tall = table->measure(m_paint.context).bottom;
  // What the content loses between its bounds and its content bounds. Adding it back below makes
  // the inner height exactly the one meant: for a table 50 high, 150 leaves a third of 50 and
  // keeps it, while 149 leaves less than 50 and drops it.
  const int32_t inset = 400 - content.contentBounds().height();
  // The kept case has to come first, since the table must still be there for it to prove anything.
  // The height was measured before the loop because dataTable() gives null once the table has been
  // dropped.
  for (const auto& [height, kept] : {std::pair{3 * tall, true}, std::pair{3 * tall - 1, false}}) {
    SCOPED_TRACE(height);
    content.setBounds(core::Rect(0, 0, 600, height + inset));
    std::vector<ShapeElement*> elements;
    content.collectElements(m_paint.context, elements);
    EXPECT_EQ(content.dataTable() != nullptr, kept);
    EXPECT_EQ(plot.points().labelsVisible(), !kept);
  }
}

TEST_F(PlotContentViewTest, UnderAPointScaleAtTheTopTheTableTakesAStripOfItsOwnAtTheBottom) {
  setDesignMode(true);
  const test::SeededSampleRandom random;
  com::ComPtr<IChart> chart = createChart();
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Column));
  chart->setShowDataTableNotify(true);
  FakePlot plot(&body(chart), true);
  convert(plot, body(chart), SeriesView::Column);
  // drawElement() gives the base type, which is why the cast is needed to reach the side. The side
  // is set before the first layout, so the content never sees the scale at the bottom.
  static_cast<ScaleElement&>(*plot.points().drawElement()).setSide(ScaleElement::kTop);
  // The flag is up before the content is laid out for the first time, so no invalidate() is needed
  // here, unlike where the table is switched on later.
  plot.dataTable = true;
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  paintScene(content);
  DataTableView* table = content.dataTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(plot.points().labelsVisible()) << "the scale keeps its labels away from the table";
  const core::Rect bounds = content.contentBounds();
  const int32_t tall = table->measure(m_paint.context).bottom;
  // Only an upper limit, as other things may stand between the plot and the strip. The header's
  // top is exact instead: with content ending at 400 and a table 50 high it is 350.
  EXPECT_LE(content.plotRect().bottom, bounds.bottom - tall);
  const auto& header = table->headers().front()->geometry();
  EXPECT_DOUBLE_EQ(header.values[1], bounds.bottom - tall)
      << "the strip stands at the content's bottom";
}

TEST_F(PlotContentViewTest, BesideAVerticalPointScaleTheTableStandsAtThePlotsLeftTurned) {
  setDesignMode(true);
  const test::SeededSampleRandom random;
  com::ComPtr<IChart> chart = createChart();
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Bar));
  chart->setShowDataTableNotify(true);
  FakePlot plot(&body(chart), true);
  // The series stay of the column kind although the chart is a bar chart. The bars lie down
  // because the two scales swap directions below, not because of another series kind.
  convert(plot, body(chart), SeriesView::Column);
  // The scales of a bar chart: the points down the left edge, first point at the top.
  plot.points().setScaleKind(ScaleView::kVertical);
  static_cast<ScaleElement&>(*plot.points().drawElement()).setSide(ScaleElement::kLeft);
  plot.values().setScaleKind(ScaleView::kHorizontal);
  // A vertical value scale is reversed because y grows downwards on the screen. Laid horizontally,
  // larger values already lie further right, so the reversal is taken off.
  plot.values().setReversed(false);
  static_cast<ScaleElement&>(*plot.values().drawElement()).setSide(ScaleElement::kBottom);
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  paintScene(content);
  const core::Rect without = content.plotRect();
  plot.dataTable = true;
  content.invalidate();
  paintScene(content);
  DataTableView* table = content.dataTable();
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(plot.points().labelsVisible()) << "the headers stand in for the scale's labels";
  const core::Rect plotRect = content.plotRect();
  EXPECT_GT(plotRect.left, without.left) << "the plot gives the table its left";
  EXPECT_EQ(plotRect.right, without.right);
  // Every header stands left of the plot, beside its category, the first at the top.
  double previous = plotRect.top;
  // The headers are turned, so their own geometry does not say where they appear. Each one is
  // painted, and the last text call, the one it has just made, gives its box on the screen. One
  // pixel of tolerance allows for rounding, and each header must start where the previous one
  // ended or lower.
  for (const auto& header : table->headers()) {
    header->paint(m_paint.context);
    const test::ScreenBox box = test::onScreen(test::drawTextCalls(m_paint.target.get()).back());
    SCOPED_TRACE(box.text());
    EXPECT_LE(box.right, plotRect.left + 1.0);
    EXPECT_GE(box.top, previous - 1.0);
    EXPECT_LE(box.bottom, plotRect.bottom + 1.0);
    previous = box.bottom;
  }
}

TEST_F(PlotContentViewTest, AHitOnAColumnGivesItsCategoryAndItsValueInBold) {
  com::ComPtr<IChart> chart = makeChart(1, 2, core::Rect(0, 0, 600, 400));
  test::ChartBuilder(body(chart)).values(1, 2, [](int32_t, int32_t p) { return 25 + 50 * p; });
  FakePlot plot(&body(chart));
  SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, {25, 75});
  // The angle brackets are there on purpose: the row's text is markup, so a title containing them
  // must come out as plain characters.
  series.setTitle(tql::WString(u"Sales <net>"));
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  paintScene(content);
  const core::Rect plotRect = content.plotRect();
  ASSERT_FALSE(plotRect.isEmpty());

  // The second column's middle, wherever the scales left the plot.
  const float x = plotRect.left + plotRect.width() * 0.75f, y = plotRect.bottom - 5.0f;
  EXPECT_EQ(content.itemsAt(PointF(x, y), true),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, 10, 1}}));
  const HitTestResult result = content.hitTest(PointF(x, y), false, false);
  // Two hits for one column: the heading with the category, then the row with the value.
  ASSERT_EQ(result.hits.size(), 2u);
  EXPECT_TRUE(result.hits[0].isHeading);
  EXPECT_EQ(result.hits[0].text, tql::WString(u"Q2"));
  EXPECT_EQ(result.hits[1].item, (ChartItemRef{ChartItemRef::Value, 10, 1}));
  // The title's brackets are doubled, which keeps them apart from the single brackets of the bold
  // tag around the value.
  EXPECT_EQ(result.hits[1].text, tql::WString(u"Sales <<net>>: <b>75</b>"))
      << "the bold run is closed";
  EXPECT_EQ(result.hits[1].markerKind, QuadShape::Square);
  EXPECT_TRUE(result.anchored);
  EXPECT_EQ(result.placement, 0);

  EXPECT_TRUE(content.itemsAt(PointF(600.0f, y), false).empty()) << "the right edge lies outside";
  // The last argument asks for an exact test. With false, as in the call above, a point off every
  // element may still be given the nearest point of a line series.
  EXPECT_TRUE(content.hitTest(PointF(x, plotRect.top + 2.0f), false, true).hits.empty())
      << "above the column an exact test finds nothing";
}

TEST_F(PlotContentViewTest, OffTheLineTheNearestPointOfTheLineSeriesIsHit) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 600, 400));
  test::ChartBuilder(body(chart)).values(2, 3, [](int32_t s, int32_t p) {
    return 10 + 20 * p + s;
  });
  FakePlot plot(&body(chart));
  // The second series lies one unit above the first at each category: 11, 31 and 51 over 10, 30
  // and 50. So seen from the top edge its point is always the nearer one.
  for (int32_t s = 0; s < 2; ++s) {
    SeriesView& series =
        plot.addSeries(10 + s, s, SeriesView::Line, {10.0 + s, 30.0 + s, 50.0 + s});
    series.setMarkerKind(QuadShape::Circle);
    series.setMarkerSize(3.0);
  }
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  paintScene(content);
  // The shape's points exist only after the scene has been laid out. The cast relies on the series
  // being of the line kind.
  const auto* first = static_cast<LinePointView*>(plot.series(0).pointView());
  const PointF third = first->lineShape()->geometry().line[2];
  // Far above the line at the third category: no element there, the nearest point along x wins.
  const HitTestResult result =
      content.hitTest(PointF(third.x + 3.0f, content.plotRect().top + 1.0f), false, false);
  ASSERT_EQ(result.hits.size(), 2u) << "a heading and the row of the nearest series' point";
  // The 11 is the second series' key, 10 + 1, and not its first value, which happens to be the
  // same number. The 2 is the index of the third point.
  EXPECT_EQ(result.hits[1].item, (ChartItemRef{ChartItemRef::Value, 11, 2}))
      << "the second series lies nearer the top";
  EXPECT_TRUE(result.hits[1].showLine);
  EXPECT_TRUE(result.anchored);
}

TEST_F(PlotContentViewTest, ThePlotAreaViewMakesTheSeriesViewsAndTheContentOfAxisCharts) {
  com::ComPtr<IChart> chart = makeChart(1, 2, core::Rect(0, 0, 600, 400));
  test::ChartBuilder(body(chart)).values(1, 2, [](int32_t, int32_t p) { return 25 + 50 * p; });
  ViewContext presenter;
  ChartAreaViewSource source(*chart);
  PlotAreaView plot(&source, &presenter);
  PlotAreaHost host(plot, &body(chart));
  // The first update makes the content and the series view from the chart, so both can be looked
  // up afterwards. The scales and values are handed over next, and the second update takes them
  // in.
  plot.update();
  auto* content = dynamic_cast<PlotContentView*>(plot.content());
  ASSERT_NE(content, nullptr) << "a column chart gets the plot content";

  // What the presenter's conversion hands the plot: the scales and one series on them.
  auto points = std::static_pointer_cast<PointScale>(plot.scaleView(kPointsScaleKey, 1));
  std::shared_ptr<ScaleView> values = plot.scaleView(kValuesScaleKey, 0);
  points->setScaleKind(ScaleView::kHorizontal);
  points->setPointPlacement(ScaleView::kSlotPlacement);
  points->setCategories({tql::WString(u"Q1"), tql::WString(u"Q2")}, {});
  static_cast<ScaleElement&>(*points->drawElement()).setSide(ScaleElement::kBottom);
  values->setScaleKind(ScaleView::kVertical);
  values->setReversed(true);
  SeriesView* series = asSeriesView(plot.seriesView(body(chart).seriesInUse()[0].Id).get());
  ASSERT_NE(series, nullptr);
  series->setSeriesKind(SeriesView::Column);
  series->setSeriesIndex(0);
  series->setShown(true);
  series->setStackName(tql::WString(u".stack"));
  // One list for each scale, in the order of the indexes used below: 1 and 2 are positions on the
  // point scale, index 0, and 25 and 75 are values on the value scale, index 1.
  series->setValues({{1.0, 2.0}, {25.0, 75.0}});
  series->setDefaultPointStyle(fillStyle(0xFF4F81BDu));
  series->setPointScale(points.get(), 0);
  series->setValueScale(values.get(), 1);
  // The series already knows its scales. The scales must know the series as well, under the same
  // indexes.
  points->attachSeries(series, 0);
  values->attachSeries(series, 1);
  plot.update();

  paintScene(*content);
  const core::Rect plotRect = content->plotRect();
  const PointF second(plotRect.left + plotRect.width() * 0.75f, plotRect.bottom - 5.0f);
  EXPECT_EQ(content->itemsAt(second, true),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, series->key(), 1}}));
  EXPECT_EQ(host.labelBounds(), content->contentBounds());
}

TEST_F(PlotContentViewTest, WhileTheMarginsSettleTheSeriesAreLaidOutAnewOnceAScale) {
  FakePlot plot;
  SeriesView& series = plot.addSeries(10, 0, SeriesView::Column, {50.0, 80.0});
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  PointViewBase& view = *series.pointView();
  ScaleDrawElement& points = *plot.points().drawElement();
  ScaleDrawElement& values = *plot.values().drawElement();
  struct Case {
    const char* name;
    bool held;
    core::Rect rect;
    // Whether the point view still counts as laid out right after the plot rectangle is set, with
    // the scales possibly still held.
    bool laidOutBeforeRelease;
    bool laidOutAfter;
    // Resets counted over the whole case: one for each of the two scales if the rectangle changed,
    // none if it did not.
    int resets;
  };
  const core::Rect same = points.plotRect();
  const Case cases[] = {
      {"held, changed", true, core::Rect(60, 90, 500, 310), true, false, 2},
      {"held, unchanged", true, same, true, true, 0},
      {"not held", false, core::Rect(60, 90, 500, 310), false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the first rectangle and lays the series out, so each case starts from the same
    // state. The counter is read after this, which leaves these resets out of the case's number.
    plot.setPlotRect(same);
    paintScene(content);
    ASSERT_TRUE(view.isLaidOut());
    const int before = plot.resets;
    if (c.held) {
      points.holdSeriesLayout();
      values.holdSeriesLayout();
    }
    plot.setPlotRect(c.rect);
    EXPECT_EQ(view.isLaidOut(), c.laidOutBeforeRelease);
    // Called for the case without a hold too: there both resets came at once with the new
    // rectangle, and the release must not add any.
    points.releaseSeriesLayout();
    values.releaseSeriesLayout();
    EXPECT_EQ(view.isLaidOut(), c.laidOutAfter);
    EXPECT_EQ(plot.resets - before, c.resets) << "once a scale";
  }
  // The content's layout settles its margins over a few plot rectangles; the series are laid
  // out anew once for each scale whose rectangle changed, then laid out again.
  content.setBounds(core::Rect(0, 0, 500, 300));
  // Read after setBounds, so just the resets made while the content lays itself out are counted:
  // two, however many rectangles it tries.
  const int before = plot.resets;
  std::vector<ShapeElement*> elements;
  content.collectElements(m_paint.context, elements);
  EXPECT_TRUE(view.isLaidOut());
  EXPECT_EQ(plot.resets - before, 2);
}

}  // namespace
}  // namespace chart
