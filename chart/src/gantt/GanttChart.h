#pragma once
// The Gantt chart object: the value of the script type "GanttChart" and the object the host's
// chart control shows.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "chartobject/ChartObjectBase.h"
#include "gantt/GanttCellWalk.h"
#include "gantt/GanttChartData.h"
#include "gantt/GanttChartDragHost.h"
#include "gantt/GanttChartMembers.h"
#include "gantt/GanttChartSettings.h"
#include "gantt/GanttChartStores.h"
#include "gantt/GanttColorSet.h"
#include "gantt/GanttDataTableSource.h"
#include "gantt/GanttExportedRegions.h"
#include "gantt/GanttIdObjects.h"
#include "gantt/GanttTimeWindow.h"
#include "gantt/IGanttChart.h"
#include "gantt/paint/GanttDrawnRegions.h"
#include "gantt/paint/GanttMouseSelection.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/GanttLayoutIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Line.h"

namespace chart {

struct GanttLayoutResults;

/// A chart object over the rows of a point store and a series store: every cell (point, series)
/// may hold a value object and any number of intervals, and intervals are joined by links. The
/// tables live in GanttChartData, the stores in GanttChartStores; the object forwards to them,
/// keeps the scale and display settings, the whole interval and the two selections.
///
/// The data shown ("active") is the chart's own or a built-in sample set. The time scale, the
/// background intervals and the data columns are parts made at final construction
/// (GanttChartMembers); a change in the time scale or the background intervals reaches the
/// chart's change propagation.
class GanttChart : public com::ObjectRoot<GanttChart>,
                   public ChartObjectBase,
                   public IGanttChart,
                   public GanttChartInternal,
                   public GanttChartFormPropertyFlag,
                   public GanttChartDataColumnsCopy,
                   private GanttDataOwner,
                   private GanttStoresOwner,
                   private GanttMembersOwner {
 public:
  static constexpr auto kInterfaceMap = chartObjectInterfaceMap<GanttChart, IGanttChart>();

  /// The earliest and latest whole-interval dates.
  static core::Date wholeIntervalMin();
  static core::Date wholeIntervalMax();

  GanttChart();
  /// Makes the chart, the stores and the colour set; the interval representation follows the
  /// compatibility version (3 up to 8.3.22, else 0). Fails only when the chart or a store
  /// cannot be made.
  HRESULT finalConstruct();
  void finalRelease();
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// A new Gantt chart; null when it cannot be made.
  static com::ComPtr<IGanttChart> create();

  using ChartObjectBase::notifyChanged;

  // IGanttChart
  void notifyChanged(int32_t unused) override;
  void intervalChanged(IGanttChartInterval* interval) override;
  void dataChanged(int32_t unused1, int32_t unused2) override;
  xmob::IXmobFactory* getXmobFactory() override { return xmobFactory(); }
  GanttLinkRange getLinkRange(uint64_t intervalId) override {
    return m_data.getLinkRange(intervalId);
  }
  uint32_t getLinkCount(uint64_t intervalId) override { return m_data.getLinkCount(intervalId); }
  void removeLinksOf(uint64_t intervalId) override { m_data.removeLinksOf(intervalId); }
  void removeLink(IGanttChartLink* link) override { m_data.removeLink(link); }
  IGanttChartLink* addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type) override {
    return m_data.addLink(begin, end, reuse, type);
  }
  GanttIntervalRange getIntervalRange(uint64_t valueId, bool active) override {
    return m_data.getIntervalRange(valueId, active);
  }
  uint32_t getIntervalCount(uint64_t valueId, bool active) override {
    return m_data.getIntervalCount(valueId, active);
  }
  bool hasIntervals(uint64_t valueId) override { return m_data.hasIntervals(valueId); }
  void removeIntervalsOf(uint64_t valueId) override { m_data.removeIntervalsOf(valueId); }
  void removeInterval(IGanttChartInterval* interval) override { m_data.removeInterval(interval); }
  IGanttChartInterval* addInterval(uint64_t valueId, bool sample, bool assignId) override {
    return m_data.addInterval(valueId, sample, assignId);
  }
  bool getShowEmptyValues() override { return m_showEmptyValues; }
  void setShowEmptyValues(bool value) override;
  com::ComPtr<IChartItem> getPointOfKey(uint64_t valueId) override {
    return itemOfKey(getPointStore(), valueId, true);
  }
  com::ComPtr<IChartItem> getSeriesOfKey(uint64_t valueId) override {
    return itemOfKey(getSeriesStore(), valueId, false);
  }
  uint64_t nextValueKey(uint64_t key) override;
  uint64_t previousValueKey(uint64_t key) override;
  uint64_t nextSiblingValueKey(uint64_t key) override;
  uint64_t previousSiblingValueKey(uint64_t key) override;
  uint64_t firstValueKeyOfPoint(uint32_t point) override;
  uint64_t lastValueKeyOfPoint(uint32_t point) override;
  com::ComPtr<IChartItem> getActivePointOfKey(uint64_t valueId) override {
    return itemOfKey(getActivePointStore(), valueId, true);
  }
  com::ComPtr<IChartItem> getActiveSeriesOfKey(uint64_t valueId) override {
    return itemOfKey(getActiveSeriesStore(), valueId, false);
  }
  IChartItemStore* getActivePointStore() override {
    return m_sampleDataActive ? m_samplePointStore.get() : getPointStore();
  }
  IChartItemStore* getActiveSeriesStore() override {
    return m_sampleDataActive ? m_sampleSeriesStore.get() : getSeriesStore();
  }
  ITimeScale* getTimeScale() override { return m_members.timeScale(); }
  IChartItemStore* getPointStore() override { return m_stores.pointStore(); }
  IChartItemStore* getSeriesStore() override { return m_stores.seriesStore(); }
  IChartItemStore* getSamplePointStore() override { return m_samplePointStore.get(); }
  IChartItemStore* getSampleSeriesStore() override { return m_sampleSeriesStore.get(); }
  IntervalListControl* getBackgroundIntervals() override { return m_members.backgroundIntervals(); }
  int32_t getScaleKeeping() override { return m_scaleKeeping; }
  void setScaleKeeping(int32_t value) override;
  int32_t getPeriodicVariantUnit() override { return m_periodicVariantUnit; }
  void setPeriodicVariantUnit(int32_t value) override;
  uint32_t getPeriodicVariantRepetition() override { return m_periodicVariantRepetition; }
  void setPeriodicVariantRepetition(uint32_t value) override;
  void getFixedScale(double& cellWidth, int32_t& unit) override;
  void setFixedScale(double cellWidth, int32_t unit) override;
  bool getAutoDetectWholeInterval() override { return m_autoDetectWholeInterval; }
  void setAutoDetectWholeInterval(bool value) override;
  void getDisplayedInterval(core::Date& begin, core::Date& end) override;
  void setWholeInterval(core::Date begin, core::Date end, bool force) override;
  core::Date getVisibleBegin(LayoutEngine* engine) override;
  int32_t getIntervalRepresentation() override { return m_intervalRepresentation; }
  void setIntervalRepresentation(int32_t value) override { m_intervalRepresentation = value; }

