// The plot area highlighter: the series states of the current items and the selection, the two
// point sets, the selected points on the points scale and the popup markers with their texts.
#include "render_model/PlotAreaHighlighter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/ChartAreaViewSource.h"
#include "platform/host/FakeChartHostExtension.h"
#include "render_model/PlotAreaHost.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PointScale.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleElement.h"
#include "render_model/SeriesView.h"
#include "render_model/TextElement.h"
#include "render_model/ValueScale.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

constexpr int32_t kSeries = 3;
constexpr int32_t kPoints = 6;

/// A column chart of three series over six points, shown through a plot area view whose series
/// views carry the values (p + 1) * 40 + s on a values scale and the positions 1..6.
class PlotAreaHighlighterTest : public test::ChartPaintTest {
 protected:
  // The host is put into the context before the plot is built on it. Scales and series then have
  // to be linked in both directions: the series is told its two scales, and each scale gets the
  // series attached.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(kSeries, kPoints, core::Rect(0, 0, 600, 400));
    // The newest extension of the process is taken right after the chart is made, so it is the one
    // that records this chart's calls.
    m_extension = process().hostExtensions().back();
    m_context.setHost(com::ComPtr<host::ChartHostExtension>(m_extension));
    m_source.emplace(*m_chart);
    m_plot = std::make_unique<PlotAreaView>(&*m_source, &m_context);
    m_host = std::make_unique<PlotAreaHost>(*m_plot, &body(m_chart));
    m_points = m_plot->scaleView(kPointsScaleKey, 1).get();
    m_values = m_plot->scaleView(kValuesScaleKey, 0).get();
    m_points->setScaleKind(ScaleView::kHorizontal);
    m_values->setScaleKind(ScaleView::kVertical);
    for (int32_t s = 0; s < kSeries; ++s) {
      SeriesView* series = asSeriesView(m_plot->seriesView(seriesId(s)).get());
      ASSERT_NE(series, nullptr);
      series->setSeriesIndex(s);
      series->setShown(true);
      ValueColumn positions, values;
      for (int32_t p = 0; p < kPoints; ++p) {
        positions.push_back(p + 1.0);
        // Series 1 at point 2 has 3 * 40 + 1 = 121, the number the marker test expects. The added
        // s makes the values of different series distinct.
        values.push_back((p + 1) * 40.0 + s);
      }
      series->setValues({positions, values});
      series->setPointScale(m_points, 0);
      series->setValueScale(m_values, 1);
      m_points->attachSeries(series, 0);
      m_values->attachSeries(series, 1);
    }
    std::vector<tql::WString> labels;
    std::vector<ChartItemRef> items;
    for (int32_t p = 0; p < kPoints; ++p) {
      labels.push_back(body(m_chart).pointInUse(p)->getText(u"en"));
      items.push_back(ChartItemRef{ChartItemRef::Point, pointId(p), 0});
    }
    // Ties each position to a point's id, which lets selected points be found on the scale: point
    // p is at position p + 1.
    static_cast<PointScale*>(m_points)->setCategories(labels, items);
    m_selection = com::queryInterface<ChartSelectedObjects>(m_chart->getSelectedObjects());
    ASSERT_TRUE(m_selection);
    m_settings = com::queryInterface<IChartToolTipSettings>(m_chart->getCommonSettings());
    ASSERT_TRUE(m_settings);
    // Drops the calls made while setting up, so that a test counts only its own repaints.
    m_extension->clearCalls();
  }
  // Goes from the user to the used: the host refers to the plot, so it goes first, and the plot
  // goes before the chart. The base class comes last, after the test's own references are
  // released.
  void TearDown() override {
    m_host.reset();
    m_plot.reset();
    m_settings = nullptr;
    m_selection = nullptr;
    m_chart = nullptr;
    test::ChartPaintTest::TearDown();
  }

  int64_t seriesId(int32_t s) { return body(m_chart).renderSeries(s)->Id; }
  int64_t pointId(int32_t p) { return body(m_chart).pointInUse(p)->Id; }
  SeriesView& series(int32_t s) { return *asSeriesView(m_plot->findSeriesView(seriesId(s))); }
  PointViewBase& points(int32_t s) { return *series(s).pointView(); }
  ChartItemRef seriesItem(int32_t s) { return ChartItemRef{ChartItemRef::Series, seriesId(s), 0}; }
  // Names the point by its index, while the chart's selection names it by its id. Tests that
  // compare the two have to convert with pointId.
  ChartItemRef valueItem(int32_t s, int32_t p) {
    return ChartItemRef{ChartItemRef::Value, seriesId(s), p};
  }
  const ScaleElement& element(ScaleView* scale) {
    return static_cast<const ScaleElement&>(*scale->drawElement());
  }

  com::ComPtr<IChart> m_chart;
  std::optional<ChartAreaViewSource> m_source;
  host::FakeChartHostExtension* m_extension = nullptr;
  ViewContext m_context;
  std::unique_ptr<PlotAreaView> m_plot;
  std::unique_ptr<PlotAreaHost> m_host;
  ScaleView* m_points = nullptr;
  ScaleView* m_values = nullptr;
  com::ComPtr<ChartSelectedObjects> m_selection;
  com::ComPtr<IChartToolTipSettings> m_settings;
};

