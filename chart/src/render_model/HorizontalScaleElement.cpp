/*
 * Chooses the angle of a horizontal scale's labels, places each label's box and gives the title
 * its strip. chooseLabelAngle leaves its result in m_labelAngle, and placeLabels reads it from
 * there, so the choice has to come first. The measuring and the placing pass share one path
 * through placeLabels, which keeps the measured margins in step with the boxes.
 */
#include "render_model/HorizontalScaleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/IChartScale.h"
#include "paint/PixelRounding.h"
#include "render_model/ScaleView.h"

namespace chart {

bool HorizontalScaleElement::labelsAbove() const {
  return (side() == kBottom && labelsInside()) || (side() == kTop && !labelsInside());
}

void HorizontalScaleElement::placeLabels(core::Rect& margins, const RenderTransform& context,
                                         bool measureOnly) {
  // Comes before m_labelAngle is read, so that an angle changed here counts in this same pass.
  if (measureOnly) prepareLabels(context.target);
  const double a = m_labelAngle;
  const float r = toRadians(a);
  const double c = std::cos(r);
  const double s = std::fabs(std::sin(r));
  const bool flipped = labelsAbove();
  // Tells the two ways of turning apart: 45 degrees below the axis and 0 above it give true, 0
  // below and 45 above give false.
  const bool upright = (a > 0.0 && a < 180.0) != flipped;
  const double gap = m_labelGap * context.lineWidthScale;
  const double base = axisPosition() + (side() == kBottom ? gap : -gap);
  const core::Rect& plot = plotRect();
  const grphcs::RectF reference{float(plot.left), float(base), float(rectWidth(plot)), 0.0f};
  margins = core::Rect();
  for (const auto& [value, label] : labels()) {
    if (label->text().empty()) continue;
    const core::Size size = labelSize(*label, context.target);
    const int32_t w = size.width;
    const int32_t h = size.height;
    // Level labels stand further off than steep ones: with h = 20 the offset is 15 at 0 degrees
    // and 5 at 90, negative above the axis.
    const double offset = (2.0 * std::fabs(c) + 1.0) * h * 0.25 * (flipped ? -1.0 : 1.0);
    const double y0 = base + offset;
    double x = valueToCoordinate(value);
    if (a == 0.0 || a == 180.0) x = flipped ? x + w / 2 : x - w / 2;
    PointF p = turnPoint(PointF(float(x), float(y0 + h / 2)), PointF(float(x), float(y0)),
                         upright ? -r : -r - 3.141592653589793);
    if (upright) {
      if (!flipped) {
        p.x = float(p.x - (w * c + h * s));
        p.y = float(p.y + (w * s - h * c));
      } else {
        // At 0 degrees c is 1 and s is 0, so a whole width comes off: tick + w / 2 becomes tick -
        // w / 2, and the label is centred.
        p.x = float(p.x + (-w * c + h * s));
        p.y = float(p.y - (w * s + h * c));
      }
    }
    placeLabelBox(*label, p, w, h, r, measureOnly, reference, margins);
  }
}

// Spans the plot's width at the outer edge of the area; m_titleSize must be known by then.
core::Rect HorizontalScaleElement::titleRectWithAxis(const RenderTransform&) const {
  const core::Rect& plot = plotRect();
  const core::Rect& area = areaRect();
  if (side() == kTop)
    return core::Rect(plot.left, area.top, plot.right, addPixels(area.top, m_titleSize.height));
  return core::Rect(plot.left, addPixels(area.bottom, -int64_t{m_titleSize.height}), plot.right,
                    area.bottom);
}

void HorizontalScaleElement::chooseLabelAngle(grphcs::IGraphics* target) {
  m_labelAngle = 0.0;
  // Each text is measured when a comparison first needs it: crowded categories overlap at the
  // first pair, and measuring a thousand labels for that was most of the choice.
  struct Entry {
    int32_t x;
    const TextElement* label;
    core::Size size;
    bool measured;
  };
  std::vector<Entry> entries;
  entries.reserve(labels().size());
  for (const auto& [value, label] : labels()) {
    if (label->text().empty()) continue;
    entries.push_back(Entry{roundPixel(valueToCoordinate(value)), label.get(), {}, false});
  }
  // Returns references into entries, which therefore must not grow from here on.
  auto sizeAt = [&](std::size_t i) -> const core::Size& {
    Entry& entry = entries[i];
    if (!entry.measured) {
      entry.size = labelSize(*entry.label, target);
      entry.measured = true;
    }
    return entry.size;
  };
  bool overlap = false;
  for (std::size_t i = 1; i < entries.size() && !overlap; ++i) {
    const core::Size& previous = sizeAt(i - 1);
    const core::Size& next = sizeAt(i);
    if (previous.width <= 0 || previous.height <= 0 || next.width <= 0 || next.height <= 0)
      continue;
    // In 64 bits: labels of a scale at the edge of the int range lie there too.
    const int64_t leftPrev = int64_t{entries[i - 1].x} - previous.width / 2;
    const int64_t leftNext = int64_t{entries[i].x} - next.width / 2;
    // Both directions are tested, so the order of the coordinates doesn't matter. Labels that just
    // touch count as overlapping: widths of 40 at 0 and 40 meet at 20.
    overlap = leftPrev <= leftNext + next.width && leftNext <= leftPrev + previous.width;
  }
  if (!overlap) return;
  bool collidesAt45 = false;
  for (std::size_t i = 1; i < entries.size() && !collidesAt45; ++i) {
    const double distance = std::fabs(double(entries[i].x) - entries[i - 1].x);
    // Lines at 45 degrees lie 0.7071 of their tick distance apart. With heights of 20 the limit is
    // 28.3 pixels: ticks 28 apart lead to 90 degrees, 29 apart to 45.
    collidesAt45 = distance < ((sizeAt(i).height + sizeAt(i - 1).height) * 0.5) / 0.7071067812;
  }
  m_labelAngle = collidesAt45 ? 90.0 : 45.0;
}

}  // namespace chart
