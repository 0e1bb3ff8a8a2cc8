#pragma once
// What the Cairo target keeps beside its surface, and the painting steps its files share.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "CairoCurveVerdicts.h"
#include "CairoEdgeOnOutlines.h"
#include "CairoFillStamps.h"
#include "CairoFrameStamps.h"
#include "CairoHeldColumns.h"
#include "CairoLineCover.h"
#include "CairoSettledFills.h"
#include "CairoStrokeStamps.h"
#include "CairoTranslucentStamps.h"
#include "PathData.h"
#include "StateTracker.h"
#include "ThreadSwitch.h"
#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

struct StrokeStyle;
namespace cairopaint {
struct ClipCells;
}

struct CairoTargetDetail {
  StateTracker state;
  /// The group depth where each replayed picture began.
  std::vector<int32_t> groupFloors;
  std::map<std::tuple<int32_t, uint32_t, uint32_t>, cairo_pattern_t*> hatches;
  FillStamps stamps;
  /// Those of opaque path fills, kept apart so that the many outlines seen once among them leave
  /// room for the others.
  FillStamps pathStamps;
  /// The stamps of large translucent fills, runs and rims only, and what is known of the
  /// pixels under them.
  FillStamps largeStamps{FillStamps::RunsOnly{std::size_t{96} << 20}};
  SettledFills settledFills;
  /// The frames of the faces among those fills, stamped.
  StrokeStamps strokeStamps;
  StampedStrokeBlends strokeBlends;
  /// A polygon's corners in device space, reused between calls.
  std::vector<PointF> settledOutline;
  /// The blends of translucent stamped fills, and the last translucent colour with the pixel
  /// Cairo makes of it.
  TranslucentStamps translucent;
  uint32_t translucentColor = 0;
  uint32_t translucentPixel = 0;
  /// The pixels of the last few translucent colours: the faces of a solid take turns.
  std::array<std::pair<uint32_t, uint32_t>, 8> translucentPixels{};
  std::size_t nextTranslucentPixel = 0;
  /// The pixel columns a flush of the boxes writes apart from the image.
  HeldColumns heldColumns;
  /// The corner pixels of one-pixel frames, by join, antialiasing and tolerance.
  std::map<std::tuple<uint32_t, cairo_antialias_t, double>, std::array<FillStamp, 4>> frameCorners;
  /// The ends of strokes of outlines seen edge on.
  EdgeOnOutlines edgeOnOutlines;
  /// The frames of small polygons.
  FrameStamps frameStamps;
  /// The clip in force as whole device pixels within the image (see CairoGraphics::pixelClip),
  /// kept with the clip, since every small fill asks for it.
  std::optional<core::Rect> pixelClip;
  /// The cells of the clip in force where it is curved (see cairopaint::insideCurvedClip),
  /// found when first asked for and forgotten with the clip.
  std::shared_ptr<const cairopaint::ClipCells> curvedClipCells;
  bool curvedClipCellsKnown = false;
  /// The outline of the fill being drawn, built in place, so that markers by the thousand do not
  /// each allocate one.
  PathData outline;
  /// The end pieces of a batched upright line, apart from the outline, which the caller of the
  /// line's shortcut may still draw.
  PathData linePiece;
  /// Whether recent curves of fills are halved by Cairo alike from either end.
  cairopaint::CurveVerdicts curveVerdicts;
  /// A long fill held back until the next call, which may stroke an opaque line over it (see
  /// CairoGraphics::settlePendingFill).
  std::optional<ops::FillPath> pendingFill;

  CairoTargetDetail() = default;
  CairoTargetDetail(const CairoTargetDetail&) = delete;
  CairoTargetDetail& operator=(const CairoTargetDetail&) = delete;
  ~CairoTargetDetail();

  /// The repeating pattern of a hatch brush, owned by the cache.
  cairo_pattern_t* hatch(const HatchBrushSpec& brush);
};

