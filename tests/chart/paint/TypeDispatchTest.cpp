#include "paint/TypeDispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "paint/TypeRenderer.h"

namespace chart {
namespace {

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

/// A renderer that counts its paints and its destruction.
class CountingRenderer final : public TypeRenderer {
 public:
  CountingRenderer(int32_t type, double parameter, int* destroyed) : m_type(type), m_destroyed(destroyed) {
    m_parameter = parameter;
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
  bool supportsChartType(int32_t type) const override { return accepts && TypeRenderer::supportsChartType(type); }

 private:
  int32_t m_type;
  int* m_destroyed;
};

class TypeRendererRegistryTest : public test::ChartPaintTest {};

TEST_F(TypeRendererRegistryTest, RenderersAreRegisteredByTypeReplacedAndFoundForTheCurrentType) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  Chart& engine = body(chart);
  int destroyed = 0;
  auto* first = new CountingRenderer(39, 0.25, &destroyed);
  EXPECT_TRUE(engine.registerTypeRenderer(39, TypeRendererRef(first)));
  EXPECT_EQ(first->getRefCount(), 1);
  EXPECT_DOUBLE_EQ(engine.rendererParameter(), 0.25);
  EXPECT_FALSE(engine.registerTypeRenderer(40, TypeRendererRef(new CountingRenderer(39, 0.5, &destroyed))));
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(engine.registerTypeRenderer(39, TypeRendererRef()));

  chart->setChartTypeNotify(4);
  EXPECT_FALSE(engine.findTypeRenderer());
  chart->setChartTypeNotify(39);
  ASSERT_EQ(engine.findTypeRenderer().get(), first);
  com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
  engine.drawByChartType(target.get(), true);
  EXPECT_EQ(first->paints, 1);
  EXPECT_TRUE(first->lastMonochrome);

  // A renderer that no longer accepts its type is treated as absent.
  first->accepts = false;
  EXPECT_FALSE(engine.findTypeRenderer());
  engine.drawByChartType(target.get(), false);
  EXPECT_EQ(first->paints, 1);
  first->accepts = true;

  // Registering the type again releases the first renderer.
  auto* second = new CountingRenderer(39, 0.75, &destroyed);
  EXPECT_TRUE(engine.registerTypeRenderer(39, TypeRendererRef(second)));
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(engine.findTypeRenderer().get(), second);
}

TEST_F(TypeRendererRegistryTest, TypesWithoutRendererOrBuiltPainterDrawNothing) {
  com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 300, 200));
  for (int32_t type : {0, 12, 21, 38, 39, 43, 44, 46}) {
    SCOPED_TRACE(type);
    chart->setChartTypeNotify(type);
    com::ComPtr<grphcs::IGraphics> target = test::recordingTarget(300, 200);
    body(chart).drawByChartType(target.get(), false);
    EXPECT_TRUE(test::logOf(target.get()).empty());
  }
}

}  // namespace
}  // namespace chart
