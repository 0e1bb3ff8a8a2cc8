/*
 * Works out how the labels of a horizontal axis fit along its line, then draws the line, its ticks
 * and the labels. measure settles the label angle, the multiplier (every how many labels one is
 * shown) and the number of staggered rows, and it may make the generator coarser. drawLabels reads
 * these members without checking the fit again, so measure has to run first with the same
 * generator. computeLabelStep is the collision test that measure repeats while it tries margins,
 * rows and angles.
 */
#include "painters/scales/HorizontalAxisElement.h"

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

// Clamps the length to the largest int32_t, so that the conversion from size_t cannot turn
// negative.
int32_t textLength(const tql::WString& text) {
  return static_cast<int32_t>(std::min<size_t>(text.size(), 0x7FFFFFFF));
}

// True for the types whose labels each own a cell of the axis. With n labels the axis then has n
// cells; in the other types the labels stand on the ends of n - 1 gaps.
bool hasCellLabels(ChartType type) {
  switch (type) {
    case ChartType::Column:
    case ChartType::StackedColumn:
    case ChartType::Column3D:
    case ChartType::StackedColumn3D:
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedColumn3D:
      return true;
    default:
      return isIsometricType(type);
  }
}

}  // namespace

bool HorizontalAxisElement::updateCellMode() {
  m_isCellMode = hasCellLabels(chartType());
  return m_isCellMode;
}

bool HorizontalAxisElement::updateReversed() {
  m_isReversed = false;
  return false;
}

int32_t HorizontalAxisElement::labelWidth(int32_t index) const {
  return m_generator->labelWidth(index);
}

