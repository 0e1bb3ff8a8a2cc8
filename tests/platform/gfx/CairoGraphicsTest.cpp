#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "GraphicsTestSupport.h"
#include "PaintStyles.h"
#include "PathObject.h"
#include "platform/grphcs/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace grphcs;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
/// A target that leaves every path fill to Cairo.
constexpr CairoGraphics::Options kCairoFillsPaths{true, false, true, false};

struct Canvas {
  com::ComPtr<IGraphics> graphics;
  CairoGraphics* cairo = nullptr;

  explicit Canvas(int32_t width = 100, int32_t height = 100,
                  const CairoGraphics::Options& options = CairoGraphics::Options{}) {
    graphics = CairoGraphics::create(core::Size(width, height), options);
    cairo = CairoGraphics::from(graphics.get());
  }
  IGraphics* operator->() const { return graphics.get(); }
  /// Clips to the circle in the square at (x, y) of side size.
  HRESULT clipToCircle(int32_t x, int32_t y, int32_t size) {
    com::ComPtr<GraphicsPath> circle;
    if (HRESULT hr = graphics->createPath(circle.put()); FAILED(hr)) return hr;
    circle->addArc(x, y, size, size, 0.0, 360.0);
    return graphics->setClipPath(circle.get(), kClipReplace);
  }
  uint32_t at(int32_t x, int32_t y) const { return cairo->pixel(x, y); }
  bool isInked(int32_t x, int32_t y) const { return (at(x, y) >> 24) != 0; }
  // Sum of alpha over the rectangle [l, r) x [t, b).
  int64_t ink(int32_t l, int32_t t, int32_t r, int32_t b) const {
    int64_t sum = 0;
    for (int32_t y = t; y < b; ++y)
      for (int32_t x = l; x < r; ++x) sum += at(x, y) >> 24;
    return sum;
  }
};

/// How far two pictures of a size lie apart, channel by channel: the largest difference of one
/// channel, and how many channels differ at all.
struct ChannelDifference {
  int32_t largest = 0;
  int64_t differing = 0;
};

ChannelDifference channelsApart(const Canvas& drawn, const Canvas& whole, int32_t width,
                                int32_t height) {
  ChannelDifference apart;
  for (int32_t py = 0; py < height; ++py)
    for (int32_t px = 0; px < width; ++px) {
      const uint32_t p = drawn.at(px, py), q = whole.at(px, py);
      for (int32_t shift = 0; shift < 32; shift += 8) {
        const int32_t d = std::abs(static_cast<int32_t>((p >> shift) & 0xFFu) -
                                   static_cast<int32_t>((q >> shift) & 0xFFu));
        apart.largest = std::max(apart.largest, d);
        if (d > 0) ++apart.differing;
      }
    }
  return apart;
}

