/*
 * Answers what the Gantt layout engine asks by forwarding each question to the Gantt chart, the
 * chart engine or the owned chart, and turning the replies into plain fact structs. One source
 * serves the layout questions and the other the arranging questions; both build on a shared base
 * that holds the four objects and looks up the host extension and the language. The objects are
 * held as bare references, so they must outlive the source. An absent store, item, value or scale
 * level gives an empty, zero or default answer, not an error.
 */
#include "gantt/GanttChartLayoutSource.h"

#include <algorithm>

#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttLinkTableWalk.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/TimeScaleLabelInterfaces.h"
#include "interactive/OwnedChart.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// The room a scroll bar takes when the chart has no host extension to ask.
constexpr int32_t kDefaultScrollBarSize = 16;

// The low 32 bits of the key become the first member of the position and the high 32 bits the
// second. For example, key 0x0000000200000005 gives {5, 2}.
GanttValuePosition positionOfKey(uint64_t key) {
  return GanttValuePosition{static_cast<uint32_t>(key & 0xFFFFFFFFu),
                            static_cast<uint32_t>(key >> 32)};
}

// Copies the ends and the type out of the link, so the facts stay usable when the link later
// changes or goes away.
GanttLinkFacts factsOf(IGanttChartLink& link) {
  return GanttLinkFacts{link.getBegin(), link.getEnd(), link.getLinkType()};
}

// The members of a date-ordered list in its order.
template <class Use>
void forEachMember(IntervalList* list, Use use) {
  // A null list is visited as an empty one, so callers pass on the result of a query or of
  // getLabels without checking it. The use callback must not change the list, because the loop
  // goes on with the same iterator after it returns.
  if (!list) return;
  for (IntervalEntry entry = list->begin(); entry != list->end(); ++entry)
    use(entry->first, entry->second);
}

// Base of both sources. It is inherited privately, so the chart objects do not show through the
// engine's interfaces, and its constructor is taken over with a using declaration: a new member
// here needs no change in the derived classes, only in the two factory functions.
class ChartBackedSource {
 public:
  ChartBackedSource(GanttChart& gantt, IChart& chart, OwnedChart& owned, LayoutEngine& engine)
      : m_gantt(gantt), m_chart(chart), m_owned(owned), m_engine(engine) {}

 protected:
  // The chart engine hands on to its host extension what it does not answer itself.
  com::ComPtr<host::ChartHostExtension> hostExtension() {
    // Null when nothing behind the chart answers the interface, so each caller tests the result
    // before using it.
    return com::queryInterface<host::ChartHostExtension>(&m_chart);
  }

  // The language code for all texts a source returns, empty when the chart has no factory. It is
  // returned by value: a view of it lasts only as long as the string does, so it is either used
  // within the same expression or kept in a local for the length of a loop.
  tql::WString language() {
    xmob::IXmobFactory* context = m_gantt.getXmobFactory();
    return context ? context->languageCode() : tql::WString();
  }

  GanttChart& m_gantt;
  IChart& m_chart;
  OwnedChart& m_owned;
  LayoutEngine& m_engine;
};

class GanttChartLayoutSource final : public GanttLayoutSource, private ChartBackedSource {
 public:
  using ChartBackedSource::ChartBackedSource;

  // The whole plot area, with the room of visible scroll bars still in it; visiblePlotRect of the
  // arrange source takes that room off.
  core::Rect plotRect() override {
    core::Rect rect;
    m_owned.getPlotAreaRect(rect);
    return rect;
  }
  double scaleFactor() override { return m_chart.getScaleFactor(); }
  core::KyLogFont makeFont(grphcs::IGraphics& target, const core::Font* font) override {
    core::KyLogFont out;
    m_chart.createFontOp(&target, false, font, out);
    return out;
  }
  uint32_t scaleLinesWidth() override {
    // Negative widths become 0 before the cast to unsigned; a width of -1 would otherwise turn
    // into 4294967295.
    const int32_t width = m_chart.getScaleLines().width();
    return width > 0 ? static_cast<uint32_t>(width) : 0u;
  }
  int32_t verticalScrollBarWidth() override { return m_chart.getVerticalScrollBarWidth(); }
  int32_t hostMode() override {
    host::AppEnvironment* environment = getAppEnvironment();
    // Without an application environment the mode reads as 0.
    return environment ? environment->getHostMode() : 0;
  }
  bool keepsAllScaleLevels() override {
    // Only a host extension can turn this on; without one the answer is false.
    com::ComPtr<host::ChartHostExtension> extension = hostExtension();
    return extension && extension->keepsAllScaleLevels();
  }

