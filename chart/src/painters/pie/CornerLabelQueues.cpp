/*
 * Turns sector angles into stored label records and later paints them all in one go. filePieLabel
 * works out the leader line and text rectangle of one sector and passes the record to file, which
 * picks the quarter's queue. drawLabels sorts the four queues, has layoutPieLabelColumn spread
 * each of them and then draws what is still placed. Spreading changes only labelY and placed; the
 * rectangle keeps its filed position and is shifted at drawing time. File every sector before
 * drawing, because spreading compares neighbours, and pass both steps the same PieLabelBox,
 * because the rectangles are sized with its height and drawn with its insets.
 */
#include "painters/pie/CornerLabelQueues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ChartProperties.h"
#include "paint/AreaBorderPainter.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartStyleView.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "painters/pie/PieGeometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
/// A label box up to this many pixels too narrow for its text grows towards the pie.
constexpr int32_t kBoxGrowth = 4;

uint32_t styleColor(const ChartSource& chart, const core::Color& color) {
  uint32_t argb = 0;
  return chart.styleObject().resolveColor(argb, color);
}

// Hit regions need both a record store to put them in and an interactive chart.
bool recording(const PaintContext& context) {
  return context.records && context.chart->isInteractive();
}

/// Draws the placed labels of one queue in queue order.
void drawPieLabelColumn(const PaintContext& context, const core::KyLogFont& font,
                        const grphcs::BrushSpec& textBrush, const grphcs::PenSpec& leaderPen,
                        const CornerLabelQueues::Queue& queue, const grphcs::BrushSpec& boxBrush,
                        uint32_t borderColor, const PieLabelBox& box) {
  grphcs::IGraphics* target = context.target;
  const bool transparent = context.chart->properties().TransparentLabel;
  for (const PieLabelRecord& label : queue) {
    if (!label.placed) continue;
    core::Rect textRect = label.textRect;
    // The rectangle was built around outerY, so the distance the spreading moved labelY is applied
    // here to top and bottom alike. A label filed at 100 and moved to 92 shifts its rectangle up
    // by 8.
    const int32_t moved = label.labelY - label.outerY;
    textRect.top = addPixels(textRect.top, moved);
    textRect.bottom = addPixels(textRect.bottom, moved);
    if (!transparent) {
      core::Rect frame = textRect;
      // The width the text takes with its margin and 2 spare pixels. Text 50 wide with margin 16
      // needs 68, so a strip 120 wide shrinks to 68, while one of 68 or less keeps its full width.
      const int32_t needed = label.textWidth + box.margin + 2;
      if (label.textWidth < rectWidth(frame) - box.margin - 2) {
        // The frame hugs the text on the side away from the pie.
        if (label.leftSide)
          frame.left = addPixels(frame.right, -int64_t{needed});
        else
          frame.right = addPixels(frame.left, needed);
      }
      target->fillRectangle(&boxBrush, frame, nullptr);
      AreaBorderPainter(target).draw(box.border, frame, boxBrush.color, borderColor, 0.0);
      // The text rectangle is rebuilt from the frame, not from the filed strip, so the text and
      // the hit region below follow the shrunken frame.
      textRect =
          core::Rect(addPixels(frame.left, box.insetLeft), addPixels(frame.top, box.insetTop),
                     addPixels(frame.right, -int64_t{box.insetRight}),
                     addPixels(frame.bottom, -int64_t{box.insetBottom}));
    }
    // A label is one line: one too wide for its box ends with an ellipsis rather than wrapping
    // into a second line that the box has no room for.
    grphcs::TextOptions options;
    options.anchorMode = label.leftSide ? 2 : 0;
    options.lineMode = 0;
    options.wordWrap = false;
    options.optionA = true;
    options.optionB = false;
    options.optionC = 0;
    options.optionD = 3;
    target->drawText(label.text.c_str(), -1, textRect, font, &textBrush, options);
    // The sector end stays as filed while the outer end takes labelY, so the line of a moved label
    // changes its slope but still meets its box.
    target->drawLineXY(&leaderPen, label.anchorX, label.anchorY, label.outerX, label.labelY);
    if (recording(context)) {
      ChartHitRegion region;
      region.kind = ChartHitRegion::kQuadrilateral;
      // All four x values come first, then the four y values in the same corner order: left top,
      // left bottom, right bottom, right top. Changing one half alone would cross the outline.
      region.coordinates = {double(textRect.left),   double(textRect.left), double(textRect.right),
                            double(textRect.right),  double(textRect.top),  double(textRect.bottom),
                            double(textRect.bottom), double(textRect.top)};
      region.series = label.series;
      region.point = label.point;
      region.secondPoint = label.point;
      context.records->addHitRegion(region);
    }
  }
}

}  // namespace

