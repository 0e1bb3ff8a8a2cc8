// The pivot chart's fill: which tree items are shown as points and series, how many points fit
// the horizontal scale, the window of points shown, and the copy of texts, colours, values and
// tool-tip texts into the chart. Also the measuring of the labels and of the value range.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemStore.h"
#include "engine/IChart.h"
#include "interactive/OwnedChart.h"
#include "module/ProcessServices.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

/// An expanded group whose children the store shows gives way to them while only the last level
/// carries values (the items' hidden-when-expanded flag, as the store counts its shown items);
/// with all values shown the group is a point before its children.
bool isExpandedGroup(IChartItemStore& store, uint32_t id) {
  com::ComPtr<IChartItem> item = store.getItem(id);
  return item && item->isHiddenWhenExpanded() && item->isExpanded() && store.hasExpandChildren(id);
}

int32_t countShownPoints(IChartItemStore* store) {
  if (!store) return 0;
  int32_t count = 0;
  for (uint32_t id = PivotChart::nextShownPointById(*store, 0); id != 0;
       id = PivotChart::nextShownPointById(*store, id))
    ++count;
  return count;
}

/// The number a value holds; a value without a number counts as 0.
core::Numeric numericOrZero(const core::Value& value) {
  return value.isNumeric() ? value.getNumeric() : core::Numeric();
}

double numberOf(const core::GenericValue& value) {
  return numericOrZero(core::Value(value)).toDouble();
}

/// The texts of the numbers of one fill. A table often holds few distinct numbers, and equal
/// numbers (kept normalized) have equal texts: each slot keeps the last number that hashed there.
class NumberTexts {
 public:
  const tql::WString& textOf(const core::Numeric& number) {
    const std::size_t hash = number.hash();
    Slot& slot = m_slots[hash % m_slots.size()];
    if (!slot.filled || slot.hash != hash || !(slot.number == number)) {
      slot.text = number.toString();
      slot.number = number;
      slot.hash = hash;
      slot.filled = true;
    }
    return slot.text;
  }

 private:
  struct Slot {
    core::Numeric number;
    tql::WString text;
    std::size_t hash = 0;
    bool filled = false;
  };
  std::vector<Slot> m_slots = std::vector<Slot>(1024);
};

/// The ids of the items a store shows as points (or series), in display order.
std::vector<uint32_t> shownPointIds(IChartItemStore& store) {
  std::vector<uint32_t> ids;
  for (uint32_t id = PivotChart::nextShownPointById(store, 0); id != 0;
       id = PivotChart::nextShownPointById(store, id))
    ids.push_back(id);
  return ids;
}

/// The text cut before its first carriage return or, without one, before its first line feed.
tql::WString firstLine(const tql::WString& text) {
  std::u16string_view view = text.view();
  std::size_t cut = view.find(u'\r');
  if (cut == std::u16string_view::npos) cut = view.find(u'\n');
  return cut == std::u16string_view::npos ? text : tql::WString(view.substr(0, cut));
}

}  // namespace

uint32_t PivotChart::nextShownPointById(IChartItemStore& store, uint32_t id) {
  uint32_t next = store.getNextShownId(id);
  while (next != 0 && isExpandedGroup(store, next)) next = store.getNextShownId(next);
  return next;
}

void PivotChart::updateChart(bool remeasure) {
  if (m_filling) {
    m_refillPending = true;
    m_refillRemeasures = m_refillRemeasures || remeasure;
    return;
  }
  struct FillingScope {
    PivotChart& chart;
    explicit FillingScope(PivotChart& owner) : chart(owner) { chart.m_filling = true; }
    ~FillingScope() {
      chart.m_filling = false;
      chart.m_refillPending = false;
      chart.m_refillRemeasures = false;
    }
  } filling(*this);
  for (;;) {
    if (remeasure) measureLabels();
    fillChart(remeasure);
    if (!m_refillPending) return;
    remeasure = m_refillRemeasures;
    m_refillPending = false;
    m_refillRemeasures = false;
  }
}

