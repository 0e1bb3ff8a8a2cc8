#include "painters/isometric/IsometricPainter.h"
#include "painters/isometric/IsometricSeriesPainter.h"
#include "painters/isometric/SettledFaceRows.h"

#include <algorithm>
#include <memory>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "paint/AnimationTransform.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/OutlinePaths.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesShadeLevel.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/series/SeriesPaintContext.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kShadePercent = 25;
constexpr int32_t kWindingFill = 1;
constexpr int32_t kWholeSeries = -2;
/// An end lying at most this many pixels beyond a limit is drawn as it is, not torn.
constexpr int32_t kClipTolerance = 2;

using Quad = core::Point[4];

/// The fills and pens of one solid. The light and dark brushes exist with Light on only.
struct SolidStyle {
  std::unique_ptr<grphcs::BrushBase> main;
  std::unique_ptr<grphcs::BrushBase> light;
  std::unique_ptr<grphcs::BrushBase> dark;
  grphcs::PenSpec front;
  grphcs::PenSpec endFace;
  grphcs::PenSpec side;
  /// The colour the main brush was made of.
  uint32_t base = 0;

  const grphcs::BrushBase* lightBrush() const { return light ? light.get() : main.get(); }
  const grphcs::BrushBase* darkBrush() const { return dark ? dark.get() : main.get(); }
};

/// The projected footprint and height of one solid. Corners 1 lie at the slot's start, corners 2
/// at its end; the primed corners (xFar) on the row's far side. The base end is at y1, the value
/// end at y1 - h.
struct Solid {
  int32_t x1 = 0;
  int32_t x2 = 0;
  int32_t x1Far = 0;
  int32_t x2Far = 0;
  int32_t y1 = 0;
  int32_t y2 = 0;
  int32_t h = 0;
  /// The unrounded x of the slot's start and end on the row's start side.
  double startX = 0.0;
  double endX = 0.0;
  bool cutTop = false;
  bool cutBottom = false;
};

grphcs::PointF toPointF(const core::Point& p) {
  return grphcs::PointF(static_cast<float>(p.x), static_cast<float>(p.y));
}

class IsometricPaint {
 public:
  explicit IsometricPaint(const PaintContext& context)
      : m_context(context),
        m_chart(*context.chart),
        m_props(context.chart->properties()),
        m_calc(*context.calculation),
        m_target(context.target),
        m_colors(context),
        m_pixels(context),
        m_pyramid(chartTypeOf(m_props.ChartType) == ChartType::PyramidGraph),
        m_sigma(m_props.Orientation == 1 ? -1.0 : 1.0),
        m_rows(context.target) {}

  void paint();

 private:
  double rowX(int32_t s) const {
    return m_calc.originX +
           m_sigma * (m_calc.isoSeriesGap + s * (m_calc.columnWidth + m_calc.isoSeriesGroupGap));
  }
  double slotStart(int32_t p) const {
    return m_calc.categoryGap + p * (m_calc.categoryStep + m_calc.categoryGroupGap);
  }
  double projectX(double row, double distance, double across, const AnimationTransform& t) const {
    return row - m_sigma * m_calc.isoDepthCos * distance + across + t.offsetX;
  }
  int32_t projectY(double distance, const AnimationTransform& t) const {
    return roundPixel(m_calc.originY + m_calc.isoDepthSin * distance - m_calc.baseCoordinate +
                      t.offsetY);
  }

  /// Projects and clips the solid of (s, p); false when it is not drawn.
  bool place(int32_t s, int32_t p, const AnimationTransform& transform, Solid& solid,
             Solid& unclipped) const;
  SolidStyle styleOf(int32_t s, int32_t p, const AnimationTransform& transform) const;
  void drawBox(const Solid& b, const SolidStyle& style, int32_t s, int32_t p);
  void drawPyramid(const Solid& b, const Solid& unclipped, const SolidStyle& style, int32_t s,
                   int32_t p);
  /// A front or back face: the rectangle between x and xFar from y down to y - h.
  void drawUprightFace(int32_t x, int32_t xFar, int32_t y, const Solid& b, const SolidStyle& style);
  /// An end face through the four corners; a torn one is a filled path with waves along the
  /// slot's edges and no outline.
  void drawEndFace(const Quad& face, bool torn, const grphcs::BrushBase* brush,
                   const grphcs::PenSpec& pen);
  void fill(const Quad& face, const grphcs::BrushBase* brush, const grphcs::PenSpec& pen) {
    m_rows.fillOutlined(face, 4, brush, kWindingFill, pen);
  }
  /// Tells m_rows the inside of the box's two upright faces, or forgets for a torn one.
  void beginFaces(const Solid& b, const SolidStyle& style);

