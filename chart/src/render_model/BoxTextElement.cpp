/*
 * Fits a text onto an elliptic arc and draws it one character at a time, each turned along its own
 * stretch of the arc. Painting runs from paint through layoutAndDraw to fits, which has
 * layoutOnArc walk the measured characters from the start angle towards the end angle. A
 * successful fits stores its result in m_glyphs, which the drawing loop pairs by index with the
 * shown string, so the last string that fitted must be the one drawn.
 */
#include "render_model/BoxTextElement.h"

#include <cmath>
#include <string>
#include <string_view>

#include "paint/Argb.h"
#include "paint/HitGeometry.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/BoxShapeEx.h"

namespace chart {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr double kTenthsOfDegreePerRadian = 1800.0 / 3.141592653589793;
// The LOGFONT values for outline glyphs only and anti-aliased output.
constexpr uint8_t kOutlineOnlyPrecision = 7;
constexpr uint8_t kAntialiasedQuality = 4;
constexpr std::u16string_view kEllipsis = u"...";

ArcBand bandOf(const BoxGeometry& g) { return ArcBand{g[0], g[1], g[2], g[3], g[4], g[5], g[6]}; }

grphcs::RectF boundsOf(const BoxGeometry& g) {
  const core::Rect r = arcShapeBounds(bandOf(g));
  return grphcs::RectF{static_cast<float>(r.left), static_cast<float>(r.top),
                       static_cast<float>(r.width()), static_cast<float>(r.height())};
}

/// Places the characters (their measured rectangles) one after another along the arc; the
/// answer holds one glyph per character placed, the last one dropped when it ran past the end.
std::vector<BoxTextElement::Glyph> layoutOnArc(const std::vector<core::Rect>& characters,
                                               const BoxGeometry& g) {
  // The band height g[4] is not read: a text fits by its length along the arc, however tall its
  // characters are.
  const float cx = g[0], cy = g[1], rx = g[2], ry = g[3], start = g[5], end = g[6];
  const int32_t dir = end - start < 0.0f ? -1 : 1;
  auto pointAt = [&](float a) { return PointF(cx + rx * std::cos(a), cy - ry * std::sin(a)); };
  std::vector<BoxTextElement::Glyph> glyphs;
  float theta = start;
  PointF p = pointAt(theta);
  while (glyphs.size() < characters.size() && (theta - end) * static_cast<float>(dir) < 0.0f) {
    const core::Rect& r = characters[glyphs.size()];
    const float w = static_cast<float>(int64_t{r.width()} * dir);
    const float h = static_cast<float>(r.height());
    const float c = std::cos(theta), s = std::sin(theta);
    // The tangent's direction, and the angle reached after advancing w along it on the ellipse
    // scaled to a circle.
    const float phi = -std::atan2(c * ry, -(s * rx));
    const float next =
        std::atan2((s * ry - std::sin(phi) * w) * rx / ry, std::cos(phi) * w + c * rx);
    // atan2 answers within -pi to pi, so a step across that seam looks like nearly a full turn.
    // From 3.1 to -3.1, d is -6.2 and becomes about 0.083, and theta goes on to about 3.183.
    float d = next - theta;
    if (d > kPi) d -= kTwoPi;
    if (d < -kPi) d += kTwoPi;
    theta += d;
    const PointF q = pointAt(theta);
    const float chord = std::hypot(-(q.y - p.y), q.x - p.x);
    // The top-left corner lies h away from p, at right angles to the chord: p (100, 50), q (110,
    // 50) and h 20 give k 2 and the corner (100, 30). A zero chord leaves the corner at p instead
    // of dividing by zero.
    const float k = chord > 0.0f ? h / chord : 0.0f;
    glyphs.push_back(
        {p.x + k * (q.y - p.y), p.y - k * (q.x - p.x), std::atan2(p.y - q.y, q.x - p.x)});
    p = q;
  }
  // Only the last character can overshoot, as the loop tests theta before placing each one. The
  // negated comparison also drops it when theta is NaN.
  if (!glyphs.empty() && !((theta - end) * static_cast<float>(dir) <= 0.0f)) glyphs.pop_back();
  return glyphs;
}

}  // namespace

bool BoxTextElement::fits(const RenderTransform& context, const BoxGeometry& geometry,
                          const tql::WString& text) {
  std::vector<Glyph> glyphs = layoutOnArc(measureText(context, text), geometry);
  // A failed attempt leaves m_glyphs alone, so the search in layoutAndDraw keeps the glyphs of its
  // last candidate that fitted.
  if (glyphs.size() != text.size()) return false;
  m_glyphs = std::move(glyphs);
  return true;
}

void BoxTextElement::paint(const RenderTransform& context) {
  setBounds(boundsOf(geometry()));
  if (text().empty() || isTransparent(drawStyle().brush().color) || !context.target) return;
  layoutAndDraw(context);
}

void BoxTextElement::layoutAndDraw(const RenderTransform& context) {
  const BoxGeometry& g = geometry();
  tql::WString shown = text();
  if (!fits(context, g, shown)) {
    // The longest prefix that fits with the ellipsis, found by halving the range of lengths.
    const std::size_t n = shown.size();
    // lo is the longest prefix found to fit, hi a length taken as too long. If four of ten
    // characters fit with the ellipsis, mid runs 5, 3, 4 and the loop ends at lo 4, hi 5.
    std::size_t lo = 0, hi = n;
    while (n > 1 && hi > lo + 1) {
      const std::size_t mid = (hi + lo + 1) / 2;
      const std::u16string prefix =
          std::u16string(text().view().substr(0, mid)) + std::u16string(kEllipsis);
      const tql::WString candidate(prefix);
      if (fits(context, g, candidate)) {
        shown = candidate;
        lo = mid;
      } else {
        hi = mid;
      }
    }
    // No prefix fitted, so m_glyphs may still hold the layout of an earlier paint; it is replaced
    // by the ellipsis or cleared.
    if (lo == 0) {
      shown = tql::WString(kEllipsis);
      if (!fits(context, g, shown)) {
        shown = tql::WString();
        m_glyphs.clear();
      }
    }
    m_elided = true;
  }
  core::KyLogFont font = this->font();
  font.lfOutPrecision = kOutlineOnlyPrecision;
  font.lfQuality = kAntialiasedQuality;
  grphcs::TextOptions options = textOptions();
  options.anchorMode = 0;
  for (std::size_t i = 0; i < m_glyphs.size() && i < shown.size(); ++i) {
    const Glyph& glyph = m_glyphs[i];
    // LOGFONT angles are in tenths of a degree, so a glyph turned by pi / 2 gets 900.
    font.lfEscapement = font.lfOrientation = roundPixel(glyph.angle * kTenthsOfDegreePerRadian);
    context.target->drawTextAt(shown.data() + i, 1, roundPixel(glyph.x), roundPixel(glyph.y), font,
                               &drawStyle().brush(), options, 0);
  }
  setBounds(boundsOf(g));
}

bool BoxTextElement::hitTestShape(const PointF& point) const {
  return isPointInBoxBand(geometry(), point);
}

std::optional<tql::WString> BoxTextElement::toolTipAt(const PointF& point) const {
  if (m_elided && hitTestShape(point)) return text();
  return std::nullopt;
}

}  // namespace chart
