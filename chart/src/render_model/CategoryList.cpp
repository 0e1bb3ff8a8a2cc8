/*
 * Stores category labels and items as two independent lists of runs, each extended at its end
 * while the next entry continues the pattern. Reading goes the other way: a binary search finds
 * the run that covers the category, and the offset into that run rebuilds the label or item. This
 * relies on runs being appended in order of their first category, without gaps, the first at 0.
 */
#include "render_model/CategoryList.h"

#include <algorithm>
#include <cassert>

#include "engine/PointTitle.h"

namespace chart {

namespace {

/// The run that holds category k: the last that starts at or before it.
template <class Run>
const Run& runOf(const std::vector<Run>& runs, std::size_t k) {
  assert(!runs.empty() && runs.front().from == 0);
  // The search finds the first run that starts after k, and the one before it holds k: with runs
  // from 0, 3 and 7, category 5 gives the run from 3. The first run starting at 0 keeps after - 1
  // within the vector.
  const auto after = std::upper_bound(runs.begin(), runs.end(), k,
                                      [](std::size_t at, const Run& run) { return at < run.from; });
  return *(after - 1);
}

}  // namespace

CategoryList::CategoryList(const std::vector<tql::WString>& labels,
                           const std::vector<ChartItemRef>& items) {
  for (const tql::WString& text : labels) appendLabel(text);
  for (const ChartItemRef& item : items) appendItem(item);
}

void CategoryList::appendLabel(const tql::WString& text) {
  // The run records m_texts.size() before the text is pushed, so textFrom is the index of its own
  // first text.
  if (m_labelRuns.empty() || m_labelRuns.back().numbered)
    m_labelRuns.push_back(LabelRun{m_size, false, false, 0, tql::WString(), m_texts.size()});
  m_texts.push_back(text);
  ++m_size;
}

void CategoryList::appendNumbered(const tql::WString& word, int32_t number, bool bracketed) {
  if (!m_labelRuns.empty()) {
    const LabelRun& last = m_labelRuns.back();
    // The sum is taken in 64 bits: after 2147483647 the expected number is 2147483648, which no
    // int32_t equals, so a new run starts instead of the number wrapping.
    if (last.numbered && last.bracketed == bracketed &&
        static_cast<int64_t>(last.number) + static_cast<int64_t>(m_size - last.from) == number &&
        last.word.view() == word.view()) {
      ++m_size;
      return;
    }
  }
  m_labelRuns.push_back(LabelRun{m_size, true, bracketed, number, word, 0});
  ++m_size;
}

void CategoryList::appendItem(const ChartItemRef& item) {
  const uint64_t id = static_cast<uint64_t>(item.first);
  if (!m_itemRuns.empty()) {
    ItemRun& last = m_itemRuns.back();
    const ChartItemRef& first = last.first;
    if (first.kind == item.kind && first.second == item.second) {
      const uint64_t offset = m_itemCount - last.from;
      // A run of one takes the step of its second item.
      if (offset == 1) last.step = id - static_cast<uint64_t>(first.first);
      // Ids 5, 8 and 11 share a run of step 3, and a following 12 starts a new one because 14 was
      // expected. Falling ids work too, as the unsigned step wraps: 5, 4, 3.
      if (static_cast<uint64_t>(first.first) + last.step * offset == id) {
        ++m_itemCount;
        return;
      }
    }
  }
  m_itemRuns.push_back(ItemRun{m_itemCount, item, 0});
  ++m_itemCount;
}

const CategoryList::LabelRun& CategoryList::labelRunOf(std::size_t k) const {
  return runOf(m_labelRuns, k);
}

const CategoryList::ItemRun& CategoryList::itemRunOf(std::size_t k) const {
  return runOf(m_itemRuns, k);
}

tql::WString CategoryList::label(std::size_t k) const {
  assert(k < m_size);
  const LabelRun& run = labelRunOf(k);
  const std::size_t offset = k - run.from;
  if (!run.numbered) return m_texts[run.textFrom + offset];
  // Within int32: every number of the run was appended as one.
  return PointTitle::numberedText(
      run.word, static_cast<int32_t>(run.number + static_cast<int64_t>(offset)), run.bracketed);
}

ChartItemRef CategoryList::item(std::size_t k) const {
  assert(k < m_itemCount);
  const ItemRun& run = itemRunOf(k);
  ChartItemRef item = run.first;
  // Only the first id varies within a run; kind and second are those of the run's first item.
  item.first = static_cast<int64_t>(static_cast<uint64_t>(item.first) +
                                    run.step * static_cast<uint64_t>(k - run.from));
  return item;
}

std::vector<tql::WString> CategoryList::labels() const {
  std::vector<tql::WString> labels;
  labels.reserve(m_size);
  for (std::size_t k = 0; k < m_size; ++k) labels.push_back(label(k));
  return labels;
}

std::vector<ChartItemRef> CategoryList::items() const {
  std::vector<ChartItemRef> items;
  items.reserve(m_itemCount);
  for (std::size_t k = 0; k < m_itemCount; ++k) items.push_back(item(k));
  return items;
}

}  // namespace chart
