/*
 * Draws the points scale of a radar chart as spokes and turned labels, and measures the room the
 * labels need outside the circle. measure has to run before drawLabels: it fixes the label angle,
 * decides whether labels can be shown at all and leaves the thinning step in m_labelMultiplier.
 * drawAxis does not depend on that state. Measuring and drawing share placeLabels, where a null
 * target means measuring, so both follow the same placement rule and differ in the trimming. Pixel
 * y grows downwards, while the label angles are counted with y up.
 */
#include "painters/scales/RadarAxisElement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/LabelStepChoice.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kTurn = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr int32_t kAnchorStart = 0;
constexpr int32_t kAnchorEnd = 2;
constexpr int32_t kRadarLabelOption = 3;

/// Adds 0.5 to a positive value and subtracts it from any other before truncating.
int32_t spokeOffset(float value) {
  // The bounds are the largest float magnitudes below 2^31, so the cast stays defined for a huge
  // radius. 2.5 gives 3, -2.5 gives -3 and 0 gives 0.
  return static_cast<int32_t>(
      std::clamp(value > 0.0f ? value + 0.5f : value - 0.5f, -2147483520.0f, 2147483520.0f));
}

}  // namespace

// Cell mode and reversal are both fixed off, whatever the scale says: placement follows from the
// label index alone, with index 0 at the top and the rest clockwise.
bool RadarAxisElement::updateCellMode() {
  m_isCellMode = false;
  return false;
}

bool RadarAxisElement::updateReversed() {
  m_isReversed = false;
  return false;
}

int32_t RadarAxisElement::axisLength(const core::Rect& plot) const {
  // A plot of 400 by 300 gives 400 * pi, cut to 1256. The label generator receives this as the
  // length of the scale; it is not the radius that measure receives under the same name.
  const double side =
      std::max(static_cast<double>(rectWidth(plot)), static_cast<double>(rectHeight(plot)));
  return static_cast<int32_t>(std::min(side * kPi, 2147483647.0));
}

core::Rect RadarAxisElement::measure(const core::Rect& area, int32_t axisLength, double,
                                     grphcs::IGraphics*, double) {
  if (!m_generator || !m_scale || !m_generator->hasText()) return core::Rect();
  double angle = 0.0;
  if (!m_scale->getLabelAngleDegrees(angle)) angle = 0.0;
  // Kept in degrees, from 0 up to but not including 360; placeLabels converts it to radians.
  m_labelAngle = normalizeAngle(angle);
  m_labelsFit = true;
  // Held in 64 bits so that the multiples below cannot overflow. A line height of 15 needs an area
  // at least 180 wide and 60 high.
  const int64_t h = m_generator->lineHeight();
  if (m_generator->labelCount() == 0 || 4 * h > rectHeight(area) || 12 * h > rectWidth(area)) {
    // This also silences a later drawLabels, because placeLabels returns at once while the flag is
    // clear.
    m_labelsFit = false;
    return core::Rect();
  }
  const double cx = area.left + rectWidth(area) / 2;
  const double cy = area.top + rectHeight(area) / 2;
  // Thinning starts again from 1, so a larger area can bring labels back. placeLabels writes the
  // step it finds straight into the member, which effectiveStep reads too.
  m_labelMultiplier = 1;
  return placeLabels(nullptr, area, cx, cy, axisLength, false, nullptr, m_labelMultiplier);
}

void RadarAxisElement::drawAxis(grphcs::IGraphics& target, const core::Rect&, bool monochrome,
                                double, double) {
  if (!m_chart || !m_calculation || !m_generator || !m_calculation->radarAngles) return;
  grphcs::PenSpec pen;
  if (!m_chart->makeScaleLinePen(m_scale, monochrome, pen)) return;
  const int32_t n = m_generator->labelCount();
  if (n == 0) return;
  const double step = kTurn / n;
  if (std::fabs(step) < 2.220446049250313e-16) return;
  const core::Point centre(m_calculation->originX, m_calculation->originY);
  const float r = static_cast<float>(m_calculation->radarRadius);
  for (int32_t k = 0; k < n; ++k) {
    // With y growing downwards, -pi / 2 points up and growing angles run clockwise. Four labels
    // and a radius of 100 put the ends at offsets (0, -100), (100, 0), (0, 100) and (-100, 0).
    const double psi = -kPi / 2 + k * step;
    const core::Point end(addPixels(centre.x, spokeOffset(static_cast<float>(std::cos(psi)) * r)),
                          addPixels(centre.y, spokeOffset(static_cast<float>(std::sin(psi)) * r)));
    target.drawLine(&pen, centre, end);
  }
}