  uint32_t linkLinesWidth() override {
    // The same clamp as in scaleLinesWidth, here for the lines drawn between intervals.
    const int32_t width = m_gantt.getLinkLines().width();
    return width > 0 ? static_cast<uint32_t>(width) : 0u;
  }
  int32_t verticalStretch() override { return m_gantt.getVerticalStretch(); }
  int32_t showPointsText() override { return m_gantt.getShowPointsText(); }
  int32_t showData() override { return m_gantt.getShowData(); }
  // The host's flag that hides the Auto columns sits in the first of the host's boolean slots.
  bool hideAutoColumns() override { return m_gantt.getHostOption1(); }
  int32_t textPlacement() override { return m_gantt.getTextPlacement(true); }
  int32_t intervalTextRepresentation() override {
    return m_gantt.getIntervalTextRepresentation(true);
  }
  tql::WString plotAreaTitle() override { return m_gantt.getPlotAreaTitleText(language().view()); }

  uint32_t rowCount() override { return m_gantt.getRowCount(); }
  std::vector<GanttValuePosition> valuePositions() override {
    std::vector<GanttValuePosition> out;
    // Positions come out in the order in which the chart lists its keys; nothing is sorted or
    // dropped here.
    for (uint64_t key : m_gantt.getValueKeys()) out.push_back(positionOfKey(key));
    return out;
  }
  bool isPointStoreHierarchical() override {
    IChartItemStore* store = m_gantt.getActivePointStore();
    return store && store->hasNestedItems();
  }
  // Gathers the facts of one point from the active point store. An id the store does not know
  // gives default facts, which the caller cannot tell from a point with no text at level 0 by the
  // return alone. Picture and font are filled in only for items that answer the Gantt point
  // attributes.
  GanttPointFacts pointFacts(uint32_t pointId) override {
    GanttPointFacts facts;
    IChartItemStore* store = m_gantt.getActivePointStore();
    com::ComPtr<IChartItem> item = store ? store->getItem(pointId) : nullptr;
    if (!item) return facts;
    facts.presentation = item->getPresentation(language().view());
    facts.level = static_cast<int32_t>(item->getLevel());
    facts.hasVisibleChildren = m_gantt.pointHasChildRows(pointId);
    if (com::ComPtr<IGanttChartPointAttributes> point =
            com::queryInterface<IGanttChartPointAttributes>(item.get())) {
      facts.hasPicture = !point->getPicture().isEmpty();
      const core::Font font = point->getFont();
      // The font is passed on only when it is the point's own; otherwise the member keeps its
      // initial state and the engine can tell that the point brings no font.
      if (isOwnPointFont(font)) facts.font = font;
    }
    return facts;
  }
  tql::WString valueText(GanttValuePosition position) override {
    // A value not made yet has no text: it is not made for the question.
    com::ComPtr<IGanttChartValue> value = m_gantt.findMadeValue(position.key(), true);
    return value ? value->getText(language().view()) : tql::WString();
  }
  // The intervals of one value, in the order of the chart's range. Intervals that are not valid
  // are included with their flag, so the engine has to look at the flag itself.
  std::vector<GanttIntervalFacts> valueIntervals(GanttValuePosition position) override {
    std::vector<GanttIntervalFacts> out;
    const tql::WString code = language();
    const GanttIntervalRange range = m_gantt.getIntervalRange(position.key(), true);
    for (auto it = range.first; it != range.second; ++it) {
      IGanttChartInterval& interval = *it->second;
      out.push_back(GanttIntervalFacts{interval.getId(), interval.getBegin(), interval.getEnd(),
                                       interval.getText(code.view()), interval.isValid()});
    }
    return out;
  }
  std::vector<GanttLinkFacts> intervalLinks(uint64_t intervalId) override {
    std::vector<GanttLinkFacts> out;
    // A chart without links is answered before the link table is asked for a range.
    if (!m_gantt.hasLinks()) return out;
    const GanttLinkRange range = m_gantt.getLinkRange(intervalId);
    for (auto it = range.first; it != range.second; ++it) out.push_back(factsOf(*it->second));
    return out;
  }
  // The link table files each link under both its intervals; each link comes once.
  std::vector<GanttLinkFacts> links() override {
    std::vector<GanttLinkFacts> out;
    // This test must come first, because the result of getLinks() is dereferenced below without a
    // check.
    if (!m_gantt.hasLinks()) return out;
    const std::vector<IGanttChartLink*> links = distinctLinks(*m_gantt.getLinks());
    out.reserve(links.size());
    for (IGanttChartLink* link : links) out.push_back(factsOf(*link));
    return out;
  }
  // Reads the layout results stored with a value; without a record the default cache is returned.
  // Any nonzero link flag reads as true, and setValueLayout writes true as 1, so a stored 5 would
  // come back as 1 after a round trip.
  GanttValueLayoutCache valueLayout(GanttValuePosition position) override {
    GanttValueLayoutCache cache;
    const std::optional<GanttChartData::ValueLayoutRecord> record =
        m_gantt.getValueLayout(position.key(), true);
    if (!record) return cache;
    cache.firstIntervalId = record->firstIntervalId;
    cache.lastIntervalId = record->lastIntervalId;
    cache.lastEnd = record->latestEnd;
    cache.endLinked = record->linkFlag != 0;
    return cache;
  }
  // Counterpart of valueLayout. The record is built afresh and replaces what the chart is given
  // for this key, so a member added to the cache has to be copied in both methods or it falls back
  // to its default here.
  void setValueLayout(GanttValuePosition position, const GanttValueLayoutCache& cache) override {
    GanttChartData::ValueLayoutRecord record;
    record.firstIntervalId = cache.firstIntervalId;
    record.lastIntervalId = cache.lastIntervalId;
    record.latestEnd = cache.lastEnd;
    record.linkFlag = cache.endLinked ? 1 : 0;
    m_gantt.setValueLayout(position.key(), true, record);
  }