  const PaintContext& m_context;
  const ChartSource& m_chart;
  const ChartProperties& m_props;
  const ChartCalculator& m_calc;
  grphcs::IGraphics* m_target;
  ValueColors m_colors;
  ValuePixelMapping m_pixels;
  bool m_pyramid;
  double m_sigma;
  /// Writes the rows it left behind as the painting ends, however it ends.
  SettledFaceRows m_rows;
};

void IsometricPaint::paint() {
  if (m_chart.seriesCountInUse() == 0 || m_chart.pointCountInUse() == 0) return;
  const int32_t points = m_chart.pointCountInUse();
  for (int32_t s = 0; s < m_calc.displaySeriesCount; ++s) {
    if (isPaintDeadlineExpired(m_context)) return;
    AnimationTransform rowTransform;
    m_chart.animationTransform(s, kWholeSeries, rowTransform);
    if (!rowTransform.visible) continue;
    SeriesMarkupScope seriesGroup(m_context.tagger, s);
    for (int32_t p = 0; p < points; ++p) {
      if (isPaintDeadlineExpired(m_context)) return;
      AnimationTransform transform;
      m_chart.animationTransform(s, p, transform);
      if (!transform.visible) continue;
      ValueMarkupScope valueGroup(m_context.tagger, s, p);
      Solid solid;
      Solid unclipped;
      if (!place(s, p, transform, solid, unclipped)) continue;
      const SolidStyle style = styleOf(s, p, transform);
      if (m_pyramid)
        drawPyramid(solid, unclipped, style, s, p);
      else
        drawBox(solid, style, s, p);
    }
  }
}

bool IsometricPaint::place(int32_t s, int32_t p, const AnimationTransform& transform, Solid& b,
                           Solid& unclipped) const {
  bool present = false;
  double coordinate = 0.0;
  if (!m_pixels.pointRowOffset(m_calc.baseCoordinate, s, p, transform.factor3, present, coordinate))
    coordinate = m_calc.pointToCoordinate(s, p, transform.factor3, &present, nullptr);
  if (!present) return false;
  const double row = rowX(s);
  const double d = slotStart(p);
  const double w = m_calc.categoryStep;
  const double across = m_sigma * m_calc.columnWidth;
  b.startX = projectX(row, d, 0.0, transform);
  b.endX = projectX(row, d + w, 0.0, transform);
  b.x1 = roundPixel(b.startX);
  b.x2 = roundPixel(b.endX);
  b.x1Far = roundPixel(projectX(row, d, across, transform));
  b.x2Far = roundPixel(projectX(row, d + w, across, transform));
  b.y1 = projectY(d, transform);
  b.y2 = projectY(d + w, transform);
  b.h = roundPixel(coordinate - m_calc.baseCoordinate);
  unclipped = b;

  const double depthY = m_calc.originY + m_calc.isoDepthSin * d;
  const int32_t yHigh = roundPixel(depthY - m_calc.highLimitCoordinate);
  const int32_t yLow = roundPixel(depthY - m_calc.lowLimitCoordinate);
  const int32_t valueEnd = addPixels(b.y1, -int64_t{b.h});
  const int32_t lower = std::max(b.y1, valueEnd);
  const int32_t upper = std::min(b.y1, valueEnd);
  if (lower < yHigh || upper > yLow) return false;
  if (int64_t{lower} - kClipTolerance > yLow) {
    if (b.h >= 0) {
      const int64_t shift = int64_t{yLow} - b.y1;
      b.y1 = yLow;
      b.y2 = addPixels(b.y2, shift);
      b.h = addPixels(b.h, shift);
    } else {
      b.h = addPixels(b.y1, -int64_t{yLow});
    }
    b.cutBottom = true;
  }
  if (int64_t{upper} + kClipTolerance < yHigh) {
    if (b.h < 0) {
      const int64_t shift = int64_t{yHigh} - b.y1;
      b.y1 = yHigh;
      b.y2 = addPixels(b.y2, shift);
      b.h = addPixels(b.h, shift);
    } else {
      b.h = addPixels(b.y1, -int64_t{yHigh});
    }
    b.cutTop = true;
  }
  return true;
}

