// The pivot chart's horizontal scale and field areas: the measured band heights, the cell table of
// the scale, the drawing (golden log) and what the drawn regions answer to the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "common/GoldenFile.h"
#include "interactive/OwnedChart.h"
#include "module/ChartStrings.h"
#include "pivot/PivotChart.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakePivotSource.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {
namespace {

// The model takes areas as plain integers, hence the casts in one place.
constexpr int32_t kPointsArea = static_cast<int32_t>(PivotArea::Points);
constexpr int32_t kSeriesArea = static_cast<int32_t>(PivotArea::Series);
constexpr int32_t kDataArea = static_cast<int32_t>(PivotArea::Data);

TEST(PivotScaleMeasureTest, BandHeightsFollowOrientationColumnWidthAndLabelWidths) {
  // Line height 13, rows 15 high. Level 1 holds a label of width 100 over two rows, level 2 and
  // level 3 labels of width 30.
  const PivotLabelWidths widths{{1, {{2, 100}}}, {2, {{1, 30}}}, {3, {{1, 30}}}};
  // In the second case the label of width 100 spans both rows. Row 1 needs 30 for its own label,
  // so row 0 gets the remaining 70. The compact heights are two thirds of that: 20 for row 1, and
  // 66 - 20 = 46 for row 0.
  const struct {
    const char* name;
    int32_t levels;
    int32_t orientation;
    // With orientation 2 this is the number of deepest rows that get vertical labels, capped so
    // that one row stays horizontal. A count of 5 on three levels acts as 2, giving 15, 30, 30; on
    // one level nothing is left to turn.
    int32_t topLevelCount;
    // With a line height of 13, a column of 14.3 is too narrow and forces orientation 0, while
    // 15.6 keeps the vertical labels.
    double columnWidth;
    // The height of the field button row. It is part of the three output heights but not of the
    // band heights stored in the measure.
    int32_t fieldRow;
    int32_t allHorizontal, compact, full, effective;
    // Heights by row index, counted from the top level. The map stays empty when every label ends
    // up horizontal.
    std::map<int32_t, int32_t> fullRows;
  } cases[] = {
      {"narrow columns force horizontal labels", 2, 1, 1, 13 * 1.1, 15, 45, 45, 45, 0, {}},
      {"1.2 line heights keep vertical labels",
       2,
       1,
       1,
       13 * 1.2,
       15,
       45,
       15 + 46 + 20,
       15 + 70 + 30,
       1,
       {{0, 70}, {1, 30}}},
      {"top levels: only the deepest row is measured",
       3,
       2,
       1,
       40.0,
       0,
       45,
       30 + 20,
       30 + 30,
       2,
       {{0, 15}, {1, 15}, {2, 30}}},
      {"top levels: a count above the depth keeps one row",
       3,
       2,
       5,
       40.0,
       0,
       45,
       15 + 20 + 20,
       15 + 30 + 30,
       2,
       {{0, 15}, {1, 30}, {2, 30}}},
      {"top levels with one level stay horizontal", 1, 2, 1, 40.0, 15, 30, 30, 30, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PivotScaleMeasure measure;
    // Starting from -1, which no case expects, makes an output that was never written fail the
    // comparison.
    int32_t all = -1, compact = -1, full = -1;
    measure.measure(c.levels, 13, widths, c.orientation, c.topLevelCount, c.columnWidth, c.fieldRow,
                    all, compact, full);
    EXPECT_EQ(all, c.allHorizontal);
    EXPECT_EQ(compact, c.compact);
    EXPECT_EQ(full, c.full);
    // The orientation actually used can differ from the requested one: narrow columns turn 1 into
    // 0, whereas a single level with orientation 2 still reports 2 although its labels are
    // horizontal.
    EXPECT_EQ(measure.effectiveLabelsOrientation, c.effective);
    EXPECT_EQ(measure.horizontalBandHeight, c.levels * 15);
    // Taking the field row off leaves the band alone: in the second case 115 - 15 = 100, the sum
    // of the rows 70 and 30.
    EXPECT_EQ(measure.fullVerticalBandHeight, c.full - c.fieldRow);
    EXPECT_EQ(measure.compactVerticalBandHeight, c.compact - c.fieldRow);
    EXPECT_EQ(measure.fullRowHeights, c.fullRows);
  }
}

// SetUp prepares a chart and a filled source but does not join them. Tests that need the pivot
// data call bind(); the grid test fills the item stores by hand instead.
class PivotScaleTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_object = PivotChart::create();
    ASSERT_TRUE(m_object);
    m_source = com::makeObject<host::FakePivotSource, host::IPivotSource>();
    auto* fake = static_cast<host::FakePivotSource*>(m_source.get());
    fake->addField({u"Region",
                    u"Region",
                    u"Region",
                    {{u"North", {}, {}, {}}, {u"South", {}, {}, {}}},
                    {},
                    1,
                    {}});
    fake->addField(
        {u"Year", u"Year", u"Year", {{u"2020", {}, {}, {}}, {u"2021", {}, {}, {}}}, {}, 1, {}});
    fake->addField({u"Product",
                    u"Product",
                    u"Product",
                    {{u"Tea", {}, {}, {}}, {u"Milk", {}, {}, {}}},
                    {},
                    1,
                    {}});
    fake->addResource({u"Sales", u"Sales", u"Sales"});
    // One combination has a value; the other points of the scale exist because of their members
    // and not because of data.
    fake->setValue(u"Sales", {{u"Region", u"North"}, {u"Year", u"2020"}, {u"Product", u"Tea"}},
                   core::Value(16));
  }
  void TearDown() override {
    m_object = nullptr;
    m_source = nullptr;
    ValueTypeTest::TearDown();
  }
  // The tests reach past the interface to the concrete chart for measuring, drawing and the drawn
  // regions. The cast holds because SetUp creates the object with PivotChart::create.
  PivotChart& chart() { return *static_cast<PivotChart*>(m_object.get()); }
  IPivotChartDataModel& model() { return *chart().getDataModel(); }
  uint32_t field(uint32_t index) { return m_source->getFieldHandle(index); }

