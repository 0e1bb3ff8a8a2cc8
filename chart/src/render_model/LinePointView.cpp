/*
 * Turns a series' values into pixels and from them builds a line, an optional filled band, one
 * marker per shown point and the labels. A layout pass computes the float points, their
 * whole-pixel copies and a visibility mask once, then hands them on to the path shapes, the
 * markers, the covering test and the labels, in that order, as each step reads what the one before
 * left. A marker lives either in the shared run or in its own slot of m_elements, so code that
 * looks for a point's marker has to ask both. Hit testing, nearest-point search and remapping work
 * later from the geometry kept in the line shape, whose indices are the point indices.
 */
#include "render_model/LinePointView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "module/ColorShading.h"
#include "module/ModuleStatics.h"
#include "paint/ChartHitRegion.h"
#include "paint/HitRecord.h"
#include "paint/MarkerCoverage.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/ScaleMapping.h"
#include "render_model/SeriesDescription.h"
#include "render_model/SeriesView.h"
#include "render_model/StyleAnimator.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

// Used as a divisor for the label step, so it is no strict cap: 299 points give 299 / 150 = 1 and
// all may be labelled, while 300 give step 2 and at most 150 labels besides an edited one.
constexpr int32_t kMaxLabels = 150;
constexpr int32_t kLabelZ = 16000;
// Higher than kLabelZ, so the label being edited is not hidden under its neighbours.
constexpr int32_t kEditedLabelZ = 19000;
/// The halo of an emphasised marker, before the line-width factor.
constexpr double kHalo = 5.0;
// This is 2 - sqrt(2) and the growth below is sqrt(2). Together they make an emphasised square's
// size plus halo come to twice the plain size plus kHalo, the same sum as for the other kinds.
constexpr double kSquareHaloFactor = 0.5857864376269051;
constexpr double kSquareGrowth = 1.414213562373095;

int32_t half(int32_t v) { return v / 2; }

// Tells a marker that has not been placed yet. The geometry holds floats, so the empty point is
// cast and compared with a tolerance.
bool isAtEmptyPoint(const QuadGeometry& g) {
  return std::fabs(g.x - static_cast<float>(core::kEmptyPoint.x)) < kGeometryEpsilon &&
         std::fabs(g.y - static_cast<float>(core::kEmptyPoint.y)) < kGeometryEpsilon;
}

}  // namespace

// A fixed anchor is taken as it is; any other is pushed back into the limits that layoutLabels
// sets around the point.
core::Point LinePointLabel::position(const RenderTransform&, const core::Size& size) {
  core::Point p = storedAnchorPoint().round();
  if (!isAnchorPointFixed()) clampToRect(p, size, limits());
  return p;
}

// The band is not one of the base class's elements and has to be appended here, under the same
// condition of a shown series.
void LinePointView::collectElements(const RenderTransform& context,
                                    std::vector<ShapeElement*>& elements, bool withChildren) {
  PointViewBase::collectElements(context, elements, withChildren);
  if (owner()->isShown() && m_area) elements.push_back(m_area.get());
}

// Without both scales, or without a value range, this returns before setLaidOut, so the view does
// not count as laid out by this call. A hidden series skips the points but is still marked as laid
// out.
void LinePointView::layout(const RenderTransform& context) {
  rememberContext(context);
  if (owner()->isShown()) {
    const std::optional<ScaleMapping> points = ScaleMapping::of(owner()->pointScale());
    const std::optional<ScaleMapping> values = ScaleMapping::of(owner()->valueScale());
    if (!points || !values) return;
    if (!layoutPoints(context, *points, *values)) return;
  }
  syncTrendLines();
  setLaidOut();
}

