/*
 * Turns the plot's categories into ticks, an axis range, stacked series values and column slots.
 * prepare must run its three passes in order: the grouping sorts the shown series of this scale
 * into stacks, the stacking writes starts and tops into the series' own columns, and the
 * clustering gives a slot to stacks that hold columns. Groups and clusters are spans into two
 * member lists kept by the scale, so they hold until the next build. Share queries read either the
 * stacked columns or the raw values, depending on whether the stack is normalized.
 */
#include "render_model/PointScale.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/IChartScale.h"
#include "render_model/NameIndex.h"
#include "render_model/ScaleDrawElement.h"

namespace chart {

namespace {

// The span of a normalized stack at or below which its percentages are set to 0 instead of being
// divided.
constexpr double kDoubleEpsilon = 2.220446049250313e-16;

// A series without a value scale is stacked from 0.
double baseValueOf(const ScaledSeries* series) {
  const ScaleView* scale = series->valueScale();
  return scale ? scale->baseValue() : 0.0;
}

}  // namespace

// Position 2.4 rounds to 2 and gives the label at list index 1; position 0.3 rounds to 0, becomes
// index -1 and gives the empty text.
tql::WString PointScale::labelText(const core::Numeric& position) const {
  const int64_t k = position.round(0).toInt64() - 1;
  if (k < 0 || k >= static_cast<int64_t>(m_categories.size())) return tql::WString();
  return m_categories.label(static_cast<std::size_t>(k));
}

bool PointScale::labelsVisible() const { return ScaleView::labelsVisible() && !m_labelsSuppressed; }

void PointScale::setCategories(const std::vector<tql::WString>& labels,
                               const std::vector<ChartItemRef>& items) {
  m_categories = CategoryList(labels, items);
}

// An empty map leaves the element's points as they are.
void PointScale::passToElement(const std::vector<int32_t>& newToOld) {
  ScaleDrawElement* element = currentDrawElement();
  if (element && !newToOld.empty()) element->remapPoints(newToOld);
}

double PointScale::slotWidth() const {
  if (m_clusters.empty()) return 0.0;
  return (1.0 - m_gapFraction) / static_cast<double>(m_clusters.size());
}

void PointScale::barSlot(ScaledSeries* series, double& offset, double& width) {
  offset = 0.0;
  width = 0.0;
  // Callers ask for column series, which belong to a cluster; without one there is no slot.
  if (m_clusters.empty()) return;
  // A series of no cluster takes the first slot.
  const std::size_t* found = m_clusterOfSeries.find(series);
  const std::size_t cluster = found ? *found : 0;
  const double occupied = 1.0 - m_gapFraction;
  width = occupied / static_cast<double>(m_clusters.size());
  // Centres the slots on the category. With three clusters and a gap fraction of 0.25 the occupied
  // width is 0.75, each slot is 0.25 wide, and the offsets are -0.25, 0 and 0.25.
  offset = static_cast<double>(cluster) * width - occupied / 2.0 + width / 2.0;
}

std::vector<ChartItemRef> PointScale::itemsAt(int32_t index) const {
  std::vector<ChartItemRef> items;
  for (const SeriesPair& pair : seriesPairs())
    if (pair.first->isShown())
      items.push_back(ChartItemRef().setSeriesPoint(pair.first->seriesKey(), index - 1));
  return items;
}

// Returns false with no ticks and the range untouched when there is no data maximum; collectRange
// supplies one as soon as categories exist.
bool PointScale::computeTicks() {
  m_ticks.clear();
  if (!m_dataMax) return false;
  const int64_t n = static_cast<int64_t>(m_categories.size());
  IChartScale* scale = chartScale();
  // A positive step from the scale is used as it is, even if it yields more than kMaxAutoLabels
  // ticks; zero, a negative step or a missing scale selects the automatic one.
  int64_t step = scale ? scale->getScaleStep().toInt32() : 0;
  if (step <= 0) {
    step = 1;
    // The division truncates: 400 categories give step 2 and 200 ticks, while 299 still give step
    // 1.
    if (n > kMaxAutoLabels) step = n / kMaxAutoLabels;
  }
  // Rounded up so that a last partial step has its tick: 7 categories at step 3 give 3 ticks, at
  // positions 1, 4 and 7. The last j * step stays below n, so the label lookup stays inside the
  // list.
  const int64_t count = n / step + (n % step != 0 ? 1 : 0);
  m_ticks.reserve(static_cast<std::size_t>(count));
  for (int64_t j = 0; j < count; ++j) {
    const std::size_t category = static_cast<std::size_t>(j * step);
    ScaleTick tick;
    tick.position = static_cast<double>(1 + j * step);
    tick.label = m_categories.label(category);
    // Without an item for the category the tick keeps its default one.
    if (category < m_categories.itemCount()) tick.item = m_categories.item(category);
    m_ticks.push_back(std::move(tick));
  }
  // Slot placement needs half a category of room at both ends for the outer slots: four categories
  // range from 0.5 to 4.5, otherwise from 1 to 4.
  if (pointPlacement() == kSlotPlacement)
    m_range = {0.5, static_cast<double>(n) + 0.5};
  else
    m_range = {1.0, static_cast<double>(n)};
  return true;
}

// Widens and does not narrow: a data maximum beyond the category count stays. Without categories
// the base class's range stands.
void PointScale::collectRange() {
  ScaleView::collectRange();
  if (!hasCategories()) return;
  const double n = static_cast<double>(m_categories.size());
  if (!m_dataMin || *m_dataMin > 1.0) m_dataMin = 1.0;
  if (!m_dataMax || n > *m_dataMax) m_dataMax = n;
}

void PointScale::prepare() {
  buildStackGroups();
  stackValues();
  buildClusters();
}

void PointScale::buildStackGroups() {
  m_stackGroups.clear();
  m_stackMembers.clear();
  m_groupOfSeries.clear();
  m_allGroupsSingle = true;
  // The group of each name, one index for normalized stacks and one for the others; the names
  // are the series' own, which outlive this pass.
  NameIndex<> groups[2];
  // Each series has its entry, and most charts' series stack apart: sized once, the tables of a
  // million series are not rebuilt some twenty times.
  const std::size_t count = seriesPairs().size();
  groups[0].reserve(count);
  m_groupOfSeries.reserve(count);
  // The group of each member in series order, then the members laid out group by group.
  std::vector<std::pair<const SeriesPair*, std::size_t>> grouped;
  grouped.reserve(count);
  std::vector<std::size_t> ends;
  for (const SeriesPair& pair : seriesPairs()) {
    ScaledSeries* series = pair.first;
    // Hidden series and those on another point scale take no part in stacking and get no slot, and
    // groupOf answers null for them.
    if (!series->isShown() || series->pointScale() != this) continue;
    const tql::WString& name = series->stackName();
    const bool normalized = series->stackMode() == ScaledSeries::kNormalized;
    // The next free group index is offered with the name; a name already known returns its
    // existing group. The same name in a normalized and in an ordinary stack makes two groups.
    const auto [group, isNew] =
        groups[normalized ? 1 : 0].insert(name.view(), m_stackGroups.size());
    if (isNew) {
      m_stackGroups.push_back(SeriesStack{name, {}, normalized});
      ends.push_back(0);
    } else {
      m_allGroupsSingle = false;
    }
    ++ends[group];
    grouped.emplace_back(&pair, group);
    m_groupOfSeries.insert(series, group);
  }
  std::size_t end = 0;
  // Turns the counts into end positions: counts 2, 1, 3 become 2, 3, 6. The backward fill then
  // lowers them to the starts 0, 2, 3, which the spans below rely on.
  for (std::size_t& groupEnd : ends) groupEnd = end += groupEnd;
  m_stackMembers.resize(grouped.size());
  // Filled from the back, each group's members keep their series order.
  for (auto it = grouped.rbegin(); it != grouped.rend(); ++it)
    m_stackMembers[--ends[it->second]] = *it->first;
  for (std::size_t g = 0; g < m_stackGroups.size(); ++g) {
    const std::size_t last = g + 1 < ends.size() ? ends[g + 1] : m_stackMembers.size();
    m_stackGroups[g].members =
        std::span<const SeriesPair>(m_stackMembers).subspan(ends[g], last - ends[g]);
  }
}

// Replaces the values in the series' columns by their stacked tops, so the columns must hold
// unstacked values on entry; a second run over the same columns would stack the tops again.
void PointScale::stackValues() {
  const std::size_t categories = m_categories.size();
  for (SeriesStack& group : m_stackGroups) {
    // A lone ordinary series keeps its values, and its starts are built from the base value alone
    // instead of a cell per category.
    if (group.members.size() == 1 && !group.normalized) {
      ScaledSeries* series = group.members.front().first;
      series->startValues() = ValueColumn{baseValueOf(series)};
      continue;
    }
    for (const SeriesPair& member : group.members) member.first->startValues().resize(categories);
    // The first member's base value serves the whole stack.
    const double base = baseValueOf(group.members.front().first);
    for (std::size_t k = 0; k < categories; ++k) {
      double up = base;
      double down = base;
      for (const SeriesPair& member : group.members) {
        ValueColumn* column = member.first->valueColumnAt(member.first->valueDimension());
        // A member without a value here is passed over and moves neither sum.
        if (!column || k >= column->size() || !(*column)[k]) continue;
        ValueCell& value = (*column)[k];
        ValueCell& start = member.first->startValues()[k];
        const double deviation = *value - base;
        // Values 3, -2, 4 on base 0 get the starts 0, 0, 3 and the tops 3, -2, 7. A value on the
        // base counts as upward and gets zero height.
        if (deviation >= 0.0) {
          start = up;
          up += deviation;
          value = up;
        } else {
          start = down;
          down += deviation;
          value = down;
        }
      }
      if (!group.normalized) continue;
      const double total = up - down;
      // A share is its deviation divided by the span, then scaled: multiplying by 100 / total
      // instead can put the top of the stack an ulp above 100, and the value scale then rounds
      // up to its next step (150 %).
      const bool spans = std::fabs(total) > kDoubleEpsilon;
      // Values 30 and 10 on base 0 have the tops 30 and 40 and a total of 40, giving 75 and 100.
      // Subtracting the base makes the percentages count from 0 whatever the base is.
      auto percent = [&](double value) { return spans ? (value - base) / total * 100.0 : 0.0; };
      for (const SeriesPair& member : group.members) {
        ValueColumn* column = member.first->valueColumnAt(member.first->valueDimension());
        if (!column || k >= column->size() || !(*column)[k]) continue;
        (*column)[k] = percent(*(*column)[k]);
        // Starts are converted with the same function as the tops, since pointShare subtracts one
        // from the other.
        ValueCell& start = member.first->startValues()[k];
        if (start) start = percent(*start);
      }
    }
  }
}

void PointScale::buildClusters() {
  m_clusters.clear();
  m_clusterMembers.clear();
  m_clusterOfSeries.clear();
  // Room for every member at once, so that the clusters' spans stay valid while the list fills.
  m_clusterMembers.reserve(m_stackMembers.size());
  for (const SeriesStack& group : m_stackGroups) {
    const std::size_t first = m_clusterMembers.size();
    for (const SeriesPair& member : group.members) {
      const int32_t kind = member.first->seriesKind();
      // Other kinds in a mixed stack are still stacked with the columns but add no slot.
      if (kind != ScaledSeries::kColumnKind && kind != ScaledSeries::kColumn3DKind) continue;
      // The cluster is opened at its first column, so a stack without columns leaves no empty
      // slot.
      if (m_clusterMembers.size() == first)
        m_clusters.push_back(SeriesStack{group.name, {}, false});
      m_clusterMembers.push_back(member);
      // The first cluster that holds a series is its slot.
      m_clusterOfSeries.insert(member.first, m_clusters.size() - 1);
    }
    if (m_clusterMembers.size() != first)
      m_clusters.back().members = std::span<const SeriesPair>(m_clusterMembers)
                                      .subspan(first, m_clusterMembers.size() - first);
  }
}

// Works on raw values, because stackValues has overwritten the columns. Among deviations 3, -2 and
// 4 the span is 9, so 3 has a share of 33.3 and -2 one of -22.2. If the series is not a member or
// has no value here, its own deviation and share stay 0.
ShareRecord PointScale::shareOf(ScaledSeries* series, int32_t index,
                                std::span<const SeriesPair> members) {
  ShareRecord record;
  for (const SeriesPair& member : members) {
    const std::optional<core::Numeric> raw = member.first->rawValue(index);
    if (!raw) continue;
    const double deviation = (*raw - core::Numeric(baseValueOf(member.first))).toDouble();
    if (deviation > 0.0)
      record.positive += deviation;
    else
      record.negative += deviation;
    if (member.first == series) record.own = deviation;
  }
  const double span = record.positive - record.negative;
  // Every member on the base value spans nothing: no share.
  record.share = span != 0.0 ? record.own / span * 100.0 : 0.0;
  return record;
}

const SeriesStack* PointScale::groupOf(const ScaledSeries* series) const {
  const std::size_t* found = m_groupOfSeries.find(series);
  return found ? &m_stackGroups[*found] : nullptr;
}

double PointScale::pointShare(ScaledSeries* series, int32_t index) {
  const SeriesStack* group = groupOf(series);
  if (!group) return 0.0;
  // The columns of a normalized stack already hold percentages, so top minus start is the share;
  // this needs a preceding prepare.
  if (group->normalized) {
    const ValueColumnView column = series->columnAt(series->valueDimension());
    const ValueColumn& starts = series->startValues();
    if (index < 0 || static_cast<std::size_t>(index) >= column.size() ||
        static_cast<std::size_t>(index) >= starts.size())
      return 0.0;
    const ValueCell value = column[static_cast<std::size_t>(index)];
    const ValueCell& start = starts[static_cast<std::size_t>(index)];
    return value && start ? *value - *start : 0.0;
  }
  // A stack of one would give 100 or -100 for any nonzero deviation, so when all stacks are single
  // the point is compared with all attached series, hidden ones included.
  return shareOf(series, index, m_allGroupsSingle ? seriesPairs() : group->members).share;
}

double PointScale::valueChangeForShare(ScaledSeries* series, int32_t index, double change) {
  const SeriesStack* group = groupOf(series);
  if (!group || group->members.empty() || !group->normalized) return 0.0;
  const ShareRecord r = shareOf(series, index, group->members);
  double positive = r.positive;
  double negative = r.negative;
  // Takes the point's own deviation out of its side, leaving the sums of the other members.
  if (r.own >= 0.0)
    positive -= r.own;
  else
    negative -= r.own;
  // The clamp keeps the divisor below at 0.001 or more.
  const double p = std::clamp(r.share + change, -99.9, 99.9) / 100.0;
  // Solves share = own / (rest + own) for the new deviation. With values 30 and 10 and a change of
  // -25, the first goes from 75 to 50 percent: the rest is 10, the new deviation 10 and the result
  // -20.
  return (positive - negative) * p / (1.0 - std::fabs(p)) - r.own;
}

}  // namespace chart
