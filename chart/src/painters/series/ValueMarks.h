#pragma once
// The marks of the values of a line series (markers, or the dots of values no segment reaches),
// with the plain markers of a series far denser than the pixels held back so that those hidden
// under others are left out.
#include <cstdint>
#include <vector>

#include "paint/ValuePixelMapping.h"
#include "painters/series/SeriesPaintContext.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class SeriesData;
struct PaintContext;

/// Whether no value is absent: then the present values' lists are copies of the whole ones.
bool everyPresent(const std::vector<MappedValue>& values);

/// The marks that one value gets when it is reached: its marker, or the small dot of a value no
/// segment reaches. Borrows everything it is given; made for one paint of one series.
class ValueMarks {
 public:
  ValueMarks(const PaintContext& paint, grphcs::IGraphics& target, const SeriesData& record,
             int32_t series, const grphcs::BrushBase& brush, double size);
  /// The markers held back are drawn when the marks end.
  ~ValueMarks();
  ValueMarks(const ValueMarks&) = delete;
  ValueMarks& operator=(const ValueMarks&) = delete;

  /// Holds back the plain markers of a series far denser than the pixels, so that those hidden
  /// under the others need not be drawn (see MarkerCoverage); only for an opaque brush. count:
  /// how many values are to come.
  void holdBackPlainMarkers(uint32_t color, int32_t count);

  /// The marks of a present value; followedByAbsent: the next value is absent (or there is
  /// none); reachedFromBefore: the value before it is present and it is not the first drawn.
  void mark(const core::Point& p, int32_t point, bool followedByAbsent, bool reachedFromBefore,
            bool pathHasSegments);

  /// Whether the marks of every present value are plain markers held back, so that marking a
  /// value comes to holding it.
  bool holdsBackEveryMarker() const { return m_holdBack && !m_markers.mayOutline(); }
  /// Holds back the plain marker of a present value.
  void hold(const core::Point& p, int32_t point);

  /// The selection that MarkerCoverage made for these positions already; flush takes it when the
  /// markers held back are exactly these.
  void useSelection(std::vector<core::Point> positions, std::vector<uint8_t> drawn);

  /// Holds back the markers of all present values at once, when the selection was made for
  /// their positions (which lineHiddenUnderMarkers lists in order): takes the selection's
  /// positions instead of listing them again. False when nothing is held this way.
  bool holdSelection(const std::vector<MappedValue>& values);

  /// Draws the markers held back, leaving out those that would change no pixel; their hit
  /// regions are still recorded.
  void flush();

 private:
  bool hasOutline(int32_t point) const;
  bool reachesBySegment(bool reachedFromBefore, bool pathHasSegments) const;

  const PaintContext& m_paint;
  grphcs::IGraphics& m_target;
  int32_t m_series;
  const grphcs::BrushBase& m_brush;
  double m_size;
  ValueMarkerPainter m_markers;
  int32_t m_mode;
  bool m_dots;
  bool m_holdBack = false;
  std::vector<core::Point> m_heldPositions;
  std::vector<int32_t> m_heldPoints;
  std::vector<core::Point> m_selectedPositions;
  std::vector<uint8_t> m_selected;
  bool m_heldAreSelected = false;
};

}  // namespace chart
