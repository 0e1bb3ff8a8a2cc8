/*
 * Follows a chart type number from the dispatch table to the painter that draws it. The first test
 * checks the plain mapping to painter families; the chart tests replace the engine's painters with
 * spies, or record what the built-in ones draw, to see where a type ends up. The registry tests
 * cover the renderers that the engine keeps by type: registration, replacement, lookup for the
 * current type and the exchange of funnel settings. Spies and taggers are lent to the engine by
 * pointer, so the tests take them back before they end.
 */
#include "paint/TypeDispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/PainterSpies.h"
#include "paint/ChartPainters.h"
#include "paint/TypeRenderer.h"
#include "painters/FunnelRenderers.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

// Renderer is also the family for numbers without a painter of their own: 47, 1000 and -1 land
// there beside the funnels. Reaching it therefore does not mean that something will be drawn.
TEST(TypeDispatchTest, EveryChartTypeReachesItsPainterFamily) {
  struct Case {
    BodyPainter painter;
    std::vector<int32_t> types;
  };
  const Case cases[] = {
      {BodyPainter::LineAreaColumn, {0, 1, 2, 3, 4, 5, 6, 7, 26, 27, 28, 29}},
      {BodyPainter::Bars, {8, 9, 10, 11, 30, 31}},
      {BodyPainter::Pie, {12, 13}},
      {BodyPainter::Stock, {14, 15}},
      {BodyPainter::Isometric, {16, 17, 18, 19, 20}},
      {BodyPainter::WireframeSurface, {21, 32}},
      {BodyPainter::Surface, {22, 23, 24, 25}},
      {BodyPainter::Radar, {33, 34, 35, 36, 37}},
      {BodyPainter::Gauge, {38}},
      {BodyPainter::Donut, {45, 46}},
      {BodyPainter::Renderer, {39, 40, 41, 42, 43, 44, 47, 1000, -1}},
  };
  for (const Case& c : cases)
    for (int32_t type : c.types) {
      SCOPED_TRACE(type);
      EXPECT_EQ(bodyPainterFor(chartTypeOf(type)), c.painter);
    }
  EXPECT_TRUE(isSurfacePainter(BodyPainter::Surface));
  EXPECT_TRUE(isSurfacePainter(BodyPainter::WireframeSurface));
  EXPECT_FALSE(isSurfacePainter(BodyPainter::Radar));
}

class TypeDispatchChartTest : public test::ChartPaintTest {};

