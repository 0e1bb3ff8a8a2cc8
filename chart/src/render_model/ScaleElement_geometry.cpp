// The geometry of the straight scale elements: value mapping, axis, tick and grid line
// placement, margins, label boxes and thinning, hit tests.
#include "render_model/ScaleElement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/IChartScale.h"
#include "paint/LabelStepChoice.h"
#include "paint/PixelRounding.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleView.h"

namespace chart {

namespace {

// An absolute limit on a range's width, not one relative to its values: 5 to 5 counts as empty,
// while 0 to 1e-10 is still spread over the plot.
constexpr double kRangeEpsilon = 2.220446049250313e-16;
/// ChartScaleMarkLocation items.
constexpr int32_t kMarksInside = 2;
constexpr int32_t kMarksCenter = 3;
constexpr int32_t kMarksNone = 4;
/// The ChartScaleLabelLocation item that puts labels inside the plot.
constexpr int32_t kLabelsInside = 2;

}  // namespace

// Puts a line on a half coordinate, so that a stroke one pixel wide fills one pixel row instead of
// straddling two: 12.3 rounds to 12 and gives 11.5.
double snapToPixelCenter(double coordinate) { return roundPixel(coordinate) - 0.5; }

// The angle is in radians. With y growing downwards a positive angle turns clockwise on screen:
// (10, 0) about (0, 0) by a quarter turn gives (0, 10). The sums are done in double and narrowed
// only at the end.
PointF ScaleElement::turnPoint(const PointF& point, const PointF& centre, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double dx = double(point.x) - centre.x;
  const double dy = double(point.y) - centre.y;
  return PointF(grphcs::saturatedFloat(centre.x + dx * c - dy * s),
                grphcs::saturatedFloat(centre.y + dx * s + dy * c));
}

// The box turns about its top left corner (x, y), not its centre. A 40 by 10 box at (0, 0) turned
// by minus a quarter turn spans x 0 to 10 and y -40 to 0.
grphcs::RectF ScaleElement::turnedBounds(float x, float y, float w, float h, float angle) {
  const PointF origin(x, y);
  const PointF corners[4] = {origin, turnPoint(PointF(x + w, y), origin, angle),
                             turnPoint(PointF(x + w, y + h), origin, angle),
                             turnPoint(PointF(x, y + h), origin, angle)};
  float left = corners[0].x, top = corners[0].y, right = corners[0].x, bottom = corners[0].y;
  for (const PointF& corner : corners) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
    right = std::max(right, corner.x);
    bottom = std::max(bottom, corner.y);
  }
  return grphcs::RectF(left, top, right - left, bottom - top);
}

bool ScaleElement::labelsInside() const {
  IChartScale* scale = chartScale();
  return scale && scale->getScaleLabelLocation() == kLabelsInside;
}

// Works in two modes: measuring only widens the margins, placing only moves the label. Both take
// the same corner and turn by the negated angle, so a change to one must be matched in the other
// or labels leave the room reserved for them.
void ScaleElement::placeLabelBox(TextElement& label, const PointF& corner, int32_t w, int32_t h,
                                 float angle, bool measureOnly, const grphcs::RectF& reference,
                                 core::Rect& margins) {
  if (!measureOnly) {
    label.setTextOptions(grphcs::TextOptions{0, 0, false, true, true, 0, 0});
    // The label is measured turned about its corner, but the drawing target turns a box's text
    // about the box's centre: the box moves to where the turn about the corner takes its centre,
    // so that the text stands where its room was measured.
    const double width = double(w) + h / 2;
    const PointF centre(grphcs::saturatedFloat(corner.x + width / 2),
                        grphcs::saturatedFloat(corner.y + h / 2.0));
    // With corner (100, 50), w 40, h 10 and a quarter turn, the width is 45 and the centre (122.5,
    // 55) turns to (105, 27.5). The unturned box then starts at (82.5, 22.5), which has that same
    // centre.
    const PointF turned = turnPoint(centre, corner, -angle);
    const double left = double(corner.x) + (double(turned.x) - centre.x);
    const double top = double(corner.y) + (double(turned.y) - centre.y);
    label.animateGeometryTo(TextGeometry{{left, top, left + width, top + h}, angle});
    return;
  }
  // Each margin is how far the turned box sticks out of the reference on that side. A box inside
  // it gives a negative number, which the maximum drops, so calls for several labels add up to the
  // largest overhang.
  const grphcs::RectF box = turnedBounds(corner.x, corner.y, float(w), float(h), -angle);
  margins.left = std::max<int32_t>(margins.left, std::lroundf(reference.x - box.x));
  margins.top = std::max<int32_t>(margins.top, std::lroundf(reference.y - box.y));
  margins.right = std::max<int32_t>(
      margins.right, std::lroundf(box.x + box.width - (reference.x + reference.width)));
  margins.bottom = std::max<int32_t>(
      margins.bottom, std::lroundf(box.y + box.height - (reference.y + reference.height)));
}

