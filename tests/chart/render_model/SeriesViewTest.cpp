/*
 * Checks how a series view stores and answers its values, falls back where a setting is missing,
 * picks its point view and writes the text of a hit. Positions that run 1, 2, ... n are counted
 * instead of held, and expectPositionsRead compares the reads with a plain column, so that both
 * forms look alike to a caller. Tests of storage alone build a series without a host. Those that
 * need layout, scales or stacking get it from FakePlot, whose addSeries fills the table and
 * updates the scales. The text tests also put a chart behind the plot, since tooltips and formats
 * come from there.
 */
#include "render_model/SeriesView.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "SeriesViewTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartValueData.h"
#include "engine/SeriesData.h"
#include "paint/HitRecord.h"
#include "render_model/Column3DPointView.h"
#include "render_model/ColumnPointView.h"
#include "render_model/LinePointView.h"
#include "render_model/Pie3DPointView.h"
#include "render_model/PiePointView.h"

namespace chart {
namespace {

// Runs a ValueCell and a std::optional<double> side by side through the same questions, with the
// optional as the reference for each answer.
TEST(SeriesViewValues, AValueCellAnswersAsAnOptionalDoubleDoes) {
  // Nothing is kept as one NaN pattern: every double, every NaN among them, must stay a value.
  const double sentinelPattern = std::bit_cast<double>(uint64_t{0x7FF40000000000A5});
  const std::vector<std::optional<double>> cases = {
      std::nullopt,
      0.0,
      -0.0,
      1.5,
      -1e308,
      std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      -std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::signaling_NaN(),
      sentinelPattern,
      std::numeric_limits<double>::denorm_min(),
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::optional<double>& expected = cases[i];
    const ValueCell cell = expected ? ValueCell(*expected) : ValueCell(std::nullopt);
    ASSERT_EQ(cell.has_value(), expected.has_value());
    EXPECT_EQ(static_cast<bool>(cell), expected.has_value());
    // NaN is unequal to itself, so EXPECT_EQ would fail on a correct cell; NaN cases are left to
    // the isnan check below.
    if (!expected || !std::isnan(*expected)) {
      EXPECT_EQ(cell.value_or(7.0), expected.value_or(7.0));
    }
    // Bits are compared because == takes 0.0 and -0.0 for equal and would miss a lost sign.
    if (expected && !std::isnan(*expected)) {
      EXPECT_EQ(std::bit_cast<uint64_t>(*cell), std::bit_cast<uint64_t>(*expected));
    }
    // A NaN has to stay a present NaN, but its payload and sign may change: no bits are compared
    // here.
    if (expected && std::isnan(*expected)) {
      EXPECT_TRUE(std::isnan(*cell));
    }
    EXPECT_EQ(std::optional<double>(cell).has_value(), expected.has_value());
    // Each pair is compared, a case with itself included: two empty cells are equal, 0.0 equals
    // -0.0, and a NaN cell differs even from its own copy.
    for (std::size_t j = 0; j < cases.size(); ++j)
      EXPECT_EQ(cell == ValueCell(cases[j]), expected == cases[j]) << "against " << j;
    ValueCell reset = cell;
    reset.reset();
    EXPECT_FALSE(reset.has_value());
  }
  // With no room for a separate flag, emptiness has to be encoded in the eight bytes of the double
  // itself, which is why the NaN cases above matter.
  static_assert(sizeof(ValueCell) == sizeof(double), "a cell is its double");
}

/// Every read of column 0 (the positions) answers as the held column expected does, cell for cell
/// and bit for bit, inside it and beyond both ends.
void expectPositionsRead(SeriesView& series, const ValueColumn& expected) {
  // The series must already have a table. A failed ASSERT leaves only this helper, so the calling
  // test carries on after it.
  const ValueColumnView column = series.columnAt(0);
  ASSERT_TRUE(static_cast<bool>(column));
  ASSERT_EQ(column.size(), expected.size());
  EXPECT_EQ(column.empty(), expected.empty());
  EXPECT_EQ(series.pointCount(), static_cast<int32_t>(expected.size()));
  // Compares presence first and then bits, so that a NaN matches the same NaN and 0.0 does not
  // pass for -0.0. ValueCell's own == would do neither.
  auto sameCell = [](const ValueCell& a, const ValueCell& b) {
    return a.has_value() == b.has_value() &&
           (!a.has_value() || std::bit_cast<uint64_t>(*a) == std::bit_cast<uint64_t>(*b));
  };
  // Counted by hand to prove that the iterator stops at the right place: the assertion in the loop
  // catches a walk that is too long before expected is indexed, the check after it one that is too
  // short.
  std::size_t read = 0;
  for (const ValueCell cell : column) {
    ASSERT_LT(read, expected.size());
    EXPECT_TRUE(sameCell(cell, expected[read])) << "iterated cell " << read;
    ++read;
  }
  EXPECT_EQ(read, expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Reports the first wrong cell and stops, since a column of 100000 cells could otherwise give
    // as many failures.
    if (!sameCell(column[i], expected[i]) ||
        !sameCell(series.pointCell(static_cast<int32_t>(i)), expected[i])) {
      ADD_FAILURE() << "cell " << i;
      break;
    }
  }
  const auto n = static_cast<std::ptrdiff_t>(expected.size());
  // For an empty column these are -1, 0 and 1, so even index 0 has to answer with an empty cell.
  for (const std::ptrdiff_t outside : {std::ptrdiff_t{-1}, n, n + 1}) {
    EXPECT_FALSE(column.cellOr(outside).has_value()) << outside;
    EXPECT_FALSE(series.pointCell(static_cast<int32_t>(outside)).has_value()) << outside;
  }
  const ValueColumn copy = column.toColumn();
  ASSERT_EQ(copy.size(), expected.size());
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (!sameCell(copy[i], expected[i])) {
      ADD_FAILURE() << "copied cell " << i;
      break;
    }
  }
}

TEST(SeriesViewValues, CountedPositionsAnswerAsTheHeldColumnOfOneToNDoes) {
  // Covers the empty table, the shortest ones and one long enough to show an error that builds up
  // along the column.
  for (const std::size_t n :
       {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{100000}}) {
    SCOPED_TRACE(n);
    ValueColumn positions, values;
    for (std::size_t i = 0; i < n; ++i) {
      positions.push_back(static_cast<double>(i + 1));
      // Leaves a gap at indexes 1, 4, 7 and so on: the values begin 0, empty, 1, 1.5, empty. Gaps
      // in the values must not stop the positions from being counted.
      values.push_back(i % 3 == 1 ? ValueCell() : ValueCell(0.5 * static_cast<double>(i)));
    }
    // Every way a table comes in: each leaves the positions counted, and each reads the same.
    struct Way {
      const char* name;
      std::function<void(SeriesView&)> fill;
    };
    // The lambdas capture positions and values by reference and copy from them, so each way starts
    // from the same cells. The last way first stores 7 and 9, which are not counted, and then has
    // to switch to counting when column 0 is replaced.
    const Way ways[] = {
        {"counted values", [&](SeriesView& s) { s.setCountedValues(ValueColumn(values)); }},
        {"table copied",
         [&](SeriesView& s) {
           const std::vector<ValueColumn> table{positions, values};
           s.setValues(table);
         }},
        {"table moved",
         [&](SeriesView& s) {
           s.setValues({positions, values});
         }},
        {"column 0 replaced",
         [&](SeriesView& s) {
           s.setValues({ValueColumn{7.0, 9.0}, values});
           s.setColumn(0, ValueColumn(positions));
         }},
    };
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      SeriesView series(nullptr, 7);
      way.fill(series);
      EXPECT_TRUE(series.countsPositions());
      EXPECT_EQ(series.columnCount(), 2);
      expectPositionsRead(series, positions);
      EXPECT_EQ(series.columnAt(1).toColumn(), values);
      // The table has columns 0 and 1, so index 2 gives a view that tests false, not an empty
      // column.
      EXPECT_FALSE(static_cast<bool>(series.columnAt(2)));
      // Written in place, the column is held from then on, with the same cells.
      ValueColumn* held = series.valueColumnAt(0);
      ASSERT_NE(held, nullptr);
      // Asking for the writable column is enough to end the counting, before anything is written.
      // The check for counted positions therefore has to come earlier.
      EXPECT_FALSE(series.countsPositions());
      EXPECT_EQ(*held, positions);
      expectPositionsRead(series, positions);
      if (n != 0) {
        (*held)[0] = 4.0;
        // Reading the 4 back through the series shows that the pointer leads to the series' own
        // column and not to a copy.
        EXPECT_EQ(series.pointCell(0), ValueCell(4.0));
      }
    }
  }
}