  /// Region and Year as points, Product as series, Sales shown; laid out at 400 x 300.
  void bind() {
    model().setSource(m_source.get());
    model().placeField(field(0), kPointsArea);
    model().placeField(field(1), kPointsArea);
    model().placeField(field(2), kSeriesArea);
    model().placeResource(m_source->getResourceHandle(0), kDataArea);
    // Opens the top level after both point fields are in place, so that the years show under the
    // regions: two levels and four shown points.
    chart().getPointsStore()->showLevel(0);
    layOut();
  }
  // The bounds come first, since the engine's layout and the plot rectangle read later by
  // columns() and drawAll() follow from them.
  void layOut() {
    chart().getChart()->setBounds(core::Rect(0, 0, 400, 300));
    chart().chartEngine()->ensureLaidOut();
    chart().refresh();
  }
  /// The x bounds of each shown point over the plot, as a host divides it.
  std::vector<std::pair<int32_t, int32_t>> columns() {
    core::Rect plot;
    chart().chartEngine()->getPlotAreaRect(plot);
    const int32_t count = chart().fillState().shownPointCount;
    // Each end is computed by the same formula as the next start, so rounding leaves neither gaps
    // nor overlaps. A plot 101 wide with four points splits at 0, 25, 50, 75 and 101. With no
    // points the loop does not run and nothing is divided by zero.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < count; ++i)
      out.emplace_back(plot.left + (plot.right - plot.left) * i / count,
                       plot.left + (plot.right - plot.left) * (i + 1) / count);
    return out;
  }
  /// Measures, then draws the band at the height of mode (0 all horizontal, 1 compact, 2 full)
  /// under the plot and the series area beside it, recording the regions.
  std::string drawAll(int32_t mode, bool monochrome) {
    // Drawing adds to the recorded regions, so they are emptied first; otherwise the counts and
    // the indexes used by the tests would include an earlier drawing.
    chart().clearDrawnRegions();
    const std::vector<std::pair<int32_t, int32_t>> spans = columns();
    int32_t heights[3] = {};
    // The width of the first column stands for all of them; without any points 0.0 is passed.
    chart().measureHorizontalScale(false, spans.empty() ? 0.0 : spans[0].second - spans[0].first,
                                   heights[0], heights[1], heights[2]);
    int32_t seriesHeight = 0;
    chart().measureSeriesFieldArea(false, &seriesHeight);
    core::Rect plot;
    chart().chartEngine()->getPlotAreaRect(plot);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(400, 300));
    // The band hangs directly below the plot, and its height is picked from the three measured
    // ones by mode, so mode has to be 0, 1 or 2.
    chart().drawHorizontalScale(false, target.get(), plot.bottom, plot.bottom + heights[mode],
                                spans, true, monochrome);
    // The series area is 60 wide, starts four pixels to the right of the plot and takes exactly
    // the height just measured for it.
    chart().drawSeriesFieldArea(false, target.get(), plot.right + 4, plot.top, plot.right + 64,
                                plot.top + seriesHeight, true, monochrome);
    std::string log;
    for (const std::string& line : grphcs::RecordingGraphics::from(target.get())->log())
      log += line + "\n";
    return log;
  }
  std::string language() {
    return std::string(tql::toUtf8(chart().xmobFactory()->languageCode().view()));
  }

  com::ComPtr<IPivotChart> m_object;
  com::ComPtr<host::IPivotSource> m_source;
};

