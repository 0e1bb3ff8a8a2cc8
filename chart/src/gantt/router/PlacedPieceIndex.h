#pragma once
// An index over the bars and the placed pieces of finished records, so that the collision tests
// look only at what lies near a candidate instead of at every piece of the chart.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "gantt/router/BarRecord.h"
#include "gantt/router/RouteEntry.h"

namespace chart {

struct LinkRecord;

/// The extents of a piece or a bar as the collision tests read them.
struct PieceBox {
  uint64_t left = 0;
  uint64_t right = 0;
  int32_t upper = 0;
  int32_t lower = 0;

  static PieceBox of(const RouteEntry& piece) {
    return {piece.left(), piece.right(), piece.upper(), piece.lower()};
  }
  static PieceBox of(const BarRecord& bar) {
    return {bar.left(), bar.right(), bar.upper(), bar.lower()};
  }
};

/// A pixel row as an unsigned key in the same order.
inline uint64_t rowKeyOf(int32_t y) {
  return static_cast<uint64_t>(int64_t{y} - int64_t{std::numeric_limits<int32_t>::min()});
}

// The collision predicates, shared by the index and the plain scan so that both answer alike.
/// Whether a candidate horizontal properly crosses a placed vertical.
inline bool crossesPlacedVertical(const PieceBox& horizontal, const PieceBox& placed) {
  return horizontal.left < placed.left && placed.left < horizontal.right &&
         placed.upper < horizontal.upper && horizontal.upper < placed.lower;
}
/// Whether a candidate vertical properly crosses a placed horizontal.
inline bool crossesPlacedHorizontal(const PieceBox& vertical, const PieceBox& placed) {
  return placed.left < vertical.left && vertical.left < placed.right &&
         vertical.upper < placed.upper && placed.upper < vertical.lower;
}
/// Whether a horizontal from xmin to xmax at y comes within margin of a placed horizontal or a bar.
/// In 64 bits, so that a margin near the int range cannot overflow.
inline bool blocksHorizontal(const PieceBox& box, uint64_t xmin, uint64_t xmax, int64_t y,
                             int64_t margin) {
  return xmin < box.right && xmax > box.left && box.upper - margin < y && y < box.lower + margin;
}
/// Whether a vertical at x from ymin to ymax comes within margin of a placed vertical. The unsigned
/// bounds wrap as the scan always let them.
inline bool blocksVertical(const PieceBox& box, uint64_t x, int32_t ymin, int32_t ymax,
                           uint64_t margin) {
  return box.left - margin < x && x < box.right + margin && ymax > box.upper && ymin < box.lower;
}
/// Whether a vertical at x from ymin to ymax enters the approach zone in front of a bar's Begin
/// edge, or the zone just inside its End edge.
inline bool entersBarZone(const PieceBox& bar, uint64_t x, int32_t ymin, int32_t ymax,
                          uint64_t leftMargin, uint64_t rightMargin) {
  if (!(ymax > bar.upper && ymin < bar.lower)) return false;
  return (bar.left - leftMargin < x && x < bar.left) ||
         (bar.right - rightMargin < x && x < bar.right);
}

/// A run of boxes of one key in a list ordered by key and then by band: [begin, end) of the list.
struct KeyRun {
  uint64_t key = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// The coordinate range a list of boxes orders them by.
enum class BoxRange : uint8_t {
  kRows,   // upper..lower
  kTimes,  // left..right
};

/// Whether a box's band is in order and short enough for banded boxes.
bool takesBand(const PieceBox& box);

/// Boxes ordered by one coordinate range [key, keyEnd], and among equal keys by their band (the
/// rows from upper to lower): a query visits every box whose range meets the asked one, and may
/// visit a few more; a query that also names rows skips, at each key, the boxes whose band lies
/// wholly above or below them. Boxes whose range is reversed (an absent coordinate) or wider than
/// the limit are kept aside and visited by every query. Banded boxes take only boxes whose band
/// is in order and no taller than the limit (see takesBand). The range and the banding are
/// fixed by the type, so that the comparisons of the searches read no flag.
template <BoxRange range, bool banded = false>
class SortedBoxes {
 public:
  void clear();
  /// Room for count boxes in the sorted part, so that merging them into it moves none from block
  /// to block.
  void reserve(std::size_t count) { m_sorted.reserve(count); }
  void add(const PieceBox& box);
  /// Calls visit on the boxes that may meet [lo, hi] until it returns true; whether it did.
  template <class Visit>
  bool anyNear(uint64_t lo, uint64_t hi, Visit&& visit) const;
  /// Of banded boxes: calls visit on the boxes that may meet [lo, hi] and whose band may overlap
  /// ymin..ymax (upper < ymax and lower > ymin, or only touching) until it returns true.
  template <class Visit>
  bool anyNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax, Visit&& visit) const;
  std::size_t size() const { return m_sorted.size() + m_pending.size() + m_aside.size(); }

