// The plot content of pies and donuts: its layout around the arc scales and labels, its label
// modes, its hit test, and whole scenes of a pie and a donut painted through the views in z order
// (golden logs: regenerate with CHART_UPDATE_GOLDEN=1 only when a change is meant, and review the
// diff).
#include "render_model/PiePlotContentView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartProperties.h"
#include "engine/IChartLabelArea.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PiePointView.h"
#include "render_model/PolylineShape.h"
#include "render_model/SceneOrder.h"
#include "render_model/SliceEdgeLabelView.h"
#include "render_model/SliceLeaderLabelView.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

using test::FakePlot;

// Lays out and paints whole pies and donuts through the plot content view, then checks the
// resulting slices, labels, hits and golden logs. The fixture makes a chart, a fake plot over its
// body and two circular scales. A test then sets the label location, adds the series and paints
// the scene. Painting comes before most checks because it triggers the layout that places slices
// and labels. The sectors run clockwise from the top, so their angles fall from pi / 2 and their
// sweeps are negative.
constexpr float kPi = 3.1415927f;
const uint32_t kColours[] = {0xFF4F81BDu, 0xFFC0504Du, 0xFF9BBB59u, 0xFF8064A2u, 0xFF4BACC6u};

/// Five sectors of one ring (one series view per sector, as the presenter converts a pie), with
/// the values 10 to 30 (adding up to the scale's 100) as their labels, in a plot content of 600 x 400.
class PiePlotContentViewTest : public test::ChartPaintTest {
 protected:
  // The base class is set up first, since makePlot relies on what it provides for building charts.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    makePlot();
  }
  // May be called again within a test to start afresh or with other counts. It also puts the
  // shared label area back to Center, so a test has to set its own location after this call.
  void makePlot(int32_t series = 5, int32_t points = 1) {
    // The plot holds a pointer into the chart's body, so it goes before the chart is replaced.
    m_plot.reset();
    m_chart = makeChart(series, points, core::Rect(0, 0, 600, 400));
    test::ChartBuilder(body(m_chart)).values(series, points, [](int32_t s, int32_t) {
      return 10 + 5 * s;
    });
    body(m_chart).setLabelType(2, SetOptions::silent());
    m_plot = std::make_unique<FakePlot>(&body(m_chart));
    m_plot->values().setReversed(false);
    m_plot->values().setScaleKind(ScaleView::kAngular);
    m_plot->points().setScaleKind(ScaleView::kRadial);
    for (ScaleDrawElement* element :
         {m_plot->values().drawElement().get(), m_plot->points().drawElement().get()}) {
      // The cast is unchecked and rests on the angular and radial kinds set just above.
      auto& circle = static_cast<CircularScaleElement&>(*element);
      circle.arc().setStartAngle(0.0f);
      circle.arc().setEndAngle(2.0f * kPi);
    }
    m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
  }

  /// The sectors one after another around the circle: the series views share one stack.
  void addSectors(int count) {
    // Sector s gets the id 10 + s and the value 10 + 5s, the same values as in the chart's own
    // data. The shares are 10, 15, 20, 25 and 30, or 36, 54, 72, 90 and 108 degrees.
    for (int s = 0; s < count; ++s) {
      SeriesView& series = m_plot->addSeries(10 + s, s, SeriesView::Pie, {10.0 + 5.0 * s});
      series.setLabelArea(m_area.get());
      // The shared name makes the series continue one another around the ring instead of each
      // starting at the top.
      series.setStackName(tql::WString(u".pie"));
      series.setDefaultPointStyle(DrawStyle(grphcs::PenSpec(0xFFFFFFFFu, 1), kColours[s % 5]));
    }
    // Runs once after the loop, when the whole stack is known.
    m_plot->update();
  }
  // Valid for series added as pies, after addSeries has made them.
  PiePointView& pie(std::size_t index) {
    return static_cast<PiePointView&>(*m_plot->series(index).pointView());
  }
  RadialScaleElement& radial() {
    return static_cast<RadialScaleElement&>(*m_plot->points().drawElement());
  }

  // Goes through the steps of a real paint: bounds, collecting, sorting by z value, painting. Many
  // tests ignore the returned log and call it for the layout alone.
  std::vector<std::string> paintScene(PiePlotContentView& content) {
    content.setBounds(core::Rect(0, 0, 600, 400));
    std::vector<ShapeElement*> elements;
    content.collectElements(m_paint.context, elements);
    sortByZValue(elements);
    // Throws away what was logged up to here, such as measuring, so that the result holds the
    // painting calls alone.
    m_paint.takeLog();
    paintElements(m_paint.context, elements);
    return m_paint.takeLog();
  }

  // The plot is declared after the chart and the label area and is therefore destroyed before
  // them, which matters because it keeps plain pointers to both.
  com::ComPtr<IChart> m_chart;
  com::ComPtr<IChartLabelArea> m_area = createLabelAreaObject();
  std::unique_ptr<FakePlot> m_plot;
  test::FakeArea m_style;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PiePlotContentViewTest, ScenesOfAPieWithLabelsBesideItAndADonutWithRimLabelsAreUnchanged) {
  struct Case {
    const char* file;
    LabelLocation location;
    double hole;
    bool exploded;
  };
  const Case cases[] = {
      {"pie_scene.txt", LabelLocation::RightTop, 0.0, true},
      {"donut_scene.txt", LabelLocation::Edge, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case needs a new plot, since the series of the previous one would otherwise remain. The
    // location follows because makePlot resets it.
    makePlot();
    m_area->setLocation(static_cast<int32_t>(c.location));
    radial().setHoleFraction(c.hole);
    addSectors(5);
    // The point views exist only once the sectors were added, so exploding one comes after that.
    pie(4).setExploded(c.exploded);
    PiePlotContentView content(m_plot.get(), &m_style);
    const std::vector<std::string> log = paintScene(content);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(golden::matchesGolden("render_model", c.file, golden::joinLines(log)));
  }
}

TEST_F(PiePlotContentViewTest, EverySectorIsASliceWithItsLabelAndTheLabelModeFollowsTheLocation) {
  addSectors(5);
  PiePlotContentView content(m_plot.get(), &m_style);
  EXPECT_EQ(content.contentKind(), 2);
  paintScene(content);
  // Twelve o'clock, where the first sector starts. Its 36 degrees take it from 1.571 down to
  // 0.942, where the second one begins.
  float end = kPi / 2;
  for (std::size_t s = 0; s < 5; ++s) {
    SCOPED_TRACE(s);
    ASSERT_NE(pie(s).slice(0), nullptr);
    const SliceGeometry& g = pie(s).slice(0)->geometry();
    EXPECT_NEAR(g.startAngle, end, 1e-4) << "each sector starts where the one before ends";
    end = g.endAngle();
  }
  EXPECT_NEAR(end, kPi / 2 - 2 * kPi, 1e-4) << "the five sectors fill the circle";
  // With the area at Center, all five labels are leader labels, and none is being edited.
  EXPECT_EQ(content.freePlacement().leaderUnedited().size(), 5u);
  struct Case {
    LabelLocation location;
    int32_t mode;
  };
  // The three rim locations give mode 1 and the ones off the rim mode 0. The number 11, tried
  // below, gives mode 2.
  const Case cases[] = {{LabelLocation::Edge, 1},       {LabelLocation::Center, 0},
                        {LabelLocation::EdgeInside, 1}, {LabelLocation::EdgeAuto, 1},
                        {LabelLocation::EmptySpace, 0}, {LabelLocation::Auto, 0}};
  for (const Case& c : cases) {
    m_area->setLocation(static_cast<int32_t>(c.location));
    // The mode follows the area at once, without invalidating or painting in between.
    EXPECT_EQ(content.labelMode(), c.mode) << static_cast<int32_t>(c.location);
  }
  m_area->setLocation(11);
  EXPECT_EQ(content.labelMode(), 2);
}

TEST_F(PiePlotContentViewTest, LabelsBesideThePieStandInOneColumnPerSideWithinTheContent) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::RightTop));
  addSectors(5);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  std::vector<int32_t> rights, lefts;
  for (SliceLeaderLabelView* label : content.freePlacement().leaderUnedited()) {
    ASSERT_FALSE(label->isHidden());
    const core::Rect r = label->labelRect(m_paint.context);
    EXPECT_TRUE(core::Rect(0, 0, 600, 400).contains(r));
    (label->isRightHalf() ? rights : lefts).push_back(label->isRightHalf() ? r.right : r.left);
    EXPECT_TRUE(label->leader().line().drawStyle().strokes()) << "joined to its slice";
  }
  // Clockwise from the top the sectors' middles lie at 18, 63, 126, 207 and 306 degrees: three
  // before 180 and so on the right, two behind it on the left.
  ASSERT_EQ(rights.size(), 3u);
  ASSERT_EQ(lefts.size(), 2u);
  EXPECT_TRUE(std::all_of(rights.begin(), rights.end(), [&](int32_t x) { return x == rights[0]; }))
      << "right edges align";
  EXPECT_TRUE(std::all_of(lefts.begin(), lefts.end(), [&](int32_t x) { return x == lefts[0]; }))
      << "left edges align";
}

