// The Cairo target's paths keep their geometry and not the calls that built it. They draw the
// pixels of a path that kept its calls, and a log that is shown one (a shape keeps its path from
// one paint to the next, whatever the target) still says what it holds.
#include "platform/grphcs/CairoGraphics.h"

#include "GraphicsTestSupport.h"
#include "PathData.h"
#include "PathObject.h"
#include "platform/grphcs/Pen.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace grphcs;

/// A closed figure of lines and a curve under the winding rule, then an open polyline and an
/// arc.
void buildFigures(GraphicsPath& path) {
  path.setFillMode(kFillModeWinding);
  path.addLine(10, 10, 150, 20);
  path.addBezier(core::Point(150, 20), core::Point(190, 60), core::Point(120, 110),
                 core::Point(40, 90));
  path.closeFigure();
  path.addLinePointsF(PointF(20.5f, 120.25f), PointF(90, 140));
  path.addLinePointsF(PointF(90, 140), PointF(180.75f, 125.5f));
  path.startFigure();
  path.addArcF(100, 30, 60, 40, 30, 200);
}

TEST(CairoPathGeometryTest, APathOfTheTargetKeepsItsGeometryAndDrawsAsOneThatKeptItsCalls) {
  com::ComPtr<IGraphics> own = CairoGraphics::create(core::Size(200, 160));
  com::ComPtr<IGraphics> other = CairoGraphics::create(core::Size(200, 160));
  com::ComPtr<GraphicsPath> geometry;
  ASSERT_EQ(own->createPath(geometry.put()), S_OK);
  buildFigures(*geometry);
  com::ComPtr<GraphicsPath> withCalls = PathObject::create();
  buildFigures(*withCalls);
  const std::shared_ptr<const PathData> kept = pathDataOf(geometry.get());
  const std::shared_ptr<const PathData> recorded = pathDataOf(withCalls.get());
  ASSERT_TRUE(kept && recorded);
  EXPECT_TRUE(kept->calls().empty()) << "only the geometry is drawn";
  EXPECT_FALSE(recorded->calls().empty());
  EXPECT_EQ(kept->verbs(), recorded->verbs());
  EXPECT_EQ(kept->points(), recorded->points());

  const BrushSpec brush(0xB42DB4FFu);
  const PenSpec pen(0xC0203040u, 3);
  for (IGraphics* target : {own.get(), other.get()}) {
    GraphicsPath* path = target == own.get() ? geometry.get() : withCalls.get();
    ASSERT_EQ(target->fillPath(&brush, path, nullptr), S_OK);
    ASSERT_EQ(target->drawPath(&pen, path), S_OK);
  }
  EXPECT_EQ(gfxtest::differingPixels(CairoGraphics::from(own.get())->contentSurface(),
                                     CairoGraphics::from(other.get())->contentSurface()),
            0)
      << "no pixel may change";
}

TEST(CairoPathGeometryTest, ALogShownAPathOfTheTargetWritesItsFigures) {
  const struct {
    const char* name;
    void (*build)(GraphicsPath&);
    const char* logged;
  } cases[] = {
      {"lines, a curve and a close",
       [](GraphicsPath& p) {
         p.setFillMode(kFillModeWinding);
         p.addLinePointsF(PointF(1.5f, 2), PointF(10, 2));
         p.addBezierF(PointF(10, 2), PointF(12, 4), PointF(12, 6), PointF(10, 8.25f));
         p.closeFigure();
         p.addLine(20, 0, 30, 5);
       },
       "path{geometry fill=1; moveTo (1.5,2); lineTo (10,2); cubicTo (12,4) (12,6) (10,8.25); "
       "close; moveTo (20,0); lineTo (30,5)}"},
      {"one line, alternate rule", [](GraphicsPath& p) { p.addLineF(0, 0, 4, 3); },
       "path{geometry fill=0; moveTo (0,0); lineTo (4,3)}"},
      {"nothing drawn", [](GraphicsPath&) {}, "path{}"},
  };
  com::ComPtr<IGraphics> cairo = CairoGraphics::create(core::Size(40, 20));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(cairo->createPath(path.put()), S_OK);
    c.build(*path);
    com::ComPtr<IGraphics> recording = RecordingGraphics::create();
    const PenSpec pen(0xFF000000u, 1);
    ASSERT_EQ(recording->drawPath(&pen, path.get()), S_OK);
    const std::vector<std::string>& log = RecordingGraphics::from(recording.get())->log();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find(c.logged), std::string::npos) << log.back();
  }
}

}  // namespace