float ScaleElement::toRadians(double degrees) {
  return static_cast<float>(degrees * 3.141592653589793 / 180.0);
}

// The start is where the range's first value lies: the left or top edge, or the opposite one when
// reversed. On false both edges are still set, and equal, so callers must not divide by their
// difference.
bool ScaleElement::alongEdges(double& start, double& end) const {
  const core::Rect& plot = plotRect();
  const bool vertical = orientation() == 1;
  start = vertical ? plot.top : plot.left;
  end = vertical ? plot.bottom : plot.right;
  if (start == end) return false;
  if (owner().reversed()) std::swap(start, end);
  return true;
}

ScaleElement::LinearMapping ScaleElement::linearMapping() const {
  LinearMapping mapping;
  const bool extended = alongEdges(mapping.start, mapping.end);
  const auto range = owner().range();
  // A missing or empty range, or a plot of no extent, has no scale to map onto: every value lies
  // in the middle, never at an infinite coordinate.
  if (!extended || !range || std::fabs(range->first - range->second) < kRangeEpsilon)
    return mapping;
  // Set only once the range and the plot have passed the test above. The start and end are filled
  // in before it, so that the middle is known even without a range.
  mapping.spread = true;
  mapping.first = range->first;
  mapping.second = range->second;
  return mapping;
}

// For a plot from 100 to 300 and a range of 0 to 50, coordinate 150 gives 0.25 * 50 = 12.5;
// reversed, it gives 0.75 * 50 = 37.5. Coordinates outside the plot extrapolate, and without a
// range or extent the answer is 0.
double ScaleElement::coordinateToValue(float coordinate) const {
  double p0 = 0.0;
  double p1 = 0.0;
  const auto range = owner().range();
  if (!alongEdges(p0, p1) || !range) return 0.0;
  return (coordinate - p0) / (p1 - p0) * (range->second - range->first) + range->first;
}

double ScaleElement::coordinateToValueAt(const PointF& point) const {
  return coordinateToValue(orientation() == 1 ? point.y : point.x);
}

// The first coordinate is on the axis's own side and the second on the opposite one, so the pair
// may run downwards in value, as from bottom to top for a bottom axis.
std::pair<float, float> ScaleElement::crossSpan() const {
  const core::Rect& plot = plotRect();
  if (orientation() == 1) {
    return m_side == kLeft ? std::make_pair(float(plot.left), float(plot.right))
                           : std::make_pair(float(plot.right), float(plot.left));
  }
  return m_side == kBottom ? std::make_pair(float(plot.bottom), float(plot.top))
                           : std::make_pair(float(plot.top), float(plot.bottom));
}

// Only the cross position is snapped; the ends stay at the exact coordinates of the two values.
void ScaleElement::placeAxisLine(const RenderTransform& context, double crossPosition,
                                 double fromValue, double toValue) {
  styleLine(context, m_axisLine);
  const double cross = snapToPixelCenter(crossPosition);
  const double from = valueToCoordinate(fromValue);
  const double to = valueToCoordinate(toValue);
  m_axisLine.animateGeometryTo(orientation() == 1 ? PathGeometry{cross, from, cross, to}
                                                  : PathGeometry{from, cross, to, cross});
}

