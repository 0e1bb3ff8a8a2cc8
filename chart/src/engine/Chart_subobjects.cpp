/*
 * Answers are read from m_props or asked of the chart's general methods at each call. Stored
 * colours, lines and fonts come straight from the properties, while default colours and automatic
 * titles go through the getDefault and AutoTitle methods. An edit is closed by endHostChange,
 * which does the undo and change marking; recalculation is a separate request.
 */
#include "Chart.h"
#include "ChartService.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartColorPaletteDescription.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// What the chart's axes, scales and palette descriptions ask of it through their link.

void Chart::recalculateAndRefresh(bool refresh) {
  // The recalculation runs first, so whoever is notified finds its results; with refresh false
  // this method notifies nobody.
  recalculate();
  if (refresh) notifyChanged(nullptr, true);
}

void Chart::beginHostChange() {
  // The host extension learns of a change through its undo record, taken when the change ends.
}

void Chart::endHostChange() { recordUndoAndMarkChanged(); }

void Chart::notifyHostOfSubObjectEdit() { notifyHostExtension(); }

core::KyLine Chart::scaleLines() { return m_props.ScaleLines; }
core::Color Chart::scaleColor() { return m_props.ScaleColor; }
core::Color Chart::defaultGridColor() { return getDefaultGridColor(); }
core::Color Chart::defaultScaleColor() { return getDefaultScaleColor(); }
core::Color Chart::plotAreaBackColor() { return m_props.PlotAreaBackColor; }
core::Color Chart::plotAreaBorderColor() { return m_props.PlotAreaBorderColor; }
core::Color Chart::plotAreaTextColor() { return m_props.PlotAreaTextColor; }
core::Color Chart::defaultPlotAreaTextColor() { return getDefaultTextColor(); }
core::Font Chart::plotAreaFont() { return m_props.PlotAreaFont; }

// The result is returned by value, so it outlives the local title handed to the general method.
tql::WString Chart::autoPointsScaleTitle() {
  tql::WString title;
  return getPointsScaleAutoTitle(title);
}
tql::WString Chart::autoValuesScaleTitle() {
  tql::WString title;
  return getValuesScaleAutoTitle(title);
}
tql::WString Chart::autoSeriesScaleTitle() {
  tql::WString title;
  return getSeriesScaleAutoTitle(title);
}

com::ComPtr<IUnknown> Chart::languageContext() { return com::ComPtr<IUnknown>(m_LanguageContext); }
com::ComPtr<IUnknown> Chart::style() { return m_Style; }

int32_t Chart::paletteColorDemand(IChartColorPaletteDescription* description) {
  return getPaletteColorCount(description);
}

ChartType Chart::chartType() { return chartTypeOf(m_props.ChartType); }

bool Chart::isConnectedPointsType() {
  // The chart:: qualifier is needed: unqualified, the name would find this member, which takes no
  // argument, and the call would not compile.
  return chart::isConnectedPointsType(chartTypeOf(m_props.ChartType));
}


bool Chart::isClassicRendering() { return rendersClassically(); }

}  // namespace chart
