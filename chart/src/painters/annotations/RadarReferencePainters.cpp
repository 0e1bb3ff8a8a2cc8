/*
 * Turns reference bands and lines into paths around a radar's centre and paints them. Each of the
 * four passes first resets an item's drawn entry, then leaves if there is no radar or the item's
 * values do not qualify, and otherwise uses a RadarFrame to turn values into radii and spoke
 * angles. Fills and line strokes are painted at once, while a band's border path is kept on its
 * drawn entry. Drawing uses angles clockwise from the top; the stored shapes hold pi/2 minus
 * those, the form the label pass reads, so these passes must run before it.
 */
#include "painters/annotations/RadarReferencePainters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PointF.h"
#include "painters/SegmentIntersection.h"
#include "painters/annotations/ReferenceDrawing.h"
#include "painters/annotations/ReferenceItems.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTurn = 2 * kPi;
constexpr int32_t kCircleScale = 0;
constexpr int32_t kPolygonScale = 1;
constexpr int32_t kPositionBetweenValues = 2;
constexpr int32_t kBandItemCode = 5;

double degrees(double radians) { return radians * 180.0 / kPi; }

/// The radar of the current calculation: its centre, radius, spokes and outline kind. Spoke
/// angles run clockwise from straight up.
class RadarFrame {
 public:
  // Dereferences the calculation and the chart without a check, so a frame may be built only after
  // drawable has returned true. It also keeps references to both, so it must not outlive the
  // context.
  explicit RadarFrame(const PaintContext& context)
      : m_context(context),
        m_calculation(*context.calculation),
        m_cx(context.calculation->originX),
        m_cy(context.calculation->originY),
        m_radius(context.calculation->radarRadius),
        m_step(context.calculation->radarAngleStep),
        m_points(context.chart->pointCountInUse()),
        m_scaleType(context.chart->properties().RadarChartScaleType) {}

  const ChartCalculator& calculation() const { return m_calculation; }
  int32_t radius() const { return m_radius; }
  int32_t points() const { return m_points; }
  double step() const { return m_step; }
  bool isCircular() const { return m_scaleType == kCircleScale; }
  core::Point centre() const { return core::Point(m_cx, m_cy); }

  /// The point at distance r on the spoke of angle theta.
  PointF at(double theta, double r) const {
    // Screen y grows downwards, hence the minus before the cosine: angle 0 gives (cx, cy - r),
    // straight up, and pi/2 gives (cx + r, cy), to the right.
    return PointF(static_cast<float>(m_cx + std::sin(theta) * r),
                  static_cast<float>(m_cy - std::cos(theta) * r));
  }

  /// The polygon's vertex k at distance r, in single precision.
  PointF vertex(int64_t k, float r) const {
    // The angle is narrowed to float before the sine and cosine, just as addOutline does, so a
    // sector's corners fall on the same coordinates as the unreversed outline's corners for the
    // same spoke and distance.
    const float theta = static_cast<float>(static_cast<double>(k) * m_step);
    return PointF(static_cast<float>(m_cx) + sinf_(theta) * r,
                  static_cast<float>(m_cy) - cosf_(theta) * r);
  }

  /// Where the spoke of angle theta crosses the polygon of distance r.
  PointF crossing(double theta, float r) const {
    // The polygon side under theta runs from the spoke at or before it to the next one. With a
    // step of 72 degrees, theta 100 gives floor(1.39) = 1, the side from spoke 1 to spoke 2; floor
    // rather than truncation keeps this right for negative angles, where -36 gives side -1 to 0.
    const int64_t k = static_cast<int64_t>(std::floor(theta / m_step));
    const PointF end = at(theta, r);
    // Preset to the point on the circle, which stays the answer if the intersection stores
    // nothing. The polygon's sides lie on or inside that circle, so a segment from the centre out
    // to it is long enough to reach them.
    PointF out = end;
    intersect_segments(PointF::fromPoint(centre()), end, vertex(k, r), vertex(k + 1, r), out);
    return out;
  }