 private:
  // The order's key and band are read from the box itself rather than kept beside it: a list of
  // a large chart then takes 24 bytes a box instead of 40, in the cache and as fresh pages.
  static uint64_t keyOf(const PieceBox& box) {
    return range == BoxRange::kRows ? rowKeyOf(box.upper) : box.left;
  }
  static uint64_t keyEndOf(const PieceBox& box) {
    return range == BoxRange::kRows ? rowKeyOf(box.lower) : box.right;
  }
  static uint64_t bandOf(const PieceBox& box) { return banded ? rowKeyOf(box.upper) : 0; }
  static bool before(const PieceBox& a, const PieceBox& b) {
    const uint64_t keyA = keyOf(a);
    const uint64_t keyB = keyOf(b);
    return keyA != keyB ? keyA < keyB : bandOf(a) < bandOf(b);
  }
  void mergePending();

  /// Ranges wider than this are kept aside, so that one odd box cannot widen every query.
  static constexpr uint64_t kWideRange = 4096;
  std::vector<PieceBox> m_sorted;
  /// Of banded boxes: the long runs of one key in the sorted part, in key order (see KeyRun).
  std::vector<KeyRun> m_longRuns;
  /// Added since the last merge, in key order; merged once they are many.
  std::vector<PieceBox> m_pending;
  std::vector<PieceBox> m_aside;
  uint64_t m_maxRange = 0;
  uint64_t m_maxHeight = 0;
};

/// Bars ordered by one edge's time and then by band, so that a query for a time window and a band
/// skips the bars of other rows at the same times. Bars whose band is reversed or wider than the
/// limit, and those added since the last seal, are visited by every query.
template <bool beginEdge>
class BarEdgeBoxes {
 public:
  void clear();
  /// Room for count bars, so that adding them moves none from block to block.
  void reserve(std::size_t count) { m_unsorted.reserve(count); }
  void add(const PieceBox& bar);
  /// Orders what was added; queries stay exact without it, only slower.
  void seal();
  /// Calls visit on the bars whose edge may lie in [lo, hi] and whose band may overlap ymin..ymax,
  /// until it returns true; whether it did.
  template <class Visit>
  bool anyNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax, Visit&& visit) const;

 private:
  static uint64_t edgeOf(const PieceBox& bar) { return beginEdge ? bar.left : bar.right; }
  /// Whether bar comes before the place of edge and band, by edge and then by band.
  static bool before(const PieceBox& bar, uint64_t edge, uint64_t band) {
    const uint64_t barEdge = edgeOf(bar);
    return barEdge != edge ? barEdge < edge : rowKeyOf(bar.upper) < band;
  }

  /// Read as SortedBoxes reads its boxes: the edge and band from the bar itself.
  std::vector<PieceBox> m_sorted;
  /// The long runs of one edge time in the sorted part, in time order (see KeyRun).
  std::vector<KeyRun> m_longRuns;
  std::vector<PieceBox> m_unsorted;
  uint64_t m_maxHeight = 0;
};

/// The bars of a pass and the pieces of the records already routed, answering the engine's three
/// collision tests over them exactly as a scan over the same bars and pieces would.
class PlacedPieceIndex {
 public:
  /// Drops every bar and piece.
  void clear();
  /// Room for count bars in the lists that take every bar.
  void reserveBars(std::size_t count);
  /// Room for about as many horizontals and verticals as the records of a pass of count records
  /// lay, so that a large pass's lists do not move from block to block as they grow. Room never
  /// written costs no memory.
  void reservePieces(std::size_t records);
  void addBar(const BarRecord& bar);
  /// Orders the bars added so far for quick queries.
  void sealBars();
  /// Adds the pieces of a record that will not change any more.
  void addRecord(const LinkRecord& record);

  /// Proper crossings of the candidate pieces with the indexed pieces.
  int countCrossings(const RouteEntries& horizontals, const RouteEntries& verticals) const;
  bool blocksHorizontal(uint64_t xmin, uint64_t xmax, int32_t y, int32_t margin) const;
  bool blocksVertical(uint64_t x, int32_t ymin, int32_t ymax, uint64_t leftMargin,
                      uint64_t rightMargin) const;
  /// Appends the boxes that may block a horizontal from xmin to xmax at some height from yTop to
  /// yBottom, and perhaps a few more: a height there is blocked exactly when one of them blocks it.
  void addHorizontalBlockers(uint64_t xmin, uint64_t xmax, int32_t yTop, int32_t yBottom,
                             int32_t margin, std::vector<PieceBox>& out) const;
  /// Among the boxes that block some vertical at x whose lower end is ymax, the largest lower end;
  /// the given limit when none does. A vertical at x from ya to ymax is blocked by them exactly
  /// when ya lies above that end.
  int64_t bottomOfVerticalBlockers(uint64_t x, int32_t ymax, uint64_t leftMargin,
                                   uint64_t rightMargin, int64_t limit) const;

 private:
  /// Calls visit on the placed verticals that may meet [lo, hi] and ymin..ymax until it returns
  /// true; whether it did.
  template <class Visit>
  bool anyVerticalNear(uint64_t lo, uint64_t hi, int32_t ymin, int32_t ymax, Visit&& visit) const;

  SortedBoxes<BoxRange::kRows> m_horizontals;
  /// Then by band.
  SortedBoxes<BoxRange::kTimes, true> m_verticals;
  /// Verticals whose band is reversed or tall, by left..right alone.
  SortedBoxes<BoxRange::kTimes> m_tallVerticals;
  SortedBoxes<BoxRange::kRows> m_barsByBand;
  BarEdgeBoxes<true> m_barsByBegin;
  BarEdgeBoxes<false> m_barsByEnd;
};

}  // namespace chart
