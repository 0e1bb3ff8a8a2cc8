/*
 * Places a batch of queued value labels so that they do not overlap, and draws those that find
 * room. Both entry points resolve one style for the batch, measure each text, sort the caller's
 * records in place and visit them in the order labelVisitPosition() gives. Each label drawn is
 * first entered in a collision index that later ones are searched against, so the visiting order
 * decides which labels win a crowded spot. A label without room is dropped silently, and the
 * records are left in the vector with their widths filled in.
 */
#include "painters/series/ValueLabels.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "paint/AreaBorderPainter.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/LabelCollisionIndex.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
/// Room left and right of the text inside every label.
constexpr int32_t kTextMargin = 4;

/// What every label of one batch shares: colours, the box's padding and insets, the height.
struct LabelStyle {
  bool boxed = false;
  uint32_t background = kOpaqueWhite;
  uint32_t text = kOpaqueBlack;
  uint32_t border = kOpaqueBlack;
  core::KyBorderDescription borderDescription;
  int32_t pad = 0;
  int32_t sideInset = 0;
  int32_t topInset = 0;
  int32_t bottomInset = 0;
  int32_t height = 0;
};

uint32_t opaque(uint32_t color) { return color | 0xFF000000u; }

LabelStyle labelStyle(const PaintContext& paint, bool plain) {
  const ChartSource& chart = *paint.chart;
  const ChartProperties& props = chart.properties();
  const ChartStyleView style = chart.styleObject();
  LabelStyle out;
  // A plain batch keeps black text on white whatever the chart's colours are, but whether it is
  // boxed and which border it has still come from the properties.
  if (!plain) {
    if (!props.LabelBackColor.isAutomatic())
      out.background = opaque(style.resolveColor(out.background, props.LabelBackColor));
    // An automatic label colour falls back to the plot area's text colour, and only if that
    // resolves to nothing else does the black default remain.
    const core::Color& text =
        props.LabelTextColor.isAutomatic() ? props.PlotAreaTextColor : props.LabelTextColor;
    out.text = opaque(style.resolveColor(out.text, text));
    if (!props.LabelBorderColor.isAutomatic())
      out.border = opaque(style.resolveColor(out.border, props.LabelBorderColor));
  }
  out.height = paint.calculation ? paint.calculation->valueLabelFontHeight : 0;
  out.boxed = !props.TransparentLabel;
  if (!out.boxed) return out;
  out.pad = 4;
  out.borderDescription.style = 0;
  out.borderDescription.width = 0;
  style.resolveBorder(props.LabelBorder, out.borderDescription);
  const int32_t kind = out.borderDescription.style;
  const int32_t w = std::max(0, out.borderDescription.width);
  // The room one border side takes: the line width, or three times that for kinds 5 and 200. Kind
  // 0 and unlisted kinds take none.
  int32_t t = 0;
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      t = w;
      break;
    case 5:
    case 200:
      t = addPixels(0, int64_t{3} * w);
      break;
    default:
      break;
  }
  // Kinds with a border all round widen and heighten the box by both sides; 4 and 5 add room only
  // at the bottom, 7 only at the top. Kind 200 with width 1 gives t 3, pad 10 and a height 6
  // larger, while kind 5 with width 2 gives t 6, keeps pad 4 and adds 6 to the height.
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 200:
      out.pad = addPixels(4, int64_t{2} * t);
      out.sideInset = out.topInset = out.bottomInset = t;
      out.height = addPixels(out.height, int64_t{2} * t);
      break;
    case 4:
    case 5:
      out.bottomInset = t;
      out.height = addPixels(out.height, t);
      break;
    case 7:
      out.topInset = t;
      out.height = addPixels(out.height, t);
      break;
    default:
      break;
  }
  return out;
}

int32_t measuredWidth(grphcs::IGraphics& target, const tql::WString& text,
                      const core::KyLogFont& font, const LabelStyle& style) {
  // Zero marks a label that cannot be shown, because its text is empty or measuring failed, and
  // the placing loops skip it. Otherwise the padding and margin are added: a text 30 wide in a
  // borderless box gives 30 + 4 + 4 = 38.
  if (text.empty()) return 0;
  core::Rect box;
  if (FAILED(target.measureText(text.c_str(), -1, 0, 0, font, 1, &box))) return 0;
  return addPixels(addPixels(rectWidth(box), style.pad), kTextMargin);
}

/// Takes rect in the index, then draws the box, its border and the text inside it.
void drawPlacedLabel(grphcs::IGraphics& target, LabelCollisionIndex& index, core::Rect rect,
                     const tql::WString& text, const core::KyLogFont& font, const LabelStyle& style,
                     int32_t alignment) {
  // The index gets the whole box before the insets below shrink rect, which is a copy, so later
  // labels keep clear of the border too.
  index.add(rect);
  if (style.boxed) {
    const grphcs::BrushSpec background(style.background);
    target.fillRectangle(&background, rect, nullptr);
    AreaBorderPainter(&target).draw(style.borderDescription, rect, style.background, style.border,
                                    0.0);
    rect.left = addPixels(rect.left, style.sideInset);
    rect.right = addPixels(rect.right, -int64_t{style.sideInset});
    rect.top = addPixels(rect.top, style.topInset);
    rect.bottom = addPixels(rect.bottom, -int64_t{style.bottomInset});
  }
  const grphcs::BrushSpec brush(style.text);
  const grphcs::TextOptions options{alignment, 1, true, true, false, 0, 4};
  target.drawText(text.c_str(), -1, rect, font, &brush, options);
}

