/*
 * Checks the views that place and paint a series' points: columns, lines with their markers,
 * marker runs and point labels. Tests build a series on a fake plot, let the view collect its
 * elements, which lays it out, paint them so that they have bounds, and then read geometry, hits,
 * styles or pixels. Marker runs are mostly checked by comparison: the same markers are drawn in
 * two ways, and documents, pixels, bounds or hits must agree. Animation and differing point styles
 * keep markers out of a run, which tests use to force one way or the other. The label tests work
 * over a real chart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartProperties.h"
#include "interactive/GraphicsMarkupTagger.h"
#include "paint/HitRecord.h"
#include "paint/PixelTruncation.h"
#include "platform/com/Identifiers.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"
#include "render_model/ColumnPointView.h"
#include "render_model/LinePointView.h"
#include "render_model/PointLabelLayer.h"
#include "render_model/SceneOrder.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

using test::FakePlot;

/// How many pixels of two Cairo targets of the size differ.
int64_t differingPixels(grphcs::IGraphics* first, grphcs::IGraphics* second, core::Size size) {
  // Both targets must be Cairo ones and at least as large as size, because the pixels are read
  // straight from them by coordinate.
  const grphcs::CairoGraphics* a = grphcs::CairoGraphics::from(first);
  const grphcs::CairoGraphics* b = grphcs::CairoGraphics::from(second);
  int64_t differing = 0;
  for (int32_t y = 0; y < size.height; ++y)
    for (int32_t x = 0; x < size.width; ++x) differing += a->pixel(x, y) != b->pixel(x, y);
  return differing;
}

/// A column chart in miniature: values 0 to 100 up y 300 to 100, categories in slots across x 50
/// to 450, each column half a slot wide.
class PointViewsTest : public ::testing::Test {
 protected:
  PointViewsTest() { m_paint.context.area = core::Rect(0, 0, 600, 400); }

  /// Four categories (so that a category is 100 pixels wide) and the series' values.
  SeriesView& columns(std::vector<std::optional<double>> values) {
    // Missing categories are filled up with no value, so columns({10, 20}) still has four slots,
    // with no column at points 2 and 3. A list longer than four would be cut.
    values.resize(4);
    return m_plot.addSeries(10, 0, SeriesView::Column, values);
  }
  /// Collects (laying the view out) and paints, as a repaint would, so that elements have bounds.
  std::vector<ShapeElement*> paint(PointViewBase& view) {
    std::vector<ShapeElement*> elements;
    // Collecting has to come first, because it lays the view out and fills the list. The elements
    // are then painted in the order collected, not sorted by z value, which is enough for bounds
    // and hits.
    view.collectElements(m_paint.context, elements, true);
    for (ShapeElement* element : elements) element->paint(m_paint.context);
    return elements;
  }
  /// The items of the elements (or of their parts) under the point, in order.
  static std::vector<ChartItemRef> itemsUnder(const std::vector<ShapeElement*>& elements,
                                              PointF point) {
    std::vector<ChartItemRef> items;
    for (const ShapeElement* element : elements) {
      const std::size_t parts = element->partCount();
      // An element without parts still needs one round, in which it is tested itself. An element
      // with parts, such as a marker run, is asked part by part, so that the item found names the
      // single point.
      for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
        const ShapeElement* hit = parts != 0 ? element->part(k) : element;
        if (hit->hitTest(point)) items.push_back(hit->itemRef());
      }
    }
    return items;
  }
  /// Animations run on the host's manual clock from here on.
  void animate(FakePlot& plot) {
    plot.viewContext()->setHost(
        m_process.create<host::ChartHostExtension>(ids::kCLSID_HostChartExtension));
  }

  // Declared before the plot and so destroyed after it: animate hands the plot's context a host
  // made by this process, and the timelines of that host are run from here.
  host::TestProcess m_process;
  FakePlot m_plot;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PointViewsTest, TheStateOfTheSeriesAndThePointOrdersItsElements) {
  ColumnPointView& view = static_cast<ColumnPointView&>(*columns({10, 20}).pointView());
  struct Case {
    const char* name;
    bool selected;
    bool highlighted;
    int32_t state;
    int32_t set;
    int32_t expected;
  };
  // One state wins rather than adding up, from a base of 8000: the first set gives +40, selection
  // +30, the second set +20, highlighting +10, dimming -10 and greying -20. The selected row is
  // also highlighted and greyed and still gets 8030; the last row is greyed and still gets 8020.
  const Case cases[] = {
      {"normal", false, false, 0, 0, 8000},
      {"selected", true, true, 2, 0, 8030},
      {"highlighted", false, true, 1, 0, 8010},
      {"dimmed", false, false, 1, 0, 7990},
      {"greyed", false, false, 2, 0, 7980},
      {"first set over selection", true, false, 0, 1, 8040},
      {"second set", false, false, 2, 2, 8020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.setSelected(c.selected);
    view.setHighlighted(c.highlighted);
    view.setState(c.state);
    // The view is shared by the cases, so the sets filled by one row must be emptied before the
    // next row fills its own.
    view.clearSet1();
    view.clearSet2();
    if (c.set == 1) view.addToSet1(0);
    if (c.set == 2) view.addToSet2(0);
    EXPECT_EQ(view.zOrderForPoint(ColumnPointView::kColumnZ, 0), c.expected);
  }
}

TEST_F(PointViewsTest, JoiningAndLeavingTheSetsRestylesAndReordersThePoints) {
  auto& view = static_cast<ColumnPointView&>(*columns({10, 20, 30}).pointView());
  paint(view);
  for (int32_t i = 0; i < 3; ++i) view.addToSet2(i);
  // Point 1 is now in both sets. The first set decides its z value, 8040 against 8020 for the
  // others, while the wide pen of the second set still shows.
  view.addToSet1(1);
  EXPECT_EQ(view.column(0)->zValue(), 8020.0f);
  EXPECT_EQ(view.column(1)->zValue(), 8040.0f);
  EXPECT_EQ(view.column(1)->drawStyle().pen().width, 2.0f) << "the second set's pen";
  // After this call point 1 is still in the first set, which the next call empties. With both
  // gone, neither z value nor style may keep a trace of them.
  view.clearSet2();
  view.clearSet1();
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view.column(i)->zValue(), 8000.0f) << "every former member refreshed";
    EXPECT_EQ(view.column(i)->drawStyle(), view.pointStyle(i));
  }
}

TEST_F(PointViewsTest, EmphasisedPointsKeepTheirColoursAndOthersTakeTheSeriesState) {
  SeriesView& series = columns({10, 20});
  // The pen is a grey of 100 (0x64) with alpha 0x80, and the brush an opaque 10, 20, 40, so that
  // each recolouring below can be followed channel by channel.
  series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(0x80646464u, 1), 0xFF0A1428u));
  PointViewBase& view = *series.pointView();
  view.setState(PointViewBase::Greyed);
  const DrawStyle grey = view.buildPointStyle(0, false, false);
  EXPECT_EQ(grey.pen().color, 0x80C8C8C8u) << "grey 200 with the alpha kept";
  EXPECT_EQ(grey.brush().color, 0xFFC8C8C8u);
  const DrawStyle both = view.buildPointStyle(0, true, true);
  EXPECT_EQ(both.pen().width, 2.0f);
  // Darkened by 30 % (100 - 76 = 24), opaque, then 40 % towards white.
  EXPECT_EQ(both.pen().color, 0xFF747474u);
  // Only the 40 % step towards white touches the brush: 10 + 98 = 108 (6C), 20 + 94 = 114 (72), 40
  // + 86 = 126 (7E). The pen was darkened first and goes from 24 to 24 + 92 = 116 (74).
  EXPECT_EQ(both.brush().color, 0xFF6C727Eu)
      << "no grey: the state is not applied to emphasised points";
}

TEST_F(PointViewsTest, RemappingKeepsTheElementsOfTheOldIndexes) {
  PointViewBase& view = *columns({10, 20, 30}).pointView();
  paint(view);
  const std::vector<std::shared_ptr<ShapeElement>> before = view.elements();
  // The list is read by new index and holds the old one, with -1 for a point that is new: the
  // element of old point 2 comes first, the new point has none yet, and old point 0 moves to the
  // end. Pointers are compared, so equal copies would not pass.
  view.remapPoints({2, -1, 0});
  EXPECT_EQ(view.elements(),
            (std::vector<std::shared_ptr<ShapeElement>>{before[2], nullptr, before[0]}));
}

TEST_F(PointViewsTest, ColumnsRunFromTheirStartToTheirEndCutAtTheScale) {
  SeriesView& series =
      m_plot.addSeries(10, 0, SeriesView::Column, {50, 120, 50, std::nullopt, 130});
  // The plot is widened from 400 to 500 pixels for the fifth category, so that a category stays
  // 100 pixels wide and a column 50.
  m_plot.setPlotRect(core::Rect(50, 100, 550, 300));
  series.setStartValues({0.0, 0.0, -20.0, 0.0, 110.0});
  auto& view = static_cast<ColumnPointView&>(*series.pointView());
  paint(view);
  ASSERT_TRUE(view.isLaidOut());
  struct Case {
    int32_t point;
    ParamGeometry geometry;
    bool topWavy;
    bool bottomWavy;
  };
  // A value v lies at y = 300 - 2v, so 50 is at 200. 120 is cut to the top of the scale, y 100,
  // and the cut end turns wavy; the start at -20 is cut to y 300 with a wavy bottom. The geometry
  // lists one side, the end, the other side and the start.
  const Case cases[] = {
      {0, {75, 200, 125, 300, 0}, false, false},
      {1, {175, 100, 225, 300, 0}, true, false},
      {2, {275, 200, 325, 300, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    const ColumnShape* column = view.column(c.point);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->geometry(), c.geometry);
    EXPECT_EQ(column->isTopWavy(), c.topWavy);
    EXPECT_EQ(column->isBottomWavy(), c.bottomWavy);
  }
  EXPECT_EQ(view.column(3), nullptr) << "no value, no column";
  EXPECT_EQ(view.column(4), nullptr) << "wholly above the scale";
}

TEST_F(PointViewsTest, AColumnStaysOnePixelThickAndWithoutAValueScaleNothingIsPlaced) {
  // A gap of the whole category leaves a column no width, so both its sides fall on one x and have
  // to be moved a pixel apart. The difference read below is -1, so the side listed third is the
  // smaller one.
  m_plot.points().setGapFraction(1.0);
  m_plot.update();
  auto& view = static_cast<ColumnPointView&>(*columns({50}).pointView());
  paint(view);
  const ParamGeometry& g = view.column(0)->geometry();
  EXPECT_EQ(g[2] - g[0], -1.0f) << "across1 = across2 - 1 when they coincide";

  // Taking the scale away after a first layout shows that the laid-out flag falls back to false,
  // not merely that it starts that way.
  view.owner()->setValueScale(nullptr, 1);
  view.invalidate();
  paint(view);
  EXPECT_FALSE(view.isLaidOut()) << "without a value scale nothing is placed";
}

TEST_F(PointViewsTest, AHitOnAColumnAnswersItsSeriesAndPoint) {
  auto& view = static_cast<ColumnPointView&>(*columns({50, 80}).pointView());
  // The columns stand half a category wide about x 100 and 200: the first covers x 75 to 125 and y
  // 200 to 300, the second x 175 to 225 and y 140 to 300, since 300 - 2 x 80 = 140.
  const std::vector<ShapeElement*> elements = paint(view);
  EXPECT_EQ(itemsUnder(elements, PointF(100, 250)),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, 10, 0}}));
  EXPECT_EQ(itemsUnder(elements, PointF(200, 150)),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, 10, 1}}));
  EXPECT_TRUE(itemsUnder(elements, PointF(150, 250)).empty()) << "between the columns";
  std::vector<ChartItemRef> inRect;
  // The rectangle spans the gap and reaches 15 pixels into each column, so touching is enough; a
  // column need not lie inside it.
  view.hitTest(core::Rect(110, 290, 190, 295), inRect);
  EXPECT_EQ(inRect, (std::vector<ChartItemRef>{{ChartItemRef::Value, 10, 0},
                                               {ChartItemRef::Value, 10, 1}}));

  HitTestResult result;
  // The point given lies over column 0, yet the anchor is the rectangle of column 1: for a column
  // the index decides, not the point.
  view.anchor(core::Point(100, 250), result, 1);
  EXPECT_TRUE(result.anchored);
  EXPECT_EQ(result.anchor, core::Rect(175, 140, 225, 300));
  EXPECT_EQ(result.placement, 0) << "a column whose end lies above its start";
}

TEST_F(PointViewsTest, AnOutlineDrawsThePointOnceMoreInBlackWithoutFill) {
  auto& view = static_cast<ColumnPointView&>(*columns({50}).pointView());
  paint(view);
  std::vector<std::unique_ptr<PointOutline>> outlines;
  view.addOutline(ChartItemRef{ChartItemRef::Value, 10, 3}, outlines);
  view.addOutline(ChartItemRef{ChartItemRef::Value, 10, -1}, outlines);
  EXPECT_TRUE(outlines.empty()) << "no column at point 3, no point -1";
  view.addOutline(ChartItemRef{ChartItemRef::Value, 10, 0}, outlines);
  ASSERT_EQ(outlines.size(), 1u);
  const DrawStyle own = view.column(0)->drawStyle();
  // Dropping what the column's own painting logged leaves only the outline's call in the next log.
  m_paint.takeLog();
  outlines.front()->paint(m_paint.context.target, 2.0);
  const std::vector<std::string> log = m_paint.takeLog();
  ASSERT_EQ(log.size(), 1u);
  // rfind with position 0 tests for a prefix, so the path data after the pen is left open. The
  // pen's width is the 2.0 given to paint.
  EXPECT_EQ(log.front().rfind("drawPath pen(#FF000000 w=2)", 0), 0u) << log.front();
  EXPECT_EQ(view.column(0)->drawStyle(), own) << "the column keeps its own style";
}

TEST_F(PointViewsTest, ALineHasAMarkerPerVisiblePointAndAnswersHitsOnThem) {
  // The points lie at x 100, 200, 300 and 400 and at y = 300 - 2v: 50 is at y 200, 30 at y 240,
  // and 150 lies above the scale, so point 2 is hidden in the checks that follow.
  SeriesView& series = m_plot.addSeries(20, 0, SeriesView::Line, {10, 50, 150, 30});
  series.setSeriesStyle(DrawStyle(grphcs::PenSpec(0xFF3366CCu, 2), 0x00FFFFFFu));
  series.setDefaultPointStyle(fillStyle(0xFF3366CCu));
  series.setMarkerKind(QuadShape::Circle);
  series.setMarkerSize(4.0);
  auto& view = static_cast<LinePointView&>(*series.pointView());
  const std::vector<ShapeElement*> elements = paint(view);
  ASSERT_TRUE(view.isLaidOut());
  ASSERT_NE(view.lineShape(), nullptr);
  EXPECT_EQ(view.areaShape(), nullptr) << "a transparent brush makes no area";
  EXPECT_FALSE(view.lineShape()->isPointVisible(2)) << "above the scale";
  const MarkerRunShape* run = view.markerRun();
  ASSERT_NE(run, nullptr) << "markers that do not animate are held as one run";
  EXPECT_EQ(run->find(2), -1) << "a point never shown gets no marker";
  // find turns a point index into a place in the run. With point 2 left out the run holds points
  // 0, 1 and 3, so point 3 is at place 2; indexes and places agree only up to the first gap.
  ASSERT_EQ(run->find(1), 1);
  EXPECT_EQ(view.marker(1), nullptr) << "nor an element of its own";
  EXPECT_EQ(run->stamp(1).geometry(), (QuadGeometry{200.0f, 200.0f, 4.0, 0.0, 0.0}));
  EXPECT_EQ(itemsUnder(elements, PointF(201, 201)),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, 20, 1}}));
  std::vector<ChartItemRef> inRect;
  // The rectangle takes in point 1 at (200, 200) and point 3 at (400, 240). Point 2 lies within
  // its x range but is not shown, so it gives no item.
  view.hitTest(core::Rect(190, 190, 410, 250), inRect);
  EXPECT_EQ(inRect, (std::vector<ChartItemRef>{{ChartItemRef::Value, 20, 1},
                                               {ChartItemRef::Value, 20, 3}}));
  std::vector<std::unique_ptr<PointOutline>> outlines;
  view.addOutline(ChartItemRef{ChartItemRef::Value, 20, 1}, outlines);
  view.addOutline(ChartItemRef{ChartItemRef::Value, 20, 2}, outlines);
  EXPECT_EQ(outlines.size(), 1u) << "a point of the run has an outline, a hidden one none";

  PointF position;
  ChartItemRef item;
  // Going by x, the hidden point 2 at 300 would be nearest to 340, 40 pixels off. Point 3 at 400
  // is 60 off and wins because it is shown.
  ASSERT_TRUE(view.nearestPoint(PointF(340, 10), position, item));
  EXPECT_EQ(item, (ChartItemRef{ChartItemRef::Value, 20, 3})) << "the hidden point 2 is skipped";
  EXPECT_EQ(position, PointF(400.0f, 240.0f));

  HitTestResult result;
  view.anchor(core::Point(), result, 1);
  EXPECT_EQ(result.anchor, core::Rect(192, 192, 208, 208))
      << "twice the marker size about the point";
}

TEST_F(PointViewsTest, MarkersOfADenseSeriesThatOthersCoverAreNotPainted) {
  struct Case {
    const char* name;
    std::size_t count;
    uint32_t penColor;
    bool skips;
  };
  // 1000 markers over 400 pixels put two or three on each pixel column, so some are wholly covered
  // by others, while four markers stand 100 pixels apart. The outlined row is just as dense but
  // has to paint each marker.
  const std::vector<Case> cases = {
      {"dense, plain markers", 1000, 0x00000000u, true},
      {"dense, outlined markers", 1000, 0xFF000000u, false},
      {"sparse", 4, 0x00000000u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlot plot;
    // Values that scatter the markers over some twenty pixels, several to a pixel column.
    std::vector<std::optional<double>> values;
    for (std::size_t i = 0; i < c.count; ++i)
      values.emplace_back(45.0 + static_cast<double>((i * 37) % 11));
    SeriesView& series = plot.addSeries(20, 0, SeriesView::Line, values);
    series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(c.penColor, 1), 0xFF3366CCu));
    series.setMarkerKind(QuadShape::Circle);
    series.setMarkerSize(3.0);
    auto& view = static_cast<LinePointView&>(*series.pointView());
    paint(view);
    const MarkerRunShape& run = *view.markerRun();
    ASSERT_EQ(run.size(), c.count);
    // Counts afresh at each call: run is a reference to the view's own run, whose flags change
    // when a marker is emphasised.
    auto skipped = [&] {
      std::size_t n = 0;
      for (std::size_t k = 0; k < run.size(); ++k) n += run.isPaintSkipped(k) ? 1 : 0;
      return n;
    };
    EXPECT_EQ(skipped() > 0, c.skips);
    EXPECT_FALSE(run.isPaintSkipped(0)) << "the first marker's left edge is covered by no other";
    EXPECT_FALSE(run.isPaintSkipped(c.count - 1));
    if (!c.skips) continue;
    std::size_t unpainted = 0;
    while (!run.isPaintSkipped(unpainted)) ++unpainted;
    const QuadShape& hidden = run.stamp(unpainted);
    EXPECT_TRUE(hidden.drawsNothing());
    EXPECT_TRUE(hidden.hitTest(PointF(hidden.geometry().x, hidden.geometry().y)))
        << "a marker left unpainted still hits";
    // The point index is taken before the marker leaves the run. Places shift when a marker goes,
    // while the index still finds the element that the marker becomes.
    const int32_t point = run.index(unpainted);
    view.addToSet1(point);
    EXPECT_EQ(skipped(), 0u) << "an emphasised marker may uncover others";
    ASSERT_NE(view.marker(point), nullptr) << "it leaves the run";
    EXPECT_EQ(run.size(), c.count - 1);
  }
}

TEST_F(PointViewsTest, APointWithAStyleOfItsOwnKeepsItUnlessItIsTheSeriesOne) {
  struct Case {
    const char* name;
    uint32_t own;
    bool run;
  };
  // One differing fill ends the run for the whole series, because a run is painted in one style:
  // point 0 then has an element of its own too, in the series colour. A point style equal to that
  // of the series does not count as different.
  const Case cases[] = {{"another colour", 0xFFCC3333u, false}, {"the same", 0xFF3366CCu, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlot plot;
    SeriesView& series = plot.addSeries(20, 0, SeriesView::Line, {10, 50, 30, 40});
    series.setDefaultPointStyle(fillStyle(0xFF3366CCu));
    series.setPointStyle(3, fillStyle(c.own));
    series.setMarkerKind(QuadShape::Circle);
    series.setMarkerSize(4.0);
    auto& view = static_cast<LinePointView&>(*series.pointView());
    paint(view);
    EXPECT_EQ(view.markerRun() != nullptr, c.run);
    if (c.run) continue;
    ASSERT_NE(view.marker(3), nullptr);
    EXPECT_EQ(view.marker(3)->drawStyle().brush().color, c.own);
    ASSERT_NE(view.marker(0), nullptr);
    EXPECT_EQ(view.marker(0)->drawStyle().brush().color, 0xFF3366CCu);
  }
}

TEST_F(PointViewsTest, MarkersOfEveryLayoutOutliveTheSlotsTheirNeighboursLeave) {
  // The markers a layout makes share one block; one made by a later layout, or a slot dropped by
  // a remap, must leave every other marker whole (the sanitised build checks the memory). Markers
  // that animate are elements of their own.
  animate(m_plot);
  // The first paint lays out and starts the animations, running the timelines brings the markers
  // to their final places, and the second paint gives them bounds there, so hits are tested at
  // rest.
  auto settle = [&](PointViewBase& view) {
    paint(view);
    m_process.timelines().runToEnd();
    return paint(view);
  };
  SeriesView& series = m_plot.addSeries(20, 0, SeriesView::Line, {10, 50, 150, 30});
  series.setDefaultPointStyle(fillStyle(0xFF3366CCu));
  series.setMarkerKind(QuadShape::Square);
  series.setMarkerSize(4.0);
  auto& view = static_cast<LinePointView&>(*series.pointView());
  settle(view);
  EXPECT_EQ(view.markerRun(), nullptr);
  ASSERT_EQ(view.marker(2), nullptr) << "above the scale";
  // The addresses are kept to tell a marker that stays from one made anew with the same look.
  const QuadShape* first = view.marker(0);
  const QuadShape* last = view.marker(3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);

  ValueColumn positions{1.0, 2.0, 3.0, 4.0};
  // Point 2 moves from 150, above the scale, to 90, which lies at y 300 - 180 = 120, so it needs a
  // marker that the first layout did not make.
  series.setValues({positions, ValueColumn{10.0, 50.0, 90.0, 30.0}});
  view.invalidateLayout();
  settle(view);
  ASSERT_NE(view.marker(2), nullptr) << "made when the point comes into range";
  EXPECT_EQ(view.marker(0), first) << "a marker is kept across layouts";
  EXPECT_EQ(view.marker(2)->geometry(), (QuadGeometry{300.0f, 120.0f, 4.0, 0.0, 0.0}));

  // New point 0 is old point 3 and new point 1 is old point 2. The markers of old points 0 and 1
  // are dropped, while the one of old point 3, made in the same layout as they were, has to live
  // on.
  view.remapPoints({3, 2});
  EXPECT_EQ(view.marker(0), last);
  series.setValues({ValueColumn{1.0, 2.0}, ValueColumn{30.0, 90.0}});
  view.invalidateLayout();
  const std::vector<ShapeElement*> elements = settle(view);
  // The moved marker now stands for the value 30 at position 1, that is at (100, 240), one pixel
  // from the point asked.
  EXPECT_EQ(itemsUnder(elements, PointF(101, 241)),
            (std::vector<ChartItemRef>{{ChartItemRef::Value, 20, 0}}))
      << "the kept marker of the old last point moved to the first place";
}

TEST_F(PointViewsTest, AMarkerRunDrawsAndAnswersAsAMarkerElementPerPoint) {
  // A dense series drawn twice: its markers held as one run (nothing animates), and as an
  // element per point (animations on, run to their end). The pictures must be the same pixel for
  // pixel, the items under the points and in rectangles the same, plain and with emphasis. A
  // run of a whole marker size fills its markers as ellipses and polygons, not as paths.
  const core::Size size(600, 400);
  struct Drawn {
    com::ComPtr<grphcs::IGraphics> target;
    std::vector<ChartItemRef> hits;
    std::vector<ChartItemRef> inRect;
    bool run = false;
    std::size_t pathFills = 0;
  };
  auto draw = [&](bool animated, const std::vector<int32_t>& set1, const std::vector<int32_t>& set2,
                  int32_t kind, double markerSize) {
    FakePlot plot;
    if (animated) animate(plot);
    std::vector<std::optional<double>> values;
    // The fractional part of a large sine gives noise that is the same at each call, so both
    // drawings get equal values. They stay between 20 and 88, inside the scale, so no point is
    // left without a marker.
    for (int32_t i = 0; i < 3000; ++i)
      values.emplace_back(50.0 + 30.0 * std::sin(0.004 * i) +
                          8.0 * std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0));
    SeriesView& series = plot.addSeries(20, 0, SeriesView::Line, values);
    series.setSeriesStyle(DrawStyle(grphcs::PenSpec(0xFF3366CCu, 1), 0x00FFFFFFu));
    series.setDefaultPointStyle(fillStyle(0xFFCC6633u));
    series.setMarkerKind(kind);
    series.setMarkerSize(markerSize);
    auto& view = static_cast<LinePointView&>(*series.pointView());
    Drawn out;
    out.target = grphcs::CairoGraphics::create(size);
    const grphcs::BrushSpec white(0xFFFFFFFFu);
    out.target->fillRectangle(&white, core::Rect(0, 0, size.width, size.height), nullptr);
    RenderTransform context;
    context.area = core::Rect(0, 0, size.width, size.height);
    context.target = out.target.get();
    std::vector<ShapeElement*> elements;
    // The list is emptied because it is used twice, and sorted by z value because pixels are
    // compared here: emphasised markers have to come after the plain ones they overlap.
    auto collect = [&] {
      elements.clear();
      view.collectElements(context, elements, false);
      sortByZValue(elements);
    };
    // A first pass without a target lays out and, with a host, starts the animations without
    // touching the picture. Drawn at this point, markers still on their way would stay visible
    // under the final ones.
    RenderTransform dry = context;
    dry.target = nullptr;
    collect();
    paintElements(dry, elements);
    if (animated) m_process.timelines().runToEnd();
    // Emphasis comes after the first animations have ended and can start more of them, hence the
    // second run to the end. The elements are collected again because joining a set moves a marker
    // out of the run.
    for (const int32_t i : set1) view.addToSet1(i);
    for (const int32_t i : set2) view.addToSet2(i);
    if (animated) m_process.timelines().runToEnd();
    collect();
    paintElements(context, elements);
    out.run = view.markerRun() != nullptr;
    if (out.run) {
      // The run is painted once more onto a recording target, to see which calls it makes. A copy
      // of the context takes that target, so the picture keeps its own. markerRun gives a const
      // run while paint is not const, hence the cast.
      const com::ComPtr<grphcs::IGraphics> log = test::recordingTarget(size.width, size.height);
      RenderTransform logged = context;
      logged.target = log.get();
      const_cast<MarkerRunShape*>(view.markerRun())->paint(logged);
      const std::vector<std::string>& lines = test::logOf(log.get());
      out.pathFills = static_cast<std::size_t>(
          std::count_if(lines.begin(), lines.end(),
                        [](const std::string& l) { return l.rfind("fillPath", 0) == 0; }));
    }
    for (int32_t x = 50; x < 450; x += 7)
      for (int32_t y = 100; y < 300; y += 3) {
        const std::vector<ChartItemRef> items = itemsUnder(elements, PointF(x, y));
        out.hits.insert(out.hits.end(), items.begin(), items.end());
      }
    view.hitTest(core::Rect(200, 150, 260, 200), out.inRect);
    return out;
  };
  struct Case {
    const char* name;
    std::vector<int32_t> set1;
    std::vector<int32_t> set2;
    int32_t kind;
    double size;
  };
  const Case cases[] = {
      {"plain", {}, {}, QuadShape::Circle, 3.0},
      {"emphasised", {1500}, {10, 2999}, QuadShape::Circle, 3.0},
      {"squares", {}, {}, QuadShape::Square, 4.0},
      {"diamonds", {}, {}, QuadShape::Diamond, 5.0},
      {"large circles", {}, {}, QuadShape::Circle, 9.0},
      {"circles of a fractional size", {}, {}, QuadShape::Circle, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both drawings use the same values and only the host differs, which decides between a run and
    // elements. The two asserts make sure that the comparison is not of one way with itself.
    const Drawn run = draw(false, c.set1, c.set2, c.kind, c.size);
    const Drawn elements = draw(true, c.set1, c.set2, c.kind, c.size);
    ASSERT_TRUE(run.run);
    ASSERT_FALSE(elements.run);
    // Sizes 3, 4, 5 and 9 have to fill without a path; 2.5 is the one size here that is expected
    // to need one.
    if (c.size == std::floor(c.size))
      EXPECT_EQ(run.pathFills, 0u);
    else
      EXPECT_GT(run.pathFills, 0u);
    EXPECT_EQ(differingPixels(run.target.get(), elements.target.get(), size), 0);
    EXPECT_FALSE(run.hits.empty());
    EXPECT_EQ(run.hits, elements.hits);
    EXPECT_FALSE(run.inRect.empty());
    EXPECT_EQ(run.inRect, elements.inRect);
  }
}

/// Markers at whole and fractional positions, one far outside the picture, and which of them a
/// run paints (two skipped): the runs painted marker by marker are compared on them.
const std::vector<PointF> kRunPositions = {{20, 30},    {20, 31}, {40.5f, 50}, {60, 70.25f},
                                           {-3e7f, 40}, {80, 20}, {100, 60},   {140, 80}};
// One flag per position: the zeros leave out the markers at (20, 31) and (100, 60). The first
// overlaps a painted neighbour at (20, 30) and the second stands alone.
const std::vector<uint8_t> kRunSkipping = {1, 0, 1, 1, 1, 1, 0, 1};

/// Gives run the markers of kRunPositions of the kind, size and style, painted as drawn says.
void fillRun(MarkerRunShape& run, int32_t kind, double size, const DrawStyle& style,
             const std::vector<uint8_t>& drawn) {
  // The run starts empty, with z value 0 and series key 20. The paint flags are set last, when the
  // markers they belong to are in place; an empty list, as some tests give, leaves no marker out.
  run.reset(kind, size, style, 0, 20);
  for (std::size_t k = 0; k < kRunPositions.size(); ++k)
    run.append(static_cast<int32_t>(k), kRunPositions[k].x, kRunPositions[k].y);
  run.setPainted(drawn);
}

TEST_F(PointViewsTest, ARunPaintedMarkerByMarkerDrawsAndWritesAsAMarkerElementEach) {
  // A markup picture paints a run marker by marker (each in a group of its own, a skipped one
  // without making its part), and a square or a diamond at a whole position then fills as a
  // polygon, not a path: the markup document, the pixels and the hits must be those of a marker
  // element per point painting its path. (A diamond's path, a turned square, has corners a
  // float's step off the whole pixels that its polygon writes: 30.000002 for 30.)
  const core::Size size(200, 100);
  struct Case {
    const char* name;
    int32_t kind;
    double size;
    DrawStyle style;
  };
  const DrawStyle stroked(grphcs::PenSpec(0xFF3366CCu, 1), 0xFFCC6633u);
  const Case cases[] = {
      {"squares", QuadShape::Square, 4.0, fillStyle(0xFFCC6633u)},
      {"translucent squares", QuadShape::Square, 3.0, fillStyle(0x80CC6633u)},
      {"squares of a fractional size", QuadShape::Square, 2.5, fillStyle(0xFFCC6633u)},
      {"outlined squares", QuadShape::Square, 4.0, stroked},
      {"circles", QuadShape::Circle, 4.0, fillStyle(0xFFCC6633u)},
      {"diamonds", QuadShape::Diamond, 4.0, fillStyle(0xFFCC6633u)},
  };
  const std::vector<PointF>& positions = kRunPositions;
  const std::vector<uint8_t>& drawn = kRunSkipping;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ways onto a markup document and onto pixels; the items under a few points after.
    auto draw = [&](grphcs::IGraphics* target, bool byRun) {
      RenderTransform context;
      context.area = core::Rect(0, 0, size.width, size.height);
      context.target = target;
      MarkerRunShape run;
      fillRun(run, c.kind, c.size, c.style, drawn);
      std::vector<QuadShape> markers(positions.size());
      for (std::size_t k = 0; k < positions.size(); ++k) {
        if (byRun) {
          // A skipped marker is dealt with before part is called, so that no part is made for it
          // while painting. Hits on it are still compared afterwards.
          if (run.partDrawsNothing(k))
            run.paintHiddenPart(context, k);
          else
            run.part(k)->paint(context);
          continue;
        }
        QuadShape& marker = markers[k];
        marker.setMarkerKind(c.kind);
        marker.setDrawStyle(c.style);
        marker.setGeometry(QuadGeometry{positions[k].x, positions[k].y, c.size, 0.0, 0.0});
        marker.setPaintSkipped(drawn[k] == 0);
        marker.setHitTestable(true);
        marker.setVisible(true);
        marker.paint(context);
      }
      std::vector<std::size_t> hits;
      // The points lie on or close to the markers at (20, 30), (20, 31), (100, 60) and (60,
      // 70.25), so skipped markers and one off the whole pixels are asked too. Points are the
      // outer loop both ways, so the two lists can be compared directly.
      for (const PointF& at : {PointF(21, 31), PointF(20.5f, 33), PointF(101, 61), PointF(61, 71)})
        for (std::size_t k = 0; k < positions.size(); ++k)
          if (byRun ? run.part(k)->hitTest(at) : markers[k].hitTest(at)) hits.push_back(k);
      return hits;
    };
    auto document = [&](bool byRun) {
      com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
      EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(),
                                      core::Rect(0, 0, size.width, size.height), 0),
                S_OK);
      draw(markup.get(), byRun);
      std::string text;
      EXPECT_EQ(markup->takeDocumentUtf8(&text, 0, 0), S_OK);
      return text;
    };
    std::vector<std::size_t> hits[2];
    auto pixels = [&](bool byRun) {
      com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
      // The bool serves as the index: hits[1] is the run's list and hits[0] that of the elements.
      hits[byRun] = draw(target.get(), byRun);
      return target;
    };
    const std::string byRun = document(true);
    EXPECT_NE(byRun.find("<path"), std::string::npos);
    if (c.kind == QuadShape::Diamond) {
      // The same document but for the corners' last digits, and for how path data reaches its
      // points (the step from the last point between whole pixels, the point itself otherwise).
      auto rounded = [](const std::string& written) {
        // Rewrites each path in absolute M, L and Z commands and copies the rest of the document
        // as it stands. A step h4 from x 18 becomes a line to x 22 at the current y, so a corner
        // written as a step and one written as a point come out alike.
        std::string text;
        std::size_t from = 0;
        for (std::size_t d = written.find(" d=\""); d != std::string::npos;
             d = written.find(" d=\"", from)) {
          // The pattern searched for is four characters long, so d + 4 is where the path data
          // begins. The copy takes in the opening quote, and from is left at the closing one,
          // where the next copy starts.
          text.append(written, from, d + 4 - from);
          from = written.find('"', d + 4);
          const std::string data = written.substr(d + 4, from - d - 4);
          const char* p = data.c_str();
          double x = 0, y = 0, startX = 0, startY = 0;
          // strtod skips spaces before a number and reports where it stopped. Moving p there is
          // what carries the reading on to the next number or command.
          auto number = [&p] {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            p = end;
            return v;
          };
          // to_chars writes the shortest digits that read back as the same double, so equal
          // coordinates give equal text. It adds no terminator, hence the append up to the end
          // pointer.
          auto point = [&text](char command, double px, double py) {
            char digits[64];
            char* end = digits;
            *end++ = command;
            end = std::to_chars(end, digits + sizeof digits, px).ptr;
            *end++ = ' ';
            text.append(digits, std::to_chars(end, digits + sizeof digits, py).ptr);
          };
          while (*p != 0) {
            const char command = *p++;
            if (command == 'M') {
              // The start of the subpath is kept because Z returns to it, and a relative step
              // after Z counts from there.
              startX = x = number();
              startY = y = number();
              point('M', x, y);
            } else if (command == 'L' || command == 'l') {
              // The two initialisers run in the order written, so x is read before y.
              const double px = number(), py = number();
              x = command == 'L' ? px : x + px;
              y = command == 'L' ? py : y + py;
              point('L', x, y);
            } else if (command == 'H' || command == 'h') {
              const double v = number();
              x = command == 'H' ? v : x + v;
              point('L', x, y);
            } else if (command == 'V' || command == 'v') {
              const double v = number();
              y = command == 'V' ? v : y + v;
              point('L', x, y);
            } else if (command == 'Z') {
              text += 'Z';
              x = startX;
              y = startY;
            } else if (command != ' ') {
              // After an unknown command the reading would be out of step with the numbers that
              // follow, so the test fails and the rest of this path is given up.
              ADD_FAILURE() << "a command of path data this reading does not know: " << data;
              break;
            }
          }
        }
        text.append(written, from);
        // Only numbers with a decimal point are rounded, to four decimals. 30.000002 becomes 30,
        // which to_chars writes without a point, the same text as a coordinate that was whole from
        // the start.
        static const std::regex number("-?[0-9]+\\.[0-9]+");
        std::string out;
        auto at = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
          out.append(at, (*it)[0].first);
          const double v = std::round(std::stod(it->str()) * 1e4) / 1e4;
          char digits[32];
          out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
          at = (*it)[0].second;
        }
        return out.append(at, text.cend());
      };
      const std::string byElements = document(false);
      // The raw documents must differ. If they were equal, the rounding would have nothing to do
      // and the plain comparison of the other kinds would serve here too.
      EXPECT_NE(byRun, byElements);
      EXPECT_EQ(rounded(byRun), rounded(byElements));
    } else {
      EXPECT_EQ(byRun, document(false));
    }
    // Both drawings have to be made before the hits are compared, since making them is what fills
    // the two lists.
    const com::ComPtr<grphcs::IGraphics> a = pixels(true), b = pixels(false);
    EXPECT_FALSE(hits[1].empty());
    EXPECT_EQ(hits[1], hits[0]);
    EXPECT_EQ(differingPixels(a.get(), b.get(), size), 0);
  }
}

TEST_F(PointViewsTest, ARunOfMarkersThatNeitherFillNorStrokeAsksTheTargetForNothing) {
  // Markers of an invisible style make no path: the target sees no call, its pixels stay as
  // they were, and the run's bounds and hits after are those of the same run painted visibly.
  const core::Size size(200, 100);
  const DrawStyle invisible;
  const DrawStyle seen(grphcs::PenSpec(0xFF3366CCu, 1), 0xFFCC6633u);
  // This style has an opaque pen colour, but at a width of 0.05 it is expected to leave no mark,
  // just like the default style above.
  const DrawStyle thinPen(grphcs::PenSpec(0xFF3366CCu, 0.05f), 0x00FFFFFFu);
  struct Case {
    const char* name;
    int32_t kind;
    double size;
    const DrawStyle& style;
  };
  const Case cases[] = {
      {"circles", QuadShape::Circle, 4.0, invisible},
      {"squares", QuadShape::Square, 3.0, invisible},
      {"diamonds of a fractional size", QuadShape::Diamond, 2.5, invisible},
      {"circles under a pen too thin to stroke", QuadShape::Circle, 4.0, thinPen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each style is painted once with two markers skipped and once with an empty list, which skips
    // none.
    for (const std::vector<uint8_t>& drawn : {kRunSkipping, std::vector<uint8_t>{}}) {
      auto paint = [&](const DrawStyle& style, grphcs::IGraphics* target, MarkerRunShape& run) {
        fillRun(run, c.kind, c.size, style, drawn);
        RenderTransform context;
        context.area = core::Rect(0, 0, size.width, size.height);
        context.target = target;
        run.paint(context);
      };
      const com::ComPtr<grphcs::IGraphics> log = test::recordingTarget(size.width, size.height);
      MarkerRunShape hidden;
      paint(c.style, log.get(), hidden);
      EXPECT_TRUE(test::logOf(log.get()).empty());
      const com::ComPtr<grphcs::IGraphics> blank = grphcs::CairoGraphics::create(size);
      const com::ComPtr<grphcs::IGraphics> painted = grphcs::CairoGraphics::create(size);
      MarkerRunShape onPixels, shown;
      paint(c.style, painted.get(), onPixels);
      EXPECT_EQ(differingPixels(painted.get(), blank.get(), size), 0);
      // The same markers in a style that does draw give the bounds and hits to compare with. Only
      // the run is kept; the picture is thrown away.
      paint(seen, grphcs::CairoGraphics::create(size).get(), shown);
      EXPECT_EQ(hidden.bounds(), shown.bounds());
      EXPECT_EQ(onPixels.bounds(), shown.bounds());
      std::size_t hits = 0;
      for (int32_t x = 10; x < 150; x += 3)
        for (int32_t y = 10; y < 90; y += 2) {
          SCOPED_TRACE(testing::Message() << x << ", " << y);
          const bool hit = shown.hitTest(PointF(x, y));
          hits += hit ? 1 : 0;
          EXPECT_EQ(hidden.hitTest(PointF(x, y)), hit);
          EXPECT_EQ(onPixels.hitTest(PointF(x, y)), hit);
        }
      // Without a single hit the comparisons above would also hold for runs that answer nothing.
      EXPECT_GT(hits, 0u);
    }
  }
}

TEST_F(PointViewsTest, ARunPaintedInGroupsAtOnceWritesWhatItsPartsPaintedInGroupsWrite) {
  // A tagged markup picture paints a run of squares or diamonds in one call, without a part for
  // each marker that fills as its polygon: the document (groups and all) and the hits after must
  // be those of the part by part painting. Other runs, a run that is a legend entry, and a
  // picture without a tagger are left to it.
  const core::Size size(200, 100);
  struct Case {
    const char* name;
    int32_t kind;
    double size;
    DrawStyle style;
    bool isLegend;
    bool isTaken;
  };
  const DrawStyle stroked(grphcs::PenSpec(0xFF3366CCu, 1), 0xFFCC6633u);
  const Case cases[] = {
      {"squares", QuadShape::Square, 4.0, fillStyle(0xFFCC6633u), false, true},
      {"translucent diamonds", QuadShape::Diamond, 3.0, fillStyle(0x80CC6633u), false, true},
      {"squares of a fractional size", QuadShape::Square, 2.5, fillStyle(0xFFCC6633u), false,
       false},
      {"outlined squares", QuadShape::Square, 4.0, stroked, false, false},
      {"circles", QuadShape::Circle, 4.0, fillStyle(0xFFCC6633u), false, false},
      {"diamonds of a legend entry", QuadShape::Diamond, 4.0, fillStyle(0xFFCC6633u), true, false},
  };
  // The markers off whole pixels paint their paths; two markers skipped, or none.
  const std::vector<PointF>& positions = kRunPositions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool withTagger : {true, false})
      for (const std::vector<uint8_t>& drawn : {kRunSkipping, std::vector<uint8_t>{}}) {
        // Writes the document in one of the two ways and tests the hits only after painting, so
        // that a difference painting makes to later answers would show as well.
        auto document = [&](bool atOnce, bool& taken, std::vector<std::size_t>& hits) {
          com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
          EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(),
                                          core::Rect(0, 0, size.width, size.height), 0),
                    S_OK);
          EXPECT_EQ(markup->setMarkupOption(grphcs::kMarkupWriteGroups), S_OK);
          GraphicsMarkupTagger tagger(nullptr, markup.get());
          RenderTransform context;
          context.area = core::Rect(0, 0, size.width, size.height);
          context.target = markup.get();
          // The context has the tagger in half the rounds only. The part by part way calls the
          // tagger itself, so it writes its groups in the other half too.
          context.markupTagger = withTagger ? &tagger : nullptr;
          MarkerRunShape run;
          fillRun(run, c.kind, c.size, c.style, drawn);
          const auto isLegend = [&](const ShapeElement*) { return c.isLegend; };
          // paintPartsTagged answers whether it took the run; when it declines, the painting is
          // left to others. The short circuit keeps it from being called in the part by part way.
          taken = atOnce && run.paintPartsTagged(context, isLegend);
          if (!atOnce) {
            for (std::size_t k = 0; k < run.partCount(); ++k) {
              if (run.partDrawsNothing(k)) {
                run.paintHiddenPart(context, k);
                continue;
              }
              ShapeElement* part = run.part(k);
              // beginItem and endItem enclose a single part and so give it a group of its own. A
              // hidden marker is dealt with before this and gets none.
              tagger.beginItem(part->itemRef());
              part->paint(context);
              tagger.endItem();
            }
          }
          for (const PointF& at :
               {PointF(21, 31), PointF(20.5f, 33), PointF(101, 61), PointF(61, 71)})
            for (std::size_t k = 0; k < positions.size(); ++k)
              if (run.part(k)->hitTest(at)) hits.push_back(k);
          std::string text;
          EXPECT_EQ(markup->takeDocumentUtf8(&text, 0, 0), S_OK);
          return text;
        };
        bool taken = false, byParts = false;
        std::vector<std::size_t> hitsAtOnce, hitsByParts;
        const std::string atOnce = document(true, taken, hitsAtOnce);
        const std::string parts = document(false, byParts, hitsByParts);
        // To be taken, a run needs squares or diamonds of a whole size, a fill without an outline,
        // no legend entry and a tagger in the context. Each declined row lacks one of these.
        EXPECT_EQ(taken, c.isTaken && withTagger);
        // A declined run must have written no path, or painting its parts afterwards would put the
        // markers down twice. There is then no document to compare.
        if (!taken) {
          EXPECT_EQ(atOnce.find("<path"), std::string::npos) << atOnce;
          continue;
        }
        EXPECT_NE(atOnce.find("<g class=\"chv_-2_7 chs_-2\">"), std::string::npos) << atOnce;
        EXPECT_EQ(atOnce, parts);
        EXPECT_FALSE(hitsByParts.empty());
        EXPECT_EQ(hitsAtOnce, hitsByParts);
      }
  }
}

/// The run answers for its markers as a run holding expected[k] as the index of marker k at
/// (k, 2k) would: indexes, places, finds (of held and of absent indexes) and items.
void expectRunOf(const MarkerRunShape& run, const std::vector<int32_t>& expected) {
  ASSERT_EQ(run.size(), expected.size());
  EXPECT_EQ(run.partCount(), expected.size());
  // Each position is made from the index, (i, 2i), so a marker that changed its place in the run
  // still shows which point it came from. The first mismatch ends the check, which keeps a run of
  // 100000 markers from reporting one by one.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const int32_t i = expected[k];
    if (run.index(k) != i || run.find(i) != static_cast<std::ptrdiff_t>(k) ||
        run.position(k) != PointF(static_cast<float>(i), 2.0f * static_cast<float>(i)) ||
        run.part(k)->itemRef() != ChartItemRef().setSeriesPoint(20, i)) {
      ADD_FAILURE() << "marker " << k << " of index " << i;
      return;
    }
  }
  const int32_t last = expected.empty() ? 0 : expected.back();
  // Walks the numbers from -2 to two past the last index and expects -1 for those not held. For
  // {0, 2, 3} these are -2, -1, 1, 4 and 5. k moves on with each held index, so expected must be
  // in ascending order.
  std::size_t k = 0;
  for (int32_t i = -2; i <= last + 2; ++i) {
    if (k < expected.size() && expected[k] == i) {
      ++k;
      continue;
    }
    if (run.find(i) != -1) {
      ADD_FAILURE() << "found absent index " << i;
      return;
    }
  }
}

TEST_F(PointViewsTest, AMarkerRunOfIndexesInOrderHoldsNoneAndAnswersAsOneHoldingThem) {
  auto runOf = [](const std::vector<int32_t>& indexes, MarkerRunShape& run) {
    run.reset(QuadShape::Circle, 3.0, fillStyle(0xFFCC6633u), 0, 20);
    for (const int32_t i : indexes)
      run.append(i, static_cast<float>(i), 2.0f * static_cast<float>(i));
  };
  // Counts from from up to but without n: upTo(4) is 0, 1, 2, 3, and upTo(n, 1) is what remains
  // when point 0 goes.
  auto upTo = [](int32_t n, int32_t from = 0) {
    std::vector<int32_t> indexes;
    for (int32_t i = from; i < n; ++i) indexes.push_back(i);
    return indexes;
  };
  for (const int32_t n : {0, 1, 2, 100000}) {
    SCOPED_TRACE(n);
    MarkerRunShape run;
    runOf(upTo(n), run);
    // An index equal to the marker's place can be worked out from the place, so the run stores
    // none until a gap or a shift breaks that rule.
    EXPECT_FALSE(run.holdsIndexes());
    expectRunOf(run, upTo(n));
    if (n == 0) continue;
    // The last one goes: still in order. One before it goes: the others keep their indexes.
    run.remove(n - 1);
    EXPECT_FALSE(run.holdsIndexes());
    expectRunOf(run, upTo(n - 1));
    // The point taken off the end is put back, so the run is whole again before its first marker
    // goes. With n = 1 nothing is left then, and an empty run holds no indexes, hence n > 1.
    run.append(n - 1, static_cast<float>(n - 1), 2.0f * static_cast<float>(n - 1));
    run.remove(0);
    EXPECT_EQ(run.holdsIndexes(), n > 1);
    expectRunOf(run, upTo(n, 1));
  }
  struct Case {
    const char* name;
    std::vector<int32_t> indexes;
  };
  // Each list has an index that differs from its place. In the last one this happens only at the
  // fourth marker, so the first three, taken without stored indexes, must still answer 0, 1 and 2
  // afterwards.
  const Case held[] = {
      {"a gap", {0, 2, 3}},
      {"from one", {1, 2}},
      {"one far", {5}},
      {"in order, then a gap", {0, 1, 2, 7}},
  };
  for (const Case& c : held) {
    SCOPED_TRACE(c.name);
    MarkerRunShape run;
    runOf(c.indexes, run);
    EXPECT_TRUE(run.holdsIndexes());
    expectRunOf(run, c.indexes);
    // Refilled in order, the run holds no index again.
    runOf(upTo(4), run);
    EXPECT_FALSE(run.holdsIndexes());
    expectRunOf(run, upTo(4));
  }
  // Remapped: the markers follow their points; in order again they hold no index.
  MarkerRunShape run;
  runOf({0, 2, 3}, run);
  // The list gives the old index for each new one: old points 0, 2 and 3 become 0, 1 and 2, which
  // equal their places. Marker 1 keeps the position of old point 2, (2, 4).
  run.remap({0, 2, 3});
  EXPECT_FALSE(run.holdsIndexes());
  ASSERT_EQ(run.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(run.index(k), static_cast<int32_t>(k));
  EXPECT_EQ(run.position(1), PointF(2.0f, 4.0f));
  // New point 0 has no marker, new 1 is old 0 and new 2 is old 2, so the marker of old 1 is
  // dropped. The two left have indexes 1 and 2 at places 0 and 1, which must be stored again. The
  // last one began as index 3, hence (3, 6).
  run.remap({-1, 0, 2});
  EXPECT_TRUE(run.holdsIndexes());
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run.index(0), 1);
  EXPECT_EQ(run.index(1), 2);
  EXPECT_EQ(run.find(0), -1);
  EXPECT_EQ(run.position(0), PointF(0.0f, 0.0f));
  EXPECT_EQ(run.position(1), PointF(3.0f, 6.0f));
}

TEST_F(PointViewsTest, AMarkerRunOnItsLinesPointsAnswersAsOneHoldingThePositions) {
  // The same markers twice: read from the line's points, and held. Every answer must be the same
  // bit for bit: places, items, the markup document, the pixels and the hits.
  const core::Size size(300, 200);
  // x starts over after 290 points, which keeps a long line within the picture. The added 0.75
  // makes cutting and rounding differ: 0.75 is cut to 0 but would round to 1.
  auto lineOf = [](std::size_t n) {
    std::vector<PointF> points;
    for (std::size_t i = 0; i < n; ++i)
      points.emplace_back(static_cast<float>(i % 290) + 0.75f,
                          100.0f + 60.0f * std::sin(0.01f * static_cast<float>(i)));
    if (n > 3) {
      // Cut toward zero, saturated, NaN to 0, as the layout cuts them.
      points[1] = PointF(-3.75f, 40.5f);
      points[2] = PointF(3e9f, -3e9f);
      points[3] = PointF(std::numeric_limits<float>::quiet_NaN(), 20.25f);
    }
    auto line = std::make_shared<SeriesPathShape>();
    line->setGeometry(SeriesPathGeometry{{}, std::move(points)});
    return line;
  };
  auto cut = [](const PointF& p) {
    return PointF(static_cast<float>(truncatePixel(p.x)), static_cast<float>(truncatePixel(p.y)));
  };
  auto fill = [&](MarkerRunShape& run, const std::shared_ptr<SeriesPathShape>& line, bool onLine) {
    run.reset(QuadShape::Square, 2.0, fillStyle(0xFFCC6633u), 0, 20,
              onLine ? line : std::shared_ptr<SeriesPathShape>());
    const std::vector<PointF>& points = line->geometry().line;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The place appended is the line's point cut to whole pixels, which the run can read back
      // from the line. Another place, such as the (7, 8) appended further down, forces it to hold
      // positions.
      const PointF at = cut(points[i]);
      run.append(static_cast<int32_t>(i), at.x, at.y);
    }
  };
  auto same = [](const MarkerRunShape& a, const MarkerRunShape& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
      const PointF p = a.position(k), q = b.position(k);
      // Positions are compared as bits, so that a zero and a negative zero, which are equal as
      // floats, would be told apart.
      if (a.index(k) != b.index(k) || std::bit_cast<uint64_t>(p) != std::bit_cast<uint64_t>(q) ||
          a.part(k)->itemRef() != b.part(k)->itemRef() ||
          a.stamp(k).geometry() != b.stamp(k).geometry())
        return false;
    }
    return true;
  };
  auto document = [&](MarkerRunShape& run) {
    com::ComPtr<grphcs::IMarkupGraphics> markup = grphcs::MarkupGraphics::create();
    EXPECT_EQ(markup->beginDocument(nullptr, tql::WString(),
                                    core::Rect(0, 0, size.width, size.height), 0),
              S_OK);
    RenderTransform context;
    context.area = core::Rect(0, 0, size.width, size.height);
    context.target = markup.get();
    for (std::size_t k = 0; k < run.partCount(); ++k) run.part(k)->paint(context);
    std::string text;
    EXPECT_EQ(markup->takeDocumentUtf8(&text, 0, 0), S_OK);
    return text;
  };
  auto pixels = [&](MarkerRunShape& run) {
    com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
    RenderTransform context;
    context.area = core::Rect(0, 0, size.width, size.height);
    context.target = target.get();
    run.paint(context);
    return target;
  };
  auto hits = [&](const MarkerRunShape& run) {
    std::vector<std::size_t> found;
    for (int32_t x = 0; x < size.width; x += 7)
      for (int32_t y = 0; y < size.height; y += 9)
        for (std::size_t k = 0; k < run.size(); ++k)
          if (run.part(k)->hitTest(PointF(x, y))) found.push_back(k);
    return found;
  };
  // Lines of up to three points do not get the odd points, so 0, 1 and 2 test plain small runs,
  // while 5000 tests the odd points and a long run together.
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5000}}) {
    SCOPED_TRACE(n);
    const std::shared_ptr<SeriesPathShape> line = lineOf(n);
    MarkerRunShape onLine, held;
    fill(onLine, line, true);
    fill(held, line, false);
    EXPECT_FALSE(onLine.holdsPositions());
    EXPECT_TRUE(held.holdsPositions());
    ASSERT_TRUE(same(onLine, held));
    EXPECT_EQ(document(onLine), document(held));
    const auto a = pixels(onLine), b = pixels(held);
    EXPECT_EQ(differingPixels(a.get(), b.get(), size), 0);
    EXPECT_EQ(onLine.bounds(), held.bounds());
    EXPECT_EQ(hits(onLine), hits(held));
    // The steps below remove point 1, which takes a line of at least two points.
    if (n < 2) continue;
    // A marker off the line: every marker is held from then on, where it was.
    for (MarkerRunShape* run : {&onLine, &held}) run->append(static_cast<int32_t>(n) + 3, 7, 8);
    EXPECT_TRUE(onLine.holdsPositions());
    EXPECT_TRUE(same(onLine, held));
    // Removed and remapped alike; a remap keeps the places (the line may follow or not).
    fill(onLine, line, true);
    fill(held, line, false);
    for (MarkerRunShape* run : {&onLine, &held}) run->remove(1);
    // After a removal the markers left still lie on their own points of the line, so their
    // positions can be read from it by index.
    EXPECT_FALSE(onLine.holdsPositions());
    EXPECT_TRUE(same(onLine, held));
    // Reverses the points and adds a new one at the end: for n = 2 the list is 1, 0, -1. The line
    // is not remapped along with the markers, so their new indexes no longer lead to their places
    // and the positions have to be held.
    std::vector<int32_t> order;
    for (int32_t i = static_cast<int32_t>(n) - 1; i >= -1; --i) order.push_back(i);
    for (MarkerRunShape* run : {&onLine, &held}) run->remap(order);
    EXPECT_TRUE(onLine.holdsPositions());
    EXPECT_TRUE(same(onLine, held));
  }
  // A point the line does not have lies far outside every picture rather than anywhere.
  const std::shared_ptr<SeriesPathShape> line = lineOf(4);
  MarkerRunShape run;
  fill(run, line, true);
  // The line is changed behind the run, which shares it and has no copy of its points: place 0
  // reads the new first point, and place 3 is past the end of the single point left.
  line->setGeometry(SeriesPathGeometry{{}, {PointF(1, 2)}});
  EXPECT_EQ(run.position(0), PointF(1, 2));
  EXPECT_EQ(run.position(3), PointF(static_cast<float>(core::kEmptyPoint.x),
                                    static_cast<float>(core::kEmptyPoint.y)));
}

// A run makes the element its markers are asked as only when one is asked for: made before a
// reset or after it, a part answers as a run reset once would.
TEST_F(PointViewsTest, ARunsPartAnswersAsTheLastResetSaysWhenEverItsStampWasMade) {
  const DrawStyle stroked(grphcs::PenSpec(0xFF3366CCu, 2), 0xFFCC6633u);
  struct Reset {
    int32_t kind;
    double size;
    DrawStyle style;
    int32_t z;
  };
  // The three differ in kind, size, style and z value, so something left over from the first reset
  // would show in a pairing of two different ones. Pairing one with itself checks a repeated
  // reset.
  const Reset resets[] = {{QuadShape::Square, 4.0, fillStyle(0xFFCC6633u), 9000},
                          {QuadShape::Circle, 6.0, stroked, 9003},
                          {QuadShape::Diamond, 3.0, fillStyle(0x80102030u), 0}};
  for (const Reset& first : resets)
    for (const Reset& last : resets) {
      SCOPED_TRACE(std::to_string(first.kind) + " then " + std::to_string(last.kind));
      MarkerRunShape twice;
      twice.reset(first.kind, first.size, first.style, first.z, 20);
      twice.append(0, 10.0f, 10.0f);
      // Made now, under the first reset.
      ASSERT_NE(twice.part(0), nullptr);
      twice.reset(last.kind, last.size, last.style, last.z, 20);
      MarkerRunShape once;
      once.reset(last.kind, last.size, last.style, last.z, 20);
      // The second reset emptied the run that held a marker, so both runs now hold points 3 and 5
      // at places 0 and 1.
      for (MarkerRunShape* run : {&twice, &once}) {
        run->append(3, 21.0f, 31.0f);
        run->append(5, 40.0f, 30.0f);
      }
      for (std::size_t k = 0; k < 2; ++k) {
        const auto& a = static_cast<const QuadShape&>(*twice.part(k));
        const auto& b = static_cast<const QuadShape&>(*once.part(k));
        EXPECT_EQ(a.markerKind(), last.kind);
        EXPECT_EQ(a.markerKind(), b.markerKind());
        EXPECT_TRUE(a.drawStyle() == b.drawStyle());
        EXPECT_TRUE(a.drawStyle() == last.style);
        EXPECT_EQ(a.zValue(), b.zValue());
        EXPECT_EQ(a.itemRef(), b.itemRef());
        EXPECT_EQ(a.isVisible(), b.isVisible());
        EXPECT_EQ(a.isHitTestable(), b.isHitTestable());
        EXPECT_EQ(a.geometry().x, b.geometry().x);
        EXPECT_EQ(a.geometry().y, b.geometry().y);
        EXPECT_EQ(a.geometry().size, b.geometry().size);
        EXPECT_EQ(a.hitTest(PointF(21, 31)), b.hitTest(PointF(21, 31)));
      }
    }
}

TEST_F(PointViewsTest, APaintedRunTakesTheBoundsOfItsMarkersStamps) {
  // The run unites its markers' bounds without setting its stamp up per marker: the union must
  // be the one of the bounds each stamp places, for every kind, size and place.
  const std::vector<PointF> positions = {{20, 30},      {20.5f, 31.25f}, {-40, 7},
                                         {3e7f, -2e7f}, {140, 80},       {0, 0}};
  struct Case {
    const char* name;
    int32_t kind;
    double size;
  };
  // 1e39 is above the largest float, about 3.4e38, so that size cannot be held as one. Sizes 0 and
  // -2 and the kind None test markers that may cover nothing.
  const Case cases[] = {
      {"circles", QuadShape::Circle, 3.0},   {"squares", QuadShape::Square, 2.5},
      {"diamonds", QuadShape::Diamond, 4.0}, {"size 0", QuadShape::Circle, 0.0},
      {"negative", QuadShape::Square, -2.0}, {"beyond floats", QuadShape::Circle, 1e39},
      {"no kind", QuadShape::None, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool skipSome : {false, true}) {
      MarkerRunShape run;
      run.reset(c.kind, c.size, fillStyle(0xFFCC6633u), 0, 20);
      for (std::size_t k = 0; k < positions.size(); ++k)
        run.append(static_cast<int32_t>(k), positions[k].x, positions[k].y);
      if (skipSome) run.setPainted({1, 0, 1, 0, 0, 1});
      com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(200, 100));
      RenderTransform context;
      context.area = core::Rect(0, 0, 200, 100);
      context.target = target.get();
      run.paint(context);
      float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
      bool any = false;
      // The loop does not look at the paint flags, so skipped markers count towards the union as
      // well: leaving a marker unpainted must not shrink the run's bounds.
      for (std::size_t k = 0; k < run.size(); ++k) {
        const grphcs::RectF b = run.stamp(k).bounds();
        // A stamp with neither width nor height would still pull the union to its place, so it is
        // passed over.
        if (b.width <= 0.0f && b.height <= 0.0f) continue;
        // The first stamp that counts sets the union. Starting from the zeros above would stretch
        // it to the origin even where no marker is near.
        left = any ? std::min(left, b.x) : b.x;
        top = any ? std::min(top, b.y) : b.y;
        right = any ? std::max(right, b.x + b.width) : b.x + b.width;
        bottom = any ? std::max(bottom, b.y + b.height) : b.y + b.height;
        any = true;
      }
      const grphcs::RectF expected{left, top, right - left, bottom - top};
      using Bits = std::array<uint32_t, 4>;
      // The bits are compared because a size beyond floats could lead to a NaN, which as a float
      // is unequal even to itself.
      EXPECT_EQ(std::bit_cast<Bits>(run.bounds()), std::bit_cast<Bits>(expected))
          << (skipSome ? "some skipped" : "all painted");
    }
  }
}

TEST_F(PointViewsTest, LinesThatTheMarkersHideWhollyAreNotStrokedAndThePictureStaysTheSame) {
  // A dense series whose opaque markers cover its line in places, drawn with the hidden lines
  // left out and with the whole line: pixel for pixel the same, with fewer lines stroked.
  const core::Size size(600, 400);
  struct Case {
    const char* name;
    int32_t kind;
    double markerSize;
    int32_t penWidth;
    uint32_t join;
    int32_t connection;
    bool hides;
  };
  const Case cases[] = {
      {"circles, pen 1", QuadShape::Circle, 3.0, 1, grphcs::kJoinRound, 1, true},
      {"circles, pen 2", QuadShape::Circle, 4.0, 2, grphcs::kJoinRound, 1, true},
      {"squares, pen 3, bevelled", QuadShape::Square, 3.0, 3, grphcs::kJoinBevel, 1, true},
      {"diamonds, joined across gaps", QuadShape::Diamond, 4.0, 1, grphcs::kJoinRound, 2, true},
      {"mitred joins reach too far", QuadShape::Circle, 3.0, 2, grphcs::kJoinMiter, 1, false},
      {"dropping to the base", QuadShape::Circle, 3.0, 1, grphcs::kJoinRound, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&](bool whole, std::size_t& lines, grphcs::RectF& bounds) {
      FakePlot plot;
      std::vector<std::optional<double>> values;
      // A value is missing where i leaves 500 on division by 997, that is at 500, 1497, 2494 and
      // 3491, so the line has four gaps for the connection modes to treat in their own ways.
      for (int32_t i = 0; i < 4000; ++i)
        values.emplace_back(
            i % 997 == 500
                ? std::nullopt
                : std::optional<double>(
                      50.0 + 25.0 * std::sin(0.003 * i) +
                      6.0 * std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0)));
      SeriesView& series = plot.addSeries(20, 0, SeriesView::Line, values);
      grphcs::PenSpec pen(0xFF3366CCu, c.penWidth);
      pen.lineJoin = c.join;
      pen.startCap = pen.endCap = grphcs::kCapSquare;
      series.setSeriesStyle(DrawStyle(pen, 0x00FFFFFFu));
      series.setDefaultPointStyle(fillStyle(0xFFCC6633u));
      series.setMarkerKind(c.kind);
      series.setMarkerSize(c.markerSize);
      series.setConnectionMode(c.connection);
      auto& view = static_cast<LinePointView&>(*series.pointView());
      com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
      const grphcs::BrushSpec white(0xFFFFFFFFu);
      target->fillRectangle(&white, core::Rect(0, 0, size.width, size.height), nullptr);
      RenderTransform context;
      context.area = core::Rect(0, 0, size.width, size.height);
      context.target = target.get();
      std::vector<ShapeElement*> elements;
      view.collectElements(context, elements, false);
      sortByZValue(elements);
      // Collecting lays the view out and gives the line its test for hidden lines, so the test can
      // be taken away only after that, and it has to go before the painting.
      if (whole) view.lineShape()->setHiddenLines(nullptr);
      paintElements(context, elements);
      // The lines stroked, as a recording target lists the line's path.
      test::RecordingContext recording(size);
      // The path is built anew for the recording target once the picture is done; its log then
      // lists the lines that are stroked.
      view.lineShape()->updatePaths(recording.context.target);
      view.lineShape()->paint(recording.context);
      lines = 0;
      // One log entry can hold a whole path, so the search goes on within the entry after each
      // find instead of counting entries.
      for (const std::string& entry : recording.takeLog())
        for (std::size_t at = entry.find("addLine"); at != std::string::npos;
             at = entry.find("addLine", at + 1))
          ++lines;
      bounds = view.lineShape()->bounds();
      return target;
    };
    std::size_t shortLines = 0, wholeLines = 0;
    grphcs::RectF shortBounds, wholeBounds;
    const com::ComPtr<grphcs::IGraphics> shortcut = draw(false, shortLines, shortBounds);
    const com::ComPtr<grphcs::IGraphics> whole = draw(true, wholeLines, wholeBounds);
    // In the last two rows the short drawing must not have fewer lines than the whole one. A
    // mitred corner, for one, can stick out beyond the marker that sits on it, so the marker does
    // not hide it.
    EXPECT_EQ(shortLines < wholeLines, c.hides) << shortLines << " of " << wholeLines;
    EXPECT_EQ(shortBounds, wholeBounds) << "the bounds hold the lines left out";
    EXPECT_EQ(differingPixels(shortcut.get(), whole.get(), size), 0);
  }
}

TEST_F(PointViewsTest, ALinePathBuiltAgainLeavesOutTheLinesItWasToldWereHidden) {
  // A dense line builds its path at every paint and keeps the hidden-line answers of the last
  // build: built again it must be the same path without asking, and a new answer or curve must
  // be asked again (a new geometry drops the answer itself).
  for (const int32_t connection :
       {int32_t{SeriesPathShape::SeparateRuns}, int32_t{SeriesPathShape::JoinRuns}}) {
    SCOPED_TRACE(connection);
    SeriesPathShape shape;
    shape.setDrawStyle(DrawStyle(grphcs::PenSpec(0xFF3366CCu, 1), 0x00FFFFFFu));
    shape.setConnectionMode(connection);
    SeriesPathGeometry g;
    for (int32_t i = 0; i < 3000; ++i)
      g.line.emplace_back(10.0f + 0.1f * i, 50.0f + 20.0f * std::sin(0.05f * i));
    g.base.assign(g.line.size(), PointF(0, 100));
    shape.setGeometry(g);
    int asked = 0;
    // Counts its calls, which is how the test sees whether earlier answers were used. Hiding by x
    // modulo 7 removes stretches all along the line: a line from x 15 goes, as 15 mod 7 is 1, and
    // one from x 18 stays, as 18 mod 7 is 4.
    auto hideSome = [&asked](const PointF& from, const PointF&) {
      ++asked;
      return std::fmod(from.x, 7.0f) < 3.0f;
    };
    // updatePaths and paint together make one painting. The log of its calls stands for the path,
    // so equal logs mean that the same path was drawn.
    auto build = [&] {
      test::RecordingContext recording;
      shape.updatePaths(recording.context.target);
      shape.paint(recording.context);
      return recording.takeLog();
    };
    auto hideNone = [](const PointF&, const PointF&) { return false; };
    shape.setHiddenLines(hideNone);
    // The path with nothing hidden is the reference that shows that hideSome really takes lines
    // out, and later that a new answer replaces the kept ones.
    const std::vector<std::string> none = build();
    shape.setHiddenLines(hideSome);
    const std::vector<std::string> first = build();
    const int askedFirst = asked;
    EXPECT_GT(askedFirst, 0);
    EXPECT_FALSE(first == none);
    const grphcs::RectF bounds = shape.bounds();
    EXPECT_TRUE(build() == first);
    EXPECT_EQ(asked, askedFirst) << "built again from the answers kept";
    EXPECT_EQ(shape.bounds(), bounds);
    // The same path comes out as before, so only the count can show that setting a curve dropped
    // the kept answers: it rises by one full round.
    shape.setLineCurve(SeriesCurve::Straight, 0, 0.0, 0.0);
    EXPECT_TRUE(build() == first);
    EXPECT_EQ(asked, 2 * askedFirst) << "a new curve asks again";
    shape.setHiddenLines(hideNone);
    EXPECT_TRUE(build() == none) << "a new answer is asked";
    shape.setHiddenLines(hideSome);
    EXPECT_TRUE(build() == first);
    // hideSome was asked in three of its four builds: the first, the one after the new curve and
    // the one just made. The second build used the kept answers.
    EXPECT_EQ(asked, 3 * askedFirst) << "the answer given again is asked again";
  }
}

TEST_F(PointViewsTest, APointOfTheFirstSetGetsAnEnlargedMarkerWithAHalo) {
  SeriesView& series =
      m_plot.addSeries(20, 0, SeriesView::Line, {10, 50, std::nullopt, std::nullopt});
  series.setMarkerKind(QuadShape::Square);
  series.setMarkerSize(4.0);
  auto& view = static_cast<LinePointView&>(*series.pointView());
  paint(view);
  view.addToSet1(1);
  // The size grows by the square root of 2, which doubles a square marker's area: 4 becomes about
  // 5.66. The halo is 5 + 4 x (2 - sqrt 2), about 7.34, so its variable part grows with the
  // marker.
  const QuadGeometry& g = view.marker(1)->geometry();
  EXPECT_DOUBLE_EQ(g.size, 4.0 * 1.414213562373095);
  EXPECT_DOUBLE_EQ(g.halo, 5.0 + 4.0 * 0.5857864376269051);
  EXPECT_EQ(view.marker(1)->drawStyle().pen().color, 0xFFFFFFFFu);
}

TEST_F(PointViewsTest, ANewPointBetweenTwoStartsFromTheirMidpoint) {
  SeriesView& series =
      m_plot.addSeries(20, 0, SeriesView::Line, {10, 50, std::nullopt, std::nullopt});
  auto& view = static_cast<LinePointView&>(*series.pointView());
  paint(view);
  // Old points 0 and 1 become 0 and 2, with a new one between them. The old ones lie at (100, 280)
  // and (200, 200), so the new one starts at (150, 240). The line has it at once, without another
  // layout.
  view.remapPoints({0, -1, 1});
  const std::vector<PointF>& line = view.lineShape()->geometry().line;
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(line[1], PointF(150.0f, 240.0f));
}

/// Labels over a real chart: two line series whose equal values put their labels at the same places.
class PointLabelPlacementTest : public test::ChartPaintTest {
 protected:
  // The chart and the plot have to agree: both get two series with the values 40 and 50, so the
  // labels of the two series have equal texts and places. One centred label area is shared by both
  // series.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(2, 2, core::Rect(0, 0, 600, 400));
    test::ChartBuilder(body(m_chart)).values(2, 2, [](int32_t, int32_t p) { return 40 + 10 * p; });
    body(m_chart).setLabelType(2, SetOptions::silent());
    m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
    m_paint.context.area = core::Rect(0, 0, 600, 400);
    // The plot is built over the chart's body rather than on its own, so that settings made on the
    // body, such as the permission to edit values, reach its views.
    m_plot = std::make_unique<FakePlot>(&body(m_chart));
    for (int32_t s = 0; s < 2; ++s) {
      SeriesView& series = m_plot->addSeries(10 + s, s, SeriesView::Line, {40, 50});
      series.setLabelArea(m_area.get());
    }
  }
  PointLabelView* label(int32_t series, int32_t point) {
    // The pointer is borrowed from the series' view, which keeps the label. It is null for a point
    // without a label, so the tests ask only for points that have one.
    return m_plot->series(series).pointView()->labelViews()[point].get();
  }

  // The chart and the label area are declared before the plot and so are destroyed after it, since
  // the plot is built on the one and its series are given the other.
  com::ComPtr<IChart> m_chart;
  com::ComPtr<IChartLabelArea> m_area = createLabelAreaObject();
  std::unique_ptr<FakePlot> m_plot;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PointLabelPlacementTest, OfTwoCollidingLabelsTheFirstCollectedStays) {
  PointLabelLayer layer(m_plot.get());
  std::vector<ShapeElement*> elements;
  // Series 0 is collected before series 1, so where two labels share a place, the one of series 0
  // is met first and the one of series 1 has to hide.
  layer.render(m_paint.context, elements);
  ASSERT_EQ(layer.unedited().size(), 4u);
  EXPECT_EQ(label(0, 0)->text(), tql::WString(u"40"));
  EXPECT_FALSE(label(0, 0)->isHidden());
  EXPECT_FALSE(label(0, 1)->isHidden());
  EXPECT_TRUE(label(1, 0)->isHidden()) << "the later series' label meets the earlier one";
  EXPECT_TRUE(label(1, 1)->isHidden());
  EXPECT_TRUE(label(0, 0)->isAnchorPointFixed());
}

TEST_F(PointLabelPlacementTest, TheLabelOfAPointBeingEditedIsAlwaysShown) {
  // Editing has to be set before the layer renders, because rendering sorts the labels into edited
  // and unedited and settles the collisions.
  m_plot->series(1).pointView()->setEditing(0, true);
  PointLabelLayer layer(m_plot.get());
  std::vector<ShapeElement*> elements;
  layer.render(m_paint.context, elements);
  ASSERT_EQ(layer.edited().size(), 1u);
  EXPECT_FALSE(label(1, 0)->isHidden());
  EXPECT_EQ(label(1, 0)->zValue(), 19000);
  // The order of collecting is overruled for this pair only: series 0 gives way at point 0, while
  // at point 1, where nothing is edited, its label stays.
  EXPECT_TRUE(label(0, 0)->isHidden()) << "an unedited label that meets the edited one gives way";
  EXPECT_FALSE(label(0, 1)->isHidden());
}

// A dense series labels every tenth of its 1,500 points, and only those points hold a label: on
// a line and on columns, the labels collected in point order.
TEST_F(PointLabelPlacementTest, ADenseSeriesHoldsALabelOnlyAtItsLabelledPoints) {
  constexpr int32_t kPoints = 1500;
  com::ComPtr<IChart> chart = makeChart(2, kPoints, core::Rect(0, 0, 600, 400));
  test::ChartBuilder(body(chart)).values(2, kPoints, [](int32_t, int32_t p) { return 40 + p % 7; });
  body(chart).setLabelType(2, SetOptions::silent());
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  FakePlot plot(&body(chart));
  std::vector<std::optional<double>> values(kPoints);
  for (int32_t p = 0; p < kPoints; ++p) values[static_cast<std::size_t>(p)] = 40 + p % 7;
  const int32_t kinds[] = {SeriesView::Line, SeriesView::Column};
  for (int32_t s = 0; s < 2; ++s)
    plot.addSeries(10 + s, s, kinds[s], values).setLabelArea(area.get());
  test::RecordingContext paint{core::Size(600, 400)};
  PointLabelLayer layer(&plot);
  std::vector<ShapeElement*> elements;
  layer.render(paint.context, elements);
  // 1500 / 10 = 150 labels for each of the two series.
  EXPECT_EQ(layer.unedited().size(), 300u);
  for (int32_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const auto& labels = plot.series(s).pointView()->labelViews();
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(kPoints));
    // size counts a slot for each point and filled only the slots that hold a label, so the list
    // can be indexed by point although nine slots in ten are empty.
    EXPECT_EQ(labels.filled(), 150u);
    for (int32_t p = 0; p < kPoints; p += 10) {
      ASSERT_NE(labels[static_cast<std::size_t>(p)], nullptr);
      // Series 0 fills places 0 to 149 and series 1 the 150 after them: point 20 of series 1 is at
      // 150 + 2 = 152.
      EXPECT_EQ(layer.unedited()[static_cast<std::size_t>(s * 150 + p / 10)],
                labels[static_cast<std::size_t>(p)].get());
    }
  }
}

TEST_F(PointLabelPlacementTest, AColumnsEndIsGrabbedWithinTenPixelsOrATenthOfItsLength) {
  // The kind is changed before the view is fetched, so that the reference is to the view of a
  // column series.
  m_plot->series(0).setSeriesKind(SeriesView::Column);
  PointViewBase& view = *m_plot->series(0).pointView();
  std::vector<ShapeElement*> elements;
  // Collecting lays the column out; until then it has no end that could be grabbed.
  view.collectElements(m_paint.context, elements, false);
  ValueEditTarget target;
  EXPECT_FALSE(view.valueEditTarget(0, PointF(150, 228), target))
      << "the chart does not allow editing";
  body(m_chart).setValuesEditMode(1);
  // The column of 40 ends at y 220 and is 80 pixels long: the limit is max(10, 8).
  EXPECT_TRUE(view.valueEditTarget(0, PointF(150, 228), target));
  EXPECT_EQ(target.item, (ChartItemRef{ChartItemRef::Value, 10, 0}));
  EXPECT_EQ(target.mode, 0);
  EXPECT_EQ(target.area, core::Rect(50, 100, 450, 300));
  // y 228 is 8 pixels from the end at 220 and within the limit of 10, while 232 is 12 pixels away
  // and outside it.
  EXPECT_FALSE(view.valueEditTarget(0, PointF(150, 232), target));
}

}  // namespace
}  // namespace chart
