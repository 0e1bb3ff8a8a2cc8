// What long strokes and fills of the Cairo target are cut by: a polyline's device nodes, and
// the cells of a clip with curved convex outlines.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace grphcs {

namespace cairopaint {

bool deviceNodesOf(const PathData& path, const Matrix& transform, double offset, DeviceNodes& nodes,
                   bool closing) {
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  // Written once each, in order: a dense path's nodes are tens of megabytes, not zeroed first.
  std::vector<double>& xs = nodes.xs;
  std::vector<double>& ys = nodes.ys;
  xs.clear();
  ys.clear();
  xs.reserve(verbs.size());
  ys.reserve(verbs.size());
  if (closing)
    nodes.closing.assign(verbs.size(), 0);
  else
    nodes.closing.clear();
  nodes.miters.clear();
  nodes.reaches.clear();
  std::size_t pi = 0, start = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    const PathVerb verb = verbs[i];
    if (verb == PathVerb::Close) {
      // Only after a line, and followed by a move or nothing.
      if (i == 0 || verbs[i - 1] != PathVerb::Line ||
          (i + 1 < verbs.size() && verbs[i + 1] != PathVerb::Move))
        return false;
      xs.push_back(xs[start]);
      ys.push_back(ys[start]);
      if (closing) nodes.closing[start] = static_cast<uint32_t>(i);
      nodes.anyClosed = true;
      continue;
    }
    if ((verb != PathVerb::Move && verb != PathVerb::Line) || pi >= points.size()) return false;
    if (verb == PathVerb::Move) start = i;
    const PointF d = transform.map(points[pi++]);
    xs.push_back(deviceCoordinate(d.x, offset));
    ys.push_back(deviceCoordinate(d.y, offset));
    if (!std::isfinite(xs.back()) || !std::isfinite(ys.back())) return false;
  }
  nodes.rectilinear = true;
  for (std::size_t i = 1; i < verbs.size() && nodes.rectilinear; ++i)
    if (endsSegment(verbs[i]))
      nodes.rectilinear = nodes.xs[i] == nodes.xs[i - 1] || nodes.ys[i] == nodes.ys[i - 1];
  return true;
}

void buildDevicePath(cairo_t* cr, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Move)
      cairo_move_to(cr, nodes.xs[i], nodes.ys[i]);
    else if (verbs[i] == PathVerb::Line)
      cairo_line_to(cr, nodes.xs[i], nodes.ys[i]);
    else
      cairo_close_path(cr);  // nodes are found for moves, lines and closes alone
  }
}

void clipToBox(cairo_t* cr, const PieceBox& box, bool alone) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  if (alone) cairo_reset_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
}

namespace {

/// A convex clip outline as Cairo clips to it (its own flattening, at the clip's tolerance), by
/// the inward unit normal and offset of each edge: inside where nx * x + ny * y >= offset.
struct ConvexClip {
  std::vector<double> nx, ny, offset;
};

/// False where the outline is not one convex figure turning one way.
bool convexClipOf(cairo_t* cr, const PathData& outline, ConvexClip& out) {
  buildDevicePath(cr, outline, Matrix{}, 0.0);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  std::vector<std::pair<double, double>> corners;
  bool usable = flat && flat->status == CAIRO_STATUS_SUCCESS;
  int moves = 0;
  for (int i = 0; usable && i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& item = flat->data[i];
    if (item.header.type == CAIRO_PATH_CLOSE_PATH) continue;
    // Cairo ends a closed figure with a move to its start.
    if (item.header.type == CAIRO_PATH_MOVE_TO && i + item.header.length >= flat->num_data) break;
    if (item.header.type == CAIRO_PATH_MOVE_TO && ++moves > 1) usable = false;
    const std::pair<double, double> corner(flat->data[i + 1].point.x, flat->data[i + 1].point.y);
    if (corners.empty() || corner != corners.back()) corners.push_back(corner);
  }
  if (flat) cairo_path_destroy(flat);
  while (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  const std::size_t count = corners.size();
  if (!usable || count < 3) return false;
  double turning = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [ax, ay] = corners[i];
    const auto& [bx, by] = corners[(i + 1) % count];
    const auto& [cx, cy] = corners[(i + 2) % count];
    const double cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
    if (cross != 0.0) {
      if (turning != 0.0 && (cross > 0.0) != (turning > 0.0)) return false;
      turning = cross;
    }
    const double length = std::hypot(bx - ax, by - ay);
    out.nx.push_back(-(by - ay) / length);
    out.ny.push_back((bx - ax) / length);
    out.offset.push_back(out.nx.back() * ax + out.ny.back() * ay);
  }
  if (turning == 0.0) return false;
  if (turning < 0.0)
    for (std::size_t e = 0; e < count; ++e) {
      out.nx[e] = -out.nx[e];
      out.ny[e] = -out.ny[e];
      out.offset[e] = -out.offset[e];
    }
  return true;
}

enum class CellPlace : uint8_t { Inside, Outside, Edge };

/// Where a rectangle lies against the clip: wholly inside (the clip takes nothing of its
/// pixels), wholly outside (beyond one edge), or across the clip's edge.
CellPlace placeOf(const ConvexClip& clip, double left, double top, double right, double bottom) {
  bool inside = true;
  for (std::size_t e = 0; e < clip.nx.size(); ++e) {
    const double nx = clip.nx[e], ny = clip.ny[e], c = clip.offset[e];
    const double a = nx * left + ny * top - c, b = nx * right + ny * top - c;
    const double d = nx * left + ny * bottom - c, f = nx * right + ny * bottom - c;
    if (a < 0.0 && b < 0.0 && d < 0.0 && f < 0.0) return CellPlace::Outside;
    // A margin for the fixed point in which Cairo holds the clip's outline.
    constexpr double kMargin = 1.0 / 64;
    if (a < kMargin || b < kMargin || d < kMargin || f < kMargin) inside = false;
  }
  return inside ? CellPlace::Inside : CellPlace::Edge;
}

}  // namespace

