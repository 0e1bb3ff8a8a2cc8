#include "gantt/router/LinkRouterEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "gantt/GanttDateRange.h"
#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/PieceMerging.h"
#include "gantt/router/PolylineTracer.h"
#include "gantt/router/RoutePreparations.h"

namespace chart {

namespace {

using AnchorKey = std::tuple<uint64_t, uint8_t, uint64_t, uint8_t>;

/// The first row index whose band [top + pitch k, top + pitch k + pitch - gap] holds y, or -1.
int64_t rowIndexOf(int64_t y, int64_t plotTop, int64_t pitch, int64_t gap, int64_t rowCount) {
  auto holds = [&](int64_t k) {
    const int64_t bandTop = plotTop + pitch * k;
    return bandTop <= y && y <= bandTop + pitch - gap;
  };
  if (pitch > 0 && gap >= 0) {
    // Bands do not overlap beyond a shared end, so only the row below and the one before it can
    // hold y; the earlier one wins the shared end.
    const int64_t offset = y - plotTop;
    const int64_t k = offset >= 0 ? offset / pitch : -((-offset + pitch - 1) / pitch);
    for (int64_t candidate : {k - 1, k})
      if (candidate >= 0 && candidate < rowCount && holds(candidate)) return candidate;
    return -1;
  }
  for (int64_t k = 0; k < rowCount; ++k)
    if (holds(k)) return k;
  return -1;
}

}  // namespace

LinkRouterEngine::LinkRouterEngine() : m_clock(&core::systemMicrosecondClock()) {}

void LinkRouterEngine::computeRoutes(std::vector<LinkRecord>& out, bool keepRecords) {
  m_bars.clear();
  m_records.clear();
  m_recordIndexValid = false;
  m_statistics = {};
  std::optional<PassMemo> lastPass = std::move(m_lastPass);
  m_lastPass.reset();
  // What the pass before kept of the source serves this pass alone.
  std::optional<RowsRead> keptRows = std::move(m_keptRows);
  m_keptRows.reset();
  const bool sourceKept = keptRows.has_value();
  if (m_strategies.empty()) m_strategies = buildRouteStrategyTable();
  if (m_strategies.empty()) return;
  collectBarsOf(std::move(keptRows));
  if (m_bars.empty()) return;
  std::vector<LinkRecord> returned = std::move(m_returnedRecords);
  m_returnedRecords.clear();
  // The same rows give the same bars: the records collected from them are the memo's input.
  const bool tookReturned = sourceKept && lastPass && holdInputOf(returned, *lastPass);
  if (tookReturned) {
    // The pass before's records, handed back, hold that input: their lists are taken over
    // rather than freed and made again.
    m_records = std::move(returned);
    m_recordIndexValid = false;
    for (LinkRecord& record : m_records) record.polylines.clear();
  } else if (sourceKept && lastPass) {
    takeCollectedRecords(*lastPass);
  } else {
    collectRecords();
  }
  if (m_records.empty()) return;
  // A memo whose pieces stayed in its records serves only with those records back.
  const bool sameInput =
      lastPass && (!lastPass->piecesInRecords || tookReturned) && hasInputOf(*lastPass);
  if (tookReturned && !(sameInput && lastPass->piecesInRecords)) {
    for (LinkRecord& record : m_records) {
      record.horizontals.clear();
      record.verticals.clear();
    }
  }
  if (sameInput) {
    placeAllPorts();
    m_statistics = lastPass->statistics;
    if (lastPass->piecesInRecords) {
      // The records taken back hold the pieces routed from this input.
    } else if (!lastPass->routedPieceCounts.empty()) {
      // The collected records are the routed ones but for their pieces.
      takeRoutedPieces(*lastPass);
      if (keepRecords) m_lastPass = std::move(lastPass);
    } else if (keepRecords) {
      m_records = lastPass->routed;
      m_lastPass = std::move(lastPass);
    } else {
      // A caller that takes the records makes one pass after the one it kept the router for:
      // the memo is spent, and its pieces are moved rather than copied.
      m_records = std::move(lastPass->routed);
    }
    m_recordIndexValid = false;
  } else if (!m_keepsPassMemo) {
    routePieces();
  } else {
    PassMemo memo = memoOfInput();
    routePieces();
    // A pass that the budget cut short could find more another time: only a whole one is kept.
    if (!m_budgetSpent) {
      keepRoutedPieces(memo, m_recordsComeBack && !keepRecords);
      memo.statistics = m_statistics;
      m_lastPass = std::move(memo);
    }
  }
  if (m_settings.buildPolylines) tracePolylines(*this);
  if (keepRecords) {
    out.insert(out.end(), m_records.begin(), m_records.end());
    return;
  }
  // Into an empty list the whole block moves: no second list of every record.
  if (out.empty())
    out = std::move(m_records);
  else
    out.insert(out.end(), std::make_move_iterator(m_records.begin()),
               std::make_move_iterator(m_records.end()));
  m_records.clear();
  m_recordIndexValid = false;
}

LinkRouterEngine::PassMemo LinkRouterEngine::memoOfInput() const {
  PassMemo memo;
  memo.settings = m_settings;
  memo.bars.reserve(m_bars.size());
  for (const auto& [key, bar] : m_bars) {
    const std::optional<PassMemo::Bar> kept = PassMemo::Bar::of(key, bar);
    if (!kept) {
      memo.bars.clear();
      memo.barsKept = false;
      break;
    }
    memo.bars.push_back(*kept);
  }
  memo.rowKeys = m_rowKeys;
  memo.recordSizes.reserve(m_records.size());
  std::size_t anchorCount = 0;
  std::size_t linkCount = 0;
  for (const LinkRecord& record : m_records) {
    memo.recordSizes.push_back({static_cast<uint32_t>(record.fromAnchors.size()),
                                static_cast<uint32_t>(record.toAnchors.size()),
                                static_cast<uint32_t>(record.links.size())});
    anchorCount += record.fromAnchors.size() + record.toAnchors.size();
    linkCount += record.links.size();
  }
  memo.anchors.reserve(anchorCount);
  memo.links.reserve(linkCount);
  for (const LinkRecord& record : m_records) {
    memo.anchors.insert(memo.anchors.end(), record.fromAnchors.begin(), record.fromAnchors.end());
    memo.anchors.insert(memo.anchors.end(), record.toAnchors.begin(), record.toAnchors.end());
    for (const com::ComPtr<IGanttChartLink>& link : record.links) memo.links.push_back(link.get());
  }
  return memo;
}

void LinkRouterEngine::keepRoutedPieces(PassMemo& memo, bool recordsComeBack) const {
  const bool onlyPieces = std::all_of(m_records.begin(), m_records.end(),
                                      [](const LinkRecord& r) { return r.polylines.empty(); });
  if (!onlyPieces || !recordsHoldInputOf(memo)) {
    memo.routed = m_records;
    return;
  }
  if (recordsComeBack) {
    memo.piecesInRecords = true;
    return;
  }
  std::size_t count = 0;
  for (const LinkRecord& record : m_records)
    count += record.horizontals.size() + record.verticals.size();
  memo.routedPieceCounts.reserve(2 * m_records.size());
  memo.routedPieces.reserve(count);
  auto keep = [&](const RouteEntries& pieces) {
    memo.routedPieceCounts.push_back(static_cast<uint32_t>(pieces.size()));
    for (const RouteEntry& piece : pieces) memo.routedPieces.push_back(PassMemo::Piece::of(piece));
  };
  for (const LinkRecord& record : m_records) {
    keep(record.horizontals);
    keep(record.verticals);
  }
}

void LinkRouterEngine::takeCollectedRecords(const PassMemo& memo) {
  m_records.clear();
  m_recordIndexValid = false;
  m_records.resize(memo.recordSizes.size());
  auto anchor = memo.anchors.begin();
  auto link = memo.links.begin();
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    LinkRecord& record = m_records[i];
    const std::array<uint32_t, 3>& sizes = memo.recordSizes[i];
    record.fromAnchors.assign(anchor, anchor + sizes[0]);
    anchor += sizes[0];
    record.toAnchors.assign(anchor, anchor + sizes[1]);
    anchor += sizes[1];
    record.links.reserve(sizes[2]);
    for (uint32_t k = 0; k < sizes[2]; ++k) record.links.emplace_back(*link++);
  }
}

