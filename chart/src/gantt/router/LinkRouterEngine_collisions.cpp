// The tests by which strategies check their candidates against the bars and the placed pieces.
// During a pass of many records, the bars and the records already routed are read through the
// index; the record being routed and those after it are scanned.
#include "gantt/router/LinkRouterEngine.h"

#include <algorithm>
#include <limits>

namespace chart {

void LinkRouterEngine::startPieceIndex() {
  m_pieceIndex.clear();
  m_indexedRecords = 0;
  m_pieceIndexActive = m_records.size() >= m_pieceIndexThreshold;
  if (!m_pieceIndexActive) return;
  m_pieceIndex.reserveBars(m_bars.size());
  m_pieceIndex.reservePieces(m_records.size());
  for (const auto& [id, bar] : m_bars) m_pieceIndex.addBar(bar);
  m_pieceIndex.sealBars();
  m_piecesBeforePassEnd = 0;
  for (std::size_t index = 0; index < m_records.size(); ++index)
    if (!m_records[index].horizontals.empty() || !m_records[index].verticals.empty())
      m_piecesBeforePassEnd = index + 1;
}

void LinkRouterEngine::indexFinishedRecord(std::size_t index) {
  if (!m_pieceIndexActive || index != m_indexedRecords) return;
  m_pieceIndex.addRecord(m_records[index]);
  ++m_indexedRecords;
}

void LinkRouterEngine::stopPieceIndex() {
  m_pieceIndexActive = false;
  m_indexedRecords = 0;
  m_pieceIndex.clear();
}

std::size_t LinkRouterEngine::firstScannedRecord() const {
  return m_pieceIndexActive ? m_indexedRecords : 0;
}

std::size_t LinkRouterEngine::scannedRecordsEnd() const {
  if (!m_pieceIndexActive) return m_records.size();
  // In a pass only the record being routed gains pieces (the preparations are handed that record
  // alone, and a change through records() ends the index): the ones after it still hold what they
  // held when the pass began.
  const std::size_t end = std::max(m_indexedRecords + 1, m_piecesBeforePassEnd);
  return std::min(end, m_records.size());
}

int LinkRouterEngine::countCrossings(const RouteEntries& horizontals,
                                     const RouteEntries& verticals) const {
  int crossings = m_pieceIndexActive ? m_pieceIndex.countCrossings(horizontals, verticals) : 0;
  const std::size_t scannedEnd = scannedRecordsEnd();
  for (std::size_t index = firstScannedRecord(); index < scannedEnd; ++index) {
    const LinkRecord& record = m_records[index];
    for (const RouteEntry& a : horizontals)
      for (const RouteEntry& e : record.verticals)
        if (crossesPlacedVertical(PieceBox::of(a), PieceBox::of(e))) ++crossings;
    for (const RouteEntry& b : verticals)
      for (const RouteEntry& e : record.horizontals)
        if (crossesPlacedHorizontal(PieceBox::of(b), PieceBox::of(e))) ++crossings;
  }
  return crossings;
}

bool LinkRouterEngine::isHorizontalClear(uint64_t x1, uint64_t x2, int32_t y, int32_t margin,
                                         uint64_t, uint64_t) const {
  const uint64_t xmin = x1 < x2 ? x1 : x2;
  const uint64_t xmax = x1 < x2 ? x2 : x1;
  if (m_pieceIndexActive && m_pieceIndex.blocksHorizontal(xmin, xmax, y, margin)) return false;
  const std::size_t scannedEnd = scannedRecordsEnd();
  for (std::size_t index = firstScannedRecord(); index < scannedEnd; ++index)
    for (const RouteEntry& e : m_records[index].horizontals)
      if (blocksHorizontal(PieceBox::of(e), xmin, xmax, y, margin)) return false;
  if (m_pieceIndexActive) return true;
  for (const auto& [id, bar] : m_bars)
    if (blocksHorizontal(PieceBox::of(bar), xmin, xmax, y, margin)) return false;
  return true;
}

bool LinkRouterEngine::isVerticalClear(uint64_t x, int32_t y1, int32_t y2, int32_t,
                                       uint64_t leftMargin, uint64_t rightMargin) const {
  const int32_t ymin = y1 < y2 ? y1 : y2;
  const int32_t ymax = y1 < y2 ? y2 : y1;
  if (m_pieceIndexActive && m_pieceIndex.blocksVertical(x, ymin, ymax, leftMargin, rightMargin))
    return false;
  const std::size_t scannedEnd = scannedRecordsEnd();
  for (std::size_t index = firstScannedRecord(); index < scannedEnd; ++index)
    for (const RouteEntry& e : m_records[index].verticals)
      if (blocksVertical(PieceBox::of(e), x, ymin, ymax, rightMargin)) return false;
  if (m_pieceIndexActive) return true;
  for (const auto& [id, bar] : m_bars)
    if (entersBarZone(PieceBox::of(bar), x, ymin, ymax, leftMargin, rightMargin)) return false;
  return true;
}

void LinkRouterEngine::addHorizontalBlockers(uint64_t x1, uint64_t x2, int32_t yTop,
                                             int32_t yBottom, int32_t margin,
                                             std::vector<PieceBox>& out) const {
  const uint64_t xmin = x1 < x2 ? x1 : x2;
  const uint64_t xmax = x1 < x2 ? x2 : x1;
  if (m_pieceIndexActive)
    m_pieceIndex.addHorizontalBlockers(xmin, xmax, yTop, yBottom, margin, out);
  auto add = [&](const PieceBox& box) {
    if (xmin < box.right && xmax > box.left) out.push_back(box);
  };
  const std::size_t scannedEnd = scannedRecordsEnd();
  for (std::size_t index = firstScannedRecord(); index < scannedEnd; ++index)
    for (const RouteEntry& e : m_records[index].horizontals) add(PieceBox::of(e));
  if (!m_pieceIndexActive)
    for (const auto& [id, bar] : m_bars) add(PieceBox::of(bar));
}

int64_t LinkRouterEngine::bottomOfVerticalBlockers(uint64_t x, int32_t ymax, uint64_t leftMargin,
                                                   uint64_t rightMargin, int64_t limit) const {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::min();
  int64_t bottom = limit;
  if (m_pieceIndexActive)
    bottom = m_pieceIndex.bottomOfVerticalBlockers(x, ymax, leftMargin, rightMargin, bottom);
  const std::size_t scannedEnd = scannedRecordsEnd();
  for (std::size_t index = firstScannedRecord(); index < scannedEnd; ++index)
    for (const RouteEntry& e : m_records[index].verticals) {
      const PieceBox box = PieceBox::of(e);
      if (blocksVertical(box, x, kTop, ymax, rightMargin))
        bottom = std::max<int64_t>(bottom, box.lower);
    }
  if (!m_pieceIndexActive)
    for (const auto& [id, bar] : m_bars) {
      const PieceBox box = PieceBox::of(bar);
      if (entersBarZone(box, x, kTop, ymax, leftMargin, rightMargin))
        bottom = std::max<int64_t>(bottom, box.lower);
    }
  return bottom;
}

uint64_t LinkRouterEngine::laneBound(uint64_t rightMargin) const {
  // Saturating: a bound at the top of the time range is never passed.
  auto plus = [](uint64_t a, uint64_t b) {
    uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<uint64_t>::max() : sum;
  };
  uint64_t bound = 0;
  // A horizontal from an earlier time meets a box while it reaches past the box's left end; a
  // vertical meets a bar's zones left of its right end and a placed vertical within the margin.
  auto reach = [&](const PieceBox& box, uint64_t margin) {
    bound = std::max({bound, plus(box.left, 1), plus(box.right, margin)});
  };
  for (const auto& [id, bar] : m_bars) reach(PieceBox::of(bar), 1);
  for (const LinkRecord& record : m_records) {
    for (const RouteEntry& piece : record.horizontals) reach(PieceBox::of(piece), 1);
    for (const RouteEntry& piece : record.verticals)
      reach(PieceBox::of(piece), plus(rightMargin, 1));
  }
  return bound;
}

}  // namespace chart
