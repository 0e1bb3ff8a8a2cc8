/*
 * Checks the two kinds of paint layer against a recording target. Both set the clip between
 * saveState and restoreState; SurfaceLayer then replays a recorded surface at its offset, while
 * CallbackLayer calls a function with the target. A layer with nothing to draw leaves the log
 * empty.
 */
#include "paint/PaintLayers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

using grphcs::RecordingGraphics;

std::vector<std::string> logOf(const com::ComPtr<grphcs::IGraphics>& target) {
  return RecordingGraphics::from(target.get())->log();
}

TEST(PaintLayersTest, SurfaceLayerReplaysItsSurfaceMovedByItsOffsetInsideTheClip) {
  com::ComPtr<grphcs::IGraphics> surface = RecordingGraphics::create(core::Size(40, 30), true);
  const grphcs::BrushSpec red(0xFFFF0000u);
  surface->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr);
  SurfaceLayer layer(surface, core::Point(10, 20));
  com::ComPtr<grphcs::IGraphics> target = RecordingGraphics::create(core::Size(100, 100));
  const core::Rect clip(10, 20, 50, 50);

  layer.paint(target.get(), &clip);

  // The clip is set before the offset is multiplied in, so it is taken in the target's
  // coordinates. The matrix read beforehand is put back after the picture.
  const std::vector<std::string> expected = {
      "saveState",
      "setClip rect(10,20,50,50)",
      "getTransform -> matrix(1,0,0,1,0,0)",
      "multiplyTransform matrix(1,0,0,1,10,20)",
      "drawPicture picture(recording 40x30)",
      "setTransform matrix(1,0,0,1,0,0)",
      "restoreState",
  };
  EXPECT_EQ(logOf(target), expected);
}

TEST(PaintLayersTest, SurfaceLayerWithoutSurfaceDrawsNothing) {
  SurfaceLayer layer(nullptr, core::Point(3, 4));
  com::ComPtr<grphcs::IGraphics> target = RecordingGraphics::create(core::Size(10, 10));
  const core::Rect clip(0, 0, 10, 10);
  layer.paint(target.get(), &clip);
  layer.paint(nullptr, &clip);
  EXPECT_TRUE(logOf(target).empty());
}

TEST(PaintLayersTest, CallbackLayerRestoresTheStateAlsoWhenTheCallbackThrows) {
  com::ComPtr<grphcs::IGraphics> target = RecordingGraphics::create(core::Size(10, 10));
  const core::Rect clip(1, 2, 8, 9);
  int calls = 0;
  CallbackLayer drawing([&](grphcs::IGraphics* g) {
    ++calls;
    EXPECT_EQ(g, target.get());
  });
  drawing.paint(target.get(), &clip);
  CallbackLayer failing([](grphcs::IGraphics*) { throw std::runtime_error("painter failed"); });
  // The exception passes through to the caller, but restoreState is recorded on the way; without
  // it the clip would stay on the target for later drawing.
  EXPECT_THROW(failing.paint(target.get(), &clip), std::runtime_error);

  EXPECT_EQ(calls, 1);
  const std::vector<std::string> expected = {"saveState", "setClip rect(1,2,8,9)", "restoreState",
                                             "saveState", "setClip rect(1,2,8,9)", "restoreState"};
  EXPECT_EQ(logOf(target), expected);
}

TEST(PaintLayersTest, CallbackLayerWithoutCallableDrawsNothing) {
  CallbackLayer empty{CallbackLayer::Callback()};
  com::ComPtr<grphcs::IGraphics> target = RecordingGraphics::create(core::Size(10, 10));
  // There is nothing to call, so the layer has to find that out before it touches the target: not
  // even a saveState may be recorded.
  EXPECT_NO_THROW(empty.paint(target.get(), nullptr));
  EXPECT_TRUE(logOf(target).empty());
}

}  // namespace
}  // namespace chart
