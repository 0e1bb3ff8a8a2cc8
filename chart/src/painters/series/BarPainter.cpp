#include "painters/series/BarPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ColorShadingCompat.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransformApply.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/FillBrush.h"
#include "paint/MarkupScopes.h"
#include "paint/OutlinePaths.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/SeriesConnectionPen.h"
#include "paint/ValueColors.h"
#include "paint/ValuePixelMapping.h"
#include "painters/isometric/SettledFaceRows.h"
#include "painters/series/ColumnGeometry.h"
#include "painters/series/ColumnPainters.h"
#include "painters/series/CoveredAhead.h"
#include "painters/series/LineSeries.h"
#include "painters/series/RepeatedDrawings.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/SteadyColumnLines.h"
#include "painters/series/ValueLabels.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kShadePercent = 25;
constexpr double kDoubleEpsilon = std::numeric_limits<double>::epsilon();
/// A category total at most this small gives every normalized segment 0 percent.
constexpr double kMinimumTotal = 0.000001;
/// Below any bar end: the first segment of a category reaches furthest right.
constexpr int32_t kNoEndYet = -100000000;
constexpr int32_t kLineRepresentation = 1;

/// Label alignment at its anchor.
constexpr int32_t kAlignStart = 0;
constexpr int32_t kAlignCentre = 1;
constexpr int32_t kAlignEnd = 2;

/// A new closed path through the four corners in order; empty when the target makes none.
com::ComPtr<grphcs::GraphicsPath> buildClosedQuadPath(grphcs::IGraphics* target,
                                                      const core::Point (&corners)[4]) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target->createPath(path.put())) || !path) return {};
  for (int i = 0; i < 3; ++i) path->addLinePoints(corners[i], corners[i + 1]);
  path->closeFigure();
  return path;
}

/// The fills and pens of one value, made once per drawn value.
struct ValueStyle {
  uint32_t color = 0;
  std::unique_ptr<grphcs::BrushBase> body;
  /// With Light on only; the faces use the body brush otherwise.
  std::unique_ptr<grphcs::BrushBase> lighter;
  std::unique_ptr<grphcs::BrushBase> darker;
  grphcs::PenSpec edge;
  grphcs::PenSpec outline;
  grphcs::PenSpec topPen;
  grphcs::PenSpec endPen;
  bool selected = false;

  const grphcs::BrushBase* topBrush() const { return lighter ? lighter.get() : body.get(); }
  const grphcs::BrushBase* endBrush() const { return darker ? darker.get() : body.get(); }
};

/// A bar or segment: its edges (right and bottom exclusive), where it is cut at a plot limit, and
/// the value it stands for.
struct Bar {
  core::Rect bounds;
  bool cutRight = false;
  bool cutLeft = false;
  int32_t series = 0;
  int32_t point = 0;

  /// The drawn body: one pixel inside bounds on the right and at the bottom.
  core::Rect body() const {
    return core::Rect(bounds.left, bounds.top, addPixels(bounds.right, -1),
                      addPixels(bounds.bottom, -1));
  }
};

/// How a stacked or normalized segment's selection and faces are drawn.
struct SegmentFaces {
  bool endFace = false;
  /// The series is the last of the calculation, whose selected end face is outlined.
  bool lastSeries = false;
};

/// What a 3-D segment's drawing hangs on: equal looks draw the same pixels.
struct SegmentLook {
  core::Rect bounds;
  uint32_t color = 0;
  grphcs::PenSpec edge;
  grphcs::PenSpec topPen;
  grphcs::PenSpec endPen;
  bool endFace = false;

  friend bool operator==(const SegmentLook&, const SegmentLook&) = default;
};

class BarPainter {
 public:
  explicit BarPainter(const PaintContext& context);

  void paint();

 private:
  void paintPlain();
  void paintStacked();
  void paintNormalized();

  double slotBottom(int32_t position) const {
    return m_originY - m_calc.categoryGap -
           (m_calc.categoryStep + m_calc.categoryGroupGap) * position;
  }
  int32_t pointAt(int32_t position) const { return m_topDown ? m_points - 1 - position : position; }
  bool isLineSeries(int32_t series) const {
    const SeriesData* record = m_chart.displayedSeries(series);
    return record && record->GraphicalRepresentationType == kLineRepresentation;
  }
  AnimationTransform transformOf(int32_t index, int32_t point, bool always) const {
    AnimationTransform transform;
    if (always || m_chart.isAnimationRunning()) m_chart.animationTransform(index, point, transform);
    return transform;
  }