TEST(CairoGraphicsTest, FillsInsideItsEdgesAndNothingOutside) {
  Canvas canvas;
  BrushSpec red(kRed);
  ASSERT_EQ(canvas->fillRectangle(&red, core::Rect(10, 10, 30, 30), nullptr), S_OK);
  struct Probe {
    const char* name;
    int32_t x, y;
    uint32_t expected;
  };
  const Probe probes[] = {
      {"inside", 20, 20, kRed},
      {"top-left pixel", 10, 10, kRed},
      {"bottom-right pixel", 29, 29, kRed},
      {"right edge is outside", 30, 20, 0},
      {"bottom edge is outside", 20, 30, 0},
      {"far outside", 5, 5, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(canvas.at(p.x, p.y), p.expected);
  }
}

TEST(CairoGraphicsTest, RectanglesFillTheSamePixelsAsTheSamePolygon) {
  const struct {
    const char* name;
    Matrix transform;
    uint32_t color;
  } cases[] = {
      {"identity", Matrix{}, kRed},
      {"translated by fractions", Matrix{1.0f, 0.0f, 0.0f, 1.0f, 3.25f, -1.5f}, kRed},
      {"scaled and mirrored", Matrix{-1.5f, 0.0f, 0.0f, 0.75f, 90.0f, 4.0f}, 0x80FF0000u},
      {"turned", Matrix{0.8f, 0.6f, -0.6f, 0.8f, 30.0f, 0.0f}, kRed},
  };
  const core::Rect box(12, 14, 47, 33);
  const core::Point corners[4] = {{12, 14}, {47, 14}, {47, 33}, {12, 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas rectangle;
    Canvas polygon;
    const BrushSpec brush(c.color);
    ASSERT_EQ(rectangle->setTransform(c.transform), S_OK);
    ASSERT_EQ(polygon->setTransform(c.transform), S_OK);
    ASSERT_EQ(rectangle->fillRectangle(&brush, box, nullptr), S_OK);
    ASSERT_EQ(polygon->fillPolygon(&brush, corners, 4, 0, nullptr), S_OK);
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(rectangle.at(x, y), polygon.at(x, y)) << x << ", " << y;
  }
}

TEST(CairoGraphicsTest, RunsOfRectanglesFillTheSamePixelsAsOneAtATime) {
  // Overlapping squares in two colours, opaque and not, on whole and on half pixels; the second
  // canvas fills each as a polygon, which Cairo fills on its own.
  struct Box {
    core::Rect rect;
    uint32_t color;
  };
  std::vector<Box> boxes;
  for (int32_t k = 0; k < 60; ++k) {
    const int32_t x = (k * 37) % 80;
    const int32_t y = (k * 53) % 80;
    const uint32_t color = k % 7 == 0 ? 0x80FF0000u : (k % 3 == 0 ? kBlue : kRed);
    boxes.push_back({core::Rect(x, y, x + 6 + k % 5, y + 6 + k % 4), color});
  }
  // The same box twice across the edge of the round clip.
  boxes.push_back({core::Rect(4, 30, 24, 70), kRed});
  boxes.push_back({core::Rect(4, 30, 24, 70), kRed});
  boxes.push_back({core::Rect(-10, 92, 130, 140), kBlue});
  const struct {
    const char* name;
    Matrix transform;
    bool pathClip;
  } cases[] = {
      {"whole pixels, rectangle clip", Matrix{}, false},
      {"half pixels", Matrix{1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f}, false},
      {"a round clip", Matrix{}, true},
      {"a clip reaching past the image", Matrix{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas batched;
    Canvas single;
    for (Canvas* canvas : {&batched, &single}) {
      ASSERT_EQ((*canvas)->setTransform(c.transform), S_OK);
      if (c.pathClip) {
        ASSERT_EQ(canvas->clipToCircle(10, 10, 75), S_OK);
      } else {
        const bool past = std::string(c.name).find("past") != std::string::npos;
        ASSERT_EQ(
            (*canvas)->setClip(past ? core::Rect(-20, -30, 300, 400) : core::Rect(3, 4, 90, 95)),
            S_OK);
      }
    }
    for (const Box& box : boxes) {
      const BrushSpec brush(box.color);
      const core::Rect& r = box.rect;
      const core::Point corners[4] = {
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      ASSERT_EQ(batched->fillRectangle(&brush, r, nullptr), S_OK);
      ASSERT_EQ(single->fillPolygon(&brush, corners, 4, 0, nullptr), S_OK);
    }
    for (int32_t y = 0; y < 100; ++y)
      for (int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(batched.at(x, y), single.at(x, y)) << x << ", " << y;
  }
}

TEST(CairoGraphicsTest, ARunOfRectanglesLongerThanABatchFillsThePixelsOfOneAtATime) {
  // Ten thousand overlapping opaque squares: the run is written in several batches, and where a
  // later square covers an earlier one of another batch the later colour must still win.
  constexpr uint32_t kGreen = 0xFF00FF00u;
  const uint32_t colors[3] = {kRed, kBlue, kGreen};
  Canvas batched;
  Canvas single;
  for (Canvas* canvas : {&batched, &single})
    ASSERT_EQ((*canvas)->setClip(core::Rect(0, 0, 100, 100)), S_OK);
  for (int32_t k = 0; k < 10000; ++k) {
    const int32_t x = (k * 37) % 97;
    const int32_t y = (k * 53 + k / 97) % 97;
    const BrushSpec brush(colors[(k / 7) % 3]);
    const core::Rect r(x, y, x + 2 + k % 4, y + 2 + k % 3);
    const core::Point corners[4] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    ASSERT_EQ(batched->fillRectangle(&brush, r, nullptr), S_OK);
    ASSERT_EQ(single->fillPolygon(&brush, corners, 4, 0, nullptr), S_OK);
  }
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 100; ++x)
      ASSERT_EQ(batched.at(x, y), single.at(x, y)) << x << ", " << y;
}

TEST(CairoGraphicsTest, UprightLinesWriteThePixelsOfCairosStroke) {
  // Thin columns as a dense series draws them: thousands of lines up from one baseline, a few
  // dozen in each pixel column and in several batches, rows across them, and filled boxes of
  // another colour in between. The second canvas draws each line with drawLine, which Cairo
  // strokes; pens and settings that the short way leaves to Cairo are among the cases.
  const struct {
    const char* name;
    float width;
    uint32_t cap;
    uint32_t color;
    Matrix transform;
    int clip;  // 0 none, 1 a rectangle cutting some lines, 2 a round one
  } cases[] = {
      {"pen 1", 1.0f, kCapFlat, kBlue, Matrix{}, 0},
      {"pen 2", 2.0f, kCapFlat, kBlue, Matrix{}, 0},
      {"pen 3, a clip cutting lines", 3.0f, kCapFlat, kRed, Matrix{}, 1},
      {"pen 1, translucent", 1.0f, kCapFlat, 0x80FF0000u, Matrix{}, 0},
      {"pen 1, square caps", 1.0f, kCapSquare, kBlue, Matrix{}, 0},
      {"pen 1, half pixels", 1.0f, kCapFlat, kBlue, Matrix{1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f}, 0},
      {"pen 1, a round clip", 1.0f, kCapFlat, kBlue, Matrix{}, 2},
  };
  constexpr int32_t kLines = 6000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas batched;
    Canvas single;
    for (Canvas* canvas : {&batched, &single}) {
      ASSERT_EQ((*canvas)->setTransform(c.transform), S_OK);
      if (c.clip == 1) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(5, 20, 95, 90)), S_OK);
      }
      if (c.clip == 2) {
        ASSERT_EQ(canvas->clipToCircle(5, 5, 90), S_OK);
      }
    }
    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.startCap = pen.endCap = c.cap;
    const PenSpec other(0xFF00A000u, 1);
    const BrushSpec box(0xFF804000u);
    for (int32_t k = 0; k < kLines; ++k) {
      const double noise = std::fmod(std::sin(k * 12.9898) * 43758.5453, 1.0);
      const int32_t x = 4 + k * 92 / kLines;
      const int32_t top = 50 - static_cast<int32_t>(30.0 * std::sin(0.001 * k) + 15.0 * noise);
      // Down from the value on even lines, up from the baseline on odd ones.
      const core::Point a(x, k % 2 ? 96 : top), b(x, k % 2 ? top : 96);
      ASSERT_EQ(batched->drawLineXY(&pen, a.x, a.y, b.x, b.y), S_OK);
      ASSERT_EQ(single->drawLine(&pen, a, b), S_OK);
      if (k % 500 == 7) {
        // A row across the columns, and a box that the next columns partly cover.
        const core::Point from(2, top + 3), to(98, top + 3);
        ASSERT_EQ(batched->drawLineXY(&other, from.x, from.y, to.x, to.y), S_OK);
        ASSERT_EQ(single->drawLine(&other, from, to), S_OK);
        const core::Rect r(x - 3, top - 4, x + 4, top + 6);
        ASSERT_EQ(batched->fillRectangle(&box, r, nullptr), S_OK);
        ASSERT_EQ(single->fillRectangle(&box, r, nullptr), S_OK);
      }
    }
    const ChannelDifference apart = channelsApart(batched, single, 100, 100);
    EXPECT_EQ(apart.differing, 0);
    EXPECT_EQ(apart.largest, 0) << "no pixel may change";
  }
}

TEST(CairoGraphicsTest, FramedRectanglesWriteThePixelsOfCairosFillAndFrame) {
  // Framed columns as a dense series draws them: thousands on one baseline, one to five pixels
  // wide, many to a pixel column and in several batches, with rows and low boxes among them. The
  // second canvas fills and frames each as a polygon, which Cairo draws; frames that the short way
  // leaves to Cairo are among the cases, and frames drawn on their own after each fill, which
  // are batched behind the fills or stroked by Cairo after them.
  const struct {
    const char* name;
    uint32_t join;
    float width;
    uint32_t frame;
    bool clip;  // a clip cutting some columns
    uint32_t fill = kBlue;
    bool frameAlone = false;     // drawRectangle, against drawPolygon
    bool fillThenFrame = false;  // fillRectangle and then drawRectangle, against a framed path
  } cases[] = {
      {"mitred", kJoinMiter, 1.0f, 0xFF000000u, false},
      {"round joins", kJoinRound, 1.0f, 0xFF000000u, false},
      {"bevelled, a clip cutting columns", kJoinBevel, 1.0f, 0xFF203040u, true},
      {"translucent frame", kJoinRound, 1.0f, 0x80000000u, false},
      {"frame of two pixels", kJoinMiter, 2.0f, 0xFF000000u, false},
      {"round joins, translucent fill", kJoinRound, 1.0f, 0xFF000000u, false, 0x7D4CC8FFu},
      {"mitred, faint fill, a clip", kJoinMiter, 1.0f, 0xFF203040u, true, 0x1C2E8B57u},
      {"round joins, the frame alone", kJoinRound, 1.0f, 0xFF000000u, false, kBlue, true},
      {"mitred, the frame alone, a clip", kJoinMiter, 1.0f, 0xFF203040u, true, kBlue, true},
      {"translucent frame alone", kJoinRound, 1.0f, 0x80000000u, false, kBlue, true},
      {"translucent mitred frame, translucent fill", kJoinMiter, 1.0f, 0xB00D89C0u, false,
       0xB04CC8FFu},
      {"faint mitred frame, opaque fill, a clip", kJoinMiter, 1.0f, 0x1C2E8B57u, true, kBlue},
      {"translucent mitred frame alone", kJoinMiter, 1.0f, 0x80000000u, false, kBlue, true},
      {"translucent fill, then a mitred frame", kJoinMiter, 1.0f, 0xFF000000u, false, 0x7D4CC8FFu,
       false, true},
      {"translucent fill, then a round translucent frame", kJoinRound, 1.0f, 0x80000000u, false,
       0x7D4CC8FFu, false, true},
      {"opaque fill, then a bevelled frame, a clip", kJoinBevel, 1.0f, 0xFF203040u, true, kBlue,
       false, true},
  };
  constexpr int32_t kColumns = 5000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas batched;
    Canvas single;
    if (c.clip) {
      for (Canvas* canvas : {&batched, &single}) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(5, 20, 95, 90)), S_OK);
      }
    }
    // Translucent pixels read back as colours: an opaque ground under half keeps them exact.
    if ((c.fill >> 24) != 0xFF || c.frameAlone) {
      for (Canvas* canvas : {&batched, &single}) {
        const BrushSpec ground(0xFF808080u);
        ASSERT_EQ((*canvas)->fillRectangle(&ground, core::Rect(0, 0, 50, 100), nullptr), S_OK);
      }
    }
    PenSpec frame(c.frame, 1);
    frame.width = c.width;
    frame.lineJoin = c.join;
    const BrushSpec fill(c.fill);
    const BrushSpec other(0xFF804000u);
    for (int32_t k = 0; k < kColumns; ++k) {
      const double noise = std::fabs(std::fmod(std::sin(k * 12.9898) * 43758.5453, 1.0));
      const int32_t x = 3 + k * 90 / kColumns;
      const int32_t top = 50 - static_cast<int32_t>(30.0 * std::sin(0.001 * k) + 15.0 * noise);
      const bool low = k % 250 == 3;
      const core::Rect r(x, low ? 93 : top, x + 1 + k % 5 / 3 + (k % 97 == 0 ? 4 : 0), 94);
      const core::Point corners[4] = {
          {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
      const BrushSpec& brush = k % 400 == 9 ? other : fill;
      // A path, which Cairo fills and frames itself.
      const auto fillFramedPath = [&] {
        com::ComPtr<GraphicsPath> path;
        ASSERT_EQ(single->createPath(path.put()), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[0], corners[1]), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[1], corners[2]), S_OK);
        ASSERT_EQ(path->addLinePoints(corners[2], corners[3]), S_OK);
        ASSERT_EQ(path->closeFigure(), S_OK);
        ASSERT_EQ(single->fillPath(&brush, path.get(), &frame), S_OK);
      };
      if (c.frameAlone) {
        ASSERT_EQ(batched->drawRectangle(&frame, r), S_OK);
        ASSERT_EQ(single->drawPolygon(&frame, corners, 4), S_OK);
      } else if (c.fillThenFrame) {
        ASSERT_EQ(batched->fillRectangle(&brush, r, nullptr), S_OK);
        ASSERT_EQ(batched->drawRectangle(&frame, r), S_OK);
        fillFramedPath();
      } else {
        // Every third one as a polygon, starting at another corner and going the other way.
        const core::Point turned[4] = {corners[1], corners[0], corners[3], corners[2]};
        if (k % 3 == 0) {
          ASSERT_EQ(batched->fillPolygon(&brush, turned, 4, 0, &frame), S_OK);
        } else {
          ASSERT_EQ(batched->fillRectangle(&brush, r, &frame), S_OK);
        }
        fillFramedPath();
      }
      if (k % 700 == 11) {
        const core::Rect box(x - 3, top - 4, x + 4, top + 6);
        ASSERT_EQ(batched->fillRectangle(&other, box, nullptr), S_OK);
        ASSERT_EQ(single->fillRectangle(&other, box, nullptr), S_OK);
      }
    }
    const ChannelDifference apart = channelsApart(batched, single, 100, 100);
    EXPECT_EQ(apart.differing, 0);
    EXPECT_EQ(apart.largest, 0) << "no pixel may change";
  }
}

TEST(CairoGraphicsTest, ArcFromZeroSweepingNinetyLiesInTheUpperRightQuadrant) {
  Canvas canvas;
  PenSpec pen(kBlue, 3);
  ASSERT_EQ(canvas->drawArc(&pen, 20, 20, 60, 60, 0.0, 90.0), S_OK);
  // Quadrants of the box about its centre (50, 50), leaving out a band about the axes where the
  // stroke's ends lie.
  EXPECT_GT(canvas.ink(53, 15, 85, 47), 1000) << "upper right";
  EXPECT_EQ(canvas.ink(15, 15, 47, 47), 0) << "upper left";
  EXPECT_EQ(canvas.ink(15, 53, 47, 85), 0) << "lower left";
  EXPECT_EQ(canvas.ink(53, 53, 85, 85), 0) << "lower right";
  EXPECT_TRUE(canvas.isInked(71, 29)) << "the point at 45 degrees";
}

TEST(CairoGraphicsTest, NegativeSweepRunsClockwise) {
  Canvas canvas;
  PenSpec pen(kBlue, 3);
  ASSERT_EQ(canvas->drawArc(&pen, 20, 20, 60, 60, 0.0, -90.0), S_OK);
  EXPECT_GT(canvas.ink(53, 53, 85, 85), 1000) << "lower right";
  EXPECT_EQ(canvas.ink(53, 15, 85, 47), 0) << "upper right";
}

TEST(CairoGraphicsTest, ClipKeepsDrawingOut) {
  Canvas canvas;
  BrushSpec blue(kBlue);
  ASSERT_EQ(canvas->setClip(core::Rect(0, 0, 50, 50)), S_OK);
  ASSERT_EQ(canvas->fillRectangle(&blue, core::Rect(0, 0, 100, 100), nullptr), S_OK);
  EXPECT_EQ(canvas.at(25, 25), kBlue);
  EXPECT_EQ(canvas.at(75, 75), 0u);
  EXPECT_EQ(canvas.at(49, 10), kBlue);
  EXPECT_EQ(canvas.at(50, 10), 0u);
}

