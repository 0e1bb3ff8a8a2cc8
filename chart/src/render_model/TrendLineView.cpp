/*
 * Turns a trend model into a sampled curve with two end markers and an equation label, and fills
 * the trend line's legend entry. collectElements drives the work: it obtains the model if there is
 * none, lays out if m_laidOut is false, then appends the elements. layout styles the shapes,
 * samples the model, and places the markers and the label from those same samples. invalidate
 * clears only the layout and dropModel only the model, so a new fit reaches the curve only after
 * both.
 */
#include "render_model/TrendLineView.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "paint/LineStylePen.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/QuadShape.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleMapping.h"
#include "render_model/SeriesPathShape.h"
#include "render_model/SeriesView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// The samples: one per this many pixels across the value scale, within the bounds below.
constexpr int32_t kPixelsPerStep = 4;
constexpr int32_t kMinimumSteps = 30;
constexpr int32_t kMaximumSteps = 200;
constexpr int32_t kAutomaticMarker = 4;
/// The clip the curve keeps with its plot rectangle.
constexpr int32_t kClipKind = 1;
constexpr int32_t kClipFlags = 3;
/// The curve through the samples: smoothed by the weighted method with the series' factors.
constexpr int32_t kCurveSmoothingMethod = 3;

}  // namespace

TrendLineView::TrendLineView(SeriesView* owner, ITrendline* item)
    : m_item(item),
      m_owner(owner),
      m_curve(std::make_shared<SeriesPathShape>()),
      m_startMarker(std::make_shared<QuadShape>()),
      m_endMarker(std::make_shared<QuadShape>()) {
  // The label is built from the pointer held in m_labelArea, so this member has to be set first.
  // Without an item the label starts with no area.
  m_labelArea = item ? item->equationArea() : nullptr;
  m_label =
      std::make_shared<PointLabelView>(m_labelArea.get(), owner ? owner->viewContext() : nullptr);
}

TrendLineView::~TrendLineView() = default;

// The next layout uses the new item's line, colour and marker, but takes its samples from the
// model already held, if there is one.
void TrendLineView::setItem(ITrendline* item) {
  m_item = com::ComPtr<ITrendline>(item);
  m_labelArea = item ? item->equationArea() : nullptr;
  m_label->setLabelArea(m_labelArea.get());
  invalidate();
}

bool TrendLineView::isShown() const { return m_item && m_item->showInLegend(); }

// Starts from opaque black, which stays when a colour of its own cannot be resolved for lack of a
// view context. An automatic colour comes from the pen of a line series or the brush of any other
// kind and is forced opaque: 0x80336699 becomes 0xFF336699. The point view's state is applied
// last, so it also changes the fallback.
uint32_t TrendLineView::colour() const {
  uint32_t argb = 0xFF000000u;
  if (!m_item) return argb;
  const core::Color& colour = m_item->color();
  if (colour.kind() == core::ColorKind::Automatic) {
    const DrawStyle& style = m_owner->seriesStyle();
    argb = (m_owner->seriesKind() == SeriesView::Line ? style.pen().color : style.brush().color) |
           0xFF000000u;
  } else if (const ViewContext* context = m_owner->viewContext()) {
    argb = context->styleColorArgb(colour);
  }
  if (PointViewBase* points = m_owner->pointView()) argb = points->applyStateToColour(argb);
  return argb;
}

int32_t TrendLineView::itemIndex() const {
  ITrendlines* collection = m_item ? m_item->owner() : nullptr;
  return collection ? collection->indexOf(m_item.get()) : -1;
}

int32_t TrendLineView::markerKind() const {
  int32_t kind = m_item ? m_item->marker() : QuadShape::None;
  if (kind != kAutomaticMarker) return kind;
  // The collection resolves the automatic marker as the series' own.
  com::ComPtr<LabelAreaOwner> resolver;
  // The lookup may fail at three points: no collection, no such interface, or code answering
  // false. Each ends in a square, so the automatic value itself is not returned from a failed
  // lookup.
  ITrendlines* collection = m_item->owner();
  if (collection &&
      SUCCEEDED(collection->QueryInterface(ids::kIID_LabelAreaOwner, resolver.putVoid())) &&
      resolver && resolver->code(kind))
    return kind;
  return QuadShape::Square;
}

