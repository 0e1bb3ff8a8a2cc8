/*
 * Holds the state of a Gantt chart and keeps its rows, view and selection consistent while data
 * and settings change. Cells are named by a 64-bit key with the point id in the upper half and the
 * series id in the lower; GanttCellWalk turns the active stores and the data into the ordered row
 * keys on which selection and scrolling work. Changes that can move the time axis first capture
 * the visible begin as a scroll anchor, then alter the state. Sample stores stand beside the real
 * ones, and recalculate decides which set is active.
 */
#include "gantt/GanttChart.h"

#include <algorithm>

#include "chartobject/ChartItemTitles.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "gantt/GanttChartHostEvents.h"
#include "gantt/GanttDataTableSource.h"
#include "interactive/OwnedChart.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/GanttItemIds.h"
#include "platform/core/Border.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr double kFixedScaleCellWidth = 3.0;
constexpr int32_t kFixedScaleUnitDay = 30;
/// The interval representation of charts made for versions up to 8.3.22.
constexpr int32_t kLegacyIntervalRepresentation = 3;

bool isMode(int32_t mode, GanttSelectionMode wanted) {
  return mode == static_cast<int32_t>(wanted);
}

}  // namespace

core::Date GanttChart::wholeIntervalMin() { return core::Date(1000, 1, 1); }
core::Date GanttChart::wholeIntervalMax() { return core::Date(3000, 1, 1); }

// The whole interval starts as the current month: a chart made on 15 May spans 1 May to 1 June.
GanttChart::GanttChart() {
  m_beginOfWholeInterval = core::Date::getCurrentDate().begOfMonth();
  m_endOfWholeInterval = m_beginOfWholeInterval.addMonth(1);
}

com::ComPtr<IGanttChart> GanttChart::create() {
  try {
    return com::makeObject<GanttChart, IGanttChart>();
  } catch (...) {
    // Any failure of the construction steps means no chart.
    return nullptr;
  }
}

HRESULT GanttChart::finalConstruct() {
  const HRESULT base = init();
  if (FAILED(base)) return base;
  // No anchor is pending yet, so this also captures one.
  setFixedScale(kFixedScaleCellWidth, kFixedScaleUnitDay);
  // Made before the sample data, because the stores take the colours of new items from this set.
  m_colorSet = createProcessObject<IGanttColorSet>(ids::kCLSID_GanttColorSet);
  if (!m_members.createListenedParts()) return E_FAIL;
  if (!m_stores.create()) return E_FAIL;
  buildSampleData(false);
  m_linkLines = core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass);
  m_dataTableSource = createProcessObject<IGanttDataTableSource>(ids::kCLSID_GanttDataTableSource);
  // The source refers back to the chart, and finalRelease undoes the link. A missing source is
  // accepted and does not fail the construction.
  if (m_dataTableSource) m_dataTableSource->setChart(this);
  if (IChart* chart = getChart()) {
    // Refreshing is off while the engine gets its first settings, so they take effect together
    // when it is switched on again.
    chart->setRefreshEnabled(false);
    chart->setLegendAreaScrolling(true);
    if (OwnedChart* engine = chartEngine()) {
      engine->setOutline(false, SetOptions::silent());
      engine->setPlotAreaBorder(core::KyBorder(1, 1), SetOptions::silent());
    }
    chart->setRefreshEnabled(true);
  }
  if (!m_members.createDataColumns()) return E_FAIL;
  if (compatibilityVersion() < kVersion8_3_23)
    m_intervalRepresentation = kLegacyIntervalRepresentation;
  return S_OK;
}

// Links that lead back into the chart are cut as the parts go: first the data table source, then
// the chart's parts and stores, at last the interval copies.
void GanttChart::finalRelease() {
  if (m_dataTableSource) m_dataTableSource->setChart(nullptr);
  releaseParts();
  m_members.release();
  m_stores.release();
  // Copies handed out to scripts outlive the chart: they must not call back into it.
  for (IGanttChartInterval* copy : m_intervalCopies) copy->setChart(nullptr);
  m_intervalCopies.clear();
}