// Bundles what the highlighter sets on a series' point view, so one comparison covers it all. In
// the cases below, highlighted goes with a selected series and selected with the current one.
struct Looks {
  int32_t state;
  bool highlighted;
  bool selected;
  friend bool operator==(const Looks&, const Looks&) = default;
};

TEST_F(PlotAreaHighlighterTest, TheSourceHandsTheChartsSelectionAndPopupSettingsReadOnly) {
  // Checked at compile time: the view gets the selection as a pointer to const and cannot change
  // it.
  static_assert(std::is_same_v<decltype(m_source->selectedObjects()), const ChartSelectedObjects*>);
  EXPECT_EQ(m_source->selectedObjects(), m_selection.get());
  // Written through the chart's own settings and read back through the source, which must pass on
  // the present values.
  m_settings->setShowPointsPopupReferenceLine(2);
  m_settings->setShowValuesPopupReferenceLine(1);
  const PopupReferenceSettings settings = m_source->popupReferenceSettings();
  EXPECT_EQ(settings.showPoints, 2);
  EXPECT_EQ(settings.showValues, 1);
  EXPECT_EQ(settings.fillType, m_settings->getValuesToolTipFillType());
}

TEST_F(PlotAreaHighlighterTest, SeriesStatesFollowTheSelectionAndTheCurrentSeries) {
  struct Case {
    const char* name;
    std::vector<int32_t> selectedSeries;
    std::vector<int32_t> seriesWithSelectedValue;
    std::vector<int32_t> currentSeries;
    Looks expected[kSeries];
  };
  // State 2 marks the series that stand back behind a current one, state 1 those that stand back
  // behind a selection. A series with a selected value stays at 0 without being highlighted. In
  // the last case the selected series keeps 0, and the remaining one gets 2, not 1, because the
  // current series takes precedence.
  const Case cases[] = {
      {"nothing", {}, {}, {}, {{0, false, false}, {0, false, false}, {0, false, false}}},
      {"current series only",
       {},
       {},
       {1},
       {{2, false, false}, {0, false, true}, {2, false, false}}},
      {"a selected series and a selected value",
       {0},
       {2},
       {},
       {{0, true, false}, {1, false, false}, {0, false, false}}},
      {"a selected series and another current",
       {0},
       {},
       {1},
       {{0, true, false}, {0, false, true}, {2, false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_selection->clear();
    for (int32_t s : c.selectedSeries) m_selection->addSeries(seriesId(s));
    for (int32_t s : c.seriesWithSelectedValue) m_selection->addValue(seriesId(s), pointId(0));
    std::vector<ChartItemRef> current;
    for (int32_t s : c.currentSeries) current.push_back(seriesItem(s));
    m_plot->setCurrentItems(current);
    // The selection was changed directly on the chart's object, so the plot is told to read it
    // again.
    m_plot->refreshSelection();
    for (int32_t s = 0; s < kSeries; ++s) {
      SCOPED_TRACE(s);
      const Looks looks{points(s).state(), points(s).isHighlighted(), points(s).isSelected()};
      EXPECT_EQ(looks, c.expected[s]);
    }
  }
}

TEST_F(PlotAreaHighlighterTest, CurrentAndSelectedValuesFillThePointSets) {
  m_selection->addValue(seriesId(1), pointId(4));
  m_selection->addValue(seriesId(1), pointId(2));
  m_selection->addValue(seriesId(2), 999999);  // a point the chart does not know
  m_plot->refreshSelection();
  // The second item names a series the plot does not have. It has to be passed over without
  // disturbing the first.
  m_plot->setCurrentItems({valueItem(0, 3), ChartItemRef{ChartItemRef::Value, 424242, 1}});
  EXPECT_TRUE(points(0).inSet1(3));
  // Set 1 takes the current items and set 2 the selection, each for its own series only, so the
  // same index in another series stays out.
  EXPECT_FALSE(points(1).inSet1(3));
  EXPECT_TRUE(points(1).inSet2(2));
  EXPECT_TRUE(points(1).inSet2(4));
  EXPECT_FALSE(points(0).inSet2(2));
  for (int32_t p = 0; p < kPoints; ++p) EXPECT_FALSE(points(2).inSet2(p));

  m_plot->setCurrentItems({valueItem(0, 5)});
  // New current items replace the set and do not add to it: index 3 has to go when 5 comes.
  EXPECT_FALSE(points(0).inSet1(3));
  EXPECT_TRUE(points(0).inSet1(5));
}

TEST_F(PlotAreaHighlighterTest, SelectedPointsBecomeRunsOfScalePositions) {
  for (int32_t p : {5, 0, 2, 1}) m_selection->addPoint(pointId(p));
  m_plot->refreshSelection();
  // The points 5, 0, 2 and 1 are at the positions 6, 1, 3 and 2. Put in order, 1 to 3 join into
  // one run, and the lone 6 becomes a run that starts and ends at itself.
  const std::vector<std::pair<double, double>> runs{{1.0, 3.0}, {6.0, 6.0}};
  EXPECT_EQ(m_points->bands(), runs);

  m_selection->clearPoints();
  m_plot->refreshSelection();
  EXPECT_TRUE(m_points->bands().empty());
}

TEST_F(PlotAreaHighlighterTest, TheSameCurrentItemsTwiceRepaintOnce) {
  const std::vector<ChartItemRef> items{valueItem(0, 1), seriesItem(2)};
  m_plot->setCurrentItems(items);
  m_plot->setCurrentItems(items);
  EXPECT_EQ(m_extension->count("invalidateView"), 1);
  // Refreshing repaints even though the selection is unchanged. Only the setting of current items
  // compares with what was there before.
  m_plot->refreshSelection();
  EXPECT_EQ(m_extension->count("invalidateView"), 2);
}

TEST_F(PlotAreaHighlighterTest, PopupMarkersFollowTheSettings) {
  struct Case {
    const char* name;
    int32_t showPoints;
    int32_t showValues;
    int32_t fillType;
    bool pointMarker;
    bool valueMarker;
  };
  // Fill type 2 brings out the points marker while its setting is automatic, and it keeps the
  // values marker away although that is set to 1. A points setting of 2 hides the points marker
  // alone.
  const Case cases[] = {
      {"all automatic", 0, 0, 0, false, false},
      {"points automatic with all point values", 0, 1, 2, true, false},
      {"both shown", 1, 1, 1, true, true},
      {"points not shown", 2, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_settings->setShowPointsPopupReferenceLine(c.showPoints);
    m_settings->setShowValuesPopupReferenceLine(c.showValues);
    m_settings->setValuesToolTipFillType(c.fillType);
    // Emptied first because setting equal items again does nothing, and the new settings would
    // then not reach the markers.
    m_plot->setCurrentItems({});
    m_plot->setCurrentItems({valueItem(1, 2)});
    ASSERT_EQ(element(m_points).isMarkerShown(), c.pointMarker);
    ASSERT_EQ(element(m_values).isMarkerShown(), c.valueMarker);
    if (c.pointMarker) {
      EXPECT_EQ(element(m_points).markerLabel()->text(), m_points->positionLabel(core::Numeric(3)));
    }
    if (c.valueMarker) {
      // The value of series 1 at point 2, (2 + 1) * 40 + 1.
      EXPECT_EQ(element(m_values).markerLabel()->text(), tql::WString(u"121"));
    }
  }
  m_plot->setCurrentItems({});
  EXPECT_FALSE(element(m_points).isMarkerShown());
  EXPECT_FALSE(element(m_values).isMarkerShown());
}

TEST_F(PlotAreaHighlighterTest, ADraggedValueShowsOnlyWhenValueMarkersAreShown) {
  m_settings->setValuesToolTipFillType(2);
  m_plot->showDragValue(100.0, series(0), 1);
  EXPECT_FALSE(element(m_values).isMarkerShown());
  // The fill type is still 2, which hides the marker of a current value, but for a dragged value
  // the reference line setting alone brings it out.
  m_settings->setShowValuesPopupReferenceLine(1);
  m_plot->showDragValue(100.0, series(0), 1);
  EXPECT_TRUE(element(m_values).isMarkerShown());
  // Showing a dragged value moves the marker without asking the host for a repaint.
  EXPECT_EQ(m_extension->count("invalidateView"), 0);
  m_plot->hideDragValue(series(0));
  EXPECT_FALSE(element(m_values).isMarkerShown());
}

TEST_F(PlotAreaHighlighterTest, PopupValueTextsRoundToTheScaleOrUseTheFormat) {
  // The values run from 40 to 242: the scale spans a few hundred, so two decimals.
  struct Case {
    const char* name;
    const char16_t* format;
    double value;
    const char16_t* expected;
  };
  // The last case tells the two ways apart: rounding to 12.35 first would lose the third decimal,
  // while the format applied to the full value gives 12.346. In the second case 0.004 rounds to
  // zero and is written without decimals.
  const Case cases[] = {
      {"rounded to two decimals", u"", 12.34567, u"12.35"},
      {"zero after rounding", u"", 0.004, u"0"},
      {"formatted, not rounded first", u"NFD=3", 12.34567, u"12.346"},
  };
  PlotAreaHighlighter& highlighter = m_plot->highlighter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::LocalWString format;
    format.setString(u"en", tql::WString(c.format));
    m_chart->setLabelValueFormatNotify(format);
    EXPECT_EQ(highlighter.popupValueText(*m_values, series(0), 0, c.value),
              tql::WString(c.expected));
  }
}

TEST_F(PlotAreaHighlighterTest, OnAPercentageScaleTheTextUsesThePercentFormatAndEndsWithPercent) {
  for (int32_t s = 0; s < kSeries; ++s) series(s).setStackMode(SeriesView::Normalized);
  // The scale has to take up the series' new stack mode before it reports percentages, so it is
  // prepared and reset before the check.
  m_values->prepare();
  m_values->reset();
  ASSERT_TRUE(m_values->isPercent());
  core::LocalWString format;
  format.setString(u"en", tql::WString(u"NFD=1"));
  m_chart->setLabelPercentFormatNotify(format);
  PlotAreaHighlighter& highlighter = m_plot->highlighter();
  EXPECT_EQ(highlighter.popupValueText(*m_values, series(0), 0, 12.34), tql::WString(u"12.3%"));
  m_chart->setLabelPercentFormatNotify(core::LocalWString());
  EXPECT_EQ(highlighter.popupValueText(*m_values, series(0), 0, 0.0), tql::WString(u"0"));
}

}  // namespace
}  // namespace chart
