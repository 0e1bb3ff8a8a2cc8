/*
 * Checks the arithmetic of points, sizes and rectangles on int32 coordinates, with attention to
 * the ends of the range. Rectangles are written as left, top, right, bottom and are half-open: the
 * right and bottom edges lie outside. Results that would leave the int32 range are expected to
 * stop at its end instead of wrapping. Operations that change a rectangle run on a copy of the
 * case's start value, and both the answer and the changed rectangle are compared.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using core::Point;
using core::Rect;
using core::Size;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Geometry, RectOperations) {
  struct Case {
    const char* name;
    Rect start;
    std::function<bool(Rect&)>
        operation;  // answers what the operation answers (true for void ones)
    Rect expected;
    bool expectedAnswer;
  };
  const Case cases[] = {
      {"inflate grows every side",
       {0, 0, 100, 60},
       [](Rect& r) {
         // The amounts apply to both opposite sides, so the width grows by 20 and the height by
         // 12.
         r.inflate(10, 6);
         return true;
       },
       {-10, -6, 110, 66},
       true},
      {"negative inflate shrinks",
       {0, 0, 100, 60},
       [](Rect& r) {
         r.inflate(-10, -5);
         return true;
       },
       {10, 5, 90, 55},
       true},
      {"inflate saturates at the range",
       {kMin + 1, 0, kMax - 1, 10},
       [](Rect& r) {
         // kMin + 1 - 5 and kMax - 1 + 5 both leave the range, so the left and right edges are
         // held at its two ends.
         r.inflate(5, 0);
         return true;
       },
       {kMin, 0, kMax, 10},
       true},
      {"deflate is the opposite of inflate",
       {0, 0, 100, 60},
       [](Rect& r) {
         r.deflate(10, 6);
         return true;
       },
       {10, 6, 90, 54},
       true},
      {"offset moves both corners",
       {1, 2, 3, 4},
       [](Rect& r) {
         r.offset(-5, 10);
         return true;
       },
       {-4, 12, -2, 14},
       true},
      {"offset saturates",
       {0, 0, kMax - 2, 1},
       [](Rect& r) {
         // The edges saturate separately, so the move costs width: the right edge can go 2 further
         // while the left one goes the full 5.
         r.offset(5, 0);
         return true;
       },
       {5, 0, kMax, 1},
       true},
      {"normalize swaps reversed edges",
       {30, 40, 10, 20},
       [](Rect& r) {
         // Horizontal and vertical edges are ordered separately: 30 and 10 swap, and so do 40 and
         // 20.
         r.normalize();
         return true;
       },
       {10, 20, 30, 40},
       true},
      {"intersect of overlapping rectangles",
       {0, 0, 10, 10},
       [](Rect& r) {
         // The result takes the larger left and top and the smaller right and bottom: max(0, 5),
         // max(0, -5), min(10, 20), min(10, 5).
         return r.intersect({5, -5, 20, 5});
       },
       {5, 0, 10, 5},
       true},
      {"intersect with a contained rectangle",
       {0, 0, 10, 10},
       [](Rect& r) {
         return r.intersect({2, 3, 4, 5});
       },
       {2, 3, 4, 5},
       true},
      {"intersect of touching rectangles is empty",
       {0, 0, 10, 10},
       [](Rect& r) {
         // The rectangles share the edge at x = 10, which the first one does not include. The
         // result is kEmptyRect itself, not the zero-width strip {10, 0, 10, 10}.
         return r.intersect({10, 0, 20, 10});
       },
       core::kEmptyRect,
       false},
      {"intersect of disjoint rectangles is empty",
       {0, 0, 10, 10},
       [](Rect& r) {
         return r.intersect({50, 50, 60, 60});
       },
       core::kEmptyRect,
       false},
      {"intersect with an empty rectangle is empty",
       {0, 0, 10, 10},
       [](Rect& r) {
         // This rectangle lies inside the other but has no width, which is enough to make the
         // intersection empty.
         return r.intersect({2, 2, 2, 8});
       },
       core::kEmptyRect,
       false},
      {"unite spans both",
       {0, 0, 10, 10},
       [](Rect& r) {
         r.unite({20, -5, 30, 5});
         return true;
       },
       {0, -5, 30, 10},
       true},
      {"unite ignores an empty rectangle",
       {0, 0, 10, 10},
       [](Rect& r) {
         // Were the zero-width rectangle counted, the left edge would be pulled out to -50.
         r.unite({-50, -50, -50, 50});
         return true;
       },
       {0, 0, 10, 10},
       true},
      {"unite of an empty rectangle takes the other",
       {-3, -3, -3, -3},
       [](Rect& r) {
         r.unite({1, 2, 3, 4});
         return true;
       },
       {1, 2, 3, 4},
       true},
      {"unite of two empty rectangles is the empty rectangle",
       {5, 5, 1, 1},
       [](Rect& r) {
         // Reversed edges count as empty as well: {5, 5, 1, 1} has negative extents. Neither input
         // survives; the result is kEmptyRect.
         r.unite({7, 7, 7, 9});
         return true;
       },
       core::kEmptyRect,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = c.start;
    EXPECT_EQ(c.operation(r), c.expectedAnswer);
    EXPECT_EQ(r, c.expected);
  }
}

TEST(Geometry, RectMeasures) {
  struct Case {
    const char* name;
    Rect rect;
    int32_t width;
    int32_t height;
    bool isEmpty;
    Point center;
  };
  // The centre is half the sum of opposite edges, cut toward zero: (10 + 111) / 2 gives 60, and
  // (-3 + 0) / 2 gives -1. The sum has to be formed in a wider type, since kMax - 2 + kMax does
  // not fit int32. Over the full range the sum is -1, so the centre is 0, while the width of 2^32
  // - 1 is held at kMax.
  const Case cases[] = {
      {"ordinary", {10, 20, 111, 81}, 101, 61, false, {60, 50}},
      {"zero is empty", core::kEmptyRect, 0, 0, true, {0, 0}},
      {"a line is empty", {0, 0, 10, 0}, 10, 0, true, {5, 0}},
      {"reversed edges give negative extents", {10, 10, 0, 5}, -10, -5, true, {5, 7}},
      {"halves truncate toward zero", {-3, -3, 0, 0}, 3, 3, false, {-1, -1}},
      {"the full range saturates the width and keeps its centre",
       {kMin, kMin, kMax, kMax},
       kMax,
       kMax,
       false,
       {0, 0}},
      {"edges near the top of the range do not overflow the centre",
       {kMax - 2, 0, kMax, 2},
       2,
       2,
       false,
       {kMax - 1, 1}},
      {"a saturated negative width is still empty", {kMax, 0, kMin, 1}, kMin, 1, true, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rect.width(), c.width);
    EXPECT_EQ(c.rect.height(), c.height);
    EXPECT_EQ(c.rect.size(), Size(c.width, c.height));
    EXPECT_EQ(c.rect.isEmpty(), c.isEmpty);
    EXPECT_EQ(c.rect.center(), c.center);
  }
}

TEST(Geometry, ContainsIsHalfOpen) {
  const Rect r(0, 0, 10, 20);
  struct Case {
    const char* name;
    Point p;
    bool contained;
  };
  const Case cases[] = {
      {"top-left corner", {0, 0}, true}, {"inside", {5, 5}, true},
      {"last pixel", {9, 19}, true},     {"right edge", {10, 5}, false},
      {"bottom edge", {5, 20}, false},   {"left of the rectangle", {-1, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.contains(c.p), c.contained);
  }
  // Being half-open, an empty rectangle does not contain even its own corner.
  EXPECT_FALSE(core::kEmptyRect.contains(Point(0, 0)));
  // A rectangle contains itself: edges may coincide here, although a point on the right or bottom
  // edge is outside.
  EXPECT_TRUE(r.contains(Rect(0, 0, 10, 20)));
  EXPECT_TRUE(r.contains(Rect(2, 2, 3, 3)));
  EXPECT_FALSE(r.contains(Rect(2, 2, 11, 3)));
  EXPECT_FALSE(r.contains(Rect(2, 2, 2, 3))) << "an empty rectangle is not inside anything";
}

TEST(Geometry, CornersAndConstruction) {
  const Rect r(Point(3, 4), Size(10, 20));
  EXPECT_EQ(r, Rect(3, 4, 13, 24));
  EXPECT_EQ(r.topLeft(), Point(3, 4));
  EXPECT_EQ(r.topRight(), Point(13, 4));
  EXPECT_EQ(r.bottomLeft(), Point(3, 24));
  EXPECT_EQ(r.bottomRight(), Point(13, 24));
  // The right edge is left plus width and saturates: kMax - 1 + 10 gives kMax.
  EXPECT_EQ(Rect(Point(kMax - 1, 0), Size(10, 1)).right, kMax);
  EXPECT_TRUE(core::kEmptySize.isEmpty());
  EXPECT_EQ(core::kEmptyRect, Rect(0, 0, 0, 0));
}

TEST(Geometry, PointArithmeticSaturates) {
  EXPECT_EQ(Point(1, 2) + Point(10, -20), Point(11, -18));
  EXPECT_EQ(Point(1, 2) - Point(10, -20), Point(-9, 22));
  EXPECT_EQ(Point(kMax, kMin) + Point(1, -1), Point(kMax, kMin));
  // 0 - kMin would be 2147483648, one more than kMax, so y stops at kMax while x stops at kMin.
  EXPECT_EQ(Point(kMin, 0) - Point(1, kMin), Point(kMin, kMax));
  Point p(kMax - 1, 0);
  p.offset(5, -5);
  EXPECT_EQ(p, Point(kMax, -5));
}

}  // namespace
