/*
 * Lays out and draws a scale that runs along a vertical edge: its line, its marks and its labels.
 * The two update methods set flags that the layout reads, so they must run before measure. measure
 * chooses the text angle, the number of staggered rows and the label multiplier, and returns the
 * margins the labels need. drawLabels reads those choices back from the members and repeats the
 * same spacing arithmetic, so the two have to change together. Texts and widths come from the
 * generator, whose labels measure may have remade in coarser steps.
 */
#include "painters/scales/VerticalAxisElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelTruncation.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int32_t kPasses = 3;

// The drawing call takes a 32-bit length, so a longer text is clamped instead of wrapping to a
// negative count.
int32_t textLength(const tql::WString& text) {
  return static_cast<int32_t>(std::min<size_t>(text.size(), 0x7FFFFFFF));
}

}  // namespace

// Bar categories own a slot each, so measure divides the length by the label count and not by the
// gaps between labels.
bool VerticalAxisElement::updateCellMode() {
  m_isCellMode = isBarType(chartType());
  return m_isCellMode;
}

// When set, label 0 stands at the top and the labels run downwards. Only a points scale can be
// reversed; without a chart the answer is false.
bool VerticalAxisElement::updateReversed() {
  m_isReversed = scaleKind() == static_cast<int32_t>(ScaleKind::Points) && m_chart &&
                 m_chart->isBarPointsOrderTopDown();
  return m_isReversed;
}

// A mirrored 3-D view swaps the sides, so "inside" means right in the plain view and left in the
// mirrored one.
bool VerticalAxisElement::areLabelsRight() const {
  return isMirroredIsometricView() ? !m_areLabelsInside : m_areLabelsInside;
}

int32_t VerticalAxisElement::labelWidth(int32_t index) const {
  return m_generator->labelWidth(index);
}