TEST(CairoGraphicsTest, PathClipIntersectsAndRestoreStateLiftsIt) {
  Canvas canvas;
  BrushSpec blue(kBlue), red(kRed);
  com::ComPtr<GraphicsPath> circle;
  ASSERT_EQ(canvas->createPath(circle.put()), S_OK);
  circle->addArc(0, 0, 100, 100, 0.0, 360.0);
  circle->closeFigure();
  ASSERT_EQ(canvas->saveState(), S_OK);
  canvas->setClip(core::Rect(50, 0, 100, 100));
  canvas->setClipPath(circle.get(), kClipIntersect);
  canvas->fillRectangle(&blue, core::Rect(0, 0, 100, 100), nullptr);
  ASSERT_EQ(canvas->restoreState(), S_OK);
  EXPECT_EQ(canvas.at(75, 50), kBlue) << "inside both";
  EXPECT_EQ(canvas.at(25, 50), 0u) << "inside the circle only";
  EXPECT_EQ(canvas.at(97, 3), 0u) << "inside the rectangle only";
  canvas->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr);
  EXPECT_EQ(canvas.at(2, 2), kRed) << "after restoreState the clip is gone";
}

TEST(CairoGraphicsTest, RestoreStateUndoesTheTransformation) {
  Canvas canvas;
  BrushSpec red(kRed);
  ASSERT_EQ(canvas->saveState(), S_OK);
  ASSERT_EQ(canvas->setTransform(Matrix::translation(50.0f, 0.0f)), S_OK);
  ASSERT_EQ(canvas->restoreState(), S_OK);
  Matrix current;
  ASSERT_EQ(canvas->getTransform(&current), S_OK);
  EXPECT_TRUE(current.isIdentity());
  canvas->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr);
  EXPECT_EQ(canvas.at(5, 5), kRed);
  EXPECT_EQ(canvas.at(55, 5), 0u);
}

TEST(CairoGraphicsTest, MultiplyTransformAppliesTheGivenMapFirst) {
  Canvas canvas;
  BrushSpec red(kRed);
  canvas->setTransform(Matrix{2.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f});
  canvas->multiplyTransform(Matrix::translation(10.0f, 10.0f));
  canvas->fillRectangle(&red, core::Rect(0, 0, 5, 5), nullptr);
  // (0, 0) moves to (10, 10), then doubles to (20, 20); the square covers 20..30.
  EXPECT_EQ(canvas.at(21, 21), kRed);
  EXPECT_EQ(canvas.at(29, 29), kRed);
  EXPECT_EQ(canvas.at(11, 11), 0u);
}

TEST(CairoGraphicsTest, HatchBrushLeavesBothColoursInEveryPattern) {
  for (int32_t pattern = HatchBrushSpec::kFirstHatchPattern;
       pattern <= HatchBrushSpec::kLastHatchPattern; ++pattern) {
    SCOPED_TRACE(pattern);
    Canvas canvas(32, 32);
    HatchBrushSpec hatch(pattern, 0xFFFFFFFFu, 0xFF000000u);
    ASSERT_EQ(canvas->fillRectangle(&hatch, core::Rect(0, 0, 32, 32), nullptr), S_OK);
    int32_t white = 0, black = 0, other = 0;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) {
        uint32_t c = canvas.at(x, y);
        if (c == 0xFFFFFFFFu)
          ++white;
        else if (c == 0xFF000000u)
          ++black;
        else
          ++other;
      }
    EXPECT_GT(white, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(other, 0) << "hatches are pixel-exact";
  }
}

TEST(CairoGraphicsTest, HatchScreensDarkenWithThePatternNumber) {
  int32_t previous = -1;
  for (int32_t pattern = 3; pattern <= 14; ++pattern) {
    SCOPED_TRACE(pattern);
    Canvas canvas(8, 8);
    HatchBrushSpec hatch(pattern, 0xFFFFFFFFu, 0xFF000000u);
    canvas->fillRectangle(&hatch, core::Rect(0, 0, 8, 8), nullptr);
    int32_t black = 0;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x) black += canvas.at(x, y) == 0xFF000000u;
    EXPECT_GT(black, previous);
    previous = black;
  }
}