// The base answers first, then the three internal interfaces, and an aggregated object is asked
// last. The AddRef below belongs to the three casts; the base and aggregated answers return before
// it.
HRESULT GanttChart::internalQueryInterface(const IID& iid, void** out) {
  const HRESULT own = ObjectRoot<GanttChart>::internalQueryInterface(iid, out);
  if (own != E_NOINTERFACE) return own;
  if (!out) return E_POINTER;
  if (iid == GanttChartInternal::iid) {
    *out = static_cast<GanttChartInternal*>(this);
  } else if (iid == GanttChartFormPropertyFlag::iid) {
    *out = static_cast<GanttChartFormPropertyFlag*>(this);
  } else if (iid == GanttChartDataColumnsCopy::iid) {
    *out = static_cast<GanttChartDataColumnsCopy*>(this);
  } else {
    return queryAggregated(iid, out);
  }
  asUnknown()->AddRef();
  return S_OK;
}

com::ComPtr<IChartItemStore> GanttChart::makeSampleStore(const CLSID& clsid) {
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(clsid);
  if (!store) return nullptr;
  // The sample mark is what recalculate asks for with isSampleData.
  store->setSampleData(true);
  store->setOwner(this);
  store->setLanguageContext(xmobFactory());
  return store;
}

void GanttChart::addSampleInterval(uint64_t key, core::Date begin, core::Date end) {
  // A refused interval is left out without an error, and the other sample intervals are still
  // added.
  if (IGanttChartInterval* interval = m_data.addInterval(key, true, true)) {
    interval->setBegin(begin);
    interval->setEnd(end);
  }
}

// The first build makes the stores, switches the chart to sample data and fills the values. A
// rebuild keeps stores and values and replaces the items, the data columns and the intervals.
void GanttChart::buildSampleData(bool rebuild) {
  if (rebuild) {
    if (!m_samplePointStore || !m_sampleSeriesStore) return;
    // The stores start their ids at 1 again, so the kept sample values keep their keys.
    m_samplePointStore->removeChildren(0);
    m_sampleSeriesStore->removeChildren(0);
    if (IGanttChartDataColumns* columns = m_members.sampleDataColumns()) columns->clear();
  } else {
    m_samplePointStore = makeSampleStore(ids::kCLSID_GanttChartPointStore);
    m_sampleSeriesStore = makeSampleStore(ids::kCLSID_GanttChartSeriesStore);
    // Both stores or none: with one missing, the other is dropped too, and recalculate then keeps
    // sample data off.
    if (!m_samplePointStore || !m_sampleSeriesStore) {
      m_samplePointStore = nullptr;
      m_sampleSeriesStore = nullptr;
      return;
    }
    m_members.createSampleDataColumns();
  }
  // The stores colour their items from this chart's colour set, as they do every new item.
  for (int point = 0; point < 4; ++point) m_samplePointStore->addItem(0);
  m_sampleSeriesStore->addItem(0);
  if (rebuild) {
    m_data.clearSampleIntervals();
  } else {
    m_sampleDataActive = true;
    m_data.setShowSample(true);
    ChartItemTitles::handTo(getChart(), getActiveSeriesStore());
  }

  const core::DateSpan unit(1);
  const core::DateSpan day(static_cast<int64_t>(core::Date::kTicksPerDay));
  const uint32_t series = m_sampleSeriesStore->getChildIdAt(0, 0);
  std::vector<uint64_t> keys;
  for (uint32_t i = 0, point = m_samplePointStore->getChildIdAt(0, 0); point != 0;
       point = m_samplePointStore->getChildIdAt(0, ++i))
    keys.push_back((uint64_t{point} << 32) | series);
  // The code below indexes up to keys[3], so it needs exactly the four points added above.
  if (keys.size() != 4) return;
  core::Date begin, end;
  // The base is read again for each point: it is the displayed begin.
  auto base = [&] {
    getDisplayedInterval(begin, end);
    return begin;
  };
  // One tick after the begin. With a begin of 1 May the first point gets 1 to 3 May and 5 to 10
  // May, both shifted by that tick.
  const core::Date first = base() + unit;
  addSampleInterval(keys[0], first, first + day * 2);
  addSampleInterval(keys[0], first + day * 4, first + day * 9);
  const core::Date second = base() + day;
  addSampleInterval(keys[1], second, second + day * 4);
  // With a begin of 1 May this is 3 May: the intervals run 3 to 5 May and 4 May to one tick before
  // 7 May, so they overlap for a day. The third point, keys[2], gets no interval.
  const core::Date fourth = base() + day * 2;
  addSampleInterval(keys[3], fourth, fourth + day * 2);
  addSampleInterval(keys[3], fourth + day, fourth + day * 4 - unit);
  addSampleDataColumns();
  // The values made by the first build still exist under the same keys, so a rebuild leaves their
  // text and data alone.
  if (rebuild) return;

  for (size_t i = 0; i < keys.size(); ++i) {
    com::ComPtr<IGanttChartValue> value = m_data.getValueObject(keys[i], true, true);
    com::ComPtr<IChartItem> point =
        m_samplePointStore->getItem(static_cast<uint32_t>(keys[i] >> 32));
    if (value && point) value->setText(point->getText());
    if (value) fillSampleValueData(*value);
  }
}