  /// Cuts bar at the plot limits and moves it by the transform; false when it lies wholly
  /// outside them.
  bool clipToLimits(Bar& bar, const AnimationTransform& transform) const;
  ValueStyle styleOf(int32_t series, int32_t point, const AnimationTransform& transform) const;
  /// The body of a plain bar, its deferred selection outline and its hit region.
  void drawPlainBody(const Bar& bar, const ValueStyle& style);
  /// A stacked or normalized segment: body, hit region, series connection and 3-D faces; true
  /// when its body was painted with a wave at its right end.
  bool drawSegment(const Bar& bar, const ValueStyle& style, const SegmentFaces& faces);
  /// drawSegment, through the repeated drawings where the segment is a plain 3-D one.
  bool paintSegment(const Bar& bar, const ValueStyle& style, const SegmentFaces& faces);
  void drawTopFace(const Bar& bar, const ValueStyle& style, bool stackedSelection);
  void drawEndFace(const Bar& bar, const ValueStyle& style, bool stackedSelection,
                   bool outlineSelected);
  void connectSeries(const Bar& bar);
  /// A plain bar's body and faces.
  void drawPlainBar(const Bar& bar, const ValueStyle& style);
  /// A plain 3-D bar, held while it may be covered by a later, longer one of its row.
  void paintPlainBar(const Bar& bar, ValueStyle style);
  /// A stacked segment through paintSegment, or held like a plain bar where it is the furthest
  /// and of no height; false where held.
  bool paintStackedSegment(const Bar& bar, ValueStyle style, const SegmentFaces& faces);
  /// Whether a plain, opaque 3-D bar framed one pixel wide is held, of the given height.
  bool holdable(const Bar& bar, const ValueStyle& style, int32_t height) const;
  void hold(const Bar& bar, ValueStyle style, bool segment);
  /// Draws the held run of bars; called before anything else is drawn.
  void paintHeld();
  void deferRectOutline(const core::Rect& body, const grphcs::PenSpec& pen);
  void queueLabel(const Bar& bar, double total);
  /// Strokes the category's selection outlines over its bodies.
  void finishCategory() {
    if (!m_outlines.empty()) {
      paintHeld();
      m_base.forget();
    }
    for (const DeferredOutline& outline : m_outlines)
      if (outline.path) m_target->drawPath(&outline.pen, outline.path.get());
    if (!m_outlines.empty()) m_repeats.forget();
    m_outlines.clear();
  }

  const PaintContext& m_context;
  const ChartSource& m_chart;
  const ChartProperties& m_props;
  const ChartCalculator& m_calc;
  grphcs::IGraphics* m_target;
  ValueColors m_colors;
  ValuePixelMapping m_pixels;
  ChartType m_type;
  bool m_is3D;
  bool m_light;
  bool m_before80311;
  bool m_before80312;
  bool m_topDown;
  bool m_labelsEnabled;
  int32_t m_series;
  int32_t m_points;
  int32_t m_originX;
  int32_t m_originY;
  int32_t m_depth;
  int32_t m_baseX;
  int32_t m_highX;
  int32_t m_lowX;
  core::KyLogFont m_labelFont;
  std::vector<DeferredOutline> m_outlines;
  std::vector<SeriesConnector> m_connectors;
  std::vector<BarLabelRecord> m_labels;
  RepeatedDrawings<SegmentLook> m_repeats;
  /// A plain 3-D bar's place and styles: bars of one key long enough draw their base (the box
  /// about their left end) alike.
  using BaseKey = std::array<int64_t, 8>;
  struct HeldBar {
    Bar bar;
    ValueStyle style;
    BaseKey key;
    core::Rect base;
    bool segment = false;
  };
  /// A bar one pixel high, long past its base, whose base drawing changes no pixel changes pixels
  /// only at its top face and body from past its base box to its end, its end face (a sloped
  /// line) and their frames' reach: a later bar of the row whose end lies four pixels farther
  /// covers every one of them wholly in opaque colour (its body's row but its last pixel, its
  /// top face's fill and its top edge). A stacked segment of no height is held alike; its end
  /// face, which reaches past the later one's top face, is drawn all the same.
  CoveredAhead<HeldBar> m_heldBars{4};
  /// Bars of one key drawn one after the other: once one left its base as it was, the base is a
  /// fixed point of their drawing there.
  RepeatedDrawings<BaseKey> m_base;
  /// While a segment that would change no pixel records its hit regions: nothing is drawn.
  bool m_recordingOnly = false;
  /// While a covered segment is recorded: its end face is drawn all the same.
  bool m_endFaceDrawn = false;
  bool m_lineSeriesSeen = false;
};

