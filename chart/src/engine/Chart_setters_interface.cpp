#include "Chart.h"
#include "ChartAttributeSetter.h"

#include <cmath>
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartTypePredicates.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

// The main interface's single-value setters: they never record undo and hand back no rectangle;
// each runs a fixed part of the change sequence.

namespace {

using namespace change_step;

// Compare, store, recalculate, report, redraw.
constexpr uint32_t kFull = kRecalculate | kMarkChanged | kRedraw;
// The same without recalculation.
constexpr uint32_t kNoRecalc = kMarkChanged | kRedraw;

}  // namespace

template <class Row>
void Chart::setNotified(const typename Row::Type& value, uint32_t steps) {
  setAttribute<Row>(value, steps, SetOptions::notifying(nullptr));
}

void Chart::finishNotifiedChange(uint32_t steps) {
  finishChange(steps, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

void Chart::setChartTypeNotify(int32_t value) {
  if (refusesAttributeValue<attribute::ChartType>(value)) return;
  if (m_props.ChartType != value || m_ResetStamp == 0) renewResetStamp();
  m_props.ChartType = value;
  finishChange(kFull, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartTypeChanged();
}

// Full class.

// No recalculation.

// Redrawn only while the change can be seen.

void Chart::setBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(m_props.BackColor, value)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr).notifyingOnlyIf(!m_props.Transparent),
               m_AreasLayout.bounds());
}
void Chart::setTitleAreaBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(m_props.TitleAreaBackColor, value)) return;
  finishChange(kNoRecalc,
               SetOptions::notifying(nullptr).notifyingOnlyIf(!m_props.TitleAreaTransparent),
               m_AreasLayout.bounds());
}
void Chart::setLegendAreaBackColorNotify(const core::Color& value) {
  if (!storeIfChanged(m_props.LegendAreaBackColor, value)) return;
  finishChange(kNoRecalc,
               SetOptions::notifying(nullptr).notifyingOnlyIf(!m_props.LegendAreaTransparent),
               m_AreasLayout.bounds());
}
void Chart::setTitleAreaBorderColorNotify(const core::Color& value) {
  if (!storeIfChanged(m_props.TitleAreaBorderColor, value)) return;
  finishChange(kNoRecalc, SetOptions::notifying(nullptr).notifyingOnlyIf(getShowTitle()),
               m_AreasLayout.bounds());
}

// Area borders: the area takes up the new border before the change is reported.

void Chart::setTitleAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(m_props.TitleAreaBorder, value)) return;
  applyAreaBorder(kAreaTitle);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setLegendAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(m_props.LegendAreaBorder, value)) return;
  applyAreaBorder(kAreaLegend);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setPlotAreaBorderNotify(const core::KyBorder& value) {
  if (!storeIfChanged(m_props.PlotAreaBorder, value)) return;
  applyAreaBorder(kAreaPlot);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

// No comparison: texts in several languages, and the series separation.

void Chart::setLabelValueFormatNotify(const core::LocalWString& value) {
  m_props.LabelValueFormat = value;
  finishChange(kFull, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setLabelPercentFormatNotify(const core::LocalWString& value) {
  m_props.LabelPercentFormat = value;
  finishChange(kFull, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setAutoSeriesSeparationNotify(int32_t value) {
  if (refusesAttributeValue<attribute::AutoSeriesSeparation>(value)) return;
  m_props.AutoSeriesSeparation = value;
  finishChange(kFull, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setHideBaseValueNotify(bool value) {
  m_props.HideBaseValue = value;
  finishChange(kFull, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

// Their own sequences.

void Chart::setTransparentNotify(bool value) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setTransparent(value);
  setNotified<attribute::Transparent>(value, kNoRecalc);
}
void Chart::setOrientationNotify(int32_t value) {
  if (refusesAttributeValue<attribute::Orientation>(value)) return;
  if (!storeIfChanged(m_props.Orientation, value)) return;
  recalculate();
  // Orientation matters for drawing only to the types drawn in depth.
  if (isIsometricType(chartTypeOf(m_props.ChartType))) notifyChanged(nullptr, true);
}

// Forwarders to the protocol setters: notify, no undo, a scratch rectangle.

void Chart::setLabelDelimiterNotify(const tql::WString& value) {
  core::Rect scratch;
  setLabelDelimiter(value, SetOptions::notifying(&scratch));
}
void Chart::setShowTitleNotify(bool value) {
  core::Rect scratch;
  setShowTitle(value, SetOptions::notifying(&scratch));
}
void Chart::setShowLegendNotify(bool value) {
  core::Rect scratch;
  setShowLegend(value, SetOptions::notifying(&scratch));
}
void Chart::setTitleTextNotify(const core::LocalWString& value) {
  core::Rect scratch;
  setTitleText(value, SetOptions::notifying(&scratch));
}
void Chart::setTitleAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setTitleAreaPlacement(value, SetOptions::notifying(&scratch));
}
void Chart::setLegendAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setLegendAreaPlacement(value, SetOptions::notifying(&scratch));
}
void Chart::setPlotAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setPlotAreaPlacement(value, SetOptions::notifying(&scratch));
}
void Chart::setBorderNotify(const core::KyBorder& value) {
  core::Rect scratch;
  setBorder(value, SetOptions::notifying(&scratch));
}
void Chart::setBorderColorNotify(const core::Color& value) {
  core::Rect scratch;
  setBorderColor(value, SetOptions::notifying(&scratch));
}
void Chart::setDataTableFormatNotify(const core::LocalWString& value) {
  core::Rect scratch;
  setDataTableFormat(value, SetOptions::notifying(&scratch));
}
// Texts and values of series and points; the own data is written, the sample data follows.

void Chart::setSeriesTextAt(int32_t series, const core::LocalWString& text) {
  if (series != kSummarySeries &&
      (series < 0 || series >= m_data.own().SeriesCount || !m_data.own().Series.contains(series)))
    return;
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, true);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

void Chart::setPointTextAt(int32_t point, const core::LocalWString& text) {
  if (point < 0 || point >= m_data.own().PointCount || !m_data.own().Points.contains(point)) return;
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.TextGiven = true;
  setPointData(point, record, true);
  finishChange(kNoRecalc, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}

// Design-time operations that forward to the protocol setters.

void Chart::setCurrentSeriesNotify(int32_t series) {
  core::Rect scratch;
  setCurrentSeries(series, SetOptions::notifying(&scratch));
}
void Chart::setCurrentPointWithUndo(int32_t point) {
  if (!storeIfChanged(m_props.CurrentPoint, point)) return;
  finishChange(kUndoAlways | kRedraw, SetOptions::notifying(nullptr), m_AreasLayout.bounds());
}
void Chart::setSeriesTextWithUndo(int32_t series, const core::LocalWString& text) {
  core::Rect scratch;
  setSeriesText(series, text, SetOptions::undoable(&scratch), false);
}
void Chart::setPointTextWithUndo(int32_t point, const core::LocalWString& text) {
  core::Rect scratch;
  setPointText(point, text, SetOptions::undoable(&scratch), false);
}
void Chart::setSeriesInRowsWithUndo(bool value) {
  core::Rect scratch;
  setSeriesInRows(value, SetOptions::undoable(&scratch));
}
void Chart::setDataSourceNameDetaching(const tql::WString& name) { setDataSourceName(name, true); }
void Chart::rebindDataSource() { setDataSourceName(m_DataSourceName, false); }

}  // namespace chart