TEST_F(PivotScaleTest, TheScaleAndBothFieldAreasDrawAsRecorded) {
  bind();
  // Checked first, because with another level count the golden logs would differ for a reason that
  // has nothing to do with the drawing.
  ASSERT_EQ(chart().fillState().levelCount, 2);
  EXPECT_TRUE(golden::matchesGolden("pivot", "scale_horizontal.txt", drawAll(0, false)));
  EXPECT_TRUE(golden::matchesGolden("pivot", "scale_full_monochrome.txt", drawAll(2, true)));
}

TEST_F(PivotScaleTest, DrawnRegionsAnswerTextsAndFieldTargets) {
  bind();
  drawAll(0, false);
  // A reference to the chart's live record and not a copy, which is why it shows the emptied state
  // after clearDrawnRegions at the end.
  const PivotDrawnRegions& drawn = chart().drawnRegions();
  ASSERT_FALSE(chart().drawnRegionsEmpty());
  // Two levels of four shown points: eight cells, two group labels and four leaf labels.
  EXPECT_EQ(drawn.cells.size(), 8u);
  EXPECT_EQ(drawn.labels.size(), 6u);
  std::vector<std::string> buttons;
  for (const FieldButtonRegion& b : drawn.buttons)
    buttons.push_back(std::to_string(b.kind) + ":" + std::to_string(b.index) + ":" +
                      tql::toUtf8(b.text.view()));
  // The entries read kind, index within the area, and text. The points buttons carry kind 1 and
  // the series button kind 0, in the order in which they were drawn.
  EXPECT_EQ(buttons, (std::vector<std::string>{"1:0:Region", "1:1:Year", "0:0:Product"}));

  tql::WString text;
  core::GenericValue details, extra;
  com::ComPtr<core::IContext> object;
  const core::Rect& year = drawn.buttons[1].rect;
  ASSERT_TRUE(chart().getPointText(year.left + 2, year.top + 2, details, text, object, 0, extra));
  EXPECT_EQ(tql::toUtf8(text.view()), "Year");
  const core::Rect& label = drawn.labels[0].rect;
  // The top left corner itself belongs to the label, so no offset is needed here.
  ASSERT_TRUE(chart().getPointText(label.left, label.top, details, text, object, 0, extra));
  EXPECT_EQ(text, drawn.labels[0].text);
  EXPECT_FALSE(chart().getPointText(-5, -5, details, text, object, 0, extra));

  const core::Rect& product = drawn.buttons[2].rect;
  // Without exact, the position is the index at which a dropped field would go: before the middle
  // of button 1 it is 1, past the middle it is 2. The series buttons are split by height instead
  // of width, so the lower half of button 0 gives 1.
  const struct {
    const char* name;
    core::Point point;
    bool exact;
    int32_t area, position;
  } hits[] = {
      {"left half of the second points button", {year.left + 1, year.top + 1}, false, 3, 1},
      {"right half of the second points button", {year.right - 1, year.top + 1}, false, 3, 2},
      {"exact hit gives the button's own index", {year.right - 1, year.top + 1}, true, 3, 1},
      {"lower half of the series button", {product.left + 1, product.bottom - 1}, false, 4, 1},
      {"the plot region", {drawn.plot.left + 5, drawn.plot.top + 5}, false, 2, -7},
      {"outside", {-5, -5}, false, 0, -7},
  };
  for (const auto& h : hits) {
    SCOPED_TRACE(h.name);
    // Both start at values no real hit returns. For the plot and for a point outside, position is
    // expected to keep -7, since hitFieldArea leaves it alone where there is no field slot,
    // whereas area is written even on a miss, as 0.
    int32_t area = -1, position = -7;
    chart().hitFieldArea(h.point, area, position, h.exact);
    EXPECT_EQ(area, h.area);
    EXPECT_EQ(position, h.position);
  }
  chart().clearDrawnRegions();
  EXPECT_TRUE(chart().drawnRegionsEmpty());
  EXPECT_EQ(drawn.plot, core::Rect());
}

