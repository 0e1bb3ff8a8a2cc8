/*
 * Keeps members in a multimap ordered by Begin and each member's stored entry in step with it.
 * Inserting and moving both hand the member its new entry, then measure the gap to its
 * predecessor. That statistic only grows until it is reset or overwritten. Positions cost a walk
 * from the first entry.
 */
#include "gantt/IntervalEntryList.h"

#include <iterator>

namespace chart {

IntervalEntry IntervalEntryList::insert(core::Date begin,
                                        const com::ComPtr<IntervalListMember>& member) {
  // upper_bound as the hint puts the entry after the equal ones.
  IntervalEntry entry = m_entries.emplace_hint(m_entries.upper_bound(begin), begin, member);
  member->setEntry(entry);
  noteGapBefore(entry);
  return entry;
}

IntervalEntry IntervalEntryList::move(IntervalEntry entry, core::Date newBegin) {
  // An equal Begin returns early, so the entry keeps its place among its equals.
  if (entry->first == newBegin) return entry;
  com::ComPtr<IntervalListMember> member = entry->second;
  IntervalEntry moved = m_entries.emplace_hint(m_entries.upper_bound(newBegin), newBegin, member);
  member->setEntry(moved);
  // Erased last: the member already points to its new entry, which a multimap erase leaves valid.
  m_entries.erase(entry);
  noteGapBefore(moved);
  return moved;
}

IntervalEntry IntervalEntryList::at(uint32_t position) {
  // Stepping past end() would be undefined, so the bound is checked first.
  if (position >= m_entries.size()) return m_entries.end();
  return std::next(m_entries.begin(), static_cast<std::ptrdiff_t>(position));
}

int32_t IntervalEntryList::positionOf(const IntervalListMember* member) {
  int32_t position = 0;
  for (const auto& [begin, held] : m_entries) {
    if (held.get() == member) return position;
    ++position;
  }
  return -1;
}

void IntervalEntryList::clear() {
  // Members still held elsewhere must not point into the erased entries.
  for (auto& [begin, member] : m_entries) member->setOwner(nullptr);
  m_entries.clear();
  m_maxBeginGap = core::DateSpan();
  m_maxDuration = core::DateSpan();
}

void IntervalEntryList::noteDuration(core::DateSpan duration) {
  if (duration > m_maxDuration) m_maxDuration = duration;
}

void IntervalEntryList::setStatistics(core::DateSpan maxBeginGap, core::DateSpan maxDuration) {
  m_maxBeginGap = maxBeginGap;
  m_maxDuration = maxDuration;
}

void IntervalEntryList::noteGapBefore(IntervalEntry entry) {
  // The first entry has no predecessor to measure from; otherwise Begins 10 and 25 give 15.
  if (entry == m_entries.begin()) return;
  const core::DateSpan gap = entry->first - std::prev(entry)->first;
  if (gap > m_maxBeginGap) m_maxBeginGap = gap;
}

}  // namespace chart
