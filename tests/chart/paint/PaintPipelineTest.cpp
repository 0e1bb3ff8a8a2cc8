// The layered paint and the one-pass paints as a pipeline: which layer calls which part by the
// host's version, what an animation frame rebuilds, where the composition puts the surfaces, the
// host object riding on the target, the records of an interactive paint, and the temporary layout
// and calculation of a draw at another size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "chart/engine/CustomModelStub.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/PainterSpies.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartAnimationState.h"
#include "paint/PaintLayers.h"
#include "paint/PaintRecords.h"
#include "paint/TextInRect.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace chart {
namespace {

using test::linesOf;
using test::recordingTarget;
using Calls = std::vector<std::string>;

class PaintPipelineTest : public test::ChartPaintTest {
 protected:
  void TearDown() override {
    // The charts hold a pointer to the spies' table, a member of this fixture, so it is taken back
    // before the base class clears up. m_spied keeps the charts alive until then.
    for (const com::ComPtr<IChart>& chart : m_spied) body(chart).setPainters(nullptr);
    test::ChartPaintTest::TearDown();
  }
  /// A chart whose painters are the spies.
  com::ComPtr<IChart> spiedChart(const core::Rect& bounds) {
    com::ComPtr<IChart> chart = makeChart(2, 3, bounds);
    body(chart).setPainters(&m_spies.painters());
    m_spied.push_back(chart);
    return chart;
  }
  static void compose(const PaintLayerTable* table, grphcs::IGraphics* target,
                      const core::Rect& rect) {
    // Layers are painted in table order, the later ones over the earlier. A slot may be empty, as
    // the body's is after a repaint request.
    for (const std::shared_ptr<PaintLayer>& layer : *table)
      if (layer) layer->paint(target, &rect);
  }
  // The first list is taken by value, so the shared lists the cases are put together from stay
  // unchanged.
  static Calls plus(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  test::PainterSpies m_spies;
  std::vector<com::ComPtr<IChart>> m_spied;
};

TEST_F(PaintPipelineTest, TheLayersCallTheirPartsByTheHostsVersion) {
  struct Case {
    int32_t version;
    Calls surfaces;
    Calls composition;
  };
  // Reference bands and lines turn up in both halves, so a call's place in its list matters and
  // not just its presence.
  const Calls body = {"lineAreaColumn", "referenceLines"};
  const Calls overData = {"referenceLines", "referenceLabels"};
  const Case cases[] = {
      // Up to 80309 the point-scale labels lie under the data; up to 80310 the data table is drawn.
      {80309, plus({"scales", "pointScaleLabels", "referenceBands"}, body),
       plus({"referenceBands", "dataTable", "referenceLabels", "pointOverlays"}, overData)},
      {80310, plus({"scales", "referenceBands"}, body),
       plus({"referenceBands", "pointScaleLabels", "dataTable", "referenceLabels", "pointOverlays"},
            overData)},
      {80311, plus({"scales", "referenceBands"}, body),
       plus({"referenceBands", "pointScaleLabels", "referenceLabels", "pointOverlays"}, overData)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    const core::Rect rect(0, 0, 400, 300);
    com::ComPtr<IChart> chart = spiedChart(rect);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    m_spies.clear();
    // paintFrame already runs the painters whose output goes into surfaces; the others run only
    // when the layers are painted. Clearing the spies in between keeps the two halves apart.
    const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
    EXPECT_EQ(m_spies.allCalls(), c.surfaces);
    m_spies.clear();
    compose(table, target.get(), rect);
    EXPECT_EQ(m_spies.allCalls(), c.composition);
  }
}

TEST_F(PaintPipelineTest, TheOnePassPlotAreaCallsItsPartsInOrder) {
  struct Case {
    const char* name;
    int32_t version;
    bool inPlace;
    Calls calls;
  };
  // Here all parts run in a single pass, so the reference bands and lines come once instead of
  // twice. For the point-scale labels the version decides the place: second at 80309, after the
  // data at 80311.
  const Case cases[] = {
      {"80309",
       80309,
       false,
       {"scales", "pointScaleLabels", "referenceBands", "lineAreaColumn", "referenceLines",
        "dataTable", "referenceLabels", "pointOverlays"}},
      {"80311",
       80311,
       false,
       {"scales", "referenceBands", "lineAreaColumn", "referenceLines", "pointScaleLabels",
        "referenceLabels", "pointOverlays"}},
      // In place: no point-scale labels after the data and no data table.
      {"80310 in place",
       80310,
       true,
       {"scales", "referenceBands", "lineAreaColumn", "referenceLines", "referenceLabels",
        "pointOverlays"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    const core::Rect rect(0, 0, 400, 300);
    com::ComPtr<IChart> chart = spiedChart(rect);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    m_spies.clear();
    // The in-place case runs at 80310 because the layered paint still has both the labels and the
    // data table there, so it is the way of drawing and not the version that leaves them out.
    if (c.inPlace)
      chart->drawInPlace(target.get(), rect, false, 100);
    else
      body(chart).paintPlotArea(target.get(), false);
    EXPECT_EQ(m_spies.allCalls(), c.calls);
  }
}

TEST_F(PaintPipelineTest, AnAnimationFrameRebuildsOnlyTheBody) {
  const core::Rect rect(0, 0, 400, 300);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  body(chart).setAnimation(1, SetOptions::silent());
  chart->startAnimation();
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  const PaintLayerTable* table = chart->paintFrame(target.get(), &rect, nullptr);
  // The shared pointers are copied because the chart changes its table in place. Holding the old
  // layers also keeps their memory taken, so a rebuilt layer cannot land at the same address and
  // look unchanged.
  const std::array<std::shared_ptr<PaintLayer>, 6> built{(*table)[0], (*table)[1], (*table)[2],
                                                         (*table)[3], (*table)[4], (*table)[5]};
  // The request empties the body's slot at once; the next paintFrame fills it again.
  driver->requestRepaint(0.0, 0.0);
  EXPECT_FALSE((*table)[kLayerBody]);
  table = chart->paintFrame(target.get(), &rect, nullptr);
  // Equality is expected for each slot except the body's, so the loop fails both when another
  // layer was rebuilt and when the body was not.
  for (std::size_t i = 0; i < built.size(); ++i)
    EXPECT_EQ((*table)[i] == built[i], i != kLayerBody) << i;
  chart->stopAnimation();
}

TEST_F(PaintPipelineTest, TheCompositionMovesTheSurfacesByThePaintRectanglesCorner) {
  // A corner away from (0,0) is needed here: at the origin a missing shift would leave the same
  // log.
  const core::Rect rect(10, 20, 310, 220);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  // Each of the two surfaces is replayed with the translation {1, 0, 0, 1, 10, 20}.
  EXPECT_EQ(linesOf(target.get(), "multiplyTransform"),
            (Calls{"multiplyTransform matrix(1,0,0,1,10,20)",
                   "multiplyTransform matrix(1,0,0,1,10,20)"}));
  EXPECT_EQ(linesOf(target.get(), "drawPicture").size(), 2u);
}

/// A host object riding on a target that records what the chart tells it.
class RecordingSite final : public grphcs::AttachedPaintSite {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IUnknown::iid && iid != grphcs::AttachedPaintSite::iid) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<grphcs::AttachedPaintSite*>(this);
    return S_OK;
  }
  // The site lives on the test's stack, so the counts are constants and Release never deletes it.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  void paintStarting() override { calls.push_back("starting"); }
  void paintFinished(bool wholeChart) override {
    calls.push_back(wholeChart ? "finished whole" : "finished part");
  }

  Calls calls;
};

TEST_F(PaintPipelineTest, TheHostObjectOfTheTargetHearsOfEveryPaint) {
  // The layers' surfaces hold the site too, so it outlives the chart.
  RecordingSite site;
  const core::Rect rect(0, 0, 300, 200);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);
  target->attachObject(&site);
  chart->paintFrame(target.get(), &rect, nullptr);
  chart->drawToSize(target.get(), rect, false, 100);
  target->attachObject(nullptr);
  // One pair for the layered frame and one for the draw to a size, both reported as whole.
  EXPECT_EQ(site.calls, (Calls{"starting", "finished whole", "starting", "finished whole"}));
}

TEST_F(PaintPipelineTest, TheDrawnPointReserveIsBounded) {
  struct Case {
    int32_t points;
    int32_t series;
    std::size_t atMost;
  };
  // INT32_MAX times INT32_MAX is about 4.6e18, far beyond what could be reserved, so the reserve
  // is capped at kMaxReservedPoints. A negative or zero factor reserves nothing.
  const Case cases[] = {
      {INT32_MAX, INT32_MAX, PaintRecords::kMaxReservedPoints},
      {-1, 5, 0},
      {4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " x " + std::to_string(c.series));
    PaintRecords records;
    // One point is stored first so that the restart has something to empty. Its storage may stay,
    // which is why the limit below is at least 1 even where nothing is reserved.
    records.addDrawnPoint(core::Point(1, 2), 0, 0);
    EXPECT_NO_THROW(records.restartDrawnPoints(c.points, c.series));
    EXPECT_TRUE(records.drawnPoints().empty());
    EXPECT_LE(records.drawnPoints().capacity(), std::max<std::size_t>(c.atMost, 1));
  }
}

TEST_F(PaintPipelineTest, SegmentHitRegionsMeetAtTheMidpointOnlyWhileInteractive) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  PaintRecords records;
  PaintContext context = engine.paintContext(nullptr, false);
  // Regions go into a separate PaintRecords, so the chart's own lists, on which isInteractive
  // depends, are not filled by the calls below.
  context.records = &records;
  engine.refreshPaintState();
  ASSERT_TRUE(engine.isInteractive());
  // The midpoint is ((0 + 5) / 2, (10 + 20) / 2) = (2.5, 15). Both halves keep it as their second
  // pair of coordinates, so the two regions meet without a gap.
  addSegmentHitRegions(context, core::Point(0, 10), core::Point(5, 20), 1, 3, 4);
  ASSERT_EQ(records.hitRegions().size(), 2u);
  for (const ChartHitRegion& region : records.hitRegions()) {
    EXPECT_EQ(region.kind, ChartHitRegion::kSegment);
    EXPECT_EQ(region.series, 1);
    EXPECT_DOUBLE_EQ(region.coordinates[2], 2.5);
    EXPECT_DOUBLE_EQ(region.coordinates[3], 15.0);
  }
  addAreaSegmentHitRegions(context, core::Point(0, 10), core::Point(5, 20), 100, 1, 3, 4);
  ASSERT_EQ(records.hitRegions().size(), 4u);
  const ChartHitRegion& first = records.hitRegions()[2];  // regions are kept in the order drawn
  EXPECT_EQ(first.kind, ChartHitRegion::kQuadrilateral);
  EXPECT_EQ(first.point, 3);
  EXPECT_DOUBLE_EQ(first.coordinates[2], 2.0);   // mx, truncated
  EXPECT_DOUBLE_EQ(first.coordinates[6], 15.0);  // my
  EXPECT_DOUBLE_EQ(first.coordinates[4], 100.0);

