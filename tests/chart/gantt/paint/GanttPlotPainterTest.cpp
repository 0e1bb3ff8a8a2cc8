/*
 * Paints Gantt charts on a recording target and checks the resulting text log, either whole
 * against golden files or by searching it for single drawing calls. The fixture skips text
 * measuring: it writes fixed metrics and link routes into the layout engine's fields, runs the
 * arrange pass over them and then paints. Tests of a single painter put just the needed layout
 * into those fields and skip the arrange pass. Colours, selection and animation progress come from
 * a fake paint source, which must be set before the pass is drawn. Painting also fills the drawn
 * regions used for mouse hits, and these are checked beside the log.
 */
#include "gantt/paint/GanttPlotPainter.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "chart/gantt/layout/FakeGanttArrangeChart.h"
#include "chart/gantt/paint/FakeGanttPaintSource.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "common/GoldenFile.h"
#include "gantt/layout/GanttArrangePass.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/paint/GanttDragOverlayPainter.h"
#include "gantt/paint/GanttIntervalShapePainter.h"
#include "gantt/paint/GanttLinkPainter.h"
#include "gantt/paint/GanttPaintStyles.h"
#include "gantt/paint/GanttPointsAreaPainter.h"
#include "gantt/paint/GanttTimeScalePainter.h"
#include "interactive/TimeUnits.h"
#include "module/ProcessServices.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {
namespace {

constexpr uint64_t kDay = core::Date::kTicksPerDay;

// The ticks are unsigned and so is the product; the counts used here are small and positive.
core::Date daysAfter(core::Date date, int64_t days) {
  return core::Date::fromTicks(date.ticks() + days * kDay);
}

/// The metrics a layout pass leaves for a chart with 1 px lines, a band of 50 px on top and rows
/// of 30 px, with its caption column and one data column measured at the top.
GanttLayoutFields measured(const std::vector<GanttValuePosition>& positions) {
  GanttLayoutFields f;
  f.gridLineWidth = 1;
  f.gridLineAfter = 1;
  f.digitWidth = 6;
  f.digitHeight = 10;
  f.minScaleCellWidth = 9;
  f.topBandHeight = 50;
  f.rowHeight = 30;
  f.barHeight = 20;
  f.barCornerRadius = 3;
  f.selectionFrameWidth = 2;
  f.barMargin = 5;
  f.linkCornerRadius = 3;
  f.linkArrowLength = 4;
  f.scaleLabelMargin = core::Rect(2, 1, 2, 1);
  f.dataHeaderMargin = core::Rect(2, 3, 2, 3);
  f.dataCellMargin = core::Rect(2, 4, 2, 4);
  // Only widths and column positions are set here; the bottoms stay 0, as the vertical places are
  // not known until the rows are arranged.
  CaptionColumn captions;
  captions.rect = core::Rect(0, 0, 80, 0);
  DataColumnsBlock data;
  data.rect = core::Rect(80, 0, 130, 0);
  DataCell header;
  header.cellRect = core::Rect(80, 0, 130, 0);
  header.text = core::Rect(82, 0, 128, 12);
  header.cellText = u"Cost";
  data.headers[0] = header;
  for (const GanttValuePosition& p : positions) {
    PointCaptionRow row;
    row.pointId = p.pointId;
    row.rowRect = core::Rect(0, 0, 80, 30);
    row.text = core::Rect(5, 2, 75, 13);
    // One character holds the point id, so ids must stay within 0 to 9: point 2 becomes "Stage 2",
    // and its cell below "200".
    row.caption = u"Stage " + tql::WString(1, static_cast<char16_t>(u'0' + p.pointId));
    captions.rows.push_back(row);
    DataCell cell;
    cell.seriesId = p.seriesId;
    cell.pointId = p.pointId;
    // Matches the id of the chart's single data column set up in the fixture, and comes back as
    // columnKey in the drawn cells.
    cell.columnId = 7;
    cell.cellRect = core::Rect(80, 0, 130, 0);
    cell.text = core::Rect(82, 0, 128, 12);
    cell.numeric = true;
    cell.cellText = tql::WString(1, static_cast<char16_t>(u'0' + p.pointId)) + u"00";
    // Keyed by the position's key, the same key under which the fixture stores intervals and value
    // texts, so each cell belongs to one row.
    data.cells.emplace(p.key(), cell);
  }
  f.captionColumn = captions;
  f.dataColumns = data;
  return f;
}

/// A Gantt chart of three rows under a three-level scale (months, weeks, days): the first row
/// has three overlapping intervals, the others one each, and two links join the rows.
class GanttPlotPainterTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    ASSERT_TRUE(m_scale);
    // Two added levels join the one a new scale already has, which gives the three that the loop
    // below sets from the coarsest unit to the finest.
    ASSERT_TRUE(m_scale->addLevel());
    ASSERT_TRUE(m_scale->addLevel());
    const TimeUnit units[] = {TimeUnit::Month, TimeUnit::Week, TimeUnit::Day};
    for (uint32_t i = 0; i < 3; ++i) m_scale->level(i)->setUnit(static_cast<int32_t>(units[i]));
    m_chart.scale = m_scale.get();
    m_chart.positions = {{1, 1}, {1, 2}, {1, 3}};
    m_chart.columns = {{7, u"Cost", u"Cost", true}};
    const core::Date b = m_chart.begin;
    // Days 1-6, 3-8 and 4-5 overlap on purpose: all three share days 4 to 5, and the row's last
    // end is day 8, where the first link starts.
    m_chart.intervals[m_chart.positions[0].key()] = {
        {1, daysAfter(b, 1), daysAfter(b, 6), u"Design", true},
        {2, daysAfter(b, 3), daysAfter(b, 8), u"", true},
        {3, daysAfter(b, 4), daysAfter(b, 5), u"", true}};
    m_chart.intervals[m_chart.positions[1].key()] = {
        {4, daysAfter(b, 10), daysAfter(b, 14), u"Build", true}};
    m_chart.intervals[m_chart.positions[2].key()] = {
        {5, daysAfter(b, 16), daysAfter(b, 19), u"Test", true}};
    m_chart.valueTexts[m_chart.positions[2].key()] = u"Last";
    m_chart.valueTextPlacement = 1;
    m_chart.title = u"Stages";
    ASSERT_EQ(
        createGanttLayoutEngineInstance(nullptr, GanttLayoutResults::iid, m_results.putVoid()),
        S_OK);
  }
  // The results and the scale are released before the base fixture is torn down, the reverse of
  // SetUp, and the chart lets go of the scale before the fixture does.
  void TearDown() override {
    m_results = nullptr;
    m_chart.scale = nullptr;
    m_scale = nullptr;
    ValueTypeTest::TearDown();
  }

  // The cast holds because SetUp creates the object with createGanttLayoutEngineInstance; it gives
  // the tests direct access to the layout fields behind the interface.
  GanttLayoutEngine& engine() { return *static_cast<GanttLayoutEngine*>(m_results.get()); }

  /// Routes from the end of the first bar down to the second row's bar, and on to the third.
  void arrange() {
    const uint64_t t0 = m_chart.begin.ticks();
    KeptRoutes routing;
    std::vector<LinkRouteInput>& routes = routing.routes;
    routes.resize(2);
    // x is in ticks and y in pixels. Row centres lie at 50 + 30 * index + 15, so the route leaves
    // row 0 at 65, turns down at day 9 and enters row 1 at 95, where its bar starts on day 10.
    routes[0].polylines = {
        {{t0 + 8 * kDay, 65}, {t0 + 9 * kDay, 65}, {t0 + 9 * kDay, 95}, {t0 + 10 * kDay, 95}}};
    routes[1].polylines = {
        {{t0 + 14 * kDay, 95}, {t0 + 15 * kDay, 95}, {t0 + 15 * kDay, 125}, {t0 + 16 * kDay, 125}}};
    // The metrics must be in place before the pass runs, since it reads them from the same fields
    // it fills with rows, scale levels and link paths.
    engine().fields() = measured(m_chart.positions);
    GanttArrangePass(engine().fields(), m_chart, m_chart, &routing).run();
  }

  // The log starts empty, as each call draws on a new target, but m_source and m_regions are the
  // fixture's own and carry over between calls.
  std::string paint(bool monochrome) {
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(600, 200));
    GanttPaintPass pass{*target, *m_results, m_source,         monochrome,
                        true,    m_regions,  core::KyLogFont()};
    paintGanttPlot(pass);
    return grphcs::RecordingGraphics::from(target.get())->logText();
  }

  /// The log of one pass drawn on a new recording target.
  template <class Draw>
  std::string logOf(Draw draw, bool monochrome = false) {
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(600, 200));
    GanttPaintPass pass{*target, *m_results, m_source,         monochrome,
                        true,    m_regions,  core::KyLogFont()};
    draw(pass);
    return grphcs::RecordingGraphics::from(target.get())->logText();
  }

  com::ComPtr<ITimeScale> m_scale;
  FakeGanttArrangeChart m_chart;
  FakeGanttPaintSource m_source;
  GanttDrawnRegions m_regions;
  com::ComPtr<GanttLayoutResults> m_results;
};

