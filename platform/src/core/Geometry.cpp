/*
 * Integer point and rectangle arithmetic that clamps at the int32 limits instead of wrapping, plus
 * the stream form of a rectangle. The moving and resizing operations go through add and subtract,
 * which compute in 64 bits and saturate. Rectangles are half-open: left and top belong to them,
 * right and bottom do not.
 */
#include "platform/core/Geometry.h"

#include "RecordList.h"
#include "platform/core/Int32Conversion.h"
#include "platform/core/ListStream.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

// The sum of two int32 values fits in int64, so saturate sees the true result: 2147483647 + 1
// gives 2147483647.
int32_t add(int32_t a, int32_t b) { return saturate(int64_t{a} + b); }
int32_t subtract(int32_t a, int32_t b) { return saturate(int64_t{a} - b); }

}  // namespace

void Point::offset(int32_t dx, int32_t dy) {
  x = add(x, dx);
  y = add(y, dy);
}

Point operator+(const Point& a, const Point& b) { return Point(add(a.x, b.x), add(a.y, b.y)); }
Point operator-(const Point& a, const Point& b) {
  return Point(subtract(a.x, b.x), subtract(a.y, b.y));
}

Rect::Rect(const Point& topLeft, const Size& size)
    : left(topLeft.x),
      top(topLeft.y),
      right(add(topLeft.x, size.width)),
      bottom(add(topLeft.y, size.height)) {}

int32_t Rect::width() const { return subtract(right, left); }
int32_t Rect::height() const { return subtract(bottom, top); }

// Compared on the edges, not on width(): a saturated width would still be positive.
bool Rect::isEmpty() const { return right <= left || bottom <= top; }

Point Rect::center() const {
  // Summed in 64 bits because two large edges would overflow int32. The division truncates toward
  // zero, so edges -3 and 0 give -1.
  return Point(static_cast<int32_t>((int64_t{left} + right) / 2),
               static_cast<int32_t>((int64_t{top} + bottom) / 2));
}

bool Rect::contains(const Point& p) const {
  // With left 0 and right 10, x = 9 is inside and x = 10 is outside.
  return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

bool Rect::contains(const Rect& r) const {
  // An empty r is never contained, wherever its edges lie. This rectangle needs no such test,
  // since a non-empty r cannot fit between equal or reversed edges.
  return !r.isEmpty() && r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
}

bool Rect::intersects(const Rect& r) const {
  // The comparisons are strict, so rectangles that only share an edge do not intersect: 0 to 10
  // and 10 to 20 give 10 < 10.
  return !isEmpty() && !r.isEmpty() && std::max(left, r.left) < std::min(right, r.right) &&
         std::max(top, r.top) < std::min(bottom, r.bottom);
}

bool Rect::intersect(const Rect& r) {
  if (!intersects(r)) {
    *this = kEmptyRect;
    return false;
  }
  *this = Rect(std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
               std::min(bottom, r.bottom));
  return true;
}

void Rect::unite(const Rect& r) {
  // An empty rectangle adds nothing, so its coordinates must not stretch the result. Two empty
  // ones give kEmptyRect.
  if (r.isEmpty()) {
    if (isEmpty()) *this = kEmptyRect;
    return;
  }
  if (isEmpty()) {
    *this = r;
    return;
  }
  *this = Rect(std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
               std::max(bottom, r.bottom));
}

// Each side moves by the given amount, so the width grows by twice dx.
void Rect::inflate(int32_t dx, int32_t dy) {
  left = subtract(left, dx);
  top = subtract(top, dy);
  right = add(right, dx);
  bottom = add(bottom, dy);
}

void Rect::deflate(int32_t dx, int32_t dy) {
  left = add(left, dx);
  top = add(top, dy);
  right = subtract(right, dx);
  bottom = subtract(bottom, dy);
}

void Rect::offset(int32_t dx, int32_t dy) {
  left = add(left, dx);
  top = add(top, dy);
  right = add(right, dx);
  bottom = add(bottom, dy);
}

void Rect::normalize() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

void to_stream(ListOutStream& out, const Rect& rect) {
  record::begin(out);
  out.put(rect.left);
  out.put(rect.top);
  out.put(rect.right);
  out.put(rect.bottom);
  record::end(out);
}

void from_stream(ListInStream& in, Rect& rect) {
  // Read into a local so that a failing read leaves the caller's rectangle unchanged. The order of
  // the edges must match to_stream.
  Rect read;
  record::begin(in);
  read.left = in.getInt();
  read.top = in.getInt();
  read.right = in.getInt();
  read.bottom = in.getInt();
  record::end(in);
  rect = read;
}

}  // namespace core
