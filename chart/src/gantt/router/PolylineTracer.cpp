#include "gantt/router/PolylineTracer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

namespace {

/// Piece trials allowed per pair of ports; far beyond what a routed record needs.
constexpr std::size_t kMaxPathSteps = 100000;

std::size_t mix(std::size_t seed, uint64_t value) {
  return seed ^ (std::hash<uint64_t>()(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

struct PointHash {
  std::size_t operator()(const RoutePoint& p) const {
    return mix(std::hash<uint64_t>()(p.time), static_cast<uint32_t>(p.y));
  }
};

struct PieceHash {
  std::size_t operator()(const RouteEntry& e) const {
    std::size_t seed = mix(mix(mix(0, e.key1), e.rowKey), e.flags);
    seed = mix(mix(seed, e.x1.has_value()), e.x1.value_or(0));
    seed = mix(mix(seed, e.x2.has_value()), e.x2.value_or(0));
    seed = mix(mix(seed, e.y1.has_value()), static_cast<uint32_t>(e.y1.value_or(0)));
    return mix(mix(seed, e.y2.has_value()), static_cast<uint32_t>(e.y2.value_or(0)));
  }
};

/// A list of pieces in which each piece stands once, at its first place. A path search takes every
/// piece equal to the one it takes out of its list, and trying a piece again that equals one it
/// tried before at the same place repeats a search that failed; so a list without its repetitions
/// gives the same paths.
class DistinctPieces {
 public:
  void add(const RouteEntry& piece) {
    if (m_seen.insert(piece).second) m_pieces.push_back(piece);
  }
  void addAll(const RouteEntries& pieces) {
    for (const RouteEntry& piece : pieces) add(piece);
  }
  const RouteEntries& pieces() const { return m_pieces; }

 private:
  RouteEntries m_pieces;
  std::unordered_set<RouteEntry, PieceHash> m_seen;
};

RouteEntry horizontalPiece(uint64_t x1, uint64_t x2, int32_t y, const RouteEntry& from) {
  return RouteEntry(x1, y, x2, y, from.key1, from.rowKey, from.flags);
}

RouteEntry verticalPiece(uint64_t x, int32_t y1, int32_t y2, const RouteEntry& from) {
  return RouteEntry(x, y1, x, y2, from.key1, from.rowKey, from.flags);
}

/// The indices of a record's verticals by the y of their ends (with their x) and by their x.
class VerticalIndex {
 public:
  explicit VerticalIndex(const RouteEntries& verticals) {
    for (std::size_t index = 0; index < verticals.size(); ++index) {
      const RouteEntry& v = verticals[index];
      m_byEnd[v.upper()].push_back({v.left(), index});
      if (v.lower() != v.upper()) m_byEnd[v.lower()].push_back({v.left(), index});
      m_byX[v.left()].push_back(index);
    }
    for (auto& [y, ends] : m_byEnd) std::sort(ends.begin(), ends.end());
  }

  /// The verticals with an end at y and an x strictly between left and right, in list order.
  std::vector<std::size_t> endingWithin(int32_t y, uint64_t left, uint64_t right) const {
    std::vector<std::size_t> found;
    const auto ends = m_byEnd.find(y);
    if (ends == m_byEnd.end() || right <= left) return found;
    const auto first =
        std::upper_bound(ends->second.begin(), ends->second.end(), std::pair{left, SIZE_MAX});
    for (auto it = first; it != ends->second.end() && it->first < right; ++it)
      found.push_back(it->second);
    std::sort(found.begin(), found.end());
    return found;
  }

  /// The verticals at x (or at x2) in list order.
  std::vector<std::size_t> at(uint64_t x, uint64_t x2) const {
    std::vector<std::size_t> found;
    for (uint64_t position : {x, x2}) {
      const auto it = m_byX.find(position);
      if (it != m_byX.end()) found.insert(found.end(), it->second.begin(), it->second.end());
      if (x2 == x) break;
    }
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::unordered_map<int32_t, std::vector<std::pair<uint64_t, std::size_t>>> m_byEnd;
  std::unordered_map<uint64_t, std::vector<std::size_t>> m_byX;
};

/// The record's pieces with every horizontal also split where a vertical ends on it, and every
/// vertical also split where a horizontal ends on it, each piece once at its first place. In full,
/// each vertical stands once per horizontal after that horizontal's splits of it (none without
/// horizontals), each horizontal after its own splits; the lists here are those without their
/// repetitions, found through an index instead of testing every pair.
void splitPieces(const LinkRecord& record, DistinctPieces& horizontals, DistinctPieces& verticals) {
  const RouteEntries& recordVerticals = record.verticals;
  const VerticalIndex index(recordVerticals);
  auto splitVertical = [&](const RouteEntry& v, int32_t y) {
    if (v.upper() < y && y < v.lower()) {
      verticals.add(verticalPiece(v.left(), v.upper(), y, v));
      verticals.add(verticalPiece(v.left(), y, v.lower(), v));
    }
  };
  bool first = true;
  for (const RouteEntry& h : record.horizontals) {
    const int32_t y = h.upper();
    for (std::size_t i : index.endingWithin(y, h.left(), h.right())) {
      const RouteEntry& v = recordVerticals[i];
      horizontals.add(horizontalPiece(h.left(), v.left(), y, h));
      horizontals.add(horizontalPiece(v.left(), h.right(), y, h));
    }
    horizontals.add(h);
    if (first) {
      // The first horizontal brings every vertical, each after its halves.
      for (const RouteEntry& v : recordVerticals) {
        if (v.left() == h.left() || v.left() == h.right()) splitVertical(v, y);
        verticals.add(v);
      }
      first = false;
      continue;
    }
    for (std::size_t i : index.at(h.left(), h.right())) splitVertical(recordVerticals[i], y);
  }
}

/// The pieces of both kinds with, per kind, the pieces at each corner point in list order.
class PathNetwork {
 public:
  PathNetwork(const RouteEntries& horizontals, const RouteEntries& verticals)
      : m_kinds{Kind(horizontals), Kind(verticals)} {
    for (Kind& kind : m_kinds)
      for (std::size_t i = 0; i < kind.pieces.size(); ++i) {
        const RoutePoint low = kind.pieces[i].minCorner();
        const RoutePoint high = kind.pieces[i].maxCorner();
        kind.atPoint[low].push_back(i);
        if (high != low) kind.atPoint[high].push_back(i);
      }
  }

  std::vector<RoutePolyline> findPaths(RoutePoint p, const std::vector<RoutePoint>& targets,
                                       bool startWithHorizontal, std::size_t maxSteps) const;

 private:
  struct Kind {
    explicit Kind(const RouteEntries& list) : pieces(list) {}
    const RouteEntries& pieces;
    std::unordered_map<RoutePoint, std::vector<std::size_t>, PointHash> atPoint;
  };
  static const std::vector<std::size_t> kNone;

  const std::vector<std::size_t>& piecesAt(bool horizontal, RoutePoint point) const {
    const Kind& kind = m_kinds[horizontal ? 0 : 1];
    const auto it = kind.atPoint.find(point);
    return it == kind.atPoint.end() ? kNone : it->second;
  }

  Kind m_kinds[2];
};

const std::vector<std::size_t> PathNetwork::kNone;

std::vector<RoutePolyline> PathNetwork::findPaths(RoutePoint p,
                                                  const std::vector<RoutePoint>& targets,
                                                  bool startWithHorizontal,
                                                  std::size_t maxSteps) const {
  // One depth-first walk that does not stop at a target: the search towards one target is this
  // walk up to the first piece that touches it, so that piece and the walk's frames give its path.
  std::vector<RoutePolyline> paths(targets.size());
  std::unordered_map<RoutePoint, std::vector<std::size_t>, PointHash> waiting;
  for (std::size_t i = 0; i < targets.size(); ++i) waiting[targets[i]].push_back(i);
  std::size_t open = targets.size();
  struct Frame {
    RoutePoint point;
    bool horizontal;
    std::size_t next = 0;
    /// The piece the frame's current choice took out of its list.
    std::size_t taken = SIZE_MAX;
  };
  std::vector<char> used[2] = {std::vector<char>(m_kinds[0].pieces.size(), 0),
                               std::vector<char>(m_kinds[1].pieces.size(), 0)};
  std::vector<Frame> frames;
  frames.push_back({p, startWithHorizontal, 0, SIZE_MAX});
  auto arrive = [&](RoutePoint corner) {
    const auto it = waiting.find(corner);
    if (it == waiting.end()) return;
    for (std::size_t target : it->second) {
      RoutePolyline& path = paths[target];
      path.push_back(corner);
      for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        path.push_back(frame->point);
    }
    open -= it->second.size();
    waiting.erase(it);
  };
  std::size_t steps = 0;
  while (!frames.empty() && open > 0) {
    Frame& frame = frames.back();
    std::vector<char>& isUsed = used[frame.horizontal ? 0 : 1];
    if (frame.taken != SIZE_MAX) isUsed[frame.taken] = 0;
    frame.taken = SIZE_MAX;
    const std::vector<std::size_t>& candidates = piecesAt(frame.horizontal, frame.point);
    while (frame.next < candidates.size() && isUsed[candidates[frame.next]]) ++frame.next;
    if (frame.next == candidates.size()) {
      frames.pop_back();
      continue;
    }
    if (++steps > maxSteps) break;
    const std::size_t index = candidates[frame.next++];
    const RouteEntry& piece = m_kinds[frame.horizontal ? 0 : 1].pieces[index];
    const RoutePoint low = piece.minCorner();
    const RoutePoint high = piece.maxCorner();
    arrive(low);
    if (high != low) arrive(high);
    isUsed[index] = 1;
    frame.taken = index;
    const bool nextHorizontal = !frame.horizontal;
    frames.push_back({low == frame.point ? high : low, nextHorizontal, 0, SIZE_MAX});
  }
  return paths;
}

}  // namespace

std::vector<RoutePolyline> findPaths(RoutePoint p, const std::vector<RoutePoint>& targets,
                                     const RouteEntries& horizontals, const RouteEntries& verticals,
                                     bool startWithHorizontal, std::size_t maxSteps) {
  DistinctPieces distinctHorizontals;
  DistinctPieces distinctVerticals;
  distinctHorizontals.addAll(horizontals);
  distinctVerticals.addAll(verticals);
  return PathNetwork(distinctHorizontals.pieces(), distinctVerticals.pieces())
      .findPaths(p, targets, startWithHorizontal, maxSteps);
}

bool findPath(RoutePolyline& out, RoutePoint p, RoutePoint q, const RouteEntries& horizontals,
              const RouteEntries& verticals, bool startWithHorizontal, std::size_t maxSteps) {
  std::vector<RoutePolyline> paths =
      findPaths(p, {q}, horizontals, verticals, startWithHorizontal, maxSteps);
  if (paths[0].empty()) return false;
  out.insert(out.end(), paths[0].begin(), paths[0].end());
  return true;
}

void tracePolylines(LinkRouterEngine& router) {
  for (LinkRecord& record : router.records()) {
    DistinctPieces horizontals;
    DistinctPieces verticals;
    splitPieces(record, horizontals, verticals);
    const PathNetwork network(horizontals.pieces(), verticals.pieces());
    std::vector<RoutePoint> arrivals;
    arrivals.reserve(record.toAnchors.size());
    for (const LinkAnchor& to : record.toAnchors) arrivals.push_back(router.arrivalPort(to));
    for (const LinkAnchor& from : record.fromAnchors) {
      std::vector<RoutePolyline> paths =
          network.findPaths(router.startPort(from), arrivals, true, kMaxPathSteps);
      for (RoutePolyline& points : paths)
        if (!points.empty() && points.size() % 2 == 0)
          record.polylines.push_back(std::move(points));
    }
  }
}

}  // namespace chart
