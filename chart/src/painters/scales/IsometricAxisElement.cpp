/*
 * Places labels and tick marks along the slanted depth edge of a 3-D chart. measure settles the
 * angle and the label multiplier, then runs layoutLabels without a target to get the margins;
 * drawLabels runs the same routine with a target. The measuring run also decides on which side of
 * the edge the labels stand and whether their text starts or ends there, and drawing relies on
 * that stored choice. measure must therefore come before drawLabels. Ticks are drawn separately,
 * from the depth direction held in the calculation.
 */
#include "painters/scales/IsometricAxisElement.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kTwoPiF = 6.2831855f;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int32_t kAnchorAtStart = 0;
constexpr int32_t kAnchorAtEnd = 2;
constexpr int32_t kTurnedTextLayout = 3;
constexpr int32_t kMirroredOrientation = 1;

int32_t textLength(const tql::WString& text) {
  return static_cast<int32_t>(std::min<size_t>(text.size(), 0x7FFFFFFF));
}

/// (alpha - theta) brought into [0, 2 pi), kept as a float.
float relativeAngle(double alpha, float theta) {
  // fmod keeps the sign of its first argument, so a negative difference needs a full turn added:
  // an edge at 30 degrees and text at 90 give -60, which becomes 300.
  float psi = static_cast<float>(std::fmod(alpha - theta, 2.0 * kPi));
  if (psi < 0.0f) psi += kTwoPiF;
  return psi;
}

bool isQuarterTurn(double angle) {
  return angle == 0.0 || angle == 90.0 || angle == 180.0 || angle == 270.0;
}

}  // namespace

// In the types listed each label belongs to a cell, so the axis has as many intervals as labels
// and the first label is offset into its cell; otherwise labels stand on the interval ends.
bool IsometricAxisElement::updateCellMode() {
  switch (chartType()) {
    case ChartType::BarGraph:
    case ChartType::PyramidGraph:
    case ChartType::WireframeSurface:
    case ChartType::Surface:
    case ChartType::ConvexSurface:
    case ChartType::ConcaveSurface:
    case ChartType::ShadedSurface:
    case ChartType::Honeycomb:
      m_isCellMode = true;
      break;
    default:
      m_isCellMode = false;
      break;
  }
  return m_isCellMode;
}

bool IsometricAxisElement::updateReversed() {
  // Being reversed makes layoutLabels swap the ends of the axis segment, so labels start at its
  // second point, where drawAxis starts its ticks as well.
  m_isReversed = true;
  return true;
}