SolidStyle IsometricPaint::styleOf(int32_t s, int32_t p,
                                   const AnimationTransform& transform) const {
  const bool monochrome = m_context.monochrome;
  uint32_t base = m_colors.valueColor(s, p, false);
  const int32_t shade = seriesShadeLevel(m_context, s, nullptr);
  base = (base & 0x00FFFFFFu) | (static_cast<uint32_t>(shade & 0xFF) << 24);
  applyOpacity(base, transform);
  uint32_t light = base;
  uint32_t dark = base;
  lightenColorCompat(light, kShadePercent, monochrome);
  darkenColorCompat(dark, kShadePercent, monochrome);

  SolidStyle style;
  style.base = base;
  style.main = makeFillBrush(m_context, monochrome, base);
  if (m_props.Light) {
    style.light = makeFillBrush(m_context, monochrome, light);
    style.dark = makeFillBrush(m_context, monochrome, dark);
  }
  grphcs::PenSpec outline;
  if (m_colors.valueOutlinePen(s, p, outline, nullptr)) {
    style.front = style.endFace = style.side = outline;
  } else {
    style.front = grphcs::PenSpec(base, 1);
    style.endFace = grphcs::PenSpec(m_props.Light ? light : base, 1);
    style.side = grphcs::PenSpec(m_props.Light ? dark : base, 1);
  }
  return style;
}

void IsometricPaint::drawUprightFace(int32_t x, int32_t xFar, int32_t y, const Solid& b,
                                     const SolidStyle& style) {
  const int32_t valueEnd = addPixels(y, -int64_t{b.h});
  const core::Rect rect(std::min(x, xFar), std::min(y, valueEnd), std::max(x, xFar),
                        std::max(y, valueEnd));
  if (b.cutTop || b.cutBottom)
    paintRectShape(m_target, rect, b.cutTop, b.cutBottom, style.main.get(), &style.front);
  else
    m_rows.fillFramed(rect, style.main.get(), style.front);
}

void IsometricPaint::drawEndFace(const Quad& face, bool torn, const grphcs::BrushBase* brush,
                                 const grphcs::PenSpec& pen) {
  if (!torn) {
    fill(face, brush, pen);
    return;
  }
  // Its waves may reach any row: the rows left behind are written first.
  m_rows.forget();
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(m_target->createPath(path.put())) || !path) return;
  addWaveSegment(toPointF(face[0]), toPointF(face[1]), path.get());
  path->addLinePoints(face[1], face[2]);
  addWaveSegment(toPointF(face[2]), toPointF(face[3]), path.get());
  path->addLinePoints(face[3], face[0]);
  path->closeFigure();
  m_target->fillPath(brush, path.get(), nullptr);
}

