/*
 * Draws hover highlights frame by frame and shapes them with one shared clock. The owner calls
 * step repeatedly; step reads the timeline, eases its progress and hands it to the derived draw,
 * which interpolates between a from and a to value and remembers where it stands. fadeOut has the
 * derived reverse re-aim those values and then restarts the same timeline, so one draw serves both
 * directions. The stamp and the stroker at the end stand apart from this clock and draw at the
 * scale or width passed in.
 */
#include "interactive/HoverEffects.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "paint/ColorBlend.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/PointMarker.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/Easing.h"

namespace chart {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
constexpr int32_t kCircleMarker = 2;
constexpr int32_t kSquareMarker = 1;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Its alpha byte is zero, so it becomes visible only through withAlpha.
constexpr uint32_t kWhite = 0x00FFFFFFu;

/// The colour's red, green and blue under alpha x scale, truncated and kept to a byte.
uint32_t withAlpha(uint32_t colour, float alpha, double scale) {
  // The clamp comes before the shift: alpha 0.5 at scale 255 gives 127, while 1.2 would give 306,
  // whose upper bits the shift would lose.
  const uint32_t byte = static_cast<uint32_t>(std::clamp(truncatePixel(alpha * scale), 0, 255));
  return (byte << 24) | (colour & 0x00FFFFFFu);
}

// The ends may fall as well as rise: from 0.8 to 0.2 at 0.25 gives 0.65.
float between(float from, float to, float eased) { return from + (to - from) * eased; }

}  // namespace

// The clock starts before the derived members are initialised, so nothing here may call draw or
// reverse.
PresenterHandlerBase::PresenterHandlerBase(host::ElementFactory* service,
                                           host::TimelineListener* listener) {
  if (service) m_timeline = service->createTimeline(listener);
  if (m_timeline) m_timeline->start(kFadeSeconds, 0.0);
}

PresenterHandlerBase::~PresenterHandlerBase() {
  if (m_timeline) m_timeline->finish(true);
}

bool PresenterHandlerBase::step(grphcs::IGraphics* target) {
  const float progress = m_timeline ? static_cast<float>(m_timeline->progress()) : 1.0f;
  // Tests the raw progress, with a tolerance for float rounding. The finishing step draws nothing,
  // and a finished fade-in keeps drawing its end state.
  if (m_fadingOut && 1.0f - progress < FLT_EPSILON) return false;
  // Without a target the current values stay as the last drawn frame left them, and a later
  // reverse may start from those.
  if (target) draw(*target, easeOutExponential(progress));
  return true;
}

void PresenterHandlerBase::fadeOut() {
  if (m_fadingOut) return;
  m_fadingOut = true;
  // Runs before the restart so that the first fade-out frame already uses the re-aimed values; the
  // guard above matters because a second reverse would turn them again.
  reverse();
  if (m_timeline) m_timeline->start(kFadeSeconds, 0.0);
}

RectHighlightEffect::RectHighlightEffect(host::ElementFactory* service,
                                         host::TimelineListener* listener, const core::Rect& rect,
                                         uint32_t colour, float fromAlpha, float toAlpha)
    : PresenterHandlerBase(service, listener),
      m_rect(rect),
      m_colour(colour),
      m_fromAlpha(fromAlpha),
      m_currentAlpha(fromAlpha),
      m_toAlpha(toAlpha) {}

void RectHighlightEffect::draw(grphcs::IGraphics& target, float eased) {
  m_currentAlpha = between(m_fromAlpha, m_toAlpha, eased);
  const grphcs::BrushSpec brush(withAlpha(m_colour, m_currentAlpha, 255.0));
  target.fillRectangle(&brush, m_rect, nullptr);
}

// An effect going from 0 to 0.4 now goes from 0.4 to 0. The start is the full to value, whatever
// alpha was last drawn.
void RectHighlightEffect::reverse() { std::swap(m_fromAlpha, m_toAlpha); }

MarkerHighlightEffect::MarkerHighlightEffect(host::ElementFactory* service,
                                             host::TimelineListener* listener, int32_t kind,
                                             const core::Point& centre, uint32_t colour,
                                             float fromSize, float toSize, float baseSize,
                                             bool ring)
    : PresenterHandlerBase(service, listener),
      m_kind(kind),
      m_centre(centre),
      m_colour(colour),
      m_fromSize(fromSize),
      m_currentSize(fromSize),
      m_toSize(toSize),
      m_baseSize(baseSize),
      m_ring(ring) {}

