#pragma once
// The router's work behind its COM object: bars, link records, ports, dispatch, collision tests
// and the routing pass.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/container/map.hpp>

#include "gantt/router/BarRecord.h"
#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/LinkRecord.h"
#include "gantt/router/PlacedPieceIndex.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteStrategyTable.h"
#include "gantt/router/RoutingBudget.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"
#include "platform/core/MicrosecondClock.h"

namespace chart {

/// The plot geometry and sizes a layout hands the router; every field starts at zero except
/// buildPolylines.
struct LinkRouterSettings {
  core::Rect plotRect;
  /// Pixels per 10000 raw date units.
  double timeScale = 0.0;
  int32_t rowPitch = 0;
  int32_t barHeight = 0;
  /// The part of each row, at its bottom, outside the bar band.
  int32_t rowGap = 0;
  int32_t stubLengthPx = 0;
  int32_t lineSpacingPx = 0;
  bool buildPolylines = true;
  core::Date shownBegin;
  core::Date shownEnd;
  /// Pixels kept from the bar's edges when two ports share one.
  int32_t portMargin = 0;

  friend bool operator==(const LinkRouterSettings&, const LinkRouterSettings&) = default;
};

/// How the dispatches of the last pass ended.
struct RoutingStatistics {
  uint32_t dispatches = 0;
  /// A strategy's route was found.
  uint32_t routed = 0;
  /// The search found nothing; the fallback was laid.
  uint32_t searchFallbacks = 0;
  /// The budget had passed; the fallback was laid without search.
  uint32_t budgetFallbacks = 0;
  /// The line spacing gives the searches no step (zero or less, in pixels or as a time distance):
  /// the fallback was laid without search.
  uint32_t steplessFallbacks = 0;
  /// No table entry under either order, or no strategy applied.
  uint32_t unrouted = 0;
};

/// Routes the links of one chart per computeRoutes. Bars are kept in an ordered map whose checked
/// lookups throw std::out_of_range ("map::at key not found"); computeRoutes lets that propagate,
/// the router's interface catches it.
class LinkRouterEngine {
 public:
  using BarMap = boost::container::map<uint64_t, BarRecord>;

  LinkRouterEngine();

  LinkRouterSettings& settings() { return m_settings; }
  /// The chart to read; borrowed, null for none. Another source drops what a pass kept of the last.
  void setSource(GanttRouteSource* source) {
    if (source != m_source) m_keptRows.reset();
    m_source = source;
  }
  /// Whether the source's rows, intervals and links stay as they are until the next pass: each
  /// pass then keeps what it read of them, and the next one takes that (and the records collected
  /// from it) instead of reading the source again. A layout routes twice over one chart: the
  /// second pass need not walk the chart's rows and links again.
  void setKeepsSourceRead(bool keeps) { m_keepsSourceRead = keeps; }
  /// The records that the last pass gave, handed back by a caller done with them: the next pass,
  /// when it takes the records of that pass's input, takes these over rather than making its own.
  /// Any other pass drops them.
  void takeBackRecords(std::vector<LinkRecord> records) { m_returnedRecords = std::move(records); }
  /// Whether the caller hands the records of each pass back, as they were moved out to it, before
  /// the next pass: the memo of a pass whose records hold only pieces then keeps no copy of them.
  /// A next pass of the same input without them back searches again.
  void setRecordsComeBack(bool back) { m_recordsComeBack = back; }
  /// Whether a pass keeps the memo of its input and routes for a pass of the same input (as it
  /// does unless told that no pass follows): a large chart's memo is a copy of every bar, anchor
  /// and piece, written once and never read when nothing routes again.
  void setKeepsPassMemo(bool keeps) { m_keepsPassMemo = keeps; }
  /// The clock of the budget, borrowed; it must outlive the engine.
  void setClock(const core::MicrosecondClock& clock) { m_clock = &clock; }
  /// Replaces the strategy table (an empty one is built by the next pass).
  void setStrategies(RouteStrategyTable table) {
    m_strategies = std::move(table);
    m_lastPass.reset();
  }
  const RouteStrategyTable& strategies() const { return m_strategies; }

