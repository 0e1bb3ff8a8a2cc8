/*
 * Owns the series views, the scale views and the content of a plot area and keeps them in step
 * with the chart. Series views come from a factory on first request and are held in drawing order
 * in a vector, with an index from key to position beside it; whatever erases or reorders the
 * vector must rebuild that index. Scale views are few enough to be searched in line and are made
 * here by type. update() swaps the content when the chart type calls for another kind, then runs
 * scales and series through their steps. Label area defaults and chart settings are served from
 * the same view.
 */
#include "render_model/PlotAreaView.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "engine/LabelAreaMaker.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "render_model/AreaViewSource.h"
#include "render_model/ChartView.h"
#include "render_model/NumberText.h"
#include "render_model/PointScale.h"
#include "render_model/ValueScale.h"

namespace chart {

namespace {

/// Label locations: Auto and EmptySpace become EdgeAuto in the plot.
constexpr int32_t kLocationEdgeAuto = 3;
constexpr int32_t kLocationAuto = 4;
constexpr int32_t kLocationEmptySpace = 10;

/// The chart holds the object; the raw pointer stays valid as long as the chart does.
template <class I>
I* borrowed(IUnknown* object) {
  com::ComPtr<I> typed = com::queryInterface<I>(object);
  // The reference taken by the query is released when typed goes out of scope, so the caller gets
  // a bare pointer that it must not release.
  return typed.get();
}

}  // namespace

HRESULT LabelAreaDefaults::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IUnknown::iid || iid == ids::kIID_LabelAreaOwner) {
    *out = static_cast<LabelAreaOwner*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

bool LabelAreaDefaults::defaultBackColor(core::Color& color) {
  color = core::Color(0xFFFFFFu);
  return true;
}

bool LabelAreaDefaults::defaultBorderColor(core::Color& color) {
  color = core::Color(0u);
  return true;
}

bool LabelAreaDefaults::defaultTextColor(core::Color& color) {
  color = core::Color(0u);
  return true;
}

bool LabelAreaDefaults::defaultFont(core::Font& font) {
  font = m_view.font();
  return true;
}

bool LabelAreaDefaults::code(int32_t& code) {
  code = 0;
  return true;
}

bool LabelAreaDefaults::markerIndex(int32_t& index) {
  index = 0;
  return true;
}

// Only the two automatic locations, 4 and 10, are rewritten to 3; any other location passes
// through unchanged.
bool LabelAreaDefaults::resolveLocation(int32_t& location) {
  if (location == kLocationAuto || location == kLocationEmptySpace) location = kLocationEdgeAuto;
  return true;
}

PlotAreaView::PlotAreaView(const AreaViewSource* chart, ViewContext* presenter)
    : ChartAreaView(chart, presenter, kPlot), m_labelDefaults(*this) {
  try {
    m_labelArea = makeLabelArea();
  } catch (const std::bad_alloc&) {
    // Running out of memory here is tolerated: the view goes on without a label area, so each use
    // of m_labelArea has to test for null.
    m_labelArea = nullptr;
  }
  if (m_labelArea) m_labelArea->setOwner(&m_labelDefaults);
}

PlotAreaView::~PlotAreaView() {
  // The label area holds a plain pointer to m_labelDefaults, a member of this view, and must let
  // go of it before the member is destroyed.
  if (m_labelArea) m_labelArea->setOwner(nullptr);
}

void PlotAreaView::setContentFactory(ContentFactory factory) {
  m_contentFactory = std::move(factory);
  makeContent();
}

int32_t PlotAreaView::neededContentType() const {
  if (!chart()) return kPlotContent;
  return isPieOrDonutType(static_cast<ChartType>(chart()->chartType())) ? kPieContent
                                                                        : kPlotContent;
}

void PlotAreaView::makeContent() {
  // The old content is dropped before the factory runs. The type is recorded only when the factory
  // delivers, so after a null result it stays 0, the value update() then compares with the needed
  // type.
  m_content = nullptr;
  m_contentType = 0;
  if (!m_contentFactory) return;
  const int32_t type = neededContentType();
  m_content = m_contentFactory(*this, type);
  if (m_content) m_contentType = type;
}

bool PlotAreaView::update() {
  if (m_contentType != neededContentType()) makeContent();
  if (m_content) m_content->invalidate();
  // Three separate loops keep the phases apart: all scales are prepared before the first series
  // updates, and none is reset until the last series is done.
  for (const auto& scale : m_scaleViews) scale->prepare();
  for (const auto& series : m_seriesViews) series->update();
  for (const auto& scale : m_scaleViews) scale->reset();
  return true;
}

int32_t PlotAreaView::placement() const { return chart() ? chart()->areaPlacement(kPlot) : 0; }

PlotSeries* PlotAreaView::findSeriesView(int64_t key) const {
  const std::size_t* found = m_seriesIndex.find(static_cast<uint64_t>(key));
  return found ? m_seriesViews[*found].get() : nullptr;
}

std::shared_ptr<PlotSeries> PlotAreaView::seriesView(int64_t key) {
  if (const std::size_t* found = m_seriesIndex.find(static_cast<uint64_t>(key)))
    return m_seriesViews[*found];
  if (!m_seriesFactory) return nullptr;
  std::shared_ptr<PlotSeries> made = m_seriesFactory(*this, key);
  if (made) {
    m_seriesViews.push_back(made);
    // The view is indexed under the key it reports itself, the same one indexSeriesViews() uses,
    // so that a later rebuild finds it under the same key.
    m_seriesIndex.insert(static_cast<uint64_t>(made->seriesKey()), m_seriesViews.size() - 1);
  }
  return made;
}

void PlotAreaView::removeSeriesView(int64_t key) { removeSeriesViews({key}); }

void PlotAreaView::removeSeriesViews(const std::vector<int64_t>& keys) {
  if (keys.empty()) return;
  std::unordered_map<int64_t, std::size_t> toRemove;
  // Keys are counted because several views may share one: each listing removes one view. With
  // views 5, 7, 7, 9, the list {7} leaves one 7 and {7, 7} leaves none. The predicate captures the
  // counts by reference, so they stay right even if the algorithm copies it.
  for (const int64_t key : keys) ++toRemove[key];
  std::erase_if(m_seriesViews, [&toRemove](const std::shared_ptr<PlotSeries>& series) {
    const auto found = toRemove.find(series->seriesKey());
    if (found == toRemove.end() || found->second == 0) return false;
    --found->second;
    return true;
  });
  indexSeriesViews();
}

void PlotAreaView::sortSeriesViews(
    const std::function<bool(const PlotSeries&, const PlotSeries&)>& before) {
  std::stable_sort(m_seriesViews.begin(), m_seriesViews.end(),
                   [&before](const auto& a, const auto& b) { return before(*a, *b); });
  // A key held twice now answers with the view that comes first in the new order.
  indexSeriesViews();
}

void PlotAreaView::sortSeriesViewsByKey(const std::function<int64_t(const PlotSeries&)>& keyOf) {
  // Equal keys keep their order through the position that follows the key.
  std::vector<std::pair<int64_t, std::size_t>> keys;
  keys.reserve(m_seriesViews.size());
  for (std::size_t i = 0; i < m_seriesViews.size(); ++i)
    keys.emplace_back(keyOf(*m_seriesViews[i]), i);
  // keyOf runs once per view, and views already in order are not moved. Keys 3, 1, 3 give the
  // pairs (3,0), (1,1), (3,2), sorted to (1,1), (3,0), (3,2); each position occurs once, so no
  // view is moved from twice.
  if (!std::is_sorted(keys.begin(), keys.end())) {
    std::sort(keys.begin(), keys.end());
    std::vector<std::shared_ptr<PlotSeries>> sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys) sorted.push_back(std::move(m_seriesViews[key.second]));
    m_seriesViews = std::move(sorted);
  }
  indexSeriesViews();
}

