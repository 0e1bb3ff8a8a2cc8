#include "gantt/router/PlacedPieceIndex.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

#include "gantt/router/LinkRecord.h"

namespace chart {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Pixel rows as unsigned keys in the same order; values beyond the int32 range clamp to its ends,
// which no box passes.
uint64_t rowKey(int64_t y) {
  const int64_t low = std::numeric_limits<int32_t>::min();
  const int64_t high = std::numeric_limits<int32_t>::max();
  return static_cast<uint64_t>(std::clamp(y, low, high) - low);
}
uint64_t saturatedAdd(uint64_t a, uint64_t b) { return b > kMax - a ? kMax : a + b; }
uint64_t saturatedSub(uint64_t a, uint64_t b) { return b > a ? 0 : a - b; }

uint64_t upperKey(const PieceBox& box) { return rowKeyOf(box.upper); }
uint64_t lowerKey(const PieceBox& box) { return rowKeyOf(box.lower); }

/// The first element from first on that is not below value, as std::lower_bound finds it, found
/// by steps that double from first: the walks over one key's boxes look for a place just after
/// where they stand, and a search over the whole rest of a large list would read cold lines far
/// away for it.
template <class It, class T, class Below>
It lowerBoundNear(It first, It last, const T& value, Below below) {
  if (first == last || !below(*first, value)) return first;
  It known = first;  // below value, as is every element before it
  for (std::ptrdiff_t step = 1;; step *= 2) {
    if (step >= last - known) return std::lower_bound(known + 1, last, value, below);
    const It probe = known + step;
    if (!below(*probe, value)) return std::lower_bound(known + 1, probe, value, below);
    known = probe;
  }
}

/// The first element of [first, last) that is not below value, as std::lower_bound finds it,
/// found by steps that double back from last.
template <class It, class T, class Below>
It lowerBoundFromEnd(It first, It last, const T& value, Below below) {
  if (first == last || below(*(last - 1), value)) return last;
  It known = last - 1;  // not below value, nor is any element after it
  for (std::ptrdiff_t step = 1;; step *= 2) {
    if (step > known - first) return std::lower_bound(first, known, value, below);
    const It probe = known - step;
    if (below(*probe, value)) return std::lower_bound(probe + 1, known, value, below);
    known = probe;
  }
}

/// Bands taller than this are kept aside, so that one odd bar cannot widen every query.
constexpr uint64_t kWideBand = 4096;

/// Runs of at least this many boxes of one key are listed beside their list. Such runs grow with
/// the chart (rows whose intervals share a few dates put a box at one time for every row): a walk
/// that searched across each run it meets, once to its first band and once to its end, took a
/// step more for each doubling of the chart.
constexpr std::size_t kLongRun = 16;

/// The runs of at least kLongRun boxes of one key in items, which key(box) orders.
template <class Key>
void findLongRuns(const std::vector<PieceBox>& items, Key key, std::vector<KeyRun>& runs) {
  runs.clear();
  auto below = [&](const PieceBox& box, uint64_t value) { return key(box) < value; };
  for (auto it = items.begin(); it != items.end();) {
    const uint64_t runKey = key(*it);
    const auto next =
        runKey == kMax ? items.end() : lowerBoundNear(it, items.end(), runKey + 1, below);
    if (static_cast<std::size_t>(next - it) >= kLongRun)
      runs.push_back({runKey, static_cast<std::size_t>(it - items.begin()),
                      static_cast<std::size_t>(next - items.begin())});
    it = next;
  }
}

/// Calls visit, in order, on the boxes of items (ordered by key(box) and then by band, its long
/// runs listed in runs) from the place of (first, firstBand) on whose key is at most hi and whose
/// band lies, at each key, from firstBand to lastBand, until it returns true; whether it did.
template <class Key, class Visit>
bool visitBands(const std::vector<PieceBox>& items, std::span<const KeyRun> runs, uint64_t first,
                uint64_t hi, uint64_t firstBand, uint64_t lastBand, Key key, Visit& visit) {
  using Place = std::pair<uint64_t, uint64_t>;
  auto below = [&](const PieceBox& box, Place place) {
    const uint64_t boxKey = key(box);
    return boxKey != place.first ? boxKey < place.first : upperKey(box) < place.second;
  };
  auto run = std::lower_bound(runs.begin(), runs.end(), first,
                              [](const KeyRun& r, uint64_t value) { return r.key < value; });
  auto it = std::lower_bound(items.begin(), items.end(), Place{first, firstBand}, below);
  while (it != items.end() && key(*it) <= hi) {
    const uint64_t itemKey = key(*it);
    while (run != runs.end() && run->key < itemKey) ++run;
    if (run != runs.end() && run->key == itemKey) {
      // Its end is known, and its first band is searched from the nearer end: the walks of a
      // pass mostly ask for the rows just below the ones routed before.
      const auto end = items.begin() + static_cast<std::ptrdiff_t>(run->end);
      const uint64_t fromFront = saturatedSub(firstBand, upperKey(*it));
      const uint64_t fromBack = saturatedSub(upperKey(*(end - 1)), firstBand);
      it = fromFront <= fromBack ? lowerBoundNear(it, end, Place{itemKey, firstBand}, below)
                                 : lowerBoundFromEnd(it, end, Place{itemKey, firstBand}, below);
      for (; it != end && upperKey(*it) <= lastBand; ++it)
        if (visit(*it)) return true;
      it = end;
      continue;
    }
    // At each key, from the first band that may overlap to the last.
    it = lowerBoundNear(it, items.end(), Place{itemKey, firstBand}, below);
    for (; it != items.end() && key(*it) == itemKey && upperKey(*it) <= lastBand; ++it)
      if (visit(*it)) return true;
    if (itemKey == kMax) break;
    it = lowerBoundNear(it, items.end(), Place{itemKey + 1, 0}, below);
  }
  return false;
}

}  // namespace

