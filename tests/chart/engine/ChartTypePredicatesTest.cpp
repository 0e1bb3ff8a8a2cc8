// Which chart types belong to which family, as one table over every type number.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/ChartTypePredicates.h"

namespace chart {
namespace {

// The overload is picked by the return type of the predicate a column calls, so yes-or-no
// predicates and those that may defer to the renderer end up in the same one-character form and
// can share a row. A predicate whose return type changes from one to the other still compiles
// here, and its column then yields other characters.
char cell(bool value) { return value ? '1' : '.'; }

// There is no default branch, so a compiler that checks switches over enums can point out an
// enumerator added later. A value that matches no case falls through to '?', a character that no
// expected row uses, so it fails the comparison instead of passing as a No.
char cell(TypeAnswer answer) {
  switch (answer) {
    case TypeAnswer::Yes:
      return '1';
    case TypeAnswer::No:
      return '.';
    case TypeAnswer::AskRenderer:
      return 'R';
  }
  return '?';
}

// Ties a label for failure messages to a call that needs nothing but the chart type. Predicates
// that also take a version or a flag have that argument fixed inside the lambda, which is why one
// predicate can fill two or three columns: isTypeInColumnBarScatterPieSetByVersion has one each
// for 80315, 80322 and 80323.
struct PredicateColumn {
  // Printed when the column's comparison fails. It is not used for lookup: a column is matched to
  // its expected character by position alone.
  const char* name;
  std::function<char(ChartType)> evaluate;
};

// One character per column: '1' true, '.' false, 'R' the renderer of the type decides.
// Versions: 80315 is the last host without the extended sets, 80322 the last without pies among
// the column-like types.
const PredicateColumn kColumns[] = {
    {"isTypeInLineColumnPieScatterSet@80315",
     [](ChartType t) { return cell(isTypeInLineColumnPieScatterSet(t, 80315)); }},
    {"isTypeInLineColumnPieScatterSet@80316",
     [](ChartType t) { return cell(isTypeInLineColumnPieScatterSet(t, 80316)); }},
    {"isTypeInColumnBarScatterPieSetByVersion@80315",
     [](ChartType t) { return cell(isTypeInColumnBarScatterPieSetByVersion(t, 80315)); }},
    {"isTypeInColumnBarScatterPieSetByVersion@80322",
     [](ChartType t) { return cell(isTypeInColumnBarScatterPieSetByVersion(t, 80322)); }},
    {"isTypeInColumnBarScatterPieSetByVersion@80323",
     [](ChartType t) { return cell(isTypeInColumnBarScatterPieSetByVersion(t, 80323)); }},
    {"isFlatAxisType@80315", [](ChartType t) { return cell(isFlatAxisType(t, 80315)); }},
    {"isFlatAxisType@80316", [](ChartType t) { return cell(isFlatAxisType(t, 80316)); }},
    {"typeSupportsSplines without a line series",
     [](ChartType t) { return cell(typeSupportsSplines(t, false)); }},
    {"typeSupportsSplines with a line series",
     [](ChartType t) { return cell(typeSupportsSplines(t, true)); }},
    {"typeSupportsSemitransparency@80315",
     [](ChartType t) { return cell(typeSupportsSemitransparency(t, 80315)); }},
    {"typeSupportsSemitransparency@80316",
     [](ChartType t) { return cell(typeSupportsSemitransparency(t, 80316)); }},
    {"isPieOrGaugeLikeType", [](ChartType t) { return cell(isPieOrGaugeLikeType(t)); }},
    {"typeRendererSupportsFeature",
     [](ChartType t) { return cell(typeRendererSupportsFeature(t)); }},
    {"typeHasFilledShapes", [](ChartType t) { return cell(typeHasFilledShapes(t)); }},
    {"isStackedOrNormalizedColumnBarType",
     [](ChartType t) { return cell(isStackedOrNormalizedColumnBarType(t)); }},
    {"isGaugeType", [](ChartType t) { return cell(isGaugeType(t)); }},
    {"isRadarType", [](ChartType t) { return cell(isRadarType(t)); }},
    {"isColumnOrBarType", [](ChartType t) { return cell(isColumnOrBarType(t)); }},
    {"isColumnOrBarNonNormalizedType",
     [](ChartType t) { return cell(isColumnOrBarNonNormalizedType(t)); }},
    {"isTypeInColumnBarGraphSurfaceSet",
     [](ChartType t) { return cell(isTypeInColumnBarGraphSurfaceSet(t)); }},
    {"isTypeOutsideStackedNormalizedPieRadarSet",
     [](ChartType t) { return cell(isTypeOutsideStackedNormalizedPieRadarSet(t)); }},
    {"isSurfaceType", [](ChartType t) { return cell(isSurfaceType(t)); }},
    {"isLineType", [](ChartType t) { return cell(isLineType(t)); }},
    {"typeHasPointsScale", [](ChartType t) { return cell(typeHasPointsScale(t)); }},
    {"typeHasValuesScale", [](ChartType t) { return cell(typeHasValuesScale(t)); }},
    {"isNormalizedOrDonutType", [](ChartType t) { return cell(isNormalizedOrDonutType(t)); }},
    {"isTypeWithoutRadarGaugeFunnelPieDonut",
     [](ChartType t) { return cell(isTypeWithoutRadarGaugeFunnelPieDonut(t)); }},
    {"isTypeWithoutGaugeFunnelPieDonut",
     [](ChartType t) { return cell(isTypeWithoutGaugeFunnelPieDonut(t)); }},
    {"isBarType", [](ChartType t) { return cell(isBarType(t)); }},
    {"isStackedType", [](ChartType t) { return cell(isStackedType(t)); }},
    {"isTypeInColumnBarGraphScatterSet",
     [](ChartType t) { return cell(isTypeInColumnBarGraphScatterSet(t)); }},
    {"isConnectedPointsType", [](ChartType t) { return cell(isConnectedPointsType(t)); }},
    {"isAreaType", [](ChartType t) { return cell(isAreaType(t)); }},
    {"isPieOrDonutType", [](ChartType t) { return cell(isPieOrDonutType(t)); }},
    {"isTypeInCeilTapeWaterfallSurfaceSet",
     [](ChartType t) { return cell(isTypeInCeilTapeWaterfallSurfaceSet(t)); }},
    {"typeOffersPointsConnection", [](ChartType t) { return cell(typeOffersPointsConnection(t)); }},
    {"isScatterOrBubbleType", [](ChartType t) { return cell(isScatterOrBubbleType(t)); }},
    {"isStockType", [](ChartType t) { return cell(isStockType(t)); }},
    {"isPieType", [](ChartType t) { return cell(isPieType(t)); }},
    {"isDonutType", [](ChartType t) { return cell(isDonutType(t)); }},
    {"isIsometricType", [](ChartType t) { return cell(isIsometricType(t)); }},
    {"isColumnType", [](ChartType t) { return cell(isColumnType(t)); }},
    {"isAxisFamilyType", [](ChartType t) { return cell(isAxisFamilyType(t)); }},
    {"isColumnOrBar3DType", [](ChartType t) { return cell(isColumnOrBar3DType(t)); }},
    {"typeHasCategoryColumns", [](ChartType t) { return cell(typeHasCategoryColumns(t)); }},
};

// Each row pins the answers of all 45 columns for one type number, so a change to a shared set
// shows up for exactly the types it touches. Adding, removing or moving a column means editing the
// character at the same position in every row.
TEST(ChartTypePredicatesTest, EveryPredicateOverEveryType) {
  struct Case {
    const char* name;
    // Held as a plain number and converted by chartTypeOf at the call, so that rows can also carry
    // numbers that no chart type has, such as -1 and 47.
    int32_t chartType;
    // The columns above in order, in groups of five for reading.
    const char* expected;
  };
  // Pie starts with "11..1": it is in the first set at 80315 and 80316, but in the second set only
  // at 80323, not at 80315 or 80322. Column has ".1.1R" as its second group: a flat axis type from
  // 80316 on, splines only with a line series, and semitransparency at 80315 left to the renderer.
  // The last four rows go past both ends of the numbers 0 to 46; there the spline,
  // semitransparency and isPieOrGaugeLikeType columns give 'R',
  // isTypeOutsideStackedNormalizedPieRadarSet gives '1' and the rest give '.'.
  const Case cases[] = {
      // clang-format off
      {"Line", 0, "11... .111R RR1R. ..... 1.111 .11.. .1... 1.... ..1.."},
      {"Step", 1, "11... .1RRR RR1R. ..... 1.111 .11.. .1... ..... ..1.."},
      {"Area", 2, ".1... .1111 1R11. ..... 1..11 .11.. .11.. ..... ..1.."},
      {"StackedArea", 3, ".1... .111R 1R11. ..... ...11 .11.1 .11.. ..... ..1.."},
      {"Column", 4, "11111 .1.1R RR11. ..111 1..11 .11.. 1.... ..... .11.1"},
      {"StackedColumn", 5, "11.11 .1.1R RR111 ..111 1..11 .11.1 ..... ..... .11.1"},
      {"Column3D", 6, "11111 ...1R RR11. ..111 1..11 .11.. 1.... ..... .1111"},
      {"StackedColumn3D", 7, "11.11 ...1R RR111 ..111 1..11 .11.1 ..... ..... .1111"},
      {"Bar", 8, "11111 .1.1R RR11. ..111 1..11 .111. 1.... ..... ..1.1"},
      {"StackedBar", 9, ".1.11 .1.1R RR111 ..111 1..11 .1111 ..... ..... ..1.1"},
      {"Bar3D", 10, "11111 ...1R RR11. ..111 1..11 .111. 1.... ..... ..111"},
      {"StackedBar3D", 11, ".1.11 ...1R RR111 ..111 1..11 .1111 ..... ..... ..111"},
      {"Pie", 12, "11..1 ..RRR R1R1. ..... ..... ....1 ...1. ...1. ....."},
      {"Pie3D", 13, "11..1 ..RRR R1R1. ..... ..... ....1 ...1. ...1. ....."},
      {"Stock", 14, "..... ..RRR RR1R. ..... 1..11 .11.. ..... ..1.. ..1.1"},
      {"OpenHighLowClose", 15, "..... ..RRR RR11. ..... 1..11 .11.. ..... ..1.. ..1.1"},
      {"BarGraph", 16, "..... ..RR1 1R11. ....1 1.... .11.. 1.... ..... 1...1"},
      {"CeilGraph", 17, "..... ..111 1R11. ....1 1.... .11.. ....1 ..... 1...."},
      {"TapeGraph", 18, "..... ..111 1R11. ....1 1.... .11.. ....1 ..... 1...."},
      {"PyramidGraph", 19, "..... ..RR1 1R11. ....1 1.... .11.. 1.... ..... 1...1"},
      {"Waterfall", 20, "..... ..111 1R11. ....1 1.... .11.. ....1 ..... 1...."},
      {"WireframeSurface", 21, "..... ..RRR RR1R. ....1 11... .11.. ....1 ..... 1...1"},
      {"Surface", 22, "..... ..RRR RR11. ....1 1.... .11.. ....1 ..... 1...1"},
      {"ConvexSurface", 23, "..... ..RRR RR11. ....1 11... .11.. ....1 ..... 1...1"},
      {"ConcaveSurface", 24, "..... ..RRR RR11. ....1 11... .11.. ....1 ..... 1...1"},
      {"ShadedSurface", 25, "..... ..RRR RR11. ....1 11... .11.. ....1 ..... 1...1"},
      {"StackedLine", 26, "11... .111R RR1R. ..... ..111 .11.1 .1... 1.... ..1.."},
      {"NormalizedArea", 27, ".1... .111R 1RR1. ..... ...11 111.. .11.. ..... ..1.."},
      {"NormalizedColumn", 28, "11.11 .1RRR RRR11 ..1.1 ...11 111.. ..... ..... .11.1"},
      {"NormalizedColumn3D", 29, "11.11 ..RRR RRR11 ..1.1 ...11 111.. ..... ..... .1111"},
      {"NormalizedBar", 30, ".1.11 .1RRR RRR11 ..1.1 ...11 1111. ..... ..... ..1.1"},
      {"NormalizedBar3D", 31, ".1.11 ..RRR RRR11 ..1.1 ...11 1111. ..... ..... ..111"},
      {"Honeycomb", 32, "..... ..RRR RR11. ....1 1.... .11.. ..... ..... 1...1"},
      {"RadarLine", 33, "..... ..RRR RR1R. .1... ..111 ..1.. .1... 1.... ....."},
      {"RadarArea", 34, "..... ..RRR RR11. .1... ...11 ..1.. .11.. ..... ....."},
      {"RadarStackedLine", 35, "..... ..RRR RR1R. .1... ..111 ..1.1 .1... 1.... ....."},
      {"RadarStackedArea", 36, "..... ..RRR RR11. .1... ...11 ..1.1 .11.. ..... ....."},
      {"RadarNormalizedArea", 37, "..... ..RRR RRR1. .1... ...11 1.1.. .11.. ..... ....."},
      {"Gauge", 38, "..... ..RRR R111. 1.... 1...1 ..... ..... ..... ....."},
      {"Funnel", 39, "..... ..RRR RRRR. ..... 1.... ..... ..... ..... ....."},
      {"Funnel3D", 40, "..... ..RRR RRRR. ..... 1.... ..... ..... ..... ....."},
      {"NormalizedFunnel", 41, "..... ..RRR RRRR. ..... 1.... ..... ..... ..... ....."},
      {"NormalizedFunnel3D", 42, "..... ..RRR RRRR. ..... 1.... ..... ..... ..... ....."},
      {"Scatter", 43, "11111 ..11R RR1R. ..... 1.111 .11.. 11... 11... ....."},
      {"Bubble", 44, "11111 ..111 1R11. ..... 1.111 .11.. 11... 11... ....."},
      {"Donut", 45, "11..1 ..RRR RRR1. ..... ..... 1...1 ...1. ....1 ....."},
      {"Donut3D", 46, "11..1 ..RRR RRR1. ..... ..... 1...1 ...1. ....1 ....."},
      {"-1", -1, "..... ..RRR RR... ..... 1.... ..... ..... ..... ....."},
      {"47", 47, "..... ..RRR RR... ..... 1.... ..... ..... ..... ....."},
      {"lowest", std::numeric_limits<int32_t>::min(), "..... ..RRR RR... ..... 1.... ..... ..... ..... ....."},
      {"highest", std::numeric_limits<int32_t>::max(), "..... ..RRR RR... ..... 1.... ..... ..... ..... ....."},
      // clang-format on
  };
  for (const Case& c : cases) {
    // Puts the type's name into a failure message; together with the column name streamed below,
    // that identifies the single cell that differs.
    SCOPED_TRACE(c.name);
    // The row without its grouping spaces, so that the index of a character equals the index of
    // its column. Nine groups of five characters leave 45.
    std::string expected;
    for (const char* p = c.expected; *p; ++p)
      if (*p != ' ') expected += *p;
    // Has to come before the loop, which indexes the row by column number and would read beyond a
    // row that is too short. As an ASSERT it ends the whole test at the first row of the wrong
    // length, since a shifted row would only produce misleading mismatches.
    ASSERT_EQ(expected.size(), std::size(kColumns));
    // The comparison is an EXPECT, so a row with several wrong cells reports each of them in one
    // run.
    for (std::size_t i = 0; i < std::size(kColumns); ++i)
      EXPECT_EQ(kColumns[i].evaluate(chartTypeOf(c.chartType)), expected[i]) << kColumns[i].name;
  }
}

// Equality of the two numbers is enough for a Yes, even for 99, which is no chart type. Two
// different numbers give AskRenderer however close the types are: Funnel (39) and Funnel3D (40)
// are not settled here, and neither is a pair with -1 in it.
TEST(ChartTypePredicatesTest, CompatibilityAsksTheRendererForOtherTypes) {
  struct Case {
    const char* name;
    int32_t currentType;
    int32_t otherType;
    TypeAnswer expected;
  };
  const Case cases[] = {
      {"the same type", 43, 43, TypeAnswer::Yes},
      {"the same number outside the types", 99, 99, TypeAnswer::Yes},
      {"another type", 39, 40, TypeAnswer::AskRenderer},
      {"a number outside the types", 4, -1, TypeAnswer::AskRenderer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the TypeAnswer itself rather than a bool, so an AskRenderer that turned into a No
    // is caught as well.
    EXPECT_EQ(isTypeCompatibleWith(chartTypeOf(c.currentType), chartTypeOf(c.otherType)),
              c.expected);
  }
}

// The predicate takes the raw label number, so it has to cope with values outside the known label
// types; -1 and the lowest int32_t must both give false.
TEST(ChartTypePredicatesTest, LabelTypesThatShowPercent) {
  struct Case {
    const char* name;
    int32_t labelType;
    bool expected;
  };
  // The numbers follow no simple rule that could replace the list: 3 and 4 show percent but 5 does
  // not, 6 and 7 do but 8 does not, and from 9 to 15 it is the odd ones. A test for parity or for
  // a range would break some of these rows.
  const Case cases[] = {
      {"None", 0, false},
      {"Series", 1, false},
      {"Value", 2, false},
      {"Percent", 3, true},
      {"SeriesPercent", 4, true},
      {"SeriesValue", 5, false},
      {"SeriesValuePercent", 6, true},
      {"ValuePercent", 7, true},
      {"Point", 8, false},
      {"PointPercent", 9, true},
      {"PointValue", 10, false},
      {"PointValuePercent", 11, true},
      {"SeriesPoint", 12, false},
      {"SeriesPointPercent", 13, true},
      {"SeriesPointValue", 14, false},
      {"SeriesPointValuePercent", 15, true},
      {"ValueSize", 16, false},
      {"PointValueSize", 22, false},
      {"-1", -1, false},
      {"lowest", std::numeric_limits<int32_t>::min(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(labelTypeShowsPercent(c.labelType), c.expected);
  }
}

}  // namespace
}  // namespace chart
