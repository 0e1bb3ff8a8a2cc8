// The 3-D column view: the side and top faces of every column, their order across the plot, their
// light, and a whole 3-D column scene of the chart's sample data (golden log: regenerate with
// CHART_UPDATE_GOLDEN=1 only when a change is meant, and review the diff).
#include "render_model/Column3DPointView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "PlotSceneTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "common/RasterDifference.h"
#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "module/ModuleStatics.h"
#include "platform/com/Identifiers.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"
#include "render_model/DepthScaleElement.h"
#include "render_model/PlotContentView.h"
#include "render_model/ScaleElementFactory.h"

namespace chart {
namespace {

using test::FakePlot;

constexpr uint32_t kRed = 0xFFC04040u;

/// Two columns of 40 and 80 in the fake plot (values 0 to 100 up the plot (50, 100)-(450, 300)),
/// 10 pixels deep, in the area (0, 0)-(600, 400).
class Column3DPointViewTest : public ::testing::Test {
 protected:
  Column3DPointViewTest() { m_paint.context.area = core::Rect(0, 0, 600, 400); }

  Column3DPointView& columns(std::vector<std::optional<double>> values, double depth = 10.0) {
    SeriesView& series = m_plot.addSeries(10, 0, SeriesView::Column3D, values);
    series.setDefaultPointStyle(fillStyle(kRed));
    auto& view = dynamic_cast<Column3DPointView&>(*series.pointView());
    view.setDepth(depth);
    view.invalidate();
    return view;
  }
  std::vector<ShapeElement*> collect(PointViewBase& view) {
    std::vector<ShapeElement*> elements;
    view.collectElements(m_paint.context, elements, false);
    return elements;
  }
  static PathGeometry shifted(float x1, float y1, float x2, float y2, float dx, float dy) {
    return PathGeometry{x1, y1, x1 + dx, y1 + dy, x2 + dx, y2 + dy, x2, y2};
  }

  /// Animations run on the host's manual clock from here on.
  void animate() {
    m_plot.viewContext()->setHost(
        m_process.create<host::ChartHostExtension>(ids::kCLSID_HostChartExtension));
  }