bool takesBand(const PieceBox& box) {
  const uint64_t band = upperKey(box);
  const uint64_t bandEnd = lowerKey(box);
  return band <= bandEnd && bandEnd - band <= kWideBand;
}

template <BoxRange range, bool banded>
void SortedBoxes<range, banded>::clear() {
  m_sorted.clear();
  m_longRuns.clear();
  m_pending.clear();
  m_aside.clear();
  m_maxRange = 0;
  m_maxHeight = 0;
}

template <BoxRange range, bool banded>
void SortedBoxes<range, banded>::add(const PieceBox& box) {
  const uint64_t key = keyOf(box);
  const uint64_t keyEnd = keyEndOf(box);
  if (keyEnd < key || keyEnd - key > kWideRange) {
    m_aside.push_back(box);
    return;
  }
  assert((!banded || takesBand(box)) && "a banded list takes boxes of ordered, short bands");
  m_maxRange = std::max(m_maxRange, keyEnd - key);
  if (banded) m_maxHeight = std::max(m_maxHeight, lowerKey(box) - upperKey(box));
  // Kept in order, so that a query finds its part of it as it does in the sorted part.
  auto later = [](const PieceBox& a, const PieceBox& b) { return before(a, b); };
  m_pending.insert(std::upper_bound(m_pending.begin(), m_pending.end(), box, later), box);
  // Each addition moves half the pending part on average and each merge moves the whole list, so
  // a pending part of about the square root of the list keeps both near n^1.5 items moved over n
  // additions; a part that grew with the list (an eighth of it) made the additions quadratic.
  const auto sortedSize = static_cast<double>(m_sorted.size());
  if (static_cast<double>(m_pending.size()) > 32 + 2 * std::sqrt(sortedSize)) mergePending();
}

template <BoxRange range, bool banded>
void SortedBoxes<range, banded>::mergePending() {
  const auto middle = m_sorted.insert(m_sorted.end(), m_pending.begin(), m_pending.end());
  std::inplace_merge(m_sorted.begin(), middle, m_sorted.end(),
                     [](const PieceBox& a, const PieceBox& b) { return before(a, b); });
  m_pending.clear();
  if constexpr (banded)
    findLongRuns(
        m_sorted, [](const PieceBox& box) { return keyOf(box); }, m_longRuns);
}

template <BoxRange range, bool banded>
template <class Visit>
bool SortedBoxes<range, banded>::anyNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax,
                                         Visit&& visit) const {
  static_assert(banded, "rows are asked of banded boxes only");
  const uint64_t first = saturatedSub(lo, m_maxRange);
  // A band overlapping ymin..ymax has upper <= ymax and upper >= ymin - the tallest height.
  const uint64_t firstBand = saturatedSub(rowKey(ymin), m_maxHeight);
  const uint64_t lastBand = rowKey(ymax);
  auto key = [](const PieceBox& box) { return keyOf(box); };
  if (visitBands(m_sorted, m_longRuns, first, hi, firstBand, lastBand, key, visit) ||
      visitBands(m_pending, {}, first, hi, firstBand, lastBand, key, visit))
    return true;
  for (const PieceBox& box : m_aside)
    if (visit(box)) return true;
  return false;
}

