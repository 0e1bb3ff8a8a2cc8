/*
 * Keeps the trend lines of one chart series and answers for them to the chart, to scripts and to
 * the equation labels. setSeries or copyFrom supplies the chart and the series id that the lookups
 * rely on. For a fit, createFittedModel takes a point set from pointSetFor, which has
 * collectTrendPoints read the series values when it holds none and keeps them until resetPointSets
 * empties them. Script calls arrive at callMethod, and those that edit the list report to the
 * chart through markSeriesChanged.
 */
#include "annotations/ChartTrendlinesObject.h"

#include "annotations/ChartTrendlineObject.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "engine/SeriesData.h"
#include "interactive/TextUtilities.h"
#include "module/ChartRuntime.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "paint/ChartServiceTables.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

const core::TermPair kInsertName{u"Insert", u"Вставить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kIndexOfName{u"IndexOf", u"Индекс"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kDeleteName{u"Delete", u"Удалить"};

enum Method : int32_t {
  kInsertMethod = 0,
  kAddMethod = 1,
  kIndexOfMethod = 2,
  kCountMethod = 3,
  kGetMethod = 4,
  kDeleteMethod = 5,
};

// Lies outside the stock values 0 to 4 that collectTrendPoints handles, so it can mark a series in
// which each cell is a point of its own.
constexpr int32_t kNotStockValue = 5;
constexpr int32_t kScatterFactor = 3;
constexpr uint32_t kPresentedLines = 3;

MethodRow methodRow(const core::TermPair& name, int32_t parameters, int32_t id,
                    const CLSID& result) {
  // No parameter has a default value: every one must be given.
  return MethodRow{nullptr,
                   &name,
                   parameters,
                   true,
                   std::vector<DefaultValueEntry>(static_cast<std::size_t>(parameters)),
                   id,
                   core::TypeDomainPattern(result)};
}

}  // namespace

// Each row carries the id that callMethod switches on. A new method needs an enum value, a row
// here, a raised kMethodCount and, to be carried out, a case in that switch.
const MethodRow ChartTrendlinesObject::kMethods[] = {
    methodRow(kInsertName, 1, kInsertMethod, ids::kTYPE_ChartTrendline),
    methodRow(kAddName, 0, kAddMethod, ids::kTYPE_ChartTrendline),
    methodRow(kIndexOfName, 1, kIndexOfMethod, ids::kTYPE_Number),
    methodRow(kCountName, 0, kCountMethod, ids::kTYPE_Number),
    methodRow(kGetName, 1, kGetMethod, ids::kTYPE_ChartTrendline),
    methodRow(kDeleteName, 1, kDeleteMethod, ids::kTYPE_Boolean),
};

static_assert(std::size(ChartTrendlinesObject::kMethods) == ChartTrendlinesObject::kMethodCount);

ScriptTables ChartTrendlinesObject::typeTables() { return ScriptTables{{}, kMethods}; }

ChartTrendlinesObject::ChartTrendlinesObject() : m_pointSets(8) {
  m_pointSets.max_load_factor(1.0f);
}

ChartTrendlinesObject::~ChartTrendlinesObject() = default;

// Binding and events.

void ChartTrendlinesObject::setSeries(IChart* chart, int64_t seriesId) {
  setChart(chart);
  m_seriesId = seriesId;
}

void ChartTrendlinesObject::changed() {
  fireChangeEvent();
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
}

void ChartTrendlinesObject::markSeriesChanged() {
  if (!m_chart) return;
  m_chart->markChanged();
  m_chart->recordSeriesChanged(m_seriesId);
}

// Listeners receive the line's item handle rather than the line itself, or null when the line
// offers no handle source. Unlike changed(), this does not ask the chart to recalculate.
void ChartTrendlinesObject::itemChanged(ITrendline* line) {
  com::ComPtr<TrendlineHandleSource> handles = com::queryInterface<TrendlineHandleSource>(line);
  fireItemChanged(handles ? handles->itemHandle() : nullptr);
  markSeriesChanged();
}

void ChartTrendlinesObject::notifyListeners() {
  itemListeners().fire<ItemChangeListener>(
      [](ItemChangeListener& listener) { listener.collectionChanged(); });
}

bool ChartTrendlinesObject::clear() {
  clearItems();
  return true;
}

// Takes over the binding as well as the lines, so the copy refers to the same chart and series as
// its source. A null source leaves everything as it was.
void ChartTrendlinesObject::copyFrom(ITrendlines* other) {
  if (!other) return;
  copyItemsFrom(other);
  m_chart = other->chart();
  m_seriesId = other->seriesId();
}