// The result is four margin widths around the plot, not a position. Without any text it is empty.
core::Rect VerticalAxisElement::measure(const core::Rect& area, int32_t length,
                                        double startFraction, grphcs::IGraphics* target, double) {
  if (!m_generator || !m_generator->hasText()) return core::Rect();
  m_labelMultiplier = 1;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t n = m_generator->labelCount();
  int32_t widest = m_generator->maxLabelWidth();
  const int32_t h = m_generator->lineHeight();
  if (n == 0) return core::Rect();
  const double fullLength = length;
  // Five labels on 400 pixels stand 100 apart, as there are four gaps; in cell mode each gets 80.
  double spacing = n <= 1 ? fullLength : (m_isCellMode ? fullLength / n : fullLength / (n - 1));
  double angle = 0.0;
  // Without a set angle, the text is turned upright once the widest label takes more than half the
  // area: 60 pixels in an area of 100 gives 90 degrees.
  if (!m_scale->getLabelAngleDegrees(angle)) angle = widest > rectWidth(area) / 2 ? 90.0 : 0.0;
  angle = normalizeAngle(angle);
  m_labelAngle = angle;
  const double radians = angle * kPi / 180.0;
  const double S = std::fabs(std::sin(radians));
  const double C = std::fabs(std::cos(radians));
  bool mayStagger = true;
  // An alias of the margin on the label side, so clearing left and right further down clears it
  // too.
  int32_t& labelSide = m_areLabelsInside ? right : left;
  double axis = length;

  // Margins and label step depend on each other. Pass 0 finds margins with no labels dropped; the
  // later passes pick a step for those margins and measure again. The spacing is always derived
  // from the full length, so the margins act through the start offset.
  for (int32_t pass = 0; pass < kPasses; ++pass) {
    if (pass >= 1) {
      const core::Point first(addPixels(area.left, left), addPixels(area.bottom, -int64_t{bottom}));
      const core::Point second(addPixels(area.left, left), addPixels(area.top, top));
      axis = std::fabs(double(second.y) - first.y);
      const int32_t offset = truncatePixel(fractionToPixels(startFraction, truncatePixel(axis)));
      const int32_t k = computeLabelStep(first, second, area, spacing, offset);
      if (k != 1) {
        // A values scale is better served by rounder, coarser steps than by dropped labels. A k of
        // 2 or 3 asks for one place, 4 for two. The labels are remade, so count, widest text and
        // spacing must be read again.
        if (m_generator->canCoarsen() && m_generator->coarsen(k / 2, target)) {
          n = m_generator->labelCount();
          widest = m_generator->maxLabelWidth();
          spacing = (n <= 1 ? fullLength : fullLength / (n - 1)) * m_labelMultiplier;
        } else {
          // Otherwise labels are skipped: a multiplier of 1 and k = 3 keep labels 0, 3, 6 and so
          // on. The widest text is taken from the kept ones, and spacing becomes the distance
          // between two kept labels.
          m_labelMultiplier = m_labelMultiplier + k - 1;
          widest = 0;
          for (int32_t i = 0; i < n; i += m_labelMultiplier)
            widest = std::max(widest, labelWidth(i));
          spacing = n <= 1 ? fullLength : fullLength / (n - 1) * m_labelMultiplier;
        }
      }
    }
    const int32_t offset = truncatePixel(fractionToPixels(startFraction, truncatePixel(axis)));
    // Upright labels are first spread over several rows, label i going to row i modulo rows, and
    // the fewest rows that fit win. This is tried once, with the multiplier still 1, before any
    // label is dropped.
    if (isVerticalText(angle) && mayStagger) {
      left = top = right = bottom = 0;
      const int32_t maxRows = m_scale->getEffectiveMaxLabelRows();
      for (int32_t rows = 1; rows <= maxRows; ++rows) {
        bool fits = true;
        for (int32_t row = 0; row < rows && row < n && fits; ++row) {
          int32_t previousHalf = 0;
          for (int32_t i = row; i < n; i += rows) {
            const int32_t half = labelWidth(i) / 2;
            if (i == row) {
              // The first label of a row sticks out past the axis start by half its length less
              // its distance from there. With half 30 and spacing 40, label 0 needs 30 pixels and
              // label 1 none.
              const int32_t t = roundPixel(half - i * spacing - offset);
              int32_t& startMargin = m_isReversed ? top : bottom;
              // Neighbours in a row need both halves plus a line height between their centres.
              // Halves of 30 and 20 with h = 12 need 62: a spacing of 40 fails in one row but
              // gives 80 in two.
              startMargin = std::max(startMargin, t);
            } else if (previousHalf + half + h > rows * spacing / m_labelMultiplier) {
              fits = false;
              break;
            }
            if (i + rows >= n) {
              const int32_t t = roundPixel(half - (n - 1 - i) * spacing - offset);
              int32_t& endMargin = m_isReversed ? bottom : top;
              endMargin = std::max(endMargin, t);
            }
            previousHalf = half;
          }
        }
        if (fits) {
          m_labelRows = rows;
          m_labelMultiplier = 1;
          // One line height per row plus one for the gap: two rows at h = 12 take 36 pixels.
          labelSide = addPixels(0, (int64_t{rows} + 1) * h);
          return core::Rect(left, top, right, bottom);
        }
      }
      // No number of rows fits, so the layout returns to a single row and the next pass thins the
      // labels out.
      mayStagger = false;
      m_labelRows = 1;
      m_labelMultiplier = 1;
      spacing = n <= 1 ? fullLength : fullLength / (n - 1);
      continue;
    }
    if (isVerticalText(angle)) {
      // The last label that is kept: with n = 10 and a multiplier of 4 it is 8. past is the
      // distance from it to the axis end, here one label place, which reduces the margin needed
      // there.
      const int32_t last = (n - 1) - ((n - 1) % m_labelMultiplier);
      const int32_t past = roundPixel((n - last - 1) * spacing / m_labelMultiplier);
      if (!m_isReversed) {
        bottom = labelWidth(0) / 2 - offset;
        top = labelWidth(last) / 2 - past - offset;
      } else {
        bottom = labelWidth(last) / 2 - past - offset;
        top = labelWidth(0) / 2 - offset;
      }
      bottom = std::max(0, bottom);
      top = top < 0 ? 0 : std::max(top, h / 2);
      continue;
    }
    // Slanted text runs past one end of the axis. For these angles it hangs towards the bottom,
    // otherwise it rises towards the top, and the larger margin goes to that end.
    const bool leansToStart =
        m_areLabelsInside ? (angle > 90.0 && angle < 180.0) || (angle > 270.0 && angle < 360.0)
                          : (angle > 0.0 && angle < 90.0) || (angle > 180.0 && angle < 270.0);
    int32_t overrun = 0;
    for (int32_t i = 0; i < n; i += m_labelMultiplier) {
      const int32_t index = m_isReversed ? n - 1 - i : i;
      const int32_t position = leansToStart
                                   ? roundPixel(index * spacing / m_labelMultiplier)
                                   : roundPixel((n - 1 - index) * spacing / m_labelMultiplier);
      const int32_t extent = std::max(roundPixel(labelWidth(i) * S), h);
      // position is measured from the end the text leans to, so a label 60 high at position 40
      // overruns by 20. One that stays inside still counts for half a line.
      int32_t reach = extent - position;
      if (reach < 0) reach = h / 2;
      overrun = std::max(overrun, reach);
    }
    const int32_t rise = roundPixel(h * S * 0.5 + overrun) + h / 4 - offset;
    if (leansToStart) {
      bottom = std::max(0, rise);
      top = std::max(0, (3 * h) / 4 - offset);
    } else {
      top = isHorizontalText(angle) ? std::max(0, (3 * h) / 4 - offset) : std::max(0, rise);
      bottom = (3 * h) / 4 - offset;
    }
    labelSide = std::max(roundPixel(widest * C), h);
  }
  // Adds the gap between text and axis. For level text 80 wide and h = 12 the side margin becomes
  // 86; upright text in one row has set no width above and gets 18.
  labelSide = addPixels(labelSide, roundPixel((S + 0.5) * h));
  return core::Rect(left, top, right, bottom);
}