  /// A closed outline of the radar scale's kind at distance r; the polygon runs the other way
  /// when reversed.
  void addOutline(grphcs::GraphicsPath& path, bool reversed, float r) const {
    // Starts at 90 degrees, the top, and runs clockwise with the negative sweep, which matches the
    // direction of the unreversed polygon below.
    if (m_scaleType == kCircleScale) {
      path.addArcF(static_cast<float>(m_cx) - r, static_cast<float>(m_cy) - r, 2 * r, 2 * r, 90.0,
                   reversed ? 360.0 : -360.0);
      path.closeFigure();
      return;
    }
    // A scale type that is neither circle nor polygon leaves the path as it was.
    if (m_scaleType != kPolygonScale) return;
    const float sign = reversed ? -1.0f : 1.0f;
    auto spoke = [&](int32_t k) {
      const float theta = sign * static_cast<float>(k * m_step);
      return PointF(static_cast<float>(m_cx) + sinf_(theta) * r,
                    static_cast<float>(m_cy) - cosf_(theta) * r);
    };
    // Draws one side per category, from spoke 0 to spoke m_points; with no points, no side is
    // added.
    for (int32_t k = 1; k <= m_points; ++k) path.addLinePointsF(spoke(k - 1), spoke(k));
    path.closeFigure();
  }

  /// A ring sector between the spoke angles theta1 <= theta2 and the distances r1, r2 with
  /// circular arcs. The border gets the two arcs, or with radial the two radial edges.
  void addCircularSector(grphcs::GraphicsPath& fill, grphcs::GraphicsPath& border, bool radial,
                         double theta1, double theta2, double r1, double r2) const {
    // The sweep is zero or negative because theta1 <= theta2, and a negative sweep runs clockwise.
    // A sector from 0 to pi/2 starts its outer arc at 90 degrees and sweeps -90, from the top
    // round to the right.
    const double d = theta1 - theta2;
    const bool full = std::fabs(d) >= kTurn;
    // The fill contour goes out along theta1, clockwise on the outer arc, in along theta2 and back
    // on the inner arc. A whole ring has no ends, so both radial edges are left out, for the
    // border as well.
    if (!full) {
      const PointF inner = at(theta1, r1);
      const PointF outer = at(theta1, r2);
      fill.addLinePointsF(inner, outer);
      if (radial) {
        border.addLinePointsF(inner, outer);
        // Begins a new figure so that the border's two edges are not joined by a line across the
        // sector.
        border.startFigure();
      }
    }
    const auto arc = [&](grphcs::GraphicsPath& path, double r, double start, double sweep) {
      path.addArcF(static_cast<float>(m_cx - r), static_cast<float>(m_cy - r),
                   static_cast<float>(2 * r), static_cast<float>(2 * r), degrees(start),
                   degrees(sweep));
    };
    arc(fill, r2, kPi / 2 - theta1, d);
    if (!radial) {
      arc(border, r2, kPi / 2 - theta1, d);
      border.startFigure();
    }
    if (!full) {
      const PointF outer = at(theta2, r2);
      const PointF inner = at(theta2, r1);
      fill.addLinePointsF(outer, inner);
      if (radial) border.addLinePointsF(outer, inner);
    }
    // The inner arc runs against the outer one, which brings the contour of a partial sector back
    // to its starting point.
    arc(fill, r1, kPi / 2 - theta2, -d);
    if (!radial) arc(border, r1, kPi / 2 - theta2, -d);
  }

