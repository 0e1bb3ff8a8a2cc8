/*
 * Draws the labels of reference bands and lines from the geometry that the reference painters
 * stored in this paint, so it must run after them. On axis charts a label is measured, placed
 * about the item's rectangle within the plot and drawn turned. On radars and gauges it belongs to
 * a ring sector: text that follows the arc is laid out along it, and other text is placed in the
 * sector unrolled to a rectangle and mapped back. Labels also add hit regions when the paint
 * records them.
 */
#include "painters/annotations/ReferenceLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartPainters.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/ReferenceDrawnGeometry.h"
#include "paint/TextFitting.h"
#include "painters/annotations/LabelBox.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
// Below this, an angle or arc length counts as zero.
constexpr double kEpsilon = 2.220446049250313e-16;
/// Angle pairs this close to a whole turn apart stand for a whole circle.
constexpr double kWholeTurnTolerance = 1e-9;
constexpr int32_t kBandItemCode = 5;
constexpr int32_t kLineItemCode = 6;

/// The label angle of the area's orientation: horizontal, vertical (turned up), or its own angle.
double labelAngle(ChartLabelAreaView area) {
  // The area's own angle is in degrees, so 45 becomes about 0.785. Any orientation other than 1
  // and 3 gives level text; on rings, orientation 2 never gets this far because it follows the
  // arc.
  switch (area.getOrientation()) {
    case 1:
      return -1.5707963267948966;
    case 3:
      return (area.getAngle() * core::Numeric(kPi) / core::Numeric(180)).toDouble();
    default:
      return 0.0;
  }
}

/// region widened to at least extent (twice extent when it has none).
void widen(int32_t& from, int32_t& to, int32_t extent) {
  // Negating in 64 bits keeps a coordinate of INT32_MIN from overflowing.
  const int32_t span = addPixels(to, -int64_t{from});
  if (span >= extent) return;
  // An extent of 30 turns 100..110 into 90..120, growing by 10 on both sides. A region of no size,
  // such as the height of a level line, gets twice the extent: 100..100 becomes 70..130, which
  // leaves room to put the label on either side of the line.
  const int64_t grow = span == 0 ? 2 * int64_t{extent} : int64_t{extent} - span;
  from = addPixels(from, -(grow / 2));
  to = addPixels(to, grow / 2);
}

/// A label's font, measured text and box with its marker and text offsets.
struct MeasuredLabel {
  core::KyLogFont font;
  core::Size text;
  core::Size box;
  core::Point markerOffset;
  core::Point textOffset;

  // Fills the fields in order, and they may be used only when it returns true; callers drop the
  // label if the font or the measuring fails.
  bool measure(const PaintContext& context, ChartLabelAreaView area, const tql::WString& label) {
    grphcs::IGraphics& target = *context.target;
    core::Font chosen = area.getFont();
    if (chosen.isAutomatic()) chosen = area.defaultFont();
    if (FAILED(context.chart->createFont(&target, false, &chosen, font))) return false;
    core::Rect measured;
    if (FAILED(target.measureText(label.c_str(), -1, 0, 0, font, 1, &measured))) return false;
    // The text is measured from the origin, so the right and bottom edges serve as its width and
    // height.
    text = core::Size(measured.right, measured.bottom);
    box = text;
    // A font height can be negative, and its size is what sets the marker. std::abs of INT32_MIN
    // overflows, hence the separate case.
    const int32_t fontHeight = font.lfHeight == INT32_MIN ? INT32_MAX : std::abs(font.lfHeight);
    // The box goes in as the bare text size and comes back grown, along with the offsets of marker
    // and text inside it.
    inflateLabelBox(context, area, fontHeight, box, markerOffset, textOffset);
    return true;
  }
};