void LinkRouterEngine::takeRoutedPieces(const PassMemo& memo) {
  auto piece = memo.routedPieces.begin();
  auto count = memo.routedPieceCounts.begin();
  auto take = [&](RouteEntries& pieces) {
    pieces.clear();
    pieces.reserve(*count);
    for (uint32_t i = 0; i < *count; ++i) pieces.push_back((piece++)->entry());
    ++count;
  };
  for (LinkRecord& record : m_records) {
    take(record.horizontals);
    take(record.verticals);
  }
}

std::optional<LinkRouterEngine::PassMemo::Bar> LinkRouterEngine::PassMemo::Bar::of(
    uint64_t key, const BarRecord& bar) {
  if (bar.beginIn || bar.beginOut || bar.endIn || bar.endOut) return std::nullopt;
  Bar kept;
  kept.key = key;
  kept.id = bar.id;
  kept.rowKey = bar.rowKey;
  kept.begin = bar.begin.value_or(0);
  kept.end = bar.end.value_or(0);
  kept.top = bar.top.value_or(0);
  kept.bottom = bar.bottom.value_or(0);
  kept.present = static_cast<uint8_t>((bar.begin ? 1 : 0) | (bar.end ? 2 : 0) | (bar.top ? 4 : 0) |
                                      (bar.bottom ? 8 : 0));
  return kept;
}