// Fails only when the value scale has no range, before anything has been changed. Both path shapes
// are kept from one layout to the next, so that their geometry can animate from the old state to
// the new one.
bool LinePointView::layoutPoints(const RenderTransform& context, const ScaleMapping& points,
                                 const ScaleMapping& values) {
  const int32_t n = owner()->pointCount();
  const bool swapped = points.isVertical();
  const std::optional<std::pair<double, double>> range = owner()->valueScale()->range();
  if (!range) return false;

  if (!m_line) m_line = std::make_shared<SeriesPathShape>();
  DrawStyle lineStyle = defaultDrawStyle();
  lineStyle.pen() = owner()->seriesStyle().pen();
  configurePathShape(context, swapped, kLineZ, *m_line, lineStyle);
  // A line that is not stroked must not catch the cursor.
  m_line->setHitTestable(lineStyle.strokes());
  // The top byte of the colour is its alpha: a brush of alpha 0 makes no band. A band made earlier
  // stays and merely takes the transparent brush, so m_area alone does not tell that a fill is
  // seen.
  if ((owner()->seriesStyle().brush().color >> 24) != 0 && !m_area)
    m_area = std::make_shared<SeriesPathShape>();
  if (m_area) {
    DrawStyle areaStyle = owner()->seriesStyle();
    // The line shape strokes the series' pen already; the band would draw it a second time.
    areaStyle.pen().color = 0;
    configurePathShape(context, swapped, kAreaZ, *m_area, areaStyle);
  }

  // Only a band and the drops to the base read the base line.
  const bool withBase = m_area || owner()->connectionMode() == SeriesPathShape::DropToBase;
  SeriesPathGeometry geometry;
  if (withBase) geometry.base.resize(static_cast<std::size_t>(n));
  geometry.line.resize(static_cast<std::size_t>(n));
  std::vector<bool> mask(static_cast<std::size_t>(n));
  std::vector<core::Point> integerPoints(static_cast<std::size_t>(n));
  const ValueColumnView pointColumn = owner()->columnAt(owner()->pointColumn());
  const ValueColumnView valueColumn = owner()->columnAt(owner()->valueColumn());
  for (int32_t i = 0; i < n; ++i) {
    // A missing cell is placed as 0.0 and masked out below. It keeps its entry, since every array
    // here is indexed by the point index.
    const ValueCell point = pointColumn.cellOr(i), value = valueColumn.cellOr(i);
    const float px = points.valueToPixel(point.value_or(0.0));
    const float vy = values.valueToPixel(value.value_or(0.0));
    const auto k = static_cast<std::size_t>(i);
    // With a range of 0 to 100, a value of 120 is masked out but still gets its pixel position;
    // both ends of the range count as inside. The mask, not the geometry, decides what is shown.
    mask[k] = point && value && range->first <= *value && *value <= range->second;
    geometry.line[k] = swapped ? PointF(vy, px) : PointF(px, vy);
    if (withBase) {
      const float by = values.valueToPixel(owner()->startValue(i).value_or(0.0));
      geometry.base[k] = swapped ? PointF(by, px) : PointF(px, by);
    }
    // Markers and labels sit on these truncated points, while the line keeps the fractions.
    integerPoints[k] =
        core::Point(truncatePixel(geometry.line[k].x), truncatePixel(geometry.line[k].y));
  }
  // The last shape takes the points over: a dense series' line is not copied.
  if (m_area) {
    m_line->animateGeometryTo(geometry);
    m_line->setVisiblePoints(mask);
    m_area->animateGeometryTo(std::move(geometry));
    m_area->setVisiblePoints(mask);
  } else {
    m_line->animateGeometryTo(std::move(geometry));
    m_line->setVisiblePoints(mask);
  }
  // Filled by the marker layout and read by the label layout, which keeps labels clear of the
  // markers. Hidden points stay at 0.
  std::vector<double> sizes(static_cast<std::size_t>(n), 0.0);
  // The marker layout indexes the slots without a check, so they must match the point count first;
  // it may empty the vector again when the run holds all the markers.
  m_elements.resize(static_cast<std::size_t>(n));
  layoutMarkers(context, integerPoints, mask, sizes);
  skipCoveredMarkers(integerPoints, mask);
  layoutLabels(context, integerPoints, mask, sizes, swapped);
  return true;
}

// Shared by line and band, which must get the same curve kind, smoothing and connection mode or
// the band's edge would part from the line.
void LinePointView::configurePathShape(const RenderTransform& context, bool swapped, int32_t baseZ,
                                       SeriesPathShape& shape, const DrawStyle& style) {
  if (ViewContext* views = this->context()) {
    // Bound before the style is animated below, so that this change already goes through the
    // animator.
    views->bindGeometryAnimator(shape, nullptr);
    views->bindStyleAnimator(shape, nullptr);
  }
  const auto [first, second] = owner()->curveSmoothing(swapped);
  shape.setBaseCurve(owner()->curveKind(), owner()->smoothingMethod(), first, second);
  shape.setLineCurve(owner()->curveKind(), owner()->smoothingMethod(), first, second);
  shape.setConnectionMode(owner()->connectionMode());
  DrawStyle styled = style;
  applyStateToStyle(styled);
  // Scaled after the state has been applied, so a width set by the state is scaled too.
  styled.pen().width = static_cast<float>(styled.pen().width * context.lineWidthScale);
  shape.animateDrawStyleTo(styled);
  shape.setZValue(zOrder(baseZ));
  shape.setItemRef(ChartItemRef().setSeries(owner()->key()));
}

