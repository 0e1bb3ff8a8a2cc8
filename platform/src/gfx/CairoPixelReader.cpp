/*
 * Copies a rectangle of the target's image into a vector, its rows joined without padding and its
 * right and bottom edges left out. A false return leaves the vector empty.
 */
#include <algorithm>
#include <cstddef>

#include "CairoTargetDetail.h"
#include "platform/grphcs/CairoGraphics.h"

namespace grphcs {

bool CairoGraphics::readPixels(const core::Rect& box, std::vector<uint32_t>& out) {
  out.clear();
  // What a recording keeps, or a group or a replay draws into, is not the image read here.
  if (m_keepsRecording || m_replayDepth != 0 || cairo_get_group_target(m_cr) != m_surface)
    return false;
  if (box.left < 0 || box.top < 0 || box.right > m_size.width || box.bottom > m_size.height ||
      box.left >= box.right || box.top >= box.bottom)
    return false;
  const int32_t left = box.left, top = box.top, right = box.right, bottom = box.bottom;
  flushBoxes();
  // Cairo has to finish its pending drawing before the image's bytes are read directly.
  cairo_surface_flush(m_surface);
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  const std::size_t width = static_cast<std::size_t>(right - left);
  out.reserve(width * static_cast<std::size_t>(bottom - top));
  for (int32_t y = top; y < bottom; ++y) {
    // The stride counts bytes, so it is applied before the cast; left counts pixels, so it is
    // added after.
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride) + left;
    out.insert(out.end(), row, row + width);
  }
  return true;
}

}  // namespace grphcs