BarPainter::BarPainter(const PaintContext& context)
    : m_context(context),
      m_chart(*context.chart),
      m_props(context.chart->properties()),
      m_calc(*context.calculation),
      m_target(context.target),
      m_colors(context),
      m_pixels(context),
      m_type(chartTypeOf(m_props.ChartType)),
      m_is3D(m_type == ChartType::Bar3D || m_type == ChartType::StackedBar3D ||
             m_type == ChartType::NormalizedBar3D),
      m_light(m_is3D && m_props.Light),
      m_before80311(m_chart.hostCompatibilityVersion() < kVersion8_3_11),
      m_before80312(m_chart.hostCompatibilityVersion() < kVersion8_3_12),
      m_topDown(m_chart.isBarPointsOrderTopDown()),
      m_labelsEnabled(m_props.LabelType != 0 && !m_chart.isAnimationRunning()),
      m_series(m_calc.displaySeriesCount),
      m_points(m_chart.pointCountInUse()),
      m_originX(m_calc.originX),
      m_originY(m_calc.originY),
      m_depth(m_is3D ? m_calc.tenPixelsScaledWhenEnabled() : 0),
      m_baseX(addPixels(m_calc.originX, roundPixel(m_calc.getBaseCoordinate()))),
      m_highX(roundPixel(m_calc.getHighLimitCoordinate() + m_calc.originX)),
      m_lowX(roundPixel(m_calc.getLowLimitCoordinate() + m_calc.originX)),
      m_repeats(m_is3D ? context.target : nullptr),
      m_base(m_is3D ? context.target : nullptr) {}

void BarPainter::paint() {
  if (m_chart.seriesCountInUse() == 0 || m_points == 0 || m_calc.columnWidth < 0.0) return;
  core::KyLogFont chartFont;
  m_chart.createFont(m_target, false, nullptr, chartFont);
  if (m_props.LabelFont.isAutomatic())
    m_labelFont = chartFont;
  else
    m_chart.createLabelFont(m_target, m_labelFont);
  if (m_props.ValuesBySeriesConnection != 0)
    m_connectors.assign(static_cast<std::size_t>(std::max(m_series, 0)), SeriesConnector());
  switch (m_type) {
    case ChartType::Bar:
    case ChartType::Bar3D:
      paintPlain();
      break;
    case ChartType::StackedBar:
    case ChartType::StackedBar3D:
      paintStacked();
      break;
    case ChartType::NormalizedBar:
    case ChartType::NormalizedBar3D:
      paintNormalized();
      break;
    default:
      break;
  }
}

bool BarPainter::clipToLimits(Bar& bar, const AnimationTransform& transform) const {
  core::Rect& r = bar.bounds;
  if (r.right < m_lowX || r.left > m_highX) return false;
  if (int64_t{r.right} - 2 > m_highX) {
    r.right = m_highX;
    bar.cutRight = true;
  }
  if (int64_t{r.left} + 2 < m_lowX) {
    r.left = m_lowX;
    bar.cutLeft = true;
  }
  offsetBy(r, transform);
  return true;
}

ValueStyle BarPainter::styleOf(int32_t series, int32_t point,
                               const AnimationTransform& transform) const {
  const bool monochrome = m_context.monochrome;
  ValueStyle style;
  style.color = m_colors.valueColor(series, point, false);
  applyOpacity(style.color, transform);
  style.body = makeFillBrush(m_context, monochrome, style.color);
  uint32_t lighter = style.color;
  uint32_t darker = style.color;
  lightenColorCompat(lighter, kShadePercent, monochrome);
  darkenColorCompat(darker, kShadePercent, monochrome);
  if (m_light) {
    style.lighter = makeFillBrush(m_context, monochrome, lighter);
    style.darker = makeFillBrush(m_context, monochrome, darker);
  }
  const bool outlined = m_colors.valueOutlinePen(series, point, style.outline, &style.selected);
  const bool outlineEdges = outlined || monochrome;
  style.edge = outlineEdges ? style.outline : grphcs::PenSpec(style.color, 1);
  style.topPen = outlineEdges ? style.outline : grphcs::PenSpec(m_light ? lighter : style.color, 1);
  style.endPen = outlineEdges ? style.outline : grphcs::PenSpec(m_light ? darker : style.color, 1);
  return style;
}

