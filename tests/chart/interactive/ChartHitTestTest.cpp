// The chart's hit test over a real paint: which values of a category are reported, the areas a
// point must lie in, and the tooltip rows and item texts built from the hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartHitTest.h"
#include "interactive/ChartTooltipTexts.h"
#include "interactive/ChartValueHits.h"
#include "interactive/HitOutline.h"
#include "interactive/ModelChartPresenter.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartItemRef.h"
#include "paint/HitRecord.h"
#include "paint/PaintLayers.h"
#include "paint/PaintRecords.h"
#include "painters/ChartLegendPainter.h"

namespace chart {
namespace {

using test::recordingTarget;

// Lays a chart out and paints it once onto a recording target, then queries what that paint left
// in the engine: the calculator, the hit regions, the drawn points and the text regions. The tests
// work in indices or in identifiers; with this fixture series i has the identifier 10 + i and
// point j has 100 + j. A test that changes the chart after the helper returns has to paint again
// before the recorded regions can show the change.
class ChartHitTestTest : public test::ChartPaintTest {
 protected:
  /// A chart of the type with the values (series by series at one point each), titled "S<i>" and
  /// "P<j>", laid out in 400 x 300 and painted once as the interactive control paints it.
  com::ComPtr<IChart> paintedChart(int32_t type, const std::vector<std::vector<double>>& values,
                                   int32_t version = test::kClassicVersion) {
    // Set before the chart exists, so construction, layout and paint all run under the same
    // version.
    setCompatibilityVersion(version);
    const int32_t series = static_cast<int32_t>(values.size());
    // The first series sets the number of points. Every other row must be at least that long,
    // because the fill below indexes values[s][p] without a check; an empty table gives 0 points
    // instead of reading values[0].
    const int32_t points = series ? static_cast<int32_t>(values[0].size()) : 0;
    com::ComPtr<IChart> chart = makeChart(series, points, m_rect);
    Chart& engine = body(chart);
    test::ChartBuilder(engine).values(series, points,
                                      [&](int32_t s, int32_t p) { return values[s][p]; });
    for (int32_t s = 0; s < series; ++s)
      test::editSeries(engine, s, [&](SeriesData& record) {
        // The title is one character counted up from '0', so it is a digit for indices 0 to 9
        // only: index 3 gives "S3", while index 10 would give "S:".
        record.Text =
            test::englishText((u"S" + std::u16string(1, static_cast<char16_t>(u'0' + s))).c_str());
      });
    for (int32_t p = 0; p < points; ++p)
      test::editPoint(engine, p, [&](PointData& record) {
        // The same single-digit rule holds for the points: index 1 gives "P1".
        record.Text =
            test::englishText((u"P" + std::u16string(1, static_cast<char16_t>(u'0' + p))).c_str());
      });
    // The type goes in before the paint, so the layout and the recorded regions belong to it.
    chart->setChartTypeNotify(type);
    paint(chart);
    return chart;
  }

  // Recalculates first, because the layers are painted from the result, then paints the frame's
  // layers in list order, skipping null ones. Tests call it again after adding items whose regions
  // they want recorded.
  void paint(const com::ComPtr<IChart>& chart) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    chart->recalculateAndRefresh(true, target.get());
    for (const std::shared_ptr<PaintLayer>& layer :
         *chart->paintFrame(target.get(), &m_rect, nullptr))
      if (layer) layer->paint(target.get(), &m_rect);
  }

  static std::string textOf(const HitRecord& record) { return test::utf8(record.text); }