// Parts and stores get the language context first; the sample data is put into the language
// afterwards, when its stores already have it.
void GanttChart::propagateXmobFactory() {
  m_members.propagateLanguageContext();
  m_stores.propagateLanguageContext();
  for (IChartItemStore* store : {m_samplePointStore.get(), m_sampleSeriesStore.get()})
    if (store) store->setLanguageContext(xmobFactory());
  relocaliseSampleData();
}

void GanttChart::copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) {
  ChartObjectBase::copyLanguageText(targetCode, sourceCode);
  // Objects that do not offer LanguageStrings are skipped, so the calls below need no check of
  // their own.
  const auto pass = [&](IUnknown* object) {
    if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(object))
      strings->copyLanguageText(targetCode, sourceCode);
  };
  pass(getSeriesStore());
  pass(getPointStore());
  pass(getTimeScale());
  if (ChartRuntime* service = getChartRuntime())
    service->copyLanguageText(m_settings.plotAreaTitle, targetCode, sourceCode);
  pass(m_members.dataColumns());
  for (const auto& entry : m_data.values()) pass(entry.second.get());
  for (const auto& entry : m_data.intervals()) pass(entry.second.get());
}

// Does nothing when source is no Gantt chart or this chart has no columns object.
void GanttChart::copyDataColumnsFrom(IUnknown* source) {
  com::ComPtr<IGanttChart> other = com::queryInterface<IGanttChart>(source);
  IGanttChartDataColumns* own = m_members.dataColumns();
  if (other && own) own->assign(other->getDataColumns().get());
}

GUID GanttChart::getAreaClsid(int32_t area) {
  if (area == kTitleArea) return ids::kCLSID_GanttChartTitleArea;
  if (area == kLegendArea) return ids::kCLSID_GanttChartLegendArea;
  if (area == kPlotArea) return ids::kCLSID_GanttChartPlotArea;
  return GUID{};
}

void GanttChart::notifyChanged(int32_t) {
  ChartObjectBase::notifyChanged();
  if (!m_updatesSuspended) requestRedraw();
}

// The value id narrows the search to one cell, and the pointer comparison then requires this very
// object. An interval that merely carries the same value id, such as a copy, causes no refresh.
void GanttChart::intervalChanged(IGanttChartInterval* interval) {
  if (!interval) return;
  auto [first, last] = m_data.intervals().equal_range(interval->getValueId());
  if (std::none_of(first, last, [&](const auto& entry) { return entry.second.get() == interval; }))
    return;
  dataChanged(0, 0);
}

void GanttChart::dataChanged(int32_t, int32_t) {
  // The anchor is taken before refresh, while the interval, the scroll position and the content
  // width still describe the view the user sees.
  if (m_autoDetectWholeInterval) captureScrollAnchor();
  refresh();
  if (!m_updatesSuspended) requestRedraw();
}

void GanttChart::onStoreItemAdded(bool, uint32_t) {
  if (m_autoDetectWholeInterval) captureScrollAnchor();
  recalculate();
  if (!m_updatesSuspended) requestRedraw();
}