  std::vector<GanttDataColumnFacts> dataColumns() override {
    std::vector<GanttDataColumnFacts> out;
    com::ComPtr<IGanttChartDataColumns> columns = m_gantt.getActiveDataColumns();
    if (!columns) return out;
    const tql::WString code = language();
    for (uint32_t i = 0; i < columns->count(); ++i) {
      com::ComPtr<IGanttChartDataColumn> column = columns->getAt(i);
      // An index without a column is skipped, so the result can have fewer entries than count().
      if (!column) continue;
      const core::TypeDomainPattern type = column->getValueType();
      // A column counts as numeric only when number is the single type it allows. A pattern of
      // number and text has size 2 and gives false.
      out.push_back(GanttDataColumnFacts{column->getId(), column->getTitleText(code.view()),
                                         column->getName(0),
                                         type.size() == 1 && type.contains(ids::kTYPE_Number)});
    }
    return out;
  }
  // Text of one cell, found through the value and its data object. When either is absent, the
  // string stays empty.
  tql::WString cellText(GanttValuePosition position, uint32_t columnIndex) override {
    tql::WString out;
    com::ComPtr<IGanttChartValue> value = m_gantt.getValue(position.key(), true, false);
    com::ComPtr<IGanttChartValueData> data = value ? value->getData() : nullptr;
    if (data) data->getCellTextByIndex(out, columnIndex);
    return out;
  }

