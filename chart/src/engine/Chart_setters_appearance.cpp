/*
 * Changes how a chart looks, from its value labels and frame to its title, legend and plot areas,
 * together with series and point texts and the data source name. A typical setter compares the new
 * value with the one in m_props, stores it, then calls finishChange with step flags, the caller's
 * options and the rectangle concerned. Settings that need nothing more go through setAttribute
 * with the same flags and options; the longer bodies also deal with the host extension, an area or
 * the data. The store comes before finishChange, because the flags ask there for recalculation and
 * redrawing.
 */
#include "Chart.h"
#include "ChartAttributeSetter.h"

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
  // Going through double keeps a large percent from wrapping in 32-bit multiplication, and the
  // 64-bit result has room for the negative answers. Adding 0.5 under floor rounds to the nearest
  // whole: 50 percent gives 127.5, then 128, so the alpha is 127.
  double scaled = static_cast<double>(percent) * 255.0 / 100.0;
  // 0 percent gives 255, 100 gives 0, and 101 gives 255 - 258 = -3, the sign by which
  // setSemitransparencyPercent knows a percent to refuse.
  return 255 - static_cast<int64_t>(std::floor(scaled + 0.5));
}

}  // namespace

// Value labels: the whole sequence on the chart rectangle.

bool Chart::setLabelType(int32_t value, SetOptions options) {
  return setAttribute<attribute::LabelType>(value, kAll, options);
}
void Chart::setLabelFont(const core::Font& value, SetOptions options) {
  setAttribute<attribute::LabelFont>(value, kAll, options);
}
void Chart::setTransparentLabel(bool value, SetOptions options) {
  setAttribute<attribute::TransparentLabel>(value, kAll, options);
}
void Chart::setLabelBackColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::LabelBackColor>(value, kAll, options);
}
void Chart::setLabelBorder(const core::KyBorder& value, SetOptions options) {
  setAttribute<attribute::LabelBorder>(value, kAll, options);
}
void Chart::setLabelBorderColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::LabelBorderColor>(value, kAll, options);
}
void Chart::setLabelDelimiter(const tql::WString& value, SetOptions options) {
  setAttribute<attribute::LabelDelimiter>(value, kAll, options);
}
bool Chart::setLabelLocation(int32_t value, SetOptions options) {
  return setAttribute<attribute::LabelLocation>(value, kAll, options);
}
void Chart::setLabelValueFormat(const core::LocalWString& value, SetOptions options) {
  // Stored without a comparison, so an equal format still runs the full set of steps.
  m_props.LabelValueFormat = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelPercentFormat(const core::LocalWString& value, SetOptions options) {
  m_props.LabelPercentFormat = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}
void Chart::setLabelTextColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::LabelTextColor>(value, kAll, options);
}

// A refused value returns false and changes nothing; a value equal to the stored one returns true
// with no step run. True therefore means that the chart holds the value, not that it changed.
bool Chart::setOrientation(int32_t value, SetOptions options) {
  if (refusesAttributeValue<attribute::Orientation>(value)) return false;
  if (!storeIfChanged(m_props.Orientation, value)) return true;
  // Of the caller's options only the rectangle is passed on. The notify flag is held back for the
  // type check below; handing over the options whole would bypass that check.
  finishChange(kRecalculate | kInvalidRect, SetOptions::silent().reportingInto(options.invalid),
               m_AreasLayout.bounds());
  // Orientation matters for drawing only to the types drawn in depth.
  if (options.notify && isIsometricType(chartTypeOf(m_props.ChartType)))
    notifyChanged(nullptr, true);
  return true;
}

void Chart::setTitleText(const core::LocalWString& value, SetOptions options) {
  // Not compared with the old text, like the label formats: each call runs the steps.
  m_props.TitleText = value;
  finishChange(kNoUndo, options, m_AreasLayout.bounds());
}

// The chart's own frame: the host extension hears of it first, since it may draw the frame itself.

void Chart::setTransparent(bool value, SetOptions options) {
  // The extension is told outside the comparison, so it hears the value even when the chart
  // already holds it. A chart without an extension skips this and goes on to its own copy.
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setTransparent(value);
  if (storeIfChanged(m_props.Transparent, value))
    finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}
void Chart::setBackColor(const core::Color& value, SetOptions options) {
  // The colour is stored even while the chart is transparent, so it is in place once
  // setTransparent(false) arrives.
  if (!storeIfChanged(m_props.BackColor, value)) return;
  // A transparent chart shows no background of its own: nothing to repaint.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.Transparent),
               m_AreasLayout.bounds());
}
void Chart::setBorder(const core::KyBorder& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setBorder(value);
  // An equal border ends only the chart's own part; the extension has been told by now.
  if (!storeIfChanged(m_props.Border, value)) return;
  // Transparent decides only about the notification; finishChange is called either way.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.Transparent),
               m_AreasLayout.bounds());
}
void Chart::setBorderColor(const core::Color& value, SetOptions options) {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->setBorderColor(value);
  if (storeIfChanged(m_props.BorderColor, value))
    finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}