void drawLabel(const PaintContext& context, const core::Rect& plot, const core::Rect& anchor,
               ChartLabelAreaView area, const tql::WString& text, int32_t itemKind,
               int32_t axisFlag, int32_t index) {
  MeasuredLabel label;
  if (!label.measure(context, area, text)) return;
  const core::Size size = label.box;
  const core::KyLogFont& logFont = label.font;
  const core::Point& markerOffset = label.markerOffset;
  const core::Point& textOffset = label.textOffset;
  const double angle = labelAngle(area);
  // A turn by a multiple of pi leaves the bounding box's size unchanged, so the trigonometry and
  // its rounding are skipped.
  const core::Size turned =
      std::fabs(std::fmod(angle, kPi)) > kEpsilon ? turnedSize(size, angle) : size;

  core::Rect region = anchor;
  // The region grows by the turned size, since that is the room the label takes on screen, and is
  // cut to the plot afterwards, so near an edge it can end up smaller than the label.
  widen(region.left, region.right, turned.width);
  widen(region.top, region.bottom, turned.height);
  region = core::Rect(std::max(region.left, plot.left), std::max(region.top, plot.top),
                      std::min(region.right, plot.right), std::min(region.bottom, plot.bottom));
  // The result is the unturned box; drawLabelText turns it about its centre, and the hit region
  // below has to repeat that turn.
  const core::Rect placed =
      computeLabelRect(context, area, region, size, 2, region.center(), angle);
  drawLabelText(context, text, logFont, area, placed, textOffset, markerOffset, angle);

  if (!isRecordingHits(context)) return;
  core::Point corners[4] = {placed.topLeft(), placed.topRight(), placed.bottomRight(),
                            placed.bottomLeft()};
  if (std::fabs(angle) > kEpsilon) {
    const float c = std::cos(static_cast<float>(angle));
    const float s = std::sin(static_cast<float>(angle));
    const core::Point centre = placed.center();
    for (core::Point& p : corners) {
      const float x = static_cast<float>(p.x - centre.x);
      const float y = static_cast<float>(p.y - centre.y);
      // Rotates clockwise on the screen: for a quarter turn (x, y) becomes (-y, x), so a top-left
      // corner at (-10, -5) from the centre moves to (5, -10).
      p = core::Point(roundPixel(centre.x + c * x - s * y), roundPixel(centre.y + s * x + c * y));
    }
  }
  // Series 1 stands for the value items and 0 for the point items, as in the band regions of the
  // radar painters.
  ChartHitRegion hit = quadrilateralHitRegion(corners, axisFlag == 0 ? 1 : 0, index);
  hit.itemKind = itemKind;
  context.records->addReferenceHitRegion(hit);
}

/// A line's label sits by the direction this paint drew the line in: the line itself keeps no
/// drawn geometry to answer from.
class LineLabelLocation final : public LabelLocationRule {
 public:
  // Works out the direction once and keeps only the result, not the drawn item.
  explicit LineLabelLocation(const ReferenceDrawnItem& drawn)
      : m_upright(isUprightReferenceLine(drawn)) {}
  void resolve(int32_t& location) const override {
    location = referenceLineLabelLocation(location, m_upright);
  }

 private:
  bool m_upright;
};

void drawLabelsOf(const PaintContext& context, const core::Rect& plot,
                  ReferenceCollectionView items, int32_t axisFlag) {
  if (!items) return;
  const uint32_t count = items.count();
  for (uint32_t i = 0; i < count; ++i) {
    // The index is the item's position in the collection, and the hit region carries it back to
    // the item.
    const int32_t index = static_cast<int32_t>(i);
    if (const ReferenceLinePaintView line = items.line(static_cast<int32_t>(i))) {
      const ReferenceDrawnItem& drawn = drawnOf(context, line);
      const core::Point& a = drawn.from;
      const core::Point& b = drawn.to;
      // A line may be drawn in either direction, so the ends are sorted: from (200, 50) to (20,
      // 50) gives a rectangle from 20 to 200 with no height, which drawLabel widens.
      const core::Rect anchor(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                              std::max(a.y, b.y));
      const tql::WString text = line->labelTextInLanguage();
      const LineLabelLocation location(drawn);
      if (!text.empty() && anchor != core::kEmptyRect && line->labelArea())
        drawLabel(context, plot, anchor, line->labelArea().resolvedBy(location), text,
                  kLineItemCode, axisFlag, index);
    } else if (const ReferenceBandPaintView band = items.band(static_cast<int32_t>(i))) {
      // The band painters reset this rectangle to kEmptyRect, so a band that was not drawn gets no
      // label.
      const core::Rect anchor = drawnOf(context, band).rect;
      const tql::WString text = band->labelTextInLanguage();
      if (!text.empty() && anchor != core::kEmptyRect && band->labelArea())
        drawLabel(context, plot, anchor, band->labelArea(), text, kBandItemCode, axisFlag, index);
    }
  }
}

