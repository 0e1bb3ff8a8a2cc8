#include "gantt/GanttChartData.h"

#include <iterator>
#include <vector>

#include "engine/ChartCollectionLimits.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {

/// The keys of map, in order and each once, whose series id (low half) is id, found by stepping
/// from point to point.
template <class Map>
std::vector<uint64_t> keysNamingSeries(const Map& map, uint32_t id) {
  std::vector<uint64_t> keys;
  const uint64_t wanted = id;
  for (auto entry = map.begin(); entry != map.end();) {
    const uint64_t point = entry->first >> 32;
    const uint64_t key = point << 32 | wanted;
    if (map.find(key) != map.end()) keys.push_back(key);
    if (point == 0xFFFFFFFFu) break;
    entry = map.lower_bound((point + 1) << 32);
  }
  return keys;
}

}  // namespace

GanttChartData::~GanttChartData() {
  for (GanttIntervalMap* map : {&m_intervals, &m_sampleIntervals})
    for (auto& entry : *map) entry.second->detach();
  for (auto& entry : m_links) entry.second->detach();
  for (ValueMap* map : {&m_values, &m_sampleValues})
    for (auto& entry : *map) entry.second->detach();
}

IGanttChartInterval* GanttChartData::addInterval(uint64_t key, bool sample, bool assignId) {
  com::ComPtr<IGanttChartInterval> interval =
      createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
  if (!interval) return nullptr;
  GanttIntervalMap& map = sample ? m_sampleIntervals : m_intervals;
  // A multimap files an equal key after those already there.
  IGanttChartInterval* filed = map.emplace(key, interval)->second.get();
  filed->setValueId(key);
  filed->setChart(&m_owner);
  if (assignId) filed->setId(sample ? m_sampleIntervalIds.newId() : m_intervalIds.newId());
  return filed;
}

void GanttChartData::fileInterval(const com::ComPtr<IGanttChartInterval>& interval) {
  if (!interval) return;
  const uint64_t id = interval->getId();
  const uint64_t kept = m_intervalIds.file(id);
  if (kept != id) interval->setId(kept);
  interval->setChart(&m_owner);
  m_intervals.emplace(interval->getValueId(), interval);
}

void GanttChartData::reserveFiledId(IGanttChartInterval& interval) {
  if (const uint64_t id = interval.getId(); id != 0) m_intervalIds.file(id);
}

void GanttChartData::numberIntervalsWithoutId() {
  for (auto& entry : m_intervals)
    if (entry.second->getId() == 0) entry.second->setId(m_intervalIds.newId());
}

IGanttChartInterval* GanttChartData::addFiledInterval(uint64_t key, IGanttChartInterval& source) {
  IGanttChartInterval* filed = addInterval(key, false, false);
  if (!filed) return nullptr;
  filed->assign(&source);
  reserveFiledId(*filed);
  return filed;
}

void GanttChartData::clearOwnValuesAndIntervals() {
  for (auto& entry : m_values) entry.second->detach();
  m_values.clear();
  m_dueValues.clear();
  for (auto& entry : m_intervals) entry.second->detach();
  m_intervals.clear();
  m_intervalIds.restart();
}

void GanttChartData::clearLinks() {
  for (auto& entry : m_links) entry.second->detach();
  m_links.clear();
}

GanttIntervalRange GanttChartData::getIntervalRange(uint64_t key, bool active) const {
  return (active ? activeIntervals() : m_intervals).equal_range(key);
}

uint32_t GanttChartData::getIntervalCount(uint64_t key, bool active) const {
  return static_cast<uint32_t>((active ? activeIntervals() : m_intervals).count(key));
}

void GanttChartData::removeIntervalsOf(uint64_t key) {
  if (key == 0) return;
  for (auto entry = m_intervals.find(key); entry != m_intervals.end();
       entry = m_intervals.find(key))
    eraseIntervalEntry(entry);
}

void GanttChartData::removeInterval(IGanttChartInterval* interval) {
  if (!interval || interval->getValueId() == 0) return;
  auto [first, last] = m_intervals.equal_range(interval->getValueId());
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second.get() == interval) return eraseIntervalEntry(entry);
  }
}

com::ComPtr<IGanttChartInterval> GanttChartData::findInterval(uint64_t key, uint64_t intervalId,
                                                              bool active) const {
  auto [first, last] = getIntervalRange(key, active);
  for (auto entry = first; entry != last; ++entry)
    if (entry->second->getId() == intervalId) return entry->second;
  return nullptr;
}

