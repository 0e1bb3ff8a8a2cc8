// Translucent plain fills of the Cairo target written through coverage stamps, and boxes on
// whole pixels blended as they are.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

namespace grphcs {

namespace {

/// The premultiplied pixel that Cairo's source of the colour lays over a transparent one.
uint32_t cairoPixelOf(uint32_t argb) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairopaint::setColor(cr, argb);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  uint32_t pixel = 0;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
    pixel = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  cairo_surface_destroy(surface);
  return pixel;
}

}  // namespace

uint32_t cairopaint::translucentPixelOf(CairoTargetDetail& detail, uint32_t color) {
  if (color == detail.translucentColor && detail.translucentPixel != 0)
    return detail.translucentPixel;
  detail.translucentColor = color;
  for (const auto& [known, pixel] : detail.translucentPixels) {
    if (known == color && pixel != 0) {
      detail.translucentPixel = pixel;
      return pixel;
    }
  }
  detail.translucentPixel = cairoPixelOf(color);
  if (detail.translucentPixel != 0) {
    detail.translucentPixels[detail.nextTranslucentPixel] = {color, detail.translucentPixel};
    detail.nextTranslucentPixel =
        (detail.nextTranslucentPixel + 1) % detail.translucentPixels.size();
  }
  return detail.translucentPixel;
}

bool CairoGraphics::batchTranslucentFill(const PathData& outline, uint32_t color,
                                         int32_t fillRule) {
  if ((color >> 24) == 0) return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  CairoTargetDetail& detail = *m_detail;
  if (cairopaint::translucentPixelOf(detail, color) == 0) return false;
  core::Point corner;
  const FillStamp* stamp = detail.stamps.find(outline, detail.state.transform(), fillRule,
                                              cairo_get_antialias(m_cr), cairo_get_tolerance(m_cr),
                                              corner, FillStamps::kMaxTranslucentExtent, &clip);
  if (!stamp) return false;
  const core::Rect whole(corner.x, corner.y, corner.x + stamp->width, corner.y + stamp->height);
  core::Rect within = whole;
  within.intersect(clip);
  if (!detail.translucent.accepts(detail.translucentPixel)) return false;
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  m_boxes.push_back(Box{whole, detail.translucentPixel, stamp, true, within});
  return true;
}

std::size_t CairoGraphics::writeTranslucentRun(unsigned char* data, int stride, std::size_t first,
                                               HeldColumns& held) const {
  const uint32_t color = m_boxes[first].color;
  // Worth gathering only where the forward writes have not begun the run already.
  if (m_boxes.size() - first < TranslucentStamps::kMinBackwards ||
      cairopaint::TranslucentStampsForwards::active() ||
      (first > 0 && m_boxes[first - 1].isTranslucent && m_boxes[first - 1].stamp &&
       m_boxes[first - 1].color == color))
    return 0;
  std::size_t end = first;
  while (end < m_boxes.size() && m_boxes[end].isTranslucent && m_boxes[end].stamp &&
         m_boxes[end].color == color)
    ++end;
  // The faces of a solid take turns in their colours: most runs are of a stamp or two, which
  // writeBackwards would only settle the image for.
  if (end - first < TranslucentStamps::kMinBackwards) {
    m_detail->translucent.settle(data, stride);
    return 0;
  }
  thread_local std::vector<TranslucentStamps::Placed> placed;
  placed.clear();
  for (std::size_t i = first; i < end; ++i) {
    const Box& box = m_boxes[i];
    placed.push_back(TranslucentStamps::Placed{box.stamp, box.rect.topLeft(),
                                               box.rect.isEmpty() ? core::Rect() : box.within});
    held.release(placed.back().within);
  }
  if (!m_detail->translucent.writeBackwards(data, stride, m_size, placed, color)) return 0;
  return placed.size();
}

bool CairoGraphics::writeAroundHeldColumns(unsigned char* data, int stride, const Box& box,
                                           HeldColumns& held) const {
  if (!held.holdsAny()) return false;
  const core::Rect& within = box.within;
  const FillStamp& stamp = *box.stamp;
  // Parts of a stamp are written through its coverage.
  if (within.right - within.left > 32 || stamp.rows.empty() ||
      stamp.coverage.size() !=
          static_cast<std::size_t>(stamp.width) * static_cast<std::size_t>(stamp.height))
    return false;
  bool rowsHeld = true;
  const uint32_t columns = held.heldWithin(within, rowsHeld);
  if (columns == 0) return false;
  // The rows read into the held columns must hold every blend counted so far.
  if (!rowsHeld) m_detail->translucent.settle(data, stride);
  const core::Point corner = box.rect.topLeft();
  held.takeStamp(stamp, corner, within, box.color);
  // The columns between the held ones, where the stamp covers some pixel of theirs.
  const auto covers = [&](int32_t left, int32_t right) {
    for (int32_t y = within.top; y < within.bottom; ++y) {
      const FillStamp::Row& row = stamp.rows[static_cast<std::size_t>(y - corner.y)];
      if (corner.x + row.from < right && corner.x + row.to > left) return true;
    }
    return false;
  };
  core::Rect part = within;
  for (int32_t x = within.left; x <= within.right; ++x) {
    if (x < within.right && (columns >> (x - within.left) & 1u) == 0) continue;
    part.right = x;
    if (part.left < part.right && covers(part.left, part.right))
      m_detail->translucent.write(data, stride, m_size, stamp, corner, part, box.color);
    part.left = x + 1;
  }
  return true;
}

int64_t CairoGraphics::translucentStampsWrittenBackwards() const {
  return m_detail->translucent.stampsWrittenBackwards();
}

bool CairoGraphics::batchTranslucentBox(const core::Rect& box, uint32_t color) {
  if ((color >> 24) == 0 || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_group_target(m_cr) != m_surface)
    return false;
  const uint32_t pixel = cairopaint::translucentPixelOf(*m_detail, color);
  if (pixel == 0) return false;
  // Cut away by the clip: nothing to blend.
  if (box.left >= box.right || box.top >= box.bottom) return true;
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  m_boxes.push_back(Box{box, pixel, nullptr, true, box});
  return true;
}

}  // namespace grphcs
