/*
 * Exercises a value scale from the data of its attached series to its range, ticks, labels and
 * visibility. Data bounds are gathered from the series and the base value, adjusted by the axis'
 * minimum and maximum settings, and then divided into ticks. Range and ticks are kept once
 * computed, so a test that changes settings or data afterwards calls reset() before asking again.
 * The settings come from a fake owner, which also counts formatting calls to make recomputation
 * visible.
 */
#include "render_model/ValueScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScaleTestSupport.h"
#include "render_model/ScaleLabelAreaDefaults.h"

namespace chart {
namespace {

using test::FakeScaleOwner;
using test::FakeSeries;

std::vector<double> positionsOf(const std::vector<ScaleTick>& ticks) {
  std::vector<double> positions;
  for (const ScaleTick& tick : ticks) positions.push_back(tick.position);
  return positions;
}

class ValueScaleTest : public ::testing::Test {
 protected:
  // The scale is built with the owner's address, so the owner is declared first. The pair 1, 0 is
  // the key by which another scale links to this one.
  ValueScaleTest() : m_scale(&m_owner, 1, 0) { m_owner.add(m_scale); }

  IChartAxis& axis() { return m_owner.axis(ScaleSettingsRole::Values); }
  IChartScale& settings() { return m_owner.scale(ScaleSettingsRole::Values); }
  // Connects both directions: the series learns its value scale, and the scale takes the series
  // for dimension 1, its values.
  void attach(FakeSeries& series) {
    series.values = &m_scale;
    m_scale.attachSeries(&series, 1);
  }