TEST_F(GanttPlotPainterTest, AChartOfThreeLevelsOverlapsADataColumnAndLinksPaintsAsRecorded) {
  arrange();
  ASSERT_TRUE(engine().fields().timeScaleLevels);
  ASSERT_EQ(engine().fields().timeScaleLevels->size(), 3u);
  // Bars 1 and 2 overlap over days 3-6; bar 3 (days 4-5) narrows that overlap to its own days.
  ASSERT_EQ(engine().fields().rows.at(0).overlaps.size(), 1u);
  ASSERT_EQ(engine().fields().linkPaths.size(), 2u);
  // Bar 4 is selected and bar 1 hovered, so that both states are part of the recorded logs.
  m_source.selectedIntervals = {4};
  m_source.hovered = 1;
  struct Case {
    const char* file;
    bool monochrome;
  } const cases[] = {{"three_levels_overlaps_data_links.txt", false},
                     {"three_levels_overlaps_data_links_monochrome.txt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each pass, so that the counts below belong to this pass alone.
    m_regions = GanttDrawnRegions();
    EXPECT_TRUE(golden::matchesGolden("gantt_plot", c.file, paint(c.monochrome)));
    // Every bar and row is recorded for the mouse, the data cells by column and value.
    EXPECT_EQ(m_regions.intervals.size(), 5u);
    EXPECT_EQ(m_regions.values.size(), 3u);
    // An assertion that stops the test, because the next line reads the first cell.
    ASSERT_EQ(m_regions.cells.size(), 3u);
    EXPECT_EQ(m_regions.cells[0].columnKey, 7u);
    EXPECT_EQ(m_regions.pointTexts.size(), 3u);
  }
}

TEST_F(GanttPlotPainterTest, TheEntranceAnimationUncoversRowsAndLinksFromTheLeft) {
  arrange();
  core::Rect body;
  m_results->getBodyRect(body);
  // A quarter of the way: a body 400 px wide is uncovered for its first 100 px, at full height.
  m_source.progress = 0.25;
  const std::string log = paint(false);
  // Rounds as expected of the painter; a half pixel goes up, so a width of 470 gives 117.5 and
  // thus 118.
  const int32_t right =
      body.left + static_cast<int32_t>(std::round((body.right - body.left) * 0.25));
  const std::string clip = "setClip rect(" + std::to_string(body.left) + "," +
                           std::to_string(body.top) + "," + std::to_string(right) + "," +
                           std::to_string(body.bottom) + ")";
  std::size_t count = 0;
  for (std::size_t at = log.find(clip); at != std::string::npos; at = log.find(clip, at + 1))
    ++count;
  // One clip for the rows and one for the links.
  EXPECT_EQ(count, 2u) << clip;
  // The regions are recorded whole all the same.
  EXPECT_EQ(m_regions.intervals.size(), 5u);
}

TEST(GanttPaintColorsTest, LightenAndFadeMoveTowardsWhiteKeepingAlpha) {
  struct Case {
    // Lighten adds 40 % of the distance to 255 and fade 60 %: channel 0x0A (10) has 245 to go, so
    // it becomes 10 + 98 = 108 (0x6C) or 10 + 147 = 157 (0x9D). White stays white, and the alpha
    // 0x80 is kept.
    uint32_t color, lightened, faded;
  } const cases[] = {{0xFF000000u, 0xFF666666u, 0xFF999999u},
                     {0x80FFFFFFu, 0x80FFFFFFu, 0x80FFFFFFu},
                     {0xFF0A6432u, 0xFF6CA284u, 0xFF9DC1ADu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    EXPECT_EQ(ganttLighten(c.color), c.lightened);
    EXPECT_EQ(ganttFade(c.color), c.faded);
  }
  // Darken takes 76 from each colour channel and leaves alpha: 76 becomes 0 and 255 becomes 179
  // (0xB3).
  EXPECT_EQ(ganttDarken(0xFF4C4C4Cu), 0xFF000000u);
  EXPECT_EQ(ganttDarken(0xFFFFFFFFu), 0xFFB3B3B3u);
}

TEST_F(GanttPlotPainterTest, ARouteTakesTheMeanColourOfItsLinksAndArrowsStayWithoutLines) {
  // The two scales serve only as distinct objects to stand for links; nothing of a time scale is
  // used.
  com::ComPtr<ITimeScale> red = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  com::ComPtr<ITimeScale> blue = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  struct LinkColors : FakeGanttPaintSource {
    // The raw pointers are mere keys and own nothing; red and blue keep the objects alive until
    // the test ends.
    std::map<IUnknown*, uint32_t> colors;
    std::optional<uint32_t> linkColor(IUnknown* link) override {
      const auto found = colors.find(link);
      // A link without an entry has no colour of its own.
      return found == colors.end() ? std::nullopt : std::optional<uint32_t>(found->second);
    }
  } source;
  source.colors = {{red.get(), 0xFFFF0000u}, {blue.get(), 0xFF0000FFu}};
  LinkPath path;
  path.links = {com::ComPtr<IUnknown>(red.get()), com::ComPtr<IUnknown>(blue.get())};
  path.pieces.resize(1);
  path.pieces[0].segments = {{{10, 10}, {40, 10}}};
  path.pieces[0].arrow = LinkArrow{{40, 10}, 4, 0};
  // Set directly, without an arrange pass: one straight piece with an arrow at its end, shared by
  // both links.
  engine().fields().linkPaths = {path};
  struct Case {
    // Kind 0 means no line; the arrow must still be filled, while the path with a pen disappears
    // from the log.
    int32_t lineKind;
    bool hasLine;
  } const cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineKind);
    source.linkLine = core::KyLine(c.lineKind, 1);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(100, 100));
    GanttPaintPass pass{*target, *m_results, source, false, false, m_regions, core::KyLogFont()};
    paintLinks(pass, core::Rect(0, 0, 100, 100));
    const std::string log = grphcs::RecordingGraphics::from(target.get())->logText();
    // The mean of red and blue per channel, rounded down: (255 + 0) / 2 gives 127, which is 0x7F.
    EXPECT_NE(log.find("fillPolygon solid(#FF7F007F)"), std::string::npos) << log;
    EXPECT_EQ(log.find("drawPath pen") != std::string::npos, c.hasLine) << log;
  }
}

