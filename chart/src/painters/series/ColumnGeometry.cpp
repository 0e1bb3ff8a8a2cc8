/*
 * Fits a column's rectangle to the visible rows, tells rising from falling columns and finds the
 * point its label hangs from. Rows grow downwards, and a rectangle's right and bottom are
 * exclusive. Nothing here keeps state, so order is up to the caller: the direction has to be taken
 * from the uncut rectangle, the label anchor from the cut one, so that the label sits at the
 * visible edge.
 */
#include "painters/series/ColumnGeometry.h"

#include <algorithm>

#include "paint/PixelRounding.h"

namespace chart {

namespace {

/// A cut needs the body to reach this far past the limit, so that rounding never waves an edge.
constexpr int32_t kTopCutSlack = 2;
constexpr int32_t kBottomCutSlack = 1;
constexpr int32_t kEdgeGap = 2;
constexpr int32_t kInsideGap = 4;
constexpr int32_t kCornerInset = 8;

}  // namespace

// With highY 100, a top at 98 stays and one at 97 becomes 100; with lowY 300, a bottom at 301
// stays and one at 302 becomes 300. On false the rectangle is unchanged and both flags are false.
bool cutColumnToBand(core::Rect& rect, int32_t highY, int32_t lowY, bool& cutTop, bool& cutBottom) {
  cutTop = cutBottom = false;
  if (rect.top > lowY || highY > rect.bottom) return false;
  if (int64_t{rect.top} < int64_t{highY} - kTopCutSlack) {
    rect.top = highY;
    cutTop = true;
  }
  if (int64_t{rect.bottom} > int64_t{lowY} + kBottomCutSlack) {
    rect.bottom = lowY;
    cutBottom = true;
  }
  return true;
}

// A value equal to the base gives top = baseY and bottom = baseY + 1, which counts as rising; a
// value one row below it gives a height of 2 and falls.
bool isUpwardColumn(const core::Rect& rect, int32_t baseY) {
  return rect.top < baseY || (rect.top == baseY && int64_t{rect.bottom} - rect.top == 1);
}

LabelAnchor columnLabelAnchor(int32_t location, const core::Rect& rect, bool upward,
                              int32_t textWidth, int32_t lineHeight, int32_t depth) {
  const int32_t w = textWidth;
  const int32_t h = lineHeight;
  LabelAnchor anchor;
  anchor.x = midpoint(rect.left, rect.right);
  // The shift right by half the depth belongs to the Edge location alone, not to the locations
  // that fall back to it.
  auto edge = [&](bool shift) {
    if (upward) {
      anchor.y = addPixels(rect.top, -(int64_t{kEdgeGap} + depth));
      anchor.above = true;
    } else {
      anchor.y = addPixels(rect.bottom, kEdgeGap);
      anchor.above = false;
    }
    if (shift) anchor.x = addPixels(anchor.x, depth / 2);
  };
  auto inside = [&] {
    anchor.y = upward ? addPixels(rect.top, kInsideGap) : addPixels(rect.bottom, -kInsideGap);
    anchor.above = !upward;
  };
  bool centred = true;
  switch (static_cast<ColumnLabelLocation>(location)) {
    case ColumnLabelLocation::EdgeInside:
      inside();
      centred = false;
      break;
    case ColumnLabelLocation::EdgeAuto:
    case ColumnLabelLocation::Auto:
    case ColumnLabelLocation::EmptySpace:
      // The text needs 4 pixels of room on either side: a line height of 12 fits inside from 20
      // rows on.
      if (int64_t{rect.bottom} - rect.top >= int64_t{h} + 8)
        inside();
      else
        edge(false);
      centred = false;
      break;
    case ColumnLabelLocation::Center:
    case ColumnLabelLocation::LeftAndTopSpecified:
      anchor.y = midpoint(rect.top, rect.bottom);
      anchor.above = true;
      break;
    case ColumnLabelLocation::LeftTop:
      // For a rising column and a height of 12 this is top - 6, and the centring step below adds
      // 8, so the text starts 2 rows under the top.
      anchor.y = addPixels(rect.top, -(h / 2));
      anchor.x = addPixels(rect.left, int64_t{kCornerInset} + w / 2);
      anchor.above = false;
      break;
    case ColumnLabelLocation::LeftBottom:
      anchor.y = addPixels(rect.bottom, -int64_t{h});
      anchor.x = addPixels(rect.left, int64_t{kCornerInset} + w / 2);
      anchor.above = true;
      break;
    case ColumnLabelLocation::RightTop:
      anchor.y = addPixels(rect.top, -(h / 2));
      anchor.x = addPixels(rect.right, -(int64_t{w / 2} + kCornerInset));
      anchor.above = false;
      break;
    case ColumnLabelLocation::RightBottom:
      anchor.y = addPixels(rect.bottom, -int64_t{h});
      anchor.x = addPixels(rect.right, -(int64_t{w / 2} + kCornerInset));
      anchor.above = true;
      break;
    default:
      edge(static_cast<ColumnLabelLocation>(location) == ColumnLabelLocation::Edge);
      centred = false;
      break;
  }
  if (centred) {
    // Centred on its line: half a label line (with its margins) further in.
    if (upward) {
      // Rows 100 to 140 with a height of 12: the middle 120 becomes 128, where the box ends.
      anchor.y = addPixels(anchor.y, (int64_t{h} + 4) / 2);
    } else {
      anchor.y = addPixels(anchor.y, -((int64_t{h} + 4) / 2));
      anchor.above = false;
    }
  }
  return anchor;
}

LabelAnchor segmentLabelAnchor(const core::Rect& rect, int32_t lineHeight) {
  return LabelAnchor{midpoint(rect.left, rect.right),
                     addPixels(midpoint(rect.top, rect.bottom), (int64_t{lineHeight} + 4) / 2),
                     true};
}

void setRectHorizontalSpan(int32_t origin, core::Rect& rect, double factor, double lower,
                           double upper) {
  // Neighbouring segments share a border pixel: shares 0 to 50 at factor 2 give right = origin +
  // 101, and the next segment starts at origin + 100.
  rect.left = addPixels(origin, roundPixel(lower * factor));
  rect.right = addPixels(addPixels(origin, roundPixel(upper * factor)), 1);
}

}  // namespace chart