void PivotChart::updateHorizontalScroll() {
  const PivotDataSet& data = activeData();
  IChart* engine = chartInterface();
  core::Rect plot;
  if (OwnedChart* owned = chartEngine()) owned->getPlotAreaRect(plot);
  const int32_t plotWidth = plot.right - plot.left;
  m_fill.shownPointCount = countShownPoints(data.points);
  m_fill.shownSeriesCount = countShownPoints(data.series);
  m_fill.vScroll = false;
  m_fill.vScrollMax = 0;
  m_fill.vScrollPage = 0;
  auto noScrolling = [this] {
    m_fill.hScroll = false;
    m_fill.hScrollMax = 0;
    m_fill.hScrollPage = 0;
  };
  const int32_t count = m_fill.shownPointCount;
  switch (static_cast<PivotScaleKeeping>(m_horizontalScaleKeeping)) {
    case PivotScaleKeeping::AllValues:
      noScrolling();
      break;
    case PivotScaleKeeping::ValueCount:
      if (static_cast<uint32_t>(m_horizontalScaleValueCount) < static_cast<uint32_t>(count)) {
        m_fill.hScroll = true;
        m_fill.hScrollMax = count - 1;
        m_fill.hScrollPage = m_horizontalScaleValueCount;
      } else {
        noScrolling();
      }
      break;
    case PivotScaleKeeping::MinimumWidth: {
      com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0);
      core::KyLogFont font;
      core::Rect zero;
      if (!target || !engine || FAILED(engine->createPlotAreaFont(target.get(), false, font)) ||
          FAILED(target->measureText(u"0", 1, 0, 0, font, 1, &zero))) {
        noScrolling();
        break;
      }
      const double step = std::round(static_cast<double>(zero.right - zero.left) *
                                     m_horizontalScaleValueMinWidth * engine->getScaleFactor());
      // A step of 0 or a plot without width would divide by 0: nothing can be paged then.
      if (!(step >= 1.0) || plotWidth <= 0 ||
          static_cast<double>(count) * step < static_cast<double>(plotWidth)) {
        noScrolling();
        break;
      }
      m_fill.hScroll = true;
      m_fill.hScrollMax = count - 1;
      m_fill.hScrollPage = std::max(1, static_cast<int32_t>(static_cast<double>(plotWidth) / step));
      break;
    }
    default:
      break;
  }
}

void PivotChart::measureLabels() {
  const PivotDataSet& data = activeData();
  if (!data.points) return;
  m_fill.levelCount = static_cast<int32_t>(data.points->getShownDepth());
  com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0);
  IChart* engine = chartInterface();
  core::KyLogFont font;
  if (!target || !engine || FAILED(engine->createPlotAreaFont(target.get(), false, font))) return;
  int32_t height = 0;
  if (SUCCEEDED(target->getFontHeight(font, &height))) m_fill.labelLineHeight = height;
  m_fill.labelWidths.clear();
  m_fill.minValue = m_fill.maxValue = m_fill.minMagnitude = m_fill.maxMagnitude = 0.0;
  const std::u16string language =
      xmobFactory() ? std::u16string(xmobFactory()->languageCode().view()) : u"";
  const bool horizontal = m_horizontalScaleLabelsOrientation == 0;
  IChartItemStore& points = *data.points;
  bool first = true;
  std::vector<uint32_t> valuePoints;
  for (uint32_t id = horizontal ? nextShownPointById(points, 0) : points.getNextShownId(0); id != 0;
       id = horizontal ? nextShownPointById(points, id) : points.getNextShownId(id)) {
    com::ComPtr<IChartItem> item = points.getItem(id);
    if (!item) break;
    const bool group = isExpandedGroup(points, id);
    if (!horizontal) {
      const int32_t level = static_cast<int32_t>(item->getLevel()) + 1;
      const tql::WString text = firstLine(item->getText().getString(language));
      core::Rect box;
      int32_t width = 4;
      if (SUCCEEDED(target->measureText(text.c_str(), static_cast<int32_t>(text.size()), 0, 0, font,
                                        1, &box)))
        width += box.right - box.left;
      const int32_t span = level == m_fill.levelCount || group ? 1 : m_fill.levelCount - level + 1;
      int32_t& widest = m_fill.labelWidths[level].try_emplace(span, width).first->second;
      widest = std::max(widest, width);
    }
    if (!group) valuePoints.push_back(id);
  }
  if (!data.series || valuePoints.empty()) return;
  // The values are read series by series, as the value map keeps them together, and then taken
  // point by point.
  const std::vector<uint32_t> series = shownPointIds(*data.series);
  std::vector<double> numbers(valuePoints.size() * series.size());
  for (size_t j = 0; j < series.size(); ++j)
    for (size_t k = 0; k < valuePoints.size(); ++k)
      numbers[k * series.size() + j] = numberOf(pivotValue(data.values, valuePoints[k], series[j]));
  for (const double v : numbers) {
    const double magnitude = std::fabs(v);
    if (first) {
      m_fill.minValue = m_fill.maxValue = v;
      m_fill.minMagnitude = m_fill.maxMagnitude = magnitude;
      first = false;
      continue;
    }
    m_fill.minValue = std::min(m_fill.minValue, v);
    m_fill.maxValue = std::max(m_fill.maxValue, v);
    m_fill.minMagnitude = std::min(m_fill.minMagnitude, magnitude);
    m_fill.maxMagnitude = std::max(m_fill.maxMagnitude, magnitude);
  }
}