  // Without interaction (an animation runs, or the records are missing) nothing is recorded.
  PaintContext silent = context;
  silent.records = nullptr;
  addSegmentHitRegions(silent, core::Point(0, 0), core::Point(1, 1), 0, 0, 1);
  EXPECT_EQ(records.hitRegions().size(), 4u);
}

TEST_F(PaintPipelineTest, ThePrimaryAndTheSecondaryRegionsAreCollectedEachWhileTheirListIsEmpty) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  struct Case {
    const char* name;
    bool hit, legend, text;
    bool primary, secondary;
  };
  // An existing hit region stops only the primary collection; a legend entry or a scale text,
  // either one alone, stops the secondary. Once filled, a list is therefore not filled a second
  // time by a later paint.
  const Case cases[] = {
      {"nothing recorded", false, false, false, true, true},
      {"a hit region", true, false, false, false, true},
      {"a legend entry", false, true, false, true, false},
      {"a scale text", false, false, true, true, false},
      {"all three", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintRecords& records = engine.paintRecords();
    // All cases share one chart, so the lists are emptied first; the two answers are read after
    // refreshPaintState has looked at the new contents.
    records.clear();
    if (c.hit) records.addHitRegion(segmentHitRegion(0, 0, 1, 1, 0, 0));
    if (c.legend) records.addLegendRegion(LegendRegion{});
    if (c.text) records.textRegions().push_back(TextQuadRecord{});
    engine.refreshPaintState();
    EXPECT_EQ(engine.isInteractive(), c.primary);
    EXPECT_EQ(engine.isCollectingSecondaryRegions(), c.secondary);
  }
  engine.paintRecords().clear();
}

/// A custom model that asks for the hit regions at every paint.
class AlwaysCollectingModel final : public test::CustomModelStub {
 public:
  bool collectsHitRegionsNow() override { return true; }
};

// With a model that asks at each paint, an empty list is no longer the sign to start collecting,
// so a second paint could add the same texts again. Equal counts after two paints show that it
// does not.
TEST_F(PaintPipelineTest, ACustomModelThatCollectsAtEveryPaintGetsTheScaleTextsOnce) {
  AlwaysCollectingModel model;
  const core::Rect rect(0, 0, 400, 300);
  com::ComPtr<IChart> chart = makeChart(2, 3, rect);
  Chart& engine = body(chart);
  chart->setCustomModel(&model);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  const std::size_t texts = engine.paintRecords().textRegions().size();
  const std::size_t secondary = secondaryHitRegions(engine.paintRecords()).size();
  // Without a first count above 0 the comparisons below could hold with nothing collected at all.
  ASSERT_GT(texts, 0u);
  // Dropping the layers makes the second frame run the painting again instead of reusing what the
  // first one built.
  engine.dropPaintLayers();
  compose(chart->paintFrame(target.get(), &rect, nullptr), target.get(), rect);
  EXPECT_EQ(engine.paintRecords().textRegions().size(), texts);
  EXPECT_EQ(secondaryHitRegions(engine.paintRecords()).size(), secondary);
  chart->setCustomModel(nullptr);
}

TEST_F(PaintPipelineTest,
       DrawingAtAnotherSizeKeepsTheOwnCalculationAndScalesAlsoWhenAPainterThrows) {
  const core::Rect bounds(0, 0, 300, 200);
  com::ComPtr<IChart> chart = spiedChart(bounds);
  Chart& engine = body(chart);
  ASSERT_NE(engine.scale(ChartScaleRole::Values), nullptr);
  // A reference and not a copy, so the later reads see what the draws have left in the chart's own
  // result.
  const ChartPaintResult& own = engine.calculator().result();
  // A value set by hand: a draw that laid out into the chart's own result would replace it.
  engine.calculator().result().setScaleTitleRect(ChartScaleRole::Values, core::Rect(1, 2, 3, 4));
  const core::Rect plotBefore = engine.calculator().plotRect;
  const double originBefore = engine.calculator().originY;
  core::Point startBefore;
  core::Point endBefore;
  own.scaleLine(ChartScaleRole::Values, startBefore, endBefore);
  const double base = engine.getScaleFactor();

  auto expectOwnStateKept = [&] {
    EXPECT_EQ(engine.calculator().plotRect, plotBefore);
    EXPECT_DOUBLE_EQ(engine.calculator().originY, originBefore);
    EXPECT_EQ(&engine.currentCalculator(), &engine.calculator());
    EXPECT_EQ(*chart->getBounds(), bounds);
    EXPECT_EQ(own.scaleTitleRect(ChartScaleRole::Values), core::Rect(1, 2, 3, 4));
    core::Point start;
    core::Point end;
    own.scaleLine(ChartScaleRole::Values, start, end);
    EXPECT_EQ(start, startBefore);
    EXPECT_EQ(end, endBefore);
  };
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  chart->draw(target.get(), core::Rect(0, 0, 600, 400), false);
  // 600 / 300 and 400 / 200 are both 2. The factor is still doubled after the draw, while the
  // bounds and the calculation are the chart's own again.
  EXPECT_DOUBLE_EQ(engine.getScaleFactor(), 2.0 * base);
  expectOwnStateKept();

  // A copy of the spies' table with one painter replaced, so the draw fails in the middle, while
  // the temporary calculation is in use. The chart is given a pointer to it, hence the spies are
  // put back before it goes out of scope.
  ChartPainters throwing = m_spies.painters();
  throwing.lineAreaColumn = [](const PaintContext&) { throw std::runtime_error("painter failed"); };
  engine.setPainters(&throwing);
  EXPECT_THROW(chart->draw(target.get(), core::Rect(0, 0, 600, 400), false), std::runtime_error);
  engine.setPainters(&m_spies.painters());
  expectOwnStateKept();
}

TEST_F(PaintPipelineTest, AScatterChartDrawsItsOwnAxisLinesInPlaceAfterADrawAtAnotherSize) {
  setCompatibilityVersion(80315);
  const core::Rect bounds(0, 0, 300, 200);
  com::ComPtr<IChart> chart = makeChart(3, 4, bounds);
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Scatter));
  Chart& engine = body(chart);
  // Writes a scale line the way the log writes its points, so that it can be looked up as text.
  auto segment = [&](ChartScaleRole role) {
    core::Point a;
    core::Point b;
    engine.calculator().result().scaleLine(role, a, b);
    return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ") (" + std::to_string(b.x) +
           "," + std::to_string(b.y) + ")";
  };
  auto drawsSegment = [](grphcs::IGraphics* target, const std::string& line) {
    // Only the end of a recorded call is compared, which leaves its name and pen open.
    for (const std::string& call : test::logOf(target))
      if (call.size() >= line.size() &&
          call.compare(call.size() - line.size(), line.size(), line) == 0)
        return true;
    return false;
  };
  com::ComPtr<grphcs::IGraphics> first = recordingTarget(300, 200);
  // The two expected lines are read from the chart's own result after this draw, and must then be
  // found among its calls.
  chart->draw(first.get(), bounds, true);
  const std::string points = segment(ChartScaleRole::Points);
  const std::string values = segment(ChartScaleRole::Values);
  ASSERT_TRUE(drawsSegment(first.get(), points)) << points;
  ASSERT_TRUE(drawsSegment(first.get(), values)) << values;

  com::ComPtr<grphcs::IGraphics> picture = recordingTarget(600, 400);
  chart->draw(picture.get(), core::Rect(0, 0, 600, 400), false);
  EXPECT_FALSE(drawsSegment(picture.get(), points)) << "the picture has axes of its own size";
  com::ComPtr<grphcs::IGraphics> again = recordingTarget(300, 200);
  // If the draw at 600 by 400 had left its axis lines behind, this one would draw those instead of
  // the two noted above.
  chart->draw(again.get(), bounds, true);
  EXPECT_TRUE(drawsSegment(again.get(), points)) << points;
  EXPECT_TRUE(drawsSegment(again.get(), values)) << values;
}