/// The label angle of the area's orientation on a ring: vertical turns the other way than on axes.
double polarLabelAngle(ChartLabelAreaView area) {
  // The drawing angle is later computed as pi/2 - (psi + theta). At the top of the ring psi is
  // pi/2, so a theta of pi/2 gives -pi/2, which is the same upward text as on axes.
  return area.getOrientation() == 1 ? kPi / 2 : labelAngle(area);
}

/// The label of a ring sector (inner, outer, a0 >= a1 about the centre) placed in the sector
/// unrolled into a rectangle whose top is the outer edge, its centre mapped back onto the ring.
void drawUnrolledLabel(const PaintContext& context, const core::Point& centre,
                       ChartLabelAreaView area, const tql::WString& text,
                       const MeasuredLabel& label, int32_t inner, int32_t outer, double a0,
                       double a1) {
  const double theta = polarLabelAngle(area);
  // The width is the length of the outer arc and the height is the ring's thickness. A quarter
  // ring between radii 60 and 100 unrolls to 157 x 40.
  core::Rect unrolled(0, 0, roundPixel(std::fabs(a0 - a1) * outer),
                      roundPixel(static_cast<double>(outer) - inner));
  float turnedWidth = 0.0f;
  float turnedHeight = 0.0f;
  turnedExtent(label.box, theta, turnedWidth, turnedHeight);
  // A spoke has no width and a circle no height, so that side becomes twice the turned label's
  // size to give the placement room.
  if (unrolled.right == 0) unrolled.right = roundPixel(2.0 * turnedWidth);
  if (unrolled.bottom == 0) unrolled.bottom = roundPixel(2.0 * turnedHeight);
  const core::Rect placed =
      computeLabelRect(context, area, unrolled, label.box, 2, core::Point(0, 0), theta);
  const core::Point placedCentre = placed.center();
  // The box's centre becomes a share of the rectangle, across from a0 to a1 and down from the
  // outer edge to the inner. A side can still be 0 if the turned size rounds to nothing, hence the
  // guards.
  const double fx =
      unrolled.right == 0 ? 0.0 : static_cast<double>(placedCentre.x) / unrolled.right;
  const double fy =
      unrolled.bottom == 0 ? 0.0 : static_cast<double>(placedCentre.y) / unrolled.bottom;
  // The same widening as above, now in radii. A circle of radius 100 with a label 12 high becomes
  // 88 to 112, and a box centred in the 24 pixel rectangle has fy 0.5, which maps back to 112 - 12
  // = 100, on the line.
  if (inner == outer) {
    inner = addPixels(inner, -int64_t{roundPixel(turnedHeight)});
    outer = addPixels(outer, roundPixel(turnedHeight));
  }
  const double rho = outer - (static_cast<double>(outer) - inner) * fy;
  const bool oneAngle = std::fabs(a0 - a1) < kEpsilon;
  double d0 = a0;
  double d1 = a1;
  if (oneAngle && rho != 0.0) {
    // Gives a spoke an arc of twice the label's width, centred on it and no longer than the full
    // circle. At radius 80 a label 20 wide gets 40 pixels, or 0.25 radians to either side.
    const double length = std::min(2 * kPi * rho, 2.0 * roundPixel(turnedWidth));
    d0 = a0 + length / rho * 0.5;
    d1 = a1 - length / rho * 0.5;
  }
  // From here phi says where the label's centre lies on the ring and psi how the text is tilted;
  // they differ only in the cases below.
  const double phi = d0 + (d1 - d0) * fx;
  double psi = phi;
  // Wide means more than an eighth of the outer circle. Such a label pressed against one end of
  // the sector takes the tilt of the point pi/8 in from that end, while a spoke's label keeps the
  // tilt of the spoke wherever it was placed.
  const bool wide = placed.width() > outer * kPi * 0.25;
  if (oneAngle)
    psi = (d0 + d1) / 2;
  else if (placed.left == 0 && wide)
    psi = d0 - kPi / 8;
  else if (placed.right == unrolled.right && wide)
    psi = d1 + kPi / 8;
  const int32_t x = roundPixel(centre.x + rho * std::cos(phi));
  const int32_t y = roundPixel(centre.y - rho * std::sin(phi));
  const int32_t halfWidth = placed.width() / 2;
  const int32_t halfHeight = placed.height() / 2;
  // The box keeps its unturned size and is rebuilt around the mapped centre, because drawLabelText
  // turns it about that point.
  const core::Rect drawn(addPixels(x, -int64_t{halfWidth}), addPixels(y, -int64_t{halfHeight}),
                         addPixels(x, halfWidth), addPixels(y, halfHeight));
  // Converts a counter-clockwise ring angle to a clockwise text turn. With theta 0 the text is
  // level at the top (psi pi/2) and turned a quarter clockwise at the right (psi 0).
  drawLabelText(context, text, label.font, area, drawn, label.textOffset, label.markerOffset,
                kPi / 2 - (psi + theta));
}