// Decides whether the sample set or the real one is active, and refreshes when that decision
// changes. Item additions come through here, so the first real point can switch the samples off.
HRESULT GanttChart::recalculate() {
  bool sample = false;
  IChartItemStore* points = getPointStore();
  IChartItemStore* series = getSeriesStore();
  // Outside the host's runtime mode, one empty or sample store is enough to ask for samples:
  // points without any series still show the sample set.
  if (!isHostRuntimeMode() && points && series)
    sample =
        points->isEmpty() || points->isSampleData() || series->isEmpty() || series->isSampleData();
  if (com::ComPtr<host::ChartHostExtension> extension =
          com::queryInterface<host::ChartHostExtension>(getChartUnknown()))
    sample = sample || extension->isSampleDataShown() || extension->isSampleDataPreferred();
  else
    sample = false;
  // Without a sample set there is nothing else to show.
  if (!m_samplePointStore || !m_sampleSeriesStore) sample = false;
  if (sample == m_sampleDataActive) {
    // A form read may have replaced the series store behind an unchanged choice.
    ChartItemTitles::handTo(getChart(), getActiveSeriesStore());
    return S_OK;
  }
  // The flag and the data's own switch have to change together: the active stores and the active
  // intervals must belong to the same set, or keys would not match.
  m_sampleDataActive = sample;
  m_data.setShowSample(sample);
  // The legend lists the active series store's items, not the chart's own series.
  ChartItemTitles::handTo(getChart(), getActiveSeriesStore());
  return refresh();
}

void GanttChart::beginUpdate() {
  // This is a flag and not a depth, so one endUpdate ends several beginUpdate calls. While it is
  // set, the change handlers skip their redraw requests.
  m_updatesSuspended = true;
  if (com::ComPtr<GanttChartHostEvents> host =
          com::queryInterface<GanttChartHostEvents>(extension()))
    host->updateBegun();
}

void GanttChart::endUpdate() {
  m_updatesSuspended = false;
  notifySiteChanged();
  // The site may have begun a new update from inside the notice.
  if (!m_updatesSuspended) requestRedraw();
}

void GanttChart::setShowEmptyValues(bool value) {
  // Showing or hiding empty cells changes the rows, so with automatic detection the visible begin
  // is held first.
  if (m_autoDetectWholeInterval) captureScrollAnchor();
  m_showEmptyValues = value;
}

com::ComPtr<IChartItem> GanttChart::itemOfKey(IChartItemStore* store, uint64_t valueId,
                                              bool point) {
  if (!store) return nullptr;
  // For the key 0x0000000200000005 this asks for item 2 in a point store and item 5 in a series
  // store.
  return store->getItem(static_cast<uint32_t>(point ? valueId >> 32 : valueId));
}

// The walk is built for one call over the stores active at that moment. Without both stores use is
// not called, so the callers below keep their preset 0 or empty list.
bool GanttChart::withCellWalk(const std::function<void(const GanttCellWalk&)>& use) {
  IChartItemStore* points = getActivePointStore();
  IChartItemStore* series = getActiveSeriesStore();
  if (!points || !series) return false;
  use(GanttCellWalk(*points, *series, m_data, m_showEmptyValues));
  return true;
}

uint64_t GanttChart::nextValueKey(uint64_t key) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.nextValueKey(key); });
  return out;
}

uint64_t GanttChart::previousValueKey(uint64_t key) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.previousValueKey(key); });
  return out;
}

uint64_t GanttChart::nextSiblingValueKey(uint64_t key) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.nextSiblingValueKey(key); });
  return out;
}

uint64_t GanttChart::previousSiblingValueKey(uint64_t key) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.previousSiblingValueKey(key); });
  return out;
}

uint64_t GanttChart::firstValueKeyOfPoint(uint32_t point) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.firstValueKeyOfPoint(point); });
  return out;
}

uint64_t GanttChart::lastValueKeyOfPoint(uint32_t point) {
  uint64_t out = 0;
  withCellWalk([&](const GanttCellWalk& walk) { out = walk.lastValueKeyOfPoint(point); });
  return out;
}

// The keys in display order from the top, so an index in the vector is a row number. They are
// walked anew on each call; code that needs several lookups should keep the vector.
std::vector<uint64_t> GanttChart::getValueKeys() {
  std::vector<uint64_t> keys;
  withCellWalk([&](const GanttCellWalk& walk) {
    // Starts from 0, which means before the first cell, and ends when the walk returns 0. A point
    // without shown cells adds one key.
    for (uint64_t key = walk.nextValueKey(0); key != 0; key = walk.nextValueKey(key))
      keys.push_back(key);
  });
  return keys;
}

void GanttChart::setScaleKeeping(int32_t value) {
  m_scaleKeeping = value;
  captureScrollAnchor();
}

void GanttChart::setPeriodicVariantUnit(int32_t value) {
  m_periodicVariantUnit = value;
  captureScrollAnchor();
}

