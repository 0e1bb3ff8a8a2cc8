/*
 * Checks outline drawing and clipping through the text log of a recording target. The wave,
 * column, bar, rectangle and sector helpers build paths whose segments appear in the log line of
 * the call that draws, fills or clips with them, so the expected strings fix order and coordinates
 * alike. GraphicsClipGuard is checked by its sequence of save, clip and restore calls, which has
 * to stay balanced when one guard moves between targets.
 */
#include "paint/OutlinePaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/GraphicsClipGuard.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

com::ComPtr<grphcs::IGraphics> recorder() {
  return grphcs::RecordingGraphics::create(core::Size(400, 400), false);
}

const std::vector<std::string>& logOf(grphcs::IGraphics* target) {
  return grphcs::RecordingGraphics::from(target)->log();
}

// A path's segments reach the log only when the path is used, hence the stroke with a throwaway
// pen and the look at the last line.
std::string pathLog(const com::ComPtr<grphcs::GraphicsPath>& path, grphcs::IGraphics* target) {
  const grphcs::PenSpec pen(0xFF000000u, 1);
  target->drawPath(&pen, path.get());
  return logOf(target).back();
}

TEST(OutlinePathsTest, WaveFromOriginToHundred) {
  com::ComPtr<grphcs::IGraphics> target = recorder();
  com::ComPtr<grphcs::GraphicsPath> path;
  ASSERT_EQ(target->createPath(path.put()), S_OK);
  // The wave is two curves that share the midpoint. Their control points lie off the line by 15
  // for a length of 100; the cut column and bar edges below keep that ratio, 3 for 20 and 6 for
  // 40.
  addWaveSegment(grphcs::PointF(0, 0), grphcs::PointF(100, 0), path.get());
  // Through the midpoint (50, 0), first control points (25, 15) and (25, -15), ending at (100, 0).
  EXPECT_EQ(pathLog(path, target.get()),
            "drawPath pen(#FF000000 w=1) path{addBezierF (0,0) (25,15) (25,-15) (50,0); "
            "addBezierF (50,0) (75,15) (75,-15) (100,0)}");
  addWaveSegment(grphcs::PointF(0, 0), grphcs::PointF(1, 1), nullptr);  // nothing without a path
}

TEST(OutlinePathsTest, ColumnAndBarBodiesByTheirCuts) {
  struct Case {
    const char* name;
    bool column;
    bool cutA;
    bool cutB;
    const char* fill;
    const char* stroke;
  };
  // A cut edge becomes a wave in the fill and is left out of the stroke. The fill is closed, the
  // stroke is not; with both column ends cut, startFigure keeps the two remaining sides from being
  // joined. A bar cut at one end has three sides in one open line and needs no break.
  const Case cases[] = {
      {"column uncut", true, false, false,
       "addLinePoints (10,20) (30,20); addLinePoints (30,20) (30,60); addLinePoints (30,60) (10,60); "
       "addLinePoints (10,60) (10,20); closeFigure",
       "addLinePoints (10,20) (30,20); addLinePoints (30,20) (30,60); addLinePoints (30,60) (10,60); "
       "addLinePoints (10,60) (10,20)"},
      {"column cut at both ends", true, true, true,
       "addBezierF (10,20) (15,23) (15,17) (20,20); addBezierF (20,20) (25,23) (25,17) (30,20); "
       "addLinePoints (30,20) (30,60); addBezierF (30,60) (25,57) (25,63) (20,60); "
       "addBezierF (20,60) (15,57) (15,63) (10,60); addLinePoints (10,60) (10,20); closeFigure",
       "addLinePoints (30,20) (30,60); startFigure; addLinePoints (10,60) (10,20)"},
      {"bar cut at the right", false, true, false,
       "addBezierF (30,20) (24,30) (36,30) (30,40); addBezierF (30,40) (24,50) (36,50) (30,60); "
       "addLinePoints (30,60) (10,60); addLinePoints (10,60) (10,20); addLinePoints (10,20) (30,20); closeFigure",
       "addLinePoints (30,20) (10,20); addLinePoints (10,20) (10,60); addLinePoints (10,60) (30,60)"},
  };
  const core::Rect rect(10, 20, 30, 60);
  const grphcs::BrushSpec brush(0xFF00FF00u);
  const grphcs::PenSpec pen(0xFF000000u, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = recorder();
    if (c.column)
      paintRectShape(target.get(), rect, c.cutA, c.cutB, &brush, &pen);
    else
      paintBarRectShape(target.get(), rect, c.cutA, c.cutB, &brush, &pen);
    std::vector<std::string> drawn;
    // How many paths are made is not checked; what remains must be the fill and then the stroke
    // over it.
    for (const std::string& line : logOf(target.get()))
      if (line != "createPath") drawn.push_back(line);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], std::string("fillPath solid(#FF00FF00) path{") + c.fill + "} pen(null)");
    EXPECT_EQ(drawn[1], std::string("drawPath pen(#FF000000 w=1) path{") + c.stroke + "}");
  }
  // Without a brush only the stroke, without a pen only the fill.
  com::ComPtr<grphcs::IGraphics> target = recorder();
  paintRectShape(target.get(), rect, false, false, nullptr, &pen);
  paintRectShape(target.get(), rect, false, false, &brush, nullptr);
  int fills = 0, strokes = 0;
  for (const std::string& line : logOf(target.get())) {
    fills += line.rfind("fillPath", 0) == 0;
    strokes += line.rfind("drawPath", 0) == 0;
  }
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(strokes, 1);
}

