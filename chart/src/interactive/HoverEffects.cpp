#include "interactive/HoverEffects.h"

#include <algorithm>
#include <cmath>

#include "painters/PointMarker.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr double kFadeSeconds = 0.5;
// Progress within one single-precision step of the end counts as the end.
constexpr double kEndTolerance = 1.1920929e-7;
constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;

uint32_t withOpacity(uint32_t argb, double opacity) {
  const double alpha = static_cast<double>(argb >> 24) * std::clamp(opacity, 0.0, 1.0);
  return (static_cast<uint32_t>(alpha + 0.5) << 24) | (argb & 0x00FFFFFFu);
}

}  // namespace

uint32_t lightenedHoverColor(uint32_t argb) {
  auto channel = [argb](int shift) {
    const double c = static_cast<double>((argb >> shift) & 0xFFu);
    return static_cast<uint32_t>(c * 0.6 + 255.0 * 0.4) << shift;
  };
  return (argb & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

PresenterHandlerBase::PresenterHandlerBase(host::ElementFactory* factory, host::TimelineListener* callback) {
  if (factory) m_clock = factory->createTimeline(callback);
  if (m_clock) m_clock->start(kFadeSeconds, 0.0);
}

PresenterHandlerBase::~PresenterHandlerBase() {
  if (m_clock) m_clock->stop();
}

double PresenterHandlerBase::progress() const { return m_clock ? m_clock->progress() : 1.0; }

double PresenterHandlerBase::opacity() const {
  const double eased = 1.0 - std::pow(2.0, -10.0 * progress());
  return m_isFading ? 1.0 - eased : eased;
}

bool PresenterHandlerBase::step(grphcs::IGraphics* target) {
  if (m_isFading && progress() >= 1.0 - kEndTolerance) return false;
  if (target) draw(*target, opacity());
  return true;
}

void PresenterHandlerBase::fadeOut() {
  if (m_isFading) return;
  m_isFading = true;
  if (m_clock) m_clock->start(kFadeSeconds, 0.0);
}

PieHighlightEffect::PieHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback,
                                       const core::Rect& pie, double startAngle, double endAngle, uint32_t fill,
                                       uint32_t outline)
    : PresenterHandlerBase(factory, callback),
      m_pie(pie),
      m_startAngle(startAngle),
      m_endAngle(endAngle),
      m_fill(fill),
      m_outline(outline) {}

void PieHighlightEffect::draw(grphcs::IGraphics& target, double opacity) {
  const grphcs::BrushSpec brush(withOpacity(m_fill, opacity));
  const grphcs::PenSpec pen(withOpacity(m_outline, opacity), 1);
  target.fillPie(&brush, m_pie, m_startAngle * kRadiansToDegrees, (m_endAngle - m_startAngle) * kRadiansToDegrees,
                 &pen);
}

ColumnHighlightEffect::ColumnHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback,
                                             const core::Rect& column, uint32_t fill)
    : PresenterHandlerBase(factory, callback), m_column(column), m_fill(fill) {}

void ColumnHighlightEffect::draw(grphcs::IGraphics& target, double opacity) {
  const grphcs::BrushSpec brush(withOpacity(m_fill, opacity));
  target.fillRectangle(&brush, m_column, nullptr);
}

MarkerHighlightEffect::MarkerHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback,
                                             int32_t kind, const core::Point& centre, uint32_t color,
                                             float startSize, float targetSize)
    : PresenterHandlerBase(factory, callback),
      m_kind(kind),
      m_centre(centre),
      m_color(color),
      m_startSize(startSize),
      m_targetSize(targetSize) {}

float MarkerHighlightEffect::currentSize() const {
  // The marker grows while it appears and keeps its size while it fades.
  const double reached = opacity();
  return static_cast<float>(m_startSize + (m_targetSize - m_startSize) * std::clamp(reached, 0.0, 1.0));
}

void MarkerHighlightEffect::draw(grphcs::IGraphics& target, double opacity) {
  const grphcs::BrushSpec brush(withOpacity(m_color, opacity));
  draw_marker(m_kind, &brush, target, m_centre.x, m_centre.y, currentSize(), nullptr, 0.0);
}

}  // namespace chart
