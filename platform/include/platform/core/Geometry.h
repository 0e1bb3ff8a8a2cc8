#pragma once
// Integer points, sizes and rectangles in device pixels, y growing downwards.
//
// Arithmetic saturates at the int32 range, so extreme coordinates give clamped results instead of
// overflow. Rectangles are taken as they stand: an operation never swaps edges unless it says so
// (normalize), and a rectangle whose right is not beyond its left, or whose bottom is not below
// its top, is empty.
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

class ListOutStream;
class ListInStream;

struct PLATFORM_API Point {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Point() = default;
  constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}

  void offset(int32_t dx, int32_t dy);

  friend constexpr bool operator==(const Point& a, const Point& b) = default;
};

/// Componentwise sum and difference, saturating.
PLATFORM_API Point operator+(const Point& a, const Point& b);
PLATFORM_API Point operator-(const Point& a, const Point& b);

struct PLATFORM_API Size {
  int32_t width = 0;
  int32_t height = 0;

  constexpr Size() = default;
  constexpr Size(int32_t w, int32_t h) : width(w), height(h) {}

  /// True when either extent is 0 or negative.
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

  friend constexpr bool operator==(const Size& a, const Size& b) = default;
};

/// A rectangle by its edges; right and bottom lie just outside it (a point on them is not
/// contained).
struct PLATFORM_API Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr Rect() = default;
  constexpr Rect(int32_t l, int32_t t, int32_t r, int32_t b)
      : left(l), top(t), right(r), bottom(b) {}
  /// The rectangle with this top-left corner and size (saturating; a negative size gives an
  /// un-normalised rectangle).
  Rect(const Point& topLeft, const Size& size);

  /// right - left and bottom - top, saturating; negative for an un-normalised rectangle.
  int32_t width() const;
  int32_t height() const;
  Size size() const { return Size(width(), height()); }
  /// True when the width or the height is 0 or negative.
  bool isEmpty() const;

  constexpr Point topLeft() const { return Point(left, top); }
  constexpr Point topRight() const { return Point(right, top); }
  constexpr Point bottomLeft() const { return Point(left, bottom); }
  constexpr Point bottomRight() const { return Point(right, bottom); }
  /// The midpoint of the edges, each half truncated toward zero.
  Point center() const;

  /// True when left <= x < right and top <= y < bottom.
  bool contains(const Point& p) const;
  /// True when r is not empty and lies wholly inside this rectangle.
  bool contains(const Rect& r) const;
  /// True when both rectangles are non-empty and share at least one pixel.
  bool intersects(const Rect& r) const;

  /// Becomes the common part of both rectangles; when they share no pixel it becomes the empty
  /// rectangle (0, 0, 0, 0) and the answer is false.
  bool intersect(const Rect& r);
  /// Becomes the smallest rectangle that holds both; an empty rectangle takes no part (two empty
  /// ones give (0, 0, 0, 0)).
  void unite(const Rect& r);
  /// Moves left and top out by (dx, dy) and right and bottom out by the same amounts.
  void inflate(int32_t dx, int32_t dy);
  /// The opposite of inflate.
  void deflate(int32_t dx, int32_t dy);
  void offset(int32_t dx, int32_t dy);
  /// Swaps edges so that left <= right and top <= bottom.
  void normalize();

  friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

/// The platform's empty values: all zero.
constexpr Point kEmptyPoint{};
constexpr Size kEmptySize{};
constexpr Rect kEmptyRect{};

/// Writes the rectangle as one nested list: version 0, left, top, right, bottom.
PLATFORM_API void to_stream(ListOutStream& out, const Rect& rect);
/// Reads a rectangle written by to_stream; on a damaged stream raises core::Exception and leaves
/// rect as it was.
PLATFORM_API void from_stream(ListInStream& in, Rect& rect);

}  // namespace core
