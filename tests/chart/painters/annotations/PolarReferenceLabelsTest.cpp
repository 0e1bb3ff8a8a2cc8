// Labels of reference bands and lines on radar and gauge charts: where their arcs go and the hit
// regions they leave in an interactive paint.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "Chart.h"
#include "annotations/ReferenceInterfaces.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/annotations/ReferenceTestItems.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartHitRegion.h"
#include "paint/PaintRecords.h"
#include "script/IChartLabelArea.h"
#include "script/IChartsViewSettings.h"

namespace chart {
namespace {

using test::addReferenceBand;
using test::recordingTarget;

const core::Rect kBounds(0, 0, 400, 320);
constexpr double kPi = 3.141592653589793;
constexpr int32_t kBandItem = 5;

class PolarReferenceLabelsTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChart> polarChart(ChartType type) {
    com::ComPtr<IChart> chart = createChart();
    const int32_t points = type == ChartType::Gauge ? 1 : 8;
    ChartTestAccess::fillOwnValues(body(chart), 1, points, [](int32_t, int32_t p) { return 30 + 10 * (p % 5); });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setBounds(kBounds);
    // A gauge animates its needle, and an animating paint records no regions.
    ChartTestAccess::properties(body(chart)).Animation = static_cast<int32_t>(ChartAnimationMode::DontUse);
    return chart;
  }

  /// Paints the chart once, interactively: its regions are recorded.
  void paintInteractively(const com::ComPtr<IChart>& chart) {
    Chart& engine = body(chart);
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    chart->draw(target.get(), kBounds, false);
  }

  /// The sector regions of reference items of the kind that the last paint left.
  std::vector<ChartHitRegion> labelRegions(const com::ComPtr<IChart>& chart, int32_t itemKind) {
    Chart& engine = body(chart);
    std::vector<ChartHitRegion> found;
    for (const ChartHitRegion& region : engine.paintRecords().hitRegions())
      if (region.itemKind == itemKind && region.kind == ChartHitRegion::kSector) found.push_back(region);
    return found;
  }
};

TEST_F(PolarReferenceLabelsTest, RadarBandLabelsFollowTheArcAndSplitAtTheTop) {
  struct Case {
    const char* name;
    double begin;
    double end;
    int32_t location;
    std::size_t regions;
  };
  // Spokes 45 degrees apart; the band regions come with the label regions, the labels are the
  // ones whose inner radius lies inside the band.
  const Case cases[] = {
      {"centred on a band across the top: two parts", 7, 1, 1, 2},
      {"at the start of a band on the left: one part", 5, 7, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = polarChart(ChartType::RadarLine);
    com::ComPtr<IReferenceBand> band = addReferenceBand(chart->getPointsReferenceBands(), c.begin, c.end, true);
    band->setLabelText(test::englishText(u"Night"));
    band->labelArea()->setLocation(c.location);
    paintInteractively(chart);
    std::vector<ChartHitRegion> regions = labelRegions(chart, kBandItem);
    uint32_t inner = 0;
    int32_t outer = 0;
    double a0 = 0.0;
    double a1 = 0.0;
    band->drawnShape(inner, outer, a0, a1);
    // The band's own sector region is the one reaching down to the centre.
    std::erase_if(regions, [](const ChartHitRegion& r) { return r.coordinates[6] == 0.0; });
    ASSERT_EQ(regions.size(), c.regions);
    for (const ChartHitRegion& region : regions) {
      EXPECT_EQ(region.series, 0);  // the points collection
      EXPECT_LE(region.coordinates[4], static_cast<double>(outer));
      EXPECT_LT(region.coordinates[6], region.coordinates[4]);
      EXPECT_GE(region.coordinates[6], static_cast<double>(inner));
    }
    if (c.regions == 2) {
      // Symmetric about the top: (2 pi - x, 2 pi) and (0, x).
      EXPECT_DOUBLE_EQ(regions[0].coordinates[3] + regions[1].coordinates[2], 2 * kPi);
      EXPECT_NEAR(2 * kPi - regions[0].coordinates[2], regions[1].coordinates[3], 1e-9);
    } else {
      // Starts on the band's first spoke (compass 225 degrees).
      EXPECT_NEAR(regions[0].coordinates[2], 1.25 * kPi, 1e-9);
    }
  }
}

TEST_F(PolarReferenceLabelsTest, GaugeBandLabelsSitOutsideTheRing) {
  // "Auto" is "EdgeAuto" for a band on the gauge: the box's inner edge on the ring's outer edge.
  com::ComPtr<IChart> chart = polarChart(ChartType::Gauge);
  com::ComPtr<IReferenceBand> band = addReferenceBand(chart->getValuesReferenceBands(), 20, 60, false);
  band->setLabelText(test::englishText(u"Good"));
  paintInteractively(chart);
  std::vector<ChartHitRegion> regions = labelRegions(chart, kBandItem);
  uint32_t inner = 0;
  int32_t outer = 0;
  double a0 = 0.0;
  double a1 = 0.0;
  band->drawnShape(inner, outer, a0, a1);
  std::erase_if(regions, [&](const ChartHitRegion& r) { return r.coordinates[6] != static_cast<double>(outer); });
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].series, 1);  // the values collection
  EXPECT_GT(regions[0].coordinates[4], static_cast<double>(outer));
}

}  // namespace
}  // namespace chart