// At full fade-in the halo reaches alpha 100 of 255 and stays translucent, while the fill becomes
// opaque.
void MarkerHighlightEffect::draw(grphcs::IGraphics& target, float eased) {
  const float size = between(m_fromSize, m_toSize, eased);
  m_currentSize = size;
  const bool fading = isFadingOut();
  const float opacity = fading ? 1.0f - eased : eased;
  const grphcs::BrushSpec fill(withAlpha(m_colour, opacity, 255.0));
  const grphcs::BrushSpec halo(withAlpha(m_colour, opacity, 100.0));
  grphcs::PenSpec outline(withAlpha(kWhite, eased, 255.0), 1);
  // The pen points at outline, so the widths set further down still reach the marker call.
  const grphcs::PenSpec* pen = fading ? nullptr : &outline;
  const int32_t x = m_centre.x;
  const int32_t y = m_centre.y;
  if (m_ring) {
    draw_marker(kCircleMarker, &halo, target, x, y, size, nullptr, 0.0);
    // With size 16 at eased 1 the outline is 4 wide and the marker is drawn at the base size plus
    // 1. During the fade-out there is no pen and the brush is transparent, which leaves just the
    // halo to see.
    outline.width = size * 0.25f * eased;
    const grphcs::BrushSpec clear(0u);
    draw_marker(m_kind, &clear, target, x, y, m_baseSize + outline.width * 0.25f, pen, 0.0);
    return;
  }
  // Size 12 gives an outline of 4, a halo of 18 and, for a square, a marker of 8.4.
  outline.width = size / 3.0f;
  draw_marker(kCircleMarker, &halo, target, x, y, size * 1.5f, nullptr, 0.0);
  draw_marker(m_kind, &fill, target, x, y, m_kind == kSquareMarker ? size * 0.7f : size, pen, 0.0);
}

void MarkerHighlightEffect::reverse() {
  // The old start must be saved as the goal before it is overwritten. A marker growing from 4 to
  // 10 and caught at 7 shrinks from 7 to 4; one never drawn stays at 4.
  m_toSize = m_fromSize;
  m_fromSize = m_currentSize;
}

SliceHighlightEffect::SliceHighlightEffect(host::ElementFactory* service,
                                           host::TimelineListener* listener,
                                           const core::Rect& ellipse, double startAngle,
                                           double endAngle, uint32_t fill, uint32_t band,
                                           float fromAlpha, float toAlpha, float fromGrowth,
                                           float toGrowth)
    : PresenterHandlerBase(service, listener),
      m_ellipse(ellipse),
      m_startAngle(startAngle),
      m_endAngle(endAngle),
      m_fill(fill),
      m_band(band),
      m_fromAlpha(fromAlpha),
      m_currentAlpha(fromAlpha),
      m_toAlpha(toAlpha),
      m_fromGrowth(fromGrowth),
      m_currentGrowth(fromGrowth),
      m_toGrowth(toGrowth) {}

void SliceHighlightEffect::draw(grphcs::IGraphics& target, float eased) {
  const double start = m_startAngle * kRadiansToDegrees;
  // The sweep keeps its sign, so angles 0 to pi/2 give start 0 and sweep 90, and the grown sector
  // below starts at 90 and sweeps -90.
  const double sweep = (m_endAngle - m_startAngle) * kRadiansToDegrees;
  m_currentAlpha = between(m_fromAlpha, m_toAlpha, eased);
  const grphcs::BrushSpec fill(withAlpha(m_fill, m_currentAlpha, 255.0));
  target.fillPie(&fill, m_ellipse, start, sweep, nullptr);
  // Stored before the path is created, so reverse finds the right growth even when createPath
  // fails and just the tint is drawn.
  m_currentGrowth = between(m_fromGrowth, m_toGrowth, eased);

  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target.createPath(path.put())) || !path) return;
  path->addPie(m_ellipse, start, sweep);
  core::Rect grown = m_ellipse;
  const double width = static_cast<double>(m_ellipse.right) - m_ellipse.left;
  const double height = static_cast<double>(m_ellipse.bottom) - m_ellipse.top;
  // An ellipse 200 wide at growth 0.05 is inflated by 10 horizontally; growth 0 leaves both rims
  // together.
  grown.inflate(roundPixel(width * m_currentGrowth), roundPixel(height * m_currentGrowth));
  // The grown sector runs the other way, so that the two enclose only the band between the rims.
  path->addPie(grown, m_endAngle * kRadiansToDegrees, -sweep);
  const grphcs::BrushSpec band(m_band);
  target.fillPath(&band, path.get(), nullptr);
}

void SliceHighlightEffect::reverse() {
  // Goals first, then starts, as each start is overwritten by the current value. The fade-out thus
  // continues from the last drawn alpha and growth without a jump.
  m_toAlpha = m_fromAlpha;
  m_fromAlpha = m_currentAlpha;
  m_toGrowth = m_fromGrowth;
  m_fromGrowth = m_currentGrowth;
}

void MarkerStamp::call(grphcs::IGraphics& target, double scale) {
  const double size = m_size * scale;
  if (m_kind == 0) {
    draw_marker(kCircleMarker, &m_fill, target, m_centre.x, m_centre.y, size, nullptr, 0.0);
    return;
  }
  grphcs::PenSpec pen(kOpaqueBlack, 1);
  pen.width = static_cast<float>(scale);
  draw_marker(m_kind, &m_fill, target, m_centre.x, m_centre.y, size, &pen, 0.0);
}

PathStroker::PathStroker(com::ComPtr<grphcs::GraphicsPath> path)
    : m_path(std::move(path)), m_pen(kOpaqueBlack, 1) {}

void PathStroker::call(grphcs::IGraphics& target, double width) {
  // Replaces the width from the previous call, even when there is no path to draw.
  m_pen.width = static_cast<float>(width);
  if (m_path) target.drawPath(&m_pen, m_path.get());
}

// Blends towards 255 in each colour channel: 100 becomes about 162.
uint32_t lightenedHoverColor(uint32_t argb) { return blendedColor(argb, 255, 0.4f); }

}  // namespace chart
