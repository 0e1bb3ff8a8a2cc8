#pragma once
// The outlines of faces seen edge on (isometric solids thinner than a pixel): four corners on
// one pixel row or column, out to one end and back, whose stroke is a line of whole pixels with
// the pen's joins at its two ends.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

#include "CairoFillStamps.h"

namespace grphcs {

struct PenSpec;

/// What Cairo's stroke of one pixel leaves at the two ends of such an outline, on a transparent
/// A8 surface: per end, three pixels across by two along (the end's pixel and the one beyond
/// it), lower end first. Usable only where that stroke covers the pixels between the ends
/// wholly and nothing else.
struct EdgeOnEnds {
  bool isUsable = false;
  std::array<FillStamp, 2> ends;
};

/// The ends by the pen's settings that shape them, the line's direction and antialiasing.
class EdgeOnOutlines {
 public:
  /// The ends of an outline along a column (vertical) or a row, that starts at its lower end
  /// (forward) or at its upper one.
  const EdgeOnEnds& endsOf(const PenSpec& pen, bool vertical, bool forward,
                           cairo_antialias_t antialias, double tolerance);

 private:
  using Key =
      std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool, bool, cairo_antialias_t, double>;
  std::map<Key, EdgeOnEnds> m_ends;
};

}  // namespace grphcs