  FakeScaleOwner m_owner;
  ValueScale m_scale;
};

TEST_F(ValueScaleTest, TicksFollowTheNiceStepAndTheFixedBounds) {
  struct Case {
    const char* name;
    int32_t maxMode;
    double maxValue;
    std::vector<double> ticks;
    double first;
    double second;
  };
  // Mode 0 is automatic, 1 fixes the maximum and 2 sets a limit that counts when it lies beyond
  // the data. The data end at 97, so a limit of 50 is ignored, while 130 takes effect and is
  // rounded up to 150 by the step of 50. A fixed 97 stays exact and leads the list, so ticks are
  // not always in ascending order.
  const Case cases[] = {
      {"automatic", 0, 0.0, {0, 20, 40, 60, 80, 100}, 0, 100},
      {"fixed maximum off the grid comes first", 1, 97.0, {97, 0, 20, 40, 60, 80}, 0, 97},
      {"a limit inside the data is not taken", 2, 50.0, {0, 20, 40, 60, 80, 100}, 0, 100},
      {"a limit beyond the data is", 2, 130.0, {0, 50, 100, 150}, 0, 150},
  };
  FakeSeries series(7, {0.0, 45.0, 97.0});
  attach(series);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    axis().setMaxValueDetectionMethod(c.maxMode);
    axis().setMaxValue(core::GenericValue(core::Numeric(c.maxValue)));
    // Without this, the ticks of the previous case would be returned.
    m_scale.reset();
    EXPECT_EQ(positionsOf(m_scale.ensureComputed()), c.ticks);
    const auto range = m_scale.range();
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(*range, std::make_pair(c.first, c.second));
  }
  // The scale still holds the last case here, with ticks from 0 to 150.
  EXPECT_EQ(m_scale.ensureComputed().front().label, tql::WString(u"0"));
  EXPECT_EQ(m_scale.ensureComputed().back().label, tql::WString(u"150"));
  EXPECT_EQ(m_scale.ensureComputed().back().item.kind, ChartItemRef::None);
}

TEST_F(ValueScaleTest, ValueBoundsRepairEmptyAndInvertedRanges) {
  struct Case {
    const char* name;
    double dataMin, dataMax;
    int32_t minMode;
    double minValue;
    int32_t maxMode;
    double maxValue;
    double min, max;
  };
  // Equal bounds are moved apart by 0.8, at the minimum if just the maximum is fixed and otherwise
  // at the maximum. Inverted bounds are mirrored about the one that is kept: with the maximum
  // fixed at 3 and data from 10, the minimum becomes 2 * 3 - 10 = -4; with 8 and 6 both fixed, the
  // maximum becomes 2 * 8 - 6 = 10.
  const Case cases[] = {
      {"equal fixed bounds widen the maximum", 0, 10, 1, 5, 1, 5, 5, 5.8},
      {"a fixed maximum below the data mirrors the minimum", 10, 20, 0, 0, 1, 3, -4, 3},
      {"a fixed minimum above the data mirrors the maximum", 10, 20, 1, 30, 0, 0, 30, 40},
      {"both fixed and inverted: the maximum is mirrored", 0, 1, 1, 8, 1, 6, 8, 10},
      {"equal automatic data widen the maximum", 4, 4, 0, 0, 0, 0, 4, 4.8},
      {"a fixed maximum alone on equal data lowers the minimum", 7, 7, 0, 0, 1, 7, 6.2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    axis().setMinValueDetectionMethod(c.minMode);
    axis().setMinValue(core::GenericValue(core::Numeric(c.minValue)));
    axis().setMaxValueDetectionMethod(c.maxMode);
    axis().setMaxValue(core::GenericValue(core::Numeric(c.maxValue)));
    // Both values go in as the data's bounds and come out as the scale's.
    double min = c.dataMin;
    double max = c.dataMax;
    bool minFixed = false;
    bool maxFixed = false;
    ValueScale::valueBounds(min, max, minFixed, maxFixed, &axis());
    EXPECT_DOUBLE_EQ(min, c.min);
    EXPECT_DOUBLE_EQ(max, c.max);
  }
}

TEST_F(ValueScaleTest, AStepFarTooFineForTheSpanIsWidenedToABoundedCount) {
  FakeSeries series(7, {0.0, 1.0e6});
  attach(series);
  // Taken literally, this step would need 10^12 ticks for the span of a million. It is widened to
  // 1000, which covers the span in 1000 steps.
  settings().setScaleStep(core::Numeric(0.000001));
  const std::vector<ScaleTick>& ticks = m_scale.ensureComputed();
  ASSERT_LE(int64_t(ticks.size()), ValueScale::kMaxTicks + 2);
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks[0].position, 0.0);
  EXPECT_EQ(ticks[1].position, 1000.0);
  EXPECT_EQ(ticks.back().position, 1.0e6);
}

TEST_F(ValueScaleTest, HugeDataGiveAFewTicksAndASpanBeyondDoublesNone) {
  FakeSeries series(7, {-1.0e300, 1.0e300});
  attach(series);
  EXPECT_LE(m_scale.ensureComputed().size(), 12u);
  EXPECT_TRUE(m_scale.range().has_value());
  // The span of 3.4e308 exceeds the largest double, about 1.8e308, although both ends are finite.
  // The earlier span of 2e300 still fits.
  FakeSeries overflowing(8, {-1.7e308, 1.7e308});
  // The first series has to go, and the cached range with it, so that the new bounds come from the
  // overflowing data alone.
  m_scale.detachAllSeries();
  attach(overflowing);
  m_scale.reset();
  EXPECT_FALSE(m_scale.range().has_value()) << "a span beyond the double range";
}

TEST_F(ValueScaleTest, AGivenStepMakesExactDecimalLabels) {
  FakeSeries series(7, {0.0, 0.5});
  attach(series);
  // The step is parsed as a decimal. Adding up 0.1 as a double would give 0.30000000000000004 at
  // the fourth tick instead of 0.3.
  settings().setScaleStep(core::Numeric::fromString("0.1"));
  const std::vector<ScaleTick>& ticks = m_scale.ensureComputed();
  ASSERT_EQ(ticks.size(), 6u);
  EXPECT_EQ(ticks[3].label, tql::WString(u"0.3"));
}

TEST_F(ValueScaleTest, PercentModeRoundsLabelsAndLeavesTheBaseValueOut) {
  FakeSeries normalized(7, {20.0, 60.0});
  normalized.mode = ScaledSeries::kNormalized;
  attach(normalized);
  // Would pull the minimum down to -50 if the base value took part; the bounds below stay at the
  // data's 20 and 60.
  axis().setBaseValue(core::Numeric(-50));
  m_scale.prepare();
  ASSERT_TRUE(m_scale.percentMode());
  EXPECT_EQ(m_scale.labelText(core::Numeric::fromString("12.3456")), tql::WString(u"12.35%"));
  std::optional<double> min;
  std::optional<double> max;
  m_scale.dataBounds(min, max);
  EXPECT_EQ(min, 20.0);
  EXPECT_EQ(max, 60.0);
}

TEST_F(ValueScaleTest, AnAllNegativeSeriesKeepsItsNegativeMaximum) {
  FakeSeries series(7, {-50.0, std::nullopt, -10.0, -30.0});
  attach(series);
  axis().setBaseValue(core::Numeric(-100));
  std::optional<double> min;
  std::optional<double> max;
  m_scale.dataBounds(min, max);
  EXPECT_EQ(min, -100.0);
  // The gap in the data does not count as 0, nor does the search for the maximum start there;
  // either would give 0 instead of -10.
  EXPECT_EQ(max, -10.0);
}

TEST_F(ValueScaleTest, RangeAndTicksAreComputedOnceUntilReset) {
  FakeSeries series(7, {0.0, 97.0});
  attach(series);
  m_scale.range();
  const int32_t calls = m_owner.formatCalls;
  EXPECT_GT(calls, 0);
  m_scale.range();
  m_scale.ensureComputed();
  EXPECT_EQ(m_owner.formatCalls, calls);
  m_scale.reset();
  m_scale.range();
  // The second computation formats exactly as often as the first, so the total doubles.
  EXPECT_EQ(m_owner.formatCalls, 2 * calls);
}

TEST_F(ValueScaleTest, KeepRangeExtendsThePreviousBounds) {
  FakeSeries series(7, {0.0, 97.0});
  attach(series);
  m_scale.range();
  // Set after the first range(), because there must be earlier bounds to extend. The new values 10
  // to 20 lie inside 0 to 97, so the bounds stay.
  m_scale.setKeepRange(true);
  series.valueColumnAt(1)->assign({ValueCell(10.0), ValueCell(20.0)});
  std::optional<double> min;
  std::optional<double> max;
  m_scale.dataBounds(min, max);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 97.0);
}