  const core::Rect m_rect{0, 0, 400, 300};
};

TEST_F(ChartHitTestTest, StackedNegativeValuesStackDownwardsFromTheirVersionOn) {
  struct Case {
    int32_t version;
    double secondUpper;
    double secondLower;
  };
  // The values 3 and -2 are stacked. From the first version on, the negative value starts its own
  // stack at zero and spans 0 to -2; before it, the value continues from the top of the first, 3 +
  // (-2) = 1, and spans 3 to 1.
  const Case cases[] = {{kVersion8_3_12, -2, 0}, {kVersion8_3_11, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    com::ComPtr<IChart> chart = paintedChart(5, {{3}, {-2}}, c.version);
    std::vector<ValueSpan> spans;
    ChartValueHits(body(chart)).collectValueSpans(0, spans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].upper, 3);
    EXPECT_EQ(spans[0].lower, 0);
    // upper is the end the value reaches and lower the end it starts from, so for a negative value
    // upper is the smaller number.
    EXPECT_EQ(spans[1].upper, c.secondUpper);
    EXPECT_EQ(spans[1].lower, c.secondLower);
  }
}

TEST_F(ChartHitTestTest, ValuesWithinTwoPixelsOfTheNearestAreReportedTogether) {
  struct Case {
    const char* name;
    double second;
    std::size_t reported;
  };
  // The query below asks for 10.2, so 10 is the nearest value in both cases. 10.5 lies 0.5 units
  // or 1 pixel from it and joins it; 13 lies 3 units or 6 pixels away and is left out.
  const Case cases[] = {{"half a unit apart", 10.5, 2}, {"three units apart", 13, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = paintedChart(0, {{10}, {c.second}});
    // A reference to the engine's own calculator: the scale written here is the one the selection
    // below converts pixels with.
    ChartCalculator& calculation = body(chart).currentCalculator();
    // A unit of 1 drawn two pixels long: two pixels are one unit.
    calculation.scaleStep = core::Numeric(1);
    calculation.stepLength = 2.0;
    std::vector<ValueSpan> spans;
    // Asks in value units, not in pixels; the two-pixel tolerance depends on the scale set above.
    ChartValueHits(body(chart)).selectSpansNearValue(0, spans, 10.2);
    ASSERT_EQ(spans.size(), c.reported);
    EXPECT_EQ(spans[0].upper, 10);
  }
}

TEST_F(ChartHitTestTest, AStockPointNeedsAllFourValuesOnLaterHosts) {
  struct Case {
    int32_t version;
    bool reported;
  };
  // The same gap in the data is tolerated under the first version and drops the whole point under
  // the second.
  const Case cases[] = {{kVersion8_3_12, true}, {test::kClassicVersion, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    com::ComPtr<IChart> chart = paintedChart(14, {{4, 9, 2, 6}}, c.version);
    Chart& engine = body(chart);
    // Empties the last of the four values after the paint. The layout saw a complete row, so the
    // gap can only be noticed by reading the series' data during the hit test.
    test::editSeries(engine, 0,
                     [&](SeriesData& record) { record.Values[3].setValue(core::Value()); });
    HitTestResult result;
    ChartHitTest(engine).hitTestStock(0, result, 50.0);
    EXPECT_EQ(result.hits.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      // The anchor takes the horizontal coordinate that was passed in, 50, not one computed from
      // the category.
      EXPECT_EQ(result.anchor.left, 50);
    }
  }
}

TEST_F(ChartHitTestTest, DrawnPointsAreHitNearestFirstUnlessAFaceHidesThem) {
  com::ComPtr<IChart> chart = paintedChart(22, {{1, 2}, {3, 4}});
  Chart& engine = body(chart);
  PaintRecords& records = engine.paintRecords();
  // Drops what the paint recorded, so the two points added below are the only candidates and the
  // distances are exact.
  records.clear();
  records.addDrawnPoint(core::Point(100, 100), 0, 0);
  records.addDrawnPoint(core::Point(100, 130), 1, 1);
  struct Case {
    const char* name;
    core::Point at;
    bool hoverOnly;
    bool hit;
  };
  // All three positions lie above the first point, 42 or 43 px from the second, so only the limit
  // matters. Hovering accepts 100 - 88 = 12 px and refuses 100 - 87 = 13 px; a click still takes
  // the point at 13 px.
  const Case cases[] = {
      {"13 px from the nearest point while hovering", core::Point(100, 87), true, false},
      {"12 px from it while hovering", core::Point(100, 88), true, true},
      {"13 px from it on a click", core::Point(100, 87), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HitTestResult result;
    ChartHitTest(engine).hitTestDrawnPoints(c.at, result, c.hoverOnly);
    ASSERT_EQ(result.hits.size(), c.hit ? 1u : 0u);
    if (c.hit) {
      // The points were recorded by index 0, 0; the hit carries the identifiers 10 and 100
      // instead.
      EXPECT_EQ(result.hits[0].item, (ChartItemRef{ChartItemRef::Value, 10, 100}));
    }
  }
  // A face of a later point in front of the nearest point hides it: the next one is hit.
  ChartHitRegion face;
  face.kind = ChartHitRegion::kQuadrilateral;
  // Four corners as x, y pairs: a square from 90 to 110 on both axes, centred on the first drawn
  // point and well clear of the second at y = 130.
  face.coordinates = {90, 90, 110, 110, 90, 110, 110, 90};
  face.series = 0;
  // Point 1 comes after the covered point 0, which puts the face in front of it.
  face.point = 1;
  records.addHitRegion(face);
  HitTestResult result;
  // Asked as a click, since the remaining point is 30 px away and would be beyond the hover limit
  // of 12 px.
  ChartHitTest(engine).hitTestDrawnPoints(core::Point(100, 100), result, false);
  ASSERT_EQ(result.hits.size(), 1u);
  EXPECT_EQ(result.hits[0].item, (ChartItemRef{ChartItemRef::Value, 11, 101}));
}

TEST_F(ChartHitTestTest, APointOnTheRightOrBottomEdgeOfThePlotIsOutside) {
  com::ComPtr<IChart> chart = paintedChart(0, {{1, 2, 3}});
  Chart& engine = body(chart);
  const core::Rect plot = engine.plotArea().outerRect;
  double c = 0.0;
  // Probes one pixel inside the top left corner, which must fall into the first category, and
  // takes that category's coordinate from the output argument. The cases below then use an x that
  // is known to hit.
  const int32_t i =
      ChartHitTest(engine).categoryAtPoint(core::Point(plot.left + 1, plot.top + 1), c);
  ASSERT_EQ(i, 0);
  const int32_t x = static_cast<int32_t>(c);
  struct Case {
    const char* name;
    core::Point at;
    bool hit;
  };
  // The plot rectangle is half-open: bottom - 1 is the last row that hits, while bottom itself and
  // right are already outside. Each failing case keeps its other coordinate inside the plot, so
  // only the tested edge can cause the miss.
  const Case cases[] = {
      {"inside", core::Point(x, plot.bottom - 1), true},
      {"on the bottom edge", core::Point(x, plot.bottom), false},
      {"on the right edge", core::Point(plot.right, plot.top + 1), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    HitTestResult result;
    chart->hitTest(k.at, result, true, false);
    EXPECT_EQ(!result.hits.empty(), k.hit);
  }
}

TEST_F(ChartHitTestTest, AllValuesOfACategoryGetAHeaderAndARowEach) {
  com::ComPtr<IChart> chart = paintedChart(4, {{1, 5}, {2, 6}});
  Chart& engine = body(chart);
  // Placing the query on the second category's own coordinate makes the expected rows independent
  // of the plot's width.
  const double c = engine.categoryCoordinate(1, 0);
  HitTestResult result;
  chart->hitTest(core::Point(static_cast<int32_t>(c), engine.plotArea().outerRect.top + 5), result,
                 true, false);
  // One heading for the category plus one row for each of the two series, in series order.
  ASSERT_EQ(result.hits.size(), 3u);
  EXPECT_TRUE(result.hits[0].isHeading);
  EXPECT_EQ(textOf(result.hits[0]), "P1");
  // Row texts carry markup: the tag before the number starts bold and is not closed.
  EXPECT_EQ(textOf(result.hits[1]), "S0: <b>5");
  EXPECT_EQ(textOf(result.hits[2]), "S1: <b>6");
  EXPECT_EQ(result.placement, 4);
  EXPECT_FALSE(result.anchored);
}

TEST_F(ChartHitTestTest, GeneratedTooltipTextsEscapeDataAndShowShares) {
  struct Case {
    const char* name;
    int32_t type;
    std::vector<std::vector<double>> values;
    std::u16string title;
    int32_t series;
    std::string expected;
  };
  // The pie case sums magnitudes, |5| + |10| + |-5| = 20, so the third slice has 5 / 20 = 25%,
  // while the value in brackets keeps its sign. With all zeros the sum is 0 and there is nothing
  // to divide by, so the row falls back to the bare value.
  const Case cases[] = {
      {"a less-than sign in a series title is doubled", 4, {{7}}, u"A<B", 0, "A<<B: <b>7"},
      {"a pie share counts absolute values",
       12,
       {{5}, {10}, {-5}},
       u"Minus",
       2,
       "Minus: <b>25% (-5)"},
      {"a category of zeros shows no share", 12, {{0}, {0}}, u"Zero", 0, "Zero: <b>0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = paintedChart(c.type, c.values);
    Chart& engine = body(chart);
    // Changed after the paint without painting again: the text builder reads the title from the
    // series' data, not from anything recorded.
    test::editSeries(engine, c.series,
                     [&](SeriesData& record) { record.Text = test::englishText(c.title.c_str()); });
    HitRecord record;
    // The record holds only the pair of identifiers; the builder finds the title, the value and
    // the share through them.
    record.item.setSeriesPoint(engine.getSeriesIdAt(c.series), engine.getPointIdAt(0));
    ChartTooltipTexts texts(engine);
    texts.buildText(record, ChartLegendPainter(engine.paintContext(nullptr, false)));
    EXPECT_EQ(textOf(record), c.expected);
  }
}

TEST_F(ChartHitTestTest, ATrendLineCaptionReadsLiterallyInItsRow) {
  com::ComPtr<IChart> chart = paintedChart(0, {{1, 2, 3}});
  Chart& engine = body(chart);
  // Trend lines are looked up by series identifier, and 10 is the first series'.
  com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(10));
  ASSERT_TRUE(lines);
  ITrendline* line = lines->add();
  ASSERT_NE(line, nullptr);
  line->setText(tql::WString(u"a<b>"));
  HitRecord record;
  // For this kind the second number is the index of the trend line within the series, so 0 is the
  // one just added.
  record.item = ChartItemRef{ChartItemRef::SeriesItem, 10, 0};
  ChartTooltipTexts(engine).buildLine(record,
                                      ChartLegendPainter(engine.paintContext(nullptr, false)));
  // Both angle brackets are doubled, so a caption that looks like a tag is shown as text and
  // cannot switch the rest of the row to bold.
  EXPECT_EQ(textOf(record), "a<<b>>");
}

TEST_F(ChartHitTestTest, TrendLineQueriesUseTheWholeSeriesIdentifier) {
  // Two series whose identifiers share their low 32 bits: a query narrowed to 32 bits finds the
  // other series' trend line, or none.
  constexpr int64_t kLow = 10;
  // 4294967306, which becomes 10 when cut to 32 bits and so collides with the first series'
  // identifier.
  constexpr int64_t kWide = (int64_t{1} << 32) + kLow;
  com::ComPtr<IChart> chart = paintedChart(0, {{1, 2, 3}, {2, 3, 5}});
  Chart& engine = body(chart);
  // The collision only exists if the first series really has this identifier, so the assumption is
  // checked before anything relies on it.
  ASSERT_EQ(test::ownSeries(engine, 0).Id, kLow);
  test::editSeries(engine, 1, [&](SeriesData& record) { record.Id = kWide; });
  // The assertions work in this lambda because it returns nothing. A failing one leaves only the
  // lambda, and the test goes on.
  auto addLine = [&](int64_t seriesId, const char16_t* toolTip, int32_t details) {
    com::ComPtr<ITrendlines> lines =
        com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(seriesId));
    ASSERT_TRUE(lines);
    ITrendline* line = lines->add();
    ASSERT_NE(line, nullptr);
    line->setTextStrings(test::englishText(toolTip));
    line->setDetails(core::GenericValue(core::Value(details)));
    line->setShowInLegend(true);
  };
  // The two lines differ in both tool tip and details, so an answer taken from the wrong series is
  // visible in either query.
  addLine(kWide, u"wide", 2);
  addLine(kLow, u"low", 1);

  core::LocalWString toolTip;
  chart->getItemToolTip(toolTip, kWide, 0, ChartHitRegion::kRoleTrendline);
  EXPECT_EQ(test::utf8(toolTip.selectString(tql::WString(u"en"))), "wide");
  core::GenericValue details;
  chart->getItemDetails(kWide, 0, ChartHitRegion::kRoleTrendlineLabel, details);
  EXPECT_TRUE(details.equals(core::Value(2)));
  // For a value the number is a series index, not an identifier. Neither the full number nor its
  // low word, 10, is an index in a chart of two series. The variable still holds "wide" from the
  // query above, so the empty result also shows that the call resets its output.
  chart->getItemToolTip(toolTip, kWide, 0, ChartHitRegion::kRoleValue);
  EXPECT_TRUE(toolTip.selectString(tql::WString(u"en")).empty()) << "no series has that index";

  const ChartLegendPainter legend(engine.paintContext(nullptr, false));
  LegendEntry sample;
  ASSERT_TRUE(legend.getItemSampleStyle(kWide, 0, sample));
  EXPECT_EQ(sample.ownerKey, static_cast<int32_t>(kLow))
      << "the legend's markup key stays the low word";
  // Each series has a single trend line, so index 1 is past the end and the lookup has to report
  // failure.
  EXPECT_FALSE(legend.getItemSampleStyle(kWide, 1, sample));

  // The legend entries become regions only when a paint draws them, so the legend is switched on
  // and the chart painted again before the regions are read.
  chart->setShowLegendNotify(true);
  paint(chart);
  std::vector<ChartHitRegion> secondary;
  chart->getSecondaryHitRegions(secondary);
  EXPECT_TRUE(std::any_of(secondary.begin(), secondary.end(), [&](const ChartHitRegion& region) {
    return region.itemKind == ChartHitRegion::kRoleTrendline && region.seriesKey == kWide;
  })) << "the legend entry of the wide series' trend line";
  std::vector<ImageMapArea> areas;
  chart->buildImageMap(areas, m_rect);
  int32_t wide = 0;
  for (const ImageMapArea& area : areas)
    if (test::utf8(area.text) == "wide") {
      ++wide;
      EXPECT_TRUE(area.details.equals(core::Value(2)));
    }
  // Counts by text: the line itself and its legend entry give at least two areas, and each one
  // counted has had its details compared above.
  EXPECT_GT(wide, 1) << "the image map names the wide series' trend line and its legend entry";
}

TEST_F(ChartHitTestTest, ScaleLabelsAreSecondaryRegionsOfTheirPoints) {
  com::ComPtr<IChart> chart = paintedChart(4, {{1, 2, 3}, {2, 3, 4}});
  Chart& engine = body(chart);
  std::vector<ImageMapArea> areas;
  chart->buildImageMap(areas, m_rect);
  int32_t labels = 0;
  for (const TextQuadRecord& text : engine.paintRecords().textRegions()) {
    // Other texts are recorded in the same list; only the labels of points are checked.
    if (text.itemKind != kTextRegionPoint) continue;
    ++labels;
    SCOPED_TRACE(text.itemIndex);
    // The middle of two opposite corners is the centre of the label even when its text is drawn
    // rotated.
    const int32_t x = static_cast<int32_t>(std::lround((text.cornerX[0] + text.cornerX[2]) / 2));
    const int32_t y = static_cast<int32_t>(std::lround((text.cornerY[0] + text.cornerY[2]) / 2));
    // Started at -1, which is no valid answer here, so an output that is not written fails the
    // comparisons.
    int32_t kind = -1, series = -1, point = -1;
    ASSERT_TRUE(chart->findSecondaryRegionAtPoint(x, y, kind, series, point, nullptr));
    EXPECT_EQ(kind, kTextRegionPoint);
    // For a point label the series output carries the index of the point, because such a region
    // belongs to no series.
    EXPECT_EQ(series, text.itemIndex);
    const std::string title = "P" + std::to_string(text.itemIndex);
    // Five points are a quadrilateral closed by repeating its first corner. The size keeps other
    // areas with the same text from satisfying the check.
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const ImageMapArea& area) {
      return test::utf8(area.text) == title && area.points.size() == 5;
    })) << "the image map names the label's point";
  }
  EXPECT_EQ(labels, 3) << "one label per point";
}

TEST_F(ChartHitTestTest, ItemTextsOfAValue) {
  com::ComPtr<IChart> chart = paintedChart(4, {{2.34567}});
  Chart& engine = body(chart);
  test::editSeries(engine, 0, [&](SeriesData& record) { record.Text = test::englishText(u"A"); });
  test::editPoint(engine, 0, [&](PointData& record) { record.Text = test::englishText(u"B"); });
  tql::WString text;
  chart->getItemToolTipText(text, 0, 0, 0);
  // Series title, point title and value joined by spaces, the value rounded to three decimals:
  // 2.34567 becomes 2.346.
  EXPECT_EQ(test::utf8(text), "A B 2.346");
  // The chart has one point, so index 1 is just past the end. The text still holds the previous
  // result, so the call has to clear it.
  chart->getPointTitle(text, 1);
  EXPECT_TRUE(text.empty()) << "a point past the end has no title";
  com::ComPtr<IUnknown> object;
  chart->getPointObject(object, 1);
  EXPECT_EQ(object, nullptr);
}

TEST_F(ChartHitTestTest, RegionsNameTheirItems) {
  com::ComPtr<IChart> chart = paintedChart(4, {{1, 2}, {3, 4}});
  Chart& engine = body(chart);
  // Fills only the fields that the mapping to an item reads. The key stays 0 unless a case gives
  // one, as the trend line does.
  auto region = [](int32_t role, int32_t series, int32_t point, int64_t key = 0) {
    ChartHitRegion r;
    r.itemKind = role;
    r.series = series;
    r.point = point;
    r.seriesKey = key;
    return r;
  };
  // Its low 32 bits are 7, the same as the series index given in that case, so neither narrowing
  // the key nor using the index could pass.
  constexpr int64_t kWideKey = (int64_t{1} << 40) + 7;
  struct Case {
    const char* name;
    ChartHitRegion region;
    ChartItemRef expected;
  };
  // Values, series and points are translated from index to identifier: series 1 becomes 11 and
  // point 1 becomes 101. A point of -2 stands for the whole series. Trend lines and reference
  // items keep their numbers as recorded, and a role that is not known gives the empty item.
  const Case cases[] = {
      {"a value", region(0, 1, 1), ChartItemRef{ChartItemRef::Value, 11, 101}},
      {"a series as a whole", region(0, 0, -2), ChartItemRef{ChartItemRef::Series, 10, 0}},
      {"a point", region(1, 0, 1), ChartItemRef{ChartItemRef::Point, 101, 0}},
      {"a trend line keeps its whole series key", region(2, 7, 3, kWideKey),
       ChartItemRef{ChartItemRef::SeriesItem, kWideKey, 3}},
      {"a reference band", region(5, 1, 2), ChartItemRef{ChartItemRef::ReferenceBand, 1, 2}},
      {"a reference line", region(6, 0, 4), ChartItemRef{ChartItemRef::ReferenceLine, 0, 4}},
      {"an unknown role", region(9, 0, 0), ChartItemRef{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine.itemRefForRegion(c.region), c.expected);
  }
}

TEST_F(ChartHitTestTest, ItemDetailsOfAValueAndOfNothing) {
  com::ComPtr<IChart> chart = paintedChart(4, {{1}, {2}});
  Chart& engine = body(chart);
  // Only the value of the second series gets details, so the query below must pick the right
  // series to find 42.
  test::editSeries(engine, 1,
                   [&](SeriesData& record) { record.Values[0].setDetails(core::Value(42)); });
  core::GenericValue details;
  chart->getItemDetails(1, 0, 0, details);
  EXPECT_TRUE(details.equals(core::Value(42)));
  // Filled beforehand, so that a call that writes nothing can be told from one that writes an
  // empty value.
  core::GenericValue untouched(core::Value(7));
  chart->getItemDetails(0, 0, 9, untouched);
  EXPECT_TRUE(untouched.equals(core::Value(7))) << "an unknown kind leaves the output as it was";
}

TEST_F(ChartHitTestTest, CoincidingItemsAnswerTheFirstDrawnAndReferenceItemsComeFirst) {
  // Two line series with the same values lie on one another; a reference line at 4 crosses the
  // middle point.
  struct Case {
    const char* name;
    bool withReferenceLine;
    int32_t role;
    int32_t series;
  };
  const Case cases[] = {{"the first series", false, ChartHitRegion::kRoleValue, 0},
                        {"the reference line", true, ChartHitRegion::kRoleReferenceLine, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(test::kClassicVersion);
    com::ComPtr<IChart> chart = makeChart(2, 3, m_rect);
    Chart& engine = body(chart);
    // Both series get 3, 4, 5, so every point of the second lies exactly under or over one of the
    // first.
    test::ChartBuilder(engine).values(2, 3, [](int32_t, int32_t p) { return 3.0 + p; });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Line));
    // The line goes in before the paint, because the search below looks through the regions the
    // paint records.
    if (c.withReferenceLine) {
      com::ComPtr<IReferenceItemCollection> lines =
          com::queryInterface<IReferenceItemCollection>(chart->getValuesReferenceLines());
      com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
      line->setValue(core::GenericValue(core::Value(core::Numeric(4))));
    }
    paint(chart);
    // Points into the engine's own paint records, so nothing may repaint the chart before its
    // position has been used.
    const DrawnPoint* middle = nullptr;
    for (const DrawnPoint& drawn : engine.paintRecords().drawnPoints())
      if (drawn.series == 1 && drawn.point == 1) middle = &drawn;
    ASSERT_NE(middle, nullptr);
    const ChartHitRegion* found = engine.findRegionAtPoint(middle->position);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->itemKind, c.role);
    EXPECT_EQ(found->series, c.series);
  }
}