// Makes or reuses the point's own marker and gives it everything but position and size, which
// placeMarker adds. The slot must exist: m_elements has to be longer than the index. The kind may
// be left at None here; placeMarker replaces it.
QuadShape& LinePointView::markerElement(const RenderTransform& context, int32_t index) {
  const int32_t kind = owner()->markerKindAt(index);
  const bool in1 = inSet1(index), in2 = inSet2(index);
  std::shared_ptr<ShapeElement>& slot = m_elements[static_cast<std::size_t>(index)];
  if (!slot) slot = newMarker();
  auto& marker = static_cast<QuadShape&>(*slot);
  if (ViewContext* views = this->context()) {
    views->bindGeometryAnimator(marker, nullptr);
    views->bindStyleAnimator(marker, nullptr);
  }
  DrawStyle style = defaultDrawStyle();
  if (kind != QuadShape::None || in1 || in2) {
    // The first set wins over the second: such a marker keeps its own fill but gets a white
    // outline of width 1 before scaling. A point of the second set goes through pointStyle like a
    // plain one, yet is styled even when its kind is None.
    if (in1) {
      const DrawStyle& own = owner()->pointStyle(index);
      style = DrawStyle(own.pen(), own.brush().color);
      style.pen().color = 0xFFFFFFFFu;
      style.pen().width = 1.0f;
    } else {
      style = pointStyle(index);
    }
  }
  style.pen().width = static_cast<float>(style.pen().width * context.lineWidthScale);
  marker.animateDrawStyleTo(style);
  marker.setMarkerKind(kind);
  marker.setHitTestable(true);
  marker.setVisible(true);
  marker.setItemRef(ChartItemRef().setSeriesPoint(owner()->key(), index));
  marker.setZValue(zOrderForPoint(kLineZ, index));
  return marker;
}

// Moves the marker to a point, with its size and halo, and returns the size without the halo for
// the label distance.
double LinePointView::placeMarker(QuadShape& marker, int32_t index, const core::Point& position,
                                  const RenderTransform& context) {
  const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
  // A new marker jumps to its place, so that the animation below does not carry it in from the
  // empty point.
  if (isAtEmptyPoint(marker.geometry())) {
    QuadGeometry placed = marker.geometry();
    placed.x = x;
    placed.y = y;
    marker.setGeometry(placed);
  }
  if (marker.markerKind() == QuadShape::None) marker.setMarkerKind(QuadShape::Circle);
  double size = owner()->markerSize() * context.lineWidthScale;
  double halo = 0.0;
  // For a size of 10 at scale 1, a square becomes 14.14 with a halo of 5 + 5.86 = 10.86, any other
  // kind 20 with a halo of 5; both add up to 25.
  if (inSet1(index)) {
    if (marker.markerKind() == QuadShape::Square) {
      halo = kHalo * context.lineWidthScale + size * kSquareHaloFactor;
      size *= kSquareGrowth;
    } else {
      halo = kHalo * context.lineWidthScale;
      size *= 2.0;
    }
  }
  marker.animateGeometryTo(QuadGeometry{x, y, size, 0.0, halo});
  return size;
}

// Hands out the next shape of the block while there is one, else allocates a single shape. The
// pointer shares ownership of the whole array, so one remaining slot keeps all the block's shapes
// alive.
std::shared_ptr<ShapeElement> LinePointView::newMarker() {
  if (MarkerBlock* block = m_markerBlock.get(); block && block->used < block->size)
    return std::shared_ptr<ShapeElement>(block->shapes, &block->shapes[block->used++]);
  return std::make_shared<QuadShape>();
}

// The kind and style that markerElement and placeMarker would give a point in neither set. The two
// paths must stay in step, or a marker would change its look on moving between the run and a slot.
std::pair<int32_t, DrawStyle> LinePointView::plainMarker(const RenderTransform& context,
                                                         int32_t index) const {
  const int32_t kind = owner()->markerKindAt(index);
  DrawStyle style = kind != QuadShape::None ? pointStyle(index) : defaultDrawStyle();
  style.pen().width = static_cast<float>(style.pen().width * context.lineWidthScale);
  return {kind == QuadShape::None ? int32_t{QuadShape::Circle} : kind, style};
}

// Keeps the shape in its slot for later use; a point without a slot of its own needs nothing.
void LinePointView::hideMarker(int32_t index) {
  if (QuadShape* hidden = marker(index)) {
    hidden->setMarkerKind(QuadShape::Circle);
    hidden->animateDrawStyleTo(defaultDrawStyle());
    hidden->setHitTestable(false);
    hidden->setVisible(false);
  }
}