  /// Routes the source's links and appends copies of the finished records to out. Nothing is
  /// appended without strategies, shown bars or a link between two shown bars. A pass whose bars,
  /// records and settings (polylines aside) equal those of the pass before, when that one ended
  /// within its budget, takes that pass's pieces instead of searching them again: the searches
  /// would find the same (a layout routes once with a provisional row height and once with the
  /// final one, which is mostly the same).
  /// Without keepRecords the records move to out rather than being copied, records() is empty
  /// afterwards, and a pass that took the pieces of the pass before keeps no memo for another
  /// (for a caller that only wants the routes of a provisional pass and then a final one).
  void computeRoutes(std::vector<LinkRecord>& out, bool keepRecords = true);

  // Bars and ports.
  /// The bars; a change through this accessor drops the outermost tables.
  BarMap& bars() {
    m_outermostValid = false;
    m_barsRight = 0;  // unknown after a change from outside: searches ask laneBound at once
    stopPieceIndex();
    return m_bars;
  }
  const BarMap& bars() const { return m_bars; }
  /// The bar of an interval; throws std::out_of_range when it has none.
  const BarRecord& bar(uint64_t intervalId) const { return m_bars.at(intervalId); }
  void collectBars();
  void placeBeginPorts(uint64_t intervalId);
  void placeEndPorts(uint64_t intervalId);
  /// Per row key, the smallest left extent of its bars (beginEdge) or the largest right extent.
  const std::unordered_map<uint64_t, uint64_t>& outermost(bool beginEdge);
  int beginPortCount(uint64_t intervalId) const { return bar(intervalId).beginPortCount(); }
  int endPortCount(uint64_t intervalId) const { return bar(intervalId).endPortCount(); }
  /// The port a start anchor leaves from, or an arrival anchor reaches; (0, 0) when absent.
  RoutePoint startPort(const LinkAnchor& anchor) const;
  RoutePoint arrivalPort(const LinkAnchor& anchor) const;

  // Link records.
  /// The records; a change through this accessor drops the index of records by interval.
  std::vector<LinkRecord>& records() {
    m_recordIndexValid = false;
    stopPieceIndex();
    return m_records;
  }
  const std::vector<LinkRecord>& records() const { return m_records; }
  /// One record per distinct pair of anchors, then merged by equal starts and by equal arrivals.
  void collectRecords();

  // The routing pass over the records, and its parts.
  /// The pieces of every record, then their polylines when the settings ask for them.
  void routeRecords();
  /// The routing pass without the polylines.
  void routePieces();
  /// The context of a pass whose budget starts at startTime.
  RouteContext makeContext(uint64_t startTime);
  /// Lets the first applicable strategy of key (or of the swapped key) route the problem, or lay
  /// its fallback once the budget has passed or its search failed. Without a search step (a line
  /// spacing of zero) no search is started: it could never move on.
  void dispatchRoute(LinkRecord& record, RouteContext& context, DispatchKey key);
  /// Gives every horizontal piece still without a row the key of the first row whose band holds it.
  void assignRows(LinkRecord& record) const;
  const RoutingStatistics& statistics() const { return m_statistics; }

  // Collision tests over the bars and the pieces of every record.
  int countCrossings(const RouteEntries& horizontals, const RouteEntries& verticals) const;
  bool isHorizontalClear(uint64_t x1, uint64_t x2, int32_t y, int32_t margin, uint64_t = 0,
                         uint64_t = 0) const;
  bool isVerticalClear(uint64_t x, int32_t y1, int32_t y2, int32_t, uint64_t leftMargin,
                       uint64_t rightMargin) const;
  /// Appends the bars and placed horizontals that may make isHorizontalClear(x1, x2, y, margin)
  /// false for some y from yTop to yBottom, and perhaps a few more: such a y is blocked exactly
  /// when blocksHorizontal holds for one of them. Reads no clock.
  void addHorizontalBlockers(uint64_t x1, uint64_t x2, int32_t yTop, int32_t yBottom,
                             int32_t margin, std::vector<PieceBox>& out) const;
  /// The largest lower end among the bar zones and placed verticals that block some vertical at x
  /// ending at ymax, or limit when there is none: isVerticalClear(x, ya, ymax, ...) with ya at most
  /// ymax is true exactly when ya is not above that end. Reads no clock.
  int64_t bottomOfVerticalBlockers(uint64_t x, int32_t ymax, uint64_t leftMargin,
                                   uint64_t rightMargin, int64_t limit) const;
  /// Passes of at least this many records read the bars and the routed records through an index
  /// (smaller ones scan them); 0 indexes every pass, SIZE_MAX none.
  void setPieceIndexThreshold(std::size_t records) { m_pieceIndexThreshold = records; }
  /// Whether a group search that would restart many times, each time only one step higher, takes
  /// those restarts at once (as it does unless a test compares it with the plain search).
  void setResumesRestarts(bool resumes) { m_resumesRestarts = resumes; }
  bool resumesRestarts() const { return m_resumesRestarts; }
  /// Whether the pass's budget from startTime still lasts; reads the clock.
  bool withinBudget(uint64_t startTime) const;
  /// A time from which on every vertical with that right margin is clear whatever its ends, and
  /// every horizontal that reaches it from an earlier time meets the same bars and pieces: no bar or
  /// placed piece lies there or later. A search that moves a lane later cannot find anything there
  /// that it did not find at the first lane past this time. Scans every bar and piece.
  uint64_t laneBound(uint64_t rightMargin) const;
  /// A time from which on no bar lies (laneBound without the pieces); kept by collectBars.
  uint64_t barsRight() const { return m_barsRight; }

