#include "render_model/LabelAreaStyle.h"

#include "module/ColorShading.h"
#include "render_model/ViewContext.h"
#include "script/IChartLabelArea.h"

namespace chart {

uint32_t LabelAreaStyle::resolve(const core::Color& color, const core::Color& fallback) const {
  const core::Color& chosen = color.kind() == core::ColorKind::Automatic ? fallback : color;
  if (m_context) return m_context->styleColorArgb(chosen);
  uint32_t argb = 0;
  return resolveStyleColor(argb, chosen, nullptr, core::kInvalidKyStyleEntryId);
}

uint32_t LabelAreaStyle::backgroundColor() const {
  if (!m_source) return 0;
  const uint32_t color = resolve(m_source->getBackColor(), m_source->defaultBackColor());
  return m_source->getTransparent() ? color & 0x00FFFFFFu : color;
}

uint32_t LabelAreaStyle::borderColor() const {
  return m_source ? resolve(m_source->getBorderColor(), m_source->defaultBorderColor()) : 0;
}

uint32_t LabelAreaStyle::textColor() const {
  return m_source ? resolve(m_source->getTextColor(), m_source->defaultTextColor()) : 0;
}

BorderSpec LabelAreaStyle::border() const {
  if (!m_source || !m_context) return BorderSpec();
  return m_context->styleBorder(m_source->getBorder());
}

core::Font LabelAreaStyle::font() const {
  if (!m_source) return core::Font();
  const core::Font& font = m_source->getFont();
  return font.kind() == core::FontKind::Automatic ? m_source->defaultFont() : font;
}

}  // namespace chart