TEST_F(ChartHitTestTest, ATrendLineDrawnOverItsValuesAnswersOverThem) {
  com::ComPtr<IChart> chart = paintedChart(0, {{1, 2, 3}});
  Chart& engine = body(chart);
  com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(engine.getSeriesTrendlines(10));
  ASSERT_TRUE(lines);
  ITrendline* line = lines->add();
  ASSERT_NE(line, nullptr);
  line->setText(tql::WString(u"Trend"));
  // The trend line was added after the helper's paint, so it has no region until the chart is
  // painted again.
  paint(chart);
  // The linear trend of 1, 2, 3 lies on the values' line: the middle of its first piece.
  const ChartHitRegion* trend = nullptr;
  for (const ChartHitRegion& region : engine.paintRecords().hitRegions())
    if (region.itemKind == ChartHitRegion::kRoleTrendline &&
        region.kind == ChartHitRegion::kBezier) {
      trend = &region;
      break;
    }
  ASSERT_NE(trend, nullptr);
  // The coordinates are four x, y pairs, with the ends at 0, 1 and 6, 7. Averaging the ends gives
  // a point on the curve only because this trend is straight.
  const core::Point at(static_cast<int32_t>((trend->coordinates[0] + trend->coordinates[6]) / 2),
                       static_cast<int32_t>((trend->coordinates[1] + trend->coordinates[7]) / 2));
  HitTestResult result;
  chart->hitTest(at, result, true, false);
  ASSERT_FALSE(result.hits.empty());
  EXPECT_EQ(result.hits.front().item.kind, ChartItemRef::SeriesItem);
}