/// The radius of an arc label box's inner edge and its place along the arc (0 start, 1 end) by
/// the resolved location; a ring of no thickness is widened by the box height each way first.
void computeArcLabelPlacement(ChartLabelAreaView area, bool gauge, const core::Size& box,
                              int32_t location, int32_t& inner, int32_t& outer, int32_t& radius,
                              double& fraction) {
  // Inner and outer are references, so the caller's radii change as well.
  if (inner == outer) {
    inner = addPixels(inner, -int64_t{box.height});
    outer = addPixels(outer, box.height);
  }
  // These values stay for a location that has no case below: outside the outer edge, halfway along
  // the arc.
  radius = outer;
  fraction = 0.5;
  // Puts the box against the outer edge from the inside. Radii 60 and 100 with a box 15 high give
  // 85; in a ring thinner than the box the inner radius wins, and the box sticks out beyond the
  // outer edge.
  const int32_t belowOuter = std::max(addPixels(outer, -int64_t{box.height}), inner);
  switch (location) {
    case 0:
    case 3:
    case 4:
    case 10:
      // On a gauge the label stands outside the ring for these locations, on a radar just inside
      // its outer edge.
      radius = gauge ? outer : belowOuter;
      break;
    case 1:
      // Centres the box in the ring: (100 - 15 + 60) / 2 = 72 for the same radii. The sum is taken
      // in 64 bits so it cannot overflow.
      radius = std::max(static_cast<int32_t>((int64_t{outer} - box.height + inner) / 2), inner);
      break;
    case 2:
      radius = belowOuter;
      break;
    case 5:
    case 7:
      radius = belowOuter;
      fraction = location == 5 ? 0.0 : 1.0;
      break;
    case 6:
    case 8:
      radius = inner;
      fraction = location == 6 ? 0.0 : 1.0;
      break;
    case 9: {
      // A free position, with top counted from the outer edge inwards. For the same radii the span
      // is 25, so top 0 gives 100 - 15 = 85 and top 1 gives 75 - 15 = 60, flush with the inner
      // edge. Left is used directly as the place along the arc.
      const core::Numeric top = area.getTop();
      const core::Numeric span(int64_t{outer} - box.height - inner);
      const core::Numeric edge = core::Numeric(outer) - span * top;
      const int64_t at = static_cast<int64_t>(edge.toDouble());
      radius =
          std::max(addPixels(static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX)),
                             -int64_t{box.height}),
                   inner);
      fraction = area.getLeft().toDouble();
      break;
    }
    default:
      break;
  }
}

void recordArcRegion(const PaintContext& context, const core::Point& centre, int32_t inner,
                     int32_t outer, double from, double to, int32_t itemKind, int32_t axisFlag,
                     int32_t index) {
  // From and to are clockwise from the top, with from not after to; the caller splits an arc that
  // crosses the top before it gets here.
  if (!isRecordingHits(context)) return;
  ChartHitRegion region;
  region.kind = ChartHitRegion::kSector;
  region.coordinates = {static_cast<double>(centre.x),
                        static_cast<double>(centre.y),
                        from,
                        to,
                        static_cast<double>(outer),
                        static_cast<double>(outer),
                        static_cast<double>(inner),
                        static_cast<double>(inner)};
  region.series = axisFlag == 0 ? 1 : 0;
  region.point = index;
  region.itemKind = itemKind;
  context.records->addReferenceHitRegion(region);
}