void GanttChart::setPeriodicVariantRepetition(uint32_t value) {
  m_periodicVariantRepetition = value;
  captureScrollAnchor();
}

void GanttChart::getFixedScale(double& cellWidth, int32_t& unit) {
  cellWidth = m_fixedScaleCellWidth;
  unit = m_fixedScaleUnit;
}

void GanttChart::setFixedScale(double cellWidth, int32_t unit) {
  captureScrollAnchor();
  m_fixedScaleCellWidth = cellWidth;
  m_fixedScaleUnit = unit;
}

// The anchor is captured whether detection is switched on or off.
void GanttChart::setAutoDetectWholeInterval(bool value) {
  m_autoDetectWholeInterval = value;
  captureScrollAnchor();
}

void GanttChart::getDisplayedInterval(core::Date& begin, core::Date& end) {
  // While an interval is dragged the view keeps the interval it had when the drag began.
  const bool dragging = m_drag.isDragging();
  begin = dragging ? m_drag.savedWholeBegin() : m_beginOfWholeInterval;
  end = dragging ? m_drag.savedWholeEnd() : m_endOfWholeInterval;
}

void GanttChart::setWholeInterval(core::Date begin, core::Date end, bool force) {
  // Both ends are clamped separately: 1 January 900 becomes 1 January 1000. A begin later than the
  // end is kept in that order.
  begin = std::clamp(begin, wholeIntervalMin(), wholeIntervalMax());
  end = std::clamp(end, wholeIntervalMin(), wholeIntervalMax());
  // While the interval is detected automatically, a call without force changes nothing and
  // captures no anchor.
  if (m_autoDetectWholeInterval && !force) return;
  // Taken from the old interval; after the two assignments the same scroll position would stand
  // for another date.
  captureScrollAnchor();
  m_beginOfWholeInterval = begin;
  m_endOfWholeInterval = end;
}

// Turns the horizontal scroll position into the date at the left edge, as a share of the content
// width applied to the displayed interval. A pending anchor takes precedence over the scroll
// position.
core::Date GanttChart::getVisibleBegin(LayoutEngine* engine) {
  core::Date begin;
  core::Date end;
  getDisplayedInterval(begin, end);
  const OwnedChart* chart = chartEngine();
  // An engine other than the chart's own gets the unscrolled begin, unless the chart is
  // recomputing its area rectangles.
  if (engine != getLayoutEngine() && !(chart && chart->recomputesAreaRects())) return begin;
  // The anchor was taken before the change in progress, when position and width still fitted the
  // interval, so it stands in for the computed date.
  if (m_scrollAnchorPending) return m_scrollAnchor;
  if (m_contentWidth == 0) return begin;
  const uint32_t position =
      chart ? static_cast<uint32_t>(getChart()->getHorizontalScrollPosition()) : 0;
  const core::DateSpan span = end - begin;
  if (position == 0 || span.ticks() == 0) return begin;
  // With a content width of 600, a position of 150 and a span of 30 days the fraction is 0.25, and
  // the visible begin lies 7.5 days after the begin.
  const double fraction = m_contentWidth < 1 ? 0.0 : static_cast<double>(position) / m_contentWidth;
  return offsetDate(begin, static_cast<double>(span.ticks()) * fraction);
}

void GanttChart::captureScrollAnchor() {
  // The first capture wins while it is pending. Several settings changed in a row thus keep the
  // date seen before the first of them.
  if (m_scrollAnchorPending) return;
  m_scrollAnchor = getVisibleBegin(getLayoutEngine());
  m_scrollAnchorPending = true;
}

void GanttChart::setIntervalSelectionMode(int32_t mode) {
  m_intervalSelectionMode = mode;
  // The new mode may allow less than is selected, so the selection is fitted to it at once and the
  // host is told if it changed.
  revalidateIntervalSelection();
}

void GanttChart::setValueSelectionMode(int32_t mode) {
  m_valueSelectionMode = mode;
  revalidateValueSelection();
}

void GanttChart::fireValueSelectionChanged() {
  // The event goes to the host's extension and is dropped when that does not take these events.
  if (com::ComPtr<GanttChartHostEvents> host =
          com::queryInterface<GanttChartHostEvents>(extension()))
    host->valueSelectionChanged();
}

