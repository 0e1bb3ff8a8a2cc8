/*
 * Draws a text in a box or at an anchor point and remembers where it went, so that bounds, hit
 * tests and tooltips can be answered later. paint resets that record, turns the font and picks the
 * drawing method by the number of geometry values; the method then stores the unturned text
 * rectangle and the pivot. The hit tests combine these two with the geometry's current angle, so
 * they describe the last paint only while the angle stays the same.
 */
#include "render_model/TextElement.h"

#include <cmath>

#include "paint/Argb.h"
#include "paint/HitGeometry.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/Matrix2D.h"

namespace chart {

namespace {

constexpr double kTenthsOfDegreePerRadian = 1800.0 / 3.141592653589793;
constexpr int32_t kRightAngle = 900;
constexpr int32_t kTurnedTextRenderingMode = 4;
constexpr int32_t kProbeHeight = 1000;
constexpr int32_t kMeasureExtent = 2;

/// The turn of text by angle (counter-clockwise on the screen) about the pivot.
Matrix2D textTurn(const PointF& pivot, float angle) {
  // The offsets keep the pivot in place. At a quarter turn a point 10 to the right of the pivot
  // lands 10 above it.
  const float c = std::cos(angle), s = std::sin(angle);
  return Matrix2D(c, -s, s, c, pivot.x - c * pivot.x - s * pivot.y,
                  pivot.y + s * pivot.x - c * pivot.y);
}

}  // namespace

void TextElement::paint(const RenderTransform& context) {
  // Cleared before any early return, so a text that is not drawn keeps no area, overflow mark or
  // tooltip from an earlier paint.
  m_textRect = core::kEmptyRect;
  m_elided = false;
  setBounds(grphcs::RectF());
  if (text().empty() || isTransparent(drawStyle().brush().color)) return;
  // An angle of pi/4 gives 450 and pi/2 gives 900; only the first switches the rendering mode
  // below.
  const int32_t escapement = roundPixel(geometry().angle * kTenthsOfDegreePerRadian);
  core::KyLogFont turned = font();
  turned.lfEscapement = escapement;
  turned.lfOrientation = escapement;
  setFont(turned);
  grphcs::IGraphics* target = context.target;
  if (!target) return;
  const int32_t saved = target->getTextRenderingMode();
  const bool switchMode = escapement % kRightAngle != 0 && saved != kTurnedTextRenderingMode;
  if (switchMode) target->setTextRenderingMode(kTurnedTextRenderingMode);
  if (geometry().values.size() == 4)
    drawInRect(context);
  else if (geometry().values.size() == 2)
    drawAtPoint(context);
  // The target is shared with whatever is drawn next, so its former mode is put back.
  if (switchMode) target->setTextRenderingMode(saved);
}

void TextElement::drawInRect(const RenderTransform& context) {
  const std::vector<double>& v = geometry().values;
  m_textRect = core::Rect(roundPixel(v[0]), roundPixel(v[1]), roundPixel(v[2]), roundPixel(v[3]));
  m_textRect.normalize();
  context.target->drawText(text().data(), -1, m_textRect, font(), &drawStyle().brush(),
                           textOptions());
  // The probe has the box's width but its own height, so the measured height can exceed that of
  // the box.
  const core::Rect probe(m_textRect.left, m_textRect.top, m_textRect.right,
                         addPixels(m_textRect.top, kProbeHeight));
  core::Rect needed;
  if (SUCCEEDED(context.target->measureTextBlock(text().data(), -1, probe, font(), textOptions(),
                                                 &needed))) {
    const int64_t height = m_textRect.height();
    // In a box 40 high the allowance is 10: a text needing 50 is not overflowed, one needing 51
    // is. If measuring fails, the mark stays false as paint set it.
    m_elided = int64_t{needed.height()} - height > height / 4;
  }
  // Halves are kept: edges 10 and 15 give 12.5. Adding as float also avoids integer overflow.
  m_pivot = PointF((static_cast<float>(m_textRect.left) + m_textRect.right) * 0.5f,
                   (static_cast<float>(m_textRect.top) + m_textRect.bottom) * 0.5f);
  updateBounds();
}

void TextElement::drawAtPoint(const RenderTransform& context) {
  const std::vector<double>& v = geometry().values;
  const int32_t x = roundPixel(v[0]), y = roundPixel(v[1]);
  context.target->drawTextAt(text().data(), -1, x, y, font(), &drawStyle().brush(), textOptions(),
                             0);
  // The measured rectangle is the text's only record of its extent here; on failure it is emptied,
  // and hitShape then returns false.
  if (FAILED(context.target->measureTextEx(text().data(), -1, x, y, font(), textOptions(),
                                           &m_textRect, kMeasureExtent)))
    m_textRect = core::kEmptyRect;
  m_elided = false;
  m_pivot = PointF::fromPoint(core::Point(x, y));
  updateBounds();
}

void TextElement::updateBounds() {
  grphcs::RectF bounds{static_cast<float>(m_textRect.left), static_cast<float>(m_textRect.top),
                       static_cast<float>(m_textRect.width()),
                       static_cast<float>(m_textRect.height())};
  // Unturned text skips the matrix and keeps its whole-pixel rectangle.
  if (geometry().angle != 0.0f) textTurn(m_pivot, geometry().angle).mapRect(bounds);
  setBounds(bounds);
}

bool TextElement::hitTestShape(const PointF& point) const {
  const float angle = geometry().angle;
  // isPointInRotatedRect turns about the rectangle's corner, clockwise: take the corner where the
  // text's turn puts it, and the opposite angle.
  const grphcs::PointF corner = textTurn(m_pivot, angle)
                                    .map(grphcs::PointF(static_cast<float>(m_textRect.left),
                                                        static_cast<float>(m_textRect.top)));
  return isPointInRotatedRect(point, corner.x, corner.y, static_cast<float>(m_textRect.width()),
                              static_cast<float>(m_textRect.height()), -angle);
}

bool TextElement::hitShape(HitShape& out) const {
  if (m_textRect.width() <= 0 || m_textRect.height() <= 0) return false;
  const Matrix2D turn = textTurn(m_pivot, geometry().angle);
  const float left = static_cast<float>(m_textRect.left), top = static_cast<float>(m_textRect.top),
              right = static_cast<float>(m_textRect.right),
              bottom = static_cast<float>(m_textRect.bottom);
  // The corners go round the rectangle in order, so that the quadrilateral's sides do not cross.
  const grphcs::PointF corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  out.kind = HitShape::Quadrilateral;
  for (std::size_t i = 0; i < 4; ++i) {
    const grphcs::PointF p = turn.map(corners[i]);
    out.xs[i] = p.x;
    out.ys[i] = p.y;
  }
  return true;
}

std::optional<tql::WString> TextElement::toolTipAt(const PointF& point) const {
  // Only drawInRect can set the overflow mark, so text at an anchor point offers no tooltip.
  if (m_elided && hitTestShape(point)) return text();
  return std::nullopt;
}

}  // namespace chart