TEST_F(PiePlotContentViewTest, CenterLabelsThatWouldOverlapAreHiddenButAnEditedOneIsShown) {
  // Twelve thin rings of one sector: their labels stand one above the other below the centre.
  makePlot(1, 12);
  // Twelve points of one series make twelve rings, and a single value fills its ring whatever its
  // size.
  SeriesView& series =
      m_plot->addSeries(10, 0, SeriesView::Pie, std::vector<std::optional<double>>(12, 10.0));
  series.setLabelArea(m_area.get());
  // Marks the label of point 5 as being edited, which moves it from the unedited list to the
  // edited one and leaves eleven there.
  pie(0).setEditing(5, true);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  const PieLeaderLabelLayer& layer = content.freePlacement();
  ASSERT_EQ(layer.leaderEdited().size(), 1u);
  EXPECT_FALSE(layer.leaderEdited()[0]->isHidden());
  ASSERT_EQ(layer.leaderUnedited().size(), 11u);
  // The edited label is entered first, so the unedited ones must keep clear of it as well as of
  // one another.
  std::vector<core::Rect> shown{layer.leaderEdited()[0]->labelRect(m_paint.context)};
  int hidden = 0;
  for (SliceLeaderLabelView* label : layer.leaderUnedited()) {
    if (label->isHidden()) {
      ++hidden;
      continue;
    }
    const core::Rect r = label->labelRect(m_paint.context);
    for (const core::Rect& other : shown)
      EXPECT_FALSE(r.intersects(other)) << "shown labels do not overlap";
    shown.push_back(r);
    EXPECT_FALSE(label->leader().line().drawStyle().strokes())
        << "a Center label has no leader line";
  }
  // Makes sure that the labels really were too close, as the overlap check alone would also pass
  // with ample room.
  EXPECT_GT(hidden, 0);
}