void TrendLineView::legendEntry(AreaStyleBlock& block) const {
  if (!m_item) return;
  block.text = m_item->legendText();
  block.item = ChartItemRef{ChartItemRef::SeriesItem, m_owner->key(), itemIndex()};
  block.order = 1;
  const uint32_t argb = colour();
  // The colour is set after the line style has filled the pen, so argb is what stands. The pen
  // keeps the item's own width, without the context's line scale, and the marker is twice that: a
  // width of 1.5 gives a marker of 3.
  penFromLineStyle(m_item->line(), block.lineStyle.pen());
  block.lineStyle.pen().color = argb;
  block.markerSize = 2.0 * block.lineStyle.pen().width;
  block.hasLine = true;
  block.markerKind = markerKind();
  block.markerStyle.brush().color = argb;
  if (PointViewBase* points = m_owner->pointView()) points->applyStateToText(block);
}

void TrendLineView::collectElements(const RenderTransform& context,
                                    std::vector<ShapeElement*>& elements) {
  if (context.target && m_item) {
    // The model is kept between calls. If none could be made, m_model stays null, layout is
    // skipped, and the next call asks again.
    if (!m_model) m_model = m_owner->createTrendModel(m_item.get());
    if (!m_laidOut && m_model) {
      const std::optional<ScaleMapping> argument = ScaleMapping::of(m_owner->pointScale());
      const std::optional<ScaleMapping> value = ScaleMapping::of(m_owner->valueScale());
      if (argument && value) {
        if (argument->isStraight() || value->isStraight())
          layout(context, *argument, *value);
        else
          m_laidOut = false;
      }
    }
  }
  if (!m_laidOut) return;
  elements.push_back(m_curve.get());
  elements.push_back(m_startMarker.get());
  elements.push_back(m_endMarker.get());
  m_label->collectElements(context, elements);
}

void TrendLineView::layout(const RenderTransform& context, const ScaleMapping& argument,
                           const ScaleMapping& value) {
  // The value scale's element supplies the pixel span that runs along the argument axis. If it is
  // no ScaleElement, the method returns before touching any shape or m_laidOut.
  const auto* across = dynamic_cast<const ScaleElement*>(value.element);
  if (!across || !m_model) return;
  const bool swapped = argument.isVertical();
  prepareStyles(context);
  // The curve runs across the whole value span; what leaves the plot is cut off.
  m_curve->setClip(kClipKind, kClipFlags, value.plotRect());
  m_curve->setConnectionMode(SeriesPathShape::JoinRuns);
  const auto [smoothingX, smoothingY] = m_owner->curveSmoothing(swapped);
  m_curve->setLineCurve(SeriesCurve::Smooth, kCurveSmoothingMethod, smoothingX, smoothingY);
  const auto [from, to] = across->crossSpan();
  // A span of 500 pixels gives 125 steps, 60 pixels give 15 and are raised to 30, and 2000 give
  // 500 and are cut to 200. The lower bound also covers an empty or reversed span, so the division
  // by steps below is never by zero.
  const int32_t steps = std::clamp(static_cast<int32_t>(std::trunc(to - from)) / kPixelsPerStep,
                                   kMinimumSteps, kMaximumSteps);
  const double x0 = argument.element->coordinateToValue(from),
               x1 = argument.element->coordinateToValue(to);
  // The pixel ends are turned into argument values and the steps are even in those values, not in
  // pixels. Each x is computed from k instead of by repeated adding, so rounding errors do not
  // pile up towards the far end.
  const double step = (x1 - x0) / steps;
  std::vector<PointF> samples;
  samples.reserve(static_cast<std::size_t>(steps) + 1);
  // Both ends are included, which makes steps + 1 samples. With a vertical argument axis the two
  // pixel coordinates change places.
  for (int32_t k = 0; k <= steps; ++k) {
    const double x = x0 + k * step;
    const float px = argument.valueToPixel(x), py = value.valueToPixel(m_model->valueAt(x));
    samples.push_back(swapped ? PointF(py, px) : PointF(px, py));
  }
  m_curve->animateGeometryTo(SeriesPathGeometry{samples, samples});
  // Must be set before placeLabel, which clears the label's text while m_laidOut is false.
  m_laidOut = true;
  placeEndMarkers(context, samples.front(), samples.back());
  m_label->setLimits(value.plotRect());
  // With 30 steps this is sample 15, the exact middle of 31. With 125 steps it is sample 63 of 0
  // to 125, the one just past the middle.
  placeLabel(samples[static_cast<std::size_t>((steps + 1) / 2)]);
}

