/*
 * Checks how a chart rectangle is divided among title, legend and plot, and how the resulting
 * rectangles are then hit, selected and dragged. A test sets the knobs of a fake source, chooses
 * placement modes and calls setBounds, which pulls its inputs from that source and fills the
 * holders' outer and content rectangles. The version selects the scheme: modes for 80324, edge
 * fractions for 80311, and a one-time default for 80310. The interaction tests overwrite outer
 * rectangles after setBounds, since another setBounds could place them anew, and switch selection
 * tracking on before they expect hits.
 */
#include "paint/ChartAreasLayout.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

// A chart as the placement sees it, with knobs per case.
class FakeSource final : public AreaPlacementSource {
 public:
  int32_t version = 80324;
  bool legend = true;
  tql::WString title = u"Sales";
  int32_t fontHeight = -14;
  LegendMetrics metrics{3, 40, 12, false};
  bool pieInset = false;
  bool measuringTargetAvailable = true;
  // Counts the plotPlaced callbacks, so a test can tell one finished placement from none at all.
  int32_t plotPlacements = 0;

  int32_t compatibilityVersion() override { return version; }
  bool hasLegend() override { return legend; }
  tql::WString titleText() override { return title; }
  bool titleFont(grphcs::IGraphics*, core::KyLogFont& font) override {
    font.lfHeight = fontHeight;
    return true;
  }
  int32_t twoPixelsScaled() override { return 2; }
  bool legendMetrics(grphcs::IGraphics*, LegendMetrics& out) override {
    out = metrics;
    return true;
  }
  bool insetsPiePlot() override { return pieInset; }
  int32_t borderKind = 0;
  int32_t borderWidth = 0;
  void areaBorder(AreaPlacementHolder::Kind, int32_t& kind, int32_t& width) override {
    kind = borderKind;
    width = borderWidth;
  }
  com::ComPtr<grphcs::IGraphics> makeMeasuringTarget() override {
    // The setBounds calls here pass a null target, so measuring depends on this one. Null makes
    // the old-host placement fall back to its fixed title row.
    return measuringTargetAvailable ? grphcs::RecordingGraphics::create() : nullptr;
  }
  void plotPlaced(grphcs::IGraphics*) override { ++plotPlacements; }

  // The title's size as the placement measures it, taken from the same target.
  core::Size titleSize(int32_t maxWidth, int32_t chartHeight) {
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create();
    core::KyLogFont font;
    titleFont(target.get(), font);
    core::Rect box;
    // The title may take a quarter of the chart height, rounded to the nearest pixel: for 400 the
    // limit is 100, for 300 it is 75.
    target->measureTextBlock(
        title.c_str(), static_cast<int32_t>(title.size()),
        core::Rect(0, 0, maxWidth, static_cast<int32_t>(0.25 * chartHeight + 0.5)), font,
        grphcs::TextOptions{1, 1, true, true, true, 0, 1}, &box);
    // Four pixels are added to the measured width, but never beyond the limit: a text of 148 with
    // a limit of 150 gives 150, not 152.
    return core::Size(std::min(box.width() + 4, maxWidth), box.height());
  }
};

// Fractions are given as text because a double literal such as 0.9 has no exact binary value,
// which could tip a result that lies on a rounding boundary.
core::Numeric decimal(const char* text) {
  return core::Numeric::fromString(std::string_view(text));
}

