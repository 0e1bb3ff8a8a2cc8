/*
 * Follows a series' trend line from its settings to the scene, the hit rows and the legend. The
 * settings are turned into trend data by updateTrendData(), and collecting the point view's
 * elements then lays out the curve, its end markers and the equation label. Changes to the set of
 * trend lines therefore need another update before they show. An automatically placed equation
 * takes a further step, since it waits until the collected scene has been sorted.
 */
#include "render_model/TrendLineView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "chart/annotations/TrendlineTestSupport.h"
#include "paint/HitRecord.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/FreeSpaceLabelSet.h"
#include "render_model/PlotContentView.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/QuadShape.h"
#include "render_model/ScaleMapping.h"
#include "render_model/SceneOrder.h"
#include "render_model/SeriesPathShape.h"

namespace chart {
namespace {

/// A line series 2, 3, 5, 6 with one linear trend line, on the plot fixture's scales.
class TrendLineViewTest : public test::TrendlineTest {
 protected:
  // The order matters: the base fixture provides the engine and trend line collection that the
  // plot and series are built from, and updateTrendData() comes last because it works on the
  // values and trend lines given to the series before.
  void SetUp() override {
    test::TrendlineTest::SetUp();
    m_line = trendlines(0).add();
    m_line->setShowEquation(true);
    m_line->setMarker(QuadShape::Square);
    m_plot = std::make_unique<test::FakePlot>(&engine());
    m_series = &m_plot->addSeries(seriesId(0), 0, SeriesView::Line, {2.0, 3.0, 5.0, 6.0});
    m_series->setTrendlines(com::ComPtr<ITrendlines>(&trendlines(0)));
    m_series->updateTrendData();
    m_paint.context.area = core::Rect(0, 0, 600, 400);
  }
  // Collecting is also what lays the trend lines out, so some tests call this and ignore the
  // result.
  std::vector<ShapeElement*> collect() {
    std::vector<ShapeElement*> elements;
    m_series->pointView()->collectElements(m_paint.context, elements, true);
    return elements;
  }

