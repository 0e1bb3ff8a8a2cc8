// Where quality bands fall on a gauge's arc, and the room the gauge's layout keeps for their
// texts.
#include "paint/GaugeAngleWindow.h"

#include <gtest/gtest.h>

#include "chart/paint/ChartWithValuesFixture.h"
#include "engine/ChartProperties.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "paint/ChartCalculator.h"

namespace chart {
namespace {

class GaugeAngleWindowTest : public test::ChartWithValuesFixture {
 protected:
  static IGaugeQualityBandCollection* bandsOf(Chart& chart) {
    return com::queryInterface<IGaugeQualityBandCollection>(chart.getGaugeChartQualityBands())
        .get();
  }
  static void addBand(Chart& chart, int32_t begin, int32_t end) {
    IGaugeQualityBand* band = bandsOf(chart)->add();
    ASSERT_NE(band, nullptr);
    band->setBegin(core::Numeric(begin));
    band->setEnd(core::Numeric(end));
  }
};

TEST_F(GaugeAngleWindowTest, BandsAnswerForTheHalfTurnsTheyReach) {
  // A gauge from 0 to 180 degrees over 0..100: value 0 at 180 degrees, 100 at 0.
  struct Case {
    const char* name;
    int32_t begin;
    int32_t end;
    int32_t from;
    int32_t to;
    bool reaches;
  };
  const Case cases[] = {
      {"the upper half holds every band", 10, 20, 0, 180, true},
      {"the low values lie on the left", 0, 20, 90, 270, true},
      {"high values stay on the right", 60, 100, 90, 270, false},
      {"the lower half holds none", 10, 90, 180, 360, false},
      {"reversed bands reach nothing", 20, 10, 0, 180, false},
      {"bands beyond the scale reach nothing", 150, 200, 0, 180, false},
      {"an empty range holds nothing", 10, 20, 90, 90, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeChart(ChartType::Gauge, {{50}});
    addBand(chart, c.begin, c.end);
    EXPECT_EQ(hasBandInAngleRange(bandsOf(chart), 0, 180, 0.0, 100.0, c.from, c.to), c.reaches);
  }
  Chart& chart = makeChart(ChartType::Gauge, {{50}});
  EXPECT_FALSE(hasBandInAngleRange(bandsOf(chart), 0, 180, 0.0, 100.0, 0, 180)) << "no bands";
  EXPECT_FALSE(hasBandInAngleRange(nullptr, 0, 180, 0.0, 100.0, 0, 180));
  addBand(chart, 10, 20);
  EXPECT_FALSE(hasBandInAngleRange(bandsOf(chart), 180, 0, 0.0, 100.0, 0, 180)) << "reversed gauge";
  EXPECT_FALSE(hasBandInAngleRange(bandsOf(chart), 0, 180, 5.0, 5.0, 0, 180)) << "empty scale";
}

TEST_F(GaugeAngleWindowTest, TheLayoutKeepsAWholeTextHeightOverABand) {
  // The current pass and the older one of hosts up to 8.3.10 keep the same room.
  for (const int32_t version : {80315, 80310}) {
    SCOPED_TRACE(version);
    Chart& plain = makeChart(ChartType::Gauge, {{50}});
    Chart& banded = makeChart(ChartType::Gauge, {{50}});
    addBand(banded, 10, 30);
    setCompatibilityVersion(version);
    recalculate(plain);
    recalculate(banded);
    const ChartCalculator& a = plain.calculator();
    const ChartCalculator& b = banded.calculator();
    ASSERT_TRUE(a.gaugeAngles);
    ASSERT_TRUE(b.gaugeAngles);
    ASSERT_GT(a.valuesScaleFontHeight, 3);
    // The dial's top edge moves down by at least half of the extra half text height.
    EXPECT_GE(b.originY - b.radarRadius, a.originY - a.radarRadius + a.valuesScaleFontHeight / 4);
  }
}

}  // namespace
}  // namespace chart