/// What the reference-band painter was handed for the selected points (painters are plain
/// functions, so the spy keeps its state here).
struct SelectedBandsSpy {
  static inline std::vector<ReferenceCollectionView> handed;
  static inline bool readTheChartsBands = true;
  static inline bool throws = false;
  static void paint(const PaintContext& context, ReferenceCollectionView values,
                    ReferenceCollectionView points) {
    // Calls that carry value references are the ordinary bands; the selected points come with an
    // empty first view.
    if (values) return;
    readTheChartsBands = readTheChartsBands && context.chart->selectedPointBands() == points;
    // Noted before the throw, so that the failing call is counted too.
    handed.push_back(points);
    if (throws) throw std::runtime_error("painter failed");
  }
};

TEST_F(PaintPipelineTest, TheSelectedPointsHaveBandsOfTheirOwnOnlyWhileThePlotBackgroundPaints) {
  com::ComPtr<IChart> chart = spiedChart(core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  ASSERT_NE(engine.selectedObjects(), nullptr);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(300, 200);
  SelectedBandsSpy::handed.clear();
  ChartPainters painters = m_spies.painters();
  painters.referenceBands = &SelectedBandsSpy::paint;
  engine.setPainters(&painters);

  engine.paintPlotBackground(target.get(), false);
  EXPECT_TRUE(SelectedBandsSpy::handed.empty()) << "no selection, no bands";

  engine.selection()->addPoint(chart->getPointIdAt(1));
  engine.paintPlotBackground(target.get(), false);
  ASSERT_EQ(SelectedBandsSpy::handed.size(), 1u);
  EXPECT_TRUE(SelectedBandsSpy::handed[0]);
  EXPECT_TRUE(SelectedBandsSpy::readTheChartsBands);
  // The chart has given the bands up again; during the paint it answered with the same ones the
  // painter was handed.
  EXPECT_FALSE(engine.selectedPointBands());

  SelectedBandsSpy::throws = true;
  // The bands must go on the way out of an exception as well; otherwise the chart would answer
  // with the bands of a paint that is over.
  EXPECT_THROW(engine.paintPlotBackground(target.get(), false), std::runtime_error);
  SelectedBandsSpy::throws = false;
  EXPECT_EQ(SelectedBandsSpy::handed.size(), 2u);
  EXPECT_FALSE(engine.selectedPointBands());
  engine.setPainters(&m_spies.painters());
}

/// The bands the reference-band painter was handed for the selected points, as it read them.
struct SelectedBandsReader {
  // Plain copies of what a band says, since the chart has its bands only during the paint and the
  // test checks them after it.
  struct Band {
    core::Numeric begin, end;
    bool beginIsPoint, endIsPoint;
    int32_t position;
    double semitransparency;
  };
  static inline std::vector<Band> bands;
  static void paint(const PaintContext&, ReferenceCollectionView values,
                    ReferenceCollectionView points) {
    if (values) return;
    // A failed ASSERT leaves only this function, not the test; the count of bands checked after
    // the paint then fails there.
    ASSERT_TRUE(points);
    EXPECT_EQ(points->axisKind(), 1) << "the points axis";
    for (uint32_t i = 0; i < points->count(); ++i) {
      const ReferenceBandPaintView band = points->band(static_cast<int32_t>(i));
      ASSERT_TRUE(band);
      bands.push_back({band->begin().getNumeric(), band->end().getNumeric(), band->beginIsPoint(),
                       band->endIsPoint(), band->position(), band->semitransparencyPercent()});
    }
  }
};

TEST_F(PaintPipelineTest, EachSelectedPointHasABandOverIt) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t position;
  };
  const Case cases[] = {{"drawn on the tick marks", ChartType::Line, 2},
                        {"drawn between them", ChartType::Column, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = spiedChart(core::Rect(0, 0, 300, 200));
    Chart& engine = body(chart);
    chart->setChartTypeNotify(static_cast<int32_t>(c.type));
    ChartPainters painters = m_spies.painters();
    painters.referenceBands = &SelectedBandsReader::paint;
    engine.setPainters(&painters);
    // The points are added out of order and the begins are sorted before they are compared, so no
    // order of the bands is required.
    engine.selection()->addPoint(chart->getPointIdAt(2));
    engine.selection()->addPoint(chart->getPointIdAt(0));
    SelectedBandsReader::bands.clear();
    engine.paintPlotBackground(recordingTarget(300, 200).get(), false);
    // Put back before the first ASSERT, which could otherwise leave the test with the chart still
    // pointing at the local table.
    engine.setPainters(&m_spies.painters());
    ASSERT_EQ(SelectedBandsReader::bands.size(), 2u);
    std::vector<core::Numeric> begins;
    for (const SelectedBandsReader::Band& band : SelectedBandsReader::bands) {
      // A band begins and ends at the same point, given as its index: 0 and 2 for the points
      // selected above.
      EXPECT_EQ(band.end, band.begin);
      EXPECT_TRUE(band.beginIsPoint);
      EXPECT_TRUE(band.endIsPoint);
      EXPECT_EQ(band.position, c.position);
      EXPECT_EQ(band.semitransparency, 90.0);
      begins.push_back(band.begin);
    }
    std::sort(begins.begin(), begins.end());
    EXPECT_EQ(begins, (std::vector<core::Numeric>{core::Numeric(0), core::Numeric(2)}));
  }
}

