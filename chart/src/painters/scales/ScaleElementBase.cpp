/*
 * Supplies the state and geometry that the scale elements share. init must come first: it binds
 * the chart, the calculation and the scale, builds the label generator and then asks the
 * overridable update methods for the element's modes. Drawing code later takes its pen, line and
 * tick data from drawAxisLine and its font from makeLabelFont. The static helpers deal with turned
 * labels: they trim them to an area, work out their corners and record those as regions. Angles
 * are degrees in m_labelAngle and normalizeAngle, but radians in the box helpers, with positive
 * angles turning counterclockwise on screen.
 */
#include "painters/scales/ScaleElementBase.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "painters/SegmentIntersection.h"
#include "painters/scatter/ScatterScaleLabelGenerator.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kLabelsInside = 2;
constexpr int32_t kTurnedTextRenderingMode = 4;
constexpr int32_t kMirroredOrientation = 1;

}  // namespace

// Keeps the addresses of chart and calculation, so both must outlive the element's use. A null
// scale returns before anything is set. The generator is created after the pointers it reads and
// before the update methods, whose overrides can therefore use it.
void ScaleElementBase::init(const ChartSource& chart, ChartCalculator& calculation,
                            ChartScaleView scale, grphcs::IGraphics* target) {
  if (!scale) return;
  m_chart = &chart;
  m_calculation = &calculation;
  m_scale = scale;
  m_labelMultiplier = 1;
  m_labelAngle = 0.0;
  createLabelGenerator(target);
  updateCellMode();
  updateReversed();
  updateLabelsInside();
}

void ScaleElementBase::createLabelGenerator(grphcs::IGraphics* target) {
  // The scatter axes label the scatter plot's own ranges.
  if (isScatterOrBubbleType(chartType()))
    m_generator = std::make_unique<ScatterScaleLabelGenerator>(m_scatterAxes);
  else
    m_generator = std::make_unique<ScaleLabelGenerator>();
  m_generator->setHorizontalAxis(isHorizontal());
  // The length comes from the virtual axisLength, so an override runs here before updateCellMode
  // and updateReversed have been called.
  m_generator->generate(*m_chart, *m_calculation, m_scale, target, false,
                        axisLength(m_calculation->plotRect));
}

// A scale step of zero means that none is set: the generator's step then counts, widened by the
// thinning, so a label step of 2 with a multiplier of 3 gives 6. A step that is set ignores the
// multiplier; off the values scale it is rounded to a whole number, as 2.4 to 2.
double ScaleElementBase::effectiveStep() const {
  if (!m_scale || !m_generator) return 1.0;
  const core::Numeric& step = m_scale->getScaleStep();
  if (step.isZero()) return static_cast<double>(m_generator->labelStep()) * m_labelMultiplier;
  if (scaleKind() == static_cast<int32_t>(ScaleKind::Values)) return step.toDouble();
  return step.round(0).toDouble();
}

void ScaleElementBase::updateLabelsInside() {
  // Only ever set: a new layout makes a new element.
  if (m_scale && m_scale->getScaleLabelLocation() == kLabelsInside) m_areLabelsInside = true;
}

// Without a chart this answers Line, so the type tests can run before init.
ChartType ScaleElementBase::chartType() const {
  return m_chart ? chartTypeOf(m_chart->properties().ChartType) : ChartType::Line;
}

bool ScaleElementBase::isMirroredIsometricView() const {
  return m_chart && isIsometricType(chartType()) &&
         m_chart->properties().Orientation == kMirroredOrientation;
}

int32_t ScaleElementBase::scaleKind() const { return m_scale ? m_scale->getKind() : 0; }

// Both points are cleared first, so a missing scale yields a line of no length at the origin. With
// a scale, m_calculation must be set too.
void ScaleElementBase::axisSegment(core::Point& first, core::Point& second) const {
  first = second = core::Point();
  if (m_scale) m_calculation->result().scaleLine(*m_chart, m_scale, first, second);
}

// The result tells whether tick marks are wanted, not whether the line was drawn: with kMarksNone
// the line is painted and the answer is still false. stroke hands the pen, end points and tick
// length on to the caller.
bool ScaleElementBase::drawAxisLine(grphcs::IGraphics& target, bool monochrome, double scaleFactor,
                                    AxisStroke& stroke) const {
  if (!m_chart || !m_chart->makeScaleLinePen(m_scale, monochrome, stroke.pen)) return false;
  axisSegment(stroke.first, stroke.second);
  target.drawLine(&stroke.pen, stroke.first, stroke.second);
  stroke.marks = m_scale->getScaleMarkLocation();
  stroke.tickLength = roundPixel(3.0 * scaleFactor);
  return stroke.marks != kMarksNone;
}