// Counts matches in a log. The search goes on one character after each hit, so overlapping matches
// count too.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST_F(GanttPlotPainterTest, ASelectedRowShowsItsBackColourUnderTheHighlightOfTheMode) {
  RowLayout row;
  // Wider than 32 bits on purpose: cut to 32 bits it would become 1 and miss the colours and the
  // selection stored under the full id.
  row.rowId = 0x100000001u;
  row.inner = core::Rect(0, 0, 100, 30);
  // The cells outlined for the current row, kept narrower than the row so that their fill can be
  // told from the highlight.
  row.selectionFrame = {core::Rect(0, 0, 10, 30)};
  engine().fields().rows = {row};
  engine().fields().bodyRect = core::Rect(0, 0, 100, 90);
  m_source.values[row.rowId] = GanttValueColors{0xFF3366CCu, 0xFF993300u, {}, 0xFF123456u, false};
  m_source.selectedValues = {row.rowId};
  m_source.currentValue = row.rowId;
  struct Case {
    int32_t mode;
    bool currentCells;
    // The mode decides only the opacity over the same base colour: 0x40 is about a quarter, 0x80
    // about a half and 0xFF opaque.
    const char* highlight;
  } const cases[] = {{0, false, "solid(#40000007)"},
                     {1, true, "solid(#80000007)"},
                     {2, false, "solid(#FF000007)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    m_source.highlightMode = c.mode;
    m_source.currentCells = c.currentCells;
    const std::string log = logOf([](GanttPaintPass& pass) { paintValueRowBackgrounds(pass); });
    const std::size_t back = log.find("solid(#FF123456) rect(0,0,100,30)");
    const std::size_t highlight = log.find(std::string(c.highlight) + " rect(0,0,100,30)");
    ASSERT_NE(back, std::string::npos) << log;
    ASSERT_NE(highlight, std::string::npos) << log;
    // The order matters: the back colour is opaque and would hide a highlight drawn before it.
    EXPECT_LT(back, highlight);
    EXPECT_EQ(occurrences(log, "solid(#FF000008) rect(0,0,10,30)"), c.currentCells ? 1u : 0u)
        << log;
    // Nothing of it in monochrome output.
    EXPECT_EQ(
        logOf([](GanttPaintPass& pass) { paintPlotBackgrounds(pass); }, true).find("fillRectangle"),
        std::string::npos);
  }
}

