#pragma once
// Coverage masks of the frames of small polygons, stroked once by Cairo and written again
// wherever the same outline recurs a whole number of pixels away (the end faces of dense 3-D
// bars, framed, by the million).
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CairoFillStamps.h"
#include "PathData.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {

/// The stamps of one target's polygon frames, keyed by the corners relative to the stamp's
/// corner, with the pen's settings and those of the target that change coverage.
class FrameStamps {
 public:
  /// Larger outlines are stroked by Cairo itself.
  static constexpr int32_t kMaxExtent = 64;

  /// Whether Cairo's stroke of a closed polygon through these corners, under the identity, moved
  /// by whole pixels gives its pixels moved alike: every edge runs along a row, a column or a
  /// diagonal, and no two diagonals of different directions meet. The mitre of such edges falls
  /// on Cairo's fixed-point grid, where no rounding depends on where the polygon lies; other
  /// mitres are worked out from the corners' coordinates themselves.
  static bool movesWhole(const core::Point* corners, std::size_t count);

  /// The stamp of the frame the pen strokes about the closed polygon, and its corner in device
  /// pixels; null when the polygon does not qualify (movesWhole), is too large or the stamp
  /// cannot be made. The stamp keeps a blank margin all round.
  const FillStamp* find(const core::Point* corners, std::size_t count, const PenSpec& pen,
                        cairo_antialias_t antialias, double tolerance, core::Point& corner);

 private:
  static constexpr std::size_t kMaxStamps = 4096;
  static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
  std::size_t m_bytes = 0;
  /// The key as bytes: the relative corners, the pen and the target's settings.
  std::unordered_map<std::string, std::unique_ptr<FillStamp>> m_stamps;
  std::string m_key;  // reused between calls
  std::vector<core::Point> m_relative;
  PathData m_path;
  // A run of faces comes with the same outline: the last stamp found is tried first.
  std::string m_lastKey;
  const FillStamp* m_last = nullptr;
};

}  // namespace grphcs