void BarPainter::deferRectOutline(const core::Rect& body, const grphcs::PenSpec& pen) {
  const core::Point corners[4] = {body.topLeft(), body.topRight(), body.bottomRight(),
                                  body.bottomLeft()};
  m_outlines.push_back(DeferredOutline{buildClosedQuadPath(m_target, corners), pen});
}

void BarPainter::drawPlainBody(const Bar& bar, const ValueStyle& style) {
  const core::Rect body = bar.body();
  if (m_recordingOnly) {
    // Its pixels are known to stay as they are: only its hit region is wanted.
  } else if (!m_is3D && m_props.Gradient && !m_context.monochrome) {
    m_target->fillRectangleFramed(body, style.color, 0, &style.edge);
  } else if (bar.cutRight || bar.cutLeft) {
    if (style.selected)
      m_outlines.push_back(
          DeferredOutline{buildBarFillPath(body, bar.cutRight, bar.cutLeft, m_target), style.edge});
    paintBarRectShape(m_target, body, bar.cutRight, bar.cutLeft, style.body.get(), &style.edge);
  } else {
    if (style.selected) deferRectOutline(body, style.edge);
    m_target->fillRectangle(style.body.get(), body, &style.edge);
  }
  addRectHitRegion(m_context, bar.bounds, bar.series, bar.point);
}

bool BarPainter::drawSegment(const Bar& bar, const ValueStyle& style, const SegmentFaces& faces) {
  const core::Rect body = bar.body();
  if (style.selected) deferRectOutline(body, style.edge);
  const grphcs::PenSpec* edge = style.selected ? nullptr : &style.edge;
  bool wavyRight = false;
  if (m_recordingOnly) {
    // Its pixels are known to stay as they are: only its hit region is wanted.
  } else if (!m_is3D && m_props.Gradient && !m_context.monochrome) {
    m_target->fillRectangleFramed(body, style.color, 0, edge);
  } else if (bar.cutRight || bar.cutLeft) {
    paintBarRectShape(m_target, body, bar.cutRight, bar.cutLeft, style.body.get(), edge);
    wavyRight = bar.cutRight;
  } else {
    m_target->fillRectangle(style.body.get(), body, edge);
  }
  addRectHitRegion(m_context, bar.bounds, bar.series, bar.point);
  connectSeries(bar);
  if (m_is3D) {
    drawTopFace(bar, style, true);
    if (faces.endFace) drawEndFace(bar, style, true, faces.lastSeries && !bar.cutRight);
  }
  return wavyRight;
}

bool BarPainter::paintSegment(const Bar& bar, const ValueStyle& style, const SegmentFaces& faces) {
  // Cut, selected and connected segments draw more than their look says.
  if (!m_repeats.active() || bar.cutLeft || bar.cutRight || style.selected || !m_connectors.empty())
    return drawSegment(bar, style, faces);
  const SegmentLook look{bar.bounds,   style.color,  style.edge,
                         style.topPen, style.endPen, faces.endFace};
  const int32_t reach = SettledFaceRows::penReach(
      std::max({style.edge.width, style.topPen.width, style.endPen.width}));
  const core::Rect& r = bar.bounds;
  const core::Rect box(addPixels(r.left, -int64_t{reach}),
                       addPixels(addPixels(r.top, -int64_t{m_depth}), -int64_t{reach}),
                       addPixels(addPixels(r.right, m_depth), reach), addPixels(r.bottom, reach));
  auto draw = [&] { drawSegment(bar, style, faces); };
  m_repeats.paint(look, box, draw, [&] {
    m_recordingOnly = true;
    draw();
    m_recordingOnly = false;
  });
  return false;
}

void BarPainter::drawTopFace(const Bar& bar, const ValueStyle& style, bool stackedSelection) {
  const core::Rect& r = bar.bounds;
  const int32_t right = addPixels(r.right, -1);
  const int32_t farTop = addPixels(r.top, -int64_t{m_depth});
  const core::Point face[4] = {{r.left, r.top},
                               {right, r.top},
                               {addPixels(right, m_depth), farTop},
                               {addPixels(r.left, m_depth), farTop}};
  const bool deferred = stackedSelection && style.selected;
  if (deferred)
    m_outlines.push_back(DeferredOutline{buildClosedQuadPath(m_target, face), style.outline});
  if (!m_recordingOnly)
    m_target->fillPolygon(style.topBrush(), face, 4, 1, deferred ? nullptr : &style.topPen);
  addQuadHitRegion(m_context, face, bar.series, bar.point);
}