TEST_F(ChartHitTestTest, ImageMapEntriesOfAGaugeBandNameItByTheirSector) {
  // The entry over the band's text takes the tool tip (else the begin), the entry over the band
  // itself the text (else the end); the text's entries come first.
  struct Case {
    const char* name;
    const char16_t* text;
    const char16_t* toolTip;
    std::vector<std::string> entries;
  };
  // With both texts there are two entries. A text alone gives one entry, named by the band's
  // begin, 2; a tool tip alone gives one, named by its end, 8.
  const Case cases[] = {
      {"text and tool tip", u"Hot", u"Too hot", {"Too hot", "Hot"}},
      {"text only", u"Hot", u"", {"2"}},
      {"tool tip only", u"", u"Too hot", {"8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = paintedChart(chartTypeNumber(ChartType::Gauge), {{50}});
    com::ComPtr<IGaugeQualityBandCollection> bands =
        com::queryInterface<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
    ASSERT_TRUE(bands);
    IGaugeQualityBand* band = bands->add();
    ASSERT_NE(band, nullptr);
    band->setBegin(core::Numeric(2));
    band->setEnd(core::Numeric(8));
    band->setPlainText(c.text);
    band->setPlainToolTip(c.toolTip);
    std::vector<HitOutline> regions, outlines;
    // The band's entries arrive in the second list, and it is that list the test reads, in order.
    chart->buildHitOutlines(regions, outlines, m_rect, false);
    std::vector<std::string> entries;
    for (const HitOutline& outline : outlines) entries.push_back(test::utf8(outline.text));
    EXPECT_EQ(entries, c.entries);
  }
}

TEST_F(ChartHitTestTest, AnImageMapOutlinesEveryPieSliceWithItsText) {
  com::ComPtr<IChart> chart = paintedChart(12, {{1}, {2}, {3}});
  std::vector<ImageMapArea> areas;
  chart->buildImageMap(areas, core::Rect(0, 0, 400, 300));
  std::vector<const ImageMapArea*> slices;
  // Selects the slices by shape: a closed outline of 15 points. Legend entries have fewer points
  // and drop out.
  for (const ImageMapArea& area : areas)
    if (area.points.size() == 15 && area.points.front() == area.points.back())
      slices.push_back(&area);
  // The slices span 60, 120 and 180 degrees and still have the same number of points, so the count
  // does not grow with the angle.
  ASSERT_EQ(slices.size(), 3u)
      << "a slice in 400 x 300: the centre, 13 arc points, the centre again";
  // Searching backwards from position 0 can only match at the start, so this tests that the text
  // begins with "S".
  EXPECT_EQ(test::utf8(slices[0]->text).rfind("S", 0), 0u) << test::utf8(slices[0]->text);
  std::vector<HitOutline> legend;
  chart->getLegendItemOutlines(legend);
  // The legend's own outlines list the four corners without repeating the first, unlike the closed
  // areas of the image map.
  for (const HitOutline& outline : legend) EXPECT_EQ(outline.points.size(), 4u);
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

TEST_F(ChartHitTestTest, APositionOfThePlotGivesThePointsAndValuesUnderIt) {
  com::ComPtr<IChart> chart = paintedChart(4, {{10, 20, 30}});
  Chart& engine = body(chart);
  const ChartCalculator& c = engine.currentCalculator();
  // Distance from one category's start to the next; the offset below adds half a step where
  // categories are drawn as columns, so that the sum lands in the middle of a category rather than
  // at its edge.
  const double advance = c.categoryStep + c.categoryGap;
  const double offset = (c.categoryColumns ? c.categoryStep / 2 : 0.0) + c.categoryGroupGap;
  // The middle of the second category, at the height of the value 15.
  const core::Point at(
      static_cast<int32_t>(std::lround(c.originX + offset + advance)),
      static_cast<int32_t>(std::lround(c.originY - c.valueToCoordinate(nullptr, 15.0))));
  core::GenericValue points;
  core::GenericValue values;
  ASSERT_TRUE(engine.positionToValues(at, points, values));
  // Point titles that are not numbers count the points from 1.
  EXPECT_NEAR(points.getNumeric().toDouble(), 2.0, 0.05);
  EXPECT_NEAR(values.getNumeric().toDouble(), 15.0, 0.5);

  // Outside the plot, and on a chart without a flat points axis, nothing is under the position.
  core::GenericValue untouched(core::Value(7));
  // The right edge is the first column outside the plot; the top is still inside, so x alone
  // causes the refusal.
  EXPECT_FALSE(
      engine.positionToValues(core::Point(c.plotRect.right, c.plotRect.top), untouched, values));
  // A refused query must leave its output as it was, so the 7 put in above is still there.
  EXPECT_EQ(untouched.getNumeric().toDouble(), 7.0);
  com::ComPtr<IChart> pie = paintedChart(12, {{10}, {20}});
  // The position lies 5 px inside the pie's plot rectangle, so the refusal comes from the type of
  // chart and not from the bounds.
  const core::Rect& plot = body(pie).currentCalculator().plotRect;
  EXPECT_FALSE(
      body(pie).positionToValues(core::Point(plot.left + 5, plot.top + 5), untouched, values));
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

/// What an image map names: the outline's item (a trend line by its series key) and the text.
struct MapItem {
  int32_t kind = 0;
  // Kept at 64 bits so that series keys sharing their low word stay different items.
  int64_t series = 0;
  int32_t point = 0;
  std::string text;
  // The ordering lets std::set keep these items, and the equality lets the sets of the two routes
  // be compared directly.
  friend auto operator<=>(const MapItem&, const MapItem&) = default;
};

void addReferenceLine(Chart& chart) {
  com::ComPtr<IReferenceItemCollection> lines =
      com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceLines());
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(lines->add());
  // 12 lies inside the range of the axis data, 10 to 17, so the line falls within the plot.
  line->setValue(core::GenericValue(core::Value(core::Numeric(12))));
  line->setToolTip(test::englishText(u"Target"));
}

void addReferenceBand(Chart& chart) {
  com::ComPtr<IReferenceItemCollection> bands =
      com::queryInterface<IReferenceItemCollection>(chart.getValuesReferenceBands());
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(bands->add());
  band->setBegin(core::GenericValue(core::Value(core::Numeric(11))));
  band->setEnd(core::GenericValue(core::Value(core::Numeric(13))));
  band->setToolTip(test::englishText(u"Range"));
}

void addTrendLine(Chart& chart) {
  com::ComPtr<ITrendlines> lines = com::queryInterface<ITrendlines>(chart.getSeriesTrendlines(10));
  ITrendline* line = lines->add();
  line->setText(tql::WString(u"Trend"));
  // Gives the trend line a legend entry as well, which the legend check at the end of the route
  // counts separately from the line's pieces.
  line->setShowInLegend(true);
}

TEST_F(ChartHitTestTest, ImageMapsOfBothRoutesNameTheSameItemsWithinTheDrawnShapes) {
  // Two series of three points (or four slices); the legend lists the series, a flat points axis
  // labels its points. A line's value is outlined twice by the chart's own paint (the halves of
  // its segments, its marker) and once by the render model (its marker); an annotation's line is
  // outlined piece by piece, as many pieces as each route draws.
  const std::vector<std::vector<double>> axis = {{10, 13, 16}, {11, 14, 17}};
  // Quarters: the middle of a slice's outline lies in the slice.
  const std::vector<std::vector<double>> slices = {{2}, {2}, {2}, {2}};
  struct Case {
    const char* name;
    ChartType type;
    const std::vector<std::vector<double>>* values;
    // Null where the chart is used without an annotation.
    void (*annotate)(Chart&);
    // 0 in this and the next field means that the number of areas is not compared.
    std::size_t classicAreas;
    std::size_t modelAreas;
  };
  // Column and bar: 6 values, 3 point labels and 2 legend entries make 11. The line chart outlines
  // each value twice on its own paint, 2 * 6 + 3 + 2 = 17. Pie and donut: 4 slices and 4 legend
  // entries make 8. The reference line adds one to 11.
  const Case cases[] = {
      {"column", ChartType::Column, &axis, nullptr, 11, 11},
      {"line", ChartType::Line, &axis, nullptr, 17, 11},
      {"bar", ChartType::Bar, &axis, nullptr, 11, 11},
      {"pie", ChartType::Pie, &slices, nullptr, 8, 8},
      {"donut", ChartType::Donut, &slices, nullptr, 8, 8},
      {"reference line", ChartType::Column, &axis, addReferenceLine, 12, 12},
      {"reference band", ChartType::Column, &axis, addReferenceBand, 0, 0},
      {"trend line", ChartType::Line, &axis, addTrendLine, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One set for each route. Being a set, it folds the two outlines of one line value into a
    // single item, which is why the routes can agree while their counts differ.
    std::set<MapItem> named[2];
    for (int32_t route = 0; route < 2; ++route) {
      // The version picks the route: the classic one goes through the chart's own paint, the later
      // one through the render model.
      const int32_t version = route == 0 ? test::kClassicVersion : kVersion8_3_24;
      SCOPED_TRACE(version);
      com::ComPtr<IChart> chart = paintedChart(chartTypeNumber(c.type), *c.values, version);
      // Added after the helper's paint and not painted again, so the two builders below have to
      // take it up themselves.
      if (c.annotate) c.annotate(body(chart));
      std::vector<HitOutline> outlines, bands;
      chart->buildHitOutlines(outlines, bands, m_rect, false);
      std::vector<ImageMapArea> areas;
      chart->buildImageMap(areas, m_rect);
      // The loop below pairs areas[i] with outlines[i], taking the text from one and the item from
      // the other, so the lists must match in length.
      ASSERT_EQ(areas.size(), outlines.size());
      const std::size_t expected = route == 0 ? c.classicAreas : c.modelAreas;
      if (expected != 0) {
        EXPECT_EQ(areas.size(), expected);
      }

      // The route's own regions: the chart's for its own paint, the scene's for the render model.
      ModelChartPresenter presenter;
      std::vector<ChartHitRegion> scene;
      if (route == 1) {
        // Handed over as a plain pointer. The chart is declared before the presenter in this
        // scope, so it is destroyed after it.
        presenter.setChart(chart.get());
        com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
        RenderTransform context;
        context.target = target.get();
        context.area = m_rect;
        context.secondArea = m_rect;
        presenter.paint(context);
        scene = presenter.plotHitRegions();
      }
      for (std::size_t i = 0; i < areas.size(); ++i) {
        const HitOutline& outline = outlines[i];
        SCOPED_TRACE(test::utf8(areas[i].text));
        named[route].insert(
            MapItem{outline.kind, outline.seriesKey, outline.point, test::utf8(areas[i].text)});
        // An empty outline would leave the bounds at their extreme start values and make the
        // average further down divide by zero.
        ASSERT_FALSE(areas[i].points.empty());
        int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        double sumX = 0, sumY = 0;
        for (const OutlinePoint& p : areas[i].points) {
          left = std::min(left, p.x);
          right = std::max(right, p.x);
          top = std::min(top, p.y);
          bottom = std::max(bottom, p.y);
          sumX += p.x;
          sumY += p.y;
        }
        // The chart's own paint outlines a curve's pieces along the curve, with no width.
        const bool curvePiece = route == 0 && outline.kind == ChartHitRegion::kRoleTrendline &&
                                areas[i].points.size() != 5;
        EXPECT_TRUE(curvePiece || (right - left >= 2 && bottom - top >= 2));
        // A text that stands for its item may reach past the picture's edge by its margins.
        EXPECT_TRUE(left < 400 && top < 300 && right > 0 && bottom > 0) << "meets the picture";
        // An index of -2 marks something other than a single value, such as a series' legend
        // entry. For those it is enough to meet the picture.
        if (outline.series == -2 || outline.point == -2) continue;
        EXPECT_TRUE(left >= 0 && top >= 0 && right <= 400 && bottom <= 300) << "in the picture";
        if (outline.kind != ChartHitRegion::kRoleValue || outline.series < 0 || outline.point < 0)
          continue;
        // A value's outline lies around its drawn shape: the middle lies on one of its regions.
        const auto n = static_cast<double>(areas[i].points.size());
        // A closed outline counts its first corner twice, which pulls the average towards it but
        // not out of the shape: for a 10 x 20 rectangle from 0, 0 the result is 4, 8 instead of 5,
        // 10.
        const core::Point middle(static_cast<int32_t>(std::lround(sumX / n)),
                                 static_cast<int32_t>(std::lround(sumY / n)));
        // The chart's own paint has no presenter, so its regions are taken from the engine's
        // records; on the other route the scene was filled before the loop.
        if (route == 0) {
          const std::deque<ChartHitRegion>& own = body(chart).paintRecords().hitRegions();
          scene.assign(own.begin(), own.end());
        }
        EXPECT_TRUE(std::any_of(scene.begin(), scene.end(),
                                [&](ChartHitRegion region) {
                                  return region.itemKind == ChartHitRegion::kRoleValue &&
                                         region.series == outline.series &&
                                         region.point == outline.point &&
                                         region.containsPoint(middle.x, middle.y);
                                }))
            << middle.x << "," << middle.y;
      }

      // The legend's outlines are its entries in the image map: a series' entry, and a trend
      // line's (a closed quadrilateral, where its line's pieces are not).
      auto isLegendEntry = [](const HitOutline& o) {
        const bool trendEntry = o.kind == ChartHitRegion::kRoleTrendline && o.points.size() == 5;
        return o.point == -2 || trendEntry;
      };
      std::vector<HitOutline> legend;
      chart->getLegendItemOutlines(legend);
      // Counted over the outlines built earlier, so an entry present in only one of the two
      // results breaks the equality.
      EXPECT_EQ(legend.size(), static_cast<std::size_t>(
                                   std::count_if(outlines.begin(), outlines.end(), isLegendEntry)));
      for (const HitOutline& outline : legend) {
        EXPECT_EQ(outline.points.size(), 4u);
        for (const OutlinePoint& p : outline.points)
          EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= 400 && p.y <= 300);
      }
    }
    EXPECT_EQ(named[0], named[1]);
    // Keeps two empty or nearly empty sets from passing as equal.
    EXPECT_GE(named[1].size(), 5u);
  }
}

}  // namespace
}  // namespace chart

namespace chart {
namespace {

TEST_F(ChartHitTestTest, TheOwnPaintOfAChartTheRenderModelDrawsRecordsNothing) {
  // Its calculation never runs, so nothing it recorded would have a place or be cleared; the
  // render model's scene holds the regions (ModelChartPresenterTest).
  for (const int32_t version : {test::kClassicVersion, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    com::ComPtr<IChart> chart =
        paintedChart(chartTypeNumber(ChartType::Line), {{10, 13, 16}, {11, 14, 17}}, version);
    std::vector<ChartHitRegion> regions, texts;
    // Asked of the chart itself and not of a presenter, so only what its own paint recorded can
    // turn up.
    chart->getHitRegions(regions);
    chart->getSecondaryHitRegions(texts);
    std::vector<DrawnPoint> drawn;
    chart->getDrawnPoints(drawn);
    const bool classic = version == test::kClassicVersion;
    EXPECT_EQ(regions.empty(), !classic);
    EXPECT_EQ(texts.empty(), !classic);
    // Two series of three points give 6 drawn points on the classic route.
    EXPECT_EQ(drawn.size(), classic ? 6u : 0u);
    for (const DrawnPoint& point : drawn) EXPECT_TRUE(m_rect.contains(point.position));
  }
}

}  // namespace
}  // namespace chart