TEST_F(PivotScaleTest, PointsButtonsShareTheirBorderColumnsAndEmptyAreasShowPlaceholders) {
  bind();
  // Product already sits in the series area. Placing it again moves it, which leaves three points
  // buttons and an empty series area.
  model().placeField(field(2), kPointsArea);
  chart().clearDrawnRegions();
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(200, 100));
  core::KyLogFont font;
  chart().drawPointsFieldArea(target.get(), 0, 10, 100, 30, true, false, font);
  std::vector<core::Rect> rects;
  for (const FieldButtonRegion& b : chart().drawnRegions().buttons) rects.push_back(b.rect);
  // A width of 100 is split at 33 and 67. Each right edge goes one past the next left edge, 34
  // over 33 and 68 over 67, so that neighbours draw one common border. The last button stops at
  // 100, and the bottom is 29, one short of the given 30.
  EXPECT_EQ(rects, (std::vector<core::Rect>{{0, 10, 34, 29}, {33, 10, 68, 29}, {67, 10, 100, 29}}));

  // The series area lost its only field: its placeholder is shown only when empty areas are.
  int32_t height = -1;
  chart().measureSeriesFieldArea(true, &height);
  EXPECT_EQ(height, 0);
  // Turns on the display of empty areas. The height then becomes one label line plus one pixel,
  // where it was 0 before.
  process().hostExtensionSettings().booleanOption = true;
  chart().measureSeriesFieldArea(false, &height);
  EXPECT_EQ(height, chart().fillState().labelLineHeight + 1);
  chart().clearDrawnRegions();
  chart().drawSeriesFieldArea(false, target.get(), 0, 0, 50, 20, true, false);
  ASSERT_EQ(chart().drawnRegions().buttons.size(), 1u);
  EXPECT_TRUE(chart().drawnRegions().buttons[0].placeholder);
  // Compared with the loaded string and not with a literal, so the check does not depend on the
  // language in use.
  EXPECT_EQ(chart().drawnRegions().buttons[0].text, loadChartString("IDS_SERIESAREA"));
  // An empty rectangle draws and records nothing.
  chart().clearDrawnRegions();
  // Top and bottom are both 20. Placeholders are still switched on, so the missing region is due
  // to the empty rectangle alone.
  chart().drawSeriesFieldArea(false, target.get(), 0, 20, 50, 20, true, false);
  EXPECT_TRUE(chart().drawnRegionsEmpty());
}