TEST_F(PiePlotContentViewTest, SeveralSeriesWithAnExplodedOneShrinkThePieByAnEighthOfItsSide) {
  addSectors(2);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  const core::Rect normal = content.plotRect();
  pie(1).setExploded(true);
  // The layout has been done already, so it must be discarded for the exploded sector to count.
  content.invalidate();
  paintScene(content);
  const core::Rect shrunk = content.plotRect();
  // The smaller side sets the inset for both directions, and the fraction is cut off: a side of
  // 300 gives 25.5 and so 25 pixels at each edge.
  const int32_t by = static_cast<int32_t>(std::min(normal.width(), normal.height()) * 0.17 * 0.5);
  EXPECT_EQ(shrunk.left, normal.left + by);
  EXPECT_EQ(shrunk.top, normal.top + by);
  EXPECT_EQ(shrunk.right, normal.right - by);
  EXPECT_EQ(m_plot->values().drawElement()->plotRect(), shrunk)
      << "the scales take the pie's rectangle";
}

TEST_F(PiePlotContentViewTest, ATopmostSliceIsHitFirstAndNothingOutsideTheContent) {
  addSectors(5);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  const core::Point centre = radial().center();
  // A quarter radius along the first sector's middle (clockwise from the top).
  const SliceGeometry& g = pie(0).slice(0)->geometry();
  // The sweep is negative, so adding half of it goes clockwise: 1.571 - 0.314 = 1.257 for the
  // first sector.
  const float mid = g.startAngle + g.sweep / 2;
  const float r = radial().radius() / 4;
  // The sine is subtracted because y grows downwards.
  const PointF inside(centre.x + r * std::cos(mid), centre.y - r * std::sin(mid));
  const std::vector<ChartItemRef> hits = content.itemsAt(inside, true);
  ASSERT_EQ(hits.size(), 1u);
  // The hit names the series by its id 10, not by its index, and the point by 0.
  EXPECT_EQ(hits[0], (ChartItemRef{ChartItemRef::Value, 10, 0}));
  EXPECT_EQ(content.itemsAt(inside, false), hits) << "the background and frame stand for no item";
  // x = 700 lies outside the content, which is 600 wide.
  EXPECT_TRUE(content.itemsAt(PointF(700.0f, 10.0f), false).empty());
}

