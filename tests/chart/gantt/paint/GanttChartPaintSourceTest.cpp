// The painters' view of a real Gantt chart: the bar colour chosen between series and point,
// role colours from the colour set, automatic colours answered as absent, text contrast, and
// the rows held back while the entrance animation runs.
#include <gtest/gtest.h>

#include <optional>

#include "chart/gantt/GanttDrawnChartTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/paint/GanttChartPaintSource.h"
#include "paint/ChartAnimationState.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/ManualElementFactory.h"

namespace chart {
namespace {

// These values hold red in the low byte, while the paint source answers in ARGB with red in the
// third byte. Blue is 0xFF0000 here and comes back as 0xFF0000FF; green reads the same both ways.
constexpr uint32_t kSeriesGreen = 0x00FF00u, kPointBlue = 0xFF0000u;

// Keeps the current chart alive for the test and releases it before the base fixture is torn down.
class GanttChartPaintSourceTest : public test::ValueTypeTest {
 protected:
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }
  GanttChart& make() {
    m_chart = GanttChart::create();
    // A non-fatal check, since the ASSERT macros return without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_TRUE(m_chart);
    // The reference rests on m_chart, which the next make() replaces, so a chart from an earlier
    // call must not be used afterwards.
    return *static_cast<GanttChart*>(m_chart.get());
  }

 private:
  com::ComPtr<IGanttChart> m_chart;
};

TEST_F(GanttChartPaintSourceTest, BarColourFollowsTheColourPriorities) {
  struct Case {
    bool seriesPriority, pointPriority;
    uint32_t expected;
  };
  const Case cases[] = {
      {true, true, 0xFF00FF00u},    // series priority beats point priority
      {false, true, 0xFF0000FFu},   // only the point has priority
      {false, false, 0xFF00FF00u},  // no priority: the series
  };
  for (const Case& c : cases) {
    // A new chart for each case keeps colours and priorities of the previous case out of this one.
    GanttChart& chart = make();
    com::ComPtr<IChartItem> series = chart.getSeriesStore()->addItem(0);
    com::ComPtr<IChartItem> point = chart.getPointStore()->addItem(0);
    series->setColor(core::Color(kSeriesGreen));
    point->setColor(core::Color(kPointBlue));
    series->setColorPriority(c.seriesPriority);
    point->setColorPriority(c.pointPriority);
    // A value's key has the point id in the upper 32 bits and the series id in the lower. Point 3
    // with series 1 gives 0x0000000300000001, and key + 1 then names series 2 of the same point,
    // which was never added.
    const uint64_t key = (uint64_t{point->getId()} << 32) | series->getId();
    GanttChartPaintSource source(chart);
    const std::optional<GanttValueColors> colors = source.valueColors(key);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->barColor, c.expected) << c.seriesPriority << c.pointPriority;
    // No text colour was set on the chart, so it is answered as absent and not as some default
    // colour.
    EXPECT_FALSE(colors->textColor);
    EXPECT_FALSE(source.valueColors(key + 1)) << "a cell without a series is no value";
  }
}

TEST_F(GanttChartPaintSourceTest, AnswersTheChartsOwnState) {
  GanttChart& chart = make();
  chart.colorSet()->setSelectedValuesColor(core::Color(0x123456u));
  GanttChartPaintSource fresh(chart);
  // The bytes are reversed on the way from the colour set to ARGB: 0x123456 has red 0x56, green
  // 0x34 and blue 0x12.
  EXPECT_EQ(fresh.roleColor(GanttColorRole::Selection), 0xFF563412u);
  EXPECT_EQ(fresh.roleColor(GanttColorRole::LinkLines),
            chart.colorSet()->getLinkLinesColorArgb(nullptr));
  EXPECT_FALSE(fresh.timeScaleBackColor()) << "the default colour is left to the painter";
  EXPECT_FALSE(fresh.levelColors(-1));
  // Neither interval 99 nor, below, point 42 exists in the new chart; the answer for an unknown id
  // is absent, not an empty set of colours.
  EXPECT_FALSE(fresh.intervalColors(1, 99));
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create();
  EXPECT_FALSE(fresh.pointColors(42, *target));
  EXPECT_EQ(fresh.selectionHighlightMode(), 1);
  EXPECT_TRUE(fresh.selectedIntervalIds().empty());

  IdSelection values;
  values.add(7);
  chart.setSelectedValues(values);
  chart.setLastCurrentIntervalId(5);
  IdSelection intervals;
  intervals.add(5);
  chart.setSelectedIntervals(intervals);
  // The state set above is read through a second source, so the test does not depend on whether an
  // existing source notices later changes.
  GanttChartPaintSource later(chart);
  EXPECT_TRUE(later.isValueSelected(7));
  // Nothing sets the current value explicitly; it follows from selecting the single value 7.
  EXPECT_EQ(later.currentValueId(), 7u);
  EXPECT_EQ(later.hoveredIntervalId(), 5u);
  EXPECT_EQ(later.selectedIntervalIds(), std::set<uint64_t>{5});
}

TEST_F(GanttChartPaintSourceTest, TheRevealFollowsTheChartsEntranceAnimationWhileItRuns) {
  GanttChart& chart = make();
  IChart* engine = chart.getChart();
  ASSERT_NE(engine, nullptr);
  // An absent progress means that everything is shown, which differs from a progress of 0. Each
  // question here goes to a newly built source.
  EXPECT_FALSE(GanttChartPaintSource(chart).revealProgress())
      << "no animation: nothing is held back";
  engine->startAnimation();
  ChartAnimationState* driver = engine->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  driver->start();
  process().timelines().advance(0.5);
  const std::optional<double> halfway = GanttChartPaintSource(chart).revealProgress();
  ASSERT_TRUE(halfway);
  // The timelines were advanced by 0.5, so a source that passed on the raw time would give 0.5 and
  // fail; 0.125 is 0.5 cubed.
  EXPECT_DOUBLE_EQ(*halfway, 0.125) << "the eased progress, not the clock's";
  driver->suspend();
  EXPECT_FALSE(GanttChartPaintSource(chart).revealProgress())
      << "a suspended animation reveals everything";
  // Ends the suspension so that the driver is not left suspended when the test finishes.
  driver->resume();
}