// Each case breaks the run 1 to n in its own way: a wrong start, a skipped number, an empty cell,
// a repeat, a tiny offset, a NaN, or a break only in the last cell.
TEST(SeriesViewValues, PositionsOtherThanOneToNAreHeldAsTheyCame) {
  // The next double after 1, about 2.2e-16 above it. Counting it as 1 would change the value read
  // back, so the match with 1 to n has to be exact.
  const double justAboveOne = std::nextafter(1.0, 2.0);
  const ValueColumn cases[] = {
      {2.0},
      {1.0, 3.0},
      {1.0, std::nullopt},
      {std::nullopt},
      {0.0, 1.0},
      {1.0, 2.0, 2.0},
      {justAboveOne, 2.0},
      {1.0, std::numeric_limits<double>::quiet_NaN()},
      {1.0, 2.0, 3.0, 5.0},
  };
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    SCOPED_TRACE(c);
    SeriesView series(nullptr, 7);
    series.setValues({cases[c], ValueColumn(cases[c].size(), ValueCell(1.0))});
    EXPECT_FALSE(series.countsPositions());
    expectPositionsRead(series, cases[c]);
    // Positions in order again are counted again; others again held.
    series.setColumn(0, ValueColumn{1.0});
    // Column 0 alone decides: it now has one cell, while the values column keeps the length of the
    // case, up to four.
    EXPECT_TRUE(series.countsPositions());
    series.setColumn(0, ValueColumn(cases[c]));
    EXPECT_FALSE(series.countsPositions());
    expectPositionsRead(series, cases[c]);
  }
  // Having no table differs from having one with no rows: with zero rows column 0 exists and is
  // empty, here there is no column to view or to write.
  SeriesView empty(nullptr, 7);
  EXPECT_FALSE(static_cast<bool>(empty.columnAt(0))) << "no table, no column";
  EXPECT_EQ(empty.pointCount(), 0);
  EXPECT_EQ(empty.valueColumnAt(0), nullptr);
}

