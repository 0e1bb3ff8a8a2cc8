// The attributes part alone, without a chart: its fresh values, the store that refuses a number
// outside a row's enumeration and says whether anything changed, and the percentage rules.
#include "engine/ChartAttributeStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace chart {
namespace {

// Checks the attribute store alone: its starting values, the answer store gives for taken,
// repeated and refused numbers, and the conversions between stored values and percentages. The
// tests write in two ways: store applies the enumeration check and tells whether anything changed,
// while edit gives direct access and lets a test set up values such as a negative fraction. The
// results are read back through values or the percentage getters.
TEST(ChartAttributeStore, StartsAtTheListValues) {
  const ChartAttributeStore store;
  const ChartProperties fresh;
  EXPECT_EQ(store.values().LabelLocation, fresh.LabelLocation);
  EXPECT_EQ(store.values().SemitransparencyAlpha, 255);
  EXPECT_DOUBLE_EQ(store.values().FunnelSpace, fresh.FunnelSpace);
}

TEST(ChartAttributeStore, StoreRefusesNonItemsAndTellsAChange) {
  struct Case {
    const char* name;
    int32_t value;
    bool changed;
    int32_t stored;
  };
  const Case cases[] = {
      {"an item of the enumeration is stored", 4, true, 4},
      {"the same item again changes nothing", 4, false, 4},
      {"a number outside the enumeration is refused", 999, false, 4},
      {"a negative number is refused", -1, false, 4},
      {"another item is stored", 0, true, 0},
  };
  // One store serves all the cases, so their order counts: the second repeats the 4 stored by the
  // first, and the refused numbers must leave that 4 in place.
  ChartAttributeStore store;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(store.store<attribute::LabelLocation>(c.value), c.changed);
    EXPECT_EQ(store.values().LabelLocation, c.stored);
  }
  // A row without an enumeration takes any value.
  EXPECT_TRUE(store.store<attribute::SplineStrain>(-7));
  EXPECT_EQ(store.values().SplineStrain, -7);
}

TEST(ChartAttributeStore, PercentagesRoundHalfAwayAndSaturate) {
  struct Case {
    const char* name;
    int32_t alpha;
    double fraction;
    uint32_t alphaPercent;
    uint32_t fractionPercent;
  };
  // Alpha runs against the percentage: 128 gives (255 - 128) / 255 = 49.8 %, rounded to 50, and
  // 200 gives 21.6 %, rounded to 22. For the fractions, 0.125 is 12.5 % and becomes 13, while
  // 0.124 becomes 12.
  const Case cases[] = {
      {"opaque, nothing", 255, 0.0, 0, 0},
      {"clear, whole", 0, 1.0, 100, 100},
      {"a half rounds away from zero", 128, 0.125, 50, 13},
      {"below a half rounds down", 200, 0.124, 22, 12},
      {"a negative fraction is no percentage", 255, -0.5, 0, 0},
      {"a fraction beyond the range saturates", 255, 1e300, 0, UINT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartAttributeStore store;
    store.edit().SemitransparencyAlpha = c.alpha;
    // The three funnel attributes get the same fraction because they share one rounding rule.
    store.edit().FunnelNeckHeight = c.fraction;
    store.edit().FunnelNeckWidth = c.fraction;
    store.edit().FunnelSpace = c.fraction;
    EXPECT_EQ(store.semitransparencyPercent(), c.alphaPercent);
    EXPECT_EQ(store.funnelNeckHeightPercent(), c.fractionPercent);
    EXPECT_EQ(store.funnelNeckWidthPercent(), c.fractionPercent);
    EXPECT_EQ(store.funnelSpacePercent(), c.fractionPercent);
  }
}

TEST(ChartAttributeStore, PercentBecomesAlphaUpToAHundred) {
  const std::pair<uint32_t, std::optional<int32_t>> cases[] = {
      {0, 255}, {1, 252}, {50, 127}, {100, 0}, {101, std::nullopt}, {UINT32_MAX, std::nullopt}};
  // This direction cuts off instead of rounding: 1 % leaves 252.45 and gives 252, 50 % leaves
  // 127.5 and gives 127. Above 100 there is no alpha, so the answer is empty, not clamped.
  for (const auto& [percent, alpha] : cases) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(ChartAttributeStore::alphaOfPercent(percent), alpha);
  }
  EXPECT_DOUBLE_EQ(ChartAttributeStore::fractionOfPercent(35), 0.35);
}

TEST(ChartAttributeStore, AutomaticScaleColorIsTheDefault) {
  ChartAttributeStore store;
  // A default-constructed color stands for automatic and is replaced when the color is read; any
  // set color comes back as it is.
  store.edit().ScaleColor = core::Color();
  EXPECT_EQ(store.effectiveScaleColor(), ChartAttributeStore::defaultScaleColor());
  store.edit().ScaleColor = core::Color(0x123456u);
  EXPECT_EQ(store.effectiveScaleColor(), core::Color(0x123456u));
}

}  // namespace
}  // namespace chart