 private:
  void mergeRecords(bool byStart);
  void placeAllPorts();
  /// What a pass was given and what it routed from it, kept for a pass with the same input.
  /// The input is kept flat (a few blocks rather than a node per bar and vectors per record):
  /// the memo of a large chart is made, compared and freed once each, mostly outside the cache.
  struct PassMemo {
    LinkRouterSettings settings;
    /// A bar as collected, which holds no port yet: a third of a BarRecord with its key.
    struct Bar {
      uint64_t key;
      uint64_t id;
      uint64_t rowKey;
      uint64_t begin;
      uint64_t end;
      int32_t top;
      int32_t bottom;
      /// Which of begin, end, top, bottom are present: bits 1, 2, 4, 8.
      uint8_t present;

      /// The bar filed under key; none when it holds a port.
      static std::optional<Bar> of(uint64_t key, const BarRecord& bar);
      friend bool operator==(const Bar&, const Bar&) = default;
    };
    /// The bars as collected, in key order; empty, with barsKept unset, when one held a port.
    std::vector<Bar> bars;
    bool barsKept = true;
    std::vector<uint64_t> rowKeys;
    /// Per collected record, its numbers of start anchors, arrival anchors and links.
    std::vector<std::array<uint32_t, 3>> recordSizes;
    /// The anchors of the collected records, in order: each record's starts, then its arrivals.
    std::vector<LinkAnchor> anchors;
    /// The links of the collected records, in order. The routed records hold them all, so no
    /// other link can be made at one of these addresses while the memo lives.
    std::vector<IGanttChartLink*> links;
    /// The pieces of the routed records, flat: per record the numbers of its horizontals and of
    /// its verticals, and the pieces in that order. Kept when routing left every record's anchors
    /// and links as collected, so that a pass of the same input needs only these (a copy of the
    /// records costs blocks and references for each).
    std::vector<uint32_t> routedPieceCounts;
    /// A piece as the memo keeps it: two thirds of a RouteEntry, whose absent coordinates each
    /// take a whole word of their own.
    struct Piece {
      uint64_t key1;
      uint64_t rowKey;
      uint64_t x1;
      uint64_t x2;
      int32_t y1;
      int32_t y2;
      uint32_t flags;
      /// Which of x1, x2, y1, y2 are present: bits 1, 2, 4, 8.
      uint8_t present;