TEST(CairoGraphicsTest, PensHonourWidthCapsAlignmentAndDashes) {
  struct Case {
    const char* name;
    PenSpec pen;
    bool isRectangle;
    int32_t x, y;
    bool isInked;
  };
  PenSpec flat(kBlue, 4);
  PenSpec square(kBlue, 4);
  square.startCap = square.endCap = kCapSquare;
  PenSpec inset(kBlue, 4);
  inset.alignment = kPenInset;
  PenSpec transparent(0x00FF0000u, 4);
  const Case cases[] = {
      {"flat cap ends at the end point", flat, false, 22, 50, false},
      {"square cap reaches beyond it", square, false, 21, 50, true},
      {"centred frame reaches outside the rectangle", flat, true, 9, 20, true},
      {"inset frame stays inside", inset, true, 9, 20, false},
      {"inset frame draws inside", inset, true, 12, 20, true},
      {"alpha 0 draws nothing", transparent, true, 10, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    if (c.isRectangle)
      ASSERT_EQ(canvas->drawRectangle(&c.pen, core::Rect(10, 10, 30, 30)), S_OK);
    else
      ASSERT_EQ(canvas->drawLineXY(&c.pen, 10, 50, 20, 50), S_OK);
    EXPECT_EQ(canvas.isInked(c.x, c.y), c.isInked);
  }
}

TEST(CairoGraphicsTest, PensFarWiderThanThePictureCoverItAsAPenJustWiderThanItDoes) {
  // Cairo keeps a stroke's outline in fixed point: from 2^24 on it drew nothing of these, and
  // from 2^31 - 396 on it crashed. Each pen covers the picture as a pen a little wider than the
  // picture does, as a frame, a dashed frame, an inset frame and a line.
  const float widths[] = {400000.0f,     1000000.0f,    16777224.0f,  1073741824.0f,
                          2147483392.0f, 2147483520.0f, 2147483648.0f};
  struct Shape {
    const char* name;
    uint32_t dashStyle;
    uint32_t alignment;
    bool isRectangle;
  };
  const Shape shapes[] = {{"frame", kDashSolid, kPenCenter, true},
                          {"dashed frame", kDashDash, kPenCenter, true},
                          {"inset frame", kDashSolid, kPenInset, true},
                          {"line", kDashSolid, kPenCenter, false}};
  for (const Shape& shape : shapes) {
    const auto draw = [&](float width) {
      auto canvas = std::make_unique<Canvas>(64, 48);
      PenSpec pen(kBlue, 1);
      pen.width = width;
      pen.dashStyle = shape.dashStyle;
      pen.alignment = shape.alignment;
      if (shape.isRectangle)
        EXPECT_EQ((*canvas)->drawRectangle(&pen, core::Rect(10, 10, 50, 40)), S_OK);
      else
        EXPECT_EQ((*canvas)->drawLineXY(&pen, 0, 20, 64, 20), S_OK);
      return canvas;
    };
    const std::unique_ptr<Canvas> wide = draw(200.0f);
    for (float width : widths) {
      SCOPED_TRACE(std::string(shape.name) + ", width " + std::to_string(width));
      const std::unique_ptr<Canvas> wider = draw(width);
      const ChannelDifference apart = channelsApart(*wider, *wide, 64, 48);
      EXPECT_EQ(apart.differing, 0);
    }
  }
}

TEST(CairoGraphicsTest, ALongPolylineStrokesAsCairoStrokesItWhole) {
  // A long solid polyline is stroked strip by strip; the reference strokes the same device path
  // with Cairo in one call. Two lines: a dense noisy wave (fifty points per pixel column, as a
  // measured series looks) and a scribble of figures that runs back and forth across the strips.
  const int32_t width = 400, height = 300;
  struct Figure {
    std::vector<PointF> points;
  };
  std::vector<Figure> wave(1), scribble;
  for (int32_t i = 0; i < 18000; ++i) {
    const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
    wave[0].points.emplace_back(
        static_cast<float>(20.0 + 360.0 * i / 18000),
        static_cast<float>(150.0 - 60.0 * std::sin(0.0007 * i) - 12.0 * noise));
  }
  double x = 200.0, y = 150.0;
  for (int32_t i = 0; i < 9000; ++i) {
    if (i % 1500 == 0) scribble.emplace_back();
    x = std::clamp(x + 40.0 * std::fmod(std::sin(i * 78.233) * 4375.5453, 1.0), -20.0, 420.0);
    y = std::clamp(y + 25.0 * std::fmod(std::sin(i * 39.425) * 1234.5678, 1.0), -20.0, 320.0);
    scribble.back().points.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  ASSERT_GT(wave[0].points.size(), cairopaint::kStripMinimumSegments);
  ASSERT_GT(9000u, cairopaint::kStripMinimumSegments);

  const struct {
    const char* name;
    const std::vector<Figure>* line;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool clipped;
    int32_t tolerance;
    bool closed = false;
  } cases[] = {
      // Near-vertical edges: area and sub-rows agree to a level.
      {"wave, pen 1, round joins, square caps", &wave, 1.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu,
       false, 1},
      {"wave, pen 2, round joins, flat caps", &wave, 2.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, false,
       1},
      {"wave, pen 3, miter joins, half transparent", &wave, 3.0f, kJoinMiter, kCapSquare,
       0x802DB4FFu, false, 1},
      {"wave, pen 1, under a clip", &wave, 1.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu, true, 1},
      // Near-horizontal edges: sub-rows see an edge to a fifteenth of a row, which an area
      // measures exactly: up to a fifteenth of full coverage, 17 levels.
      {"scribble, pen 2, round joins", &scribble, 2.0f, kJoinRound, kCapSquare, 0xC0FF0000u, false,
       17},
      {"scribble, pen 1, bevel joins, under a clip", &scribble, 1.0f, kJoinBevel, kCapRound,
       0xFF0000FFu, true, 17},
      // Closed figures: the closing segment and the join at the start as Cairo closes them.
      {"wave closed, pen 3, miter joins", &wave, 3.0f, kJoinMiter, kCapSquare, 0xFF2DB4FFu, false,
       17, true},
      {"scribble closed, pen 2, round joins, under a clip", &scribble, 2.0f, kJoinRound, kCapFlat,
       0xC0FF0000u, true, 17, true},
  };
  const core::Rect clip(7, 5, 390, 290);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas drawn(width, height), whole(width, height);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&drawn, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr), S_OK);

    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.lineJoin = c.join;
    pen.startCap = pen.endCap = c.cap;
    if (c.clipped) {
      ASSERT_EQ(drawn->setClip(clip), S_OK);
    }
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(drawn->createPath(path.put()), S_OK);
    for (const Figure& figure : *c.line) {
      for (std::size_t i = 1; i < figure.points.size(); ++i)
        path->addLinePointsF(figure.points[i - 1], figure.points[i]);
      if (c.closed)
        path->closeFigure();
      else
        path->startFigure();
    }
    ASSERT_EQ(drawn->drawPath(&pen, path.get()), S_OK);

    cairo_t* cr = cairo_create(whole.cairo->contentSurface());
    if (c.clipped) {
      cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
      cairo_clip(cr);
    }
    cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                          (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
    cairo_set_line_width(cr, c.width);
    cairo_set_line_join(cr, c.join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                            : c.join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                   : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, c.cap == kCapSquare  ? CAIRO_LINE_CAP_SQUARE
                           : c.cap == kCapRound ? CAIRO_LINE_CAP_ROUND
                                                : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr, 10.0);
    // An odd width is centred on pixel centres, as the target draws it.
    const double offset = static_cast<int32_t>(c.width) % 2 == 1 ? 0.5 : 0.0;
    for (const Figure& figure : *c.line) {
      cairo_move_to(cr, figure.points[0].x + offset, figure.points[0].y + offset);
      for (std::size_t i = 1; i < figure.points.size(); ++i)
        cairo_line_to(cr, figure.points[i].x + offset, figure.points[i].y + offset);
      if (c.closed) cairo_close_path(cr);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(whole.cairo->contentSurface());

    // A strip holds fewer edges than the whole line, so the scan converter may measure a row of
    // it by area where beside the whole line it samples fifteen sub-rows: a partly covered pixel
    // of such a row may differ (the tolerance of each case). Nothing else may differ, and few.
    const auto [largest, differing] = channelsApart(drawn, whole, width, height);
    EXPECT_LE(largest, c.tolerance) << differing << " channels differ";
    EXPECT_LE(differing, 100);
  }
}

TEST(CairoGraphicsTest, ALongPolylineUnderACurvedClipStrokesAsCairoStrokesItWhole) {
  // A long solid polyline under a circular clip is stroked in cells around the circle's edge;
  // the reference strokes the same device path with Cairo in one call under the same clip. The
  // line is a radar's: a saw of radial teeth around the centre whose peaks cross the circle.
  const int32_t width = 400, height = 300, cx = 200, cy = 150, radius = 120;
  std::vector<core::Point> saw;
  const int32_t count = 20000;
  for (int32_t i = 0; i <= count; ++i) {
    const double theta = 2.0 * 3.14159265358979 * (i % count) / count;
    const double r = radius * 1.04 * (1 + i % 97) / 97.0;
    saw.emplace_back(cx + static_cast<int32_t>(std::lround(std::sin(theta) * r)),
                     cy - static_cast<int32_t>(std::lround(std::cos(theta) * r)));
  }
  ASSERT_GT(saw.size(), cairopaint::kStripMinimumSegments);
  const PathData circle =
      shapes::ellipse(cx - radius - 2, cy - radius - 2, 2 * radius + 4, 2 * radius + 4);
  const core::Rect box(95, 20, 330, 262);

  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool boxed;
    bool closed = false;
  } cases[] = {
      {"pen 1, round joins, square caps", 1.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu, false},
      {"closed, pen 2, miter joins", 2.0f, kJoinMiter, kCapSquare, 0xFF2DB4FFu, false, true},
      {"pen 3, miter joins, half transparent", 3.0f, kJoinMiter, kCapFlat, 0x802DB4FFu, false},
      {"pen 2, bevel joins, also under a box", 2.0f, kJoinBevel, kCapRound, 0xC0FF0000u, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas drawn(width, height), whole(width, height);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&drawn, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr), S_OK);

    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.lineJoin = c.join;
    pen.startCap = pen.endCap = c.cap;
    if (c.boxed) {
      ASSERT_EQ(drawn->setClip(box), S_OK);
    }
    com::ComPtr<GraphicsPath> clip = PathObject::createFrom(circle);
    ASSERT_EQ(drawn->setClipPath(clip.get(), kClipIntersect), S_OK);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(drawn->createPath(path.put()), S_OK);
    // Closed, the saw ends a point early and its closing segment leads back to the start.
    const std::size_t end = c.closed ? saw.size() - 1 : saw.size();
    for (std::size_t i = 1; i < end; ++i) path->addLinePoints(saw[i - 1], saw[i]);
    if (c.closed) path->closeFigure();
    ASSERT_EQ(drawn->drawPath(&pen, path.get()), S_OK);

    cairo_t* cr = cairo_create(whole.cairo->contentSurface());
    if (c.boxed) {
      cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
      cairo_clip(cr);
    }
    cairopaint::buildDevicePath(cr, circle, Matrix{}, 0.0);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                          (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
    cairo_set_line_width(cr, c.width);
    cairo_set_line_join(cr, c.join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                            : c.join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                   : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, c.cap == kCapSquare  ? CAIRO_LINE_CAP_SQUARE
                           : c.cap == kCapRound ? CAIRO_LINE_CAP_ROUND
                                                : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr, 10.0);
    const double offset = static_cast<int32_t>(c.width) % 2 == 1 ? 0.5 : 0.0;
    cairo_move_to(cr, saw[0].x + offset, saw[0].y + offset);
    for (std::size_t i = 1; i < end; ++i) cairo_line_to(cr, saw[i].x + offset, saw[i].y + offset);
    if (c.closed) cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(whole.cairo->contentSurface());

    // As for strips: a cell holds fewer edges than the whole line, so a partly covered pixel
    // of a row may be measured by area where the whole line samples fifteen sub-rows: up to a
    // fifteenth of full coverage (17 levels) beside near-horizontal edges, and rare.
    const auto [largest, differing] = channelsApart(drawn, whole, width, height);
    EXPECT_LE(largest, 17) << differing << " channels differ";
    EXPECT_LE(differing, 400);
  }
}

/// A dense polyline (device points) drawn by the target and, for reference, stroked whole by
/// Cairo in one call under the same clip (a circle, where given), compared channel by channel.
struct DenseLine {
  std::vector<PointF> points;
  float width;
  uint32_t join;
  uint32_t cap;
  uint32_t color;
  const PathData* circle;
};

/// With exact, no channel may differ at all.
void expectStrokedAsCairoStrokesItWhole(int32_t size, const DenseLine& line, bool exact = false) {
  Canvas drawn(size, size), whole(size, size);
  const BrushSpec white(0xFFFFFFFFu);
  for (Canvas* canvas : {&drawn, &whole})
    ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, size, size), nullptr), S_OK);
  const std::vector<PointF>& points = line.points;
  PenSpec pen(line.color, 1);
  pen.width = line.width;
  pen.lineJoin = line.join;
  pen.startCap = pen.endCap = line.cap;
  if (line.circle) {
    com::ComPtr<GraphicsPath> clip = PathObject::createFrom(*line.circle);
    ASSERT_EQ(drawn->setClipPath(clip.get(), kClipIntersect), S_OK);
  }
  com::ComPtr<GraphicsPath> path;
  ASSERT_EQ(drawn->createPath(path.put()), S_OK);
  for (std::size_t i = 1; i < points.size(); ++i) path->addLinePointsF(points[i - 1], points[i]);
  ASSERT_EQ(drawn->drawPath(&pen, path.get()), S_OK);

  cairo_t* cr = cairo_create(whole.cairo->contentSurface());
  if (line.circle) {
    cairopaint::buildDevicePath(cr, *line.circle, Matrix{}, 0.0);
    cairo_clip(cr);
  }
  const uint32_t color = line.color;
  cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, (color >> 24) / 255.0);
  cairo_set_line_width(cr, line.width);
  cairo_set_line_join(cr, line.join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                          : line.join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                    : CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, line.cap == kCapSquare  ? CAIRO_LINE_CAP_SQUARE
                         : line.cap == kCapRound ? CAIRO_LINE_CAP_ROUND
                                                 : CAIRO_LINE_CAP_BUTT);
  cairo_set_miter_limit(cr, 10.0);
  const double offset = static_cast<int32_t>(line.width) % 2 == 1 ? 0.5 : 0.0;
  cairo_move_to(cr, points[0].x + offset, points[0].y + offset);
  for (std::size_t i = 1; i < points.size(); ++i)
    cairo_line_to(cr, points[i].x + offset, points[i].y + offset);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(whole.cairo->contentSurface());

  // As for strips and cells: a piece holds fewer edges than the whole line, so a partly covered
  // pixel of a row may be measured by area where the whole line samples fifteen sub-rows: up to
  // a fifteenth of full coverage (17 levels), and rare.
  const auto [largest, differing] = channelsApart(drawn, whole, size, size);
  EXPECT_LE(largest, exact ? 0 : 17) << differing << " channels differ";
  EXPECT_LE(differing, 400);
}