// Starts at 1 and returns the first step at which neighbouring labels keep clear, giving up once
// the step reaches the label count. Without labels it returns 0. It uses the angle, rows and
// multiplier that measure has set.
int32_t VerticalAxisElement::computeLabelStep(const core::Point& first, const core::Point& second,
                                              const core::Rect&, double spacing,
                                              int32_t offset) const {
  if (!m_generator) return 0;
  const int32_t n = m_generator->labelCount();
  if (n == 0) return 0;
  int32_t k = 1;
  core::Point start = first;
  // A reversed scale counts from the top end, so the signs of spacing and offset flip with the
  // start point.
  if (m_isReversed) {
    spacing = -spacing;
    start = second;
    offset = -offset;
  }
  const double C = std::fabs(std::cos(m_labelAngle * kPi / 180.0));
  const int32_t h = m_generator->lineHeight();
  if (isVerticalText(m_labelAngle)) {
    const double along = spacing / m_labelMultiplier;
    const int32_t rows = std::max(m_labelRows, 1);
    for (;;) {
      bool grew = false;
      for (int32_t row = 0; row < rows; ++row) {
        bool hasPrevious = false;
        int64_t previousTop = 0;
        for (int32_t i = row; i < n; i += rows * k) {
          const int32_t half = labelWidth(i) / 2;
          const double distance = m_labelAngle == 90.0 ? i * along - half : i * along + half;
          int64_t labelTop = int64_t{start.y} - roundPixel(distance) - offset;
          if (!m_isReversed) labelTop -= 2 * half;
          // Two tops must differ by the label's own length plus a line: half 20 and h 12 need 52,
          // so labels 30 apart need a step of 2.
          if (hasPrevious && int64_t{h} + 2 * half > std::llabs(previousTop - labelTop)) {
            // The break leaves just this row; the remaining rows are tested with the larger step.
            // Since earlier rows may have passed with the smaller one, the outer loop repeats
            // until a full round changes nothing.
            ++k;
            grew = true;
            break;
          }
          previousTop = labelTop;
          hasPrevious = true;
        }
      }
      if (!grew || k >= n) return k;
    }
  }
  const double angle = m_labelAngle;
  const bool widthOfPrevious =
      m_isReversed ? (angle > 0.0 && angle < 90.0) || (angle > 180.0 && angle < 270.0)
                   : (angle > 90.0 && angle < 180.0) || (angle > 270.0 && angle < 360.0);
  const double stride = std::fabs(spacing);
  for (;;) {
    bool restart = false;
    for (int32_t i = k; i < n; i += k) {
      const int32_t j = widthOfPrevious ? i - 1 : i;
      // Labels collide only if they are too close both across the lines and along the text. With
      // level text, h = 12, stride 10 and width 40, step 1 fails on both counts, and step 2 passes
      // because 20 exceeds 12.
      if (h > k * stride * C && labelWidth(j) + h / 2 > k * stride) {
        ++k;
        if (k >= n) return k;
        restart = true;
        break;
      }
    }
    if (!restart) return k;
  }
}

