/*
 * Checks how a time-scale label gets its pattern. One test measures the widest day and month names
 * of a language; the ladder tests then pass such widths, a unit, a day format, a room in
 * characters and the units shown on other levels to autoLabelPattern and compare the pattern
 * chosen. The expected strings depend on the widths in kEnglish, so changing that constant moves
 * the limits in the table.
 */
#include "gantt/TimeScaleLabelFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace chart {
namespace {

// The English names: "Wed", "Wednesday", "Sep", "September".
constexpr NameWidths kEnglish{3, 9, 3, 9};

// Builds the set through add, so the tables name units by number and the flags are set by the code
// under test.
ShownUnits shown(std::initializer_list<int32_t> units) {
  ShownUnits result;
  for (int32_t unit : units) result.add(unit);
  return result;
}

TEST(TimeScaleLabelFormat, NameWidthsAreTheWidestNamesOfTheLanguage) {
  // A date in the last days of a year: the days and months after it fall in the next year, and the
  // widths must still cover all names.
  const core::Date today(2026, 12, 27);
  EXPECT_EQ(measureNameWidths(core::DateFormat::english(), today), kEnglish);
  // "пн", "воскресенье", "янв", "сентябрь".
  EXPECT_EQ(measureNameWidths(core::DateFormat::russian(), today), (NameWidths{2, 11, 3, 8}));
}

TEST(TimeScaleLabelFormat, LadderChoosesTheMostDetailedPatternThatFits) {
  struct Case {
    const char* name;
    int32_t unit;
    int32_t dayFormat;
    int32_t room;
    ShownUnits shown;
    std::u16string expected;
  };
  // Rooms sit at or just below a limit. "dd MMMM yyyy" needs 2 + 1 + 9 + 1 + 4 = 17 characters
  // with the widest month name, so room 17 gets it, while room 11 only fits "dd MMM yyyy".
  const Case cases[] = {
      {"room below 2 is empty", 70, 3, 1, {}, u""},
      {"month day with a year level", 30, 1, 9, shown({70}), u"dd.MM"},
      {"month day without a year level", 30, 1, 9, {}, u"dd.MM.yy"},
      {"month day, room for the short month name", 30, 1, 11, {}, u"dd MMM yyyy"},
      {"month day, room for the full month name", 30, 1, 17, {}, u"dd MMMM yyyy"},
      {"week day narrower than the short name", 30, 2, 2, {}, u""},
      {"week day, short name", 30, 2, 8, {}, u"EEE"},
      {"month day week day, a month level shown", 30, 3, 40, shown({50}), u"dd EEEE"},
      {"month day week day, widest", 30, 3, 27, {}, u"dd MMMM yyyy EEEE"},
      {"week day month day, short name only", 30, 4, 5, {}, u"EEE"},
      {"week day month day, year shown", 30, 4, 30, shown({70}), u"EEEE dd.MM"},
      {"hour without a day level", 20, 3, 6, {}, u"dd HH"},
      {"hour with a day level", 20, 3, 40, shown({30}), u"HH"},
      {"minute with a month level", 10, 3, 40, shown({50}), u"dd HH:mm"},
      {"second, widest", 5, 3, 19, {}, u"dd.MM.yyyy HH:mm:ss"},
      {"week with a year level never adds the year", 40, 3, 40, shown({70}), u"dd MMMM"},
      {"week, short month name", 40, 3, 10, shown({70}), u"dd MMM"},
      {"week without other levels", 40, 3, 9, {}, u"dd.MM.yy"},
      {"month with a year level", 50, 3, 5, shown({70}), u"LLL"},
      {"month without a year level", 50, 3, 6, {}, u"MM.yy"},
      {"month, full name and year", 50, 3, 14, {}, u"LLLL yyyy"},
      {"quarter with a year level", 60, 3, 40, shown({70}), u"q"},
      {"quarter, short year", 60, 3, 5, {}, u"yy.q"},
      {"year, narrow", 70, 3, 3, {}, u"yy"},
      {"year", 70, 3, 4, {}, u"yyyy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pattern = autoLabelPattern(c.unit, c.dayFormat, c.room, c.shown, kEnglish);
    // An empty pattern is still a value: it means that nothing fits, while no value means that
    // there is no ladder for the unit or day format.
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(std::u16string(*pattern), c.expected);
  }
}

TEST(TimeScaleLabelFormat, UnitOrDayFormatWithoutLadderGivesNoPattern) {
  EXPECT_FALSE(autoLabelPattern(15, 3, 40, {}, kEnglish).has_value());
  // Day formats 1 to 4 have a ladder for unit 30; 0 and 5 lie just outside that range.
  EXPECT_FALSE(autoLabelPattern(30, 5, 40, {}, kEnglish).has_value());
  EXPECT_FALSE(autoLabelPattern(30, 0, 40, {}, kEnglish).has_value());
}

TEST(TimeScaleLabelFormat, UnitsOtherThanMinuteHourDayMonthYearSetNoFlag) {
  // Units 5, 40 and 60 have ladders of their own but must not shorten the labels of other levels,
  // so adding them leaves the five flags unset.
  const ShownUnits none = shown({5, 40, 60, 15});
  EXPECT_FALSE(none.minute || none.hour || none.day || none.month || none.year);
}

}  // namespace
}  // namespace chart
