// Labels of reference bands and lines on radar and gauge charts: where their arcs go and the hit
// regions they leave in an interactive paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <regex>
#include <string>
#include <vector>

#include "Chart.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/annotations/ReferenceTestItems.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartsViewSettings.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintLayers.h"
#include "paint/PaintRecords.h"
#include "painters/annotations/LabelBox.h"
#include "platform/core/Border.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using test::addReferenceBand;
using test::addReferenceLine;
using test::recordingTarget;

const core::Rect kBounds(0, 0, 400, 320);
constexpr double kPi = 3.141592653589793;
constexpr int32_t kBandItem = 5;
constexpr int32_t kLineItem = 6;
constexpr int32_t kEmptySpace = 10;

class PolarReferenceLabelsTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChart> polarChart(ChartType type) {
    com::ComPtr<IChart> chart = createChart();
    const int32_t points = type == ChartType::Gauge ? 1 : 8;
    test::ChartBuilder(body(chart)).values(1, points, [](int32_t, int32_t p) {
      return 30 + 10 * (p % 5);
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setBounds(kBounds);
    // A gauge animates its needle, and an animating paint records no regions.
    body(chart).setAnimation(static_cast<int32_t>(ChartAnimationMode::DontUse),
                             SetOptions::silent());
    return chart;
  }

  /// Paints the chart once, interactively: its regions are recorded.
  void paintInteractively(const com::ComPtr<IChart>& chart) {
    Chart& engine = body(chart);
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    test::DrawnReferenceSpy spy(engine);
    chart->draw(target.get(), kBounds, false);
    m_drawn = spy.geometry();
  }

  /// Paints the chart as an interactive host does: builds its paint layers, then draws them in
  /// order onto target. Only the first paint after a recalculation records regions.
  void paintLayered(const com::ComPtr<IChart>& chart, grphcs::IGraphics* target) {
    test::DrawnReferenceSpy spy(body(chart));
    const PaintLayerTable* layers = chart->paintFrame(target, &kBounds, nullptr);
    ASSERT_NE(layers, nullptr);
    for (const std::shared_ptr<PaintLayer>& layer : *layers)
      if (layer) layer->paint(target, &kBounds);
    m_drawn = spy.geometry();
  }

  /// The ring piece the last paint drew the item with.
  ReferenceDrawnShape shapeOf(const com::ComPtr<IReferenceBand>& band) const {
    return m_drawn.of(ReferenceBandPaintView(band.get())).shape;
  }
  ReferenceDrawnShape shapeOf(const com::ComPtr<IReferenceLine>& line) const {
    return m_drawn.of(ReferenceLinePaintView(line.get())).shape;
  }

  ReferenceDrawnGeometry m_drawn;

  /// The sector regions of reference items of the kind that the last paint left.
  std::vector<ChartHitRegion> labelRegions(const com::ComPtr<IChart>& chart, int32_t itemKind) {
    Chart& engine = body(chart);
    std::vector<ChartHitRegion> found;
    for (const ChartHitRegion& region : engine.paintRecords().hitRegions())
      if (region.itemKind == itemKind && region.kind == ChartHitRegion::kSector)
        found.push_back(region);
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
    com::ComPtr<IReferenceBand> band =
        addReferenceBand(chart->getPointsReferenceBands(), c.begin, c.end, true);
    band->setLabelText(test::englishText(u"Night"));
    band->labelArea()->setLocation(c.location);
    paintInteractively(chart);
    std::vector<ChartHitRegion> regions = labelRegions(chart, kBandItem);
    const ReferenceDrawnShape shape = shapeOf(band);
    const uint32_t inner = shape.inner;
    const int32_t outer = shape.outer;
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
  com::ComPtr<IReferenceBand> band =
      addReferenceBand(chart->getValuesReferenceBands(), 20, 60, false);
  band->setLabelText(test::englishText(u"Good"));
  paintInteractively(chart);
  std::vector<ChartHitRegion> regions = labelRegions(chart, kBandItem);
  const ReferenceDrawnShape shape = shapeOf(band);
  const int32_t outer = shape.outer;
  std::erase_if(regions, [&](const ChartHitRegion& r) {
    return r.coordinates[6] != static_cast<double>(outer);
  });
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].series, 1);  // the values collection
  EXPECT_GT(regions[0].coordinates[4], static_cast<double>(outer));
}