TEST(OutlinePathsTest, RotatedRectangle) {
  const grphcs::PenSpec pen(0xFF000000u, 1);
  const core::Rect rect(0, 0, 10, 20);
  // A half turn maps the rectangle onto itself, so angle 0 and pi are both drawn as a plain
  // rectangle.
  for (double angle : {0.0, 3.141592653589793}) {
    com::ComPtr<grphcs::IGraphics> target = recorder();
    drawRotatedRectangle(target.get(), pen, rect, angle);
    ASSERT_EQ(logOf(target.get()).size(), 1u);
    EXPECT_EQ(logOf(target.get())[0], "drawRectangle pen(#FF000000 w=1) rect(0,0,10,20)");
  }
  com::ComPtr<grphcs::IGraphics> target = recorder();
  drawRotatedRectangle(target.get(), pen, rect, 0.0000001);
  const std::string& line = logOf(target.get()).back();
  // Even a tiny angle goes through a path with a transform. Only the beginning of the line is
  // compared, which leaves the matrix numbers after it open.
  EXPECT_EQ(
      line.rfind(
          "drawPath pen(#FF000000 w=1) path{addLine 0 0 10 0; addLine 10 0 10 20; addLine 10 20 0 20; "
          "addLine 0 20 0 0; closeFigure; transform ",
          0),
      0u)
      << line;
}

TEST(OutlinePathsTest, SectorOutlinePieces) {
  const grphcs::PenSpec pen(0xFF000000u, 1);
  const double half = 3.141592653589793 / 2.0;
  {
    com::ComPtr<grphcs::IGraphics> target = recorder();
    // 15 asks for all four pieces. The arcs are given by the box around their circle: radius 50
    // about (100,100) gives 50 50 100 100, radius 10 gives 90 90 20 20. Each piece starts its own
    // figure, so no line joins it to the one before.
    drawSectorOutline(target.get(), pen, core::Point(100, 100), 10, 50, 15, 0.0, half);
    const std::string& line = logOf(target.get()).back();
    EXPECT_EQ(
        line,
        "drawPath pen(#FF000000 w=1) path{startFigure; addLineF 110 100 150 100; startFigure; "
        "addArcF 50 50 100 100 90 -90; startFigure; addLineF 100 50 100 90; startFigure; "
        "addArcF 90 90 20 20 0 90}");
  }
  com::ComPtr<grphcs::IGraphics> target = recorder();
  // With 0 no piece is added, yet the empty path is still drawn.
  drawSectorOutline(target.get(), pen, core::Point(100, 100), 10, 50, 0, 0.0, half);
  EXPECT_EQ(logOf(target.get()).back(), "drawPath pen(#FF000000 w=1) path{}");
}

TEST(GraphicsClipGuardTest, SavesClipsAndRestores) {
  com::ComPtr<grphcs::IGraphics> first = recorder();
  com::ComPtr<grphcs::IGraphics> second = recorder();
  {
    GraphicsClipGuard empty(core::Rect(0, 0, 5, 5), nullptr);
    EXPECT_EQ(empty.target(), nullptr);
  }
  {
    GraphicsClipGuard guard(core::Rect(1, 2, 3, 4), first.get());
    EXPECT_EQ(logOf(first.get()), (std::vector<std::string>{"saveState", "setClip rect(1,2,3,4)"}));
    guard.resetToCircle(50, 60, 10, second.get());
    // The first target gets its state back before the second one is saved and clipped.
    EXPECT_EQ(logOf(first.get()).back(), "restoreState");
    EXPECT_EQ(
        logOf(second.get()),
        (std::vector<std::string>{"saveState", "createPath",
                                  "setClipPath path{addArc 40 50 20 20 0 360; closeFigure} 1"}));
    // The third argument is the end angle and the last one the start: 90 from 0 here and 180 from
    // 90 below both give a sweep of 90.
    guard.resetToSector(200, 200, 90.0, 100, second.get(), 0.0);
    EXPECT_EQ(logOf(second.get())[3], "restoreState");
    EXPECT_EQ(
        logOf(second.get()).back(),
        "setClipPath path{addLine 200 200 300 200; addArc 100 100 200 200 0 90; closeFigure} 1");
    guard.resetToSector(200, 200, 180.0, 100, second.get(), 90.0);
    EXPECT_EQ(
        logOf(second.get()).back(),
        "setClipPath path{addLine 200 200 200 100; addArc 100 100 200 200 90 90; closeFigure} 1");
  }
  // Counted after the guard's scope has ended, since its destructor supplies the third
  // restoreState.
  int saves = 0, restores = 0;
  for (const std::string& line : logOf(second.get())) {
    saves += line == "saveState";
    restores += line == "restoreState";
  }
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(restores, 3);
  GraphicsClipGuard guard;
  guard.resetToRect(core::Rect(0, 0, 1, 1), nullptr);
  EXPECT_EQ(guard.target(), nullptr);
}

}  // namespace
}  // namespace chart