  /// The same ring sector bounded by radar polygons.
  void addPolygonalSector(grphcs::GraphicsPath& fill, grphcs::GraphicsPath& border, bool radial,
                          double theta1, double theta2, double r1, double r2) const {
    // The step is a divisor here and in crossing, and the spoke loop below would never end with a
    // step of 0. Writing the test as a negated comparison also turns away NaN.
    if (r1 > r2 || !(m_step > 0.0)) return;
    const float inner = static_cast<float>(r1);
    const float outer = static_cast<float>(r2);
    if (std::fabs(theta1 - theta2) >= kTurn) {
      // The two outlines run in opposite directions, so the inner one is a hole in the ring. The
      // border takes a copy of both, unless radial edges were asked for, of which a whole ring has
      // none.
      addOutline(fill, false, inner);
      addOutline(fill, true, outer);
      if (!radial) border.addPath(&fill);
      return;
    }
    // The spokes strictly after theta1 and not after theta2.
    std::vector<int64_t> spokes;
    // With a step of 72 degrees, a sector from 100 to 250 starts at floor(1.39) + 1 = 2 and
    // collects spokes 2 (144) and 3 (216); spoke 4 at 288 is past the end. The sector's own ends
    // need not lie on spokes, so crossing supplies them separately.
    for (int64_t k = static_cast<int64_t>(std::floor(theta1 / m_step)) + 1; k * m_step <= theta2;
         ++k)
      spokes.push_back(k);
    std::vector<PointF> outerEdge{crossing(theta1, outer)};
    for (int64_t k : spokes) outerEdge.push_back(vertex(k, outer));
    outerEdge.push_back(crossing(theta2, outer));
    // Built backwards, from theta2 to theta1, so that the outer edge, the two joins and the inner
    // edge form one continuous contour for the fill.
    std::vector<PointF> innerEdge{crossing(theta2, inner)};
    for (auto k = spokes.rbegin(); k != spokes.rend(); ++k) innerEdge.push_back(vertex(*k, inner));
    innerEdge.push_back(crossing(theta1, inner));

    const auto polyline = [](grphcs::GraphicsPath& path, const std::vector<PointF>& points) {
      for (std::size_t i = 1; i < points.size(); ++i) path.addLinePointsF(points[i - 1], points[i]);
    };
    polyline(fill, outerEdge);
    fill.addLinePointsF(outerEdge.back(), innerEdge.front());
    polyline(fill, innerEdge);
    fill.addLinePointsF(innerEdge.back(), outerEdge.front());
    fill.closeFigure();
    if (!radial) {
      polyline(border, outerEdge);
      border.startFigure();
      polyline(border, innerEdge);
    } else {
      border.addLinePointsF(outerEdge.back(), innerEdge.front());
      border.startFigure();
      border.addLinePointsF(innerEdge.back(), outerEdge.front());
    }
  }

  // Takes every scale type other than the circle as a polygon. Callers pass theta1 <= theta2, with
  // theta1 negative where a sector passes through the top.
  void addSector(grphcs::GraphicsPath& fill, grphcs::GraphicsPath& border, bool radial,
                 double theta1, double theta2, double r1, double r2) const {
    if (isCircular())
      addCircularSector(fill, border, radial, theta1, theta2, r1, r2);
    else
      addPolygonalSector(fill, border, radial, theta1, theta2, r1, r2);
  }

  // The region keeps angles clockwise from the top, not the pi/2 - theta form of the drawn shape.
  // Both radii are written twice, outer pair first, in the layout that the arc labels use for
  // their regions too. The series is 1 for values bands and 0 for points bands.
  void recordBand(double theta1, double theta2, int32_t outer, int32_t inner, int32_t series,
                  uint32_t index) const {
    if (!isRecordingHits(m_context)) return;
    ChartHitRegion region;
    region.kind = ChartHitRegion::kSector;
    region.coordinates = {static_cast<double>(m_cx),
                          static_cast<double>(m_cy),
                          theta1,
                          theta2,
                          static_cast<double>(outer),
                          static_cast<double>(outer),
                          static_cast<double>(inner),
                          static_cast<double>(inner)};
    region.series = series;
    region.point = static_cast<int32_t>(index);
    region.itemKind = kBandItemCode;
    m_context.records->addReferenceHitRegion(region);
  }

 private:
  const PaintContext& m_context;
  const ChartCalculator& m_calculation;
  int32_t m_cx;
  int32_t m_cy;
  int32_t m_radius;
  double m_step;
  int32_t m_points;
  int32_t m_scaleType;
};

// The passes evaluate this once, before their loop, and still visit the items when it is false so
// that the drawn entries get reset.
bool drawable(const PaintContext& context) {
  return context.target && context.chart && context.calculation && context.calculation->radarAngles;
}

const core::Numeric kTwo(2);
const core::Numeric kPiNumber(kPi);
const core::Numeric kHalf = core::Numeric::fromString("0.5");

/// The spoke angle of a display fraction: a full turn from the top.
double fractionAngle(const core::Numeric& fraction) {
  // A fraction of 0.25 gives 0.25 x 2 x pi = pi/2, the spoke pointing right; 1 gives the whole
  // turn that the sector code treats as a closed ring.
  return (fraction * kTwo * kPiNumber).toDouble();
}

/// Clears what a band pass records of a band in this paint and gives the entry to fill (null
/// when the paint keeps none).
ReferenceDrawnItem* resetBand(const PaintContext& context, ReferenceBandPaintView band) {
  // Runs ahead of all the checks in a band pass, so a band that is then skipped does not offer the
  // label pass geometry it was not drawn with.
  ReferenceDrawnItem* const drawn = drawnEntryOf(context, band);
  if (drawn) {
    drawn->rect = core::kEmptyRect;
    drawn->shape = ReferenceDrawnShape();
    drawn->border = nullptr;
  }
  return drawn;
}

