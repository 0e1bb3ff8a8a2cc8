/*
 * Answers what the area views ask about a chart by calling the matching getter of its main
 * interface. Nothing is cached, so an answer shows the chart as it is at the time of the call, and
 * the chart must outlive this object. An area number picks among the whole chart, plot, legend and
 * title getters, while a role or a flag picks the scale, axis or reference collection.
 */
#include "interactive/ChartAreaViewSource.h"

#include "engine/ChartSelectedObjects.h"
#include "engine/IChart.h"
#include "engine/IChartToolTipSettings.h"
#include "platform/com/ComPtr.h"
#include "render_model/ChartAreaView.h"

namespace chart {

// The four values are read as one set: transparency, back colour, border, border colour. An
// unknown area gives no value instead of a default style.
std::optional<AreaStyleSettings> ChartAreaViewSource::areaStyle(int32_t kind) const {
  IChart& c = *m_chart;
  switch (kind) {
    case ChartAreaView::kWholeChart:
      return AreaStyleSettings{c.getTransparent(), c.getBackColor(), c.getBorder(),
                               c.getBorderColor()};
    case ChartAreaView::kPlot:
      return AreaStyleSettings{c.getPlotAreaTransparent(), c.getPlotAreaBackColor(),
                               c.getPlotAreaBorder(), c.getPlotAreaBorderColor()};
    case ChartAreaView::kLegend:
      return AreaStyleSettings{c.getLegendAreaTransparent(), c.getLegendAreaBackColor(),
                               c.getLegendAreaBorder(), c.getLegendAreaBorderColor()};
    case ChartAreaView::kTitle:
      return AreaStyleSettings{c.getTitleAreaTransparent(), c.getTitleAreaBackColor(),
                               c.getTitleAreaBorder(), c.getTitleAreaBorderColor()};
    default:
      return std::nullopt;
  }
}

// The whole chart has a style but no font here, so kWholeChart gives no value, as does an unknown
// area. The text colour follows the same rule.
std::optional<core::Font> ChartAreaViewSource::areaFont(int32_t kind) const {
  if (kind == ChartAreaView::kPlot) return m_chart->getPlotAreaFont();
  if (kind == ChartAreaView::kLegend) return m_chart->getLegendAreaFont();
  if (kind == ChartAreaView::kTitle) return m_chart->getTitleAreaFont();
  return std::nullopt;
}

std::optional<core::Color> ChartAreaViewSource::areaTextColor(int32_t kind) const {
  if (kind == ChartAreaView::kPlot) return m_chart->getPlotAreaTextColor();
  if (kind == ChartAreaView::kLegend) return m_chart->getLegendAreaTextColor();
  if (kind == ChartAreaView::kTitle) return m_chart->getTitleAreaTextColor();
  return std::nullopt;
}

// Has no way to report a missing value: the whole chart and unknown areas read as placement 0.
int32_t ChartAreaViewSource::areaPlacement(int32_t kind) const {
  if (kind == ChartAreaView::kPlot) return m_chart->getPlotAreaPlacement();
  if (kind == ChartAreaView::kLegend) return m_chart->getLegendAreaPlacement();
  if (kind == ChartAreaView::kTitle) return m_chart->getTitleAreaPlacement();
  return 0;
}

void ChartAreaViewSource::areaCoordinates(int32_t kind, core::Numeric& left, core::Numeric& top,
                                          core::Numeric& right, core::Numeric& bottom) const {
  // The area number goes to the chart unchecked, unlike in the getters above, so the chart decides
  // what an unknown one yields.
  m_chart->getAreaCoordinates(kind, left, top, right, bottom);
}

tql::WString ChartAreaViewSource::titleText() const { return m_chart->getTitleText(); }

int32_t ChartAreaViewSource::chartType() const { return m_chart->getChartType(); }

bool ChartAreaViewSource::showsDataTable() const { return m_chart->getShowDataTable(); }

IUnknown* ChartAreaViewSource::scale(ScaleSettingsRole role) const {
  switch (role) {
    case ScaleSettingsRole::Points:
      return m_chart->getPointsScale();
    case ScaleSettingsRole::Values:
      return m_chart->getValuesScale();
    // Any role other than points and values is answered with the additional values scale; a newly
    // added role would land here unnoticed, and likewise in axis.
    default:
      return m_chart->getAdditionalValuesScale();
  }
}

IUnknown* ChartAreaViewSource::axis(ScaleSettingsRole role) const {
  switch (role) {
    case ScaleSettingsRole::Points:
      return m_chart->getPointsAxis();
    case ScaleSettingsRole::Values:
      return m_chart->getValuesAxis();
    default:
      return m_chart->getAdditionalValuesAxis();
  }
}

IUnknown* ChartAreaViewSource::referenceLines(bool points) const {
  return points ? m_chart->getPointsReferenceLines() : m_chart->getValuesReferenceLines();
}

IUnknown* ChartAreaViewSource::referenceBands(bool points) const {
  return points ? m_chart->getPointsReferenceBands() : m_chart->getValuesReferenceBands();
}

PopupReferenceSettings ChartAreaViewSource::popupReferenceSettings() const {
  const com::ComPtr<IChartToolTipSettings> common =
      com::queryInterface<IChartToolTipSettings>(m_chart->getCommonSettings());
  // Without common settings the views get the default-constructed settings rather than an error.
  if (!common) return {};
  return PopupReferenceSettings{common->getShowPointsPopupReferenceLine(),
                                common->getShowValuesPopupReferenceLine(),
                                common->getValuesToolTipFillType()};
}

const ChartSelectedObjects* ChartAreaViewSource::selectedObjects() const {
  // The reference taken by the query ends with this statement, so the caller gets a borrowed
  // pointer that it must not release or keep beyond the selection object's life. It is null when
  // the object does not offer the class.
  return com::queryInterface<ChartSelectedObjects>(m_chart->getSelectedObjects()).get();
}

bool ChartAreaViewSource::findPointIndex(int64_t pointId, int32_t& index) const {
  // The return value tells whether the point was found; index should be used only then.
  return m_chart->findPointIndexById(pointId, index);
}

}  // namespace chart
