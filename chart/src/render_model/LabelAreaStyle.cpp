/*
 * Reads the label area's settings anew at each call and caches nothing, so a changed setting shows
 * at the next question. Colours and the font first swap an automatic value for the area's default;
 * colours and the border then go through the presenter.
 */
#include "render_model/LabelAreaStyle.h"

#include "engine/IChartLabelArea.h"
#include "render_model/ViewContext.h"

namespace chart {

void LabelAreaStyle::setLabelArea(IChartLabelArea* area) {
  m_area = com::ComPtr<IChartLabelArea>(area);
}

uint32_t LabelAreaStyle::backgroundColor() const {
  if (!m_area || !m_presenter) return 0;
  core::Color color = m_area->getBackColor();
  if (color.isAutomatic()) color = m_area->defaultBackColor();
  const uint32_t argb = m_presenter->styleColorArgb(color);
  // Clears the alpha byte alone: 0xFF336699 becomes 0x00336699.
  return m_area->getTransparent() ? argb & 0x00FFFFFFu : argb;
}

uint32_t LabelAreaStyle::borderColor() const {
  if (!m_area || !m_presenter) return 0;
  core::Color color = m_area->getBorderColor();
  if (color.isAutomatic()) color = m_area->defaultBorderColor();
  return m_presenter->styleColorArgb(color);
}

uint32_t LabelAreaStyle::textColor() const {
  if (!m_area || !m_presenter) return 0;
  core::Color color = m_area->getTextColor();
  if (color.isAutomatic()) color = m_area->defaultTextColor();
  return m_presenter->styleColorArgb(color);
}

BorderSpec LabelAreaStyle::border() const {
  if (!m_area || !m_presenter) return BorderSpec();
  return m_presenter->styleBorder(m_area->getBorder());
}

// Works without a presenter, unlike the colours and the border, since the font is returned
// unresolved.
core::Font LabelAreaStyle::font() const {
  if (!m_area) return core::Font();
  const core::Font& font = m_area->getFont();
  return font.isAutomatic() ? m_area->defaultFont() : font;
}

}  // namespace chart