void GanttChart::fireIntervalSelectionChanged() {
  if (com::ComPtr<GanttChartHostEvents> host =
          com::queryInterface<GanttChartHostEvents>(extension()))
    host->intervalSelectionChanged();
}

// Selects a row by its key. A key that is not among the current rows changes nothing, so the
// selection cannot gain a cell that has no row.
void GanttChart::selectValue(uint64_t key, bool scrollIntoView, bool applyScroll, bool fireEvent) {
  if (isMode(m_valueSelectionMode, GanttSelectionMode::None)) return;
  const std::vector<uint64_t> rows = getValueKeys();
  const auto row = std::find(rows.begin(), rows.end(), key);
  if (row == rows.end()) return;
  // A copy of the selection as it was, so that selecting the same row again fires no event.
  const IdSelection before = m_valueSelection;
  // Single mode keeps one key: adding to the set would leave the earlier ones selected.
  if (isMode(m_valueSelectionMode, GanttSelectionMode::Single)) m_valueSelection.clear();
  m_valueSelection.add(key);
  const int64_t top = topRow();
  int64_t newTop = top;
  const int64_t total = static_cast<int64_t>(rows.size());
  const int64_t visible = getVisibleRowCount(getLayoutEngine());
  // Without vertical scrolling, or when the visible count equals the total, the top row stays
  // where it is.
  if (scrollIntoView && m_settings.verticalScroll && visible != total)
    newTop = rowTopToShow(row - rows.begin(), total, visible);
  // Without applyScroll the selection still changes, but there is neither scrolling nor a change
  // notice.
  if (applyScroll) {
    if (newTop != top) {
      // scrollBy takes a distance: from top row 4 to top row 9 it gets 5, and upwards the number
      // is negative.
      if (IChart* chart = getChart())
        chart->scrollBy(static_cast<int32_t>(newTop - top), host::kScrollBarVertical);
      if (com::ComPtr<host::ChartHostExtension> extension =
              com::queryInterface<host::ChartHostExtension>(getChartUnknown()))
        extension->scrollNotice(1);
    } else {
      // No scrolling took place, so the notice makes the change known. The base version is called
      // because this class's notifyChanged also requests a redraw.
      ChartObjectBase::notifyChanged();
    }
  }
  if (fireEvent && m_valueSelection != before) fireValueSelectionChanged();
}

// Searches the intervals of the current rows for the id and returns the key of the row that holds
// it. An interval in a cell without a row gives 0, the same as an unknown id, and cannot be
// selected.
uint64_t GanttChart::rowKeyOfInterval(uint64_t intervalId) {
  if (intervalId == 0) return 0;
  for (uint64_t key : getValueKeys()) {
    auto [first, last] = m_data.getIntervalRange(key, true);
    for (auto entry = first; entry != last; ++entry)
      if (entry->second->getId() == intervalId) return key;
  }
  return 0;
}

void GanttChart::selectInterval(uint64_t intervalId, bool scrollIntoView, bool applyScroll,
                                bool fireEvent) {
  if (isMode(m_intervalSelectionMode, GanttSelectionMode::None)) return;
  const uint64_t key = rowKeyOfInterval(intervalId);
  if (key == 0) return;
  const IdSelection before = m_intervalSelection;
  // Single mode drops the earlier interval first, since add extends the set.
  if (isMode(m_intervalSelectionMode, GanttSelectionMode::Single)) m_intervalSelection.clear();
  m_intervalSelection.add(intervalId);
  // The row of the interval is selected too, which also does the scrolling and may fire the value
  // event ahead of the interval event. With value selection switched off this call returns at once
  // and the interval alone is selected.
  selectValue(key, scrollIntoView, applyScroll, fireEvent);
  if (fireEvent && m_intervalSelection != before) fireIntervalSelectionChanged();
}

void GanttChart::selectAllValues(bool notifyChart, bool fireEvent) {
  if (isMode(m_valueSelectionMode, GanttSelectionMode::None)) return;
  const IdSelection before = m_valueSelection;
  const uint64_t previous = m_valueSelection.current;
  const std::vector<uint64_t> rows = getValueKeys();
  // Walked from the last row, so that the first row ends as the current one.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_valueSelection.add(*row);
  // Adding the earlier current key last makes it current again. With rows A, B, C and B current,
  // the walk adds C, B, A, and this line returns the role to B.
  if (previous != 0) m_valueSelection.add(previous);
  // Single mode cannot hold the whole set, so it is cut down to the current key: the earlier one,
  // or the first row when there was none.
  if (isMode(m_valueSelectionMode, GanttSelectionMode::Single) && m_valueSelection.current != 0) {
    const uint64_t current = m_valueSelection.current;
    m_valueSelection.clear();
    m_valueSelection.add(current);
  }
  if (notifyChart) ChartObjectBase::notifyChanged();
  if (fireEvent && m_valueSelection != before) fireValueSelectionChanged();
}