void PlotAreaView::indexSeriesViews() {
  m_seriesIndex.clear();
  m_seriesIndex.reserve(m_seriesViews.size());
  for (std::size_t i = 0; i < m_seriesViews.size(); ++i)
    m_seriesIndex.insert(static_cast<uint64_t>(m_seriesViews[i]->seriesKey()), i);
}

ScaleView* PlotAreaView::findScaleView(const ScaleKey& key) const {
  for (const auto& scale : m_scaleViews)
    if (scale->scaleKey() == key) return scale.get();
  return nullptr;
}

std::shared_ptr<ScaleView> PlotAreaView::scaleView(const ScaleKey& key, int32_t type) {
  for (const auto& scale : m_scaleViews) {
    if (!(scale->scaleKey() == key)) continue;
    if (scale->scaleType() == type) return scale;
    // A scale's type cannot change in place, so one of the wrong type is removed and a new one
    // appended below. The loop must end right here, since the erase invalidates its iterator.
    removeScaleView(key);
    break;
  }
  std::shared_ptr<ScaleView> made;
  if (type == 0)
    made = std::make_shared<ValueScale>(this, key.first, key.second);
  else if (type == 1)
    made = std::make_shared<PointScale>(this, key.first, key.second);
  else
    return nullptr;
  m_scaleViews.push_back(made);
  return made;
}

void PlotAreaView::removeScaleView(const ScaleKey& key) {
  auto found = std::find_if(m_scaleViews.begin(), m_scaleViews.end(),
                            [&key](const auto& scale) { return scale->scaleKey() == key; });
  if (found != m_scaleViews.end()) m_scaleViews.erase(found);
}

bool PlotAreaView::showDataTable() const { return chart() && chart()->showsDataTable(); }

IChartScale* PlotAreaView::chartScale(ScaleSettingsRole role) const {
  if (!chart()) return nullptr;
  return borrowed<IChartScale>(chart()->scale(role));
}

IChartAxis* PlotAreaView::chartAxis(ScaleSettingsRole role) const {
  if (!chart()) return nullptr;
  return borrowed<IChartAxis>(chart()->axis(role));
}

IReferenceItemCollection* PlotAreaView::referenceLines(ScaleSettingsRole role) const {
  if (!chart()) return nullptr;
  // Additional values have no reference lines of their own; for the other roles the flag passed on
  // is true for the points and false otherwise.
  if (role == ScaleSettingsRole::AdditionalValues) return nullptr;
  return borrowed<IReferenceItemCollection>(
      chart()->referenceLines(role == ScaleSettingsRole::Points));
}

IReferenceItemCollection* PlotAreaView::referenceBands(ScaleSettingsRole role) const {
  if (!chart()) return nullptr;
  if (role == ScaleSettingsRole::AdditionalValues) return nullptr;
  return borrowed<IReferenceItemCollection>(
      chart()->referenceBands(role == ScaleSettingsRole::Points));
}

tql::WString PlotAreaView::formatValue(const core::LocalWString& format,
                                       const core::Numeric& value) const {
  return formatValueWithLocalFormat(format, value,
                                    std::u16string_view(m_language.data(), m_language.size()));
}

}  // namespace chart