namespace cairopaint {

/// Starts a new path on cr from path (user coordinates) mapped to device pixels by transform and
/// moved by offset, coordinates clamped to the range Cairo computes safely. Leaves cr's matrix at
/// the identity.
void buildDevicePath(cairo_t* cr, const PathData& path, const Matrix& transform, double offset);
void setColor(cairo_t* cr, uint32_t argb);
/// The premultiplied pixel that Cairo's source of color lays over a transparent one, kept in
/// detail for the last colour asked; 0 where Cairo made none.
uint32_t translucentPixelOf(CairoTargetDetail& detail, uint32_t color);
cairo_matrix_t toCairo(const Matrix& m);
/// Sets the brush as cr's source; false when it would draw nothing. Hatches stay aligned to
/// device pixels.
bool setBrush(cairo_t* cr, CairoTargetDetail& detail, const ops::BrushValue& brush,
              const Matrix& transform);
/// Whether filling path mapped by transform leaves every pixel as it was: two figures of curves
/// that Cairo's fixed point makes one outline gone round both ways (a ring thinner than its
/// step, as a donut of a million rings has), flattened within tolerance as Cairo flattens.
/// Curves halved before are looked up in verdicts, when given, and those halved now are kept there.
bool fillsNothing(const PathData& path, const Matrix& transform, double tolerance,
                  CurveVerdicts* verdicts = nullptr);
/// A path of this many elements or fewer is stroked as it is by withColumnRunsReduced.
constexpr std::size_t kColumnRunMinimumNodes = 8192;
/// The path of lines with each run of three or more consecutive nodes of one figure in one
/// pixel column (a dense outline's values on whole pixels) cut to the nodes that keep the run's
/// first and last direction and the stretch of the column it covers: its reversals join flat
/// under a pen without round joins, dashes or inset, so the stroke's outline is the same. It is
/// stroked in the strips the whole path would be (stroke's standsFor), where Cairo then samples
/// the rows alike: the tests draw both and compare every pixel. The fill keeps the whole path:
/// a fill of the reduced one moved a few pixels by a level, even with edges added back to keep
/// the rows sampled (Cairo's scan converter chooses how it takes a row from the edges at hand).
/// Only for nodes on whole pixels under a map that keeps them there, and paths of more than
/// kColumnRunMinimumNodes elements. False, out unspecified, where nothing is left out.
/// With sweeps, round joins too: the way between a run's extremes turns back and forth at every
/// height one of its nodes lies at, a run that reaches an extreme only at its first or last node
/// is kept whole, and the path is taken only at a third of the whole's elements or fewer. Such a
/// path is stroked with its strips checked against the whole one's (stroke's checksPieces): an
/// open line's rows were otherwise seen sampled apart, a level off on a few pixels.
bool withColumnRunsReduced(const PathData& path, const Matrix& transform,
                           const std::optional<PenSpec>& pen, PathData& out, bool sweeps = false);
/// Fills a long polygon of nodes on whole pixels under a clip of one box of whole pixels as
/// Cairo fills it whole, from far fewer edges (each upright run as one); false, having drawn
/// nothing, where it cannot be sure of every pixel. The source and fill rule are cr's.
bool fillOnWholePixelsJoined(cairo_t* cr, const PathData& path, const Matrix& transform);
/// Fills path with the brush; given the target's clip shapes, a long polygon under a curved clip
/// is drawn in cells of the clip (as the stroke is).
/// Given the pen of the frame stroked right after it (framePen, of a closed shape where
/// framedClosed), the pieces of such a fill leave out the pixels the frame paints over wholly;
/// given the line stroked right after (lineAfter), a fill in strips of a box leaves out the
/// pixels it paints over wholly.
void fill(cairo_t* cr, CairoTargetDetail& detail, const PathData& path,
          const ops::BrushValue& brush, int32_t fillRule, const Matrix& transform,
          const std::vector<ClipShape>* clips = nullptr,
          const std::optional<PenSpec>* framePen = nullptr, bool framedClosed = true,
          LineAfterFill* lineAfter = nullptr);
/// A solid polyline (open or closed) of more elements than this strokes in strips of whole pixel columns,
/// each holding the segments that reach it: the scan converter then keeps a short list of edges
/// per row instead of the whole line's. A partly covered pixel may come out a little apart.
constexpr std::size_t kStripMinimumSegments = 8192;
/// The path without the fans of spurs whose stroke the rest of the stroke covers: a dense series
/// joins every near point to the last point it keeps, and along a row that puts every
/// reversal's edges into the same pixel rows, where Cairo's scan converter sorts them at a cost
/// that grows with the square of the points per pixel. A fan runs from a point A out to points
/// on the segment to the next point C of one row or column and back each time; it is left out
/// where the rest of the line covers what its spurs add (with round joins, a half disc beyond
/// each point and behind A). Only for a solid pen under a map that keeps rows and columns.
/// False, out untouched, where nothing is left out.
bool withoutCoveredSpurs(const PathData& path, const StrokeStyle& style, const Matrix& transform,
                         PathData& out);
/// Strokes path with the pen (nothing for a null pen); isClosedShape lets an inset pen stay
/// inside the outline. Given the target's clip shapes, a long line under a curved clip is drawn
/// around the clip's edge in cells. A path that stands in for a longer one (standsFor, from
/// withColumnRunsReduced) is drawn in the strips that one would be drawn in, and that one is
/// drawn instead where it might not be drawn in strips.
/// With checksPieces, each strip of the shorter path is drawn only where strokeReducedPieceInBox
/// shows it alike to the whole one's strip, which is drawn in its place elsewhere.
void stroke(cairo_t* cr, const PathData& path, const std::optional<PenSpec>& pen,
            bool isClosedShape, const Matrix& transform,
            const std::vector<ClipShape>* clips = nullptr, const PathData* standsFor = nullptr,
            bool checksPieces = false);
/// While one lives on a thread, long strokes of sloped segments there are stroked whole in
/// their strips, not in bands of rows: the tests draw both ways and compare every pixel.
using StrokesInWholeStrips = ThreadSwitch<struct StrokesInWholeStripsTag>;
/// While one lives on a thread, the pieces of long strokes find the pixels their segments hold
/// wholly cell by cell of every band, rows held already and boxes held wholly included, and
/// add every segment: the tests draw both ways and compare every pixel.
using PieceCoverCellByCell = ThreadSwitch<struct PieceCoverCellByCellTag>;
/// While one lives on a thread, the pieces of long strokes there leave out only the segments
/// whose reach box falls on pixels held wholly, not also those whose reach along the segment
/// does: the tests draw both ways and compare every pixel.
using PieceCoverByReachBoxes = ThreadSwitch<struct PieceCoverByReachBoxesTag>;
/// While one lives on a thread, the pieces of long strokes there leave out by their reach along
/// them only the segments that fall on pixels held wholly, not also those that fall on cells
/// covered in pixels held in part: the tests draw both ways and compare every pixel.
using PieceCoverByWholePixels = ThreadSwitch<struct PieceCoverByWholePixelsTag>;
/// While one lives on a thread, the pieces along a curved clip there stroke the segments they
/// keep whole, not band by band of their rows: the tests draw both ways and compare every pixel.
using PiecesKeptStrokedWhole = ThreadSwitch<struct PiecesKeptStrokedWholeTag>;
/// While one lives on a thread, the bands of those pieces find their covers from all the
/// segments they stroke, not from those that made the piece's cover alone: the tests draw both
/// ways and compare every pixel.
using BandCoversFoundAnew = ThreadSwitch<struct BandCoversFoundAnewTag>;
/// While one lives on a thread, the bands of those pieces take the kept segments within the
/// longest reach of any join (the stroke's reach) of their rows, not those whose reach boxes
/// meet them: the tests draw both ways and compare every pixel.
using BandsTakeLongestReach = ThreadSwitch<struct BandsTakeLongestReachTag>;
/// While one lives on a thread, the strips of a long stroke there leave out the risers inside a
/// column run by the reach of every segment (a square cap's corner around each end), not by
/// uprightReachOf: the tests draw both ways and compare every pixel.
using ReachOfUprightsByCorners = ThreadSwitch<struct ReachOfUprightsByCornersTag>;
/// While one lives on a thread, the strips of a long closed outline's stroke there keep the
/// segments that the cover with margins on every side keeps, not the fewer that a cover held to
/// the sides of whole pixels leaves: the tests draw both ways and compare every pixel.
using StrokesUnderMarginsAlone = ThreadSwitch<struct StrokesUnderMarginsAloneTag>;
void fillGradient(cairo_t* cr, const PathData& path, const DrawBuffers& gradient,
                  const Matrix& matrix, const Matrix& transform);

// The pieces that long strokes and fills are drawn in.

/// Pixel columns per strip: the scan converter's list of a strip's edges stays in cache.
constexpr int kStripWidth = 64;
/// A path is left whole when its segments would be handed to the strips this many times over.
constexpr std::size_t kStripMaximumRepeats = 4;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kMiterLimit = 10.0;

/// A device coordinate in Cairo's fixed point (24.8), rounded as Cairo rounds it (to nearest,
/// ties even).
inline int64_t cairoFixed(double v) { return static_cast<int64_t>(std::nearbyint(v * 256.0)); }
/// Sub-rows a pixel row of Cairo's scan converter (its GRID_Y).
constexpr int64_t kSubRows = 15;
/// The sub-row of Cairo's scan converter that a device height falls on: its fixed point scaled
/// to sub-rows to the nearest, halves up (a height within half a sub-row above a row's end lies
/// on the next row's top sub-row).
inline int64_t cairoSubRow(double y) { return (cairoFixed(y) * kSubRows + 128) >> 8; }

/// Whether verb i ends a segment: a line, or the close that leads back to its figure's start.
inline bool endsSegment(PathVerb verb) { return verb == PathVerb::Line || verb == PathVerb::Close; }

/// A polyline's device points by verb: a move's or line's own point, a close's the start of its
/// figure; and, by the verb that starts a closed figure, the verb that closes it (else 0).
/// Rectilinear: every segment runs along x or along y (a step line).
struct DeviceNodes {
  std::vector<double> xs, ys;
  std::vector<uint32_t> closing;
  bool rectilinear = false;
  bool anyClosed = false;
  /// By node, the miter of the join there, found for every node when first asked for.
  mutable std::vector<double> miters;
  /// By node, how far a mitred stroke's join or cap there reaches (nodeReach), for the half width
  /// and reach in reachesOf, found for every node when first asked for.
  mutable std::vector<double> reaches;
  mutable std::array<double, 2> reachesOf{};
};

/// False where the path is not one of polylines (moves, lines, and closes that end a figure of
/// lines) or a point lies beyond the finite. Without closing, nodes.closing is left empty (a
/// fill closes every figure and never reads it).
bool deviceNodesOf(const PathData& path, const Matrix& transform, double offset, DeviceNodes& nodes,
                   bool closing = true);

/// A path's device nodes at no offset and without closing, found when first asked for and kept:
/// the ways of filling a long polygon are tried in turn, and each would find them again (a pass
/// over every point and, for a dense one, tens of megabytes of fresh memory).
class DeviceNodesOnce {
 public:
  DeviceNodesOnce(const PathData& path, const Matrix& transform)
      : m_path(path), m_transform(transform) {}
  DeviceNodesOnce(const DeviceNodesOnce&) = delete;
  DeviceNodesOnce& operator=(const DeviceNodesOnce&) = delete;
  /// The nodes when they were asked for and found, else null (finding none).
  const DeviceNodes* found() const { return m_found ? &m_nodes : nullptr; }
  /// The nodes; null where deviceNodesOf finds the path not one of polylines.
  const DeviceNodes* get() {
    if (!m_asked) {
      m_asked = true;
      m_found = deviceNodesOf(m_path, m_transform, 0.0, m_nodes, false);
    }
    return m_found ? &m_nodes : nullptr;
  }