  // Settings (GanttChart_settings.cpp).
  /// Makes this chart a copy of other: data, stores, settings, time scale, background intervals
  /// and links; a chart that is not a Gantt chart changes nothing. Nothing is recalculated.
  void assign(IGanttChart* other) override;
  bool getAutoPointText() override;
  void setAutoPointText(bool value) override;
  bool getAutoSeriesText() override;
  void setAutoSeriesText(bool value) override;
  int32_t getVerticalStretch() override { return m_settings.verticalStretch; }
  void setVerticalStretch(int32_t value) override { m_settings.verticalStretch = value; }
  bool getVerticalScroll() override { return m_settings.verticalScroll; }
  void setVerticalScroll(bool value) override { m_settings.verticalScroll = value; }
  int32_t getValueTextRepresentation() override { return m_settings.valueTextRepresentation; }
  void setValueTextRepresentation(int32_t value) override {
    m_settings.valueTextRepresentation = value;
  }
  const core::LocalWString* getPlotAreaTitle() override { return &m_settings.plotAreaTitle; }
  tql::WString getPlotAreaTitleText(std::u16string_view language) override;
  void setPlotAreaTitle(const core::LocalWString& title) override {
    m_settings.plotAreaTitle = title;
  }
  core::Color getOutboundWholeIntervalColor() override;
  void setOutboundWholeIntervalColor(const core::Color& color) override;
  IntervalListNotifier* getBackgroundIntervalList() override;
  core::Color getLinkLinesColor() override;
  void setLinkLinesColor(const core::Color& color) override;
  void setLinkLines(const core::KyLine& line) override { m_linkLines = line; }
  core::KyLine getLinkLines() override { return m_linkLines; }
  bool hasLinks() override { return !m_sampleDataActive && !m_data.links().empty(); }
  com::ComPtr<IGanttChartDataColumns> getDataColumns() override;
  com::ComPtr<IGanttChartDataColumns> getActiveDataColumns() override;
  com::ComPtr<IGanttChartDataColumns> getSampleDataColumns() override;
  int32_t getShowPointsText() override { return m_settings.showPointsText; }
  void setShowPointsText(int32_t value) override { m_settings.showPointsText = value; }
  int32_t getShowData() override { return m_settings.showData; }
  void setShowData(int32_t value) override { m_settings.showData = value; }
  bool getHostOption1() override { return m_settings.hostOption1; }
  void setHostOption1(bool value) override { m_settings.hostOption1 = value; }
  bool getHostOption2() override { return m_settings.hostOption2; }
  void setHostOption2(bool value) override { m_settings.hostOption2 = value; }
  void emptyOperation1(int32_t, int32_t) override {}
  void emptyOperation2(int32_t, int32_t) override {}
  core::Date getBeginOfWholeInterval() override { return m_beginOfWholeInterval; }
  core::Date getEndOfWholeInterval() override { return m_endOfWholeInterval; }
  void setBeginOfWholeInterval(core::Date date) override { m_beginOfWholeInterval = date; }
  void setEndOfWholeInterval(core::Date date) override { m_endOfWholeInterval = date; }
  double getFixedScaleCellWidth() override { return m_fixedScaleCellWidth; }
  void setFixedScaleCellWidth(double width) override { m_fixedScaleCellWidth = width; }
  int32_t getFixedScaleUnit() override { return m_fixedScaleUnit; }
  void setFixedScaleUnit(int32_t unit) override { m_fixedScaleUnit = unit; }
  bool isLoaded() override { return m_settings.loadedFromStream; }
  void setLoaded(bool loaded) override { m_settings.loadedFromStream = loaded; }
  void startAnimation() override;
  void stopAnimation() override;
  void keepHorizontalPosition() override { m_settings.keepHorizontalPosition = true; }
  void releaseHorizontalPosition() override { m_settings.keepHorizontalPosition = false; }
  bool keepsHorizontalPosition() const { return m_settings.keepHorizontalPosition; }
  com::ComPtr<IGanttColorSet> getColorSet() override { return m_colorSet; }
  bool getHostOption3() override { return m_settings.hostOption3; }
  void setHostOption3(bool value) override { m_settings.hostOption3 = value; }
  int32_t getTextPlacement(bool resolve) override;
  void setTextPlacement(int32_t value) override { m_settings.textPlacement = value; }
  int32_t getIntervalTextRepresentation(bool resolve) override;
  void setIntervalTextRepresentation(int32_t value) override {
    m_settings.intervalTextRepresentation = value;
  }
  bool getPointRowLines() override { return m_settings.pointRowLines; }
  void setPointRowLines(bool value) override { m_settings.pointRowLines = value; }
  bool getHostOption4() override { return m_settings.hostOption4; }
  void setHostOption4(bool value) override { m_settings.hostOption4 = value; }
  bool getPointColumnLine() override { return m_settings.pointColumnLine; }
  void setPointColumnLine(bool value) override { m_settings.pointColumnLine = value; }

