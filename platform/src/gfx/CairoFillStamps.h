#pragma once
// Coverage masks of small opaque fills, made once by Cairo and written again wherever the same
// outline recurs a whole number of pixels away (point markers by the hundred thousand).
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "PathData.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

/// What Cairo's fill of an outline leaves on a transparent A8 surface: per pixel, the coverage
/// with which an opaque colour replaces what lies under it.
struct FillStamp {
  /// Pixels of one row of the stamp that are all covered wholly, or all partly.
  struct Run {
    int16_t x = 0;
    int16_t y = 0;
    int16_t length = 0;
    bool isFull = false;
  };

  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;  // rows of width bytes
  /// The covered pixels in runs, so that a write skips the blank margin and fills the inside
  /// without blending.
  std::vector<Run> runs;
  /// The partly covered pixels one by one, for blends that take each apart.
  struct Rim {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t coverage = 0;
  };
  std::vector<Rim> rims;
  /// Per row, where its runs begin in runs (those of the next row end them) and the columns
  /// from its first covered pixel to past its last, so that a write may pass over a row at once;
  /// empty unless setRunsAndRims made the runs.
  struct Row {
    uint32_t firstRun = 0;
    int16_t from = 0;
    int16_t to = 0;
  };
  std::vector<Row> rows;
};

/// Sets a stamp's runs and rims from its coverage: a write reads both, so every stamp is made
/// through this.
void setRunsAndRims(FillStamp& stamp);

/// What draw(cr) leaves on a transparent A8 surface of the size under the antialiasing and
/// tolerance, row by row in coverage; false when Cairo fails.
bool coverageOf(int32_t width, int32_t height, cairo_antialias_t antialias, double tolerance,
                const std::function<void(cairo_t*)>& draw, std::vector<uint8_t>& coverage);

/// The stamps of one target, keyed by the outline in device space relative to the stamp's
/// corner, with the settings that change coverage.
class FillStamps {
 public:
  /// The stamps all kept together may hold this many bytes.
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  FillStamps() = default;
  /// Stamps that keep their runs and rims only (large outlines, whose full coverage would take
  /// most of the room), their coverage empty, within maxBytes together.
  struct RunsOnly {
    std::size_t maxBytes;
  };
  explicit FillStamps(RunsOnly runsOnly) : m_keepsCoverage(false), m_maxBytes(runsOnly.maxBytes) {}

  /// Larger outlines are filled by Cairo itself.
  static constexpr int32_t kMaxExtent = 64;
  /// The limit for translucent fills, where Cairo's blend of each one costs most.
  static constexpr int32_t kMaxTranslucentExtent = 256;

  /// The stamp of path mapped by transform, and its corner in device pixels; null when the
  /// outline is too large, not finite or empty, or lies outside clip. Given a clip, the stamp is
  /// the fill under it. The stamp keeps a margin of blank pixels, so
  /// that the fill it stands for never reaches the surface's edge.
  const FillStamp* find(const PathData& path, const Matrix& transform, int32_t fillRule,
                        cairo_antialias_t antialias, double tolerance, core::Point& corner,
                        int32_t maxExtent = kMaxExtent, const core::Rect* clip = nullptr);

 private:
  struct KeyHash {
    std::size_t operator()(const std::vector<double>& key) const;
  };
  static constexpr std::size_t kMaxStamps = 4096;
  bool m_keepsCoverage = true;
  std::size_t m_maxBytes = kMaxBytes;
  std::size_t m_bytes = 0;
  /// The coverage of a stamp that keeps runs only while they are found, reused.
  std::vector<uint8_t> m_scratch;

  /// Keeps stamp as the last one found, under the current key.
  const FillStamp* remember(const FillStamp* stamp);

  std::unordered_map<std::vector<double>, std::unique_ptr<FillStamp>, KeyHash> m_stamps;
  std::vector<double> m_key;  // reused between calls
  // Markers of a series come one after another with the same outline: the last stamp found is
  // tried before the table.
  std::vector<double> m_lastKey;
  const FillStamp* m_last = nullptr;
};

namespace cairopaint {

/// Cairo keeps coordinates in 24.8 fixed point; beyond this they would wrap.
constexpr double kCoordinateLimit = 4194304.0;
inline double clampCoordinate(double v) {
  return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

/// A path's point in device space, as Cairo is handed it.
inline double deviceCoordinate(float mapped, double offset) {
  return clampCoordinate(static_cast<double>(mapped) + offset);
}

/// Writes an opaque premultiplied colour through the stamp at corner, as Cairo's fill of an
/// opaque colour blends partly covered pixels; every pixel of the stamp lies in the image.
void writeStamp(unsigned char* data, int stride, const FillStamp& stamp, const core::Point& corner,
                uint32_t color);

}  // namespace cairopaint

}  // namespace grphcs