// Tries to hold all plain markers in one shape. It returns false before changing the run, the
// slots or the sizes, so the caller can start afresh with single markers.
bool LinePointView::layoutMarkerRun(const RenderTransform& context,
                                    const std::vector<core::Point>& points,
                                    const std::vector<bool>& mask, std::vector<double>& sizes) {
  // Animated markers each need a geometry and style of their own, which the run does not have.
  if (const ViewContext* views = this->context(); views && views->animates()) return false;
  auto plain = [&](std::size_t i) {
    return mask[i] && !inSet1(static_cast<int32_t>(i)) && !inSet2(static_cast<int32_t>(i));
  };
  std::optional<std::pair<int32_t, DrawStyle>> shared;
  // Without styles of their own every plain marker takes the first one's kind and style.
  const bool alike = !owner()->hasPointStyles();
  // Kind and style must match over all plain markers: one red point among blue ones sends the
  // whole series to single markers.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!plain(i)) continue;
    std::pair<int32_t, DrawStyle> own = plainMarker(context, static_cast<int32_t>(i));
    if (!shared)
      shared = std::move(own);
    else if (own != *shared)
      return false;
    if (alike) break;
  }
  if (!m_run) m_run = std::make_shared<MarkerRunShape>();
  const double size = owner()->markerSize() * context.lineWidthScale;
  // The markers lie on the line's points, cut to whole pixels: the run reads them from the line.
  m_run->reset(shared ? shared->first : int32_t{QuadShape::Circle}, size,
               shared ? shared->second : defaultDrawStyle(), zOrder(kLineZ), owner()->key(),
               m_line);
  m_run->reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (plain(i)) {
      // A point must not be in both places: refreshPoint takes a slot beside the run as a sign
      // that the point was emphasised.
      m_elements[i].reset();
      m_run->append(index, static_cast<float>(points[i].x), static_cast<float>(points[i].y));
      sizes[i] = size;
    } else if (mask[i]) {
      // Emphasised points keep a marker of their own beside the run.
      sizes[i] = placeMarker(markerElement(context, index), index, points[i], context);
    } else {
      sizes[i] = 0.0;
      hideMarker(index);
    }
  }
  // Without a marker of its own anywhere the slots are not kept.
  if (std::all_of(m_elements.begin(), m_elements.end(), [](const auto& e) { return !e; }))
    std::vector<std::shared_ptr<ShapeElement>>().swap(m_elements);
  return true;
}

// When the run will not do, each shown point gets its own marker. The shapes still missing are
// counted first and allocated as one array: 1000 shown points with 200 filled slots need one block
// of 800.
void LinePointView::layoutMarkers(const RenderTransform& context,
                                  const std::vector<core::Point>& points,
                                  const std::vector<bool>& mask, std::vector<double>& sizes) {
  if (layoutMarkerRun(context, points, mask, sizes)) return;
  m_run.reset();
  std::size_t missing = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (mask[i] && !m_elements[i]) ++missing;
  if (missing != 0)
    m_markerBlock = std::make_unique<MarkerBlock>(
        MarkerBlock{std::make_shared<QuadShape[]>(missing), 0, missing});
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (mask[i]) {
      sizes[i] = placeMarker(markerElement(context, static_cast<int32_t>(i)),
                             static_cast<int32_t>(i), points[i], context);
      continue;
    }
    sizes[i] = 0.0;
    hideMarker(static_cast<int32_t>(i));
  }
  // The slots keep the block; a marker made later (a refreshed point) comes on its own.
  m_markerBlock.reset();
}

// Takes back all that skipCoveredMarkers has left out. It must run before a marker changes, as the
// old choice would otherwise leave gaps where a covering marker has moved or shrunk.
void LinePointView::paintEveryMarker() {
  for (std::size_t i = 0; i < m_elements.size(); ++i)
    if (QuadShape* shape = marker(static_cast<int32_t>(i))) shape->setPaintSkipped(false);
  if (m_run) m_run->setPainted({});
  // What covered the line may change with them.
  if (m_line) m_line->setHiddenLines(nullptr);
}

