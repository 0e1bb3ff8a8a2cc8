#pragma once
// What the Cairo target keeps beside its surface, and the painting steps its files share.
#include <cairo.h>

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "CairoFillStamps.h"
#include "CairoTranslucentStamps.h"
#include "PathData.h"
#include "StateTracker.h"
#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

struct StrokeStyle;

struct CairoTargetDetail {
  StateTracker state;
  /// The group depth where each replayed picture began.
  std::vector<int32_t> groupFloors;
  std::map<std::tuple<int32_t, uint32_t, uint32_t>, cairo_pattern_t*> hatches;
  FillStamps stamps;
  /// The blends of translucent stamped fills, and the last translucent colour with the pixel
  /// Cairo makes of it.
  TranslucentStamps translucent;
  uint32_t translucentColor = 0;
  uint32_t translucentPixel = 0;
  /// The corner pixels of one-pixel frames, by join, antialiasing and tolerance.
  std::map<std::tuple<uint32_t, cairo_antialias_t, double>, std::array<FillStamp, 4>> frameCorners;
  /// The clip in force as whole device pixels within the image (see CairoGraphics::pixelClip),
  /// kept with the clip, since every small fill asks for it.
  std::optional<core::Rect> pixelClip;
  /// The outline of the fill being drawn, built in place, so that markers by the thousand do not
  /// each allocate one.
  PathData outline;

  CairoTargetDetail() = default;
  CairoTargetDetail(const CairoTargetDetail&) = delete;
  CairoTargetDetail& operator=(const CairoTargetDetail&) = delete;
  ~CairoTargetDetail();

  /// The repeating pattern of a hatch brush, owned by the cache.
  cairo_pattern_t* hatch(const HatchBrushSpec& brush);
};

namespace cairopaint {

/// Starts a new path on cr from path (user coordinates) mapped to device pixels by transform and
/// moved by offset, coordinates clamped to the range Cairo computes safely. Leaves cr's matrix at
/// the identity.
void buildDevicePath(cairo_t* cr, const PathData& path, const Matrix& transform, double offset);
void setColor(cairo_t* cr, uint32_t argb);
cairo_matrix_t toCairo(const Matrix& m);
/// Sets the brush as cr's source; false when it would draw nothing. Hatches stay aligned to
/// device pixels.
bool setBrush(cairo_t* cr, CairoTargetDetail& detail, const ops::BrushValue& brush,
              const Matrix& transform);
/// Whether filling path mapped by transform leaves every pixel as it was: two figures of curves
/// that Cairo's fixed point makes one outline gone round both ways (a ring thinner than its
/// step, as a donut of a million rings has), flattened within tolerance as Cairo flattens.
bool fillsNothing(const PathData& path, const Matrix& transform, double tolerance);
/// Fills path with the brush; given the target's clip shapes, a long polygon under a curved clip
/// is drawn in cells of the clip (as the stroke is).
void fill(cairo_t* cr, CairoTargetDetail& detail, const PathData& path,
          const ops::BrushValue& brush, int32_t fillRule, const Matrix& transform,
          const std::vector<ClipShape>* clips = nullptr);
/// A solid polyline (open or closed) of more elements than this strokes in strips of whole pixel columns,
/// each holding the segments that reach it: the scan converter then keeps a short list of edges
/// per row instead of the whole line's. A partly covered pixel may come out a little apart.
constexpr std::size_t kStripMinimumSegments = 8192;
/// The path without the fans of spurs whose stroke the rest of the stroke covers: a dense series
/// joins every near point to the last point it keeps, and along a row that puts every
/// reversal's edges into the same pixel rows, where Cairo's scan converter sorts them at a cost
/// that grows with the square of the points per pixel. A fan runs from a point A out to points
/// on the segment to the next point C of one row or column and back each time; it is left out
/// where the rest of the line covers what its spurs add (with round joins, a half disc beyond
/// each point and behind A). Only for a solid pen under a map that keeps rows and columns.
/// False, out untouched, where nothing is left out.
bool withoutCoveredSpurs(const PathData& path, const StrokeStyle& style, const Matrix& transform,
                         PathData& out);
/// Strokes path with the pen (nothing for a null pen); isClosedShape lets an inset pen stay
/// inside the outline. Given the target's clip shapes, a long line under a curved clip is drawn
/// around the clip's edge in cells.
void stroke(cairo_t* cr, const PathData& path, const std::optional<PenSpec>& pen,
            bool isClosedShape, const Matrix& transform,
            const std::vector<ClipShape>* clips = nullptr);
/// While one lives on a thread, long strokes of sloped segments there are stroked whole in
/// their strips, not in bands of rows: the tests draw both ways and compare every pixel.
class StrokesInWholeStrips {
 public:
  StrokesInWholeStrips();
  ~StrokesInWholeStrips();
  StrokesInWholeStrips(const StrokesInWholeStrips&) = delete;
  StrokesInWholeStrips& operator=(const StrokesInWholeStrips&) = delete;

 private:
  bool m_before;
};
void fillGradient(cairo_t* cr, const PathData& path, const DrawBuffers& gradient,
                  const Matrix& matrix, const Matrix& transform);

}  // namespace cairopaint

}  // namespace grphcs