  bool autoDetectWholeInterval() override { return m_gantt.getAutoDetectWholeInterval(); }
  void wholeInterval(core::Date& begin, core::Date& end) override {
    begin = m_gantt.getBeginOfWholeInterval();
    end = m_gantt.getEndOfWholeInterval();
  }
  void setWholeInterval(core::Date begin, core::Date end, bool forced) override {
    m_gantt.setWholeInterval(begin, end, forced);
  }
  void displayedInterval(core::Date& begin, core::Date& end) override {
    m_gantt.getDisplayedInterval(begin, end);
  }
  int32_t scaleKeeping() override { return m_gantt.getScaleKeeping(); }
  double modelPixelsPerSecond(int32_t width) override {
    return m_gantt.getPixelsPerSecond(width, &m_engine);
  }
  bool isIntervalTracked() override { return m_gantt.isIntervalTracked(); }
  ITimeScale* timeScale() override { return m_gantt.getTimeScale(); }
  // Number of labels on a scale level; 0 when the level does not exist or has no label list.
  uint32_t scaleLevelLabelCount(uint32_t levelIndex) override {
    ITimeScaleItem* level = levelAt(levelIndex);
    IntervalList* labels = level ? level->getLabels() : nullptr;
    return labels ? labels->count() : 0u;
  }
  // Read from the clock on every call, so two calls during one layout can give different dates.
  core::Date currentDate() override { return core::Date::now(); }

 protected:
  // The index is checked against the level count before the level is asked for. With three levels,
  // index 2 gives the last one and index 3 gives null, as does a chart without a time scale.
  ITimeScaleItem* levelAt(uint32_t index) {
    ITimeScale* scale = m_gantt.getTimeScale();
    return scale && index < scale->levelCount() ? scale->level(index) : nullptr;
  }
};

// Answers the questions about what is on show: the visible area, scroll bars, grid lines,
// background intervals, the dragged bar and the labels. Background and label entries also carry a
// counted reference to the object they came from, which keeps that object alive as long as the
// entry.
class GanttChartArrangeSource final : public GanttArrangeSource, private ChartBackedSource {
 public:
  using ChartBackedSource::ChartBackedSource;

  // The plot area less the visible scroll bars. With no host extension and a horizontal bar shown,
  // a rectangle from top 0 to bottom 200 ends at 184. The max keeps the rectangle from turning
  // inside out: with a bottom of 10 the result is 0, not -6.
  core::Rect visiblePlotRect() override {
    core::Rect rect;
    m_owned.getPlotAreaRect(rect);
    // Asked once for both bars; the chart's own bar sizes are used only when an extension is
    // there.
    const bool asked = static_cast<bool>(hostExtension());
    if (m_chart.isHorizontalScrollBarVisible()) {
      const int32_t height = asked ? m_chart.getHorizontalScrollBarHeight() : kDefaultScrollBarSize;
      rect.bottom = std::max(rect.top, rect.bottom - height);
    }
    if (m_chart.isVerticalScrollBarVisible()) {
      const int32_t width = asked ? m_chart.getVerticalScrollBarWidth() : kDefaultScrollBarSize;
      rect.right = std::max(rect.left, rect.right - width);
    }
    return rect;
  }
  int32_t legendPlacement() override { return m_chart.getLegendAreaPlacement(); }
  bool isTransparent() override { return m_chart.getTransparent(); }
  bool isHorizontalScrollBarShown() override { return m_chart.isHorizontalScrollBarVisible(); }
  bool isVerticalScrollBarShown() override { return m_chart.isVerticalScrollBarVisible(); }
  int32_t verticalScrollPosition() override { return m_chart.getVerticalScrollPosition(); }