void BarPainter::drawEndFace(const Bar& bar, const ValueStyle& style, bool stackedSelection,
                             bool outlineSelected) {
  const core::Rect& r = bar.bounds;
  const int32_t right = addPixels(r.right, -1);
  const int32_t bottom = addPixels(r.bottom, -1);
  const int32_t farRight = addPixels(right, m_depth);
  const int32_t farTop = addPixels(r.top, -int64_t{m_depth});
  const core::Point face[4] = {{right, r.top},
                               {right, bottom},
                               {farRight, addPixels(bottom, -int64_t{m_depth})},
                               {farRight, farTop}};
  if (bar.cutRight) {
    // The cut end is a wave on both the near and the far edge of the face, filled without a pen.
    com::ComPtr<grphcs::GraphicsPath> path;
    if (SUCCEEDED(m_target->createPath(path.put())) && path) {
      const auto at = [](int32_t x, int32_t y) {
        return grphcs::PointF(static_cast<float>(x), static_cast<float>(y));
      };
      const int32_t farBottom = addPixels(r.bottom, -int64_t{m_depth});
      addWaveSegment(at(right, r.top), at(right, r.bottom), path.get());
      path->addLinePoints(core::Point(right, r.bottom), core::Point(farRight, farBottom));
      addWaveSegment(at(farRight, farBottom), at(farRight, farTop), path.get());
      path->addLinePoints(core::Point(farRight, farTop), core::Point(right, r.top));
      path->closeFigure();
      m_target->fillPath(style.endBrush(), path.get(), nullptr);
    }
  } else {
    const bool selected = stackedSelection && style.selected;
    if (selected && outlineSelected)
      m_outlines.push_back(DeferredOutline{buildClosedQuadPath(m_target, face), style.outline});
    if (!m_recordingOnly || m_endFaceDrawn)
      m_target->fillPolygon(style.endBrush(), face, 4, 1, selected ? nullptr : &style.endPen);
  }
  addQuadHitRegion(m_context, face, bar.series, bar.point);
}

void BarPainter::drawPlainBar(const Bar& bar, const ValueStyle& style) {
  drawPlainBody(bar, style);
  drawTopFace(bar, style, false);
  drawEndFace(bar, style, false, false);
}

bool BarPainter::holdable(const Bar& bar, const ValueStyle& style, int32_t height) const {
  const core::Rect& r = bar.bounds;
  const int32_t d = m_depth;
  // Long enough that its end and the end's reach lie past the box about its base.
  return m_base.active() && d >= 1 && !bar.cutLeft && !bar.cutRight && !style.selected &&
         m_connectors.empty() && !m_context.monochrome && (style.color >> 24) == 0xFFu &&
         SteadyColumnLines::coversWholly(style.edge) &&
         SteadyColumnLines::coversWholly(style.topPen) &&
         SteadyColumnLines::coversWholly(style.endPen) && int64_t{r.bottom} - r.top == height &&
         int64_t{r.right} - r.left >= int64_t{d} + 2 * SettledFaceRows::penReach(1.0f) + 4;
}

void BarPainter::hold(const Bar& bar, ValueStyle style, bool segment) {
  const core::Rect& r = bar.bounds;
  const int32_t d = m_depth;
  const int32_t reach = SettledFaceRows::penReach(1.0f);
  const BaseKey key{r.left,
                    r.top,
                    d,
                    style.color,
                    style.edge.color,
                    style.topPen.color,
                    style.endPen.color,
                    segment ? 1 : 0};
  const core::Rect base(
      addPixels(r.left, -int64_t{reach}), addPixels(addPixels(r.top, -int64_t{d}), -int64_t{reach}),
      addPixels(addPixels(r.left, d), int64_t{reach} + 1), addPixels(r.bottom, reach));
  if (!m_heldBars.continues(key)) paintHeld();
  m_heldBars.hold(key, r.right, HeldBar{bar, std::move(style), key, base, segment});
}