// Negative radii become 0 before the unsigned cast; otherwise -3 would turn into 4294967293.
uint32_t radiusOf(double r) { return static_cast<uint32_t>(std::max(0, roundPixel(r))); }

}  // namespace

// A band's values give its two radii and its display area gives the angles it spans, so a display
// area from 0 to 1 is a complete ring.
void drawRadarValuesReferenceBands(const PaintContext& context,
                                   ReferenceCollectionView collection) {
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceBandPaintView>(
      collection, [&](ReferenceBandPaintView band, uint32_t i) {
        ReferenceDrawnItem* const drawn = resetBand(context, band);
        if (!paints || !band.begin().isNumeric() || !band.end().isNumeric()) return;
        core::Numeric b = band.begin().getNumeric();
        core::Numeric e = band.end().getNumeric();
        // A reversed interval or display area is skipped, while equal ends pass and give a ring of
        // no thickness, which the label pass widens.
        if (b > e || band.displayAreaBegin() > band.displayAreaEnd()) return;
        const RadarFrame frame(context);
        const ChartCalculator& calculation = frame.calculation();
        // Clamping comes after the order check, so a band wholly outside the scale collapses onto
        // its edge: on a scale of 0 to 100, a band from 120 to 150 becomes 100 to 100. std::clamp
        // needs scaleMin not to exceed scaleMax.
        b = std::clamp(b, calculation.scaleMin, calculation.scaleMax);
        e = std::clamp(e, calculation.scaleMin, calculation.scaleMax);
        com::ComPtr<grphcs::GraphicsPath> fill = newReferencePath(*context.target);
        com::ComPtr<grphcs::GraphicsPath> border = newReferencePath(*context.target);
        if (!fill || !border) return;
        const double r1 = calculation.valueToCoordinate(nullptr, b.toDouble());
        const double r2 = calculation.valueToCoordinate(nullptr, e.toDouble());
        const double theta1 = fractionAngle(band.displayAreaBegin());
        const double theta2 = fractionAngle(band.displayAreaEnd());
        frame.addSector(*fill, *border, false, theta1, theta2, r1, r2);
        // The angles fall from first to second. A complete ring stores pi/2 and -3pi/2, whose
        // difference keeps the full length for the label.
        if (drawn)
          drawn->shape = {radiusOf(r1), roundPixel(r2), kPi / 2 - theta1, kPi / 2 - theta2};
        fill->setFillMode(0);
        frame.recordBand(theta1, theta2, roundPixel(r2), roundPixel(r1), 1, i);
        // No border is passed, so this fills only. The border path goes to the drawn entry below,
        // or is released with its pointer when the paint keeps no entry.
        paintReferenceBand(context, fill.get(), nullptr, band);
        if (drawn) drawn->border = border;
      });
}