TEST(CairoGraphicsTest, ADenseStarStrokesAsCairoStrokesItWhole) {
  // A radar of many points: hundreds of radial teeth whose inner tips meet at the centre (or
  // round a hole of a pixel or two), so that hundreds of segments cross every pixel near it and
  // the stroke covers most of them wholly.
  const int32_t size = 220, cx = 110, cy = 110, radius = 90;
  const PathData circle =
      shapes::ellipse(cx - radius - 2, cy - radius - 2, 2 * radius + 4, 2 * radius + 4);
  const struct {
    const char* name;
    int32_t points;
    int32_t cycle;
    double inner;  // the tips' distance from the centre
    bool whole;    // device points of whole pixels
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool underCircle;
  } cases[] = {
      {"tips at the centre, pen 1, miter", 9000, 12, 0.0, true, 1.0f, kJoinMiter, kCapFlat,
       0xFF2DB4FFu, true},
      {"tips round a hole, pen 1, miter", 9000, 6, 1.5, true, 1.0f, kJoinMiter, kCapFlat,
       0xFF2DB4FFu, true},
      {"tips round a hole, fractions, pen 1, round, translucent", 9000, 12, 2.3, false, 1.0f,
       kJoinRound, kCapRound, 0x802DB4FFu, true},
      {"tips at the centre, fractions, pen 2, bevel", 9000, 12, 0.0, false, 2.0f, kJoinBevel,
       kCapSquare, 0xFFFF0000u, true},
      {"tips round a hole, pen 3, miter, in strips", 9000, 6, 3.0, false, 3.0f, kJoinMiter,
       kCapSquare, 0xC0FF0000u, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DenseLine line{{}, c.width, c.join, c.cap, c.color, c.underCircle ? &circle : nullptr};
    for (int32_t i = 0; i <= c.points; ++i) {
      const double theta = 2.0 * 3.14159265358979 * (i % c.points) / c.points;
      const double r = c.inner + (radius * 1.05 - c.inner) * (i % c.cycle) / (c.cycle - 1);
      double x = cx + std::sin(theta) * r, y = cy - std::cos(theta) * r;
      if (c.whole) {
        x = std::round(x);
        y = std::round(y);
      }
      line.points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    expectStrokedAsCairoStrokesItWhole(size, line);
  }
}

TEST(CairoGraphicsTest, ADenseStepLineStrokesAsCairoStrokesItWhole) {
  // A step line of a measured series: across to each point, then up or down to its value, over
  // thirty points a pixel column. A strip holds fewer segments than pixels, but its risers, as
  // tall as the noise, cover it many times over. Where the outline's sloped edges are shorter
  // than a pixel row, the strip is drawn in bands and must match the whole stroke exactly; a
  // pen 3 bevel's edges are not, and its strips keep the strips' measure.
  const int32_t size = 300;
  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool exact;
  } cases[] = {
      {"pen 1, miter joins", 1.0f, kJoinMiter, kCapFlat, 0xFF2DB4FFu, true},
      {"pen 2, round joins, translucent", 2.0f, kJoinRound, kCapRound, 0x802DB4FFu, true},
      {"pen 3, bevel joins", 3.0f, kJoinBevel, kCapSquare, 0xFFFF0000u, false},
      {"pen 1, bevel joins", 1.0f, kJoinBevel, kCapFlat, 0xFF2DB4FFu, true},
      {"pen 3, miter joins, square caps, translucent", 3.0f, kJoinMiter, kCapSquare, 0xC0FF0000u,
       true},
      {"pen 5, round joins", 5.0f, kJoinRound, kCapRound, 0xFF2DB4FFu, true},
  };
  constexpr int32_t kPoints = 9000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DenseLine line{{}, c.width, c.join, c.cap, c.color, nullptr};
    float previous = 150.0f;
    for (int32_t i = 0; i < kPoints; ++i) {
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      const auto x = static_cast<float>(10.0 + 280.0 * i / kPoints);
      const auto y = static_cast<float>(150.0 - 80.0 * std::sin(0.0009 * i) - 40.0 * noise);
      if (i > 0) line.points.emplace_back(x, previous);
      line.points.emplace_back(x, y);
      previous = y;
    }
    ASSERT_GT(line.points.size(), cairopaint::kStripMinimumSegments);
    expectStrokedAsCairoStrokesItWhole(size, line, c.exact);
  }
}

TEST(CairoGraphicsTest, ADenseSlopedLineStrokesInBandsAsInWholeStrips) {
  // A line of a measured series straight from point to point, over thirty points a pixel
  // column: a strip's segments, as tall as the noise, cover it many times over. It is stroked in
  // bands of rows where every row that a band's segments reach otherwise than the strip's is
  // sampled by Cairo in both; values on whole pixels leave rows that Cairo takes whole, and
  // their strips are stroked whole. Against the same line stroked in whole strips, no channel
  // may differ.
  const int32_t size = 300;
  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool wholePixels;
    bool closed;
    double teeth = 0.0;  // where set, values in teeth this far from whole pixels
  } cases[] = {
      {"pen 1, miter joins", 1.0f, kJoinMiter, kCapFlat, 0xFF2DB4FFu, false, false},
      {"pen 2, round joins, translucent", 2.0f, kJoinRound, kCapRound, 0x802DB4FFu, false, false},
      {"pen 3, bevel joins, square caps", 3.0f, kJoinBevel, kCapSquare, 0xFFFF0000u, false, false},
      {"pen 1, round joins, whole pixels", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, true, false},
      {"pen 2, miter joins, whole pixels, translucent", 2.0f, kJoinMiter, kCapFlat, 0xC0FF0000u,
       true, false},
      {"pen 1, miter joins, closed along a baseline", 1.0f, kJoinMiter, kCapFlat, 0xFF2DB4FFu,
       false, true},
      // Cairo's sub-row of a height is the nearest: the outline's ends 6/256 above whole pixels
      // lie on the rows' tops, 17/256 below them on the rows' second sub-rows.
      {"pen 2, bevel joins, teeth just above whole pixels", 2.0f, kJoinBevel, kCapFlat, 0xFF2DB4FFu,
       false, false, -0.0234375},
      {"pen 2, bevel joins, teeth just below whole pixels", 2.0f, kJoinBevel, kCapFlat, 0xFF2DB4FFu,
       false, false, 0.066},
  };
  constexpr int32_t kPoints = 9000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<GraphicsPath> path = PathObject::create();
    PointF previous;
    for (int32_t i = 0; i < kPoints; ++i) {
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      double x = 10.0 + 280.0 * i / kPoints;
      double y = 150.0 - 80.0 * std::sin(0.0009 * i) - 40.0 * noise;
      if (c.wholePixels) {
        x = std::round(x);
        y = std::round(y);
      }
      // Down four pixel rows a point from row 30 to 266, each tooth a row below the last, by
      // fours: every row holds ends of the outline.
      if (c.teeth != 0.0) {
        y = 30.0 + (i / 60) % 4 + 4 * (i % 60) + c.teeth;
      }
      const PointF point(static_cast<float>(x), static_cast<float>(y));
      if (i > 0) path->addLinePointsF(previous, point);
      previous = point;
    }
    if (c.closed) {
      const PointF corner(290.0f, 280.0f);
      path->addLinePointsF(previous, corner);
      path->addLinePointsF(corner, PointF(10.0f, 280.0f));
      path->closeFigure();
    }
    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.lineJoin = c.join;
    pen.startCap = pen.endCap = c.cap;
    Canvas banded(size, size), whole(size, size);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&banded, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, size, size), nullptr), S_OK);
    ASSERT_EQ(banded->drawPath(&pen, path.get()), S_OK);
    {
      const cairopaint::StrokesInWholeStrips inWholeStrips;
      ASSERT_EQ(whole->drawPath(&pen, path.get()), S_OK);
    }
    const ChannelDifference apart = channelsApart(banded, whole, size, size);
    EXPECT_EQ(apart.largest, 0) << apart.differing << " channels differ";
  }
}

TEST(CairoGraphicsTest, JoinsAndCapsAtTheEdgeOfACoveredSquareStrokeAsCairoStrokesThemWhole) {
  // Thousands of rows back and forth cover a square wholly; then the line comes out of it, a
  // segment inside the square ending in a corner near its edge whose miter (or square cap, where
  // the line ends there) reaches out of the square: the segment is covered, what it puts at its
  // ends is not.
  const int32_t size = 100;
  const PathData circle = shapes::ellipse(0, 0, size, size);
  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
    bool ends;  // the line ends at the corner
  } cases[] = {
      {"miter, pen 3", 3.0f, kJoinMiter, kCapFlat, false},
      {"miter, pen 2", 2.0f, kJoinMiter, kCapSquare, false},
      {"square cap, pen 3", 3.0f, kJoinBevel, kCapSquare, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DenseLine line{{}, c.width, c.join, c.cap, 0xFF2DB4FFu, &circle};
    for (int32_t row = 0; row < 4600; ++row) {
      const float y = 36.0f + 0.01f * row;
      line.points.emplace_back(row % 2 ? 86.0f : 34.0f, y);
      line.points.emplace_back(row % 2 ? 34.0f : 86.0f, y);
    }
    // Along the middle to a corner 2.5 pixels inside the square's right edge, then back out
    // at a sharp angle whose miter points out of the square.
    line.points.emplace_back(40.0f, 60.0f);
    line.points.emplace_back(83.5f, 60.0f);
    if (!c.ends) line.points.emplace_back(43.5f, 83.0f);
    expectStrokedAsCairoStrokesItWhole(size, line);
  }
}

