// Where a curved clip (a radar's circle) lets a small fill through as it is: a dense radar's
// markers by the thousand, each of which Cairo would otherwise intersect with the circle's
// outline.
#include "CairoTargetDetail.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace grphcs {

namespace cairopaint {

bool insideCurvedClip(cairo_t* cr, CairoTargetDetail& detail, const std::vector<ClipShape>& clips,
                      const core::Rect& box) {
  // The stamp is put into the image without the clip: it must lie within the image.
  cairo_surface_t* image = cairo_get_target(cr);
  if (FillsUnderCurvedClipsByCairo::active() || clips.empty() || !(box.left < box.right) ||
      !(box.top < box.bottom) || box.left < 0 || box.top < 0 ||
      box.right > cairo_image_surface_get_width(image) ||
      box.bottom > cairo_image_surface_get_height(image))
    return false;
  if (!detail.curvedClipCellsKnown) {
    detail.curvedClipCellsKnown = true;
    detail.curvedClipCells.reset();
    // The cells are found in device space, as the clip is.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    auto cells = std::make_shared<ClipCells>();
    if (cellsOfCurvedClip(cr, clips, *cells)) detail.curvedClipCells = std::move(cells);
    cairo_new_path(cr);
    cairo_set_matrix(cr, &matrix);
  }
  const ClipCells* cells = detail.curvedClipCells.get();
  if (!cells) return false;
  std::size_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  const double left = box.left, top = box.top, right = box.right, bottom = box.bottom;
  // Every pixel of the box in the cells' box, whose cells are all inside.
  if (left < cells->left || top < cells->top || right > cells->right || bottom > cells->bottom ||
      !ClipCells::range(left, right - 1.0, cells->left, cells->columns, c0, c1) ||
      !ClipCells::range(top, bottom - 1.0, cells->top, cells->rows, r0, r1))
    return false;
  for (std::size_t r = r0; r <= r1; ++r)
    for (std::size_t c = c0; c <= c1; ++c) {
      const uint32_t k = cells->pieceOf[r * cells->columns + c];
      if (k == UINT32_MAX || cells->pieces[k].isCut) return false;
    }
  return true;
}

}  // namespace cairopaint

}  // namespace grphcs