void BarPainter::paintPlainBar(const Bar& bar, ValueStyle style) {
  if (!holdable(bar, style, 1)) {
    paintHeld();
    m_base.forget();
    drawPlainBar(bar, style);
    return;
  }
  hold(bar, std::move(style), false);
}

bool BarPainter::paintStackedSegment(const Bar& bar, ValueStyle style, const SegmentFaces& faces) {
  // A segment of no height draws no body: its top face and its end face, a sloped band one
  // pixel high.
  if (!m_is3D || !faces.endFace || !holdable(bar, style, 0)) {
    paintHeld();
    m_base.forget();
    return paintSegment(bar, style, faces);
  }
  hold(bar, std::move(style), true);
  return false;
}

void BarPainter::paintHeld() {
  if (m_heldBars.empty()) return;
  // The segments' repeats are not drawn one after the other any more.
  m_repeats.forget();
  auto draw = [&](const HeldBar& held) {
    if (held.segment)
      drawSegment(held.bar, held.style, SegmentFaces{true, held.bar.series == m_series - 1});
    else
      drawPlainBar(held.bar, held.style);
  };
  m_heldBars.paintRun(
      [&](const HeldBar& held) { return m_base.leavesAsIs(held.key); },
      [&](HeldBar& held) { m_base.drawLearning(held.key, held.base, [&] { draw(held); }); },
      [&](HeldBar& held) {
        // A covered segment's end face reaches a row above the later one's top face and one
        // below it: it is drawn, the rest only recorded.
        m_recordingOnly = true;
        m_endFaceDrawn = held.segment;
        draw(held);
        m_endFaceDrawn = false;
        m_recordingOnly = false;
      });
}

void BarPainter::connectSeries(const Bar& bar) {
  if (m_connectors.empty() || bar.series < 0 ||
      static_cast<std::size_t>(bar.series) >= m_connectors.size())
    return;
  SeriesConnector& connector = m_connectors[static_cast<std::size_t>(bar.series)];
  if (connector.hasRect) {
    const SeriesConnectionSettings settings{
        m_props.ValuesBySeriesConnection, m_props.ValuesBySeriesConnectionLines,
        m_props.ValuesBySeriesConnectionColor, m_chart.styleObject(), m_chart.scaleFactor()};
    grphcs::PenSpec pen;
    const SeriesData* record = m_chart.renderSeries(m_calc.toModelSeriesIndex(bar.series));
    // The pen is asked for the point of the category drawn before; in top-down order that is the
    // next point, not the previous one, or the last category would never be joined.
    const int32_t previousPoint = m_topDown ? bar.point + 1 : bar.point - 1;
    if (makeSeriesConnectionPen(settings, record, previousPoint, m_context.monochrome, pen))
      m_target->drawLineXY(&pen, addPixels(connector.rect.right, -1), connector.rect.top,
                           addPixels(bar.bounds.right, -1), addPixels(bar.bounds.bottom, -1));
  }
  connector.rect = bar.bounds;
  connector.hasRect = true;
}

void BarPainter::paintPlain() {
  const bool percent = labelTypeShowsPercent(m_props.LabelType);
  const double thickness = m_calc.columnWidth;
  for (int32_t position = 0; position < m_points; ++position) {
    const int32_t point = pointAt(position);
    double total = 0.0;
    if (percent) {
      for (int32_t s = 0; s < m_series; ++s) {
        double v = 0.0;
        if (!isLineSeries(s) && m_calc.getPointValue(s, point, v)) total += std::fabs(v);
      }
      total /= 100.0;
    }
    const double slot = slotBottom(position);
    int32_t k = 0;
    for (int32_t s = 0; s < m_series; ++s) {
      const int32_t series = m_topDown ? m_series - 1 - s : s;
      if (isPaintDeadlineExpired(m_context)) {
        paintHeld();
        return;
      }
      if (isLineSeries(series)) {
        m_lineSeriesSeen = true;
        continue;
      }
      const double lower = slot - k * thickness;
      const AnimationTransform transform = transformOf(k++, point, true);
      if (!transform.visible) continue;
      bool present = false;
      const double coordinate = m_pixels.pointOffset(series, point, transform.factor3, present);
      const int32_t valueEnd = addPixels(m_originX, roundPixel(coordinate));
      Bar bar;
      bar.series = series;
      bar.point = point;
      bar.bounds.bottom = roundPixel(lower + 0.5);
      bar.bounds.top = roundPixel(lower - thickness * transform.factor4);
      if (bar.bounds.top == bar.bounds.bottom) bar.bounds.top = addPixels(bar.bounds.top, -1);
      bar.bounds.left = std::min(m_baseX, valueEnd);
      bar.bounds.right = std::max(m_baseX, valueEnd);
      if (!clipToLimits(bar, transform) || !present) continue;
      SeriesMarkupScope seriesGroup(m_context.tagger, series);
      ValueMarkupScope valueGroup(m_context.tagger, series, point);
      ValueStyle style = styleOf(series, point, transform);
      if (m_is3D)
        paintPlainBar(bar, std::move(style));
      else
        drawPlainBody(bar, style);
      if (m_labelsEnabled && thickness > m_calc.valueLabelFontHeight + 4) queueLabel(bar, total);
    }
    finishCategory();
  }
  paintHeld();
  if (m_lineSeriesSeen)
    drawLineRepresentedSeries(m_context, m_target, m_context.monochrome, true, m_topDown);
  core::Rect clip(addPixels(m_originX, -int64_t{m_depth}), m_calc.plotRect.top,
                  m_calc.plotRect.right, m_originY);
  drawBarValueLabel(m_context, m_labels, m_target, m_context.monochrome, m_labelFont, clip);
}