com::ComPtr<IGanttChartInterval> GanttChartData::findIntervalById(uint64_t intervalId,
                                                                  bool active) const {
  if (intervalId == 0) return nullptr;
  for (const auto& entry : active ? activeIntervals() : m_intervals)
    if (entry.second->getId() == intervalId) return entry.second;
  return nullptr;
}

void GanttChartData::eraseIntervalEntry(GanttIntervalMap::iterator entry) {
  // Held past the erase: the entry's reference may be the last one.
  com::ComPtr<IGanttChartInterval> interval = entry->second;
  removeLinksOf(interval->getId());
  interval->detach();
  m_intervals.erase(entry);
}

IGanttChartLink* GanttChartData::findLink(uint64_t id, uint64_t begin, uint64_t end,
                                          int32_t type) const {
  auto [first, last] = m_links.equal_range(id);
  for (auto entry = first; entry != last; ++entry) {
    IGanttChartLink* link = entry->second.get();
    if (link->getBegin() == begin && link->getEnd() == end && link->getLinkType() == type)
      return link;
  }
  return nullptr;
}

IGanttChartLink* GanttChartData::addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type) {
  if (reuse) {
    IGanttChartLink* candidate = findLink(begin, begin, end, type);
    if (candidate && findLink(end, begin, end, type)) return candidate;
  }
  // Every path that makes a link comes here: two entries per link.
  checkLinkCountRoom(static_cast<int64_t>(m_links.size() / 2));
  com::ComPtr<IGanttChartLink> link =
      createProcessObject<IGanttChartLink>(ids::kCLSID_GanttChartLink);
  if (!link) return nullptr;
  link->setBegin(begin);
  link->setEnd(end);
  link->setLinkType(type);
  link->setChart(&m_owner);
  // Hinted at the end: the same place as a plain insert (after the entries of an equal key), found
  // at once when links come in the order of their intervals, as readers and scripts add them.
  m_links.emplace_hint(m_links.end(), begin, link);
  m_links.emplace_hint(m_links.end(), end, link);
  return link.get();
}

uint32_t GanttChartData::getLinkCount(uint64_t intervalId) const {
  return static_cast<uint32_t>(m_links.count(intervalId));
}

void GanttChartData::removeLinksOf(uint64_t intervalId) {
  if (intervalId == 0) return;
  for (auto entry = m_links.find(intervalId); entry != m_links.end();
       entry = m_links.find(intervalId))
    eraseLinkEntry(entry);
}

void GanttChartData::removeLink(IGanttChartLink* link) {
  // A link filed under the id 0 is removed as any other (the readers file such links); a detached
  // link is filed nowhere, so the search finds nothing for it.
  if (!link) return;
  auto [first, last] = m_links.equal_range(link->getBegin());
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second.get() == link) return eraseLinkEntry(entry);
  }
}

void GanttChartData::eraseLinkEntry(GanttLinkMap::iterator entry) {
  com::ComPtr<IGanttChartLink> link = entry->second;
  const uint64_t other = entry->first == link->getBegin() ? link->getEnd() : link->getBegin();
  // The twin entry holds the same link under the other id; for a link from an interval to itself
  // both entries stand under one id, and the twin is the one that is not entry.
  auto twin = m_links.end();
  auto [first, last] = m_links.equal_range(other);
  for (auto it = first; it != last; ++it) {
    if (it != entry && it->second == link) {
      twin = it;
      break;
    }
  }
  link->detach();
  m_links.erase(entry);
  if (twin != m_links.end()) m_links.erase(twin);
}

namespace {

void giveLayout(IGanttChartValue* value, const GanttChartData::ValueLayoutRecord& record) {
  com::ComPtr<IGanttChartValueLayout> layout = com::queryInterface<IGanttChartValueLayout>(value);
  if (!layout) return;
  layout->setFirstIntervalId(record.firstIntervalId);
  layout->setLastIntervalId(record.lastIntervalId);
  layout->setLatestEnd(record.latestEnd);
  layout->setLinkFlag(record.linkFlag);
}

}  // namespace

com::ComPtr<IGanttChartValue> GanttChartData::makeValue(uint64_t key, ValueMap& map) const {
  com::ComPtr<IGanttChartValue> value =
      createProcessObject<IGanttChartValue>(ids::kCLSID_GanttChartValue);
  if (!value) return nullptr;
  value->setID(key);
  value->setChart(&m_owner);
  map.emplace(key, value);
  return value;
}

void GanttChartData::makeDueValues() const {
  for (const auto& [key, record] : m_dueValues)
    if (com::ComPtr<IGanttChartValue> value = makeValue(key, m_values))
      giveLayout(value.get(), record);
  m_dueValues.clear();
}