TEST(ChartAreasLayoutTest, ModesPlaceAreasInTheChartRectangle) {
  // Legend metrics 3 items, text 40, line 12, s = 2: row 18, item width 58, vertical size 58 x 54.
  struct Case {
    const char* name;
    core::Rect chart;
    int32_t legendMode;
    int32_t titleMode;
    core::Rect legend;
    core::Rect plot;
  };
  // A vertical legend is centred on its side: (400 - 54) / 2 = 173, so it runs from 173 to 227,
  // and its 58 pixels come off the plot's width. A horizontal one is 3 * 58 = 174 wide, starts at
  // (600 - 174) / 2 = 213 and takes one row of 18 from the plot's height. The second case moves
  // the chart's origin to (10, 20), which catches a placement that forgets to add it.
  const Case cases[] = {
      {"legend right, title none", {0, 0, 600, 400}, 2, 8, {542, 173, 600, 227}, {0, 0, 542, 400}},
      {"legend left, title none", {10, 20, 610, 420}, 1, 8, {10, 193, 68, 247}, {68, 20, 610, 420}},
      {"legend top, title none", {0, 0, 600, 400}, 3, 8, {213, 0, 387, 18}, {0, 18, 600, 400}},
      {"legend bottom, title none", {0, 0, 600, 400}, 4, 8, {213, 382, 387, 400}, {0, 0, 600, 382}},
      {"legend none, title none", {0, 0, 600, 400}, 6, 8, {}, {0, 0, 600, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSource source;
    ChartAreasLayout layout(80324);
    // Mode numbers belong to their area: 4 puts the legend at the bottom, but the same 4 puts a
    // title at the right top. No legend is 6, no title is 8.
    layout.setPlacementMode(kAreaLegend, c.legendMode);
    layout.setPlacementMode(kAreaTitle, c.titleMode);
    layout.setBounds(c.chart, nullptr, source);
    EXPECT_EQ(layout.bounds(), c.chart);
    EXPECT_EQ(layout.legendHolder().outerRect, c.legend);
    EXPECT_EQ(layout.plotHolder().outerRect, c.plot);
    // The source reports border kind 0, so the content rectangle equals the outer one.
    EXPECT_EQ(layout.plotHolder().contentRect, c.plot);
    EXPECT_TRUE(layout.titleHolder().outerRect.isEmpty());
    EXPECT_EQ(source.plotPlacements, 1);
  }
}

TEST(ChartAreasLayoutTest, AutoTitleAndLegendShareTheRightColumn) {
  FakeSource source;
  ChartAreasLayout layout(80324);
  // No mode is set, so both areas keep mode 0 and the layout chooses their places itself.
  layout.setBounds(core::Rect(0, 0, 600, 400), nullptr, source);
  // 150 is a quarter of the chart's 600 pixels, the width limit for a title in the right column.
  const core::Size title = source.titleSize(150, 400);
  ASSERT_GT(title.height, 0);
  const core::Rect& t = layout.titleHolder().outerRect;
  const core::Rect& l = layout.legendHolder().outerRect;
  // Title RightTop at most a quarter of the width; legend Right below it; one column width.
  EXPECT_EQ(t.top, 0);
  EXPECT_EQ(t.height(), title.height);
  EXPECT_EQ(t.left, l.left);
  EXPECT_EQ(t.right, 600);
  EXPECT_EQ(l.right, 600);
  // The wider of the two areas sets the column, and the narrower one is stretched to it. A title
  // 90 wide would put both areas at 510 to 600; one 40 wide would be widened to the legend's 58.
  const int32_t column = std::max(title.width, 58);
  EXPECT_EQ(t.width(), column);
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, 0, 600 - column, 400));
}

TEST(ChartAreasLayoutTest, TitleTopThenLegendTopLimitedToAQuarterOfWhatRemains) {
  FakeSource source;
  source.metrics = LegendMetrics{40, 40, 12, false};  // 40 items need several rows
  ChartAreasLayout layout(80324);
  layout.setPlacementMode(kAreaLegend, 3);
  layout.setPlacementMode(kAreaTitle, 3);
  layout.setBounds(core::Rect(0, 0, 600, 400), nullptr, source);
  const core::Size title = source.titleSize(600, 400);
  const core::Rect& t = layout.titleHolder().outerRect;
  EXPECT_EQ(t, core::Rect((600 - title.width) / 2, 0, (600 - title.width) / 2 + title.width,
                          title.height));
  const core::Rect& l = layout.legendHolder().outerRect;
  EXPECT_EQ(l.top, title.height);
  // The title is placed first, so the legend's quarter is taken from the height it leaves. With a
  // title 20 high the limit is 380 * 0.25 = 95, room for 5 rows of 18. The 40 items need 4 rows,
  // because 600 / 58 allows 10 to a row, so the legend is 72 high.
  const int32_t limit = static_cast<int32_t>((400 - title.height) * 0.25);
  EXPECT_EQ(l.height(), std::min(4, limit / 18) * 18);  // 40 items of 10 to a row
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, title.height + l.height(), 600, 400));
}