TEST_F(GanttChartPaintSourceTest, ContrastingTextStandsOutInTheBackgroundsHue) {
  GanttChart& chart = make();
  GanttChartPaintSource source(chart);
  const uint32_t onNavy = source.contrastingTextColor(0xFF000080u);
  const uint32_t onPaleYellow = source.contrastingTextColor(0xFFFFFFC0u);
  // The hue rules out plain white or black as fixed expectations, so the checks compare channels:
  // blue must rise above the background's 0x80 and be no weaker than red.
  EXPECT_GT(onNavy & 0xFFu, 0x80u) << "light text on a dark blue";
  EXPECT_GE(onNavy & 0xFFu, (onNavy >> 16) & 0xFFu) << "the blue hue stays";
  EXPECT_LT((onPaleYellow >> 16) & 0xFFu, 0x80u) << "dark text on a light yellow";
  const uint32_t onBlack = source.contrastingTextColor(0xFF000000u);
  // Equal blue and green show that no tint was added to a background that has none.
  EXPECT_EQ(onBlack & 0xFFu, (onBlack >> 8) & 0xFFu) << "a grey has no hue to keep";
  EXPECT_GT(onBlack & 0xFFu, 0x60u);
}

class GanttPointFontPaintTest : public test::GanttDrawnChartTest {
 protected:
  /// The font of the first text drawn as text, as the log writes it; empty when none was drawn.
  static std::string drawnFont(const std::string& log, const std::string& text) {
    // The quotes are part of the search, so "Row" does not match a longer text that merely begins
    // with it.
    const std::size_t at = log.find("drawText \"" + text + "\"");
    if (at == std::string::npos) return {};
    // Takes the first font written after the text, which relies on a text entry naming its font
    // behind the text.
    const std::size_t font = log.find("font(", at);
    // The length runs up to and including the closing bracket: with the font at 40 and the bracket
    // at 52 it is 52 + 1 - 40 = 13 characters.
    return font == std::string::npos ? std::string()
                                     : log.substr(font, log.find(')', font) + 1 - font);
  }
};

// A point's own font reaches the caption and the data cells of its row made by the chart engine
// for the target, as the layout measured them; the automatic font leaves them the plot font.
TEST_F(GanttPointFontPaintTest, APointsOwnFontIsMadeForTheTargetAsTheLayoutMadeIt) {
  // A font that is automatic except for its scale still counts as the point's own, unlike the
  // untouched automatic font in the last case.
  core::Font scaledAutomatic;
  scaledAutomatic.setScale(200);
  struct Case {
    const char* name;
    core::Font font;
    bool own;
  };
  const Case cases[] = {{"logical 20 pt", core::Font::logical(u"DejaVu Sans", 20, true), true},
                        {"style", core::Font(core::FontKind::Style, -31), true},
                        {"scaled automatic", scaledAutomatic, true},
                        {"automatic", core::Font(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before the next chart is made, so that rows[0] below is a key of this chart and not
    // of the previous case's.
    rows.clear();
    GanttChart& chart = makeChart(1);
    chart.getDataColumns()->append(
        u"Owner", u"Владелец", core::TypeDomainPattern(ids::kTYPE_String),
        core::LocalWString(language(chart).view(), tql::WString(u"Owner")), kNullColumnId);
    // The upper half of a row key is the point id, the same packing as in the colour priority
    // test.
    const uint32_t pointId = static_cast<uint32_t>(rows[0] >> 32);
    com::ComPtr<IChartItem> point = chart.getPointStore()->getItem(pointId);
    point->setText(core::LocalWString(language(chart).view(), tql::WString(u"Row")));
    com::ComPtr<IGanttChartPointAttributes> attributes =
        com::queryInterface<IGanttChartPointAttributes>(point.get());
    ASSERT_TRUE(attributes);
    attributes->setFont(c.font);
    addBar(chart, rows[0], day(1), day(3));
    // The cell is addressed by the name of the column appended above, so the two spellings must
    // agree. Its text "Ann" is what the log is searched for later, next to the caption "Row".
    ASSERT_TRUE(chart.getValue(rows[0], false, true)
                    ->getData()
                    ->setCell(u"Owner", 0, core::GenericValue(core::Value(u"Ann"))));
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(800, 400));
    chart.draw(target.get(), 0, 1, core::Rect(0, 0, 800, 400), nullptr);

    core::KyLogFont expected;
    // The expected font is made by the engine for the very target the chart was drawn on. A null
    // font stands for the automatic case and asks for the plot font.
    ASSERT_EQ(
        chart.getChart()->createFontOp(target.get(), false, c.own ? &c.font : nullptr, expected),
        S_OK);
    std::string font;
    // The expected font is written by the log's own formatter, so both sides can be compared as
    // text.
    grphcs::format::appendFont(font, expected);
    const std::string log = grphcs::RecordingGraphics::from(target.get())->logText();
    // A text that was not drawn gives an empty string here, so a missing caption or cell fails as
    // well as a wrong font.
    EXPECT_EQ(drawnFont(log, "Row"), font) << log;
    EXPECT_EQ(drawnFont(log, "Ann"), font) << log;
  }
}

}  // namespace
}  // namespace chart
