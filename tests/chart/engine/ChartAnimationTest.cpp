// Whether a chart may animate, which effects its chart type allows, and the paint-time objects a
// host installs.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartAxis.h"
#include "module/ChartException.h"
#include "platform/core/Exception.h"

namespace chart::test {
namespace {

using ChartAnimationTest = ChartEngineTest;

// Two conditions must hold together: the setting is 1 and the host version is at least 80305. The
// last two cases sit on either side of that boundary, and the value 7 shows that an unknown
// setting counts as a refusal.
TEST_F(ChartAnimationTest, AnimationIsAllowedByTheChartsSettingAndTheHostVersion) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t animation;
    bool allowed;
  };
  const Case cases[] = {
      {"Use", 80324, 1, true},
      {"DontUse", 80324, 2, false},
      {"an unknown value", 80324, 7, false},
      {"Use on a host that animates nothing", 80304, 1, false},
      {"Use on the first host that animates", 80305, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    body(chart).setAnimation(c.animation, SetOptions::silent());
    EXPECT_EQ(chart->isAnimationAllowed(), c.allowed);
  }
}

// A set bit forbids something, although the chart's getter is called allowedAnimationEffects. The
// fade, for example, is 0x8: Donut3D's 0x17B contains it, so that type may not fade, while Line's
// 0x72 does not. A type outside the list gives 0, which forbids nothing, so the mask cannot serve
// to detect an invalid type.
TEST_F(ChartAnimationTest, EffectMasksFollowTheChartType) {
  struct Case {
    const char* name;
    ChartType type;
    uint32_t mask;
  };
  const Case cases[] = {
      {"Line", ChartType::Line, 0x72},
      {"Area", ChartType::Area, 0x32},
      {"RadarNormalizedArea", ChartType::RadarNormalizedArea, 0x12},
      {"Bar3D", ChartType::Bar3D, 0x14},
      {"NormalizedBar3D", ChartType::NormalizedBar3D, 0x15},
      {"Waterfall", ChartType::Waterfall, 0x16},
      {"Surface", ChartType::Surface, 0x04},
      {"WireframeSurface", ChartType::WireframeSurface, 0x17},
      {"OpenHighLowClose", ChartType::OpenHighLowClose, 0x05},
      {"Pie", ChartType::Pie, 0x142},
      {"Pie3D", ChartType::Pie3D, 0x15B},
      {"Donut", ChartType::Donut, 0x140},
      {"Donut3D", ChartType::Donut3D, 0x17B},
      {"Gauge", ChartType::Gauge, 0x26},
      {"NormalizedFunnel", ChartType::NormalizedFunnel, 0x73},
      {"Funnel3D", ChartType::Funnel3D, 0x7B},
      {"a type beyond the list", chartTypeOf(47), 0},
      {"a negative type", chartTypeOf(-1), 0},
  };
  // One chart serves all the cases, its type being replaced on each pass.
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The free function takes types that no chart can be given, so it is checked before such cases
    // are skipped.
    EXPECT_EQ(typeAnimationEffects(c.type), c.mask);
    // Types beyond the list are refused by the setters and the readers, so only the named ones
    // reach a chart.
    if (!isNamedChartType(chartTypeNumber(c.type))) continue;
    // Fatal, because after a refused type the chart would still answer with the mask of the case
    // before.
    ASSERT_TRUE(body(chart).setChartType(chartTypeNumber(c.type), SetOptions::silent()));
    EXPECT_EQ(chart->allowedAnimationEffects(), c.mask);
  }
}

