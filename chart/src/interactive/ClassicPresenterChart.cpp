/*
 * Answers the presenter's questions by calling the chart and turning its out-parameters into
 * return values. Rectangles, lists and texts start as default-constructed locals and go back as
 * the chart left them, so a call that writes nothing yields the default value. The objects the
 * chart hands out are queried for the interface the presenter wants.
 */
#include "interactive/ClassicPresenterChart.h"

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartToolTipSettings.h"
#include "paint/ChartHitRegion.h"
#include "paint/HitRecord.h"

namespace chart {

core::Rect ClassicPresenterChart::areaFrame(int32_t area) const {
  core::Rect rect;
  m_chart.getAreaFrameRect(area, rect.left, rect.top, rect.right, rect.bottom);
  return rect;
}

core::Rect ClassicPresenterChart::presenterPlotRect() const {
  core::Rect rect;
  m_chart.getPresenterPlotRect(rect);
  return rect;
}

std::vector<ChartHitRegion> ClassicPresenterChart::plotHitRegions() const {
  std::vector<ChartHitRegion> out;
  m_chart.getHitRegions(out);
  return out;
}

std::vector<ChartHitRegion> ClassicPresenterChart::legendHitRegions() const {
  std::vector<ChartHitRegion> out;
  // The legend's regions are the ones the chart keeps as its secondary set, apart from those
  // getHitRegions gives.
  m_chart.getSecondaryHitRegions(out);
  return out;
}

std::vector<DrawnPoint> ClassicPresenterChart::drawnPoints() const {
  std::vector<DrawnPoint> out;
  m_chart.getDrawnPoints(out);
  return out;
}

tql::WString ClassicPresenterChart::trendlineLegendText(int64_t seriesKey, int32_t number) const {
  // The result of getTrendline lives until the end of this statement, so its raw pointer stays
  // valid for the query; line then holds a reference of its own.
  com::ComPtr<ITrendline> line =
      com::queryInterface<ITrendline>(m_chart.getTrendline(seriesKey, number).get());
  return line ? line->legendText() : tql::WString();
}

tql::WString ClassicPresenterChart::pointTitle(int32_t point) const {
  tql::WString text;
  m_chart.getPointTitle(text, point);
  return text;
}

tql::WString ClassicPresenterChart::seriesTitle(int32_t series) const {
  tql::WString text;
  m_chart.getSeriesTitle(text, series);
  return text;
}

com::ComPtr<IGaugeQualityBandCollection> ClassicPresenterChart::gaugeQualityBands() const {
  return com::queryInterface<IGaugeQualityBandCollection>(m_chart.getGaugeChartQualityBands());
}

com::ComPtr<IChartToolTipSettings> ClassicPresenterChart::toolTipSettings() const {
  return com::queryInterface<IChartToolTipSettings>(m_chart.getCommonSettings());
}

}  // namespace chart
