#include "render_model/ChartAreaView.h"

#include "engine/IChart.h"
#include "module/ModuleStatics.h"
#include "paint/DrawableText.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// The settings of one area kind that its style reads.
struct AreaSettings {
  bool transparent = false;
  core::Color back;
  core::KyBorder border;
  core::Color borderColor;
};

bool readSettings(IChart& chart, int32_t kind, AreaSettings& out) {
  switch (kind) {
    case ChartAreaView::kWholeChart:
      out = AreaSettings{chart.getTransparent(), chart.getBackColor(), chart.getBorder(),
                         chart.getBorderColor()};
      return true;
    case ChartAreaView::kPlot:
      out = AreaSettings{chart.getPlotAreaTransparent(), chart.getPlotAreaBackColor(),
                         chart.getPlotAreaBorder(), chart.getPlotAreaBorderColor()};
      return true;
    case ChartAreaView::kLegend:
      out = AreaSettings{chart.getLegendAreaTransparent(), chart.getLegendAreaBackColor(),
                         chart.getLegendAreaBorder(), chart.getLegendAreaBorderColor()};
      return true;
    case ChartAreaView::kTitle:
      out = AreaSettings{chart.getTitleAreaTransparent(), chart.getTitleAreaBackColor(),
                         chart.getTitleAreaBorder(), chart.getTitleAreaBorderColor()};
      return true;
    default:
      return false;
  }
}

}  // namespace

uint32_t ChartAreaView::backgroundColor() const {
  AreaSettings settings;
  if (!m_chart || !m_presenter || !readSettings(*m_chart, m_kind, settings)) return 0;
  const uint32_t argb = m_presenter->styleColorArgb(settings.back);
  return settings.transparent ? argb & 0x00FFFFFFu : argb;
}

uint32_t ChartAreaView::borderColor() const {
  AreaSettings settings;
  if (!m_chart || !m_presenter || !readSettings(*m_chart, m_kind, settings)) return 0;
  return m_presenter->styleColorArgb(settings.borderColor);
}

BorderSpec ChartAreaView::border() const {
  AreaSettings settings;
  if (!m_chart || !m_presenter || !readSettings(*m_chart, m_kind, settings)) return BorderSpec();
  return m_presenter->styleBorder(settings.border);
}

core::Font ChartAreaView::font() const {
  core::Font font = chartStyleFont();
  if (m_chart) {
    if (m_kind == kPlot) font = m_chart->getPlotAreaFont();
    if (m_kind == kLegend) font = m_chart->getLegendAreaFont();
    if (m_kind == kTitle) font = m_chart->getTitleAreaFont();
  }
  return font.isAutomatic() ? chartStyleFont() : font;
}

uint32_t ChartAreaView::textColor() const {
  // The platform's style colour -3 stands for the text colour of areas without one of their own.
  core::Color color(core::CompositeID::predefined(-3));
  if (m_chart) {
    if (m_kind == kPlot) color = m_chart->getPlotAreaTextColor();
    if (m_kind == kLegend) color = m_chart->getLegendAreaTextColor();
    if (m_kind == kTitle) color = m_chart->getTitleAreaTextColor();
  }
  return m_presenter ? m_presenter->styleColorArgb(color) : 0xFF000000u;
}

tql::WString ChartAreaView::text() const {
  return m_chart ? drawableText(m_chart->getTitleText()) : tql::WString();
}

AreaPlacement ChartAreaView::placementFractions() const {
  AreaPlacement placement;
  if (!m_chart) return placement;
  core::Numeric left;
  core::Numeric top;
  core::Numeric right;
  core::Numeric bottom;
  m_chart->getAreaCoordinates(m_kind, left, top, right, bottom);
  placement.left = static_cast<float>(left.toDouble());
  placement.top = static_cast<float>(top.toDouble());
  placement.width = static_cast<float>((core::Numeric(1) - left - right).toDouble());
  placement.height = static_cast<float>((core::Numeric(1) - top - bottom).toDouble());
  return placement;
}

}  // namespace chart