// Returns the margins the labels need around the axis, one per side, in up to three passes. Flat
// text first gets a rough estimate; later passes test for collisions within those margins, then
// coarsen, stagger, turn or thin out the labels and measure again. Text with a fixed slanted angle
// skips the flat estimate. A missing generator, one without text or one without labels gives an
// empty rectangle.
core::Rect HorizontalAxisElement::measure(const core::Rect& area, int32_t length,
                                          double startFraction, grphcs::IGraphics* target, double) {
  if (!m_generator || !m_generator->hasText()) return core::Rect();
  m_labelMultiplier = 1;
  int32_t n = m_generator->labelCount();
  if (n == 0) return core::Rect();
  int32_t widest = m_generator->maxLabelWidth();
  const int32_t lineHeight = m_generator->lineHeight();
  const double len = length;
  auto cellCount = [&] { return m_isCellMode ? n : n - 1; };
  // Five labels on 400 pixels stand 80 apart in cell mode and 100 apart otherwise. The test for
  // zero covers a single label outside cell mode, which would divide by zero.
  auto evenSpacing = [&] { return cellCount() > 0 ? len / cellCount() : len; };
  double spacing = n > 1 ? evenSpacing() : len;
  double angle = 0.0;
  // Without an angle set on the scale the layout may turn the labels itself; a set angle is kept,
  // and labels that do not fit are thinned out instead.
  const bool isAutomaticAngle = !m_scale->getLabelAngleDegrees(angle);
  if (isAutomaticAngle) angle = 0.0;
  angle = normalizeAngle(angle);
  m_labelAngle = angle;
  double sinA = std::fabs(std::sin(angle * kPi / 180.0));
  double cosA = std::fabs(std::cos(angle * kPi / 180.0));
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t below = 0;
  double offsetLength = len;
  bool isFlatMeasured = false;
  bool isAngleChanged = false;
  auto result = [&] { return core::Rect(left, top, right, bottom); };
  // Labels inside the plot claim space at the top of the result, labels outside at the bottom.
  auto setBand = [&](int32_t band) {
    if (m_areLabelsInside) {
      top = band;
    } else {
      bottom = band;
      below = band;
    }
  };

  for (int32_t pass = 0; pass < kPasses; ++pass) {
    double d0 = fractionToPixels(startFraction, truncatePixel(offsetLength));
    int32_t di = truncatePixel(d0);
    if (pass >= 1) {
      const core::Point start(addPixels(area.left, left), addPixels(area.bottom, -int64_t{below}));
      const core::Point end(addPixels(area.right, -int64_t{right}), addPixels(area.bottom, below));
      // The margins found so far shorten the axis, and with it the distance from its start to the
      // first label, so that offset is worked out anew. With margins of 20 and 30 on an area 400
      // wide, 350 remain.
      offsetLength = std::fabs(double(end.x) - start.x);
      d0 = fractionToPixels(startFraction, truncatePixel(offsetLength));
      di = truncatePixel(d0);
      const int32_t step = computeLabelStep(start, end, area, spacing, di);
      // Coarser labels are preferred to leaving some out. Coarsening changes the generator itself,
      // so the widest width, the label count and the spacing must be read again.
      if (step > 1 && m_generator->canCoarsen() && m_generator->coarsen(step / 2, target)) {
        widest = m_generator->maxLabelWidth();
        n = m_generator->labelCount();
        spacing = m_labelMultiplier * (n > 1 ? len / (n - 1) : len);
      } else {
        // The last margins hold if no larger step is needed. Just after a change of angle they do
        // not count as final, because the step has not yet been tested with the turned text.
        if (step <= m_labelMultiplier && !isAngleChanged) return result();
        m_labelMultiplier = std::max(step, 1);
        widest = 0;
        // Labels that are skipped do not count towards the band's height.
        for (int32_t k = 0; k < n; k += m_labelMultiplier) widest = std::max(widest, labelWidth(k));
        spacing = m_labelMultiplier * evenSpacing();
      }
    }
    isAngleChanged = false;
    // First estimate for flat text: one row, one and a half lines high, with margins for half of
    // the first and last labels plus half a line. The offset di is subtracted because the first
    // label already stands that far inside.
    if (pass == 0 && isHorizontalText(angle)) {
      left = std::max(0, (lineHeight + labelWidth(0)) / 2 - di);
      right = std::max(0, (lineHeight + labelWidth(n - 1)) / 2 - di);
      m_labelRows = 1;
      setBand((3 * lineHeight) / 2);
      isFlatMeasured = true;
      continue;
    }
    // Reached when flat labels collided or were made coarser: look for the smallest number of rows
    // in which all of them fit.
    if (isFlatMeasured) {
      if (!isHorizontalText(angle)) continue;
      // Staggered rows: label i stands in row i mod rows.
      const int32_t maxRows = m_scale->getEffectiveMaxLabelRows();
      const double gap = spacing / m_labelMultiplier;
      for (int32_t rows = 1; rows <= maxRows; ++rows) {
        bool fits = true;
        for (int32_t row = 0; row < rows && row < n && fits; ++row) {
          int32_t previousHalf = 0;
          for (int32_t i = row; i < n; i += rows) {
            const int32_t half = labelWidth(i) / 2;
            // The first label of each row can stick out at the left and the last one at the right.
            // Both margins keep the largest value met, including those from row counts that then
            // fail.
            if (i == row) {
              // Neighbours in a row are rows * gap apart and need both halves plus one line
              // height. Half widths of 40 and a line height of 12 need 92: with a gap of 50 one
              // row fails, while two rows give 100 and fit.
              left = std::max(left, roundPixel(half - i * gap - d0));
            } else if (static_cast<double>(previousHalf + half + lineHeight) > rows * gap) {
              fits = false;
              break;
            }
            if (i + rows >= n) right = std::max(right, roundPixel(half - (n - 1 - i) * gap - d0));
            previousHalf = half;
          }
        }
        if (fits) {
          // Every label is shown when staggered, so the multiplier goes back to 1. The band holds
          // the rows plus one spare line: two rows of 12 take 36 pixels.
          m_labelRows = rows;
          m_labelMultiplier = 1;
          if (m_areLabelsInside)
            top = addPixels(0, (int64_t{rows} + 1) * lineHeight);
          else
            bottom = addPixels(0, (int64_t{rows} + 1) * lineHeight);
          return result();
        }
      }
      // No row count fits, so start again from a single row with all labels; the next pass finds
      // the step for the angle chosen here.
      isFlatMeasured = false;
      m_labelRows = 1;
      m_labelMultiplier = 1;
      spacing = evenSpacing();
      if (isAutomaticAngle) {
        // Upright labels need their full width as height. If the widest would take more than half
        // of the area's height, the text stays flat and is thinned out.
        const double turned = m_generator->maxLabelWidth() > rectHeight(area) / 2 ? 0.0 : 90.0;
        if (turned != angle) isAngleChanged = true;
        angle = turned;
        m_labelAngle = angle;
        sinA = std::fabs(std::sin(angle * kPi / 180.0));
        cosA = std::fabs(std::cos(angle * kPi / 180.0));
      }
    }
    if (isHorizontalText(angle)) {
      left = std::max(0, labelWidth(0) / 2 - di);
      // Index of the last label shown: with 10 labels and a multiplier of 4 it is 8. The distance
      // from there to the end of the axis reduces its overhang on the right.
      const int32_t last = (n - 1) - ((n - 1) % m_labelMultiplier);
      const int32_t past = roundPixel((n - 1 - last) * spacing / m_labelMultiplier);
      const int32_t reach = labelWidth(last) / 2 - past - di;
      right = reach < 0 ? 0 : std::max(reach, lineHeight / 2);
    } else {
      // Tells which end of the axis the label bodies extend towards; that side gets the large
      // margin and the other at most half a line.
      const bool leansToStart =
          m_areLabelsInside ? (angle > 90.0 && angle < 180.0) || (angle > 270.0 && angle < 360.0)
                            : (angle > 0.0 && angle < 90.0) || (angle > 180.0 && angle < 270.0);
      // A label overhangs the less the farther it stands from the end the labels lean to, so the
      // walk starts at that end and stops once not even the widest label could overhang more.
      const int32_t last = (n - 1) - ((n - 1) % m_labelMultiplier);
      // Stopping early relies on x growing along the walk, which holds just for a finite spacing
      // that is not negative.
      const bool canStop = std::isfinite(spacing) && spacing >= 0.0;
      const int64_t widestReach =
          std::max(lineHeight, roundPixel(m_generator->maxLabelWidth() * cosA + lineHeight / 2));
      int32_t overhang = 0;
      for (int32_t walked = 0; walked <= last; walked += m_labelMultiplier) {
        const int32_t k = leansToStart ? walked : last - walked;
        const int32_t x = leansToStart ? roundPixel(k * spacing / m_labelMultiplier)
                                       : roundPixel((n - 1 - k) * spacing / m_labelMultiplier);
        if (canStop && std::max<int64_t>(widestReach - x, lineHeight / 2) <= overhang) break;
        // A label 80 wide at 45 degrees with a line height of 12 reaches about 63 pixels sideways;
        // 30 pixels in from the end, 33 of them remain as overhang.
        int32_t o = std::max(lineHeight, roundPixel(labelWidth(k) * cosA + lineHeight / 2)) - x;
        if (o < 0) o = lineHeight / 2;
        overhang = std::max(overhang, o);
      }
      const int32_t near = std::max(0, overhang - di);
      const int32_t far = std::max(0, lineHeight / 2 - di);
      left = leansToStart ? near : far;
      right = leansToStart ? far : near;
    }
    // Height of the turned text plus clearance from the axis. With a line height of 12 and a
    // widest label of 80, upright text takes 92 pixels and flat text 24.
    setBand(std::max(lineHeight, roundPixel((cosA + 1.0) * lineHeight + widest * sinA)));
  }
  return result();
}

