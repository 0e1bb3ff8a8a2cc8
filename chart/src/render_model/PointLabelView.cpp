/*
 * Measures a label made of a frame, a marker and a text, finds the centre point it stands on, and
 * hands the three parts their geometry. Preparation applies the styles first, then lays out: the
 * box is measured, enlarged to its turned extent, a centre is chosen and clamped to the limits,
 * and the parts are turned about it. A label that seeks empty space registers itself instead and
 * is placed later, against the sorted scene elements. Once the anchor is fixed, the stored point
 * is used as it stands, without search or clamping.
 */
#include "render_model/PointLabelView.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
/// The free-place search steps by this fraction of the limits' extent.
constexpr int32_t kFreePlaceSteps = 50;

// Both coordinates must match the empty point for the anchor to count as unset; placementPoint
// then starts from the centre of the limits.
bool isEmptyAnchor(const PointF& p) {
  return std::fabs(p.x - static_cast<float>(core::kEmptyPoint.x)) < kGeometryEpsilon &&
         std::fabs(p.y - static_cast<float>(core::kEmptyPoint.y)) < kGeometryEpsilon;
}

// Integer halving drops the odd pixel: a label 7 wide centred at x = 10 gets a labelRect from 7 to
// 13.
int32_t half(int32_t v) { return v / 2; }

}  // namespace

PointLabelView::PointLabelView(IChartLabelArea* labelArea, ViewContext* context)
    : BoxedLabelView(labelArea, context) {}

void PointLabelView::collectElements(const RenderTransform& context,
                                     std::vector<ShapeElement*>& elements) {
  if (text().empty()) return;
  // Styles and geometry must be settled before the parts are handed out; the frame goes first so
  // that the marker and text follow it in the list.
  prepare(context, true);
  m_frame.collectElements(context, elements);
  elements.push_back(&marker());
  elements.push_back(&m_text);
}

void PointLabelView::setZValue(int32_t z) {
  m_zValue = z;
  m_frame.setZValue(z);
  marker().setZValue(z);
  m_text.setZValue(z);
}

float PointLabelView::gap(const RenderTransform& context) const {
  return static_cast<float>(static_cast<double>(m_spacing) * context.lineWidthScale);
}

void PointLabelView::measureBox(const RenderTransform& context, const core::Size& maxSize,
                                Measure& out) {
  // Applied here directly because prepare skips the text style for a label that is hidden or
  // already prepared, and the measurement below needs the current font.
  applyTextStyle(context);
  // Passing false keeps this from recursing: layout itself measures, and a layout request from
  // here would come back to this method.
  prepare(context, false);
  if (!context.target) return;
  if (text().empty()) {
    out.box = out.marker = core::kEmptySize;
    return;
  }
  const BorderMargins m = m_frame.borderMargins();
  out.marker = markerSize(context);
  core::Rect r;
  context.target->measureText(text().c_str(), -1, 0, 0, m_text.font(), 1, &r);
  const int32_t k = static_cast<int32_t>(std::lroundf(gap(context)));
  // The gap left of the text is counted only with a marker, the one at its right in either case.
  // Text from 0 to 40, a marker 10 wide, side margins of 2 and a gap of 3 give left -15 and right
  // 45, so a box 60 wide.
  r.left -= m.left + out.marker.width + (out.marker.width > 0 ? k : 0);
  r.top -= m.top;
  r.right += k + m.right;
  r.bottom += m.bottom;
  out.box = r.size();
  (void)maxSize;
}

// Yields the upright box and the extent it covers once turned. The limit maxSize reaches the
// result only through turnedSize, so an upright label may come out larger than it.
PointLabelView::Measure PointLabelView::measure(const RenderTransform& context,
                                                const core::Size& maxSize) {
  if (m_held && m_held->answers(*this, context, maxSize)) return m_held->sizes;
  Measure out;
  measureBox(context, maxSize, out);
  const float a = textAngle();
  out.turned = text().empty() || a == 0.0f ? out.box : turnedSize(out.box, a, maxSize);
  if (m_holdMeasurement)
    m_held = HeldMeasure{text(),
                         maxSize,
                         context.target,
                         context.lineWidthScale,
                         context.fontScale,
                         context.monochrome,
                         isHidden(),
                         out};
  return out;
}