void BarPainter::queueLabel(const Bar& bar, double total) {
  core::Numeric value;
  m_calc.getPointNumeric(bar.series, bar.point, value);
  const core::Numeric percent = total != 0.0 ? value.abs() / core::Numeric(total) : core::Numeric();
  const tql::WString language = m_chart.currentLanguage();
  const SeriesData* series = m_chart.displayedSeries(bar.series);
  const PointData* point = m_chart.pointInUse(bar.point);
  BarLabelRecord label;
  label.text = m_chart.valueLabelText(m_calc.toModelSeriesIndex(bar.series), m_props.LabelType,
                                      series ? series->getText(language.view()) : tql::WString(),
                                      point ? point->getText(language.view()) : tql::WString(),
                                      value, percent);
  const core::Rect& r = bar.bounds;
  label.y = midpoint(r.top, r.bottom);
  bool inside = false;
  bool raised = false;
  // Bars tell Center, EdgeInside and EdgeAuto apart; every other location places the label as Edge.
  switch (static_cast<ColumnLabelLocation>(m_props.LabelLocation)) {
    case ColumnLabelLocation::Center:
      label.x = midpoint(r.left, r.right);
      label.alignment = kAlignCentre;
      label.room = addPixels(rectWidth(r), 1);
      m_labels.push_back(std::move(label));
      return;
    case ColumnLabelLocation::EdgeInside:
      inside = true;
      break;
    case ColumnLabelLocation::EdgeAuto: {
      core::Rect box;
      m_target->measureText(label.text.c_str(), -1, 0, 0, m_labelFont, 1, &box);
      const int32_t needed = box.width() + (m_props.TransparentLabel ? 8 : 12);
      inside = needed <= int64_t{r.right} - r.left;
      break;
    }
    default:
      raised = m_is3D;
      break;
  }
  const bool leftOfBase = r.left < m_baseX;
  if (inside) {
    label.x = leftOfBase ? addPixels(r.left, 4) : addPixels(r.right, -4);
    label.alignment = leftOfBase ? kAlignStart : kAlignEnd;
  } else {
    label.x = leftOfBase ? addPixels(r.left, -2) : addPixels(r.right, int64_t{2} + m_depth);
    label.alignment = leftOfBase ? kAlignEnd : kAlignStart;
    if (raised) label.y = addPixels(label.y, -int64_t{m_depth / 2});
  }
  m_labels.push_back(std::move(label));
}