      static Piece of(const RouteEntry& entry);
      RouteEntry entry() const;
    };
    std::vector<Piece> routedPieces;
    /// Instead: the routed records hold the pieces, as the pass moved them out; a pass of the same
    /// input that takes those records back (takeBackRecords) takes them with their pieces.
    bool piecesInRecords = false;
    /// Otherwise the records with their pieces, before any polyline.
    std::vector<LinkRecord> routed;
    RoutingStatistics statistics;
  };
  /// The memo of this pass's input, without its routes.
  PassMemo memoOfInput() const;
  /// Whether the bars, row keys, collected records and settings (polylines aside) are memo's.
  bool hasInputOf(const PassMemo& memo) const;
  /// Whether the records hold the anchors and links of memo's input, in its order.
  bool recordsHoldInputOf(const PassMemo& memo) const { return holdInputOf(m_records, memo); }
  static bool holdInputOf(const std::vector<LinkRecord>& records, const PassMemo& memo);
  /// Keeps the routed records in memo: their pieces alone when that is enough, or only that the
  /// records hold them when they come back to the next pass.
  void keepRoutedPieces(PassMemo& memo, bool recordsComeBack) const;
  /// Gives the records of this pass, memo's input, the pieces memo kept for them.
  void takeRoutedPieces(const PassMemo& memo);
  /// The rows as a pass read them from the source: keys in display order, intervals row by row.
  struct RowsRead {
    std::vector<uint64_t> keys;
    /// Per row, one past its last interval.
    std::vector<std::size_t> ends;
    std::vector<RouteInterval> intervals;
  };
  /// collectBars over the rows kept by the pass before, or over the source's without them.
  void collectBarsOf(std::optional<RowsRead> kept);
  /// The records as collected by the pass of memo, from its input (what collectRecords gives
  /// from the same source and bars).
  void takeCollectedRecords(const PassMemo& memo);
  void placePorts(uint64_t intervalId, bool beginEdge);
  /// A record that names an interval, with the edges of the interval its anchors hold.
  struct RecordOfInterval {
    uint64_t intervalId;
    std::size_t record;
    /// RecordEdges bits.
    uint8_t edges;
  };
  /// The records whose anchors name the interval, in record order.
  std::span<const RecordOfInterval> recordsOfInterval(uint64_t intervalId);
  /// Anchors with whether each is a start.
  using EdgeAnchor = std::pair<LinkAnchor, bool>;
  /// The anchors of a record on Begin edges (beginEdge) or on End edges, starts then arrivals, each
  /// in order.
  std::span<const EdgeAnchor> anchorsOnEdges(std::size_t record, bool beginEdge);
  /// Builds the two tables above unless they are current.
  void indexRecordAnchors();
  /// Index the bars for a pass of enough records; then each finished record in order; drop it all
  /// when the pass ends or anyone may change the bars or records.
  void startPieceIndex();
  void indexFinishedRecord(std::size_t index);
  void stopPieceIndex();
  /// The first record the collision tests scan rather than read through the index.
  std::size_t firstScannedRecord() const;
  /// One past the last record the collision tests scan.
  std::size_t scannedRecordsEnd() const;

  LinkRouterSettings m_settings;
  GanttRouteSource* m_source = nullptr;
  const core::MicrosecondClock* m_clock;
  BarMap m_bars;
  uint64_t m_barsRight = 0;
  std::vector<LinkRecord> m_records;
  std::vector<uint64_t> m_rowKeys;
  RouteStrategyTable m_strategies;
  RoutingStatistics m_statistics;
  std::unordered_map<uint64_t, uint64_t> m_outermostBegin;
  std::unordered_map<uint64_t, uint64_t> m_outermostEnd;
  bool m_outermostValid = false;
  /// The records of each interval, flat: by interval id, then by record. A pass over a large
  /// chart builds it twice; a block of its own per interval and per record cost more than the
  /// lookups.
  std::vector<RecordOfInterval> m_recordIndex;
  /// The anchors of every record on Begin edges, then on End edges, record after record; where the
  /// parts begin: the Begin part of record r at 2r, its End part at 2r + 1, and one past the end.
  std::vector<EdgeAnchor> m_edgeAnchors;
  std::vector<std::size_t> m_edgeAnchorStarts;
  bool m_recordIndexValid = false;
  PlacedPieceIndex m_pieceIndex;
  bool m_pieceIndexActive = false;
  /// The records 0 .. m_indexedRecords - 1 are in the index.
  std::size_t m_indexedRecords = 0;
  /// One past the last record that held pieces when the pass began.
  std::size_t m_piecesBeforePassEnd = 0;
  std::size_t m_pieceIndexThreshold = 64;
  bool m_resumesRestarts = true;
  /// Set by a budget test that found the budget spent.
  mutable bool m_budgetSpent = false;
  std::optional<PassMemo> m_lastPass;
  bool m_keepsSourceRead = false;
  bool m_keepsPassMemo = true;
  std::vector<LinkRecord> m_returnedRecords;
  bool m_recordsComeBack = false;
  /// The rows the last pass read, when it kept them.
  std::optional<RowsRead> m_keptRows;
};

}  // namespace chart