 private:
  const PathData& m_path;
  const Matrix& m_transform;
  DeviceNodes m_nodes;
  bool m_asked = false;
  bool m_found = false;
};
/// fillOnWholePixelsJoined on nodes found (or to be found) for path.
bool fillOnWholePixelsJoined(cairo_t* cr, const PathData& path, DeviceNodesOnce& found);
/// buildDevicePath at no offset from the nodes found for a path with these verbs: the same
/// device path, its points not mapped again.
void buildDevicePath(cairo_t* cr, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes);

/// How far a segment's stroke can reach beyond the segment (device pixels), and the half width of
/// the butt stroke that it wholly covers (0 where not known: a map that turns or stretches
/// unevenly).
struct StrokeCore {
  double reach;
  double halfWidth;
  bool miters;
  /// Along a rectilinear path, the height of the tallest edge of the stroke's outline that runs
  /// neither along x nor along y (slopedEdgeHeight).
  double slopedHeight;
  /// Under round joins, the vertices of the polygon Cairo's pen makes of its circle (at least
  /// four); 0 for other joins.
  int32_t penVertices = 0;
};

struct PieceBox {
  double left, top, width, height;
};

/// Where segment i (ending at node i) runs along y on Cairo's fixed point between neighbours
/// along the same line, under a pen without miters whose half width lies on the fixed point:
/// the box that its stroke, its joins and the square caps that leaving it out puts on its
/// neighbours fall in, its half width around it (Cairo's pen lies within its circle, its
/// vertices rounded no farther out). False otherwise.
bool uprightReachOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                    const StrokeCore& core, std::size_t i, double& left, double& top, double& right,
                    double& bottom);