TEST(ChartAreasLayoutTest, LegendOnTheOppositeSideIsPlacedFirst) {
  FakeSource source;
  ChartAreasLayout layout(80324);
  layout.setPlacementMode(kAreaLegend, 1);  // Left
  layout.setPlacementMode(kAreaTitle, 4);   // RightTop
  layout.setBounds(core::Rect(0, 0, 600, 400), nullptr, source);
  // Centred in the full 400 pixels of height, which shows that the title had not yet taken
  // anything.
  EXPECT_EQ(layout.legendHolder().outerRect, core::Rect(0, 173, 58, 227));
  // The legend has already used 58 pixels, so the title is measured against the remaining 542.
  const core::Size title = source.titleSize(542, 400);
  EXPECT_EQ(layout.titleHolder().outerRect, core::Rect(600 - title.width, 0, 600, title.height));
  // With the legend on the other side, the title takes a row above the plot rather than a column
  // beside it.
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(58, title.height, 600, 400));
}

TEST(ChartAreasLayoutTest, EmptyTitleAndEmptyLegendHideWithoutChangingTheirModes) {
  FakeSource source;
  source.title = u"";
  source.metrics.itemCount = 0;
  ChartAreasLayout layout(80324);
  layout.setBounds(core::Rect(0, 0, 300, 200), nullptr, source);
  EXPECT_TRUE(layout.titleHolder().outerRect.isEmpty());
  EXPECT_TRUE(layout.legendHolder().outerRect.isEmpty());
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, 0, 300, 200));
  // Hiding shows in the empty rectangles alone. The stored modes stay at 0, so a caller reading
  // them cannot tell that an area is hidden.
  EXPECT_EQ(layout.getPlacementMode(kAreaTitle), 0);
  EXPECT_EQ(layout.getPlacementMode(kAreaLegend), 0);
}

TEST(ChartAreasLayoutTest, GivenCoordinatesPlaceAreasByFractions) {
  // Version 80311: placement by coordinates with the default fractions.
  FakeSource source;
  source.version = 80311;
  ChartAreasLayout layout(80311);
  layout.plotHolder().resetDefaults();
  layout.legendHolder().resetDefaults();
  layout.titleHolder().resetDefaults();
  layout.setBounds(core::Rect(0, 0, 1000, 500), nullptr, source);
  // Right and Bottom count inward from the far edges. The plot's right edge at 830 of 1000 is
  // therefore a Right of 0.17, and the title's bottom at 40 of 500 is a Bottom of 0.92.
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, 0, 830, 500));
  EXPECT_EQ(layout.titleHolder().outerRect, core::Rect(830, 0, 1000, 40));
  EXPECT_EQ(layout.legendHolder().outerRect, core::Rect(830, 40, 1000, 500));

  // Fractions that cross normalise; halves round away from zero.
  AreaPlacementHolder& plot = layout.plotHolder();
  // Left 0.9 gives x = 900 and Right 0.2 gives 1000 - 200 = 800, so the two edges are swapped into
  // 800 to 900. Top 0.001 of 500 is 0.5, which rounds to 1.
  plot.Left = decimal("0.9");
  plot.Right = decimal("0.2");
  plot.Top = decimal("0.001");
  plot.Bottom = 0;
  // Recomputes this one holder from its fractions without a new setBounds.
  layout.coordinatesToRect(plot, nullptr, source);
  EXPECT_EQ(plot.outerRect, core::Rect(800, 1, 900, 500));
}

