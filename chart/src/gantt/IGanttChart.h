#pragma once
// The main interface of a Gantt chart object and its internal interface.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttExportedRegions.h"
#include "gantt/GanttIdSelection.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct IChartItem;
struct IChartItemStore;
struct ITimeScale;
struct IntervalListControl;
struct IntervalListNotifier;
struct IGanttChartDataColumns;
struct IGanttColorSet;
struct LayoutEngine;
struct IGanttDataTableSource;
template <const IID& InterfaceId>
struct IGanttChartId;
using IGanttChartValueID = IGanttChartId<ids::kIID_IGanttChartValueID>;
using IGanttChartIntervalID = IGanttChartId<ids::kIID_IGanttChartIntervalID>;

/// What hosts, scripts and the layout read and change on a Gantt chart: its data tables, the
/// walks over its cells, its stores, its scale settings, its whole interval and its selections.
/// Value keys are (point id << 32) | series id. None of the scale or interval setters recalculates
/// or notifies; the callers that change a setting on behalf of a script do that.
struct IGanttChart : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChart;
  /// Makes this chart a copy of other (see GanttChart::assign).
  virtual void assign(IGanttChart* other) = 0;
  /// Tells the host that the chart changed and asks for a redraw unless updates are suspended.
  virtual void notifyChanged(int32_t unused) = 0;
  /// For an interval held among the own intervals: refreshes the chart and asks for a redraw.
  virtual void intervalChanged(IGanttChartInterval* interval) = 0;
  /// Refreshes the chart and asks for a redraw.
  virtual void dataChanged(int32_t unused1, int32_t unused2) = 0;
  /// The language context, not counted.
  virtual xmob::IXmobFactory* getXmobFactory() = 0;

  virtual GanttLinkRange getLinkRange(uint64_t intervalId) = 0;
  virtual uint32_t getLinkCount(uint64_t intervalId) = 0;
  virtual void removeLinksOf(uint64_t intervalId) = 0;
  virtual void removeLink(IGanttChartLink* link) = 0;
  virtual IGanttChartLink* addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type) = 0;
  virtual GanttIntervalRange getIntervalRange(uint64_t valueId, bool active) = 0;
  virtual uint32_t getIntervalCount(uint64_t valueId, bool active) = 0;
  virtual bool hasIntervals(uint64_t valueId) = 0;
  virtual void removeIntervalsOf(uint64_t valueId) = 0;
  virtual void removeInterval(IGanttChartInterval* interval) = 0;
  virtual IGanttChartInterval* addInterval(uint64_t valueId, bool sample, bool assignId) = 0;
  virtual bool getShowEmptyValues() = 0;
  virtual void setShowEmptyValues(bool value) = 0;
  /// The items of the own stores named by the halves of valueId, or null.
  virtual com::ComPtr<IChartItem> getPointOfKey(uint64_t valueId) = 0;
  virtual com::ComPtr<IChartItem> getSeriesOfKey(uint64_t valueId) = 0;
  /// The walks over the shown cells of the active data; 0 when there is no such cell.
  virtual uint64_t nextValueKey(uint64_t key) = 0;
  virtual uint64_t previousValueKey(uint64_t key) = 0;
  virtual uint64_t nextSiblingValueKey(uint64_t key) = 0;
  virtual uint64_t previousSiblingValueKey(uint64_t key) = 0;
  virtual uint64_t firstValueKeyOfPoint(uint32_t point) = 0;
  virtual uint64_t lastValueKeyOfPoint(uint32_t point) = 0;
  /// The items of the active stores named by the halves of valueId, or null.
  virtual com::ComPtr<IChartItem> getActivePointOfKey(uint64_t valueId) = 0;
  virtual com::ComPtr<IChartItem> getActiveSeriesOfKey(uint64_t valueId) = 0;
  /// The stores, not counted.
  virtual IChartItemStore* getActivePointStore() = 0;
  virtual IChartItemStore* getActiveSeriesStore() = 0;
  /// The time scale, not counted.
  virtual ITimeScale* getTimeScale() = 0;
  virtual IChartItemStore* getPointStore() = 0;
  virtual IChartItemStore* getSeriesStore() = 0;
  virtual IChartItemStore* getSamplePointStore() = 0;
  virtual IChartItemStore* getSampleSeriesStore() = 0;
  /// The background intervals, not counted.
  virtual IntervalListControl* getBackgroundIntervals() = 0;
  /// 0 Fixed, 1 Period, 2 AllData, 3 Auto.
  virtual int32_t getScaleKeeping() = 0;
  virtual void setScaleKeeping(int32_t value) = 0;
  /// A time unit code: 5 second, 10 minute, 20 hour, 30 day, 40 week, 50 month, 60 quarter, 70 year.
  virtual int32_t getPeriodicVariantUnit() = 0;
  virtual void setPeriodicVariantUnit(int32_t value) = 0;
  virtual uint32_t getPeriodicVariantRepetition() = 0;
  virtual void setPeriodicVariantRepetition(uint32_t value) = 0;
  /// The width of one cell of the Fixed scale (in widths of "0") and its time unit.
  virtual void getFixedScale(double& cellWidth, int32_t& unit) = 0;
  virtual void setFixedScale(double cellWidth, int32_t unit) = 0;
  virtual bool getAutoDetectWholeInterval() = 0;
  virtual void setAutoDetectWholeInterval(bool value) = 0;
  /// The interval shown: the frozen one while an interval is dragged, else the whole interval.
  virtual void getDisplayedInterval(core::Date& begin, core::Date& end) = 0;
  /// Stores begin and end, each held to 1 January 1000 .. 1 January 3000, unless the whole
  /// interval is detected automatically and force is clear.
  virtual void setWholeInterval(core::Date begin, core::Date end, bool force) = 0;

  /// The first date in view, for engine (the object's own layout engine or another one).
  virtual core::Date getVisibleBegin(LayoutEngine* engine) = 0;
  /// 0 means: chosen by the compatibility version.
  virtual int32_t getIntervalRepresentation() = 0;
  virtual void setIntervalRepresentation(int32_t value) = 0;

  // Settings. Plain getters and setters: a setter stores and does nothing else.
  /// The automatic texts of the own point (series) store, also while the sample set is shown.
  virtual bool getAutoPointText() = 0;
  virtual void setAutoPointText(bool value) = 0;
  virtual bool getAutoSeriesText() = 0;
  virtual void setAutoSeriesText(bool value) = 0;
  virtual int32_t getVerticalStretch() = 0;
  virtual void setVerticalStretch(int32_t value) = 0;
  virtual bool getVerticalScroll() = 0;
  virtual void setVerticalScroll(bool value) = 0;
  virtual int32_t getValueTextRepresentation() = 0;
  virtual void setValueTextRepresentation(int32_t value) = 0;
  /// The plot area's Title, owned by the chart.
  virtual const core::LocalWString* getPlotAreaTitle() = 0;
  virtual tql::WString getPlotAreaTitleText(std::u16string_view language) = 0;
  virtual void setPlotAreaTitle(const core::LocalWString& title) = 0;
  /// The colour-set role OutboundWholeIntervalColor.
  virtual core::Color getOutboundWholeIntervalColor() = 0;
  virtual void setOutboundWholeIntervalColor(const core::Color& color) = 0;

  virtual void beginUpdate() = 0;
  virtual void endUpdate() = 0;
  /// The background intervals as their notifier, not counted; null when they do not answer it.
  virtual IntervalListNotifier* getBackgroundIntervalList() = 0;
  /// The colour-set role LinkLinesColor.
  virtual core::Color getLinkLinesColor() = 0;
  virtual void setLinkLinesColor(const core::Color& color) = 0;
  /// The line style of the link connectors.
  virtual void setLinkLines(const core::KyLine& line) = 0;
  virtual core::KyLine getLinkLines() = 0;
  /// The own data has links and is the data shown.
  virtual bool hasLinks() = 0;
  /// The own, the shown and the sample data columns, counted.
  virtual com::ComPtr<IGanttChartDataColumns> getDataColumns() = 0;
  virtual com::ComPtr<IGanttChartDataColumns> getActiveDataColumns() = 0;
  virtual com::ComPtr<IGanttChartDataColumns> getSampleDataColumns() = 0;
  virtual int32_t getShowPointsText() = 0;
  virtual void setShowPointsText(int32_t value) = 0;
  virtual int32_t getShowData() = 0;
  virtual void setShowData(int32_t value) = 0;
  /// Settings kept for the host; the chart does not read them.
  virtual bool getHostOption1() = 0;
  virtual void setHostOption1(bool value) = 0;
  virtual bool getHostOption2() = 0;
  virtual void setHostOption2(bool value) = 0;
  /// Two operations that do nothing.
  virtual void emptyOperation1(int32_t unused1, int32_t unused2) = 0;
  virtual void emptyOperation2(int32_t unused1, int32_t unused2) = 0;
  /// The whole interval as stored; the setters neither capture the scroll anchor nor refresh.
  virtual core::Date getBeginOfWholeInterval() = 0;
  virtual core::Date getEndOfWholeInterval() = 0;
  virtual void setBeginOfWholeInterval(core::Date date) = 0;
  virtual void setEndOfWholeInterval(core::Date date) = 0;
  virtual double getFixedScaleCellWidth() = 0;
  virtual void setFixedScaleCellWidth(double width) = 0;
  virtual int32_t getFixedScaleUnit() = 0;
  virtual void setFixedScaleUnit(int32_t unit) = 0;
  /// Set when the binary or XML form has been read.
  virtual bool isLoaded() = 0;
  virtual void setLoaded(bool loaded) = 0;
  /// Passed to the aggregated chart, when there is one.
  virtual void startAnimation() = 0;
  virtual void stopAnimation() = 0;
  /// Keeps (releases) the host's horizontal scroll position.
  virtual void keepHorizontalPosition() = 0;
  virtual void releaseHorizontalPosition() = 0;
  /// The colour set, counted.
  virtual com::ComPtr<IGanttColorSet> getColorSet() = 0;

  // Selections. Modes: 0 multiple, 1 single (one key at most), 2 none; stored as they come.
  virtual int32_t getIntervalSelectionMode() = 0;
  /// Stores the mode and fits the interval selection to it.
  virtual void setIntervalSelectionMode(int32_t mode) = 0;
  virtual void getSelectedIntervals(IdSelection& out) = 0;
  /// Replaces the selection as it comes, without fitting it to the data or the mode.
  virtual void setSelectedIntervals(const IdSelection& selection) = 0;
  virtual int32_t getValueSelectionMode() = 0;
  /// Stores the mode and fits the value selection to it.
  virtual void setValueSelectionMode(int32_t mode) = 0;
  /// A setting kept for the host, stored as it comes.
  virtual int32_t getValueSelectionSetting() = 0;
  virtual void setValueSelectionSetting(int32_t value) = 0;
  virtual void getSelectedValues(IdSelection& out) = 0;
  virtual void setSelectedValues(const IdSelection& selection) = 0;
  // With fireEvent the host's extension hears of a change of the selection (its keys or its
  // current key); without one nothing is fired and the selection still changes.
  /// Every row, the first one current (the previous current key stays current when there was
  /// one); nothing in mode 2. With notifyChart the host is told.
  virtual void selectAllValues(bool notifyChart, bool fireEvent) = 0;
  virtual void clearValueSelection(bool notifyChart, bool fireEvent) = 0;
  /// Adds the key of a row and makes it current; in single mode it replaces the selection.
  /// Nothing in mode 2 or for a key that is no row. With scrollIntoView (and vertical scrolling
  /// on) the row is to come to the middle of the rows in view; with applyScroll the chart then
  /// scrolls its rows and tells its host, or, when the top row stays, tells the host it changed.
  virtual void selectValue(uint64_t key, bool scrollIntoView, bool applyScroll, bool fireEvent) = 0;
  /// Selects an interval of the rows by id, then its value with the same flags (whose event
  /// comes first); nothing in mode 2 or for an id no interval of the rows has.
  virtual void selectInterval(uint64_t intervalId, bool scrollIntoView, bool applyScroll,
                              bool fireEvent) = 0;

  virtual bool getHostOption3() = 0;
  virtual void setHostOption3(bool value) = 0;
  /// A stored 0 is returned as 0 unless resolve is set; then as 1 below compatibility version
  /// 8.3.23 and 2 from it on.
  virtual int32_t getTextPlacement(bool resolve) = 0;
  virtual void setTextPlacement(int32_t value) = 0;
  /// A stored 0 is resolved to 2 below compatibility version 8.3.23 and to 1 from it on.
  virtual int32_t getIntervalTextRepresentation(bool resolve) = 0;
  virtual void setIntervalTextRepresentation(int32_t value) = 0;
  /// The layout draws a line below each point's block of rows.
  virtual bool getPointRowLines() = 0;
  virtual void setPointRowLines(bool value) = 0;
  virtual bool getHostOption4() = 0;
  virtual void setHostOption4(bool value) = 0;
  /// The layout draws a line along the right edge of the point column.
  virtual bool getPointColumnLine() = 0;
  virtual void setPointColumnLine(bool value) = 0;

  // Interval dragging, called by the host's tracking while a drag runs.
  virtual bool isDragging() = 0;
  /// The dragged dates and the top and bottom of the dragged bar.
  virtual void getDragFeedback(core::Date& begin, int32_t& top, core::Date& end,
                               int32_t& bottom) = 0;
  /// One step to the pointer.
  virtual void dragTo(const core::Point& point) = 0;
  /// One step while the pointer is beyond the time axis, by its distance from the axis' edge.
  virtual void autoScrollStep() = 0;
  /// The drag a press at point would start: 0 none, 1 Begin, 2 End, 3 the whole interval.
  virtual int32_t hitTestDrag(const core::Point& point) = 0;
  virtual bool isPointerOutside() = 0;
  /// The dragged dates as text appended to text, shown 15 pixels below the pointer.
  virtual bool getDragToolTip(core::Point& point, core::Font& font, tql::WString& text) = 0;

  // Rows and lookups, as the data-table row source reads them.
  /// The value of key (the shown values with fromActive, else the own ones); with create a
  /// missing one is made and kept, else null.
  virtual com::ComPtr<IGanttChartValue> getValue(uint64_t key, bool fromActive, bool create) = 0;
  /// For the last row of its point: whether a descendant point gives rows.
  virtual bool rowHasChildRows(uint64_t key) = 0;
  /// The rows: the shown cells of the active data in display order.
  virtual std::vector<uint64_t> getValueKeys() = 0;

  // What a host holding only the main interface reaches besides: the time window, the drawn
  // regions, the data-table row source, recalculation, and the rows, lookups and expansion.
  // GanttChart documents each.
  virtual double getPixelsPerSecond(int32_t width, LayoutEngine* engine) = 0;
  virtual double getLastPixelsPerSecond() const = 0;
  virtual void exportDrawnRegions(std::vector<std::shared_ptr<GanttExportedInterval>>& intervals,
                                  std::vector<std::shared_ptr<GanttExportedRow>>& rows,
                                  std::pair<uint64_t, uint64_t>& idPair) = 0;
  virtual int32_t regionIndexAt(const core::Point& point) const = 0;
  virtual com::ComPtr<IGanttDataTableSource> getDataTableSource() const = 0;
  virtual HRESULT recalculate() = 0;
  virtual com::ComPtr<IGanttChartInterval> createIntervalCopy(uint64_t intervalId) = 0;
  virtual void releaseIntervalCopy(IGanttChartInterval* interval) = 0;
  virtual uint32_t getRowCount() = 0;
  virtual uint32_t getVisibleRowCount(IUnknown* layoutResults) = 0;
  virtual void getVisibleValueKeys(IUnknown* layoutResults, std::vector<uint64_t>& out) = 0;
  virtual com::ComPtr<IGanttChartValue> findValueById(IGanttChartValueID* id, bool fromActive) = 0;
  virtual com::ComPtr<IGanttChartInterval> findIntervalByIdObject(IGanttChartIntervalID* id,
                                                                  bool fromActive) = 0;
  /// The first interval with intervalId among the shown (fromActive) or the own intervals, or null.
  virtual com::ComPtr<IGanttChartInterval> findIntervalById(uint64_t intervalId,
                                                            bool fromActive) = 0;
  virtual com::ComPtr<IGanttChartInterval> findIntervalInValue(uint64_t key, uint64_t intervalId,
                                                               bool fromActive) = 0;
  virtual bool pointHasChildRows(uint32_t point) = 0;
  virtual bool setPointExpanded(uint32_t point, bool expand, bool recursive) = 0;

 protected:
  ~IGanttChart() = default;
};

