#pragma once
// The pixels that an opaque line stroked right after a long fill paints over wholly.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ThreadSwitch.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

class PathData;
struct PenSpec;

namespace cairopaint {

struct DeviceNodes;
struct PieceBox;

/// By row and column of a box of whole device pixels, whether a stroke paints the pixel over
/// wholly in one opaque colour (pixelsHeldWholly of its segments).
struct HeldPixels {
  double left = 0.0, top = 0.0;
  std::size_t columns = 0, rows = 0;
  std::vector<uint8_t> held;

  /// Whether any pixel of box (whole pixels) is held; out then holds box's pixels by row and
  /// column, those beyond the held box not held.
  bool anyIn(const PieceBox& box, std::vector<uint8_t>& out) const;
};

/// The pixels within the clip's box (whole pixels) that the stroke of line with pen would paint
/// over wholly, found in strips of kStripWidth columns; false, out empty, where the pen does not
/// qualify (opaqueFrameOf), the line is not one of polylines, or the box is not one of whole
/// pixels.
bool pixelsHeldByLine(cairo_t* cr, const PathData& line, const PenSpec& pen, bool isClosedShape,
                      const Matrix& transform, HeldPixels& out);

/// The strips (of kStripWidth columns from left) that pixelsHeldByLine handed a line's segments
/// to, as strokeInStrips hands them: strip k holds segments[starts[k]] up to
/// segments[starts[k + 1]] of nodes.
struct LineStrips {
  std::shared_ptr<const DeviceNodes> nodes;
  std::vector<std::size_t> starts;
  std::vector<uint32_t> segments;
};

/// Takes the strips kept by the last pixelsHeldByLine on this thread where they were found for
/// this line (the same path, not changed since), transform, offset, reach and columns, and hold
/// no more repeats than the stroke of elements takes; false, out left as it was, where none are
/// kept so. The line's stroke right after its fill would find them again, and its covers kept
/// are those of the same nodes.
bool takeLineStrips(const PathData& line, const Matrix& transform, double offset, double reach,
                    double left, double right, std::size_t elements, LineStrips& out);
/// Drops the strips kept: they serve only the stroke right after the fill.
void forgetLineStrips();

/// While one lives on a thread, takeLineStrips takes nothing: the stroke finds the strips
/// again. The tests draw both ways and compare every pixel.
using LineStripsFoundAgain = ThreadSwitch<struct LineStripsFoundAgainTag>;

/// The line stroked right after a fill, whose held pixels (pixelsHeldByLine) are found when
/// first asked for: most fills that a line follows are not drawn in pieces that could use them.
class LineAfterFill {
 public:
  LineAfterFill(cairo_t* cr, const PathData& line, const PenSpec& pen, bool isClosedShape,
                const Matrix& transform)
      : m_cr(cr),
        m_line(line),
        m_pen(pen),
        m_isClosedShape(isClosedShape),
        m_transform(transform) {}
  LineAfterFill(const LineAfterFill&) = delete;
  LineAfterFill& operator=(const LineAfterFill&) = delete;
  /// The pixels held; null where the line does not qualify.
  const HeldPixels* held();

 private:
  cairo_t* m_cr;
  const PathData& m_line;
  const PenSpec& m_pen;
  bool m_isClosedShape;
  Matrix m_transform;
  HeldPixels m_held;
  bool m_asked = false;
  bool m_found = false;
};

/// While one lives on a thread, a long fill followed by the stroke of an opaque line there is
/// filled whole, the pixels the line paints over included: the tests draw both ways and compare
/// every pixel.
using FillsUnderLinesWhole = ThreadSwitch<struct FillsUnderLinesWholeTag>;

}  // namespace cairopaint

}  // namespace grphcs