TEST(ChartAreasLayoutTest, OldHostsMakeTheDefaultPlacementOnce) {
  FakeSource source;
  source.version = 80310;
  ChartAreasLayout layout(80310);
  layout.setBounds(core::Rect(0, 0, 4, 400), nullptr, source);  // too narrow: waits
  EXPECT_FALSE(layout.areasPlaced());
  EXPECT_FALSE(layout.plotHolder().coordinatesSet);

  com::ComPtr<grphcs::IGraphics> probe = grphcs::RecordingGraphics::create();
  core::KyLogFont font;
  font.lfHeight = source.fontHeight;
  int32_t fontHeight = 0;
  ASSERT_TRUE(SUCCEEDED(probe->getFontHeight(font, &fontHeight)));
  // The title row is the font height plus 6, but at most a sixth of the chart height, here 400 / 6
  // = 66 in whole pixels.
  const int32_t row = std::min(400 / 6, fontHeight + 6);

  layout.setBounds(core::Rect(0, 0, 600, 400), nullptr, source);
  EXPECT_TRUE(layout.areasPlaced());
  // The right column is a sixth of the width, 600 / 6 = 100. The earlier call with 4 pixels must
  // not have used up the one-time placement.
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, 0, 500, 400));
  EXPECT_EQ(layout.titleHolder().outerRect, core::Rect(500, 0, 600, row));
  EXPECT_EQ(layout.legendHolder().outerRect, core::Rect(500, row, 600, 400));
  EXPECT_TRUE(layout.plotHolder().coordinatesSet);
  // The placement also writes its rectangles back as fractions: the plot ends 100 of 600 pixels
  // before the right edge. The tolerance allows for the inexact fractions of this version.
  EXPECT_NEAR(layout.plotHolder().Right.toDouble(), 1.0 / 6, 1e-12);
  EXPECT_TRUE(layout.plotHolder().Left.isZero());
  EXPECT_NEAR(layout.titleHolder().Bottom.toDouble(), (400.0 - row) / 400, 1e-12);

  // Without a measuring target the title row is 30 pixels.
  FakeSource blind = source;
  blind.measuringTargetAvailable = false;
  ChartAreasLayout other(80310);
  other.setBounds(core::Rect(0, 0, 600, 400), nullptr, blind);
  EXPECT_EQ(other.titleHolder().outerRect, core::Rect(500, 0, 600, 30));
}

TEST(ChartAreasLayoutTest, RectangleToCoordinatesIsExactAboveOldHosts) {
  FakeSource source;
  ChartAreasLayout layout(80324);
  layout.setPlacementMode(kAreaLegend, 6);
  layout.setPlacementMode(kAreaTitle, 8);
  layout.setBounds(core::Rect(0, 0, 300, 200), nullptr, source);
  AreaPlacementHolder& legend = layout.legendHolder();
  legend.outerRect = core::Rect(100, 50, 225, 150);
  layout.rectToCoordinates(legend, source);
  // 100 / 300 has no finite decimal form, so it is compared with a quotient of two Numerics. The
  // other sides are finite: Right is (300 - 225) / 300, Top is 50 / 200 and Bottom is (200 - 150)
  // / 200, 0.25 for all three.
  EXPECT_EQ(legend.Left, core::Numeric(1) / core::Numeric(3));
  EXPECT_EQ(legend.Right.toStdString(), "0.25");
  EXPECT_EQ(legend.Top.toStdString(), "0.25");
  EXPECT_EQ(legend.Bottom.toStdString(), "0.25");
  EXPECT_TRUE(legend.coordinatesSet);
  EXPECT_EQ(legend.contentRect, legend.outerRect);

  // A chart of no width keeps the horizontal fractions.
  layout.setBounds(core::Rect(0, 0, 0, 200), nullptr, source);
  legend.outerRect = core::Rect(0, 100, 0, 200);
  layout.rectToCoordinates(legend, source);
  // Dividing by a width of 0 has no result, so Right keeps its earlier 0.25. The height is still
  // usable, and Top becomes 100 / 200 = 0.5.
  EXPECT_EQ(legend.Right.toStdString(), "0.25");
  EXPECT_EQ(legend.Top.toStdString(), "0.5");
}