TEST(CairoGraphicsTest, ALongPolygonUnderACurvedClipFillsAsCairoFillsItWhole) {
  // A long polygon under a circular clip fills as Cairo fills the same device path in one
  // call under the same clip, within the tolerance a fill drawn in pieces would need. The
  // polygon is a radar area's: a saw of radial teeth around the centre whose peaks cross the
  // circle, on whole pixels or not, once round or twice (where the rules tell overlaps apart),
  // twice as two figures, the second left open.
  const int32_t width = 400, height = 300, cx = 200, cy = 150, radius = 120;
  auto saw = [&](int32_t count, int32_t turns, bool wholePixels) {
    std::vector<PointF> points;
    for (int32_t i = 0; i < count; ++i) {
      const double theta = 2.0 * 3.14159265358979 * turns * i / count;
      const double r =
          radius * (turns == 1 ? 1.04 : 0.6 + 0.5 * (i * turns / count)) * (1 + i % 97) / 97.0;
      double x = cx + std::sin(theta) * r, y = cy - std::cos(theta) * r;
      if (wholePixels) {
        x = std::lround(x);
        y = std::lround(y);
      }
      points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return points;
  };
  const PathData circle =
      shapes::ellipse(cx - radius - 2, cy - radius - 2, 2 * radius + 4, 2 * radius + 4);
  const core::Rect box(95, 20, 330, 262);
  const struct {
    const char* name;
    int32_t turns;
    bool wholePixels;
    int32_t mode;
    uint32_t color;
    bool boxed;
  } cases[] = {
      {"whole pixels, winding", 1, true, kFillModeWinding, 0xFF2DB4FFu, false},
      {"fractions, alternate, half transparent", 1, false, kFillModeAlternate, 0x802DB4FFu, false},
      {"twice round, alternate", 2, false, kFillModeAlternate, 0xFF2DB4FFu, false},
      {"twice round, winding, also under a box", 2, true, kFillModeWinding, 0xC0FF0000u, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PointF> points = saw(20000, c.turns, c.wholePixels);
    Canvas drawn(width, height), whole(width, height);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&drawn, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr), S_OK);

    if (c.boxed) {
      ASSERT_EQ(drawn->setClip(box), S_OK);
    }
    com::ComPtr<GraphicsPath> clip = PathObject::createFrom(circle);
    ASSERT_EQ(drawn->setClipPath(clip.get(), kClipIntersect), S_OK);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(drawn->createPath(path.put()), S_OK);
    path->setFillMode(c.mode);
    // Twice round is two figures, the first closed, the second left for the fill to close.
    const std::size_t split = c.turns == 2 ? points.size() / 2 : points.size();
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (i == split) {
        path->closeFigure();
        continue;
      }
      path->addLinePointsF(points[i - 1], points[i]);
    }
    if (split == points.size()) path->closeFigure();
    const BrushSpec brush(c.color);
    ASSERT_EQ(drawn->fillPath(&brush, path.get(), nullptr), S_OK);

    cairo_t* cr = cairo_create(whole.cairo->contentSurface());
    if (c.boxed) {
      cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
      cairo_clip(cr);
    }
    cairopaint::buildDevicePath(cr, circle, Matrix{}, 0.0);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                          (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (i == split) {
        cairo_close_path(cr);
        cairo_move_to(cr, points[i].x, points[i].y);
        continue;
      }
      cairo_line_to(cr, points[i].x, points[i].y);
    }
    if (split == points.size()) cairo_close_path(cr);
    cairo_set_fill_rule(
        cr, c.mode == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(whole.cairo->contentSurface());

    // Cairo intersects the whole polygon with the clip and cuts its edges where they cross, at
    // heights rounded to its fixed point; a fill in pieces would keep them whole inside the
    // circle. So a partly covered pixel may differ, by up to a fifteenth of full coverage (17
    // levels) where a sub-row sees the crossing move; and few may.
    Canvas swatch(1, 1);
    ASSERT_EQ(swatch->fillRectangle(&white, core::Rect(0, 0, 1, 1), nullptr), S_OK);
    ASSERT_EQ(swatch->fillRectangle(&brush, core::Rect(0, 0, 1, 1), nullptr), S_OK);
    int64_t differing = 0, partial = 0;
    int32_t largest = 0;
    for (int32_t py = 0; py < height; ++py)
      for (int32_t px = 0; px < width; ++px) {
        const uint32_t p = drawn.at(px, py), q = whole.at(px, py);
        partial += q != 0xFFFFFFFFu && q != swatch.at(0, 0);
        differing += p != q;
        for (int32_t shift = 0; shift < 32; shift += 8)
          largest = std::max(largest, std::abs(static_cast<int32_t>((p >> shift) & 0xFFu) -
                                               static_cast<int32_t>((q >> shift) & 0xFFu)));
      }
    EXPECT_LE(largest, 17) << differing << " pixels differ";
    EXPECT_LE(differing * 8, partial) << partial << " pixels partly covered";
  }
}

TEST(CairoGraphicsTest, DenseRadarAreasUnderTheirCircleFillAsCairoFillsThemWhole) {
  // The filled radar types at many points: polygons of whole-pixel vertices round one centre,
  // under the radar's circle (and the plot's box), each filled and most framed by a 1-pixel pen,
  // against Cairo filling each polygon whole and stroking its frame whole under the circle.
  // Rounded to whole pixels, neighbouring vertices repeat and many edges share one line. The
  // first case is the stacked area of the growth benchmark (250,000 points), whose cell across
  // the circle at (394, 316) crashed Cairo's alternate-to-winding reduction, where two edges of
  // one line followed each other. The fills lie within the circle, which cuts none of them, so
  // the whole fill is drawn under the plot's box alone: under the circle, Cairo intersects the
  // polygon with it and cuts every crossing of its dense edges at a rounded point, which moves
  // pixels far inside the circle by up to 210 levels from the same fill without it.
  const int32_t width = 640, height = 420, cx = 286, cy = 224, radius = 162;
  const PathData circle =
      shapes::ellipse(cx - radius - 2, cy - radius - 2, 2 * radius + 4, 2 * radius + 4);
  const core::Rect plot(0, 0, 564, 420);
  // A ring of n vertices, point p at radius(p) pixels, as the radar places them.
  auto ring = [&](int32_t n, auto&& radiusOf) {
    std::vector<core::Point> points;
    const double step = 2.0 * 3.14159265358979323846 / n;
    for (int32_t p = 0; p <= n; ++p) {
      const double theta = (p % n) * step, r = radiusOf(p % n);
      points.emplace_back(cx + static_cast<int32_t>(std::floor(std::sin(theta) * r + 0.5)),
                          cy - static_cast<int32_t>(std::floor(std::cos(theta) * r + 0.5)));
    }
    return points;
  };
  auto value = [](int32_t s, int32_t p) {
    return s == 0 ? 1 + p % 97 : s == 1 ? 1 + (p * 7) % 53 : 1 + (p * 3) % 31;
  };
  // The stack of the first s + 1 series at point p, the largest stack reaching the radius.
  auto stacked = [&](int32_t s, int32_t p, bool normalized) {
    double sum = 0.0, total = 0.0;
    for (int32_t k = 0; k < 3; ++k) {
      total += value(k, p);
      if (k <= s) sum += value(k, p);
    }
    return radius * (normalized ? sum / total : sum / 181.0);
  };
  struct Shape {
    std::vector<core::Point> points;
    int32_t mode;
    uint32_t color;
    bool framed;
  };
  auto reversed = [](std::vector<core::Point> points) {
    std::reverse(points.begin(), points.end());
    return points;
  };
  const uint32_t colors[3] = {0xFF2DB4FFu, 0x80FF6000u, 0xFF40A040u};
  // Stacked areas from the centre, the outermost first (the inner ones paint over it).
  auto fromCentre = [&](int32_t n, bool normalized) {
    std::vector<Shape> shapes;
    for (int32_t s = 2; s >= 0; --s)
      shapes.push_back({ring(n, [&](int32_t p) { return stacked(s, p, normalized); }),
                        kFillModeAlternate, colors[s], true});
    return shapes;
  };
  // The first series from the centre, each next one a band between its ring and the last one's.
  auto bands = [&](int32_t n, int32_t mode) {
    std::vector<Shape> shapes;
    std::vector<core::Point> inner;
    for (int32_t s = 0; s < 3; ++s) {
      std::vector<core::Point> outer = ring(n, [&](int32_t p) { return stacked(s, p, false); });
      std::vector<core::Point> band = outer;
      if (s > 0) {
        const std::vector<core::Point> back = reversed(inner);
        band.insert(band.end(), back.begin(), back.end());
      }
      shapes.push_back({band, s == 0 ? kFillModeAlternate : mode, colors[s], s == 0});
      inner = outer;
    }
    return shapes;
  };
  const struct {
    const char* name;
    std::vector<Shape> shapes;
  } cases[] = {
      {"the benchmark's stacked area, 250,000 points",
       {{ring(250000, [&](int32_t p) { return radius * (1 + p % 97) / 100.0; }), kFillModeAlternate,
         0xFF2DB4FFu, false}}},
      {"stacked: three areas from the centre, outermost first", fromCentre(20000, false)},
      {"normalized: the outermost stack on the circle", fromCentre(20000, true)},
      {"bands between two rings, alternate", bands(20000, kFillModeAlternate)},
      {"bands between two rings, winding", bands(20000, kFillModeWinding)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas drawn(width, height), whole(width, height);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&drawn, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr), S_OK);
    ASSERT_EQ(drawn->setClip(plot), S_OK);
    com::ComPtr<GraphicsPath> clip = PathObject::createFrom(circle);
    ASSERT_EQ(drawn->setClipPath(clip.get(), kClipIntersect), S_OK);
    for (const Shape& shape : c.shapes) {
      const BrushSpec brush(shape.color);
      const PenSpec pen(shape.color, 1);
      ASSERT_EQ(
          drawn->fillPolygon(&brush, shape.points.data(), static_cast<int32_t>(shape.points.size()),
                             shape.mode, shape.framed ? &pen : nullptr),
          S_OK);
    }

    cairo_t* cr = cairo_create(whole.cairo->contentSurface());
    cairo_rectangle(cr, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_miter_limit(cr, 10.0);
    for (const Shape& shape : c.shapes) {
      const uint32_t color = shape.color;
      cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                            (color & 0xFF) / 255.0, (color >> 24) / 255.0);
      for (const bool frame : {false, true}) {
        if (frame && !shape.framed) continue;
        const double offset = frame ? 0.5 : 0.0;
        cairo_move_to(cr, shape.points[0].x + offset, shape.points[0].y + offset);
        for (std::size_t i = 1; i < shape.points.size(); ++i)
          cairo_line_to(cr, shape.points[i].x + offset, shape.points[i].y + offset);
        cairo_close_path(cr);
        if (frame) {
          cairo_save(cr);
          cairo_new_path(cr);
          cairopaint::buildDevicePath(cr, circle, Matrix{}, 0.0);
          cairo_clip(cr);
          cairo_move_to(cr, shape.points[0].x + offset, shape.points[0].y + offset);
          for (std::size_t i = 1; i < shape.points.size(); ++i)
            cairo_line_to(cr, shape.points[i].x + offset, shape.points[i].y + offset);
          cairo_close_path(cr);
          cairo_stroke(cr);
          cairo_restore(cr);
          continue;
        }
        cairo_set_fill_rule(cr, shape.mode == kFillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                               : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
      }
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(whole.cairo->contentSurface());

    // As for the strips and cells: a piece holds fewer edges than the whole polygon, so a partly
    // covered pixel of a row may be measured by area where the whole samples fifteen sub-rows,
    // and a crossing with the circle falls at another rounded height: up to a fifteenth of full
    // coverage (17 levels), and rare.
    const auto [largest, differing] = channelsApart(drawn, whole, width, height);
    EXPECT_LE(largest, 17) << differing << " channels differ";
    EXPECT_LE(differing, 2000);
  }
}

TEST(CairoGraphicsTest, ASeriesFanAlongARowStrokesAsCairoStrokesItWhole) {
  // A dense series joins every point to the last point kept, which moves on only to a point at
  // least the square root of two pixels away: along a flat stretch each kept point fans out into
  // spurs on the line ahead. The target leaves out the spurs that the rest of the line covers;
  // the reference strokes every node with Cairo in one call. Fewer nodes than a strip stroke
  // takes, so that nothing but the spurs can differ.
  const int32_t width = 400, height = 300, count = 3900;
  enum Shape { Row, Column, Steps, Wave, Jittered };
  auto series = [&](Shape shape) {
    std::vector<PointF> points;
    for (int32_t i = 0; i < count; ++i) {
      const double t = 20.0 + 360.0 * i / count;
      const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
      switch (shape) {
        case Row:
          points.emplace_back(static_cast<float>(t), 100.3f);
          break;
        case Column:
          points.emplace_back(200.5f, static_cast<float>(t * 0.8));
          break;
        case Steps:
          points.emplace_back(static_cast<float>(t), 60.0f + 25.0f * static_cast<float>(i / 700));
          break;
        case Wave:
          points.emplace_back(static_cast<float>(t),
                              static_cast<float>(150.0 - 80.0 * std::sin(0.002 * i)));
          break;
        case Jittered:
          points.emplace_back(static_cast<float>(t + 0.6 * noise), 120.0f);
          break;
      }
    }
    // The series line's nodes: a line back to the point kept wherever the line stands elsewhere.
    std::vector<PointF> nodes{points[0]};
    PointF last = points[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (!(nodes.back() == last)) nodes.push_back(last);
      nodes.push_back(points[i]);
      const float dx = points[i].x - last.x, dy = points[i].y - last.y;
      if (dx * dx + dy * dy >= 2.0f) last = points[i];
    }
    return nodes;
  };
  const struct {
    const char* name;
    Shape shape;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    bool spares;
  } cases[] = {
      {"row, pen 1, round joins, flat caps", Row, 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, true},
      {"row, pen 2, round joins, square caps", Row, 2.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu,
       true},
      {"row, pen 3, round joins and caps, half transparent", Row, 3.0f, kJoinRound, kCapRound,
       0x802DB4FFu, true},
      {"row, pen 2, miter joins, flat caps", Row, 2.0f, kJoinMiter, kCapFlat, 0xFF2DB4FFu, true},
      {"row, pen 1, bevel joins, flat caps", Row, 1.0f, kJoinBevel, kCapFlat, 0xC0FF0000u, true},
      {"column, pen 2, round joins, flat caps", Column, 2.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       true},
      // Each step turns away where the spurs' discs reach beyond the row.
      {"steps, pen 3, round joins, flat caps", Steps, 3.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       true},
      {"steps, pen 2, miter joins, square caps", Steps, 2.0f, kJoinMiter, kCapSquare, 0xFF2DB4FFu,
       true},
      // Spurs off the row or behind the point kept stay.
      {"wave, pen 2, round joins", Wave, 2.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, false},
      {"row out of order, pen 2, round joins", Jittered, 2.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PointF> nodes = series(c.shape);
    ASSERT_LT(nodes.size(), cairopaint::kStripMinimumSegments);
    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.lineJoin = c.join;
    pen.startCap = pen.endCap = c.cap;

    PathData line;
    for (const PointF& p : nodes) line.lineTo(p);
    PathData spared;
    const bool spares =
        cairopaint::withoutCoveredSpurs(line, *strokeStyleOf(pen), Matrix{}, spared);
    EXPECT_EQ(spares, c.spares);
    if (spares && c.shape != Jittered) {
      EXPECT_LT(spared.elementCount() * 4, nodes.size());
    }

    Canvas drawn(width, height), whole(width, height);
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&drawn, &whole})
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr), S_OK);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(drawn->createPath(path.put()), S_OK);
    for (std::size_t i = 1; i < nodes.size(); ++i) path->addLinePointsF(nodes[i - 1], nodes[i]);
    ASSERT_EQ(drawn->drawPath(&pen, path.get()), S_OK);

    cairo_t* cr = cairo_create(whole.cairo->contentSurface());
    cairo_set_source_rgba(cr, ((c.color >> 16) & 0xFF) / 255.0, ((c.color >> 8) & 0xFF) / 255.0,
                          (c.color & 0xFF) / 255.0, (c.color >> 24) / 255.0);
    cairo_set_line_width(cr, c.width);
    cairo_set_line_join(cr, c.join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                            : c.join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                   : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, c.cap == kCapSquare  ? CAIRO_LINE_CAP_SQUARE
                           : c.cap == kCapRound ? CAIRO_LINE_CAP_ROUND
                                                : CAIRO_LINE_CAP_BUTT);
    cairo_set_miter_limit(cr, 10.0);
    const double offset = static_cast<int32_t>(c.width) % 2 == 1 ? 0.5 : 0.0;
    cairo_move_to(cr, nodes[0].x + offset, nodes[0].y + offset);
    for (std::size_t i = 1; i < nodes.size(); ++i)
      cairo_line_to(cr, nodes[i].x + offset, nodes[i].y + offset);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(whole.cairo->contentSurface());

    int64_t differing = 0;
    for (int32_t py = 0; py < height; ++py)
      for (int32_t px = 0; px < width; ++px) differing += drawn.at(px, py) != whole.at(px, py);
    EXPECT_EQ(differing, 0);
  }
}