void PivotChart::getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                                  LayoutEngine*) {
  horizontal.scrollable = m_fill.hScroll;
  horizontal.highest = m_fill.hScrollMax;
  horizontal.page = m_fill.hScrollPage;
  vertical.scrollable = m_fill.vScroll;
  vertical.highest = m_fill.vScrollMax;
  vertical.page = m_fill.vScrollPage;
  for (ContentExtent* extent : {&horizontal, &vertical}) {
    if (!extent->scrollable) {
      extent->position = 0;
      continue;
    }
    extent->position = std::max(0, std::min(extent->position, extent->highest - extent->page + 1));
  }
}

void PivotChart::fillChart(bool remeasure) {
  if (remeasure) updateHorizontalScroll();
  IChart* engine = chartInterface();
  OwnedChart* owned = chartEngine();
  const PivotDataSet& data = activeData();
  if (!engine || !owned || !data.points || !data.series) return;
  if (m_keepsDocumentChart) {
    if (!m_sampleShown && data.points->isEmpty() && data.series->isEmpty()) return;
    m_keepsDocumentChart = false;
  }
  int32_t count = m_fill.shownPointCount;
  const int32_t seriesCount = m_fill.shownSeriesCount;
  int32_t pos = engine->getHorizontalScrollPosition();
  if (m_fill.hScroll) {
    if (m_fill.hScrollPage + pos > count) pos = std::max(count - m_fill.hScrollPage, 0);
    if (m_fill.hScrollPage < count) count = m_fill.hScrollPage;
  } else {
    pos = 0;
  }
  owned->setPointCount(count, CountOptions().withoutAutoTransposition());
  owned->setSeriesCount(seriesCount, CountOptions().withoutAutoTransposition());

  uint32_t point = 0;
  for (int32_t skipped = 0; skipped < pos; ++skipped)
    point = nextShownPointById(*data.points, point);
  m_fill.firstShownPoint = pos;
  m_fill.firstShownPointId = point;

  const std::u16string language =
      xmobFactory() ? std::u16string(xmobFactory()->languageCode().view()) : u"";
  // The texts of an item and its ancestors from the top level down, one space apart.
  auto label = [&language](IChartItemStore& store, uint32_t id) {
    std::u16string text;
    for (uint32_t current = id; current != 0; current = store.getParentId(current)) {
      com::ComPtr<IChartItem> item = store.getItem(current);
      if (!item) break;
      const std::u16string own(item->getText().getString(language).view());
      text = text.empty() ? own : own + u" " + text;
    }
    return text;
  };
  // The shown points and their labels, then the shown series with theirs, each walked once: the
  // series up to the first id without an item, as each point's walk would stop there.
  std::vector<uint32_t> pointIds;
  std::vector<std::u16string> pointLabels;
  for (int32_t i = 0; i < count; ++i) {
    point = nextShownPointById(*data.points, point);
    com::ComPtr<IChartItem> pointItem = data.points->getItem(point);
    if (!pointItem) break;
    engine->setPointTextQuiet(i, pointItem->getText());
    pointIds.push_back(point);
    pointLabels.push_back(label(*data.points, point) + u"\n");
  }
  if (pointIds.empty()) return;
  struct ShownSeries {
    uint32_t id;
    com::ComPtr<IChartItem> item;
    std::u16string label;
  };
  std::vector<ShownSeries> series;
  uint32_t seriesId = 0;
  for (int32_t j = 0; j < seriesCount; ++j) {
    seriesId = nextShownPointById(*data.series, seriesId);
    com::ComPtr<IChartItem> item = data.series->getItem(seriesId);
    if (!item) break;
    series.push_back({seriesId, std::move(item), label(*data.series, seriesId) + u"\n"});
  }
  // Cell by cell, series by series: the value map and the chart keep a series' cells together.
  std::u16string tip;
  NumberTexts numberTexts;
  for (size_t j = 0; j < series.size(); ++j) {
    const ShownSeries& shown = series[j];
    const auto column = static_cast<int32_t>(j);
    engine->setSeriesTextQuiet(column, shown.item->getText());
    engine->setSeriesColorQuiet(column, shown.item->getColor());
    for (size_t i = 0; i < pointIds.size(); ++i) {
      const core::Value value(pivotValue(data.values, pointIds[i], shown.id));
      tip.assign(shown.label);
      tip += pointLabels[i];
      tip += numberTexts.textOf(numericOrZero(value)).view();
      owned->setValue(static_cast<int32_t>(i), column, value, core::Value(), tql::WString(tip),
                      false, SetOptions::silent(), true);
    }
  }
}

}  // namespace chart
