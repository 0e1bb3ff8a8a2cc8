// Reference bands and lines painted on the axis and 3-D column types: where they land, what the
// paint keeps of them for their labels, and the log of a whole chart that carries them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/annotations/ReferenceTestItems.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "painters/annotations/LabelBox.h"
#include "painters/annotations/ReferenceDrawing.h"
#include "painters/annotations/ReferenceLabels.h"
#include "painters/annotations/ReferencePainters.h"
#include "platform/core/Picture.h"

namespace chart {
namespace {

using test::recordingTarget;

const core::Rect kBounds(0, 0, 480, 320);

class ReferencePaintersTest : public test::ChartPaintTest {
 protected:
  com::ComPtr<IChart> columnChart(ChartType type = ChartType::Column) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(2, 5, [](int32_t s, int32_t p) {
      return 20 + 15 * p - 10 * s + (p % 2) * 25;
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setBounds(kBounds);
    return chart;
  }

  static com::ComPtr<IReferenceBand> addBand(IUnknown* collection, double begin, double end,
                                             bool points) {
    return test::addReferenceBand(collection, begin, end, points);
  }

  static com::ComPtr<IReferenceLine> addLine(IUnknown* collection, double value, bool point) {
    return test::addReferenceLine(collection, value, point);
  }

  /// Draws the chart; m_drawn is then where that paint put the items.
  com::ComPtr<grphcs::IGraphics> drawn(IChart& chart) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    test::DrawnReferenceSpy spy(test::chartBody(&chart));
    chart.draw(target.get(), kBounds, false);
    m_drawn = spy.geometry();
    return target;
  }

  const ReferenceDrawnItem& drawnOf(const com::ComPtr<IReferenceBand>& band) const {
    return m_drawn.of(ReferenceBandPaintView(band.get()));
  }
  const ReferenceDrawnItem& drawnOf(const com::ComPtr<IReferenceLine>& line) const {
    return m_drawn.of(ReferenceLinePaintView(line.get()));
  }