// On the values scale unit is already the distance between ticks. Elsewhere it is the distance of
// one point, so a unit of 12.5 and a step of 4 put the ticks 50 apart.
double ScaleElementBase::tickSpacing(double unit) const {
  return scaleKind() == static_cast<int32_t>(ScaleKind::Values) ? unit : unit * effectiveStep();
}

void ScaleElementBase::drawDepthWall(grphcs::IGraphics& target, bool monochrome,
                                     const core::Point& depth, double) {
  grphcs::PenSpec pen;
  if (!m_chart || !m_chart->makeScaleLinePen(m_scale, monochrome, pen)) return;
  core::Point first;
  core::Point second;
  axisSegment(first, second);
  // Three sides of the wall, out along depth and back; the fourth, between second and first, is
  // the axis line itself.
  const core::Point outline[4] = {
      first, core::Point(addPixels(first.x, depth.x), addPixels(first.y, depth.y)),
      core::Point(addPixels(second.x, depth.x), addPixels(second.y, depth.y)), second};
  target.drawPolyline(&pen, outline, 4);
}

bool ScaleElementBase::makeLabelFont(grphcs::IGraphics& target, core::KyLogFont& font) const {
  if (!m_chart) return false;
  // The target turns the font by whole tenths of a degree.
  const double angle = roundPixel(m_labelAngle * 10.0) / 10.0;
  return SUCCEEDED(m_chart->scaleLabelFont(&target, m_scale, angle, font));
}

void ScaleElementBase::recordLabelRegion(std::vector<TextQuadRecord>* regions, int32_t index,
                                         const core::Rect& box, double angleRadians,
                                         bool isCut) const {
  recordRegion(regions, m_generator.get(), index, box, angleRadians, isCut);
}

// Copies the generator's record for the label and replaces its corners and cut flag, so the
// generator's own record stays unchanged. A label without a record adds nothing.
void ScaleElementBase::recordRegion(std::vector<TextQuadRecord>* regions,
                                    const ScaleLabelGenerator* generator, int32_t index,
                                    const core::Rect& box, double angleRadians, bool isCut) {
  if (!regions || !generator) return;
  const TextQuadRecord* source = generator->labelRegion(index);
  if (!source) return;
  TextQuadRecord record = *source;
  double corners[8];
  rotatedCorners(box, angleRadians, corners);
  std::copy(corners, corners + 4, record.cornerX);
  std::copy(corners + 4, corners + 8, record.cornerY);
  record.flag = isCut;
  regions->push_back(record);
}

// Lets the target measure the text into measureBox, without a brush, and compares the size with
// box. The box and the options are copies, so the caller's values survive. A failed measurement
// counts as not cut.
bool ScaleElementBase::isTextCut(grphcs::IGraphics& target, const tql::WString& text,
                                 core::Rect measureBox, const core::Rect& box,
                                 const core::KyLogFont& font, grphcs::TextOptions options) {
  options.optionD = 0;
  const int32_t length = static_cast<int32_t>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  if (FAILED(target.drawTextEx(text.data(), length, &measureBox, font, nullptr, options, 0)))
    return false;
  return rectHeight(measureBox) > rectHeight(box) || rectWidth(measureBox) > rectWidth(box);
}

double ScaleElementBase::normalizeAngle(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  angle = std::fmod(angle, 360.0);
  if (angle < 0.0) angle += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which would break the upper bound.
  // Ordinary cases: -90 gives 270 and 725 gives 5.
  if (angle >= 360.0) angle = 0.0;
  return angle;
}

// Answers a box of the same size whose centre lies where the centre of box lands when box is
// turned about its top left corner. Turning the answer about its own centre thus covers the same
// place. A box of 100 by 20 at the origin, turned by pi / 2, moves by (-40, -60), which puts its
// centre at (10, -50).
core::Rect ScaleElementBase::boxTurnedAboutItsCentre(const core::Rect& box, double angle) {
  const double halfWidth = (double(box.right) - box.left) / 2.0;
  const double halfHeight = (double(box.bottom) - box.top) / 2.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const int32_t dx = roundPixel(halfWidth * c + halfHeight * s - halfWidth);
  const int32_t dy = roundPixel(-halfWidth * s + halfHeight * c - halfHeight);
  return core::Rect(addPixels(box.left, dx), addPixels(box.top, dy), addPixels(box.right, dx),
                    addPixels(box.bottom, dy));
}