TEST_F(ValueScaleTest,
       WithoutSeriesTheBaseValueAloneMakesARangeAndWithoutSettingsTheScaleIsHidden) {
  const auto range = m_scale.range();
  ASSERT_TRUE(range.has_value());
  // The base value 0 is both minimum and maximum, and equal bounds are widened by 0.8.
  EXPECT_EQ(*range, std::make_pair(0.0, 0.8));
  ValueScale orphan(nullptr, 1, 0);
  EXPECT_FALSE(orphan.isVisible());
  EXPECT_EQ(orphan.labelText(core::Numeric(3)), tql::WString());
}

TEST_F(ValueScaleTest, VisibilityFollowsShowInChartSeriesAndTheLink) {
  ValueScale additional(&m_owner, 2, 0);
  IChartScale& additionalSettings = m_owner.scale(ScaleSettingsRole::AdditionalValues);
  EXPECT_FALSE(additional.isVisible()) << "automatic, without series";
  additional.setLinkedKey(1, 0);
  EXPECT_TRUE(additional.isVisible());
  // 2 hides the scale in spite of its link, and 1 shows it with neither series nor link.
  additionalSettings.setShowInChart(2);
  EXPECT_FALSE(additional.isVisible());
  additionalSettings.setShowInChart(1);
  additional.setLinkedKey(-1, -1);
  EXPECT_TRUE(additional.isVisible());

  FakeSeries series(7, {3.0, 40.0});
  attach(series);
  additional.setLinkedKey(1, 0);
  std::optional<double> min;
  std::optional<double> max;
  // A linked scale takes its bounds from the scale it is linked to: the series is attached to
  // m_scale, and the base value lowers the minimum from 3 to 0.
  additional.dataBounds(min, max);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 40.0);
  settings().setScaleLabelLocation(1);
  EXPECT_TRUE(m_scale.isVisible());
  EXPECT_FALSE(m_scale.labelsVisible());
}

TEST_F(ValueScaleTest, AttachingTwiceAnswersFalseAndAnotherDimensionReplacesThePair) {
  FakeSeries series(7, {1.0});
  EXPECT_TRUE(m_scale.attachSeries(&series, 1));
  EXPECT_FALSE(m_scale.attachSeries(&series, 1));
  EXPECT_TRUE(series.detachedFrom.empty());
  // A series is held for one dimension at a time. The old pair is detached, which the series is
  // told, before the new one takes its place.
  EXPECT_TRUE(m_scale.attachSeries(&series, 0));
  EXPECT_EQ(series.detachedFrom, std::vector<ScaleView*>{&m_scale});
  ASSERT_EQ(m_scale.seriesPairs().size(), 1u);
  EXPECT_EQ(m_scale.dimensionOf(&series), 0);
  EXPECT_FALSE(m_scale.attachSeries(nullptr, 1));
}

TEST_F(ValueScaleTest, ABarSlotDividesTheRangeByTheValueCount) {
  FakeSeries series(7, {0.0, 50.0, 100.0, 20.0});
  FakeSeries empty(8, {});
  attach(series);
  attach(empty);
  double offset = -1.0;
  double width = -1.0;
  m_scale.barSlot(&series, offset, width);
  EXPECT_EQ(offset, 0.0);
  // The range of 100 divided by four values.
  EXPECT_EQ(width, 25.0);
  m_scale.barSlot(&empty, offset, width);
  EXPECT_EQ(width, 0.0) << "no values: no slot, and no division by zero";
}

TEST(ScaleLabelAreaDefaultsTest, TheTextContrastsWithTheLabelColour) {
  struct Case {
    uint32_t colorRef;
    uint32_t contrast;
  };
  // 0x00FF00 calls for black text and 0xFF0000 for white, though both have one channel at full:
  // the channels do not weigh alike.
  const Case cases[] = {
      {0x00FF00u, 0u}, {0xFF0000u, 0xFFFFFFu}, {0xFFFFFFu, 0u}, {0x000000u, 0xFFFFFFu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colorRef);
    EXPECT_EQ(ScaleLabelAreaDefaults::contrastColorRef(c.colorRef), c.contrast);
  }
}

TEST_F(ValueScaleTest, TheLabelAreaAsksTheScaleForItsAutomaticStyle) {
  IChartLabelArea* area = m_scale.labelArea();
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->getTransparent());
  EXPECT_EQ(area->getBorder(), core::KyBorder(1, 2));
  // The area was fetched before this change and still answers with the new colour, so it asks the
  // scale at the time of the call.
  settings().setLabelColor(core::Color(0x00FF0000u));
  EXPECT_EQ(area->defaultBackColor().colorRef(), 0x00FF0000u);
  EXPECT_EQ(area->defaultTextColor().colorRef(), 0xFFFFFFu);
  int32_t location = 4;
  // The location is passed in and replaced: 4 goes in and the scale's own choice, 1, comes out.
  area->resolveLocation(location);
  EXPECT_EQ(location, 1);
}

}  // namespace
}  // namespace chart
