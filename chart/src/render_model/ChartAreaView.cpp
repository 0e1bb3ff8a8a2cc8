/*
 * Answers style questions about one area of the chart by reading the chart's settings on every
 * call and having the presenter resolve them into colours and borders. Nothing is cached here, so
 * a getter called after setChart already reads the new chart. Each getter has its own fallback for
 * a missing chart or presenter.
 */
#include "render_model/ChartAreaView.h"

#include "module/ModuleStatics.h"
#include "paint/DrawableText.h"
#include "render_model/AreaViewSource.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// The settings of the view's area kind; none without a chart or a presenter to resolve them.
std::optional<AreaStyleSettings> styleOf(const AreaViewSource* chart, const ViewContext* presenter,
                                         int32_t kind) {
  // Settings are returned only when the presenter is present too, which is why the callers use
  // m_presenter without testing it again.
  if (!chart || !presenter) return std::nullopt;
  return chart->areaStyle(kind);
}

}  // namespace

uint32_t ChartAreaView::backgroundColor() const {
  const std::optional<AreaStyleSettings> settings = styleOf(m_chart, m_presenter, m_kind);
  if (!settings) return 0;
  const uint32_t argb = m_presenter->styleColorArgb(settings->back);
  // Transparency clears the alpha byte and keeps the colour: 0xFF336699 becomes 0x00336699.
  return settings->transparent ? argb & 0x00FFFFFFu : argb;
}

uint32_t ChartAreaView::borderColor() const {
  const std::optional<AreaStyleSettings> settings = styleOf(m_chart, m_presenter, m_kind);
  if (!settings) return 0;
  return m_presenter->styleColorArgb(settings->borderColor);
}

BorderSpec ChartAreaView::border() const {
  const std::optional<AreaStyleSettings> settings = styleOf(m_chart, m_presenter, m_kind);
  if (!settings) return BorderSpec();
  return m_presenter->styleBorder(settings->border);
}

core::Font ChartAreaView::font() const {
  core::Font font = chartStyleFont();
  if (m_chart)
    if (std::optional<core::Font> own = m_chart->areaFont(m_kind)) font = *own;
  // The area's own font can itself be automatic, so the check comes after it has replaced the
  // default.
  return font.isAutomatic() ? chartStyleFont() : font;
}

uint32_t ChartAreaView::textColor() const {
  // The platform's style colour -3 stands for the text colour of areas without one of their own.
  core::Color color(core::CompositeID::predefined(-3));
  if (m_chart)
    if (std::optional<core::Color> own = m_chart->areaTextColor(m_kind)) color = *own;
  // Without a presenter the text falls back to opaque black, while the background and border
  // colours fall back to 0.
  return m_presenter ? m_presenter->styleColorArgb(color) : 0xFF000000u;
}

tql::WString ChartAreaView::text() const {
  return m_chart ? drawableText(m_chart->titleText()) : tql::WString();
}

AreaPlacement ChartAreaView::placementFractions() const {
  AreaPlacement placement;
  if (!m_chart) return placement;
  core::Numeric left;
  core::Numeric top;
  core::Numeric right;
  core::Numeric bottom;
  m_chart->areaCoordinates(m_kind, left, top, right, bottom);
  placement.left = static_cast<float>(left.toDouble());
  placement.top = static_cast<float>(top.toDouble());
  // Right and bottom are insets from the far edges, not coordinates: left 0.1 and right 0.2 give
  // width 0.7. The subtraction is done in core::Numeric, and only its result is narrowed to float.
  placement.width = static_cast<float>((core::Numeric(1) - left - right).toDouble());
  placement.height = static_cast<float>((core::Numeric(1) - top - bottom).toDouble());
  return placement;
}

}  // namespace chart
