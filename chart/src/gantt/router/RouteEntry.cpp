/*
 * Reads the extents of pieces whose coordinates may be absent, and edits piece lists in place.
 */
#include "gantt/router/RouteEntry.h"

namespace chart {

uint64_t RouteEntry::left() const {
  if (!x1) return 0;
  if (!x2) return *x1;
  return *x2 < *x1 ? *x2 : *x1;
}

// Tests x2 first, where left() tests x1: a piece holding only x1 = 50 has left() 50 but right() 0,
// so the extents are ordered only when both are present.
uint64_t RouteEntry::right() const {
  if (!x2) return 0;
  if (!x1) return *x2;
  return *x1 > *x2 ? *x1 : *x2;
}

int32_t RouteEntry::upper() const {
  if (!y1) return 0;
  if (!y2) return *y1;
  return *y2 < *y1 ? *y2 : *y1;
}

int32_t RouteEntry::lower() const {
  if (!y2) return 0;
  if (!y1) return *y2;
  return *y1 > *y2 ? *y1 : *y2;
}

void appendFirstNonEmptyPair(const RouteCandidate& first, const RouteCandidate& second,
                             const RouteCandidate& third, RouteEntries& horizontals,
                             RouteEntries& verticals) {
  for (const RouteCandidate* candidate : {&first, &second, &third}) {
    if (candidate->isEmpty()) continue;
    // The target lists must not be the candidate's own, as a vector cannot insert a range of
    // itself.
    horizontals.insert(horizontals.end(), candidate->horizontals.begin(),
                       candidate->horizontals.end());
    verticals.insert(verticals.end(), candidate->verticals.begin(), candidate->verticals.end());
    return;
  }
}

void replaceFlag(RouteEntries& pieces, uint32_t from, uint32_t to) {
  for (RouteEntry& piece : pieces) {
    if ((piece.flags & from) == 0) continue;
    // Clearing before setting keeps other marks: 0x101 with 0x1 replaced by 0x4 becomes 0x104.
    piece.flags = (piece.flags & ~from) | to;
  }
}

void clearFlags(RouteEntries& pieces, uint32_t mask) {
  for (RouteEntry& piece : pieces) piece.flags &= ~mask;
}

}  // namespace chart