// Raises the step until no two neighbouring shown labels collide, using the angle, row count and
// multiplier currently stored in the element. The spacing passed in already includes the
// multiplier. The end point and the area are not read.
int32_t HorizontalAxisElement::computeLabelStep(const core::Point& start, const core::Point&,
                                                const core::Rect&, double spacing,
                                                int32_t offset) const {
  if (!m_generator) return 0;
  const int32_t n = m_generator->labelCount();
  if (n == 0) return 0;
  int32_t step = 1;
  const int32_t lineHeight = m_generator->lineHeight();
  const double sinA = std::fabs(std::sin(m_labelAngle * kPi / 180.0));
  if (isHorizontalText(m_labelAngle)) {
    const double gap = spacing / m_labelMultiplier;
    const int32_t rows = std::max(m_labelRows, 1);
    for (;;) {
      bool repeat = false;
      for (int32_t row = 0; row < rows; ++row) {
        int64_t previousRight = 0;
        bool isFirst = true;
        // A step of 1 keeps the stride of the current multiplier, and each increase adds one label
        // per row to it.
        for (int64_t i = row; i < n; i += int64_t{m_labelMultiplier - 1 + step} * rows) {
          const int32_t half = labelWidth(static_cast<int32_t>(i)) / 2;
          const double x = static_cast<double>(i) * gap;
          const int64_t labelRight =
              m_labelAngle == 0.0 ? int64_t{roundPixel(x - half)} + start.x + offset + 2 * half
                                  : int64_t{roundPixel(x + half)} + start.x + offset;
          // Compares right edges, so the free space between two labels must be at least one line
          // height. Labels 40 wide with a gap of 30 and a line height of 12 need 52: a step of 1
          // gives 30 and fails, a step of 2 gives 60 and passes.
          if (!isFirst && int64_t{lineHeight} + 2 * half > labelRight - previousRight) {
            ++step;
            // Once the step reaches the label count no further try is made, which ends the loop
            // even for labels wider than the axis.
            if (step < n) repeat = true;
            break;
          }
          previousRight = labelRight;
          isFirst = false;
        }
      }
      if (!repeat) return step;
    }
  }
  for (;;) {
    bool restart = false;
    float x = static_cast<float>(double(start.x) + offset);
    float previousX = x;
    for (int32_t i = 0; i < n; i += step) {
      if (i > 0) {
        const float dx = x - previousX;
        // Turned labels collide when they are too close both across the text and along it. Upright
        // labels 10 apart with a line height of 12 fail the test; at a step of 2 they are 20 apart
        // and clear.
        if (lineHeight > dx * sinA && labelWidth(i) + lineHeight / 2 > dx) {
          ++step;
          if (step >= n) return step;
          restart = true;
          break;
        }
      }
      previousX = x;
      x += static_cast<float>(step * spacing);
    }
    if (!restart) return step;
  }
}

