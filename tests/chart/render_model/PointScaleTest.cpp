/*
 * Checks how a points scale turns categories and attached series into ticks, labels, stacks,
 * column slots and shares. The fixture joins a points scale and a values scale to one fake owner,
 * and attach links a fake series to both. Tests about stacking attach series, set the categories
 * and call prepare, which writes stacked ends and starts back into the series, where they are
 * read. Tests about ticks and labels set the categories and ask the scale directly. Positions
 * count from 1, while point indexes count from 0.
 */
#include "render_model/PointScale.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ScaleTestSupport.h"
#include "render_model/ValueScale.h"

namespace chart {
namespace {

using test::FakeScaleOwner;
using test::FakeSeries;

std::vector<tql::WString> categoryNames(int32_t n) {
  std::vector<tql::WString> names;
  for (int32_t i = 1; i <= n; ++i) {
    const std::string text = "C" + std::to_string(i);
    names.emplace_back(std::u16string(text.begin(), text.end()));
  }
  return names;
}

// Ids start at 100 for the first category, so the category at position p, counted from 1, has id
// 99 + p.
std::vector<ChartItemRef> categoryItems(int32_t n) {
  std::vector<ChartItemRef> items;
  for (int32_t i = 0; i < n; ++i) items.push_back(ChartItemRef{ChartItemRef::Point, 100 + i, 0});
  return items;
}

class PointScaleTest : public ::testing::Test {
 protected:
  PointScaleTest() : m_points(&m_owner, 0, 0), m_values(&m_owner, 1, 0) {
    m_owner.add(m_points);
    m_owner.add(m_values);
  }

  /// Attaches series to both scales the way the presenter does: positions to the points scale,
  /// values to the values scale.
  void attach(FakeSeries& series) {
    series.points = &m_points;
    series.values = &m_values;
    m_points.attachSeries(&series, 0);
    m_values.attachSeries(&series, 1);
  }
  void setCategories(int32_t n) { m_points.setCategories(categoryNames(n), categoryItems(n)); }