void BarPainter::paintStacked() {
  const double base = m_calc.baseValueNumber;
  const double width = m_calc.categoryStep;
  std::optional<int32_t> previousTop;
  for (int32_t position = 0; position < m_points; ++position) {
    const int32_t point = pointAt(position);
    const double slot = slotBottom(position);
    double sums[2] = {m_before80312 ? 0.0 : base, m_before80312 ? 0.0 : base};
    int32_t ends[2] = {m_baseX, m_baseX};
    int32_t rightmost = kNoEndYet;
    std::optional<int32_t> bottom;
    bool stop = false;
    int32_t k = 0;
    for (int32_t series = 0; series < m_series && !stop; ++series) {
      if (isLineSeries(series)) {
        m_lineSeriesSeen = true;
        continue;
      }
      const AnimationTransform transform = transformOf(k++, point, false);
      double v = 0.0;
      if (!transform.visible || !m_calc.getPointValue(series, point, v)) continue;
      const bool drawn = !(m_props.HideBaseValue && std::fabs(v - base) <= kDoubleEpsilon);
      const bool negative = !m_before80312 && v < base;
      const int32_t side = negative ? 1 : 0;
      sums[side] += (m_before80312 ? v : v - base) * transform.factor3;
      const int32_t farEnd =
          addPixels(m_originX, roundPixel(m_calc.valueToCoordinate(nullptr, sums[side])));
      if (!bottom) {
        bottom = addPixels(
            (!previousTop || m_calc.categoryGroupGap > 0.0) ? roundPixel(slot) : *previousTop, 1);
      }
      Bar bar;
      bar.series = series;
      bar.point = point;
      bar.bounds.bottom = *bottom;
      bar.bounds.top = roundPixel(*bottom - width * transform.factor4);
      bar.bounds.left = std::min(farEnd, ends[side]);
      bar.bounds.right = addPixels(std::max(farEnd, ends[side]), 1);
      previousTop = bar.bounds.top;
      if (!clipToLimits(bar, transform)) continue;
      const int32_t reach = std::max(bar.bounds.left, bar.bounds.right);
      const bool furthest = reach >= rightmost;
      if (furthest) rightmost = reach;
      if (drawn) {
        SeriesMarkupScope seriesGroup(m_context.tagger, series);
        ValueMarkupScope valueGroup(m_context.tagger, series, point);
        // The stack has left the plot: the series after it have no room in this category.
        stop = paintStackedSegment(bar, styleOf(series, point, transform),
                                   SegmentFaces{furthest, series == m_series - 1});
      }
      ends[side] = farEnd;
    }
    finishCategory();
  }
  paintHeld();
  if (m_lineSeriesSeen)
    drawLineRepresentedSeries(m_context, m_target, m_context.monochrome, true, m_topDown);
}

void BarPainter::paintNormalized() {
  const double width = m_calc.categoryStep;
  const double scale = m_calc.valueScaleFactor();
  std::optional<int32_t> previousTop;
  for (int32_t position = 0; position < m_points; ++position) {
    const int32_t point = pointAt(position);
    const double slot = slotBottom(position);
    double total = 0.0;
    for (int32_t s = 0; s < m_series; ++s) {
      double v = 0.0;
      if (m_calc.getPointValue(s, point, v)) total += std::fabs(v);
    }
    double share = 0.0;
    std::optional<int32_t> bottom;
    for (int32_t series = 0; series < m_series; ++series) {
      if (isPaintDeadlineExpired(m_context)) return;
      const AnimationTransform transform = transformOf(series, point, false);
      if (!transform.visible) continue;
      if (!bottom) {
        bottom = addPixels(
            (!previousTop || m_calc.categoryGroupGap > 0.0) ? roundPixel(slot) : *previousTop, 1);
      }
      double v = 0.0;
      const bool present = m_calc.getPointValue(series, point, v);
      double end = 0.0;
      if (total > kMinimumTotal)
        end = series == m_series - 1 ? 100.0
                                     : (present ? share + std::fabs(v) * 100.0 / total : share);
      Bar bar;
      bar.series = series;
      bar.point = point;
      bar.bounds.bottom = *bottom;
      bar.bounds.top = addPixels(roundPixel(slot - width * transform.factor4), -1);
      const double lower = m_before80311 ? share * scale : m_calc.valueToCoordinate(nullptr, share);
      const double upper = m_before80311 ? end * scale : m_calc.valueToCoordinate(nullptr, end);
      setRectHorizontalSpan(m_originX, bar.bounds, transform.factor3, lower, upper);
      previousTop = bar.bounds.top;
      offsetBy(bar.bounds, transform);
      {
        SeriesMarkupScope seriesGroup(m_context.tagger, series);
        ValueMarkupScope valueGroup(m_context.tagger, series, point);
        paintSegment(bar, styleOf(series, point, transform),
                     SegmentFaces{true, series == m_series - 1});
      }
      share = end;
    }
    finishCategory();
  }
}

}  // namespace

void drawBars(const PaintContext& context) {
  if (!context.target || !context.chart || !context.calculation) return;
  BarPainter(context).paint();
}

}  // namespace chart
