#include "painters/scatter/GradientMarkerCache.h"

#include "module/ProcessServices.h"
#include "paint/PointMarker.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void GradientMarkerCache::setCellSize(int32_t width, int32_t height) {
  if (width == m_cellWidth && height == m_cellHeight) return;
  m_pictures.clear();
  m_cellWidth = width;
  m_cellHeight = height;
}

com::ComPtr<grphcs::IGraphics> GradientMarkerCache::get(uint32_t argb, int32_t kind) {
  if (m_cellWidth <= 0 || m_cellHeight <= 0) return {};
  // The two ball kinds draw different pictures of one colour, so both are part of the key.
  const uint64_t key = (uint64_t{static_cast<uint32_t>(kind)} << 32) | argb;
  if (auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
  com::ComPtr<grphcs::IGraphics> picture = createGraphics(m_cellWidth, m_cellHeight, 0);
  if (!picture) return {};
  const grphcs::BrushSpec brush(argb);
  draw_marker(kind, &brush, *picture, m_cellWidth / 2, m_cellHeight / 2,
              static_cast<double>(m_cellWidth / 4), nullptr, 0.0);
  // An animation of many colours would otherwise keep a picture per colour for ever.
  if (m_pictures.size() >= kMaxPictures) m_pictures.erase(m_pictures.begin());
  m_pictures.emplace(key, picture);
  return picture;
}

}  // namespace chart