HRESULT pieLabelFont(const PaintContext& context, core::KyLogFont& font) {
  return context.chart->properties().LabelFont.isAutomatic()
             ? context.chart->createFont(context.target, false, nullptr, font)
             : context.chart->createLabelFont(context.target, font);
}

// Margin and height must agree with the insets: filePieLabel tests the fit with the margin, and
// drawLabels derives the line spacing from the insets. For each border kind the height grows by
// exactly insetTop plus insetBottom.
PieLabelBox pieLabelBox(const PaintContext& context, int32_t textHeight) {
  PieLabelBox box;
  box.height = textHeight;
  const ChartProperties& props = context.chart->properties();
  if (props.TransparentLabel) return box;
  box.margin = 4;
  context.chart->styleObject().resolveBorder(props.LabelBorder, box.border);
  const int32_t kind = box.border.style;
  const int32_t width = box.border.width;
  // Stays 0 for kind 0 and for kinds not listed, which then keep the margin of 4 and the bare text
  // height.
  int32_t weight = 0;
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      weight = width;
      break;
    case 5:
    case 200:
      weight = 3 * width;
      break;
    default:
      break;
  }
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 200:
      // Both sides carry the border, hence twice the weight. Kind 200 with width 2 has weight 6,
      // which gives margin 16, 12 more pixels of height and insets of 6.
      box.margin = 2 * weight + 4;
      box.height += 2 * weight;
      box.insetLeft = box.insetRight = box.insetTop = box.insetBottom = weight;
      break;
    case 4:
    case 5:
      // Underlines: the border runs under the text.
      box.height += weight;
      box.insetBottom = weight;
      break;
    case 7:
      box.height += weight;
      box.insetTop = weight;
      break;
    default:
      break;
  }
  return box;
}

// Each upper bound belongs to the lower quarter, so exactly pi/2 is queue 0 and exactly pi is
// queue 1. The leftSide and above-or-below tests in filePieLabel use the same bounds and must
// change together with these.
int32_t CornerLabelQueues::quadrantOf(double a) {
  if (a <= kPi / 2.0) return 0;
  if (a <= kPi) return 1;
  if (a <= 3.0 * kPi / 2.0) return 2;
  return 3;
}

void CornerLabelQueues::file(PieLabelRecord record, double midAngle) {
  const int32_t quadrant = quadrantOf(midAngle);
  Queue& queue = m_queues[static_cast<std::size_t>(quadrant)];
  // Clockwise from the top, the upper right and lower left quarters are walked away from their end
  // of the plot, the other two towards it. Adding those at the front puts the label nearest the
  // plot's top or bottom at position 0 in all four.
  if (quadrant == 0 || quadrant == 2)
    queue.push_back(std::move(record));
  else
    queue.push_front(std::move(record));
}

bool CornerLabelQueues::empty() const {
  return std::all_of(m_queues.begin(), m_queues.end(),
                     [](const Queue& queue) { return queue.empty(); });
}