/// Saves the state and clips to the box under the clip, or to the box alone when alone is set;
/// the matrix is left at the identity.
void clipToBox(cairo_t* cr, const PieceBox& box, bool alone);

/// Pixel size of the square cells in which a long stroke is drawn along a curved clip's edge.
constexpr int kEdgeCellSize = 16;

/// A clip with curved convex outlines (a radar's circle) cut into square cells of whole pixels
/// over its box, where Cairo would intersect a whole long stroke's or fill's outline with the
/// clip's (as it does with a clip of more than one box) at a cost that grows faster than the
/// outline. Runs of cells wholly inside every outline, where the outlines take nothing, are one
/// piece each, drawn under a clip of its own box alone; a cell across an edge is a piece drawn
/// under the whole clip and the cell; cells outside belong to no piece.
struct ClipCells {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  std::size_t columns = 0, rows = 0;
  /// A box of whole pixels within one row of cells, and whether the clip's outlines cut it.
  struct Piece {
    double left, top, right, bottom;
    bool isCut;
  };
  std::vector<Piece> pieces;
  /// The piece of each cell by row, UINT32_MAX outside.
  std::vector<uint32_t> pieceOf;

  double cellLeft(std::size_t c) const { return left + double(c) * kEdgeCellSize; }
  double cellTop(std::size_t r) const { return top + double(r) * kEdgeCellSize; }
  double cellRight(std::size_t c) const { return std::min(cellLeft(c + 1), right); }
  double cellBottom(std::size_t r) const { return std::min(cellTop(r + 1), bottom); }
  /// A piece's box; a piece inside every outline is drawn under its box alone, which Cairo
  /// clips by pixels.
  static PieceBox boxOf(const Piece& piece) {
    return {piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top};
  }
  /// The cells [first, last] that the stretch [low, high] of one axis reaches (origin and count
  /// of that axis); false where it reaches none.
  static bool range(double low, double high, double origin, std::size_t count, std::size_t& first,
                    std::size_t& last) {
    low -= origin;
    high -= origin;
    if (high < 0.0 || low >= double(count) * kEdgeCellSize) return false;
    first = low <= 0.0 ? 0 : static_cast<std::size_t>(low / kEdgeCellSize);
    last = std::min(count - 1, static_cast<std::size_t>(high / kEdgeCellSize));
    return true;
  }
};