// Runs before layout sets any geometry, and binds the animators before the first style is set, so
// they are in place when the shapes get their new targets. It reads m_item without a check: the
// caller must have one.
void TrendLineView::prepareStyles(const RenderTransform& context) {
  if (ViewContext* views = m_owner->viewContext()) {
    for (ShapeElement* element : {static_cast<ShapeElement*>(m_curve.get()),
                                  static_cast<ShapeElement*>(m_startMarker.get()),
                                  static_cast<ShapeElement*>(m_endMarker.get())}) {
      views->bindGeometryAnimator(*element, nullptr);
      views->bindStyleAnimator(*element, nullptr);
    }
  }
  m_curve->setHitTestable(true);
  m_curve->setZValue(kCurveZ);
  m_startMarker->setZValue(kCurveZ);
  m_endMarker->setZValue(kCurveZ);
  const uint32_t argb = colour();
  DrawStyle curveStyle;
  penFromLineStyle(m_item->line(), curveStyle.pen());
  curveStyle.pen().color = argb;
  // The width is scaled on a pen filled afresh from the item, so repeated layouts do not multiply
  // the scale again.
  curveStyle.pen().width = static_cast<float>(curveStyle.pen().width * context.lineWidthScale);
  m_curve->animateDrawStyleTo(curveStyle);
  const int32_t kind = markerKind();
  m_startMarker->setMarkerKind(kind);
  m_endMarker->setMarkerKind(kind);
  DrawStyle markerStyle;
  markerStyle.brush().color = argb;
  m_startMarker->animateDrawStyleTo(markerStyle);
  m_endMarker->animateDrawStyleTo(markerStyle);
  m_curve->setItemRef(ChartItemRef{ChartItemRef::SeriesItem, m_owner->key(), itemIndex()});
  m_curve->setVisible(true);
}

void TrendLineView::placeEndMarkers(const RenderTransform& context, const PointF& first,
                                    const PointF& last) {
  grphcs::PenSpec pen;
  penFromLineStyle(m_item->line(), pen);
  // Twice the width the curve is drawn with: a pen of 1.5 at a scale of 2 gives a curve of 3 and
  // markers of 6. The points come from the samples and are already in pixels, with the axes
  // swapped where needed.
  const double size = 2.0 * context.lineWidthScale * pen.width;
  m_startMarker->animateGeometryTo(QuadGeometry{first.x, first.y, size, 0.0, 0.0});
  m_endMarker->animateGeometryTo(QuadGeometry{last.x, last.y, size, 0.0, 0.0});
}

void TrendLineView::placeLabel(const PointF& anchor) {
  if (!m_laidOut || !m_model) {
    m_label->setText(tql::WString());
    return;
  }
  m_label->setAnchorPoint(anchor);
  m_label->setText(
      m_model->equationText(m_item->showEquation(), m_item->showDeterminationFactor()));
  m_label->setZValue(kLabelZ);
  const int32_t index = itemIndex();
  // An index of -1 means there is no collection entry to point to, so the label is given an empty
  // reference.
  if (index != -1)
    m_label->setHitItem(true, ChartItemRef{ChartItemRef::SeriesItem, m_owner->key(), index});
  else
    m_label->setHitItem(false, ChartItemRef());
}

}  // namespace chart
