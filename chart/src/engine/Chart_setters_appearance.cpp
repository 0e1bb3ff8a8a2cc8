#include "Chart.h"

#include <cmath>
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartTypePredicates.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

using namespace change_step;

// Percent of transparency as the alpha of the drawing target; negative above 100 percent.
int64_t alphaOfPercent(uint32_t percent) {
  double scaled = static_cast<double>(percent) * 255.0 / 100.0;
  return 255 - static_cast<int64_t>(std::floor(scaled + 0.5));
}

}  // namespace

// Value labels: the whole sequence on the chart rectangle.

void Chart::setLabelType(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.LabelType, value)) finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelFont(const core::Font& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelFont, value)) finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setTransparentLabel(bool value, SetOptions options) {
  if (storeIfChanged(m_props.TransparentLabel, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelBackColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelBackColor, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelBorder(const core::KyBorder& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelBorder, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelBorderColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelBorderColor, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelDelimiter(const tql::WString& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelDelimiter, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelLocation(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.LabelLocation, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelValueFormat(const core::LocalWString& value, SetOptions options) {
  m_props.LabelValueFormat = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelPercentFormat(const core::LocalWString& value, SetOptions options) {
  m_props.LabelPercentFormat = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelTextColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.LabelTextColor, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}

void Chart::setOrientation(int32_t value, SetOptions options) {
  if (!storeIfChanged(m_props.Orientation, value)) return;
  finishChange(kRecalculate | kInvalidRect, SetOptions::silent().reportingInto(options.invalid),
               m_AreasLayout.bounds());
  // Orientation matters for drawing only to the types drawn in depth.
  if (options.notify && isIsometricType(chartTypeOf(m_props.ChartType))) notifyChanged(nullptr, true);
}

void Chart::setTitleText(const core::LocalWString& value, SetOptions options) {
  m_props.TitleText = value;
  finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// The chart's own frame: the host extension hears of it first, since it may draw the frame itself.

void Chart::setTransparent(bool value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->setTransparent(value);
  if (storeIfChanged(m_props.Transparent, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.BackColor, value)) return;
  // A transparent chart shows no background of its own: nothing to repaint.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.Transparent), m_AreasLayout.bounds());
}
void Chart::setBorder(const core::KyBorder& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->setBorder(value);
  if (!storeIfChanged(m_props.Border, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.Transparent), m_AreasLayout.bounds());
}
void Chart::setBorderColor(const core::Color& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->setBorderColor(value);
  if (storeIfChanged(m_props.BorderColor, value))
    finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}

// Title area.

void Chart::setTitleAreaTransparent(bool value, SetOptions options) {
  if (storeIfChanged(m_props.TitleAreaTransparent, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setTitleAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBackColor, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.TitleAreaTransparent), m_AreasLayout.bounds());
}
void Chart::setTitleAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBorder, value)) return;
  applyAreaBorder(kAreaTitle);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setTitleAreaBorderColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBorderColor, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(getShowTitle()), areaRect(kAreaTitle));
}
void Chart::setTitleAreaTextColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.TitleAreaTextColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaTitle));
}
void Chart::setTitleAreaFont(const core::Font& value, SetOptions options) {
  if (storeIfChanged(m_props.TitleAreaFont, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// Legend area.

void Chart::setLegendAreaTransparent(bool value, SetOptions options) {
  if (storeIfChanged(m_props.LegendAreaTransparent, value))
    finishChange(kNoRecalculate, options, areaRect(kAreaLegend));
}
void Chart::setLegendAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.LegendAreaBackColor, value)) return;
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.LegendAreaTransparent), areaRect(kAreaLegend));
}
void Chart::setLegendAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.LegendAreaBorder, value)) return;
  applyAreaBorder(kAreaLegend);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setLegendAreaBorderColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.LegendAreaBorderColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaLegend));
}
void Chart::setLegendAreaTextColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.LegendAreaTextColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaLegend));
}
void Chart::setLegendAreaFont(const core::Font& value, SetOptions options) {
  if (storeIfChanged(m_props.LegendAreaFont, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// Plot area.

void Chart::setPlotAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.PlotAreaBorder, value)) return;
  applyAreaBorder(kAreaPlot);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setPlotAreaBorderColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.PlotAreaBorderColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setPlotAreaTextColor(const core::Color& value, SetOptions options) {
  if (storeIfChanged(m_props.PlotAreaTextColor, value))
    finishChange(kNoRecalculateNoUndo, options, areaRect(kAreaPlot));
}
void Chart::setPlotAreaFont(const core::Font& value, SetOptions options) {
  if (storeIfChanged(m_props.PlotAreaFont, value))
    finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// Scale, smoothing and semitransparency.

void Chart::setShowScale(bool value, SetOptions options) {
  if (storeIfChanged(m_props.ShowScale, value)) finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setSplineMode(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.SplineMode, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setSplineStrain(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.SplineStrain, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setSemitransparencyMode(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.SemitransparencyMode, value))
    finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setSemitransparencyPercent(uint32_t percent, SetOptions options) {
  int64_t alpha = alphaOfPercent(percent);
  if (alpha < 0) return;
  if (storeIfChanged(m_props.SemitransparencyAlpha, static_cast<int32_t>(alpha)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}

// Design-time state.

void Chart::setSeriesInRows(bool value, SetOptions options) {
  if (!storeIfChanged(m_SeriesInRowsRaw, value)) return;
  // Rows and columns swap roles: a bound chart refills its series and points.
  if (m_hostBound) reloadFromHost(true, true, false);
  finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}

void Chart::setCurrentSeries(int32_t value, SetOptions options) {
  if (!storeIfChanged(m_props.CurrentSeries, value)) return;
  if (m_props.CurrentSeries >= m_StoredSeriesCount)
    m_props.CurrentSeries = m_StoredSeriesCount > 0 ? m_StoredSeriesCount - 1 : -1;
  finishChange(kUndoAlways | kInvalidRect | kRedraw, options, m_AreasLayout.bounds());
}

void Chart::setCurrentPoint(int32_t value, SetOptions options) {
  if (storeIfChanged(m_props.CurrentPoint, value))
    finishChange(kUndoOnRequest | kInvalidRect | kRedraw, options, areaRect(kAreaPlot));
}

void Chart::setSeriesText(int32_t series, const core::LocalWString& text, SetOptions options, bool quiet) {
  // The own data is written whatever data set is shown: the sample data follows through
  // setSeriesData. An index that names no own series leaves the chart as it was.
  if (series != kSummarySeries && (series < 0 || series >= m_StoredSeriesCount || !m_SeriesList.contains(series)))
    return;
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, !quiet);
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, m_AreasLayout.bounds());
}

void Chart::setPointText(int32_t point, const core::LocalWString& text, SetOptions options, bool quiet) {
  if (point < 0 || point >= m_StoredPointCount || !m_PointList.contains(point)) return;
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.TextGiven = true;
  setPointData(point, record, !quiet);
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, m_AreasLayout.bounds());
}

bool Chart::setDataSourceName(const tql::WString& name, bool detachFlag) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  bool accepted = false;
  if (name.empty()) {
    if (m_dataHost) detachDataHost(detachFlag);
    accepted = true;
  } else if (m_dataHost) {
    // The chart learns of a data host only through a binder of the host, and this build's hosts
    // offer none; a data host that cannot be asked does not take the name.
    accepted = false;
  } else {
    if (!extension) return false;
    com::ComPtr<IUnknown> binder;
    extension->getDataSourceBinder(binder.put());
    // Without a binder the name cannot be bound.
    accepted = false;
  }
  if (extension) extension->recordUndo();
  if (!accepted) {
    markChanged();
    return false;
  }
  if (&name != &m_DataSourceName) m_DataSourceName = name;
  markChanged();
  dropPaintLayers();
  if (extension) extension->invalidateView();
  return true;
}

void Chart::setAutoSeriesSeparation(int32_t value, SetOptions options) {
  m_props.AutoSeriesSeparation = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setHideBaseValue(bool value, SetOptions options) {
  m_props.HideBaseValue = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}

}  // namespace chart
