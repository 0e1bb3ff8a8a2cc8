// The time axis of the Gantt layout: the automatically detected whole interval widened to whole
// units and stretched for value texts, the scale of the axis, the displayed levels of the time
// scale and the heights of the bands.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/gantt/layout/GanttLayoutTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttLayoutMath.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/GanttTimeScaleIds.h"

namespace chart::test {
namespace {

// Unit codes as setUnit takes them; they are identifiers, not lengths.
constexpr int32_t kDay = 30;
constexpr int32_t kMonth = 50;
// The layout's scale is in pixels per second, while the cases are written in pixels per day;
// dividing by this converts one to the other.
constexpr double kSecondsPerDay = 86400.0;

// Pairs the layout fixture with a time scale made through the process. A test puts its facts into
// source(), shapes the levels through scale(), runs layout() and then reads what the pass wrote to
// the source, the level flags, fields() and results().
class GanttLayoutTimeAxisTest : public GanttLayoutFixture<ValueTypeTest> {
 protected:
  void SetUp() override {
    GanttLayoutFixture<ValueTypeTest>::SetUp();
    m_scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
    // A fatal failure in SetUp keeps the test body from running, so scale() can dereference
    // m_scale without a check.
    ASSERT_TRUE(m_scale);
    source().scaleModel = m_scale.get();
    source().today = core::Date(2024, 3, 15, 12);
    giveRows(1);
  }
  void TearDown() override {
    // The scale is released while the base fixture is still set up; its TearDown comes last,
    // mirroring SetUp.
    m_scale = nullptr;
    GanttLayoutFixture<ValueTypeTest>::TearDown();
  }

  ITimeScale& scale() { return *m_scale; }
  /// The levels of the scale, finest first, each with repetition 1.
  void giveLevels(std::initializer_list<int32_t> units) {
    uint32_t index = 0;
    for (int32_t unit : units) {
      // A new scale already has level 0, so the first unit reuses it and the others are appended.
      // Nothing is deleted: a second call with two units would leave three levels, so call this
      // once per test.
      ITimeScaleItem* level = index == 0 ? scale().level(0) : scale().addLevel();
      level->setUnit(unit);
      level->setRepetition(1);
      ++index;
    }
  }
  // One flag per level in level order, finest first, so that a whole scale compares with a single
  // expected vector.
  std::vector<bool> displayed() {
    std::vector<bool> flags;
    for (uint32_t i = 0; i < scale().levelCount(); ++i)
      flags.push_back(scale().level(i)->isDisplayed());
    return flags;
  }

