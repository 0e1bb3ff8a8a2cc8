#pragma once
// Which markers of a dense series can be left out without changing a pixel.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "paint/PointF.h"
#include "platform/core/Geometry.h"

namespace chart {

/// A batch of markers of one series: one kind (square, circle or rhombus), one half-extent, one
/// opaque colour, no outline. As every marker paints the same colour, their order changes
/// nothing, and a marker may be left out when every pixel it touches stays wholly covered by
/// markers that are drawn. Holds for targets drawn at scale 1 or more without rotation, as charts
/// draw; pixels outside area are never taken as covered.
class MarkerCoverage {
 public:
  /// How a square touches pixels: the classic painters' square of half-extent 2 reaches one pixel
  /// further right and down; an exact square of half-extent r spans 2r pixels each way.
  enum class SquareRule { Classic, Exact };

  MarkerCoverage(const core::Rect& area, int32_t kind, int32_t halfExtent,
                 SquareRule squares = SquareRule::Classic);

  /// Which pixels markers cover wholly: per pixel of box (rows from its top), a part of the area
  /// outside which no marker covers any.
  struct Covered {
    core::Rect box;
    std::vector<uint8_t> pixels;
  };

  /// Per position, 1 when its marker is to be drawn, else 0; every marker of more than UINT32_MAX
  /// positions is drawn. When covered is given it receives which pixels a marker at one of the
  /// positions covers wholly (what whollyCovered gives: leaving markers out keeps every such pixel
  /// covered).
  std::vector<uint8_t> select(const std::vector<core::Point>& positions,
                              Covered* covered = nullptr) const;
  /// Which pixels a marker at one of the positions covers wholly; no pixels when the area is not
  /// tracked.
  Covered whollyCovered(const std::vector<core::Point>& positions) const;
  /// Whether markers at the positions, drawn over a line, hide a segment of it wholly: every
  /// pixel within the pen's width of the segment (antialiased edges, caps and joins) lies in the
  /// area and under a marker that covers it wholly. Empty when the area is not tracked.
  std::function<bool(const core::Point& from, const core::Point& to)> hidesSegments(
      const std::vector<core::Point>& positions, double penWidth) const;
  /// The same over the wholly covered pixels as whollyCovered or select give them.
  std::function<bool(const core::Point& from, const core::Point& to)> hidesSegments(
      Covered covered, double penWidth) const;
  /// Whether the markers hide the stroke of a segment between points anywhere (not only on
  /// whole pixels) wholly: every pixel that the stroke, its caps and joins, or those of the
  /// strokes it meets, can touch lies in the area and is covered wholly. Those pixels lie within
  /// w / sqrt(2) of the segment, moved by half a pixel right and down for a pen of odd width;
  /// they are taken row by row, each row as far as the part of the segment near it reaches.
  /// Empty when the area is not tracked.
  std::function<bool(const PointF& from, const PointF& to)> hidesStrokes(Covered covered,
                                                                         double penWidth) const;

  /// Pixels a marker touches, relative to its centre, along one of its rows (toX inclusive), that
  /// it either covers wholly or not.
  struct Run {
    int64_t dy;
    int64_t fromX;
    int64_t toX;
    bool inside;
  };

  // The walks below come in pairs: a fast path for the common case and the general loop that it
  // must agree with.

  /// Adds the steps of a marker at p to a map of box (a count per pixel, row by row, and one entry
  /// more): +1 at the first pixel of each inside run and -1 just past its last, runs cut to box.
  template <class Count>
  static void addSteps(Count* map, const core::Rect& box, const core::Point& p,
                       const std::vector<Run>& runs);
  /// Where addSteps puts the steps of a marker whose runs all lie in a map of that width, as
  /// offsets from the entry of its centre.
  static std::vector<std::pair<int64_t, int64_t>> stepOffsets(const std::vector<Run>& runs,
                                                              int64_t width);
  /// addSteps for a marker whose runs all lie in the map, by those offsets from centre, the entry
  /// of its centre: no run is cut.
  template <class Count>
  static void addStepsInside(Count* centre,
                             const std::vector<std::pair<int64_t, int64_t>>& offsets);

  /// Turns a row of covered flags (0 or not) into run lengths: per pixel, how many covered pixels
  /// run from it to the right, at most 255; 0 where it is not covered.
  static void countCoveredRuns(uint8_t* row, int64_t width);
  /// Whether every pixel from left to right (inclusive) of a row of run lengths is covered, taking
  /// a step per run.
  static bool runsCover(const uint8_t* row, int64_t left, int64_t right);
  /// The same, pixel by pixel.
  static bool pixelsCover(const uint8_t* row, int64_t left, int64_t right);

 private:
  /// The pixels a marker touches run from -r to this past its centre in both directions.
  int64_t reach() const;
  /// The pixel at (dx, dy) from a marker's centre lies wholly inside the marker.
  bool isInside(int64_t dx, int64_t dy) const;
  /// The part of the area that markers at the positions touch: a box that the maps of a series
  /// spread along a band of the area need not exceed.
  core::Rect touchedBox(const std::vector<core::Point>& positions) const;
  /// Whether markers of this kind, size and area are tracked at all.
  bool tracked() const;
  /// The pixels a marker touches, relative to its centre, as runs along its rows.
  std::vector<Run> runs() const;

  core::Rect m_area;
  int32_t m_kind;
  int32_t m_r;
  SquareRule m_squares;
};

}  // namespace chart