/// A label along the arc from a0 down to a1 whose box's inner edge lies at radius, placed at
/// fraction of the room the arc leaves.
void drawArcLabel(const PaintContext& context, const core::Point& centre, ChartLabelAreaView area,
                  tql::WString text, const MeasuredLabel& label, int32_t radius, int32_t itemKind,
                  int32_t axisFlag, int32_t index, double length, double a0, double a1,
                  double fraction) {
  int32_t width = label.box.width;
  const int32_t height = label.box.height;
  // A label longer than its arc is fitted to the room that remains after the marker offset, and
  // its box then fills the arc. The text is a by-value parameter, so fitting does not touch the
  // caller's string.
  if (width > length) {
    TextFitting::fitTextToWidth(*context.target, label.font, text,
                                roundPixel(length - label.markerOffset.x));
    width = roundPixel(length);
  }
  const double delta = a0 - a1;
  // The free room is shared out by fraction. With an arc of 200 pixels over 2 radians, a box 50
  // wide and fraction 0.5, the box starts 0.75 after a0 and covers 0.5, leaving 0.75 before a1.
  // Without any length both ends stay at a0.
  const double start = length == 0.0 ? a0 : a0 - (length - width) / length * delta * fraction;
  const double end = length == 0.0 ? a0 : start - delta * width / length;
  const int32_t outer = addPixels(radius, height);
  drawRingLabelBox(context, area, centre, radius, outer, start, end);
  // The marker sits at mid-height of the box. Offsets in pixels become angles by dividing by the
  // radius they apply to, and are subtracted because the text runs clockwise; a radius of 0 skips
  // the division.
  const double markerRadius = height / 2 + static_cast<double>(radius);
  const double markerAngle =
      markerRadius == 0.0 ? start : start - label.markerOffset.x / markerRadius;
  // Counts the text's offset and height down from the box's outer edge. For a box from 85 to 100,
  // an offset of 2 and text 11 high give radius 87. Adding in 64 bits and clamping guards against
  // overflow.
  const int32_t textRadius = static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{radius} + height - label.textOffset.y - label.text.height, INT32_MIN, INT32_MAX));
  const double textStart =
      textRadius == 0 ? start : start - static_cast<double>(label.textOffset.x) / textRadius;
  drawArcLabelContent(context, area, label.font, text, centre, markerRadius, markerAngle,
                      textRadius, textStart, a0, a1);

  // Hit regions need angles clockwise from the top that do not start below 0. An arc wholly before
  // the top is moved on by a turn. One that crosses it, such as -0.3 to 0.2, is recorded as two
  // pieces, 5.98 to 6.28 and 0 to 0.2.
  double from = kPi / 2 - start;
  double to = kPi / 2 - end;
  if (from >= 0) {
    recordArcRegion(context, centre, radius, outer, from, to, itemKind, axisFlag, index);
  } else if (to < 0) {
    recordArcRegion(context, centre, radius, outer, from + 2 * kPi, to + 2 * kPi, itemKind,
                    axisFlag, index);
  } else {
    recordArcRegion(context, centre, radius, outer, from + 2 * kPi, 2 * kPi, itemKind, axisFlag,
                    index);
    recordArcRegion(context, centre, radius, outer, 0.0, to, itemKind, axisFlag, index);
  }
}

void drawPolarLabel(const PaintContext& context, ChartLabelAreaView area, const tql::WString& text,
                    uint32_t inner, int32_t outer, int32_t itemKind, int32_t axisFlag,
                    int32_t index, double a0, double a1) {
  if (text.empty()) return;
  // A whole turn (a circle, from the top round to the top) keeps its length and runs clockwise
  // from the top; lifting a0 by a turn would leave it no length and centre the label on the top
  // spoke, over the value scale's numbers. Any other pair is brought to a0 >= a1.
  if (a1 - a0 >= 2 * kPi - kWholeTurnTolerance)
    a1 = a0 - 2 * kPi;
  else if (a1 > a0)
    a0 += 2 * kPi;
  MeasuredLabel label;
  if (!label.measure(context, area, text)) return;
  const core::Point centre(context.calculation->originX, context.calculation->originY);
  // The stored inner radius is unsigned, so it is capped before the signed cast.
  int32_t innerRadius = static_cast<int32_t>(std::min<uint32_t>(inner, INT32_MAX));
  // Orientation 2 is the one that bends the text along the arc; all others keep it straight.
  if (area.getOrientation() != 2) {
    drawUnrolledLabel(context, centre, area, text, label, innerRadius, outer, a0, a1);
    return;
  }
  int32_t location = area.getLocation();
  // The stored location may need resolving, for a line by the LineLabelLocation attached to its
  // area, so it has to happen before the placement switches on the number.
  area.resolveLocation(location);
  const bool gauge = isGaugeType(chartTypeOf(context.chart->properties().ChartType));
  int32_t radius = 0;
  double fraction = 0.5;
  computeArcLabelPlacement(area, gauge, label.box, location, innerRadius, outer, radius, fraction);
  // Measured at the box's inner edge, its shortest arc. It comes out as zero for a spoke, or when
  // the box sits at the centre.
  double length = std::fabs(a0 - a1) * radius;
  if (std::fabs(length) < kEpsilon) {
    // As with unrolled labels, a spoke gets twice the box's width, up to the full circle, spread
    // evenly to both sides. At radius 0 the length is 0 and the angles stay as they are.
    length = std::min(2 * kPi * radius, 2.0 * label.box.width);
    if (radius != 0) {
      a0 += length / radius * 0.5;
      a1 -= length / radius * 0.5;
    }
  }
  drawArcLabel(context, centre, area, text, label, radius, itemKind, axisFlag, index, length, a0,
               a1, fraction);
}