  ITrendline* m_line = nullptr;
  /// The presenter's set of labels that look for empty space; it outlives the plot's labels.
  FreeSpaceLabelSet m_waiting;
  std::unique_ptr<test::FakePlot> m_plot;
  // Points into the plot, which holds the series, so it is valid just as long as m_plot is.
  SeriesView* m_series = nullptr;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(TrendLineViewTest, TheCurveIsSampledAStepPerFourPixelsWithinThirtyAndTwoHundred) {
  struct Case {
    int32_t width;
    std::size_t samples;
  };
  // The steps are width / 4 held between 30 and 200, and a curve has one sample more than steps.
  // 100 / 4 = 25 is raised to 30, giving 31; 400 / 4 = 100 gives 101; 2000 / 4 = 500 is cut to
  // 200, giving 201.
  const Case cases[] = {{100, 31}, {400, 101}, {2000, 201}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    m_plot->setPlotRect(core::Rect(50, 100, 50 + c.width, 300));
    // Marks the laid-out view as stale, so that the next collect works with the new plot
    // rectangle.
    m_series->pointView()->invalidate();
    collect();
    ASSERT_EQ(m_series->pointView()->trendLines().size(), 1u);
    const TrendLineView& trend = *m_series->pointView()->trendLines().front();
    ASSERT_TRUE(trend.isLaidOut());
    EXPECT_EQ(trend.curve().geometry().line.size(), c.samples);
  }
}

TEST_F(TrendLineViewTest, TheFitRunsAcrossThePlotWithMarkersAtItsEndsAndTheEquationInTheMiddle) {
  const std::vector<ShapeElement*> elements = collect();
  const TrendLineView& trend = *m_series->pointView()->trendLines().front();
  const std::vector<PointF>& line = trend.curve().geometry().line;
  ASSERT_FALSE(line.empty());
  // The curve spans the plot's full width, 50 to 450, and so runs half a category beyond the first
  // and last data points.
  EXPECT_FLOAT_EQ(line.front().x, 50.0f);
  EXPECT_FLOAT_EQ(line.back().x, 450.0f);
  // The least-squares line of 2, 3, 5, 6 over 1 to 4 is y = 1.4 x + 0.5, sampled over the points
  // scale's range 0.5 to 4.5.
  const ScaleMapping values = *ScaleMapping::of(m_series->valueScale());
  // At the ends the fit has the values 1.4 * 0.5 + 0.5 = 1.2 and 1.4 * 4.5 + 0.5 = 6.8. They go
  // through the series' own value scale, so the check holds for whatever range that scale chose.
  EXPECT_NEAR(line.front().y, values.valueToPixel(1.4 * 0.5 + 0.5), 0.01);
  EXPECT_NEAR(line.back().y, values.valueToPixel(1.4 * 4.5 + 0.5), 0.01);
  EXPECT_EQ(trend.startMarker().geometry().x, line.front().x);
  EXPECT_EQ(trend.endMarker().geometry().y, line.back().y);
  EXPECT_EQ(trend.startMarker().markerKind(), QuadShape::Square);
  // The last number is the trend line's index within the series, the same index by which a hit
  // finds its trend line again.
  EXPECT_EQ(trend.curve().itemRef(), (ChartItemRef{ChartItemRef::SeriesItem, seriesId(0), 0}));
  EXPECT_EQ(trend.curve().zValue(), 13000.0f);
  EXPECT_FALSE(trend.label().text().empty()) << "the equation";
  EXPECT_NE(std::find(elements.begin(), elements.end(), &trend.curve()), elements.end());
}

TEST_F(TrendLineViewTest, TheEquationFindsItsPlaceInThePlotOnceTheSceneIsSorted) {
  // The equation's automatic location is the empty space among what is drawn under it: collected,
  // it waits in the presenter's set of such labels, and the walk over the sorted scene places it.
  m_plot->viewContext()->setFreeSpaceLabels(&m_waiting);
  std::vector<ShapeElement*> elements = collect();
  const TrendLineView& trend = *m_series->pointView()->trendLines().front();
  const TextElement& text = trend.label().textElement();
  EXPECT_FALSE(m_waiting.empty());
  EXPECT_TRUE(text.geometry().values.empty()) << "not placed while the scene is incomplete";

  // Placing needs the sorted scene, since the label looks at what is drawn beneath it. Placing
  // also empties the set.
  sortByZValue(elements);
  m_waiting.placeAll(m_paint.context, elements);
  EXPECT_TRUE(m_waiting.empty());
  ASSERT_EQ(text.geometry().values.size(), 2u) << "placed at a point";
  const core::Rect plot(50, 100, 450, 300);
  // These bounds concern the point at which the text is placed; they say nothing about where the
  // text ends.
  EXPECT_GE(text.geometry().values[0], plot.left);
  EXPECT_LT(text.geometry().values[0], plot.right);
  EXPECT_GE(text.geometry().values[1], plot.top);
  EXPECT_LT(text.geometry().values[1], plot.bottom);
}

TEST_F(TrendLineViewTest, TheCurveIsCutOffAtThePlotRectangle) {
  collect();
  TrendLineView& trend = *m_series->pointView()->trendLines().front();
  EXPECT_EQ(trend.curve().clipRect(), core::Rect(50, 100, 450, 300));
  EXPECT_EQ(trend.curve().connectionMode(), SeriesPathShape::JoinRuns);
  // Drops what was logged during collecting, so that the curve's own first call is at the front.
  m_paint.takeLog();
  trend.curve().paint(m_paint.context);
  const std::vector<std::string> log = m_paint.takeLog();
  // Guards the access to log[1] below and requires at least one call besides saving and clipping.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "saveState");
  EXPECT_EQ(log[1], "setClip rect(50,100,450,300)");
  EXPECT_EQ(log.back(), "restoreState") << "the clip ends with the curve";
}

TEST_F(TrendLineViewTest, AHitOnATrendLineGivesItsEscapedTextOrElseItsDisplayText) {
  test::FakeArea style;
  PlotContentView content(m_plot.get(), &style);
  // Builds a result with a single hit on the trend line of the given index and returns the rows
  // left after describeHits(), which fills in the text and removes a row whose index fits no trend
  // line.
  auto rowsFor = [&](int64_t index) {
    HitTestResult result;
    HitRecord hit;
    hit.item = ChartItemRef{ChartItemRef::SeriesItem, seriesId(0), index};
    result.hits.push_back(hit);
    content.describeHits(result);
    return result.hits;
  };
  m_line->setText(tql::WString(u"Fit <a>"));
  std::vector<HitRecord> rows = rowsFor(0);
  ASSERT_EQ(rows.size(), 1u);
  // Angle brackets are doubled, so that a caption containing them is not read as markup.
  EXPECT_EQ(rows[0].text, tql::WString(u"Fit <<a>>"));
  m_line->setText(tql::WString());
  rows = rowsFor(0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, m_line->displayText(true)) << "no caption: the generated text";
  EXPECT_TRUE(rowsFor(1).empty()) << "no such trend line";
}

TEST_F(TrendLineViewTest, WithoutTrendLinesTheSeriesHasNoTrendViews) {
  trendlines(0).clear();
  // Clearing the collection alone does not touch the trend data computed in SetUp(); this update
  // replaces it.
  m_series->updateTrendData();
  collect();
  EXPECT_TRUE(m_series->pointView()->trendLines().empty());
  EXPECT_TRUE(m_series->trendData().points.empty());
}

TEST_F(TrendLineViewTest, TheLegendListsTheSeriesLineAndItsTrendLine) {
  m_series->setTitle(tql::WString(u"Sales"));
  // The series and its trend line have separate legend switches, and both are on here to get two
  // entries.
  m_series->setShownInLegend(true);
  m_series->setSeriesStyle(DrawStyle(grphcs::PenSpec(0xFF3366CCu, 2), 0x00FFFFFFu));
  m_series->setDefaultPointStyle(fillStyle(0xFF3366CCu));
  m_series->setMarkerKind(QuadShape::Diamond);
  m_series->setMarkerSize(4.0);
  m_line->setShowInLegend(true);
  std::vector<AreaStyleBlock> entries;
  m_series->appendLegendEntries(AreaStyleBlock(), entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, tql::WString(u"Sales"));
  EXPECT_EQ(entries[0].item, ChartItemRef().setSeries(seriesId(0)));
  EXPECT_TRUE(entries[0].hasLine);
  EXPECT_EQ(entries[0].lineStyle.pen().color, 0xFF3366CCu);
  EXPECT_EQ(entries[0].markerKind, QuadShape::Diamond);
  EXPECT_EQ(entries[1].item, (ChartItemRef{ChartItemRef::SeriesItem, seriesId(0), 0}));
  EXPECT_EQ(entries[1].text, m_line->legendText());
  EXPECT_EQ(entries[1].markerKind, QuadShape::Square);
  // A trend line has no marker size of its own here: the legend derives it from the line, so a pen
  // 2 wide gives a marker of 4.
  EXPECT_DOUBLE_EQ(entries[1].markerSize, 2.0 * entries[1].lineStyle.pen().width);

  m_series->pointView()->setState(PointViewBase::Greyed);
  // Entries are appended, so without clearing, entries[0] would still be the one made before the
  // series was greyed.
  entries.clear();
  m_series->appendLegendEntries(AreaStyleBlock(), entries);
  EXPECT_EQ(entries[0].lineStyle.pen().color, 0xFFC8C8C8u) << "a greyed series is listed grey";
}

TEST_F(TrendLineViewTest, LegendEntriesShareTheirTextLookUnlessTheStateRecoloursIt) {
  m_series->setShownInLegend(true);
  m_line->setShowInLegend(true);
  AreaStyleBlock prefilled;
  prefilled.setTextLook(DrawStyle(grphcs::PenSpec(0x80102030u, 1), 0xFF405060u),
                        core::Font(core::FontKind::Style, -31));
  struct Case {
    const char* name;
    int32_t state;
    bool highlighted;
    bool shared;
  };
  // State and highlight are set independently. Highlighting leaves the text look shared, while
  // dimming and greying need a look with other colours.
  const Case cases[] = {
      {"normal", PointViewBase::Normal, false, true},
      {"highlighted", PointViewBase::Normal, true, true},
      {"dimmed", PointViewBase::Dimmed, false, false},
      {"greyed", PointViewBase::Greyed, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointViewBase& points = *m_series->pointView();
    points.setState(c.state);
    points.setHighlighted(c.highlighted);
    std::vector<AreaStyleBlock> entries;
    m_series->appendLegendEntries(prefilled, entries);
    ASSERT_EQ(entries.size(), 2u) << "the series and its trend line";
    // The expectation works on a copy and uses the point view's own recolouring, so it holds for a
    // state that changes nothing as well as for one that does.
    DrawStyle expected = prefilled.textStyle();
    points.applyStateToStyle(expected);
    for (const AreaStyleBlock& entry : entries) {
      EXPECT_EQ(entry.textLook == prefilled.textLook, c.shared);
      EXPECT_EQ(entry.textStyle(), expected);
      EXPECT_EQ(entry.font(), prefilled.font());
    }
  }
  // Several entries may refer to one look, so a recoloured entry must get a new look; writing into
  // the shared one would recolour the others too.
  EXPECT_EQ(prefilled.textStyle().brush().color, 0xFF405060u)
      << "the shared look is left as it was";
}

}  // namespace
}  // namespace chart