// A given bound adds one bit to the type's base mask: 0x20 for the values axis and 0x40 for the
// points axis. Scatter starts at 0x17, so both together make 0x17 + 0x20 + 0x40 = 0x77; bubble
// starts at 0x07 and reaches 0x67. One fixed end of an axis is enough, here the minimum of the
// values or the maximum of the points.
TEST_F(ChartAnimationTest, ScatterMasksFollowTheFixedBoundsOfTheAxes) {
  const struct {
    const char* name;
    ChartType type;
    bool valuesMinimumGiven;
    bool pointsMaximumGiven;
    uint32_t mask;
  } cases[] = {
      {"scatter, bounds found", ChartType::Scatter, false, false, 0x17},
      {"scatter, values bound given", ChartType::Scatter, true, false, 0x37},
      {"scatter, points bound given", ChartType::Scatter, false, true, 0x57},
      {"scatter, both given", ChartType::Scatter, true, true, 0x77},
      {"bubble, bounds found", ChartType::Bubble, false, false, 0x07},
      {"bubble, values bound given", ChartType::Bubble, true, false, 0x27},
      {"bubble, both given", ChartType::Bubble, true, true, 0x67},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hosts from 80316 on present axis charts through the render model, which the chart's own
    // calculation leaves alone.
    setCompatibilityVersion(80315);
    com::ComPtr<IChart> handle = createChart();
    Chart& chart = body(handle);
    test::ChartBuilder(chart).data(2, 3);
    chart.setChartType(chartTypeNumber(c.type), SetOptions::silent());
    // A series supplies the points-axis values, so they are numbers and a numeric bound fits.
    chart.setPointsAxisValuesSource(1, SetOptions::silent());
    chart.setPointsAxisSeries(0, SetOptions::silent());
    // The calculation is run directly, without a paint, so the chart gets its outer rectangle by
    // hand first.
    chart.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 400, 300);
    chart.calculator().recalculate(nullptr);
    // The bounds are calculated while they are still found automatically; only then is the
    // detection method switched to 1, a given bound. The mask is read after that and must reflect
    // the switch.
    if (c.valuesMinimumGiven) chart.valuesAxis()->setMinValueDetectionMethod(1);
    if (c.pointsMaximumGiven) chart.pointsAxis()->setMaxValueDetectionMethod(1);
    EXPECT_EQ(chart.allowedAnimationEffects(), c.mask);
  }
}

TEST_F(ChartAnimationTest, StoppingWithoutAnAnimationIsHarmlessAndHostObjectsAreKept) {
  com::ComPtr<IChart> chart = createChart();
  chart->stopAnimation();
  chart->stopAnimation();
  EXPECT_EQ(chart->getAnimationDriver(), nullptr);

  // The setters take a plain IUnknown, so a second chart can play the host's object.
  com::ComPtr<IChart> tagger = createChart();
  chart->setMarkupTagger(tagger.get());
  EXPECT_EQ(chart->getMarkupTagger(), static_cast<IUnknown*>(tagger.get()));
  chart->setMarkupTagger(nullptr);
  EXPECT_EQ(chart->getMarkupTagger(), nullptr);
  // The deadline is only installed and cleared here; the next test checks its references.
  chart->setPaintDeadline(tagger.get());
  chart->setPaintDeadline(nullptr);
}

/// The references an object has, read without changing them.
uint32_t referencesOf(IUnknown* object) {
  // Release answers the count after its own decrement, which is the count before the AddRef. The
  // object must be non-null and already hold a reference, or this Release would destroy it.
  object->AddRef();
  return object->Release();
}

TEST_F(ChartAnimationTest, InstalledHostObjectsAreHeldUntilReplaced) {
  struct Case {
    const char* name;
    // A pointer to the setter lets the three slots run through the same steps.
    void (IChart::*install)(IUnknown*);
  };
  const Case cases[] = {
      {"paint deadline", &IChart::setPaintDeadline},
      {"markup tagger", &IChart::setMarkupTagger},
      {"series title provider", &IChart::setSeriesTitleProvider},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = createChart();
    com::ComPtr<IChart> installed = createChart();
    // Counts are compared with this starting value rather than with 1, so references the object
    // already has do not matter.
    const uint32_t before = referencesOf(installed.get());
    (chart.get()->*c.install)(installed.get());
    EXPECT_EQ(referencesOf(installed.get()), before + 1);
    (chart.get()->*c.install)(nullptr);
    EXPECT_EQ(referencesOf(installed.get()), before);
    // A chart that goes lets go of what it holds.
    (chart.get()->*c.install)(installed.get());
    // Drops the test's reference to the chart while the object is still installed, so the count
    // can fall back only if the chart releases it on destruction.
    chart = nullptr;
    EXPECT_EQ(referencesOf(installed.get()), before);
  }
}

}  // namespace
}  // namespace chart::test