void HorizontalAxisElement::drawAxis(grphcs::IGraphics& target, const core::Rect&, bool monochrome,
                                     double unit, double scaleFactor) {
  AxisStroke stroke;
  if (!drawAxisLine(target, monochrome, scaleFactor, stroke)) return;
  // In the mirrored view the axis runs the other way, so the ticks step in the opposite direction.
  if (isMirroredIsometricView()) unit = -unit;
  // A zero unit gives no distance between ticks, so just the line is drawn.
  if (std::fabs(unit) < kEpsilon) return;
  int32_t marks = stroke.marks;
  // Automatic marks go on the side of the labels. Since y grows downwards, outside marks run from
  // the line to y + length.
  if (marks == kMarksAuto) marks = m_areLabelsInside ? kMarksInside : kMarksOutside;
  const grphcs::PenSpec& pen = stroke.pen;
  const core::Point& first = stroke.first;
  const core::Point& second = stroke.second;
  const double tick = tickSpacing(unit);
  const int32_t length = stroke.tickLength;
  const int32_t y = first.y;
  walkTicks(first.x, tick, addPixels(first.x, -int64_t{second.x}), [&](int32_t x) {
    switch (marks) {
      case kMarksOutside:
        target.drawLineXY(&pen, x, y, x, y + length);
        break;
      case kMarksInside:
        target.drawLineXY(&pen, x, y - length, x, y);
        break;
      case kMarksCenter:
        target.drawLineXY(&pen, x, y - length, x, y + length);
        break;
      default:
        break;
    }
  });
}