void VerticalAxisElement::drawAxis(grphcs::IGraphics& target, const core::Rect&, bool monochrome,
                                   double unit, double scaleFactor) {
  AxisStroke stroke;
  if (!drawAxisLine(target, monochrome, scaleFactor, stroke)) return;
  core::Point first = stroke.first;
  core::Point second = stroke.second;
  if (m_isReversed) {
    unit = -unit;
    std::swap(first, second);
  }
  // A zero step would never move the tick walk forward.
  if (std::fabs(unit) < kEpsilon) return;
  int32_t marks = stroke.marks;
  // Automatic marks stand on the side of the labels, so they swap in a mirrored view just as
  // areLabelsRight does. Marks set explicitly are not swapped.
  if (marks == kMarksAuto) {
    marks = m_areLabelsInside ? kMarksInside : kMarksOutside;
    if (isMirroredIsometricView()) marks = marks == kMarksInside ? kMarksOutside : kMarksInside;
  }
  const grphcs::PenSpec& pen = stroke.pen;
  const double tick = tickSpacing(unit);
  const int32_t length = stroke.tickLength;
  const int32_t x = first.x;
  // The step is negated because y falls towards the top; on a reversed scale unit is already
  // negative, so the walk goes down.
  walkTicks(first.y, -tick, addPixels(first.y, -int64_t{second.y}), [&](int32_t y) {
    switch (marks) {
      case kMarksOutside:
        target.drawLineXY(&pen, x, y, x - length, y);
        break;
      case kMarksInside:
        target.drawLineXY(&pen, x, y, x + length, y);
        break;
      case kMarksCenter:
        target.drawLineXY(&pen, x + length, y, x - length, y);
        break;
      default:
        break;
    }
  });
}