// The reverse of the values pass: the band's values are spoke positions that give the angles, and
// the display area gives the radii as shares of the radar's radius.
void drawRadarPointsReferenceBands(const PaintContext& context,
                                   ReferenceCollectionView collection) {
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceBandPaintView>(
      collection, [&](ReferenceBandPaintView band, uint32_t i) {
        ReferenceDrawnItem* const drawn = resetBand(context, band);
        if (!paints || !band.begin().isNumeric() || !band.end().isNumeric()) return;
        if (!band.beginIsPoint() || !band.endIsPoint() ||
            band.displayAreaBegin() > band.displayAreaEnd())
          return;
        const RadarFrame frame(context);
        core::Numeric b = band.begin().getNumeric();
        core::Numeric e = band.end().getNumeric();
        // Widens the band by half a step on both sides, so 2 to 3 covers 1.5 to 3.5. The clamp
        // must follow, because a band beginning at 0 would otherwise start at -0.5.
        if (band.position() == kPositionBetweenValues) {
          b -= kHalf;
          e += kHalf;
        }
        const core::Numeric last(frame.points());
        b = std::clamp(b, core::Numeric(0), last);
        e = std::clamp(e, core::Numeric(0), last);
        const core::Numeric step(frame.step());
        const double thetaB = (b * step).toDouble();
        const double thetaE = (e * step).toDouble();
        const core::Numeric radius(frame.radius());
        const float r1 = static_cast<float>((radius * band.displayAreaBegin()).toDouble());
        const float r2 = static_cast<float>((radius * band.displayAreaEnd()).toDouble());
        com::ComPtr<grphcs::GraphicsPath> fill = newReferencePath(*context.target);
        com::ComPtr<grphcs::GraphicsPath> border = newReferencePath(*context.target);
        if (!fill || !border) return;
        // A band that begins after it ends runs clockwise through the top.
        const double theta1 = thetaB > thetaE ? thetaB - kTurn : thetaB;
        // With five points, a band from 4 to 1 has thetaB 288 and thetaE 72 degrees. Taking off a
        // turn makes theta1 -72, so the sector gets the rising angles it requires and crosses the
        // top.
        frame.addSector(*fill, *border, true, theta1, thetaE, r1, r2);
        // Stores the begin angle without the turn taken off. In the example of 4 to 1 the pair is
        // -198 and 18 degrees; drawPolarLabel adds a turn to the first and gets 162, the same as
        // 90 - (-72).
        if (drawn)
          drawn->shape = {radiusOf(r1), roundPixel(r2), kPi / 2 - thetaB, kPi / 2 - thetaE};
        paintReferenceBand(context, fill.get(), nullptr, band);
        frame.recordBand(thetaB, thetaE, roundPixel(r2), roundPixel(r1), 0, i);
        if (drawn) drawn->border = border;
      });
}

void drawRadarValuesReferenceLines(const PaintContext& context,
                                   ReferenceCollectionView collection) {
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceLinePaintView>(
      collection, [&](ReferenceLinePaintView line, uint32_t) {
        ReferenceDrawnItem* const drawn = resetDrawnLine(context, line);
        if (!paints || !line.value().isNumeric()) return;
        const RadarFrame frame(context);
        const ChartCalculator& calculation = frame.calculation();
        // A value off the scale is moved to its nearest end, so the line is drawn at the edge
        // instead of vanishing.
        const core::Numeric v =
            std::clamp(line.value().getNumeric(), calculation.scaleMin, calculation.scaleMax);
        const double r = calculation.valueToCoordinate(nullptr, v.toDouble());
        com::ComPtr<grphcs::GraphicsPath> path = newReferencePath(*context.target);
        if (!path) return;
        frame.addOutline(*path, false, static_cast<float>(r));
        // Equal radii with angles a whole turn apart describe a full circle of no thickness. The
        // second angle is the larger one here, a case that drawPolarLabel recognises and turns
        // into a clockwise run from the top.
        if (drawn) drawn->shape = {radiusOf(r), roundPixel(r), kPi / 2, 5 * kPi / 2};
        strokeReferenceLine(context, path.get(), line);
      });
}

void drawRadarPointsReferenceLines(const PaintContext& context,
                                   ReferenceCollectionView collection) {
  const bool paints = drawable(context);
  forEachReferenceItem<ReferenceLinePaintView>(
      collection, [&](ReferenceLinePaintView line, uint32_t) {
        ReferenceDrawnItem* const drawn = resetDrawnLine(context, line);
        if (!paints || !line.value().isNumeric() || !line.valueIsPoint()) return;
        const RadarFrame frame(context);
        const core::Numeric v = line.value().getNumeric();
        // Positions outside the spokes are skipped, not clamped as in the values pass. The upper
        // bound is exclusive because position 5 of five points would land on spoke 0 again.
        if (v < core::Numeric(0) || v >= core::Numeric(frame.points())) return;
        const double theta = (v * core::Numeric(frame.step())).toDouble();
        const core::Point centre = frame.centre();
        const core::Point end(roundPixel(centre.x + std::sin(theta) * frame.radius()),
                              roundPixel(centre.y - std::cos(theta) * frame.radius()));
        com::ComPtr<grphcs::GraphicsPath> path = newReferencePath(*context.target);
        if (!path) return;
        path->addLinePoints(centre, end);
        strokeReferenceLine(context, path.get(), line);
        // A spoke reaches from the centre to the full radius and has no angular width. The equal
        // angles tell the label pass to make room from the label's own size.
        if (drawn) drawn->shape = {0, frame.radius(), kPi / 2 - theta, kPi / 2 - theta};
      });
}

}  // namespace chart