LinkRouterEngine::PassMemo::Piece LinkRouterEngine::PassMemo::Piece::of(const RouteEntry& entry) {
  Piece piece;
  piece.key1 = entry.key1;
  piece.rowKey = entry.rowKey;
  piece.x1 = entry.x1.value_or(0);
  piece.x2 = entry.x2.value_or(0);
  piece.y1 = entry.y1.value_or(0);
  piece.y2 = entry.y2.value_or(0);
  piece.flags = entry.flags;
  piece.present = static_cast<uint8_t>((entry.x1 ? 1 : 0) | (entry.x2 ? 2 : 0) |
                                       (entry.y1 ? 4 : 0) | (entry.y2 ? 8 : 0));
  return piece;
}

RouteEntry LinkRouterEngine::PassMemo::Piece::entry() const {
  RouteEntry entry;
  entry.key1 = key1;
  entry.rowKey = rowKey;
  entry.flags = flags;
  if (present & 1) entry.x1 = x1;
  if (present & 2) entry.x2 = x2;
  if (present & 4) entry.y1 = y1;
  if (present & 8) entry.y2 = y2;
  return entry;
}

bool LinkRouterEngine::hasInputOf(const PassMemo& memo) const {
  LinkRouterSettings settings = m_settings;
  settings.buildPolylines = memo.settings.buildPolylines;
  if (!(settings == memo.settings) || m_rowKeys != memo.rowKeys) return false;
  if (!memo.barsKept ||
      !std::equal(m_bars.begin(), m_bars.end(), memo.bars.begin(), memo.bars.end(),
                  [](const auto& bar, const PassMemo::Bar& kept) {
                    return PassMemo::Bar::of(bar.first, bar.second) == kept;
                  }))
    return false;
  return recordsHoldInputOf(memo);
}

bool LinkRouterEngine::holdInputOf(const std::vector<LinkRecord>& records, const PassMemo& memo) {
  if (records.size() != memo.recordSizes.size()) return false;
  auto anchor = memo.anchors.begin();
  auto link = memo.links.begin();
  // The sizes bound every read below: a record's runs are compared only once its sizes match.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LinkRecord& record = records[i];
    const std::array<uint32_t, 3>& sizes = memo.recordSizes[i];
    if (record.fromAnchors.size() != sizes[0] || record.toAnchors.size() != sizes[1] ||
        record.links.size() != sizes[2])
      return false;
    if (!std::equal(record.fromAnchors.begin(), record.fromAnchors.end(), anchor)) return false;
    anchor += sizes[0];
    if (!std::equal(record.toAnchors.begin(), record.toAnchors.end(), anchor)) return false;
    anchor += sizes[1];
    for (const com::ComPtr<IGanttChartLink>& held : record.links)
      if (held.get() != *link++) return false;
  }
  return true;
}

