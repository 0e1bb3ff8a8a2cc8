// Dense 3-D columns and bars drawn by the chart's own painters on a target that keeps nothing but
// its pixels, where rows and repeats are left out: every pixel and hit region as on a target
// that draws every column and bar whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/RasterDifference.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

struct DenseCase {
  const char* name;
  ChartType type;
  int32_t series;
  bool outline;
  bool light;
};

class DenseThreeDPaintersTest : public test::ChartPaintTest {
 protected:
  /// Paints the chart of points values from value(point, series) on both targets, on both
  /// routes: every pixel and the count of hit regions equal.
  template <class Value>
  void expectPaintedAsDrawnWhole(const DenseCase& c, int32_t points, const core::Rect& bounds,
                                 Value&& value) {
    for (const int32_t version : test::kRouteVersions) {
      SCOPED_TRACE(::testing::Message() << c.name << ", version " << version);
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = makeChart(c.series, points, bounds);
      chart->setChartTypeNotify(chartTypeNumber(c.type));
      chart->setShowTitleNotify(false);
      chart->setShowLegendNotify(false);
      for (int32_t s = 0; s < c.series; ++s)
        for (int32_t p = 0; p < points; ++p)
          chart->setValueNotify(p, s, core::Value(value(p, s)), core::Value(), tql::WString(),
                                false);
      chart->setMaxValueNotify(core::Numeric(10));
      chart->setMaxValueDetectionMethod(1);
      Chart& engine = body(chart);
      engine.setOutline(c.outline, SetOptions::silent());
      engine.setLight(c.light, SetOptions::silent());
      engine.refreshPaintState();
      const core::Size size(bounds.right, bounds.bottom);
      com::ComPtr<grphcs::IGraphics> shortWay =
          grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{false, false});
      const std::size_t before = engine.paintRecords().hitRegions().size();
      engine.drawByChartType(shortWay.get(), false);
      const std::size_t hits = engine.paintRecords().hitRegions().size() - before;
      // A target that keeps its recording draws every column and bar whole.
      com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(size);
      engine.drawByChartType(whole.get(), false);
      EXPECT_EQ(engine.paintRecords().hitRegions().size() - before - hits, hits);
      const test::RasterDifference difference =
          test::rasterDifference(whole.get(), shortWay.get(), size);
      EXPECT_EQ(difference.largest, 0);
      EXPECT_EQ(difference.differing, 0);
    }
  }
};

std::ostream& operator<<(std::ostream& out, const DenseCase& c) { return out << c.name; }

/// Columns and bars of values up and down from one point to the next, the last ones past the
/// fixed maximum. Each kind of case is a suite of its own, so that the suites run side by side.
class DenseUpAndDownTest : public DenseThreeDPaintersTest,
                           public ::testing::WithParamInterface<DenseCase> {};

TEST_P(DenseUpAndDownTest, PaintsEveryPixelAndHitRegionAsDrawnWhole) {
  constexpr int32_t kPoints = 2400;
  expectPaintedAsDrawnWhole(
      GetParam(), kPoints, core::Rect(0, 0, 500, 300), [](int32_t p, int32_t s) {
        return 3.0 + (p * 7919 + s * 31) % 40 / 10.0 + (p > kPoints - 30 ? 9.0 : 0.0);
      });
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DenseUpAndDownTest,
    ::testing::Values(
        DenseCase{"columns, outlined", ChartType::Column3D, 1, true, true},
        DenseCase{"columns, plain, unlit", ChartType::Column3D, 1, false, false},
        DenseCase{"stacked columns, two series", ChartType::StackedColumn3D, 2, true, true},
        DenseCase{"normalized columns", ChartType::NormalizedColumn3D, 1, true, false}));
INSTANTIATE_TEST_SUITE_P(Bars, DenseUpAndDownTest,
                         ::testing::Values(DenseCase{"normalized bars, outlined",
                                                     ChartType::NormalizedBar3D, 1, true, true},
                                           DenseCase{"normalized bars, two series",
                                                     ChartType::NormalizedBar3D, 2, false, true},
                                           DenseCase{"stacked bars", ChartType::StackedBar3D, 1,
                                                     true, false}));

/// Dozens of columns one pixel wide (bars one pixel high) at each place, their ends a fraction of
/// a pixel apart and in no order, so that later ones reach one, two and more pixels farther than
/// earlier ones; fine ramps among them, and a few past the maximum.
class DenseCoveredByLaterTest : public DenseThreeDPaintersTest,
                                public ::testing::WithParamInterface<DenseCase> {};

TEST_P(DenseCoveredByLaterTest, PaintsEveryPixelAndHitRegionAsDrawnWhole) {
  constexpr int32_t kPoints = 6000;
  expectPaintedAsDrawnWhole(
      GetParam(), kPoints, core::Rect(0, 0, 120, 120), [](int32_t p, int32_t s) {
        // The last ones climb steeply at the last places, where no later
        // place paints over their bases.
        if (p >= kPoints - 200) return 6.0 + (p - (kPoints - 200)) * 0.015;
        if (p % 400 < 40) return 4.0 + (p % 40) * 0.02;
        return 2.0 + (p * 7919 + s * 131) % 1000 / 150.0 + (p % 1999 == 1000 ? 9.0 : 0.0);
      });
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DenseCoveredByLaterTest,
    ::testing::Values(DenseCase{"columns, plain", ChartType::Column3D, 1, false, true},
                      DenseCase{"columns, outlined, unlit", ChartType::Column3D, 1, true, false},
                      DenseCase{"stacked columns", ChartType::StackedColumn3D, 1, false, true},
                      DenseCase{"stacked columns, two series", ChartType::StackedColumn3D, 2, true,
                                true},
                      DenseCase{"columns, two series", ChartType::Column3D, 2, false, true}));
INSTANTIATE_TEST_SUITE_P(
    Bars, DenseCoveredByLaterTest,
    ::testing::Values(DenseCase{"bars, plain", ChartType::Bar3D, 1, false, true},
                      DenseCase{"bars, outlined, unlit", ChartType::Bar3D, 1, true, false},
                      DenseCase{"bars, two series", ChartType::Bar3D, 2, false, true}));
INSTANTIATE_TEST_SUITE_P(StackedBars, DenseCoveredByLaterTest,
                         ::testing::Values(DenseCase{"stacked bars", ChartType::StackedBar3D, 1,
                                                     false, true},
                                           DenseCase{"stacked bars, outlined, unlit",
                                                     ChartType::StackedBar3D, 1, true, false},
                                           DenseCase{"stacked bars, two series",
                                                     ChartType::StackedBar3D, 2, false, true}));

}  // namespace
}  // namespace chart