TEST_F(PivotScaleTest, TheGridOpensCellsAboveShallowLeavesAndLeavesContinuingItemsOpen) {
  // North(2020, 2021) and a top-level leaf Total beside it, two levels.
  IChartItemStore& points = *chart().getPointsStore();
  const uint32_t north = points.addItem(0)->getId();
  const uint32_t y2020 = points.addItem(north)->getId();
  const uint32_t y2021 = points.addItem(north)->getId();
  const uint32_t total = points.addItem(0)->getId();
  points.setExpanded(north, true, false);
  // Expanded, North gives up its own point to its children, leaving three columns: 2020, 2021 and
  // Total.
  points.setHiddenWhenExpandedAll(true);
  chart().getSeriesStore()->addItem(0);
  chart().recalculate();
  chart().updateChart(true);
  ASSERT_EQ(chart().fillState().levelCount, 2);

  // Writes each cell as the item id followed by flags: s where the item starts, c where it closes
  // on the right, o where the row is the item's own level.
  auto describe = [](const std::vector<PivotScaleCell>& cells) {
    std::string out;
    for (const PivotScaleCell& c : cells)
      out += std::to_string(c.itemId) + (c.startsItem ? "s" : "") + (c.closesRight ? "c" : "") +
             (c.ownLevel ? "o" : "") + " ";
    return out;
  };
  std::vector<PivotScaleCell> cells;
  chart().buildScaleGrid(cells, 3, 2, points, 0);
  // Row 0 (top level), then row 1 (next to the plot): the leaf's cell in row 1 is open.
  const std::string n = std::to_string(north), a = std::to_string(y2020), b = std::to_string(y2021),
                    t = std::to_string(total);
  // North covers two columns, so its second cell lacks the s. Total has its o in row 0 and goes on
  // without it in row 1. Just the cells of the last column carry a c here.
  EXPECT_EQ(describe(cells), n + "so " + n + "o " + t + "sco " + a + "so " + b + "so " + t + "sc ");
  // One column ends inside North: its top-level cell stays open on the right.
  chart().buildScaleGrid(cells, 1, 2, points, 0);
  // The single column is the last one, yet North continues with 2021 beyond it and gets no c,
  // while 2020 ends there and does.
  EXPECT_EQ(describe(cells), n + "so " + a + "sco ");
}

TEST_F(PivotScaleTest, ClickingAScaleCellTogglesItsGroup) {
  bind();
  IChartItemStore& points = *chart().getPointsStore();
  const uint32_t north = points.getChildIdAt(0, 0);
  // Id 0 stands for the root and for no item, so it would match no group cell.
  ASSERT_NE(north, 0u);
  const bool expanded = points.getItem(north)->isExpanded();
  // The starting state is read and not assumed. The first click has to reverse it and the second
  // to restore it.
  for (bool expect : {!expanded, expanded}) {
    // Redrawn for each click, because the click changes what is shown and hitTest answers from the
    // regions recorded last.
    drawAll(0, false);
    const auto& cells = chart().drawnRegions().cells;
    auto cell = std::find_if(cells.begin(), cells.end(),
                             [&](const ScaleCellRegion& r) { return r.itemId == north; });
    ASSERT_NE(cell, cells.end());
    // hitTest does more than report: the call itself performs the toggle that the next line
    // checks. The offset of one pixel keeps the point clear of the cell's border.
    EXPECT_TRUE(chart().hitTest(core::Point(cell->rect.left + 1, cell->rect.top + 1), 0, 0));
    EXPECT_EQ(points.getItem(north)->isExpanded(), expect);
  }
}

}  // namespace
}  // namespace chart