namespace {

/// A pen whose stroke reaches no farther than a square root of two half widths from its line:
/// solid, with round or bevelled joins and flat, square or round caps.
bool strokesNear(const grphcs::PenSpec& pen) {
  // Other caps, and the mitred joins ruled out below, can reach farther out than this bound, so
  // markers could seem to hide a line whose tip still shows.
  auto nearCap = [](uint32_t cap) {
    return cap == grphcs::kCapFlat || cap == grphcs::kCapSquare || cap == grphcs::kCapRound;
  };
  return pen.dashStyle == grphcs::kDashSolid && pen.alignment == grphcs::kPenCenter &&
         (pen.lineJoin == grphcs::kJoinRound || pen.lineJoin == grphcs::kJoinBevel) &&
         nearCap(pen.startCap) && nearCap(pen.endCap) && std::isfinite(pen.width);
}

/// Which of a batch of markers of one kind and whole size at whole positions, painted in order
/// in one opaque colour, show some pixel; empty when none may be left out. With a line given
/// (its pen stroking near its lines), hidden answers which lines of it the markers, drawn after
/// it, hide wholly.
std::vector<uint8_t> uncoveredMarkers(const std::vector<core::Point>& positions, int32_t kind,
                                      double size, const grphcs::PenSpec* line = nullptr,
                                      SeriesPathShape::HiddenLines* hidden = nullptr) {
  // At a whole position and of a whole size a square fills whole pixels exactly; circles and
  // diamonds touch the pixels the coverage rule counts.
  const bool sameShapes =
      kind == QuadShape::Circle || kind == QuadShape::Square || kind == QuadShape::Diamond;
  // A size of 7 passes, 7.5 does not: the coverage works on whole pixels.
  if (positions.empty() || !sameShapes || size < 1.0 || size > 1024.0 || size != std::floor(size))
    return {};
  int32_t left = std::numeric_limits<int32_t>::max(), right = std::numeric_limits<int32_t>::min();
  int32_t top = left, bottom = right;
  for (const core::Point& p : positions) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Skips the test when there are no more markers than pixel columns between the outermost ones:
  // 500 markers over 1000 columns are all drawn, 2000 go on. The span is computed in 64 bits
  // because right - left can exceed an int.
  if (static_cast<int64_t>(positions.size()) <= int64_t{right} - left + 1) return {};
  const auto r = static_cast<int32_t>(size);
  // Markers of points at the edge of the int range (values far beyond the scale) are all drawn:
  // their coverage area has no int rectangle.
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min(),
                    kMax = std::numeric_limits<int32_t>::max();
  if (int64_t{left} - r - 1 < kMin || int64_t{top} - r - 1 < kMin ||
      int64_t{right} + r + 1 > kMax || int64_t{bottom} + r + 1 > kMax)
    return {};
  // One pixel more than the marker size on each side, so that the outermost markers lie wholly
  // inside the area.
  const core::Rect area(left - r - 1, top - r - 1, right + r + 1, bottom + r + 1);
  const MarkerCoverage coverage(area, kind, r, MarkerCoverage::SquareRule::Exact);
  if (!line || !hidden) return coverage.select(positions);
  MarkerCoverage::Covered covered;
  // The selection also fills covered, which the stroke test then takes over, so it has to come
  // first.
  std::vector<uint8_t> drawn = coverage.select(positions, &covered);
  *hidden = coverage.hidesStrokes(std::move(covered), line->width);
  return drawn;
}

/// A style whose markers may lose those that others cover: one opaque fill, no outline.
bool coversPlainly(const DrawStyle& style) {
  // Alpha must be 0xFF: a marker beneath a translucent one would still shine through.
  return !style.strokes() && (style.brush().color >> 24) == 0xFFu;
}

}  // namespace

// Starts by painting everything, so each early return below leaves the full picture. The run and
// the single markers are handled apart, but both end in uncoveredMarkers.
void LinePointView::skipCoveredMarkers(const std::vector<core::Point>& points,
                                       const std::vector<bool>& mask) {
  paintEveryMarker();
  // Only a batch of markers that all paint one opaque colour, unturned, without outline or halo,
  // at rest and at one integer size, may lose those that others cover: their order then changes
  // no pixel.
  if (m_run) {
    // One shown emphasised marker is enough to keep all markers painted.
    for (std::size_t i = 0; i < points.size(); ++i)
      if (mask[i] && (inSet1(static_cast<int32_t>(i)) || inSet2(static_cast<int32_t>(i)))) return;
    if (!coversPlainly(m_run->drawStyle())) return;
    // The run's markers lie where the layout put them, at its points as floats: read from the
    // points, not asked of the run marker by marker.
    std::vector<core::Point> positions(m_run->size());
    // The run counts its own markers, which are fewer than the points when some are hidden;
    // index(k) leads back to the point.
    for (std::size_t k = 0; k < positions.size(); ++k) {
      const core::Point& at = points[static_cast<std::size_t>(m_run->index(k))];
      // A point near the int range's edge rounds to 2^31 as a float: saturate, not convert.
      positions[k] = core::Point(truncatePixel(static_cast<float>(at.x)),
                                 truncatePixel(static_cast<float>(at.y)));
    }
    // The run is painted right after the line, at its z value: what the run covers wholly of
    // the line need not be stroked.
    const grphcs::PenSpec* pen = nullptr;
    if (m_line && m_line->zValue() == m_run->zValue() && m_line->drawStyle().strokes() &&
        strokesNear(m_line->drawStyle().pen()))
      pen = &m_line->drawStyle().pen();
    // Stays empty when no pen was passed or the test gave up, and the line then keeps the full
    // stroke that paintEveryMarker restored.
    SeriesPathShape::HiddenLines hidden;
    m_run->setPainted(
        uncoveredMarkers(positions, m_run->markerKind(), m_run->geometry().size, pen, &hidden));
    if (hidden) m_line->setHiddenLines(std::move(hidden));
    return;
  }
  const QuadShape* first = nullptr;
  std::vector<core::Point> positions;
  std::vector<QuadShape*> shapes;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!mask[i]) continue;
    QuadShape* shape = marker(static_cast<int32_t>(i));
    if (!shape) return;
    // The current geometry, not the target: it must be what is painted now, and at its final
    // place.
    const QuadGeometry& g = shape->geometry();
    const DrawStyle& style = shape->drawStyle();
    const ElementAnimator* moving = shape->currentGeometryAnimator();
    const ElementAnimator* restyling = shape->currentStyleAnimator();
    // A running animation would uncover pixels after the choice has been made.
    if ((moving && moving->isRunning()) || (restyling && restyling->isRunning())) return;
    if (inSet1(static_cast<int32_t>(i)) || inSet2(static_cast<int32_t>(i)) ||
        !coversPlainly(style) || g.halo != 0.0 || g.angle != 0.0 || g.x != points[i].x ||
        g.y != points[i].y)
      return;
    if (!first) {
      first = shape;
    } else if (shape->markerKind() != first->markerKind() || g.size != first->geometry().size ||
               style.brush().color != first->drawStyle().brush().color ||
               shape->zValue() != first->zValue()) {
      return;
    }
    // Both lists grow together, so that the answer for position k belongs to shape k.
    positions.push_back(points[i]);
    shapes.push_back(shape);
  }
  if (!first) return;
  const std::vector<uint8_t> drawn =
      uncoveredMarkers(positions, first->markerKind(), first->geometry().size);
  // An empty answer means that all are drawn; indexing it below would read past its end.
  if (drawn.empty()) return;
  for (std::size_t k = 0; k < shapes.size(); ++k) shapes[k]->setPaintSkipped(!drawn[k]);
}