template <BoxRange range, bool banded>
template <class Visit>
bool SortedBoxes<range, banded>::anyNear(uint64_t lo, uint64_t hi, Visit&& visit) const {
  // A box meets [lo, hi] when key <= hi and keyEnd >= lo, so its key is at least lo - m_maxRange.
  const uint64_t first = saturatedSub(lo, m_maxRange);
  auto below = [](const PieceBox& box, uint64_t key) { return keyOf(box) < key; };
  for (const std::vector<PieceBox>* items : {&m_sorted, &m_pending})
    for (auto it = std::lower_bound(items->begin(), items->end(), first, below);
         it != items->end() && keyOf(*it) <= hi; ++it)
      if (visit(*it)) return true;
  for (const PieceBox& box : m_aside)
    if (visit(box)) return true;
  return false;
}

template <bool beginEdge>
void BarEdgeBoxes<beginEdge>::clear() {
  m_sorted.clear();
  m_longRuns.clear();
  m_unsorted.clear();
  m_maxHeight = 0;
}

template <bool beginEdge>
void BarEdgeBoxes<beginEdge>::add(const PieceBox& bar) {
  m_unsorted.push_back(bar);
}

template <bool beginEdge>
void BarEdgeBoxes<beginEdge>::seal() {
  std::vector<PieceBox> odd;
  if (m_sorted.empty()) m_sorted.reserve(m_unsorted.size());
  for (const PieceBox& bar : m_unsorted) {
    const uint64_t band = upperKey(bar);
    const uint64_t bandEnd = lowerKey(bar);
    if (bandEnd < band || bandEnd - band > kWideBand) {
      odd.push_back(bar);
      continue;
    }
    m_maxHeight = std::max(m_maxHeight, bandEnd - band);
    m_sorted.push_back(bar);
  }
  std::sort(m_sorted.begin(), m_sorted.end(),
            [](const PieceBox& a, const PieceBox& b) { return before(a, edgeOf(b), upperKey(b)); });
  m_unsorted = std::move(odd);
  findLongRuns(
      m_sorted, [](const PieceBox& bar) { return edgeOf(bar); }, m_longRuns);
}

template <bool beginEdge>
template <class Visit>
bool BarEdgeBoxes<beginEdge>::anyNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax,
                                      Visit&& visit) const {
  // A bar overlapping ymin..ymax has upper < ymax and upper > ymin - its height.
  const uint64_t firstBand = saturatedSub(rowKey(ymin), m_maxHeight);
  const uint64_t lastBand = rowKey(ymax);
  if (visitBands(
          m_sorted, m_longRuns, lo, hi, firstBand, lastBand,
          [](const PieceBox& bar) { return edgeOf(bar); }, visit))
    return true;
  for (const PieceBox& bar : m_unsorted)
    if (visit(bar)) return true;
  return false;
}

template class SortedBoxes<BoxRange::kRows>;
template class SortedBoxes<BoxRange::kTimes, true>;
template class SortedBoxes<BoxRange::kTimes>;
template class BarEdgeBoxes<true>;
template class BarEdgeBoxes<false>;

void PlacedPieceIndex::clear() {
  m_horizontals.clear();
  m_verticals.clear();
  m_tallVerticals.clear();
  m_barsByBand.clear();
  m_barsByBegin.clear();
  m_barsByEnd.clear();
}

void PlacedPieceIndex::reservePieces(std::size_t records) {
  // A routed record lays a few horizontals and verticals: stubs, a lane and the bends between.
  m_horizontals.reserve(4 * records);
  m_verticals.reserve(2 * records);
}

void PlacedPieceIndex::reserveBars(std::size_t count) {
  m_barsByBand.reserve(count);
  m_barsByBegin.reserve(count);
  m_barsByEnd.reserve(count);
}

void PlacedPieceIndex::sealBars() {
  m_barsByBegin.seal();
  m_barsByEnd.seal();
}

void PlacedPieceIndex::addBar(const BarRecord& bar) {
  const PieceBox box = PieceBox::of(bar);
  m_barsByBand.add(box);
  m_barsByBegin.add(box);
  m_barsByEnd.add(box);
}

void PlacedPieceIndex::addRecord(const LinkRecord& record) {
  for (const RouteEntry& piece : record.horizontals) m_horizontals.add(PieceBox::of(piece));
  for (const RouteEntry& piece : record.verticals) {
    const PieceBox box = PieceBox::of(piece);
    if (takesBand(box))
      m_verticals.add(box);
    else
      m_tallVerticals.add(box);
  }
}

template <class Visit>
bool PlacedPieceIndex::anyVerticalNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax,
                                       Visit&& visit) const {
  // Rows whose intervals share a few dates put many verticals at one x: the rows tell them apart.
  return m_verticals.anyNear(lo, hi, ymin, ymax, visit) || m_tallVerticals.anyNear(lo, hi, visit);
}