  // Declared before the scales because both take its address while they are constructed, and
  // destroyed after them for the same reason.
  FakeScaleOwner m_owner;
  PointScale m_points;
  ValueScale m_values;
};

TEST_F(PointScaleTest, CrowdedCategoriesAreLabelledEveryStepTh) {
  struct Case {
    int32_t categories;
    std::size_t labels;
    double secondPosition;
    double lastPosition;
  };
  // 2 and 151 categories keep a label each. 300 are labelled at every second position, 1, 3 and so
  // on to 299, which makes 150 labels; 301 end on a labelled position and make 151.
  const Case cases[] = {{151, 151, 2, 151}, {300, 150, 3, 299}, {301, 151, 3, 301}, {2, 2, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categories);
    setCategories(c.categories);
    m_points.reset();
    const std::vector<ScaleTick>& ticks = m_points.ensureComputed();
    ASSERT_EQ(ticks.size(), c.labels);
    EXPECT_EQ(ticks[0].position, 1.0);
    EXPECT_EQ(ticks[1].position, c.secondPosition);
    EXPECT_EQ(ticks.back().position, c.lastPosition);
    EXPECT_EQ(ticks[1].label, categoryNames(c.categories)[std::size_t(c.secondPosition) - 1]);
    EXPECT_EQ(ticks[1].item,
              (ChartItemRef{ChartItemRef::Point, 99 + int64_t(c.secondPosition), 0}));
  }
}

TEST_F(PointScaleTest, TheRangeSpansTheCategoriesOrTheirSlots) {
  setCategories(4);
  EXPECT_EQ(m_points.range(), std::make_pair(1.0, 4.0));
  // In slot placement a category owns a slot one unit wide, centred on its position, so the range
  // grows by a half at both ends.
  m_points.setPointPlacement(ScaleView::kSlotPlacement);
  m_points.reset();
  EXPECT_EQ(m_points.range(), std::make_pair(0.5, 4.5));
  PointScale empty(&m_owner, 0, 0);
  EXPECT_FALSE(empty.range().has_value()) << "no categories and no series: nothing to compute";
  EXPECT_FALSE(empty.isVisible());
}

TEST_F(PointScaleTest, AGivenStepLabelsEveryStepThCategory) {
  setCategories(7);
  m_owner.scale(ScaleSettingsRole::Points).setScaleStep(core::Numeric(3));
  std::vector<double> positions;
  for (const ScaleTick& tick : m_points.ensureComputed()) positions.push_back(tick.position);
  EXPECT_EQ(positions, (std::vector<double>{1, 4, 7}));
}

// 2.4 rounds to category 2 and 2.5 up to 3. 0.4 rounds to 0, before the first category, and 4 lies
// past the last of three, so both give an empty text.
TEST_F(PointScaleTest, LabelTextsAreTheCategoriesAtTheRoundedPosition) {
  setCategories(3);
  EXPECT_EQ(m_points.labelText(core::Numeric(2.4)), tql::WString(u"C2"));
  EXPECT_EQ(m_points.labelText(core::Numeric(2.5)), tql::WString(u"C3"));
  EXPECT_EQ(m_points.labelText(core::Numeric(0.4)), tql::WString());
  EXPECT_EQ(m_points.labelText(core::Numeric(4)), tql::WString());
  m_points.setLabelsSuppressed(true);
  EXPECT_FALSE(m_points.labelsVisible());
}

// The two series named S share a stack, so there are three stacks: S, L and M. The line's stack M
// holds no column and gets no cluster. The two clusters divide what the gap leaves, (1 - 0.25) / 2
// = 0.375 each, centred 0.1875 to the left and right of the category.
TEST_F(PointScaleTest, StackGroupsTakeOneSlotEachAndLinesTakeNone) {
  FakeSeries stackedA(1, {1.0, 2.0});
  FakeSeries stackedB(2, {3.0, 4.0});
  FakeSeries lone(3, {5.0, 6.0});
  FakeSeries line(4, {7.0, 8.0});
  stackedA.mode = stackedB.mode = ScaledSeries::kStacked;
  stackedA.name = stackedB.name = tql::WString(u"S");
  lone.name = tql::WString(u"L");
  line.name = tql::WString(u"M");
  line.kind = 0;
  for (FakeSeries* series : {&stackedA, &stackedB, &lone, &line}) attach(*series);
  setCategories(2);
  m_points.setGapFraction(0.25);
  m_points.prepare();
  ASSERT_EQ(m_points.stackGroups().size(), 3u);
  ASSERT_EQ(m_points.clusters().size(), 2u);
  EXPECT_EQ(m_points.slotWidth(), 0.375);
  struct Case {
    FakeSeries* series;
    double offset;
  };
  for (const Case& c : {Case{&stackedA, -0.1875}, Case{&stackedB, -0.1875}, Case{&lone, 0.1875}}) {
    SCOPED_TRACE(c.series->seriesKey());
    double offset = 0.0;
    double width = 0.0;
    m_points.barSlot(c.series, offset, width);
    EXPECT_EQ(width, 0.375);
    EXPECT_EQ(offset, c.offset);
  }
  EXPECT_EQ(stackedB.valuesColumn(), (ValueColumn{4.0, 6.0})) << "stacked on the first";
  EXPECT_EQ(stackedB.startValues(), (ValueColumn{1.0, 2.0}));
  EXPECT_EQ(lone.startValues(), (ValueColumn{0.0})) << "a lone series stands on the base value";
}

TEST_F(PointScaleTest, RoomForSeriesKeepsTheAttachedOnesAndTheirOrder) {
  std::vector<std::unique_ptr<FakeSeries>> series;
  for (int64_t key = 1; key <= 40; ++key) series.push_back(std::make_unique<FakeSeries>(key));
  // The first three get dimensions 0, 1 and 2 before room is made, so a lost or reordered pair
  // would show in the dimensions read back at the end.
  for (std::size_t i = 0; i < 3; ++i) m_points.attachSeries(series[i].get(), int32_t(i));
  m_points.reserveSeries(1);  // less than is held: nothing is dropped
  m_points.reserveSeries(series.size());
  for (std::size_t i = 3; i < series.size(); ++i) m_points.attachSeries(series[i].get(), 0);
  EXPECT_FALSE(m_points.attachSeries(series[2].get(), 2)) << "held under that dimension";
  ASSERT_EQ(m_points.seriesPairs().size(), series.size());
  for (std::size_t i = 0; i < series.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_points.seriesPairs()[i].first, series[i].get());
    EXPECT_EQ(m_points.dimensionOf(series[i].get()), i < 3 ? int32_t(i) : 0);
  }
}

TEST_F(PointScaleTest, StackGroupsAndClustersListTheirMembersInSeriesOrder) {
  // Names that come back after others, a normalized stack of a name a plain one has, a line
  // in a stack and a hidden series: each group lists its shown members in series order, and
  // its cluster the columns among them.
  struct Member {
    int64_t key;
    const char16_t* name;
    int32_t mode;
    bool column;
    bool shown;
  };
  const Member members[] = {
      {1, u"A", ScaledSeries::kStacked, true, true},
      {2, u"B", ScaledSeries::kStacked, true, true},
      {3, u"A", ScaledSeries::kStacked, true, true},
      {4, u"A", ScaledSeries::kNormalized, true, true},
      {5, u"B", ScaledSeries::kStacked, false, true},
      {6, u"A", ScaledSeries::kStacked, true, false},
      {7, u"B", ScaledSeries::kStacked, true, true},
  };
  std::vector<std::unique_ptr<FakeSeries>> series;
  for (const Member& m : members) {
    // The key is also the value, so a sum tells which members lie below: the column of key 7
    // starts at 2 + 5 = 7 and ends at 14.
    series.push_back(std::make_unique<FakeSeries>(m.key, std::vector<ValueCell>{double(m.key)}));
    FakeSeries& s = *series.back();
    s.name = tql::WString(m.name);
    s.mode = m.mode;
    if (!m.column) s.kind = 0;
    s.shown = m.shown;
    attach(s);
  }
  setCategories(1);
  m_points.prepare();
  const auto keysOf = [](const SeriesStack& stack) {
    std::vector<int64_t> keys;
    for (const SeriesPair& member : stack.members) keys.push_back(member.first->seriesKey());
    return keys;
  };
  struct Expected {
    const char16_t* name;
    bool normalized;
    std::vector<int64_t> keys;
  };
  const Expected groups[] = {{u"A", false, {1, 3}}, {u"B", false, {2, 5, 7}}, {u"A", true, {4}}};
  // Key 5 is a line and drops out of cluster B though it stays in stack B; the hidden key 6 is in
  // neither list. The normalized series 4 has a cluster apart from the plain A, yet the cluster's
  // own flag reads false.
  const Expected clusters[] = {{u"A", false, {1, 3}}, {u"B", false, {2, 7}}, {u"A", false, {4}}};
  for (const auto& [list, expected] :
       {std::pair{&m_points.stackGroups(), std::span<const Expected>(groups)},
        std::pair{&m_points.clusters(), std::span<const Expected>(clusters)}}) {
    ASSERT_EQ(list->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ((*list)[i].name, tql::WString(expected[i].name));
      EXPECT_EQ((*list)[i].normalized, expected[i].normalized);
      EXPECT_EQ(keysOf((*list)[i]), expected[i].keys);
    }
  }
  EXPECT_EQ(series[6]->startValues(), (ValueColumn{7.0})) << "on 2 and the line's 5";
  EXPECT_EQ(series[6]->valuesColumn(), (ValueColumn{14.0}));
}

TEST_F(PointScaleTest, ANormalizedStackSpansOneHundred) {
  struct Case {
    const char* name;
    double a, b;
    double stackedA, stackedB;
  };
  // The span adds up magnitudes: 30 and -10 span 40, so the parts are 75 and -25. 10 and 30 give
  // 25, then 25 + 75 = 100. Two zeros have no span to divide by and stay 0.
  const Case cases[] = {
      {"positive and negative share the span", 30, -10, 75, -25},
      {"two positive values", 10, 30, 25, 100},
      {"values on the base become 0", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSeries a(1, {c.a});
    FakeSeries b(2, {c.b});
    a.mode = b.mode = ScaledSeries::kNormalized;
    attach(a);
    attach(b);
    setCategories(1);
    m_points.prepare();
    EXPECT_EQ(a.valuesColumn(), ValueColumn{c.stackedA});
    EXPECT_EQ(b.valuesColumn(), ValueColumn{c.stackedB});
    // The series live for one round only and the scales hold pointers to them, so both must let go
    // before the next round attaches new ones.
    m_points.detachAllSeries();
    m_values.detachAllSeries();
  }
}

TEST_F(PointScaleTest, ANormalizedStackTopsAtExactlyOneHundredAndItsScaleStopsThere) {
  // 0.5 + 0.7 = 1.2, and 1.2 x (100 / 1.2) is an ulp above 100.
  FakeSeries a(1, {0.5, 10.0});
  FakeSeries b(2, {0.7, 30.0});
  a.mode = b.mode = ScaledSeries::kNormalized;
  attach(a);
  attach(b);
  setCategories(2);
  m_points.prepare();
  // The points scale is prepared first because that turns the values into percentages, and the
  // values scale has to take its range from those: the raw values end at 30.
  m_values.prepare();
  EXPECT_EQ(b.valuesColumn(), (ValueColumn{100.0, 100.0}));
  EXPECT_DOUBLE_EQ(*a.valuesColumn()[0], 0.5 / 1.2 * 100.0);
  const auto range = m_values.range();
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->second, 100.0)
      << "the percent scale ends at 100, not at the next step beyond it";
}

// The span is 30 + 10 + 10 = 50. Positive and negative values pile up apart: the -10 runs down
// from 0 to -20, and the third series stands on the first one's 60 and ends at 80, a share of 20.
TEST_F(PointScaleTest, StackBasesOfANormalizedGroupAreInPercent) {
  FakeSeries a(1, {30.0});
  FakeSeries b(2, {-10.0});
  FakeSeries c(3, {10.0});
  for (FakeSeries* series : {&a, &b, &c}) {
    series->mode = ScaledSeries::kNormalized;
    attach(*series);
  }
  setCategories(1);
  m_points.prepare();
  EXPECT_EQ(a.startValues(), ValueColumn{0.0});
  EXPECT_EQ(b.startValues(), ValueColumn{0.0});
  EXPECT_EQ(c.startValues(), ValueColumn{60.0});
  EXPECT_EQ(c.valuesColumn(), ValueColumn{80.0});
  EXPECT_EQ(m_points.pointShare(&c, 0), 20.0);
}

TEST_F(PointScaleTest, SharesAndTheValueChangeThatMovesAShare) {
  FakeSeries a(1, {30.0});
  FakeSeries b(2, {10.0});
  a.mode = b.mode = ScaledSeries::kNormalized;
  attach(a);
  attach(b);
  setCategories(1);
  m_points.prepare();
  EXPECT_EQ(m_points.pointShare(&a, 0), 75.0);
  // From 75 % to 50 %: a must drop to 10, a change of -20.
  EXPECT_DOUBLE_EQ(m_points.valueChangeForShare(&a, 0, -25.0), -20.0);
  // 75 + 100 would ask for 175 %. Held at 99.9 %, a must be 9990 next to b's 10, since 9990 /
  // 10000 = 0.999; at 100 % no finite value would do.
  EXPECT_EQ(m_points.valueChangeForShare(&a, 0, 100.0) > 0.0, true) << "clamped to 99.9 %, finite";
  FakeSeries onBase(3, {0.0});
  const std::vector<SeriesPair> alone{{&onBase, 0}};
  EXPECT_EQ(PointScale::shareOf(&onBase, 0, alone).share, 0.0) << "no span: no share";
}

TEST_F(PointScaleTest, PlainStacksShareAmongAllSeriesWhenNoStackHasTwoMembers) {
  FakeSeries a(1, {30.0});
  FakeSeries b(2, {10.0});
  a.name = tql::WString(u"A");
  b.name = tql::WString(u"B");
  attach(a);
  attach(b);
  setCategories(1);
  m_points.prepare();
  // With one member in each stack, a share within the stack would be 100 % for both; taken among
  // the attached series it is 10 / 40 = 25 %.
  EXPECT_EQ(m_points.pointShare(&b, 0), 25.0);
  FakeSeries stranger(9, {1.0});
  EXPECT_EQ(m_points.pointShare(&stranger, 0), 0.0);
  EXPECT_EQ(m_points.valueChangeForShare(&a, 0, 5.0), 0.0) << "not normalized";
}

TEST_F(PointScaleTest, WithoutClustersABarSlotIsEmpty) {
  FakeSeries line(1, {1.0});
  line.kind = 0;
  attach(line);
  m_points.prepare();
  // Starting at -1 shows that barSlot writes the zeros itself rather than leaving its outputs
  // alone.
  double offset = -1.0;
  double width = -1.0;
  m_points.barSlot(&line, offset, width);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(width, 0.0);
  EXPECT_EQ(m_points.slotWidth(), 0.0);
}

TEST_F(PointScaleTest, ItemsAtAPositionAreTheShownSeriesValues) {
  FakeSeries a(11, {1.0});
  FakeSeries hidden(12, {1.0});
  FakeSeries b(13, {1.0});
  hidden.shown = false;
  for (FakeSeries* series : {&a, &hidden, &b}) attach(*series);
  // Position 3 becomes point index 2. The series hold one value each, so the index is not checked
  // against their length.
  EXPECT_EQ(m_points.itemsAt(3), (std::vector<ChartItemRef>{{ChartItemRef::Value, 11, 2},
                                                            {ChartItemRef::Value, 13, 2}}));
}

}  // namespace
}  // namespace chart