// Switching in either direction drops the kept result, so a new hold starts with a real
// measurement.
void PointLabelView::holdMeasurement(bool hold) {
  m_holdMeasurement = hold;
  m_held.reset();
}

// Angle, font, margins and marker size are not compared here, so they must stay unchanged while a
// hold is on.
bool PointLabelView::HeldMeasure::answers(const PointLabelView& label,
                                          const RenderTransform& context,
                                          const core::Size& limit) const {
  return target == context.target && maxSize == limit && lineWidthScale == context.lineWidthScale &&
         fontScale == context.fontScale && monochrome == context.monochrome &&
         hidden == label.isHidden() && text == label.text();
}

// Turns the four corners about the box's top left and takes their extent, plus one pixel against
// truncation. A 60 by 14 box at a quarter turn has x from -14 to 0 and y from 0 to 60, which gives
// 15 by 61. An empty maxSize means no limit.
core::Size PointLabelView::turnedSize(const core::Size& box, float angle,
                                      const core::Size& maxSize) {
  const float c = cosf_(angle), s = sinf_(angle);
  const float w = static_cast<float>(box.width), h = static_cast<float>(box.height);
  const float xs[4] = {0.0f, w, w, 0.0f}, ys[4] = {0.0f, 0.0f, h, h};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    const float x = xs[i] * c - ys[i] * s, y = xs[i] * s + ys[i] * c;
    minX = i ? std::min(minX, x) : x;
    maxX = i ? std::max(maxX, x) : x;
    minY = i ? std::min(minY, y) : y;
    maxY = i ? std::max(maxY, y) : y;
  }
  core::Size turned(truncatePixel(static_cast<double>(maxX - minX) + 1.0),
                    truncatePixel(static_cast<double>(maxY - minY) + 1.0));
  if (!(maxSize == core::kEmptySize)) {
    turned.width = std::min(turned.width, maxSize.width);
    turned.height = std::min(turned.height, maxSize.height);
  }
  return turned;
}

// The result is the label's centre, even for the corner locations: there the centre lands on the
// corner itself, and clampToRect then moves the box inside.
core::Point PointLabelView::placementPoint() const {
  int32_t location =
      labelArea() ? labelArea()->getLocation() : static_cast<int32_t>(LabelLocation::Center);
  if (labelArea()) labelArea()->resolveLocation(location);
  const core::Point base =
      isEmptyAnchor(storedAnchorPoint()) ? m_limits.center() : storedAnchorPoint().round();
  switch (static_cast<LabelLocation>(location)) {
    case LabelLocation::Edge:
    case LabelLocation::EdgeInside:
    case LabelLocation::EdgeAuto:
      return core::Point(base.x, m_limits.top);
    case LabelLocation::LeftTop:
      return m_limits.topLeft();
    case LabelLocation::LeftBottom:
      return m_limits.bottomLeft();
    case LabelLocation::RightTop:
      return m_limits.topRight();
    case LabelLocation::RightBottom:
      return m_limits.bottomRight();
    case LabelLocation::LeftAndTopSpecified: {
      // Reached only with a label area, since without one the location stays Center. The values
      // are fractions of the limits: 0.25 between left 100 and right 300 gives x = 150. Widening
      // to double keeps the subtraction from overflowing.
      const double left = labelArea()->getLeft().toDouble(), top = labelArea()->getTop().toDouble();
      return core::Point(
          roundPixel(m_limits.left + (double(m_limits.right) - m_limits.left) * left),
          roundPixel(m_limits.top + (double(m_limits.bottom) - m_limits.top) * top));
    }
    default:
      return base;
  }
}

void PointLabelView::clampToRect(core::Point& p, const core::Size& s, const core::Rect& rect) {
  // In 64 bits, saturated: the label of a point of a huge value lies at the edge of the int range.
  const int64_t hw = half(s.width), hh = half(s.height);
  // Right and bottom come first so that left and top win for a label too large to fit: 140 wide at
  // 50 within 0 to 100 moves to 30, then to 70, and so starts at the left edge.
  if (p.x + hw > rect.right) p.x = addPixels(rect.right, -hw);
  if (p.y + hh > rect.bottom) p.y = addPixels(rect.bottom, -hh);
  if (p.x - hw < rect.left) p.x = addPixels(rect.left, hw);
  if (p.y - hh < rect.top) p.y = addPixels(rect.top, hh);
}