TEST(CairoGraphicsTest, FacesSeenEdgeOnFillNothingAsCairoFillsThem) {
  // A polygon whose corners lie on one line encloses nothing; the target leaves its fill out.
  // A sliver off the line is filled as ever.
  // The reference fills the same corners with Cairo and frames them with the target's own
  // stroke, over a picture that any drawing would change.
  const struct {
    const char* name;
    std::vector<core::Point> corners;
  } cases[] = {
      {"a face edge on, upright", {{20, 10}, {20, 10}, {20, 80}, {20, 80}}},
      {"a face edge on, slanting", {{10, 90}, {10, 90}, {63, 7}, {63, 7}}},
      {"back and forth along a row", {{5, 40}, {90, 40}, {30, 40}, {70, 40}}},
      {"along a slope, out of order", {{10, 10}, {70, 40}, {30, 20}, {90, 50}, {50, 30}}},
      {"one point", {{40, 40}, {40, 40}, {40, 40}}},
      // Off the line by a pixel: filled.
      {"a sliver", {{10, 10}, {70, 40}, {31, 20}, {90, 50}}},
  };
  const PenSpec frame(0xFF336699u, 1);
  const BrushSpec opaque(0xFFFF0000u), translucent(0x80FF0000u);
  for (const auto& c : cases)
    for (const BrushSpec* brush : {&opaque, &translucent})
      for (const PenSpec* pen : {static_cast<const PenSpec*>(nullptr), &frame}) {
        SCOPED_TRACE(::testing::Message()
                     << c.name << (brush == &opaque ? ", opaque" : "") << (pen ? ", framed" : ""));
        Canvas drawn, whole;
        for (Canvas* canvas : {&drawn, &whole})
          for (int32_t band = 0; band < 10; ++band) {
            const BrushSpec shade(0xFF000000u | (0x1A0F05u * static_cast<uint32_t>(band)));
            ASSERT_EQ((*canvas)->fillRectangle(
                          &shade, core::Rect(0, band * 10, 100, band * 10 + 10), nullptr),
                      S_OK);
          }
        const auto count = static_cast<int32_t>(c.corners.size());
        ASSERT_EQ(drawn->fillPolygon(brush, c.corners.data(), count, kFillModeWinding, pen), S_OK);

        cairo_t* cr = cairo_create(whole.cairo->contentSurface());
        cairo_set_source_rgba(cr, 1.0, 0.0, 0.0, (brush->color >> 24) / 255.0);
        cairo_move_to(cr, c.corners[0].x, c.corners[0].y);
        for (const core::Point& p : c.corners) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(whole.cairo->contentSurface());
        if (pen) {
          ASSERT_EQ(whole->drawPolygon(pen, c.corners.data(), count), S_OK);
        }
        int64_t differing = 0;
        for (int32_t y = 0; y < 100; ++y)
          for (int32_t x = 0; x < 100; ++x) differing += drawn.at(x, y) != whole.at(x, y);
        EXPECT_EQ(differing, 0);
      }
}

TEST(CairoGraphicsTest, DashedLineLeavesGaps) {
  Canvas canvas;
  PenSpec dashed(kBlue, 2, kDashDash);
  ASSERT_EQ(canvas->drawLineXY(&dashed, 0, 10, 99, 10), S_OK);
  int32_t inked = 0;
  for (int32_t x = 0; x < 99; ++x) inked += canvas.isInked(x, 10);
  // Dashes of 6 and gaps of 2 pixels.
  EXPECT_GT(inked, 60);
  EXPECT_LT(inked, 90);
}

TEST(CairoGraphicsTest, FillModesDecideTheInnerFigure) {
  for (int32_t mode : {kFillModeAlternate, kFillModeWinding}) {
    SCOPED_TRACE(mode);
    Canvas canvas;
    BrushSpec red(kRed);
    com::ComPtr<GraphicsPath> path;
    canvas->createPath(path.put());
    path->setFillMode(mode);
    for (int32_t inset : {0, 30}) {
      path->startFigure();
      path->addLine(inset, inset, 100 - inset, inset);
      path->addLine(100 - inset, 100 - inset, inset, 100 - inset);
      path->closeFigure();
    }
    ASSERT_EQ(canvas->fillPath(&red, path.get(), nullptr), S_OK);
    EXPECT_EQ(canvas.at(10, 50), kRed);
    EXPECT_EQ(canvas.at(50, 50), mode == kFillModeWinding ? kRed : 0u);
  }
}