void drawPolarLabelsOf(const PaintContext& context, ReferenceCollectionView items,
                       int32_t axisFlag) {
  if (!items) return;
  const uint32_t count = items.count();
  for (uint32_t i = 0; i < count; ++i) {
    if (const ReferenceBandPaintView band = items.band(static_cast<int32_t>(i))) {
      const ReferenceDrawnShape& shape = drawnOf(context, band).shape;
      // Both radii at 0 mean there is no ring to label. A spoke passes, as its inner radius is 0
      // but its outer one is the radar's radius.
      if ((shape.inner != 0 || shape.outer != 0) && band->labelArea())
        drawPolarLabel(context, band->labelArea(), band->labelTextInLanguage(), shape.inner,
                       shape.outer, kBandItemCode, axisFlag, static_cast<int32_t>(i), shape.first,
                       shape.second);
    } else if (const ReferenceLinePaintView line = items.line(static_cast<int32_t>(i))) {
      const ReferenceDrawnItem& drawn = drawnOf(context, line);
      const ReferenceDrawnShape& shape = drawn.shape;
      const LineLabelLocation location(drawn);
      if ((shape.inner != 0 || shape.outer != 0) && line->labelArea())
        drawPolarLabel(context, line->labelArea().resolvedBy(location), line->labelTextInLanguage(),
                       shape.inner, shape.outer, kLineItemCode, axisFlag, static_cast<int32_t>(i),
                       shape.first, shape.second);
    }
  }
}

bool isAxisLabelType(int32_t number) {
  // The number is checked before it is converted to a ChartType.
  if (!isNamedChartType(number)) return false;
  const ChartType type = chartTypeOf(number);
  return isAxisFamilyType(type) || isScatterOrBubbleType(type);
}

}  // namespace

void drawReferenceLabels(const PaintContext& context, const core::Rect& plot,
                         ReferenceCollectionView valueBands, ReferenceCollectionView pointBands,
                         ReferenceCollectionView valueLines, ReferenceCollectionView pointLines) {
  // The calculation is not required here, because it is the polar branch that reads the centre
  // from it.
  if (!context.target || !context.chart) return;
  const int32_t number = context.chart->properties().ChartType;
  if (isNamedChartType(number) && context.calculation) {
    const ChartType type = chartTypeOf(number);
    if (isRadarType(type)) {
      // The last argument marks value items with 0 and point items with 1. Bands go before lines,
      // so where labels overlap a line's label is drawn on top.
      drawPolarLabelsOf(context, valueBands, 0);
      drawPolarLabelsOf(context, pointBands, 1);
      drawPolarLabelsOf(context, valueLines, 0);
      drawPolarLabelsOf(context, pointLines, 1);
      return;
    }
    if (isGaugeType(type)) {
      // Gauges label their value items only; the point collections are not looked at.
      drawPolarLabelsOf(context, valueBands, 0);
      drawPolarLabelsOf(context, valueLines, 0);
      return;
    }
  }
  // The plot rectangle matters from here on, as the limit for label regions; the polar branches
  // above do not use it.
  if (!isAxisLabelType(number)) return;
  drawLabelsOf(context, plot, valueBands, 0);
  drawLabelsOf(context, plot, pointBands, 1);
  drawLabelsOf(context, plot, valueLines, 0);
  drawLabelsOf(context, plot, pointLines, 1);
}

}  // namespace chart