void CornerLabelQueues::filePieLabel(grphcs::IGraphics* target, const core::KyLogFont& font,
                                     const PieLabelBox& box, const PieLabelPlace& place,
                                     const tql::WString& text, double start, double end,
                                     bool exploded, int32_t series) {
  const double a = pie_label_mid_angle(end, start);
  const core::Point offset = place.donut ? core::Point(0, 0) : place.offset;
  // Without a hole the radius comes from defaultRadius and outerRadius is not read.
  double r =
      place.innerRadius != 0.0 ? place.outerRadius : static_cast<double>(place.defaultRadius);
  double ry = r * place.squash;
  double gap = 4.0;
  const bool outermost = !place.donut || place.point == place.pointCount - 1;
  if (outermost) {
    // The gap is at least 4 pixels. A labelDistance of 30 gives 15 for a sector that stays in
    // place, while an exploded one keeps 4.
    if (!exploded && place.labelDistance / 2.0 > gap) gap = place.labelDistance / 2.0;
  } else {
    // Inner rings are labelled from the middle of the ring.
    r -= (r - place.innerRadius) / 2.0;
    ry -= (ry - place.squash * place.innerRadius) / 2.0;
  }
  const double c = std::cos(a);
  const double s = std::sin(a);
  PieLabelRecord record;
  record.text = text;
  // The leader line starts 2 pixels beyond the radius and ends gap pixels beyond it. Screen y
  // grows downwards, so the sine term and the upward offset are both subtracted for y.
  record.outerX = addPixels(place.centre.x + int64_t{roundPixel((gap + r) * c)}, offset.x);
  record.outerY =
      addPixels(place.centre.y - int64_t{roundPixel((gap + ry) * s)}, -int64_t{offset.y});
  record.anchorX = addPixels(place.centre.x + int64_t{roundPixel((r + 2.0) * c)}, offset.x);
  record.anchorY =
      addPixels(place.centre.y - int64_t{roundPixel((ry + 2.0) * s)}, -int64_t{offset.y});
  if (place.threeD && outermost && record.outerY > place.centre.y) {
    // Below the centre the label clears the wall.
    record.outerY = addPixels(record.outerY, place.depth);
    record.anchorY = addPixels(record.anchorY, place.depth);
  }
  record.labelY = record.outerY;
  record.leftSide = a > kPi / 2.0 && a <= 3.0 * kPi / 2.0;
  core::Rect& rect = record.textRect;
  // Upper labels stand on the leader line's height and lower ones hang from it, so a box extends
  // away from the horizontal diameter.
  if (a <= kPi) {
    rect.top = addPixels(record.outerY, -int64_t{box.height});
    rect.bottom = record.outerY;
  } else {
    rect.top = record.outerY;
    rect.bottom = addPixels(record.outerY, box.height);
  }
  if (record.leftSide) {
    rect.left = place.area.left;
    rect.right = record.outerX;
  } else {
    rect.left = record.outerX;
    rect.right = place.area.right;
  }
  // With no target, an empty text or a failed measurement textWidth stays 0, and the label is
  // still filed.
  core::Rect measured;
  if (target && !text.empty() &&
      SUCCEEDED(target->measureText(text.c_str(), -1, 0, 0, font, 1, &measured)))
    record.textWidth = rectWidth(measured);
  // Negative when the text does not fit. A strip of 60 with text 58 and margin 4 gives -2, so its
  // pie side moves by 2; from -4 on the strip is left as it is and the text is cut with an
  // ellipsis.
  const int32_t slack = rectWidth(rect) - record.textWidth - box.margin;
  if (slack < 0 && -slack < kBoxGrowth) {
    if (record.leftSide)
      rect.right = addPixels(rect.right, -int64_t{slack});
    else
      rect.left = addPixels(rect.left, slack);
  }
  record.series = series;
  record.point = place.point;
  file(std::move(record), a);
}

void CornerLabelQueues::drawLabels(const PaintContext& context, const PieLabelBox& box) {
  if (!context.target || !context.chart || !context.calculation || empty()) return;
  const ChartSource& chart = *context.chart;
  const ChartProperties& props = chart.properties();
  const bool monochrome = context.monochrome;
  const uint32_t boxColor = monochrome || props.LabelBackColor.isAutomatic()
                                ? kOpaqueWhite
                                : styleColor(chart, props.LabelBackColor);
  const uint32_t textColor = monochrome ? kOpaqueBlack : styleColor(chart, props.LabelTextColor);
  const uint32_t borderColor = monochrome || props.LabelBorderColor.isAutomatic()
                                   ? kOpaqueBlack
                                   : styleColor(chart, props.LabelBorderColor);
  core::KyLogFont font;
  // Without a font nothing is drawn, and the queues stay as they were filed.
  if (FAILED(pieLabelFont(context, font))) return;
  const grphcs::BrushSpec boxBrush(boxColor);
  const grphcs::BrushSpec textBrush(textColor);
  grphcs::PenSpec leaderPen;
  leaderPen.color = textColor;
  leaderPen.width = 1.0f;
  LabelMarkupScope group(context.tagger);

  auto byHeight = [](const PieLabelRecord& a, const PieLabelRecord& b) {
    return a.labelY < b.labelY;
  };
  auto byDepth = [](const PieLabelRecord& a, const PieLabelRecord& b) {
    return a.labelY > b.labelY;
  };
  // Filing order follows the angle, but exploded offsets can put heights out of that order, and
  // the spreading needs them sorted from the limit outwards. A stable sort keeps labels of equal
  // height in filing order.
  std::stable_sort(m_queues[0].begin(), m_queues[0].end(), byHeight);
  std::stable_sort(m_queues[1].begin(), m_queues[1].end(), byHeight);
  std::stable_sort(m_queues[2].begin(), m_queues[2].end(), byDepth);
  std::stable_sort(m_queues[3].begin(), m_queues[3].end(), byDepth);

  // One text line with its insets and 2 pixels between boxes. The limits lie one such line inside
  // the plot, so an upper box ending at its limit, or a lower one starting there, still fits.
  const int32_t line =
      context.calculation->valueLabelFontHeight + box.insetTop + box.insetBottom + 2;
  const core::Rect& plot = context.calculation->plotRect;
  layoutPieLabelColumn(m_queues[0], true, addPixels(plot.top, line), line);
  layoutPieLabelColumn(m_queues[1], true, addPixels(plot.top, line), line);
  layoutPieLabelColumn(m_queues[2], false, addPixels(plot.bottom, -int64_t{line}), line);
  layoutPieLabelColumn(m_queues[3], false, addPixels(plot.bottom, -int64_t{line}), line);
  for (const Queue& queue : m_queues)
    drawPieLabelColumn(context, font, textBrush, leaderPen, queue, boxBrush, borderColor, box);
}