TEST_F(PiePlotContentViewTest, ALeaderLineOverItsSliceDoesNotHideIt) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::RightTop));
  addSectors(5);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  const core::Point centre = radial().center();
  const SliceLeaderLabelView* label = content.freePlacement().leaderUnedited().front();
  const PolylineShape& line = label->leader().line();
  ASSERT_TRUE(line.isVisible());
  // The line stands for no item, so if it won the hit test the slice under it could not be picked.
  ASSERT_EQ(line.itemRef().kind, ChartItemRef::None);
  // On the line a pixel and a half short of where it leaves the rim, inside the slice.
  const PathGeometry& g = line.geometry();
  const PointF rim(g[0], g[1]);
  const float dx = rim.x - centre.x, dy = rim.y - centre.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Steps back from the rim towards the centre, along the unit vector (dx, dy) / length.
  const PointF inside(rim.x - 1.5f * dx / length, rim.y - 1.5f * dy / length);
  // Confirms that the line does claim this point; otherwise the check below would prove nothing.
  ASSERT_TRUE(line.hitTest(inside));
  const std::vector<ChartItemRef> hits = content.itemsAt(inside, false);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].kind, ChartItemRef::Value);
}

TEST_F(PiePlotContentViewTest, EdgeLabelsHugTheRimInsideOrOutsideAndFitTheirText) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::EdgeInside));
  addSectors(5);
  PiePlotContentView content(m_plot.get(), &m_style);
  paintScene(content);
  // Sector 4 has the widest arc, 108 degrees, which leaves its text room to be narrowed. For a rim
  // location the point has an edge label and its leader label slot is null.
  SliceEdgeLabelView* label = pie(4).edgeLabels()[0].get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(pie(4).labelViews()[0], nullptr);
  const SliceAnchor& a = label->anchor();
  int32_t h = 0;
  m_paint.context.target->getFontHeight(label->textElement().font(), &h);
  ASSERT_GT(h, 0);
  // The last argument picks the side of the rim: 0 gives a radius one font height inside, 1 one
  // font height outside.
  const BoxGeometry inside = label->edgeGeometry(m_paint.context, 0);
  EXPECT_FLOAT_EQ(inside[2], a.outerRadius - h);
  EXPECT_FLOAT_EQ(inside[3], a.outerRadius - h) << "a flat pie has yScale 1";
  EXPECT_FLOAT_EQ(label->edgeGeometry(m_paint.context, 1)[2], a.outerRadius + h);
  const BoxGeometry band = label->band().geometry();
  EXPECT_FLOAT_EQ(band[2], a.outerRadius - h) << "EdgeInside lays the band one font height inside";
  const float mid = (a.startAngle + a.endAngle) / 2;
  EXPECT_NEAR((band[5] + band[6]) / 2, mid, 1e-4) << "centred on the slice's middle";
  // Both sweeps are negative here, so their sizes are compared.
  EXPECT_LT(std::fabs(band[6] - band[5]), std::fabs(a.endAngle - a.startAngle))
      << "narrowed to the text";
  EXPECT_FALSE(label->textElement().glyphs().empty());
  // The text follows the curve one character at a time, hence one glyph for each.
  EXPECT_EQ(label->textElement().glyphs().size(), label->text().size());
}

}  // namespace
}  // namespace chart