void ChartTrendlinesObject::notifyChartTrendlinesChanged() {
  if (m_chart) m_chart->notifyHostExtension();
}

// Cached points and fitted models are dropped before the chart is told, so that what it computes
// in response does not rest on old values.
void ChartTrendlinesObject::resetAndNotifyChart() {
  resetPointSets();
  if (m_chart) m_chart->recordUndoAndMarkChanged();
}

void ChartTrendlinesObject::setLanguageContext(xmob::IXmobFactory* context) {
  m_languageContext = com::ComPtr<xmob::IXmobFactory>(context);
}

com::ComPtr<xmob::IXmobFactory> ChartTrendlinesObject::languageContext() {
  return annotationLanguageContext(m_languageContext.get(), m_chart);
}

// Series facts and point sets.

const SeriesData* ChartTrendlinesObject::seriesRecord(int32_t& index) {
  if (!m_chart || !m_chart->findSeriesIndexById(m_seriesId, index)) return nullptr;
  return m_chart->getRenderSeries(index);
}

tql::WString ChartTrendlinesObject::seriesText() {
  int32_t index = 0;
  const SeriesData* series = seriesRecord(index);
  if (!series) return tql::WString();
  com::ComPtr<xmob::IXmobFactory> context;
  m_chart->getLanguageContext(context);
  const tql::WString language = context ? context->languageCode() : tql::WString();
  return series->getText(language.view());
}

core::Color ChartTrendlinesObject::seriesColor() {
  if (!m_chart) return core::Color();
  const core::Color* color = m_chart->getSeriesColorById(m_seriesId);
  // Only a colour that was set explicitly is returned as it is; a missing or automatic one is
  // replaced by the series' palette colour.
  if (color && !color->isAutomatic()) return *color;
  core::Color resolved;
  m_chart->getSeriesPaletteColorById(resolved, m_seriesId);
  return resolved;
}

bool ChartTrendlinesObject::trendlineSequenceNumber(ITrendline* line, int32_t& number) {
  if (!m_chart) return false;
  // Numbering runs on across series: with 4 lines counted before this series, the line at index 1
  // gets number 5.
  number = m_chart->countTrendlinesBeforeSeries(m_seriesId) + indexOf(line);
  return true;
}

const TrendPointSet& ChartTrendlinesObject::pointSetFor(int32_t factor, int32_t stockValue) {
  const ChartType type = m_chart ? chartTypeOf(m_chart->getChartType()) : ChartType::Line;
  const bool scatter = isScatterOrBubbleType(type);
  // The key leaves out settings that the chart type ignores, so requests differing only in those
  // share one set. Factor 1 with stock value 2 becomes {1, 5, false} on a line chart and {3, 5,
  // true} on a scatter chart.
  const PointSetKey key{scatter ? kScatterFactor : factor,
                        isStockType(type) ? stockValue : kNotStockValue, scatter};
  // A missing key creates an entry without points, and emptiness is the signal to collect. A
  // series that yields no points is therefore read again on each request. The returned reference
  // survives later insertions, because unordered_map does not move its elements when it rehashes.
  TrendPointSet& set = m_pointSets[key];
  if (set.points.empty()) collectTrendPoints(set, key.factor, key.stockValue);
  return set;
}