void LinkRouterEngine::collectRecords() {
  m_records.clear();
  m_recordIndexValid = false;
  if (!m_source) return;
  std::vector<com::ComPtr<IGanttChartLink>> links = m_source->links();
  // The links between two bars with their anchors, in link order.
  struct Anchored {
    std::size_t link;
    LinkAnchor from;
    LinkAnchor to;
  };
  std::vector<Anchored> anchored;
  anchored.reserve(links.size());
  for (std::size_t i = 0; i < links.size(); ++i) {
    IGanttChartLink& link = *links[i];
    const uint64_t begin = link.getBegin();
    const uint64_t end = link.getEnd();
    if (!m_bars.contains(begin) || !m_bars.contains(end)) continue;
    const int32_t type = link.getLinkType();
    anchored.push_back({i, startAnchorOf(begin, type), arrivalAnchorOf(end, type)});
  }
  // A duplicate link (the anchors of one before it) gets no record and is not added to the first
  // one's links. The duplicates are found in one sorted list of keys rather than a set of a node a
  // link.
  std::vector<std::pair<AnchorKey, std::size_t>> keys;
  keys.reserve(anchored.size());
  for (std::size_t k = 0; k < anchored.size(); ++k) {
    const Anchored& a = anchored[k];
    keys.push_back({{a.from.intervalId, a.from.onBeginEdge, a.to.intervalId, a.to.onBeginEdge}, k});
  }
  std::sort(keys.begin(), keys.end());
  std::vector<bool> repeated(anchored.size(), false);
  for (std::size_t k = 1; k < keys.size(); ++k)
    if (keys[k].first == keys[k - 1].first) repeated[keys[k].second] = true;
  m_records.reserve(anchored.size());
  for (std::size_t k = 0; k < anchored.size(); ++k) {
    if (repeated[k]) continue;
    LinkRecord record;
    record.fromAnchors.push_back(anchored[k].from);
    record.toAnchors.push_back(anchored[k].to);
    record.links.push_back(std::move(links[anchored[k].link]));
    m_records.push_back(std::move(record));
  }
  mergeRecords(true);
  mergeRecords(false);
}

void LinkRouterEngine::mergeRecords(bool byStart) {
  // The anchors a merge compares never change during it, so every record absorbs, in order, the
  // later records with equal anchors: the same result as rescanning from the start after each merge.
  // What a record holds is looked up in sets made when it first absorbs one.
  struct Held {
    std::unordered_set<const IGanttChartLink*> links;
    std::set<LinkAnchor> anchors;
  };
  // The records that stay are moved down over the ones absorbed, in order, within the list
  // itself (no second list of them all). Keyed by the anchors of the first record itself: a
  // record that stays is not moved again, so they stay where they are, and no key is copied.
  auto less = [](const LinkAnchors* a, const LinkAnchors* b) { return *a < *b; };
  std::map<const LinkAnchors*, std::size_t, decltype(less)> firstOf(less);
  std::unordered_map<std::size_t, Held> held;
  std::size_t kept = 0;
  for (std::size_t index = 0; index < m_records.size(); ++index) {
    LinkRecord& record = m_records[index];
    const LinkAnchors& key = byStart ? record.fromAnchors : record.toAnchors;
    auto entry = firstOf.lower_bound(&key);
    if (entry == firstOf.end() || key < *entry->first) {
      if (kept != index) m_records[kept] = std::move(record);
      const LinkRecord& first = m_records[kept++];
      firstOf.emplace_hint(entry, byStart ? &first.fromAnchors : &first.toAnchors, kept - 1);
      continue;
    }
    LinkRecord& target = m_records[entry->second];
    LinkAnchors& targetAnchors = byStart ? target.toAnchors : target.fromAnchors;
    auto [sets, isFirstMerge] = held.try_emplace(entry->second);
    if (isFirstMerge) {
      for (const auto& link : target.links) sets->second.links.insert(link.get());
      sets->second.anchors.insert(targetAnchors.begin(), targetAnchors.end());
    }
    for (auto& link : record.links)
      if (sets->second.links.insert(link.get()).second) target.links.push_back(link);
    for (const LinkAnchor& anchor : byStart ? record.toAnchors : record.fromAnchors)
      if (sets->second.anchors.insert(anchor).second) targetAnchors.push_back(anchor);
  }
  m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(kept), m_records.end());
  m_recordIndexValid = false;
}

RouteContext LinkRouterEngine::makeContext(uint64_t startTime) {
  RouteContext context;
  context.router = this;
  context.plotBottom = m_settings.plotRect.bottom;
  context.plotTop = m_settings.plotRect.top;
  context.shownBegin = m_settings.shownBegin;
  context.shownEnd = m_settings.shownEnd;
  context.startTime = startTime;
  context.stubLengthPx = m_settings.stubLengthPx;
  context.lineSpacingPx = m_settings.lineSpacingPx;
  context.spacing = static_cast<int32_t>(std::lround(m_settings.barHeight / 6.0));
  context.stubLength =
      static_cast<uint64_t>(pixelSpanTicks(m_settings.stubLengthPx, m_settings.timeScale));
  context.lineSpacing =
      static_cast<uint64_t>(pixelSpanTicks(m_settings.lineSpacingPx, m_settings.timeScale));
  return context;
}

