#pragma once
// Pre-rendered shaded-ball markers of the animation frames of a Bubble chart: one offscreen
// picture per marker look, drawn scaled instead of building the ball's gradient again.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/com/ComPtr.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

/// Owns its pictures. The key is everything that changes a picture: colour, ball kind and cell
/// size; a new cell size empties the cache, and it holds at most kMaxPictures pictures (one is
/// dropped to make room for another). Without a graphics factory get answers null and the
/// caller draws nothing from it.
class GradientMarkerCache {
 public:
  static constexpr std::size_t kMaxPictures = 256;

  /// Sets the size of every picture; a size other than the current one empties the cache.
  void setCellSize(int32_t width, int32_t height);
  int32_t cellWidth() const { return m_cellWidth; }
  int32_t cellHeight() const { return m_cellHeight; }
  /// The picture of a ball of kind (6 or 7) in argb (a new reference), made on first use.
  com::ComPtr<grphcs::IGraphics> get(uint32_t argb, int32_t kind);
  void clear() { m_pictures.clear(); }
  std::size_t size() const { return m_pictures.size(); }

 private:
  int32_t m_cellWidth = 0;
  int32_t m_cellHeight = 0;
  std::unordered_map<uint64_t, com::ComPtr<grphcs::IGraphics>> m_pictures;
};

}  // namespace chart
