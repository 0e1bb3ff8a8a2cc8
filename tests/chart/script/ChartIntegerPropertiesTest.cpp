// Integer properties written by scripts: a number whose whole part the int32 setting cannot hold
// is refused with the mismatch error instead of being held to the end of the range; within it
// each property keeps its own range, and the painters take any stored count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"

namespace chart::test {
namespace {

// Numbers are built from decimal text and written through the script driver to properties of the
// chart, its palette description and a scale, and separately to a trend line. The first test
// expects refusal outside int32 and an unchanged property. The second checks what each property
// stores or refuses inside that range. The third paints charts with extreme series limits, because
// those properties accept any int32 and the painters then have to cope.
class ChartIntegerPropertiesTest : public ScriptValueLimitsTest {};

// One property to write: the path leads from the chart to the object that owns it, and an empty
// path means the chart itself. The name only labels failures.
struct IntegerWrite {
  const char* name;
  ObjectPath object;
  std::u16string_view property;
};

TEST_F(ChartIntegerPropertiesTest, NumbersBeyondTheInt32RangeAreRefusedAndChangeNothing) {
  const IntegerWrite writes[] = {
      {"chart MaxSeriesCount", {}, u"MaxSeriesCount"},
      {"chart MaxSeriesPercent", {}, u"MaxSeriesPercent"},
      {"chart GradientPaletteMaxColors", {}, u"GradientPaletteMaxColors"},
      {"chart DefaultBubbleSize", {}, u"DefaultBubbleSize"},
      {"chart DonutChartInnerRadius", {}, u"DonutChartInnerRadius"},
      {"chart BeginAngle", {}, u"BeginAngle"},
      {"chart PointCount", {}, u"PointCount"},
      {"chart SeriesCount", {}, u"SeriesCount"},
      {"palette description GradientPaletteMaxColors",
       {u"ColorPaletteDescription"},
       u"GradientPaletteMaxColors"},
      {"scale MaxLabelRows", {u"PlotArea", u"ValuesScale"}, u"MaxLabelRows"},
  };
  for (const IntegerWrite& w : writes) {
    // 2147483648 and -2147483649 are the nearest integers outside int32. 9223372036854775808 is
    // 2^63, one more than int64 holds, and 1e400 is beyond a double, so a conversion through
    // either of those types on the way to int32 is put to the test as well.
    for (const char* text :
         {"1e400", "-1e400", "2147483648", "-2147483649", "9223372036854775808"}) {
      SCOPED_TRACE(std::string(w.name) + " = " + text);
      const core::Value chart = newChart();
      expectValueRefused(chart, objectAt(chart, w.object), w.property,
                         core::Value(core::Numeric::fromString(text)));
    }
  }
  // A trend line exists only after a series has been made and the line added to it, so it cannot
  // be reached by a path like the rows above and is checked by hand.
  const core::Value chart = newChart();
  driver().set(chart, u"SeriesCount", core::Value(1));
  const core::Value series =
      driver().call(driver().get(chart, u"Series"), u"Get", {core::Value(0)});
  const core::Value line = driver().call(driver().get(series, u"Trendlines"), u"Add");
  // The degree is read before the refused write, so the test needs no knowledge of the default.
  const core::Value degree = driver().get(line, u"ApproximationDegree");
  EXPECT_THROW(
      driver().set(line, u"ApproximationDegree", core::Value(core::Numeric::fromString("1e400"))),
      core::property_value_mismatch);
  EXPECT_TRUE(driver().get(line, u"ApproximationDegree").equals(degree));
}

TEST_F(ChartIntegerPropertiesTest, EachPropertyKeepsItsOwnRangeWithinInt32) {
  struct Case {
    const char* name;
    ObjectPath object;
    std::u16string_view property;
    // Decimal text brings fractions and limits into the number exactly, with no rounding by a C++
    // literal.
    const char* written;
    /// The value read back, or none when the write is refused.
    std::optional<int32_t> stored;
  };
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  // The range is applied to the whole part, cut toward zero. So -2147483648.5 becomes -2147483648
  // and 2147483647.9 becomes 2147483647, and both fit although the written numbers lie outside.
  // The same colour count of -1 is refused by the chart but stored as 0 by its palette
  // description, so the two properties must not share one check.
  const Case cases[] = {
      {"the chart's row refuses a negative colour count",
       {},
       u"GradientPaletteMaxColors",
       "-1",
       std::nullopt},
      // The description's own row stores a negative count as 0 (no limit).
      {"the description stores a negative count as 0",
       {u"ColorPaletteDescription"},
       u"GradientPaletteMaxColors",
       "-1",
       0},
      {"the description takes the whole part of the largest",
       {u"ColorPaletteDescription"},
       u"GradientPaletteMaxColors",
       "2147483647.9",
       kHighest},
      // MaxSeriesCount and MaxSeriesPercent take any integer.
      {"MaxSeriesCount -1", {}, u"MaxSeriesCount", "-1", -1},
      {"MaxSeriesCount lowest, whole part toward zero",
       {},
       u"MaxSeriesCount",
       "-2147483648.5",
       kLowest},
      {"MaxSeriesPercent lowest", {}, u"MaxSeriesPercent", "-2147483648", kLowest},
      {"MaxSeriesPercent highest", {}, u"MaxSeriesPercent", "2147483647", kHighest},
      {"DonutChartInnerRadius 101", {}, u"DonutChartInnerRadius", "101", std::nullopt},
      {"DefaultBubbleSize of a fraction", {}, u"DefaultBubbleSize", "12.99", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value chart = newChart();
    const core::Value object = objectAt(chart, c.object);
    const core::Value value(core::Numeric::fromString(c.written));
    // An empty result means that the write has to throw, and there is then nothing to read back.
    if (!c.stored) {
      EXPECT_THROW(driver().set(object, c.property, value), core::property_value_mismatch);
      continue;
    }
    driver().set(object, c.property, value);
    EXPECT_EQ(driver().get(object, c.property).getNumeric(), core::Numeric(*c.stored));
  }
}

TEST_F(ChartIntegerPropertiesTest, AnyStoredSeriesLimitPaints) {
  for (const char16_t* type : {u"Line", u"Column", u"Pie", u"Scatter", u"Bubble"}) {
    for (const char16_t* mode : {u"Limited", u"Percent"}) {
      for (int32_t limit :
           {std::numeric_limits<int32_t>::min(), -1, 0, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(utf8(tql::WString(type)) + ", " + utf8(tql::WString(mode)) + ", " +
                     std::to_string(limit));
        const core::Value chart = newChart();
        driver().set(chart, u"PointCount", core::Value(3));
        driver().set(chart, u"SeriesCount", core::Value(4));
        // The values run from 1 to 1 + 2 + 3 = 6, so each cell is positive and no series or point
        // adds up to zero. A failure then points to the limit and not to empty data.
        for (int32_t point = 0; point < 3; ++point)
          for (int32_t series = 0; series < 4; ++series)
            driver().call(
                chart, u"SetValue",
                {core::Value(point), core::Value(series), core::Value(1 + point + series)});
        driver().set(chart, u"ChartType", enumValue(u"ChartType", type));
        driver().set(chart, u"MaxSeries", enumValue(u"MaxSeries", mode));
        // Both limits get the number, so the extreme value is in place whichever of the two modes
        // is chosen.
        driver().set(chart, u"MaxSeriesCount", core::Value(limit));
        driver().set(chart, u"MaxSeriesPercent", core::Value(limit));
        EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(60), core::Value(40)}));
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