// Fills four x values, then four y values, in the order top left, top right, bottom right, bottom
// left. The top left corner is the pivot and stays exact. For the box (10, 10) to (110, 30) and pi
// / 2, the top right corner lands at (10, -90), straight above the pivot.
void ScaleElementBase::rotatedCorners(const core::Rect& box, double angle, double (&corners)[8]) {
  const double xs[4] = {double(box.left), double(box.right), double(box.right), double(box.left)};
  const double ys[4] = {double(box.top), double(box.top), double(box.bottom), double(box.bottom)};
  if (angle == 0.0) {
    std::copy(xs, xs + 4, corners);
    std::copy(ys, ys + 4, corners + 4);
    return;
  }
  const float c = std::cos(static_cast<float>(-angle));
  const float s = std::sin(static_cast<float>(-angle));
  const float left = static_cast<float>(box.left);
  const float top = static_cast<float>(box.top);
  const float tx = left - c * left + s * top;
  const float ty = top - s * left - c * top;
  corners[0] = box.left;
  corners[4] = box.top;
  for (int i = 1; i < 4; ++i) {
    const float x = static_cast<float>(xs[i]);
    const float y = static_cast<float>(ys[i]);
    corners[i] = c * x - s * y + tx;
    corners[4 + i] = s * x + c * y + ty;
  }
}

// The length of the part of from-to that lies past the edge, measured back from to; 0 when the two
// do not cross.
float ScaleElementBase::edgeOvershoot(const PointF& from, const PointF& to, const PointF& edgeStart,
                                      const PointF& edgeEnd) {
  PointF crossing;
  if (!intersect_segments(from, to, edgeStart, edgeEnd, crossing)) return 0.0f;
  const double dx = double(crossing.x) - to.x;
  const double dy = double(crossing.y) - to.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Follows the label's middle line from the left side of box and shortens the box by what passes
// the border of area. Only box.right changes, so the anchor stays put. Unturned, a box from 80 to
// 130 in an area ending at 100 overshoots by 30 and then ends at 100.
bool ScaleElementBase::trimRotatedLabel(core::Rect& box, float angle, const core::Rect& area) {
  const PointF pivot(static_cast<float>(box.left),
                     static_cast<float>(box.top + (box.bottom - box.top) / 2));
  const float c = std::cos(-angle);
  const float s = std::sin(-angle);
  const float length = static_cast<float>(box.right - box.left);
  const PointF end(static_cast<float>(box.left) + c * length, pivot.y + s * length);
  const PointF topLeft = PointF::fromPoint(core::Point(area.left, area.top));
  const PointF topRight = PointF::fromPoint(core::Point(area.right, area.top));
  const PointF bottomLeft = PointF::fromPoint(core::Point(area.left, area.bottom));
  const PointF bottomRight = PointF::fromPoint(core::Point(area.right, area.bottom));
  float overshoot = 0.0f;
  // A line can cross two borders near a corner; the largest overshoot belongs to the crossing
  // nearest the pivot, so cutting there satisfies both.
  overshoot = std::max(overshoot, edgeOvershoot(pivot, end, topLeft, topRight));
  overshoot = std::max(overshoot, edgeOvershoot(pivot, end, bottomRight, topRight));
  overshoot = std::max(overshoot, edgeOvershoot(pivot, end, bottomLeft, bottomRight));
  overshoot = std::max(overshoot, edgeOvershoot(pivot, end, topLeft, bottomLeft));
  // Less than a whole pixel of overshoot trims nothing and does not mark the label as cut.
  const int32_t cut = truncatePixel(overshoot);
  box.right = addPixels(box.right, -int64_t{cut});
  return cut > 0;
}

// The old mode is read before any change. Horizontal and vertical text keep the mode the target
// already has.
TurnedTextModeGuard::TurnedTextModeGuard(grphcs::IGraphics& target, double angle)
    : m_target(target), m_savedMode(target.getTextRenderingMode()) {
  if (!ScaleElementBase::isVerticalText(angle) && !ScaleElementBase::isHorizontalText(angle)) {
    // Remembered only on success, so the destructor does not write a mode back after a failed
    // change.
    m_isChanged = SUCCEEDED(m_target.setTextRenderingMode(kTurnedTextRenderingMode));
  }
}

TurnedTextModeGuard::~TurnedTextModeGuard() {
  if (m_isChanged) m_target.setTextRenderingMode(m_savedMode);
}

}  // namespace chart