void VerticalAxisElement::drawLabels(grphcs::IGraphics& target, const core::Rect& plot,
                                     bool monochrome, double unit, int32_t cellOffset,
                                     std::vector<TextQuadRecord>* regions) {
  if (!m_generator || !m_chart) return;
  // The distance between two drawn labels: unit 20, multiplier 2 and label step 3 give 120 pixels.
  double spacing = m_labelMultiplier * unit * m_generator->labelStep();
  const int32_t n = m_generator->labelCount();
  if (n == 0) return;
  core::Point first;
  core::Point second;
  axisSegment(first, second);
  core::Point anchorPoint = first;
  if (m_isReversed) {
    cellOffset = -cellOffset;
    spacing = -spacing;
    anchorPoint = second;
  }
  std::vector<TextQuadRecord>* kept = m_generator->hasLabelRegions() ? regions : nullptr;
  const double angle = m_labelAngle;
  TurnedTextModeGuard mode(target, angle);
  core::KyLogFont font;
  if (!makeLabelFont(target, font)) return;
  const grphcs::BrushSpec brush(m_chart->scaleLabelColor(m_scale, monochrome));
  const double radians = angle * kPi / 180.0;
  const double C = std::fabs(std::cos(radians));
  const double S = std::fabs(std::sin(radians));
  const int32_t h = m_generator->lineHeight();
  const bool isRight = areLabelsRight();
  // Used by the upright rows: with h = 12 the first row starts 18 pixels right of the axis or 6
  // left of it.
  int32_t anchor =
      isRight ? addPixels(anchorPoint.x, (3 * int64_t{h}) / 2) : addPixels(anchorPoint.x, -(h / 2));

  if (isVerticalText(angle)) {
    // Here the loops count label indices, so the multiplier is divided out again to get the
    // distance between neighbouring indices.
    const double along = spacing / m_labelMultiplier;
    const grphcs::TextOptions options;
    for (int32_t row = 0; row < std::max(m_labelRows, 1); ++row) {
      for (int32_t i = row; i < n; i += m_labelMultiplier * std::max(m_labelRows, 1)) {
        const int32_t half = labelWidth(i) / 2;
        const double distance = angle == 90.0 ? i * along - half : i * along + half;
        const int32_t x = angle == 90.0 ? addPixels(anchor, -int64_t{h}) : anchor;
        const int32_t y = addPixels(anchorPoint.y, -int64_t{roundPixel(distance)} - cellOffset);
        const core::Rect box(x, y, addPixels(x, int64_t{h} + 2 * half),
                             addPixels(y, 2 * int64_t{h}));
        const tql::WString& text = m_generator->label(i);
        // The box is built level and turned for drawing, while the region record receives the
        // level box together with the angle.
        const core::Rect drawn = boxTurnedAboutItsCentre(box, radians);
        target.drawText(text.data(), textLength(text), drawn, font, &brush, options);
        recordLabelRegion(kept, i, box, radians, false);
      }
      anchor = addPixels(anchor, isRight ? h : -int64_t{h});
    }
    return;
  }

  // Tells which end of the text lies at the axis. If it is the beginning, the box starts there;
  // otherwise it is placed backwards from the text's end.
  const bool isNearStart =
      isRight ? (angle >= 0.0 && angle <= 90.0) || (angle > 270.0 && angle <= 360.0)
              : (angle > 90.0 && angle < 270.0);
  const float sinA = static_cast<float>(std::sin(radians));
  const float cosA = static_cast<float>(std::cos(radians));
  const float halfHeight = static_cast<float>(h) / 2.0f;
  double y = double(anchorPoint.y) - cellOffset;
  for (int32_t i = 0; i < n; i += m_labelMultiplier) {
    const double room =
        isRight ? double(plot.right) - anchorPoint.x : double(anchorPoint.x) - plot.left;
    // The room to the plot edge is measured level, so slanted text may be longer: 60 pixels at 60
    // degrees allow 120.
    const double length = std::min(room / C, static_cast<double>(labelWidth(i) + h));
    const float shift = static_cast<float>((2.0 * S + 1.0) * h / 4.0);
    const float ax = static_cast<float>(anchorPoint.x) + (isRight ? shift : -shift);
    const float fy = static_cast<float>(y);
    grphcs::TextOptions options;
    core::Rect box;
    if (isNearStart) {
      box.left = roundPixel(ax - sinA * halfHeight);
      box.top = roundPixel(fy - cosA * halfHeight);
      options.anchorMode = 0;
    } else {
      const double turnedX = ax + sinA * halfHeight;
      const double turnedY = fy + cosA * halfHeight;
      if (isRight) {
        box.left = roundPixel(turnedX + length * C - h * std::sin(radians));
        box.top = roundPixel(turnedY + length * std::sin(radians) + h * C);
      } else {
        // For level text left of the axis with h = 12, this puts the box's right edge at ax and
        // its top 6 above the mark, centring the line on it.
        box.left = roundPixel(turnedX - length * C - h * std::sin(radians));
        box.top = roundPixel(turnedY + length * std::sin(radians) - h * C);
      }
      options.anchorMode = 2;
    }
    box.right = roundPixel(box.left + length);
    box.bottom = addPixels(box.top, h);
    const tql::WString& text = m_generator->label(i);
    bool isCut = false;
    if (isHorizontalText(angle)) {
      // Level text may wrap into the free space between labels. A spacing of 60 with h = 12 leaves
      // 24 on either side, making the box 60 high. Text turned by 180 degrees gets the same
      // height, but with top and bottom moved down by 24 and 72.
      const double slack = (std::fabs(spacing) - h) * 0.5;
      const int32_t grow = std::max(0, roundPixel(slack));
      if (isNearStart == isRight) {
        box.top = addPixels(box.top, -int64_t{grow});
        box.bottom = addPixels(box.bottom, grow);
      } else {
        box.top = addPixels(box.top, grow);
        box.bottom = addPixels(box.bottom, std::max<int64_t>(0, 3 * int64_t{roundPixel(slack)}));
      }
      options.lineMode = 1;
      options.wordWrap = true;
      options.optionD = 3;
      target.drawText(text.data(), textLength(text), box, font, &brush, options);
      // The cut test serves the region record alone, so it is skipped when none is kept.
      if (kept) {
        const core::Rect measureBox(box.left, box.top, box.right,
                                    addPixels(box.top, 3 * int64_t{rectHeight(box)}));
        isCut = isTextCut(target, text, measureBox, box, font, options);
      }
    } else {
      const core::Rect drawn = boxTurnedAboutItsCentre(box, radians);
      target.drawText(text.data(), textLength(text), drawn, font, &brush, options);
    }
    recordLabelRegion(kept, i, box, radians, isCut);
    // y stays a double and is rounded per label, so a fractional spacing does not add up to a
    // drift along the axis.
    y -= spacing;
  }
}

}  // namespace chart