int PlacedPieceIndex::countCrossings(const RouteEntries& horizontals,
                                     const RouteEntries& verticals) const {
  int crossings = 0;
  for (const RouteEntry& piece : horizontals) {
    const PieceBox a = PieceBox::of(piece);
    // A crossed vertical's left lies strictly between the candidate's ends, and its band holds
    // the candidate's row.
    anyVerticalNear(a.left, a.right, a.upper, a.upper, [&](const PieceBox& e) {
      if (crossesPlacedVertical(a, e)) ++crossings;
      return false;
    });
  }
  for (const RouteEntry& piece : verticals) {
    const PieceBox b = PieceBox::of(piece);
    // A crossed horizontal's upper lies strictly between the candidate's ends.
    m_horizontals.anyNear(rowKey(b.upper), rowKey(b.lower), [&](const PieceBox& e) {
      if (crossesPlacedHorizontal(b, e)) ++crossings;
      return false;
    });
  }
  return crossings;
}

bool PlacedPieceIndex::blocksHorizontal(uint64_t xmin, uint64_t xmax, int32_t y,
                                        int32_t margin) const {
  // A blocking box has upper < y + margin and lower > y - margin.
  const int64_t y64 = y;
  const uint64_t lo = rowKey(y64 - margin);
  const uint64_t hi = rowKey(y64 + margin);
  auto blocks = [&](const PieceBox& box) {
    return chart::blocksHorizontal(box, xmin, xmax, y64, margin);
  };
  return m_horizontals.anyNear(lo, hi, blocks) || m_barsByBand.anyNear(lo, hi, blocks);
}

bool PlacedPieceIndex::blocksVertical(uint64_t x, int32_t ymin, int32_t ymax, uint64_t leftMargin,
                                      uint64_t rightMargin) const {
  // A blocking vertical has left < x + margin and right > x - margin, counted without wrapping;
  // where the unsigned bounds wrap, these still hold.
  if (anyVerticalNear(
          saturatedSub(x, rightMargin), saturatedAdd(x, rightMargin), ymin, ymax,
          [&](const PieceBox& e) { return chart::blocksVertical(e, x, ymin, ymax, rightMargin); }))
    return true;
  // A bar blocks through its Begin edge in (x, x + leftMargin) or its End edge in (x, x + rightMargin).
  auto enters = [&](const PieceBox& bar) {
    return entersBarZone(bar, x, ymin, ymax, leftMargin, rightMargin);
  };
  return m_barsByBegin.anyNear(x, saturatedAdd(x, leftMargin), ymin, ymax, enters) ||
         m_barsByEnd.anyNear(x, saturatedAdd(x, rightMargin), ymin, ymax, enters);
}

void PlacedPieceIndex::addHorizontalBlockers(uint64_t xmin, uint64_t xmax, int32_t yTop,
                                             int32_t yBottom, int32_t margin,
                                             std::vector<PieceBox>& out) const {
  auto add = [&](const PieceBox& box) {
    if (xmin < box.right && xmax > box.left) out.push_back(box);
    return false;
  };
  const uint64_t lo = rowKey(int64_t{yTop} - margin);
  const uint64_t hi = rowKey(int64_t{yBottom} + margin);
  m_horizontals.anyNear(lo, hi, add);
  m_barsByBand.anyNear(lo, hi, add);
}

int64_t PlacedPieceIndex::bottomOfVerticalBlockers(uint64_t x, int32_t ymax, uint64_t leftMargin,
                                                   uint64_t rightMargin, int64_t limit) const {
  // With the span's upper end as high as it goes, every box that blocks any such vertical blocks
  // this one.
  constexpr int32_t kTop = std::numeric_limits<int32_t>::min();
  int64_t bottom = limit;
  anyVerticalNear(saturatedSub(x, rightMargin), saturatedAdd(x, rightMargin), kTop, ymax,
                  [&](const PieceBox& e) {
                    if (chart::blocksVertical(e, x, kTop, ymax, rightMargin))
                      bottom = std::max<int64_t>(bottom, e.lower);
                    return false;
                  });
  auto enters = [&](const PieceBox& bar) {
    if (entersBarZone(bar, x, kTop, ymax, leftMargin, rightMargin))
      bottom = std::max<int64_t>(bottom, bar.lower);
    return false;
  };
  m_barsByBegin.anyNear(x, saturatedAdd(x, leftMargin), kTop, ymax, enters);
  m_barsByEnd.anyNear(x, saturatedAdd(x, rightMargin), kTop, ymax, enters);
  return bottom;
}

}  // namespace chart