  core::Date viewBegin() override { return m_gantt.getVisibleBegin(&m_engine); }
  std::vector<GanttBackgroundFacts> backgroundIntervals() override {
    std::vector<GanttBackgroundFacts> out;
    com::ComPtr<IntervalList> list =
        com::queryInterface<IntervalList>(m_gantt.getBackgroundIntervals());
    forEachMember(list.get(), [&](core::Date begin, const com::ComPtr<IntervalListMember>& member) {
      com::ComPtr<IntervalEndAccess> end = com::queryInterface<IntervalEndAccess>(member.get());
      // A member that has no end to give is reported with its begin as its end, an interval of
      // zero length, and is not dropped.
      out.push_back(GanttBackgroundFacts{begin, end ? end->getEnd() : begin,
                                         com::ComPtr<IUnknown>(member.get())});
    });
    return out;
  }
  std::optional<GanttTrackedBar> trackedBar() override {
    // The drag feedback is read only while an interval is tracked; at other times there is no bar
    // at all, as opposed to a bar with empty bounds.
    if (!m_gantt.isIntervalTracked()) return std::nullopt;
    GanttTrackedBar bar;
    m_gantt.getDragFeedback(bar.begin, bar.top, bar.end, bar.bottom);
    return bar;
  }
  // The three grid-line flags of the host: row lines, scale lines through the body, column lines.
  bool showScaleLinesInBody() override { return m_gantt.getHostOption4(); }
  bool showRowLines() override { return m_gantt.getPointRowLines(); }
  bool showColumnLines() override { return m_gantt.getPointColumnLine(); }
  int32_t valueTextRepresentation() override { return m_gantt.getValueTextRepresentation(); }
  // A position for which the chart gives no value is not editable.
  bool isValueEditable(GanttValuePosition position) override {
    com::ComPtr<IGanttChartValue> value = m_gantt.getValue(position.key(), true, true);
    return value && value->getEdit();
  }
  // The labels of one scale level in date order, empty for a level index out of range. The
  // language is fetched once before the loop and handed to each label.
  std::vector<ScaleLabelInput> levelLabels(uint32_t levelIndex) override {
    std::vector<ScaleLabelInput> out;
    ITimeScale* scale = m_gantt.getTimeScale();
    ITimeScaleItem* level =
        scale && levelIndex < scale->levelCount() ? scale->level(levelIndex) : nullptr;
    if (!level) return out;
    const tql::WString code = language();
    forEachMember(level->getLabels(),
                  [&](core::Date date, const com::ComPtr<IntervalListMember>& member) {
                    out.push_back(ScaleLabelInput{date, labelText(member.get(), code),
                                                  com::ComPtr<IUnknown>(member.get())});
                  });
    return out;
  }

 private:
  // A list member that is no scale label gives an empty text; levelLabels still lists it with its
  // date.
  static tql::WString labelText(IntervalListMember* member, const tql::WString& language) {
    com::ComPtr<ITimeScaleItemLabel> label = com::queryInterface<ITimeScaleItemLabel>(member);
    return label ? label->getText().getString(language.view()) : tql::WString();
  }
};

}  // namespace

std::unique_ptr<GanttLayoutSource> makeGanttChartLayoutSource(GanttChart& gantt, IChart& chart,
                                                              OwnedChart& owned,
                                                              LayoutEngine& engine) {
  return std::make_unique<GanttChartLayoutSource>(gantt, chart, owned, engine);
}

std::unique_ptr<GanttArrangeSource> makeGanttChartArrangeSource(GanttChart& gantt, IChart& chart,
                                                                OwnedChart& owned,
                                                                LayoutEngine& engine) {
  return std::make_unique<GanttChartArrangeSource>(gantt, chart, owned, engine);
}

GanttChart* ganttChartOf(IUnknown* mainInterface) {
  com::ComPtr<IGanttChart> gantt = com::queryInterface<IGanttChart>(mainInterface);
  // Another class could answer the same interface, so the cast checks for the concrete chart and
  // gives null otherwise. The queried reference is released on return, so the caller needs its own
  // hold on the chart.
  return dynamic_cast<GanttChart*>(gantt.get());
}

OwnedChart* ownedChartOf(IChart* chart) {
  // The reference the query adds goes again at once: the caller borrows the chart.
  return com::queryInterface<OwnedChart>(chart).get();
}

}  // namespace chart