TEST(SeriesViewValues, ALineLaidOutOverCountedPositionsIsTheOneOverHeldPositions) {
  std::vector<std::optional<double>> values;
  // Every seventh value from index 3 on is empty (3, 10, 17, ...), so the line has gaps. The
  // others run from 0 to 96 and stay inside the plot's fixed range of 0 to 100.
  for (int i = 0; i < 500; ++i) values.push_back(i % 7 == 3 ? std::nullopt : std::optional(i % 97));
  test::FakePlot plot;
  SeriesView& counted = plot.addSeries(7, 0, SeriesView::Line, values);
  ASSERT_TRUE(counted.countsPositions());
  RenderTransform context;
  context.area = core::Rect(0, 0, 600, 400);
  // Lays the series out anew and returns copies of the geometry and the flags, so the first result
  // survives the second layout. The static_cast relies on the series being of kind Line.
  auto lineOf = [&](SeriesView& series) {
    series.pointView()->layout(context);
    const auto& view = static_cast<LinePointView&>(*series.pointView());
    std::vector<bool> shown;
    for (std::size_t i = 0; i < values.size(); ++i)
      shown.push_back(view.lineShape()->isPointVisible(i));
    return std::make_pair(view.lineShape()->geometry(), shown);
  };
  const auto before = lineOf(counted);
  // Empty values keep their place in the line: 500 values give 500 points, and index i means the
  // same in both.
  ASSERT_EQ(before.first.line.size(), values.size());
  // Called only for its effect: it turns the counted positions into a held column, leaving the
  // cells as they are.
  counted.valueColumnAt(0);
  ASSERT_FALSE(counted.countsPositions());
  const auto after = lineOf(counted);
  EXPECT_EQ(after.first, before.first);
  EXPECT_EQ(after.second, before.second);
}