TEST(ChartAreasLayoutTest, PiePlotIsInsetOnItsLongerSides) {
  FakeSource source;
  source.pieInset = true;
  ChartAreasLayout layout(80324);
  layout.setPlacementMode(kAreaLegend, 6);
  layout.setPlacementMode(kAreaTitle, 3);
  layout.setBounds(core::Rect(0, 0, 400, 300), nullptr, source);
  const int32_t h = source.titleSize(400, 300).height;
  // The inset is 5 percent of the height left under the title, rounded. With a title 20 high it is
  // 0.05 * 280 = 14, so the plot runs from 34 to 286 while its left and right edges stay put.
  const int32_t d = static_cast<int32_t>(0.05f * static_cast<float>(300 - h) + 0.5f);
  EXPECT_EQ(layout.plotHolder().outerRect, core::Rect(0, h + d, 400, 300 - d));
}

TEST(ChartAreasLayoutTest, LegendSizes) {
  // Items of 12-pixel lines and 40-pixel texts with s = 2: rows of 18, items 58 wide.
  struct Case {
    const char* name;
    int32_t items;
    bool vertical;
    int32_t limit;
    core::Rect chart;
    core::Size size;
  };
  // A limit of 0 means no limit: five rows of 18 make 90. A limit of 10 is below one row, so the
  // vertical legend vanishes. Horizontally, 600 / 58 gives 10 items to a row, so 40 items take 580
  // x 72; when just one row is allowed, the legend spans the chart's whole width.
  const Case cases[] = {
      {"vertical, 3 columns of one row", 5, true, 36, {0, 0, 800, 400}, {174, 18}},
      {"vertical, all in one column", 5, true, 0, {0, 0, 800, 400}, {58, 90}},
      {"vertical, one column too few rows", 5, true, 36, {0, 0, 300, 400}, {58, 36}},
      {"vertical, no row fits", 5, true, 10, {0, 0, 800, 400}, {0, 0}},
      {"horizontal, one row", 3, false, 0, {0, 0, 600, 400}, {174, 18}},
      {"horizontal, wrapped rows", 40, false, 96, {0, 0, 600, 400}, {580, 72}},
      {"horizontal, one row allowed", 40, false, 20, {0, 0, 600, 400}, {600, 18}},
      {"no items", 0, true, 0, {0, 0, 600, 400}, {0, 0}},
      {"chart too narrow", 3, true, 0, {0, 0, 1, 400}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(
        measureLegendSize(LegendMetrics{c.items, 40, 12, false}, 2, c.vertical, c.limit, c.chart),
        c.size);
  }
  // The flag set to true here widens an item by 12 pixels, from 58 to 70, and leaves the row
  // height at 18.
  EXPECT_EQ(
      measureLegendSize(LegendMetrics{1, 40, 12, true}, 2, true, 0, core::Rect(0, 0, 800, 400)),
      core::Size(70, 18));
  // A tree legend is one column of its widest item, limited to a quarter of the width.
  LegendMetrics tree{5, 40, 12, false, true, 150};
  EXPECT_EQ(measureLegendSize(tree, 2, true, 0, core::Rect(0, 0, 800, 400)),
            core::Size(150, 5 * 18));
  // A widest item of 900 is cut to 800 / 4 = 200. The height is cut to exactly 60, not down to
  // whole rows, which would be 54.
  tree.treeWidth = 900;
  EXPECT_EQ(measureLegendSize(tree, 2, true, 60, core::Rect(0, 0, 800, 400)), core::Size(200, 60));
}

TEST(ChartAreasLayoutTest, BorderInsets) {
  struct Case {
    int32_t kind;
    int32_t width;
    core::Rect content;
  };
  const core::Rect outer(10, 10, 110, 60);
  // The kind decides which sides lose pixels and the width how many. Kind 1 insets all four sides,
  // 4 the bottom and 7 the top. Kind 5 with width 1 takes 3 pixels from the bottom, and kind 200
  // with width 1 takes 3 from every side. Kinds 0 and 9 take nothing, whatever the width.
  const Case cases[] = {
      {5, 1, {10, 10, 110, 57}}, {1, 2, {12, 12, 108, 58}},   {4, 2, {10, 10, 110, 58}},
      {7, 2, {10, 12, 110, 60}}, {200, 1, {13, 13, 107, 57}}, {0, 4, {10, 10, 110, 60}},
      {9, 4, {10, 10, 110, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(insetByBorder(outer, c.kind, c.width), c.content);
  }
}

TEST(ChartAreasLayoutTest, HitTestsPreferTitleThenLegendThenPlot) {
  FakeSource source;
  ChartAreasLayout layout(80311);
  layout.plotHolder().resetDefaults();
  layout.legendHolder().resetDefaults();
  layout.titleHolder().resetDefaults();
  source.version = 80311;
  layout.setBounds(core::Rect(0, 0, 1000, 500), nullptr, source);
  EXPECT_EQ(layout.hitTestArea(core::Point(10, 10)), kAreaNone);  // editing off
  layout.setSelectionTracking(true);
  // An overlapping plot: title over legend over plot.
  layout.plotHolder().outerRect = core::Rect(0, 0, 900, 500);
  struct Case {
    core::Point point;
    int32_t area;
  };
  // Right and bottom edges are exclusive: x = 829 is still plot, 830 is title, and 1000 lies
  // outside. The points (830, 0) and (850, 40) are also inside the widened plot, so they prove the
  // order of preference.
  const Case cases[] = {
      {{0, 0}, kAreaPlot},     {{829, 499}, kAreaPlot},  {{830, 0}, kAreaTitle},
      {{999, 39}, kAreaTitle}, {{850, 40}, kAreaLegend}, {{999, 499}, kAreaLegend},
      {{1000, 10}, kAreaNone}, {{10, 500}, kAreaNone},   {{-1, 10}, kAreaNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(layout.hitTestArea(c.point), c.area);
  }

  // The result says whether the selection changed. Selecting the same area again, or the unknown
  // area 7, returns false and leaves the selection alone.
  EXPECT_TRUE(layout.setSelectedArea(kAreaLegend));
  EXPECT_EQ(layout.selectionFrame(), core::Rect(830, 40, 1000, 500));
  EXPECT_FALSE(layout.setSelectedArea(kAreaLegend));
  EXPECT_FALSE(layout.setSelectedArea(7));
  EXPECT_EQ(layout.selectedArea(), kAreaLegend);
  EXPECT_TRUE(layout.setSelectedArea(kAreaNone));
  EXPECT_EQ(layout.selectionFrame(), core::Rect(830, 40, 1000, 500));  // kept for none
}

TEST(ChartAreasLayoutTest, ClicksCycleThroughOverlappingAreas) {
  FakeSource source;
  source.version = 80311;
  ChartAreasLayout layout(80311);
  layout.setBounds(core::Rect(0, 0, 1000, 500), nullptr, source);
  layout.setSelectionTracking(true);
  layout.plotHolder().outerRect = core::Rect(0, 0, 1000, 500);
  layout.legendHolder().outerRect = core::Rect(800, 0, 1000, 500);
  layout.titleHolder().outerRect = core::Rect(850, 0, 1000, 40);
  const core::Point click(900, 20);
  // The cycle goes from the topmost area down, then to none, then starts over. It ends with the
  // title selected, and the later point (10, 10) lies outside that title.
  const int32_t expected[] = {kAreaTitle, kAreaLegend, kAreaPlot, kAreaNone, kAreaTitle};
  for (int32_t area : expected) {
    EXPECT_EQ(layout.nextAreaAt(click), area);
    // nextAreaAt just reports an area. The caller has to select it, or the next click would give
    // the same answer again.
    layout.setSelectedArea(area);
  }
  // Outside the selected area a click hits what lies there.
  EXPECT_EQ(layout.nextAreaAt(core::Point(10, 10)), kAreaPlot);
}

TEST(ChartAreasLayoutTest, EmptyChartRectanglePlacesNothing) {
  FakeSource source;
  ChartAreasLayout layout(80324);
  layout.setBounds(core::Rect(0, 0, 0, 400), nullptr, source);
  // The empty rectangle is still stored as the bounds, although no area is placed and the source
  // is not notified.
  EXPECT_EQ(layout.bounds(), core::Rect(0, 0, 0, 400));
  EXPECT_EQ(source.plotPlacements, 0);
  EXPECT_TRUE(layout.plotHolder().outerRect.isEmpty());
}

// A legend selected in a 1000 x 500 chart, with handles of 6 x 6 pixels on its frame as a host
// draws them.
ChartAreasLayout editedLegend(FakeSource& source) {
  // This changes the caller's source, which would otherwise still report the version it was
  // created with.
  source.version = 80311;
  ChartAreasLayout layout(80311);
  layout.setBounds(core::Rect(0, 0, 1000, 500), nullptr, source);
  layout.setSelectionTracking(true);
  layout.legendHolder().outerRect = core::Rect(800, 100, 900, 300);
  // The rectangle has to be in place before this call, because the layout keeps the frame of the
  // selected area and drags start from it.
  layout.setSelectedArea(kAreaLegend);
  // Rectangles exclude their right and bottom edges, so a handle around x = 800 covers 797 to 802.
  auto handle = [](int32_t x, int32_t y) { return core::Rect(x - 3, y - 3, x + 3, y + 3); };
  std::array<core::Rect, 8>& h = layout.handleRects();
  // The order matters, since the position in the array tells which handle was hit: the four
  // corners first, then the left, right, top and bottom edges.
  h = {handle(800, 100), handle(900, 100), handle(800, 300), handle(900, 300),
       handle(800, 200), handle(900, 200), handle(850, 100), handle(850, 300)};
  return layout;
}

TEST(ChartAreasLayoutTest, PlacedAreasLoseTheirBorderToTheContentRectangle) {
  FakeSource source;
  source.version = 80311;
  source.borderKind = 5;
  source.borderWidth = 1;
  ChartAreasLayout layout(80311);
  layout.plotHolder().resetDefaults();
  layout.setBounds(core::Rect(0, 0, 1000, 500), nullptr, source);
  const AreaPlacementHolder& plot = layout.plotHolder();
  // Border kind 5 with width 1 costs three pixels at the bottom, the same inset that the
  // BorderInsets cases expect.
  EXPECT_EQ(plot.contentRect, core::Rect(plot.outerRect.left, plot.outerRect.top,
                                         plot.outerRect.right, plot.outerRect.bottom - 3));
  // The chart rectangle itself has no border.
  EXPECT_EQ(layout.chartRectHolder().contentRect, core::Rect(0, 0, 1000, 500));
}

TEST(ChartAreasLayoutTest, APressPicksTheDragByHandleThenFrame) {
  FakeSource source;
  ChartAreasLayout layout = editedLegend(source);
  struct Case {
    const char* name;
    core::Point point;
    int32_t kind;
    int32_t cursor;
  };
  // Kind 1 moves, 2 to 5 resize by a corner, 6 to 9 by an edge, and 0 is no drag. Opposite corners
  // share a cursor, as do opposite edges. The point (802, 150) is level with the left handle in x
  // but misses it in y, so it moves the area; it differs from the middle in its cursor alone.
  const Case cases[] = {
      {"top-left corner", {800, 100}, 2, 0},
      {"top-right corner", {900, 100}, 3, 1},
      {"bottom-right corner", {899, 299}, 4, 0},
      {"bottom-left corner", {801, 300}, 5, 1},
      {"left edge", {800, 200}, 6, 3},
      {"right edge", {900, 200}, 7, 3},
      {"top edge", {850, 100}, 8, 2},
      {"bottom edge", {850, 300}, 9, 2},
      {"inside near the left edge", {802, 150}, 1, 4},
      {"inside in the middle", {850, 150}, 1, 5},
      {"outside", {700, 150}, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layout.dragKindAt(c.point), c.kind);
    EXPECT_EQ(layout.cursorAt(c.point, false), c.cursor);
    // With the second argument true the cursor is 5 even over a handle.
    EXPECT_EQ(layout.cursorAt(c.point, true), 5);
  }
  layout.beginDrag(1, core::Point(850, 150));
  EXPECT_EQ(layout.cursorAt(core::Point(800, 100), false), 5);  // no cursor while dragging
}

TEST(ChartAreasLayoutTest, DragsStayInsideTheChartAndResizesKeepTheMinimumSize) {
  struct Case {
    const char* name;
    int32_t kind;
    core::Point press;
    core::Point to;
    core::Rect result;
  };
  // A move is clamped as a whole and keeps its size: 350 to the right becomes 100, giving 900 to
  // 1000. An edge drag ignores the other axis, so the 60 pixels downward change nothing. A resize
  // past the opposite corner keeps that corner fixed and stops at 18 pixels: 800 + 18 = 818 from
  // the bottom right, 900 - 18 = 882 from the top left.
  const Case cases[] = {
      {"move", 1, {850, 150}, {800, 170}, {750, 120, 850, 320}},
      {"move stops at the right edge", 1, {850, 150}, {1200, 150}, {900, 100, 1000, 300}},
      {"move stops at the top", 1, {850, 150}, {850, -400}, {800, 0, 900, 200}},
      {"right edge follows the pointer", 7, {900, 200}, {950, 260}, {800, 100, 950, 300}},
      {"right edge stops at the chart", 7, {900, 200}, {2000, 200}, {800, 100, 1000, 300}},
      {"bottom-right past top-left stops at 18 x 18",
       4,
       {900, 300},
       {700, 50},
       {800, 100, 818, 118}},
      {"top-left past bottom-right stops at 18 x 18",
       2,
       {800, 100},
       {990, 490},
       {882, 282, 900, 300}},
      {"top edge stops at the chart", 8, {850, 100}, {850, -50}, {800, 0, 900, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSource source;
    ChartAreasLayout layout = editedLegend(source);
    layout.beginDrag(c.kind, c.press);
    // The legend is the selected area here, so any drag other than a move counts as resizing it.
    EXPECT_EQ(layout.isLegendResize(), c.kind != 1);
    // dragBy takes the pointer's movement, not its position, and returns true when the rectangle
    // changed.
    EXPECT_TRUE(layout.dragBy(c.to.x - c.press.x, c.to.y - c.press.y));
    EXPECT_EQ(layout.dragRect(), c.result);
    // The chart keeps the pointer as the next step's starting point; standing still changes nothing.
    layout.setLastPoint(c.to);
    EXPECT_FALSE(layout.dragBy(0, 0));
  }
  FakeSource source;
  ChartAreasLayout layout = editedLegend(source);
  EXPECT_FALSE(layout.dragBy(10, 10));  // no drag running
  layout.beginDrag(1, core::Point(850, 150));
  layout.endDrag();
  // Ending the drag has to clear the kind, the running state and the pending click together, so
  // that nothing is left over for the next press.
  EXPECT_EQ(layout.dragKind(), 0);
  EXPECT_FALSE(layout.isDragging());
  EXPECT_FALSE(layout.isClickPending());
}

}  // namespace
}  // namespace chart
