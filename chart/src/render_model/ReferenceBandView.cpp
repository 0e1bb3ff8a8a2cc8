/*
 * Lays out a band between two scale values as a fill and two border lines. The base class runs the
 * steps once after each invalidation: style, then geometry, then label and hit state. layoutMark
 * maps the two values to coordinates along the scale, takes the extent across it from crossExtent,
 * and leaves m_hitRect and m_placed for the label step.
 */
#include "render_model/ReferenceBandView.h"

#include "engine/ReferenceInterfaces.h"
#include "paint/PixelRounding.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr int32_t kBorderZ = 15000;
constexpr int32_t kFillZ = 3000;

}  // namespace

// A null model leaves the label area as it was; the next layout then finds no model and leaves the
// band unplaced.
void ReferenceBandView::setModel(IReferenceBand* model) {
  m_model = model;
  if (model) m_label.setLabelArea(model->labelArea());
  invalidate();
}

void ReferenceBandView::bindAnimators() {
  bindElement(m_firstBorder);
  bindElement(m_secondBorder);
  bindElement(m_fill);
}

void ReferenceBandView::adjustRange(double& begin, double& end) const {
  if (!m_model || !isBetweenCategories(m_model->position())) return;
  // Category positions 2 to 4 become 1.5 to 4.5, so both outer categories are covered in full.
  begin -= 0.5;
  end += 0.5;
}

bool ReferenceBandView::crossExtent(double& from, double& to) const {
  if (!m_model) return false;
  const auto [a, b] = m_owner.crossSpan();
  const double begin = m_model->displayAreaBegin().toDouble();
  const double end = m_model->displayAreaEnd().toDouble();
  if (begin > end) return false;
  // The shares are not clamped. On a span from 100 to 300, shares 0.25 and 0.75 give 150 and 250;
  // a span that runs downwards works the same way.
  from = (double(b) - a) * begin + a;
  to = (double(b) - a) * end + a;
  return true;
}

void ReferenceBandView::applyStyle(const RenderTransform& context) {
  if (!m_model) return;
  // 70 percent stands unless the model's call overwrites it; the alpha is then 255 - 178.5, cut to
  // 76.
  double borderPercent = 70.0;
  m_model->borderSemitransparencyPercent(borderPercent);
  const DrawStyle border =
      lineStyle(context, m_model->border(), m_model->effectiveBorderColor(), borderPercent);
  m_firstBorder.animateDrawStyleTo(border);
  m_secondBorder.animateDrawStyleTo(border);
  const uint32_t rgb =
      m_context ? m_context->styleColorArgb(m_model->effectiveColor()) & 0x00FFFFFFu : 0u;
  // 50 percent gives 127.5, cut to 127. The clamp below keeps percentages outside 0 to 100 from
  // spilling into the colour bits.
  const int32_t alpha = static_cast<int32_t>(255.0 - m_model->semitransparencyPercent() * 2.55);
  m_fill.animateDrawStyleTo(
      fillStyle((static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | rgb));
}

void ReferenceBandView::layoutMark(const RenderTransform& context) {
  // Cleared first, so that each early return below leaves the band unplaced.
  m_placed = false;
  if (!m_model) return;
  const int32_t scaleType = m_owner.owner().scaleType();
  double begin = 0.0;
  double end = 0.0;
  // Equal ends pass: without the half categories both borders then fall on one coordinate.
  if (!toScaleValue(m_model->begin(), m_model->beginIsPoint(), scaleType, begin) ||
      !toScaleValue(m_model->end(), m_model->endIsPoint(), scaleType, end) || end < begin)
    return;
  adjustRange(begin, end);
  double cb = m_owner.valueToCoordinate(begin);
  double ce = m_owner.valueToCoordinate(end);
  double dx = 0.0;
  double dy = 0.0;
  if (m_owner.owner().is3D()) {
    // In 3D the whole band shifts by the depth offset, scaled like the pen widths.
    dx = m_owner.depth().first * context.lineWidthScale;
    dy = m_owner.depth().second * context.lineWidthScale;
  }
  double from = 0.0;
  double to = 0.0;
  if (!crossExtent(from, to)) return;
  ParamGeometry fill{};
  // With orientation 1 the scale's values run along y and the cross span along x, so dx goes to
  // the span and dy to the values; the other branch swaps them.
  if (m_owner.orientation() == 1) {
    from += dx;
    to += dx;
    cb += dy;
    ce += dy;
    m_firstBorder.animateGeometryTo(PathGeometry{from, cb, to, cb});
    m_secondBorder.animateGeometryTo(PathGeometry{from, ce, to, ce});
    fill = ParamGeometry{float(from), float(cb), float(to), float(ce), 0.0f};
  } else {
    cb += dx;
    ce += dx;
    from += dy;
    to += dy;
    m_firstBorder.animateGeometryTo(PathGeometry{cb, from, cb, to});
    m_secondBorder.animateGeometryTo(PathGeometry{ce, from, ce, to});
    fill = ParamGeometry{float(cb), float(from), float(ce), float(to), 0.0f};
  }
  m_fill.animateGeometryTo(fill);
  // The corners may be in either order, as the coordinates can fall while the values rise;
  // placeLabel sorts them.
  m_hitRect = core::Rect(roundPixel(fill[0]), roundPixel(fill[1]), roundPixel(fill[2]),
                         roundPixel(fill[3]));
  m_placed = true;
  m_firstBorder.setZValue(kBorderZ);
  m_secondBorder.setZValue(kBorderZ);
  m_fill.setZValue(kFillZ);
}

void ReferenceBandView::layoutLabel(const RenderTransform& context) {
  // The band has an area of its own to hold the label, so the anchor is not widened.
  placeLabel(context, m_model ? m_model->labelTextInLanguage() : tql::WString(), false);
}

void ReferenceBandView::updateHitState() {
  applyHitState(m_model && !m_model->toolTipText().empty(),
                {&m_fill, &m_firstBorder, &m_secondBorder});
}

void ReferenceBandView::collectOwnElements(const RenderTransform&,
                                           std::vector<ShapeElement*>& out) {
  out.push_back(&m_fill);
  out.push_back(&m_firstBorder);
  out.push_back(&m_secondBorder);
}

}  // namespace chart