void ChartTrendlinesObject::collectTrendPoints(TrendPointSet& set, int32_t factor,
                                               int32_t stockValue) {
  int32_t index = 0;
  if (!m_chart || !m_chart->findSeriesIndexById(m_seriesId, index)) return;
  if (isScatterOrBubbleType(chartTypeOf(m_chart->getChartType())) &&
      !m_chart->isScatterValueSeries(index))
    return;
  const SeriesData* series = m_chart->getRenderSeries(index);
  // The rules for x that depend on the chart's own data are the engine's.
  com::ComPtr<TrendPointSource> engine = com::queryInterface<TrendPointSource>(m_chart);
  if (!series || !engine || series->Values.size() < 2) return;
  // Factor 1 asks for the point's value as x, and factor 2 does so only when the chart's point
  // values are dates or numbers. Other factors, including the scatter one, leave this false.
  bool xIsPointValue = false;
  if (factor == 1)
    xIsPointValue = true;
  else if (factor == 2)
    xIsPointValue = engine->pointValuesAreDates() || engine->pointValuesAreNumbers();

  std::vector<std::pair<double, double>> points;
  const SeriesValueCells& values = series->Values;
  // The engine works out both final coordinates and may refuse a point, in which case nothing is
  // added.
  auto take = [&](std::size_t position, double value) {
    double x = 0.0, y = 0.0;
    if (engine->trendPoint(static_cast<double>(position), value, xIsPointValue, x, y))
      points.emplace_back(x, y);
  };
  if (stockValue == kNotStockValue) {
    // Cells without a number are skipped but still use up a position: with numbers only in cells 0
    // and 2, the engine is asked about positions 0 and 2.
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i].hasNumber()) take(i, values[i].NumberCache);
  } else if (values.size() > 3) {
    // A stock point keeps four records: open, high, low, close.
    for (std::size_t g = 0; 4 * g + 3 < values.size(); ++g) {
      // The loop bound admits complete groups only. Nine cells give group 0 from cells 0 to 3 and
      // group 1 from cells 4 to 7, while cell 8 is left out. The position passed on is the group
      // number, not the cell index.
      const ChartValueData* group = &values[4 * g];
      if (stockValue >= 0 && stockValue <= 3) {
        if (group[stockValue].hasNumber()) take(g, group[stockValue].NumberCache);
      } else if (stockValue == 4 && group[1].hasNumber() && group[2].hasNumber()) {
        // Stock value 4 stands for the midpoint of high and low: 12 and 8 give 10. Both must be
        // numbers, or the group adds no point.
        take(g, (group[1].NumberCache + group[2].NumberCache) * 0.5);
      }
    }
  }
  set.points = std::move(points);
  computePointSetStats(set, set.points);
}

TrendModel* ChartTrendlinesObject::createFittedModel(int32_t approximationType, int32_t factor,
                                                     int32_t stockValue, uint32_t degree) {
  if (!m_chart) return nullptr;
  // Approximation type and degree are not part of the cache key, so lines that differ only in
  // these are fitted to the same points.
  const TrendPointSet& set = pointSetFor(factor, stockValue);
  return createTrendModel(approximationType, set, static_cast<int32_t>(degree));
}

void ChartTrendlinesObject::resetPointSets() {
  int32_t index = 0;
  if (!m_chart || !m_chart->findSeriesIndexById(m_seriesId, index)) return;
  for (auto& [key, set] : m_pointSets) {
    // Entries stay in the map and lose only their points, which makes pointSetFor collect again.
    // The statistics are recomputed to match the empty list.
    set.points.clear();
    computePointSetStats(set, set.points);
  }
  // Existing models were fitted to the old points, so each line has to discard its own too.
  for (const com::ComPtr<ITrendline>& line : items()) line->invalidateModel();
}

// Texts, comparison and label defaults.

void ChartTrendlinesObject::copyLanguageText(std::u16string_view targetCode,
                                             std::u16string_view sourceCode) {
  for (const com::ComPtr<ITrendline>& line : items()) {
    core::LocalWString text = line->textStrings();
    if (ChartRuntime* service = getChartRuntime())
      service->copyLanguageText(text, targetCode, sourceCode);
    else
      TextUtilities::copyLanguageText(text, targetCode, sourceCode);
    line->setTextStrings(text);
  }
}

bool ChartTrendlinesObject::isEqualTo(IUnknown* other, IUnknown* comparer,
                                      const core::LocaleKeySet& keys) {
  com::ComPtr<ITrendlines> theirs = com::queryInterface<ITrendlines>(other);
  if (!theirs || theirs->count() != count()) return false;
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  for (uint32_t i = 0; i < count(); ++i) {
    ITrendline& a = *item(i);
    ITrendline* b = theirs->item(i);
    if (!b) return false;
    if (a.approximationType() != b->approximationType() ||
        a.approximationDegree() != b->approximationDegree() || a.factor() != b->factor() ||
        a.showInLegend() != b->showInLegend() || a.showEquation() != b->showEquation() ||
        a.showDeterminationFactor() != b->showDeterminationFactor() || a.marker() != b->marker() ||
        a.stockValue() != b->stockValue())
      return false;
    // A comparer that offers StyleComparer decides whether colours are equal; without one they are
    // compared directly. Line styles below do not go through it.
    if (!(styles ? styles->equalColors(a.color(), b->color()) : a.color() == b->color()))
      return false;
    if (!(a.line() == b->line())) return false;
    if (!a.textStrings().compareExt(b->textStrings(), keys)) return false;
    if (!a.details().equals(b->details())) return false;
  }
  return true;
}

