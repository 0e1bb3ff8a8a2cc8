// The pixels that a fill's opaque frame, stroked right after it, paints over wholly: a dense
// radar area's frame holds most of the band its teeth sweep, where the fill's edges are densest.
#include "CairoTargetDetail.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace grphcs {

namespace cairopaint {

bool FrameCover::build(cairo_t* cr, const PathData& path, const Matrix& transform,
                       const PenSpec& pen, bool isClosedShape, const ClipCells& cells) {
  m_pieces.reset();
  forgetKeptCovers();
  if (FillsUnderFramesWhole::active()) return false;
  auto pieces = std::make_shared<FramePieces>();
  pieces->verbs = path.verbs();
  pieces->points = path.points();
  pieces->transform = transform;
  pieces->elements = path.elementCount();
  pieces->left = cells.left;
  pieces->top = cells.top;
  pieces->columns = cells.columns;
  pieces->rows = cells.rows;
  pieces->pieces = cells.pieces;
  if (!opaqueFrameOf(cr, pen, isClosedShape, transform, m_core, pieces->offset) ||
      !deviceNodesOf(path, transform, pieces->offset, pieces->nodes) ||
      !segmentsByPiece(cells, path.verbs(), pieces->nodes, m_core.reach, pieces->elements,
                       pieces->starts, pieces->segments))
    return false;
  pieces->reach = m_core.reach;
  m_pieces = pieces;
  // The frame's stroke finds the same pieces, and the same covers where it strokes the same
  // segments.
  keepCoversOf(std::move(pieces));
  return true;
}

std::vector<uint8_t> FrameCover::heldIn(std::size_t k, const ClipCells& cells) const {
  if (!m_pieces) return {};
  const std::vector<std::size_t>& starts = m_pieces->starts;
  if (k + 1 >= starts.size() || starts[k] == starts[k + 1]) return {};
  return pixelsHeldWholly(ClipCells::boxOf(cells.pieces[k]), m_pieces->nodes, m_core,
                          m_pieces->segments.data() + starts[k], starts[k + 1] - starts[k]);
}

std::vector<PieceBox> boxesNotHeld(const PieceBox& box, const std::vector<uint8_t>& held) {
  const auto columns = static_cast<std::size_t>(box.width);
  const auto rows = static_cast<std::size_t>(box.height);
  std::vector<PieceBox> boxes;
  // The boxes that end on the row above, which a run of the same columns goes on, and those
  // that end on this row.
  std::vector<std::size_t> above, here;
  for (std::size_t r = 0; r < rows; ++r) {
    here.clear();
    for (std::size_t c = 0; c < columns;) {
      if (held[r * columns + c]) {
        ++c;
        continue;
      }
      std::size_t end = c;
      while (end < columns && !held[r * columns + end]) ++end;
      const double left = box.left + double(c), width = double(end - c);
      const auto goesOn = std::find_if(above.begin(), above.end(), [&](std::size_t b) {
        return boxes[b].left == left && boxes[b].width == width;
      });
      if (goesOn != above.end()) {
        boxes[*goesOn].height += 1.0;
        here.push_back(*goesOn);
      } else {
        here.push_back(boxes.size());
        boxes.push_back({left, box.top + double(r), width, 1.0});
      }
      c = end;
    }
    above.swap(here);
  }
  return boxes;
}

}  // namespace cairopaint

}  // namespace grphcs
