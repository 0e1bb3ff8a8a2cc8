#pragma once
// 3-D columns by the hundred thousand, drawn one over the last at the same place: only the rows
// where the next one differs from the last are drawn.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

/// One drawing of a column (its front and faces) as the painter gives it: the key says where it
/// stands across the rows and how it is styled, reach the box its drawing can touch, and
/// [steadyFrom, steadyTo) the rows on which every pixel it touches it covers wholly in an opaque
/// colour that hangs on the key alone. Below the steady rows a column of a key draws the same
/// whatever its top.
struct SteadyColumn {
  std::array<int64_t, 8> key{};
  core::Rect reach;
  int32_t steadyFrom = 0;
  int32_t steadyTo = 0;
};

/// Draws columns, each drawn just after the last, leaving out rows the last one left as this one
/// would leave them: with both keys equal, the rows where both are steady hold the last one's
/// pixels, which are this one's; the rows below them, once one column of the key changed no
/// pixel there, stay as they are under every later one. Active only on a target that keeps
/// nothing but its pixels and draws untransformed (markup and recordings draw every column
/// whole); the caller forgets the last column whenever it draws anything else between columns.
class SteadyColumnLines {
 public:
  explicit SteadyColumnLines(grphcs::IGraphics* target);

  bool active() const { return m_reader != nullptr; }
  /// Rows of columns left out so far.
  int64_t rowsLeftOut() const { return m_rowsLeftOut; }
  /// Columns of which only the hit regions were recorded so far.
  int64_t columnsLeftOut() const { return m_columnsLeftOut; }
  void forget() { m_hasLast = false; }
  /// Whether paint() would draw the column only over its head (or only record it): its key is the
  /// last one's and the tail below the rows steady in both was left as it was.
  bool drawsHeadOnly(const SteadyColumn& column) const;
  /// Whether a stroke of the pen along whole pixels covers the pixels it touches wholly in an
  /// opaque colour (solid, one pixel wide, centred).
  static bool coversWholly(const grphcs::PenSpec& pen);

  /// Calls draw() once: whole, or under a clip to its head (down to the rows steady in both)
  /// once one column of the key left the tail below them as it was; or, for a column just like
  /// the last whose head changed no pixel either, calls record() alone (its hit regions).
  template <class Draw, class Record>
  void paint(const SteadyColumn& column, Draw&& draw, Record&& record) {
    const Plan plan = planOf(column);
    if (plan.tailSettled && plan.alike && m_headSettled) {
      ++m_columnsLeftOut;
      record();
      return;
    }
    if (plan.tailSettled) {
      if (com::ComPtr<grphcs::GraphicsPath> head =
              rowsPath(column.reach, column.reach.top, plan.headTo)) {
        // A column just like the last leaves its head as it was once one of them did.
        const core::Rect box(column.reach.left, column.reach.top, column.reach.right, plan.headTo);
        const bool read = plan.alike && m_headTries < kTries && m_reader->readPixels(box, m_before);
        drawUnder(head.get(), draw);
        if (plan.alike && m_headTries < kTries) {
          ++m_headTries;
          m_headSettled = read && m_reader->readPixels(box, m_after) && m_after == m_before;
        }
        return;
      }
    }
    // Drawn whole, a repeated column shows whether it left its tail as it was.
    const bool read =
        plan.learn && m_reader->readPixels(tailBox(column.reach, plan.tailFrom), m_before);
    draw();
    if (plan.learn) learnTail(read, column.reach, plan.tailFrom);
  }

 private:
  struct Plan {
    bool tailSettled = false;
    /// Just like the last column: the same key and top.
    bool alike = false;
    bool learn = false;
    int32_t headTo = 0;
    int32_t tailFrom = 0;
  };
  /// How the column is drawn; remembers it as the last one.
  Plan planOf(const SteadyColumn& column);
  /// The rows steady in both the column and the last one, [from, to); false unless the column
  /// repeats the last one's key and both are steady somewhere.
  bool sharedRows(const SteadyColumn& column, int32_t& from, int32_t& to) const;
  /// A rectangle over rows [from, to) of reach; null when the target makes no path.
  com::ComPtr<grphcs::GraphicsPath> rowsPath(const core::Rect& reach, int32_t from,
                                             int32_t to) const;
  static core::Rect tailBox(const core::Rect& reach, int32_t from) {
    return core::Rect(reach.left, from, reach.right, reach.bottom);
  }
  template <class Draw>
  void drawUnder(grphcs::GraphicsPath* clip, Draw& draw) {
    // A target that cannot clip draws the column whole, which is as exact.
    const bool saved = SUCCEEDED(m_target->saveState());
    if (saved) m_target->setClipPath(clip, grphcs::kClipIntersect);
    draw();
    if (saved) m_target->restoreState();
  }
  void learnTail(bool read, const core::Rect& reach, int32_t from);

  grphcs::IGraphics* m_target;
  com::ComPtr<grphcs::GraphicsPixelReader> m_reader;
  bool m_hasLast = false;
  SteadyColumn m_last;
  /// Whether a column of the last key changed no pixel of the tail from m_tailFrom down; tried
  /// on at most kTries columns of a key.
  bool m_tailSettled = false;
  int32_t m_tailFrom = 0;
  int32_t m_tailTries = 0;
  /// Whether the last column, drawn just like the one before it, changed no pixel of its head.
  bool m_headSettled = false;
  int32_t m_headTries = 0;
  static constexpr int32_t kTries = 48;
  std::vector<uint32_t> m_before;
  std::vector<uint32_t> m_after;
  int64_t m_rowsLeftOut = 0;
  int64_t m_columnsLeftOut = 0;
};

}  // namespace chart
