// Reference bands and lines on radar and gauge charts: rings, sectors, outlines and spokes; what
// the items keep for their labels; and the logs of whole charts that carry them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/annotations/ReferenceTestItems.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "platform/grphcs/GraphicsPath.h"

namespace chart {
namespace {

using test::addReferenceBand;
using test::addReferenceLine;
using test::linesOf;
using test::recordingTarget;

const core::Rect kBounds(0, 0, 400, 320);
constexpr double kPi = 3.141592653589793;

using Polar = ReferenceDrawnShape;

class PolarReferencePaintersTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChart> radarChart(int32_t points, int32_t scaleType = 0) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(2, points, [](int32_t s, int32_t p) {
      return 30 + 10 * ((p + s) % 5);
    });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::RadarLine));
    chart->setRadarChartScaleTypeNotify(scaleType);
    chart->setBounds(kBounds);
    return chart;
  }

  com::ComPtr<IChart> gaugeChart() {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(1, 1, [](int32_t, int32_t) { return 62; });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Gauge));
    chart->setBounds(kBounds);
    return chart;
  }

  void addQualityBand(const com::ComPtr<IChart>& chart, int32_t begin, int32_t end,
                      uint32_t color) {
    com::ComPtr<IGaugeQualityBandCollection> bands =
        com::queryInterface<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
    ASSERT_TRUE(bands);
    IGaugeQualityBand* band = bands->add();
    ASSERT_NE(band, nullptr);
    band->setBegin(core::Numeric(begin));
    band->setEnd(core::Numeric(end));
    band->setBackColor(core::Color(color));
  }

  /// Draws the chart; m_drawn is then where that paint put the items.
  com::ComPtr<grphcs::IGraphics> drawn(IChart& chart) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    test::DrawnReferenceSpy spy(test::chartBody(&chart));
    chart.draw(target.get(), kBounds, false);
    m_drawn = spy.geometry();
    return target;
  }

  Polar polarOf(IReferenceBand& band) const {
    return m_drawn.of(ReferenceBandPaintView(&band)).shape;
  }
  Polar polarOf(IReferenceLine& line) const {
    return m_drawn.of(ReferenceLinePaintView(&line)).shape;
  }
  grphcs::GraphicsPath* borderOf(IReferenceBand& band) const {
    return m_drawn.of(ReferenceBandPaintView(&band)).border.get();
  }
  /// The bounds of the border path the band pass kept; false without one.
  bool borderBounds(IReferenceBand& band, grphcs::RectF& bounds) const {
    grphcs::GraphicsPath* path = borderOf(band);
    return path && SUCCEEDED(path->getBounds(&bounds));
  }

  ReferenceDrawnGeometry m_drawn;
};

TEST_F(PolarReferencePaintersTest, RadarPointsBandAcrossTheFirstSpokeIsUnchanged) {
  com::ComPtr<IChart> chart = radarChart(8);
  com::ComPtr<IReferenceBand> across =
      addReferenceBand(chart->getPointsReferenceBands(), 6, 1, true);
  across->setBorder(core::KyLine(1, 1));
  across->setLabelText(test::englishText(u"Night"));
  addReferenceBand(chart->getValuesReferenceBands(), 40, 50, false)->setBorder(core::KyLine(1, 1));
  addReferenceLine(chart->getValuesReferenceLines(), 65, false)->setLine(core::KyLine(1, 2));
  addReferenceLine(chart->getPointsReferenceLines(), 3, true)->setLine(core::KyLine(1, 1));
  com::ComPtr<grphcs::IGraphics> target = drawn(*chart);
  EXPECT_TRUE(golden::matchesGolden("painters", "reference_radar.txt",
                                    golden::joinLines(test::logOf(target.get()))));

  // Spokes 6, 7, 0 and 1: the stored angles stay unreduced.
  const Polar p = polarOf(*across);
  const double step = kPi / 4;
  EXPECT_DOUBLE_EQ(p.first, kPi / 2 - 6 * step);
  EXPECT_DOUBLE_EQ(p.second, kPi / 2 - 1 * step);
  EXPECT_EQ(p.inner, 0u);
  EXPECT_EQ(p.outer, body(chart).currentCalculator().radarRadius);
}