// Title area.

void Chart::setTitleAreaTransparent(bool value, SetOptions options) {
  setAttribute<attribute::TitleAreaTransparent>(value, kNoRecalculate, options);
}
void Chart::setTitleAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBackColor, value)) return;
  // The same rule as for the chart background, but read from the title area's own flag.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.TitleAreaTransparent),
               m_AreasLayout.bounds());
}
void Chart::setTitleAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBorder, value)) return;
  // applyAreaBorder is given the area and no border, so the new value must already be in m_props.
  // It runs before finishChange so that the redraw asked for there comes after the area has its
  // border.
  applyAreaBorder(kAreaTitle);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setTitleAreaBorderColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.TitleAreaBorderColor, value)) return;
  // Only the title's rectangle is concerned, and a hidden title has nothing to repaint, so the
  // notification depends on getShowTitle.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(getShowTitle()), areaRect(kAreaTitle));
}
void Chart::setTitleAreaTextColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::TitleAreaTextColor>(value, kNoRecalculateNoUndo, options, kAreaTitle);
}
// A font changes the size of the text, so the flags leave recalculation in; the text colour above
// changes no size and leaves it out.
void Chart::setTitleAreaFont(const core::Font& value, SetOptions options) {
  setAttribute<attribute::TitleAreaFont>(value, kNoUndo, options);
}

// Legend area.

void Chart::setLegendAreaTransparent(bool value, SetOptions options) {
  setAttribute<attribute::LegendAreaTransparent>(value, kNoRecalculate, options, kAreaLegend);
}
void Chart::setLegendAreaBackColor(const core::Color& value, SetOptions options) {
  if (!storeIfChanged(m_props.LegendAreaBackColor, value)) return;
  // Here the rectangle is the legend's own, while the title background passes the bounds of the
  // whole layout.
  finishChange(kNoRecalculateNoUndo, options.notifyingOnlyIf(!m_props.LegendAreaTransparent),
               areaRect(kAreaLegend));
}
void Chart::setLegendAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.LegendAreaBorder, value)) return;
  // Same order as for the title border: store, apply to the area, then finish.
  applyAreaBorder(kAreaLegend);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setLegendAreaBorderColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::LegendAreaBorderColor>(value, kNoRecalculateNoUndo, options, kAreaLegend);
}
void Chart::setLegendAreaTextColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::LegendAreaTextColor>(value, kNoRecalculateNoUndo, options, kAreaLegend);
}
void Chart::setLegendAreaFont(const core::Font& value, SetOptions options) {
  setAttribute<attribute::LegendAreaFont>(value, kNoUndo, options);
}

// Plot area.

void Chart::setPlotAreaBorder(const core::KyBorder& value, SetOptions options) {
  if (!storeIfChanged(m_props.PlotAreaBorder, value)) return;
  applyAreaBorder(kAreaPlot);
  finishChange(kNoRecalculateNoUndo, options, m_AreasLayout.bounds());
}
void Chart::setPlotAreaBorderColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::PlotAreaBorderColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setPlotAreaTextColor(const core::Color& value, SetOptions options) {
  setAttribute<attribute::PlotAreaTextColor>(value, kNoRecalculateNoUndo, options, kAreaPlot);
}
void Chart::setPlotAreaFont(const core::Font& value, SetOptions options) {
  setAttribute<attribute::PlotAreaFont>(value, kNoUndo, options);
}

// Scale, smoothing and semitransparency.

void Chart::setShowScale(bool value, SetOptions options) {
  setAttribute<attribute::ShowScale>(value, kAll, options);
}
bool Chart::setSplineMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::SplineMode>(value, kAll, options);
}
void Chart::setSplineStrain(int32_t value, SetOptions options) {
  setAttribute<attribute::SplineStrain>(value, kAll, options);
}
bool Chart::setSemitransparencyMode(int32_t value, SetOptions options) {
  return setAttribute<attribute::SemitransparencyMode>(value, kAll, options);
}
// Takes transparency but stores opacity, so 0 percent is kept as 255 and 100 percent as 0. Above
// 100 percent the old alpha stays, no step runs and the caller gets no sign of it.
void Chart::setSemitransparencyPercent(uint32_t percent, SetOptions options) {
  int64_t alpha = alphaOfPercent(percent);
  if (alpha < 0) return;
  // Past the check the alpha lies between 0 and 255, so narrowing it to 32 bits loses nothing.
  if (storeIfChanged(m_props.SemitransparencyAlpha, static_cast<int32_t>(alpha)))
    finishChange(kAll, options, m_AreasLayout.bounds());
}

// Design-time state.