/// False where a clip is not a convex outline, none is curved, or the clip's box is too large.
bool cellsOfCurvedClip(cairo_t* cr, const std::vector<ClipShape>& clips, ClipCells& cells);

/// Strokes one piece of a long stroke: its segments under the clip and its box (under its box
/// alone when alone is set), with the pen in user space, as for the whole stroke. Where the
/// piece holds more segments than pixels, or (in a strip, where overdrawn is set) its segments'
/// strokes would cover it more than once over, those that change none of its pixels are left
/// out. The cells along a curved clip keep to the count: a radar's teeth crossing them were
/// seen to move a pixel or two by a level when left out there.
void strokePieceInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                      bool overdrawn, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                      const StrokeCore& core, const uint32_t* segments, std::size_t count);
/// One path's segments in a piece of a strip (from strokeInStrips).
struct PieceSegments {
  const std::vector<PathVerb>& verbs;
  const DeviceNodes& nodes;
  const uint32_t* segments;
  std::size_t count;
};
/// Strokes, in a strip's box (overdrawn, as strokeInStrips draws it), the segments of a path with
/// its column runs reduced (withColumnRunsReduced with sweeps) in place of those of the whole
/// path, row by row where both put the same pixels: strokePieceInBox strokes the whole's whole
/// (not in bands), the outlines are the same (the reduced runs cover what the whole runs do, and
/// the segments strokePieceInBox leaves out of the whole lie on pixels the rest cover wholly),
/// and the row is empty with either set or sampled by Cairo's scan converter with both (an edge
/// ends in it below its top sub-row: RowsReached, and the turns of round joins), where the
/// coverage comes from the outline alone. The other rows (a few) take the whole's segments,
/// clipped to them; where more are, or strokePieceInBox would draw the whole's in bands, the
/// box is drawn as strokePieceInBox draws the whole's.
void strokeReducedPieceInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box,
                             const StrokeCore& core, const PieceSegments& whole,
                             const PieceSegments& reduced);