void RadarAxisElement::drawLabels(grphcs::IGraphics& target, const core::Rect& plot,
                                  bool monochrome, double, int32_t,
                                  std::vector<TextQuadRecord>* regions) {
  if (!m_calculation) return;
  // The labels that the layout measured, unless the circle it settled on is too small for them.
  int32_t step = std::max(m_labelMultiplier, 1);
  // placeLabels may raise step for the final circle. The change stays in the local copy, so a
  // repaint starts from the measured multiplier again.
  placeLabels(&target, plot, m_calculation->originX, m_calculation->originY,
              m_calculation->radarRadius, monochrome, regions, step);
}

// Works in two passes: the first places each label untrimmed to find the spans from which every is
// chosen, the second places the chosen labels again and either draws them or widens the margins.
core::Rect RadarAxisElement::placeLabels(grphcs::IGraphics* target, const core::Rect& area,
                                         double cx, double cy, double radius, bool monochrome,
                                         std::vector<TextQuadRecord>* regions,
                                         int32_t& every) const {
  core::Rect margins;
  if (!m_chart || !m_calculation || !m_generator || !m_calculation->radarAngles || !m_labelsFit)
    return margins;
  const int32_t n = m_generator->labelCount();
  if (n == 0) return margins;
  std::vector<TextQuadRecord>* kept = target && m_generator->hasLabelRegions() ? regions : nullptr;
  std::unique_ptr<TurnedTextModeGuard> mode;
  core::KyLogFont font;
  grphcs::BrushSpec brush(0xFF000000u);
  grphcs::TextOptions options;
  if (target) {
    // The guard lives until the method returns, so the text mode is put back on the early return
    // for a missing font as well.
    mode = std::make_unique<TurnedTextModeGuard>(*target, m_labelAngle);
    if (!makeLabelFont(*target, font)) return margins;
    brush.color = m_chart->scaleLabelColor(m_scale, monochrome);
    options.optionD = kRadarLabelOption;
  }
  const float r = static_cast<float>(radius);
  const float fcx = static_cast<float>(cx);
  const float fcy = static_cast<float>(cy);
  const float h = static_cast<float>(m_generator->lineHeight());
  const float a = static_cast<float>(m_labelAngle * kPi / 180.0);
  const float sinA = std::sin(a);
  const float cosA = std::cos(a);
  const double step = kTurn / n;
  const float risen = static_cast<float>(m_calculation->valuesScaleFontHeight);
  const float square[4] = {
      static_cast<float>(roundPixel(fcx - r)), static_cast<float>(roundPixel(fcy - r)),
      static_cast<float>(roundPixel(fcx + r)), static_cast<float>(roundPixel(fcy + r))};
  // Where label i stands untrimmed: its box, and whether it ends at its anchor (left half).
  auto place = [&](int32_t i, core::Rect& box, bool trim, bool& isCut) {
    // phi is the spoke's direction with y up; theta is the same direction seen from the text's
    // baseline, brought into 0 to 2 pi because the comparisons below rely on it. With four labels
    // and no turn, label 3 has phi = -pi and theta = pi, which is the left half.
    const float phi = static_cast<float>(kPi / 2 - i * step);
    float theta = static_cast<float>(std::fmod(static_cast<double>(phi) - a, kTurn));
    if (theta < 0) theta += static_cast<float>(kTurn);
    float d = r + std::fabs(h * std::sin(theta) * 0.5f);
    // The top label also clears the labels of the values scale, which run up from the centre.
    if (i == 0 && risen != 0.0f) d += risen;
    float x = fcx + std::cos(phi) * d;
    float y = fcy - std::sin(phi) * d;
    const int32_t w = rectWidth(m_generator->labelRect(i));
    const double delta1 = theta - kPi / 2;
    const double delta2 = theta - 3 * kPi / 2;
    // Near the two directions where the text lies across the spoke, the anchor slides along the
    // circle's tangent, so that labels pass gradually from one anchor side to the other. With
    // twelve labels (a step of 30 degrees) and a text 40 wide, a spoke 15 degrees off gives f =
    // 0.5 and a shift of 10; one that is 0 degrees off gives 20, half the text.
    if (std::fabs(delta1) < step || std::fabs(delta2) < step) {
      const double delta = std::fabs(delta2) > std::fabs(delta1) ? delta1 : delta2;
      double f = 1 - std::fabs(delta) / step;
      // The sign moves the anchor against the side on which its text extends. With the other sign
      // the text would move away from the spoke by half its width instead of being centred on it.
      if (delta < 0) f = -f;
      const float shift = static_cast<float>((w / 2.0) * f);
      x += shift * std::sin(phi);
      y += shift * std::cos(phi);
    }
    const bool isLeft = theta > kPi / 2 && theta < 3 * kPi / 2;
    const float xt = isLeft ? x - sinA * h / 2 : x + sinA * h / 2;
    const float yt = isLeft ? y - cosA * h / 2 : y + cosA * h / 2;
    const int32_t height = static_cast<int32_t>(h);
    box.left = roundPixel(xt);
    box.top = roundPixel(yt);
    box.right = roundPixel(static_cast<double>(box.left) + w + h);
    box.bottom = addPixels(box.top, height);
    isCut = false;
    if (!isLeft) {
      options.anchorMode = kAnchorStart;
      if (trim) isCut = trimRotatedLabel(box, a, area);
    } else {
      options.anchorMode = kAnchorEnd;
      double length = static_cast<double>(w) + h;
      if (trim) {
        // Here box.left still marks the anchor and the text runs backwards from it, so trimming
        // along the opposite direction removes the far end. The length that remains then sets the
        // box out from the anchor again.
        isCut = trimRotatedLabel(box, a - static_cast<float>(kPi), area);
        length = static_cast<double>(box.right) - box.left;
      }
      box.left =
          roundPixel(xt - length * static_cast<double>(cosA) - h * static_cast<double>(sinA));
      box.top = roundPixel(yt + length * static_cast<double>(sinA) - h * static_cast<double>(cosA));
      box.right = roundPixel(box.left + length);
      box.bottom = addPixels(box.top, height);
    }
    return isLeft;
  };
  // More labels than the circle has room for run into each other: only every k-th one is
  // shown, with the smallest k at which none runs into the next one round the circle. The texts
  // are compared where they stand in their own (turned) frame, without the trimming.
  struct Span {
    double left, right, top, bottom;
  };
  std::vector<Span> spans(static_cast<std::size_t>(n));
  const double turnCos = std::cos(static_cast<double>(a));
  const double turnSin = std::sin(static_cast<double>(a));
  for (int32_t i = 0; i < n; ++i) {
    core::Rect box;
    bool isCut = false;
    const bool isLeft = place(i, box, false, isCut);
    // Coordinates along and across the text turn the boxes into upright rectangles, so plain
    // interval tests work at any label angle.
    const double u = turnCos * box.left - turnSin * box.top;
    const double v = turnSin * box.left + turnCos * box.top;
    const double w = m_generator->labelWidth(i);
    const double length = static_cast<double>(box.right) - box.left;
    // A text in the left half ends at the right side of its box, so the extra line height of the
    // box lies before it and is left out of the span.
    const double start = isLeft ? u + length - w : u;
    spans[static_cast<std::size_t>(i)] =
        Span{start, start + w, v, v + (static_cast<double>(box.bottom) - box.top)};
  }
  auto freeStep = [&](int32_t from, double gap) {
    return smallestFreeLabelStep(
        n, [&](int32_t i) { return !m_generator->label(i).empty(); },
        [&](int32_t previous, int32_t next) {
          const Span& p = spans[static_cast<std::size_t>(previous)];
          const Span& q = spans[static_cast<std::size_t>(next)];
          // The comparisons are strict: with a gap of 0, texts that merely touch do not collide;
          // with a gap of 4 they must stand at least 4 apart in one direction.
          return p.left < q.right + gap && q.left < p.right + gap && p.top < q.bottom + gap &&
                 q.top < p.bottom + gap;
        },
        true, from);
  };
  every = freeStep(every, 0.0);
  // The layout still shrinks the circle a little after its last measure; thinned labels keep a
  // quarter line apart, so that the same labels, the ones measured, still fit when drawn.
  if (!target && every > 1) every = freeStep(every, h / 4.0);
  // The loop needs every to be at least 1. Of 10 labels a step of 3 keeps 0, 3, 6 and 9, so 9 and
  // 0 become neighbours across the top.
  for (int32_t i = 0; i < n; i += every) {
    core::Rect box;
    bool isCut = false;
    // Measuring leaves the label untrimmed to get its full reach. The call also sets
    // options.anchorMode, so it must come directly before the drawText of the same label.
    place(i, box, target != nullptr, isCut);
    if (target) {
      const tql::WString& text = m_generator->label(i);
      target->drawText(text.data(),
                       static_cast<int32_t>(std::min<std::size_t>(text.size(), 0x7FFFFFFF)), box,
                       font, &brush, options);
      recordLabelRegion(kept, i, box, a, isCut);
      continue;
    }
    double corners[8];
    rotatedCorners(box, a, corners);
    const double left = std::min({corners[0], corners[1], corners[2], corners[3]});
    const double right = std::max({corners[0], corners[1], corners[2], corners[3]});
    const double top = std::min({corners[4], corners[5], corners[6], corners[7]});
    const double bottom = std::max({corners[4], corners[5], corners[6], corners[7]});
    auto grow = [](int32_t& margin, double reach) {
      if (reach > margin) margin = roundPixel(reach);
    };
    // A label that stays inside the square gives a negative reach and leaves the margin alone.
    grow(margins.left, square[0] - left);
    grow(margins.top, square[1] - top);
    grow(margins.right, right - square[2]);
    grow(margins.bottom, bottom - square[3]);
  }
  return margins;
}

}  // namespace chart