void LinkRouterEngine::placeAllPorts() {
  for (const LinkRecord& record : m_records) {
    for (const LinkAnchor& anchor : record.fromAnchors)
      placePorts(anchor.intervalId, anchor.isBegin());
    for (const LinkAnchor& anchor : record.toAnchors)
      placePorts(anchor.intervalId, anchor.isBegin());
  }
}

void LinkRouterEngine::routeRecords() {
  routePieces();
  if (m_settings.buildPolylines) tracePolylines(*this);
}

void LinkRouterEngine::routePieces() {
  m_budgetSpent = false;
  // One reading for the whole pass: its records share the budget.
  const uint64_t startTime = m_clock->now();
  RouteContext context = makeContext(startTime);
  placeAllPorts();
  startPieceIndex();
  // A bar lookup may throw out of the pass; the index must not outlive it.
  struct IndexScope {
    LinkRouterEngine* engine;
    ~IndexScope() { engine->stopPieceIndex(); }
  } indexScope{this};
  for (std::size_t index = 0; index < m_records.size(); ++index) {
    LinkRecord& record = m_records[index];
    const AnchorCounts counts = countAnchors(record);
    if (counts.isUniform())
      prepareUniform(*this, record, context, counts);
    else
      prepareMixed(*this, record, context, counts);
    mergePieces(record);
    assignRows(record);
    indexFinishedRecord(index);
  }
}

void LinkRouterEngine::dispatchRoute(LinkRecord& record, RouteContext& context, DispatchKey key) {
  ++m_statistics.dispatches;
  auto entry = m_strategies.find(key);
  if (entry == m_strategies.end()) entry = m_strategies.find(key.swapped());
  if (entry == m_strategies.end()) {
    ++m_statistics.unrouted;
    return;
  }
  for (const LinkRouteStrategyRef& slot : entry->second) {
    const LinkRouteStrategyRef strategy = slot;  // held while in use
    if (!strategy->applies(context)) continue;
    const bool canStep = context.lineSpacingPx > 0 && context.lineSpacing > 0;
    const bool inBudget = withinBudget(context.startTime);
    if (canStep && inBudget && strategy->route(record, context)) {
      ++m_statistics.routed;
      return;
    }
    ++(!canStep   ? m_statistics.steplessFallbacks
       : inBudget ? m_statistics.searchFallbacks
                  : m_statistics.budgetFallbacks);
    strategy->fallback(record, context);
    return;
  }
  ++m_statistics.unrouted;
}

bool LinkRouterEngine::withinBudget(uint64_t startTime) const {
  const bool within = isWithinBudget(m_clock->now(), startTime);
  if (!within) m_budgetSpent = true;
  return within;
}

void LinkRouterEngine::assignRows(LinkRecord& record) const {
  const int64_t rowCount = static_cast<int64_t>(m_rowKeys.size());
  for (RouteEntry& piece : record.horizontals) {
    if (piece.rowKey != 0) continue;
    const int64_t k = rowIndexOf(piece.upper(), m_settings.plotRect.top, m_settings.rowPitch,
                                 m_settings.rowGap, rowCount);
    if (k >= 0) piece.rowKey = m_rowKeys[static_cast<std::size_t>(k)];
  }
}

RoutePoint LinkRouterEngine::startPort(const LinkAnchor& anchor) const {
  const BarRecord& found = bar(anchor.intervalId);
  return portOrOrigin(anchor.isBegin() ? found.beginOut : found.endOut);
}

RoutePoint LinkRouterEngine::arrivalPort(const LinkAnchor& anchor) const {
  const BarRecord& found = bar(anchor.intervalId);
  return portOrOrigin(anchor.isBegin() ? found.beginIn : found.endIn);
}

AnchorCounts countAnchors(const LinkRecord& record) {
  AnchorCounts counts;
  for (const LinkAnchor& anchor : record.fromAnchors)
    ++(anchor.isBegin() ? counts.nBB : counts.nBE);
  for (const LinkAnchor& anchor : record.toAnchors) ++(anchor.isBegin() ? counts.nEB : counts.nEE);
  return counts;
}

}  // namespace chart