/// What the cover of a piece's segments that strokePieceInBox leaves segments out by finds, for
/// the tests that find it both ways (PieceCoverCellByCell): by segment, whether it covers a
/// cell before any other; by row and column of the box, whether the pixel is held wholly; the
/// segments kept over all rows, and of those the ones kept by their reach along them (along,
/// and alongFromCells as the pass that keeps by cells too finds them on the way).
struct PieceCoverFindings {
  std::vector<uint8_t> covering, held;
  std::vector<uint32_t> kept, along, alongFromCells;
};
PieceCoverFindings findPieceCover(const PieceBox& box, const std::vector<PathVerb>& verbs,
                                  const DeviceNodes& nodes, const StrokeCore& core,
                                  const std::vector<uint32_t>& segments, bool exactUprights);

/// By row and column of the box, whether the butt strokes of the segments (by the verb that ends
/// each) hold the pixel wholly, as the cover of strokePieceInBox finds it (kept, for nodes
/// given to keepCoversOf).
std::vector<uint8_t> pixelsHeldWholly(const PieceBox& box, const DeviceNodes& nodes,
                                      const StrokeCore& core, const uint32_t* segments,
                                      std::size_t count);

/// What a fill's FrameCover finds of its frame before any cover: the frame's device nodes (at
/// its stroke's offset, of the fill's path mapped by transform) and the segments of each
/// of the cells' pieces that a stroke reaching `reach` beyond them can reach (segmentsByPiece
/// over elements), which the frame's stroke right after the fill finds alike.
struct FramePieces {
  /// The path's verbs and points as they were: a target's outline is built in place, and the
  /// frame of one may be stamped where the next is stroked.
  std::vector<PathVerb> verbs;
  std::vector<PointF> points;
  Matrix transform;
  double offset = 0.0, reach = 0.0;
  std::size_t elements = 0;
  /// The cells' box and pieces.
  double left = 0.0, top = 0.0;
  std::size_t columns = 0, rows = 0;
  std::vector<ClipCells::Piece> pieces;
  DeviceNodes nodes;
  std::vector<std::size_t> starts;
  std::vector<uint32_t> segments;
};

/// From now on, pixelsHeldWholly keeps the covers it finds of segments of the frame's nodes on
/// the thread, for the stroke of the same segments in the same boxes to take up, and the frame's
/// pieces are kept for that stroke (keptFramePieces), until forgetKeptCovers (which stroke calls
/// as it ends).
void keepCoversOf(std::shared_ptr<const FramePieces> frame);
/// The same for the covers of a line's segments alone, with no frame's pieces to keep.
void keepCoversOf(std::shared_ptr<const DeviceNodes> nodes);
void forgetKeptCovers();
/// The frame's pieces kept (keepCoversOf) where they are those of this stroke: a path of the
/// same verbs and points under the same map, offset and reach, over as many elements, in the
/// same cells; else null.
const FramePieces* keptFramePieces(const PathData& path, const Matrix& transform, double offset,
                                   double reach, std::size_t elements, const ClipCells& cells);