void Chart::setSeriesInRows(bool value, SetOptions options) {
  // The flag is stored before the reload, which has to fill series and points by the new
  // direction, and finishChange comes last so that its steps follow the refill. Without a bound
  // host only the flag changes and the steps run.
  if (!storeIfChanged(m_SeriesInRowsRaw, value)) return;
  // Rows and columns swap roles: a bound chart refills its series and points.
  if (m_hostBinding.isBound()) reloadFromHost(true, true, false);
  finishChange(kNoRecalculate, options, m_AreasLayout.bounds());
}

// The comparison uses the index as given, before it is limited. With 3 series and 2 stored, a call
// with 7 counts as a change, is limited to 2 again and still runs the steps.
void Chart::setCurrentSeries(int32_t value, SetOptions options) {
  if (!storeIfChanged(m_props.CurrentSeries, value)) return;
  // An index past the end becomes the last series, or -1 when there are no series. A negative
  // index is below the count and is kept as given.
  if (m_props.CurrentSeries >= m_data.own().SeriesCount)
    m_props.CurrentSeries = m_data.own().SeriesCount > 0 ? m_data.own().SeriesCount - 1 : -1;
  finishChange(kUndoAlways | kInvalidRect | kRedraw, options, m_AreasLayout.bounds());
}

// The undo flag here is kUndoOnRequest, where setCurrentSeries uses kUndoAlways, and the change
// concerns the plot area alone.
void Chart::setCurrentPoint(int32_t value, SetOptions options) {
  setAttribute<attribute::CurrentPoint>(value, kUndoOnRequest | kInvalidRect | kRedraw, options,
                                        kAreaPlot);
}

void Chart::setSeriesText(int32_t series, const core::LocalWString& text, SetOptions options,
                          bool quiet) {
  // The own data is written whatever data set is shown: the sample data follows through
  // setSeriesData. An index that names no own series leaves the chart as it was.
  if (series != kSummarySeries &&
      (series < 0 || series >= m_data.own().SeriesCount || !m_data.own().Series.contains(series)))
    return;
  // The record is read whole, changed in its text and written back, so the series keeps its other
  // settings. TextGiven has to be set together with Text, as it records that the text was
  // supplied.
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, !quiet);
  // A quiet call leaves out both undo and redraw, whatever the options say, and setSeriesData is
  // told the same through its last argument. Neither form asks finishChange for recalculation.
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, m_AreasLayout.bounds());
}

void Chart::setPointText(int32_t point, const core::LocalWString& text, SetOptions options,
                         bool quiet) {
  // Being below PointCount is not enough: an index can be in range and have no entry in Points.
  // Unlike setSeriesText, there is no special index that passes these checks.
  if (point < 0 || point >= m_data.own().PointCount || !m_data.own().Points.contains(point)) return;
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.setTextGiven(true);
  setPointData(point, record, !quiet);
  uint32_t steps = kMarkChanged | kInvalidRect;
  if (!quiet) steps |= kUndoOnRequest | kRedraw;
  finishChange(steps, options, m_AreasLayout.bounds());
}

// Returns true only for an empty name, which clears the source. Other names return false, whether
// a data host is attached, no extension exists, or the extension was asked for its binder.
bool Chart::setDataSourceName(const tql::WString& name, bool detachFlag) {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  bool accepted = false;
  if (name.empty()) {
    // Detaching is needed only while a data object is held; clearing the name of an unattached
    // chart goes straight on.
    if (m_hostBinding.dataObject()) detachDataHost(detachFlag);
    accepted = true;
  } else if (m_hostBinding.dataObject()) {
    // The chart learns of a data host only through a binder of the host, and this build's hosts
    // offer none; a data host that cannot be asked does not take the name.
    accepted = false;
  } else {
    // This exit comes before the undo record and markChanged, so without an extension a refused
    // name leaves the chart unmarked.
    if (!extension) return false;
    com::ComPtr<IUnknown> binder;
    extension->getDataSourceBinder(binder.put());
    // Without a binder the name cannot be bound.
    accepted = false;
  }
  if (extension) extension->recordUndo();
  // A refused name still marks the chart changed, but the stored name and the paint layers stay as
  // they were.
  if (!accepted) {
    markChanged();
    return false;
  }
  // The caller may pass a reference to m_DataSourceName itself; the address check skips assigning
  // the string to itself.
  if (&name != &m_DataSourceName) m_DataSourceName = name;
  markChanged();
  // The layers are dropped before the view is invalidated, so the repaint cannot reuse a picture
  // made with the old source.
  dropPaintLayers();
  if (extension) extension->invalidateView();
  return true;
}

bool Chart::setAutoSeriesSeparation(int32_t value, SetOptions options) {
  // Only the refusal is checked. An accepted value is stored uncompared and runs the full steps
  // even if it is the one already held.
  if (refusesAttributeValue<attribute::AutoSeriesSeparation>(value)) return false;
  m_props.AutoSeriesSeparation = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
  return true;
}
void Chart::setHideBaseValue(bool value, SetOptions options) {
  m_props.HideBaseValue = value;
  finishChange(kAll, options, m_AreasLayout.bounds());
}

}  // namespace chart