// Types 43 and 44 map to the Renderer family, yet in a full frame they reach the scatter plot.
// Each funnel type reaches an entry with its own number.
TEST_F(TypeDispatchChartTest, TheBodyLayerSendsEveryTypeToItsPainter) {
  const char* lineAreaColumn = "lineAreaColumn";
  struct Case {
    const char* painter;
    std::vector<int32_t> types;
  };
  const Case cases[] = {
      {lineAreaColumn, {0, 1, 2, 3, 4, 5, 6, 7, 26, 27, 28, 29}},
      {"bars", {8, 9, 10, 11, 30, 31}},
      {"pie", {12, 13}},
      {"stock", {14, 15}},
      {"isometric", {16, 17, 18, 19, 20}},
      {"wireframeSurface", {21, 32}},
      {"surface", {22, 23, 24, 25}},
      {"radar", {33, 34, 35, 36, 37}},
      {"gauge", {38}},
      {"donut", {45, 46}},
      {"funnel 39", {39}},
      {"funnel 40", {40}},
      {"funnel 41", {41}},
      {"funnel 42", {42}},
      {"scatterPlot", {43, 44}},
  };
  com::ComPtr<IChart> chart = makeChart(2, 8, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  test::PainterSpies spies;
  engine.setPainters(&spies.painters());
  for (const Case& c : cases)
    for (int32_t type : c.types) {
      SCOPED_TRACE(type);
      chart->setChartTypeNotify(type);
      ASSERT_EQ(engine.getChartType(), type);
      spies.clear();
      com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
      const core::Rect rect(0, 0, 300, 200);
      // The chart is reused for all types, so the layers of the previous type are dropped to have
      // this frame painted anew.
      engine.dropPaintLayers();
      engine.paintFrame(target.get(), &rect, nullptr);
      // Comparing the whole list also rules out a second painter being called for the same frame.
      EXPECT_EQ(spies.calls(), std::vector<std::string>{c.painter});
      EXPECT_TRUE(engine.drawsSeriesOf(type));
    }
  // The spies are declared after the chart and so are destroyed before it; the engine must not
  // keep the pointer to them.
  engine.setPainters(nullptr);
}

TEST_F(TypeDispatchChartTest, TheBuiltInPaintersDrawTheTypesTheySayTheyDraw) {
  // Every type draws its series; types beyond the list draw nothing and say so.
  const std::set<int32_t> drawn = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                   32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  // Values of their own: a chart of zeros has no slices to draw.
  for (int32_t series = 0; series < 2; ++series)
    for (int32_t point = 0; point < 3; ++point)
      chart->setValueNotify(point, series, core::Value(1.0 + series + point), core::Value(),
                            tql::WString(), false);
  // Asks for every number in the list, while the drawing loop below takes a selection of them.
  for (int32_t type = 0; type <= 46; ++type)
    EXPECT_EQ(engine.drawsSeriesOf(type), drawn.count(type) == 1) << type;
  for (int32_t type : {0, 1, 2, 4, 8, 12, 16, 17, 19, 21, 26, 30, 33, 38, 39, 43, 44, 46}) {
    SCOPED_TRACE(type);
    chart->setChartTypeNotify(type);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
    // Goes straight to the dispatcher, without the layers of paintFrame. That is why scatter and
    // bubble leave an empty log here although drawsSeriesOf reports them as drawn.
    engine.drawByChartType(target.get(), false);
    // Scatter and Bubble never reach the dispatcher: their own plot draws them.
    const bool dispatched = drawn.count(type) == 1 && type != 43 && type != 44;
    EXPECT_EQ(test::logOf(target.get()).empty(), !dispatched);
  }
  test::PainterSpies spies;
  engine.setPainters(&spies.painters());
  // The answer for numbers outside the list stays the same with replaced painters.
  EXPECT_FALSE(engine.drawsSeriesOf(47));
  EXPECT_FALSE(engine.drawsSeriesOf(-1));
  engine.setPainters(nullptr);
}

// The chart has two series but no points, so the surface types stop before their painter is
// called. The spies are not cleared in between, so the single check at the end covers the surfaces
// and type 47 alike.
TEST_F(TypeDispatchChartTest, SurfacesWithoutPointsAndTypesBeyondTheListDrawNothing) {
  com::ComPtr<IChart> chart = makeChart(2, 0, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  test::PainterSpies spies;
  engine.setPainters(&spies.painters());
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  for (int32_t type : {21, 22, 32}) {
    chart->setChartTypeNotify(type);
    engine.drawByChartType(target.get(), false);
  }
  engine.setChartType(47, SetOptions::silent());
  engine.drawByChartType(target.get(), false);
  EXPECT_TRUE(spies.calls().empty());
  engine.setPainters(nullptr);
}

TEST_F(TypeDispatchChartTest, TheBodyIsInsideTheChartsMarkupGroup) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  test::RecordingTagger tagger;
  chart->setMarkupTagger(&tagger);
  test::PainterSpies spies;
  engine.setPainters(&spies.painters());
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  engine.drawByChartType(target.get(), false);
  // The group is opened with the plot rectangle and its lower left corner as the anchor, so both
  // are taken from the calculator and not written out as numbers.
  const core::Rect plot = engine.calculator().plotRect;
  ASSERT_EQ(tagger.calls.size(), 2u);
  EXPECT_EQ(tagger.calls[0], "beginChart " + test::rectText(plot) + " (" +
                                 std::to_string(plot.left) + "," + std::to_string(plot.bottom) +
                                 ")");
  // Exactly two calls, opening and closing, so the group is balanced around the one painter call.
  EXPECT_EQ(tagger.calls[1], "endGroup");
  EXPECT_EQ(spies.calls(), std::vector<std::string>{"lineAreaColumn"});
  // The tagger lives on this test's stack and was passed by pointer, so it is detached like the
  // spies.
  chart->setMarkupTagger(nullptr);
  engine.setPainters(nullptr);
}

/// A renderer that counts its paints and its destruction.
class CountingRenderer final : public TypeRenderer {
 public:
  CountingRenderer(int32_t type, double space, int* destroyed)
      : m_type(type), m_destroyed(destroyed) {
    // A fraction in the base class, set here because registration passes it on to the chart's
    // funnel space.
    m_space = space;
  }
  ~CountingRenderer() override { ++*m_destroyed; }
  int32_t getChartType() const override { return m_type; }
  bool supportsFeature() const override { return false; }
  bool isPieLike() const override { return false; }
  void paint(const PaintContext& context) override {
    ++paints;
    lastMonochrome = context.monochrome;
  }
  void layout(const core::Rect&) override {}

  int paints = 0;
  bool lastMonochrome = false;
  bool accepts = true;
  // Clearing accepts makes the renderer refuse even its own type; otherwise the rule of the base
  // class decides.
  bool supportsChartType(int32_t type) const override {
    return accepts && TypeRenderer::supportsChartType(type);
  }

 private:
  int32_t m_type;
  int* m_destroyed;
};

class TypeRendererRegistryTest : public test::ChartPaintTest {};

// The engine's constructor has already registered a funnel renderer for 39, so the first
// registration here is itself a replacement. The fraction 0.25 shows up in the chart as 25
// percent.
TEST_F(TypeRendererRegistryTest, RenderersAreRegisteredByTypeReplacedAndFoundForTheCurrentType) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  int destroyed = 0;
  auto* first = new CountingRenderer(39, 0.25, &destroyed);
  EXPECT_TRUE(engine.registerTypeRenderer(39, TypeRendererRef(first)));
  // The reference passed in was a temporary, so the count of 1 belongs to the registry. The raw
  // pointer stays usable as long as the renderer is registered.
  EXPECT_EQ(first->getRefCount(), 1);
  EXPECT_EQ(chart->getFunnelSpace(), 25u);
  EXPECT_FALSE(
      engine.registerTypeRenderer(40, TypeRendererRef(new CountingRenderer(39, 0.5, &destroyed))));
  // A renderer for 39 is refused under 40. No one else holds it, so it is destroyed together with
  // the temporary reference.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(engine.registerTypeRenderer(39, TypeRendererRef()));

  chart->setChartTypeNotify(4);
  EXPECT_FALSE(engine.findTypeRenderer());
  chart->setChartTypeNotify(39);
  ASSERT_EQ(engine.findTypeRenderer().get(), first);
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  // The monochrome argument has to arrive in the context that the renderer is given.
  engine.drawByChartType(target.get(), true);
  EXPECT_EQ(first->paints, 1);
  EXPECT_TRUE(first->lastMonochrome);

  // A renderer that no longer accepts its type is treated as absent.
  first->accepts = false;
  EXPECT_FALSE(engine.findTypeRenderer());
  engine.drawByChartType(target.get(), false);
  // Still one paint: the refusing renderer was not called.
  EXPECT_EQ(first->paints, 1);
  first->accepts = true;

  // Registering the type again releases the first renderer.
  auto* second = new CountingRenderer(39, 0.75, &destroyed);
  EXPECT_TRUE(engine.registerTypeRenderer(39, TypeRendererRef(second)));
  // The refused renderer and the replaced one. From here on the pointer first must not be used.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(engine.findTypeRenderer().get(), second);
}