  ReferenceDrawnGeometry m_drawn;
};

TEST_F(ReferencePaintersTest, PointsBandsCoverCellsOrCentresByPosition) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t position;
    double begin;
    double end;
    double from;  // in steps from the plot's left
    double to;
  };
  const Case cases[] = {
      {"column, auto: the whole first cell", ChartType::Column, 0, 0, 0, 0.0, 1.0},
      {"column, on value: the centre of the first point", ChartType::Column, 1, 0, 0, 0.5, 0.5},
      {"column, between values: whole cells", ChartType::Column, 2, 1, 2, 1.0, 3.0},
      {"line, auto: on the point", ChartType::Line, 0, 0, 0, 0.0, 0.0},
      {"line, between values: clamped at the first point", ChartType::Line, 2, 0, 0, 0.0, 0.5},
      {"line, past the last point: clamped", ChartType::Line, 1, 3, 9, 3.0, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = columnChart(c.type);
    com::ComPtr<IReferenceBand> band =
        addBand(chart->getPointsReferenceBands(), c.begin, c.end, true);
    band->setPosition(c.position);
    drawn(*chart);
    const ChartCalculator& calculation = body(chart).calculator();
    const double step = calculation.categoryStep + calculation.categoryGroupGap;
    const core::Rect rect = drawnOf(band).rect;
    EXPECT_EQ(rect.left, static_cast<int32_t>(calculation.originX + step * c.from + 0.5));
    EXPECT_EQ(rect.right, static_cast<int32_t>(calculation.originX + step * c.to + 0.5));
    EXPECT_LT(rect.top, rect.bottom);
  }
}

TEST_F(ReferencePaintersTest, SkippedItemsKeepNoGeometry) {
  struct Case {
    const char* name;
    double begin;
    double end;
    bool points;
    double fromFraction;
    double toFraction;
  };
  const Case cases[] = {
      {"values band above the scale", 1000, 2000, false, 0, 1},
      {"values band below the scale", -2000, -1000, false, 0, 1},
      {"reversed values band", 60, 40, false, 0, 1},
      {"reversed display fractions", 40, 60, false, 0.7, 0.3},
      {"points band before the first point", -3, -1, true, 0, 1},
      {"points band past the points", 6, 8, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = columnChart();
    IUnknown* collection =
        c.points ? chart->getPointsReferenceBands() : chart->getValuesReferenceBands();
    com::ComPtr<IReferenceBand> band = addBand(collection, c.begin, c.end, c.points);
    band->setDisplayAreaBegin(core::Numeric(c.fromFraction));
    band->setDisplayAreaEnd(core::Numeric(c.toFraction));
    drawn(*chart);
    EXPECT_EQ(drawnOf(band).rect, core::kEmptyRect);
    EXPECT_FALSE(drawnOf(band).border);
  }
}

TEST_F(ReferencePaintersTest, ValuesBandsAreCutAtTheScaleAndLinesClampedToIt) {
  com::ComPtr<IChart> chart = columnChart();
  com::ComPtr<IReferenceBand> band = addBand(chart->getValuesReferenceBands(), -500, 50, false);
  com::ComPtr<IReferenceLine> beyond = addLine(chart->getValuesReferenceLines(), 5000, false);
  drawn(*chart);
  const ChartCalculator& calculation = body(chart).calculator();
  const core::Rect plot = calculation.plotRect;
  const core::Point a = drawnOf(beyond).from;
  const core::Point b = drawnOf(beyond).to;
  EXPECT_EQ(a.y, b.y);
  EXPECT_LT(a.x, b.x);
  EXPECT_GE(a.y, plot.top - 1);
  EXPECT_EQ(drawnOf(band).rect.bottom,
            static_cast<int32_t>(
                calculation.originY -
                calculation.valueToCoordinate(nullptr, calculation.scaleMin.toDouble()) + 0.5));
}

TEST_F(ReferencePaintersTest, PointsLinesStopAtTheLastPoint) {
  const struct {
    double value;
    bool drawn;
  } cases[] = {{4, true}, {5, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    com::ComPtr<IChart> chart = columnChart();
    com::ComPtr<IReferenceLine> line = addLine(chart->getPointsReferenceLines(), c.value, true);
    drawn(*chart);
    const core::Point a = drawnOf(line).from;
    const core::Point b = drawnOf(line).to;
    EXPECT_EQ(!(a == core::kEmptyPoint && b == core::kEmptyPoint), c.drawn);
  }
}

TEST_F(ReferencePaintersTest, ThreeDimensionalBandsMoveOntoTheBackWall) {
  com::ComPtr<IChart> flat = columnChart(ChartType::Column);
  com::ComPtr<IChart> deep = columnChart(ChartType::Column3D);
  com::ComPtr<IReferenceBand> flatBand = addBand(flat->getValuesReferenceBands(), 30, 50, false);
  com::ComPtr<IReferenceBand> deepBand = addBand(deep->getValuesReferenceBands(), 30, 50, false);
  drawn(*flat);
  EXPECT_FALSE(drawnOf(flatBand).rect.isEmpty());
  drawn(*deep);
  const ChartCalculator& calculation = body(deep).calculator();
  const core::Rect rect = drawnOf(deepBand).rect;
  const double bottomOfBand = calculation.originY - calculation.valueToCoordinate(nullptr, 30.0);
  EXPECT_EQ(rect.bottom, static_cast<int32_t>(bottomOfBand + 0.5) - 10);
}

TEST_F(ReferencePaintersTest, TheLabelPassPlacesALineLabelByWhatThePaintRecordedOfIt) {
  com::ComPtr<IChart> chart = columnChart();
  com::ComPtr<IReferenceLine> line = addLine(chart->getPointsReferenceLines(), 2, true);
  line->setLabelText(test::englishText(u"Launch"));
  drawn(*chart);
  const core::Rect plot = body(chart).calculator().plotRect;
  // The label pass on its own, given the record of a paint made here.
  auto labelLog = [&](int32_t location, const ReferenceDrawnItem* recorded) {
    line->labelArea()->setLocation(location);
    ReferenceDrawnGeometry geometry;
    if (recorded) geometry.entry(ReferenceLinePaintView(line.get())) = *recorded;
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    PaintContext context = body(chart).paintContext(target.get(), false);
    context.referenceGeometry = &geometry;
    drawReferenceLabels(context, plot, nullptr, nullptr, nullptr, chart->getPointsReferenceLines());
    return test::logOf(target.get());
  };
  constexpr int32_t kAuto = 4;
  constexpr int32_t kLeftTop = 5;
  constexpr int32_t kRightTop = 7;
  struct Case {
    const char* name;
    core::Point from, to;
    int32_t automatic, other;
  };
  const int32_t middleX = (plot.left + plot.right) / 2;
  const int32_t middleY = (plot.top + plot.bottom) / 2;
  const Case cases[] = {
      {"upright: right top", {middleX, plot.top}, {middleX, plot.bottom}, kRightTop, kLeftTop},
      {"level: left top", {plot.left, middleY}, {plot.right, middleY}, kLeftTop, kRightTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReferenceDrawnItem recorded;
    recorded.from = c.from;
    recorded.to = c.to;
    const std::vector<std::string> automatic = labelLog(kAuto, &recorded);
    EXPECT_EQ(automatic, labelLog(c.automatic, &recorded));
    EXPECT_NE(automatic, labelLog(c.other, &recorded));
  }
  const std::vector<std::string> nothing =
      test::logOf(recordingTarget(kBounds.width(), kBounds.height()).get());
  EXPECT_EQ(labelLog(kAuto, nullptr), nothing) << "not drawn in that paint: no label";
}

TEST_F(ReferencePaintersTest, SemitransparencyBecomesTheAlphaByte) {
  const struct {
    double percent;
    uint32_t alpha;
  } cases[] = {{0, 255}, {10, 229}, {50, 127}, {70, 76}, {100, 0}};
  com::ComPtr<IChart> chart = columnChart();
  PaintContext context;
  context.chart = &body(chart);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(referenceColor(context, core::Color(0x302010u), c.percent),
              (c.alpha << 24) | 0x102030u);
  }
}

TEST_F(ReferencePaintersTest, MonochromeOutputDrawsBlackOutlinesOnly) {
  com::ComPtr<IChart> chart = columnChart();
  addBand(chart->getValuesReferenceBands(), 30, 50, false)->setBorder(core::KyLine(1, 1));
  addLine(chart->getValuesReferenceLines(), 40, false);
  drawn(*chart);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
  const PaintContext context = body(chart).paintContext(target.get(), true);
  drawReferenceBands(context, chart->getValuesReferenceBands(), nullptr);
  drawReferenceLines(context, chart->getValuesReferenceBands(), nullptr,
                     chart->getValuesReferenceLines(), nullptr);
  EXPECT_TRUE(test::linesOf(target.get(), "fillPath").empty());
  const std::vector<std::string> strokes = test::linesOf(target.get(), "drawPath");
  ASSERT_EQ(strokes.size(), 2u);
  for (const std::string& line : strokes)
    EXPECT_NE(line.find("pen(#FF000000 "), std::string::npos) << line;
}

TEST_F(ReferencePaintersTest, AnAutomaticLabelMarkerOfAReferenceItemIsNone) {
  // ChartMarkerType: 1 Rect, 4 Auto (the owner's marker: none for reference items), 5
  // Alternation (the marker cycled from the item's index). A marker takes room before the text.
  struct Case {
    const char* name;
    int32_t marker;
    bool hasMarker;
  };
  const Case cases[] = {{"Rect", 1, true}, {"Auto", 4, false}, {"Alternation", 5, true}};
  com::ComPtr<IChart> chart = columnChart();
  com::ComPtr<IReferenceLine> line = addLine(chart->getValuesReferenceLines(), 80, false);
  PaintContext context;
  context.chart = &body(chart);
  IChartLabelArea* area = line->labelArea();
  ASSERT_NE(area, nullptr);
  auto textStart = [&](int32_t marker) {
    area->setMarker(marker);
    core::Size size(50, 10);
    core::Point markerOffset;
    core::Point textOffset;
    inflateLabelBox(context, area, 12, size, markerOffset, textOffset);
    return textOffset.x;
  };
  const int32_t withoutMarker = textStart(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textStart(c.marker), c.hasMarker ? withoutMarker + 12 : withoutMarker);
  }
}

TEST_F(ReferencePaintersTest, ColumnChartWithReferencesIsUnchanged) {
  com::ComPtr<IChart> chart = columnChart();
  com::ComPtr<IReferenceBand> values = addBand(chart->getValuesReferenceBands(), 35, 60, false);
  values->setBorder(core::KyLine(1, 1));
  addBand(chart->getPointsReferenceBands(), 1, 2, true)
      ->setSemitransparency(core::Value(core::Numeric(50)));
  com::ComPtr<IReferenceLine> line = addLine(chart->getValuesReferenceLines(), 80, false);
  line->setLine(core::KyLine(1, 2));
  line->setLabelText(test::englishText(u"Target"));
  com::ComPtr<grphcs::IGraphics> target = drawn(*chart);
  EXPECT_TRUE(golden::matchesGolden("painters", "reference_column.txt",
                                    golden::joinLines(test::logOf(target.get()))));

  core::KyPicture picture;
  chart->getPicture(picture, kBounds.width(), kBounds.height(), core::kPictureFormatPng, false,
                    nullptr, nullptr, nullptr);
  ASSERT_FALSE(picture.data().empty());
  std::ofstream(::testing::TempDir() + "reference_column.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(picture.data().data()),
             static_cast<std::streamsize>(picture.data().size()));
}

}  // namespace
}  // namespace chart