/// While one lives on a thread, a frame's stroke there finds its nodes and pieces' segments
/// again, not taking its fill's: the tests draw both ways and compare every pixel.
using FramePiecesFoundAgain = ThreadSwitch<struct FramePiecesFoundAgainTag>;

/// By piece of the cells, the segments of a polyline (by the verb that ends each) whose stroke,
/// reaching `reach` beyond them, can reach the piece: piece k's are segments[starts[k]] up to
/// segments[starts[k + 1]]. False where they would be handed to the pieces more than
/// kStripMaximumRepeats times over for the line's elements.
bool segmentsByPiece(const ClipCells& cells, const std::vector<PathVerb>& verbs,
                     const DeviceNodes& nodes, double reach, std::size_t elements,
                     std::vector<std::size_t>& starts, std::vector<uint32_t>& segments);

/// Of a frame stroked with pen next (a closed shape's, where isClosedShape), the core and
/// device offset of its stroke, where it paints every pixel that its segments' butt strokes hold
/// wholly in one opaque colour over what lies there: a solid, opaque pen, not inset, under the
/// operator OVER and a map that keeps the pen's circle round. False otherwise.
bool opaqueFrameOf(cairo_t* cr, const PenSpec& pen, bool isClosedShape, const Matrix& transform,
                   StrokeCore& core, double& offset);

/// The pixels of a curved clip's pieces that an opaque frame stroked right after a fill paints
/// over wholly, so that the fill need not draw them: their pixels come out the frame's colour
/// whatever lies under them.
class FrameCover {
 public:
  /// False, keeping nothing, where the frame does not qualify (opaqueFrameOf) or its segments
  /// do not go to the cells' pieces.
  bool build(cairo_t* cr, const PathData& path, const Matrix& transform, const PenSpec& pen,
             bool isClosedShape, const ClipCells& cells);
  /// By row and column of piece k's box, whether the frame holds the pixel wholly; empty where
  /// no segment reaches the piece.
  std::vector<uint8_t> heldIn(std::size_t k, const ClipCells& cells) const;

 private:
  std::shared_ptr<FramePieces> m_pieces;
  StrokeCore m_core{};
};

/// The boxes of whole pixels, within box, that hold every pixel of it not held (by row and
/// column, as FrameCover::heldIn gives): each run of rows with a pixel not held, as wide as
/// those pixels reach in the run. None where every pixel is held.
std::vector<PieceBox> boxesNotHeld(const PieceBox& box, const std::vector<uint8_t>& held);

/// Whether every pixel of box lies in a cell of the curved clip in force (ClipCells) that lies
/// inside every outline of the clip, with a margin for Cairo's fixed point: a small fill there
/// comes out as without the clip. False under any other clip, or with none.
bool insideCurvedClip(cairo_t* cr, CairoTargetDetail& detail, const std::vector<ClipShape>& clips,
                      const core::Rect& box);

/// While one lives on a thread, small fills under a curved clip there are left to Cairo, not
/// stamped: the tests draw both ways and compare every pixel.
using FillsUnderCurvedClipsByCairo = ThreadSwitch<struct FillsUnderCurvedClipsByCairoTag>;

/// While one lives on a thread, fills under a frame there draw every piece whole, the pixels
/// the frame paints over included: the tests draw both ways and compare every pixel.
using FillsUnderFramesWhole = ThreadSwitch<struct FillsUnderFramesWholeTag>;

/// Where Cairo would intersect a stroke's outline with the clip in force (a curved clip's,
/// not one of boxes), shortens each stretch of the current path (built in device space) that
/// goes back and forth between the same two points to A B A B, or A B A B A where it ends on A:
/// those make every segment and join the stretch makes, so the stroke covers the same points,
/// and Cairo outlines each further trip edge for edge as one it keeps. A dense radar's ring
/// along its circle goes back and forth so between two pixels again and again. Closed figures
/// are left as they are.
void leaveOutRepeatedTrips(cairo_t* cr);

/// While one lives on a thread, strokes there keep every trip back and forth: the tests draw
/// both ways and compare every pixel.
using RepeatedTripsKept = ThreadSwitch<struct RepeatedTripsKeptTag>;

}  // namespace cairopaint

}  // namespace grphcs