TEST_F(PolarReferenceLabelsTest,
       AGaugeLineLabelIsPlacedByTheLayeredPaintAndStaysAfterADrawAtAnotherSize) {
  // The label reads where its line was drawn; the layered paint of an interactive host draws
  // the body, which places the line, before the layer that labels it. (A line outside the
  // gauge's scale is not drawn and leaves nothing to label.)
  com::ComPtr<IChart> chart = polarChart(ChartType::Gauge);
  com::ComPtr<IReferenceLine> line = addReferenceLine(chart->getValuesReferenceLines(), 20, false);
  line->setLabelText(test::englishText(u"Limit"));
  line->labelArea()->setLocation(kEmptySpace);
  com::ComPtr<grphcs::IGraphics> first = recordingTarget(kBounds.width(), kBounds.height());
  paintLayered(chart, first.get());
  const ReferenceDrawnShape shape = shapeOf(line);
  const int32_t outer = shape.outer;
  ASSERT_GT(outer, 0) << "the line was drawn";
  std::vector<ChartHitRegion> regions = labelRegions(chart, kLineItem);
  ASSERT_EQ(regions.size(), 1u) << "the label's arc";
  EXPECT_EQ(regions[0].coordinates[6], static_cast<double>(outer))
      << "outside the ring, against its edge";

  // A picture of the chart at half the size, drawn through a layout of its own; the host then
  // brings back its own scale factor, which the picture leaves behind.
  com::ComPtr<grphcs::IGraphics> picture =
      recordingTarget(kBounds.width() / 2, kBounds.height() / 2);
  chart->draw(picture.get(), core::Rect(0, 0, kBounds.width() / 2, kBounds.height() / 2), false);
  chart->refreshScaleFactor();
  com::ComPtr<grphcs::IGraphics> again = recordingTarget(kBounds.width(), kBounds.height());
  paintLayered(chart, again.get());
  // The label's letters along its arc, drawn straight onto the target by the labels' layer.
  const std::vector<std::string> letters = test::linesOf(first.get(), "drawTextAtN");
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(test::linesOf(again.get(), "drawTextAtN"), letters);
}

TEST_F(PolarReferenceLabelsTest, UnrolledLabelsMapTheirPlaceInTheSectorBackOntoTheRing) {
  // A horizontal label: the sector is unrolled into a rectangle whose top is the outer edge and
  // whose width is the arc at the outer radius; the box is placed in it by its location and its
  // centre goes back onto the ring. No region is recorded for it.
  struct Case {
    const char* name;
    int32_t location;
  };
  const Case cases[] = {{"centre", 1}, {"left top", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = polarChart(ChartType::Gauge);
    com::ComPtr<IReferenceBand> band =
        addReferenceBand(chart->getValuesReferenceBands(), 20, 60, false);
    band->setLabelText(test::englishText(u"Good"));
    com::ComPtr<IChartLabelArea> area(band->labelArea());
    area->setOrientation(0);
    area->setLocation(c.location);
    area->setTransparent(false);
    area->setBackColor(core::Color(0x123456u));
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    paintLayered(chart, target.get());
    EXPECT_EQ(labelRegions(chart, kBandItem).size(), 1u) << "the band's own sector only";

    const ReferenceDrawnShape shape = shapeOf(band);
    const uint32_t inner = shape.inner;
    const int32_t outer = shape.outer;
    double a0 = shape.first;
    double a1 = shape.second;
    if (a1 > a0) a0 += 2 * kPi;
    ASSERT_GT(outer, static_cast<int32_t>(inner));
    // The box is filled as a path turned about its centre; its unturned corners give the centre.
    static const std::regex corners(
        R"(addLinePoints \((-?\d+),(-?\d+)\) \((-?\d+),(-?\d+)\); addLinePoints \((-?\d+),(-?\d+)\) \((-?\d+),(-?\d+)\))");
    std::vector<core::Rect> boxes;
    for (const std::string& line : test::linesOf(target.get(), "fillPath")) {
      std::smatch m;
      if ((line.find("#FF123456") == std::string::npos &&
           line.find("#FF563412") == std::string::npos) ||
          !std::regex_search(line, m, corners))
        continue;
      boxes.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[7]), std::stoi(m[8]));
    }
    ASSERT_EQ(boxes.size(), 1u);
    const core::Rect& box = boxes[0];
    const double cx = body(chart).calculator().originX;
    const double cy = body(chart).calculator().originY;
    const double x = (box.left + box.right) / 2.0 - cx;
    const double y = cy - (box.top + box.bottom) / 2.0;
    const double rho = std::hypot(x, y);
    const double phi = std::atan2(y, x);
    double wantedRho = (outer + static_cast<double>(inner)) / 2;
    double wantedPhi = (a0 + a1) / 2;
    if (c.location == 5) {
      // The box's corner on the sector's start and outer edge: its centre half a box inside.
      wantedRho = outer - box.height() / 2.0;
      wantedPhi = a0 - box.width() / 2.0 / outer;
    }
    EXPECT_NEAR(rho, wantedRho, 1.5);
    EXPECT_NEAR(std::remainder(phi - wantedPhi, 2 * kPi) * rho, 0.0, 1.5);
  }
}