// A funnel variant also counts as the types it builds on: 42 answers to 39 and 41 but not to 40.
// Code that asks supportsChartType(39) therefore gets true from all of these renderers, and
// getChartType() is what tells them apart.
TEST_F(TypeRendererRegistryTest, TheConstructorRegistersTheFunnelRenderers) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  // The renderers' defaults became the chart's settings at registration.
  EXPECT_EQ(chart->getFunnelSpace(), 3u);
  EXPECT_EQ(chart->getFunnelNeckWidth(), 10u);
  EXPECT_EQ(chart->getFunnelNeckHeight(), 10u);
  struct Case {
    int32_t type;
    std::vector<int32_t> countsAs;
    bool splines;
    bool semitransparent;
    int32_t shade;
  };
  const Case cases[] = {
      {39, {39}, true, false, 255},
      {40, {40, 39}, true, true, 120},
      {41, {41, 39}, false, false, 255},
      {42, {42, 39, 41}, false, true, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chart->setChartTypeNotify(c.type);
    TypeRendererRef renderer = engine.findTypeRenderer();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->getChartType(), c.type);
    // The range starts below and ends above the funnel numbers, so a renderer that accepts a
    // neighbouring type is noticed.
    for (int32_t other = 36; other <= 46; ++other) {
      const bool expected =
          std::find(c.countsAs.begin(), c.countsAs.end(), other) != c.countsAs.end();
      EXPECT_EQ(renderer->supportsChartType(other), expected) << other;
    }
    EXPECT_EQ(renderer->supportsSplines(), c.splines);
    EXPECT_EQ(renderer->supportsSemitransparency(), c.semitransparent);
    EXPECT_EQ(renderer->getBaseShadeLevel(), c.shade);
    EXPECT_TRUE(renderer->isPieLike());
    EXPECT_FALSE(renderer->supportsFeature());
  }
}