// Gives the chosen points a label beside their marker: to the right when the axes are swapped,
// else above.
void LinePointView::layoutLabels(const RenderTransform& context,
                                 const std::vector<core::Point>& points,
                                 const std::vector<bool>& mask, const std::vector<double>& sizes,
                                 bool swapped) {
  const int32_t n = static_cast<int32_t>(points.size());
  m_labels.resize(points.size());
  // 1000 points give a step of 6, so indices 0, 6, 12 and so on are labelled, 167 at most. The
  // edited point is labelled whatever its index.
  const int32_t step = n > kMaxLabels ? n / kMaxLabels : 1;
  for (int32_t i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool editing = isEditing(i);
    const tql::WString text = editing ? owner()->valueText(i) : owner()->labelText(i);
    if ((i % step == 0 || editing) && mask[k] && !text.empty()) {
      PointLabelView& label = pointLabel(i);
      label.setText(text);
      const core::Size size = label.measure(context, core::kEmptySize).turned;
      label.setZValue(editing ? kEditedLabelZ : kLabelZ);
      // The marker's size rounded to the nearest pixel, 3.5 to 4.
      const int32_t r = truncatePixel(sizes[k] + 0.5);
      const core::Point& p = points[k];
      // Saturated: a point of a huge value lies at the edge of the int range.
      const int64_t reachX = 2 * int64_t{size.width} + r, reachY = 2 * int64_t{size.height} + r;
      label.setLimits(core::Rect(addPixels(p.x, -reachX), addPixels(p.y, -reachY),
                                 addPixels(p.x, reachX), addPixels(p.y, reachY)));
      label.invalidate();
      // Half the label plus the marker size away from the point: a label 14 high with r = 5 is
      // anchored 12 pixels above it, y growing downwards.
      const core::Point anchor =
          swapped ? core::Point(addPixels(p.x, int64_t{half(size.width)} + r), p.y)
                  : core::Point(p.x, addPixels(p.y, -(int64_t{half(size.height)} + r)));
      label.setAnchorPoint(PointF::fromPoint(anchor));
    } else if (const auto& label = m_labels[k]) {
      // The label object is kept with an empty text and can be filled again by a later layout.
      label->setText(tql::WString());
    }
  }
}

// Copies the series' look into the legend's block, with the same state changes the chart applies.
void LinePointView::fillLegendEntry(AreaStyleBlock& block) const {
  PointViewBase::fillLegendEntry(block);
  block.markerStyle = owner()->defaultPointStyle();
  applyStateToStyle(block.markerStyle);
  // Comes after the state, so the highlight's darker outline and width of 2 are the final word.
  if (isHighlighted()) {
    shadeColorDarker(block.markerStyle.pen().color, 30);
    block.markerStyle.pen().width = 2.0f;
  }
  block.lineStyle = owner()->seriesStyle();
  applyStateToStyle(block.lineStyle);
  block.hasLine = true;
  block.markerKind = owner()->markerKind();
  block.markerSize = owner()->markerSize();
}