TEST_F(PolarReferencePaintersTest, RadarPointsBandsTakeTheirSpokes) {
  struct Case {
    const char* name;
    double begin;
    double end;
    int32_t position;
    double firstSpoke;  // spoke numbers of the stored angles
    double secondSpoke;
    bool hasBorder;
  };
  const Case cases[] = {
      {"six to two runs through the top", 6, 2, 0, 6, 2, true},
      {"between values widens by half a step", 2, 2, 2, 1.5, 2.5, true},
      {"a full turn has no radial edges", 0, 8, 0, 0, 8, false},
      {"past the points: clamped", 3, 12, 1, 3, 8, true},
  };
  for (const int32_t scaleType : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (scaleType ? " (polygon)" : " (circle)"));
      com::ComPtr<IChart> chart = radarChart(8, scaleType);
      com::ComPtr<IReferenceBand> band =
          addReferenceBand(chart->getPointsReferenceBands(), c.begin, c.end, true);
      band->setPosition(c.position);
      drawn(*chart);
      const Polar p = polarOf(*band);
      EXPECT_NEAR(p.first, kPi / 2 - c.firstSpoke * kPi / 4, 1e-12);
      EXPECT_NEAR(p.second, kPi / 2 - c.secondSpoke * kPi / 4, 1e-12);
      grphcs::RectF bounds;
      ASSERT_TRUE(borderBounds(*band, bounds));
      EXPECT_EQ(bounds.width > 0 || bounds.height > 0, c.hasBorder);
    }
  }
}

TEST_F(PolarReferencePaintersTest, RadarValuesBandsAreRingsClampedToTheScale) {
  for (const int32_t scaleType : {0, 1}) {
    SCOPED_TRACE(scaleType);
    com::ComPtr<IChart> chart = radarChart(6, scaleType);
    com::ComPtr<IReferenceBand> inside =
        addReferenceBand(chart->getValuesReferenceBands(), 40, 50, false);
    com::ComPtr<IReferenceBand> above =
        addReferenceBand(chart->getValuesReferenceBands(), 1000, 2000, false);
    com::ComPtr<IReferenceBand> reversed =
        addReferenceBand(chart->getValuesReferenceBands(), 50, 40, false);
    drawn(*chart);
    const ChartCalculator& calculation = body(chart).currentCalculator();
    const Polar ring = polarOf(*inside);
    EXPECT_EQ(ring.inner,
              static_cast<uint32_t>(std::lround(calculation.valueToCoordinate(nullptr, 40))));
    EXPECT_EQ(ring.outer, std::lround(calculation.valueToCoordinate(nullptr, 50)));
    EXPECT_DOUBLE_EQ(ring.first, kPi / 2);
    EXPECT_DOUBLE_EQ(ring.second, kPi / 2 - 2 * kPi);
    // Wholly above the scale: a ring of no width on the outer edge, its two outlines still there.
    const Polar edge = polarOf(*above);
    EXPECT_EQ(static_cast<int32_t>(edge.inner), edge.outer);
    EXPECT_EQ(edge.outer, calculation.radarRadius);
    grphcs::RectF bounds;
    ASSERT_TRUE(borderBounds(*above, bounds));
    EXPECT_GT(bounds.width, 0.0f);
    EXPECT_FALSE(borderOf(*reversed));
  }
}

