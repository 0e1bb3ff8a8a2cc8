#pragma once
// The pixels that upright lines drawn later hide wholly: a shape drawn before them whose every
// pixel lies there shows nothing of itself once they are drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace chart {

/// Per pixel column, the rows that upright lines cover wholly in an opaque colour, and per pixel
/// row the columns that level lines cover so, each as one run of whole pixels (a part of what
/// the lines cover where they leave gaps). The lines are those a target that keeps pixels and
/// draws untransformed strokes between whole pixels: a solid, centred, opaque pen one pixel wide
/// covers the pixel beside the line's end points wholly, along the whole line but its two end
/// pixels, whatever its caps.
class WholeLineCover {
 public:
  void clear();
  /// Adds the line's pixels when the pen covers them wholly; other lines and pens add nothing.
  void add(const core::Point& from, const core::Point& to, const grphcs::PenSpec& pen);
  /// Whether every pixel of box is covered, by upright lines alone or by level lines alone.
  bool covers(const core::Rect& box) const;
  /// The row down to which some column of box is open: below it every pixel of box is covered
  /// by upright lines. box.bottom when a column is open at the bottom or lies outside every line.
  int32_t openRowsEnd(const core::Rect& box) const;
  /// The columns of box that some row leaves open to the left and to the right of what level
  /// lines cover in every row: [box.left, leftEnd) and [rightFrom, box.right). False when a row
  /// lies outside every line or no column is covered in all rows.
  bool openColumns(const core::Rect& box, int32_t& leftEnd, int32_t& rightFrom) const;
  /// Adds pixels [from, to) of row y as covered wholly, by whatever draws them so. Of two runs
  /// apart the one added last stands for both: what is painted is added from the last back, and
  /// the last added lies nearest to what is asked next.
  void addRowPixels(int32_t y, int32_t from, int32_t to) {
    // Most pixels added lie in the run already.
    if (y >= 0 && static_cast<std::size_t>(y) < m_rows.size()) {
      const Run& run = m_rows[static_cast<std::size_t>(y)];
      if (run.from <= from && to <= run.to) return;
    }
    addRun(m_rows, y, from, to, true);
  }
  /// The run of row y covered as level lines or addRowPixels cover it: [from, to), empty for
  /// none.
  void rowRun(int32_t y, int32_t& from, int32_t& to) const;

 private:
  /// Pixels [from, to) along the lines of one pixel across.
  struct Run {
    int32_t from = 0;
    int32_t to = 0;
  };
  /// Joins [from, to) to the run of line across; of two runs apart keepsNewest keeps the new one,
  /// otherwise the longer.
  static void addRun(std::vector<Run>& runs, int32_t across, int32_t from, int32_t to,
                     bool keepsNewest);
  static bool coversRuns(const std::vector<Run>& runs, int32_t acrossFrom, int32_t acrossTo,
                         int32_t from, int32_t to);

  /// By pixel column (upright lines) and by pixel row (level lines), from 0.
  std::vector<Run> m_columns;
  std::vector<Run> m_rows;
};

}  // namespace chart