std::shared_ptr<PointLabelView> LinePointView::makeLabel(int32_t index) {
  return std::make_shared<LinePointLabel>(owner()->labelArea(index), context());
}

// Null for an index out of range and for an empty slot. It does not mean that the point has no
// marker: the run may hold it, and m_elements may be empty altogether.
QuadShape* LinePointView::marker(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_elements.size()) return nullptr;
  return static_cast<QuadShape*>(m_elements[static_cast<std::size_t>(index)].get());
}

// For a marker in the run this returns a new shape made from its stamp; changing that shape does
// not change the chart.
std::shared_ptr<ShapeElement> LinePointView::pointElement(std::size_t i) const {
  if (std::shared_ptr<ShapeElement> own = PointViewBase::pointElement(i)) return own;
  // The bound check keeps the cast to int32_t from wrapping to another point's index.
  const std::ptrdiff_t k =
      m_run && i <= static_cast<std::size_t>(INT32_MAX) ? m_run->find(static_cast<int32_t>(i)) : -1;
  if (k < 0) return nullptr;
  return std::make_shared<QuadShape>(m_run->stamp(static_cast<std::size_t>(k)));
}

// Updates one point after its emphasis changed, without a whole layout where possible. Returning
// to the run, or having no shape to work on, asks for a new layout instead.
void LinePointView::refreshPoint(int32_t index) {
  QuadShape* shape = isLaidOut() ? marker(index) : nullptr;
  const bool plain = !inSet1(index) && !inSet2(index);
  if (shape && m_run && plain) {
    // Back in the run, in the order of the points.
    invalidateLayout();
    return;
  }
  const std::ptrdiff_t k = isLaidOut() && !shape && m_run ? m_run->find(index) : -1;
  if (k >= 0 && !plain) {
    // An emphasised point leaves the run for a marker of its own.
    auto own = std::make_shared<QuadShape>(m_run->stamp(static_cast<std::size_t>(k)));
    // The stamp above is read by position k in the run, so the marker may be removed only
    // afterwards.
    m_run->remove(index);
    shape = own.get();
    // The slots were dropped if all markers were in the run, so the vector may be empty here.
    if (m_elements.size() <= static_cast<std::size_t>(index))
      m_elements.resize(static_cast<std::size_t>(index) + 1);
    // The raw pointer taken before stays valid: the move hands over ownership, the object stays
    // where it is.
    m_elements[static_cast<std::size_t>(index)] = std::move(own);
  }
  if (!shape) {
    invalidateLayout();
    return;
  }
  if (m_line && !m_line->isPointVisible(static_cast<std::size_t>(index))) return;
  // The changed marker may have covered others.
  paintEveryMarker();
  // The target is read because the marker may be in mid-animation; its current position would fix
  // it halfway.
  const QuadGeometry& target = shape->targetGeometry();
  const core::Point position = PointF(target.x, target.y).round();
  // A marker reads only the line-width factor of the layout's context.
  RenderTransform last;
  last.lineWidthScale = lineWidthScale();
  placeMarker(markerElement(last, index), index, position, last);
}

// Gives a square around the point reaching twice the scaled marker size each way: 10 pixels for a
// size of 5 at scale 1. With no line or a bad index, the anchor fields are left as they came.
void LinePointView::anchor(const core::Point&, HitTestResult& result, int32_t index) {
  result.placement = 0;
  if (!m_line || index < 0 || static_cast<std::size_t>(index) >= m_line->geometry().line.size())
    return;
  const PointF& p = m_line->geometry().line[static_cast<std::size_t>(index)];
  const double d = 2.0 * owner()->markerSize() * lineWidthScale();
  result.anchor = core::Rect(roundPixel(p.x - d), roundPixel(p.y - d), roundPixel(p.x + d),
                             roundPixel(p.y + d));
  result.anchored = true;
}

// The base class alone decides whether editing is allowed. Direction and area are filled in just
// for a straight value scale, with mode 0 for a vertical one and 1 otherwise.
bool LinePointView::valueEditTarget(int32_t index, const PointF& p, ValueEditTarget& out) {
  const bool allowed = PointViewBase::valueEditTarget(index, p, out);
  const std::optional<ScaleMapping> values = ScaleMapping::of(owner()->valueScale());
  if (allowed && values && values->isStraight()) {
    out.mode = values->isVertical() ? 0 : 1;
    out.area = values->plotRect();
  }
  return allowed;
}