/// The box of a label on one side of its anchor, tried by the slide search away from it.
bool placeOnSide(const LabelCollisionIndex& index, const core::Rect& bounds, int32_t left,
                 int32_t right, int32_t y, int32_t height, bool above, core::Rect& rect) {
  // The anchor row is the edge next to the point: with y 100 and height 16 the box covers 84 to
  // 100 above, or 100 to 116 below. It must fit the bounds there before the search may slide it
  // away from the anchor.
  rect = above ? core::Rect(left, addPixels(y, -int64_t{height}), right, y)
               : core::Rect(left, y, right, addPixels(y, height));
  if (rect.top < bounds.top || rect.bottom > bounds.bottom) return false;
  return findFreeLabelSlotVertical(index, above, rect);
}

}  // namespace

void drawValueLabel(const PaintContext& paint, std::vector<LabelRecord>& labels,
                    grphcs::IGraphics* target, bool plain, const core::KyLogFont& font,
                    const core::Rect& bounds, bool startAtX, bool allowFlip,
                    const core::Rect& reserved) {
  if (!target || labels.empty()) return;
  const LabelMarkupScope markup(paint.tagger);
  const LabelStyle style = labelStyle(paint, plain);
  for (LabelRecord& label : labels) label.width = measuredWidth(*target, label.text, font, style);
  LabelCollisionIndex index;
  index.reset(bounds);
  // The reserved area is entered like a label already drawn, so it must be in the index before the
  // first search.
  if (reserved != core::kEmptyRect) index.add(reserved);
  // The stable sort keeps labels at the same y in the order they were queued, which makes the
  // result repeatable.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const LabelRecord& a, const LabelRecord& b) { return a.y < b.y; });
  const int32_t count = static_cast<int32_t>(std::min<std::size_t>(labels.size(), INT32_MAX));
  for (int32_t visit = 0; visit < count; ++visit) {
    const LabelRecord& label = labels[static_cast<std::size_t>(labelVisitPosition(visit, count))];
    if (label.width == 0) continue;
    int32_t left = 0;
    if (startAtX) {
      left = label.x == bounds.left ? addPixels(label.x, 1) : label.x;
    } else {
      // Centred labels are kept at least one pixel inside the left bound.
      left = addPixels(label.x, -int64_t{label.width / 2});
      if (left <= bounds.left) left = addPixels(bounds.left, 1);
    }
    int32_t right = addPixels(left, label.width);
    // A label past the right bound is moved back to end on it, and dropped if it then no longer
    // starts inside the left one. With bounds 0 to 200, a label 40 wide centred on 190 moves from
    // 170 to 160; one 200 wide would start at 0 and is dropped.
    if (right > bounds.right) {
      right = bounds.right;
      left = addPixels(bounds.right, -int64_t{label.width});
      if (left < addPixels(bounds.left, 1)) continue;
    }
    core::Rect rect;
    // The preferred side is tried first and the opposite one only if flipping is allowed. A failed
    // try may leave rect changed, but the second call builds it anew.
    if (!placeOnSide(index, bounds, left, right, label.y, style.height, label.above, rect) &&
        !(allowFlip &&
          placeOnSide(index, bounds, left, right, label.y, style.height, !label.above, rect)))
      continue;
    drawPlacedLabel(*target, index, rect, label.text, font, style, startAtX ? 0 : 1);
  }
}

void drawBarValueLabel(const PaintContext& paint, std::vector<BarLabelRecord>& labels,
                       grphcs::IGraphics* target, bool plain, const core::KyLogFont& font,
                       const core::Rect& bounds) {
  if (!target || labels.empty()) return;
  const LabelMarkupScope markup(paint.tagger);
  const LabelStyle style = labelStyle(paint, plain);
  for (BarLabelRecord& label : labels)
    label.width = measuredWidth(*target, label.text, font, style);
  LabelCollisionIndex index;
  index.reset(bounds);
  // Sorted by x rather than y, as these labels are moved sideways in the search for room.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const BarLabelRecord& a, const BarLabelRecord& b) { return a.x < b.x; });
  const int32_t count = static_cast<int32_t>(std::min<std::size_t>(labels.size(), INT32_MAX));
  for (int32_t visit = 0; visit < count; ++visit) {
    const BarLabelRecord& label =
        labels[static_cast<std::size_t>(labelVisitPosition(visit, count))];
    if (label.width == 0) continue;
    int32_t left = 0;
    // Alignment says which part of the label sits at x: 2 its right edge, 0 its left edge, 1 its
    // middle. Unlike in drawValueLabel(), a label that does not fit is dropped here instead of
    // being shifted back inside.
    switch (label.alignment) {
      case 2:
        left = addPixels(label.x, -int64_t{label.width});
        if (!(left > bounds.left)) continue;
        break;
      case 0:
        left = label.x;
        // The sum is taken in 64 bits so that a large x cannot overflow; ending exactly on the
        // right bound still fits.
        if (int64_t{label.x} + label.width > bounds.right) continue;
        break;
      case 1:
        left = addPixels(label.x, -int64_t{label.width / 2});
        // A centred label must be strictly narrower than its room: a width of 40 in a room of 40
        // is dropped.
        if (!(label.width < label.room)) continue;
        break;
      default:
        // No other alignment places a label.
        continue;
    }
    // The box is centred vertically on the anchor: y 100 and height 16 give rows 92 to 108.
    const int32_t top = addPixels(label.y, -int64_t{style.height / 2});
    core::Rect rect(left, top, addPixels(left, label.width), addPixels(top, style.height));
    if (!findFreeLabelSlotLeft(index, rect)) continue;
    drawPlacedLabel(*target, index, rect, label.text, font, style, label.alignment);
  }
}

}  // namespace chart