bool cellsOfCurvedClip(cairo_t* cr, const std::vector<ClipShape>& clips, ClipCells& cells) {
  std::vector<ConvexClip> outlines;
  bool curved = false;
  for (const ClipShape& clip : clips) {
    if (!clip.path) return false;
    outlines.emplace_back();
    if (!convexClipOf(cr, *clip.path, outlines.back())) return false;
    // A box whose figure ends on its first corner again has five points and no curve.
    if (outlines.back().nx.size() > 4) curved = true;
  }
  if (!curved) return false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  cells.left = std::floor(left);
  cells.top = std::floor(top);
  cells.right = std::ceil(right);
  cells.bottom = std::ceil(bottom);
  if (!(cells.right > cells.left) || !(cells.bottom > cells.top) ||
      cells.right - cells.left > 1e5 || cells.bottom - cells.top > 1e5)
    return false;
  const std::size_t columns = cells.columns =
      static_cast<std::size_t>((cells.right - cells.left + kEdgeCellSize - 1) / kEdgeCellSize);
  const std::size_t rows = cells.rows =
      static_cast<std::size_t>((cells.bottom - cells.top + kEdgeCellSize - 1) / kEdgeCellSize);
  std::vector<ClipCells::Piece>& pieces = cells.pieces;
  cells.pieceOf.assign(columns * rows, UINT32_MAX);
  for (std::size_t r = 0; r < rows; ++r) {
    std::size_t insideRun = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      CellPlace place = CellPlace::Inside;
      for (const ConvexClip& outline : outlines) {
        const CellPlace here = placeOf(outline, cells.cellLeft(c), cells.cellTop(r),
                                       cells.cellRight(c), cells.cellBottom(r));
        if (here == CellPlace::Outside) {
          place = here;
          break;
        }
        if (here == CellPlace::Edge) place = here;
      }
      if (place == CellPlace::Outside) {
        insideRun = 0;
        continue;
      }
      // Inside, runs of up to a strip's width: a short list of edges per row, as in strips.
      if (place == CellPlace::Inside && insideRun > 0 &&
          insideRun * kEdgeCellSize < static_cast<std::size_t>(kStripWidth)) {
        pieces.back().right = cells.cellRight(c);
        ++insideRun;
      } else {
        pieces.push_back({cells.cellLeft(c), cells.cellTop(r), cells.cellRight(c),
                          cells.cellBottom(r), place == CellPlace::Edge});
        insideRun = place == CellPlace::Inside ? 1 : 0;
      }
      cells.pieceOf[r * columns + c] = static_cast<uint32_t>(pieces.size() - 1);
    }
  }
  return true;
}

}  // namespace cairopaint

}  // namespace grphcs
