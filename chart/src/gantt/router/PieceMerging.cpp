/*
 * Groups a record's horizontals by y and its verticals by x, joins pieces along each such line and
 * writes the result back into the same record. Both passes share one sort-and-scan template and
 * supply only the accessors for a piece's ends and the step that widens it.
 */
#include "gantt/router/PieceMerging.h"

#include <algorithm>
#include <map>

#include "gantt/router/LinkRecord.h"

namespace chart {

namespace {

void absorbFields(RouteEntry& into, const RouteEntry& other) {
  into.flags |= other.flags;
  // When both keys are set, the piece sorted first keeps its own; the stable sort makes that the
  // earlier one in the record at equal starts.
  if (into.key1 == 0) into.key1 = other.key1;
  if (into.rowKey == 0) into.rowKey = other.rowKey;
}

/// Sorts one line's pieces along it and merges each with the next where they overlap or touch.
template <class Start, class End, class Merge>
void mergeLine(RouteEntries& line, Start start, End end, Merge merge) {
  std::stable_sort(line.begin(), line.end(),
                   [&](const RouteEntry& a, const RouteEntry& b) { return start(a) < start(b); });
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    RouteEntry& a = line[i];
    const RouteEntry& b = line[i + 1];
    // Ends are inclusive: 2..5 and 5..9 give 5 > 5, false, and merge to 2..9; 2..5 and 6..9 give 6
    // > 5 and stay apart.
    if (std::max(start(a), start(b)) > std::min(end(a), end(b))) continue;
    merge(a, b);
    absorbFields(a, b);
    // Must come last, since b refers into line and erasing invalidates it.
    line.erase(line.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
}

}  // namespace

void mergePieces(LinkRecord& record) {
  std::map<int32_t, RouteEntries> byY;
  for (const RouteEntry& piece : record.horizontals) byY[piece.upper()].push_back(piece);
  record.horizontals.clear();
  for (auto& [y, line] : byY) {
    mergeLine(
        line, [](const RouteEntry& e) { return e.left(); },
        [](const RouteEntry& e) { return e.right(); },
        [](RouteEntry& a, const RouteEntry& b) {
          const uint64_t left = std::min(a.left(), b.left());
          const uint64_t right = std::max(a.right(), b.right());
          a.x1 = left;
          a.x2 = right;
        });
    record.horizontals.insert(record.horizontals.end(), line.begin(), line.end());
  }

  std::map<uint64_t, RouteEntries> byX;
  for (const RouteEntry& piece : record.verticals) byX[piece.left()].push_back(piece);
  record.verticals.clear();
  for (auto& [x, line] : byX) {
    mergeLine(
        line, [](const RouteEntry& e) { return e.upper(); },
        [](const RouteEntry& e) { return e.lower(); },
        [](RouteEntry& a, const RouteEntry& b) {
          // Both ends are computed before a is changed, so lower() still reads the old piece.
          const int32_t upper = std::min(a.upper(), b.upper());
          const int32_t lower = std::max(a.lower(), b.lower());
          a.y1 = upper;
          a.y2 = lower;
        });
    record.verticals.insert(record.verticals.end(), line.begin(), line.end());
  }
}

}  // namespace chart