TEST_F(PaintPipelineTest, TheTemporaryCalculationLaysOutTheTargetsRectangle) {
  const core::Rect bounds(0, 0, 300, 200);
  com::ComPtr<IChart> chart = spiedChart(bounds);
  Chart& engine = body(chart);
  core::Rect seen;
  // A painter is a plain function and its lambda cannot capture, so the rectangle goes out through
  // a static pointer.
  static core::Rect* seenPlot = nullptr;
  seenPlot = &seen;
  ChartPainters recording = m_spies.painters();
  recording.lineAreaColumn = [](const PaintContext& context) {
    *seenPlot = context.calculation->plotRect;
  };
  engine.setPainters(&recording);
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
  chart->draw(target.get(), core::Rect(0, 0, 600, 400), false);
  // A right edge beyond 300 fits only the 600 wide target; the chart's own plot area stays within
  // its bounds.
  EXPECT_GT(seen.right, bounds.right) << "the body was laid out in the wider target";
  EXPECT_LE(engine.calculator().plotRect.right, bounds.right);
  engine.setPainters(&m_spies.painters());
}

TEST(TextInRectTest, AWiderTextIsDrawnLeftAlignedAndTheAlignmentEndsCentred) {
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(200, 100);
  core::KyLogFont font;
  target->createLogicalFont(core::Font(), &font, 96, nullptr, core::kInvalidKyStyleEntryId, 100,
                            0.0, 1);
  const grphcs::BrushSpec brush(0xFF000000u);
  grphcs::TextOptions options{2, 1, false, true, false, 0, 1};
  const core::Rect narrow(0, 0, 10, 20);
  drawTextInRect(target.get(), &brush, font, u"A rather long text", 0, &narrow, &options);
  // The call writes back through the options pointer: a text too wide for the 10 pixels is drawn
  // with 0 as its first option and leaves 1 in anchorMode.
  EXPECT_EQ(options.anchorMode, 1);
  const std::vector<std::string> drawn = linesOf(target.get(), "drawText");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NE(drawn[0].find("opts(0,1,"), std::string::npos) << drawn[0];

  // Set anew because the first call changed the options. A text that fits into the 200 pixels
  // leaves anchorMode alone.
  options.anchorMode = 2;
  const core::Rect wide(0, 0, 200, 20);
  drawTextInRect(target.get(), &brush, font, u"Short", 0, &wide, &options);
  EXPECT_EQ(options.anchorMode, 2);
}

}  // namespace
}  // namespace chart