// The chart keeps percentages and the renderer fractions: a neck width of 25 arrives as 0.25 and
// the default space of 3 as 0.03.
TEST_F(TypeRendererRegistryTest, RecalculationHandsTheChartsFunnelSettingsToTheRenderer) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  chart->setChartTypeNotify(41);
  chart->setFunnelNeckWidthNotify(25);
  TypeRendererRef renderer = engine.findTypeRenderer();
  auto* funnel = dynamic_cast<NormalizedFunnelRenderer*>(renderer.get());
  ASSERT_NE(funnel, nullptr);
  EXPECT_DOUBLE_EQ(funnel->neckWidth(), 0.25);
  EXPECT_DOUBLE_EQ(funnel->space(), 0.03);
  // A plain funnel reads the space only.
  chart->setChartTypeNotify(39);
  renderer = engine.findTypeRenderer();
  // The chart's neck width is still 25, but the renderer for 39 keeps its own 0.
  EXPECT_DOUBLE_EQ(dynamic_cast<FunnelRenderer*>(renderer.get())->neckWidth(), 0.0);
}

// The values of one point are gathered across the series, less the base of 10: 30 gives 20 and 5
// gives -5. The text of the third series is left out, so the returned count is 2 and not the
// number of series.
TEST_F(TypeRendererRegistryTest, PointValuesAreCollectedAgainstTheBaseValue) {
  com::ComPtr<IChart> chart = makeChart(3, 2, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  chart->setChartTypeNotify(39);
  chart->setValueNotify(0, 0, core::Value(30), core::Value(), tql::WString(), false);
  chart->setValueNotify(0, 1, core::Value(5), core::Value(), tql::WString(), false);
  chart->setValueNotify(0, 2, core::Value(u"text"), core::Value(), tql::WString(), false);
  engine.setBaseValue(core::Numeric(10), SetOptions::notifying(nullptr));
  TypeRendererRef renderer = engine.findTypeRenderer();
  ASSERT_TRUE(renderer);
  std::vector<double> values;
  EXPECT_EQ(renderer->collectPointValues(&engine, 0, values), 2);
  EXPECT_EQ(values, (std::vector<double>{20.0, -5.0}));
  std::vector<double> untouched{7.0};
  // The chart has points 0 and 1, so point 2 yields 0 and the caller's vector keeps its content. A
  // null source yields 0 as well.
  EXPECT_EQ(renderer->collectPointValues(&engine, 2, untouched), 0);
  EXPECT_EQ(untouched, std::vector<double>{7.0});
  EXPECT_EQ(renderer->collectPointValues(nullptr, 0, untouched), 0);
}

}  // namespace
}  // namespace chart