// A fallback applies only where nothing was set for an index. An empty start value within the list
// counts as set, so index 1 answers empty, neither 0 nor the last value.
TEST(SeriesViewValues, StartValuesFallBackAndPointStylesToo) {
  SeriesView series(nullptr, 7);
  EXPECT_EQ(series.startValue(3), ValueCell(0.0)) << "no start values: 0, present";
  series.setStartValues({1.0, std::nullopt, 4.0});
  EXPECT_EQ(series.startValue(7), ValueCell(4.0)) << "beyond them: the last";
  EXPECT_EQ(series.startValue(1), ValueCell());

  series.setDefaultPointStyle(fillStyle(0xFF111111u));
  series.setPointStyle(2, fillStyle(0xFF222222u));
  EXPECT_EQ(series.pointStyle(2), fillStyle(0xFF222222u));
  EXPECT_EQ(series.pointStyle(5), fillStyle(0xFF111111u));
  // Clearing drops the styles of single points but not the default, so point 2 goes back to the
  // default style.
  series.clearPointStyles();
  EXPECT_EQ(series.pointStyle(2), fillStyle(0xFF111111u));
}

TEST(SeriesViewValues, TheKindChoosesThePointViewAndTheSameScaleKeepsItsColumn) {
  test::FakePlot plot;
  SeriesView& series = plot.addSeries(7, 0, SeriesView::Line, {1.0});
  // Kept only to compare addresses while the kind stays Line; it is not used once the kind
  // changes.
  PointViewBase* line = series.pointView();
  EXPECT_NE(dynamic_cast<LinePointView*>(line), nullptr);
  series.setSeriesKind(SeriesView::Line);
  EXPECT_EQ(series.pointView(), line) << "the same kind keeps the view";
  series.setSeriesKind(SeriesView::Column);
  EXPECT_NE(dynamic_cast<ColumnPointView*>(series.pointView()), nullptr);
  series.setSeriesKind(SeriesView::Pie);
  EXPECT_NE(dynamic_cast<PiePointView*>(series.pointView()), nullptr);
  series.setSeriesKind(SeriesView::Pie3D);
  EXPECT_NE(dynamic_cast<Pie3DPointView*>(series.pointView()), nullptr);
  series.setSeriesKind(SeriesView::Column3D);
  EXPECT_NE(dynamic_cast<Column3DPointView*>(series.pointView()), nullptr);

  // addSeries already stored this scale with column 0, so passing it again with column 3 changes
  // nothing.
  series.setPointScale(&plot.points(), 3);
  EXPECT_EQ(series.pointColumn(), 0) << "the scale stored already keeps its column";
  // Only the reference to the scale passed in is cleared; the point scale stays attached.
  series.detachScale(&plot.values());
  EXPECT_EQ(series.valueScale(), nullptr);
  EXPECT_EQ(series.pointScale(), &plot.points());
}

/// Tooltip rows of series over a chart with own data.
class SeriesViewTextTest : public test::ChartPaintTest {
 protected:
  // The chart gets 30 and 31 for series 0, 10 and 11 for series 1, the same numbers the tests pass
  // to addSeries. The plot's value range is automatic here, not fixed at 0 to 100.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(2, 2, core::Rect(0, 0, 600, 400));
    test::ChartBuilder(body(m_chart)).values(2, 2, [](int32_t s, int32_t p) {
      return s == 0 ? 30 + p : 10 + p;
    });
    m_plot = std::make_unique<test::FakePlot>(&body(m_chart), true);
  }
  HitRecord hitOn(int64_t key, int64_t point) {
    HitRecord hit;
    hit.item = ChartItemRef{ChartItemRef::Value, key, point};
    return hit;
  }

  com::ComPtr<IChart> m_chart;
  // Holds a plain pointer to the body of m_chart. Members are destroyed in reverse order, so
  // declaring it last makes the plot go first.
  std::unique_ptr<test::FakePlot> m_plot;
};