 private:
  com::ComPtr<ITimeScale> m_scale;
};

TEST_F(GanttLayoutTimeAxisTest, TheDetectedWholeIntervalIsWidenedToWholeUnits) {
  struct Case {
    const char* name;
    core::Date dataBegin, dataEnd;
    core::Date begin, end;
  };
  // A widened end stops one DateSpan(1) short of midnight, so 12 March is covered in full and 13
  // March has not begun.
  const core::Date endOf12March = core::Date(2024, 3, 13) - core::DateSpan(1);
  // Data lying exactly on a unit boundary gets one more unit on that side: a begin at 10 March
  // 0:00 moves to 9 March, and an end at the end of 12 March moves to the end of 13 March. Data
  // inside a day is only rounded outwards to that day.
  const Case cases[] = {
      {"inside days", core::Date(2024, 3, 10, 9, 30), core::Date(2024, 3, 12, 17),
       core::Date(2024, 3, 10), endOf12March},
      {"beginning at a day's start", core::Date(2024, 3, 10), core::Date(2024, 3, 12, 17),
       core::Date(2024, 3, 9), endOf12March},
      {"ending at a day's end", core::Date(2024, 3, 10, 9, 30), endOf12March,
       core::Date(2024, 3, 10), core::Date(2024, 3, 14) - core::DateSpan(1)},
  };
  giveLevels({kDay});
  source().autoDetect = true;
  const uint64_t row = source().positions[0].key();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The data interval spans the valid intervals only: the invalid one lies outside.
    source().intervals[row] = {{1, c.dataBegin, c.dataEnd, {}, true},
                               {2, core::Date(2024, 1, 1), core::Date(2024, 6, 1), {}, false}};
    layout();
    // The expected begin goes from 9 March in the second case back to 10 March in the third, so
    // each pass has to start from the data and not from the interval the previous pass stored.
    EXPECT_EQ(source().wholeBegin, c.begin);
    EXPECT_EQ(source().wholeEnd, c.end);
  }
}

TEST_F(GanttLayoutTimeAxisTest, WithoutAutomaticDetectionTheWholeIntervalIsLeftAlone) {
  const uint64_t row = source().positions[0].key();
  source().intervals[row] = {{1, core::Date(2024, 3, 10), core::Date(2024, 3, 12), {}, true}};
  layout();
  EXPECT_EQ(source().setWholeCalls, 0);
  // Detected but without valid data, it is set again as it was.
  source().autoDetect = true;
  source().wholeBegin = core::Date(2024, 1, 1);
  source().wholeEnd = core::Date(2024, 2, 1);
  // Two ways to have no valid data: a row without intervals, and a row whose only interval is
  // invalid.
  const std::vector<GanttIntervalFacts> noData[] = {
      {}, {{1, core::Date(2024, 3, 10), core::Date(2024, 3, 12), {}, false}}};
  int32_t calls = 0;
  for (const std::vector<GanttIntervalFacts>& intervals : noData) {
    SCOPED_TRACE(intervals.size());
    source().intervals[row] = intervals;
    layout();
    // The counter runs on through both cases, so each layout must set the interval exactly once,
    // even though the values stay the same.
    EXPECT_EQ(source().setWholeCalls, ++calls);
    EXPECT_EQ(source().wholeBegin, core::Date(2024, 1, 1));
    EXPECT_EQ(source().wholeEnd, core::Date(2024, 2, 1));
  }
}

TEST_F(GanttLayoutTimeAxisTest, AValueTextRunningPastTheBodyMovesTheEndOutUnitByUnit) {
  giveLevels({kDay});
  source().autoDetect = true;
  // Wide enough that the text room is not capped at a quarter of the width.
  source().plot = core::Rect(0, 0, 1200, 300);
  const GanttValuePosition row = source().positions[0];
  const core::Date dataBegin(2024, 3, 10, 12);
  const core::Date dataEnd(2024, 3, 12, 12);
  source().intervals[row.key()] = {{1, dataBegin, dataEnd, {}, true}};
  source().valueTexts[row.key()] = u"a value text of a somewhat greater length";
  layout();
  // The scale is worked out here from the resulting interval, because widening the interval also
  // shrinks the pixels per second: the bar's end moves left and leaves more room for the text.
  const double pps = 1200 / wholeSecondsBetween(source().wholeBegin, source().wholeEnd);
  const int32_t textEnd = truncPixel(wholeSecondsBetween(source().wholeBegin, dataEnd) * pps) +
                          fields().barMargin +
                          textWidth(u"a value text of a somewhat greater length");
  // Rounding to whole days alone would end just before 13 March, so a later end can only come from
  // the text.
  EXPECT_GT(source().wholeEnd, core::Date(2024, 3, 13));
  EXPECT_LT(textEnd, 1200);
  // One unit less and the text would not fit.
  const double fewer = 1200 / wholeSecondsBetween(source().wholeBegin,
                                                  source().wholeEnd - core::DateSpan::fromDays(1));
  // Together with the check above this pins the smallest sufficient end: a day less gives a larger
  // scale, which pushes the text to pixel 1200 or beyond.
  EXPECT_GE(truncPixel(wholeSecondsBetween(source().wholeBegin, dataEnd) * fewer) +
                fields().barMargin + textWidth(u"a value text of a somewhat greater length"),
            1200);
}

TEST_F(GanttLayoutTimeAxisTest, AutomaticScaleFillsTheBodyUnlessCellsWouldGetTooNarrow) {
  giveLevels({kDay});
  source().keeping = 3;
  source().plot = core::Rect(0, 0, 1000, 300);
  source().wholeBegin = core::Date(2024, 1, 1);
  struct Case {
    const char* name;
    int32_t days;
    bool fills;
  };
  const Case cases[] = {{"thirty days", 30, true}, {"a year", 365, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source().wholeEnd = source().wholeBegin + core::DateSpan::fromDays(c.days);
    layout();
    // Thirty days on 1000 pixels give about 33 pixels a day, and the interval fills the body. A
    // year would give about 2.7, so the scale stops at the minimum cell width per day and the
    // interval becomes wider than the body.
    const double expected =
        c.fills ? 1000 / (c.days * kSecondsPerDay) : fields().minScaleCellWidth / kSecondsPerDay;
    EXPECT_DOUBLE_EQ(fields().pixelsPerSecond, expected);
  }
}

TEST_F(GanttLayoutTimeAxisTest, ALevelWithoutLengthLeavesTheScaleFinite) {
  giveLevels({kDay, kMonth});
  // With repetition 0 a cell of the finest level lasts no time at all. A scale derived by dividing
  // a cell width by that length would be infinite, hence the isfinite check below.
  scale().level(0)->setRepetition(0);
  source().keeping = 3;
  source().wholeBegin = core::Date(2024, 1, 1);
  source().wholeEnd = core::Date(2024, 2, 1);
  layout();
  EXPECT_TRUE(std::isfinite(fields().pixelsPerSecond));
  EXPECT_FALSE(scale().level(0)->isDisplayed());
}

TEST_F(GanttLayoutTimeAxisTest, LevelsTooNarrowForADigitAreHidden) {
  struct Case {
    const char* name;
    std::vector<int32_t> units;
    double pixelsPerDay;
    bool keepAll;
    std::vector<bool> displayed;
  };
  // At 3 pixels a day a month still has about 90 pixels, so only the days go. A lone level stays
  // however narrow it is, since the scale would otherwise show nothing, and keepAllLevels
  // overrides the width even at 0.01 pixels a day.
  const Case cases[] = {
      {"days hidden, months kept at 3 pixels a day", {kDay, kMonth}, 3, false, {false, true}},
      {"both kept at 40 pixels a day", {kDay, kMonth}, 40, false, {true, true}},
      {"a lone day level is displayed after all", {kDay}, 2, false, {true}},
      {"the host keeps every level", {kDay, kMonth}, 0.01, true, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (scale().levelCount() > 1) scale().deleteLevel(scale().level(1));
    // The levels are filled as in giveLevels, which takes an initializer_list and so cannot be
    // given a vector. Only level 0 is left from the previous case, and the loop reuses it.
    for (std::size_t i = 0; i < c.units.size(); ++i) {
      ITimeScaleItem* level = i == 0 ? scale().level(0) : scale().addLevel();
      level->setUnit(c.units[i]);
      level->setRepetition(1);
    }
    source().modelScale = c.pixelsPerDay / kSecondsPerDay;
    source().keepAllLevels = c.keepAll;
    layout();
    // Level 0 stays the same object through the cases: hidden in the first and shown in the
    // second, so the layout must also switch a flag back on.
    EXPECT_EQ(displayed(), c.displayed);
  }
}

TEST_F(GanttLayoutTimeAxisTest, ALevelWithoutPeriodicalLabelsIsHidden) {
  giveLevels({kDay, kMonth});
  scale().level(1)->setShowPeriodicalLabels(false);
  // At 40 pixels a day both levels are wide enough, so only the missing periodical labels can hide
  // the months.
  source().modelScale = 40 / kSecondsPerDay;
  layout();
  EXPECT_EQ(displayed(), (std::vector<bool>{true, false}));
}

TEST_F(GanttLayoutTimeAxisTest, TheBandTakesItsHeightAtTheScalesSideUnlessTheHostSetsOne) {
  giveLevels({kDay, kMonth});
  source().modelScale = 40 / kSecondsPerDay;
  // This makes 21 pixels a level, 42 for the two levels of this test.
  const int32_t perLevel = 3 + 3 + 1 + 14;
  struct Case {
    const char* name;
    int32_t location;
    std::optional<int32_t> explicitTop;
    int32_t top, bottom;
  };
  // A scale at the left takes no band at the top or bottom. A top height set by the host stands
  // beside the scale's own band at the bottom; nullopt leaves the heights to the layout.
  const Case cases[] = {{"top", 0, std::nullopt, 2 * perLevel, 0},
                        {"bottom", 1, std::nullopt, 0, 2 * perLevel},
                        {"left", 2, std::nullopt, 0, 0},
                        {"bottom with a top set by the host", 1, 12, 12, 2 * perLevel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scale().setLocation(c.location);
    results().setExplicitTopBandHeight(c.explicitTop);
    layout();
    // The height of the scale itself is the same for every location, even where neither band uses
    // it.
    EXPECT_EQ(fields().scaleBandHeight, 2 * perLevel);
    EXPECT_EQ(results().getTopBandHeight(), c.top);
    EXPECT_EQ(results().getBottomBandHeight(), c.bottom);
    // The body is what the bands leave of the 600 by 300 plot; in the last case it runs from 12 to
    // 300 - 42 = 258.
    EXPECT_EQ(fields().bodyRect, core::Rect(0, c.top, 600, 300 - c.bottom));
  }
}

TEST_F(GanttLayoutTimeAxisTest, WhileAnIntervalIsDraggedTheDisplayedLevelsStay) {
  giveLevels({kDay, kMonth});
  scale().level(0)->setDisplayed(true);
  // One pixel a day would normally hide the day level, as 3 pixels already do; the tracked flag is
  // what keeps it displayed.
  source().modelScale = 1 / kSecondsPerDay;
  source().tracked = true;
  layout();
  EXPECT_EQ(displayed(), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace chart::test