TEST_F(PolarReferencePaintersTest, RadarLinesAreOutlinesAndSpokes) {
  com::ComPtr<IChart> chart = radarChart(5, 1);
  com::ComPtr<IReferenceLine> outline =
      addReferenceLine(chart->getValuesReferenceLines(), 45, false);
  com::ComPtr<IReferenceLine> last = addReferenceLine(chart->getPointsReferenceLines(), 4, true);
  com::ComPtr<IReferenceLine> beyond = addReferenceLine(chart->getPointsReferenceLines(), 5, true);
  com::ComPtr<grphcs::IGraphics> target = drawn(*chart);
  const Polar around = polarOf(*outline);
  EXPECT_EQ(static_cast<int32_t>(around.inner), around.outer);
  EXPECT_DOUBLE_EQ(around.first, kPi / 2);
  EXPECT_DOUBLE_EQ(around.second, 5 * kPi / 2);
  const Polar spoke = polarOf(*last);
  EXPECT_EQ(spoke.inner, 0u);
  EXPECT_NEAR(spoke.first, kPi / 2 - 4 * 2 * kPi / 5, 1e-12);
  EXPECT_EQ(spoke.first, spoke.second);
  EXPECT_EQ(polarOf(*beyond).outer, 0);
  // The polygon outline has one segment per spoke.
  bool found = false;
  for (const std::string& line : linesOf(target.get(), "drawPath"))
    if (line.find("pen(#4C") != std::string::npos ||
        line.find("closeFigure") != std::string::npos) {
      std::size_t segments = 0;
      for (std::size_t at = line.find("addLine"); at != std::string::npos;
           at = line.find("addLine", at + 1))
        ++segments;
      if (segments == 5) found = true;
    }
  EXPECT_TRUE(found);
}

TEST_F(PolarReferencePaintersTest, ARadarOfTwoPointsDrawsNoReferences) {
  com::ComPtr<IChart> chart = radarChart(2);
  com::ComPtr<IReferenceBand> band =
      addReferenceBand(chart->getValuesReferenceBands(), 30, 40, false);
  com::ComPtr<IReferenceLine> line = addReferenceLine(chart->getPointsReferenceLines(), 1, true);
  drawn(*chart);
  EXPECT_FALSE(borderOf(*band));
  EXPECT_EQ(polarOf(*band).outer, 0);
  EXPECT_EQ(polarOf(*line).outer, 0);
}

TEST_F(PolarReferencePaintersTest, DrawsAtTwoSizesEachLabelWhatTheyDrewOnBothRoutes) {
  const core::Rect small(0, 0, kBounds.width() / 2, kBounds.height() / 2);
  for (const int32_t version : test::kRouteVersions) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = radarChart(6);
    com::ComPtr<IReferenceBand> band =
        addReferenceBand(chart->getPointsReferenceBands(), 1, 3, true);
    com::ComPtr<IReferenceLine> ring =
        addReferenceLine(chart->getValuesReferenceLines(), 45, false);
    band->setLabelText(test::englishText(u"Night"));
    ring->setLabelText(test::englishText(u"Limit"));
    ReferenceDrawnShape bands[2];
    ReferenceDrawnShape rings[2];
    const core::Rect sizes[2] = {kBounds, small};
    for (int32_t i = 0; i < 2; ++i) {
      com::ComPtr<grphcs::IGraphics> target = recordingTarget(sizes[i].width(), sizes[i].height());
      test::DrawnReferenceSpy spy(body(chart));
      chart->draw(target.get(), sizes[i], false);
      ASSERT_EQ(spy.labelPassCount(), 1) << "the labels were placed";
      bands[i] = spy.geometry().of(ReferenceBandPaintView(band.get())).shape;
      rings[i] = spy.geometry().of(ReferenceLinePaintView(ring.get())).shape;
    }
    // Each label pass read its own paint: the half-size draw's pieces are the smaller ones, at
    // the same angles.
    EXPECT_GT(bands[1].outer, 0);
    EXPECT_LT(bands[1].outer, bands[0].outer);
    EXPECT_DOUBLE_EQ(bands[1].first, bands[0].first);
    EXPECT_GT(rings[1].outer, 0);
    EXPECT_LT(rings[1].outer, rings[0].outer);
    // Both drew on calculations of their own: the chart's own record is as it was.
    const ReferenceDrawnGeometry& own = body(chart).calculator().result().referenceGeometry();
    EXPECT_EQ(own.of(ReferenceBandPaintView(band.get())).shape.outer, 0);
    EXPECT_EQ(own.of(ReferenceLinePaintView(ring.get())).shape.outer, 0);
  }
}

