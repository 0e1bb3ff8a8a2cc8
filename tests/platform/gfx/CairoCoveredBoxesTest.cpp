#include "platform/grphcs/CairoGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace grphcs;

constexpr int32_t kSide = 60;

/// How many channels of two pictures of kSide x kSide differ.
int64_t differingChannels(CairoGraphics& a, CairoGraphics& b) {
  int64_t differing = 0;
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x) {
      const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
      for (int32_t shift = 0; shift < 32; shift += 8)
        if (((p >> shift) & 0xFFu) != ((q >> shift) & 0xFFu)) ++differing;
    }
  return differing;
}

/// The columns of one pixel column stand on the baseline, or hang from it, falling and rising
/// by turns, so that each pixel column holds later columns inside earlier ones and around them.
core::Rect columnAt(int32_t k, int32_t columns, bool hanging, bool zeroWidth) {
  const int32_t x = 4 + k * 50 / columns;
  const int32_t reach = 8 + static_cast<int32_t>(std::lround(20.0 + 18.0 * std::sin(k * 0.37)));
  const int32_t width = zeroWidth ? 0 : 1 + k % 3 / 2;
  return hanging ? core::Rect(x, 6, x + width, 6 + reach)
                 : core::Rect(x, 54 - reach, x + width, 54);
}

// Dense framed and plain columns, batched and cut where later ones write the same rows again,
// must leave every channel as Cairo's own fills and frames do: standing and hanging, without
// width (as a million points over a picture's width come out), mitred corners (whole pixels
// that cover) and round ones (part pixels that do not), translucent boxes between them, a clip
// cutting some, and plain boxes of other colours across them.
TEST(CairoCoveredBoxesTest, CutBoxesLeaveEveryChannelAsCairoDraws) {
  const struct {
    const char* name;
    uint32_t join;
    bool hanging;
    bool zeroWidth;
    bool framed;
    bool clip;
    bool translucentBetween;
  } cases[] = {
      {"mitred, without width", kJoinMiter, false, true, true, false, false},
      {"round joins, without width", kJoinRound, false, true, true, false, false},
      {"mitred, hanging", kJoinMiter, true, true, true, false, false},
      {"mitred, one and two pixels wide, a clip", kJoinMiter, false, false, true, true, false},
      {"bevelled, hanging, translucent boxes between", kJoinBevel, true, true, true, false, true},
      {"plain, without frames, translucent boxes between", kJoinMiter, false, false, false, false,
       true},
      {"plain, hanging, a clip", kJoinMiter, true, false, false, true, false},
  };
  constexpr int32_t kColumns = 3000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> batchedTarget = CairoGraphics::create(core::Size(kSide, kSide));
    com::ComPtr<IGraphics> cairoTarget = CairoGraphics::create(core::Size(kSide, kSide));
    IGraphics* batched = batchedTarget.get();
    IGraphics* cairo = cairoTarget.get();
    const BrushSpec ground(0xFF808080u);
    for (IGraphics* target : {batched, cairo}) {
      ASSERT_EQ(target->fillRectangle(&ground, core::Rect(0, 0, kSide, kSide), nullptr), S_OK);
      if (c.clip) {
        ASSERT_EQ(target->setClip(core::Rect(10, 12, 50, 50)), S_OK);
      }
    }
    PenSpec frame(0xFF102030u, 1);
    frame.lineJoin = c.join;
    const BrushSpec fills[2] = {BrushSpec(0xFF4080C0u), BrushSpec(0xFFC04020u)};
    const BrushSpec glaze(0x60FFFF00u);
    for (int32_t k = 0; k < kColumns; ++k) {
      const core::Rect r = columnAt(k, kColumns, c.hanging, c.zeroWidth);
      const BrushSpec& fill = fills[k % 50 == 7 ? 1 : 0];
      const core::Point corners[4] = {
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      if (c.framed) {
        // A polygon, as a column painter hands over columns that may have no width.
        ASSERT_EQ(batched->fillPolygon(&fill, corners, 4, 0, &frame), S_OK);
        com::ComPtr<GraphicsPath> path;
        ASSERT_EQ(cairo->createPath(path.put()), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[0], corners[1]), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[1], corners[2]), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[2], corners[3]), S_OK);
        ASSERT_EQ(path->closeFigure(), S_OK);
        ASSERT_EQ(cairo->fillPath(&fill, path.get(), &frame), S_OK);
      } else {
        ASSERT_EQ(batched->fillRectangle(&fill, r, nullptr), S_OK);
        ASSERT_EQ(cairo->fillPolygon(&fill, corners, 4, 0, nullptr), S_OK);
      }
      if (c.translucentBetween && k % 40 == 5) {
        const core::Rect box(r.left - 1, r.top + 3, r.left + 2, r.top + 9);
        const core::Point boxCorners[4] = {{box.left, box.top},
                                           {box.right, box.top},
                                           {box.right, box.bottom},
                                           {box.left, box.bottom}};
        ASSERT_EQ(batched->fillRectangle(&glaze, box, nullptr), S_OK);
        ASSERT_EQ(cairo->fillPolygon(&glaze, boxCorners, 4, 0, nullptr), S_OK);
      }
    }
    EXPECT_EQ(differingChannels(*CairoGraphics::from(batched), *CairoGraphics::from(cairo)), 0);
  }
}

}  // namespace