int32_t IsometricAxisElement::axisLength(const core::Rect& plot) const {
  // Length of the plot's diagonal, with the fraction dropped: 300 by 400 gives 500. The 64-bit
  // operands keep the subtraction from overflowing.
  const int64_t dx = int64_t{plot.right} - plot.left;
  const int64_t dy = int64_t{plot.bottom} - plot.top;
  return static_cast<int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int32_t IsometricAxisElement::labelWidth(int32_t index) const {
  return m_generator->labelWidth(index);
}

// Finds how many labels must be skipped along an edge of the given length and angle, then returns
// the margins the remaining ones need. Without a generator or text the result is empty and the
// stored layout stays as it was.
core::Rect IsometricAxisElement::measure(const core::Rect& area, int32_t length,
                                         double startFraction, grphcs::IGraphics*,
                                         double edgeAngle) {
  if (!m_generator || !m_generator->hasText()) return core::Rect();
  double angle = 0.0;
  if (!m_scale->getLabelAngleDegrees(angle)) angle = 0.0;
  angle = normalizeAngle(angle);
  m_labelAngle = angle;
  const int32_t n = m_generator->labelCount();
  const int32_t intervals = m_isCellMode ? n : n - 1;
  // Whole-pixel division, so 100 pixels over 3 intervals give 33. A single label outside cell mode
  // has no interval and gets the full length.
  double spacing =
      intervals != 0 ? static_cast<double>(length / intervals) : static_cast<double>(length);

  m_labelMultiplier = 1;
  const float theta = static_cast<float>(angle * kPi / 180.0);
  const float psi = relativeAngle(edgeAngle, theta);
  const int32_t lineHeight = m_generator->lineHeight();
  const int32_t half = lineHeight / 2;
  // Against the text direction the run's first label is the one its followers must clear.
  const bool againstText = (psi > kPi / 2 && psi < kPi) || (psi > 3 * kPi / 2 && psi < 2 * kPi);
  int32_t run = 0;
  int32_t longest = 0;
  double lastPos = 0.0;
  int32_t starter = 0;
  double pos = 0.0;
  const float sinPsi = std::fabs(std::sin(psi));
  // Compares each label with the last one that stood clear. If that needs a distance of 25 at a
  // spacing of 10, labels 1 and 2 collide with label 0 and label 3 is clear: the longest run is 2
  // and the multiplier becomes 3.
  for (int32_t i = 0; i < n; ++i, pos += spacing) {
    const int32_t k = againstText ? starter : i;
    const double d = std::fabs(pos - lastPos);
    // A collision needs too little distance both across the text and along it.
    if (i > 0 && lineHeight > sinPsi * d && half + labelWidth(k) > d) {
      ++run;
      longest = std::max(longest, run);
    } else {
      run = 0;
      lastPos = pos;
      starter = i;
    }
  }
  m_labelMultiplier = 1 + longest;
  const double labelStep = m_generator->labelStep();
  // layoutLabels expects the spacing per point and multiplies by the label step itself. A distance
  // of 60 per label with a label step of 3 is passed on as 20.
  if (labelStep != 0.0) spacing /= labelStep;
  const int32_t offset = m_isCellMode ? roundPixel(fractionToPixels(startFraction, length)) : 0;
  return layoutLabels(nullptr, area, false, offset, spacing, length, edgeAngle, nullptr);
}

// Walks the shown labels along the edge and either draws them or, with a null target, collects how
// far they stick out of the edge's bounding box. The edge length and angle are read just for
// measuring; drawing takes the edge from the axis segment. A drawing run returns empty margins.
core::Rect IsometricAxisElement::layoutLabels(grphcs::IGraphics* target, const core::Rect& area,
                                              bool monochrome, int32_t cellOffset, double spacing,
                                              double edgeLength, double edgeAngle,
                                              std::vector<TextQuadRecord>* regions) {
  core::Rect margins;
  if (!m_generator || !m_chart) return margins;
  const int32_t n = m_generator->labelCount();
  if (n == 0) return margins;
  const bool drawing = target != nullptr;
  const double angle = m_labelAngle;
  std::vector<TextQuadRecord>* kept = drawing && m_generator->hasLabelRegions() ? regions : nullptr;
  // Held by pointer because it needs a target: created for drawing alone, and kept until the
  // function returns.
  std::unique_ptr<TurnedTextModeGuard> mode;
  core::KyLogFont font;
  grphcs::TextOptions options;
  options.optionD = kTurnedTextLayout;
  if (drawing) {
    mode = std::make_unique<TurnedTextModeGuard>(*target, angle);
    if (!makeLabelFont(*target, font)) return margins;
  }
  const grphcs::BrushSpec brush(drawing ? m_chart->scaleLabelColor(m_scale, monochrome) : 0u);

  const float theta = static_cast<float>(angle * kPi / 180.0);
  const double sinTheta = std::sin(theta);
  const double cosTheta = std::cos(theta);
  const int32_t lineHeight = m_generator->lineHeight();
  const int32_t half = lineHeight / 2;

  double alpha = edgeAngle;
  core::Rect edgeBox;
  core::Point base;
  if (drawing) {
    core::Point first;
    core::Point second;
    axisSegment(first, second);
    if (m_isReversed) std::swap(first, second);
    // The y difference is reversed because screen coordinates grow downwards while the angle
    // counts anticlockwise.
    alpha = static_cast<float>(std::atan2(double(first.y) - second.y, double(second.x) - first.x));
    base = first;
  } else {
    // Measuring has no real position, so the edge is laid from the origin and its bounding box
    // stands in for the plot.
    const core::Point end(roundPixel(std::cos(alpha) * edgeLength),
                          roundPixel(std::sin(alpha) * edgeLength));
    (end.x > 0 ? edgeBox.right : edgeBox.left) = end.x;
    (end.y > 0 ? edgeBox.bottom : edgeBox.top) = end.y;
  }
  if (alpha < 0.0) alpha += static_cast<double>(kTwoPiF);
  const double cosAlpha = std::cos(alpha);
  const double sinAlpha = std::sin(alpha);
  const float psi = relativeAngle(alpha, theta);
  if (!drawing) {
    // Chooses the label side and the end of the text that touches the edge. Both members survive
    // the call, and drawing uses them unchanged.
    m_isTextAtAnchor = psi > kPi && psi < 2 * kPi;
    m_isAnchorLeft = false;
    // True beyond 270 degrees, where the edge falls to the right. Its labels go to the left of the
    // edge, and the text end that touches it changes too.
    const bool steep = alpha > 4.71238898038469;
    if (steep) {
      m_isAnchorLeft = true;
      m_isTextAtAnchor = !m_isTextAtAnchor;
    }
    // Labels inside move to the other side of the edge, so both choices flip together.
    if (m_areLabelsInside) {
      m_isAnchorLeft = !m_isAnchorLeft;
      m_isTextAtAnchor = !m_isTextAtAnchor;
    }
    // The walk goes down the edge: one falling to the right starts at the top left of the box, one
    // falling to the left at the top right.
    base = steep ? core::Point(edgeBox.left, edgeBox.top) : core::Point(edgeBox.right, edgeBox.top);
  }

  double pos = m_isCellMode ? cellOffset : 0.0;
  // Distance from the edge to the text in half lines, from one when the text is square to the edge
  // to two when it runs along it: 6 to 12 pixels with a line height of 12.
  const float k1 = 1.0f + std::fabs(std::cos(psi));
  const int32_t step = std::max(m_labelMultiplier, 1);
  // Direction of the half-line step that centres the text on its anchor. For flat text with a line
  // height of 12 the box runs from 6 above the anchor to 6 below, whether the text starts or ends
  // there.
  const float rho = m_isTextAtAnchor ? static_cast<float>(kPi) - theta : -theta;
  const float c = std::cos(rho);
  const float s = std::sin(rho);
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  for (int64_t i = 0; i < n; i += step) {
    const auto index = static_cast<int32_t>(i);
    const float ax = static_cast<float>(pos * cosAlpha) + static_cast<float>(base.x);
    const float ay = static_cast<float>(-(pos * sinAlpha)) + static_cast<float>(base.y);
    const float anchorX = m_isAnchorLeft ? ax - k1 * half : ax + k1 * half;
    const float x = anchorX - s * half;
    const float y = ay + c * half;
    // Drawing gives the text a full spare line height. Measuring reserves half of that for quarter
    // turns and all of it for slanted text: a label 40 wide with a line height of 12 counts 46 or
    // 52.
    double length = labelWidth(index) + (drawing ? lineHeight : half);
    if (!drawing && !isQuarterTurn(angle)) length += half;
    core::Rect box;
    bool isCut = false;
    const auto boxAt = [&] {
      const int32_t l = roundPixel(x);
      const int32_t t = roundPixel(y);
      return core::Rect(l, t, roundPixel(l + length), addPixels(t, lineHeight));
    };
    if (m_isTextAtAnchor) {
      box = boxAt();
      options.anchorMode = kAnchorAtStart;
      if (drawing) isCut = trimRotatedLabel(box, theta, area);
    } else {
      if (drawing) {
        // Text that ends at the anchor is trimmed through a box that starts there and points the
        // opposite way, half a turn further round. Just the resulting width is taken over.
        core::Rect trimmed = boxAt();
        isCut = trimRotatedLabel(trimmed, theta - 3.1415927f, area);
        length = trimmed.width();
      }
      options.anchorMode = kAnchorAtEnd;
      // Steps back from the anchor by the text length and by one line across it, so that the end
      // of the turned text meets the edge.
      const int32_t l = roundPixel(x - length * cosTheta - lineHeight * sinTheta);
      const int32_t t = roundPixel(y + length * sinTheta - lineHeight * cosTheta);
      box = core::Rect(l, t, roundPixel(l + length), addPixels(t, lineHeight));
    }
    if (drawing) {
      const tql::WString& text = m_generator->label(index);
      target->drawText(text.data(), textLength(text), box, font, &brush, options);
      recordLabelRegion(kept, index, box, theta, isCut);
    } else {
      double corners[8];
      rotatedCorners(box, theta, corners);
      // The first four corner values are the x coordinates, the last four the y coordinates.
      const double minX = std::min({corners[0], corners[1], corners[2], corners[3]});
      const double maxX = std::max({corners[0], corners[1], corners[2], corners[3]});
      const double minY = std::min({corners[4], corners[5], corners[6], corners[7]});
      const double maxY = std::max({corners[4], corners[5], corners[6], corners[7]});
      // The margins start at zero and can only grow, so labels that stay within the edge's box add
      // nothing.
      left = std::max(left, edgeBox.left - minX);
      top = std::max(top, edgeBox.top - minY);
      right = std::max(right, maxX - edgeBox.right);
      bottom = std::max(bottom, maxY - edgeBox.bottom);
    }
    // Advances to the next label shown: a multiplier of 3, a spacing of 20 per point and a label
    // step of 3 move it by 180 pixels.
    pos += step * spacing * m_generator->labelStep();
  }
  if (!drawing)
    margins = core::Rect(roundPixel(left), roundPixel(top), roundPixel(right), roundPixel(bottom));
  return margins;
}

void IsometricAxisElement::drawLabels(grphcs::IGraphics& target, const core::Rect& plot,
                                      bool monochrome, double unit, int32_t cellOffset,
                                      std::vector<TextQuadRecord>* regions) {
  // The zeros are the edge length and angle, which a drawing run does not read.
  layoutLabels(&target, plot, monochrome, cellOffset, unit, 0.0, 0.0, regions);
}

// Draws the axis line and then horizontal ticks, walking from the second end of the line towards
// the first. Without a calculation the line is still drawn, but no ticks.
void IsometricAxisElement::drawAxis(grphcs::IGraphics& target, const core::Rect&, bool monochrome,
                                    double unit, double scaleFactor) {
  AxisStroke stroke;
  if (!drawAxisLine(target, monochrome, scaleFactor, stroke) || !m_calculation) return;
  if (std::fabs(unit) < kEpsilon) return;
  float ux = static_cast<float>(m_calculation->isoDepthCos * unit);
  // The mirrored orientation keeps the sign of the depth direction and the others turn it round,
  // so the ticks follow the edge to its proper side.
  if (m_chart->properties().Orientation != kMirroredOrientation) ux = -ux;
  const float uy = static_cast<float>(m_calculation->isoDepthSin * unit);
  const core::Point& from = stroke.first;
  const core::Point& start = stroke.second;
  const double length = std::hypot(double(start.x) - from.x, double(start.y) - from.y);
  int32_t tick = stroke.tickLength;
  // The sign of the tick follows the direction of the walk. When that goes left, a tick length of
  // 4 puts an outside mark between x and x + 4, to the right of the edge.
  if (ux < 0.0f) tick = -tick;
  int32_t marks = stroke.marks;
  if (marks == kMarksAuto) marks = m_areLabelsInside ? kMarksInside : kMarksOutside;
  const int32_t points = roundPixel(effectiveStep());
  // A step that rounds to zero would never advance along the edge.
  if (points == 0) return;
  const double stride = std::fabs(points * unit);
  // A tick per stride while the edge lasts; never more ticks than the edge has pixels.
  const double limit = length / stride + 2.0;
  const auto roundFloat = [](float v) { return roundPixel(static_cast<double>(v)); };
  double travelled = 0.0;
  // Half a unit of tolerance lets the tick at the far end through in spite of rounding. With a
  // length of 100, a unit of 10 and 2 points per tick, the ticks stand at 0, 20 and so on up to
  // 100, six in all, within the limit of 7.
  for (double k = 0.0, count = 0.0; length - travelled > -0.5 * std::fabs(unit) && count < limit;
       k += points, travelled += stride, count += 1.0) {
    const int32_t x = addPixels(start.x, roundFloat(static_cast<float>(k) * ux));
    const int32_t y = addPixels(start.y, roundFloat(static_cast<float>(k) * uy));
    switch (marks) {
      case kMarksOutside:
        target.drawLineXY(&stroke.pen, addPixels(x, -int64_t{tick}), y, x, y);
        break;
      case kMarksInside:
        target.drawLineXY(&stroke.pen, x, y, addPixels(x, tick), y);
        break;
      case kMarksCenter:
        target.drawLineXY(&stroke.pen, addPixels(x, -int64_t{tick}), y, addPixels(x, tick), y);
        break;
      default:
        break;
    }
  }
}

}  // namespace chart