// Measures along the point axis alone: with a cursor at x = 104, a point at 100 beats one at 110
// however far off it is in y. There is no greatest distance, and of equally near points the first
// wins.
bool LinePointView::nearestPoint(const PointF& cursor, PointF& position, ChartItemRef& item) const {
  if (!m_line || m_line->geometry().line.empty()) return false;
  const bool vertical =
      owner()->pointScale() && owner()->pointScale()->scaleKind() == ScaleView::kVertical;
  const std::vector<PointF>& line = m_line->geometry().line;
  float best = std::numeric_limits<float>::max();
  std::size_t found = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!m_line->isPointVisible(i)) continue;
    const float d = vertical ? std::fabs(cursor.y - line[i].y) : std::fabs(cursor.x - line[i].x);
    if (d < best) {
      best = d;
      found = i;
    }
  }
  // The line's size serves as the mark for nothing found, which happens when all points are masked
  // out.
  if (found == line.size()) return false;
  item = ChartItemRef{ChartItemRef::Value, owner()->key(), static_cast<int64_t>(found)};
  position = line[found];
  return true;
}

// The marker is announced whatever its kind, None included.
void LinePointView::describeSeries(SeriesDescription& out) const {
  PointViewBase::describeSeries(out);
  out.markerKind = owner()->markerKind();
  out.hasMarker = true;
}

// Appends to what is already in the list. Masked points are left out, but the rest keep their own
// point index.
void LinePointView::appendDrawnPoints(std::vector<DrawnPoint>& out) const {
  if (!m_line) return;
  const std::vector<PointF>& line = m_line->geometry().line;
  out.reserve(out.size() + line.size());
  const int32_t series = owner()->seriesIndex();
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!m_line->isPointVisible(i)) continue;
    out.push_back(DrawnPoint{core::Point(roundPixel(line[i].x), roundPixel(line[i].y)), series,
                             static_cast<int32_t>(i)});
  }
}

// Rearranges the stored geometry after points were added, removed or moved, so the next layout
// animates from matching positions. Entry k of order is the old index of new point k; an index
// outside the old points marks a new one.
void LinePointView::remapPoints(const std::vector<int32_t>& order) {
  PointViewBase::remapPoints(order);
  if (m_run) m_run->remap(order);
  if (!m_line || m_line->geometry().line.empty()) return;
  const SeriesPathGeometry old = m_line->geometry();
  // A line without a band or drops holds no base line.
  const bool withBase = !old.base.empty();
  // With a base line, only indices found in both vectors can be carried over.
  const std::size_t oldCount =
      withBase ? std::min(old.line.size(), old.base.size()) : old.line.size();
  if (oldCount == 0) return;
  auto valid = [&](int32_t o) { return o >= 0 && static_cast<std::size_t>(o) < oldCount; };
  SeriesPathGeometry remapped;
  if (withBase) remapped.base.resize(order.size());
  remapped.line.resize(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (valid(order[k])) {
      if (withBase) remapped.base[k] = old.base[static_cast<std::size_t>(order[k])];
      remapped.line[k] = old.line[static_cast<std::size_t>(order[k])];
      continue;
    }
    // A new point starts from its kept neighbours: their midpoint between them, the first or the
    // last old point beyond them.
    std::ptrdiff_t before = static_cast<std::ptrdiff_t>(k) - 1,
                   after = static_cast<std::ptrdiff_t>(k) + 1;
    while (before >= 0 && !valid(order[static_cast<std::size_t>(before)])) --before;
    while (after < static_cast<std::ptrdiff_t>(order.size()) &&
           !valid(order[static_cast<std::size_t>(after)]))
      ++after;
    const bool hasBefore = before >= 0,
               hasAfter = after < static_cast<std::ptrdiff_t>(order.size());
    const std::size_t lo =
        hasBefore ? static_cast<std::size_t>(order[static_cast<std::size_t>(before)]) : 0;
    const std::size_t hi =
        hasAfter ? static_cast<std::size_t>(order[static_cast<std::size_t>(after)]) : oldCount - 1;
    // With order {0, -1, 1} and old points at x = 10 and 30, the new middle point starts at 20.
    if (hasBefore && hasAfter) {
      if (withBase)
        remapped.base[k] = PointF((old.base[lo].x + old.base[hi].x) * 0.5f,
                                  (old.base[lo].y + old.base[hi].y) * 0.5f);
      remapped.line[k] = PointF((old.line[lo].x + old.line[hi].x) * 0.5f,
                                (old.line[lo].y + old.line[hi].y) * 0.5f);
    } else {
      // Points added at the end start from the last old point, those at the front from the first;
      // with no kept point at all, the first is used too.
      const std::size_t from = hasBefore ? oldCount - 1 : 0;
      if (withBase) remapped.base[k] = old.base[from];
      remapped.line[k] = old.line[from];
    }
  }
  // Stopped first, so that a running animation does not write its old points over the remapped
  // ones.
  if (ElementAnimator* animator = m_line->currentGeometryAnimator()) animator->stop();
  m_line->setGeometry(std::move(remapped));
}

}  // namespace chart