core::Point PointLabelView::position(const RenderTransform&, const core::Size& size) {
  if (isAnchorPointFixed()) return storedAnchorPoint().round();
  core::Point p = placementPoint();
  clampToRect(p, size, m_limits);
  return p;
}

core::Point PointLabelView::anchorPoint(const RenderTransform&, const core::Size& size,
                                        const std::vector<ShapeElement*>& elements) {
  if (isAnchorPointFixed()) return storedAnchorPoint().round();
  const bool emptySpace =
      labelArea() && labelArea()->getLocation() == static_cast<int32_t>(LabelLocation::EmptySpace);
  core::Point p = emptySpace ? freePlace(size, elements) : placementPoint();
  clampToRect(p, size, m_limits);
  return p;
}

// Searches breadth first for a top-left point whose box lies inside the limits and meets no
// element beneath the label, and returns that box's centre. Steps are a fiftieth of the limits'
// extent, 10 pixels for 500, but at least 1 so that the walk advances.
core::Point PointLabelView::freePlace(const core::Size& s,
                                      const std::vector<ShapeElement*>& elements) const {
  const int32_t stepX = std::max(1, rectWidth(m_limits) / kFreePlaceSteps);
  const int32_t stepY = std::max(1, rectHeight(m_limits) / kFreePlaceSteps);
  auto key = [](const core::Point& p) {
    // The cast of y to 32 unsigned bits keeps a negative y from spilling its sign into the half
    // that holds x.
    return (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
  };
  std::deque<core::Point> queue{core::Point(0, 0)};
  std::unordered_set<uint64_t> visited;
  auto enqueue = [&](const core::Point& p) {
    if (visited.insert(key(p)).second) queue.push_back(p);
  };
  while (!queue.empty()) {
    const core::Point p = queue.front();
    queue.pop_front();
    const core::Rect r(p.x, p.y, addPixels(p.x, s.width), addPixels(p.y, s.height));
    bool inside = true;
    // Each direction is tested against two sides, so a walk that starts outside can still get in:
    // with limits starting at (100, 50), the origin steps right until the left side fits, then
    // down. These tests and the visited set keep the search finite.
    if (r.top < m_limits.top || r.right > m_limits.right)
      inside = false;
    else
      enqueue(core::Point(p.x, addPixels(p.y, -int64_t{stepY})));
    if (r.bottom > m_limits.bottom || r.left < m_limits.left)
      inside = false;
    else
      enqueue(core::Point(p.x, addPixels(p.y, stepY)));
    if (r.right > m_limits.right || r.bottom > m_limits.bottom)
      inside = false;
    else
      enqueue(core::Point(addPixels(p.x, stepX), p.y));
    if (r.left < m_limits.left || r.top < m_limits.top)
      inside = false;
    else
      enqueue(core::Point(addPixels(p.x, -int64_t{stepX}), p.y));
    if (!inside) continue;
    const grphcs::RectF box{static_cast<float>(r.left), static_cast<float>(r.top),
                            static_cast<float>(s.width), static_cast<float>(s.height)};
    bool taken = false;
    for (const ShapeElement* element : elements) {
      // The walk sees what is drawn under the label and ends at the label's own box.
      if (m_frame.ownsElement(element)) break;
      if (element->targetIntersects(box)) {
        taken = true;
        break;
      }
    }
    if (!taken) return core::Point(addPixels(p.x, half(s.width)), addPixels(p.y, half(s.height)));
  }
  // With no free place the origin is returned, and anchorPoint clamps it into the limits.
  return core::Point(0, 0);
}

// The free-space case needs the other elements, which are not at hand here, so it is left to
// placeAtAnchor, which also ends the registration.
void PointLabelView::layout(const RenderTransform& context) {
  if (isEmptySpace()) {
    registerFreeSpaceLabel();
    return;
  }
  const Measure sizes = measure(context, context.area.size());
  placeContent(context, sizes, position(context, sizes.turned), textAngle());
}

void PointLabelView::layoutAtAnchor(const RenderTransform& context,
                                    const std::vector<ShapeElement*>& sorted) {
  placeAtAnchor(context, sorted, m_limits.size());
}

void PointLabelView::placeAtAnchor(const RenderTransform& context,
                                   const std::vector<ShapeElement*>& sorted,
                                   const core::Size& room) {
  const Measure sizes = measure(context, room);
  placeContent(context, sizes, anchorPoint(context, sizes.turned, sorted), textAngle());
  unregisterFreeSpaceLabel();
}

// Here p is the centre of all parts. The frame takes the upright box plus the angle, while marker
// and text get positions already turned about p.
void PointLabelView::placeContent(const RenderTransform& context, const Measure& sizes,
                                  const core::Point& p, float angle) {
  const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
  const float bw = static_cast<float>(sizes.box.width), bh = static_cast<float>(sizes.box.height);
  const ParamGeometry box{px - bw * 0.5f, py - bh * 0.5f, px + bw * 0.5f, py + bh * 0.5f, angle};
  const TextGeometry text = textFrame(context, p, sizes, angle);
  const BorderMargins m = m_frame.borderMargins();
  const float k = gap(context);
  const float mw = static_cast<float>(sizes.marker.width);
  const float cx = px - bw * 0.5f + mw * 0.5f + k + static_cast<float>(m.left);
  QuadGeometry markerGeometry;
  // The marker's centre lies at the height of p, so its offset has just an x part to turn.
  markerGeometry.x = px + cosf_(angle) * (cx - px);
  markerGeometry.y = py + sinf_(angle) * (cx - px);
  markerGeometry.size = (mw - k) * 0.5;
  markerGeometry.angle = angle;
  // A label far outside a fixed scale has its box beyond the int range: saturate, not overflow.
  m_frame.setBounds(
      core::Rect(roundPixel(box[0]), roundPixel(box[1]), roundPixel(box[2]), roundPixel(box[3])));
  m_frame.setGeometry(box);
  m_text.animateGeometryTo(text);
  marker().animateGeometryTo(markerGeometry);
}

// Starts from the text's upright top left and turns it about p. The 60 wide box from measureBox
// puts it at p.x - 30 + 10 + 2 + 3, that is 15 left of the centre. The angle is negated for the
// text, unlike for the frame and marker.
TextGeometry PointLabelView::textFrame(const RenderTransform& context, const core::Point& p,
                                       const Measure& sizes, float angle) const {
  const float k = sizes.marker.width > 0 ? gap(context) : 0.0f;
  const BorderMargins m = m_frame.borderMargins();
  const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
  const float tx = px - static_cast<float>(sizes.box.width) * 0.5f +
                   static_cast<float>(sizes.marker.width) + static_cast<float>(m.left) + k;
  const float ty = static_cast<float>(int64_t{p.y} - half(sizes.box.height) + m.top);
  const float c = cosf_(angle), s = sinf_(angle);
  const float x = px + c * (tx - px) - s * (ty - py);
  const float y = py + s * (tx - px) + c * (ty - py);
  return TextGeometry{{x, y}, -angle};
}

// The layer tests this rectangle for overlap. It is the upright extent of the turned label, so a
// slanted one claims its empty corners too.
core::Rect PointLabelView::labelRect(const RenderTransform& context) {
  const core::Size s = measure(context, m_limits.size()).turned;
  const core::Point p = position(context, s);
  return core::Rect(addPixels(p.x, -int64_t{half(s.width)}),
                    addPixels(p.y, -int64_t{half(s.height)}), addPixels(p.x, half(s.width)),
                    addPixels(p.y, half(s.height)));
}

// Without layout the label stays unprepared, so measuring beforehand does not suppress the later
// layout. Styles go before layout because the box depends on the font and the margins.
void PointLabelView::prepare(const RenderTransform& context, bool withLayout) {
  m_frame.prepare(context, withLayout);
  if (isPrepared() || !context.target) return;
  bindAnimations();
  applyStyles(context);
  if (withLayout) {
    layout(context);
    setPrepared();
  }
}

void PointLabelView::applyStyles(const RenderTransform& context) {
  // A hidden label's frame is suppressed by its own preparation; its marker must draw nothing.
  if (isHidden()) {
    applyMarkerStyle(context);
    return;
  }
  m_frame.applyStyles(context);
  applyTextStyle(context);
  applyMarkerStyle(context);
}

}  // namespace chart