// The label farthest from the limit, the last one, is neither moved nor hidden; the others give
// way to it. A queue of one label is therefore left untouched.
void layoutPieLabelColumn(CornerLabelQueues::Queue& queue, bool up, int32_t limit, int32_t gap) {
  const int32_t n = static_cast<int32_t>(queue.size());
  if (n == 0) return;
  auto towardLimit = [up](PieLabelRecord& label, int64_t by) {
    label.labelY = addPixels(label.labelY, up ? -by : by);
  };
  // False for a label at the limit or already beyond it, which must not be pushed further out.
  auto insideLimit = [up, limit](const PieLabelRecord& label) {
    return up ? label.labelY > limit : label.labelY < limit;
  };
  // Widened before subtracting, so that coordinates far apart cannot overflow.
  auto distance = [](int32_t a, int32_t b) -> int64_t { return std::llabs(int64_t{a} - b); };
  // Each pass moves one label or hides one, which settles any column; the bound only keeps a
  // column of thousands of labels from taking unbounded time.
  const int64_t maxPasses = std::min<int64_t>(64 + 4 * int64_t{n} * n, int64_t{1} << 16);
  bool overlap = true;
  // A pass ends at its first move or hiding and the next starts again from the far end, as a moved
  // label may now crowd its neighbour. With gap 14 and limit 20, heights 64, 80, 90 settle at 62,
  // 76, 90.
  for (int64_t pass = 0; overlap && pass < maxPasses; ++pass) {
    overlap = false;
    int64_t shift = 0;
    int32_t start = 0;
    for (int32_t i = n - 1; i >= 1;) {
      PieLabelRecord& previous = queue[static_cast<std::size_t>(i - 1)];
      if (!previous.placed) {
        --i;
        continue;
      }
      if (shift == 0) {
        // Hidden labels are stepped over, so the distance is taken to the next label that will be
        // drawn.
        int32_t k = i;
        while (k <= n - 2 && !queue[static_cast<std::size_t>(k)].placed) ++k;
        const int64_t d = distance(previous.labelY, queue[static_cast<std::size_t>(k)].labelY);
        if (d < gap) {
          shift = gap - d;
          // Remembers the overlapping pair while the shift is passed on towards the limit. If even
          // the first label cannot move, the pair's member nearer the limit is hidden: at limit 20
          // with gap 14, heights 20 and 26 lose the one at 20.
          start = i;
          overlap = true;
          continue;  // the same label again, now with a shift to pass on
        }
        if (d > gap) {
          // Takes back earlier movement once there is room, but not past the filed height. Filed
          // at 50, now at 42, with the next label at 60 and gap 14, it returns by min(8, 4) to 46.
          const int64_t back = std::min(distance(previous.labelY, previous.outerY), d - gap);
          if (back > 0) towardLimit(previous, -back);
        }
        --i;
        continue;
      }
      if (i - 1 > 0) {
        const PieLabelRecord& before = queue[static_cast<std::size_t>(i - 2)];
        const int64_t e = distance(previous.labelY, before.labelY);
        // There is room for the whole shift without touching the label before.
        if (e > shift + gap) {
          towardLimit(previous, shift);
          break;
        }
        // This label has no room of its own, so the same shift is tried on the one before it.
        if (e <= gap) {
          --i;
          continue;
        }
        // Only part of the shift fits. The label takes that part, and the next pass finds the
        // remaining overlap.
        towardLimit(previous, e - gap);
        break;
      }
      // The first label: up to the limit, or the label that overlaps is hidden.
      if (distance(previous.labelY, limit) > shift && insideLimit(previous))
        towardLimit(previous, shift);
      else if (previous.labelY != limit && insideLimit(previous))
        previous.labelY = limit;
      else
        queue[static_cast<std::size_t>(start - 1)].placed = false;
      break;
    }
  }
}

}  // namespace chart
