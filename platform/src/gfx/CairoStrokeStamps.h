#pragma once
// The coverage of strokes, found by Cairo once and blended again where the same outline comes
// back: the frames of a dense pyramid graph's faces, a thousand of them on each footprint, on a
// hundred outlines.
#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CairoFillStamps.h"
#include "ThreadSwitch.h"
#include "platform/core/Geometry.h"

namespace grphcs {

struct PenSpec;

/// Strokes of closed polygons by a solid centred pen, their coverage found by Cairo's own stroke
/// into an alpha mask where the target strokes them, keyed by the corners and the pen's shape:
/// a dense series draws each outline many times over before it moves on.
class StrokeStamps {
 public:
  StrokeStamps() = default;
  ~StrokeStamps();
  StrokeStamps(const StrokeStamps&) = delete;
  StrokeStamps& operator=(const StrokeStamps&) = delete;
  /// The stamps all kept together may hold this many bytes.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
  /// Larger outlines are stroked by Cairo itself.
  static constexpr int32_t kMaxExtent = 2048;

  /// The stamp of the stroke of the closed polygon through corners (device pixels) by pen, and
  /// the stamp's corner; null where the pen or outline does not qualify (the stamp with its
  /// margin must lie in the image of size, and the stroke within the margin) or the outline comes
  /// for the first time. The oldest stamps make room for new ones.
  const FillStamp* find(const std::vector<core::Point>& corners, const PenSpec& pen,
                        cairo_antialias_t antialias, double tolerance, core::Size size,
                        core::Point& corner);
  /// Whether a stroke by pen can be stamped at all: solid, centred, not transparent, of a width
  /// whose mitres the stamp's margin holds.
  static bool takes(const PenSpec& pen);

 private:
  struct KeyHash {
    std::size_t operator()(const std::vector<double>& key) const;
  };
  static constexpr std::size_t kMaxStamps = 8192;
  static constexpr std::size_t kMaxSeen = std::size_t{1} << 17;
  /// The hashes of the keys of outlines seen, not yet stamped.
  std::unordered_set<std::size_t> m_seen;
  std::unordered_map<std::vector<double>, std::unique_ptr<FillStamp>, KeyHash> m_stamps;
  static std::size_t bytesOf(const FillStamp& stamp, const std::vector<double>& key);
  /// The keys from the oldest stamp kept.
  std::deque<std::vector<double>> m_order;
  std::vector<double> m_key;
  /// An alpha mask of the image's size, blank between stamps.
  cairo_surface_t* m_scratch = nullptr;
  core::Size m_size;
  std::size_t m_bytes = 0;
};

/// Blends a premultiplied colour through a stamp, kept in runs and rims, into an ARGB32 image as
/// Cairo's stroke of that colour composes each pixel it covers (a translucent one as
/// TranslucentStamps::blendOver, an opaque one as its spans); every pixel of the stamp lies in
/// the image.
class StampedStrokeBlends {
 public:
  void write(unsigned char* data, int stride, const FillStamp& stamp, const core::Point& corner,
             uint32_t premultiplied);
  /// The strokes written so far.
  int64_t written() const { return m_written; }

 private:
  struct Colour {
    uint32_t color = 0;
    std::array<uint64_t, 256> scaled{};
    std::array<uint8_t, 256> rest{};
  };
  const Colour& colourOf(uint32_t premultiplied);
  /// The pens of a solid's faces take turns.
  std::array<Colour, 4> m_colours{};
  std::size_t m_count = 0;
  std::size_t m_next = 0;
  int64_t m_written = 0;
};

namespace cairopaint {

/// While one lives on a thread, strokes there are left to Cairo, not written through stroke
/// stamps: the tests draw both ways and compare every pixel.
using StrokesByCairo = ThreadSwitch<struct StrokesByCairoTag>;

}  // namespace cairopaint

}  // namespace grphcs