  host::TestProcess m_process;
  FakePlot m_plot;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(Column3DPointViewTest, ANewColumnGrowsFromItsBaseWithItsFaces) {
  animate();
  Column3DPointView& view = columns({40.0});
  collect(view);
  const ParamGeometry start = view.column(0)->geometry();
  EXPECT_EQ(start[1], start[3]) << "a column of no height at its base";
  EXPECT_EQ(view.faces(0).sideFace->geometry(), view.sideFaceGeometry(m_paint.context, start));
  EXPECT_EQ(view.faces(0).topFace->geometry(), view.topFaceGeometry(m_paint.context, start));
  EXPECT_GT(m_process.timelines().runToEnd(), 0);
  const ParamGeometry end = view.column(0)->geometry();
  EXPECT_LT(end[1], end[3]);
  EXPECT_EQ(view.faces(0).sideFace->geometry(), view.sideFaceGeometry(m_paint.context, end));
  EXPECT_EQ(view.faces(0).topFace->geometry(), view.topFaceGeometry(m_paint.context, end));
}

TEST_F(Column3DPointViewTest, EachColumnShowsItsRightEdgeAndTopPushedBackBehindTheFronts) {
  Column3DPointView& view = columns({40.0, 80.0});
  const std::vector<ShapeElement*> elements = collect(view);
  ASSERT_TRUE(view.isLaidOut());
  ASSERT_EQ(elements.size(), 6u) << "two fronts, then each point's side and top face";
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ParamGeometry& front = view.column(i)->geometry();
    const float right = std::max(front[0], front[2]), top = std::min(front[1], front[3]);
    const FacePair& pair = view.faces(i);
    EXPECT_EQ(elements[2 + 2 * i], pair.sideFace.get());
    EXPECT_EQ(elements[3 + 2 * i], pair.topFace.get());
    EXPECT_EQ(pair.sideFace->geometry(), shifted(right, front[1], right, front[3], 10, -10));
    EXPECT_EQ(pair.topFace->geometry(), shifted(front[0], top, front[2], top, 10, -10));
    EXPECT_EQ(view.column(i)->zValue(), 6000.0f);
    EXPECT_GE(pair.sideFace->zValue(), 5000.0f);
    EXPECT_LT(pair.sideFace->zValue(), 6000.0f);
    EXPECT_FALSE(pair.sideFace->isHitTestable());
    EXPECT_EQ(pair.topFace->itemRef(), (ChartItemRef{ChartItemRef::Value, 10, i}));
  }
  EXPECT_GT(view.faces(1).sideFace->zValue(), view.faces(0).sideFace->zValue())
      << "faces nearer the side the depth points to come later";
}

TEST_F(Column3DPointViewTest, FacesAreOrderedByTheirDistanceFromTheEdgeTheDepthPointsTo) {
  Column3DPointView& view = columns({40.0});
  collect(view);
  struct Case {
    PathGeometry face;
    bool horizontal;
    int32_t order;
  };
  const Case cases[] = {
      {{600, 0, 0, 0, 600, 0}, false, 1000},  // on the right edge
      {{0, 0, 0, 0, 0, 0}, false, 0},         // on the left edge
      {{300, 0, 0, 0, 300, 0}, false, 500},
      {{0, 0, 0, 0, 0, 0}, true, 1000},  // bars: the top edge, where the negative dy points
      {{0, 100, 0, 0, 0, 100}, true, 750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    EXPECT_EQ(view.faceZOrder(m_paint.context, c.face, c.horizontal), c.order);
  }
  m_paint.context.area = core::Rect(5, 5, 5, 5);
  EXPECT_EQ(view.faceZOrder(m_paint.context, cases[2].face, false), 0)
      << "an area without width orders nothing";
}

TEST_F(Column3DPointViewTest, ANegativeDepthPutsTheFacesOnTheLeftAndBottomAndReversesTheirOrder) {
  Column3DPointView& view = columns({40.0, 80.0}, -10.0);
  collect(view);
  const ParamGeometry& front = view.column(0)->geometry();
  const float left = std::min(front[0], front[2]), bottom = std::max(front[1], front[3]);
  EXPECT_EQ(view.faces(0).sideFace->geometry(), shifted(left, front[1], left, front[3], -10, 10));
  EXPECT_EQ(view.faces(0).topFace->geometry(),
            shifted(front[0], bottom, front[2], bottom, -10, 10));
  EXPECT_LT(view.faces(1).sideFace->zValue(), view.faces(0).sideFace->zValue());
}

TEST_F(Column3DPointViewTest, WithLightTheSideIsDarkerAndTheTopLighterThanTheFront) {
  Column3DPointView& view = columns({40.0});
  collect(view);
  ASSERT_TRUE(view.light()) << "a plot without a chart keeps the light on";
  uint32_t darker = kRed, lighter = kRed;
  shadeColorDarker(darker, 25);
  shadeColorLighter(lighter, 25);
  EXPECT_EQ(darker, 0xFF810101u) << "63 off each channel";
  EXPECT_EQ(view.column(0)->drawStyle().brush().color, kRed);
  EXPECT_EQ(view.faces(0).sideFace->drawStyle().brush().color, darker);
  EXPECT_EQ(view.faces(0).topFace->drawStyle().brush().color, lighter);
}

TEST_F(Column3DPointViewTest, APointThatLosesItsValueHidesItsFacesAndARemapOfNewPointsDropsThem) {
  Column3DPointView& view = columns({40.0, 80.0});
  collect(view);
  std::shared_ptr<PolygonShape> side = view.faces(1).sideFace;
  m_plot.series(0).setValues({{1.0, 2.0}, {40.0, std::nullopt}});
  view.invalidate();
  collect(view);
  EXPECT_EQ(view.faces(1).sideFace, side) << "kept, not freed";
  EXPECT_FALSE(side->isVisible());
  EXPECT_EQ(side->drawStyle(), defaultDrawStyle());
  EXPECT_EQ(side->itemRef(), ChartItemRef());
  EXPECT_TRUE(view.faces(0).sideFace->isVisible());

  view.remapPoints({-1, -1});
  EXPECT_EQ(view.faces(0).sideFace, nullptr);
  EXPECT_EQ(view.faces(1).topFace, nullptr);
  EXPECT_EQ(view.column(0), nullptr);
  EXPECT_EQ(view.faces(2).sideFace, nullptr) << "outside the points";
}

TEST_F(Column3DPointViewTest, DenseFacesKeepNoPathsAndDrawThemAgainAsTheyDrewThemFirst) {
  // 1,000 columns in 400 pixels, each with its side and top: the faces let their paths go once
  // drawn, and drawing builds them again with the same pixels and bounds.
  std::vector<std::optional<double>> values;
  for (int32_t i = 0; i < 1000; ++i) values.push_back(10.0 + (i * 37) % 80);
  std::vector<ShapeElement*> elements = collect(columns(values));
  sortByZValue(elements);
  std::vector<grphcs::RectF> firstBounds, againBounds;
  const std::vector<uint8_t> first =
      test::paintedPng(m_paint.context, elements, core::Size(600, 400), firstBounds);
  std::vector<const PolygonShape*> faces;
  for (ShapeElement* element : elements)
    if (const auto* face = dynamic_cast<PolygonShape*>(element)) {
      EXPECT_FALSE(face->cachedPath());
      EXPECT_TRUE(face->hasBuiltPath());
      faces.push_back(face);
    }
  ASSERT_EQ(faces.size(), 2000u);
  const std::vector<uint8_t> again =
      test::paintedPng(m_paint.context, elements, core::Size(600, 400), againBounds);
  EXPECT_TRUE(first == again) << "the second drawing differs from the first";
  ASSERT_EQ(firstBounds.size(), againBounds.size());
  for (std::size_t i = 0; i < firstBounds.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(againBounds[i].x, firstBounds[i].x);
    EXPECT_EQ(againBounds[i].y, firstBounds[i].y);
    EXPECT_EQ(againBounds[i].width, firstBounds[i].width);
    EXPECT_EQ(againBounds[i].height, firstBounds[i].height);
  }
}

/// What a face of a scene stands as when painted: its place, look, item, order and hits.
struct FaceRecord {
  PathGeometry geometry;
  DrawStyle style;
  ChartItemRef item;
  bool visible = false;
  float z = 0.0f;
  grphcs::RectF bounds;
  std::vector<bool> hits;

  friend bool operator==(const FaceRecord&, const FaceRecord&) = default;
};

TEST_F(Column3DPointViewTest, FacesDrawnFromTheFrontsPaintHitAndStandAsHeldFaces) {
  // 3,000 columns in 400 pixels, one of them losing its value after the first layout, drawn by a
  // view that holds its faces and by one that draws them from the fronts.
  std::vector<std::optional<double>> values;
  for (int32_t i = 0; i < 3000; ++i) values.push_back(5.0 + (i * 37) % 90);
  std::vector<std::optional<double>> fewer = values;
  fewer[1234].reset();
  const std::vector<PointF> probes = {
      {60.5f, 250.0f}, {300.2f, 150.7f}, {455.0f, 120.0f}, {451.3f, 299.0f}, {200.0f, 99.5f}};
  struct Scene {
    std::vector<uint8_t> png;
    std::vector<FaceRecord> faces;
    /// The fronts as faces are recorded: corners as the geometry, no hits.
    std::vector<FaceRecord> fronts;
    std::vector<ChartItemRef> topmost;
  };
  auto scene = [&](int32_t paintedFrom, double depth) {
    FakePlot plot;
    SeriesView& series = plot.addSeries(10, 0, SeriesView::Column3D, values);
    series.setDefaultPointStyle(fillStyle(kRed));
    auto& view = dynamic_cast<Column3DPointView&>(*series.pointView());
    view.setPaintedFacesFrom(paintedFrom);
    view.setDepth(depth);
    view.invalidate();
    collect(view);
    series.setValues({series.columnAt(0).toColumn(), ValueColumn(fewer.begin(), fewer.end())});
    view.invalidate();
    std::vector<ShapeElement*> elements = collect(view);
    EXPECT_EQ(view.paintsFaces(), paintedFrom == 0);
    // Faces drawn from the fronts let the fronts be drawn from their records.
    EXPECT_EQ(view.paintsColumns(), paintedFrom == 0);
    sortByZValue(elements);
    Scene out;
    std::vector<grphcs::RectF> bounds;
    out.png = test::paintedPng(m_paint.context, elements, core::Size(600, 400), bounds);
    for (ShapeElement* element : elements) {
      const std::size_t parts = element->partCount();
      for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) {
        const ShapeElement* shape = parts != 0 ? element->part(k) : element;
        if (const auto* front = dynamic_cast<const ColumnShape*>(shape)) {
          const ParamGeometry& g = front->geometry();
          out.fronts.push_back(FaceRecord{PathGeometry{g[0], g[1], g[2], g[3]},
                                          front->drawStyle(),
                                          front->itemRef(),
                                          front->isVisible(),
                                          front->zValue(),
                                          front->bounds(),
                                          {front->isHitTestable()}});
          continue;
        }
        const auto* face = dynamic_cast<const PolygonShape*>(shape);
        if (!face) continue;
        FaceRecord record{face->geometry(),
                          face->drawStyle(),
                          face->itemRef(),
                          face->isVisible(),
                          face->zValue(),
                          face->bounds(),
                          {}};
        for (const PointF& probe : probes) record.hits.push_back(face->hitTest(probe));
        EXPECT_FALSE(face->isHitTestable());
        out.faces.push_back(std::move(record));
      }
    }
    for (const PointF& probe : probes) {
      ChartItemRef top;
      for (auto it = elements.rbegin(); it != elements.rend() && top.kind == ChartItemRef::None;
           ++it) {
        const std::size_t parts = (*it)->partCount();
        for (std::size_t k = parts; k > 0 && top.kind == ChartItemRef::None; --k)
          if ((*it)->part(k - 1)->hitTest(probe)) top = (*it)->part(k - 1)->itemRef();
        if (parts == 0 && (*it)->hitTest(probe)) top = (*it)->itemRef();
      }
      out.topmost.push_back(top);
    }
    return out;
  };
  for (const double depth : {10.0, -7.5}) {
    SCOPED_TRACE(depth);
    const Scene held = scene(std::numeric_limits<int32_t>::max(), depth);
    const Scene painted = scene(0, depth);
    ASSERT_EQ(held.faces.size(), 6000u);
    EXPECT_TRUE(painted.png == held.png) << "the pictures differ";
    ASSERT_EQ(painted.faces.size(), held.faces.size());
    for (std::size_t i = 0; i < held.faces.size(); ++i)
      ASSERT_TRUE(painted.faces[i] == held.faces[i]) << "face " << i;
    EXPECT_EQ(painted.topmost, held.topmost);
    ASSERT_EQ(held.fronts.size(), 3000u);
    ASSERT_EQ(painted.fronts.size(), held.fronts.size());
    for (std::size_t i = 0; i < held.fronts.size(); ++i)
      ASSERT_TRUE(painted.fronts[i] == held.fronts[i]) << "front " << i;
  }
}

TEST_F(Column3DPointViewTest, FacesTheFrontsHideAreLeftOutOrCutToTheirHeadsPixelForPixel) {
  // Thousands of columns (or bars) in 400 pixels drawn from the fronts: on a target that keeps
  // only its pixels the faces the fronts hide are left out or drawn under a clip of what stays
  // open; a target that keeps its recording draws every face whole. Not a channel may differ.
  struct Case {
    const char* name;
    double depth;
    bool outlined;
    /// Fronts of a dimmed series stand below the faces nearest the edge the depth points to.
    bool dimmedFronts;
    bool bars;
    double (*value)(int32_t);
    /// The fewest faces of the two a point left out or cut (faces pushed below the base stay
    /// whole).
    int64_t shortCuts;
    /// The height of the bars' plot, the picture 200 pixels taller: in a tall plot a bar's side
    /// and top face often take one z, so that the side faces come between the cut top faces.
    int32_t barsPlotHeight = 200;
    /// The fewest faces left out because faces painted after them hide them.
    int64_t behindFaces = 0;
    int32_t points = 4000;
  };
  const Case cases[] = {
      {"noisy", 10.0, false, false, false, [](int32_t i) { return 40.0 + (i * 7919) % 41 / 2.0; },
       4000, 200, 800},
      {"one height", 10.0, false, false, false, [](int32_t) { return 100.0; }, 3000},
      {"outlined faces", 10.0, true, false, false, [](int32_t i) { return 30.0 + (i * 37) % 50; },
       3000},
      {"depth to the left", -7.5, false, false, false,
       [](int32_t i) { return 50.0 + (i * 13) % 30; }, 0},
      {"fronts below the faces", 10.0, false, true, false, [](int32_t i) { return 40.0 + i % 20; },
       4000, 200, 800},
      {"values between pixels", 12.25, false, false, false,
       [](int32_t i) { return 20.0 + 0.37 * (i % 173); }, 4000, 200, 800},
      // Heights that change by pixels from column to column: the side faces stick out above
      // the lower fronts after them, into the side faces of the columns painted after them.
      {"columns of a steep saw", 10.0, false, false, false,
       [](int32_t i) { return 90.0 - (i % 100) * 0.8; }, 3000, 200, 250},
      {"columns of a steep saw the other way", 10.0, false, false, false,
       [](int32_t i) { return 10.0 + (i % 100) * 0.8; }, 3000, 200, 70},
      {"columns of a steep saw between pixels", 12.25, false, false, false,
       [](int32_t i) { return 90.0 - (i % 50) * 1.6; }, 3000, 200, 400},
      {"outlined columns of a steep saw", 10.0, true, false, false,
       [](int32_t i) { return 90.0 - (i % 100) * 0.8; }, 0},
      // So many columns of one height that the look for faces hidden by the faces painted after
      // them gives up, finding none.
      {"many columns of one height", 10.0, false, false, false, [](int32_t) { return 60.0; }, 15000,
       200, 0, 20000},
      {"noisy bars", 10.0, false, false, true,
       [](int32_t i) { return 40.0 + (i * 7919) % 41 / 2.0; }, 4000},
      {"bars of one length", 10.0, false, false, true, [](int32_t) { return 100.0; }, 3000},
      {"bars between pixels", 12.25, false, false, true,
       [](int32_t i) { return 20.0 + 0.37 * (i % 173); }, 4000},
      {"outlined bars", 10.0, true, false, true, [](int32_t i) { return 30.0 + (i * 37) % 50; }, 0},
      {"bars of one length in a tall plot", 10.0, false, false, true, [](int32_t) { return 100.0; },
       3000, 1200},
      // Lengths that change by pixels from bar to bar: the end faces stick out past the fronts
      // above them, into the top faces of the longer bars painted after them.
      {"bars of a steep saw", 10.0, false, false, true,
       [](int32_t i) { return 10.0 + (i % 100) * 0.8; }, 4000, 200, 2000},
      {"bars of a steep saw the other way", 10.0, false, false, true,
       [](int32_t i) { return 90.0 - (i % 100) * 0.8; }, 4000, 200, 100},
      {"bars of a steep saw in a tall plot", 12.25, false, false, true,
       [](int32_t i) { return 10.0 + (i % 50) * 1.6; }, 3000, 1200, 2500},
      {"outlined bars of a steep saw", 10.0, true, false, true,
       [](int32_t i) { return 90.0 - (i % 100) * 0.8; }, 0, 200, 50},
      // So many faces that the look for those hidden by the faces painted after them gives up,
      // finding none.
      {"many bars of one length", 10.0, false, false, true, [](int32_t) { return 100.0; }, 15000,
       200, 0, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Size size(600, c.bars ? c.barsPlotHeight + 200 : 400);
    FakePlot plot;
    if (c.bars) {
      plot.points().setScaleKind(ScaleView::kVertical);
      plot.values().setScaleKind(ScaleView::kHorizontal);
      plot.values().setReversed(false);
      plot.setPlotRect(core::Rect(50, 100, 450, 100 + c.barsPlotHeight));
      plot.update();
    }
    std::vector<std::optional<double>> values;
    for (int32_t i = 0; i < c.points; ++i) values.push_back(c.value(i));
    SeriesView& series = plot.addSeries(10, 0, SeriesView::Column3D, values);
    DrawStyle style = fillStyle(kRed);
    if (c.outlined) style.pen() = grphcs::PenSpec(0xFF202020u, 1);
    series.setDefaultPointStyle(style);
    auto& view = dynamic_cast<Column3DPointView&>(*series.pointView());
    view.setDepth(c.depth);
    view.invalidate();
    if (c.dimmedFronts) view.setState(PointViewBase::Dimmed);
    std::vector<ShapeElement*> elements = collect(view);
    ASSERT_TRUE(view.paintsFaces());
    sortByZValue(elements);
    auto draw = [&](com::ComPtr<grphcs::IGraphics> target) {
      target->setDrawingMode(grphcs::kDrawingModePicture);
      RenderTransform context = m_paint.context;
      context.target = target.get();
      // The cover is made anew for each paint, as a paint collects the elements first.
      collect(view);
      paintElements(context, elements);
      return target;
    };
    const int64_t leftOut = view.facesLeftOut(), cut = view.facesCut();
    const int64_t behind = view.facesBehindFaces();
    const com::ComPtr<grphcs::IGraphics> shortWay =
        draw(grphcs::CairoGraphics::create(size, grphcs::CairoGraphics::Options{false, false}));
    const int64_t shortLeftOut = view.facesLeftOut() - leftOut, shortCut = view.facesCut() - cut;
    EXPECT_GE(view.facesBehindFaces() - behind, c.behindFaces)
        << "no face left out behind later faces";
    const com::ComPtr<grphcs::IGraphics> whole = draw(grphcs::CairoGraphics::create(size));
    EXPECT_EQ(view.facesLeftOut() - leftOut, shortLeftOut) << "the whole way leaves nothing out";
    EXPECT_EQ(view.facesCut() - cut, shortCut);
    EXPECT_GE(shortLeftOut + shortCut, c.shortCuts) << "the short way took no short cut";
    const test::RasterDifference difference =
        test::rasterDifference(whole.get(), shortWay.get(), size);
    EXPECT_EQ(difference.largest, 0);
  }
}

TEST_F(Column3DPointViewTest, EmphasisRestylesTheFacesAndAPointBeyondTheListLaysTheViewOutAgain) {
  Column3DPointView& view = columns({40.0});
  collect(view);
  view.addToSet1(0);
  EXPECT_EQ(view.column(0)->zValue(), 6040.0f);
  EXPECT_EQ(view.faces(0).sideFace->drawStyle(), view.sideFaceStyle(0));
  EXPECT_NE(view.faces(0).sideFace->drawStyle().brush().color,
            view.faces(0).topFace->drawStyle().brush().color);
  ASSERT_TRUE(view.isLaidOut());
  view.addToSet1(5);
  EXPECT_FALSE(view.isLaidOut());
}

class Column3DSceneTest : public test::ChartPaintTest {};

TEST_F(Column3DSceneTest, TheLightFollowsTheChartAndTheSampleSceneOfA3DColumnChartIsUnchanged) {
  setDesignMode(true);
  const test::SeededSampleRandom random;
  com::ComPtr<IChart> chart = createChart();
  chart->setChartTypeNotify(chartTypeNumber(ChartType::Column3D));
  chart->setLightNotify(false);
  chart->setBounds(core::Rect(0, 0, 600, 400));
  FakePlot plot(&body(chart), true);
  // As the presenter builds a 3-D plot: 3-D scales with the default depth.
  for (ScaleView* scale :
       {static_cast<ScaleView*>(&plot.points()), static_cast<ScaleView*>(&plot.values())}) {
    scale->set3D(true);
    applyChartDepth(*scale->drawElement(), std::nullopt);
  }
  static_cast<ScaleElement&>(*plot.points().drawElement()).setSide(ScaleElement::kBottom);
  test::convertChart(plot, body(chart), SeriesView::Column3D);
  auto& first = dynamic_cast<Column3DPointView&>(*plot.series(0).pointView());
  first.invalidate();
  EXPECT_FALSE(first.light()) << "the view follows the chart's light";
  EXPECT_EQ(first.sideFaceStyle(0), first.pointStyle(0));
  EXPECT_EQ(first.topFaceStyle(0), first.pointStyle(0));
  chart->setLightNotify(true);
  for (std::size_t s = 0; s < plot.seriesViews().size(); ++s) {
    auto& view = dynamic_cast<Column3DPointView&>(*plot.series(s).pointView());
    view.setDepth(Column3DPointView::kDefaultDepth);
    view.invalidate();
    EXPECT_TRUE(view.light());
  }
  test::FakeArea style;
  PlotContentView content(&plot, &style);
  plot.content = &content;
  test::RecordingContext paint{core::Size(600, 400)};
  paint.context.area = core::Rect(0, 0, 600, 400);
  content.setBounds(core::Rect(0, 0, 600, 400));
  std::vector<ShapeElement*> elements;
  content.collectElements(paint.context, elements);
  auto* valuesElement = dynamic_cast<VerticalScaleElement3D*>(plot.values().drawElement().get());
  ASSERT_NE(valuesElement, nullptr);
  EXPECT_NE(std::find(elements.begin(), elements.end(), &valuesElement->depthOutline()),
            elements.end());
  const std::vector<std::string> log = test::paintSorted(paint, elements);
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(golden::matchesGolden("render_model", "column3d_scene.txt", golden::joinLines(log)));
}

}  // namespace
}  // namespace chart