TEST_F(PolarReferencePaintersTest, GaugeWithQualityBandsAndAReferenceLineIsUnchanged) {
  com::ComPtr<IChart> chart = gaugeChart();
  addQualityBand(chart, 0, 40, 0x00C000u);
  addQualityBand(chart, 40, 55, 0x00E0E0u);
  addQualityBand(chart, 55, 100, 0x0000E0u);
  com::ComPtr<IReferenceBand> band =
      addReferenceBand(chart->getValuesReferenceBands(), 20, 35, false);
  band->setBorder(core::KyLine(1, 1));
  com::ComPtr<IReferenceLine> line = addReferenceLine(chart->getValuesReferenceLines(), 50, false);
  line->setLine(core::KyLine(1, 3));
  com::ComPtr<grphcs::IGraphics> target = drawn(*chart);
  EXPECT_TRUE(golden::matchesGolden("painters", "reference_gauge.txt",
                                    golden::joinLines(test::logOf(target.get()))));

  // Band and line stand across the same ring of the dial; the line at its value's angle, which
  // the band's two angles enclose for a value between its ends.
  const Polar ring = polarOf(*band);
  const Polar across = polarOf(*line);
  EXPECT_EQ(across.inner, ring.inner);
  EXPECT_EQ(across.outer, ring.outer);
  EXPECT_LT(static_cast<int32_t>(ring.inner), ring.outer);
  EXPECT_EQ(across.first, across.second);
  EXPECT_GT(ring.first, ring.second);
  EXPECT_LT(across.first, ring.second);
}

TEST_F(PolarReferencePaintersTest, GaugeBandsAndLinesKeepToTheScale) {
  struct Case {
    const char* name;
    double begin;
    double end;
    bool drawn;
    bool segment;  // drawn as one radial segment
  };
  const Case cases[] = {
      {"inside", 20, 40, true, false},
      {"begin equals end", 30, 30, true, true},
      {"ends at the minimum", -20, 0, true, true},
      {"covers the whole arc", -50, 500, true, false},
      {"wholly below", -20, -10, false, false},
      {"wholly above", 200, 300, false, false},
      {"reversed", 40, 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = gaugeChart();
    com::ComPtr<IReferenceBand> band =
        addReferenceBand(chart->getValuesReferenceBands(), c.begin, c.end, false);
    band->setBorder(core::KyLine(1, 1));
    com::ComPtr<grphcs::IGraphics> target = drawn(*chart);
    const Polar p = polarOf(*band);
    EXPECT_EQ(p.outer != 0, c.drawn);
    if (!c.drawn) continue;
    EXPECT_EQ(p.first == p.second, c.segment);
    const ChartCalculator& calculation = body(chart).currentCalculator();
    const double low = std::max(c.begin, calculation.scaleMin.toDouble());
    EXPECT_DOUBLE_EQ(p.first, calculation.valueToAxisCoordinate(low));
  }
  const struct {
    double value;
    bool drawn;
  } lines[] = {{50, true}, {0, false}, {100, false}, {-5, false}};
  for (const auto& c : lines) {
    SCOPED_TRACE(c.value);
    com::ComPtr<IChart> chart = gaugeChart();
    com::ComPtr<IReferenceLine> line =
        addReferenceLine(chart->getValuesReferenceLines(), c.value, false);
    drawn(*chart);
    EXPECT_EQ(polarOf(*line).outer != 0, c.drawn)
        << body(chart).currentCalculator().scaleMax.toDouble();
  }
}

TEST_F(PolarReferencePaintersTest, GaugeBandsAcrossTheTopRecordTwoSectors) {
  com::ComPtr<IChart> chart = gaugeChart();
  chart->setBeginGaugeAngleNotify(0);
  chart->setEndGaugeAngleNotify(180);
  com::ComPtr<IReferenceBand> band =
      addReferenceBand(chart->getValuesReferenceBands(), 30, 70, false);
  drawn(*chart);
  std::vector<ChartHitRegion> sectors;
  for (const ChartHitRegion& region : body(chart).paintRecords().hitRegions())
    if (region.itemKind == 5) sectors.push_back(region);
  ASSERT_EQ(sectors.size(), 2u);
}

}  // namespace
}  // namespace chart