TEST(CairoGraphicsTest, GradientsShade) {
  Canvas canvas;
  ASSERT_EQ(
      canvas->fillRectangleFramed(core::Rect(0, 0, 100, 100), 0xFF3060C0u, kShadeAcrossY, nullptr),
      S_OK);
  uint32_t top = canvas.at(50, 1), bottom = canvas.at(50, 98);
  EXPECT_GT(top & 0xFF, bottom & 0xFF) << "lighter at the top, darker at the bottom";
  EXPECT_EQ(canvas.at(1, 50), canvas.at(98, 50)) << "no shading across x";

  Canvas ball;
  com::ComPtr<GraphicsPath> circle;
  ball->createPath(circle.put());
  circle->addArc(0, 0, 100, 100, 0.0, 360.0);
  DrawBuffers g;
  g.kind = kGradientRadial;
  g.centerX = g.centerY = g.focusX = g.focusY = 0.35f;
  g.scale = 1.0f;
  g.stopPositions = {0.0f, 1.0f};
  g.stopColors = {0xFFFFFFFFu, 0xFF000080u};
  ASSERT_EQ(ball->fillPathGradient(circle.get(), g, Matrix{}), S_OK);
  EXPECT_GT(ball.at(35, 35) & 0xFF00, ball.at(80, 80) & 0xFF00) << "the highlight lies up and left";
  EXPECT_EQ(ball.at(2, 2), 0u) << "outside the circle";
}

TEST(CairoGraphicsTest, DrawPictureReplaysOffscreenTargetsUnderTheTransformation) {
  BrushSpec red(kRed);
  com::ComPtr<IGraphics> raster = CairoGraphics::create(core::Size(10, 10));
  raster->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr);
  com::ComPtr<IGraphics> vector = RecordingGraphics::create(core::Size(10, 10));
  vector->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr);
  for (IGraphics* source : {raster.get(), vector.get()}) {
    SCOPED_TRACE(source == raster.get() ? "pixels" : "recording");
    Canvas canvas;
    canvas->setTransform(Matrix::translation(20.0f, 30.0f));
    ASSERT_EQ(canvas->drawPicture(source), S_OK);
    EXPECT_EQ(canvas.at(25, 35), kRed);
    EXPECT_EQ(canvas.at(5, 5), 0u);
    EXPECT_EQ(canvas.at(31, 35), 0u);
  }
  Canvas self;
  EXPECT_EQ(self->drawPicture(self.graphics.get()), E_INVALIDARG);
}

TEST(CairoGraphicsTest, ReplayedPicturesCannotEscapeTheClipOrLeaveStateOpen) {
  BrushSpec red(kRed);
  com::ComPtr<IGraphics> picture = RecordingGraphics::create(core::Size(100, 100));
  picture->saveState();
  picture->setClip(core::Rect(0, 0, 100, 100));
  picture->setTransform(Matrix::translation(0.0f, 0.0f));
  picture->fillRectangle(&red, core::Rect(0, 0, 100, 100), nullptr);

  Canvas canvas;
  canvas->setClip(core::Rect(0, 0, 40, 40));
  canvas->setTransform(Matrix::translation(10.0f, 10.0f));
  ASSERT_EQ(canvas->drawPicture(picture.get()), S_OK);
  EXPECT_EQ(canvas.at(20, 20), kRed);
  EXPECT_EQ(canvas.at(60, 60), 0u)
      << "the picture's setClip stays inside the clip it was drawn under";
  EXPECT_EQ(canvas.at(5, 5), 0u) << "its setTransform is relative to where it is drawn";
  EXPECT_EQ(canvas->restoreState(), E_UNEXPECTED) << "its open saveState ended with it";
  Matrix current;
  canvas->getTransform(&current);
  EXPECT_EQ(current, Matrix::translation(10.0f, 10.0f));
}

TEST(CairoGraphicsTest, SizesAreCheckedBeforeAnySurfaceIsMade) {
  struct Case {
    const char* name;
    core::Size size;
    HRESULT expected;
  };
  const Case cases[] = {
      {"zero width", core::Size(0, 10), E_INVALIDARG},
      {"negative height", core::Size(10, -5), E_INVALIDARG},
      {"beyond the largest side", core::Size(IGraphicsFactory::kMaxDimension + 1, 1),
       E_OUTOFMEMORY},
      {"beyond the largest area", core::Size(16384, 16384), E_OUTOFMEMORY},
      {"int32 extremes", core::Size(INT32_MAX, INT32_MAX), E_OUTOFMEMORY},
      {"one pixel", core::Size(1, 1), S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IGraphics* target = reinterpret_cast<IGraphics*>(0x1);
    EXPECT_EQ(CairoGraphics::create(c.size, CairoGraphics::Options{}, &target), c.expected);
    if (SUCCEEDED(c.expected)) {
      ASSERT_NE(target, nullptr);
      target->Release();
    } else {
      EXPECT_EQ(target, nullptr);
    }
  }
  EXPECT_THROW(CairoGraphics::create(core::Size(0, 0)), core::Exception);
}

TEST(CairoGraphicsTest, RefusedCallsLeaveTheTargetAsItWas) {
  Canvas canvas;
  EXPECT_EQ(canvas->restoreState(), E_UNEXPECTED);
  EXPECT_EQ(canvas->endGroup(), E_UNEXPECTED);
  EXPECT_EQ(canvas->setTransform(Matrix{0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f}), E_INVALIDARG);
  const Matrix tiny{1e-25f, 0.0f, 0.0f, 1e-25f, 0.0f, 0.0f};
  ASSERT_EQ(canvas->setTransform(tiny), S_OK);
  EXPECT_EQ(canvas->multiplyTransform(tiny), E_INVALIDARG)
      << "the product underflows to a singular map";
  Matrix current;
  canvas->getTransform(&current);
  EXPECT_EQ(current, tiny);
  canvas->setTransform(Matrix{});
  BrushSpec red(kRed);
  EXPECT_EQ(canvas->fillRectangle(&red, core::Rect(0, 0, 10, 10), nullptr), S_OK);
  EXPECT_EQ(canvas.at(5, 5), kRed) << "the target still draws";
  EXPECT_EQ(canvas->fillRectangle(&red, core::Rect(10, 10, 5, 5), nullptr), S_FALSE)
      << "an empty rectangle";
}

TEST(CairoGraphicsTest, ExtremeCoordinatesDrawWithoutFailing) {
  Canvas canvas;
  PenSpec pen(kBlue, 1);
  BrushSpec red(kRed);
  EXPECT_EQ(canvas->drawLineXY(&pen, INT32_MIN, 50, INT32_MAX, 50), S_OK);
  EXPECT_EQ(canvas->fillRectangle(&red, core::Rect(INT32_MIN, INT32_MIN, INT32_MAX, 10), nullptr),
            S_OK);
  EXPECT_TRUE(canvas.isInked(50, 50));
  EXPECT_EQ(canvas.at(50, 5), kRed);
}

}  // namespace

namespace {

// Small opaque fills are written through stamps of their coverage; filled as paths on a target
// that leaves them to Cairo they go to Cairo every time. The two must leave the same pixels wherever the shapes fall.
TEST(CairoGraphicsTest, StampedMarkersLeaveThePixelsOfFilledPaths) {
  const struct {
    const char* name;
    bool clipped;
    bool aliased;
    Matrix transform;
  } cases[] = {
      {"plain", false, false, Matrix{}},
      {"clip of whole pixels", true, false, Matrix{}},
      {"aliased", false, true, Matrix{}},
      {"moved by whole pixels", false, false, Matrix::translation(7.0f, -3.0f)},
      {"scaled", false, false, Matrix{1.5f, 0.0f, 0.0f, 1.25f, 0.5f, 0.25f}},
  };
  const uint32_t colors[] = {0xFF1E90FFu, 0xFFE03C31u, 0xFF2E8B57u};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas stamped(240, 160);
    Canvas filled(240, 160, kCairoFillsPaths);
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 8) % range);
    };
    for (Canvas* canvas : {&stamped, &filled}) {
      BrushSpec under(0xFF808080u);
      ASSERT_EQ((*canvas)->fillRectangle(&under, core::Rect(0, 0, 120, 160), nullptr), S_OK);
      if (c.clipped) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(20, 10, 200, 150)), S_OK);
      }
      if (c.aliased) {
        ASSERT_EQ((*canvas)->setDrawingMode(kDrawingModeAliased), S_OK);
      }
      ASSERT_EQ((*canvas)->setTransform(c.transform), S_OK);
    }
    for (int i = 0; i < 3000; ++i) {
      // Markers over the whole image and past its edges, some at the same place.
      const int32_t x = next(260) - 10;
      const int32_t y = next(180) - 10;
      const int32_t r = 1 + next(7);
      const BrushSpec brush(colors[next(3)]);
      const bool round = next(2) == 0;
      const core::Point rhombus[4] = {{x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}};
      if (round) {
        ASSERT_EQ(stamped->fillEllipse(&brush, x - r, y - r, 2 * r, 2 * r, nullptr), S_OK);
      } else {
        ASSERT_EQ(stamped->fillPolygon(&brush, rhombus, 4, kFillModeWinding, nullptr), S_OK);
      }
      com::ComPtr<GraphicsPath> path;
      ASSERT_EQ(filled->createPath(path.put()), S_OK);
      if (round) {
        ASSERT_EQ(path->addArc(x - r, y - r, 2 * r, 2 * r, 0.0, 360.0), S_OK);
      } else {
        for (int k = 0; k < 4; ++k)
          ASSERT_EQ(path->addLinePoints(rhombus[k], rhombus[(k + 1) % 4]), S_OK);
      }
      ASSERT_EQ(path->closeFigure(), S_OK);
      ASSERT_EQ(path->setFillMode(kFillModeWinding), S_OK);
      ASSERT_EQ(filled->fillPath(&brush, path.get(), nullptr), S_OK);
    }
    int64_t differing = 0;
    for (int32_t y = 0; y < 160; ++y)
      for (int32_t x = 0; x < 240; ++x) differing += stamped.at(x, y) != filled.at(x, y);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