// Coordinates grow right and down, so outward is positive for a bottom or right axis. For a bottom
// axis at 200 and length 5 the mark runs 200 to 205 by default, 200 to 195 inside, and 195 to 205
// centred, twice the length.
void ScaleElement::placeTickMark(PolylineShape& element, int32_t marks, double value, double length,
                                 double crossPosition) {
  const double along = snapToPixelCenter(valueToCoordinate(value));
  const double outward = (m_side == kBottom || m_side == kRight) ? 1.0 : -1.0;
  double from = crossPosition;
  double to = crossPosition + outward * length;
  if (marks == kMarksInside) {
    to = crossPosition - outward * length;
  } else if (marks == kMarksCenter) {
    from = crossPosition - length;
    to = crossPosition + length;
  } else if (marks == kMarksNone) {
    // A mark of no length still gets its geometry, so the element does not keep an earlier,
    // visible one.
    to = crossPosition;
  }
  element.animateGeometryTo(orientation() == 1 ? PathGeometry{from, along, to, along}
                                               : PathGeometry{along, from, along, to});
}

// Snaps the value exactly as placeTickMark does, which keeps a grid line in one line with its tick
// mark.
void ScaleElement::placeGridLine(PolylineShape& element, const RenderTransform&, double value,
                                 double from, double to) {
  const double along = snapToPixelCenter(valueToCoordinate(value));
  element.animateGeometryTo(orientation() == 1 ? PathGeometry{from, along, to, along}
                                               : PathGeometry{along, from, along, to});
}

// Sums up the room for labels, gap and title around the plot. The gap goes to both sides across
// the axis, the title to the axis's side only: labels of 30 on the left, a gap of 4 and a title 16
// wide give 50 left and, with no labels there, 4 right.
core::Rect ScaleElement::requiredMargins(const RenderTransform& context) {
  const core::Rect& plot = plotRect();
  if (rectWidth(plot) <= 0 || rectHeight(plot) <= 0 || !owner().isVisible()) return core::Rect();
  core::Rect margins = labelMargins(context);
  const int32_t gap = static_cast<int32_t>(std::lround(m_labelGap * context.lineWidthScale));
  const bool vertical = orientation() == 1;
  if (vertical) {
    margins.left = addPixels(margins.left, gap);
    margins.right = addPixels(margins.right, gap);
  } else {
    margins.top = addPixels(margins.top, gap);
    margins.bottom = addPixels(margins.bottom, gap);
  }
  // Stored even when the title takes no room, because axisBand reads it later. The early return
  // above leaves the previous size in place.
  m_titleSize = measureTitle(context);
  m_titleExtent = {m_titleSize.width, m_titleSize.height};
  if (titleVisible() && m_titleSize.width > 0 && m_titleSize.height > 0) {
    if (vertical) {
      int32_t& side = m_side == kRight ? margins.right : margins.left;
      side = addPixels(side, m_titleSize.width);
    } else {
      int32_t& side = m_side == kTop ? margins.top : margins.bottom;
      side = addPixels(side, m_titleSize.height);
    }
  }
  return margins;
}

// Depends on the title size from the last requiredMargins. The band reaches equally far to both
// sides of the axis, plus one pixel: position 100 and a title 15 wide give 84 to 116.
core::Rect ScaleElement::axisBand() const {
  const core::Rect& plot = plotRect();
  const double position = axisPosition();
  if (orientation() == 1) {
    const double extent = m_titleSize.width;
    return core::Rect(roundPixel(position - extent - 1.0), plot.top,
                      roundPixel(position + extent + 1.0), plot.bottom);
  }
  const double extent = m_titleSize.height;
  return core::Rect(plot.left, roundPixel(position - extent - 1.0), plot.right,
                    roundPixel(position + extent + 1.0));
}

void ScaleElement::hitTestScale(const PointF& point, HitTestResult& out) const {
  const core::Point p = point.round();
  const core::Rect& plot = plotRect();
  // The right and bottom edges are exclusive. A point outside leaves the result untouched.
  if (p.x < plot.left || p.x >= plot.right || p.y < plot.top || p.y >= plot.bottom) return;
  // Guards the static_cast to PointScale below, which has no check of its own.
  if (owner().scaleType() != 1) return;
  // Rounds to the nearest category, so 2.4 picks 2. Mapping that whole number back puts the anchor
  // at the category's own position rather than under the pointer.
  const int64_t category = std::llround(coordinateToValueAt(point));
  const int32_t at = roundPixel(valueToCoordinate(static_cast<double>(category)));
  out.anchor = orientation() == 1 ? core::Rect(p.x, at, p.x, at) : core::Rect(at, p.y, at, p.y);
  const auto& points = static_cast<const PointScale&>(owner());
  for (const ChartItemRef& item :
       points.itemsAt(static_cast<int32_t>(std::clamp<int64_t>(category, INT32_MIN, INT32_MAX)))) {
    HitRecord record;
    record.item = item;
    out.hits.push_back(record);
  }
}