TEST_F(GanttPlotPainterTest, TheExpandMarkFitsItsRectangleOrIsLeftOut) {
  struct Case {
    core::Rect rect;
    bool expanded;
    // A 9 px square gives a circle of 8 px, since the pen covers one more pixel, and a bar from 12
    // to 17 across its middle at 14. The upright line that turns the minus into a plus appears
    // only when collapsed. A 4 px square and one without width draw nothing at all.
    const char* expected;
  } const cases[] = {
      {{10, 10, 19, 19},
       true,
       "drawEllipse pen(#FF00000B w=1) 10 10 8 8\ndrawLine pen(#FF00000C w=1) (12,14) (17,14)\n"},
      {{10, 10, 19, 19},
       false,
       "drawEllipse pen(#FF00000B w=1) 10 10 8 8\ndrawLine pen(#FF00000C w=1) (12,14) (17,14)\n"
       "drawLine pen(#FF00000C w=1) (14,12) (14,17)\n"},
      {{10, 10, 14, 14}, false, ""},
      {{10, 10, 10, 30}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(logOf([&c](GanttPaintPass& pass) { paintExpandMark(pass, c.rect, c.expanded); }),
              c.expected);
  }
}

TEST_F(GanttPlotPainterTest, TheThreeDimensionalShadingNeedsTwiceTheCornerRadiusAndOne) {
  // The limit is 2 * 3 + 1 = 7: a bar 7 px high stays flat, and one of 8 px gets the shading.
  engine().fields().barCornerRadius = 3;
  struct Case {
    int32_t height;
    std::size_t gradients;
  } const cases[] = {{7, 0}, {8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const core::Rect rect(0, 0, 40, c.height);
    BarOutline outline;
    // Top, right and bottom sides follow the bar's rectangle, so the outline grows with the height
    // of the case.
    outline.segments = {
        {{0, 0}, {40, 0}}, {{40, 0}, {40, c.height}}, {{40, c.height}, {0, c.height}}};
    const std::string log = logOf(
        [&](GanttPaintPass& pass) { paintIntervalShape(pass, rect, outline, 1, 0xFF3366CCu); });
    // The plain fill is expected at both heights; the gradients come in addition to it.
    EXPECT_EQ(occurrences(log, "fillPath solid(#FF3366CC)"), 1u) << log;
    EXPECT_EQ(occurrences(log, "fillPathGradient"), c.gradients) << log;
  }
}

TEST_F(GanttPlotPainterTest, LevelBackgroundsFollowTheScaleTheLevelAndTheDesignersCurrentLevel) {
  TimeScaleLevelLayout level;
  level.levelIndex = 1;
  level.band = core::Rect(0, 0, 100, 16);
  // The fill covers the whole band, so a case expects either one rectangle of the full size or
  // none.
  level.gapFills = {core::Rect(0, 0, 100, 16)};
  engine().fields().timeScaleLevels = std::vector<TimeScaleLevelLayout>{level};
  engine().fields().timeScaleRect = core::Rect(0, 0, 100, 16);
  struct Case {
    const char* name;
    bool transparent, monochrome, designSelection;
    // The level's own back colour; when empty, the scale's colour is used, or white in monochrome
    // output, unless the scale is transparent.
    std::optional<uint32_t> levelBack;
    const char* fill;  ///< The fill of the level's rectangle; empty: none.
    std::size_t levelRegions;
  } const cases[] = {
      {"the scale's own colour", false, false, false, {}, "solid(#FFF2F2F2)", 0},
      {"white in monochrome output", false, true, false, {}, "solid(#FFFFFFFF)", 0},
      {"the level's own colour also in monochrome output", false, true, false, 0xFF102030u,
       "solid(#FF102030)", 0},
      {"nothing on a transparent scale", true, false, false, {}, "", 0},
      {"a transparent scale keeps the level's colour", true, false, false, 0xFF102030u,
       "solid(#FF102030)", 0},
      {"the current level darkened by 63", true, false, true, 0xFF102030u, "solid(#FFB3B3B3)", 1},
  };
  m_source.scaleBack = 0xFFF2F2F2u;
  // Level 1 is current in all cases, but that shows only once designSelection is set.
  m_source.currentLevel = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_source.transparentScale = c.transparent;
    m_source.designSelection = c.designSelection;
    m_source.levels[1] = GanttLevelColors{core::KyLine(1, 1), {}, c.levelBack, {}};
    const std::string log = logOf([](GanttPaintPass& pass) { paintTimeScale(pass); }, c.monochrome);
    const std::size_t fills = occurrences(log, "fillRectangle");
    // Tests the first character, so the empty string means that no rectangle may be filled.
    if (*c.fill) {
      EXPECT_EQ(fills, 1u) << log;
      EXPECT_NE(log.find(std::string("fillRectangle ") + c.fill + " rect(0,0,100,16)"),
                std::string::npos)
          << log;
    } else {
      EXPECT_EQ(fills, 0u) << log;
    }
    // A level is recorded as a region only for the design selection. The regions are not reset
    // between the cases, and the case that expects one comes last.
    EXPECT_EQ(m_regions.levels.size(), c.levelRegions);
  }
}

TEST_F(GanttPlotPainterTest, APointsOwnColoursAndFontStayWithItsCaptionAndCells) {
  arrange();
  core::KyLogFont big;
  big.lfHeight = -20;
  // Set for point 2 alone, so points 1 and 3 keep the source's defaults. The first colour is the
  // background and the second the text.
  m_source.points[2] = GanttPointColors{0xFFABCDEFu, 0xFF112233u, false, big};
  const std::string log = paint(false);
  for (const char* text : {"\"Stage 2\"", "\"200\""}) {
    SCOPED_TRACE(text);
    const std::size_t at = log.find(std::string("drawText ") + text);
    ASSERT_NE(at, std::string::npos);
    // Cuts out the single log line of this text, so that font and colour are checked on the same
    // call. If no newline follows, the length is still larger than the rest and substr stops at
    // the end.
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find("h=-20"), std::string::npos) << line;
    EXPECT_NE(line.find("solid(#FF112233)"), std::string::npos) << line;
  }
  // The neighbouring point must show the default font and text colour, which proves that the
  // settings of point 2 did not leak into later drawing.
  for (const char* text : {"\"Stage 3\"", "\"300\""}) {
    SCOPED_TRACE(text);
    const std::size_t at = log.find(std::string("drawText ") + text);
    ASSERT_NE(at, std::string::npos);
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find("h=0"), std::string::npos) << line;
    EXPECT_NE(line.find("solid(#FF000006)"), std::string::npos) << line;
  }
  // One fill behind the caption and one behind the data cell; monochrome output below leaves the
  // colour out.
  EXPECT_EQ(occurrences(log, "fillRectangle solid(#FFABCDEF)"), 2u) << log;
  EXPECT_EQ(logOf([](GanttPaintPass& pass) { paintGanttPlot(pass); }, true).find("#FFABCDEF"),
            std::string::npos);
}