// Draws the labels in the layout that measure left behind. Flat text is centred on its tick, row
// by row; turned text starts or ends at its tick and is shortened to the space available.
void HorizontalAxisElement::drawLabels(grphcs::IGraphics& target, const core::Rect& plot,
                                       bool monochrome, double unit, int32_t cellOffset,
                                       std::vector<TextQuadRecord>* regions) {
  if (!m_generator || !m_chart) return;
  core::Point first;
  core::Point second;
  axisSegment(first, second);
  // Distance between two labels drawn: a multiplier of 2, a unit of 10 and a label step of 5 give
  // 100 pixels, and so a gap of 50 between neighbouring labels.
  double spacing = m_labelMultiplier * unit * m_generator->labelStep();
  const int32_t n = m_generator->labelCount();
  if (n == 0) return;
  std::vector<TextQuadRecord>* kept = m_generator->hasLabelRegions() ? regions : nullptr;
  const double angle = m_labelAngle;
  TurnedTextModeGuard mode(target, angle);
  int32_t offset = cellOffset;
  if (isMirroredIsometricView()) {
    spacing = -spacing;
    offset = -cellOffset;
  }
  core::KyLogFont font;
  if (!makeLabelFont(target, font)) return;
  const grphcs::BrushSpec brush(m_chart->scaleLabelColor(m_scale, monochrome));
  grphcs::TextOptions options;
  options.optionD = 0;
  const int32_t lineHeight = m_generator->lineHeight();
  const double radians = angle * kPi / 180.0;
  // Top of the first text row. With a line height of 12 an inside row starts 15 pixels above the
  // line and ends 3 above it; an outside row starts 6 below.
  const int32_t baseline = m_areLabelsInside ? addPixels(first.y, (-5 * int64_t{lineHeight}) / 4)
                                             : addPixels(first.y, lineHeight / 2);

  if (isHorizontalText(angle)) {
    const double gap = spacing / m_labelMultiplier;
    const int32_t rows = std::max(m_labelRows, 1);
    for (int32_t row = 0; row < rows; ++row) {
      // Further rows move away from the axis line, upwards inside and downwards outside. Row r
      // takes the labels r, r + rows and so on, the same assignment that measure tested.
      const int64_t rise = int64_t{row} * lineHeight;
      const int32_t y = addPixels(baseline, m_areLabelsInside ? -rise : rise);
      for (int64_t i = row; i < n; i += int64_t{m_labelMultiplier} * rows) {
        const int32_t index = static_cast<int32_t>(i);
        const int32_t half = labelWidth(index) / 2;
        const double x = static_cast<double>(i) * gap;
        const int32_t boxLeft = addPixels(
            first.x, int64_t{angle == 0.0 ? roundPixel(x - half) : roundPixel(x + half)} + offset);
        // Text at 180 degrees turns about the box's top-left corner, so that corner is placed at
        // the lower right of the place the text is to cover.
        const int32_t boxTop = angle == 0.0 ? y : addPixels(y, lineHeight);
        const core::Rect box(boxLeft, boxTop, addPixels(boxLeft, 2 * int64_t{half} + lineHeight),
                             addPixels(boxTop, lineHeight));
        const tql::WString& text = m_generator->label(index);
        target.drawText(text.data(), textLength(text), box, font, &brush, options);
        recordLabelRegion(kept, index, box, radians, false);
      }
    }
    return;
  }

  float x = static_cast<float>(double(first.x) + offset);
  // True when the text ends at the axis rather than starting there; the box is then right-aligned
  // and set back by its own length.
  const bool isUp = (angle > 0.0 && angle < 180.0) != m_areLabelsInside;
  const double cosA = std::fabs(std::cos(radians));
  const double sinA = std::fabs(std::sin(radians));
  const double rise = (2.0 * cosA + 1.0) * lineHeight * 0.25;
  // Space between the axis line and the edge of the given rectangle that the labels may use.
  const double room =
      m_areLabelsInside ? double(first.y) - plot.top : double(plot.bottom) - first.y;
  const int32_t halfHeight = lineHeight / 2;
  const float turn = static_cast<float>(isUp ? -radians : -radians - kPi);
  const float c = cosf_(turn);
  const float s = sinf_(turn);
  for (int32_t i = 0; i < n; i += m_labelMultiplier) {
    // Limits the label to the space along its slant: 50 pixels of room at 30 degrees allow a
    // length of 100. The sine is not zero here, since flat text has returned above.
    const double length = std::min(room / sinA, static_cast<double>(labelWidth(i) + lineHeight));
    const float base = static_cast<float>(m_areLabelsInside ? first.y - rise : first.y + rise);
    // Steps half a line across the text, so that the label is centred on its tick. For 90 degrees
    // outside with a line height of 12, the turned box covers x - 6 to x + 6 and its text ends at
    // base.
    const float x0 = x - s * halfHeight;
    const float y0 = base + c * halfHeight;
    double boxLeft = x0;
    double boxTop = y0;
    if (isUp) {
      // Turned about its top-left corner, the box steps back from the anchor by the label's length
      // along the text and by one line across it, so that the right-aligned text ends at the tick.
      boxLeft = x0 - length * std::cos(radians) - lineHeight * std::sin(radians);
      boxTop = y0 + length * std::sin(radians) - lineHeight * std::cos(radians);
      options.anchorMode = 2;
    }
    core::Rect box;
    box.left = roundPixel(boxLeft);
    box.top = roundPixel(boxTop);
    box.right = roundPixel(box.left + length);
    box.bottom = addPixels(box.top, lineHeight);
    const tql::WString& text = m_generator->label(i);
    bool isCut = false;
    if (isVerticalText(angle)) {
      // Upright labels may wrap over the whole distance to their neighbours. With a spacing of 40
      // and a line height of 12 the slack is 28: the box grows to 40 and moves by 14, which keeps
      // it centred on the tick.
      const double slack = spacing - lineHeight;
      const int32_t shift = std::max(0, roundPixel(0.5 * slack));
      const int32_t moved = isUp == m_areLabelsInside ? shift : -shift;
      box.left = addPixels(box.left, moved);
      box.right = addPixels(box.right, moved);
      box.bottom = addPixels(box.bottom, std::max(0, roundPixel(slack)));
      options.lineMode = 1;
      options.wordWrap = true;
      options.optionD = 3;
      const core::Rect drawn = boxTurnedAboutItsCentre(box, radians);
      target.drawText(text.data(), textLength(text), drawn, font, &brush, options);
      // Whether the text was cut matters just for the region record, so it is measured only when
      // records are kept.
      if (kept) {
        const core::Rect measureBox(box.left, box.top,
                                    addPixels(box.right, 2 * int64_t{rectWidth(box)}), box.bottom);
        isCut = isTextCut(target, text, measureBox, box, font, options);
      }
    } else {
      const core::Rect drawn = boxTurnedAboutItsCentre(box, radians);
      target.drawText(text.data(), textLength(text), drawn, font, &brush, options);
    }
    recordLabelRegion(kept, i, box, radians, isCut);
    x += static_cast<float>(spacing);
  }
}

}  // namespace chart
