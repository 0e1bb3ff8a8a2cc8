/*
 * Keeps the list of series that a scale measures and works out the scale's range and ticks on
 * demand. Requests for the range or the data bounds go through ensureComputed(), which runs
 * collectRange() over the series' columns and then the subclass's computeTicks(). Two flags guard
 * these stages, and reset() clears both. Attaching or detaching a series leaves computed results
 * standing, so the change reaches the range only after a reset(). Settings are read through the
 * owner on each call, and without an owner they come back null.
 */
#include "render_model/ScaleView.h"

#include <algorithm>

#include "engine/IChartScale.h"
#include "engine/LabelAreaMaker.h"
#include "platform/core/Border.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleElementFactory.h"

namespace chart {

namespace {

/// The ChartScale's ShowInChart items.
constexpr int32_t kShowAutomatic = 0;
constexpr int32_t kShowAlways = 1;
/// The ChartScaleLabelLocation item that shows no labels.
constexpr int32_t kLabelsNone = 1;

}  // namespace

ScaleView::ScaleView(ScaleOwner* owner, int32_t keyFirst, int32_t keySecond)
    : m_owner(owner), m_key{keyFirst, keySecond}, m_labelDefaults(*this) {
  // A process that cannot make the object leaves the scale without a label area; every use
  // checks for it.
  try {
    m_labelArea = makeLabelArea();
  } catch (const std::bad_alloc&) {
    m_labelArea = nullptr;
  }
  if (m_labelArea) {
    m_labelArea->setOwner(&m_labelDefaults);
    m_labelArea->setTransparent(false);
    m_labelArea->setBorder(core::KyBorder(1, 2));
  }
}

ScaleView::~ScaleView() {
  // m_labelDefaults is destroyed before m_labelArea lets go of its reference, so the area must
  // drop its pointer to it first.
  if (m_labelArea) m_labelArea->setOwner(nullptr);
}

ScaleSettingsRole ScaleView::settingsRole() const {
  if (m_key == kPointsScaleKey) return ScaleSettingsRole::Points;
  if (m_key == kValuesScaleKey) return ScaleSettingsRole::Values;
  return ScaleSettingsRole::AdditionalValues;
}

IChartScale* ScaleView::chartScale() const {
  return m_owner ? m_owner->chartScale(settingsRole()) : nullptr;
}

IChartAxis* ScaleView::chartAxis() const {
  return m_owner ? m_owner->chartAxis(settingsRole()) : nullptr;
}

IReferenceItemCollection* ScaleView::referenceLines() const {
  const ScaleSettingsRole role = settingsRole();
  if (!m_owner || role == ScaleSettingsRole::AdditionalValues) return nullptr;
  return m_owner->referenceLines(role);
}

IReferenceItemCollection* ScaleView::referenceBands() const {
  const ScaleSettingsRole role = settingsRole();
  if (!m_owner || role == ScaleSettingsRole::AdditionalValues) return nullptr;
  return m_owner->referenceBands(role);
}

bool ScaleView::isVisible() const {
  IChartScale* scale = chartScale();
  if (!scale) return false;
  const int32_t mode = scale->getShowInChart();
  if (mode == kShowAlways) return true;
  if (mode != kShowAutomatic) return false;
  return hasContent() || m_linkedKey.isSet();
}

bool ScaleView::labelsVisible() const {
  if (!isVisible()) return false;
  // No null check is needed here: isVisible() is true only when chartScale() gave an object.
  return chartScale()->getScaleLabelLocation() != kLabelsNone;
}

void ScaleView::setScaleKind(int32_t kind) {
  if (kind == m_kind) return;
  // The element was made for the old kind, so it is dropped and the next drawElement() makes one
  // for the new kind.
  m_element.reset();
  m_kind = kind;
}

void ScaleView::set3D(bool is3D) {
  if (is3D == m_is3D) return;
  m_element.reset();
  m_is3D = is3D;
}

bool ScaleView::attachSeries(ScaledSeries* series, int32_t dimension) {
  if (!series) return false;
  if (const std::size_t* found = m_seriesPositions.find(series)) {
    if (m_seriesPairs[*found].second == dimension) return false;
    // Drops the old pair and tells the series, which then joins again at the end of the list under
    // the new dimension.
    detachSeries(series);
  }
  // The size before the append is the index that the new pair gets, so this must precede
  // emplace_back.
  m_seriesPositions.insert(series, m_seriesPairs.size());
  m_seriesPairs.emplace_back(series, dimension);
  return true;
}

void ScaleView::reserveSeries(std::size_t count) {
  m_seriesPairs.reserve(count);
  m_seriesPositions.reserve(count);
}

void ScaleView::detachSeries(ScaledSeries* series) {
  const std::size_t* found = m_seriesPositions.find(series);
  if (!found) return;
  // Copied out because erasing the entry may invalidate the pointer into the map.
  const std::size_t position = *found;
  m_seriesPositions.erase(series);
  m_seriesPairs.erase(m_seriesPairs.begin() + static_cast<std::ptrdiff_t>(position));
  // Later pairs moved down by one, so their stored positions must follow: with four pairs,
  // removing position 1 turns 2 and 3 into 1 and 2.
  for (std::size_t i = position; i < m_seriesPairs.size(); ++i)
    m_seriesPositions.assign(m_seriesPairs[i].first, i);
  // Told last, when list and index agree again, in case the series calls back into the scale.
  series->detachScale(this);
}

void ScaleView::detachAllSeries() {
  // The series may ask the scale back while they are told; they see the list as it was.
  const std::vector<SeriesPair> pairs = m_seriesPairs;
  for (const SeriesPair& pair : pairs) pair.first->detachScale(this);
  m_seriesPairs.clear();
  m_seriesPositions.clear();
}

int32_t ScaleView::dimensionOf(const ScaledSeries* series) const {
  const std::size_t* found = m_seriesPositions.find(series);
  return found ? m_seriesPairs[*found].second : 0;
}

std::shared_ptr<ScaleDrawElement> ScaleView::drawElement() {
  if (!m_element) m_element = makeScaleElement(*this, m_kind, m_is3D);
  return m_element;
}

std::optional<std::pair<double, double>> ScaleView::range() {
  ensureComputed();
  if (!m_rangeValid) return std::nullopt;
  return m_range;
}

ScaleView::VisibleRange ScaleView::visibleRange() {
  const std::optional<std::pair<double, double>> shown = range();
  if (!shown) return VisibleRange{};
  // The computed range may run downwards: (10, 0) is given as minimum 0 and maximum 10.
  return VisibleRange{std::min(shown->first, shown->second), std::max(shown->first, shown->second),
                      true};
}

void ScaleView::dataBounds(std::optional<double>& min, std::optional<double>& max) {
  ensureComputed();
  min = m_rangeValid ? m_dataMin : std::nullopt;
  max = m_rangeValid ? m_dataMax : std::nullopt;
}

const std::vector<ScaleTick>& ScaleView::ensureComputed() {
  if (!m_rangeValid) {
    collectRange();
    // When this returns false the range stays invalid, so the next request tries the ticks again,
    // but collectRange() returns at once until a reset().
    m_rangeValid = computeTicks();
  }
  return m_ticks;
}

void ScaleView::setBands(const std::vector<std::pair<double, double>>& bands) {
  if (&bands != &m_bands) m_bands = bands;
  if (m_element) m_element->bandsChanged();
}

void ScaleView::reset() {
  // Both flags must go: with this one still set, the ticks would be computed again from the old
  // bounds.
  m_rangeCollected = false;
  m_rangeValid = false;
}

void ScaleView::setKeepRange(bool keep) {
  m_keepRange = keep;
  reset();
}

void ScaleView::collectRange() {
  if (m_rangeCollected) return;
  if (!m_keepRange) {
    m_dataMin.reset();
    m_dataMax.reset();
  }
  if (m_seriesPairs.empty()) {
    ScaleView* linked =
        (m_linkedKey.isSet() && m_owner) ? m_owner->findScaleView(m_linkedKey) : nullptr;
    // A scale linked to itself would re-enter collectRange() without end, as m_rangeCollected is
    // not set yet.
    if (linked && linked != this) linked->dataBounds(m_dataMin, m_dataMax);
    m_rangeCollected = true;
    return;
  }
  auto widen = [](std::optional<double>& lo, std::optional<double>& hi, const ValueCell& cell) {
    if (!cell) return;
    if (!lo || *cell < *lo) lo = *cell;
    if (!hi || *cell > *hi) hi = *cell;
  };
  for (const SeriesPair& pair : m_seriesPairs) {
    ScaledSeries* series = pair.first;
    if (!series->isShown()) continue;
    const ValueColumnView column = series->columnAt(pair.second);
    if (!column) continue;
    // Each extreme starts from the first present value, so that an all-negative series has a
    // negative maximum.
    std::optional<double> lo;
    std::optional<double> hi;
    for (const ValueCell cell : column) widen(lo, hi, cell);
    // A column without any present value adds nothing, and its start values are skipped too.
    if (!lo) continue;
    // Start values count only for the value dimension: values 5 to 8 with a start value of 0 give
    // bounds 0 to 8.
    if (pair.second == series->valueDimension())
      for (const ValueCell& cell : series->startValues()) widen(lo, hi, cell);
    if (!m_dataMax || *hi > *m_dataMax) m_dataMax = hi;
    if (!m_dataMin || *lo < *m_dataMin) m_dataMin = lo;
  }
  m_rangeCollected = true;
}

}  // namespace chart