  int32_t getIntervalSelectionMode() override { return m_intervalSelectionMode; }
  void setIntervalSelectionMode(int32_t mode) override;
  void getSelectedIntervals(IdSelection& out) override { out = m_intervalSelection; }
  void setSelectedIntervals(const IdSelection& selection) override {
    m_intervalSelection = selection;
  }
  int32_t getValueSelectionMode() override { return m_valueSelectionMode; }
  void setValueSelectionMode(int32_t mode) override;
  int32_t getValueSelectionSetting() override { return m_valueSelectionSetting; }
  void setValueSelectionSetting(int32_t value) override { m_valueSelectionSetting = value; }
  void getSelectedValues(IdSelection& out) override { out = m_valueSelection; }
  void setSelectedValues(const IdSelection& selection) override { m_valueSelection = selection; }
  void selectAllValues(bool notifyChart, bool fireEvent) override;
  void clearValueSelection(bool notifyChart, bool fireEvent) override;
  void selectValue(uint64_t key, bool scrollIntoView, bool applyScroll, bool fireEvent) override;
  void selectInterval(uint64_t intervalId, bool scrollIntoView, bool applyScroll,
                      bool fireEvent) override;

  // GanttChartInternal
  const GanttIntervalMap* getIntervals() override { return &m_data.intervals(); }
  const GanttValueMap* getValues() override { return &m_data.values(); }
  const GanttLinkMap* getLinks() override { return &m_data.links(); }
  core::Date getAnchorDate() override { return m_scrollAnchor; }