/// The own tables themselves (not copies and never the sample ones), for the layout and the
/// readers of the chart's forms.
struct GanttChartInternal : IUnknown {
  static constexpr IID iid = ids::kIID_GanttChartInternal;
  virtual const GanttIntervalMap* getIntervals() = 0;
  virtual const GanttValueMap* getValues() = 0;
  virtual const GanttLinkMap* getLinks() = 0;
  /// The scroll anchor, pending or not.
  virtual core::Date getAnchorDate() = 0;

 protected:
  ~GanttChartInternal() = default;
};

/// While the flag is set the data-column methods are unavailable.
struct GanttChartFormPropertyFlag : IUnknown {
  static constexpr IID iid = ids::kIID_GanttChartFormPropertyFlag;
  virtual void setFlag(bool flag) = 0;
  virtual bool getFlag() = 0;

 protected:
  ~GanttChartFormPropertyFlag() = default;
};

/// Makes the own data columns a copy of another Gantt chart's; anything else is ignored.
struct GanttChartDataColumnsCopy : IUnknown {
  static constexpr IID iid = ids::kIID_GanttChartDataColumnsCopy;
  virtual void copyDataColumnsFrom(IUnknown* source) = 0;

 protected:
  ~GanttChartDataColumnsCopy() = default;
};

}  // namespace chart
