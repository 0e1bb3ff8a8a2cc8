#pragma once
// A drawing repeated just as it was, over and over (normalized 3-D bars by the hundred thousand
// in one pixel row): once one repeat changed no pixel, the next ones are left out.
#include <cstdint>
#include <vector>

#include "painters/isometric/SettledFaceRows.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace chart {

/// Draws drawings told apart by a Key (equality comparable; equal keys draw the same pixels
/// from the same pixels, within the reach given with them). A drawing with the key of the one
/// drawn just before it repeats it: its reach is read before and after it is drawn, and once a
/// repeat changed no pixel there, a drawing is a function of the pixels under it, so the repeats
/// that follow change none either and only record (their hit regions). Active only on a target
/// that keeps nothing but its pixels and draws untransformed; the caller forgets the last
/// drawing whenever it draws anything else between them.
template <class Key>
class RepeatedDrawings {
 public:
  explicit RepeatedDrawings(grphcs::IGraphics* target)
      : m_reader(SettledFaceRows::pixelReaderOf(target)) {}

  bool active() const { return m_reader != nullptr; }
  /// Drawings of which only record() was called so far.
  int64_t leftOut() const { return m_leftOut; }
  void forget() { m_hasLast = false; }

  template <class Draw, class Record>
  void paint(const Key& key, const core::Rect& reach, Draw&& draw, Record&& record) {
    if (!m_reader) {
      draw();
      return;
    }
    if (leavesAsIs(key)) {
      ++m_leftOut;
      record();
      return;
    }
    drawLearning(key, reach, draw);
  }
  /// Whether a drawing of the key, drawn next, would change no pixel of its reach: the last repeat
  /// of the key changed none.
  bool leavesAsIs(const Key& key) const { return m_hasLast && m_last == key && m_unchanged; }
  /// Calls draw() for a drawing of the key, learning whether it changed its reach.
  template <class Draw>
  void drawLearning(const Key& key, const core::Rect& reach, Draw&& draw) {
    const bool repeats = m_hasLast && m_last == key;
    if (repeats && m_unchanged) {
      // The reach is a fixed point of the key's drawing: it stays so.
      draw();
      return;
    }
    if (!repeats) {
      m_tries = 0;
      m_last = key;
      m_hasLast = true;
    }
    // A repeat shows whether it changed anything; a few that all did are enough to stop reading.
    const bool learn = m_reader && repeats && m_tries < kTries;
    const bool read = learn && m_reader->readPixels(reach, m_before);
    draw();
    m_unchanged = false;
    if (learn) {
      ++m_tries;
      m_unchanged = read && m_reader->readPixels(reach, m_after) && m_after == m_before;
    }
  }

 private:
  static constexpr int32_t kTries = 48;

  com::ComPtr<grphcs::GraphicsPixelReader> m_reader;
  bool m_hasLast = false;
  Key m_last{};
  /// Whether the last repeat of m_last changed no pixel of its reach.
  bool m_unchanged = false;
  int32_t m_tries = 0;
  std::vector<uint32_t> m_before;
  std::vector<uint32_t> m_after;
  int64_t m_leftOut = 0;
};

}  // namespace chart