// The selection is cleared before the chart is notified, and the event fires only if something had
// been selected.
void GanttChart::clearValueSelection(bool notifyChart, bool fireEvent) {
  if (isMode(m_valueSelectionMode, GanttSelectionMode::None)) return;
  const IdSelection before = m_valueSelection;
  m_valueSelection.clear();
  if (notifyChart) ChartObjectBase::notifyChanged();
  if (fireEvent && m_valueSelection != before) fireValueSelectionChanged();
}

namespace {

/// The selection that remains of old when only the keys in existing count: in multiple mode the
/// existing keys and the current key when it exists; in single mode the current key alone when
/// it exists; otherwise nothing.
template <class Exists>
IdSelection fitSelection(const IdSelection& old, int32_t mode, const std::vector<uint64_t>& order,
                         Exists exists) {
  IdSelection fitted;
  if (isMode(mode, GanttSelectionMode::Multiple)) {
    // The walk follows order, so the keys that remain are added in row order and keys without a
    // row fall away.
    for (uint64_t key : order)
      if (old.contains(key)) fitted.add(key);
    // Added last so that it stays current. With order 1, 2, 3 and old keys 1, 2, 4 with 4 current,
    // key 4 is gone and 2, the last one added, becomes current.
    if (exists(old.current)) fitted.add(old.current);
  } else if (isMode(mode, GanttSelectionMode::Single) && !old.keys.empty()) {
    // If the current key is gone, single mode ends with nothing selected; no other key takes its
    // place.
    if (exists(old.current)) fitted.add(old.current);
  }
  return fitted;
}

}  // namespace

// Fits the value selection to the present rows and mode. It sets the selection directly, because
// clearValueSelection does nothing once the mode is None.
void GanttChart::revalidateValueSelection() {
  if (isMode(m_valueSelectionMode, GanttSelectionMode::None) && !m_valueSelection.keys.empty()) {
    m_valueSelection.clear();
    fireValueSelectionChanged();
    return;
  }
  const std::vector<uint64_t> rows = getValueKeys();
  auto isRow = [&](uint64_t key) {
    // The key 0 stands for no cell, so an empty selection's current key does not count as a row.
    return key != 0 && std::find(rows.begin(), rows.end(), key) != rows.end();
  };
  IdSelection fitted = fitSelection(m_valueSelection, m_valueSelectionMode, rows, isRow);
  // An unchanged selection returns here without an event, so the method can be called again at no
  // cost to the host.
  if (fitted == m_valueSelection) return;
  m_valueSelection = std::move(fitted);
  fireValueSelectionChanged();
}

// Does for intervals what revalidateValueSelection does for rows. The valid ids come from the
// intervals of the current rows, so an interval whose row has gone loses its selection.
void GanttChart::revalidateIntervalSelection() {
  if (isMode(m_intervalSelectionMode, GanttSelectionMode::None) &&
      !m_intervalSelection.keys.empty()) {
    m_intervalSelection.clear();
    fireIntervalSelectionChanged();
    return;
  }
  std::vector<uint64_t> ids;
  for (uint64_t key : getValueKeys()) {
    auto [first, last] = m_data.getIntervalRange(key, true);
    for (auto entry = first; entry != last; ++entry)
      if (entry->second->getId() != 0) ids.push_back(entry->second->getId());
  }
  auto exists = [&](uint64_t id) {
    return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  IdSelection fitted = fitSelection(m_intervalSelection, m_intervalSelectionMode, ids, exists);
  // This stands before the comparison, so the remembered interval is forgotten when it has gone
  // even if the selection itself is unchanged.
  if (!exists(m_lastCurrentIntervalId)) m_lastCurrentIntervalId = 0;
  if (fitted == m_intervalSelection) return;
  m_intervalSelection = std::move(fitted);
  fireIntervalSelectionChanged();
}

}  // namespace chart