void IsometricPaint::beginFaces(const Solid& b, const SolidStyle& style) {
  if (!m_rows.active()) return;
  if (b.cutTop || b.cutBottom) {
    m_rows.forget();
    return;
  }
  // The inside lies clear of every frame, and of the sides seen edge on (slots thinner than a
  // pixel), by what their pens reach along a column; the columns between are filled whole on
  // every face. Hairlines reach no column beside their own: the inside then runs from the
  // column after the left frame up to the right frame's. The mitres of a wider slot's sides
  // reach further and are watched, as any shape is.
  const bool isHairlined = SettledFaceRows::isHairline(style.front) &&
                           SettledFaceRows::isHairline(style.endFace) &&
                           SettledFaceRows::isHairline(style.side);
  const int32_t margin = SettledFaceRows::uprightReach(
                             std::max({style.front.width, style.endFace.width, style.side.width})) +
                         1;
  const int32_t leftMargin = isHairlined ? 1 : margin;
  const int32_t rightMargin = isHairlined ? 0 : margin;
  const int64_t left = std::max(std::min(b.x1, b.x1Far), std::min(b.x2, b.x2Far));
  const int64_t right = std::min(std::max(b.x1, b.x1Far), std::max(b.x2, b.x2Far));
  if (right - left <= int64_t{leftMargin} + rightMargin) {
    m_rows.forget();
    return;
  }
  m_rows.begin(style.base, static_cast<int32_t>(left + leftMargin),
               static_cast<int32_t>(right - rightMargin));
}

void IsometricPaint::drawBox(const Solid& b, const SolidStyle& style, int32_t s, int32_t p) {
  beginFaces(b, style);
  const int64_t h = b.h;
  const int32_t top1 = addPixels(b.y1, -h);
  const int32_t top2 = addPixels(b.y2, -h);
  const int32_t lower1 = h > 0 ? b.y1 : top1;
  const int32_t lower2 = h > 0 ? b.y2 : top2;
  const int32_t upper1 = h > 0 ? top1 : b.y1;
  const int32_t upper2 = h > 0 ? top2 : b.y2;

  drawUprightFace(b.x1, b.x1Far, b.y1, b, style);
  const Quad lowerFace = {{b.x1, lower1}, {b.x1Far, lower1}, {b.x2Far, lower2}, {b.x2, lower2}};
  drawEndFace(lowerFace, b.cutBottom, style.lightBrush(), style.endFace);
  const Quad startSide = {{b.x2, b.y2}, {b.x2, top2}, {b.x1, top1}, {b.x1, b.y1}};
  fill(startSide, style.darkBrush(), style.side);

  drawUprightFace(b.x2, b.x2Far, b.y2, b, style);
  const Quad slotEnd = {{b.x2, b.y2}, {b.x2Far, b.y2}, {b.x2Far, top2}, {b.x2, top2}};
  addQuadHitRegion(m_context, slotEnd, s, p);
  const Quad upperFace = {{b.x1, upper1}, {b.x1Far, upper1}, {b.x2Far, upper2}, {b.x2, upper2}};
  drawEndFace(upperFace, b.cutTop, style.lightBrush(), style.endFace);
  addQuadHitRegion(m_context, upperFace, s, p);
  const Quad endSide = {{b.x2Far, b.y2}, {b.x2Far, top2}, {b.x1Far, top1}, {b.x1Far, b.y1}};
  fill(endSide, style.darkBrush(), style.side);
  addQuadHitRegion(m_context, endSide, s, p);
}

/// The section of the unclipped pyramid u (apex apex) at height y, in the order of the base's
/// corners: slot end near, slot end far, slot start far, slot start near.
void pyramidSection(const Solid& u, const PointD& apex, double y, Quad& section) {
  const double baseY = (int64_t{u.y1} + u.y2) / 2;
  const PointD m((u.x1 + u.x2) / 2.0, baseY);
  const PointD mFar((u.x1Far + u.x2Far) / 2.0, baseY);
  core::Point near;
  core::Point far;
  apexSectionPoints(m, mFar, apex, y, near, far);
  // A row of zero width has one edge; its section has no width either.
  const float across = static_cast<float>(u.x2) - static_cast<float>(u.x2Far);
  const float r =
      across != 0.0f ? (static_cast<float>(near.x) - static_cast<float>(far.x)) / across : 0.0f;
  const core::Point v(roundPixel(0.5f * r * static_cast<float>(int64_t{u.x1} - u.x2)),
                      roundPixel(0.5f * r * static_cast<float>(int64_t{u.y1} - u.y2)));
  section[0] = core::Point(addPixels(near.x, -int64_t{v.x}), addPixels(near.y, -int64_t{v.y}));
  section[1] = core::Point(addPixels(far.x, -int64_t{v.x}), addPixels(far.y, -int64_t{v.y}));
  section[2] = core::Point(addPixels(far.x, v.x), addPixels(far.y, v.y));
  section[3] = core::Point(addPixels(near.x, v.x), addPixels(near.y, v.y));
}