bool ChartTrendlinesObject::defaultBackColor(core::Color& color) {
  if (!m_chart) return false;
  const core::Color back = m_chart->getLabelBackColor();
  // Unlike the border and text colours, an automatic background does not fall back to the series
  // colour: color stays untouched and the answer is false.
  if (back.isAutomatic()) return false;
  color = back;
  return true;
}

bool ChartTrendlinesObject::defaultBorderColor(core::Color& color) {
  if (!m_chart) return false;
  const core::Color border = m_chart->getLabelBorderColor();
  color = border.isAutomatic() ? seriesColor() : border;
  return true;
}

bool ChartTrendlinesObject::defaultTextColor(core::Color& color) {
  if (!m_chart) return false;
  const core::Color text = m_chart->getLabelTextColor();
  color = text.isAutomatic() ? seriesColor() : text;
  return true;
}

bool ChartTrendlinesObject::defaultFont(core::Font& font) {
  if (!m_chart) return false;
  font = m_chart->getLabelFont();
  return true;
}

bool ChartTrendlinesObject::code(int32_t& code) {
  int32_t index = 0;
  const SeriesData* series = seriesRecord(index);
  if (!series) return false;
  // An automatic marker is derived from the series' position in the chart, not from its id.
  code = series->Marker == kMarkerAuto ? ChartServiceTables::cycleCode(index) : series->Marker;
  return true;
}

// Pattern hooks.

void ChartTrendlinesObject::copyItem(ITrendline& target, IUnknown& source) {
  if (com::ComPtr<ITrendline> line = com::queryInterface<ITrendline>(&source))
    target.assignFrom(line.get());
}

com::ComPtr<ITrendline> ChartTrendlinesObject::cloneItem(ITrendline& source) {
  com::ComPtr<core::ValueCopy> copier = com::queryInterface<core::ValueCopy>(&source);
  if (!copier) return nullptr;
  // The temporary copy lives until the end of this expression, so the query can obtain its own
  // pointer before the temporary lets go.
  return com::queryInterface<ITrendline>(copier->copy().get());
}

tql::WString ChartTrendlinesObject::presentation() {
  if (count() == 0) return loadChartString("IDS_NOLINES");
  tql::WString text;
  for (uint32_t i = 0; i < count() && i < kPresentedLines; ++i) {
    if (i > 0) text += u", ";
    text += item(i)->approximationTypeName();
  }
  if (count() > kPresentedLines) text += u"...";
  return text;
}

void ChartTrendlinesObject::bindExtension(IUnknown* extension) {
  if (com::ComPtr<TrendlinesExtension> hook = com::queryInterface<TrendlinesExtension>(extension))
    hook->bind(this);
}

void ChartTrendlinesObject::copyBindingTo(ChartTrendlinesObject& clone) {
  clone.m_chart = m_chart;
  clone.m_seriesId = m_seriesId;
}

bool ChartTrendlinesObject::callMethod(int32_t method, core::GenericValue* result,
                                       const std::vector<core::GenericValue*>& params) {
  switch (method) {
    case kAddMethod:
      if (!addItemForScript(result)) return false;
      markSeriesChanged();
      return true;
    case kIndexOfMethod: {
      com::ComPtr<IUnknown> object = annotationObjectArgument(params, 0, ids::kIID_ITrendline);
      ITrendline* line = static_cast<ITrendline*>(object.get());
      // A line owned by another collection is treated like one that is not found. Both raise a
      // mismatch for parameter 0, so a script never receives -1.
      const int32_t index = line->owner() == static_cast<ITrendlines*>(this) ? indexOf(line) : -1;
      if (index < 0) throw core::parameter_value_mismatch(0);
      if (result) result->assign(index);
      return true;
    }
    case kCountMethod:
      putItemCountResult(result);
      return true;
    case kGetMethod:
      putIndexedItemResult(params, result);
      return true;
    case kDeleteMethod:
      // When the index argument is refused with an exception, the next line is not reached and the
      // chart is not marked as changed.
      removeIndexedItem(params);
      markSeriesChanged();
      return true;
    default:
      // Insert is declared for scripts but carried out only by list editing.
      return false;
  }
}

com::ComPtr<ITrendlines> makeTrendlinesObject() {
  return com::makeObject<ChartTrendlinesObject, ITrendlines>();
}

HRESULT createChartTrendlinesInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartTrendlinesObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