TEST_F(SeriesViewTextTest, TheDefaultRowIsTheEscapedTitleAndTheValueInBold) {
  SeriesView& series = m_plot->addSeries(10, 0, SeriesView::Column, {30.0, 31.0});
  series.setDefaultPointStyle(fillStyle(0xFF4F81BDu));
  struct Case {
    const char* name;
    const char16_t* title;
    int64_t point;
    bool described;
    const char16_t* text;
  };
  // Brackets in a title are doubled so that they read as text, while the single ones around b
  // remain markup. An empty title drops the colon as well.
  const Case cases[] = {
      {"a titled series", u"Net <sales>", 1, true, u"Net <<sales>>: <b>31</b>"},
      {"no title", u"", 0, true, u"<b>30</b>"},
      {"a point beyond the series' cells", u"A", 3, false, u""},
      {"a negative point", u"A", -1, false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    series.setTitle(tql::WString(c.title));
    // A new record for each case, so that text left by an earlier one cannot hide a missing or
    // unwanted answer.
    HitRecord hit = hitOn(10, c.point);
    EXPECT_EQ(series.describeHit(hit), c.described);
    EXPECT_EQ(hit.text, tql::WString(c.text));
    if (c.described) {
      EXPECT_EQ(hit.markerKind, 1) << "a filled box";
      EXPECT_EQ(hit.colour, 0xFF4F81BDu);
    }
  }
  // The series has key 10 and the hit names key 11, so the series declines it although point 0
  // exists.
  HitRecord other = hitOn(11, 0);
  EXPECT_FALSE(series.describeHit(other)) << "a hit on another series";
}

TEST_F(SeriesViewTextTest, APlainToolTipIsShownEscaped) {
  // The index within Values is the point number of the hit, here 1. The tooltip replaces the whole
  // default row, so neither title nor bold value appears.
  test::editSeries(body(m_chart), 0, [&](SeriesData& record) {
    record.Values[1].setToolTipText(tql::WString(u"up <3%>"));
  });
  SeriesView& series = m_plot->addSeries(10, 0, SeriesView::Column, {30.0, 31.0});
  HitRecord hit = hitOn(10, 1);
  ASSERT_TRUE(series.describeHit(hit));
  EXPECT_EQ(hit.text, tql::WString(u"up <<3%>>"));
}

TEST_F(SeriesViewTextTest, ANormalizedSeriesShowsItsShareAndItsValue) {
  for (int32_t s = 0; s < 2; ++s) {
    SeriesView& series = m_plot->addSeries(10 + s, s, SeriesView::Column,
                                           {s == 0 ? 30.0 : 10.0, s == 0 ? 31.0 : 11.0});
    // addSeries gave each series a stack of its own. The shared name puts both into one, where the
    // share of the first at point 0 is 30 / (30 + 10) = 75%.
    series.setStackMode(SeriesView::Normalized);
    series.setStackName(tql::WString(u"group"));
  }
  // The updates inside addSeries ran before the second series had its mode and stack name, so the
  // stacking has to be computed once more.
  m_plot->update();
  SeriesView& first = m_plot->series(0);
  first.setTitle(tql::WString(u"A"));
  HitRecord hit = hitOn(10, 0);
  ASSERT_TRUE(first.describeHit(hit));
  EXPECT_EQ(hit.text, tql::WString(u"A: <b>75% (30)</b>"));
  EXPECT_EQ(first.valueText(0), tql::WString(u"75% (30)"));
}

TEST_F(SeriesViewTextTest, FormatTextsAreTheSeriesOwnInTheChartsLanguageElseTheCharts) {
  const tql::WString language = body(m_chart).currentLanguage();
  m_chart->setDataTableFormatNotify(core::LocalWString(language.view(), tql::WString(u"ND=2")));
  // Format texts are addressed by series index, not by key: 1 is the series added below with key
  // 11. Series 0 gets none and falls back to the chart's.
  m_chart->setSeriesDataTableFormat(1, core::LocalWString(language.view(), tql::WString(u"ND=5")));
  m_chart->setSeriesLabelValueFormat(1, core::LocalWString(u"zz", tql::WString(u"ND=7")));
  SeriesView& first = m_plot->addSeries(10, 0, SeriesView::Column, {30.0, 31.0});
  SeriesView& second = m_plot->addSeries(11, 1, SeriesView::Column, {10.0, 11.0});
  EXPECT_EQ(first.dataTableFormat(), tql::WString(u"ND=2")) << "no own format: the chart's";
  EXPECT_EQ(second.dataTableFormat(), tql::WString(u"ND=5"));
  EXPECT_EQ(second.labelValueFormat(), tql::WString(u"ND=7"))
      << "an own text in another language is still the series'";
  EXPECT_EQ(second.labelValueFormat(), body(m_chart).getSeriesLabelValueFormat(1))
      << "the chart's own rule";
  EXPECT_EQ(SeriesView(nullptr, 7).dataTableFormat(), tql::WString()) << "no chart";
}

}  // namespace
}  // namespace chart