// Fewer than two labels cannot collide, which gives step 1. Otherwise the labels are tested by
// index, in the order in which m_labels holds them.
int32_t ScaleElement::labelStep(grphcs::IGraphics* target) {
  // Texts are measured when a comparison first needs them: the steps that fail stop at their
  // first collision, and the step taken reads every step-th label only.
  struct Entry {
    double along;
    const TextElement* label;
    core::Size size;
    bool measured;
    bool hasText;
  };
  std::vector<Entry> entries;
  entries.reserve(m_labels.size());
  for (const auto& [key, label] : m_labels)
    entries.push_back(
        Entry{valueToCoordinate(key), label.get(), {}, false, !label->text().empty()});
  if (entries.size() < 2) return 1;
  // Returns a reference into entries, which holds only because the vector no longer grows from
  // here on.
  auto sizeOf = [&](Entry& entry) -> const core::Size& {
    if (!entry.measured) {
      entry.size = measureLabel(entry.label->text(), target);
      entry.measured = true;
    }
    return entry.size;
  };
  const bool vertical = orientation() == 1;
  // Exact comparison in degrees: just these angles lay the text's box square to the scale with its
  // width or height along it. Every other angle, even 0 on a vertical scale, takes the distance
  // test at the end.
  const bool rectangles = vertical ? (m_labelAngle == 90.0 || m_labelAngle == 270.0)
                                   : (m_labelAngle == 0.0 || m_labelAngle == 180.0);
  const double radians = m_labelAngle * 3.141592653589793 / 180.0;
  const double factor = vertical ? std::fabs(std::cos(radians)) : std::fabs(std::sin(radians));
  auto collides = [&](int32_t previousIndex, int32_t nextIndex) {
    Entry& previousEntry = entries[static_cast<std::size_t>(previousIndex)];
    Entry& nextEntry = entries[static_cast<std::size_t>(nextIndex)];
    const core::Size& next = sizeOf(nextEntry);
    if (rectangles) {
      const core::Size& previous = sizeOf(previousEntry);
      // Texts along the scale: their extents along it overlap (touching counts).
      const int32_t extentPrev = vertical ? previous.height : previous.width;
      const int32_t extentNext = vertical ? next.height : next.width;
      if (extentPrev <= 0 || extentNext <= 0 || previous.width <= 0 || previous.height <= 0 ||
          next.width <= 0 || next.height <= 0)
        return false;
      // Centres 100 and 140 with extents of 40 give 80 to 120 and 120 to 160, which touch and
      // collide; extents of 38 leave them free. The 64-bit type keeps the sums from overflowing at
      // extreme coordinates.
      const int64_t startPrev = int64_t{roundPixel(previousEntry.along)} - extentPrev / 2;
      const int64_t startNext = int64_t{roundPixel(nextEntry.along)} - extentNext / 2;
      return startPrev <= startNext + extentNext && startNext <= startPrev + extentPrev;
    }
    // Slanted texts collide when the gap between their parallel lines is less than the text height
    // and they are near enough to meet lengthwise. On a horizontal scale at 45 degrees with height
    // 12 and width 60, a distance of 15 gives 10.6 and collides, while 20 gives 14.1 and is free.
    const double distance = std::fabs(nextEntry.along - previousEntry.along);
    return distance * factor < next.height && distance < next.height / 2 + next.width;
  };
  const auto count = static_cast<int32_t>(std::min<std::size_t>(entries.size(), INT32_MAX));
  return smallestFreeLabelStep(
      count, [&](int32_t i) { return entries[static_cast<std::size_t>(i)].hasText; }, collides);
}

}  // namespace chart