TEST_F(PolarReferenceLabelsTest, ACircleLinesLabelRunsClockwiseFromTheTopClearOfTheScaleNumbers) {
  // A values line is a whole circle; its label ("Auto": from the start of the circle) begins at
  // the top spoke and runs clockwise, away from the value scale's numbers on the spoke's left.
  for (const int32_t version : {test::kClassicVersion, kVersion8_3_24}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = polarChart(ChartType::RadarLine);
    com::ComPtr<IReferenceLine> line =
        addReferenceLine(chart->getValuesReferenceLines(), 65, false);
    line->setLabelText(test::englishText(u"Limit"));
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    paintLayered(chart, target.get());

    const std::vector<ChartHitRegion> regions = labelRegions(chart, kLineItem);
    ASSERT_EQ(regions.size(), 1u) << "one arc, not split across the top";
    const auto& sector = regions[0].coordinates;
    EXPECT_NEAR(sector[2], 0.0, 0.05) << "it starts at the top";
    EXPECT_GT(sector[3], sector[2]);
    EXPECT_LT(sector[3], kPi / 2);

    // The scale's numbers where their options put them in their boxes.
    std::vector<core::Rect> numbers;
    for (const grphcs::DrawOp& op :
         grphcs::RecordingGraphics::from(target.get())->recording().operations()) {
      const auto* call = std::get_if<grphcs::ops::DrawText>(&op);
      if (!call || call->text.empty() ||
          !std::all_of(call->text.begin(), call->text.end(),
                       [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        continue;
      core::Rect laid;
      ASSERT_EQ(target->measureTextBlock(call->text.c_str(), -1, call->box, call->font,
                                         call->options, &laid),
                S_OK);
      numbers.push_back(laid);
    }
    ASSERT_GE(numbers.size(), 3u);
    // Points across the label's sector (angles clockwise from the top) lie in no number.
    for (int32_t i = 0; i <= 20; ++i) {
      const double angle = sector[2] + (sector[3] - sector[2]) * i / 20.0;
      for (int32_t j = 0; j <= 4; ++j) {
        const double radius = sector[6] + (sector[4] - sector[6]) * j / 4.0;
        const double x = sector[0] + radius * std::sin(angle);
        const double y = sector[1] - radius * std::cos(angle);
        for (const core::Rect& number : numbers)
          EXPECT_FALSE(x > number.left && x < number.right && y > number.top && y < number.bottom)
              << "(" << x << ", " << y << ") lies in the number at (" << number.left << ", "
              << number.top << ")";
      }
    }
  }
}

TEST_F(PolarReferenceLabelsTest, RingLabelBordersStrokeTheSidesOfTheirStyle) {
  // Sides: outer arc, inner arc, start edge, end edge. A ring 40..60 from 90 to 0 degrees.
  struct Case {
    const char* name;
    int32_t style;
    std::vector<std::string> pens;  // one per stroked path, in order
    std::vector<int32_t> arcs;      // arcs in each path
    std::vector<int32_t> lines;     // radial edges in each path
  };
  const Case cases[] = {
      {"single", 1, {"#FF000000"}, {2}, {2}},
      {"raised: lighter outer and start, darker inner and end",
       2,
       {"#FFCCCCCC", "#FF343434"},
       {1, 1},
       {1, 1}},
      {"sunken: the other way", 3, {"#FF343434", "#FFCCCCCC"}, {1, 1}, {1, 1}},
      {"underline: the inner arc", 4, {"#FF000000"}, {1}, {0}},
      {"double underline", 5, {"#FF000000", "#FF000000"}, {1, 1}, {0, 0}},
      {"overline: the outer arc", 7, {"#FF000000"}, {1}, {0}},
      {"double frame", 200, {"#FF000000", "#FF000000"}, {2, 2}, {2, 2}},
      {"a style without a ring form", 6, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 200);
    core::KyBorderDescription border;
    border.style = c.style;
    border.width = 2;
    drawRingLabelBorder(*target, border, 0xFF808080u, 0xFF000000u, core::Point(100, 100), 40, 60,
                        kPi / 2, 0.0);
    const std::vector<std::string> paths = test::linesOf(target.get(), "drawPath");
    ASSERT_EQ(paths.size(), c.pens.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
      SCOPED_TRACE(paths[i]);
      EXPECT_NE(paths[i].find("pen(" + c.pens[i]), std::string::npos);
      auto count = [&](const std::string& what) {
        int32_t n = 0;
        for (std::size_t at = paths[i].find(what); at != std::string::npos;
             at = paths[i].find(what, at + 1))
          ++n;
        return n;
      };
      EXPECT_EQ(count("addArc "), c.arcs[i]);
      EXPECT_EQ(count("addLinePointsF"), c.lines[i]);
    }
  }
}

}  // namespace
}  // namespace chart