// The feedback of a drag is the host's: drawn last, inside a saved state clipped to the row.
TEST_F(GanttPlotPainterTest, TheDragFeedbackIsLeftToTheHostClippedToTheDraggedRow) {
  arrange();
  // Without tracking rectangles neither the log nor the host sees a call, not even a saved state.
  EXPECT_EQ(logOf([](GanttPaintPass& pass) { paintDragOverlay(pass); }), "")
      << "no drag, nothing drawn";
  EXPECT_TRUE(m_source.trackingPaints.empty());

  // The bar lies strictly inside the row, so the two rectangles differ on each side and a swap
  // would show in the checks below.
  const core::Rect bar(40, 60, 90, 70), row(20, 58, 580, 72);
  engine().fields().trackingRects = std::make_pair(bar, row);
  const std::string log = logOf([](GanttPaintPass& pass) { paintDragOverlay(pass); });
  ASSERT_EQ(m_source.trackingPaints.size(), 1u);
  EXPECT_EQ(m_source.trackingPaints[0].feedback, bar);
  EXPECT_EQ(m_source.trackingPaints[0].clip, row);
  EXPECT_NE(log.find("setClip"), std::string::npos);
  // The state must be saved before the clip is set, or restoring would not remove the clip. If
  // saveState were missing, find would return npos, the largest value, and the comparison would
  // fail.
  EXPECT_LT(log.find("saveState"), log.find("setClip"));
  EXPECT_NE(log.find("restoreState"), std::string::npos);
}

}  // namespace
}  // namespace chart::test