com::ComPtr<IGanttChartValue> GanttChartData::getValueObject(uint64_t key, bool sample,
                                                             bool create) {
  ValueMap& map = sample ? m_sampleValues : m_values;
  if (auto found = map.find(key); found != map.end()) return found->second;
  if (!sample) {
    if (auto due = m_dueValues.find(key); due != m_dueValues.end()) {
      const ValueLayoutRecord record = due->second;
      m_dueValues.erase(due);
      com::ComPtr<IGanttChartValue> value = makeValue(key, map);
      if (value) giveLayout(value.get(), record);
      return value;
    }
  }
  if (!create) return nullptr;
  return makeValue(key, map);
}

void GanttChartData::setValueLayout(uint64_t key, bool sample, const ValueLayoutRecord& record) {
  ValueMap& map = sample ? m_sampleValues : m_values;
  if (auto found = map.find(key); found != map.end())
    return giveLayout(found->second.get(), record);
  if (!sample) {
    m_dueValues.insert_or_assign(key, record);
    return;
  }
  if (com::ComPtr<IGanttChartValue> value = makeValue(key, map)) giveLayout(value.get(), record);
}

std::optional<GanttChartData::ValueLayoutRecord> GanttChartData::getValueLayout(uint64_t key,
                                                                                bool sample) const {
  const ValueMap& map = sample ? m_sampleValues : m_values;
  if (auto found = map.find(key); found != map.end()) {
    com::ComPtr<IGanttChartValueLayout> layout =
        com::queryInterface<IGanttChartValueLayout>(found->second.get());
    if (!layout) return std::nullopt;
    ValueLayoutRecord record;
    record.firstIntervalId = layout->getFirstIntervalId();
    record.lastIntervalId = layout->getLastIntervalId();
    layout->getLatestEnd(record.latestEnd);
    record.linkFlag = layout->getLinkFlag();
    return record;
  }
  if (!sample)
    if (auto due = m_dueValues.find(key); due != m_dueValues.end()) return due->second;
  return std::nullopt;
}

com::ComPtr<IGanttChartValue> GanttChartData::findMadeValue(uint64_t key, bool sample) const {
  const ValueMap& map = sample ? m_sampleValues : m_values;
  const auto found = map.find(key);
  return found != map.end() ? found->second : nullptr;
}

namespace {

/// The map's lower_bound of key. Rows are mostly removed from the top or from the bottom, so the
/// answer is first looked for at either end, without a walk down the tree.
template <class Map>
auto lowerBoundFromTheEnds(Map& map, uint64_t key) {
  if (map.empty()) return map.end();
  const auto first = map.begin();
  if (first->first >= key) return first;
  const auto last = std::prev(map.end());
  if (last->first < key) return map.end();
  if (std::prev(last)->first < key) return last;
  return map.lower_bound(key);
}

}  // namespace

void GanttChartData::onStoreItemRemoved(bool pointStore, uint32_t id) {
  if (id == 0) return;
  // Each removal reaches only the keys that name the item, so that deleting every row one by one
  // stays linear in the rows.
  if (pointStore) {
    // A row's keys lie side by side in both maps, so one search a removed entry finds them all. It
    // is searched again after each erase, since a detached item may reach the maps.
    const uint64_t first = uint64_t{id} << 32;
    auto rowEntry = [&](auto& map) {
      const auto entry = lowerBoundFromTheEnds(map, first);
      return entry != map.end() && entry->first >> 32 == id ? entry : map.end();
    };
    for (auto entry = rowEntry(m_intervals); entry != m_intervals.end();
         entry = rowEntry(m_intervals))
      eraseIntervalEntry(entry);
    for (auto entry = rowEntry(m_values); entry != m_values.end(); entry = rowEntry(m_values))
      eraseValueEntry(entry);
    for (auto due = rowEntry(m_dueValues); due != m_dueValues.end(); due = rowEntry(m_dueValues))
      m_dueValues.erase(due);
    return;
  }
  for (const uint64_t key : keysNamingSeries(m_intervals, id)) removeIntervalsOf(key);
  for (const uint64_t key : keysNamingSeries(m_values, id)) eraseValueEntry(m_values.find(key));
  for (const uint64_t key : keysNamingSeries(m_dueValues, id)) m_dueValues.erase(key);
}

void GanttChartData::eraseValueEntry(ValueMap::iterator entry) {
  entry->second->detach();
  m_values.erase(entry);
}

void GanttChartData::removeDataCells(uint64_t columnId) {
  makeDueValues();
  for (const auto& [key, value] : m_values)
    if (com::ComPtr<IGanttChartValueData> cells = value->getData()) cells->removeCellById(columnId);
}

}  // namespace chart
