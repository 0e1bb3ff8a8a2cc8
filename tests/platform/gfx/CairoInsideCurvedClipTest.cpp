// Small fills under a curved clip (a dense radar's markers under its circle), stamped where they
// lie in the clip's inside cells, drawn again with every one left to Cairo: no pixel may differ.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace grphcs;

constexpr int32_t kSize = 260;
constexpr int32_t kCentre = 130;
constexpr int32_t kRadius = 110;

/// How the shapes are drawn: squares, rhombi or circles of a size round points on a spiral that
/// runs from the centre out across the circle, in one colour.
struct Shapes {
  int32_t kind;  // 0 square, 1 rhombus, 2 circle
  float size;
  uint32_t color;
  bool boxToo;  // the plot's box as a second clip shape
};

void draw(IGraphics* target, const Shapes& shapes) {
  const BrushSpec white(0xFFFFFFFFu);
  ASSERT_EQ(target->fillRectangle(&white, core::Rect(0, 0, kSize, kSize), nullptr), S_OK);
  com::ComPtr<GraphicsPath> circle;
  ASSERT_EQ(target->createPath(circle.put()), S_OK);
  circle->addArc(kCentre - kRadius - 2, kCentre - kRadius - 2, 2 * kRadius + 4, 2 * kRadius + 4,
                 0.0, 360.0);
  if (shapes.boxToo) {
    ASSERT_EQ(target->setClip(core::Rect(20, 10, 240, 200)), S_OK);
  }
  ASSERT_EQ(target->setClipPath(circle.get(), shapes.boxToo ? kClipIntersect : kClipReplace), S_OK);
  const BrushSpec brush(shapes.color);
  const float h = shapes.size;
  for (int32_t i = 0; i < 3000; ++i) {
    const double theta = 0.05 * i, r = (kRadius + 12.0) * i / 3000.0;
    const float x = static_cast<float>(std::lround(kCentre + std::sin(theta) * r));
    const float y = static_cast<float>(std::lround(kCentre - std::cos(theta) * r));
    if (shapes.kind == 2) {
      ASSERT_EQ(target->fillEllipse(&brush, x - h, y - h, 2 * h, 2 * h, nullptr), S_OK);
      continue;
    }
    const core::Point square[4] = {{int32_t(x - h), int32_t(y - h)},
                                   {int32_t(x + h), int32_t(y - h)},
                                   {int32_t(x + h), int32_t(y + h)},
                                   {int32_t(x - h), int32_t(y + h)}};
    const core::Point rhombus[4] = {{int32_t(x), int32_t(y - h)},
                                    {int32_t(x + h), int32_t(y)},
                                    {int32_t(x), int32_t(y + h)},
                                    {int32_t(x - h), int32_t(y)}};
    ASSERT_EQ(target->fillPolygon(&brush, shapes.kind == 0 ? square : rhombus, 4,
                                  kFillModeAlternate, nullptr),
              S_OK);
  }
}

TEST(CairoInsideCurvedClipTest, SmallFillsInsideTheClipStampAsCairoFillsThem) {
  const struct {
    const char* name;
    Shapes shapes;
  } cases[] = {
      {"squares of 3 pixels", {0, 3.0f, 0xFF2DB4FFu, false}},
      {"rhombi of 4 pixels", {1, 4.0f, 0xFF803020u, false}},
      {"circles of 2.5 pixels", {2, 2.5f, 0xFF2DB4FFu, false}},
      {"squares under the circle and a box", {0, 3.0f, 0xFF2DB4FFu, true}},
      {"translucent rhombi", {1, 4.0f, 0x80803020u, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> stamped = CairoGraphics::create(core::Size(kSize, kSize));
    com::ComPtr<IGraphics> byCairo = CairoGraphics::create(core::Size(kSize, kSize));
    draw(stamped.get(), c.shapes);
    {
      const cairopaint::FillsUnderCurvedClipsByCairo guard;
      draw(byCairo.get(), c.shapes);
    }
    const CairoGraphics* a = CairoGraphics::from(stamped.get());
    const CairoGraphics* b = CairoGraphics::from(byCairo.get());
    int64_t differing = 0, inked = 0, outside = 0;
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x) {
        if (a->pixel(x, y) != b->pixel(x, y)) ++differing;
        if (a->pixel(x, y) != 0xFFFFFFFFu) ++inked;
        const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
        if (a->pixel(x, y) != 0xFFFFFFFFu && std::hypot(dx, dy) > kRadius + 3) ++outside;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, kSize * kSize / 10) << "the shapes are drawn";
    EXPECT_EQ(outside, 0) << "the circle clips them";
  }
}

}  // namespace
