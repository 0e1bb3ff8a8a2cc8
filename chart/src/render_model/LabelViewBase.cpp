/*
 * Keeps the state that label views share: the label area and the style read from it, anchor,
 * angle, marker look and membership of the free-space set. Setters store the new value and then
 * call invalidate. The context may be null: timings then take their defaults, and binding and
 * registering do nothing.
 */
#include "render_model/LabelViewBase.h"

#include <cmath>

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "render_model/FreeSpaceLabelSet.h"
#include "render_model/ShapeElement.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr int32_t kAutomaticMarker = 4;
constexpr int32_t kDerivedMarker = 5;
constexpr float kMarkerPenWidth = 0.5f;
constexpr double kPi = 3.141592653589793;

enum Orientation : int32_t { Horizontal = 0, Vertical = 1, AutoOrientation = 2, CustomAngle = 3 };

}  // namespace

LabelViewBase::LabelViewBase(IChartLabelArea* labelArea, ViewContext* context)
    : m_geometryTiming(context ? context->geometryTiming() : kDefaultViewTiming),
      m_styleTiming(context ? context->styleTiming() : kDefaultViewTiming),
      m_context(context),
      m_labelArea(labelArea),
      m_style(context) {
  m_style.setLabelArea(labelArea);
}

// The set holds bare pointers, so a label that stayed in it would be called after its death. The
// context is used here and must outlive the label.
LabelViewBase::~LabelViewBase() { unregisterFreeSpaceLabel(); }

void LabelViewBase::setLabelArea(IChartLabelArea* labelArea) {
  // Null is ignored, and the label keeps the area it had.
  if (!labelArea) return;
  m_labelArea = labelArea;
  m_style.setLabelArea(labelArea);
  m_style.setPresenter(m_context);
  invalidate();
}

void LabelViewBase::setAnchorPoint(const PointF& point) {
  // Compares with the stored point, which a tiny move leaves as it is; a slow drift thus adds up
  // until it passes the epsilon.
  if (std::fabs(point.x - m_anchorPoint.x) < kGeometryEpsilon &&
      std::fabs(point.y - m_anchorPoint.y) < kGeometryEpsilon)
    return;
  m_anchorPoint = point;
  invalidate();
}

void LabelViewBase::setAngle(double angle) {
  if (angle == m_angle) return;
  m_angle = angle;
  invalidate();
}

bool LabelViewBase::isEmptySpace() const {
  if (!m_labelArea) return false;
  int32_t location = m_labelArea->getLocation();
  m_labelArea->resolveLocation(location);
  return location == static_cast<int32_t>(LabelLocation::EmptySpace);
}

void LabelViewBase::bindGeometryAnimations(std::initializer_list<ShapeElement*> elements) {
  // Without a context no animator is bound here, and an element that has none takes new geometry
  // at once.
  if (!m_context) return;
  for (ShapeElement* element : elements)
    m_context->bindGeometryAnimator(*element, &m_geometryTiming);
}

void LabelViewBase::bindStyleAnimations(std::initializer_list<ShapeElement*> elements) {
  if (!m_context) return;
  for (ShapeElement* element : elements) m_context->bindStyleAnimator(*element, &m_styleTiming);
}

void LabelViewBase::applyMarkerStyle(const RenderTransform&) {
  if (m_hidden || !m_labelArea) {
    m_marker.animateDrawStyleTo(defaultDrawStyle());
    return;
  }
  int32_t kind = m_labelArea->getMarker();
  // The order matters: the owner's code may itself be 5, which the next line then resolves.
  if (kind == kAutomaticMarker) kind = m_labelArea->ownerCode();
  if (kind == kDerivedMarker) kind = m_labelArea->autoMarkerType();
  m_marker.setMarkerKind(kind);
  DrawStyle style;
  style.pen().color = m_style.textColor();
  style.pen().width = kMarkerPenWidth;
  // The fill is the area's default background, even where another is set. Without a context it is
  // opaque black.
  style.brush().color =
      m_context ? m_context->styleColorArgb(m_labelArea->defaultBackColor()) : 0xFF000000u;
  m_marker.animateDrawStyleTo(style);
}

// Adding twice or removing an absent label changes nothing, so callers needn't track membership.
void LabelViewBase::registerFreeSpaceLabel() {
  if (m_context && m_context->freeSpaceLabels()) m_context->freeSpaceLabels()->add(this);
}

void LabelViewBase::unregisterFreeSpaceLabel() {
  if (m_context && m_context->freeSpaceLabels()) m_context->freeSpaceLabels()->remove(this);
}

core::KyLogFont LabelViewBase::logFont(const RenderTransform& context,
                                       const core::Font& font) const {
  core::KyLogFont out;
  if (m_context) m_context->makeElementLogicalFont(context, font, out);
  return out;
}

// In radians. A custom angle is given in degrees and changes sign, so 90 becomes -1.5708, whereas
// Vertical gives +1.5708. m_angle is passed on unconverted and must already be in radians.
float LabelViewBase::textAngle() const {
  if (!m_labelArea) return 0.0f;
  switch (m_labelArea->getOrientation()) {
    case Vertical:
      return static_cast<float>(kPi / 2);
    case AutoOrientation:
      return static_cast<float>(m_angle);
    case CustomAngle:
      return static_cast<float>(-(m_labelArea->getAngle().toDouble() * kPi / 180.0));
    default:
      return 0.0f;
  }
}

}  // namespace chart