void IsometricPaint::drawPyramid(const Solid& b, const Solid& u, const SolidStyle& style, int32_t s,
                                 int32_t p) {
  const int32_t apexX = roundPixel((b.startX + b.endX) / 2.0 + m_sigma * m_calc.columnWidth / 2.0);
  const int32_t baseCentre = static_cast<int32_t>((int64_t{b.y1} + b.y2) / 2);
  const core::Point apex(apexX, addPixels(baseCentre, -int64_t{b.h}));
  const int32_t unclippedCentre = static_cast<int32_t>((int64_t{u.y1} + u.y2) / 2);
  const PointD unclippedApex(apexX, static_cast<double>(int64_t{unclippedCentre} - u.h));

  // The base end is cut at the bottom for a rising pyramid and at the top for a hanging one.
  const bool baseCut = b.h >= 0 ? b.cutBottom : b.cutTop;
  const bool apexCut = b.h >= 0 ? b.cutTop : b.cutBottom;
  Quad base = {{b.x2, b.y2}, {b.x2Far, b.y2}, {b.x1Far, b.y1}, {b.x1, b.y1}};
  if (baseCut) pyramidSection(u, unclippedApex, baseCentre, base);
  Quad top = {apex, apex, apex, apex};
  if (apexCut) pyramidSection(u, unclippedApex, apex.y, top);
  // Corners by the base's order: 0 slot end near, 1 slot end far, 2 slot start far, 3 slot start
  // near.
  const auto draw = [&](const core::Point& c0, const core::Point& c1, const core::Point& c2,
                        const core::Point& c3, const grphcs::BrushBase* brush,
                        const grphcs::PenSpec& pen, bool hit) {
    const Quad q = {c0, c1, c2, c3};
    fill(q, brush, pen);
    if (hit) addQuadHitRegion(m_context, q, s, p);
  };
  if (b.h >= 0)
    draw(base[0], base[1], base[2], base[3], style.main.get(), style.endFace, true);
  else if (b.cutBottom)
    draw(top[0], top[1], top[2], top[3], style.main.get(), style.endFace, false);
  draw(base[3], base[2], top[2], top[3], style.main.get(), style.front, true);
  draw(base[3], base[0], top[0], top[3], style.lightBrush(), style.endFace, true);
  draw(base[2], base[1], top[1], top[2], style.darkBrush(), style.side, true);
  draw(base[0], base[1], top[1], top[0], style.main.get(), style.front, true);
  if (b.h < 0)
    draw(base[0], base[1], base[2], base[3], style.main.get(), style.endFace, true);
  else if (b.cutTop)
    draw(top[0], top[1], top[2], top[3], style.main.get(), style.endFace, false);
}

}  // namespace

void apexSectionPoints(const PointD& m, const PointD& mFar, const PointD& apex, double y,
                       core::Point& near, core::Point& far) {
  const double rise = apex.y - m.y;
  const double t = rise != 0.0 ? (y - m.y) / rise : 0.0;
  near = core::Point(roundPixel(m.x + t * (apex.x - m.x)), roundPixel(m.y + t * (apex.y - m.y)));
  far = core::Point(roundPixel(mFar.x + t * (apex.x - mFar.x)),
                    roundPixel(mFar.y + t * (apex.y - mFar.y)));
}

bool drawsIsometricType(int32_t chartType) {
  return chartType == chartTypeNumber(ChartType::BarGraph) ||
         chartType == chartTypeNumber(ChartType::PyramidGraph) ||
         drawsIsometricSeriesType(chartType);
}

void drawIsometric(const PaintContext& context) {
  if (!context.chart || !context.calculation || !context.target) return;
  const int32_t type = context.chart->properties().ChartType;
  if (drawsIsometricSeriesType(type)) {
    drawIsometricSeries(context);
    return;
  }
  if (!drawsIsometricType(type)) return;
  IsometricPaint(context).paint();
}

}  // namespace chart