  // GanttDataOwner: the data table.
  IGanttChartDataColumns* getDataColumns(bool sample) override {
    return sample ? m_members.sampleDataColumns() : m_members.dataColumns();
  }
  void removeDataCells(uint64_t columnId) override { m_data.removeDataCells(columnId); }
  bool isLogFormProperty() override { return m_formPropertyFlag; }

  // GanttChartFormPropertyFlag
  void setFlag(bool flag) override { m_formPropertyFlag = flag; }
  bool getFlag() override { return m_formPropertyFlag; }

  // GanttChartDataColumnsCopy
  void copyDataColumnsFrom(IUnknown* source) override;

  // BinarySerializable (GanttChart_stream.cpp). List form, version 19: the base list, the
  // stores, the own intervals and values, the settings, the time scale, the background
  // intervals, the links and the data columns; versions 0 to 18 are read too, and what they lack
  // keeps its value (links excepted: a form without links leaves none). Counts beyond what the
  // stream holds or any damage raise, and the chart is as it was before the call.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  /// Suspends the redraw requests until endUpdate, which tells the site once and asks for a
  /// redraw. Not counted: the first endUpdate ends the suspension. The host's extension hears
  /// that an update began.
  void beginUpdate() override;
  void endUpdate() override;

  // IChartObject
  /// Chooses the data set shown: the sample set outside the host's runtime mode while a store
  /// is empty or holds sample data, or when the host asks for sample data; else the own set.
  /// A switch hands the shown series to the chart for its legend and refreshes.
  HRESULT recalculate() override;
  /// Gives the own and the sample stores the current language context.
  void propagateXmobFactory() override;
  /// LanguageStrings: the chart, the own stores, the time scale, the plot-area title, the own data
  /// columns, values and intervals copy their texts of sourceCode to targetCode; the sample set
  /// is left alone.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;
  /// The value classes of the title, legend and plot areas.
  GUID getAreaClsid(int32_t area) override;
  /// The chart is laid out by the Gantt layout engine.
  GUID getLayoutEngineClsid() override { return ids::kCLSID_GanttLayoutEngine; }
  /// The plot is painted from the layout engine's results (GanttChart_draw.cpp).
  bool drawsPlot() override { return true; }
  void draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record, const core::Rect& rect,
            LayoutEngine* engine) override;
  void clearDrawnRegions() override;
  bool drawnRegionsEmpty() override;
  /// What the last recorded paint drew.
  const GanttDrawnRegions& drawnRegions() const { return m_drawn; }

  // Tooltips, hit details and export of what the last recorded paint drew (GanttChart_regions.cpp).
  // None of them makes a value that is missing: a region whose value or interval is gone is
  // passed over, or answers without that object's details and text.
  /// The tooltip under (x, y): a point header's item, else the bars there (their texts and date
  /// ranges, the value and intervals as objects), else a drawn text, a row or a time-scale label.
  /// With wantDate, dateRecord gets a structure with the date under x ("Date").
  bool getPointText(int32_t x, int32_t y, core::GenericValue& details, tql::WString& text,
                    com::ComPtr<core::IContext>& object, int32_t wantDate,
                    core::GenericValue& dateRecord) override;
  /// Appends an entry per drawn header, bar span, text, row and label; overlapping bars of a row
  /// are split into spans that name every interval under them.
  void getHitDetails(std::vector<ChartHitDetailsEntry>& details, int32_t unused) override;
  /// Recalculates, then hands out a record per drawn bar and per drawn header and row.
  void exportDrawnRegions(std::vector<std::shared_ptr<GanttExportedInterval>>& intervals,
                          std::vector<std::shared_ptr<GanttExportedRow>>& rows,
                          std::pair<uint64_t, uint64_t>& idPair) override;
  /// The level index of the first recorded time-scale level that holds point; -1 for none.
  int32_t regionIndexAt(const core::Point& point) const override;
  /// The closed outline of rect: its four corners clockwise from the top left, and the first again.
  static std::vector<core::Point> polygonOfRect(const core::Rect& rect);

  // Mouse and keys (GanttChart_mouse.cpp), answered from the regions of the last recorded paint.
  bool hitTest(const core::Point& point, int32_t toggleKey, int32_t rangeKey) override {
    return mouseDown(point, toggleKey != 0, rangeKey != 0);
  }
  bool hitDetail(const core::Point& point) override { return mouseMove(point); }
  bool interact(int32_t key, int32_t stopA, int32_t rangeKey, int32_t stopC) override {
    return keyDown(key, stopA, rangeKey, stopC);
  }
  /// A press: on an expand mark it expands or collapses the point; elsewhere it updates the
  /// interval and value selections, tells the host what changed, and starts a drag of the bar
  /// under it. Always false.
  bool mouseDown(const core::Point& point, bool toggleKey, bool rangeKey);
  /// Keeps the bar under the pointer as the hovered one; always false.
  bool mouseMove(const core::Point& point);
  /// Home, End, Up, Down, PageUp and PageDown walk the value rows (rangeKey extends the
  /// selection); either stop flag answers true and changes nothing; other keys answer false.
  bool keyDown(int32_t key, int32_t stopA, int32_t rangeKey, int32_t stopC);

  // Interval dragging (GanttChart_drag.cpp); the host's tracking calls these while it runs.
  bool isDragging() override { return m_drag.isDragging(); }
  void getDragFeedback(core::Date& begin, int32_t& top, core::Date& end, int32_t& bottom) override {
    m_drag.getDragFeedback(begin, top, end, bottom);
  }
  void dragTo(const core::Point& point) override { m_drag.dragTo(point); }
  void autoScrollStep() override { m_drag.autoScrollStep(); }
  int32_t hitTestDrag(const core::Point& point) override { return m_drag.hitTestDrag(point); }
  bool isPointerOutside() override { return m_drag.isPointerOutside(); }
  bool getDragToolTip(core::Point& point, core::Font& font, tql::WString& text) override {
    return m_drag.getDragToolTip(point, font, text);
  }
  /// Drags the bar under point until the host's tracking ends; nothing in design mode, off a bar
  /// or without the site's tracking interface.
  void trackIntervalDrag(const core::Point& point) { m_drag.trackIntervalDrag(point); }
  /// The time axis of the last recorded paint.
  const GanttPlotOrigin& plotOrigin() const { return m_plotOrigin; }

  IGanttColorSet* colorSet() const { return m_colorSet.get(); }
  const core::KyLine& linkLines() const { return m_linkLines; }
  bool isScrollAnchorPending() const { return m_scrollAnchorPending; }
  /// Takes store as the own point (series) store in place of the current one; null changes
  /// nothing.
  void setPointStore(IChartItemStore* store) { m_stores.setPointStore(store); }
  void setSeriesStore(IChartItemStore* store) { m_stores.setSeriesStore(store); }
  /// An interval a read form added with addInterval keeps its id, the interval-id counter moving
  /// past it; one without an id gets a new one from numberReadIntervals.
  void fileReadInterval(IGanttChartInterval& interval) { m_data.reserveFiledId(interval); }
  /// Numbers the intervals a read form left without an id, once the whole form is read.
  void numberReadIntervals() { m_data.numberIntervalsWithoutId(); }
  /// The date the view begins at on the next layout, as a read form gives it.
  void setRetainedDate(core::Date date) {
    m_scrollAnchor = date;
    m_scrollAnchorPending = true;
  }
  core::Date scrollAnchor() const { return m_scrollAnchor; }
  /// The rows: the shown cells of the active data in display order.
  std::vector<uint64_t> getValueKeys() override;
  uint32_t getRowCount() override { return static_cast<uint32_t>(getValueKeys().size()); }
  /// The last current interval id, which the plot view sets to the bar under the mouse.
  uint64_t getLastCurrentIntervalId() const { return m_lastCurrentIntervalId; }
  void setLastCurrentIntervalId(uint64_t id) { m_lastCurrentIntervalId = id; }
  /// How the plot shows selected rows (0 light, 1 half, else opaque), whether it shows the
  /// interval selection at all, and whether it fills the current value's cells.
  int32_t getSelectionHighlightMode() const { return m_selectionHighlightMode; }
  void setSelectionHighlightMode(int32_t mode) { m_selectionHighlightMode = mode; }
  bool getShowSelection() const { return m_showSelection; }
  void setShowSelection(bool show) { m_showSelection = show; }
  bool getShowCurrentCells() const { return m_showCurrentCells; }
  void setShowCurrentCells(bool show) { m_showCurrentCells = show; }
  /// Fits the selections to the rows and the modes; a change is fired.
  void revalidateValueSelection();
  void revalidateIntervalSelection();
  /// Keeps the visible begin as the scroll anchor, unless one is already pending.
  void captureScrollAnchor();

  // Lookups, interval copies, child rows and point expansion. fromActive chooses the tables of
  // the data shown; else the own tables.
  /// A new interval owned by the chart and kept among its handed-out copies until released (or
  /// ended by its holder), with the data of the own interval of intervalId when there is one;
  /// null when the process cannot make one.
  com::ComPtr<IGanttChartInterval> createIntervalCopy(uint64_t intervalId) override;
  /// Drops interval from the handed-out copies; nothing for one that is not there.
  void releaseIntervalCopy(IGanttChartInterval* interval) override;
  /// The value of key; with create a missing one is made and kept, else null.
  com::ComPtr<IGanttChartValue> getValue(uint64_t key, bool fromActive, bool create) override;
  /// The layout's record of the value of key, kept as GanttChartData keeps it: a missing own value
  /// is made only when looked at.
  void setValueLayout(uint64_t key, bool fromActive,
                      const GanttChartData::ValueLayoutRecord& record) {
    m_data.setValueLayout(key, fromActive && m_data.showsSample(), record);
  }
  std::optional<GanttChartData::ValueLayoutRecord> getValueLayout(uint64_t key, bool fromActive) {
    return m_data.getValueLayout(key, fromActive && m_data.showsSample());
  }
  /// The value of key when made, never making one (see GanttChartData::findMadeValue).
  com::ComPtr<IGanttChartValue> findMadeValue(uint64_t key, bool fromActive) {
    return m_data.findMadeValue(key, fromActive && m_data.showsSample());
  }
  /// The value (interval) whose key (id) the id object holds, never made; null for a null object.
  com::ComPtr<IGanttChartValue> findValueById(IGanttChartValueID* id, bool fromActive) override;
  com::ComPtr<IGanttChartInterval> findIntervalByIdObject(IGanttChartIntervalID* id,
                                                          bool fromActive) override;
  /// The interval of intervalId among those of key, or null.
  com::ComPtr<IGanttChartInterval> findIntervalInValue(uint64_t key, uint64_t intervalId,
                                                       bool fromActive) override;
  /// For the last row of its point: whether a descendant point (expanded or not) gives rows.
  bool rowHasChildRows(uint64_t key) override;
  bool pointHasChildRows(uint32_t point) override;
  /// Expands or collapses point of the active points after the host's row and point requests,
  /// either of which may cancel it; false when the point is missing, already so, or cancelled.
  bool setPointExpanded(uint32_t point, bool expand, bool recursive) override;
  /// The row source of the data table, bound to this chart; counted, null when it could not be made.
  com::ComPtr<IGanttDataTableSource> getDataTableSource() const override {
    return m_dataTableSource;
  }

  // The time window (GanttChart_window.cpp). Nothing here divides by a zero length: a window
  // that cannot be computed (no whole second shown, a Fixed unit without a fixed length, no
  // time-scale level or one without a positive period, rows of no height) is empty.
  /// The earliest Begin and the latest End of the valid intervals of the rows; empty dates
  /// when there is none.
  void getDataInterval(core::Date& begin, core::Date& end);
  /// An interval of the chart is being dragged with the mouse.
  bool isIntervalTracked() const { return m_drag.isDragging(); }
  /// The horizontal scale for a plot of width pixels, by ScaleKeeping; 0 in Fixed mode for a
  /// unit without a fixed length.
  double getPixelsPerSecond(int32_t width, LayoutEngine* engine) override;
  /// The width in pixels of one cell of the Fixed scale: the digit "0" of the plot-area font
  /// measured on a 1 x 1 target of the host's kind (8 pixels without one), times the cell width
  /// setting and the chart's scale factor, truncated toward zero (saturating).
  int32_t measureFixedScaleCell();
  /// The date under point's x in the last paint; the recorded origin date without a scale.
  void dateAtX(core::Date& out, const core::Point& point);
  /// What the plot view records of its last paint.
  void setPlotOrigin(const GanttPlotOrigin& origin) { m_plotOrigin = origin; }
  double getLastPixelsPerSecond() const override { return m_plotOrigin.pixelsPerSecond; }
  /// The rows that fit the plot of the layout results, at most all rows; 0 without results.
  uint32_t getVisibleRowCount(IUnknown* layoutResults) override;
  /// Appends the keys of the rows in view, from the chart's vertical scroll position on.
  void getVisibleValueKeys(IUnknown* layoutResults, std::vector<uint64_t>& out) override;
  /// The scroll bars the host needs for the layout results of engine, their ranges, pages and
  /// positions; consumes a pending scroll anchor.
  void getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                        LayoutEngine* engine) override;

 protected:
  IUnknown* controllingUnknown() override { return asUnknown(); }
  IUnknown* mainInterface() override { return static_cast<IGanttChart*>(this); }
  CLSID objectClsid() override { return ids::kCLSID_GanttChart; }
  CLSID scriptTypeClsid() override { return ids::kTYPE_GanttChart; }
  IID extensionInterface() override { return ids::kIID_GanttChartHostEvents; }

  // The own script rows of "GanttChart"; wrong values raise the platform's mismatch errors and
  // change nothing.
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
  bool callOwnMethod(int32_t method, core::GenericValue* result,
                     const std::vector<core::GenericValue*>& params) override;

 private:
  // The painters' view reads the shown value objects and intervals.
  friend class GanttChartPaintSource;

  // GanttDataOwner
  xmob::IXmobFactory* getLanguageContext() override { return xmobFactory(); }
  com::ComPtr<IGanttChartValue> getValueObject(uint64_t valueId, bool displayed,
                                               bool create) override {
    return m_data.getValueObject(valueId, displayed && m_data.showsSample(), create);
  }
  com::ComPtr<IGanttChartInterval> findIntervalById(uint64_t intervalId, bool displayed) override {
    return m_data.findIntervalById(intervalId, displayed);
  }
  void forgetIntervalObject(IGanttChartInterval* interval) override {
    m_intervalCopies.erase(interval);
  }
  void valueChanged(uint64_t) override { dataChanged(0, 0); }
  void linkChanged(IGanttChartLink*) override { notifyChanged(0); }

  // GanttStoresOwner
  IChartObject* storeOwner() override { return this; }
  xmob::IXmobFactory* storeLanguageContext() override { return xmobFactory(); }
  void onStoreItemAdded(bool pointStore, uint32_t id) override;
  void onStoreItemRemoved(bool pointStore, uint32_t id) override {
    m_data.onStoreItemRemoved(pointStore, id);
  }

  // GanttMembersOwner (GanttChart_members.cpp)
  xmob::IXmobFactory* membersLanguageContext() override { return xmobFactory(); }
  GanttDataOwner& membersDataOwner() override { return *this; }
  void onTimeScaleChanged() override;
  void onTimeScaleAppearanceChanged() override;
  void onTimeScaleUpdateBegun() override { beginUpdate(); }
  void onTimeScaleUpdateEnded() override { endUpdate(); }
  void onBackgroundIntervalsChanged() override;
  /// The two String columns of the sample set; nothing without the sample columns.
  void addSampleDataColumns();
  /// A sample value's data row marked as sample, its cells of the first two columns the default
  /// string cell value.
  void fillSampleValueData(IGanttChartValue& value);
  /// Moves the sample set to the current language: each sample value's text (its first text that
  /// is not empty) and its cells, and the titles of the sample columns.
  void relocaliseSampleData();

  /// Builds the design-time sample set and makes it the one shown: four points and one series
  /// in the palette colours, intervals from the displayed begin on, two data columns, and a value
  /// for each cell with its point's text. Without the sample stores the own set stays shown. A
  /// rebuild renews the stores, intervals and columns from the current displayed begin and keeps
  /// the values and the set shown.
  void buildSampleData(bool rebuild);
  com::ComPtr<IChartItemStore> makeSampleStore(const CLSID& clsid);
  void addSampleInterval(uint64_t key, core::Date begin, core::Date end);
  /// Reads the list form into the chart; a damaged list leaves it partly read.
  void readList(core::IInPersistenceStorage* storage, int32_t mode);
  static com::ComPtr<IChartItem> itemOfKey(IChartItemStore* store, uint64_t valueId, bool point);
  /// The walk over the active data; false (out untouched) when a store is missing.
  bool withCellWalk(const std::function<void(const GanttCellWalk&)>& use);
  /// The value key of the interval of the rows with intervalId, or 0.
  uint64_t rowKeyOfInterval(uint64_t intervalId);
  static void checkSelectionMode(int32_t mode);
  /// After a script changed a setting: with refreshChart the chart refreshes, the site hears of
  /// the change and a redraw is asked for unless updates are suspended.
  void changeTail(bool refreshChart);
  /// After a script changed the stores: refresh, and a redraw unless updates are suspended.
  void refreshAndRedraw();
  /// The item a script passed as parameter, which must be one of store's items: an object that
  /// is no item raises the parameter's type error, an item of another store its value error.
  static com::ComPtr<IChartItem> resolveItemArgument(const core::GenericValue& value,
                                                     IChartItemStore* store, int parameter);
  /// The first row in view: the vertical scroll position while the chart shows its bar.
  uint32_t topRow();
  /// While a bar is dragged, moves visible so that the edge the drag leads with stays in view.
  void keepDraggedEdgeInView(core::Date& visible);
  /// Keeps the time axis of a recorded paint for dateAtX and the interval drag.
  void cacheTimeMapping(GanttLayoutResults& results, LayoutEngine* engine);
  /// The language code of the chart's language context; empty without one.
  tql::WString languageCode();
  /// The hit entries of the bar spans of every row (see sweepIntervalRegions).
  void buildIntervalDetails(std::vector<ChartHitDetailsEntry>& details);
  /// The selections, anchors and hovered bar as the mouse and key helpers take them, and back.
  GanttSelectionState selectionState() const;
  void applySelectionState(const GanttSelectionState& state);
  /// Tells the host's extension, when it has the Gantt events, that a selection changed.
  void fireValueSelectionChanged();
  void fireIntervalSelectionChanged();

  GanttChartData m_data{*this};
  GanttChartStores m_stores{*this};
  GanttChartMembers m_members{*this};
  GanttChartSettings m_settings;
  com::ComPtr<IGanttColorSet> m_colorSet;
  bool m_formPropertyFlag = false;
  bool m_sampleDataActive = false;
  com::ComPtr<IChartItemStore> m_samplePointStore;
  com::ComPtr<IChartItemStore> m_sampleSeriesStore;
  int32_t m_intervalSelectionMode = 0;
  IdSelection m_intervalSelection;
  int32_t m_valueSelectionMode = 0;
  int32_t m_valueSelectionSetting = 1;
  IdSelection m_valueSelection;
  uint64_t m_lastCurrentIntervalId = 0;
  int32_t m_selectionHighlightMode = 1;
  bool m_showSelection = true;
  bool m_showCurrentCells = false;
  bool m_showEmptyValues = true;
  int32_t m_scaleKeeping = 2;
  int32_t m_periodicVariantUnit = 50;
  uint32_t m_periodicVariantRepetition = 1;
  double m_fixedScaleCellWidth = 0.0;
  int32_t m_fixedScaleUnit = 0;
  bool m_autoDetectWholeInterval = true;
  core::Date m_beginOfWholeInterval;
  core::Date m_endOfWholeInterval;
  bool m_scrollAnchorPending = false;
  core::Date m_scrollAnchor;
  int32_t m_intervalRepresentation = 0;
  bool m_updatesSuspended = false;
  core::KyLine m_linkLines;
  std::unordered_set<IGanttChartInterval*> m_intervalCopies;
  com::ComPtr<IGanttDataTableSource> m_dataTableSource;
  int32_t m_contentWidth = 0;
  double m_autoScale = 0.0;
  GanttPlotOrigin m_plotOrigin;
  GanttChartDragHost m_dragHost{*this};
  GanttIntervalDrag m_drag{m_dragHost};
  GanttDrawnRegions m_drawn;
  /// Handed out with the exported regions; nothing sets them yet.
  std::pair<uint64_t, uint64_t> m_exportedIdPair{0, 0};
};

}  // namespace chart
